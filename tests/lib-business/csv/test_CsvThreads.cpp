// Two export workers write CSV files at the same time: one refreshes its copies at
// every publication, the other keeps a report layout of its own; neither file takes
// a cell of the other's layout.

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <future>
#include <string>

#include "CsvFixture.h"
#include "balance/system/core/SYS_CurrentUser.h"
#include "device/storage/DEV_NVMemoryStorage.h"

namespace BusinessTest {
namespace {

using namespace BalanceBusiness;

class CsvThreads : public CsvFixture {};

constexpr int kRounds = 200;

// A golden file's title row and its first value row, as bytes.
std::pair<std::string, std::string> TitleAndValue(const std::string& golden) {
  const std::string end("\r\0", 2);
  const size_t title = golden.find(end) + end.size();
  const size_t value = golden.find(end, title) + end.size();
  return {golden.substr(0, title), golden.substr(title, value - title)};
}

TEST_F(CsvThreads, TwoWorkersKeepTheirOwnLayout) {
  // The settings of the all-on golden file.
  SetProfile(0, "Standard");
  APP_TargetTolerancesData_ST target{};
  target.targetWeightOn = true;
  target.targetWeight = 100;
  target.toleranceSymmetric = true;
  target.tolerance = 2.5;
  target.toleranceInPercent = true;
  Put(kTarget, target);
  StoreSettings();
  char type[19] = "MS205DU/01";
  char serial[13] = "C987654321";
  ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::WriteNVSystemData(301, type, 0, "s18"), 0);
  ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::WriteNVSystemData(304, serial, 0, "s12"), 0);
  StoreAdjustment(0, ClockOf(2026, 12, 1, 8, 30));
  StoreRoutineTest(0, 0, ClockOf(2026, 12, 10, 9, 15));
  SetLanguage(0, true);
  SYS_CurrentUser_C::SetCurrentUserName("Anna");

  PUB_SingleSample_ST sample{};
  sample.weight = Weight(100.004, 0, 0);
  SetId(sample.identifications.entries[0], "Batch", "B-17", true, 1);
  SetId(sample.identifications.entries[3], "Sample", "S1", true, 1);
  sample.resultState = 0;
  sample.levelState = 2;
  sample.minimumWeightState = 1;
  sample.toleranceState = 3;
  sample.timeStamp = ClockOf(2026, 12, 17, 11, 59);
  sample.timeStamp.time.second = 30;

  const std::string refreshing = Path("refreshing.csv");
  const std::string own = Path("own.csv");
  std::promise<void> ownReady;
  std::promise<void> start;
  std::shared_future<void> go = start.get_future().share();
  SetReport(AllCsvItems());
  // Takes the all-on layout once, then builds from it without a refresh.
  auto ownWorker = std::async(std::launch::async, [&] {
    Csv::UpdateApplicationConfigData();
    ownReady.set_value();
    go.wait();
    for (int round = 0; round < kRounds; ++round) {
      std::string title;
      std::string value;
      CsvApp::BuildBasicWeighingSampleRows(sample, title, value);
      if (CsvApp::WriteSampleRows(title, value, own) == 0) return "round " + std::to_string(round) + " failed";
    }
    return std::string();
  });
  // Refreshes at every publication, from the all-off layout.
  auto refreshingWorker = std::async(std::launch::async, [&] {
    go.wait();
    for (int round = 0; round < kRounds; ++round)
      if (CsvApp::PublishBasicWeighingWeight(sample, refreshing) == 0)
        return "round " + std::to_string(round) + " failed";
    return std::string();
  });
  ownReady.get_future().wait();
  SetReport({});
  start.set_value();
  ASSERT_EQ(ownWorker.wait_for(std::chrono::seconds(240)), std::future_status::ready);
  ASSERT_EQ(refreshingWorker.wait_for(std::chrono::seconds(240)), std::future_status::ready);
  EXPECT_EQ(ownWorker.get(), "");
  EXPECT_EQ(refreshingWorker.get(), "");

  for (const auto& [path, golden] :
       {std::pair{own, std::string("basic_all_on.csv")}, std::pair{refreshing, std::string("basic_all_off.csv")}}) {
    const auto [title, value] = TitleAndValue(Golden(golden));
    std::string expected = title;
    for (int round = 0; round < kRounds; ++round) expected += value;
    EXPECT_TRUE(ReadFile(path) == expected) << golden;
  }
}

}  // namespace
}  // namespace BusinessTest
