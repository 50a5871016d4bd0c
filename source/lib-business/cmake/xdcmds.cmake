# The balance data commands for a second display and the XD11 weight stream.
target_sources(business PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/usercommands/CMD_XD11Process.cpp)
target_sources(business PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/usercommands/CMD_XDBalanceCommands.cpp)
