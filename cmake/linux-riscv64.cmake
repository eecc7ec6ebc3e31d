# Cross-builds for Linux on riscv64 with Debian's cross compilers
# (package g++-riscv64-linux-gnu); CTest runs the tests under QEMU (package qemu-user).
# See TavrelCrossToolchain.cmake.
#
#   cmake --workflow --preset riscv64   (scripts/test-cross.sh riscv64 installs what is missing)
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR riscv64)
set(TAVREL_CROSS_TRIPLE riscv64-linux-gnu)
include("${CMAKE_CURRENT_LIST_DIR}/TavrelCrossToolchain.cmake")
