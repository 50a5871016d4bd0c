# The history printouts: header and filter, adjustment, routine-test, service and
# software-update histories.
target_sources(business PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/formatter/printer/PUB_PrinterFormatHistory.cpp
)
