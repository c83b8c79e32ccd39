# Run by CPack after each package: SHA256SUMS in the package folder lists
# the release files of this version, sorted, as sha256sum -c reads it. The
# package just made is still in CPack's own folder, and those made before
# it (and the source release) are in the package folder already, so the
# list is whole after the last package. Package files take mode 0644
# whatever the umask.
file(GLOB made LIST_DIRECTORIES false
  ${CPACK_PACKAGE_DIRECTORY}/elapso-${CPACK_PACKAGE_VERSION}*
  ${CPACK_PACKAGE_DIRECTORY}/elapso_${CPACK_PACKAGE_VERSION}_*)
set(names "")
foreach(file IN LISTS made CPACK_PACKAGE_FILES)
  get_filename_component(name ${file} NAME)
  set(path_${name} ${file})
  list(APPEND names ${name})
endforeach()
list(REMOVE_DUPLICATES names)
list(SORT names)
set(sums "")
foreach(name IN LISTS names)
  file(CHMOD ${path_${name}} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  file(SHA256 ${path_${name}} sum)
  string(APPEND sums "${sum}  ${name}\n")
endforeach()
file(WRITE ${CPACK_PACKAGE_DIRECTORY}/SHA256SUMS "${sums}")
file(CHMOD ${CPACK_PACKAGE_DIRECTORY}/SHA256SUMS PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
