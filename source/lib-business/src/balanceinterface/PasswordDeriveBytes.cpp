#include "balanceinterface/PasswordDeriveBytes.h"

#include <openssl/sha.h>

#include <algorithm>
#include <cstring>

#include "system/SYS_Debug.h"

namespace BalanceInterface {
namespace {
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

constexpr const char* kSrc = "source/lib-business/src/balanceinterface/PasswordDeriveBytes";
constexpr int kIterations = 100;
constexpr int kKeyLength = 32;
constexpr int kDerivedLength = 48;
}  // namespace

void PasswordDeriveBytes::PBKF1(std::string password, std::vector<unsigned char>& key, std::vector<unsigned char>& iv) {
  std::string salt = std::to_string(password.size());
  PasswordDeriveBytes derive;
  derive.Prepare(reinterpret_cast<unsigned char*>(password.data()), static_cast<unsigned int>(password.size()),
                 reinterpret_cast<unsigned char*>(salt.data()), static_cast<unsigned int>(salt.size()), kIterations);
  std::vector<unsigned char> bytes = derive.GetBytes(kDerivedLength);
  bytes.resize(kDerivedLength);  // zeros only when the derivation was refused
  key.assign(bytes.begin(), bytes.begin() + kKeyLength);
  // Bytes 8 to 15 and 40 to 47, as the service side reads them.
  iv.assign(bytes.begin() + 8, bytes.begin() + 16);
  iv.insert(iv.end(), bytes.begin() + 40, bytes.begin() + 48);
  std::fill(bytes.begin(), bytes.end(), 0);
}

void PasswordDeriveBytes::Prepare(unsigned char* password, unsigned int passwordLength, unsigned char* salt,
                                  unsigned int saltLength, int iterations) {
  if (password == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "ucPassword == NULL");
    return;
  }
  if (passwordLength > kMaxLength) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Error length, iPass_len: %d", static_cast<int>(passwordLength));
    return;
  }
  if (saltLength > kMaxLength) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Error length, iSalt_len: %d", static_cast<int>(saltLength));
    return;
  }
  std::memset(m_password, 0, sizeof m_password);
  std::memset(m_salt, 0, sizeof m_salt);
  if (passwordLength > 0) std::memcpy(m_password, password, passwordLength);
  if (saltLength > 0 && salt != nullptr) std::memcpy(m_salt, salt, saltLength);
  m_passwordLength = passwordLength;
  m_saltLength = salt != nullptr ? saltLength : 0;
  m_iterations = iterations;
  m_prepared = false;
}

void PasswordDeriveBytes::Reset() {
  m_prepared = false;
  m_baseValue = nullptr;
  m_position = 0;
  m_block = 0;
  std::memset(m_hash, 0, sizeof m_hash);
  if (m_passwordLength + m_saltLength > kMaxLength) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Error length, pass_len: %d, salt_len: %d",
                      static_cast<int>(m_passwordLength), static_cast<int>(m_saltLength));
    return;
  }
  unsigned char joined[kMaxLength];
  std::memcpy(joined, m_password, m_passwordLength);
  std::memcpy(joined + m_passwordLength, m_salt, m_saltLength);
  SHA1(joined, m_passwordLength + m_saltLength, m_hash);
  std::memset(joined, 0, sizeof joined);
}

void PasswordDeriveBytes::ComputeBaseValue() {
  m_baseValue = m_hash;
  m_hashLength = kHashLength;
  if (m_iterations <= 2) return;
  const int more = std::max(m_iterations - 1, 1) - 1;
  for (int i = 0; i < more; ++i) {
    unsigned char next[kHashLength];
    SHA1(m_hash, kHashLength, next);
    std::memcpy(m_hash, next, kHashLength);
  }
}

std::vector<unsigned char> PasswordDeriveBytes::GetBytes(int count) {
  if (count <= 0) return {};
  if (!m_prepared) {
    Reset();
    m_prepared = true;
  }
  if (m_baseValue == nullptr) ComputeBaseValue();
  std::vector<unsigned char> out;
  out.reserve(static_cast<size_t>(count));
  while (out.size() < static_cast<size_t>(count)) {
    if (m_block > kMaxBlock) return {};
    unsigned char block[kHashLength];
    if (m_block == 0) {
      SHA1(m_baseValue, m_hashLength, block);
    } else {
      const std::string prefix = std::to_string(m_block);
      unsigned char joined[3 + kHashLength];
      std::memcpy(joined, prefix.data(), prefix.size());
      std::memcpy(joined + prefix.size(), m_baseValue, m_hashLength);
      SHA1(joined, prefix.size() + m_hashLength, block);
    }
    const size_t take = std::min<size_t>(kHashLength - m_position, static_cast<size_t>(count) - out.size());
    out.insert(out.end(), block + m_position, block + m_position + take);
    m_position += static_cast<unsigned int>(take);
    if (m_position >= kHashLength) {
      m_position = 0;
      ++m_block;
    }
  }
  return out;
}

}  // namespace BalanceInterface
