# The service commands: usage statistics, service dates, board information, the
# service resets, operating modes and hardware tests.
target_sources(business PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/usercommands/CHT_UsageCommands.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/usercommands/CHT_ServiceDataCommands.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/usercommands/CHT_BoardInfoCommands.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/usercommands/CHT_ServiceResetCommands.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/usercommands/CMD_XPModeCommands.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/usercommands/CHT_ServiceTestCommands.cpp)
