# The sample-capture modes of the print key.
target_sources(business PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/publish/capture/PUB_SampleCaptureManualAll.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/publish/capture/PUB_SampleCaptureManualStable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/publish/capture/PUB_SampleCaptureAutoStable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/publish/capture/PUB_CaptureManage.cpp)
