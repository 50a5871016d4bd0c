#pragma once
// A fresh sandbox root per test, the key file of the authentication data, a sink that
// collects the library's log lines, and the checksum of a file computed here.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "SandboxRoot.h"

namespace ReliabilityTest {

inline constexpr const char* kKeyFile = "/mnt/data/security/reliability.key";
inline constexpr const char* kTestKey = "key of the tests, never the device's key";

// CRC-32 with final XOR 0, as the library's file checksum, by the usual right-shifting
// reflected procedure rather than the library's engine. False when unreadable.
bool fileChecksum(const std::string& path, uint32_t& checksum);
std::string hexText(uint32_t value);

// Collects the lines handed to the sink, whichever thread logs them.
void collectLine(int level, const char* line, size_t length, bool toFile);
std::vector<std::string> collectedLines();
void clearCollectedLines();
bool anyLineContains(const std::string& text);

class LibraryFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  void writeKey(const std::string& key = kTestKey) const;

  TestSupport::SandboxRoot m_root;
};

}  // namespace ReliabilityTest
