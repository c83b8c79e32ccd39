# Run by CPack after it packs: the archives written again without their
# builder, so that one commit gives the same bytes for every builder in
# every time zone. CPack keeps the builder's uid and gid in both and the
# builder's local time in a .zip. A .tar.gz is written again by GNU tar in
# name order with owner 0, and gzip -n; a .zip by Info-ZIP's zip in a
# fixed order, with no extra fields (the uid and gid, the times in UTC)
# and the DOS times of SOURCE_DATE_EPOCH in UTC.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(package MATCHES "\\.tar\\.gz$")
    set(tree ${package}.tree)
    file(REMOVE_RECURSE ${tree})
    file(MAKE_DIRECTORY ${tree})
    execute_process(COMMAND tar -xzf ${package} WORKING_DIRECTORY ${tree} COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND chmod -R u=rwX,go=rX . WORKING_DIRECTORY ${tree} COMMAND_ERROR_IS_FATAL ANY)
    file(GLOB top RELATIVE ${tree} ${tree}/*)
    # The top folder, which CPack leaves out, is made here, now.
    set(times "")
    if(DEFINED ENV{SOURCE_DATE_EPOCH})
      set(times --mtime=@$ENV{SOURCE_DATE_EPOCH} --clamp-mtime)
    endif()
    file(REMOVE ${package})
    execute_process(COMMAND tar --sort=name --owner=0 --group=0 --numeric-owner ${times} -cf - ${top}
      COMMAND gzip -9n
      OUTPUT_FILE ${package} WORKING_DIRECTORY ${tree} COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE ${tree})
    continue()
  endif()
  if(NOT package MATCHES "\\.zip$")
    continue()
  endif()
  find_program(zip zip)
  if(NOT zip)
    message(FATAL_ERROR "zip is needed to make the .zip reproducible (Debian: zip)")
  endif()
  set(tree ${package}.tree)
  file(REMOVE_RECURSE ${tree})
  file(MAKE_DIRECTORY ${tree})
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${package} WORKING_DIRECTORY ${tree}
    COMMAND_ERROR_IS_FATAL ANY)
  file(GLOB_RECURSE files RELATIVE ${tree} ${tree}/*)
  list(SORT files)
  execute_process(COMMAND chmod -R u=rwX,go=rX . WORKING_DIRECTORY ${tree} COMMAND_ERROR_IS_FATAL ANY)
  if(DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(COMMAND touch -d @$ENV{SOURCE_DATE_EPOCH} ${files}
      WORKING_DIRECTORY ${tree} COMMAND_ERROR_IS_FATAL ANY)
  endif()
  file(REMOVE ${package})
  execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC0 ${zip} -X -D -q -9 ${package} ${files}
    WORKING_DIRECTORY ${tree} COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${tree})
endforeach()
