# The CSV export files: the column groups and the writers of the applications' rows.
target_sources(business PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/formatter/csv/PUB_CsvFormatter.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/formatter/csv/PUB_CsvFile.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/formatter/csv/PUB_CsvFormatApplication.cpp)
