# The support file's XML content, on the settings file's groups.
target_sources(business PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/importexport/EXP_SupportFile.cpp)
