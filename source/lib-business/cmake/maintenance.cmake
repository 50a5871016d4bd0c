# The service tool's connection and the timed file copy.
target_sources(business PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/maintenance/MAN_PIVEConnection.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/maintenance/MAN_FileHandle.cpp)
