# Runs kelvora-sim twice with one seed: the traces must be byte-identical and the
# summaries equal apart from the speed line. Usage: cmake -DSIM=... -DWORK=dir [-DUSTA=seats] -P same_seed.cmake
# (USTA: the seats the Usta rules play, as kelvora-sim --usta takes them).
cmake_minimum_required(VERSION 3.21)
set(HANDS 500)
set(SEED 424242)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(USTA_ARGS)
if(DEFINED USTA)
  set(USTA_ARGS --usta ${USTA})
endif()

foreach(run 1 2)
  execute_process(COMMAND ${SIM} --hands ${HANDS} --seed ${SEED} ${USTA_ARGS} --check --trace ${WORK}/trace${run}.jsonl
                  OUTPUT_VARIABLE summary${run} ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "run ${run} failed (${rc}): ${err}")
  endif()
  string(REGEX REPLACE "hands per second: [0-9]+" "hands per second: -" summary${run} "${summary${run}}")
endforeach()

execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/trace1.jsonl ${WORK}/trace2.jsonl RESULT_VARIABLE same)
if(NOT same EQUAL 0)
  message(FATAL_ERROR "two runs with seed ${SEED} wrote different traces")
endif()
if(NOT summary1 STREQUAL summary2)
  message(FATAL_ERROR "two runs with seed ${SEED} printed different summaries:\n${summary1}\n---\n${summary2}")
endif()

# The trace is not empty: one deal line per hand.
file(STRINGS ${WORK}/trace1.jsonl deals REGEX "^{\"ev\":\"deal\",")
list(LENGTH deals n)
if(NOT n EQUAL HANDS)
  message(FATAL_ERROR "the trace holds ${n} deals for ${HANDS} hands")
endif()
if(NOT summary1 MATCHES "hands played: ${HANDS}\n")
  message(FATAL_ERROR "the summary does not count ${HANDS} hands:\n${summary1}")
endif()
# A different seed plays differently.
execute_process(COMMAND ${SIM} --hands 20 --seed 1${SEED} ${USTA_ARGS} --trace ${WORK}/other.jsonl --quiet RESULT_VARIABLE rc)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/trace1.jsonl ${WORK}/other.jsonl RESULT_VARIABLE same)
if(NOT rc EQUAL 0 OR same EQUAL 0)
  message(FATAL_ERROR "another seed did not give another game")
endif()
file(REMOVE_RECURSE ${WORK})
