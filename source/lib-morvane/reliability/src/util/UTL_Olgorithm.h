#pragma once
// The checksums and the identification of the legally relevant library, offered to
// the main program: the weight-record checksum, the library's version text and the
// checksum of its own file, the module upgrade decision and the data that prove the
// library towards the weighing module. Static operations, re-entrant; each forwards
// to Olgorithm_C::Instance() inside the library. None throws.

#include <string>

#include "RLB_Export.h"

namespace SecurityCore {

class RELIABILITY_EXPORT UTL_Olgorithm_I {
 public:
  virtual ~UTL_Olgorithm_I();

  // "1.1.0"; always true.
  static bool GetVersion(std::string& version);
  // The CRC-32 (CRC_32_IEEE802_3_CFG) over length bytes at data against checksum;
  // a mismatch is not logged here.
  [[nodiscard]] static bool VerifyDataChecksum(const unsigned char* data, unsigned int length, unsigned int checksum);
  [[nodiscard]] static unsigned int CalculateDataChecksum(const unsigned char* data, unsigned int length);
  // True when the library file was read and its checksum in lower-case hexadecimal
  // without leading zeros equals reference exactly.
  [[nodiscard]] static bool AuthenticateLibraryChecksum(const std::string& reference);
  // Not blocked, both texts given and different (a plain difference, not an order).
  [[nodiscard]] static bool IsWeighingModuleUpgradeNecessary(bool blocked, const std::string& installed,
                                                             const std::string& available);
  [[nodiscard]] static bool IsLevelingModuleUpgradeNecessary(bool blocked, const std::string& installed,
                                                             const std::string& available);
  // The 88 Base64 characters of the authentication data, from the first 20
  // characters of first and of second and the library file's checksum. False, key
  // untouched and a FAIL line when the library file or the key file cannot be read.
  // Neither the key nor the result is ever logged.
  [[nodiscard]] static bool GenerateAuthenticationSerialKey(std::string& key, const std::string& first,
                                                            const std::string& second);
};

}  // namespace SecurityCore
