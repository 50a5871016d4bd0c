# The Dazudorez-compatible command set and the foot-switch commands.
target_sources(business PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/system/command/SYS_SARTCommandMngr.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/system/command/SYS_FootSwitchCommandMngr.cpp)
