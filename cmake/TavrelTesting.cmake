# tavrel_add_test_suite(<name> [SOURCES <files>...] [LIBRARIES <libs>...])
#
# Builds one GoogleTest program from the given sources (by default every *_test.cpp of the
# calling folder), links it against the library and registers each of its tests with
# CTest, so that `ctest -j` spreads them over the cores. Tests are listed when CTest runs
# them rather than at build time, which also works when the programs run under an emulator.
include(GoogleTest)

function(tavrel_add_test_suite name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
  if(NOT arg_SOURCES)
    file(GLOB arg_SOURCES CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp")
  endif()
  if(NOT arg_SOURCES)
    return()  # a subsystem whose tests are not written yet
  endif()
  add_executable(${name} ${arg_SOURCES})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  target_link_libraries(${name} PRIVATE Tavrel::Tavrel GTest::gtest GTest::gtest_main ${arg_LIBRARIES})
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 120)
endfunction()
