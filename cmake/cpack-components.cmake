# Read by CPack for each generator: the components that its package holds.
# The program's component goes in every one; the Debian files only in the
# .deb, the RPM's licence only in the RPM, the plain licence in the rest.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(components program debian)
elseif(CPACK_GENERATOR STREQUAL "RPM")
  set(components program rpm)
else()
  set(components program licence)
endif()
list(GET CPACK_INSTALL_CMAKE_PROJECTS 0 build)
set(CPACK_INSTALL_CMAKE_PROJECTS "")
foreach(component IN LISTS components)
  list(APPEND CPACK_INSTALL_CMAKE_PROJECTS ${build} elapso ${component} /)
endforeach()

# Said when packages are made, not when the program is only built.
if(CMAKE_VERSION VERSION_LESS 3.19)
  message(WARNING "CMake ${CMAKE_VERSION} runs no script around CPack (3.19 does): "
    "its packages keep the umask's modes, the .deb is not reproducible and no SHA256SUMS is written")
endif()
