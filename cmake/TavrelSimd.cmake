# The vector kernels of the batch forms (the array transforms and hulls) for AVX2 and
# AVX-512F, each in source files of its own compiled with that instruction set's flag only.
# One build serves every x86-64 CPU: the library picks the widest kernels the CPU and the
# operating system support at run time (src/base/cpu_features.h), and the others are never
# run. The SSE2 kernels, the x86-64 baseline, are compiled with the rest of the library.
#
# The flags enable the instruction sets and nothing more: never FMA (-mfma, or an -march
# level such as x86-64-v3 that implies it), so that no multiply-add can fuse, and the
# library's floating-point rules (TavrelFloatingPoint.cmake) stay in force for these files
# too. GCC's -mavx512f leaves FMA off; clang's turns it on as a target feature, where
# -ffp-contract=off still keeps every multiplication and addition apart
# (scripts/test-contraction.sh checks the library for FMA instructions).
#
# - GCC and clang: -mavx2, -mavx512f. clang-cl (CMAKE_CXX_COMPILER_FRONTEND_VARIANT MSVC)
#   takes the same -m flags, rather than /arch:AVX2, which would enable FMA with it.
# - MSVC: /arch:AVX2 and /arch:AVX512. Versions before Visual Studio 2022 may contract a
#   multiplication and an addition into an FMA under /arch:AVX2 even with /fp:precise:
#   build those files with Visual Studio 2022 or later, or configure with
#   -DTAVREL_PORTABLE=ON.
# - MinGW-w64: the Windows x64 stack is aligned to 16 bytes only, and GCC spills 32- and
#   64-byte vectors with aligned moves; -Wa,-muse-unaligned-vector-move has the assembler
#   write unaligned ones instead, which cost the same on aligned addresses.
#
# TAVREL_PORTABLE, and any CPU other than x86-64, compile none of these files.

set(TAVREL_SIMD_FLAGS_AVX2 "")
set(TAVREL_SIMD_FLAGS_AVX512 "")
if(NOT TAVREL_PORTABLE AND CMAKE_SIZEOF_VOID_P EQUAL 8
    AND CMAKE_SYSTEM_PROCESSOR MATCHES "^([xX]86_64|AMD64|amd64|x64)$")
  if(CMAKE_CXX_COMPILER_ID STREQUAL "MSVC")
    set(TAVREL_SIMD_FLAGS_AVX2 /arch:AVX2)
    set(TAVREL_SIMD_FLAGS_AVX512 /arch:AVX512)
  elseif(CMAKE_CXX_COMPILER_FRONTEND_VARIANT STREQUAL "MSVC")  # clang-cl
    set(TAVREL_SIMD_FLAGS_AVX2 -mavx2)
    set(TAVREL_SIMD_FLAGS_AVX512 -mavx512f)
  elseif(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    set(TAVREL_SIMD_FLAGS_AVX2 -mavx2)
    set(TAVREL_SIMD_FLAGS_AVX512 -mavx512f)
    if(MINGW)
      list(APPEND TAVREL_SIMD_FLAGS_AVX2 -Wa,-muse-unaligned-vector-move)
      list(APPEND TAVREL_SIMD_FLAGS_AVX512 -Wa,-muse-unaligned-vector-move)
    endif()
  endif()
endif()

# Every source of the project learns which kernels the library holds (the choice in
# src/base/cpu_features.cpp and the callers in the rooms need it): TAVREL_HAVE_<isa>_KERNELS.
foreach(isa IN ITEMS AVX2 AVX512)
  if(TAVREL_SIMD_FLAGS_${isa})
    add_compile_definitions(TAVREL_HAVE_${isa}_KERNELS)
  endif()
endforeach()

# tavrel_simd_sources(<target> AVX2|AVX512 <sources>...)
#
# Adds the sources to the target (the library, or the object library of their room),
# compiled with the instruction set's flags. Does nothing where the instruction set is not
# available to this build. Relative paths are taken from the calling directory.
function(tavrel_simd_sources target isa)
  if(NOT TAVREL_SIMD_FLAGS_${isa})
    return()
  endif()
  list(TRANSFORM ARGN PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/" OUTPUT_VARIABLE sources)
  set_source_files_properties(${sources} TARGET_DIRECTORY ${target}
    PROPERTIES COMPILE_OPTIONS "${TAVREL_SIMD_FLAGS_${isa}}")
  target_sources(${target} PRIVATE ${sources})
endfunction()
