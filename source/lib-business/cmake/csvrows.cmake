# The CSV rows of piece counting, check weighing, dynamic weighing and totaling, on the
# file frame and common column groups of csv.cmake.
target_sources(business PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/formatter/csv/PUB_CsvApplicationRows.cpp)
