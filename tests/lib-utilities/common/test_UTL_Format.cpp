#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "ExactBuffer.h"
#include "common/UTL_Format.h"

using TestSupport::ExactBuffer;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// Each row runs on a heap buffer of exactly its capacity; a failing row must leave
// the empty text (or, for capacity 0, nothing at all).
template <typename Call>
void expectFormat(uint32_t capacity, const char* expected, Call call) {
  SCOPED_TRACE(testing::Message() << "capacity " << capacity << ", expected \"" << expected << "\"");
  ExactBuffer<> out(capacity == 0 ? 1 : capacity);
  const uint32_t length = call(out.get(), capacity);
  EXPECT_EQ(length, std::strlen(expected));
  if (capacity == 0) {
    EXPECT_TRUE(out.untouched());
  } else {
    EXPECT_EQ(out.text(), expected);
  }
}

struct LongRow {
  int32_t value;
  uint32_t capacity;
  const char* text;
};

TEST(UtlFormatLong, WritesDecimalDigitsOrTheEmptyText) {
  const LongRow rows[] = {
      {-42, 4, "-42"},
      {-42, 3, ""},  // one byte too small
      {0, 2, "0"},
      {0, 1, ""},
      {7, 0, ""},
      {1000000000, 11, "1000000000"},
      {1000000000, 10, ""},
      {INT32_MAX, 11, "2147483647"},
      {INT32_MIN, 12, "-2147483648"},  // magnitude taken unsigned
      {-5, 1, ""},
  };
  for (const auto& row : rows) {
    expectFormat(row.capacity, row.text,
                 [&](char* out, uint32_t capacity) { return UTL_FORMAT_Long(out, row.value, capacity); });
  }
}

TEST(UtlFormatULong, WritesTheWholeUnsignedRange) {
  expectFormat(11, "4294967295", [](char* out, uint32_t c) { return UTL_FORMAT_ULong(out, 4294967295u, c); });
  expectFormat(10, "", [](char* out, uint32_t c) { return UTL_FORMAT_ULong(out, 4294967295u, c); });
  // Eight bytes hold seven digits: an eight-digit number gives nothing.
  expectFormat(8, "1234567", [](char* out, uint32_t c) { return UTL_FORMAT_ULong(out, 1234567, c); });
  expectFormat(8, "", [](char* out, uint32_t c) { return UTL_FORMAT_ULong(out, 12345678, c); });
}

TEST(UtlFormatHex, WritesExactlyTheRequestedDigits) {
  struct Row {
    uint32_t value;
    uint32_t capacity;
    uint32_t digits;
    bool prefix;
    const char* text;
  };
  const Row rows[] = {
      {0x1A2B, 5, 2, true, "0x2B"},
      {0x1A2B, 4, 2, true, ""},  // one byte too small
      {0x1A2B, 2, 0, false, "B"},
      {0x1A2B, 9, 8, false, "00001A2B"},
      {0xDEADBEEF, 11, 12, true, "0xDEADBEEF"},  // at most 8 digits
      {0xAB, 0, 1, false, ""},
  };
  for (const auto& row : rows) {
    expectFormat(row.capacity, row.text, [&](char* out, uint32_t capacity) {
      return UTL_FORMAT_Hex(out, row.value, capacity, row.digits, row.prefix);
    });
  }
}

struct DoubleRow {
  double value;
  int32_t places;
  uint32_t capacity;
  const char* text;
};

