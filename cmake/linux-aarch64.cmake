# Cross-builds for Linux on aarch64 with Debian's cross compilers
# (package g++-aarch64-linux-gnu); CTest runs the tests under QEMU (package qemu-user).
# See TavrelCrossToolchain.cmake.
#
#   cmake --workflow --preset aarch64   (scripts/test-cross.sh aarch64 installs what is missing)
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(TAVREL_CROSS_TRIPLE aarch64-linux-gnu)
include("${CMAKE_CURRENT_LIST_DIR}/TavrelCrossToolchain.cmake")
