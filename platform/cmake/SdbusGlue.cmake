# D-Bus glue generated from an interface's introspection XML with sdbus-c++-xml2cpp.
# Each platform service folder includes this file.
include_guard(GLOBAL)

# GLOBAL: every service folder and the tests use the one imported target.
find_package(sdbus-c++ 1.2 REQUIRED GLOBAL)
find_program(BELSORA_SDBUS_XML2CPP sdbus-c++-xml2cpp REQUIRED)

# belsora_sdbus_glue(<name> <xml>)
# Writes <name>-proxy.h and <name>-adaptor.h into the build tree and defines the
# INTERFACE target <name>-glue, which carries their folder and sdbus-c++. The
# headers are rewritten only when their text changes, so an untouched interface
# recompiles nothing.
function(belsora_sdbus_glue name xml)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/generated)
  set(tmp ${out}/tmp)
  set(proxy ${name}-proxy.h)
  set(adaptor ${name}-adaptor.h)
  add_custom_command(
    OUTPUT ${out}/${proxy} ${out}/${adaptor}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${tmp}
    COMMAND ${BELSORA_SDBUS_XML2CPP} ${xml} --proxy=${tmp}/${proxy} --adaptor=${tmp}/${adaptor}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${tmp}/${proxy} ${out}/${proxy}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${tmp}/${adaptor} ${out}/${adaptor}
    MAIN_DEPENDENCY ${xml}
    DEPENDS ${BELSORA_SDBUS_XML2CPP}
    COMMENT "sdbus-c++-xml2cpp ${name}"
    VERBATIM)
  add_custom_target(${name}-glue-headers DEPENDS ${out}/${proxy} ${out}/${adaptor})
  add_library(${name}-glue INTERFACE)
  target_include_directories(${name}-glue INTERFACE ${out})
  target_link_libraries(${name}-glue INTERFACE SDBusCpp::sdbus-c++)
  add_dependencies(${name}-glue ${name}-glue-headers)
endfunction()
