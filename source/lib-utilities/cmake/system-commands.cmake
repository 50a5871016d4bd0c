# The system commands reach the platform services through their client libraries.
# Those targets are defined later (platform/), which target_link_libraries allows.
target_link_libraries(utilities PRIVATE vuko-system zent-system)
