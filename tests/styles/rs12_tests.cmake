# rs12: its table (dInit's record, the files dUpdate, dRebuild and
# dChangeColors open, as seen through the linker's wrap of openFile, and the
# tinted wood), and the wooden styles' pieces, their own and the engine's at
# their numbers, drawn through their places on a test ride.
add_executable(rs12_table_tests rs12_table_test.cpp ${PROJECT_SOURCE_DIR}/styles/rs12/table.cpp)
target_link_libraries(rs12_table_tests PRIVATE zr_engine zr_style_rs12 zr_glrec zr_fixtures GTest::gtest_main)
zr_record_opened_files(rs12_table_tests)
gtest_discover_tests(rs12_table_tests)

add_executable(rs12_piece_tests
  ${PROJECT_SOURCE_DIR}/tests/rails/rails_scene.cpp
  ${PROJECT_SOURCE_DIR}/tests/structure/marked_models.cpp
  rs12_pieces_test.cpp
  rs12_carried_test.cpp)
target_include_directories(rs12_piece_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/rails
                           ${PROJECT_SOURCE_DIR}/tests/structure)
target_link_libraries(rs12_piece_tests PRIVATE zr_engine zr_style_rs9 zr_style_rs12 zr_glrec zr_fixtures
                      GTest::gtest_main)
gtest_discover_tests(rs12_piece_tests)
