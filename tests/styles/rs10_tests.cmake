# rs10: its table (dInit's record, dUpdate's files as opened through the
# linker's wrap of openFile, rs11's places with rs10's blocks) and its tie
# spine's plates on the rails test ride.
add_executable(rs10_table_tests ${CMAKE_CURRENT_LIST_DIR}/rs10_table_test.cpp
               ${PROJECT_SOURCE_DIR}/styles/rs10/table.cpp)
target_link_libraries(rs10_table_tests PRIVATE zr_engine zr_style_rs10 zr_glrec GTest::gtest_main)
zr_record_opened_files(rs10_table_tests)
gtest_discover_tests(rs10_table_tests)

add_executable(rs10_piece_tests
  ${PROJECT_SOURCE_DIR}/tests/rails/rails_scene.cpp
  ${PROJECT_SOURCE_DIR}/tests/structure/marked_models.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rs10_plates_test.cpp)
target_include_directories(rs10_piece_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/rails
                           ${PROJECT_SOURCE_DIR}/tests/structure ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(rs10_piece_tests PRIVATE zr_engine zr_style_rs10 zr_glrec zr_fixtures GTest::gtest_main)
gtest_discover_tests(rs10_piece_tests)
