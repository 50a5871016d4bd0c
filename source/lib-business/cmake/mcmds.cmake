# The weighing parameter commands (M01 to M67) and the profile and certificate
# record commands (XM1071 to XM1111).
target_sources(business PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/usercommands/CHT_WeighingParamCommands.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/usercommands/CHT_ProfileRecordCommands.cpp)
