# The USB gadget device and the keyboard output: the gadget client library and the
# maker's USB vendor id, one build-time constant shared with the foot-switch check of
# the USB monitor.
# PLACEHOLDER: 0x0000 is no registered vendor id; set the maker's own at configure time.
set(BELSORA_USB_VENDOR_ID "0x0000" CACHE STRING "USB vendor id of the maker (placeholder 0x0000)")
target_compile_definitions(morvane-infrastructure PUBLIC BELSORA_USB_VENDOR_ID=${BELSORA_USB_VENDOR_ID})
target_link_libraries(morvane-infrastructure PUBLIC zent-usb-gadget)
