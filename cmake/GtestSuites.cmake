# Run after a test program is linked (cmake -P): lists its cases and writes one ctest test
# per test suite, "<program>/<suite>", which runs the suite's cases in one process. Each case
# still gets a sandbox root of its own (tests/support/TestMain.cpp); one process for all
# of them spares a start, an application object and a leak check per case.
#   -D TEST_EXECUTABLE= -D TEST_WORKING_DIR= -D CTEST_FILE= -D TEST_LIST= -D PROGRAM=
#   -D CASE_TIMEOUT= (seconds a case may take) -D CASE_COST= (optional, for each case)
execute_process(COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
  WORKING_DIRECTORY "${TEST_WORKING_DIR}" TIMEOUT 60
  OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${TEST_EXECUTABLE} --gtest_list_tests failed (${status}):\n${listing}\n${errors}")
endif()
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites)
set(suite)
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #]+)\\.( |$)")
    set(suite "${CMAKE_MATCH_1}")
    list(APPEND suites "${suite}")
    set(count_${suite} 0)
  elseif(suite AND line MATCHES "^  ([^ ]+)" AND NOT CMAKE_MATCH_1 MATCHES "^DISABLED_")
    math(EXPR count_${suite} "${count_${suite}} + 1")
  endif()
endforeach()
# Without a cost of its own, a case that may take longer costs more: a suite of long cases
# started last holds up the end of a run on a clean tree, where ctest has no timings yet.
# A suite the seeded test times name (SEEDED_TIMES) gets none: ctest takes the larger of a
# cost and its record, so a suite of many short cases that may each take long (10 s, cost
# 280) started before a suite of one minute and ended the run after it.
set(seeded)
if(SEEDED_TIMES AND NOT CASE_COST)
  file(STRINGS "${SEEDED_TIMES}" seeded REGEX "^[^ ]+ ")
  list(TRANSFORM seeded REPLACE " .*" "")
endif()
if(NOT CASE_COST)
  math(EXPR CASE_COST "${CASE_TIMEOUT} / 60")
  if(CASE_COST LESS 1)
    set(CASE_COST 1)
  endif()
endif()
set(script "")
set(names)
foreach(suite IN LISTS suites)
  set(n ${count_${suite}})
  set(name "${PROGRAM}/${suite}")
  list(APPEND names "${name}")
  # Nothing a filter would run (GoogleTest leaves disabled cases out): listed as not run,
  # as a disabled case is, rather than passing on no case at all.
  if(n EQUAL 0 OR suite MATCHES "^DISABLED_")
    string(APPEND script "add_test([=[${name}]=] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${suite}.*]==])\n"
      "set_tests_properties([=[${name}]=] PROPERTIES DISABLED TRUE)\n")
    continue()
  endif()
  # A hung case still ends the run: as long as one case may take, and half a minute for
  # each other case (most take a second).
  math(EXPR timeout "${CASE_TIMEOUT} + 30 * (${n} - 1)")
  if(timeout GREATER 3600)
    set(timeout 3600)
  endif()
  math(EXPR cost "${CASE_COST} * ${n}")
  set(cost_property " COST ${cost}")
  list(FIND seeded "${name}" seeded_at)
  if(seeded_at GREATER -1)
    set(cost_property "")
  endif()
  string(APPEND script
    "add_test([=[${name}]=] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${suite}.*]==])\n"
    "set_tests_properties([=[${name}]=] PROPERTIES WORKING_DIRECTORY [==[${TEST_WORKING_DIR}]==]"
    " TIMEOUT ${timeout}${cost_property})\n")
endforeach()
string(APPEND script "set(${TEST_LIST} [==[${names}]==])\n")
file(WRITE "${CTEST_FILE}" "${script}")
