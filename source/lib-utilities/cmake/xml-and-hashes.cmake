# pugixml for the XML documents, Botan 2 for the bcrypt password hashes.
# Both stay private: no public header of this library includes them.
find_package(PkgConfig REQUIRED)
pkg_check_modules(BELSORA_PUGIXML REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(BELSORA_BOTAN2 REQUIRED IMPORTED_TARGET botan-2)
target_link_libraries(utilities PRIVATE PkgConfig::BELSORA_PUGIXML PkgConfig::BELSORA_BOTAN2)
