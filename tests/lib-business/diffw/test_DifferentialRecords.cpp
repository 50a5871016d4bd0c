// The differences of one differential-weighing final weighing, the step a sample shows
// in the list of samples not finished, and the checks of records read back at Init.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "balance/applications/differentialweighing/APP_DifferentialWeighingRecords.h"

namespace DifferentialTest {
namespace {
using namespace BalanceBusiness;

// Builds records by hand and passes them straight to the record functions, with no application or
// module behind them. One group computes the texts of a final weighing from an initial weight and
// a settings struct, another clears samples and derives the step shown, and the last runs the two
// checks. The checks work in place: they end texts and can replace values besides giving a
// verdict, so the record is read again after the call. A mask selects the forms to fill, and this
// constant sets its lowest five bits.
constexpr uint8_t kAllForms = 0x1f;

TEST(DifferentialDifferences, TheFormsAgainstTheInitialWeight) {
  struct Case {
    double initial;
    double final;
    uint8_t differenceValue;
    int32_t weightDecimals;
    const char* difference;
    double value;
    const char* percent;
    const char* absolute;
    const char* moisture;
    const char* dry;
  } cases[] = {
      {10.0, 9.5, APP_DIFFERENTIAL_DIFF_SIGNED, 3, "-0.500 g", -0.5, "-5.00 %", "95.00 %", "5.26 %", "105.26 %"},
      {10.0, 9.5, APP_DIFFERENTIAL_DIFF_UNSIGNED, 3, "0.500 g", 0.5, "5.00 %", "95.00 %", "5.26 %", "105.26 %"},
      // Unsigned: the moisture content of a gain is positive as well.
      {10.0, 10.5, APP_DIFFERENTIAL_DIFF_UNSIGNED, 3, "0.500 g", 0.5, "5.00 %", "105.00 %", "4.76 %", "95.24 %"},
      // A sample that lost all its mass: the forms dividing by W have no value.
      {2.5, 0, APP_DIFFERENTIAL_DIFF_SIGNED, 3, "-2.500 g", -2.5, "-100.00 %", "0.00 %", "--- %", "--- %"},
      {12.3456, 11.1111, APP_DIFFERENTIAL_DIFF_SIGNED, 4, "-1.2345 g", -1.2345, "-10.00 %", "90.00 %", "11.11 %",
       "111.11 %"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.initial << " -> " << c.final << " value " << int(c.differenceValue));
    ADP_DifferentialFinal_ST final{};
    final.step.done = 1;
    final.step.value = c.final;
    APP_DifferentialDiffSettings_ST s;
    s.differenceValue = c.differenceValue;
    s.unitMask = kAllForms;
    s.percentDecimals = 2;
    s.weightDecimals = c.weightDecimals;
    s.unitText = "g";
    APP_DifferentialComputeFinal(final, c.initial, s);
    EXPECT_EQ(final.differenceComputed, 1);
    EXPECT_STREQ(final.difference, c.difference);
    EXPECT_DOUBLE_EQ(final.differenceValue, c.value);
    EXPECT_STREQ(final.differencePercent, c.percent);
    EXPECT_STREQ(final.absolutePercent, c.absolute);
    EXPECT_STREQ(final.atroMoisture, c.moisture);
    EXPECT_STREQ(final.atroDry, c.dry);
    // The flags say that a form was selected and filled, not that it has a number: they are 1 for
    // the row ending at 0 g too, where two texts read "--- %".
    for (uint8_t present : {final.differencePercentPresent, final.absolutePercentPresent, final.atroMoisturePresent,
                            final.atroDryPresent})
      EXPECT_EQ(present, 1);
  }
}

TEST(DifferentialDifferences, OnlyTheSelectedFormsAreFilled) {
  ADP_DifferentialFinal_ST final{};
  // A text and flag left from an earlier computation: a form the mask does not select has to be
  // emptied, or the old value would pass for a current one.
  std::strcpy(final.absolutePercent, "stale");
  final.absolutePercentPresent = 1;
  final.step.value = 9.5;
  APP_DifferentialDiffSettings_ST s;
  s.unitMask = 0x01 | 0x08;  // the weight and the ATRO moisture content
  s.weightDecimals = 3;
  s.unitText = "g";
  APP_DifferentialComputeFinal(final, 10.0, s);
  EXPECT_STREQ(final.difference, "-0.500 g");
  EXPECT_STREQ(final.atroMoisture, "5.26 %");
  EXPECT_EQ(final.absolutePercentPresent, 0);
  EXPECT_STREQ(final.absolutePercent, "");
  EXPECT_EQ(final.differencePercentPresent, 0);
  // Decimals of another setting.
  s.unitMask = 0x02;
  s.percentDecimals = 4;
  APP_DifferentialComputeFinal(final, 10.0, s);
  EXPECT_STREQ(final.differencePercent, "-5.0000 %");
}

TEST(DifferentialDifferences, ATextTooLongForItsFieldIsLeftEmpty) {
  ADP_DifferentialFinal_ST final{};
  // The percentage is 1e25 / 1e-3 * 100 = 1e30. Its 31 digits, the point and ten decimals already
  // make 42 characters, more than the 30 a text field holds.
  final.step.value = 1e25;
  APP_DifferentialDiffSettings_ST s;
  s.unitMask = 0x02;
  s.percentDecimals = 10;
  s.weightDecimals = 3;
  s.unitText = "g";
  APP_DifferentialComputeFinal(final, 1e-3, s);
  EXPECT_STREQ(final.difference, "");
  // Unlike a form without a number, a text that does not fit also drops its flag, so no cut-off
  // number can be read as a result.
  EXPECT_EQ(final.differencePercentPresent, 0);
  EXPECT_STREQ(final.differencePercent, "");
}

// Clearing comes first because it sets state and progress itself; the values under test then
// overwrite them. Three back-weighings leave room for a progress of up to 4.
ADP_DifferentialWeighingSample_ST Sample(int32_t state, int32_t progress, uint8_t containerTare = 0) {
  ADP_DifferentialWeighingSample_ST s;
  APP_DifferentialClearSample(s, 1, 3, false);
  s.state = state;
  s.progress = progress;
  s.containerTare = containerTare;
  return s;
}

// Progress counts the steps done, and the step shown is often one further: with progress 1, state
// 9 still shows 1 but state 10 shows 2. State 29 shows the progress unchanged, 2, 3 or 4. With
// progress 0 the container flag accompanies a shown step of 1 instead of 0.
TEST(DifferentialRecords, TheStepShownOfASampleNotFinished) {
  struct Case {
    int32_t state;
    int32_t progress;
    uint8_t container;
    uint32_t shown;
  } cases[] = {
      {2, 0, 0, 0},  {5, 0, 1, 1},  {7, 1, 0, 1},  {9, 1, 0, 1},  {10, 1, 0, 2}, {15, 1, 0, 2},
      {18, 2, 0, 3}, {29, 2, 0, 2}, {23, 3, 0, 4}, {29, 3, 0, 3}, {28, 4, 0, 5}, {29, 4, 0, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "state " << c.state << " progress " << c.progress);
    EXPECT_EQ(APP_DifferentialProgressShown(Sample(c.state, c.progress, c.container)), c.shown);
  }
}

TEST(DifferentialRecords, AClearedSample) {
  ADP_DifferentialWeighingSample_ST s;
  // A nonzero pattern in every byte, so a checked field that clearing forgets would not pass as 0
  // by luck.
  std::memset(static_cast<void*>(&s), 0xA5, sizeof s);
  APP_DifferentialClearSample(s, 7, 2, true);
  EXPECT_EQ(s.number, 7);
  EXPECT_EQ(s.finalCount, 2);
  EXPECT_EQ(s.round, 1);
  EXPECT_EQ(s.spillCorrection, 2);
  EXPECT_EQ(s.progress, 0) << "the container's tare is pending";
  EXPECT_STREQ(s.lastWeightText, "---");
  EXPECT_STREQ(s.differenceText, "---");
  EXPECT_STREQ(s.finalText, "---");
  EXPECT_EQ(s.state, 0);
  EXPECT_EQ(s.initial.done, 0);
  APP_DifferentialClearSample(s, 7, 2, false);
  EXPECT_EQ(s.progress, 1);
}

TEST(DifferentialRecords, AStoredSampleIsUsedOnlyWhenItCanBeOne) {
  struct Case {
    const char* what;
    void (*spoil)(ADP_DifferentialWeighingSample_ST&);
    bool usable;
  } cases[] = {
      {"as stored", [](ADP_DifferentialWeighingSample_ST&) {}, true},
      {"another number", [](ADP_DifferentialWeighingSample_ST& s) { s.number = 3; }, false},
      {"state 33", [](ADP_DifferentialWeighingSample_ST& s) { s.state = 33; }, false},
      {"state -1", [](ADP_DifferentialWeighingSample_ST& s) { s.state = -1; }, false},
      {"no back-weighing", [](ADP_DifferentialWeighingSample_ST& s) { s.finalCount = 0; }, false},
      {"four back-weighings", [](ADP_DifferentialWeighingSample_ST& s) { s.finalCount = 4; }, false},
      {"round beyond its back-weighings", [](ADP_DifferentialWeighingSample_ST& s) { s.round = 3; }, false},
      {"progress beyond its rounds", [](ADP_DifferentialWeighingSample_ST& s) { s.progress = 4; }, false},
      {"spill state 3", [](ADP_DifferentialWeighingSample_ST& s) { s.spillCorrection = 3; }, false},
      {"a statistic value that is no number",
       [](ADP_DifferentialWeighingSample_ST& s) { s.statisticDifference = std::numeric_limits<double>::quiet_NaN(); },
       false},
      {"an infinite final weight",
       [](ADP_DifferentialWeighingSample_ST& s) { s.finals[1].step.value = std::numeric_limits<double>::infinity(); },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ADP_DifferentialWeighingSample_ST s;
    // The base record sits at its upper limits: round 2 of 2 back-weighings and progress 3, the
    // initial weight plus both rounds. One more in either field, round 3 or progress 4, is
    // therefore enough to make it unusable.
    APP_DifferentialClearSample(s, 2, 2, false);
    s.state = 20;
    s.round = 2;
    s.progress = 3;
    c.spoil(s);
    EXPECT_EQ(APP_DifferentialCheckSample(s, 2), c.usable);
  }
}

TEST(DifferentialRecords, EveryStoredTextEndsInsideItsField) {
  ADP_DifferentialWeighingSample_ST s;
  // No text has an end now, and the number is not 1 either. The verdict is ignored, since the
  // texts must be ended even in a record that is of no use.
  std::memset(static_cast<void*>(&s), 'x', sizeof s);
  (void)APP_DifferentialCheckSample(s, 1);
  for (const auto& e : s.ids.entries) {
    EXPECT_EQ(::strnlen(e.label, sizeof e.label), sizeof e.label - 1);
    EXPECT_EQ(::strnlen(e.value, sizeof e.value), sizeof e.value - 1);
  }
  EXPECT_EQ(::strnlen(s.sampleId, sizeof s.sampleId), sizeof s.sampleId - 1);
  // In this list the arrays decay to pointers, so sizeof would give a pointer's size; the field
  // length of 31 is written out instead.
  for (const char* text : {s.lastWeightText, s.tareText, s.differenceText, s.finalText, s.initial.text})
    EXPECT_EQ(::strnlen(text, 31), 30U);
  // All entries are visited, whatever the record's count of back-weighings says.
  for (const auto& f : s.finals)
    for (const char* text :
         {f.step.text, f.difference, f.differencePercent, f.absolutePercent, f.atroMoisture, f.atroDry})
      EXPECT_EQ(::strnlen(text, 31), 30U);
}

TEST(DifferentialRecords, TheSeriesRecordKeepsItsFieldsInTheirRanges) {
  APP_DifferentialBackupRecord_ST r{};
  EXPECT_FALSE(APP_DifferentialCheckBackup(r)) << "no series stored";
  r.stored = 1;
  // Each value is outside its range. Where a sample record is refused for this, the series record
  // is still accepted and the values are replaced: count and notification by 0, state by 1.
  r.count = 201;
  r.state = 5;
  r.notification = 4;
  std::memset(r.ids.entries[2].value, 'v', sizeof r.ids.entries[2].value);
  ASSERT_TRUE(APP_DifferentialCheckBackup(r));
  EXPECT_EQ(r.count, 0) << "no count of a series";
  EXPECT_EQ(r.state, 1U);
  EXPECT_EQ(r.notification, 0U);
  EXPECT_EQ(::strnlen(r.ids.entries[2].value, 801), 800U);
  // The highest values kept as they are, so the limits themselves belong to the ranges: a count of
  // 200 stays while 201 became 0.
  r.count = 200;
  r.state = 2;
  r.notification = 3;
  ASSERT_TRUE(APP_DifferentialCheckBackup(r));
  EXPECT_EQ(r.count, 200);
  EXPECT_EQ(r.state, 2U);
  EXPECT_EQ(r.notification, 3U);
}

}  // namespace
}  // namespace DifferentialTest
