# Automatic logout, standby, power saving, backlight time and network time.
target_sources(business PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/system/standby/SYS_BacklightTimeMngr.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/system/standby/SYS_InactivityWatch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/system/standby/SYS_LogoutMode.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/system/standby/SYS_PowerSavingMode.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/system/standby/SYS_SleepMode.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/balance/system/time/SYS_NetworkTime.cpp
)
