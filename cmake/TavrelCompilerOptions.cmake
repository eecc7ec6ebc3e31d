# Compiler settings shared by the library, its tests, benchmarks and examples. The
# floating-point rules are in TavrelFloatingPoint.cmake.

set(CMAKE_CXX_EXTENSIONS OFF)
include(TavrelFloatingPoint)

if(MSVC)
  add_compile_options(/W4)
  if(TAVREL_WERROR)
    add_compile_options(/WX)
  endif()
else()
  add_compile_options(-Wall -Wextra -Wpedantic)
  if(TAVREL_WERROR)
    add_compile_options(-Werror)
  endif()
endif()

if(TAVREL_SANITIZE)
  if(MSVC)
    message(FATAL_ERROR "TAVREL_SANITIZE is supported with GCC and Clang only")
  endif()
  # Halt on the first report, so that no finding can scroll past in a passing run.
  set(_tavrel_san -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${_tavrel_san})
  add_link_options(${_tavrel_san})
endif()

# The libFuzzer harnesses: the library is instrumented for the fuzzer's coverage feedback
# (TavrelLibrary.cmake) and built, like the harnesses, with AddressSanitizer and
# UndefinedBehaviorSanitizer, halting on the first report.
if(TAVREL_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang" OR WIN32)
    message(FATAL_ERROR "TAVREL_FUZZ needs clang on Linux (libFuzzer)")
  endif()
  set(TAVREL_FUZZ_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
endif()
