# tavrel_add_objects(<name> <sources>...)
#
# One room of the library (src/<room>/) as an OBJECT library that Tavrel is linked from.
# Each source of the library is compiled here once, under the library's rules: its
# floating-point rules, the SIMD switch, hidden visibility, position-independent code and
# the export macro in its exporting form. A test or benchmark that needs internal code
# (the trigonometry, or the containers without the library around them) links the object
# library and so runs the very objects that libTavrel.so is made of; the include paths
# (public headers, the generated export.h, the private root src/) come along with it.
#
# The objects carry no link options: those of the shared library (-Bsymbolic-functions,
# the fuzzer's sanitizers) are set on Tavrel.
function(tavrel_add_objects name)
  add_library(${name} OBJECT ${ARGN})
  tavrel_strict_floating_point(${name})  # no contraction, whatever flags the caller passes
  target_compile_features(${name} PUBLIC cxx_std_17)
  target_include_directories(${name}
    PUBLIC "${PROJECT_SOURCE_DIR}/include" "${PROJECT_BINARY_DIR}/include"
           "${PROJECT_SOURCE_DIR}/src")
  # The export macro of export.h exports while the library builds (GenerateExportHeader's
  # DEFINE_SYMBOL, which CMake sets on shared libraries only).
  target_compile_definitions(${name} PRIVATE Tavrel_EXPORTS)
  if(TAVREL_PORTABLE)
    target_compile_definitions(${name} PRIVATE TAVREL_PORTABLE)
  endif()
  # Only what carries the export macro leaves the library.
  set_target_properties(${name} PROPERTIES
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    POSITION_INDEPENDENT_CODE ON)
  if(MINGW)
    # With MinGW, VISIBILITY_INLINES_HIDDEN becomes -fno-keep-inline-dllexport, which drops
    # every inline member from the export table, even one the library deliberately exports
    # a copy of (the list's subscript, say). GCC's default for a dllexport class already
    # leaves out the members defined in the class body and exports those that the class
    # declares plainly and the header defines inline, just the ones the .so exports copies
    # of.
    set_target_properties(${name} PROPERTIES VISIBILITY_INLINES_HIDDEN OFF)
  endif()
  # Direct calls to the library's own functions within a translation unit (see
  # -Bsymbolic-functions in CMakeLists.txt for the calls between them).
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND NOT WIN32)
    target_compile_options(${name} PRIVATE -fno-semantic-interposition)
  endif()
  if(TAVREL_FUZZ)
    # Coverage feedback for the fuzzer, and the sanitizers the harnesses halt on.
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer-no-link ${TAVREL_FUZZ_SANITIZERS})
  endif()
  target_link_libraries(Tavrel PRIVATE ${name})
endfunction()
