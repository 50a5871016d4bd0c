// The blocks of the result printouts on a balance of 0.001 g readability: weight lines
// with approval brackets, application information, quality, range, identification,
// statistics, formulation and density blocks, header and footer.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "PrintoutFixture.h"
#include "WeighingFixture.h"
#include "balance/system/core/SYS_CurrentUser.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_Utilities.h"
#include "weighing/WP_BalanceMngr_C.h"
#include "weighing/WP_WeighingUnit_I.h"

namespace BusinessTest {
namespace {

using namespace BalanceBusiness;
using Weight = Utilities::WP_WEIGHT_tWeight;

// The count is unsigned, so a caller whose subtraction goes below zero asks for a huge string and
// std::string throws instead of returning a short line.
std::string Spaces(size_t n) { return std::string(n, ' '); }
// Builds one 24-column line with the label at the left edge and the value at the right: "N" and
// "12.345 g" take 1 + 8 characters, so 15 blanks go between them. Label and value together must
// not exceed 24. The sizes are bytes, so a value with a two-byte character would come out one
// column short.
std::string Pair(const std::string& label, const std::string& value) {
  return label + Spaces(24 - label.size() - value.size()) + value;
}
// A label alone on its line, padded to the full 24 columns. Formatters that leave a label unpadded
// are checked against the bare text instead.
std::string Heading(const std::string& label) { return label + Spaces(24 - label.size()); }
// The counterpart of Heading: a value alone on its line, flush with the right edge. It equals Pair
// with an empty label.
std::string Right(const std::string& value) { return Spaces(24 - value.size()) + value; }

// Byte offsets of the application settings record.
constexpr size_t kUnit = 96;
// A one-byte flag. The unit selection test sets it together with the report's info weight switch
// and then expects the "Info w." line.
constexpr size_t kInfoUnitOn = 105;
// Start of the target and tolerance record for the weighing, piece counting and check weighing
// tests. The same bytes mean something else for other applications: the dynamic weighing test puts
// its measuring time at 152.
constexpr size_t kTarget = 152;

// Test state passes through two stages. Put writes only into m_settings; Refresh then hands that
// buffer, the report switches and the running application to the singletons and makes the
// formatter read them. A test therefore sets approval, brackets and settings first, calls Refresh,
// and only then formats lines.
class PrinterBlocks : public PrintoutFixture {
 protected:
  // The base fixture is set up first, then a balance with three decimals is loaded, which is why
  // gram values here end in three decimals such as 12.345.
  void SetUp() override {
    PrintoutFixture::SetUp();
    TestSupport::Balance balance;
    balance.definitionDP = 3;
    TestSupport::LoadBalance(balance);
    TestSupport::PutElement(41022, 0, 32, "PCS", 4);  // the text of the pieces unit, 26
    // The array has no initialiser, so without this a test would hand indeterminate bytes to the
    // formatter for each offset it does not set.
    std::memset(m_settings, 0, sizeof m_settings);
    SetBrackets(false);
  }

  // Approval selection 2 is mode 5: one non-verified digit; 0 is not approved.
  static void SetApproval(uint16_t selection) {
    const uint8_t derived = 1;
    // Both elements are written before the manager is rebuilt, so that Init runs with the new
    // selection in place.
    TestSupport::PutSimple(335, 0, &selection, 2);
    TestSupport::PutSimple(610, 0, &derived, 1);
    PlatformCore::WP_BalanceMngr_C::Destroy();  // the mode is only ever raised by a selection
    PlatformCore::WP_BalanceMngr_C::Instance()->Init();
  }
  // Copies the given bytes to the front of a zeroed value and stores it in the data owner's cache
  // under the item number. The size is not checked and must fit into the bytes of BALTypes.
  static void CacheItem(uint16_t id, const void* bytes, size_t size) {
    auto value = std::make_unique<BALTypes>();
    std::memset(value->bytes, 0, sizeof value->bytes);
    std::memcpy(value->bytes, bytes, size);
    UTL_DataOwner_C::Instance()->CacheUserData(id, value.get(), static_cast<uint32_t>(size));
  }
  // Caches the bracket setting, byte 16 of item 60240. Brackets appear only when this is on and
  // the balance is approved as well; either one alone leaves the plain weight.
  static void SetBrackets(bool on) {
    uint8_t publishing[32] = {};
    publishing[16] = on ? 1 : 0;
    CacheItem(60240, publishing, sizeof publishing);
  }
  // The flag is the last of the 14 bytes of item 60027. The header's user line needs it in
  // addition to the report's own user switch.
  static void SetUserManagement(bool on) {
    uint8_t general[14] = {};
    general[13] = on ? 1 : 0;
    CacheItem(60027, general, sizeof general);
  }
  // Report switches on by byte position, an empty-line count, the settings of the
  // running application, then a refresh as a printout makes it.
  void Refresh(int application, const std::vector<size_t>& switches, uint16_t emptyLines = 0) {
    // The record starts zeroed, so a switch that is not listed is off and nothing carries over
    // from an earlier Refresh.
    APP_ReportsContextualData_ST report{};
    for (const size_t at : switches) report.bytes[at] = 1;
    // The count takes two bytes inside a byte array, so it is copied bytewise instead of being
    // written through a pointer that might be misaligned.
    std::memcpy(report.bytes + PUB_REPORT_FOOTER_EMPTY_LINE_NUMBER, &emptyLines, 2);
    UTL_DataOwner_C::Instance()->UpdatePrintParam(61600, report);
    // Maps each application type to the item holding its settings. The item numbers do not follow
    // the order of the types: type 3 uses 61108 and type 4 uses 61107.
    const std::pair<int, uint16_t> items[] = {{0, 61102}, {1, 61104}, {3, 61108},  {4, 61107},
                                              {7, 61109}, {9, 61112}, {11, 61100}, {26, 61111}};
    // Only the item of the requested application is stored. A type outside the table, such as the
    // -1 that stands for no application, stores no settings at all.
    for (const auto& [type, item] : items)
      if (type == application) CacheItem(item, m_settings, sizeof m_settings);
    // The running application is set before the configuration update, so the update works for the
    // application whose settings were just cached.
    m_standIns.runningType.store(application);
    Formatter::UpdateReportConfigurationData();
  }
  // Writes a value at a byte offset of the settings buffer. The copy is bytewise, so the offset
  // needs no alignment, but the type must be trivially copyable and offset plus size must stay
  // within 400. The formatter sees the change only after the next Refresh.
  template <typename T>
  void Put(size_t at, const T& value) {
    std::memcpy(m_settings + at, &value, sizeof value);
  }
  // Builds a weight record whose gross is net plus tare. The tare kind decides the labels: 1 gives
  // "N" and "T", 2 marks a preset tare and gives "*N" and "PT", and 0 with a zero tare leaves the
  // net without a label.
  static Weight Sample(double net, double tare, uint32_t tareKind, bool stable = true) {
    Weight weight{};
    weight.netWeight = net;
    weight.tareWeight = tare;
    weight.grossWeight = net + tare;
    weight.tareMode = tareKind;
    weight.status = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(5);
    weight.stable = stable ? 1 : 0;  // a sealed record in range, moving or not
    // Sealing comes last, once the fields are filled. The tests that overwrite the gross
    // afterwards seal the record again.
    Utilities::WP_WEIGHT_Seal(weight);
    return weight;
  }

