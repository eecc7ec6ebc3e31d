# Installs the built library into a fresh prefix, then builds and runs a consumer against
# that prefix alone: once as a CMake project through find_package, once through pkg-config
# (unless PKG_CONFIG, the program, is empty or not found). Each consumer must start as it
# is built, with nothing set in its environment.
#
# Expects: BUILD_DIR, CONSUMER_DIR, WORK_DIR, CXX, GENERATOR, CONSUMER_FLAGS,
# CONSUMER_WARNINGS (compile flags only), PKG_CONFIG.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/common.cmake")

set(prefix "${WORK_DIR}/prefix")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

run("${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}")

# Through the CMake package.
run("${CMAKE_COMMAND}" -S "${CONSUMER_DIR}" -B "${WORK_DIR}/cmake-build" -G "${GENERATOR}"
    "-DCMAKE_CXX_COMPILER=${CXX}" "-DCMAKE_PREFIX_PATH=${prefix}"
    "-DCMAKE_CXX_FLAGS=${CONSUMER_FLAGS} ${CONSUMER_WARNINGS}"
    "-DCMAKE_EXE_LINKER_FLAGS=${CONSUMER_FLAGS}")
run("${CMAKE_COMMAND}" --build "${WORK_DIR}/cmake-build")
run("${CMAKE_COMMAND}" -E env --unset=LD_LIBRARY_PATH "${WORK_DIR}/cmake-build/consumer")

# Through pkg-config, with the compiler driven by hand as a Makefile would, and as the
# README shows it: an rpath to the library's folder lets the program find libTavrel.so
# without LD_LIBRARY_PATH.
if(NOT PKG_CONFIG)
  return()
endif()
file(GLOB_RECURSE pc_file "${prefix}/*/tavrel.pc")
if(NOT pc_file)
  message(FATAL_ERROR "tavrel.pc was not installed")
endif()
get_filename_component(pc_dir "${pc_file}" DIRECTORY)
# pkg_config(<variable> <arguments>...): the output of pkg-config for the installed tavrel.pc.
function(pkg_config variable)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env "PKG_CONFIG_PATH=${pc_dir}" "${PKG_CONFIG}" ${ARGN} tavrel
    OUTPUT_VARIABLE output OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "pkg-config ${ARGN} tavrel failed (${rc})")
  endif()
  set(${variable} "${output}" PARENT_SCOPE)
endfunction()
pkg_config(pc_flags --cflags --libs)
pkg_config(pc_libdir --variable=libdir)
separate_arguments(pc_flags UNIX_COMMAND "${pc_flags}")
separate_arguments(extra UNIX_COMMAND "${CONSUMER_FLAGS} ${CONSUMER_WARNINGS}")
run("${CXX}" -std=c++17 ${extra} "${CONSUMER_DIR}/main.cpp" ${pc_flags} "-Wl,-rpath,${pc_libdir}"
    -o "${WORK_DIR}/pc-consumer")
run("${CMAKE_COMMAND}" -E env --unset=LD_LIBRARY_PATH "${WORK_DIR}/pc-consumer")
