# Run by CPack after it packs. It writes the members of a .deb with the
# modes that the build's umask gave them; written again by ar in its
# deterministic mode, they have mode 0644, owner 0 and time 0 whatever the
# umask, as they have in dpkg-deb's own packages apart from the time.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.deb$")
    continue()
  endif()
  set(members ${package}.members)
  file(REMOVE_RECURSE ${members})
  file(MAKE_DIRECTORY ${members})
  execute_process(COMMAND ar x ${package} WORKING_DIRECTORY ${members} COMMAND_ERROR_IS_FATAL ANY)
  file(GLOB tars RELATIVE ${members} ${members}/control.tar.* ${members}/data.tar.*)
  list(SORT tars)
  list(GET tars 0 control)
  list(GET tars 1 data)
  file(REMOVE ${package})
  execute_process(COMMAND ar rcD ${package} debian-binary ${control} ${data}
    WORKING_DIRECTORY ${members} COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${members})
endforeach()
