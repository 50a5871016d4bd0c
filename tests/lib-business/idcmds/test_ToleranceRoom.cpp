// The room a tolerance has beside a target, and the unit numbers a write may carry.

#include <gtest/gtest.h>

#include "BusinessFixture.h"
#include "balance/usercommands/CHT_IdentificationCommands.h"

namespace {

using namespace BalanceBusiness;

TEST(ToleranceRoom, TheWorkedExampleAndItsNeighbours) {
  struct Row {
    double target;
    double room;     // R
    double percent;  // P
  } rows[] = {
      {80, 20, 25},   // beyond half the balance: the rest up to the maximum
      {30, 30, 100},  // below half: the target itself
      {50, 50, 100},  // exactly half
      {0, 0, 100},    // no target
      {-80, 20, 25},  // the magnitude counts
      {100, 0, 0},    // at the maximum
  };
  for (const auto& row : rows) {
    const CHT_ToleranceRoom_ST room = CHT_ToleranceRoom(row.target, 100);
    EXPECT_DOUBLE_EQ(room.absolute, row.room) << row.target;
    EXPECT_DOUBLE_EQ(room.percent, row.percent) << row.target;
  }
}

TEST(ToleranceRoom, UpperAndLowerFitAsTheRuleSays) {
  struct Row {
    double target;
    double tolerance;
    bool percent;
    bool upper;
    bool lower;
  } rows[] = {
      {80, 25, false, false, true},  // the upper room is 20 g
      {80, 20, false, true, true},
      {80, 80, false, false, true},  // the lower room is the target
      {80, 81, false, false, false},
      {80, 25, true, true, true},  // P is 25 %
      {80, 26, true, false, true},
      {80, 100, true, false, true},
      {80, 101, true, false, false},
      {30, 30, false, true, true},
      {30, 31, false, false, false},
      {0, 0, false, true, true},  // target 0: no room at all
      {0, 1, false, false, false},
      {0, 100, true, true, true},
      {-80, 20, false, true, true},  // a negative target uses R below as well
      {-80, 21, false, false, false},
      {-80, 26, true, true, false},            // upper allows 100 %, lower only P
      {80, 20.0000000001, false, true, true},  // the platform's tolerant comparison
  };
  for (const auto& row : rows) {
    EXPECT_EQ(CHT_UpperFits(row.target, 100, row.tolerance, row.percent), row.upper)
        << row.target << " " << row.tolerance << (row.percent ? " %" : " g");
    EXPECT_EQ(CHT_LowerFits(row.target, 100, row.tolerance, row.percent), row.lower)
        << row.target << " " << row.tolerance << (row.percent ? " %" : " g");
  }
}

TEST(ToleranceRoom, AUnitNumberBeyondThePlatformsIsRefusedAndLogged) {
  EXPECT_TRUE(CHT_CmdA10_C::UnitNumberUsable("writeTargetToleranceUpper", 31));
  const std::string log =
      BusinessTest::Captured([] { EXPECT_FALSE(CHT_CmdA10_C::UnitNumberUsable("writeTargetToleranceLower", 32)); });
  EXPECT_NE(log.find("unit is invalid, fun: writeTargetToleranceLower, unit: 32"), std::string::npos) << log;
}

}  // namespace
