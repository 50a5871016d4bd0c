#pragma once
// The key derivation of the support file: SHA-1 over password and salt in the manner of
// PBKDF1, extended beyond one digest by hashing a decimal block counter before the base
// value. The service side derives the same bytes from the same password; one object per
// derivation, not shared between threads.

#include <string>
#include <vector>

namespace BalanceInterface {

class PasswordDeriveBytes {
 public:
  static constexpr unsigned int kMaxLength = 128;
  static constexpr unsigned int kHashLength = 20;
  static constexpr int kMaxBlock = 999;

  // A 32-byte key and a 16-byte initialisation vector for the password: the salt is the
  // password's length in decimal, 100 iterations.
  static void PBKF1(std::string password, std::vector<unsigned char>& key, std::vector<unsigned char>& iv);

  // Refuses (with a log line, leaving the object as it was) a null password or a
  // password or salt of more than 128 bytes.
  void Prepare(unsigned char* password, unsigned int passwordLength, unsigned char* salt, unsigned int saltLength,
               int iterations);
  // The next count bytes of the stream; empty for a count of 0 or less, or once the
  // block counter passes 999.
  std::vector<unsigned char> GetBytes(int count);
  void Reset();
  void ComputeBaseValue();

 private:
  unsigned char m_password[kMaxLength]{};
  unsigned int m_passwordLength{0};
  unsigned char m_salt[kMaxLength]{};
  unsigned int m_saltLength{0};
  int m_iterations{0};
  bool m_prepared{false};
  unsigned char m_hash[kMaxLength]{};  // the first 20 bytes hold the running SHA-1 value
  unsigned char* m_baseValue{nullptr};
  unsigned int m_hashLength{kHashLength};
  unsigned int m_position{0};
  int m_block{0};
};

}  // namespace BalanceInterface
