# The clock and network-time driver call zent-network-time-service through its client.
target_link_libraries(morvane-infrastructure PRIVATE zent-network-time)
