# The system setting and display commands (brightness, beeps, chamber light, Ethernet,
# date and time, status light, standby, key mode, user message, last error, restart, @).
target_sources(business PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/usercommands/CHT_SystemCommands.cpp)
