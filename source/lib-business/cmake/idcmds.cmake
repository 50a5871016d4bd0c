# The target and tolerance command and the sample and task identification commands
# (A10, A35, A36, A37).
target_sources(business PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/usercommands/CHT_IdentificationCommands.cpp)
# The identification commands with fixed texts and the balance's own numbers.
target_sources(business PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/usercommands/CHT_InfoCommands.cpp)
# Cancel, the adjustment mode and the adjustment starts (C, C0 to C3).
target_sources(business PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/usercommands/CHT_CancelAdjustmentCommands.cpp)
