# The support file: its XML content on the settings file's groups, and the packing
# (tar and gzip, written by the program) and encryption of the setting access.
target_sources(business PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balance/importexport/EXP_SupportFile.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balanceinterface/IMP_SettingAccessSupportFile.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balanceinterface/IMP_SupportArchive.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/balanceinterface/PasswordDeriveBytes.cpp)
# The built-in password reaches the one source that uses it.
set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/src/balanceinterface/IMP_SettingAccessSupportFile.cpp
  PROPERTIES COMPILE_DEFINITIONS "BELSORA_SUPPORT_FILE_PASSWORD=\"${BELSORA_SUPPORT_FILE_PASSWORD}\"")
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(ZLIB REQUIRED)
find_package(SQLite3 REQUIRED)
target_link_libraries(business PRIVATE OpenSSL::Crypto ZLIB::ZLIB SQLite::SQLite3)
