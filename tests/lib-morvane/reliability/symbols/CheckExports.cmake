# cmake -DLIBRARY=<file> -DNM=<nm> -DREQUIRE=ON|OFF -P CheckExports.cmake
# Fails when the library exports a symbol outside its interface, or (REQUIRE) when
# a part of the interface is missing. Names are compared in their mangled form.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${NM} -D --defined-only --format=posix ${LIBRARY}
  OUTPUT_VARIABLE listing RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
string(REPLACE "\n" ";" lines "${listing}")

# The C helper families without the UTL_ prefix, the cipher, the log sink, and the
# C++ interface in namespace SecurityCore (but not its detail namespace nor the
# singleton behind the facade).
set(c_families "^(CRC|BASE64|PACK|MATH|String|FORMAT|PARSE|TYPE|UNICODE|AES|RLB)_[A-Za-z0-9_]+$")
set(c_single "^(RoundDouble|CompEQ|CompNE|CompGT|CompLT|CompLE|CompGE|ConvertToPercent|CovertWeightUnitValue|SecondsToMiliSeconds|ConvertWeightString|ConvertToMD5Password)$")
set(cxx_interface "^_Z(T[ISV])?NK?12SecurityCore")
set(cxx_private "^_Z(T[ISV])?NK?12SecurityCore(6detail|11Olgorithm_C)")

set(names "")
set(strays "")
foreach(line IN LISTS lines)
  if(line STREQUAL "")
    continue()
  endif()
  string(REGEX REPLACE " .*" "" name "${line}")
  list(APPEND names "${name}")
  if(name MATCHES "${c_families}" OR name MATCHES "${c_single}")
    continue()
  endif()
  if(name MATCHES "${cxx_interface}" AND NOT name MATCHES "${cxx_private}")
    continue()
  endif()
  list(APPEND strays "${name}")
endforeach()

set(missing "")
if(REQUIRE)
  set(required
    CRC_Calculate CRC_InitializeConfig CRC_UpdateValue CRC_32_IEEE802_3_CFG CRC_16_CCITT_CFG CRC_8_CCITT_CFG
    BASE64_Encode BASE64_Decode PACK_CopyOfSimpleType MATH_isqrt MATH_Vander String_strncpymax
    FORMAT_Double FORMAT_Long PARSE_Double TYPE_ParseDefinition TYPE_Pack
    UNICODE_ConvertUTF8StringToUCS2String UNICODE_DefaultConversionTable_ISO8859_15
    UNICODE_DefaultConversionTable_QZ_Latin_1
    RoundDouble CompEQ CompNE CompGT CompLT CompLE CompGE ConvertToPercent CovertWeightUnitValue
    SecondsToMiliSeconds ConvertWeightString ConvertToMD5Password
    AES_init_ctx AES_init_ctx_iv AES_ctx_set_iv AES_ECB_encrypt AES_ECB_decrypt
    AES_CBC_encrypt_buffer AES_CBC_decrypt_buffer AES_CTR_xcrypt_buffer RLB_InstallLogSink)
  foreach(name IN LISTS required)
    if(NOT name IN_LIST names)
      list(APPEND missing "${name}")
    endif()
  endforeach()
  # The facade, the digest class and the command manager, by name prefix.
  foreach(prefix
      _ZN12SecurityCore15UTL_Olgorithm_I10GetVersion
      _ZN12SecurityCore15UTL_Olgorithm_I31GenerateAuthenticationSerialKey
      _ZN12SecurityCore15UTL_Olgorithm_I27AuthenticateLibraryChecksum
      _ZN12SecurityCore3MD58finalizeEv
      _ZNK12SecurityCore3MD512getHexDigest
      _ZN12SecurityCore17CMD_CommandMngr_C8InstanceEv)
    set(found FALSE)
    foreach(name IN LISTS names)
      string(FIND "${name}" "${prefix}" at)
      if(at EQUAL 0)
        set(found TRUE)
        break()
      endif()
    endforeach()
    if(NOT found)
      list(APPEND missing "${prefix}...")
    endif()
  endforeach()
endif()

list(LENGTH names count)
if(count EQUAL 0)
  message(FATAL_ERROR "${LIBRARY} exports nothing")
endif()
if(strays OR missing)
  string(REPLACE ";" "\n  " stray_text "${strays}")
  string(REPLACE ";" "\n  " missing_text "${missing}")
  message(FATAL_ERROR "${LIBRARY}\nexports outside its interface:\n  ${stray_text}\nmissing from it:\n  ${missing_text}")
endif()
message(STATUS "${count} exported symbols, all of them the library's interface")
