# Shared by the Linux cross toolchain files (linux-aarch64.cmake, ...): each sets
# TAVREL_CROSS_TRIPLE (Debian's name of the target, e.g. aarch64-linux-gnu),
# TAVREL_CROSS_PROCESSOR and TAVREL_CROSS_QEMU (the qemu-user program's suffix), then
# includes this file.
#
# The compilers are Debian's cross compilers (package g++-<triple with dashes>), which find
# the target's C and C++ runtime in /usr/<triple>. Headers, libraries and CMake packages come
# from there only, never from the host's /usr, whose GoogleTest, say, is built for x86-64;
# GoogleTest is then built from its sources (see TavrelTesting.cmake). Programs run on the
# host. When QEMU's user-mode emulator is installed (package qemu-user), CTest runs the
# target's programs through it, with the target's loader and libraries from /usr/<triple>;
# pass -DCMAKE_CROSSCOMPILING_EMULATOR=... to choose another.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${TAVREL_CROSS_PROCESSOR})

set(CMAKE_C_COMPILER ${TAVREL_CROSS_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${TAVREL_CROSS_TRIPLE}-g++)

list(APPEND CMAKE_FIND_ROOT_PATH /usr/${TAVREL_CROSS_TRIPLE})
list(REMOVE_DUPLICATES CMAKE_FIND_ROOT_PATH)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

if(NOT DEFINED CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(TAVREL_QEMU_${TAVREL_CROSS_PROCESSOR}
    NAMES qemu-${TAVREL_CROSS_QEMU} qemu-${TAVREL_CROSS_QEMU}-static)
  if(TAVREL_QEMU_${TAVREL_CROSS_PROCESSOR})
    set(CMAKE_CROSSCOMPILING_EMULATOR
      "${TAVREL_QEMU_${TAVREL_CROSS_PROCESSOR}};-L;/usr/${TAVREL_CROSS_TRIPLE}")
  endif()
endif()
