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

# The catalogues of the business layer's printed and exported texts, one per language of the
# interface, built to .qm files that the program carries beside the interface's.
set(BUSINESS_TS_FILES)
foreach(language en de fr es it ru pl cs hu nl zh ja ko pt tr)
  list(APPEND BUSINESS_TS_FILES ${CMAKE_CURRENT_SOURCE_DIR}/translations/belsora_${language}.ts)
endforeach()
set(business_qm_files)
qt6_add_translation(business_qm_files ${BUSINESS_TS_FILES})
add_custom_target(business-translations ALL DEPENDS ${business_qm_files})
set(BUSINESS_EN_QM ${CMAKE_CURRENT_BINARY_DIR}/belsora_en.qm CACHE INTERNAL "English catalogue of the business layer")
set(BUSINESS_QM_DIR ${CMAKE_CURRENT_BINARY_DIR} CACHE INTERNAL "Folder of the business layer's catalogues")
set(BUSINESS_QM_FILES ${business_qm_files} CACHE INTERNAL "Catalogues of the business layer")
