// The checksums, identification and authentication data of UTL_Olgorithm_I.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "LibraryFixture.h"
#include "common/UTL_Base64.h"
#include "util/UTL_Olgorithm.h"

// One test loads a second copy of the library, which exports the same data symbols
// as the copy linked in; its references bind to those, which the sanitizer's ODR
// check reports. Here it is intended.
extern "C" const char* __asan_default_options() { return "detect_odr_violation=0"; }

namespace {

using ReliabilityTest::LibraryFixture;
using SecurityCore::UTL_Olgorithm_I;

const unsigned char kCheck[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};

std::string libraryChecksumText() {
  uint32_t checksum = 0;
  EXPECT_TRUE(ReliabilityTest::fileChecksum(RELIABILITY_LIBRARY_FILE, checksum));
  return ReliabilityTest::hexText(checksum);
}

std::string authenticationData(const std::string& first, const std::string& second) {
  std::string key = "old";
  EXPECT_TRUE(UTL_Olgorithm_I::GenerateAuthenticationSerialKey(key, first, second));
  return key;
}

TEST(Olgorithm, VersionIsAlwaysOneOneZero) {
  std::string version = "something";
  EXPECT_TRUE(UTL_Olgorithm_I::GetVersion(version));
  EXPECT_EQ(version, "1.1.0");
}

TEST(Olgorithm, DataChecksumIsTheLibraryCrc) {
  EXPECT_EQ(UTL_Olgorithm_I::CalculateDataChecksum(kCheck, sizeof kCheck), 0x340BC6D9u);
  EXPECT_EQ(UTL_Olgorithm_I::CalculateDataChecksum(kCheck, 0), 0xFFFFFFFFu);
  EXPECT_TRUE(UTL_Olgorithm_I::VerifyDataChecksum(kCheck, sizeof kCheck, 0x340BC6D9u));
  EXPECT_TRUE(UTL_Olgorithm_I::VerifyDataChecksum(kCheck, 0, 0xFFFFFFFFu));
  for (unsigned int wrong : {0u, 0x340BC6D8u, 0xCBF43926u, 0xFFFFFFFFu}) {
    EXPECT_FALSE(UTL_Olgorithm_I::VerifyDataChecksum(kCheck, sizeof kCheck, wrong)) << wrong;
  }
  EXPECT_FALSE(UTL_Olgorithm_I::VerifyDataChecksum(kCheck, 0, 0x340BC6D9u));
}

TEST(Olgorithm, ASealedRecordFailsVerificationAfterAnyBitFlip) {
  unsigned char record[96];
  for (size_t i = 0; i < sizeof record; ++i) record[i] = static_cast<unsigned char>(i * 31 + 7);
  // The seal covers the bytes before the last word, which holds it.
  const unsigned int seal = UTL_Olgorithm_I::CalculateDataChecksum(record, 92);
  std::memcpy(record + 92, &seal, 4);
  ASSERT_TRUE(UTL_Olgorithm_I::VerifyDataChecksum(record, 92, seal));
  for (size_t bit = 0; bit < 92 * 8; bit += 37) {
    record[bit / 8] ^= static_cast<unsigned char>(1u << (bit % 8));
    EXPECT_FALSE(UTL_Olgorithm_I::VerifyDataChecksum(record, 92, seal)) << bit;
    record[bit / 8] ^= static_cast<unsigned char>(1u << (bit % 8));
  }
}

TEST(Olgorithm, LibraryChecksumMatchesTheFileInItsLowerCaseUnpaddedForm) {
  const std::string text = libraryChecksumText();
  EXPECT_TRUE(UTL_Olgorithm_I::AuthenticateLibraryChecksum(text));
  EXPECT_FALSE(UTL_Olgorithm_I::AuthenticateLibraryChecksum("0" + text));
  EXPECT_FALSE(UTL_Olgorithm_I::AuthenticateLibraryChecksum("0x" + text));
  EXPECT_FALSE(UTL_Olgorithm_I::AuthenticateLibraryChecksum(text + " "));
  EXPECT_FALSE(UTL_Olgorithm_I::AuthenticateLibraryChecksum(""));
  std::string upper = text;
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
  if (upper != text) {
    EXPECT_FALSE(UTL_Olgorithm_I::AuthenticateLibraryChecksum(upper));
  }
  std::string other = text;
  other.back() = other.back() == '0' ? '1' : '0';
  EXPECT_FALSE(UTL_Olgorithm_I::AuthenticateLibraryChecksum(other));
}

// The library's own file rarely has a checksum with a leading zero digit: a copy of it,
// with four bytes appended that bring the checksum below 0x10000000, is loaded beside
// it and asked about its own file.
TEST(Olgorithm, LibraryChecksumWithALeadingZeroIsComparedWithoutIt) {
  TestSupport::SandboxRoot root;
  std::ifstream in(RELIABILITY_LIBRARY_FILE, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(bytes.empty());
  uint32_t table[256];
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    table[n] = c;
  }
  const auto step = [&table](uint32_t crc, uint8_t byte) { return (crc >> 8) ^ table[(crc ^ byte) & 0xFFu]; };
  uint32_t base = 0xFFFFFFFFu;
  for (char c : bytes) base = step(base, static_cast<uint8_t>(c));
  uint32_t suffix = 0, checksum = 0;
  for (;; ++suffix) {
    checksum = base;
    for (int i = 0; i < 4; ++i) checksum = step(checksum, static_cast<uint8_t>(suffix >> (8 * i)));
    if ((checksum >> 28) == 0 && checksum > 0xFFFFFF) break;  // seven hex digits
  }
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(suffix >> (8 * i)));
  const std::string copy = root.path("/libreliability-copy.so");
  std::ofstream(copy, std::ios::binary) << bytes;

