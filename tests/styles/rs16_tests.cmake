# rs16: its table (dInit's record, dUpdate's and dChangeColors' files as
# opened through the linker's wrap of openFile). Its wheel body is drawn with the
# other connector styles' (rs17_carried_test.cpp), its raised supports with
# rs8's (rs8_raised_support_test.cpp).
add_executable(rs16_table_tests ${CMAKE_CURRENT_LIST_DIR}/rs16_table_test.cpp
               ${PROJECT_SOURCE_DIR}/styles/rs16/table.cpp)
target_link_libraries(rs16_table_tests PRIVATE zr_engine zr_style_rs16 zr_glrec GTest::gtest_main)
zr_record_opened_files(rs16_table_tests)
gtest_discover_tests(rs16_table_tests)

# rs16's chain strip as its module draws it, with the module's own textures.
add_executable(rs16_chain_strip_tests ${CMAKE_CURRENT_LIST_DIR}/rs16_chain_strip_test.cpp
               ${PROJECT_SOURCE_DIR}/styles/rs16/table.cpp)
target_link_libraries(rs16_chain_strip_tests PRIVATE zr_engine zr_style_rs16 zr_glrec zr_fixtures GTest::gtest_main)
gtest_discover_tests(rs16_chain_strip_tests)
