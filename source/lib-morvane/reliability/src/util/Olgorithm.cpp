#include "util/Olgorithm.h"

#include <dlfcn.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "common/UTL_Base64.h"
#include "common/UTL_Crc.h"
#include "system/SYS_Debug.h"
#include "system/SYS_Path.h"

namespace SecurityCore {
namespace {

constexpr const char* kSrc = "source/lib-morvane/reliability/src/util/Olgorithm";

constexpr size_t kReadBlock = 65536;
constexpr size_t kInputCharacters = 20;
constexpr size_t kDerivedBytes = 64;
constexpr uint32_t kEncodedLength = 88;

// Stand-in for the key that the weighing module's firmware shares with the library:
// raw bytes in a file of the device's data partition, never in the program itself.
constexpr const char* kKeyFile = "/mnt/data/security/reliability.key";
constexpr size_t kMinimumKeyBytes = 16;
constexpr size_t kMaximumKeyBytes = 1024;
// Keeps these data apart from anything else that might ever be derived from the key.
constexpr char kLabel[] = "belsora authentication data 1";

struct FileCloser {
  void operator()(FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<FILE, FileCloser>;

// Bytes that are wiped when they go out of scope.
class Secret {
 public:
  explicit Secret(size_t size) : m_bytes(size) {}
  ~Secret() { OPENSSL_cleanse(m_bytes.data(), m_bytes.size()); }
  Secret(const Secret&) = delete;
  Secret& operator=(const Secret&) = delete;
  unsigned char* data() { return m_bytes.data(); }
  size_t size() const { return m_bytes.size(); }
  void resize(size_t size) {
    if (size < m_bytes.size()) OPENSSL_cleanse(m_bytes.data() + size, m_bytes.size() - size);
    m_bytes.resize(size);
  }

 private:
  std::vector<unsigned char> m_bytes;
};

// The file this code was loaded from: the installed library on the device, the
// build's own file elsewhere.
bool ownFile(std::string& path) {
  static const char anchor = 0;
  Dl_info info{};
  if (::dladdr(&anchor, &info) == 0 || info.dli_fname == nullptr || info.dli_fname[0] == '\0') return false;
  path = info.dli_fname;
  return true;
}

bool checksumOfFile(const std::string& path, unsigned int& checksum) {
  File file(std::fopen(path.c_str(), "rbe"));
  if (!file) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "Cannot open library file %s: %s",
                                 path.c_str(), std::strerror(errno));
    return false;
  }
  CRC_tConfig working{};
  if (CRC_InitializeConfig(&working, &CRC_32_IEEE802_3_CFG) != 1) return false;
  uint32_t value = CRC_InitialValue(&working);
  std::vector<unsigned char> block(kReadBlock);
  size_t count;
  while ((count = std::fread(block.data(), 1, block.size(), file.get())) > 0) {
    value = CRC_UpdateValue(&working, value, block.data(), static_cast<uint32_t>(count));
  }
  if (std::ferror(file.get())) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "Cannot read library file %s",
                                 path.c_str());
    return false;
  }
  checksum = CRC_FinalizeValue(&working, value);
  return true;
}

bool readKey(Secret& key) {
  const std::string path = Utilities::root_path(kKeyFile);
  File file(std::fopen(path.c_str(), "rbe"));
  if (!file) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL,
                                 "No authentication data: cannot open key file %s: %s", path.c_str(),
                                 std::strerror(errno));
    return false;
  }
  const size_t count = std::fread(key.data(), 1, key.size(), file.get());
  if (std::ferror(file.get()) || count < kMinimumKeyBytes || count > kMaximumKeyBytes) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL,
                                 "No authentication data: key file %s holds no key of %zu to %zu bytes", path.c_str(),
                                 kMinimumKeyBytes, kMaximumKeyBytes);
    return false;
  }
  key.resize(count);
  return true;
}

