# Cross-builds Tavrel.dll for Windows x64 with Debian's MinGW-w64 compilers:
#
#   cmake -S . -B out/windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
#
# Uses the -posix variant of the compilers (package g++-mingw-w64-x86-64-posix): its C++
# runtime has std::thread and std::mutex, which GoogleTest needs. When Wine is installed
# it becomes the emulator through which CTest runs the Windows test programs; pass
# -DCMAKE_CROSSCOMPILING_EMULATOR=... to choose another.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(_tavrel_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${_tavrel_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_tavrel_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${_tavrel_triple}-windres)

# Headers, libraries and CMake packages come from the MinGW-w64 tree only (and from any
# root given with -DCMAKE_FIND_ROOT_PATH, such as an install prefix of Windows packages),
# never from the host's /usr, whose GoogleTest, say, is built for Linux. Programs run on
# the host.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${_tavrel_triple})
list(REMOVE_DUPLICATES CMAKE_FIND_ROOT_PATH)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Debian's wine64 package installs its loader as /usr/lib/wine/wine64, off the PATH; newer
# Wine packages have one `wine` command for both word sizes.
if(NOT DEFINED CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(TAVREL_WINE NAMES wine64 wine PATHS /usr/lib/wine)
  if(TAVREL_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR "${TAVREL_WINE}")
  endif()
endif()
