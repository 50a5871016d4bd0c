# Runs one test of a program that leaks a secret on purpose: it must fail, name the
# secret (SECRET) and never show its value (VALUE) in the scan's lines.
execute_process(COMMAND ${PROGRAM} --gtest_filter=${FILTER}
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(all "${out}${err}")
if(result EQUAL 0)
  message(FATAL_ERROR "the leak passed unnoticed:\n${all}")
endif()
string(FIND "${all}" "holds secret \"${SECRET}\"" named)
if(named EQUAL -1 OR NOT all MATCHES "secret scan: [^\n]+:[0-9]+ holds secret")
  message(FATAL_ERROR "no scan message naming \"${SECRET}\":\n${all}")
endif()
string(REGEX MATCHALL "secret scan:[^\n]*" lines "${all}")
foreach(line IN LISTS lines)
  string(FIND "${line}" "${VALUE}" shown)
  if(NOT shown EQUAL -1)
    message(FATAL_ERROR "the scan message shows the value:\n${line}")
  endif()
endforeach()
