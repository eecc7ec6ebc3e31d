# Builds and runs the consumer of subproject/, which builds the library from its sources as
# part of itself, and checks that the library behaves as a guest there: it installs
# nothing of its own, adds no tests, benchmarks, examples or docs, and leaves the build
# type to its host.
#
# Expects: WAY, TAVREL_SOURCE_DIR, PROJECT_DIR, CONSUMER_DIR, WORK_DIR, CXX, GENERATOR,
# CONSUMER_FLAGS, CONSUMER_WARNINGS (the host's global compile flags, which the library's
# sources get too). The build folder is kept from run to run, so that a later run rebuilds
# only what changed, but each configure drops the library's options and the build type
# from the cache, so that their defaults are decided afresh. Each test has a WORK_DIR of
# its own.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/common.cmake")

set(build "${WORK_DIR}/build")
set(prefix "${WORK_DIR}/prefix")
file(REMOVE_RECURSE "${prefix}")

run("${CMAKE_COMMAND}" -S "${PROJECT_DIR}" -B "${build}" -G "${GENERATOR}"
    -U "TAVREL_*" -U CMAKE_BUILD_TYPE
    "-DCMAKE_CXX_COMPILER=${CXX}" "-DWAY=${WAY}" "-DTAVREL_SOURCE_DIR=${TAVREL_SOURCE_DIR}"
    "-DCONSUMER_DIR=${CONSUMER_DIR}" "-DCMAKE_CXX_FLAGS=${CONSUMER_FLAGS} ${CONSUMER_WARNINGS}"
    "-DCMAKE_EXE_LINKER_FLAGS=${CONSUMER_FLAGS}" "-DCMAKE_SHARED_LINKER_FLAGS=${CONSUMER_FLAGS}")
run("${CMAKE_COMMAND}" --build "${build}" --parallel 4)
run("${build}/consumer")

file(READ "${build}/parts.txt" parts)
foreach(part IN ITEMS tests bench examples docs)
  if("${TAVREL_SOURCE_DIR}/${part}" IN_LIST parts)
    message(FATAL_ERROR "the library took in its ${part} folder as a subproject")
  endif()
endforeach()

file(STRINGS "${build}/CMakeCache.txt" build_type REGEX "^CMAKE_BUILD_TYPE:")
if(NOT build_type MATCHES ":STRING=$")
  message(FATAL_ERROR "the library chose the host's build type: ${build_type}")
endif()

run("${CMAKE_COMMAND}" --install "${build}" --prefix "${prefix}")
file(GLOB_RECURSE installed RELATIVE "${prefix}" "${prefix}/*")
if(NOT installed STREQUAL "bin/consumer")
  list(JOIN installed ", " installed)
  message(FATAL_ERROR "installing the host installed more than its program: ${installed}")
endif()
