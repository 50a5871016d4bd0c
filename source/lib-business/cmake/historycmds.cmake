# The service read-outs of the histories and their line framing.
target_sources(business PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/usercommands/CHT_LineTransfer.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/usercommands/CHT_HistoryLine.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/usercommands/CHT_HistoryCommands.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/usercommands/CHT_AdjustmentLines.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/usercommands/CHT_AdjustmentHistoryCommands.cpp)