  void* library = ::dlopen(copy.c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << ::dlerror();
  using Authenticate = bool (*)(const std::string&);
  auto authenticate = reinterpret_cast<Authenticate>(
      ::dlsym(library,
              "_ZN12SecurityCore15UTL_Olgorithm_I27AuthenticateLibraryChecksumERKNSt7__cxx1112basic_stringIcSt11char_"
              "traitsIcESaIcEEE"));
  ASSERT_NE(authenticate, nullptr) << ::dlerror();
  char text[16];
  std::snprintf(text, sizeof text, "%x", checksum);
  EXPECT_EQ(std::strlen(text), 7u);
  EXPECT_TRUE(authenticate(text)) << text;
  EXPECT_FALSE(authenticate(std::string("0") + text));
  EXPECT_FALSE(UTL_Olgorithm_I::AuthenticateLibraryChecksum(text)) << "the loaded library checks its own file";
}

TEST(Olgorithm, UpgradeIsNecessaryWhenTheVersionsDifferInAnyWay) {
  struct Row {
    bool blocked;
    const char* installed;
    const char* available;
    bool necessary;
  };
  const Row rows[] = {
      {false, "1.0", "1.0", false}, {false, "1.0", "1.1", true},   {false, "1.1", "1.0", true},
      {false, "", "1.1", false},    {false, "1.1", "", false},     {true, "1.0", "1.1", false},
      {false, "1.0", "1.0 ", true}, {false, "v1.0", "V1.0", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.installed) + " / " + row.available + (row.blocked ? " blocked" : ""));
    EXPECT_EQ(UTL_Olgorithm_I::IsWeighingModuleUpgradeNecessary(row.blocked, row.installed, row.available),
              row.necessary);
    EXPECT_EQ(UTL_Olgorithm_I::IsLevelingModuleUpgradeNecessary(row.blocked, row.installed, row.available),
              row.necessary);
  }
}

class AuthenticationData : public LibraryFixture {};

