# Totaling: the sum of a run's net values, on the shared series.
target_sources(business PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/applications/totaling/APP_TotalingAppl.cpp
)
