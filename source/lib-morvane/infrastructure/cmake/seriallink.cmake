# The weighing-module link and the RPC ports: the RPC wire codec and the host
# command core (access rights of passed-through module commands).
target_link_libraries(morvane-infrastructure PUBLIC qzrpc reliability)
