# Check weighing: the application (on the shared series).
target_sources(business PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/applications/checkweighing/APP_CheckWeighingAppl.cpp
)