// HKDF-Expand (RFC 5869) with HMAC-SHA-256 to 64 bytes, the key file's bytes taken
// as the pseudorandom key. The message names every input with its length, so that
// no two different inputs give the same message.
bool derive(Secret& key, const std::string& first, const std::string& second, unsigned int checksum, Secret& output) {
  std::vector<unsigned char> info(kLabel, kLabel + sizeof kLabel);  // the label with its NUL
  for (const std::string* text : {&first, &second}) {
    const std::string piece = text->substr(0, kInputCharacters);
    info.push_back(static_cast<unsigned char>(piece.size()));
    info.insert(info.end(), piece.begin(), piece.end());
  }
  for (int shift = 24; shift >= 0; shift -= 8) info.push_back(static_cast<unsigned char>(checksum >> shift));

  constexpr size_t kHashBytes = 32;
  Secret message(kHashBytes + info.size() + 1);
  size_t produced = 0;
  for (unsigned char counter = 1; produced < kDerivedBytes; ++counter) {
    // T(n) = HMAC(key, T(n-1) | info | n), T(0) empty.
    size_t length = 0;
    if (produced != 0) {
      std::memcpy(message.data(), output.data() + produced - kHashBytes, kHashBytes);
      length = kHashBytes;
    }
    std::memcpy(message.data() + length, info.data(), info.size());
    length += info.size();
    message.data()[length++] = counter;
    unsigned int macLength = 0;
    if (HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), message.data(), length, output.data() + produced,
             &macLength) == nullptr ||
        macLength != kHashBytes) {
      return false;
    }
    produced += kHashBytes;
  }
  return true;
}

bool upgradeNecessary(bool blocked, const std::string& installed, const std::string& available) {
  if (blocked || installed.empty() || available.empty()) return false;
  return installed != available;
}

}  // namespace

Olgorithm_C* Olgorithm_C::Instance() {
  static Olgorithm_C* const instance = new Olgorithm_C();
  return instance;
}

Olgorithm_C::~Olgorithm_C() = default;

bool Olgorithm_C::VerifyDataChecksum(const unsigned char* data, unsigned int length, unsigned int checksum) const {
  if (data == nullptr && length != 0) return false;
  return CalculateDataChecksum(data, length) == checksum;
}

unsigned int Olgorithm_C::CalculateDataChecksum(const unsigned char* data, unsigned int length) const {
  // No data counts as no bytes rather than a read through a null pointer.
  if (data == nullptr) length = 0;
  return CRC_Calculate(data, 0, length, &CRC_32_IEEE802_3_CFG);
}

bool Olgorithm_C::GetPartitionLibraryChecksum(unsigned int& checksum) const {
  checksum = 0;
  std::string path;
  if (!ownFile(path)) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "%s", "Cannot locate the library file");
    return false;
  }
  unsigned int value = 0;
  if (!checksumOfFile(path, value)) return false;
  checksum = value;
  return true;
}

bool Olgorithm_C::AuthenticateLibraryChecksum(const std::string& reference) const {
  unsigned int checksum = 0;
  if (!GetPartitionLibraryChecksum(checksum)) return false;
  char text[16];
  std::snprintf(text, sizeof text, "%x", checksum);
  return reference == text;
}

bool Olgorithm_C::IsWeighingModuleUpgradeNecessary(bool blocked, const std::string& installed,
                                                   const std::string& available) const {
  return upgradeNecessary(blocked, installed, available);
}

bool Olgorithm_C::IsLevelingModuleUpgradeNecessary(bool blocked, const std::string& installed,
                                                   const std::string& available) const {
  return upgradeNecessary(blocked, installed, available);
}

bool Olgorithm_C::GenerateAuthenticationSerialKey(std::string& key, const std::string& first,
                                                  const std::string& second) const {
  // Data over checksum 0 would claim a library that could not be checked.
  unsigned int checksum = 0;
  if (!GetPartitionLibraryChecksum(checksum)) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "%s",
                                 "No authentication data: the library file could not be checked");
    return false;
  }
  Secret secret(kMaximumKeyBytes + 1);
  if (!readKey(secret)) return false;
  Secret derived(kDerivedBytes);
  if (!derive(secret, first, second, checksum, derived)) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "%s",
                                 "No authentication data: the key derivation failed");
    return false;
  }
  char text[kEncodedLength + 1];
  uint32_t length = 0;
  const bool encoded =
      BASE64_Encode(text, derived.data(), sizeof text, static_cast<uint32_t>(derived.size()), &length) == 1 &&
      length == kEncodedLength;
  if (encoded) key.assign(text, length);
  OPENSSL_cleanse(text, sizeof text);
  return encoded;
}

}  // namespace SecurityCore
