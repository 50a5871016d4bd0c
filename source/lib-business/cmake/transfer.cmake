# The transfer channels: host-channel weight lines and the keyboard output's texts.
target_sources(business PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/transfer/PUB_TransferSettings.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/transfer/PUB_QZKVELForamtter.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/transfer/PUB_DropToCursorFormatApplication.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/transfer/PUB_DropToCursorProxy.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/transfer/PUB_QZKVELProxy.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/transfer/PUB_TrovanelleProxy.cpp
)
