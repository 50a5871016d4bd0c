#include "util/UTL_Olgorithm.h"

#include "util/Olgorithm.h"

namespace SecurityCore {
namespace {
constexpr const char* kVersion = "1.1.0";
}  // namespace

UTL_Olgorithm_I::~UTL_Olgorithm_I() = default;

bool UTL_Olgorithm_I::GetVersion(std::string& version) {
  version = kVersion;
  return true;
}

bool UTL_Olgorithm_I::VerifyDataChecksum(const unsigned char* data, unsigned int length, unsigned int checksum) {
  return Olgorithm_C::Instance()->VerifyDataChecksum(data, length, checksum);
}

unsigned int UTL_Olgorithm_I::CalculateDataChecksum(const unsigned char* data, unsigned int length) {
  return Olgorithm_C::Instance()->CalculateDataChecksum(data, length);
}

bool UTL_Olgorithm_I::AuthenticateLibraryChecksum(const std::string& reference) {
  return Olgorithm_C::Instance()->AuthenticateLibraryChecksum(reference);
}

bool UTL_Olgorithm_I::IsWeighingModuleUpgradeNecessary(bool blocked, const std::string& installed,
                                                       const std::string& available) {
  return Olgorithm_C::Instance()->IsWeighingModuleUpgradeNecessary(blocked, installed, available);
}

bool UTL_Olgorithm_I::IsLevelingModuleUpgradeNecessary(bool blocked, const std::string& installed,
                                                       const std::string& available) {
  return Olgorithm_C::Instance()->IsLevelingModuleUpgradeNecessary(blocked, installed, available);
}

bool UTL_Olgorithm_I::GenerateAuthenticationSerialKey(std::string& key, const std::string& first,
                                                      const std::string& second) {
  return Olgorithm_C::Instance()->GenerateAuthenticationSerialKey(key, first, second);
}

}  // namespace SecurityCore
