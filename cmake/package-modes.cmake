# Run by CPack after it installs the files to pack: every folder and file
# takes the mode of its kind, 0755 for folders and programs and 0644 for
# the rest, whatever the umask gave the folders that CPack made itself.
execute_process(COMMAND chmod -R u=rwX,go=rX ${CPACK_TEMPORARY_DIRECTORY}
  COMMAND_ERROR_IS_FATAL ANY)
