# rs19: its one tie-spine function bound in the high and the medium list with
# two blocks, drawn on the rails test ride; its table once it has one.
add_executable(rs19_piece_tests
  ${PROJECT_SOURCE_DIR}/tests/rails/rails_scene.cpp
  ${PROJECT_SOURCE_DIR}/tests/structure/marked_models.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rs19_structure_test.cpp)
target_include_directories(rs19_piece_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/rails
                           ${PROJECT_SOURCE_DIR}/tests/structure)
target_link_libraries(rs19_piece_tests PRIVATE zr_engine zr_style_rs19 zr_glrec zr_fixtures GTest::gtest_main)
gtest_discover_tests(rs19_piece_tests)

if(EXISTS ${PROJECT_SOURCE_DIR}/styles/rs19/table.cpp)
  add_executable(rs19_table_tests ${CMAKE_CURRENT_LIST_DIR}/rs19_table_test.cpp
                 ${PROJECT_SOURCE_DIR}/styles/rs19/table.cpp)
  target_link_libraries(rs19_table_tests PRIVATE zr_engine zr_style_rs19 zr_glrec GTest::gtest_main)
  zr_record_opened_files(rs19_table_tests)
  gtest_discover_tests(rs19_table_tests)
endif()
