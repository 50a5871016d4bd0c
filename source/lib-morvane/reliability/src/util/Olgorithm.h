#pragma once
// Inside the library only: the singleton behind UTL_Olgorithm_I. It has no state;
// the library file and the key file are read anew on every call that needs them.

#include <string>

namespace SecurityCore {

class Olgorithm_C {
 public:
  // Created on first use, never destroyed.
  static Olgorithm_C* Instance();
  virtual ~Olgorithm_C();
  Olgorithm_C(const Olgorithm_C&) = delete;
  Olgorithm_C& operator=(const Olgorithm_C&) = delete;

  [[nodiscard]] bool VerifyDataChecksum(const unsigned char* data, unsigned int length, unsigned int checksum) const;
  [[nodiscard]] unsigned int CalculateDataChecksum(const unsigned char* data, unsigned int length) const;
  [[nodiscard]] bool AuthenticateLibraryChecksum(const std::string& reference) const;
  [[nodiscard]] bool IsWeighingModuleUpgradeNecessary(bool blocked, const std::string& installed,
                                                      const std::string& available) const;
  [[nodiscard]] bool IsLevelingModuleUpgradeNecessary(bool blocked, const std::string& installed,
                                                      const std::string& available) const;
  [[nodiscard]] bool GenerateAuthenticationSerialKey(std::string& key, const std::string& first,
                                                     const std::string& second) const;
  // The checksum of the library's own file (the one this code was loaded from);
  // false with checksum 0 and a FAIL line when it cannot be read.
  [[nodiscard]] bool GetPartitionLibraryChecksum(unsigned int& checksum) const;

 private:
  Olgorithm_C() = default;
};

}  // namespace SecurityCore
