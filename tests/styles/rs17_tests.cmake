# rs17 and rs11: their tables with dUpdate's files as opened (openFile wrapped by
# the linker), and the connector family's pieces (connector supports, tie
# spine, low trough, rolling station, and the engine's, rs6's and rs3's pieces
# as the connector styles carry them) drawn on the rails test ride through
# each style's places.
foreach(style rs17 rs11)
  add_executable(${style}_table_tests ${CMAKE_CURRENT_LIST_DIR}/${style}_table_test.cpp
                 ${PROJECT_SOURCE_DIR}/styles/${style}/table.cpp)
  target_link_libraries(${style}_table_tests PRIVATE zr_engine zr_style_${style} zr_glrec GTest::gtest_main)
  zr_record_opened_files(${style}_table_tests)
  gtest_discover_tests(${style}_table_tests)
endforeach()

add_executable(rs17_piece_tests
  ${PROJECT_SOURCE_DIR}/tests/rails/rails_scene.cpp
  ${PROJECT_SOURCE_DIR}/tests/structure/marked_models.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rs17_connector_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rs17_structure_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rs17_carried_test.cpp)
target_include_directories(rs17_piece_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/rails
                           ${PROJECT_SOURCE_DIR}/tests/structure)
target_link_libraries(rs17_piece_tests PRIVATE zr_engine zr_style_rs10 zr_style_rs16 zr_style_rs18 zr_style_rs19 zr_glrec
                      zr_fixtures
                      GTest::gtest_main)
gtest_discover_tests(rs17_piece_tests)

