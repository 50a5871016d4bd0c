#pragma once
// The MD5 message digest (RFC 1321) and its text form. The digest is the checksum
// of the XML documents with checksum and of host-command data; it is no security
// measure (passwords use bcrypt, see UTL_Password.h).

#include <cstdint>
#include <string>

namespace core {

// Incremental digest: update() as often as needed, then finalize() once.
// Not thread-safe; one object per computation.
class MD5 {
 public:
  MD5();
  void init();
  // Ignored after finalize().
  void update(const unsigned char* data, unsigned int length);
  void update(const std::string& text);
  // Pads and computes the digest; a second call does nothing.
  MD5& finalize();
  // 32 lower-case hexadecimal characters; empty before finalize().
  std::string getHexDigest() const;
  // The 16 digest bytes (zeros before finalize()).
  void getDigest(unsigned char* digest) const;

 private:
  void transform(const unsigned char block[64]);

  uint32_t m_state[4]{};
  uint64_t m_bitCount{0};
  unsigned char m_buffer[64]{};
  unsigned char m_digest[16]{};
  bool m_finalized{false};
};

}  // namespace core

extern "C" {
// 1 with the digest of text (its bytes up to the first NUL) as 32 lower-case hex
// characters in result; 0 and an empty result for an empty or missing text.
[[nodiscard]] int UTL_CalculateChecksum(const char* text, std::string& result);
}

namespace Utilities {
using ::UTL_CalculateChecksum;
}  // namespace Utilities
