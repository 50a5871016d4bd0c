# Run by ctest: cmake -DSOURCE=<tree> -DWORK=<folder> -DGENERATOR=<g> -DCC=<c> -DCXX=<c++> -P this.

set(module ${SOURCE}/cmake/SupportFilePassword.cmake)
set(failures 0)

# expect(<name> <ok|refused> <text the output must hold, or "">  cmake arguments...)
function(expect name outcome text)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(all "${out}${err}")
  if(outcome STREQUAL "ok" AND NOT result EQUAL 0)
    message(SEND_ERROR "${name}: refused\n${all}")
  elseif(outcome STREQUAL "refused" AND result EQUAL 0)
    message(SEND_ERROR "${name}: configured")
  elseif(text AND NOT all MATCHES "${text}")
    message(SEND_ERROR "${name}: the output does not name ${text}\n${all}")
  endif()
  if(all MATCHES "Dv7kQ2mTx9LbR4wZ|Zq8Wn3Lp5Rt7Vx9Y")
    message(SEND_ERROR "${name}: a password in the output\n${all}")
  endif()
endfunction()

# The whole tree, each in a fresh folder: refused at the check, before anything is built.
foreach(case IN ITEMS "release;-DBELSORA_RELEASE=ON" "release build type;-DCMAKE_BUILD_TYPE=Release"
    "release with the development default;-DBELSORA_RELEASE=ON;-DBELSORA_SUPPORT_FILE_PASSWORD=Dv7kQ2mTx9LbR4wZ")
  list(POP_FRONT case name)
  file(REMOVE_RECURSE ${WORK})
  expect("${name}" refused "BELSORA_SUPPORT_FILE_PASSWORD"
    ${CMAKE_COMMAND} -S ${SOURCE} -B ${WORK} -G ${GENERATOR} -DCMAKE_C_COMPILER=${CC} -DCMAKE_CXX_COMPILER=${CXX}
    -DBELSORA_BUILD_TESTS=OFF -DBELSORA_BUILD_BENCH=OFF ${case})
endforeach()
file(REMOVE_RECURSE ${WORK})

# The release preset, as the shipped programs are configured: without the value (neither
# given nor in the environment) refused; with it in the environment configured, and the
# one source that carries it built with the given value and not the default.
set(env ${CMAKE_COMMAND} -E env --unset=BELSORA_SUPPORT_FILE_PASSWORD)
file(REMOVE_RECURSE ${WORK})
expect("release preset without a value" refused "BELSORA_SUPPORT_FILE_PASSWORD"
  ${env} ${CMAKE_COMMAND} -S ${SOURCE} --preset release -B ${WORK})
file(REMOVE_RECURSE ${WORK})
# Without precompiled headers, so that the one source compiles on its own (below).
expect("release preset with the service side's value" ok ""
  ${env} BELSORA_SUPPORT_FILE_PASSWORD=Zq8Wn3Lp5Rt7Vx9Y ${CMAKE_COMMAND} -S ${SOURCE} --preset release -B ${WORK}
  -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON)
set(object source/lib-business/CMakeFiles/business.dir/src/balanceinterface/IMP_SettingAccessSupportFile.cpp.o)
# The object's own compile line, as the build runs it: building the object through ninja
# would first run the code generators of everything the layer links (minutes on two cores).
find_program(ninja NAMES ninja ninja-build REQUIRED)
execute_process(COMMAND ${ninja} -C ${WORK} -t commands ${object} RESULT_VARIABLE listed OUTPUT_VARIABLE commands
  ERROR_QUIET)
string(STRIP "${commands}" commands)
string(REGEX MATCH "[^\n]+$" compile "${commands}")
if(NOT listed EQUAL 0 OR NOT compile MATCHES "IMP_SettingAccessSupportFile\\.cpp")
  message(SEND_ERROR "the release tree has no compile line for the password's source")
endif()
expect("the release build of the password's source" ok "" sh -c "cd '${WORK}' && ${compile}")
file(STRINGS ${WORK}/${object} given REGEX "Zq8Wn3Lp5Rt7Vx9Y")
file(STRINGS ${WORK}/${object} development REGEX "Dv7kQ2mTx9LbR4wZ")
if(NOT given OR development)
  message(SEND_ERROR "the release build does not carry the given password alone")
endif()
file(STRINGS ${WORK}/CMakeCache.txt release REGEX "^(BELSORA_RELEASE:BOOL=ON|CMAKE_BUILD_TYPE:STRING=Release|BELSORA_BUILD_TESTS:BOOL=OFF)$")
list(LENGTH release release_settings)
if(NOT release_settings EQUAL 3)
  message(SEND_ERROR "the release preset is not a release build without tests: ${release}")
endif()
file(REMOVE_RECURSE ${WORK})

# The check alone.
expect("development" ok "" ${CMAKE_COMMAND} -P ${module})
expect("release with the service side's value" ok ""
  ${CMAKE_COMMAND} -DBELSORA_RELEASE=ON -DBELSORA_SUPPORT_FILE_PASSWORD=Zq8Wn3Lp5Rt7Vx9Y -P ${module})
expect("release build type with the value" ok ""
  ${CMAKE_COMMAND} -DCMAKE_BUILD_TYPE=Release -DBELSORA_SUPPORT_FILE_PASSWORD=Zq8Wn3Lp5Rt7Vx9Y -P ${module})
expect("release build type, switched off" ok "" ${CMAKE_COMMAND} -DCMAKE_BUILD_TYPE=Release -DBELSORA_RELEASE=OFF -P ${module})
expect("release without a value" refused "BELSORA_SUPPORT_FILE_PASSWORD" ${CMAKE_COMMAND} -DBELSORA_RELEASE=ON -P ${module})
expect("a value too short" refused "16 letters and digits"
  ${CMAKE_COMMAND} -DBELSORA_RELEASE=ON -DBELSORA_SUPPORT_FILE_PASSWORD=Zq8Wn3Lp5Rt7Vx9 -P ${module})
expect("a value with other characters" refused "16 letters and digits"
  ${CMAKE_COMMAND} -DBELSORA_SUPPORT_FILE_PASSWORD=Zq8Wn3Lp5Rt7Vx9- -P ${module})
