#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <type_traits>

#include "ExactBuffer.h"
#include "common/UTL_Parse.h"

using TestSupport::exactText;

namespace {

// Runs a parser on a heap copy of text with nothing behind its NUL; returns the result
// and where the cursor stopped.
template <typename T, typename Parser>
int32_t parse(Parser parser, const std::string& text, T* value, ptrdiff_t* stop) {
  const auto copy = exactText(text);
  const char* cursor = copy.get();
  const int32_t result = parser(&cursor, value);
  *stop = cursor - copy.get();
  return result;
}

template <typename T>
struct Row {
  const char* text;
  int32_t ok;
  T value;
  ptrdiff_t stop;  // checked on success only
};

template <typename T, typename Parser>
void runRows(Parser parser, std::initializer_list<Row<T>> rows) {
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string("\"") + row.text + "\"");
    T value{};
    ptrdiff_t stop = -1;
    EXPECT_EQ(parse(parser, row.text, &value, &stop), row.ok);
    if (row.ok) {
      if constexpr (std::is_floating_point_v<T>) {
        EXPECT_DOUBLE_EQ(value, row.value);  // scaled by repeated multiplication
      } else {
        EXPECT_EQ(value, row.value);
      }
      EXPECT_EQ(stop, row.stop);
    }
  }
}

TEST(UtlParseLong, ReadsSignedDecimals) {
  runRows<int32_t>(UTL_PARSE_Long, {
                                       {"  -42 x", 1, -42, 5},  // cursor on the blank before x
                                       {"+7", 1, 7, 2},
                                       {"-+7", 0, 0, 0},
                                       {"1-2", 0, 0, 0},
                                       {"12-", 0, 0, 0},
                                       {"--1", 0, 0, 0},
                                       {"-", 0, 0, 0},
                                       {"12 -3", 1, 12, 2},
                                       {"2147483647", 1, INT32_MAX, 10},
                                       {"2147483648", 0, 0, 0},
                                       {"-2147483648", 1, INT32_MIN, 11},
                                       {"-2147483649", 0, 0, 0},
                                       {"99999999999", 0, 0, 0},
                                       {"0042z", 1, 42, 4},
                                       {"", 0, 0, 0},
                                       {"   ", 0, 0, 0},
                                       {"x1", 0, 0, 0},
                                   });
}

TEST(UtlParseULong, ReadsUnsignedDecimals) {
  runRows<uint32_t>(UTL_PARSE_ULong, {
                                         {"4294967295", 1, 4294967295u, 10},
                                         {"4294967296", 0, 0, 0},
                                         {"4294967300", 0, 0, 0},
                                         {"-1", 0, 0, 0},
                                         {"+5", 1, 5, 2},
                                         {"5+", 0, 0, 0},
                                         {"++5", 0, 0, 0},
                                         {" 42abc", 1, 42, 3},
                                         {"+", 0, 0, 0},
                                     });
}

TEST(UtlParseHex, ReadsUpToThirtyTwoBits) {
  runRows<uint32_t>(UTL_PARSE_Hex, {
                                       {"0x1f", 1, 31, 4},
                                       {"FFFFFFFF", 1, 0xFFFFFFFFu, 8},
                                       {"100000000", 0, 0, 0},  // nine significant digits
                                       {"000000001", 1, 1, 9},  // leading zeros are not significant
                                       {"0x", 0, 0, 0},
                                       {"  aB:", 1, 0xAB, 4},
                                       {"0X1f", 1, 0, 1},  // only a lower-case x makes a prefix
                                       {"g", 0, 0, 0},
                                   });
}

TEST(UtlParseDouble, ReadsDecimalNumbersWithExponent) {
  runRows<double>(UTL_PARSE_Double, {
                                        {"1.5e3", 1, 1500.0, 5},
                                        {"-0.25", 1, -0.25, 5},
                                        {".5", 1, 0.5, 2},
                                        {"  +3;", 1, 3.0, 4},
                                        {"1E2", 1, 100.0, 3},
                                        {"2e-2", 1, 0.02, 4},
                                        {"12abc", 1, 12.0, 2},
                                        {"1e-400", 1, 0.0, 6},
                                        {"1e", 0, 0, 0},
                                        {"1.2.3", 0, 0, 0},
                                        {"e5", 0, 0, 0},
                                        {".", 0, 0, 0},
                                        {"-", 0, 0, 0},
                                        {"3-", 0, 0, 0},
                                        {"1e5-", 0, 0, 0},
                                        {"1e+-5", 0, 0, 0},
                                        {"1ee5", 0, 0, 0},
                                        {"1e5.0", 0, 0, 0},
                                        {"1e400", 0, 0, 0},  // beyond a double: refused, not infinity
                                        {"1e99999999999999999999", 0, 0, 0},
                                    });
  double value = 1;
  ptrdiff_t stop = 0;
  ASSERT_EQ(parse(UTL_PARSE_Double, "-0", &value, &stop), 1);
  EXPECT_TRUE(std::signbit(value));
  const std::string manyZeros = "0." + std::string(100000, '0') + "1";
  EXPECT_EQ(parse(UTL_PARSE_Double, manyZeros, &value, &stop), 1);
  EXPECT_EQ(value, 0.0);
}

