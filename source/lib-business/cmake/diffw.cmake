# Differential weighing: its records and differences, the application and its sample flow.
target_sources(business PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/applications/differentialweighing/APP_DifferentialWeighingRecords.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/applications/differentialweighing/APP_DifferentialWeighingAppl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/applications/differentialweighing/APP_DifferentialWeighingFlow.cpp
)