TEST(UtlFormatDouble, WritesFixedPointTexts) {
  const double nan = std::nan("");
  const DoubleRow rows[] = {
      {3.14159, 2, 16, "3.14"},
      {-0.004, 2, 16, "0.00"},  // rounds to zero: no sign
      {2.5, 0, 16, "3"},
      {-2.5, 0, 16, "-3"},
      {99.96, 1, 16, "100.0"},
      {0.0, 3, 16, "0.000"},
      {-0.0, 1, 16, "0.0"},
      {123456.789, 3, 16, "123456.789"},
      {-1234.5678, 2, 16, "-1234.57"},
      {0.05, 1, 16, "0.1"},
      {3.7, -1, 16, "4."},  // negative places: a point and no digits
      {1e15, 0, 32, "1000000000000000"},
      {0.123456789, 10, 16, "0.1234567890"},
      {3.14159, 2, 5, "3.14"},  // the text and its NUL exactly
      {3.14159, 2, 4, ""},      // one byte too small
      {3.7, -1, 3, "4."},
      {3.7, -1, 2, ""},
      {-1.5, 1, 5, "-1.5"},
      {-1.5, 1, 4, ""},
      {-1.5, 1, 1, ""},
      {nan, 2, 16, "NaN"},
      {-nan, 2, 16, "-NaN"},
      {kInf, 2, 4, "INF"},
      {-kInf, 2, 16, "-INF"},
      {kInf, 2, 3, ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.value);
    expectFormat(row.capacity, row.text,
                 [&](char* out, uint32_t capacity) { return UTL_FORMAT_Double(out, row.places, capacity, row.value); });
  }
}

std::string capturedDoubleLog(double value, int32_t places, uint32_t capacity, uint32_t* length) {
  ExactBuffer<> out(capacity == 0 ? 1 : capacity);
  testing::internal::CaptureStdout();
  *length = UTL_FORMAT_Double(out.get(), places, capacity, value);
  return testing::internal::GetCapturedStdout();
}

TEST(UtlFormatDouble, LogsItsRefusals) {
  struct Row {
    double value;
    int32_t places;
    uint32_t capacity;
    uint32_t length;
    const char* line;
  };
  const Row rows[] = {
      {1.0, 2, 0, 0, "UTL_FORMAT_Double, bufLen == 0"},
      {1.0, 11, 32, 0, "UTL_FORMAT_Double, decPlaces > 10, decPlaces: 11"},
      {1.5, 1, 8, 3, "UTL_FORMAT_Double, bufLen < 15"},  // logged, but formatted
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    uint32_t length = 99;
    const std::string log = capturedDoubleLog(row.value, row.places, row.capacity, &length);
    EXPECT_EQ(length, row.length);
    EXPECT_NE(log.find(row.line), std::string::npos) << log;
    EXPECT_NE(log.find("FAIL"), std::string::npos) << log;
    EXPECT_NE(log.find("UTL_Format"), std::string::npos) << log;
  }
  uint32_t length = 99;
  std::string log = capturedDoubleLog(12345.678, 2, 8, &length);
  EXPECT_EQ(length, 0u);
  EXPECT_NE(log.find("UTL_FORMAT_Double, j >= bufLen - 1, bufLen: 8, value: 12345.678000, decPlaces: 2"),
            std::string::npos)
      << log;
  log = capturedDoubleLog(kInf, 2, 3, &length);
  EXPECT_NE(log.find("UTL_FORMAT_Double, !FLT64_isfinite, bufLen: 3, value: inf, decPlaces: 2"), std::string::npos)
      << log;
  log = capturedDoubleLog(1.5, 1, 16, &length);
  EXPECT_EQ(log, "");
}

