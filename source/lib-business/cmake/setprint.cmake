# The settings printouts of the running application, routine test or adjustment.
target_sources(business PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/formatter/printer/PUB_PrinterFormatContextualSetting.cpp
)
