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
  file(MAKE_DIRECTORY ${tmp})
  set(proxy ${name}-proxy.h)
  set(adaptor ${name}-adaptor.h)
  add_custom_command(
    OUTPUT ${out}/${proxy} ${out}/${adaptor}
    # Written by bare names in their folder: the generator makes each header's include guard
    # of the path it is given, and a guard holding the build folder would differ in every
    # clone, so that the compiler cache could serve no file including it.
    COMMAND ${BELSORA_SDBUS_XML2CPP} ${xml} --proxy=${proxy} --adaptor=${adaptor}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${proxy} ${out}/${proxy}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${adaptor} ${out}/${adaptor}
    WORKING_DIRECTORY ${tmp}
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