TEST(UtlParseMacAddress, ReadsSixTwoDigitGroupsAndClassifies) {
  struct MacRow {
    const char* text;
    int32_t ok;
    uint8_t kind;
    uint8_t first;
  };
  const MacRow rows[] = {
      {"00:00:00:00:00:00", 1, 1, 0x00}, {"01:00:5E:00:00:01", 1, 2, 0x01}, {"00:1A:2B:3C:4D:5E", 1, 0, 0x00},
      {"0:1:2:3:4:5", 0, 0, 0},          {"00:1A:2B:3C:4D", 0, 0, 0},       {"00:1A:2B:3C:4D:", 0, 0, 0},
      {"00:1A:2B:3C:4D:5", 0, 0, 0},     {"001A2B3C4D5E", 0, 0, 0},         {"00-1A-2B-3C-4D-5E", 0, 0, 0},
      {"100:1A:2B:3C:4D:5E", 0, 0, 0},  // a group above 255
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    const auto copy = exactText(row.text);
    const char* cursor = copy.get();
    uint8_t address[6] = {};
    uint8_t kind = 9;
    EXPECT_EQ(UTL_PARSE_MacAddress(&cursor, address, &kind), row.ok);
    if (row.ok) {
      EXPECT_EQ(kind, row.kind);
      EXPECT_EQ(address[0], row.first);
      EXPECT_EQ(*cursor, '\0');
    }
  }
}

TEST(UtlParseIpAddress, ReadsFourDottedBytes) {
  runRows<uint32_t>(UTL_PARSE_IpAddress, {
                                             {"192.168.1.10", 1, 0xC0A8010Au, 12},
                                             {"10. 0.0.1 x", 1, 0x0A000001u, 9},  // blanks before a number
                                             {"10.0.0.256", 0, 0, 0},
                                             {"10.0.0", 0, 0, 0},
                                             {"10 .0.0.1", 0, 0, 0},
                                             {"10..0.1", 0, 0, 0},
                                         });
}

TEST(UtlParse, RefusesMissingAndEmptyTexts) {
  int32_t l = 0;
  uint32_t u = 0;
  double d = 0;
  uint8_t mac[6];
  uint8_t kind = 0;
  EXPECT_EQ(UTL_PARSE_Long(nullptr, &l), 0);
  const char* none = nullptr;
  EXPECT_EQ(UTL_PARSE_ULong(&none, &u), 0);
  EXPECT_EQ(UTL_PARSE_Hex(&none, &u), 0);
  EXPECT_EQ(UTL_PARSE_Double(&none, &d), 0);
  EXPECT_EQ(UTL_PARSE_MacAddress(&none, mac, &kind), 0);
  EXPECT_EQ(UTL_PARSE_IpAddress(&none, &u), 0);
  const char* empty = "";
  EXPECT_EQ(UTL_PARSE_Double(&empty, &d), 0);
  EXPECT_EQ(UTL_PARSE_IpAddress(&empty, &u), 0);
}

TEST(UtlParse, ReadsSeveralItemsFromOneText) {
  const char* cursor = " 12 -3 0x1F 2.5";
  int32_t a = 0;
  int32_t b = 0;
  uint32_t c = 0;
  double d = 0;
  ASSERT_EQ(UTL_PARSE_Long(&cursor, &a), 1);
  ASSERT_EQ(UTL_PARSE_Long(&cursor, &b), 1);
  ASSERT_EQ(UTL_PARSE_Hex(&cursor, &c), 1);
  ASSERT_EQ(UTL_PARSE_Double(&cursor, &d), 1);
  EXPECT_EQ(a, 12);
  EXPECT_EQ(b, -3);
  EXPECT_EQ(c, 0x1Fu);
  EXPECT_EQ(d, 2.5);
  EXPECT_EQ(*cursor, '\0');
}

}  // namespace
