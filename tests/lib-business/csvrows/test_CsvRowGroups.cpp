// The column groups and own columns of the piece counting, check weighing, dynamic
// weighing and totaling rows: targets and tolerances in pieces, percent and weight,
// the check threshold, the tolerance state in words, the weight columns in pieces,
// the measuring time and the totaling sample cells.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "CsvRowsFixture.h"
#include "weighing/WP_WeighingUnit_I.h"

namespace BusinessTest {
namespace {

using namespace BalanceBusiness;

// Tests each column group on its own: a case fills a settings or sample record, a formatter writes
// titles and values into two strings, and both are compared after being split into cells. Unit and
// settings go into the fixture before Run; report items may also change after it, because Group
// refreshes the configuration before each formatter call. Piece counting picks its title columns
// from the record, so each case there carries its own titles. Check weighing keeps one fixed title
// list and fills switched-off columns with a word instead.
class CsvRowGroups : public CsvRowsFixture {
 protected:
  // Title and value cells of one group after a refresh.
  std::pair<Cells, Cells> Group(const std::function<void(std::string&, std::string&)>& group) {
    // The tests change report items just before calling Group, and some do so without another Run.
    // This refresh is the step between such a change and the formatter, so it has to stay ahead of
    // the call.
    Csv::UpdateApplicationConfigData();
    std::string title;
    std::string value;
    group(title, value);
    return {Split(title), Split(value)};
  }
  static APP_TargetTolerancesData_ST Target(double target, bool on = true) {
    // Value initialization leaves every tolerance switch off, so a record from here alone has a
    // target and two inactive tolerances. The two helpers below rely on that and set just the
    // fields of their own tolerance form.
    APP_TargetTolerancesData_ST record{};
    record.targetWeightOn = on;
    record.targetWeight = target;
    return record;
  }
  static APP_TargetTolerancesData_ST Symmetric(double target, double tolerance, bool percent) {
    APP_TargetTolerancesData_ST record = Target(target);
    // One value and one percent flag serve both sides. The separate lower and upper fields stay
    // zero, so a formatter reading those instead would show up in the expected cells.
    record.toleranceSymmetric = true;
    record.tolerance = tolerance;
    record.toleranceInPercent = percent;
    return record;
  }
  static APP_TargetTolerancesData_ST Sides(double target, bool lowOn, double low, bool lowPercent, bool upOn, double up,
                                           bool upPercent) {
    APP_TargetTolerancesData_ST record = Target(target);
    // The symmetric switch stays false, which leaves each side with its own switch, value and
    // percent flag. A side can hold a value while it is off: a lower tolerance of 7 with lowOn
    // false is expected as "Inactive".
    record.toleranceLowOn = lowOn;
    record.toleranceLow = low;
    record.toleranceLowInPercent = lowPercent;
    record.toleranceUpperOn = upOn;
    record.toleranceUpper = up;
    record.toleranceUpperInPercent = upPercent;
    return record;
  }
};

// The titles depend on the record. A side in percent takes a value and a unit column, a side in
// pieces a single PCS column, and a side that is off also takes the PCS column, even when its
// percent flag is set.
TEST_F(CsvRowGroups, PieceCountingTargetAndTolerances) {
  struct Case {
    const char* name;
    APP_TargetTolerancesData_ST record;
    Cells titles;
    Cells values;
  };
  // Symmetric percent flags would normally give five columns. With the target off the layout falls
  // back to three PCS columns, so the target switch has to be looked at before the tolerance
  // flags.
  APP_TargetTolerancesData_ST offWithFlags = Symmetric(100, 5, true);
  offWithFlags.targetWeightOn = false;
  // Outside the 32-bit range in both directions: the target is held at 2147483647 and the
  // tolerance of -1e12 at -2147483648. Converting such a double to int without a range check is
  // undefined behaviour in C++, and so is converting NaN, which is expected as 0.
  const double huge = 1e12;
  // Pieces lose their fraction: 250.7 gives 250, -7.9 gives -7, and -0.5 gives "0" without a minus
  // sign. Percentages are rounded to one decimal with halves away from zero, so 12.25 gives 12.3;
  // rounding halves to even would give 12.2.
  const Case cases[] = {
      {"target off, whatever the tolerance flags",
       offWithFlags,
       {"Target PCS", "Lower tolerance PCS", "Upper tolerance PCS"},
       {"Inactive", "Inactive", "Inactive"}},
      {"pieces truncated toward zero",
       Symmetric(250.7, 2.9, false),
       {"Target PCS", "Lower tolerance PCS", "Upper tolerance PCS"},
       {"250", "2", "2"}},
      {"symmetric percent",
       Symmetric(100, 5, true),
       {"Target PCS", "Lower tolerance value", "Lower tolerance unit", "Upper tolerance value", "Upper tolerance unit"},
       {"100", "5.0", "%", "5.0", "%"}},
      {"lower off, upper 3 %",
       Sides(40, false, 7, false, true, 3, true),
       {"Target PCS", "Lower tolerance PCS", "Upper tolerance value", "Upper tolerance unit"},
       {"40", "Inactive", "3.0", "%"}},
      {"lower in pieces, upper off",
       Sides(40, true, 4.99, false, false, 3, true),
       {"Target PCS", "Lower tolerance PCS", "Upper tolerance PCS"},
       {"40", "4", "Inactive"}},
      {"negative pieces toward zero",
       Sides(-7.9, true, -0.5, false, true, 12.25, true),
       {"Target PCS", "Lower tolerance PCS", "Upper tolerance value", "Upper tolerance unit"},
       {"-7", "0", "12.3", "%"}},
      // A stored value past 32 bits stays a defined count.
      {"beyond 32 bits",
       Symmetric(huge, -huge, false),
       {"Target PCS", "Lower tolerance PCS", "Upper tolerance PCS"},
       {"2147483647", "-2147483648", "-2147483648"}},
      {"not a number",
       Target(std::numeric_limits<double>::quiet_NaN()),
       {"Target PCS", "Lower tolerance PCS", "Upper tolerance PCS"},
       {"0", "Inactive", "Inactive"}},
  };
  SetReport({PUB_REPORT_APP_SETTINGS_ON});
  Run(1, 61104);
  for (const Case& c : cases) {
    const auto [titles, values] =
        Group([&](std::string& t, std::string& v) { Csv::FormatPieceCountingTargetTolerance(t, v, c.record); });
    EXPECT_EQ(titles, c.titles) << c.name;
    EXPECT_EQ(values, c.values) << c.name;
  }
  // The whole group hangs on the settings item. With it off, titles and values are both empty even
  // for an active target, so the title row and the value rows lose the same columns.
  SetReport({});
  const auto [titles, values] = Group(
      [&](std::string& t, std::string& v) { Csv::FormatPieceCountingTargetTolerance(t, v, Symmetric(1, 1, true)); });
  EXPECT_TRUE(titles.empty() && values.empty());
}

TEST_F(CsvRowGroups, PieceCountingWeightColumns) {
  // With pieces as the main unit, net and gross are counts while info weight and tare stay
  // weights. The expected numbers rest on 0.25 g per piece: 62.5 g gives 250 pieces.
  Put<uint32_t>(kUnit, kPieces);
  Run(1, 61104);
  // The info and tare cells are expected in this unit, so the test stops here if the switch fails.
  // A tare of 10 g then reads 10000 mg.
  ASSERT_EQ(PlatformCore::WP_WeighingUnit_I::SetActivateUnit(3, 3), 0);  // mg
  // A fixed clock makes the time stamp predictable. Hour 9 and minute 5 also show the zero
  // padding, "09:05:00"; the quotes and the blank before the closing one belong to the cell.
  const Utilities::SYS_Clock_ST clock = ClockOf(2026, 12, 17, 9, 5);
  struct Case {
    const char* name;
    std::vector<size_t> items;
    Utilities::WP_WEIGHT_tWeight weight;
    Cells titles;
    Cells values;
  };
  // Weight takes net, tare, tare kind and an optional stable flag. Kind 2 gives "TRUE" under
  // Pretared, kinds 0 and 1 give "FALSE". Gross is net plus tare in pieces: (62.5 + 10) / 0.25 =
  // 290, and (2.5 + 10) / 0.25 = 50. The net quantity repeats the net value because both are
  // counts here.
  const Case cases[] = {
      {"info weight and tare off",
       {},
       Weight(62.5, 0, 0),
       {"Net value", "Net unit", "Net quantity", "Stable", "Pretared"},
       {"250", "PCS", "250", "TRUE", "FALSE"}},
      {"with the result time stamp",
       {PUB_REPORT_RESULT_DATE_TIME_ON},
       Weight(62.5, 0, 0, false),
       {"Result creation timestamp", "Net value", "Net unit", "Net quantity", "Stable", "Pretared"},
       {"\"2026-12-17 - 09:05:00 \"", "250", "PCS", "250", "FALSE", "FALSE"}},
      {"a preset tare, every weight column",
       {PUB_REPORT_INFO_WEIGHT_ON, PUB_REPORT_TARE_GROSS_WEIGHT_ON},
       Weight(62.5, 10, 2),
       {"Net value", "Net unit", "Info unit value", "Info unit unit", "Tare value", "Tare unit", "Gross value",
        "Gross unit", "Net quantity", "Stable", "Pretared"},
       {"250", "PCS", "62500", "mg", "10000", "mg", "290", "PCS", "250", "TRUE", "TRUE"}},
      {"a tare taken by taring",
       {PUB_REPORT_TARE_GROSS_WEIGHT_ON},
       Weight(2.5, 10, 1),
       {"Net value", "Net unit", "Tare value", "Tare unit", "Gross value", "Gross unit", "Net quantity", "Stable",
        "Pretared"},
       {"10", "PCS", "10000", "mg", "50", "PCS", "10", "TRUE", "FALSE"}},
  };
  for (const Case& c : cases) {
    SetReport(c.items);
    const auto [titles, values] = Group([&](std::string& t, std::string& v) {
      Csv::FormatPieceCountingSampleResultInformation(t, v, c.weight, clock);
    });
    EXPECT_EQ(titles, c.titles) << c.name;
    EXPECT_EQ(values, c.values) << c.name;
  }
}

TEST_F(CsvRowGroups, CheckWeighingTargetTolerancesAndThreshold) {
  struct Case {
    const char* name;
    APP_TargetTolerancesData_ST record;
    bool thresholdOn;
    int32_t threshold;
    Cells values;
  };
  // Target off turns the target and both tolerances into "Inactive", value and unit cells alike.
  // The threshold has a switch of its own and still shows 10 %.
  APP_TargetTolerancesData_ST offWithFlags = Symmetric(100, 5, true);
  offWithFlags.targetWeightOn = false;
  // Weights carry two decimals and percentages one, so 0.5 g reads "0.50" and 2.5 % reads "2.5".
  // The threshold is a whole number printed with its sign. The stored 7 must not appear while its
  // switch is off.
  const Case cases[] = {
      {"target off, threshold on",
       offWithFlags,
       true,
       10,
       {"Inactive", "Inactive", "Inactive", "Inactive", "Inactive", "Inactive", "10", "%"}},
      {"threshold off whatever is stored",
       Symmetric(100, 2.5, true),
       false,
       7,
       {"100.00", "g", "2.5", "%", "2.5", "%", "Inactive", "Inactive"}},
      {"12.25 % half away from zero",
       Symmetric(100, 12.25, true),
       true,
       -3,
       {"100.00", "g", "12.3", "%", "12.3", "%", "-3", "%"}},
      {"symmetric by weight",
       Symmetric(50, 0.5, false),
       false,
       0,
       {"50.00", "g", "0.50", "g", "0.50", "g", "Inactive", "Inactive"}},
      {"lower off, upper by weight",
       Sides(20, false, 1, true, true, 0.25, false),
       true,
       10,
       {"20.00", "g", "Inactive", "Inactive", "0.25", "g", "10", "%"}},
  };
  // Shared by all cases: eight columns whatever is switched on or given in percent, so rows
  // written under different settings still line up below one title row.
  const Cells titles = {"Target value",          "Target unit",           "Lower tolerance value",
                        "Lower tolerance unit",  "Upper tolerance value", "Upper tolerance unit",
                        "Check threshold value", "Check threshold unit"};
  SetReport({PUB_REPORT_APP_SETTINGS_ON});
  for (const Case& c : cases) {
    // Switch and threshold are both rewritten on each pass and Run follows them, so no case
    // inherits the threshold of the one before.
    m_settings[kThresholdOn] = c.thresholdOn ? 1 : 0;
    Put(kThreshold, c.threshold);
    Run(11, 61100);
    const auto [t, v] =
        Group([&](std::string& tt, std::string& vv) { Csv::FormatCheckWeighingTargetTolerance(tt, vv, c.record); });
    EXPECT_EQ(t, titles) << c.name;
    EXPECT_EQ(v, c.values) << c.name;
  }
  // Here the threshold columns vanish together with the target columns, since the settings item
  // governs all eight.
  SetReport({});
  const auto [t, v] =
      Group([&](std::string& tt, std::string& vv) { Csv::FormatCheckWeighingTargetTolerance(tt, vv, Target(1)); });
  EXPECT_TRUE(t.empty() && v.empty());
}

TEST_F(CsvRowGroups, CheckWeighingQualityWithToleranceStateInWords) {
  Run(11, 61100);
  struct Case {
    int32_t state;
    const char* word;
    const char* deviation;
  };
  // Just states 1 and 3 show the deviation. Numbers without a word of their own, such as 6, 99 and
  // -1, fall back to "Outside", so an unexpected stored state still fills its cell.
  const Case cases[] = {{0, "N/A", "N/A"},     {1, "in", "+0.012 g"},  {2, "undefined", "N/A"},
                        {3, "in", "+0.012 g"}, {4, "above", "N/A"},    {5, "below", "N/A"},
                        {6, "Outside", "N/A"}, {99, "Outside", "N/A"}, {-1, "Outside", "N/A"}};
  SetReport({});  // the tolerance state item does not matter
  for (const Case& c : cases) {
    PUB_SingleSample_ST sample{};
    sample.toleranceState = c.state;
    // The deviation text is filled for every state, so an "N/A" in the result comes from the state
    // and not from an empty field. Number and unit are joined into one cell, "+0.012 g".
    std::strcpy(sample.deviation, "+0.012");
    std::strcpy(sample.deviationUnit, "g");
    // The stored record keeps the same facts under other field names. Running both formatters on
    // equal input checks that a sample row and a result row agree word for word.
    ADP_ApplicationSamples_ST stored = ZeroSample();
    stored.toleranceState = c.state;
    std::strcpy(stored.differenceToTarget, "+0.012");
    std::strcpy(stored.differenceUnit, "g");
    const Cells titles = {"Tolerance state", "Deviation"};
    const Cells values = {c.word, c.deviation};
    const auto [t1, v1] =
        Group([&](std::string& t, std::string& v) { Csv::FormatCheckWeighingSampleQualityInformation(t, v, sample); });
    EXPECT_EQ(t1, titles) << c.state;
    EXPECT_EQ(v1, values) << c.state;
    const auto [t2, v2] =
        Group([&](std::string& t, std::string& v) { Csv::FormatCheckWeighingResultQualityInformation(t, v, stored); });
    EXPECT_EQ(t2, titles) << c.state;
    EXPECT_EQ(v2, values) << c.state;
  }
  // Every item on: the states around the tolerance columns, in order.
  SetReport({PUB_REPORT_RESULT_STATE_ON, PUB_REPORT_ZRT_STATE_ON, PUB_REPORT_BREVOLT_STATE_ON,
             PUB_REPORT_TOLERANCE_STATE_ON, PUB_REPORT_LEVEL_STATE_ON});
  // The state codes differ from column to column: 2 reads "NOK" for Brevolt but "OK" for leveling,
  // and 1 reads "NOK" for the result. The ZRT state is left as ZeroSample made it and reads "N/A".
  ADP_ApplicationSamples_ST stored = ZeroSample();
  stored.resultState = 1;
  stored.brevoltState = 2;
  stored.levelState = 2;
  stored.toleranceState = 5;
  const auto [t, v] = Group(
      [&](std::string& tt, std::string& vv) { Csv::FormatCheckWeighingResultQualityInformation(tt, vv, stored); });
  EXPECT_EQ(t,
            (Cells{"Result state", "ZRT Approved", "Brevolt state", "Tolerance state", "Deviation", "Leveling state"}));
  EXPECT_EQ(v, (Cells{"NOK", "N/A", "NOK", "below", "N/A", "OK"}));
}

TEST_F(CsvRowGroups, TotalingSampleCells) {
  Put<uint32_t>(kUnit, 0);  // g
  struct Case {
    const char* name;
    bool presetOn;
    bool stamp;
    uint8_t netFlag;
    uint32_t tareKind;
    Cells titles;
    Cells values;
  };
  // Pretared needs two things at once, tare kind 2 and the preset tare switched on; the second
  // case drops just the switch and gets "FALSE". The net flag picks the sample type, 1 for "N" and
  // 0 for "G".
  const Case cases[] = {
      {"preset tare taken, preset tare on",
       true,
       false,
       1,
       2,
       {"Sample type", "Sample weight value", "Sample weight unit", "Stable", "Pretared"},
       {"N", "12.34", "g", "TRUE", "TRUE"}},
      {"preset tare taken, preset tare off",
       false,
       false,
       1,
       2,
       {"Sample type", "Sample weight value", "Sample weight unit", "Stable", "Pretared"},
       {"N", "12.34", "g", "TRUE", "FALSE"}},
      {"no tare, with the time stamp",
       true,
       true,
       0,
       0,
       {"Result creation timestamp", "Sample type", "Sample weight value", "Sample weight unit", "Stable", "Pretared"},
       {"\"2026-12-17 - 10:30:00 \"", "G", "12.34", "g", "TRUE", "FALSE"}},
  };
  for (const Case& c : cases) {
    // Both branches spell out the vector type because a conditional expression cannot take bare
    // brace lists.
    SetReport(c.stamp ? std::vector<size_t>{PUB_REPORT_RESULT_DATE_TIME_ON} : std::vector<size_t>{});
    // The first byte of this item is the preset tare switch. It is cached before Run on each pass,
    // so the case's own switch is the one in force.
    uint8_t preset[40] = {};
    preset[0] = c.presetOn ? 1 : 0;
    CacheItem(61206, preset, sizeof preset);
    Run(19, 61103);
    ADP_ApplicationSamples_ST sample = ZeroSample();
    sample.weight = Weight(12.34, 3, c.tareKind);
    sample.netFlag = c.netFlag;
    sample.netValue = 12.34;
    sample.clock = ClockOf(2026, 12, 17, 10, 30);
    const auto [t, v] =
        Group([&](std::string& tt, std::string& vv) { Csv::FormatTotalingSampleResultInformation(tt, vv, sample); });
    EXPECT_EQ(t, c.titles) << c.name;
    EXPECT_EQ(v, c.values) << c.name;
  }
  // A stored net value counts in the main unit now in force: 12340 read as mg.
  SetReport({});
  Put<uint32_t>(kUnit, 3);
  Run(19, 61103);
  ADP_ApplicationSamples_ST sample = ZeroSample();
  // The weight record stays zeroed, so 12340 can come just from netValue. The number is printed as
  // it stands, without conversion, and takes the unit set above.
  sample.netValue = 12340;
  const auto [t, v] =
      Group([&](std::string& tt, std::string& vv) { Csv::FormatTotalingSampleResultInformation(tt, vv, sample); });
  // Guards the indexing below. Without the time stamp there are five cells: type, value, unit,
  // stable, pretared.
  ASSERT_EQ(v.size(), 5u);
  EXPECT_EQ(v[1], "12340");
  EXPECT_EQ(v[2], "mg");
}

}  // namespace
}  // namespace BusinessTest
