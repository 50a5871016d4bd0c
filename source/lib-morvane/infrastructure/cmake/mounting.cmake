# The mounting driver reaches the mounting service through libzent-mounting.
target_link_libraries(morvane-infrastructure PRIVATE zent-mounting)
