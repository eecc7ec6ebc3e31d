# Compiles each header alone with -std=STANDARD and expects the compile to fail with the
# library's message as the first error it reports, before anything deeper in the headers.
#
# Expects: CXX, STANDARD, INCLUDE_DIRS and HEADERS (lists).
cmake_minimum_required(VERSION 3.25)

set(expected "Tavrel needs C\\+\\+17 or later")
list(TRANSFORM INCLUDE_DIRS PREPEND "-I")
foreach(header IN LISTS HEADERS)
  execute_process(
    COMMAND "${CXX}" "-std=${STANDARD}" -fsyntax-only ${INCLUDE_DIRS} -x c++ "${header}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(rc EQUAL 0)
    message(FATAL_ERROR "${header} compiles with -std=${STANDARD}")
  endif()
  string(REGEX MATCH "[^\n]*error[^\n]*" first_error "${output}")
  if(NOT first_error MATCHES "${expected}")
    message(FATAL_ERROR "${header} with -std=${STANDARD}: the first error is not the "
      "library's message but\n${output}")
  endif()
endforeach()
