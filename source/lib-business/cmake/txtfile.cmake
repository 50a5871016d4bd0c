# The TXT export file of the file outputs.
target_sources(business PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/formatter/txt/PUB_TxtFormatApplication.cpp
)
