/*
 * Checks MD5 through the string helper UTL_CalculateChecksum and through the class core::MD5,
 * which takes data by update, closes with finalize and then yields the digest as hex text or as 16
 * bytes. The helper is held against published digests, the class against itself with the same
 * input cut into pieces. The two differ on empty input: the helper returns 0 and clears the
 * result, while the class gives the regular digest of no data.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/UTL_MD5.h"

TEST(UtlMd5, MatchesTheReferenceDigests) {
  // RFC 1321, appendix A.5.
  struct Row {
    std::string text;
    const char* digest;
  } rows[] = {
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    // The old content shows that the helper replaces the string instead of appending to it.
    std::string result = "stale";
    EXPECT_EQ(UTL_CalculateChecksum(row.text.c_str(), result), 1);
    EXPECT_EQ(result, row.digest);
  }
}

TEST(UtlMd5, EmptyTextGivesEmptyChecksum) {
  std::string result = "stale";
  EXPECT_EQ(UTL_CalculateChecksum("", result), 0);
  EXPECT_TRUE(result.empty());
  result = "stale";
  EXPECT_EQ(UTL_CalculateChecksum(nullptr, result), 0);
  EXPECT_TRUE(result.empty());
}

TEST(UtlMd5, PiecesOfAnySizeGiveTheDigestOfTheWhole) {
  // Lengths around the 56- and 64-byte block boundaries exercise the padding.
  for (size_t length : {0u, 1u, 55u, 56u, 57u, 63u, 64u, 65u, 119u, 120u, 1000u}) {
    std::string text(length, 'q');
    // Varying letters make a piece that is lost or read from a wrong offset change the digest.
    for (size_t i = 0; i < length; ++i) text[i] = static_cast<char>('a' + i % 26);
    core::MD5 whole;
    whole.update(text);
    whole.finalize();
    for (size_t piece : {1u, 3u, 63u, 64u, 100u}) {
      SCOPED_TRACE(std::to_string(length) + "/" + std::to_string(piece));
      core::MD5 split;
      // Length 120 in pieces of 100 gives updates of 100 and 20 bytes; length 0 gives none.
      for (size_t at = 0; at < length; at += piece)
        split.update(reinterpret_cast<const unsigned char*>(text.data()) + at,
                     static_cast<unsigned>(std::min(piece, length - at)));
      split.finalize();
      EXPECT_EQ(split.getHexDigest(), whole.getHexDigest());
    }
  }
  core::MD5 empty;
  EXPECT_EQ(empty.finalize().getHexDigest(), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(UtlMd5, FinalizeFreezesTheDigest) {
  core::MD5 digest;
  EXPECT_EQ(digest.getHexDigest(), "");
  digest.update(std::string("abc"));
  digest.finalize();
  // Input after finalize is ignored and a second finalize changes nothing, until init clears the
  // digest.
  digest.update(std::string("more"));
  digest.finalize();
  EXPECT_EQ(digest.getHexDigest(), "900150983cd24fb0d6963f7d28e17f72");
  unsigned char bytes[16];
  digest.getDigest(bytes);
  EXPECT_EQ(bytes[0], 0x90);
  EXPECT_EQ(bytes[15], 0x72);
  digest.init();
  EXPECT_EQ(digest.getHexDigest(), "");
}
