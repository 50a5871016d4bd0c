# The PC RPC service: the records that cross the PC connection, the four interfaces
# generated from the definition files in src/balance/qz-rpc-server/bindings with the
# weighing-module bindings' generator, the served implementations, the server node
# with its proxies and notifications, and the discovery node.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(PCRPC_DIR ${CMAKE_CURRENT_LIST_DIR}/../src/balance/qz-rpc-server)
set(PCRPC_OUT ${CMAKE_CURRENT_BINARY_DIR}/generated)
set(PCRPC_GENERATOR ${PROJECT_SOURCE_DIR}/source/lib-morvane/infrastructure/src/weighing/qz-rpc-client/gen/qzidl.py)
file(MAKE_DIRECTORY ${PCRPC_OUT}/balance/qz-rpc-server/bindings)

foreach(interface IN ITEMS Application ApplicationCallback BalanceInformationProvider BalanceInformationProviderCallback)
  set(definition ${PCRPC_DIR}/bindings/${interface}.qidl)
  set(base ${PCRPC_OUT}/balance/qz-rpc-server/bindings/${interface}Interface)
  # Written beside the outputs first, so an unchanged interface recompiles nothing.
  add_custom_command(
    OUTPUT ${base}.h ${base}.cpp
    COMMAND ${Python3_EXECUTABLE} ${PCRPC_GENERATOR} ${definition} --header ${base}.h.tmp --source ${base}.cpp.tmp
            --include balance/qz-rpc-server/bindings/${interface}Interface.h
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${base}.h.tmp ${base}.h
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${base}.cpp.tmp ${base}.cpp
    MAIN_DEPENDENCY ${definition}
    DEPENDS ${PCRPC_GENERATOR}
    COMMENT "Generating the ${interface} interface bindings"
    VERBATIM)
  target_sources(business PRIVATE ${base}.h ${base}.cpp)
endforeach()
target_include_directories(business PUBLIC ${PCRPC_OUT})

target_sources(business PRIVATE
  ${PCRPC_DIR}/bindings/ProtocolInfo.cpp
  ${PCRPC_DIR}/bindings/BalanceInformation.cpp
  ${PCRPC_DIR}/bindings/BalanceUsageInformation.cpp
  ${PCRPC_DIR}/bindings/BalanceUserInformation.cpp
  ${PCRPC_DIR}/bindings/BalanceLastAdjustmentInformation.cpp
  ${PCRPC_DIR}/implemented/application_server.cpp
  ${PCRPC_DIR}/implemented/applicationcallback_server.cpp
  ${PCRPC_DIR}/implemented/balanceinformationprovider_server.cpp
  ${PCRPC_DIR}/implemented/balanceinformationprovidercallback_server.cpp
  ${PCRPC_DIR}/RPC_Server.cpp
  ${PCRPC_DIR}/RPC_Discover.cpp
  ${PCRPC_DIR}/RPC_ServiceLink.cpp
  ${PCRPC_DIR}/ServerNodeObserver.cpp
  ${PCRPC_DIR}/DiscoverNodeObserver.cpp
)
