# Installation: the headers (Tavrel's FILE_SET HEADERS, the generated export.h among them),
# the library, a CMake package (find_package(Tavrel CONFIG)) and a relocatable pkg-config
# file.
include(CMakePackageConfigHelpers)

set(TAVREL_CMAKE_DIR "${CMAKE_INSTALL_LIBDIR}/cmake/Tavrel")

install(TARGETS Tavrel
  EXPORT TavrelTargets
  RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}"
  LIBRARY DESTINATION "${CMAKE_INSTALL_LIBDIR}"
  ARCHIVE DESTINATION "${CMAKE_INSTALL_LIBDIR}"
  FILE_SET HEADERS DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}"
  # The include folder once more, for callers whose CMake predates file sets (3.23).
  INCLUDES DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}")

install(EXPORT TavrelTargets
  NAMESPACE Tavrel::
  DESTINATION "${TAVREL_CMAKE_DIR}")

configure_package_config_file(
  "${PROJECT_SOURCE_DIR}/cmake/TavrelConfig.cmake.in"
  "${PROJECT_BINARY_DIR}/TavrelConfig.cmake"
  INSTALL_DESTINATION "${TAVREL_CMAKE_DIR}")
write_basic_package_version_file(
  "${PROJECT_BINARY_DIR}/TavrelConfigVersion.cmake"
  COMPATIBILITY SameMajorVersion)
install(FILES
  "${PROJECT_BINARY_DIR}/TavrelConfig.cmake"
  "${PROJECT_BINARY_DIR}/TavrelConfigVersion.cmake"
  DESTINATION "${TAVREL_CMAKE_DIR}")

# The .pc file finds its prefix from its own location, so the installed tree can be moved.
file(RELATIVE_PATH TAVREL_PC_TO_PREFIX
  "${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "${CMAKE_INSTALL_PREFIX}")
string(REGEX REPLACE "/$" "" TAVREL_PC_TO_PREFIX "${TAVREL_PC_TO_PREFIX}")
configure_file("${PROJECT_SOURCE_DIR}/cmake/tavrel.pc.in"
  "${PROJECT_BINARY_DIR}/tavrel.pc" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/tavrel.pc"
  DESTINATION "${CMAKE_INSTALL_LIBDIR}/pkgconfig")
