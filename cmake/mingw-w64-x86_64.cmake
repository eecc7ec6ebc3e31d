# Cross-builds Tavrel.dll for Windows x64 with Debian's MinGW-w64 compilers:
#
#   cmake -S . -B out/windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
#   (or: cmake --workflow --preset windows)
#
# Uses the -posix variant of the compilers (package g++-mingw-w64-x86-64-posix): its C++
# runtime has std::thread and std::mutex, which GoogleTest needs. When Wine is installed
# it becomes the emulator through which CTest runs the Windows test programs; pass
# -DCMAKE_CROSSCOMPILING_EMULATOR=... to choose another.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(TAVREL_CROSS_TRIPLE x86_64-w64-mingw32)
set(TAVREL_CROSS_SUFFIX -posix)
include("${CMAKE_CURRENT_LIST_DIR}/TavrelCrossToolchain.cmake")
set(CMAKE_RC_COMPILER ${TAVREL_CROSS_TRIPLE}-windres)

# Debian's wine64 package installs its loader as /usr/lib/wine/wine64, off the PATH; newer
# Wine packages have one `wine` command for both word sizes.
if(NOT DEFINED CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(TAVREL_WINE NAMES wine64 wine PATHS /usr/lib/wine)
  if(TAVREL_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR "${TAVREL_WINE}")
  endif()
endif()
