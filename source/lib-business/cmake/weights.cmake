# The business weight manager and the balance procedures.
target_sources(business PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/system/core/APP_WeighingInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/system/core/SYS_WeightMngr.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/system/balanceprocedures/SYS_BalanceProcedure.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/system/balanceprocedures/SYS_BalanceProcedureMngr.cpp
)
