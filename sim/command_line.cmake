# The command line of kelvora-sim: bad arguments are refused with the usage and exit 2;
# a trace on standard output keeps the summary out of it; --quiet prints nothing.
# Usage: cmake -DSIM=path/to/kelvora-sim -P command_line.cmake
cmake_minimum_required(VERSION 3.21)

function(run expected_rc)
  execute_process(COMMAND ${SIM} ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL expected_rc)
    message(FATAL_ERROR "kelvora-sim ${ARGN}: exit ${rc}, expected ${expected_rc}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

foreach(bad "--hands;0" "--hands;ten" "--hands" "--seed;-1" "--seed;12x" "--bogus" "--usta" "--usta;5" "--usta;0"
        "--usta;1,,3" "--usta;1;3" "--usta;,")
  run(2 ${bad})
  if(NOT err MATCHES "usage: kelvora-sim")
    message(FATAL_ERROR "kelvora-sim ${bad}: no usage shown:\n${err}")
  endif()
endforeach()

run(0 --hands 3 --seed 5 --trace -)
string(REGEX MATCHALL "{\"ev\":\"deal\"," deals "${out}")
list(LENGTH deals n)
if(NOT n EQUAL 3 OR out MATCHES "hands played")
  message(FATAL_ERROR "a trace on standard output holds ${n} deals for 3 hands, or the summary:\n${out}")
endif()
if(NOT err MATCHES "hands played: 3\n")
  message(FATAL_ERROR "the summary did not go to the error stream:\n${err}")
endif()

# A trace that cannot be written stops the run at the first hand whose lines fail.
if(EXISTS /dev/full)
  run(1 --hands 1000 --seed 5 --trace /dev/full)
  if(NOT err MATCHES "writing the trace failed after hand 1\n" OR out MATCHES "hands played")
    message(FATAL_ERROR "a trace to /dev/full did not stop at the first hand:\n${out}${err}")
  endif()
endif()
run(1 --hands 3 --seed 5 --trace ${CMAKE_CURRENT_BINARY_DIR}/no/such/folder/trace.jsonl)
if(NOT err MATCHES "cannot write")
  message(FATAL_ERROR "a trace into a missing folder was not refused:\n${err}")
endif()

# --usta names the seats the summary lists.
run(0 --hands 3 --seed 5 --usta 3,1)
if(NOT out MATCHES "seats the Usta rules play: 1 3\n")
  message(FATAL_ERROR "--usta 3,1 is not listed as seats 1 and 3:\n${out}")
endif()
run(0 --hands 3 --seed 5)
if(NOT out MATCHES "seats the Usta rules play: none\n")
  message(FATAL_ERROR "without --usta the summary lists Usta seats:\n${out}")
endif()

run(0 --hands 3 --seed 5 --quiet)
if(NOT out STREQUAL "" OR NOT err STREQUAL "")
  message(FATAL_ERROR "--quiet printed:\n${out}${err}")
endif()

run(0 --help)
if(NOT out MATCHES "usage: kelvora-sim")
  message(FATAL_ERROR "--help shows no usage")
endif()
