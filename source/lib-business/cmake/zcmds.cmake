# The application and procedure commands (units, applications, targets, piece weight,
# dynamic weighing, zero and tare, the module and repeatability tests).
target_sources(business PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/usercommands/CHT_HostUnits.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/usercommands/CHT_ApplicationCommands.cpp)
