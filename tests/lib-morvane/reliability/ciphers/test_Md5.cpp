// The library's MD5 digest class and text form against the RFC 1321 test suite.
#include <gtest/gtest.h>

#include <string>

#include "Hex.h"
#include "util/format/Md5.h"

namespace {

struct Row {
  const char* text;
  const char* digest;
};

// RFC 1321, appendix A.5.
const Row kSuite[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a"},
};

TEST(SecurityMd5, DigestsTheRfc1321Suite) {
  for (const Row& row : kSuite) {
    SCOPED_TRACE(row.text);
    SecurityCore::MD5 md5;
    md5.update(std::string(row.text));
    EXPECT_EQ(md5.finalize().getHexDigest(), row.digest);
    unsigned char digest[16];
    md5.getDigest(digest);
    EXPECT_EQ(TestHex::text(digest, sizeof digest), row.digest);
  }
}

TEST(SecurityMd5, PiecesOfAnySizeGiveTheSameDigest) {
  const std::string text = kSuite[6].text;  // 80 bytes: across a block boundary
  for (size_t piece : {1u, 7u, 55u, 56u, 63u, 64u, 65u}) {
    SCOPED_TRACE(piece);
    SecurityCore::MD5 md5;
    for (size_t i = 0; i < text.size(); i += piece) {
      const std::string part = text.substr(i, piece);
      md5.update(reinterpret_cast<const unsigned char*>(part.data()), static_cast<unsigned int>(part.size()));
    }
    EXPECT_EQ(md5.finalize().getHexDigest(), kSuite[6].digest);
  }
}

TEST(SecurityMd5, IsEmptyBeforeFinalizeAndIgnoresUpdatesAfterIt) {
  SecurityCore::MD5 md5;
  md5.update(std::string("abc"));
  EXPECT_EQ(md5.getHexDigest(), "");
  md5.finalize();
  md5.update(std::string("more"));
  md5.finalize();
  EXPECT_EQ(md5.getHexDigest(), "900150983cd24fb0d6963f7d28e17f72");
  md5.init();
  EXPECT_EQ(md5.getHexDigest(), "");
  EXPECT_EQ(md5.finalize().getHexDigest(), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(SecurityMd5, ConvertToMD5PasswordGivesTheDigestText) {
  std::string result = "old";
  EXPECT_EQ(ConvertToMD5Password("abc", result), 1);
  EXPECT_EQ(result, "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(ConvertToMD5Password("message digest", result), 1);
  EXPECT_EQ(result, "f96b697d7cb7938d525a2f31aaf161d0");
}

TEST(SecurityMd5, ConvertToMD5PasswordOfNoTextIsZeroAndEmpty) {
  std::string result = "old";
  EXPECT_EQ(ConvertToMD5Password("", result), 0);
  EXPECT_EQ(result, "");
  result = "old";
  EXPECT_EQ(ConvertToMD5Password(nullptr, result), 0);
  EXPECT_EQ(result, "");
}

}  // namespace
