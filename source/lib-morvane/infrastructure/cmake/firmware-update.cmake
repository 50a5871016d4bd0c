# The firmware update driver calls RAUC through libzent-firmware-update. Privately:
# users of update/FW_UpdateSom_C.h link zent-firmware-update themselves.
target_link_libraries(morvane-infrastructure PRIVATE zent-firmware-update)
