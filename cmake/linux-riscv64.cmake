# Cross-builds for Linux on riscv64 with Debian's cross compilers (package
# g++-riscv64-linux-gnu) and runs the tests under QEMU (package qemu-user):
#
#   cmake --preset riscv64     or   cmake -S . -B out/riscv64 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/linux-riscv64.cmake
set(TAVREL_CROSS_TRIPLE riscv64-linux-gnu)
set(TAVREL_CROSS_PROCESSOR riscv64)
set(TAVREL_CROSS_QEMU riscv64)
include("${CMAKE_CURRENT_LIST_DIR}/TavrelLinuxCross.cmake")
