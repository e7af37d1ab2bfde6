# 32-bit Windows, the game's own target: cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake
set(ZR_MINGW_TRIPLE i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
