# The Ethernet driver reaches NetworkManager through the network client library.
target_link_libraries(morvane-infrastructure PUBLIC zent-network)
