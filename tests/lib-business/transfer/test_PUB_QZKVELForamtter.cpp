// The host channel's weight lines, byte for byte: the balance's own weight line, the
// continuous formats one and two and the Dazudorez records of 16 and 22 bytes.

#include <gtest/gtest.h>

#include <string>

#include "TransferFixture.h"
#include "balance/publish/transfer/PUB_QZKVELForamtter.h"

namespace BusinessTest {
namespace {

using BalanceBusiness::PUB_QZKVELForamtter_C;
using F = PUB_QZKVELForamtter_C;

class QZKVELLines : public TransferFixture {};

TEST_F(QZKVELLines, KvelAndContinuousFormats) {
  struct Case {
    const char* name;
    Utilities::WP_WEIGHT_tWeight weight;
    bool valid;
    std::string kvel, marker, one, two;
  };
  const Case cases[] = {
      {"stable", Weight(12.345), true, "S S     12.345 g", "SM *     12.345 g", "S_     12.345 g", "S_     12.345 g"},
      {"not stable", Weight(12.345, false), true, "S D     12.345 g", "SM *     12.345 g", "SD    12.345 g",
       "SD     12.345 g"},
      {"tared net weight is still a value", Weight(12.345, true, 5, 1), true, "S S     12.345 g", "SM *     12.345 g",
       "S_     12.345 g", "S_     12.345 g"},
      {"negative", Weight(-1.5), true, "S S     -1.500 g", "SM *     -1.500 g", "S_     -1.500 g", "S_     -1.500 g"},
      {"not valid", Weight(12.345), false, "S I", "S I", "SI", "SI"},
      {"underload", Weight(-300, true, 1), true, "S -", "S -", "SI-", "SI-"},
      {"underload 2", Weight(-300, true, 2), true, "S -", "S -", "SI-", "SI-"},
      {"overload", Weight(300, true, 3), true, "S +", "S +", "SI+", "SI+"},
      {"overload 4", Weight(300, true, 4), true, "S +", "S +", "SI+", "SI+"},
      {"no weight", Weight(0, false, 0), true, "S I", "S I", "SI", "SI"},
      {"unknown status", Weight(1, true, 9), true, "S I", "S I", "SI", "SI"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = "old";
    F::ConvertSingleWeightToQZString(c.weight, c.valid, text, false);
    EXPECT_EQ(text, c.kvel);
    F::ConvertWeightToQZKVELString(c.weight, c.valid, text, false);
    EXPECT_EQ(text, c.kvel);
    F::ConvertSingleWeightToQZString(c.weight, c.valid, text, true);
    EXPECT_EQ(text, c.marker);
    F::ConvertWeightToFormatOneString(c.weight, c.valid, text);
    EXPECT_EQ(text, c.one);
    F::ConvertWeightToFormatTwoString(c.weight, c.valid, text);
    EXPECT_EQ(text, c.two);
  }
}

TEST_F(QZKVELLines, KvelNumberWiderThanItsColumnsIsNotCut) {
  SetUnit("mg");
  std::string text;
  F::ConvertSingleWeightToQZString(Weight(12345678.901), true, text, false);
  EXPECT_EQ(text, "S S 12345678901 mg");
}

TEST_F(QZKVELLines, DazudorezRecords) {
  struct Case {
    const char* name;
    uint16_t approval;
    const char* unit;
    Utilities::WP_WEIGHT_tWeight weight;
    std::string sixteen, twentyTwo;
  };
  const Case cases[] = {
      {"stable", 0, "g", Weight(12.345), "+   12.345 g  \r\n", "N     +   12.345 g  \r\n"},
      {"negative", 0, "g", Weight(-12.345), "-   12.345 g  \r\n", "N     -   12.345 g  \r\n"},
      {"zero", 0, "g", Weight(0), "     0.000 g  \r\n", "N          0.000 g  \r\n"},
      {"not stable", 0, "g", Weight(12.345, false), "+   12.345    \r\n", "N     +   12.345    \r\n"},
      {"mode 5", 2, "g", Weight(12.345), "+  12.34[5]g  \r\n", "N     +  12.34[5]g  \r\n"},
      {"mode 8", 3, "g", Weight(12.345), "+  12.3[45]g  \r\n", "N     +  12.3[45]g  \r\n"},
      {"mode 11", 4, "g", Weight(12.345), "+  12.[345]g  \r\n", "N     +  12.[345]g  \r\n"},
      {"mode 14", 5, "g", Weight(12.345), "+  12[.345]g  \r\n", "N     +  12[.345]g  \r\n"},
      {"overload", 0, "g", Weight(300, true, 3), "     High     \r\n", "Stat        H       \r\n"},
      {"underload", 0, "g", Weight(-300, true, 2), "      Low     \r\n", "Stat        L       \r\n"},
      {"unit too long", 0, "lb:oz", Weight(12.345), "   Err 100    \r\n", "Stat     Err 100    \r\n"},
      {"number too wide", 0, "mg", Weight(1234567.89), "   Err 100    \r\n", "Stat     Err 100    \r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetApproval(c.approval);
    SetUnit(c.unit);
    std::string text = "x";
    F::ConvertWeightToSART16String(c.weight, text);
    EXPECT_EQ(text, "x" + c.sixteen);
    EXPECT_EQ(c.sixteen.size(), 16u);
    text.clear();
    F::ConvertWeightToSART22String(c.weight, text);
    EXPECT_EQ(text, c.twentyTwo);
    EXPECT_EQ(c.twentyTwo.size(), 22u);
  }
}

}  // namespace
}  // namespace BusinessTest
