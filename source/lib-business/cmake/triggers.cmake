# The automatic internal-adjustment trigger and the triggered adjustment it runs (the
# service-tool connection tracker comes with the service commands).
target_sources(business PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/system/reminders/SYS_InternalAdjustmentTrigger.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/applications/adjustments/APP_TriggerInternalAdjustment.cpp
)
