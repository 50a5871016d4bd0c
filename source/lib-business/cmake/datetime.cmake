# Date and time texts in the balance's formats.
target_sources(business PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/publish/PUB_DateTimeFormat.cpp)
