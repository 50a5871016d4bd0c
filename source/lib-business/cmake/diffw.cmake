# Differential weighing: its records and differences, the application and its sample flow;
# the applications' timer pool (the internal adjustment's as well).
target_sources(business PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/applications/applicationbase/APP_TimerPool.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/applications/differentialweighing/APP_DifferentialWeighingRecords.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/applications/differentialweighing/APP_DifferentialWeighingAppl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/applications/differentialweighing/APP_DifferentialWeighingFlow.cpp
)
