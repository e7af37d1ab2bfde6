# Shared part of the MinGW-w64 toolchain files: set ZR_MINGW_TRIPLE before
# including this. Builds Windows modules and programs with Debian's cross
# compilers; the C++ runtime and every library is linked statically, so a module
# needs only the system's own DLLs.
#
# ZR_WINDOWS_DEPS: prefix where scripts/windows installed the target's libpng,
# bzip2, libjpeg-turbo and GoogleTest (searched beside the compiler's own root).
set(CMAKE_SYSTEM_NAME Windows)
string(REGEX REPLACE "-.*" "" CMAKE_SYSTEM_PROCESSOR ${ZR_MINGW_TRIPLE})
# The POSIX-thread variant: its C++ runtime has std::mutex (GoogleTest needs it);
# winpthread is linked statically like the rest.
set(CMAKE_C_COMPILER ${ZR_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZR_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${ZR_MINGW_TRIPLE}-windres)
set(CMAKE_AR ${ZR_MINGW_TRIPLE}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${ZR_MINGW_TRIPLE}-ranlib CACHE FILEPATH "")

# The deps prefix reaches try_compile projects through the environment too.
if(NOT ZR_WINDOWS_DEPS AND DEFINED ENV{ZR_WINDOWS_DEPS})
  set(ZR_WINDOWS_DEPS $ENV{ZR_WINDOWS_DEPS})
endif()
set(CMAKE_FIND_ROOT_PATH /usr/${ZR_MINGW_TRIPLE})
if(ZR_WINDOWS_DEPS)
  list(PREPEND CMAKE_FIND_ROOT_PATH ${ZR_WINDOWS_DEPS})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Static archives only: Debian's zlib also ships an import library for zlib1.dll.
set(ZLIB_USE_STATIC_LIBS ON)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static")

# Programs built for the target run under Wine (tests, and gtest discovery).
find_program(ZR_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(ZR_WINE AND ZR_MINGW_TRIPLE MATCHES "^x86_64")
  set(CMAKE_CROSSCOMPILING_EMULATOR ${ZR_WINE})
endif()
