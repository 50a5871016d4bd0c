# The service, production and service-tool user-mode applications (types 28, 27, 53).
target_sources(business PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/applications/service/APP_ServiceAppl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/applications/service/APP_PiveInUserModeAppl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/applications/production/APP_ProductionAppl.cpp
)
