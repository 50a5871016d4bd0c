# The sample and result printouts of the weighing applications and the TXT export file.
target_sources(business PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/formatter/printer/PUB_PrinterFormatResults.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/formatter/printer/PUB_PrinterFormatSamples.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/formatter/txt/PUB_TxtFormatApplication.cpp
)
