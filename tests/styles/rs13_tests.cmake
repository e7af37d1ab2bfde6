# rs13: its table with dUpdate's files as opened (openFile wrapped by the linker),
# and its narrow structure, plate supports, drive tyres, extra list and wheel
# body drawn through its places on the shared style scene.
add_executable(rs13_table_tests ${CMAKE_CURRENT_LIST_DIR}/rs13_table_test.cpp
               ${PROJECT_SOURCE_DIR}/styles/rs13/table.cpp)
target_link_libraries(rs13_table_tests PRIVATE zr_engine zr_style_rs13 zr_glrec GTest::gtest_main)
zr_record_opened_files(rs13_table_tests)
gtest_discover_tests(rs13_table_tests)

add_executable(rs13_piece_tests
  ${PROJECT_SOURCE_DIR}/tests/rails/rails_scene.cpp
  ${PROJECT_SOURCE_DIR}/tests/structure/marked_models.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rs13_pieces_test.cpp)
target_include_directories(rs13_piece_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/rails
                           ${PROJECT_SOURCE_DIR}/tests/structure)
target_link_libraries(rs13_piece_tests PRIVATE zr_engine zr_style_rs13 zr_glrec zr_fixtures GTest::gtest_main)
gtest_discover_tests(rs13_piece_tests)
