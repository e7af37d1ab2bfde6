# rs2: its table with dUpdate's files as opened (openFile wrapped by the linker),
# and its frame bodies, fittings, rolling station, bracket supports and pieces
# drawn through its places on the shared style scene.
add_executable(rs2_table_tests ${CMAKE_CURRENT_LIST_DIR}/rs2_table_test.cpp
               ${PROJECT_SOURCE_DIR}/styles/rs2/table.cpp)
target_link_libraries(rs2_table_tests PRIVATE zr_engine zr_style_rs2 zr_glrec GTest::gtest_main)
zr_record_opened_files(rs2_table_tests)
gtest_discover_tests(rs2_table_tests)

add_executable(rs2_piece_tests
  ${PROJECT_SOURCE_DIR}/tests/rails/rails_scene.cpp
  ${PROJECT_SOURCE_DIR}/tests/structure/marked_models.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rs2_bodies_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rs2_bracket_support_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rs2_lists_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rs2_pieces_test.cpp)
target_include_directories(rs2_piece_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/rails
                           ${PROJECT_SOURCE_DIR}/tests/structure)
target_link_libraries(rs2_piece_tests PRIVATE zr_engine zr_style_rs2 zr_glrec zr_fixtures GTest::gtest_main)
gtest_discover_tests(rs2_piece_tests)
