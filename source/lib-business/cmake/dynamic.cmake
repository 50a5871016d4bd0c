# Dynamic weighing: unstable loads averaged over a measuring time, on the shared series.
target_sources(business PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/applications/dynamic/APP_DynamicWeighingAppl.cpp
)
