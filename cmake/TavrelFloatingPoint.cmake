# The floating-point rules of the library, and of everything built with it here.
#
# Every result of the library is fixed to the last bit by its evaluation order, on Linux
# and Windows alike. So the compiler must not fuse a multiply and an add into one FMA
# instruction (which rounds once instead of twice), nor reassociate, nor use reciprocals
# or approximations: contraction off, no fast-math.
#
# tavrel_strict_floating_point(<target>) sets these rules on the target itself, PRIVATE.
# Target options come after CMAKE_CXX_FLAGS and CMAKE_CXX_FLAGS_<CONFIG> on the compile
# line, and the last -ffp-contract wins, so a caller's flags (say -ffp-contract=fast or
# -march with FMA) cannot talk the library into contraction. The same rules are set for
# the whole project directory too, so that the tests compute their expected values as the
# library computes its results.
#
# With TAVREL_SYSTEM_TRIG (CMakeLists.txt) the library calls the C runtime's sin, cos, asin
# and atan2 instead of its own.

if(MSVC)
  # /fp:precise: no contraction, reassociation or reciprocals; clang-cl fuses multiply-adds
  # under /fp:precise all the same, so it is told in its own spelling.
  set(TAVREL_FP_OPTIONS /fp:precise)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    list(APPEND TAVREL_FP_OPTIONS /clang:-ffp-contract=off)
  endif()
else()
  set(TAVREL_FP_OPTIONS -ffp-contract=off -fno-fast-math)
endif()

add_compile_options(${TAVREL_FP_OPTIONS})

function(tavrel_strict_floating_point target)
  target_compile_options(${target} PRIVATE ${TAVREL_FP_OPTIONS})
  if(TAVREL_SYSTEM_TRIG)
    target_compile_definitions(${target} PRIVATE TAVREL_SYSTEM_TRIG)
  endif()
endfunction()
