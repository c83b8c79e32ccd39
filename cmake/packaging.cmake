# Packages by CPack: a Debian package, an RPM and a tar archive on Linux, a
# zip archive on Windows. The version is ELAPSO_VERSION
# (releasedate.cmake); nothing here repeats it. Each package takes the program's component and its own
# files: the Debian files (Debian's copyright and changelog, the lintian
# overrides) only in the .deb, the licence as RPM's %license only in the
# RPM, and the plain licence in the archives and in cmake --install.
if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME elapso-${ELAPSO_VERSION}-win64)
else()
  install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT licence)
  set(CPACK_GENERATOR DEB RPM TGZ)

  # Debian's policy files: the copyright in the machine-readable format,
  # the changelog, compressed as the policy asks, and the reason for
  # linking statically.
  set(debian ${PROJECT_BINARY_DIR}/debian)
  configure_file(packaging/copyright ${debian}/copyright COPYONLY)
  configure_file(packaging/changelog.in ${debian}/changelog @ONLY)
  add_custom_command(OUTPUT ${debian}/changelog.gz
    COMMAND gzip -9nc ${debian}/changelog > ${debian}/changelog.gz
    DEPENDS ${debian}/changelog)
  add_custom_target(debianfiles ALL DEPENDS ${debian}/changelog.gz)
  install(FILES ${debian}/copyright ${debian}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/elapso
    COMPONENT debian EXCLUDE_FROM_ALL)
  install(FILES packaging/lintian-overrides
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides RENAME elapso
    COMPONENT debian EXCLUDE_FROM_ALL)
  install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/licenses/elapso
    COMPONENT rpm EXCLUDE_FROM_ALL)
endif()

set(CPACK_PACKAGE_NAME elapso)
set(CPACK_PACKAGE_VERSION ${ELAPSO_VERSION})
# The numbers alone, for the .msi.
set(CPACK_ELAPSO_NUMBERS ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The elapso authors")
set(CPACK_PACKAGE_CONTACT "The elapso authors <elapso@users.noreply.invalid>")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
# Which components each generator packs.
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/cpack-components.cmake)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})

# The same tree in, the same bytes out: before packing, every folder and
# file takes the mode of its kind whatever the umask; after, the .deb's
# members and the archives are written again without the build's owner,
# modes and times, and SHA256SUMS lists every release file made so far.
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/package-modes.cmake)
set(CPACK_POST_BUILD_SCRIPTS
  ${PROJECT_SOURCE_DIR}/cmake/deterministic-deb.cmake
  ${PROJECT_SOURCE_DIR}/cmake/deterministic-archives.cmake
  ${PROJECT_SOURCE_DIR}/cmake/windows-msi.cmake
  ${PROJECT_SOURCE_DIR}/cmake/checksums.cmake)
set(CPACK_ELAPSO_WXS ${PROJECT_SOURCE_DIR}/packaging/windows/elapso.wxs.in)

set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "Seconds from the start of a year as day, hours, minutes, seconds")
set(description "elapso takes each command-line argument as a count of seconds from the
start of a year and writes one line for it: the count with three
decimals, then the day of the year counted from 1, the hours, the minutes
and the seconds to the thousandth.

It is exact for every count that a double can hold, reads its arguments
as the C standard's strtod does in the C locale, and reports a failed
write with exit status 1.")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The extended description, after the summary; CPack indents it, and a
# paragraph break is a line with a lone point.
string(REPLACE "\n\n" "\n.\n" CPACK_DEBIAN_PACKAGE_DESCRIPTION "${description}")

set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
set(CPACK_RPM_PACKAGE_RELEASE 1)
set(CPACK_RPM_PACKAGE_LICENSE ISC)
set(CPACK_RPM_PACKAGE_GROUP Applications/Text)
set(CPACK_RPM_PACKAGE_DESCRIPTION "${description}")
# Installed where it was built for: /usr, not a prefix of the user's.
set(CPACK_PACKAGE_RELOCATABLE OFF)
set(CPACK_RPM_PACKAGE_RELOCATABLE OFF)
# The program is static: it requires nothing of the system, and rpm's
# own finders would add what a dynamic program needs.
set(CPACK_RPM_PACKAGE_AUTOREQ OFF)
set(CPACK_RPM_USER_FILELIST "%license ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATAROOTDIR}/licenses/elapso/LICENSE")
# The folders that the system's own filesystem package holds.
list(APPEND CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
  ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATAROOTDIR}/licenses
  ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_MANDIR}
  ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_MANDIR}/man1)
if(NOT WIN32)
  string(REGEX REPLACE "^(...), (..) (...) (....) .*" "\\1 \\3 \\2 \\4" rpmdate "${ELAPSO_RELEASE_DATE_RFC2822}")
  file(WRITE ${PROJECT_BINARY_DIR}/rpm/changelog
    "* ${rpmdate} ${CPACK_PACKAGE_CONTACT} - ${ELAPSO_VERSION}-1\n"
    "- Release ${ELAPSO_VERSION}; see CHANGELOG.md in the sources for what it\n"
    "  changed.\n")
  set(CPACK_RPM_CHANGELOG_FILE ${PROJECT_BINARY_DIR}/rpm/changelog)
endif()
# The packager, which CPack has no setting for, and the same bytes from
# every build of one commit: no build host, the
# times of SOURCE_DATE_EPOCH, no build-id links, no debug package and no
# change to the stripped program by rpm's own steps.
set(CPACK_RPM_SPEC_MORE_DEFINE "%define packager ${CPACK_PACKAGE_CONTACT}
%define _buildhost reproducible
%define use_source_date_epoch_as_buildtime 1
%define clamp_mtime_to_source_date_epoch 1
%define _build_id_links none
%define debug_package %{nil}
%define __spec_install_post %{nil}")

# The source release, elapso-VERSION.tar.gz of the commit's tracked files,
# made beside the packages. It needs the git checkout that it is made from:
# in the unpacked source release itself, where distributions build, every
# other package is made.
option(ELAPSO_SOURCE_RELEASE "Make the source release of the checked-out commit (needs git)" OFF)
if(ELAPSO_SOURCE_RELEASE AND NOT EXISTS ${PROJECT_SOURCE_DIR}/.git)
  message(STATUS "elapso: every package but the source release, which is made only "
    "from a git checkout, and ${PROJECT_SOURCE_DIR} is none")
elseif(ELAPSO_SOURCE_RELEASE)
  if(CMAKE_VERSION VERSION_LESS 3.19)
    message(FATAL_ERROR "The source release needs CMake 3.19 or later")
  endif()
  find_package(Git REQUIRED)
  set(name elapso-${ELAPSO_VERSION})
  add_custom_target(sourcerelease ALL
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR}
      -DOUTPUT=${PROJECT_BINARY_DIR}/${name}.tar.gz -DNAME=${name}
      -DGIT=${GIT_EXECUTABLE} -P ${PROJECT_SOURCE_DIR}/cmake/source-release.cmake
    COMMENT "Making the source release ${name}.tar.gz"
    VERBATIM)
endif()

include(CPack)
unset(description)