  // Staging area for the settings of whichever application runs. Offsets are reused: 228 holds the
  // threshold of check weighing and the number of reference pieces of piece counting, so a test
  // that changes application clears the buffer first.
  uint8_t m_settings[400];
};

TEST_F(PrinterBlocks, ApprovedBracketsOnTexts) {
  // The number of bracketed digits is passed in with each row below, so the mode set here serves
  // all of them.
  SetApproval(2);
  SetBrackets(true);
  struct Row {
    const char* label;
    const char* weight;
    unsigned short digits;
    const char* expected;
  };
  // Digits are counted from the right and the decimal point is skipped: four digits of 12.345 give
  // 1(2.345), and three open the bracket just behind the point. Preset tare labels get two blanks
  // in place of the brackets, which keeps the columns aligned. A count of 0, or one larger than
  // the digits present, such as 7, leaves the text as it is.
  const Row rows[] = {
      {"N", "12.345", 1, "12.34(5) g"},  {"N", "12.345", 3, "12.(345) g"},   {"N", "12.345", 4, "1(2.345) g"},
      {"PT", "12.345", 1, "12.345   g"}, {"*PT", "12.345", 3, "12.345   g"}, {"N", "12.345", 0, "12.345 g"},
      {"N", "12.345", 7, "12.345 g"},    {"N", "12345", 2, "123(45) g"},     {"N", "D 12.345", 1, "D 12.34(5) g"},
      {"N", "12.3  ", 2, "12.3   g"},    {"N", "12 5", 2, "12.( 5) g"},
  };
  for (const Row& row : rows)
    EXPECT_EQ(Formatter::AddApprovedBrackets(row.label, row.weight, " g", row.digits), row.expected)
        << row.weight << " " << row.digits;
}

TEST_F(PrinterBlocks, WeightLines) {
  struct Row {
    const char* name;
    uint16_t approval;
    bool brackets;
    Weight weight;
    std::vector<size_t> switches;
    Lines expected;
  };
  const size_t tareGross = PUB_REPORT_TARE_GROSS_WEIGHT_ON;
  // The first three rows show that brackets need approval and setting together. With one
  // non-verified digit only the last digit is enclosed, so 12.345 becomes 12.34(5). The gross in
  // the later rows is 12.345 + 1.000 = 13.345.
  const std::vector<Row> rows = {
      {"approved, brackets on", 2, true, Sample(12.345, 1, 1), {}, {Pair("N", "12.34(5) g")}},
      {"brackets off", 2, false, Sample(12.345, 1, 1), {}, {Pair("N", "12.345 g")}},
      {"not approved", 0, true, Sample(12.345, 1, 1), {}, {Pair("N", "12.345 g")}},
      {"no tare", 2, true, Sample(12.345, 0, 0), {}, {Pair("", "12.34(5) g")}},
      // An approved balance prints its preset tare, entered and so never bracketed.
      {"preset tare", 2, true, Sample(12.345, 1, 2), {}, {Pair("*N", "12.34(5) g"), Pair("PT", "1.000 g")}},
      {"preset tare, not approved", 0, false, Sample(12.345, 1, 2), {}, {Pair("*N", "12.345 g")}},
      {"unstable", 0, false, Sample(12.345, 1, 1, false), {}, {Pair("N", "D 12.345 g")}},
      {"unstable, brackets", 2, true, Sample(12.345, 1, 1, false), {}, {Pair("N", "D 12.34(5) g")}},
      {"tare and gross",
       0,
       false,
       Sample(12.345, 1, 1),
       {tareGross},
       {Pair("N", "12.345 g"), Pair("T", "1.000 g"), Pair("G", "13.345 g")}},
      // A tare of no known kind keeps the tare label, not the net's.
      {"tare of kind 0",
       0,
       false,
       Sample(12.345, 1, 0),
       {tareGross},
       {Pair("N", "12.345 g"), Pair("T", "1.000 g"), Pair("G", "13.345 g")}},
      {"preset tare with tare and gross",
       0,
       false,
       Sample(12.345, 1, 2),
       {tareGross},
       {Pair("*N", "12.345 g"), Pair("PT", "1.000 g"), Pair("G", "13.345 g")}},
  };
  // Approval and brackets are set before Refresh in each round, so no row depends on what the row
  // before it left behind.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SetApproval(row.approval);
    SetBrackets(row.brackets);
    Refresh(0, row.switches);
    Lines lines;
    Formatter::GetPrintWeightString(lines, row.weight, 1);
    EXPECT_EQ(lines, row.expected);
  }
}

TEST_F(PrinterBlocks, GrossIsTheSumOfTheConvertedTareAndNet) {
  // 12.3454 and 1.0004 round to 12.345 and 1.000; their own sum would round to 13.346.
  Weight weight = Sample(12.3454, 1.0004, 1);
  // A gross that no calculation here can produce. If 99 shows up in a line, it was read from the
  // record; if 13.345 does, it was added up from tare and net.
  weight.grossWeight = 99;
  Utilities::WP_WEIGHT_Seal(weight);
  for (const int application : {0, 1}) {
    SCOPED_TRACE(application);
    Refresh(application, {PUB_REPORT_TARE_GROSS_WEIGHT_ON});
    Lines lines;
    // The last argument, 2, picks the gross.
    Formatter::FormatWeightWithActiveUnitSel(lines, weight, "G", 1, 0, true, 0, 2);
    EXPECT_EQ(lines, Lines{Pair("G", "13.345 g")});
  }
  // No application: the record's own gross.
  Refresh(-1, {});
  Lines lines;
  Formatter::FormatWeightWithActiveUnitSel(lines, weight, "G", 1, 0, true, 0, 2);
  EXPECT_EQ(lines, Lines{Pair("G", "99.000 g")});
}

TEST_F(PrinterBlocks, UnitSelectionThreeReachesOnlyTheTare) {
  // The first argument is the unit selection and the second the unit, here selection 3 set to unit
  // 3. The assertion ends the test if this fails, since the expected lines would then mean
  // nothing.
  ASSERT_EQ(PlatformCore::WP_WeighingUnit_I::SetActivateUnit(3, 3), 0);  // mg
  Put(kInfoUnitOn, uint8_t{1});
  Refresh(0, {PUB_REPORT_TARE_GROSS_WEIGHT_ON, PUB_REPORT_INFO_WEIGHT_ON});
  Lines lines;
  // Although selection 3 is passed, net and gross stay in grams. Only the tare, 1 g printed as
  // 1000 mg, and the information line, 12.345 g printed as 12345 mg, follow it.
  Formatter::GetPrintWeightString(lines, Sample(12.345, 1, 1), 3);
  EXPECT_EQ(lines,
            (Lines{Pair("N", "12.345 g"), Pair("T", "1000 mg"), Pair("G", "13.345 g"), Pair("Info w.", "12345 mg")}));
}

TEST_F(PrinterBlocks, OtherSampleLines) {
  Refresh(0, {PUB_REPORT_TARE_GROSS_WEIGHT_ON, PUB_REPORT_RESULT_DATE_TIME_ON});
  Lines lines;
  // The sample number is right-aligned in three columns and precedes the first label only. The
  // lines below start with four blanks, so "PT" and "G" stand in the column of the "*N" above
  // them.
  Formatter::FormatTotalingSampleResultInformation(Sample(2.5, 0.5, 2), 7, ClockOf(2026, 1, 2, 3, 4), 1, lines);
  EXPECT_EQ(lines, (Lines{Right("2026-01-02 - 03:04:00"), Pair("  7 *N", "2.500 g"), Pair("    PT", "0.500 g"),
                          Pair("    G", "3.000 g")}));
  lines.clear();
  // Without a tare, net and gross are the same, so a single line labelled "G" remains even though
  // the tare and gross switch is on.
  Formatter::FormatTotalingSampleResultInformation(Sample(2.5, 0, 0), 12, ClockOf(2026, 1, 2, 3, 4), 1, lines);
  EXPECT_EQ(lines, (Lines{Right("2026-01-02 - 03:04:00"), Pair(" 12 G", "2.500 g")}));
  lines.clear();
  // Dynamic weighing stars both net and gross, even for a tare of kind 1, where the ordinary
  // weight lines print a plain "N" and "G".
  Formatter::GetPrintDynamicWeightString(lines, Sample(2.5, 0.5, 1), 1);
  EXPECT_EQ(lines, (Lines{Pair("*N", "2.500 g"), Pair("T", "0.500 g"), Pair("*G", "3.000 g")}));
}

TEST_F(PrinterBlocks, ApplicationBlocks) {
  const size_t app = PUB_REPORT_APP_SETTINGS_ON;
  APP_TargetTolerancesData_ST target{};
  // Weighing with the target off: nothing, even with the block switched on.
  Put(kTarget, target);
  Refresh(0, {app});
  Lines lines;
  Formatter::FormatHeader(lines, 0);
  EXPECT_TRUE(lines.empty());

  // From here the target is on. A symmetric tolerance gives one "+/-Tol." line, and the percent
  // flag replaces the weight unit: 2.5 prints as "2.5 %" and not as "2.500 g".
  target.targetWeightOn = true;
  target.targetWeight = 100;
  target.toleranceSymmetric = true;
  target.tolerance = 2.5;
  target.toleranceInPercent = true;
  Put(kTarget, target);
  Refresh(0, {app});
  lines.clear();
  Formatter::FormatBasicWeighingAppInfo(lines);
  EXPECT_EQ(lines, (Lines{Pair("Target", "100.000 g"), Pair("+/-Tol.", "2.5 %")}));

  // With separate limits each side has its own switch, value and percent flag. The upper one is
  // off and prints "Inactive"; the lower one prints 0.500 g. The symmetric tolerance and its
  // percent flag are still set in the record but no longer have an effect.
  target.toleranceSymmetric = false;
  target.toleranceLowOn = true;
  target.toleranceLow = 0.5;
  Put(kTarget, target);
  Refresh(0, {app});
  lines.clear();
  Formatter::FormatApplicationInformation(target, lines);
  EXPECT_EQ(lines, (Lines{Pair("Target", "100.000 g"), Pair("+Tol.", "Inactive"), Pair("-Tol.", "0.500 g")}));
  // The block's own switch.
  Refresh(0, {});
  lines.clear();
  Formatter::FormatBasicWeighingAppInfo(lines);
  EXPECT_TRUE(lines.empty());
}

TEST_F(PrinterBlocks, CheckWeighingBlock) {
  const size_t app = PUB_REPORT_APP_SETTINGS_ON;
  APP_TargetTolerancesData_ST target{};
  // The target stays switched off here, yet check weighing prints it all the same, unlike plain
  // weighing. Only the tolerance line is missing, and the threshold shows "Inactive".
  target.targetWeight = 50;
  Put(kTarget, target);
  Refresh(11, {app});
  Lines lines;
  Formatter::FormatHeader(lines, 11);
  EXPECT_EQ(lines, (Lines{Pair("Target", "50.000 g"), Pair("Threshold", "Inactive")}));

  target.targetWeightOn = true;
  target.toleranceSymmetric = true;
  target.tolerance = 0.25;
  Put(kTarget, target);
  // The byte at 224 switches the threshold on; the signed value at 228 is its percentage.
  Put(224, uint8_t{1});
  Put(228, int32_t{10});
  Refresh(11, {app});
  lines.clear();
  Formatter::FormatHeader(lines, 11);
  EXPECT_EQ(lines, (Lines{Pair("Target", "50.000 g"), Pair("+/-Tol.", "0.250 g"), Pair("Threshold", "10 %")}));
  // The switch at 224 is still set in the buffer, so only the value changes. The sign has to
  // survive: -3 must print as "-3 %", not as a large unsigned number.
  Put(228, int32_t{-3});
  Refresh(11, {app});
  lines.clear();
  Formatter::FormatCheckWeighingThresholdInfo(lines);
  EXPECT_EQ(lines, Lines{Pair("Threshold", "-3 %")});
}

TEST_F(PrinterBlocks, PieceCountingBlock) {
  const size_t app = PUB_REPORT_APP_SETTINGS_ON;
  // Fills the reference part of the piece counting settings: number of pieces, mode, and the piece
  // weight as ready text. The six bytes copied to 237 are the five characters of "0.123" and their
  // terminator.
  auto reference = [this](uint16_t pieces, int32_t mode) {
    Put(228, pieces);
    Put(232, mode);
    std::memcpy(m_settings + 237, "0.123", 6);
    Put(256, uint32_t{0});
  };
  struct Row {
    uint16_t pieces;
    int32_t mode;
    Lines expected;
  };
  // Mode 1 depends on the number of pieces: one piece counts as a manually entered piece weight,
  // ten as a reference with its average. Mode 2 prints the piece weight and leaves the 5 pieces
  // out, while mode 0 prints them as a reference.
  const Row rows[] = {
      {1, 1, {Heading("Manual piece weight:"), Right("0.123 g")}},
      {10, 1, {Pair("Reference PCS", "10"), Pair("Reference AVG", "0.123 g")}},
      {5, 2, {Heading("Piece weight:"), Right("0.123 g")}},
      {5, 0, {Pair("Reference PCS", "5"), Pair("Reference AVG", "0.123 g")}},
  };
  for (const Row& row : rows) {
    reference(row.pieces, row.mode);
    Refresh(1, {app});
    Lines lines;
    Formatter::FormatHeader(lines, 1);
    EXPECT_EQ(lines, row.expected) << row.mode << " " << row.pieces;
  }
  // In piece counting the target and an absolute tolerance are numbers of pieces, printed without
  // decimals: 100 PCS and 5 PCS. Each limit has its own percent flag, so the lower one prints 12.5
  // % beside them.
  APP_TargetTolerancesData_ST target{};
  target.targetWeightOn = true;
  target.targetWeight = 100;
  target.toleranceUpperOn = true;
  target.toleranceUpper = 5;
  target.toleranceLowOn = true;
  target.toleranceLow = 12.5;
  target.toleranceLowInPercent = true;
  Put(kTarget, target);
  reference(10, 1);
  Refresh(1, {app});
  Lines lines;
  Formatter::FormatPieceCountingAppInfo(lines);
  EXPECT_EQ(lines, (Lines{Pair("Reference PCS", "10"), Pair("Reference AVG", "0.123 g"), Pair("Target", "100 PCS"),
                          Pair("+Tol.", "5 PCS"), Pair("-Tol.", "12.5 %")}));
}

TEST_F(PrinterBlocks, DensityDynamicAndDifferenceBlocks) {
  const size_t app = PUB_REPORT_APP_SETTINGS_ON;
  // The value at 160 chooses the liquid: 1 is distilled water with its temperature at 256, 2 a
  // liquid with its own name at 164, temperature at 272 and density at 280.
  Put(160, int32_t{1});
  Put(256, 20.0);
  Refresh(7, {app});
  char density[32];
  // The expected density comes from the same water function, so this test checks the layout and
  // the five decimals, not the density figures themselves.
  std::snprintf(density, sizeof density, "%.5f g/cm3", UTL_Utilities_C::getWaterDensityValue(20.0));
  // 15 and 13 characters: the liquid and its density on lines of their own.
  const Lines printer = {Heading("Liquid:"), "Distilled water", Right(density),
                         Pair("Temperature",
                              "20.0 \x1D"
                              "C")};
  Lines lines;
  Formatter::FormatHeader(lines, 7);
  EXPECT_EQ(lines, printer);
  // The output type decides how the degree sign is written: one byte, 0x1D, for the printer and
  // two bytes of UTF-8 for a text file.
  Formatter::State().m_proxyType = 1;  // a text file
  lines.clear();
  Formatter::FormatDensityAppInfo(lines);
  // Written out by hand because Pair counts bytes: the line has 25 bytes but 24 characters. The
  // literal is split before the C because a hex escape takes in all hex digits that follow, and C
  // is one.
  EXPECT_EQ(lines.back(), "Temperature" + Spaces(6) +
                              "20.0 \xC2\xB0"
                              "C");
  // The formatter's state outlives the call, and the Ethanol lines below expect the printer's
  // degree sign again.
  Formatter::State().m_proxyType = 0;

  // Clears the water settings so that nothing from the first liquid can show up in the lines of
  // the second.
  std::memset(m_settings, 0, sizeof m_settings);
  Put(160, int32_t{2});
  std::memcpy(m_settings + 164, "Ethanol", 8);
  Put(272, 21.55);
  Put(280, 0.78934);
  Refresh(7, {app});
  lines.clear();
  Formatter::FormatDensityAppInfo(lines);
  // Name and density take 7 + 13 = 20 characters and share a line, whereas the 28 of distilled
  // water did not fit. The temperature is rounded to one decimal, 21.55 to 21.6.
  EXPECT_EQ(lines, (Lines{Heading("Liquid:"), Pair("Ethanol", "0.78934 g/cm3"),
                          Pair("Temperature",
                               "21.6 \x1D"
                               "C")}));

  std::memset(m_settings, 0, sizeof m_settings);
  // For dynamic weighing 152 holds the measuring time in seconds as a two-byte number and 156 the
  // start mode, 0 for manual and 1 for automatic.
  Put(152, uint16_t{5});
  Put(156, int32_t{0});
  Refresh(4, {app});
  lines.clear();
  Formatter::FormatHeader(lines, 4);
  EXPECT_EQ(lines, (Lines{Pair("Measuring time", "5 s"), Pair("Start mode", "Manual"), Pair("Unit", "g")}));
  Put(156, int32_t{1});
  Refresh(4, {app});
  lines.clear();
  Formatter::FormatDynamicAppInfo(lines);
  EXPECT_EQ(lines[1], Pair("Start mode", "Automatic"));

  // Back weighing keeps 1 for unsigned, differential weighing a flag for signed.
  const std::tuple<int, size_t, uint8_t, const char*> differences[] = {
      {26, 160, 1, "Unsigned"}, {26, 160, 0, "Signed"}, {9, 168, 0, "Unsigned"}, {9, 168, 1, "Signed"}};
  for (const auto& [type, at, value, word] : differences) {
    // Cleared for each row, because the two applications keep their flag at different offsets of
    // the same buffer.
    std::memset(m_settings, 0, sizeof m_settings);
    m_settings[at] = value;
    Refresh(type, {app});
    lines.clear();
    Formatter::FormatHeader(lines, static_cast<uint32_t>(type));
    EXPECT_EQ(lines, Lines{Pair("Diff. value", word)}) << type << " " << int{value};
  }
}

TEST_F(PrinterBlocks, QualityBlocks) {
  ADP_ApplicationSamples_ST sample{};
  sample.resultState = 7;
  sample.brevoltState = 0;
  sample.toleranceState = 2;
  sample.levelState = 2;
  // In order: result, level, brevolt and tolerance state. They print as "NOK", "Out of level",
  // "N/A" and "Outside".
  PUB_QualityInfo_ST quality{7, 1, 0, 5};
  ADP_DensityStep_ST step{};
  step.levelState = 1;
  step.brevoltState = 2;
  // Zeroed, so its done flag is off. Such a step prints dashes for its states instead of reading a
  // 0 as a result.
  ADP_BackWeighingStep_ST backStep{};
  // Runs the four quality formatters into one list; each appends to what is already there. The
  // records are captured by reference and can be formatted again under other switches.
  auto build = [&] {
    Lines lines;
    Formatter::FormatResultQualityInformation(sample, lines);
    Formatter::FormatSampleQualityInformation(quality, lines);
    Formatter::FormatDensityQualityInfo(step, lines);
    Formatter::FormatBackWeighingQualityInfo(backStep, lines);
    return lines;
  };
  Refresh(0, {});
  EXPECT_TRUE(build().empty());
  // With all five switches on, the blocks add 5, 4, 2 and 3 lines. Each prints only the states its
  // record has, so the ZRT line comes from the first alone.
  Refresh(0, {PUB_REPORT_RESULT_STATE_ON, PUB_REPORT_ZRT_STATE_ON, PUB_REPORT_LEVEL_STATE_ON,
              PUB_REPORT_BREVOLT_STATE_ON, PUB_REPORT_TOLERANCE_STATE_ON});
  EXPECT_EQ(build(), (Lines{
                         Pair("Result State", "NOK"),
                         Pair("ZRT Approved", "N/A"),
                         Pair("Brevolt State", "N/A"),
                         Pair("Tol. State", "Not Defined"),
                         Pair("Level State", "OK"),
                         Pair("Result State", "NOK"),
                         Pair("Brevolt State", "N/A"),
                         Pair("Tol. State", "Outside"),
                         Pair("Level State", "Out of level"),
                         Pair("Level State", "Out of level"),
                         Pair("Brevolt State", "NOK"),
                         Pair("Result State", "---"),
                         Pair("Brevolt State", "---"),
                         Pair("Level State", "---"),
                     }));
  // The words of every state.
  const std::pair<int32_t, const char*> tolerance[] = {
      {0, "Not Defined"}, {1, "OK"}, {2, "Not Defined"}, {3, "OK"}, {4, "Outside"}, {5, "Outside"}, {9, "Outside"}};
  // Only the tolerance switch is on, so each state gives exactly one line. States 1 and 3 are
  // "OK", 0 and 2 "Not Defined", and the tested values from 4 up, including the unlisted 9, are
  // "Outside".
  Refresh(0, {PUB_REPORT_TOLERANCE_STATE_ON});
  for (const auto& [state, word] : tolerance) {
    Lines lines;
    Formatter::FormatSampleQualityInformation(PUB_QualityInfo_ST{0, 0, 0, state}, lines);
    EXPECT_EQ(lines, Lines{Pair("Tol. State", word)}) << state;
  }
  // The same step once done: its states are now turned into words, where a result of 0, a brevolt
  // state of 1 and a level state of 2 all mean "OK".
  backStep.done = 1;
  backStep.resultState = 0;
  backStep.brevoltState = 1;
  backStep.levelState = 2;
  Refresh(0, {PUB_REPORT_RESULT_STATE_ON, PUB_REPORT_LEVEL_STATE_ON, PUB_REPORT_BREVOLT_STATE_ON});
  Lines lines;
  Formatter::FormatBackWeighingQualityInfo(backStep, lines);
  EXPECT_EQ(lines, (Lines{Pair("Result State", "OK"), Pair("Brevolt State", "OK"), Pair("Level State", "OK")}));
}

TEST_F(PrinterBlocks, ToleranceRange) {
  // Only state 3 adds the deviation line, although both records carry the text in each round.
  // States 0 and 6 print nothing.
  const std::pair<int32_t, Lines> rows[] = {
      {0, {}},
      {1, {Heading("in tolerance(on target)")}},
      {2, {Heading("undefined tolerance")}},
      {3, {Heading("in tolerance"), Pair("*", "+0.05 g")}},
      {4, {Heading("above tolerance")}},
      {5, {Heading("below tolerance")}},
      {6, {}},
  };
  for (const auto& [state, expected] : rows) {
    auto sample = std::make_unique<PUB_SingleSample_ST>();
    // The cast to void pointer shows that zeroing the object as raw bytes is intended, which some
    // compilers otherwise warn about for class types.
    std::memset(static_cast<void*>(sample.get()), 0, sizeof *sample);
    sample->toleranceState = state;
    std::memcpy(sample->deviation, "+0.05", 6);
    std::memcpy(sample->deviationUnit, "g", 2);
    Lines lines;
    Formatter::FormatSampleRangeInfo(*sample, lines);
    EXPECT_EQ(lines, expected) << state;
    // The stored sample has the same information under other field names and must give the same
    // lines as the printed sample above.
    auto stored = std::make_unique<ADP_ApplicationSamples_ST>();
    std::memset(static_cast<void*>(stored.get()), 0, sizeof *stored);
    stored->toleranceState = state;
    std::memcpy(stored->differenceToTarget, "+0.05", 6);
    std::memcpy(stored->differenceUnit, "g", 2);
    lines.clear();
    Formatter::FormatResultRangeInfo(*stored, lines);
    EXPECT_EQ(lines, expected) << state;
  }
}

TEST_F(PrinterBlocks, Identifications) {
  auto ids = std::make_unique<APP_AppIdentificationsData_ST>();
  std::memset(ids.get(), 0, sizeof *ids);
  // Fills one entry. The texts are copied without a length check, so they must fit their fields.
  auto set = [&ids](size_t entry, const char* label, const char* value, bool active, uint8_t type) {
    std::strcpy(ids->entries[entry].label, label);
    std::strcpy(ids->entries[entry].value, value);
    ids->entries[entry].active = active ? 1 : 0;
    ids->entries[entry].type = type;
  };
  set(3, "ID1", "S-1", false, 1);  // ID 1 inactive
  set(0, "ID2", "Series 9", true, 0);
  set(1, "ID3", "Lot 4", true, 1);
  set(2, "ID4", "Off", false, 1);
  Lines lines;
  Formatter::FormatSampleTaskIdInformation(*ids, lines);
  // Two conditions apply: the entry must be active and of type 1. "ID2" is active but of type 0,
  // "ID4" is of type 1 but inactive, and so only "ID3" is left.
  EXPECT_EQ(lines, Lines{Pair("ID3", "Lot 4")});
  // Entry 3 holds the first identification, so once active its line comes before that of entry 1
  // and not in array order.
  ids->entries[3].active = 1;
  lines.clear();
  Formatter::FormatSampleTaskIdInformation(*ids, lines);
  EXPECT_EQ(lines, (Lines{Pair("ID1", "S-1"), Pair("ID3", "Lot 4")}));

  auto series = std::make_unique<PUB_SeriesIdentifications_ST>();
  std::memset(series.get(), 0, sizeof *series);
  series->entries[0].present = 1;
  std::strcpy(series->entries[0].description, "ID2");
  std::strcpy(series->entries[0].value, "Series 9");
  series->entries[2].present = 1;
  std::strcpy(series->entries[2].description, "ID4");
  std::memset(series->entries[2].value, 'v', sizeof series->entries[2].value);  // fills its field
  lines.clear();
  Formatter::FormatSeriesTaskIdInformation(series.get(), lines);
  // One line for the first entry, one for the second label, and 34 for its value: 801 characters
  // make 33 full lines of 24 and a rest of 9. The assertion protects the indexed reads that
  // follow.
  ASSERT_EQ(lines.size(), 2u + 34u);
  EXPECT_EQ(lines[0], Pair("ID2", "Series 9"));
  EXPECT_EQ(lines[1], "ID4");
  EXPECT_EQ(lines.back(), std::string(801 - 33 * 24, 'v'));
  lines.clear();
  // A missing record is accepted and adds no lines.
  Formatter::FormatSeriesTaskIdInformation(nullptr, lines);
  EXPECT_TRUE(lines.empty());
}

TEST_F(PrinterBlocks, Statistics) {
  PUB_StatisticsResultData_ST stats{};
  // The count is a number, while the other results are finished texts with their unit. The
  // formatter only places them, so the dashes of an undefined deviation pass through unchanged.
  stats.count = 1;
  std::strcpy(stats.average, "12.345 g");
  std::strcpy(stats.sum, "12.345 g");
  std::strcpy(stats.minimum, "12.345 g");
  std::strcpy(stats.maximum, "12.345 g");
  std::strcpy(stats.range, "0.000 g");
  std::strcpy(stats.standardDeviation, "---");
  std::strcpy(stats.relativeStandardDeviation, "---");
  Lines lines;
  Formatter::FormatStatisticsResult(stats, lines);
  const Lines all = {Pair("Count", "1"),          Pair("Sum", "12.345 g"),     Pair("Average", "12.345 g"),
                     Pair("Minimum", "12.345 g"), Pair("Maximum", "12.345 g"), Pair("Range", "0.000 g"),
                     Pair("SD", "---"),           Pair("RSD", "---")};
  EXPECT_EQ(lines, all);
  lines.clear();
  // The density variant prints the same list without the sum, the second entry, which is removed
  // from the expected lines below.
  Formatter::FormatDensityStatisticsResult(stats, lines);
  Lines noSum = all;
  noSum.erase(noSum.begin() + 1);
  EXPECT_EQ(lines, noSum);
}

TEST_F(PrinterBlocks, FormulationBlocks) {
  Refresh(3, {PUB_REPORT_TARE_GROSS_WEIGHT_ON});
  auto component = std::make_unique<ADP_FormulationSamples_ST>();
  std::memset(static_cast<void*>(component.get()), 0, sizeof *component);
  // The net of 1 in this record must not appear in the output. The printed number comes from the
  // component's own gross or net field, and the record contributes the stability.
  component->weight = Sample(1, 0, 0);
  component->kind = 1;
  component->gross = 4.25;
  Lines lines;
  Formatter::FormatFormulationSampleInfo(12, *component, ClockOf(2026, 1, 1), lines);
  EXPECT_EQ(lines, Lines{Pair(" 12 G", "4.250 g")});
  // Kind 0 prints the net field with "N", where kind 1 printed the gross with "G". The weight is
  // now unstable, which puts "D " before the 1.500.
  component->kind = 0;
  component->net = 1.5;
  component->weight = Sample(1, 0, 0, false);
  lines.clear();
  Formatter::FormatFormulationSampleInfo(3, *component, ClockOf(2026, 1, 1), lines);
  EXPECT_EQ(lines, Lines{Pair("  3 N", "D 1.500 g")});
  // This formatter takes the tare as finished text. It puts the number at the left edge and three
  // blanks behind the unit, unlike the sample lines above.
  std::strcpy(component->tareText, "0.750 g");
  lines.clear();
  Formatter::FormatFormulationTareInfo(3, *component, lines);
  EXPECT_EQ(lines, Lines{Pair("3  T", "0.750 g   ")});

  auto result = std::make_unique<PUB_FormulationResultData_ST>();
  std::memset(static_cast<void*>(result.get()), 0, sizeof *result);
  result->componentCount = 4;
  // The totals are stored without a unit, and the formatter adds the "g".
  std::strcpy(result->netTotal, "9.000");
  std::strcpy(result->grossTotal, "10.000");
  std::strcpy(result->tareTotal, "1.000");
  lines.clear();
  Formatter::FormatFormulationTotalInfo(*result, lines);
  EXPECT_EQ(lines, (Lines{Pair("Count", "4"), Pair("Total", "9.000 g")}));
  // With this flag the single "Total" line is split into net, tare and gross, 9.000 + 1.000 =
  // 10.000.
  result->totalTare = 1;
  lines.clear();
  Formatter::FormatFormulationTotalInfo(*result, lines);
  EXPECT_EQ(lines, (Lines{Pair("Count", "4"), Pair("N Total", "9.000 g"), Pair("T Total", "1.000 g"),
                          Pair("G Total", "10.000 g")}));
}

// A weight line in a fixed unit: the conversion, the value selection and the brackets
// follow the unit given, not the active unit selections.
TEST_F(PrinterBlocks, WeightLinesInAFixedUnit) {
  struct Row {
    const char* name;
    uint16_t approval;
    bool brackets;
    uint32_t unit;
    Utilities::WP_WEIGHT_tValSelection value;
    bool bracketsWanted;
    std::string expected;
  };
  // The value selection is 0 for tare, 1 for net and 2 for gross; unit 0 is grams and 3
  // milligrams. Brackets take three conditions here: an approved balance, the setting, and the
  // caller asking for them.
  const Row rows[] = {
      {"net in grams", 0, false, 0, 1, true, Pair("W", "12.345 g")},
      {"net in milligrams", 0, false, 3, 1, true, Pair("W", "12345 mg")},
      {"tare", 0, false, 0, 0, true, Pair("W", "1.000 g")},
      // 12.3454 and 1.0004 round to 12.345 and 1.000 before they are added.
      {"gross as tare plus net", 0, false, 0, 2, true, Pair("W", "13.345 g")},
      {"approved with brackets", 2, true, 0, 1, true, Pair("W", "12.34(5) g")},
      {"approved, brackets not asked", 2, true, 0, 1, false, Pair("W", "12.345 g")},
      {"approved, setting off", 2, false, 0, 1, true, Pair("W", "12.345 g")},
  };
  Weight weight = Sample(12.3454, 1.0004, 1);
  // As the record's own gross is 99, the expected 13.345 can only come from adding tare and net.
  weight.grossWeight = 99;
  Utilities::WP_WEIGHT_Seal(weight);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SetApproval(row.approval);
    SetBrackets(row.brackets);
    Refresh(0, {});
    Lines lines;
    Formatter::FormatWeightWithUnit(lines, weight, "W", row.unit, 0, row.bracketsWanted, 0, row.value);
    EXPECT_EQ(lines, Lines{row.expected});
  }
  // The approval lives in a singleton, so it is put back to not approved before the test ends.
  SetApproval(0);
}

