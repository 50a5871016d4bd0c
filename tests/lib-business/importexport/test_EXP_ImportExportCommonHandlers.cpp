// The value forms of the settings file and the checks of imported weights, on the
// fixture's balance: weighing range 0 to 220 g, two decimal places.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "BalanceSettingsRecords.h"
#include "ImportExportFixture.h"
#include "SecretScan.h"
#include "WeighingFixture.h"
#include "balance/applications/ADP_TestPointRecords.h"
#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/applications/piececounting/APP_PieceReference.h"
#include "common/UTL_Base64.h"
#include "xml/UTL_XmlDoc.h"

namespace BusinessTest {
namespace {

using BalanceBusiness::APP_CountingReferenceInfo_ST;
using BalanceBusiness::APP_TargetTolerancesData_ST;
using BalanceBusiness::CFG_Test_Weight_ST;
using Utilities::UTL_XmlDoc_C;
using Utilities::UTL_XmlNode_C;
using Handlers = BalanceBusiness::EXP_ImportExportCommonHandlers_C;

// The numbers are those that the unit names read as further down. Percent stands for a unit that
// cannot be turned into grams, so a value in it counts as no weight.
constexpr uint32_t kGram = 0;
constexpr uint32_t kKilogram = 1;
constexpr uint32_t kPercent = 27;

// Adds nothing to the fixture and only gives the tests their own suite name. The handlers are
// called without an object, so the decimal places and the export key set in a test apply to every
// later call until they are changed.
class CommonHandlers : public ImportExportFixture {};

TEST_F(CommonHandlers, BooleansAreOneAndZeroAndOnlyTheExactOneReadsTrue) {
  EXPECT_TRUE(Handlers::stringValueToBool("1"));
  // Nothing is trimmed or interpreted: a blank behind the 1 already makes it false. Numbers are
  // read less strictly, as the next test allows white space around them.
  for (const char* text : {"true", "01", "1 ", "", "0", "2"}) EXPECT_FALSE(Handlers::stringValueToBool(text)) << text;
  EXPECT_EQ(Handlers::boolValueToString(true), "1");
  EXPECT_EQ(Handlers::boolValueToString(false), "0");
}

TEST_F(CommonHandlers, IntegersAreDecimalIn32BitsOrNothing) {
  // White space around the number and one sign are allowed, and the rest must be digits to the
  // end. The pairs at both ends of the 32-bit range show that a value one step beyond is refused
  // and not wrapped.
  struct Row {
    const char* text;
    bool ok;
    int32_t value;
  };
  const Row rows[] = {
      {"12", true, 12},
      {" -7\n\t", true, -7},
      {"+5", true, 5},
      {"2147483647", true, 2147483647},
      {"-2147483648", true, std::numeric_limits<int32_t>::min()},
      {"2147483648", false, 0},
      {"-2147483649", false, 0},
      {"", false, 0},
      {"  ", false, 0},
      {"1.5", false, 0},
      {"12abc", false, 0},
      {"+-1", false, 0},
      {"-+1", false, 0},
      {"0x10", false, 0},
      {"1 2", false, 0},
      {"99999999999999999999", false, 0},
  };
  for (const Row& row : rows) {
    // Preset to a number that no row expects, so a failed read that wrote a 0 or a part such as
    // the 12 of "12abc" would be seen.
    int32_t value = 4242;
    EXPECT_EQ(Handlers::stringValueToInt(row.text, value), row.ok) << row.text;
    EXPECT_EQ(value, row.ok ? row.value : 4242) << row.text;
  }
}

TEST_F(CommonHandlers, AnIntegerElementThatIsMissingOrNoNumberLeavesTheValue) {
  UTL_XmlDoc_C wrapper;
  ASSERT_TRUE(wrapper.loadContent("<r><A>17</A><B>x</B></r>", false));
  UTL_XmlNode_C root;
  ASSERT_TRUE(wrapper.GetRootNode(root));
  // The value starts as 3, becomes 17 from A, and stays 17 when B is no number and C is missing. A
  // caller can therefore put its default in first and read over it.
  int32_t value = 3;
  EXPECT_TRUE(Handlers::readIntNode(root, "A", value));
  EXPECT_EQ(value, 17);
  EXPECT_FALSE(Handlers::readIntNode(root, "B", value));
  EXPECT_FALSE(Handlers::readIntNode(root, "C", value));
  EXPECT_EQ(value, 17);
}

TEST_F(CommonHandlers, TextsAreCutAtAWholeCharacterAndTheRestZeroed) {
  // The field keeps one byte for the closing zero, so 5 bytes hold 4 of text. "abc" and a
  // character of two bytes would need 5, and the character is dropped whole, since half of it
  // would be invalid UTF-8. With 6 bytes, 1 + 3 fit and the next 3 don't.
  struct Row {
    std::string text;
    size_t size;
    std::string kept;
  };
  const Row rows[] = {
      {"abc", 8, "abc"},
      {"abcdefgh", 8, "abcdefg"},
      {"abc\xC3\xA4", 5, "abc"},                          // ä would leave no room for the zero
      {"ab\xC3\xA4", 5, "ab\xC3\xA4"},                    // fits exactly
      {"a\xE2\x82\xAC\xE2\x82\xAC", 6, "a\xE2\x82\xAC"},  // the second € does not fit
      {"", 4, ""},
  };
  for (const Row& row : rows) {
    // Larger than the biggest size in the rows, so there is a byte behind the field to watch. The
    // fill of 0xFF makes both a missing zero and a write too far visible.
    uint8_t field[16];
    std::memset(field, 0xFF, sizeof field);
    Handlers::copyText(field, row.size, row.text);
    EXPECT_EQ(Handlers::fieldText(field, row.size), row.kept) << row.text;
    // Every byte to the end of the field must be zero, not just the first one behind the text, or
    // parts of a longer old text would stay in the record.
    for (size_t i = row.kept.size(); i < row.size; ++i) EXPECT_EQ(field[i], 0) << row.text << " byte " << i;
    EXPECT_EQ(field[row.size], 0xFF) << "written past the field";
  }
}

TEST_F(CommonHandlers, WeekdaysAreSevenBooleansMondayFirst) {
  UTL_XmlDoc_C doc;
  UTL_XmlNode_C root;
  ASSERT_TRUE(doc.setRootNode("Days", "1.0", root));
  // Bit 0 is Monday and bit 6 Sunday, so 0x41 = 64 + 1 stands for these two. All seven days are
  // written, the others with 0.
  EXPECT_TRUE(Handlers::decomposeWeekDayList(0x41, root));
  std::string text;
  ASSERT_TRUE(doc.saveToContent(text, false));
  EXPECT_NE(text.find("<Monday>1</Monday>\n\t<Tuesday>0</Tuesday>\n\t<Wednesday>0</Wednesday>\n\t<Thursday>0</Thursday>"
                      "\n\t<Friday>0</Friday>\n\t<Saturday>0</Saturday>\n\t<Sunday>1</Sunday>"),
            std::string::npos)
      << text;
  EXPECT_EQ(Handlers::getWeekDayList(root), 0x41);

  UTL_XmlDoc_C only;
  // The days are found by name, so Sunday may come first, and a missing day counts as off. Friday
  // says "true", which is not the exact "1"; if it counted, bit 4 would be set and the result
  // would be 0x51.
  ASSERT_TRUE(only.loadContent("<Days><Sunday>1</Sunday><Monday>1</Monday><Friday>true</Friday></Days>", false));
  ASSERT_TRUE(only.GetRootNode(root));
  EXPECT_EQ(Handlers::getWeekDayList(root), 0x41);
}

TEST_F(CommonHandlers, UnitNamesReadAsTheirNumbers) {
  // 25 is the answer for each name that is not known, the empty one included. Leading blanks are
  // skipped, but upper and lower case matter, so "Percent" is unknown.
  struct Row {
    const char* text;
    uint32_t unit;
  };
  const Row rows[] = {{"percent", 27},  {"g", 0},           {"xyz", 25}, {"kg", 1},   {"pieces", 26},
                      {"custom_1", 28}, {"currency_2", 31}, {"", 25},    {"  mg", 3}, {"Percent", 25}};
  for (const Row& row : rows) EXPECT_EQ(Handlers::stringUnitToEnum(row.text), row.unit) << row.text;
}

TEST_F(CommonHandlers, WeightsOfAFileWithMoreDecimalPlacesAreRoundedHalfAwayFromZero) {
  // Rounding depends on the file having more places than the balance, 4 against 2. With 2 or 1, as
  // at the end of the test, it is not needed.
  Handlers::SetDecimalPlaces(4);  // the balance has 2
  EXPECT_TRUE(Handlers::DecimalPlacesNeedRound());
  EXPECT_DOUBLE_EQ(Handlers::RoundStringWeightToDouble("1.23456"), 1.23);
  EXPECT_DOUBLE_EQ(Handlers::RoundStringWeightToDouble("1.235"), 1.24);
  EXPECT_DOUBLE_EQ(Handlers::RoundStringWeightToDouble("-1.235"), -1.24);
  EXPECT_DOUBLE_EQ(Handlers::RoundStringWeightToDouble(""), 0.0);
  EXPECT_DOUBLE_EQ(Handlers::RoundStringWeightToDouble("no number"), 0.0);
  // Kilograms into grams first.
  EXPECT_DOUBLE_EQ(Handlers::RoundStringWeightToDouble("0.0012345", kKilogram), 1.23);
  // Without a factor to grams the result is 0, the same as for text that is no number, so a caller
  // cannot tell these cases apart by the value.
  EXPECT_DOUBLE_EQ(Handlers::RoundStringWeightToDouble("5", kPercent), 0.0);  // no factor
  // The string form writes the places of the balance but leaves an empty text empty, where the
  // form above that gives a double turns it into 0.
  EXPECT_EQ(Handlers::RoundStringWeightToString("1.23456", kGram), "1.23");
  EXPECT_EQ(Handlers::RoundStringWeightToString("", kGram), "");
  // Plain reading ignores the places set above and returns the number unrounded.
  EXPECT_DOUBLE_EQ(Handlers::stringValueToDouble(" 1.23456"), 1.23456);

  Handlers::SetDecimalPlaces(2);
  EXPECT_FALSE(Handlers::DecimalPlacesNeedRound());
  Handlers::SetDecimalPlaces(1);
  EXPECT_FALSE(Handlers::DecimalPlacesNeedRound());
}

TEST_F(CommonHandlers, WeightsAreCheckedAgainstTheWeighingRange) {
  // The text is turned into grams before it is compared: 0.22 kg is 220 g and fits, 0.23 kg is 230
  // g and does not. An empty text stands for no weight given and is accepted, while a number in a
  // unit without a factor is refused.
  struct Row {
    const char* text;
    uint32_t unit;
    bool fits;
  };
  const Row rows[] = {
      {"", kGram, true},
      {"220", kGram, true},
      // Within the tolerant comparison.
      {"220.000000001", kGram, true},
      {"220.01", kGram, false},
      {"0", kGram, true},
      {"-0.01", kGram, false},
      {"0.22", kKilogram, true},
      {"0.23", kKilogram, false},
      // No factor: no weight.
      {"1", kPercent, false},
  };
  for (const Row& row : rows)
    EXPECT_EQ(Handlers::ComparativeWeightEffectiveness(row.text, row.unit), row.fits) << row.text << " " << row.unit;
  // Only the log matters here, so the result is dropped; the refusal has to leave a line with FAIL
  // and the class name.
  const std::string log = Captured([] { (void)Handlers::ComparativeWeightEffectiveness("300", kGram); });
  EXPECT_NE(log.find("FAIL EXP_ImportExportCommonHandlers:"), std::string::npos) << log;
  EXPECT_NE(log.find("return false"), std::string::npos) << log;
}

TEST_F(CommonHandlers, RoundingBringsAWeightIntoTheRangeOnlyWhenTheFileHasMorePlaces) {
  // The same text is checked twice. First it is compared as it is and is 0.004 g too heavy; with 3
  // places in the file against 2 it is rounded to 220.00 before the comparison and fits.
  EXPECT_FALSE(Handlers::ComparativeWeightEffectiveness("220.004", kGram));
  Handlers::SetDecimalPlaces(3);
  EXPECT_TRUE(Handlers::ComparativeWeightEffectiveness("220.004", kGram));
}

APP_TargetTolerancesData_ST Targets(double target, double symmetric, bool symmetricPercent, double upper,
                                    bool upperPercent, double lower, bool lowerPercent) {
  // All other fields start at zero. Each tolerance comes with its own switch for percent; in the
  // row names S is the symmetric one, U the upper and L the lower. A tolerance of 0 sets no limit
  // that could be broken.
  APP_TargetTolerancesData_ST t{};
  t.targetWeightOn = true;
  t.targetWeight = target;
  t.tolerance = symmetric;
  t.toleranceInPercent = symmetricPercent;
  t.toleranceUpper = upper;
  t.toleranceUpperInPercent = upperPercent;
  t.toleranceLow = lower;
  t.toleranceLowInPercent = lowerPercent;
  return t;
}

// Shared by the two tests of basic weighing, for targets above and below zero.
struct TargetRow {
  const char* what;
  APP_TargetTolerancesData_ST targets;
  bool accepted;
};

TEST_F(CommonHandlers, TargetsAndTolerancesOfBasicWeighingOn220Grams) {
  // A comparison with NaN is always false, so a check that only looks for values beyond a limit
  // would let it through. The rows with it, as tolerance and as target, make sure that it is
  // refused.
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  // The halves meet at 110 g. Below, a tolerance may be as large as the target itself. Above, the
  // room to the end of the range counts: 220 - 150 = 70 g, and 70 / 150 is 46.66 %, cut to 46.6,
  // so 46.7 is refused. The lower tolerance points to zero and may stay at 150 g or 100 %.
  const TargetRow rows[] = {
      // T = 100 g lies in the lower half: every tolerance by weight up to 100 g.
      {"100: S 100 g", Targets(100, 100, false, 0, false, 0, false), true},
      {"100: S 100.01 g", Targets(100, 100.01, false, 0, false, 0, false), false},
      {"100: U 100 %", Targets(100, 0, false, 100, true, 0, false), true},
      {"100: U 100.1 %", Targets(100, 0, false, 100.1, true, 0, false), false},
      {"100: L 100 g", Targets(100, 0, false, 0, false, 100, false), true},
      {"100: L 100.01 g", Targets(100, 0, false, 0, false, 100.01, false), false},
      // T = 150 g lies in the upper half: c = 70 g, p = 46.6 %.
      {"150: S 70 g", Targets(150, 70, false, 0, false, 0, false), true},
      {"150: S 70.01 g", Targets(150, 70.01, false, 0, false, 0, false), false},
      {"150: U 46.6 %", Targets(150, 0, false, 46.6, true, 0, false), true},
      {"150: U 46.7 %", Targets(150, 0, false, 46.7, true, 0, false), false},
      {"150: L 150 g", Targets(150, 0, false, 0, false, 150, false), true},
      {"150: L 150.01 g", Targets(150, 0, false, 0, false, 150.01, false), false},
      {"150: L 100 %", Targets(150, 0, false, 0, false, 100, true), true},
      {"150: S 46.7 %", Targets(150, 46.7, true, 0, false, 0, false), false},
      // The target itself, and tolerances that are no tolerance.
      {"220 g", Targets(220, 0, false, 0, false, 0, false), true},
      {"220.01 g", Targets(220.01, 0, false, 0, false, 0, false), false},
      {"-0.01 g", Targets(-0.01, 0, false, 0, false, 0, false), false},
      {"negative S", Targets(100, -1, false, 0, false, 0, false), false},
      {"NaN U", Targets(100, 0, false, nan, false, 0, false), false},
      {"NaN target", Targets(nan, 0, false, 0, false, 0, false), false},
  };
  for (const TargetRow& row : rows)
    EXPECT_EQ(Handlers::ComparativeBasicWeighingTargetEffectiveness(row.targets), row.accepted) << row.what;
}

TEST_F(CommonHandlers, ANegativeTargetLimitsTheLowerToleranceAndFreesTheUpperOne) {
  TestSupport::Balance balance;
  // The fixture's range starts at 0, where every negative target is refused. It has to reach down
  // to -220 g, and be loaded before the checks, to let -150 g in at all.
  balance.lower0 = -220.f;
  TestSupport::LoadBalance(balance);
  // The picture is mirrored: from -150 g there are 70 g left down to -220 g, so now the lower and
  // not the upper tolerance is held to 70 g or 46.6 %. The upper one leads back to zero and may be
  // 150 g or 100 %.
  const TargetRow rows[] = {
      // T = -150 g: a = 150 g in the upper half, c = 70 g, p = 46.6 %.
      {"U 150 g", Targets(-150, 0, false, 150, false, 0, false), true},
      {"U 150.01 g", Targets(-150, 0, false, 150.01, false, 0, false), false},
      {"U 100 %", Targets(-150, 0, false, 100, true, 0, false), true},
      {"L 70 g", Targets(-150, 0, false, 0, false, 70, false), true},
      {"L 70.01 g", Targets(-150, 0, false, 0, false, 70.01, false), false},
      {"L 46.6 %", Targets(-150, 0, false, 0, false, 46.6, true), true},
      {"L 46.7 %", Targets(-150, 0, false, 0, false, 46.7, true), false},
  };
  for (const TargetRow& row : rows)
    EXPECT_EQ(Handlers::ComparativeBasicWeighingTargetEffectiveness(row.targets), row.accepted) << row.what;
}

// Piece-counting settings with a reference of pieces at a piece weight in unit.
BalanceBusiness::BALTypes PieceSettings(const char* pieceWeight, uint16_t pieces, uint32_t unit,
                                        const APP_TargetTolerancesData_ST& targets) {
  BalanceBusiness::BALTypes settings{};
  APP_CountingReferenceInfo_ST reference{};
  reference.pieces = pieces;
  reference.unit = unit;
  // The rest of the field is filled with zeros. A text as long as the field or longer would be
  // left without a closing zero, so the piece weights in the rows have to stay short.
  std::strncpy(reference.pieceWeight, pieceWeight, sizeof reference.pieceWeight);
  // The two records are placed at fixed offsets of the item, 152 and 228, which must follow its
  // layout. The targets have to fit into the 76 bytes between them, or the second copy would
  // overwrite their end.
  std::memcpy(settings.bytes + 152, &targets, sizeof targets);
  std::memcpy(settings.bytes + 228, &reference, sizeof reference);
  return settings;
}

TEST_F(CommonHandlers, PieceCountingTargetsInPiecesAgainstTheLargestCount) {
  // Targets and tolerances are pieces here, and the largest count takes the place of the range:
  // 220 g / 0.01 g = 22000. For 15000 pieces 7000 are left, or 46.66 % when cut to two places. The
  // reference counts as well: 30000 pieces of 0.01 g would be 300 g and are refused.
  struct Row {
    const char* what;
    const char* pieceWeight;
    uint16_t pieces;
    APP_TargetTolerancesData_ST targets;
    bool accepted;
  };
  // w = 0.01 g on 220 g: m = 22000 pieces.
  const Row rows[] = {
      {"150 pcs: S 150", "0.01", 10, Targets(150, 150, false, 0, false, 0, false), true},
      {"150 pcs: S 151", "0.01", 10, Targets(150, 151, false, 0, false, 0, false), false},
      {"150 pcs: U 100 %", "0.01", 10, Targets(150, 0, false, 100, true, 0, false), true},
      {"15000 pcs: S 7000", "0.01", 10, Targets(15000, 7000, false, 0, false, 0, false), true},
      {"15000 pcs: S 7001", "0.01", 10, Targets(15000, 7001, false, 0, false, 0, false), false},
      {"15000 pcs: U 46.66 %", "0.01", 10, Targets(15000, 0, false, 46.66, true, 0, false), true},
      {"15000 pcs: U 46.67 %", "0.01", 10, Targets(15000, 0, false, 46.67, true, 0, false), false},
      {"15000 pcs: L 15000", "0.01", 10, Targets(15000, 0, false, 0, false, 15000, false), true},
      {"22000 pcs", "0.01", 10, Targets(22000, 0, false, 0, false, 0, false), true},
      {"22001 pcs", "0.01", 10, Targets(22001, 0, false, 0, false, 0, false), false},
      {"1e300 pcs", "0.01", 10, Targets(1e300, 0, false, 0, false, 0, false), false},
      {"reference 300 g", "0.01", 30000, Targets(150, 0, false, 0, false, 0, false), false},
      {"w in kg", "0.00001", 10, Targets(150, 0, false, 0, false, 0, false), true},
      // A piece weight of nothing counts nothing: |upper| / w would be no number.
      {"w 0", "0", 10, Targets(150, 0, false, 0, false, 0, false), false},
      {"w empty", "", 10, Targets(150, 0, false, 0, false, 0, false), false},
      {"w NaN", "nan", 10, Targets(150, 0, false, 0, false, 0, false), false},
      {"w negative", "-0.01", 10, Targets(150, 0, false, 0, false, 0, false), false},
  };
  for (const Row& row : rows) {
    // The row's name picks the unit, so this row must keep its exact text. 0.00001 kg is 0.01 g;
    // read as grams it would be a thousand times lighter.
    const bool kilograms = std::strcmp(row.what, "w in kg") == 0;
    const BalanceBusiness::BALTypes settings =
        PieceSettings(row.pieceWeight, row.pieces, kilograms ? kKilogram : kGram, row.targets);
    EXPECT_EQ(Handlers::ComparativePieceCountingWeightEffectiveness(settings), row.accepted) << row.what;
  }
  // A unit without a factor, or a custom unit whose factor is no number, infinite or
  // negative, gives no piece weight either.
  EXPECT_FALSE(Handlers::ComparativePieceCountingWeightEffectiveness(
      PieceSettings("0.01", 10, kPercent, Targets(150, 0, false, 0, false, 0, false))));
  // The number that the name "custom_1" reads as.
  constexpr uint32_t kCustom1 = 28;
  for (double factor : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), -1.0}) {
    Utilities::WP_DATA_tM22 custom{};
    custom.kind = 1;
    custom.factor = factor;
    custom.readability = 0.01;
    std::memcpy(custom.text, "nanu", 4);
    // The unit module accepts each of these factors, so nothing before the piece-counting check
    // stops them. It has to notice by itself that the piece weight in grams is not a finite
    // positive number.
    ASSERT_TRUE(PlatformCore::WP_WeighingUnit_I::SetCustomUnitSpecs(kCustom1, &custom));
    EXPECT_FALSE(Handlers::ComparativePieceCountingWeightEffectiveness(
        PieceSettings("0.01", 10, kCustom1, Targets(150, 0, false, 0, false, 0, false))))
        << factor;
  }
}

