# cmake -DSOURCE=DIR -DOUTPUT=FILE -DNAME=elapso-VERSION -DGIT=PATH -P source-release.cmake:
# writes FILE, a .tar.gz of exactly the tracked files of the commit that
# DIR has checked out, under NAME/. git archive takes the times from the
# commit, and gzip -n leaves out a name and time of its own, so the same
# commit gives the same bytes. tar.umask 022 gives the folders and the
# executable files 0755 and the rest 0644, as the other packages have
# them; git's own default leaves them group-writable.
execute_process(COMMAND ${GIT} -C ${SOURCE} -c tar.umask=0022 archive --format=tar --prefix=${NAME}/
    -o ${OUTPUT}.tar HEAD
  COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND gzip -9nf ${OUTPUT}.tar COMMAND_ERROR_IS_FATAL ANY)
file(RENAME ${OUTPUT}.tar.gz ${OUTPUT})
file(CHMOD ${OUTPUT} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
