# Runs the real vtdate (under EMULATOR when given) as a filter on INPUT with
# ARGS and compares its standard output, standard error and exit code with
# the expected files, byte for byte.
#   cmake -DVTDATE=... [-DEMULATOR=...] -DARGS="a;b" -DINPUT=... -DOUTPUT=... -DERRORS=... -DCODE=N -P RunVtDate.cmake
set(ENV{WINEDEBUG} "-all")
execute_process(
  COMMAND ${EMULATOR} ${VTDATE} ${ARGS}
  INPUT_FILE ${INPUT}
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors
  RESULT_VARIABLE code)
file(READ ${OUTPUT} expected_output)
file(READ ${ERRORS} expected_errors)
if(NOT output STREQUAL expected_output)
  message(SEND_ERROR "standard output differs:\n--- got\n${output}--- expected\n${expected_output}")
endif()
if(NOT errors STREQUAL expected_errors)
  message(SEND_ERROR "standard error differs:\n--- got\n${errors}--- expected\n${expected_errors}")
endif()
if(NOT code STREQUAL CODE)
  message(SEND_ERROR "exit code ${code}, expected ${CODE}")
endif()
