# The fingerprint of the game: sha256 of the simulator's trace for the seeds and hand
# counts in fingerprints.txt beside this script. Any change of a rule, a random draw or
# the trace shows here. Usage:
#   cmake -DSIM=path/to/kelvora-sim [-DWORK=dir] -P fingerprint.cmake              check
#   cmake -DSIM=path/to/kelvora-sim [-DWORK=dir] -DUPDATE=ON -P fingerprint.cmake  write the new values
cmake_minimum_required(VERSION 3.21)
set(LIST ${CMAKE_CURRENT_LIST_DIR}/fingerprints.txt)
if(NOT WORK)
  set(WORK /tmp/kelvora-fingerprint)  # not the source tree when run by hand
  if(DEFINED ENV{TMPDIR})
    set(WORK $ENV{TMPDIR}/kelvora-fingerprint)
  endif()
endif()
file(MAKE_DIRECTORY ${WORK})
set(UPDATE_COMMAND "cmake -DSIM=build/sim/kelvora-sim -DUPDATE=ON -P sim/fingerprint.cmake")

file(STRINGS ${LIST} lines)
set(out "")
set(failures "")
foreach(line IN LISTS lines)
  if(line MATCHES "^#")
    string(APPEND out "${line}\n")
    continue()
  endif()
  if(NOT line MATCHES "^([0-9]+) ([0-9]+) ([0-9a-f]+)$")
    message(FATAL_ERROR "fingerprints.txt: cannot read the line '${line}'")
  endif()
  set(seed ${CMAKE_MATCH_1})
  set(hands ${CMAKE_MATCH_2})
  set(expected ${CMAKE_MATCH_3})
  set(trace ${WORK}/trace_${seed}_${hands}.jsonl)
  execute_process(COMMAND ${SIM} --hands ${hands} --seed ${seed} --trace ${trace} --quiet
                  ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "kelvora-sim --hands ${hands} --seed ${seed} failed (${rc}): ${err}")
  endif()
  file(SHA256 ${trace} actual)
  file(REMOVE ${trace})
  string(APPEND out "${seed} ${hands} ${actual}\n")
  message(STATUS "seed ${seed}, ${hands} hands: ${actual}")
  if(NOT actual STREQUAL expected)
    string(APPEND failures "  seed ${seed}, ${hands} hands: the trace's sha256 is ${actual}, expected ${expected}\n")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK})
if(UPDATE)
  file(WRITE ${LIST} "${out}")
  message(STATUS "wrote ${LIST}")
elseif(failures)
  message(FATAL_ERROR "The simulator's traces changed:\n${failures}"
                      "If the change of behaviour is meant, write the new values with\n  ${UPDATE_COMMAND}")
endif()
