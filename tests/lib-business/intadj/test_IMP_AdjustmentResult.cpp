// The adjustment result the screens read through the balance access: a real internal
// adjustment's failed run copied whole, nothing without a current adjustment, and the stored records' full text fields
// copied no further than their bytes.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "IntAdjBench.h"
#include "balance/applications/ADP_StoredResults.h"
#include "balance/system/core/SYS_CurrentUser.h"
#include "balanceinterface/IMP_AdjustmentResult.h"
#include "balanceinterface/IMP_BalanceAccess.h"

namespace AppTest {
namespace {
using namespace BalanceBusiness;

// The array is taken by reference so that N is its declared size: a field filled to its last byte,
// with no terminator, reads as exactly N characters, and a shorter one ends at its first zero.
template <size_t N>
std::string Field(const char (&field)[N]) {
  return std::string(field, strnlen(field, N));
}

TEST_F(IntAdj, TheBalanceAccessCopiesTheCurrentAdjustmentsResult) {
  auto* access = BalanceInterface::IMP_BalanceAccess_C::Instance();
  BALAdjustmentResult result{};
  // Seeded with a value the check does not expect, so the 0 below shows that the refused call
  // clears the result instead of leaving it untouched.
  result.result = 9;
  manager()->ActivateApplication(APP_TYPE_WEIGHING, APP_START_NORMAL);
  EXPECT_FALSE(access->GetAdjustmentResult(result)) << "basic weighing has no adjustment result";
  EXPECT_EQ(result.result, 0u);

  // A failing as-found test with blocking on failure.
  SYS_CurrentUser_C::SetCurrentUserName("Anna");
  SetUserManagement(true);
  auto app = Open(Limits{.warning = "0.01", .control = "0.02", .failureHandling = 1});
  Start(*app);
  // The factor 1.002 is a deviation of 0.2 %, beyond the 0.02 control limit, so the as-found test
  // fails with result 2; 0.015 % would lie between the two limits and only warn.
  EndStep(*app, SYS_PROCEDURE_STATE_DONE, 1.002);
  const ADP_InternalAdjustmentResult_ST stored = app->GetResult();
  ASSERT_EQ(stored.result, 2);
  ASSERT_TRUE(access->GetAdjustmentResult(result));
  EXPECT_EQ(result.result, 2u);
  EXPECT_EQ(result.startMode, stored.startMode);
  EXPECT_EQ(Field(result.userName), "Anna");
  EXPECT_EQ(result.levelOk, stored.levelOk != 0);
  EXPECT_EQ(result.cellTemperature, stored.cellTemperature);
  EXPECT_EQ(result.adjustmentStart.date.year, stored.dateTime.date.year);
  EXPECT_EQ(Field(result.correction), Field(stored.correction));
  EXPECT_TRUE(result.warningLimitOn);
  EXPECT_EQ(Field(result.warningLimit), "0.01");
  EXPECT_TRUE(result.controlLimitOn);
  EXPECT_EQ(Field(result.controlLimit), "0.02");
  EXPECT_TRUE(result.asFoundPerformed);
  EXPECT_EQ(Field(result.asFoundDeviation), Field(stored.asFoundDeviation));
  // Two empty texts would also have compared equal above, so the deviation has to be shown to be
  // there.
  EXPECT_FALSE(Field(result.asFoundDeviation).empty());
  EXPECT_EQ(result.asFoundResult, 2);
  EXPECT_FALSE(result.asLeftPerformed);
  EXPECT_TRUE(result.blockBalanceOnFailure);
}

TEST(IMP_AdjustmentResult, FullTextFieldsAreCopiedNoFurtherThanTheirBytes) {
  // On the heap, every field full and each followed by a non-zero byte.
  auto internal = std::make_unique<ADP_InternalAdjustmentResult_ST>();
  // A byte copied from behind a field shows up as a z after its u, w or l. The fill also covers
  // the numbers, so result and failureHandling are set after it.
  std::memset(internal.get(), 'z', sizeof *internal);
  std::memset(internal->userName, 'u', sizeof internal->userName);
  std::memset(internal->warningLimit, 'w', sizeof internal->warningLimit);
  std::memset(internal->asLeftDeviation, 'l', sizeof internal->asLeftDeviation);
  internal->result = 1;
  internal->failureHandling = 0;
  BALAdjustmentResult result{};
  BalanceInterface::CopyAdjustmentResult(*internal, result);
  EXPECT_EQ(Field(result.userName), std::string(89, 'u'));
  EXPECT_EQ(Field(result.warningLimit), std::string(16, 'w'));
  EXPECT_EQ(Field(result.asLeftDeviation), std::string(31, 'l'));
  EXPECT_EQ(result.result, 1u);
  EXPECT_FALSE(result.blockBalanceOnFailure);

  auto external = std::make_unique<ADP_ExternalAdjustmentResult_ST>();
  std::memset(external.get(), 0, sizeof *external);
  std::memset(external->userName, 'e', sizeof external->userName);
  // In a zeroed record an overrun would pick up only zeros, which Field cannot tell from the end
  // of the text; a non-zero byte can show.
  external->reserved101 = 'x';
  std::memset(external->testWeight.weightId, 'i', sizeof external->testWeight.weightId);
  std::memset(external->testWeight.combinedNominal, '7', sizeof external->testWeight.combinedNominal);
  external->testWeight.isSingle = 0;
  // Bits in both bytes: a copy narrowed to eight bits would give 0x01 and fail the check.
  external->testWeight.memberMask = 0x0201;
  external->testWeight.combinedWeightClass = 4;
  // The result is reused without a reset. The internal record's startMode held z bytes, so the 0
  // expected at the end shows that this copy replaces what the earlier one left.
  BalanceInterface::CopyAdjustmentResult(*external, result);
  EXPECT_EQ(Field(result.userName), std::string(89, 'e'));
  EXPECT_EQ(Field(result.testWeightId), std::string(89, 'i'));
  EXPECT_EQ(Field(result.combinedNominalWeight), std::string(19, '7'));
  EXPECT_FALSE(result.singleTestWeight);
  EXPECT_EQ(result.combinedWeightMask, 0x0201);
  EXPECT_EQ(result.combinedMinimumWeightClass, 4);
  EXPECT_EQ(result.startMode, 0u) << "nothing left of the internal record";
}

// The external adjustment's weight as the result pages read it: an actual value and a next
// calibration date only where the weight has them; a blank actual value or a date switched
// on without a day is none.
TEST(IMP_AdjustmentResult, TheWeightsActualValueAndDateComeOnlyWhereItHasThem) {
  // The date counts only when it is switched on and usable: the third row has a good date but no
  // switch, the last two have the switch but no day or no such month.
  const struct Row {
    const char* name;
    const char* actual;
    uint8_t dateOn;
    // Filled as day, month, year: {14, 3, 2027} is 14 March 2027.
    Utilities::SYS_Date_ST date;
    const char* copiedActual;
    bool copiedDate;
  } rows[] = {
      {"both", "50.01", 1, {14, 3, 2027}, "50.01", true},
      {"the nominal value alone", "", 0, {}, "", false},
      {"a blank actual value, a date switched off", "   ", 0, {14, 3, 2027}, "", false},
      {"a date switched on without a day", "50.01", 1, {0, 0, 0}, "50.01", false},
      {"a month out of range", "", 1, {14, 13, 2027}, "", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto external = std::make_unique<ADP_ExternalAdjustmentResult_ST>();
    std::memset(external.get(), 0, sizeof *external);
    external->testWeight.isSingle = 1;
    // Copying one byte less than the field holds leaves its last byte at the zero set above, so
    // the text stays terminated.
    std::strncpy(external->testWeight.actual, row.actual, sizeof external->testWeight.actual - 1);
    external->testWeight.calibrationDateOn = row.dateOn;
    external->testWeight.calibrationDate = row.date;
    // Fresh for each row, so a date flag set by the first row cannot carry over into the later
    // ones.
    BALAdjustmentResult result{};
    BalanceInterface::CopyAdjustmentResult(*external, result);
    EXPECT_EQ(Field(result.actualWeight), row.copiedActual);
    EXPECT_EQ(result.nextCalibrationOn, row.copiedDate);
  }
}

}  // namespace
}  // namespace AppTest
