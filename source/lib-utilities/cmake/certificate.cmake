# The certificate and key store: PKCS#11 through p11-kit's pkcs11.h, the module loaded
# with dlopen (no PKCS#11 library is linked). Its header shows Botan 2 types, so its
# users link utilities-certificate, which carries Botan's headers.
find_package(PkgConfig REQUIRED)
pkg_check_modules(BELSORA_CERT_BOTAN2 REQUIRED IMPORTED_TARGET GLOBAL botan-2)
find_path(BELSORA_PKCS11_INCLUDE_DIR p11-kit/pkcs11.h PATH_SUFFIXES p11-kit-1 REQUIRED)
target_include_directories(utilities PRIVATE ${BELSORA_PKCS11_INCLUDE_DIR})
target_link_libraries(utilities PRIVATE PkgConfig::BELSORA_CERT_BOTAN2 ${CMAKE_DL_LIBS})
add_library(utilities-certificate INTERFACE)
target_include_directories(utilities-certificate INTERFACE ${BELSORA_PKCS11_INCLUDE_DIR})
target_link_libraries(utilities-certificate INTERFACE utilities PkgConfig::BELSORA_CERT_BOTAN2)
