# The history part of the repair-data backup and restore. SQLite checks a history copy
# before it replaces the database; private, as in the storage layer.
find_package(SQLite3 REQUIRED)
target_sources(business PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/importexport/EXP_BackupRestore.cpp)
target_link_libraries(business PRIVATE SQLite::SQLite3)
