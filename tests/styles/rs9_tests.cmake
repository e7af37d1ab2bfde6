# rs9: its table (dInit's record, the files dUpdate and dChangeColors open, as
# seen through the linker's wrap of openFile, and the file each piece draws).
add_executable(rs9_table_tests rs9_table_test.cpp ${PROJECT_SOURCE_DIR}/styles/rs9/table.cpp)
target_link_libraries(rs9_table_tests PRIVATE zr_engine zr_style_rs9 zr_glrec zr_fixtures GTest::gtest_main)
zr_record_opened_files(rs9_table_tests)
gtest_discover_tests(rs9_table_tests)
