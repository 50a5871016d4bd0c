// The checksums, identification and authentication data of UTL_Olgorithm_I.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "LibraryFixture.h"
#include "common/UTL_Base64.h"
#include "util/UTL_Olgorithm.h"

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