CFG_Test_Weight_ST SimpleWeight(const char* nominal, const char* actual) {
  CFG_Test_Weight_ST weight{};
  weight.isUsed = 1;
  weight.isSingle = 1;
  // One byte less than the field is copied into a zeroed record, so the text keeps its closing
  // zero whatever its length.
  std::strncpy(weight.nominal, nominal, sizeof weight.nominal - 1);
  std::strncpy(weight.actual, actual, sizeof weight.actual - 1);
  return weight;
}

TEST_F(CommonHandlers, TestWeightsNeedASimpleWeightInUseWithinTheRange) {
  CFG_Test_Weight_ST weights[10] = {};
  EXPECT_FALSE(Handlers::ComparativeTestWeightEffectiveness(weights));  // nothing in use
  // In use but without the mark of a simple weight. Its weight lies well within the range, so the
  // refusal comes from the missing simple weight and not from the number.
  weights[3].isUsed = 1;                                                // a combined weight only
  std::strcpy(weights[3].combinedNominal, "100.004");
  EXPECT_FALSE(Handlers::ComparativeTestWeightEffectiveness(weights));

  // The nominal weight of 200 g fits and the actual one of 230 g does not; one of the two outside
  // the range is enough for a refusal. Entry 3 stays in use through all the calls that follow.
  weights[1] = SimpleWeight("200", "230");
  EXPECT_FALSE(Handlers::ComparativeTestWeightEffectiveness(weights));
  weights[1] = SimpleWeight("200", "200.0041");
  EXPECT_TRUE(Handlers::ComparativeTestWeightEffectiveness(weights));
  EXPECT_STREQ(weights[1].actual, "200.0041");  // the file has no more places than the balance

  // With more places in the file than on the balance, the check also rewrites the texts in the
  // array. "200.0041" becomes "200.00" and "200" is written out as "200.00", so a caller must
  // store the array after the check and not before.
  Handlers::SetDecimalPlaces(4);
  EXPECT_TRUE(Handlers::ComparativeTestWeightEffectiveness(weights));
  EXPECT_STREQ(weights[1].nominal, "200.00");
  EXPECT_STREQ(weights[1].actual, "200.00");
  // The combined weight is rounded along with the others, although it does not count as the simple
  // weight that the check asks for.
  EXPECT_STREQ(weights[3].combinedNominal, "100.00");
  EXPECT_EQ(weights[0].nominal[0], '\0');  // not in use: untouched
}

