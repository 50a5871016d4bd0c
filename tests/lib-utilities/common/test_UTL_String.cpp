#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "ExactBuffer.h"
#include "common/UTL_Text.h"

using TestSupport::ExactBuffer;

namespace {

TEST(UtlStringAlign, PadsLeftRightAndCentre) {
  struct Row {
    const char* text;
    uint32_t width;
    int32_t mode;
    const char* expected;
  };
  const Row rows[] = {
      {"ab", 5, 0, "ab   "},      {"ab", 5, 1, "   ab"},      {"ab", 7, 2, "   ab"},  // odd blank in front, none behind
      {"ab", 6, 2, "  ab"},       {"ab", 3, 2, "ab"},  // centre needs two more than the length
      {"abcdef", 4, 0, "abcdef"}, {"abcdef", 4, 1, "abcdef"}, {"ab", 2, 1, "ab"},
      {"", 3, 1, "   "},          {"ab", 4, -1, " ab"},  // any other mode centres
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << row.text << "/" << row.width << "/" << row.mode);
    const size_t size = std::max<size_t>(std::strlen(row.text), row.width) + 1;
    ExactBuffer<> buffer(size);
    std::strcpy(buffer.get(), row.text);
    UTL_String_Align(buffer.get(), row.width, row.mode);
    EXPECT_EQ(buffer.text(), row.expected);
  }
  char text[8] = "ab";
  UTL_String_AlignCenter(text, 7);
  EXPECT_STREQ(text, "   ab");
}

TEST(UtlStringStrncpymax, CopiesWhatFitsAndReturnsTheLength) {
  ExactBuffer<> four(4);
  EXPECT_EQ(UTL_String_strncpymax(four.get(), "abcdef", 4), 3u);
  EXPECT_EQ(four.text(), "abc");
  EXPECT_EQ(UTL_String_strncpymax(four.get(), "abc", 4), 3u);
  EXPECT_EQ(UTL_String_strncpymax(four.get(), nullptr, 4), 0u);
  EXPECT_EQ(four.text(), "");
  ExactBuffer<> none(1);
  EXPECT_EQ(UTL_String_strncpymax(none.get(), "abc", 0), 0u);
  EXPECT_TRUE(none.untouched());
  EXPECT_EQ(UTL_String_strncpymax(nullptr, "abc", 4), 0u);
}

TEST(UtlStringStrncatmax, KeepsTheWholeWithinTheCapacity) {
  ExactBuffer<> buffer(5);
  std::strcpy(buffer.get(), "ab");
  EXPECT_EQ(UTL_String_strncatmax(buffer.get(), "cdef", 5), buffer.get());
  EXPECT_EQ(buffer.text(), "abcd");
  EXPECT_EQ(UTL_String_strncatmax(buffer.get(), "x", 5), buffer.get());
  EXPECT_EQ(buffer.text(), "abcd");
  // An existing text without NUL inside the capacity is cut to capacity - 1.
  ExactBuffer<> full(4, 'z');
  UTL_String_strncatmax(full.get(), "q", 4);
  EXPECT_EQ(full.text(), "zzz");
}

TEST(UtlStringAddBackslashToQuotes, EscapesQuotesOrGivesTheEmptyText) {
  const char* source = "say \"hi";  // 7 characters, one quote: needs 7 + 2 bytes
  ExactBuffer<> fits(9);
  EXPECT_EQ(UTL_String_AddBackslashToQuotes(fits.get(), source, 9), 8u);
  EXPECT_EQ(fits.text(), "say \\\"hi");
  ExactBuffer<> small(8);  // one byte too small
  EXPECT_EQ(UTL_String_AddBackslashToQuotes(small.get(), source, 8), 0u);
  EXPECT_EQ(small.text(), "");
  EXPECT_EQ(UTL_String_AddBackslashToQuotes(fits.get(), nullptr, 9), 0u);
  EXPECT_EQ(fits.text(), "");
}

TEST(UtlStringStrcasestr, FindsThePatternIgnoringCase) {
  const char* text = "Hello World";
  EXPECT_EQ(UTL_String_strcasestr(text, "wORLD"), text + 6);
  EXPECT_EQ(UTL_String_strcasestr(text, ""), text);
  EXPECT_EQ(UTL_String_strcasestr(text, "worlds"), nullptr);
  EXPECT_EQ(UTL_String_strcasestr(text, "lo w"), text + 3);
}

TEST(UtlStringStrncpyS, CopiesOnlyWhenTheCountIsBelowTheSize) {
  char destination[4] = {'x', 'x', 'x', 'x'};
  EXPECT_EQ(UTL_String_strncpy_s(destination, 4, "abcdef", 3), destination);
  EXPECT_EQ(std::string(destination, 4), "abcx");  // no NUL added for a longer source
  EXPECT_EQ(UTL_String_strncpy_s(destination, 4, "zz", 4), nullptr);
  EXPECT_EQ(std::string(destination, 4), "abcx");
}

TEST(UtlStringToLowercase, ChangesOnlyAsciiCapitals) {
  char text[] = "AbZ9\xC4";
  EXPECT_EQ(UTL_String_to_lowercase(text), text);
  EXPECT_STREQ(text, "abz9\xC4");
}

TEST(StdStringHelpers, TrimAndSplit) {
  std::string text = " \t a b \n";
  trimLeft(text);
  EXPECT_EQ(text, "a b \n");
  trimRight(text);
  EXPECT_EQ(text, "a b");

  struct Row {
    const char* text;
    const char* delimiter;
    std::vector<std::string> parts;
  };
  const Row rows[] = {
      {"a,,b,", ",", {"a", "b"}},           {"", ",", {}},         {",,", ",", {}},
      {"a::b::::c", "::", {"a", "b", "c"}}, {"abc", ";", {"abc"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    std::vector<std::string> parts{"kept"};
    Stringsplit(row.text, row.delimiter, parts);
    std::vector<std::string> expected{"kept"};
    expected.insert(expected.end(), row.parts.begin(), row.parts.end());
    EXPECT_EQ(parts, expected);
  }
  std::vector<std::string> parts;
  Stringsplit_ByChar("x;;y", ';', parts);
  EXPECT_EQ(parts, (std::vector<std::string>{"x", "y"}));
}

TEST(StdStringHelpers, HexArrayToStringWritesLowerCasePairsWithBlanks) {
  const unsigned char bytes[] = {0x0A, 0xFF};
  EXPECT_EQ(Utilities::hexArrayToString(bytes, 2), "0a ff ");
  EXPECT_EQ(Utilities::hexArrayToString(bytes, 0), "");
}

TEST(StdStringHelpers, GetFileAllContentsEndsEveryLineWithTheGivenEnd) {
  const std::string path = testing::TempDir() + "utl_text_lines.txt";
  {
    std::ofstream file(path);
    file << "one\ntwo\nthree";
  }
  EXPECT_EQ(Utilities::getFileAllContents(path, "\r\n"), "one\r\ntwo\r\nthree\r\n");
  std::remove(path.c_str());
}

TEST(StdStringHelpers, GetFileAllContentsLogsAndGivesTheEmptyTextForAMissingFile) {
  const std::string path = testing::TempDir() + "utl_text_missing.txt";
  testing::internal::CaptureStdout();
  EXPECT_EQ(Utilities::getFileAllContents(path, "\n"), "");
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("WARN"), std::string::npos) << log;
  EXPECT_NE(log.find("can not open file: " + path), std::string::npos) << log;
}

}  // namespace