TEST(UtlFormatExponent, WritesTheKvelStyle) {
  expectFormat(16, "0.000000000E+00", [](char* out, uint32_t c) { return UTL_FORMAT_Float32ToEFormatKVEL(out, c, 0); });
  expectFormat(15, "", [](char* out, uint32_t c) { return UTL_FORMAT_Float32ToEFormatKVEL(out, c, 0); });
  expectFormat(16, "1.234560000E+05",
               [](char* out, uint32_t c) { return UTL_FORMAT_Float32ToEFormatKVEL(out, c, 123456.0f); });
  expectFormat(17, "-3.906250000E-03",
               [](char* out, uint32_t c) { return UTL_FORMAT_Float32ToEFormatKVEL(out, c, -0.00390625f); });
  expectFormat(16, "", [](char* out, uint32_t c) { return UTL_FORMAT_Float32ToEFormatKVEL(out, c, -0.00390625f); });
  // Single precision shows through: 0.0025f is 0.00249999994.
  expectFormat(16, "2.499999944E-03",
               [](char* out, uint32_t c) { return UTL_FORMAT_Float32ToEFormatKVEL(out, c, 0.0025f); });
  expectFormat(16, "INF", [](char* out, uint32_t c) {
    return UTL_FORMAT_Float32ToEFormatKVEL(out, c, std::numeric_limits<float>::infinity());
  });
  expectFormat(26, "-1.00000000000000000E+000",
               [](char* out, uint32_t c) { return UTL_FORMAT_Float64ToEFormatKVEL(out, c, -1.0); });
  expectFormat(25, "", [](char* out, uint32_t c) { return UTL_FORMAT_Float64ToEFormatKVEL(out, c, -1.0); });
  expectFormat(25, "2.50000000000000000E-001",
               [](char* out, uint32_t c) { return UTL_FORMAT_Float64ToEFormatKVEL(out, c, 0.25); });
  expectFormat(25, "0.00000000000000000E+000",
               [](char* out, uint32_t c) { return UTL_FORMAT_Float64ToEFormatKVEL(out, c, 0.0); });
}

TEST(UtlFormatExponent, WritesTheGeneralStyle) {
  struct Row {
    double value;
    int32_t places;
    uint32_t capacity;
    const char* text;
  };
  const Row rows[] = {
      {1234.5, 2, 16, "1.23E3"},  // 0.5 is added, the mantissa is cut
      {0.000123, 2, 16, "1.23E-4"}, {1.25e-12, 2, 16, "1.25E-12"},
      {1250.0, 2, 16, "1.25E3"},    {-7.0, 0, 16, "-7E0"},
      {0.0, 1, 16, "0.0E0"},        {1.5e100, 1, 16, "1.5E100"},
      {1234.5, 2, 7, "1.23E3"},  // the text and its NUL exactly
      {1234.5, 2, 6, ""},           {1.0, 2, 3, ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.value);
    expectFormat(row.capacity, row.text, [&](char* out, uint32_t capacity) {
      return UTL_FORMAT_DoubleToEFormat(out, row.places, capacity, row.value);
    });
  }
}

TEST(UtlFormatDoubleToGFormatKvel, ChoosesFixedPointOrExponent) {
  struct Row {
    int32_t significant;
    double value;
    const char* text;
  };
  const Row rows[] = {
      {7, 1.5, "1.5"},
      {7, 2.0, "2.0"},
      {7, 2500000.0, "2.500000000E+06"},
      {7, 0.0, "0.0"},
      {7, -12.3456, "-12.3456"},
      {7, 999999.4, "999999.4"},
      {7, 0.001234, "0.001234"},
      {10, 2500000.0, "2.50000000000000000E+006"},
      {10, 0.25, "0.25"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.value);
    ExactBuffer<> out(32);
    EXPECT_EQ(UTL_FORMAT_DoubleToGFormatKVEL(out.get(), row.significant, row.value), std::strlen(row.text));
    EXPECT_EQ(out.text(), row.text);
  }
}

TEST(UtlFormatRoundToRange, StepsThroughTheOneTwoFiveSeries) {
  struct Row {
    bool up;
    double value;
    double expected;
  };
  const Row rows[] = {
      {true, 3, 5}, {true, 1.0, 1},      {true, 7, 10},     {false, 7, 5},           {false, 1.9, 1},
      {true, 0, 0}, {true, 0.015, 0.02}, {false, 450, 200}, {true, 2.0000000001, 2}, {false, 4.9999999999, 5},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.value);
    EXPECT_DOUBLE_EQ(UTL_FORMAT_RoundToRange(row.up, row.value), row.expected);
  }
}

