# rs18: its table with dUpdate's and dChangeColors's files as opened (openFile
# wrapped by the linker).
add_executable(rs18_table_tests ${CMAKE_CURRENT_LIST_DIR}/rs18_table_test.cpp
               ${PROJECT_SOURCE_DIR}/styles/rs18/table.cpp)
target_link_libraries(rs18_table_tests PRIVATE zr_engine zr_style_rs18 zr_glrec GTest::gtest_main)
zr_record_opened_files(rs18_table_tests)
gtest_discover_tests(rs18_table_tests)
