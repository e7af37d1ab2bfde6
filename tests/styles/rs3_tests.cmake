# rs3: its table (dInit's record, dUpdate's and dChangeColors' files as
# opened through the linker's wrap of openFile) and its pieces drawn through its
# places on the shared style scene.
add_executable(rs3_table_tests rs3_table_test.cpp ${PROJECT_SOURCE_DIR}/styles/rs3/table.cpp)
target_link_libraries(rs3_table_tests PRIVATE zr_engine zr_style_rs3 zr_glrec GTest::gtest_main)
zr_record_opened_files(rs3_table_tests)
gtest_discover_tests(rs3_table_tests)

add_executable(rs3_piece_tests
  ${PROJECT_SOURCE_DIR}/tests/rails/rails_scene.cpp
  ${PROJECT_SOURCE_DIR}/tests/structure/marked_models.cpp
  rs3_pieces_test.cpp)
target_include_directories(rs3_piece_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/rails
                           ${PROJECT_SOURCE_DIR}/tests/structure)
target_link_libraries(rs3_piece_tests PRIVATE zr_engine zr_style_rs3 zr_glrec zr_fixtures GTest::gtest_main)
gtest_discover_tests(rs3_piece_tests)
