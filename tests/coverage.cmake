# cmake -DMODE=clear -DBUILD=DIR -P coverage.cmake: clears the counts of a
# --coverage build in DIR.
# cmake -DMODE=report -DBUILD=DIR -DSOURCE=DIR -DGCOVR=PATH -P coverage.cmake:
# prints the line and branch coverage of SOURCE/src by the runs since, and
# fails unless every line that this build compiles is reached.
if(MODE STREQUAL "clear")
  file(GLOB_RECURSE counts ${BUILD}/*.gcda)
  if(counts)
    file(REMOVE ${counts})
  endif()
  return()
endif()

set(gcovr ${GCOVR} --root ${SOURCE} --filter ${SOURCE}/src/ --object-directory ${BUILD})
# Calls that could throw count as branches to gcov; none here throws.
execute_process(COMMAND ${gcovr} --txt --branches --exclude-throw-branches RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "gcovr could not report the branches")
endif()
execute_process(COMMAND ${gcovr} --txt --fail-under-line 100 RESULT_VARIABLE failed)

# Code that only other targets compile; their workflows run the suite on
# it, and it is not in this report.
message([[
Not in this report, compiled for other targets only:
  src/output.cpp   the CRs of Windows' lines, the write through the
                   handle of standard output and its reasons: windows
  src/standard.cpp strtod for the decimal texts where the machine rounds
                   a product of doubles twice (x87): i686
  src/words.h      the bytes of a word stored and loaded one at a time
                   where the machine is not little-endian: s390x]])
if(failed)
  message(FATAL_ERROR "the suite leaves lines of src/ unreached (above)")
endif()
