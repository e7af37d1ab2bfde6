# rs7: its table with dUpdate's files as opened (openFile wrapped by the linker).
add_executable(rs7_table_tests ${CMAKE_CURRENT_LIST_DIR}/rs7_table_test.cpp ${PROJECT_SOURCE_DIR}/styles/rs7/table.cpp)
target_link_libraries(rs7_table_tests PRIVATE zr_engine zr_style_rs7 zr_glrec GTest::gtest_main)
zr_record_opened_files(rs7_table_tests)
gtest_discover_tests(rs7_table_tests)
