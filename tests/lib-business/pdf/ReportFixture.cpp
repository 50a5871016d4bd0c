/*
 * Starts each report test with every report item off and the mode not approved, and writes the
 * adjustment and routine test records a report looks up.
 */
#include "ReportFixture.h"

#include <filesystem>

#include "balance/utils/UTL_HistoryRecords.h"

namespace PdfTest {
using namespace BalanceBusiness;

void ReportFixture::SetUp() {
  HistoryFixture::SetUp();
  // A fatal failure in the base set-up only returns from that function, so without this check the
  // settings below would be made on a half-built fixture.
  if (HasFatalFailure()) return;
  SetReport({});
  SetLftMode(0);
}

void ReportFixture::TearDown() {
  // The mode lives in a singleton that outlasts the test, so it is put back before the base
  // fixture goes.
  SetLftMode(0);
  HistoryFixture::TearDown();
}

void ReportFixture::StoreAdjustment(int32_t result, const Utilities::SYS_Clock_ST& clock) {
  auto record = std::make_unique<CFG_AdjustmentHistory_ST>();
  std::memset(static_cast<void*>(record.get()), 0, sizeof *record);
  record->category = 2;
  auto* bytes = reinterpret_cast<uint8_t*>(record.get());
  std::memcpy(bytes + 120, &result, 4);
  std::memcpy(bytes + 232, &clock, sizeof clock);
  ASSERT_EQ(History()->StoreAdjustmentHistory(*record), 1);
}

void ReportFixture::StoreRoutineTest(uint32_t kind, uint32_t result, const Utilities::SYS_Clock_ST& clock) {
  auto record = std::make_unique<CFG_RoutineTestHistory_ST>();
  std::memset(static_cast<void*>(record.get()), 0, sizeof *record);
  record->testType = kind;
  record->clock = clock;
  std::memcpy(record->test, &result, 4);
  ASSERT_EQ(History()->StoreRoutineTestHistory(*record), 1);
}

std::string ReportFixture::ReportPath(const std::string& name) const {
  const std::string folder = m_root->path("/mnt/usb/reports");
  std::filesystem::create_directories(folder);
  return folder + "/" + name;
}

}  // namespace PdfTest
