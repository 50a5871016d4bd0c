# The device manager: settings copies, live device and service lists, host services,
# service-tool channels, the network link events, the configured printers, the USB
# device events and the USB sticks.
target_sources(business PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/system/device/SYS_DeviceManager.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/system/device/SYS_DeviceManagerUSB.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/system/device/SYS_DeviceSettings.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/system/device/SYS_NetworkOperation.cpp
)
