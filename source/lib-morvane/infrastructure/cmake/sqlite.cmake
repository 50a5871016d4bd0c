# SQLite 3 for the four parameter databases. Private: no header of this layer
# includes sqlite3.h, the connection type is only forward-declared.
find_package(SQLite3 REQUIRED)
target_link_libraries(morvane-infrastructure PRIVATE SQLite::SQLite3)
