# Cross-builds for Linux on aarch64 with Debian's cross compilers (package
# g++-aarch64-linux-gnu) and runs the tests under QEMU (package qemu-user):
#
#   cmake --preset aarch64     or   cmake -S . -B out/aarch64 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/linux-aarch64.cmake
set(TAVREL_CROSS_TRIPLE aarch64-linux-gnu)
set(TAVREL_CROSS_PROCESSOR aarch64)
set(TAVREL_CROSS_QEMU aarch64)
include("${CMAKE_CURRENT_LIST_DIR}/TavrelLinuxCross.cmake")
