# Plays one scenario through the desktop host and compares what the core sent with the expected
# output. "@OUT@" in the script and the expected text stands for a fresh folder of the run, which also
# holds the run's own settings store.
# Arguments: HOST (stage-host), SCRIPT, EXPECTED, WORK (folder for the run).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(READ ${SCRIPT} script)
string(REPLACE "@OUT@" "${WORK}" script "${script}")
file(WRITE ${WORK}/scenario.script "${script}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env STAGE_WRITABLE_PATH=${WORK}/settings ${HOST} ${WORK}/scenario.script
  WORKING_DIRECTORY ${WORK}
  OUTPUT_VARIABLE actual ERROR_VARIABLE log RESULT_VARIABLE status)
file(READ ${EXPECTED} expected)
string(REPLACE "@OUT@" "${WORK}" expected "${expected}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "stage-host exited with ${status}\n${log}")
endif()
if(NOT actual STREQUAL expected)
  file(WRITE ${WORK}/actual.txt "${actual}")
  message(FATAL_ERROR "unexpected output (kept in ${WORK}/actual.txt):\n${actual}\nexpected:\n${expected}")
endif()
foreach(file IN LISTS FILES)
  if(NOT EXISTS ${WORK}/${file})
    message(FATAL_ERROR "${file} was not written")
  endif()
endforeach()
