# The Bluetooth driver reaches BlueZ and zent-bluetooth-service through libzent-bluetooth.
target_link_libraries(morvane-infrastructure PUBLIC zent-bluetooth)
