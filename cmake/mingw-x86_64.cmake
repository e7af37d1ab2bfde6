# 64-bit Windows: the same sources, for running the tests under wine64.
set(ZR_MINGW_TRIPLE x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
