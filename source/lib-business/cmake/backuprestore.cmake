# The history part of the repair-data backup and restore.
target_sources(business PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/importexport/EXP_BackupRestore.cpp)
