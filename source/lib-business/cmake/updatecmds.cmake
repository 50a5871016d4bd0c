# The software update commands (CMD001, XM0065, XM0066) and the ZZ update, library
# and connection commands, with the bundle-name parser.
target_sources(business PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/usercommands/CHT_BundleName.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/usercommands/CHT_UpdateCommands.cpp)
