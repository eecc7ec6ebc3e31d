# GoogleTest, and tavrel_add_test_suite() to build and register one test program.
#
# GoogleTest is the installed package when there is one for the target platform. When
# cross compiling, or when none is installed, it is built here from its sources
# (TAVREL_GOOGLETEST_SOURCE_DIR, by default those of Debian's googletest package), with
# the same compiler and runtime as the library. With neither, TAVREL_BUILD_TESTS is
# turned off (see tavrel_skip_part).
include(GoogleTest)

if(NOT CMAKE_CROSSCOMPILING)
  find_package(GTest QUIET)
endif()
if(NOT TARGET GTest::gtest OR NOT TARGET GTest::gtest_main)
  if(NOT EXISTS "${TAVREL_GOOGLETEST_SOURCE_DIR}/CMakeLists.txt")
    # A cross build needs the sources (Debian's googletest, which libgtest-dev brings along).
    if(CMAKE_CROSSCOMPILING)
      set(_tavrel_gtest_package googletest)
    else()
      set(_tavrel_gtest_package libgtest-dev)
    endif()
    tavrel_skip_part(TAVREL_BUILD_TESTS "GoogleTest"
      "${_tavrel_gtest_package}, or set TAVREL_GOOGLETEST_SOURCE_DIR to GoogleTest's sources")
    return()
  endif()
  set(BUILD_GMOCK OFF)
  set(INSTALL_GTEST OFF)
  # With MSVC, the same C runtime DLL as the library and the tests (/MD), not a static one.
  set(gtest_force_shared_crt ON)
  # SYSTEM: its headers raise no warnings in the tests; its own sources are not held to
  # this project's warning flags.
  add_subdirectory("${TAVREL_GOOGLETEST_SOURCE_DIR}" "${PROJECT_BINARY_DIR}/googletest"
    EXCLUDE_FROM_ALL SYSTEM)
  foreach(gtest_target IN ITEMS gtest gtest_main)
    if(MSVC)
      target_compile_options(${gtest_target} PRIVATE /W0)
    else()
      target_compile_options(${gtest_target} PRIVATE -w)
    endif()
    target_compile_options(${gtest_target} PRIVATE ${TAVREL_TEST_COMPILE_OPTIONS})
  endforeach()
endif()

# Programs built for another platform run through CMAKE_CROSSCOMPILING_EMULATOR (Wine, for
# the Windows build); without one they are built but cannot be run.
set(TAVREL_CAN_RUN_TESTS ON)
if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  set(TAVREL_CAN_RUN_TESTS OFF)
  message(STATUS "Cross compiling without CMAKE_CROSSCOMPILING_EMULATOR: "
    "the test programs are built but not registered with CTest")
endif()

# tavrel_add_test_suite(<name> [SOURCES <files>...] [LIBRARIES <libs>...] [LOADS_LIBRARY])
#
# Builds one GoogleTest program from the given sources (by default every *_test.cpp of the
# calling folder), links it against the library and registers each of its tests with
# CTest, so that `ctest -j` spreads them over the cores. Tests are listed when CTest runs
# them rather than at build time, which also works when the programs run under an emulator.
#
# LOADS_LIBRARY: the program loads the library itself at run time; it is built after the
# library but not linked against it.
function(tavrel_add_test_suite name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "LOADS_LIBRARY" "" "SOURCES;LIBRARIES")
  if(NOT arg_SOURCES)
    file(GLOB arg_SOURCES CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp")
  endif()
  if(NOT arg_SOURCES)
    # Every test folder has its tests: a suite without sources is a mistake (a file renamed
    # away from *_test.cpp, say) that would otherwise drop its tests without a word.
    message(FATAL_ERROR "tavrel_add_test_suite(${name}): no *_test.cpp in ${CMAKE_CURRENT_SOURCE_DIR}")
  endif()
  add_executable(${name} ${arg_SOURCES})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  if(arg_LOADS_LIBRARY)
    add_dependencies(${name} Tavrel)
  else()
    target_link_libraries(${name} PRIVATE Tavrel::Tavrel)
  endif()
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main ${arg_LIBRARIES})
  tavrel_register_tests(${name})
endfunction()

# tavrel_register_tests(<GoogleTest program>)
#
# Registers each test of the program with CTest, labelled with the program's name (so that
# `ctest -L <program>` runs one program's tests). Under an emulator (QEMU for the other
# CPUs) a program start costs far more than most tests, so with TAVREL_TEST_PER_PROGRAM the
# program is instead one CTest test that runs all of its tests.
function(tavrel_register_tests name)
  if(NOT TAVREL_CAN_RUN_TESTS)
    return()
  endif()
  if(TAVREL_TEST_PER_PROGRAM)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES TIMEOUT 300 LABELS ${name})
  else()
    gtest_discover_tests(${name}
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 60
      PROPERTIES TIMEOUT 120 LABELS ${name})
  endif()
endfunction()

# tavrel_add_path_tests(<program> <test suite>)
#
# Registers the GoogleTest suite <test suite> of <program> once for each vector path of the
# batch forms narrower than the widest, forced with TAVREL_SIMD, as <program>.<suite>.<path>:
# `none` is the plain C++ of other CPUs, then sse2 and avx2 (a path the machine lacks runs
# the widest it has). Nothing in a portable build, which has the plain path only.
function(tavrel_add_path_tests program suite)
  if(NOT TAVREL_CAN_RUN_TESTS OR TAVREL_PORTABLE OR NOT TAVREL_SIMD_FLAGS_AVX2)
    return()
  endif()
  foreach(path IN ITEMS none sse2 avx2)
    add_test(NAME ${program}.${suite}.${path}
      COMMAND ${program} --gtest_filter=${suite}*.*)
    set_tests_properties(${program}.${suite}.${path} PROPERTIES
      ENVIRONMENT TAVREL_SIMD=${path} TIMEOUT 120
      # A filter that matched nothing would pass too: at least one test must have run.
      PASS_REGULAR_EXPRESSION "\\[  PASSED  \\] [1-9]"
      FAIL_REGULAR_EXPRESSION "\\[  FAILED  \\]")
  endforeach()
endfunction()