// The tare line of a formulation component: the record's tare in the application's
// unit with its range, the unit text of the selection, "D " only when asked.
TEST_F(PrinterBlocks, FormulationTareLine) {
  auto component = std::make_unique<ADP_FormulationSamples_ST>();
  std::memset(static_cast<void*>(component.get()), 0, sizeof *component);
  // Kind 3 makes the component a tare: the line is labelled "T" and its value comes from the tare
  // field, not from the net of 5 in the weight.
  component->kind = 3;
  component->tare = 0.75;
  component->weight = Sample(5, 0, 0, false);  // the component's stability does not count for a tare
  struct Row {
    const char* name;
    uint16_t approval;
    bool brackets;
    Lines expected;
  };
  const Row rows[] = {
      {"plain", 0, false, {Pair("  3 T", "0.750 g")}},
      {"approved with brackets", 2, true, {Pair("  3 T", "0.75(0) g")}},
      {"approved, setting off", 2, false, {Pair("  3 T", "0.750 g")}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SetApproval(row.approval);
    SetBrackets(row.brackets);
    Refresh(3, {});
    Lines lines;
    Formatter::FormatFormulationSampleInfo(3, *component, ClockOf(2026, 1, 1), lines);
    EXPECT_EQ(lines, row.expected);
  }
  SetApproval(0);

  // The tare field, not the net, and "D " for an unstable one.
  Weight weight = Sample(5, 0.25, 1);
  Refresh(3, {});
  Lines lines;
  // The last argument is the stability. The record itself is stable, so the "D " follows the
  // argument alone.
  Formatter::FormatFormulationTareWeightWithActiveUnitSel(lines, weight, "T", 1, 0, true, 0, false);
  EXPECT_EQ(lines, Lines{Pair("T", "D 0.250 g")});

  // In milligrams: the component's tare is in the active unit, the text in the
  // application's unit.
  ASSERT_EQ(PlatformCore::WP_WeighingUnit_I::SetActivateUnit(1, 3), 0);
  Put(kUnit, uint32_t{3});
  Refresh(3, {PUB_REPORT_RESULT_DATE_TIME_ON});
  // The number is already in milligrams and must not be converted again: 750 prints as "750 mg",
  // not as 750000.
  component->tare = 750;
  lines.clear();
  Formatter::FormatFormulationSampleInfo(3, *component, ClockOf(2026, 1, 2, 3, 4), lines);
  EXPECT_EQ(lines, (Lines{Right("2026-01-02 - 03:04:00"), Pair("  3 T", "750 mg")}));
  // The active unit is kept outside the fixture's settings buffer, so it is set back to grams
  // here.
  ASSERT_EQ(PlatformCore::WP_WeighingUnit_I::SetActivateUnit(1, 0), 0);
}

// The fill-up line: the latest weight with the component's fill-up value as its net.
TEST_F(PrinterBlocks, FormulationFillUpLine) {
  // Neither the net of 0.5 nor the missing stability of this weight may reach the fill-up line,
  // which shows the component's value without a "D ".
  Weight live = Sample(0.5, 2, 2, false);
  // The weight manager is initialised before it is given a weight, and is released again at the
  // end of the test.
  SYS_WeightMngr_C::Instance()->Init();
  SYS_WeightMngr_C::Instance()->On_AnyWeightUpdate(live);
  auto component = std::make_unique<ADP_FormulationSamples_ST>();
  std::memset(static_cast<void*>(component.get()), 0, sizeof *component);
  component->kind = 2;
  component->net = 2.5;
  component->gross = 3.25;
  struct Row {
    const char* name;
    // Chooses the component's value: 1 takes the net of 2.5, 0 the gross of 3.25.
    uint8_t fillUpNet;
    uint16_t approval;
    std::vector<size_t> switches;
    Lines expected;
  };
  // Indent 5 before the label.
  const auto Fill = [](const std::string& value) { return Spaces(5) + "F" + Spaces(18 - value.size()) + value; };
  const Row rows[] = {
      {"net", 1, 0, {}, {Fill("2.500 g")}},
      {"gross", 0, 0, {}, {Fill("3.250 g")}},
      {"time stamp", 1, 0, {PUB_REPORT_RESULT_DATE_TIME_ON}, {Right("2026-01-02 - 03:04:00"), Fill("2.500 g")}},
      {"approved", 1, 2, {}, {Fill("2.50(0) g")}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SetApproval(row.approval);
    // The bracket setting follows the approval, so only the approved row encloses its last digit,
    // as in 2.50(0).
    SetBrackets(row.approval != 0);
    Refresh(3, row.switches);
    component->fillUpNet = row.fillUpNet;
    Lines lines;
    Formatter::FormatFormulationFillUpInfo(*component, ClockOf(2026, 1, 2, 3, 4), lines);
    EXPECT_EQ(lines, row.expected);
  }
  SetApproval(0);
  SYS_WeightMngr_C::Instance()->Release();
}

TEST_F(PrinterBlocks, DensityResults) {
  auto result = std::make_unique<PUB_DensityResultData_ST>();
  std::memset(static_cast<void*>(result.get()), 0, sizeof *result);
  std::strcpy(result->density, "2.70000 g/cm3");
  std::strcpy(result->volume, "1.000 cm3");
  ADP_DensityStep_ST inAir{};
  // Unstable and without a tare, so its line has no label but a "D ". The weight in the liquid has
  // a preset tare and shows "*N", but no tare line of its own.
  inAir.weight = Sample(2.7, 0, 0, false);
  ADP_DensityStep_ST inLiquid{};
  inLiquid.weight = Sample(1.7, 0.2, 2);
  PUB_PutRecordPart(result->inAir, inAir);
  PUB_PutRecordPart(result->inLiquid, inLiquid);
  // Without the details switch only the density is printed; both weights and the sample volume
  // depend on it.
  Refresh(7, {});
  Lines lines;
  Formatter::FormatDensityResultInfo(*result, lines);
  EXPECT_EQ(lines, Lines{Pair("Density:", "2.70000 g/cm3")});
  Refresh(7, {PUB_REPORT_MEASUREMENT_DETAILS_ON});
  lines.clear();
  Formatter::FormatDensityResultInfo(*result, lines);
  EXPECT_EQ(lines, (Lines{Pair("Density:", "2.70000 g/cm3"), Heading("Weight in air:"), Right("D 2.700 g"),
                          Heading("Weight in liquid:"), Pair("*N", "1.700 g"), Pair("Sample vol.", "1.000 cm3")}));
}

TEST_F(PrinterBlocks, HeaderAndFooter) {
  Refresh(26, {});
  Lines lines;
  Formatter::FormatHeader(lines, 26);
  Formatter::FormatFooter(lines);
  EXPECT_TRUE(lines.empty());

  Refresh(26, {PUB_REPORT_HEADER_TITLE_ON, PUB_REPORT_HEADER_USER_ON});
  // Part of the formatter's shared state, not of the report record, so a Refresh does not set it
  // and the test takes it back itself.
  Formatter::State().m_isIntermediateResult = true;
  SetUserManagement(false);
  SYS_CurrentUser_C::SetCurrentUserName("Anna");
  Formatter::FormatHeader(lines, 26);
  EXPECT_EQ(lines, (Lines{"BACK-WEIGHING", Heading("Intermediate result")}));
  lines.clear();
  // The title shows which text source is used: the built-in text has a hyphen, the catalogue's
  // text has a blank.
  UseCatalogue(true);
  Formatter::FormatHeader(lines, 26);
  EXPECT_EQ(lines, (Lines{"BACK WEIGHING", Heading("Intermediate result")}));
  UseCatalogue(false);
  Formatter::State().m_isIntermediateResult = false;
  lines.clear();
  Formatter::FormatHeader(lines, 26);
  EXPECT_EQ(lines, Lines{"BACK-WEIGHING"});
  // The user switch was on all along; the name appears only now that user management is on too.
  SetUserManagement(true);
  lines.clear();
  Formatter::FormatHeader(lines, 26);
  EXPECT_EQ(lines, (Lines{"BACK-WEIGHING", Pair("User name", "Anna")}));

  Refresh(0, {PUB_REPORT_FOOTER_SIGNATURE_ON, PUB_REPORT_FOOTER_EMPTY_LINE_ON}, 3);
  lines.clear();
  Formatter::FormatFooter(lines);
  // The signature block is a title, a blank line and a rule of 24 dashes. The three requested
  // empty lines follow, each filled with 24 blanks.
  EXPECT_EQ(lines, (Lines{"SIGNATURE", Spaces(24), std::string(24, '-'), Spaces(24), Spaces(24), Spaces(24)}));
  // At most 99 blank lines, whatever the record holds.
  Refresh(0, {PUB_REPORT_FOOTER_EMPTY_LINE_ON}, 5000);
  lines.clear();
  Formatter::FormatFooter(lines);
  EXPECT_EQ(lines, Lines(99, Spaces(24)));
}

// The header and footer of a weighing printout with every switch on, against a text
// written by hand.
TEST_F(PrinterBlocks, GoldenHeaderAndFooterOfWeighing) {
  SetUserManagement(true);
  SYS_CurrentUser_C::SetCurrentUserName("Anna");
  uint8_t profile[288] = {};
  profile[1] = 1;
  // Seven characters without a terminator; the zeroed array behind them ends the text.
  std::memcpy(profile + 28, "Default", 7);
  UTL_DataOwner_C::Instance()->CacheUserArrayData(UTL_DataOwner_C::kProfiles, profile, sizeof profile, 0, 1);
  APP_TargetTolerancesData_ST target{};
  target.targetWeightOn = true;
  target.targetWeight = 100;
  target.toleranceSymmetric = true;
  target.tolerance = 2.5;
  target.toleranceInPercent = true;
  Put(kTarget, target);
  Put(kUnit, uint32_t{0});
  std::vector<size_t> all;
  // Relies on the switches having consecutive offsets from the header title to the result date, so
  // that one loop reaches all of them.
  for (size_t at = PUB_REPORT_HEADER_TITLE_ON; at <= PUB_REPORT_RESULT_DATE_TIME_ON; ++at) all.push_back(at);
  APP_ReportsContextualData_ST report{};
  for (const size_t at : all) report.bytes[at] = 1;
  const uint16_t emptyLines = 2;
  // Written after the switches, so the count holds even if the loop has touched its bytes.
  std::memcpy(report.bytes + PUB_REPORT_FOOTER_EMPTY_LINE_NUMBER, &emptyLines, 2);
  UTL_DataOwner_C::Instance()->UpdatePrintParam(61600, report);
  CacheItem(61102, m_settings, sizeof m_settings);
  m_standIns.runningType.store(0);
  Formatter::UpdateReportConfigurationData();

  // Opened in binary mode so that line ends are compared exactly as stored in the file.
  std::ifstream file(std::string(PRINTOUT_GOLDEN_DIR) + "/weighing_header_footer.txt", std::ios::binary);
  ASSERT_TRUE(file.good());
  std::ostringstream golden;
  golden << file.rdbuf();
  // The English catalogue renders the same text.
  for (const bool catalogue : {false, true}) {
    UseCatalogue(catalogue);
    Lines lines;
    Formatter::FormatHeader(lines, 0);
    Formatter::FormatFooter(lines);
    std::ostringstream built;
    // Each line gets a newline, the last one included, so the golden file has to end with one.
    for (const std::string& line : lines) built << line << '\n';
    EXPECT_EQ(built.str(), golden.str()) << catalogue;
  }
}

TEST_F(PrinterBlocks, EnglishCatalogueKeepsLeadingBlanks) {
  UseCatalogue(true);
  Put(152, uint16_t{5});
  Refresh(4, {PUB_REPORT_APP_SETTINGS_ON, PUB_REPORT_TARE_GROSS_WEIGHT_ON});
  Lines lines;
  Formatter::FormatDynamicAppInfo(lines);
  EXPECT_EQ(lines[0], Pair("Measuring time", "5 s"));
  lines.clear();
  // The texts for the tare and gross lines begin with four blanks. If the catalogue lost them, the
  // labels would no longer stand below the "N" of the first line.
  Formatter::FormatTotalingSampleResultInformation(Sample(2.5, 0.5, 1), 7, ClockOf(2026, 1, 2), 1, lines);
  EXPECT_EQ(lines, (Lines{Pair("  7 N", "2.500 g"), Pair("    T", "0.500 g"), Pair("    G", "3.000 g")}));
}

}  // namespace
}  // namespace BusinessTest

