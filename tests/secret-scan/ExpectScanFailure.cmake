# Runs one test of a program that leaks a secret on purpose: it must fail, name the
# secret and never show its value.
execute_process(COMMAND ${PROGRAM} --gtest_filter=${FILTER}
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(all "${out}${err}")
if(result EQUAL 0)
  message(FATAL_ERROR "the leak passed unnoticed:\n${all}")
endif()
if(NOT all MATCHES "secret scan: [^\n]+:[0-9]+ holds secret \"code leaked on purpose\"")
  message(FATAL_ERROR "no scan message:\n${all}")
endif()
if(all MATCHES "secret scan:[^\n]*8642")
  message(FATAL_ERROR "the scan message shows the value:\n${all}")
endif()
