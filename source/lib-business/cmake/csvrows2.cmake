# The CSV rows of density (and the other stored-series applications of this group), on
# the file frame and common column groups of csv.cmake.
target_sources(business PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/formatter/csv/PUB_CsvDensityRows.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/formatter/csv/PUB_CsvFormulationRows.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/formatter/csv/PUB_CsvDiffWeighingRows.cpp)
