# Packages by CPack: a Debian package and a tar archive on Linux, a zip
# archive on Windows. The version is the project's; nothing here repeats it.
if(WIN32)
  install(FILES LICENSE README.md DESTINATION .)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME elapso-${PROJECT_VERSION}-win64)
else()
  install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
  set(CPACK_GENERATOR DEB TGZ)
endif()

set(CPACK_PACKAGE_NAME elapso)
set(CPACK_PACKAGE_VENDOR "The elapso authors")
set(CPACK_PACKAGE_CONTACT "The elapso authors <elapso@users.noreply.invalid>")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
# The same tree in, the same bytes out: no owner, umask or time of the
# build in the archives.
set(CPACK_SET_DESTDIR OFF)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/deterministic-deb.cmake)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "seconds from the start of a year as day, hours, minutes, seconds")
# The extended description, after the summary; CPack indents it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "elapso takes each command-line argument as a count of seconds from the
start of a year and writes one line for it: the count with three
decimals, then the day of the year counted from 1, the hours, the minutes
and the seconds to the thousandth.
.
It is exact for every count that a double can hold, reads its arguments
as the C standard's strtod does in the C locale, and reports a failed
write with exit status 1.")

option(ELAPSO_DEBIAN_FILES "Install the files that Debian's policy asks of a package" OFF)
if(ELAPSO_DEBIAN_FILES)
  # Debian's policy files: the copyright in the machine-readable format,
  # the changelog, both compressed as the policy asks, and the reason for
  # linking statically.
  set(debian ${PROJECT_BINARY_DIR}/debian)
  configure_file(packaging/copyright ${debian}/copyright COPYONLY)
  configure_file(packaging/changelog.in ${debian}/changelog @ONLY)
  add_custom_command(OUTPUT ${debian}/changelog.gz
    COMMAND gzip -9nc ${debian}/changelog > ${debian}/changelog.gz
    DEPENDS ${debian}/changelog)
  add_custom_target(debianfiles ALL DEPENDS ${debian}/changelog.gz)
  install(FILES ${debian}/copyright ${debian}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/elapso)
  install(FILES packaging/lintian-overrides
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides
    RENAME elapso)
endif()

include(CPack)