namespace BusinessTest {
namespace {

TEST_F(PrinterBlocks, TimeStampedAndPcSoftwareLines) {
  Refresh(0, {PUB_REPORT_RESULT_DATE_TIME_ON});
  Lines lines;
  // Without a tare the weight has no label, so the line is just the value at the right edge.
  Formatter::FormatSampleResultInformation(Sample(2.5, 0, 0), ClockOf(2026, 1, 2, 3, 4), 1, lines);
  EXPECT_EQ(lines, (Lines{Right("2026-01-02 - 03:04:00"), Right("2.500 g")}));

  // The PC-software layout: information, gross and tare lines before the net.
  lines.clear();
  // Gross and tare appear although their report switch is off, and the time stamp switch adds no
  // line here. Labels end in column 6, so 11 blanks and the seven characters of the value complete
  // the 24 columns.
  Formatter::GetPrintWeightString_QTV(lines, Sample(2.5, 0.5, 1), 1);
  EXPECT_EQ(lines, (Lines{"     G" + Spaces(11) + "3.000 g", "     T" + Spaces(11) + "0.500 g",
                          "     N" + Spaces(11) + "2.500 g"}));
  // A weight below the smallest net weight of a profile that checks it; unstable.
  uint8_t profile[288] = {};
  // Switches on the profile's check of the smallest net weight, which the star in the line below
  // depends on.
  profile[3] = 1;
  UTL_DataOwner_C::Instance()->CacheUserArrayData(UTL_DataOwner_C::kProfiles, profile, sizeof profile, 0, 1);
  Weight low = Sample(0.005, 0, 0, false);
  low.status = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(6);
  lines.clear();
  Formatter::GetPrintWeightString_QTV(lines, low, 1);
  // Both marks stand in the label column: the star for the weight below the minimum and the D for
  // the unstable one. In the other layout the "D " belongs to the value.
  EXPECT_EQ(lines, Lines{"    *D" + Spaces(11) + "0.005 g"});
  // Piece counting prints the net alone without an information unit; other
  // applications print nothing in this layout.
  Refresh(1, {});
  lines.clear();
  Formatter::GetPrintWeightString_QTV(lines, Sample(2.5, 0.5, 1), 1);
  EXPECT_EQ(lines, Lines{Spaces(4) + Spaces(13) + "2.500 g"});
  Refresh(11, {});
  lines.clear();
  Formatter::GetPrintWeightString_QTV(lines, Sample(2.5, 0.5, 1), 1);
  EXPECT_TRUE(lines.empty());
  lines.clear();
  // Still under check weighing, for which the previous layout printed nothing. This formatter
  // prints the labelled net all the same and leaves out the tare.
  Formatter::FormatNumOfPiece(Sample(2.5, 0.5, 1), lines);
  EXPECT_EQ(lines, Lines{Pair("N", "2.500 g")});
}

TEST_F(PrinterBlocks, DensityListSample) {
  auto sample = std::make_unique<ADP_DensitySamples_ST>();
  std::memset(static_cast<void*>(sample.get()), 0, sizeof *sample);
  std::strcpy(sample->density, "2.70000 g/cm3");
  std::strcpy(sample->volume, "1.000 cm3");
  sample->inAir.weight = Sample(2.7, 0, 0);
  sample->inLiquid.weight = Sample(1.7, 0, 0);
  Refresh(7, {PUB_REPORT_RESULT_DATE_TIME_ON, PUB_REPORT_MEASUREMENT_DETAILS_ON});
  Lines lines;
  // Label and weight share a line only if at least one blank fits between them. "Weight in air:"
  // with 14 + 7 characters does; "Weight in liquid:" with 17 + 7 would fill all 24 columns, so its
  // value moves to the next line.
  Formatter::FormatDensityListResultInfo(*sample, ClockOf(2026, 1, 2, 3, 4), lines);
  EXPECT_EQ(lines,
            (Lines{Right("2026-01-02 - 03:04:00"), Pair("Density:", "2.70000 g/cm3"), Pair("Weight in air:", "2.700 g"),
                   "Weight in liquid:", Right("1.700 g"), Pair("Sample vol.", "1.000 cm3")}));
}

}  // namespace
}  // namespace BusinessTest
