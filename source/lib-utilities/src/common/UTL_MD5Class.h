// The digest class, declared once for each build that has it: included by UTL_MD5.h
// inside namespace core and by UTL_MD5Security.h inside namespace SecurityCore.
// No include guard on purpose.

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
