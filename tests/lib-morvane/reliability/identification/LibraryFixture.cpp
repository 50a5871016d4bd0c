#include "LibraryFixture.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <mutex>

#include "RLB_LogSink.h"
#include "SecretScan.h"

namespace ReliabilityTest {
namespace {

std::mutex& linesMutex() {
  static std::mutex mutex;
  return mutex;
}

std::vector<std::string>& lines() {
  static std::vector<std::string> collected;
  return collected;
}

}  // namespace

bool fileChecksum(const std::string& path, uint32_t& checksum) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  uint32_t crc = 0xFFFFFFFFu;
  for (char c : bytes) {
    crc ^= static_cast<uint8_t>(c);
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  checksum = crc;
  return true;
}

std::string hexText(uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%x", value);
  return text;
}

void collectLine(int, const char* line, size_t length, bool) {
  std::lock_guard<std::mutex> lock(linesMutex());
  lines().emplace_back(line, length);
}

std::vector<std::string> collectedLines() {
  std::lock_guard<std::mutex> lock(linesMutex());
  return lines();
}

void clearCollectedLines() {
  std::lock_guard<std::mutex> lock(linesMutex());
  lines().clear();
}

bool anyLineContains(const std::string& text) {
  for (const std::string& line : collectedLines()) {
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

void LibraryFixture::SetUp() {
  clearCollectedLines();
  RLB_InstallLogSink(&collectLine);
}

void LibraryFixture::TearDown() { RLB_InstallLogSink(nullptr); }

void LibraryFixture::writeKey(const std::string& key) const {
  // Shorter contents are refused by the library and hold no key.
  if (key.size() >= 16) TestSupport::RegisterAuthenticationKey(key);
  m_root.writeFile(kKeyFile, key);
}

}  // namespace ReliabilityTest
