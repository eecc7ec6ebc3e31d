# Checks the links between the documentation pages: every relative link of README.md and
# docs/*.md must name a file that exists, and a `#fragment` on a Markdown page must name one
# of its headings (as the page's renderer makes anchors of them: lower case, punctuation
# dropped, blanks as hyphens). Links to the web are not followed. Run by the test docs.links
# with ROOT, the source tree.

cmake_minimum_required(VERSION 3.25)

file(GLOB pages "${ROOT}/docs/*.md")
list(APPEND pages "${ROOT}/README.md")

# The anchors of a Markdown page, into the variable named by `out`.
function(page_anchors file out)
  file(STRINGS "${file}" headings REGEX "^#+ ")
  set(anchors "")
  foreach(h IN LISTS headings)
    string(REGEX REPLACE "^#+ +" "" h "${h}")
    string(TOLOWER "${h}" h)
    string(REGEX REPLACE "[^a-z0-9 _-]" "" h "${h}")
    string(REPLACE " " "-" h "${h}")
    list(APPEND anchors "${h}")
  endforeach()
  set(${out} "${anchors}" PARENT_SCOPE)
endfunction()

set(broken "")
foreach(page IN LISTS pages)
  get_filename_component(dir "${page}" DIRECTORY)
  file(READ "${page}" text)
  # Inline code may show link syntax; it is not a link.
  string(REGEX REPLACE "`[^`\n]*`" "" text "${text}")
  # A list element holding a bracket would not split at its semicolons: mark the links
  # without their brackets first.
  string(REPLACE "](" "@LINK@(" text "${text}")
  string(REGEX MATCHALL "@LINK@\\([^) \n]+\\)" links "${text}")
  foreach(link IN LISTS links)
    string(REGEX REPLACE "^@LINK@\\((.*)\\)$" "\\1" target "${link}")
    set(link "(${target})")
    if(target MATCHES "^[a-z]+:")
      continue()
    endif()
    set(fragment "")
    if(target MATCHES "^([^#]*)#(.*)$")
      set(target "${CMAKE_MATCH_1}")
      set(fragment "${CMAKE_MATCH_2}")
    endif()
    if(target STREQUAL "")
      set(file "${page}")
    else()
      get_filename_component(file "${target}" ABSOLUTE BASE_DIR "${dir}")
    endif()
    file(RELATIVE_PATH where "${ROOT}" "${page}")
    if(NOT EXISTS "${file}")
      list(APPEND broken "${where}: ${link} (no such file)")
    elseif(fragment AND file MATCHES "\\.md$")
      page_anchors("${file}" anchors)
      if(NOT fragment IN_LIST anchors)
        list(APPEND broken "${where}: ${link} (no such heading)")
      endif()
    endif()
  endforeach()
endforeach()

if(broken)
  list(JOIN broken "\n  " broken)
  message(FATAL_ERROR "Broken links:\n  ${broken}")
endif()
list(LENGTH pages n)
message(STATUS "The links of ${n} pages lead where they say")
