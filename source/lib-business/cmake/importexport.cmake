# The settings file: export, inspection and the staged import, its groups and the value
# forms they share (the text splitter also serves the host commands and documents).
target_sources(business PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/importexport/EXP_ImportExportCommonHandlers.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/importexport/EXP_ImportStage.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/importexport/EXP_ImportExport.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/importexport/EXP_ImportExportUserManagement.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/importexport/EXP_ImportExportBalanceSettings.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/importexport/EXP_ImportExportApplicationSettings.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/importexport/EXP_ImportExportApplicationTargets.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/importexport/EXP_ImportExportApplicationUnchecked.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/importexport/EXP_ImportExportQualitySettings.cpp)
