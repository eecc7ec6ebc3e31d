# Options for the optional parts of the build (tests, benchmarks, examples, docs), and
# what happens when a part's dependency is missing.
#
# A part that is on only by default (Tavrel is the top-level project and nobody asked) is
# skipped with one STATUS line that names the package to install. A part the user asked
# for (-D<option>=ON on the command line, or a parent project setting the variable before
# adding Tavrel) stops the configure with that package's name instead.

# tavrel_option(<name> <help> <default>)
#
# option(), remembering whether the value is the user's choice. The value is the user's
# when the variable existed before this call on the first configure, or when it has since
# been changed from the default. A default that a later `cmake -D<name>=<same value>`
# confirms still counts as a default: CMake does not tell the two apart.
macro(tavrel_option name help default)
  if(NOT DEFINED ${name})
    option(${name} "${help}" ${default})
    set(_TAVREL_DEFAULT_${name} "${${name}}" CACHE INTERNAL "${name} holds its default")
  elseif(DEFINED CACHE{_TAVREL_DEFAULT_${name}})
    # Changed since the configure that chose the default: the user's value from now on.
    set(_tavrel_was $CACHE{_TAVREL_DEFAULT_${name}})
    if((${name} AND NOT _tavrel_was) OR (_tavrel_was AND NOT ${name}))
      unset(_TAVREL_DEFAULT_${name} CACHE)
    endif()
    unset(_tavrel_was)
  endif()
  if(DEFINED CACHE{_TAVREL_DEFAULT_${name}})
    set(_tavrel_asked_${name} OFF)
  else()
    set(_tavrel_asked_${name} ON)
  endif()
endmacro()

# tavrel_skip_part(<option> <what is missing> <what to install> [<what is left out>])
#
# The part of <option> cannot be built. Fails the configure when the user asked for it;
# otherwise says so in one STATUS line and sets <option> OFF in the calling scope (the
# cached value stays, so that the part comes back by itself once the dependency is there).
# With <what is left out>, only that piece of the part is missing: the option stays on.
macro(tavrel_skip_part name missing install)
  if(_tavrel_asked_${name})
    message(FATAL_ERROR "${name} is ON but ${missing} was not found: install ${install}, "
      "or configure with -D${name}=OFF")
  endif()
  if("${ARGN}" STREQUAL "")
    message(STATUS "${missing} not found: ${name} is off (to build it, install ${install})")
    set(${name} OFF)
  else()
    message(STATUS "${missing} not found: ${ARGN} left out (to build it, install ${install})")
  endif()
endmacro()
