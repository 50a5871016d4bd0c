# The export channels: the USB stick and the network file share, with the writer table
# of the export file types they share.
target_sources(business PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/export/PUB_ExportWriters.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/export/PUB_ExportChecks.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/export/PUB_USBStorageProxy.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/export/PUB_FileServerProxy.cpp)
