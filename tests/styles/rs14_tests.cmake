# rs14: its table with dUpdate's files as opened (openFile wrapped by the linker),
# and its tie spine, trackside pieces, walkway set, tunnels, stairs, trough,
# columns, wheels and rebuild passes drawn through its places on the shared
# style scene.
add_executable(rs14_table_tests ${CMAKE_CURRENT_LIST_DIR}/rs14_table_test.cpp
               ${PROJECT_SOURCE_DIR}/styles/rs14/table.cpp)
target_link_libraries(rs14_table_tests PRIVATE zr_engine zr_style_rs14 zr_glrec GTest::gtest_main)
zr_record_opened_files(rs14_table_tests)
gtest_discover_tests(rs14_table_tests)

add_executable(rs14_piece_tests
  ${PROJECT_SOURCE_DIR}/tests/rails/rails_scene.cpp
  ${PROJECT_SOURCE_DIR}/tests/structure/marked_models.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rs14_pieces_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rs14_fittings_test.cpp)
target_include_directories(rs14_piece_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/rails
                           ${PROJECT_SOURCE_DIR}/tests/structure)
target_link_libraries(rs14_piece_tests PRIVATE zr_engine zr_style_rs14 zr_glrec zr_fixtures GTest::gtest_main)
gtest_discover_tests(rs14_piece_tests)
