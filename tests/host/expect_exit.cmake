# Runs PROGRAM with ARGUMENT and fails unless it exits with EXPECTED_EXIT and
# its output (stdout and stderr) contains EXPECTED_OUTPUT.
execute_process(COMMAND ${PROGRAM} ${ARGUMENT} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL EXPECTED_EXIT)
  message(FATAL_ERROR "${PROGRAM} ${ARGUMENT} exited with ${result}, expected ${EXPECTED_EXIT}\n${out}${err}")
endif()
string(FIND "${out}${err}" "${EXPECTED_OUTPUT}" found)
if(found EQUAL -1)
  message(FATAL_ERROR "no \"${EXPECTED_OUTPUT}\" in the output of ${PROGRAM} ${ARGUMENT}:\n${out}${err}")
endif()
