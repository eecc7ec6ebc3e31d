# Cross-builds for Linux on s390x with Debian's cross compilers
# (package g++-s390x-linux-gnu); CTest runs the tests under QEMU (package qemu-user).
# See TavrelCrossToolchain.cmake.
#
#   cmake --workflow --preset s390x   (scripts/test-cross.sh s390x installs what is missing)
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(TAVREL_CROSS_TRIPLE s390x-linux-gnu)
include("${CMAKE_CURRENT_LIST_DIR}/TavrelCrossToolchain.cmake")
