# The publish core: the publish record, the channel proxy base with its queue and
# worker, and the publish manager.
target_sources(business PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/PUB_BaseProxy.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/PUB_PublishQueue.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/PUB_AbsentProxy.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/PUB_PublishManage.cpp)
