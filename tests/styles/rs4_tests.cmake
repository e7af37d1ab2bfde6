# rs4: its table with dUpdate's files as opened (openFile wrapped by the linker),
# and its structure, support, trackside and walkway pieces, tunnels and stairs
# drawn through its places on the shared style scene.
add_executable(rs4_table_tests ${CMAKE_CURRENT_LIST_DIR}/rs4_table_test.cpp
               ${PROJECT_SOURCE_DIR}/styles/rs4/table.cpp)
target_link_libraries(rs4_table_tests PRIVATE zr_engine zr_style_rs4 zr_glrec GTest::gtest_main)
zr_record_opened_files(rs4_table_tests)
gtest_discover_tests(rs4_table_tests)

add_executable(rs4_piece_tests
  ${PROJECT_SOURCE_DIR}/tests/rails/rails_scene.cpp
  ${PROJECT_SOURCE_DIR}/tests/structure/marked_models.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rs4_structure_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rs4_supports_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rs4_trackside_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rs4_fittings_test.cpp)
target_include_directories(rs4_piece_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/rails
                           ${PROJECT_SOURCE_DIR}/tests/structure)
target_link_libraries(rs4_piece_tests PRIVATE zr_engine zr_style_rs4 zr_glrec zr_fixtures GTest::gtest_main)
gtest_discover_tests(rs4_piece_tests)
