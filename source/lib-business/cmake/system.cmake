# The business layer's root.
target_sources(business PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../src/balance/system/core/SYS_System.cpp)
