# Basic weighing: identifications, sample records and publishing of the application
# base, and the basic weighing application.
target_sources(business PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/applications/applicationbase/APP_UserApplIdentifications.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/applications/applicationbase/APP_UserApplSamples.cpp
)
target_sources(business PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/applications/weighing/APP_WeighingAppl.cpp
)
# The capture flow of the series applications.
target_sources(business PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/applications/applicationbase/APP_SeriesApplBase.cpp
)
