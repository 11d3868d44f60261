# Runs one fuzz target for a bounded time on a copy of its seed corpus, so
# that the checked-in corpus only changes when a crash is found: the crashing
# input is then added to it and replayed by every later run.
#   cmake -DFUZZER=<exe> -DSEEDS=<dir> -DWORK=<dir> -DSECONDS=<n> -DRUNS=<n> [-DDICT=<file>] -P RunFuzzer.cmake
# A dictionary, where a target has one, gives the mutations its tokens.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/corpus" "${WORK}/artifacts")
file(GLOB seeds "${SEEDS}/*")
file(COPY ${seeds} DESTINATION "${WORK}/corpus")

set(dictionary)
if(DICT)
  set(dictionary -dict=${DICT})
endif()

execute_process(
  COMMAND "${FUZZER}" -max_total_time=${SECONDS} -runs=${RUNS} -print_final_stats=1 ${dictionary}
          -artifact_prefix=${WORK}/artifacts/ "${WORK}/corpus"
  RESULT_VARIABLE result)

if(NOT result EQUAL 0)
  file(GLOB crashes "${WORK}/artifacts/*")
  foreach(crash IN LISTS crashes)
    get_filename_component(name "${crash}" NAME)
    file(COPY_FILE "${crash}" "${SEEDS}/regression-${name}")
    message(STATUS "kept ${name} in ${SEEDS} as a regression input")
  endforeach()
  message(FATAL_ERROR "${FUZZER} failed (${result})")
endif()
