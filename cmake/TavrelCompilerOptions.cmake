# Compiler settings shared by the library, its tests, benchmarks and examples.
#
# Every result of the library is fixed to the last bit by its evaluation order. The
# compiler must therefore not fuse a multiply and an add into one FMA instruction
# (which rounds once instead of twice), nor reassociate or use reciprocals: no
# -ffp-contract other than off, no -ffast-math. The tests compute their expected values
# with the same rule, so it applies to everything built here.

set(CMAKE_CXX_EXTENSIONS OFF)

if(MSVC)
  add_compile_options(/fp:precise /W4)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # clang-cl still fuses multiply-adds under /fp:precise.
    add_compile_options(/clang:-ffp-contract=off)
  endif()
  if(TAVREL_WERROR)
    add_compile_options(/WX)
  endif()
else()
  add_compile_options(-ffp-contract=off -fno-fast-math -Wall -Wextra -Wpedantic)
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
