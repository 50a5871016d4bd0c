# The service diagnostic and data commands of the ZZ group.
target_sources(business PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/usercommands/CHT_ServiceDiagnosticCommands.cpp)
