#include "common/UTL_MD5.h"

#include <cstring>

#ifdef BELSORA_RELIABILITY_BUILD
#include "system/SYS_Debug.h"
#endif

namespace UTL_MD5_NAMESPACE {
namespace {

#ifdef BELSORA_RELIABILITY_BUILD
constexpr const char* kSrc = "source/lib-morvane/reliability/src/util/format/Md5";
#endif

constexpr uint32_t kInit[4] = {0x67452301u, 0xefcdab89u, 0x98badcfeu, 0x10325476u};

// Per-round shift amounts and the sine table of RFC 1321, section 3.4.
constexpr unsigned kShift[64] = {7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 5,  9,  14, 20, 5,  9,
                                 14, 20, 5,  9,  14, 20, 5,  9,  14, 20, 4,  11, 16, 23, 4,  11, 16, 23, 4,  11, 16, 23,
                                 4,  11, 16, 23, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21};
constexpr uint32_t kSine[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

uint32_t rotateLeft(uint32_t x, unsigned n) { return (x << n) | (x >> (32 - n)); }

}  // namespace

MD5::MD5() { init(); }

void MD5::init() {
  std::memcpy(m_state, kInit, sizeof m_state);
  m_bitCount = 0;
  std::memset(m_buffer, 0, sizeof m_buffer);
  std::memset(m_digest, 0, sizeof m_digest);
  m_finalized = false;
}

void MD5::transform(const unsigned char block[64]) {
#ifdef BELSORA_RELIABILITY_BUILD
  if (m_finalized) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_ASST, "%s", "!_finalized");
    return;
  }
#endif
  uint32_t x[16];
  for (int i = 0; i < 16; ++i) {
    x[i] = uint32_t(block[4 * i]) | uint32_t(block[4 * i + 1]) << 8 | uint32_t(block[4 * i + 2]) << 16 |
           uint32_t(block[4 * i + 3]) << 24;
  }
  uint32_t a = m_state[0], b = m_state[1], c = m_state[2], d = m_state[3];
  for (unsigned i = 0; i < 64; ++i) {
    uint32_t f;
    unsigned g;
    if (i < 16) {
      f = (b & c) | (~b & d);
      g = i;
    } else if (i < 32) {
      f = (d & b) | (~d & c);
      g = (5 * i + 1) % 16;
    } else if (i < 48) {
      f = b ^ c ^ d;
      g = (3 * i + 5) % 16;
    } else {
      f = c ^ (b | ~d);
      g = (7 * i) % 16;
    }
    uint32_t next = b + rotateLeft(a + f + kSine[i] + x[g], kShift[i]);
    a = d;
    d = c;
    c = b;
    b = next;
  }
  m_state[0] += a;
  m_state[1] += b;
  m_state[2] += c;
  m_state[3] += d;
}

void MD5::update(const unsigned char* data, unsigned int length) {
  if (m_finalized || data == nullptr || length == 0) return;
  unsigned index = static_cast<unsigned>((m_bitCount / 8) % 64);
  m_bitCount += uint64_t(length) * 8;
  unsigned offset = 0;
  if (index != 0) {
    unsigned room = 64 - index;
    if (length < room) {
      std::memcpy(m_buffer + index, data, length);
      return;
    }
    std::memcpy(m_buffer + index, data, room);
    transform(m_buffer);
    offset = room;
  }
  for (; offset + 64 <= length; offset += 64) transform(data + offset);
  std::memcpy(m_buffer, data + offset, length - offset);
}

void MD5::update(const std::string& text) {
  update(reinterpret_cast<const unsigned char*>(text.data()), static_cast<unsigned int>(text.size()));
}

MD5& MD5::finalize() {
  if (m_finalized) return *this;
  unsigned char length[8];
  for (int i = 0; i < 8; ++i) length[i] = static_cast<unsigned char>(m_bitCount >> (8 * i));
  static const unsigned char kPadding[64] = {0x80};
  unsigned index = static_cast<unsigned>((m_bitCount / 8) % 64);
  unsigned padLength = index < 56 ? 56 - index : 120 - index;
  update(kPadding, padLength);
  update(length, 8);
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) m_digest[4 * i + j] = static_cast<unsigned char>(m_state[i] >> (8 * j));
  }
  std::memset(m_buffer, 0, sizeof m_buffer);
  m_finalized = true;
  return *this;
}

std::string MD5::getHexDigest() const {
  if (!m_finalized) return {};
  static const char kHex[] = "0123456789abcdef";
  std::string text(32, '0');
  for (int i = 0; i < 16; ++i) {
    text[2 * i] = kHex[m_digest[i] >> 4];
    text[2 * i + 1] = kHex[m_digest[i] & 15];
  }
  return text;
}

void MD5::getDigest(unsigned char* digest) const {
  if (digest != nullptr) std::memcpy(digest, m_digest, sizeof m_digest);
}

}  // namespace UTL_MD5_NAMESPACE

#ifdef BELSORA_RELIABILITY_BUILD
extern "C" int ConvertToMD5Password(const char* text, std::string& result) {
#else
extern "C" int UTL_CalculateChecksum(const char* text, std::string& result) {
#endif
  result.clear();
  if (text == nullptr || *text == '\0') return 0;
  UTL_MD5_NAMESPACE::MD5 digest;
  digest.update(reinterpret_cast<const unsigned char*>(text), static_cast<unsigned int>(std::strlen(text)));
  result = digest.finalize().getHexDigest();
  return 1;
}
