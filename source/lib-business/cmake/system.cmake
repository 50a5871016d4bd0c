# The business layer's root and its start-up chain.
target_sources(business PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/system/core/SYS_System.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/system/core/SYS_SystemService.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/system/startup/SYS_StartupManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/system/startup/SYS_StartupStep.cpp
)
