#include <gtest/gtest.h>

#include "TestHelpers.h"
#include "qzrpc/common/Base64.h"

using ovet::lib::common::Base64;

TEST(Base64, EncodesWithPadding) {
  struct Row {
    const char* data;
    const char* text;
  };
  constexpr Row kRows[] = {{"", ""}, {"A", "QQ=="}, {"ab", "YWI="}, {"abc", "YWJj"}, {"abcd", "YWJjZA=="}};
  for (const Row& row : kRows) EXPECT_EQ(Base64::Encode(row.data), row.text) << row.data;
}

TEST(Base64, EveryByteValueRoundTrips) {
  std::string data;
  for (int i = 0; i < 256; ++i) data += static_cast<char>(i);
  for (std::size_t len = 0; len <= data.size(); len += 37) {
    const std::string part = data.substr(0, len);
    std::string back;
    ASSERT_TRUE(Base64::Decode(Base64::Encode(part), back));
    EXPECT_EQ(back, part);
  }
}

TEST(Base64, DecodesPaddedAndUnpaddedText) {
  for (const char* text : {"QQ", "QQ=", "QQ=="}) {
    std::string data = "old";
    EXPECT_TRUE(Base64::Decode(text, data)) << text;
    EXPECT_EQ(data, "A") << text;
  }
  std::string data;
  EXPECT_TRUE(Base64::Decode("YWJj", data));
  EXPECT_EQ(data, "abc");
  EXPECT_TRUE(Base64::Decode("", data));
  EXPECT_EQ(data, "");
}

TEST(Base64, UrlSafeCharactersDecodeLikeStandardOnes) {
  std::string standard, urlSafe;
  ASSERT_TRUE(Base64::Decode("+/+/", standard));
  ASSERT_TRUE(Base64::Decode("-_-_", urlSafe));
  EXPECT_EQ(standard, urlSafe);
  EXPECT_EQ(standard, std::string("\xfb\xff\xbf"));
  ASSERT_TRUE(Base64::Decode("QQ..", urlSafe));
  EXPECT_EQ(urlSafe, "A");
}

TEST(Base64, RejectsInvalidTextWithWarningAndKeepsOutput) {
  for (const char* text : {"Q", "QQ Q", "QUJD\n", "Q===", "QQ=Q", "QUJDR", "*ABC", "QQ==\r"}) {
    SCOPED_TRACE(text);
    std::string data = "unchanged";
    qzrpc_test::LogCapture log;
    EXPECT_FALSE(Base64::Decode(text, data));
    EXPECT_EQ(data, "unchanged");
    const std::string out = log.Take();
    EXPECT_NE(out.find("WARN"), std::string::npos);
    EXPECT_NE(out.find("No valid base64 encoded string: \n"), std::string::npos) << out;
    // A log line shows a carriage return as \x0D.
    std::string shown = text;
    if (const size_t cr = shown.find('\r'); cr != std::string::npos) shown.replace(cr, 1, "\\x0D");
    EXPECT_NE(out.find(shown), std::string::npos) << out;
  }
}