TEST(UtlFormatAddresses, WritesMacAndIpTexts) {
  const uint8_t mac[] = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};
  ExactBuffer<> macText(18);
  EXPECT_EQ(UTL_FORMAT_MacAddress(macText.get(), mac), 17u);
  EXPECT_EQ(macText.text(), "00:1A:2B:3C:4D:5E");

  const uint32_t address = 0xC0A8010A;
  ExactBuffer<> ip(16);
  EXPECT_EQ(UTL_FORMAT_IpAddress(ip.get(), &address, false), 12u);
  EXPECT_EQ(ip.text(), "192.168.1.10");
  EXPECT_EQ(UTL_FORMAT_IpAddress(ip.get(), &address, true), 15u);
  EXPECT_EQ(ip.text(), "192.168.001.010");
  const uint32_t zero = 0;
  EXPECT_EQ(UTL_FORMAT_IpAddress(ip.get(), &zero, false), 7u);
  EXPECT_EQ(ip.text(), "0.0.0.0");
}

TEST(UtlFormatLatin9, ConvertsToAndFromUtf8) {
  std::string result = "old";
  UTL_FORMAT_ConvertStringLatin9ToUTF8(result, "A\xA4z", 3);
  EXPECT_EQ(result,
            "A\xE2\x82\xAC"
            "z");
  UTL_FORMAT_ConvertStringLatin9ToUTF8(result, "A\xA4z", 2);
  EXPECT_EQ(result, "A\xE2\x82\xAC");
  const std::string many(500, 'x');
  UTL_FORMAT_ConvertStringLatin9ToUTF8(result, many.c_str(), 500);
  EXPECT_EQ(result, std::string(400, 'x'));

  UTL_FORMAT_ConvertStringUTF8ToLatin9(result,
                                       "\xE2\x82\xAC"
                                       "uro");
  EXPECT_EQ(result, "\xA4uro");
  UTL_FORMAT_ConvertStringUTF8ToLatin9(result, many.c_str());
  EXPECT_EQ(result, std::string(39, 'x'));
}

TEST(UtlFormatPrintf, WritesAtMost127Characters) {
  ExactBuffer<> out(128);
  EXPECT_EQ(UTL_FORMAT_Printf(out.get(), "%d-%s", 7, "x"), 3);
  EXPECT_EQ(out.text(), "7-x");
  const std::string many(200, 'y');
  EXPECT_EQ(UTL_FORMAT_Printf(out.get(), "%s", many.c_str()), 200);
  EXPECT_EQ(out.text(), std::string(127, 'y'));
}

TEST(UtlFormatSmallConversions, SecondsPercentAndUnitCodes) {
  EXPECT_EQ(UTL_SecondsToMiliSeconds(3), 3000);
  EXPECT_EQ(UTL_SecondsToMiliSeconds(-4000000), -4000000000LL);
  EXPECT_DOUBLE_EQ(UTL_ConvertToPercent(50, 200, 0.1), 25.0);
  EXPECT_DOUBLE_EQ(UTL_ConvertToPercent(1, 3, 0.01), 33.33);
  EXPECT_DOUBLE_EQ(UTL_ConvertToPercent(7.5, 0.0, 0.1), 7.5);  // no reference: unchanged
  const uint32_t codes[][2] = {{0, 2}, {1, 3}, {2, 4}, {3, 1}, {4, 0}, {5, 4}, {1000, 4}};
  for (const auto& row : codes) EXPECT_EQ(UTL_CovertWeightUnitValue(row[0]), row[1]) << row[0];
}

}  // namespace

namespace {

TEST(UtlFormatNames, AreReachableThroughTheUtilitiesNamespaceToo) {
  char out[8];
  EXPECT_EQ(Utilities::UTL_FORMAT_ULong(out, 42, sizeof out), 2u);
  EXPECT_STREQ(out, "42");
}

}  // namespace
