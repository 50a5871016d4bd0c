# The XML protocol documents: the frame, the shared result nodes and the writers.
target_sources(business PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/formatter/xml/PUB_XmlFormat.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/formatter/xml/PUB_XmlResultNodes.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/formatter/xml/PUB_XmlTaskIdentifiers.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/formatter/xml/PUB_XmlFormatApplication.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/formatter/xml/PUB_XmlApplicationNodes.cpp)
