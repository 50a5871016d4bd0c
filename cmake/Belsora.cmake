# Shared build helpers.

# add_subdirectory for each folder that has a CMakeLists.txt.
function(belsora_add_subdirectories)
  foreach(dir IN LISTS ARGN)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

# Adds every sub-folder of the current folder that has a CMakeLists.txt, in name order.
function(belsora_add_all_subdirectories)
  cmake_parse_arguments(S "" "" "EXCEPT" ${ARGN})
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(child IN_LIST S_EXCEPT)
      continue()
    endif()
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# Every target defined in dir and the folders below it, into out.
function(belsora_collect_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    belsora_collect_targets(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# The standard and fmt headers nearly every file of the layers includes, parsed once per
# library instead of once per file (the logging header alone brings in fmt).
set(BELSORA_LAYER_PCH <string> <string_view> <vector> <memory> <atomic> <mutex> <functional>
  <algorithm> <utility> <iterator> <cstring> <cstdint> <cstdio> <cmath> <thread> <chrono>
  <condition_variable> <deque> <list> <array> <map> <set> <unordered_map> <optional>
  <variant> <sstream> <fmt/format.h> <fmt/printf.h>)
# The test programs' precompiled headers pay with clang (a test file's compile about halves)
# and cost with gcc, whose loading of a header of 130 to 290 MB took longer than parsing
# what it holds (test files 15 % slower): the plain tree's tests parse their headers.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set(BELSORA_TEST_PCH ON)
else()
  set(BELSORA_TEST_PCH OFF)
endif()
# The project's own headers a precompiled header may hold, or none: clang's names the headers
# it holds by their absolute paths, so a clone in another folder that takes it from the
# compiler cache includes its own copies of them again past their #pragma once (a compile
# that missed the cache failed on redefinitions); gcc's tells once-only headers by content.
function(belsora_own_pch_headers out)
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    set(${out} "" PARENT_SCOPE)
  else()
    set(${out} ${ARGN} PARENT_SCOPE)
  endif()
endfunction()
function(belsora_layer_pch target)
  target_precompile_headers(${target} PRIVATE ${BELSORA_LAYER_PCH} ${ARGN})
endfunction()

# belsora_add_gtest(NAME name SOURCES ... LIBS ... [LABELS ...] [TIMEOUT s] [COST n] [NO_PCH | QT_PCH]
#                   [CASES])
# QT_PCH: the precompiled test header with Qt's core headers, for a program that links Qt.
# One test program; each test suite becomes a ctest test ("<program>/<suite>", CASES: each
# TEST one, "<suite>.<case>"), every case run in a sandbox root of its own. TIMEOUT is what
# one case may take.
# COST puts its cases early in a parallel run of a tree without timings yet (a clean
# clone, as CI has): a long case started last would hold up the whole run. The tests
# against the simulator (label smoke) take seconds each and get 3 unless told.
function(belsora_add_gtest)
  cmake_parse_arguments(T "NO_PCH;QT_PCH;CASES" "NAME;TIMEOUT;COST" "SOURCES;LIBS;LABELS" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  if(NOT T_COST AND "smoke" IN_LIST T_LABELS)
    set(T_COST 3)
  endif()
  set(cost)
  if(T_COST)
    set(cost COST ${T_COST})
  endif()
  # A shared fixture named among the sources is compiled once for every program.
  set(sources)
  set(fixtures)
  get_property(shared GLOBAL PROPERTY BELSORA_SHARED_FIXTURES)
  foreach(src IN LISTS T_SOURCES)
    get_filename_component(path ${src} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    list(FIND shared ${path} at)
    if(at EQUAL -1)
      list(APPEND sources ${src})
    else()
      math(EXPR at "${at} + 1")
      list(GET shared ${at} fixture)
      list(APPEND fixtures ${fixture})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES fixtures)
  add_executable(${T_NAME} ${sources})
  target_link_libraries(${T_NAME} PRIVATE ${fixtures} ${T_LIBS} belsora-test-support GTest::gmock)
  if(NOT BELSORA_TEST_PCH)
  elseif(T_QT_PCH)
    target_precompile_headers(${T_NAME} REUSE_FROM belsora-test-pch-qt)
  elseif(NOT T_NO_PCH)
    target_precompile_headers(${T_NAME} REUSE_FROM belsora-test-pch)
  endif()
  if("threads" IN_LIST T_LABELS)
    set_property(GLOBAL APPEND PROPERTY BELSORA_THREAD_TESTS ${T_NAME})
  endif()
  if("smoke" IN_LIST T_LABELS)
    set_property(GLOBAL APPEND PROPERTY BELSORA_SMOKE_TESTS ${T_NAME})
  endif()
  # The cases are listed right after the link, side by side with the rest of the build:
  # listed before the test run, one program after another, they held up its start by half
  # a minute. Each suite is one ctest test (cmake/GtestSuites.cmake) unless CASES asks for
  # one test a case (programs whose cases each run the whole program in a process). Test
  # discovery splits a list handed through PROPERTIES, so a program with several labels
  # would keep only the first: the labels are set by a file of our own that ctest reads
  # after the listed tests.
  if(T_CASES)
    gtest_discover_tests(${T_NAME}
      DISCOVERY_MODE POST_BUILD
      DISCOVERY_TIMEOUT 60
      TEST_LIST ${T_NAME}_CASES
      PROPERTIES TIMEOUT ${T_TIMEOUT} ${cost})
  else()
    set(tests_file ${CMAKE_CURRENT_BINARY_DIR}/${T_NAME}_suites.cmake)
    add_custom_command(TARGET ${T_NAME} POST_BUILD
      BYPRODUCTS ${tests_file}
      COMMAND ${CMAKE_COMMAND} -D TEST_EXECUTABLE=$<TARGET_FILE:${T_NAME}>
        -D TEST_WORKING_DIR=${CMAKE_CURRENT_BINARY_DIR} -D CTEST_FILE=${tests_file}
        -D TEST_LIST=${T_NAME}_CASES -D PROGRAM=${T_NAME} -D CASE_TIMEOUT=${T_TIMEOUT} -D CASE_COST=${T_COST}
        -D SEEDED_TIMES=${PROJECT_SOURCE_DIR}/tests/test-times.txt
        -P ${PROJECT_SOURCE_DIR}/cmake/GtestSuites.cmake
      VERBATIM)
    # A changed listing script lists again: the list is written only after a link.
    set_property(TARGET ${T_NAME} APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/GtestSuites.cmake)
    set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${T_NAME}_suites_include.cmake)
    file(WRITE ${include_file}
      "if(EXISTS \"${tests_file}\")\n"
      "  include(\"${tests_file}\")\n"
      "else()\n"
      "  add_test(${T_NAME}_NOT_BUILT ${T_NAME}_NOT_BUILT)\n"
      "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
  endif()
  if(T_LABELS)
    set(labels_file ${CMAKE_CURRENT_BINARY_DIR}/${T_NAME}_labels.cmake)
    file(WRITE ${labels_file}
      "foreach(t IN LISTS ${T_NAME}_CASES)\n"
      "  set_tests_properties(\"\${t}\" PROPERTIES LABELS \"${T_LABELS}\")\n"
      "endforeach()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${labels_file})
  endif()
endfunction()

# The moments the clock-edge copies start the sandbox clock at (BELSORA_TEST_CLOCK, local
# time, at the clock's first reading in each case): two seconds before a new year, and two
# seconds before noon on a leap day. Between them they turn the day, the month, the year,
# the morning and the afternoon. A view's copies expect what they show at each, in this
# order (GUI_CLOCK_VIEWS in tests/gui-design).
set(BELSORA_CLOCK_EDGES 2027-12-31T23:59:58 2028-02-29T11:59:58)

# belsora_clock_edge_test(NAME name COMMAND ... [ENVIRONMENT ...] [TIMEOUT s] [WORKING_DIRECTORY dir]
#                         [EDGE_ARGS args-at-edge-1 args-at-edge-2 ...])
# A test that shows or reads the clock, run once more at each edge: "<name>@<edge>" (the
# edge without its colons), label clock-edge, the same command with BELSORA_TEST_CLOCK set
# and @EDGE@ in it replaced by the edge (for a file each copy writes), followed by the
# EDGE_ARGS of its edge ("|" between them: what the copy must show there). A GoogleTest
# filter that selects no case fails it instead of passing on nothing.
function(belsora_clock_edge_test)
  cmake_parse_arguments(E "" "NAME;TIMEOUT;WORKING_DIRECTORY" "COMMAND;ENVIRONMENT;EDGE_ARGS" ${ARGN})
  if(NOT E_TIMEOUT)
    set(E_TIMEOUT 120)
  endif()
  if(NOT E_WORKING_DIRECTORY)
    set(E_WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  list(LENGTH BELSORA_CLOCK_EDGES edges)
  list(LENGTH E_EDGE_ARGS given)
  if(given AND NOT given EQUAL edges)
    message(FATAL_ERROR "${E_NAME}: ${given} EDGE_ARGS for ${edges} clock edges")
  endif()
  set(index 0)
  foreach(edge IN LISTS BELSORA_CLOCK_EDGES)
    string(REPLACE ":" "" tag "${edge}")
    string(REPLACE "@EDGE@" "${tag}" command "${E_COMMAND}")
    if(given)
      list(GET E_EDGE_ARGS ${index} extra)
      string(REPLACE "|" ";" extra "${extra}")
      list(APPEND command ${extra})
    endif()
    math(EXPR index "${index} + 1")
    add_test(NAME ${E_NAME}@${tag} COMMAND ${command} WORKING_DIRECTORY ${E_WORKING_DIRECTORY})
    set_tests_properties(${E_NAME}@${tag} PROPERTIES LABELS clock-edge TIMEOUT ${E_TIMEOUT}
      ENVIRONMENT "${E_ENVIRONMENT};BELSORA_TEST_CLOCK=${edge}"
      FAIL_REGULAR_EXPRESSION "\\[  PASSED  \\] 0 tests")
  endforeach()
endfunction()

# belsora_clock_edge_cases(PROGRAM target FILTERS filter... [TIMEOUT s])
# The GoogleTest cases of a program that read the clock, at each edge:
# "<program>/<filter>@<edge>" (a filter such as Suite.* or Suite.Case), with the
# environment the program's own tests have (the target's BELSORA_TEST_ENVIRONMENT).
function(belsora_clock_edge_cases)
  cmake_parse_arguments(E "" "PROGRAM;TIMEOUT" "FILTERS" ${ARGN})
  get_target_property(environment ${E_PROGRAM} BELSORA_TEST_ENVIRONMENT)
  if(NOT environment)
    set(environment)
  endif()
  if(NOT E_TIMEOUT)
    set(E_TIMEOUT 300)
  endif()
  foreach(filter IN LISTS E_FILTERS)
    string(REPLACE "*" "all" name "${filter}")
    belsora_clock_edge_test(NAME ${E_PROGRAM}/${name} COMMAND ${E_PROGRAM} --gtest_filter=${filter}
      ENVIRONMENT "${environment}" TIMEOUT ${E_TIMEOUT})
  endforeach()
endfunction()

# belsora_clock_edge_canary(PROGRAM target)
# The label's canary, clock-edge-canary: the program reads the program's clock in a case's
# sandbox root, as every copy's cases do, at each edge, and fails unless it reads the edge
# within a few seconds. Without it, a sandbox the edge no longer reached would let every
# copy pass on what its original tests.
function(belsora_clock_edge_canary)
  cmake_parse_arguments(E "" "PROGRAM" "" ${ARGN})
  list(GET BELSORA_CLOCK_EDGES 0 first)
  list(JOIN BELSORA_CLOCK_EDGES "," all)
  add_test(NAME clock-edge-canary COMMAND ${E_PROGRAM})
  set_tests_properties(clock-edge-canary PROPERTIES LABELS clock-edge TIMEOUT 60
    ENVIRONMENT "BELSORA_TEST_CLOCK=${first};BELSORA_CLOCK_EDGES=${all}"
    FAIL_REGULAR_EXPRESSION "\\[  PASSED  \\] 0 tests;\\[  SKIPPED \\]")
endfunction()

# belsora_add_fuzzer(NAME name SOURCES ... LIBS ...)
# A libFuzzer entry point; its seed corpus is fuzz/corpus/<name>.
function(belsora_add_fuzzer)
  cmake_parse_arguments(F "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${F_NAME} ${F_SOURCES})
  target_compile_options(${F_NAME} PRIVATE -fsanitize=fuzzer)
  target_link_options(${F_NAME} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${F_NAME} PRIVATE ${F_LIBS})
  set_property(GLOBAL APPEND PROPERTY BELSORA_FUZZERS ${F_NAME})
endfunction()

# belsora_add_german_run(TARGET program [FILTER gtest-filter] [LABELS ...] [TIMEOUT n])
# Runs a test program once more under de_DE.UTF-8 with the locale a Qt application
# object gives the process: number texts must come out the same.
function(belsora_add_german_run)
  cmake_parse_arguments(G "" "TARGET;FILTER;TIMEOUT" "LABELS" ${ARGN})
  if(NOT G_TIMEOUT)
    set(G_TIMEOUT 120)
  endif()
  set(args)
  if(G_FILTER)
    set(args --gtest_filter=${G_FILTER})
  endif()
  add_test(NAME ${G_TARGET}-de_DE COMMAND ${G_TARGET} ${args})
  set_tests_properties(${G_TARGET}-de_DE PROPERTIES TIMEOUT ${G_TIMEOUT}
    ENVIRONMENT "LANG=de_DE.UTF-8;LC_ALL=;LC_NUMERIC=;BELSORA_TEST_QT_LOCALE=1;QT_QPA_PLATFORM=offscreen")
  if(G_LABELS)
    set_tests_properties(${G_TARGET}-de_DE PROPERTIES LABELS "${G_LABELS}")
  endif()
endfunction()
