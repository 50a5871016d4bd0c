# The printout line layout, report lines and result blocks, with the stand-ins they
# read until the printer channel and the device access exist. Qt translates the fixed texts and
# measures East Asian text for the pixel layout.
find_package(Qt6 REQUIRED COMPONENTS Core Gui LinguistTools)
target_sources(business PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/PUB_PrinterSend.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/formatter/printer/PUB_PrinterFormatter.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/formatter/printer/PUB_PrintTextMeasure.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/formatter/printer/PUB_PrinterFormatBlocks.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/formatter/printer/PUB_PrinterFormatAdjustment.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balanceinterface/IMP_DeviceAccess.cpp
)
target_link_libraries(business PRIVATE Qt6::Core Qt6::Gui)

# The English catalogue of the business layer's printed texts, built to a .qm.
qt6_add_translation(BUSINESS_QM_FILES ${CMAKE_CURRENT_SOURCE_DIR}/translations/belsora_en.ts)
add_custom_target(business-translations ALL DEPENDS ${BUSINESS_QM_FILES})
set(BUSINESS_EN_QM ${CMAKE_CURRENT_BINARY_DIR}/belsora_en.qm CACHE INTERNAL "English catalogue of the business layer")
