# The device manager routes host lines to the reliability library's command core.
target_link_libraries(morvane-infrastructure PUBLIC reliability)
