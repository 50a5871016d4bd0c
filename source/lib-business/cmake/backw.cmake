# Back weighing: its differences and records, and the application (on the shared series).
target_sources(business PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/applications/backweighing/APP_BackWeighingResults.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/applications/backweighing/APP_BackWeighingAppl.cpp
)
