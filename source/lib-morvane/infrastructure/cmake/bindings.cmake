# The weighing-module bindings: the RPC codec and node runtime, the reliability
# library's weight-record checksum, and the interface code generated at build time
# from the definition files in src/weighing/qz-rpc-client/idl.
target_link_libraries(morvane-infrastructure PUBLIC qzrpc reliability)

find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(QZIDL_DIR ${CMAKE_CURRENT_SOURCE_DIR}/src/weighing/qz-rpc-client)
set(QZIDL_OUT ${CMAKE_CURRENT_BINARY_DIR}/generated)
set(QZIDL_GENERATOR ${QZIDL_DIR}/gen/qzidl.py)
file(MAKE_DIRECTORY ${QZIDL_OUT}/weighing/qz-rpc-client)

foreach(interface IN ITEMS Node WeighingVuko WeighingVukoCallback)
  set(definition ${QZIDL_DIR}/idl/${interface}.qidl)
  set(base ${QZIDL_OUT}/weighing/qz-rpc-client/${interface}Interface)
  # Written beside the outputs first, so an unchanged interface recompiles nothing.
  add_custom_command(
    OUTPUT ${base}.h ${base}.cpp
    COMMAND ${Python3_EXECUTABLE} ${QZIDL_GENERATOR} ${definition} --header ${base}.h.tmp --source ${base}.cpp.tmp
            --include weighing/qz-rpc-client/${interface}Interface.h
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${base}.h.tmp ${base}.h
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${base}.cpp.tmp ${base}.cpp
    MAIN_DEPENDENCY ${definition}
    DEPENDS ${QZIDL_GENERATOR}
    COMMENT "Generating the ${interface} interface bindings"
    VERBATIM)
  target_sources(morvane-infrastructure PRIVATE ${base}.h ${base}.cpp)
endforeach()
target_include_directories(morvane-infrastructure PUBLIC ${QZIDL_OUT})
