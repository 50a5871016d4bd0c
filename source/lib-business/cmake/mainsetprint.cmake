# The system settings printout and the user-management printout.
target_sources(business PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/formatter/printer/PUB_PrinterFormatMainSetting.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/formatter/printer/PUB_PrinterUserManagerment.cpp
)
