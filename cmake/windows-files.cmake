# What a Windows user finds beside elapso.exe: a README written for a
# Command Prompt, the licence and the changelog as .txt, and the manual
# page rendered as plain ASCII (groff) and as HTML (mandoc), from the one
# source; every one of them with CR LF. The program carries a version
# resource, which its Properties show.
enable_language(RC)
configure_file(packaging/windows/elapso.rc.in elapso.rc @ONLY)
target_sources(elapso PRIVATE ${PROJECT_BINARY_DIR}/elapso.rc)

find_program(ELAPSO_GROFF groff)
find_program(ELAPSO_MANDOC mandoc)
if(NOT ELAPSO_GROFF OR NOT ELAPSO_MANDOC)
  message(FATAL_ERROR "The Windows files need groff and mandoc to render the manual (Debian: groff-base, mandoc)")
endif()

set(windows ${PROJECT_BINARY_DIR}/windows)
set(page ${PROJECT_BINARY_DIR}/man/elapso.1)
configure_file(packaging/windows/README.txt.in ${windows}/README.lf @ONLY)
configure_file(LICENSE ${windows}/LICENSE.lf COPYONLY)
configure_file(CHANGELOG.md ${windows}/CHANGELOG.lf COPYONLY)
# groff's -P-cbou: no colour, bold, overstrike or underline, plain text.
add_custom_command(OUTPUT ${windows}/elapso.txt.lf
  COMMAND ${ELAPSO_GROFF} -man -Tascii -P-cbou ${page} > ${windows}/elapso.txt.lf
  DEPENDS ${page})
add_custom_command(OUTPUT ${windows}/elapso.html.lf
  COMMAND ${ELAPSO_MANDOC} -T html ${page} > ${windows}/elapso.html.lf
  DEPENDS ${page})

set(files "")
foreach(pair README.lf:README.txt LICENSE.lf:LICENSE.txt CHANGELOG.lf:CHANGELOG.txt
    elapso.txt.lf:elapso.txt elapso.html.lf:elapso.html)
  string(REPLACE ":" ";" pair ${pair})
  list(GET pair 0 from)
  list(GET pair 1 to)
  add_custom_command(OUTPUT ${windows}/${to}
    COMMAND ${CMAKE_COMMAND} -DIN=${windows}/${from} -DOUT=${windows}/${to}
      -P ${PROJECT_SOURCE_DIR}/cmake/crlf.cmake
    DEPENDS ${windows}/${from} ${PROJECT_SOURCE_DIR}/cmake/crlf.cmake)
  list(APPEND files ${windows}/${to})
endforeach()
add_custom_target(windowsfiles ALL DEPENDS ${files})
install(FILES ${files} DESTINATION . COMPONENT licence)
unset(files)
