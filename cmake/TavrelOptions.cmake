# Options for the optional parts of the build (tests, benchmarks, examples, docs), and
# what happens when a part's dependency is missing.
#
# Each takes one of three values, and the value alone says what the user wants:
#   ON    the part is asked for: a missing dependency stops the configure with the name of
#         the package to install;
#   AUTO  the part is built when its dependency is found, and otherwise skipped with one
#         STATUS line that names the package (the default of a top-level build); it comes
#         back by itself on a later configure once the package is there;
#   OFF   the part is not built (the default in a parent project).
# Any other true or false CMake constant counts as ON or OFF. A parent project asks for a
# part by setting the variable before adding Tavrel, as with -D on the command line.

# tavrel_option(<name> <help> <default: ON, OFF or AUTO>)
#
# The cache entry <name>, and in the calling scope <name> as ON or OFF (ON for AUTO) and
# _tavrel_asked_<name>, ON when the part was asked for (see tavrel_skip_part).
macro(tavrel_option name help default)
  set(${name} "${default}" CACHE STRING "${help} (ON, OFF, or AUTO: when its dependency is found)")
  set_property(CACHE ${name} PROPERTY STRINGS ON OFF AUTO)
  string(TOUPPER "${${name}}" _tavrel_value)
  if(_tavrel_value STREQUAL "AUTO")
    set(${name} ON)
    set(_tavrel_asked_${name} OFF)
  elseif(_tavrel_value)
    set(${name} ON)
    set(_tavrel_asked_${name} ON)
  else()
    set(${name} OFF)
    set(_tavrel_asked_${name} OFF)
  endif()
  unset(_tavrel_value)
endmacro()

# tavrel_skip_part(<option> <what is missing> <what to install> [<what is left out>])
#
# The part of <option> cannot be built. Fails the configure when the user asked for it;
# otherwise (AUTO) says so in one STATUS line and sets <option> OFF in the calling scope
# (the cached AUTO stays, so that the part comes back by itself once the dependency is
# there).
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
