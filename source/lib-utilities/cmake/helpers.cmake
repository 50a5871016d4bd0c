# The C helper families (CRC, Base64 and packing, text and Unicode, rounding and math,
# number formatting and parsing) are part of `utilities` through its source glob. The
# reliability library builds its own copy of the same sources, without the UTL_ prefix,
# with the comparison tolerance 1e-9 and with the silent FORMAT_Double:
#
#   belsora_add_helper_build(reliability-helpers)
#   target_link_libraries(reliability PRIVATE reliability-helpers)
#
# BELSORA_HELPER_SOURCES lists those sources (absolute paths); the std::string helpers
# of UTL_TextStd.cpp belong to the utilities build only and are not in the list.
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
  CACHE INTERNAL "Sources of the C helper families, for a second build with BELSORA_RELIABILITY_BUILD")
get_filename_component(_helper_src ${_helper_dir} DIRECTORY)
set(BELSORA_HELPER_INCLUDE_DIR ${_helper_src} CACHE INTERNAL "Include folder of the helper family headers")
unset(_helper_dir)
unset(_helper_src)

# belsora_add_helper_build(<target>): an OBJECT library of the helper families built the
# reliability library's way. Linking it carries the definition and the include folder,
# so the linking target's own code sees the unprefixed names.
function(belsora_add_helper_build target)
  add_library(${target} OBJECT ${BELSORA_HELPER_SOURCES})
  target_compile_definitions(${target} PUBLIC BELSORA_RELIABILITY_BUILD)
  target_include_directories(${target} PUBLIC ${BELSORA_HELPER_INCLUDE_DIR})
  set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
endfunction()
