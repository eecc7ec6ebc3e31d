# Cross-builds for Linux on s390x with Debian's cross compilers (package
# g++-s390x-linux-gnu) and runs the tests under QEMU (package qemu-user):
#
#   cmake --preset s390x     or   cmake -S . -B out/s390x -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/linux-s390x.cmake
set(TAVREL_CROSS_TRIPLE s390x-linux-gnu)
set(TAVREL_CROSS_PROCESSOR s390x)
set(TAVREL_CROSS_QEMU s390x)
include("${CMAKE_CURRENT_LIST_DIR}/TavrelLinuxCross.cmake")
