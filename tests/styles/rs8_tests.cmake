# rs8: its table (dInit's record, dUpdate's files as opened through the
# linker's wrap of openFile, its places) and the raised connector supports of rs8
# and rs16 drawn and placed on the rails test ride.
add_executable(rs8_table_tests ${CMAKE_CURRENT_LIST_DIR}/rs8_table_test.cpp ${PROJECT_SOURCE_DIR}/styles/rs8/table.cpp)
target_link_libraries(rs8_table_tests PRIVATE zr_engine zr_style_rs8 zr_glrec GTest::gtest_main)
zr_record_opened_files(rs8_table_tests)
gtest_discover_tests(rs8_table_tests)

add_executable(rs8_piece_tests
  ${PROJECT_SOURCE_DIR}/tests/rails/rails_scene.cpp
  ${PROJECT_SOURCE_DIR}/tests/structure/marked_models.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rs8_raised_support_test.cpp)
target_include_directories(rs8_piece_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/rails
                           ${PROJECT_SOURCE_DIR}/tests/structure ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(rs8_piece_tests PRIVATE zr_engine zr_style_rs16 zr_glrec zr_fixtures GTest::gtest_main)
gtest_discover_tests(rs8_piece_tests)
