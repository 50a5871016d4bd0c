# The samples of a published series result for the result files, and the CSV rows of
# back weighing.
target_sources(business PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/formatter/PUB_ResultSeries.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/formatter/csv/PUB_CsvBackWeighingRows.cpp)
