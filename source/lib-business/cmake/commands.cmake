# The business command manager and factory: the host command core of the reliability library.
target_link_libraries(business PUBLIC reliability)
