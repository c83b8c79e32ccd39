# cmake -DFILES=DIR -DVERSION=X.Y.Z -DOUTPUT=FILE -DWXS=elapso.wxs.in -P windows-msi.cmake:
# the installer of the files in DIR (elapso.exe and its text files), built
# with msitools' wixl, with what wixl cannot write added by msibuild: the
# PATH entry and the package code. Also run by CPack after the .zip, with
# its files. Every code is derived from the version, and every time in the
# installer is SOURCE_DATE_EPOCH's, so that one commit gives the same bytes.
if(NOT FILES)
  # Run by CPack: the files that it packed into the .zip.
  set(FILES ${CPACK_TEMPORARY_DIRECTORY})
  set(VERSION ${CPACK_ELAPSO_NUMBERS})
  set(OUTPUT ${CPACK_PACKAGE_DIRECTORY}/elapso-${CPACK_PACKAGE_VERSION}-win64.msi)
  set(WXS ${CPACK_ELAPSO_WXS})
  if(NOT CPACK_GENERATOR STREQUAL "ZIP")
    return()
  endif()
endif()
foreach(tool wixl msibuild)
  find_program(${tool} ${tool})
  if(NOT ${tool})
    message(FATAL_ERROR "${tool} is needed to make the .msi (Debian: wixl, msitools)")
  endif()
endforeach()

# Codes as name-based UUIDs in a namespace of elapso's own: the product
# and the package change with the version, the upgrade code and the
# component stay, so that a later version replaces an earlier one.
set(namespace 3f2c8e71-5d0a-4b6e-9c4f-1a7d2e6b9c05)
foreach(code product package)
  string(UUID ${code} NAMESPACE ${namespace} NAME "elapso ${code} ${VERSION}" TYPE SHA1 UPPER)
endforeach()
string(UUID upgrade NAMESPACE ${namespace} NAME "elapso upgrade" TYPE SHA1 UPPER)
string(UUID component NAMESPACE ${namespace} NAME "elapso program" TYPE SHA1 UPPER)
set(version ${VERSION})

set(work ${OUTPUT}.work)
file(REMOVE_RECURSE ${work})
file(COPY ${FILES}/ DESTINATION ${work})
configure_file(${WXS} ${work}/elapso.wxs @ONLY)
# The cabinet keeps the files' times; wixl and msibuild write the time
# they run at into the summary, so they run at SOURCE_DATE_EPOCH's.
set(attime "")
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  file(GLOB files ${work}/*)
  execute_process(COMMAND touch -d @$ENV{SOURCE_DATE_EPOCH} ${files} COMMAND_ERROR_IS_FATAL ANY)
  find_program(faketime faketime)
  if(NOT faketime)
    message(FATAL_ERROR "faketime is needed to make the .msi reproducible (Debian: faketime)")
  endif()
  string(TIMESTAMP when "%Y-%m-%d %H:%M:%S" UTC)
  set(attime ${CMAKE_COMMAND} -E env TZ=UTC0 ${faketime} -f "@${when}")
endif()
file(REMOVE ${OUTPUT})
execute_process(COMMAND ${attime} ${wixl} -a x64 -o ${OUTPUT} elapso.wxs
  WORKING_DIRECTORY ${work} COMMAND_ERROR_IS_FATAL ANY)
# The system's PATH gains the folder at the install (=), loses it at the
# uninstall (-), and keeps what it held before ([~];).
execute_process(COMMAND ${attime} ${msibuild} ${OUTPUT}
    -q "CREATE TABLE `Environment` (`Environment` CHAR(72) NOT NULL, `Name` CHAR(255) NOT NULL LOCALIZABLE, `Value` CHAR(255) LOCALIZABLE, `Component_` CHAR(72) NOT NULL PRIMARY KEY `Environment`)"
    -q "INSERT INTO `Environment` (`Environment`, `Name`, `Value`, `Component_`) VALUES ('PATH', '=-*PATH', '[~];[INSTALLDIR]', 'Program')"
    -q "INSERT INTO `InstallExecuteSequence` (`Action`, `Sequence`) VALUES ('RemoveEnvironmentStrings', 3300)"
    -q "INSERT INTO `InstallExecuteSequence` (`Action`, `Sequence`) VALUES ('WriteEnvironmentStrings', 5200)"
  COMMAND_ERROR_IS_FATAL ANY)
# The package code, which wixl draws at random; -s takes no option after
# it.
execute_process(COMMAND ${attime} ${msibuild} ${OUTPUT}
    -s "elapso ${VERSION}: seconds from the start of a year as day, hours, minutes, seconds"
      "The elapso authors" "x64;1033" "{${package}}"
  COMMAND_ERROR_IS_FATAL ANY)
file(CHMOD ${OUTPUT} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
file(REMOVE_RECURSE ${work})