TEST_F(AuthenticationData, AreEightyEightBase64CharactersOfSixtyFourBytes) {
  writeKey();
  const std::string data = authenticationData("1.1.0", "");
  ASSERT_EQ(data.size(), 88u);
  uint8_t bytes[66];
  uint32_t length = 0;
  ASSERT_EQ(UTL_BASE64_Decode(bytes, data.c_str(), sizeof bytes, static_cast<uint32_t>(data.size()), &length), 1);
  EXPECT_EQ(length, 64u);
  EXPECT_EQ(data.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
            std::string::npos);
}

TEST_F(AuthenticationData, DependOnTheFirstTwentyCharactersOfEachTextAndOnTheKey) {
  writeKey();
  const std::string base = authenticationData("1.1.0", "");
  EXPECT_EQ(authenticationData("1.1.0", ""), base);
  EXPECT_NE(authenticationData("1.1.1", ""), base);
  EXPECT_NE(authenticationData("1.1.0", "x"), base);
  // The texts are told apart, not run together.
  EXPECT_NE(authenticationData("ab", "c"), authenticationData("a", "bc"));
  const std::string twenty = "abcdefghijklmnopqrst";
  EXPECT_EQ(authenticationData(twenty + "u", twenty + "v"), authenticationData(twenty, twenty));
  EXPECT_NE(authenticationData(twenty, twenty + "v"), authenticationData(twenty, "abcdefghijklmnopqrsX"));

  writeKey(std::string(ReliabilityTest::kTestKey) + "!");
  EXPECT_NE(authenticationData("1.1.0", ""), base);
}

TEST_F(AuthenticationData, FailWithoutAKeyFileAndSaySo) {
  std::string key = "old";
  EXPECT_FALSE(UTL_Olgorithm_I::GenerateAuthenticationSerialKey(key, "1.1.0", ""));
  EXPECT_EQ(key, "old");
  EXPECT_TRUE(ReliabilityTest::anyLineContains("No authentication data: cannot open key file"));
  EXPECT_TRUE(ReliabilityTest::anyLineContains(" FAIL "));
}

TEST_F(AuthenticationData, FailWithAKeyFileThatHoldsNoUsableKey) {
  for (const std::string& content :
       {std::string(), std::string("short"), std::string(15, 'k'), std::string(1025, 'k')}) {
    SCOPED_TRACE(content.size());
    writeKey(content);
    ReliabilityTest::clearCollectedLines();
    std::string key = "old";
    EXPECT_FALSE(UTL_Olgorithm_I::GenerateAuthenticationSerialKey(key, "1.1.0", ""));
    EXPECT_EQ(key, "old");
    EXPECT_TRUE(ReliabilityTest::anyLineContains("holds no key of 16 to 1024 bytes"));
  }
  writeKey(std::string(16, 'k'));
  EXPECT_EQ(authenticationData("1.1.0", "").size(), 88u);
  writeKey(std::string(1024, 'k'));
  EXPECT_EQ(authenticationData("1.1.0", "").size(), 88u);
}

TEST_F(AuthenticationData, NeitherTheKeyNorTheResultIsEverLogged) {
  writeKey();
  const std::string data = authenticationData("1.1.0", "");
  writeKey("short");
  std::string ignored;
  EXPECT_FALSE(UTL_Olgorithm_I::GenerateAuthenticationSerialKey(ignored, "1.1.0", ""));
  m_root.writeFile(ReliabilityTest::kKeyFile, "");
  EXPECT_FALSE(UTL_Olgorithm_I::GenerateAuthenticationSerialKey(ignored, "1.1.0", ""));
  ASSERT_FALSE(ReliabilityTest::collectedLines().empty());
  EXPECT_FALSE(ReliabilityTest::anyLineContains(ReliabilityTest::kTestKey));
  EXPECT_FALSE(ReliabilityTest::anyLineContains("short"));
  EXPECT_FALSE(ReliabilityTest::anyLineContains(data.substr(0, 16)));
}

}  // namespace
