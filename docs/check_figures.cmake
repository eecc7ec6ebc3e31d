# Regenerates the figures into OUT with MAKE_FIGURES (run through EMULATOR when given) and
# fails unless they are byte for byte the committed ones in COMMITTED, with no figure
# missing or extra on either side. Run by the test docs.figures.

file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
execute_process(COMMAND ${EMULATOR} "${MAKE_FIGURES}"
  WORKING_DIRECTORY "${OUT}"
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "tavrel_make_figures failed (${result})")
endif()

file(GLOB drawn RELATIVE "${OUT}" "${OUT}/*.svg")
file(GLOB committed RELATIVE "${COMMITTED}" "${COMMITTED}/*.svg")
list(SORT drawn)
list(SORT committed)
if(NOT drawn STREQUAL committed)
  message(FATAL_ERROR "The program draws [${drawn}] but docs/figures holds [${committed}]: "
    "run `cmake --build <build> --target tavrel_figures` and commit docs/figures")
endif()
set(stale "")
foreach(name IN LISTS drawn)
  file(READ "${OUT}/${name}" now)
  file(READ "${COMMITTED}/${name}" then)
  if(NOT now STREQUAL then)
    list(APPEND stale "${name}")
  endif()
endforeach()
if(stale)
  message(FATAL_ERROR "These figures no longer match what the library computes: ${stale}. "
    "Compare ${OUT} with docs/figures, then run "
    "`cmake --build <build> --target tavrel_figures` and commit docs/figures")
endif()
