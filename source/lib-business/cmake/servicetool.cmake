# The service tool's connection command (XM1070); its tokens come from libuuid.
target_sources(business PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/usercommands/CHT_ServiceToolCommands.cpp)
pkg_check_modules(BUSINESS_UUID REQUIRED IMPORTED_TARGET uuid)
target_link_libraries(business PRIVATE PkgConfig::BUSINESS_UUID)
# The key pair and certificate commands on the certificate store.
target_sources(business PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/usercommands/CHT_CertificateCommands.cpp)
target_link_libraries(business PRIVATE utilities-certificate)
