# The C helper families (CRC, Base64 and packing, text and Unicode, rounding and math,
# number formatting and parsing, type strings, weight strings, the MD5 digest) are part
# of `utilities` through its source glob. The reliability library builds its own copy
# of the same sources, without the UTL_ prefix, with the comparison tolerance 1e-9,
# with the silent FORMAT_Double and with the digest class as SecurityCore::MD5:
#
#   belsora_add_helper_build(reliability-helpers)
#   target_link_libraries(reliability PRIVATE reliability-helpers)
#
# BELSORA_HELPER_SOURCES lists those sources (absolute paths); the std::string helpers
# of UTL_TextStd.cpp and the bcrypt password hashes belong to the utilities build only.
# The reliability library also compiles the logging code once more that way
# (BELSORA_HELPER_LOG_SOURCES), so that its log lines go to the writer its host installs.
set(_helper_dir ${CMAKE_CURRENT_LIST_DIR}/../src/common)
get_filename_component(_helper_dir ${_helper_dir} ABSOLUTE)
set(BELSORA_HELPER_SOURCES
  ${_helper_dir}/UTL_Crc.cpp
  ${_helper_dir}/UTL_Base64.cpp
  ${_helper_dir}/UTL_Pack.cpp
  ${_helper_dir}/UTL_Math.cpp
  ${_helper_dir}/UTL_String.cpp
  ${_helper_dir}/UTL_Unicode.cpp
  ${_helper_dir}/UTL_UnicodeTables.cpp
  ${_helper_dir}/UTL_Format.cpp
  ${_helper_dir}/UTL_Parse.cpp
  ${_helper_dir}/UTL_Type.cpp
  ${_helper_dir}/UTL_WeightString.cpp
  ${_helper_dir}/UTL_MD5.cpp
  CACHE INTERNAL "Sources of the C helper families, for a second build with BELSORA_RELIABILITY_BUILD")
get_filename_component(_helper_src ${_helper_dir} DIRECTORY)
set(BELSORA_HELPER_LOG_SOURCES ${_helper_src}/system/SYS_Debug.cpp
  CACHE INTERNAL "The logging code, compiled with BELSORA_RELIABILITY_BUILD for the library's line sink")
set(BELSORA_HELPER_INCLUDE_DIR ${_helper_src} CACHE INTERNAL "Include folder of the helper family headers")

# The checksum runs over the reliability library's whole file at each registration with the
# weighing module: in a sanitizer build that file is megabytes and the unoptimised loop
# took a third of the processor time of the tests against the simulator. Optimised there
# too (still instrumented); in the directory that compiles it (source properties are the
# directory's), without the precompiled header, which is unoptimised.
set(BELSORA_HELPER_CRC_SOURCE ${_helper_dir}/UTL_Crc.cpp CACHE INTERNAL "The checksum's source")
function(belsora_optimise_checksum)
  if(BELSORA_SANITIZE)
    set_source_files_properties(${BELSORA_HELPER_CRC_SOURCE} PROPERTIES COMPILE_OPTIONS -O2
      SKIP_PRECOMPILE_HEADERS ON)
  endif()
endfunction()
belsora_optimise_checksum()
unset(_helper_dir)
unset(_helper_src)

# belsora_add_helper_build(<target>): an OBJECT library of the helper families built the
# reliability library's way. Linking it carries the definition
# and the include folder, so the linking target's own code sees the unprefixed names.
# Hidden visibility: only the declarations between UTL_EXPORTS_BEGIN and UTL_EXPORTS_END
# leave a shared library made from it.
function(belsora_add_helper_build target)
  add_library(${target} OBJECT ${BELSORA_HELPER_SOURCES})
  belsora_optimise_checksum()
  target_compile_definitions(${target} PUBLIC BELSORA_RELIABILITY_BUILD)
  target_include_directories(${target} PUBLIC ${BELSORA_HELPER_INCLUDE_DIR})
  # The digest's log line needs the logging header and fmt.
  target_link_libraries(${target} PRIVATE utilities)
  set_target_properties(${target} PROPERTIES
    POSITION_INDEPENDENT_CODE ON
    C_VISIBILITY_PRESET hidden
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
endfunction()
