# The application framework: application base, application manager and provider.
target_sources(business PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/applications/applicationbase/APP_ApplicationManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/applications/applicationbase/APP_ApplicationProvider.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/applications/applicationbase/APP_UserApplBase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/applications/applicationbase/APP_UserApplContextual.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/applications/applicationbase/APP_TimerPool.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/applications/applicationbase/APP_WeightStatistics.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/applications/APP_SettingsDefaults.cpp
)
