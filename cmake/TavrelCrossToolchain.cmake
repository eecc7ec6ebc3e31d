# Shared by the toolchain files of the cross builds (mingw-w64-x86_64.cmake,
# linux-aarch64.cmake, ...), which set CMAKE_SYSTEM_NAME, CMAKE_SYSTEM_PROCESSOR and
# TAVREL_CROSS_TRIPLE (Debian's name of the target, e.g. aarch64-linux-gnu), and may set
# TAVREL_CROSS_SUFFIX (the compilers' variant, "-posix" for MinGW-w64), then include this
# file.
#
# The compilers are Debian's cross compilers, which find the target's C and C++ runtime in
# /usr/<triple>. Headers, libraries and CMake packages come from there only (and from any
# root given with -DCMAKE_FIND_ROOT_PATH, such as an install prefix of the target's
# packages), never from the host's /usr, whose GoogleTest, say, is built for the host;
# GoogleTest is then built from its sources (see TavrelTesting.cmake). Programs run on the
# host.
#
# For Linux on another CPU, when QEMU's user-mode emulator is installed (package
# qemu-user), it becomes the emulator through which CTest runs the target's programs, with
# the target's loader and libraries from /usr/<triple>; pass
# -DCMAKE_CROSSCOMPILING_EMULATOR=... to choose another.

set(CMAKE_C_COMPILER ${TAVREL_CROSS_TRIPLE}-gcc${TAVREL_CROSS_SUFFIX})
set(CMAKE_CXX_COMPILER ${TAVREL_CROSS_TRIPLE}-g++${TAVREL_CROSS_SUFFIX})

list(APPEND CMAKE_FIND_ROOT_PATH /usr/${TAVREL_CROSS_TRIPLE})
list(REMOVE_DUPLICATES CMAKE_FIND_ROOT_PATH)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT DEFINED CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(TAVREL_QEMU_${CMAKE_SYSTEM_PROCESSOR}
    NAMES qemu-${CMAKE_SYSTEM_PROCESSOR} qemu-${CMAKE_SYSTEM_PROCESSOR}-static)
  if(TAVREL_QEMU_${CMAKE_SYSTEM_PROCESSOR})
    set(CMAKE_CROSSCOMPILING_EMULATOR
      "${TAVREL_QEMU_${CMAKE_SYSTEM_PROCESSOR}};-L;/usr/${TAVREL_CROSS_TRIPLE}")
  endif()
endif()