std::string Encrypted(const std::string& password) {
  // Starts zeroed, and copyText cuts a password that is too long for the field, so what is
  // encrypted always ends with a zero.
  uint8_t field[Handlers::kPasswordFieldSize] = {};
  Handlers::copyText(field, sizeof field, password);
  char text[Handlers::kEncryptedCodeSize];
  EXPECT_TRUE(Handlers::generateEncryptedCode(field, text, sizeof text));
  return text;
}

std::string Decrypted(const std::string& text) {
  uint8_t field[Handlers::kPasswordFieldSize];
  // The field is filled with 0xAA before the call, so bytes the decryption leaves alone would show
  // up in the text. The result is ignored on purpose: this helper also serves the texts that
  // cannot be read, for which only the content of the field counts.
  std::memset(field, 0xAA, sizeof field);
  (void)Handlers::generateDecryptedCode(text.c_str(), field);
  EXPECT_EQ(field[Handlers::kPasswordFieldSize - 1], 0);
  return Handlers::fieldText(field, sizeof field);
}

// The file carries one block, 24 characters: a longer password comes back as its first
// 16 bytes. The several blocks of earlier builds' files still read back whole.
TEST_F(CommonHandlers, ThePasswordTravelsAsItsFirstBlockAndOldFilesStillRead) {
  const std::string sixteen = "Sixteen bytes ok";
  const std::string twenty = "twenty characters 20";
  const std::string longest(88, 'p');
  // Made known as secrets before the first of them is encrypted.
  for (const std::string* password : {&sixteen, &twenty, &longest})
    TestSupport::RegisterSecret("file-share password", *password);
  struct Row {
    std::string password;
    std::string back;
  };
  const Row rows[] = {{"", ""},
                      {"a", "a"},
                      {sixteen, sixteen},
                      {sixteen + "!", sixteen},
                      {twenty, twenty.substr(0, 16)},
                      {longest, longest.substr(0, 16)}};
  for (const Row& row : rows) {
    const std::string text = Encrypted(row.password);
    // The length is 24 for each row, the empty password included, because a whole block of 16
    // bytes is always encrypted: 6 groups of 4 Base64 characters.
    EXPECT_EQ(text.size(), 24u) << row.password;
    EXPECT_EQ(Decrypted(text), row.back);
  }
  // Bytes after the password's end are not carried, whatever the field holds there.
  uint8_t field[Handlers::kPasswordFieldSize];
  std::memset(field, 'x', sizeof field);
  // Three bytes are copied, the last being the closing zero, and the x's behind it stay. The text
  // must equal that of a clean field, so what remains of a longer password stored earlier cannot
  // get into the file.
  std::memcpy(field, "ab", 3);
  char text[Handlers::kEncryptedCodeSize];
  ASSERT_TRUE(Handlers::generateEncryptedCode(field, text, sizeof text));
  EXPECT_EQ(std::string(text), Encrypted("ab"));

  TestSupport::RegisterSecret("file-share password", SharePassword());
  EXPECT_EQ(Decrypted(kOldFormSharePassword), SharePassword());
  // Texts of other forms leave the field empty.
  for (const char* other : {"", "abc", "QUJD", "%%%%", "AAAAAAAAAAAAAAAAAAAAAAA="})
    EXPECT_EQ(Decrypted(other), "") << other;
  // This is well-formed Base64, unlike some of the texts above, but 132 characters give 99 bytes,
  // which is no whole number of 16-byte blocks.
  const std::string tooLong(132, 'A');
  EXPECT_EQ(Decrypted(tooLong), "");
  // One byte too few: the text has 24 characters and needs a 25th for the closing zero. The call
  // has to fail and not hand back a text that is cut or has no end.
  char small[24];
  std::memset(field, 0, sizeof field);
  EXPECT_FALSE(Handlers::generateEncryptedCode(field, small, sizeof small));
}

