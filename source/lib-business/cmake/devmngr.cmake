# The device manager: settings copies, live device and service lists, host services,
# service-tool channels and the network link events.
target_sources(business PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/system/device/SYS_DeviceManager.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/system/device/SYS_DeviceSettings.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/system/device/SYS_NetworkOperation.cpp
)
