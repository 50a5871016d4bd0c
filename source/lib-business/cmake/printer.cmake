# The printer channel: the proxy that formats the printouts and hands them to the
# printer sender (listed with the printouts, whose line width reads its type).
target_sources(business PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/printer/PUB_PrinterProxy.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/printer/PUB_PrinterPrintouts.cpp
)