TEST_F(CommonHandlers, TheFieldIsAes128EcbUnderTheExportKeyInBase64) {
  // The AES-128 example of NIST SP 800-38A (F.1.1), a block without a zero byte.
  const Handlers::ExportKey key{0x2b, 0x7e, 0x15, 0x16, 0x28, 0xae, 0xd2, 0xa6,
                                0xab, 0xf7, 0x15, 0x88, 0x09, 0xcf, 0x4f, 0x3c};
  TestSupport::RegisterSecret("test export key", std::string(key.begin(), key.end()));
  // A password ends at its first zero byte. A block that contained one would be cut there on its
  // way through fieldText and copyText and could not give the expected cipher text.
  const uint8_t plain[16] = {0x6b, 0xc1, 0xbe, 0xe2, 0x2e, 0x40, 0x9f, 0x96,
                             0xe9, 0x3d, 0x7e, 0x11, 0x73, 0x93, 0x17, 0x2a};
  const uint8_t cipher[16] = {0x3a, 0xd7, 0x7b, 0xb4, 0x0d, 0x7a, 0x36, 0x60,
                              0xa8, 0x9e, 0xca, 0xf3, 0x24, 0x66, 0xef, 0x97};
  // Room for the 24 characters of one encoded block and the closing zero.
  char expected[25];
  uint32_t length = 0;
  ASSERT_EQ(Utilities::UTL_BASE64_Encode(expected, cipher, sizeof expected, 16, &length), 1);
  // The zeros behind the 16 copied bytes end the text, so fieldText returns exactly the one block.
  uint8_t field[Handlers::kPasswordFieldSize] = {};
  std::memcpy(field, plain, sizeof plain);

  // Made under the key in force before the change, and needed twice below: it must not read back
  // under the new key and must read back again after the reset.
  const std::string before = Encrypted(Handlers::fieldText(field, sizeof field));
  Handlers::SetExportKey(key);
  EXPECT_EQ(Encrypted(Handlers::fieldText(field, sizeof field)), expected);
  EXPECT_NE(Decrypted(before), Handlers::fieldText(field, sizeof field));  // another key
  // The key belongs to the class and not to this test, so without the reset it would stay in force
  // for the tests that follow.
  Handlers::ResetExportKey();
  EXPECT_EQ(Decrypted(before), Handlers::fieldText(field, sizeof field));
}

}  // namespace
}  // namespace BusinessTest
