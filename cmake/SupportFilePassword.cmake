# The support file's built-in password, 16 letters and digits, the same on the service
# side that reads the file. Development builds and tests take the default here; a release
# configuration (BELSORA_RELEASE, on by default for the Release build type and in the
# release preset) refuses to configure unless the service side's value is given, as
# -DBELSORA_SUPPORT_FILE_PASSWORD=... or in the environment variable of that name (which
# keeps it off the command line). The value is never logged.
# Included by the top level; its test also runs it as a script (cmake -D... -P).

if(CMAKE_BUILD_TYPE STREQUAL "Release")
  set(belsora_release_default ON)
else()
  set(belsora_release_default OFF)
endif()
option(BELSORA_RELEASE "Release configuration: the build that ships, with the service side's secrets"
  ${belsora_release_default})

set(belsora_development_support_password "Dv7kQ2mTx9LbR4wZ")
if(NOT DEFINED BELSORA_SUPPORT_FILE_PASSWORD AND NOT "$ENV{BELSORA_SUPPORT_FILE_PASSWORD}" STREQUAL "")
  set(BELSORA_SUPPORT_FILE_PASSWORD "$ENV{BELSORA_SUPPORT_FILE_PASSWORD}" CACHE STRING
    "Built-in password of the support file")
endif()
# A development tree switched to release keeps the default in its cache: refused as well.
if(BELSORA_RELEASE AND ("${BELSORA_SUPPORT_FILE_PASSWORD}" STREQUAL ""
    OR BELSORA_SUPPORT_FILE_PASSWORD STREQUAL belsora_development_support_password))
  message(FATAL_ERROR "A release configuration (BELSORA_RELEASE) needs the service side's support-file "
    "password: set BELSORA_SUPPORT_FILE_PASSWORD to it (16 letters and digits), with -D or in the environment. "
    "The development default is not taken. A build that does not ship sets BELSORA_RELEASE=OFF.")
endif()
set(BELSORA_SUPPORT_FILE_PASSWORD "${belsora_development_support_password}" CACHE STRING
  "Built-in password of the support file")
if(NOT BELSORA_SUPPORT_FILE_PASSWORD MATCHES "^[A-Za-z0-9]+$")
  message(FATAL_ERROR "BELSORA_SUPPORT_FILE_PASSWORD must be 16 letters and digits")
endif()
string(LENGTH "${BELSORA_SUPPORT_FILE_PASSWORD}" belsora_support_password_length)
if(NOT belsora_support_password_length EQUAL 16)
  message(FATAL_ERROR "BELSORA_SUPPORT_FILE_PASSWORD must be 16 letters and digits")
endif()
