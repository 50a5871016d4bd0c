# The automatic internal-adjustment trigger, with the stand-ins of the triggered
# adjustment and of the service-tool connection tracker it calls.
target_sources(business PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/system/reminders/SYS_InternalAdjustmentTrigger.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/applications/adjustments/APP_TriggerInternalAdjustment.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/maintenance/MAN_PIVEConnection.cpp
)
