// Printouts built at the same time on two threads each keep their own report
// configuration and application records.

#include <gtest/gtest.h>

#include <cstring>
#include <future>
#include <string>
#include <vector>

#include "PrintoutFixture.h"
#include "balance/utils/UTL_DataOwner.h"

namespace BusinessTest {
namespace {

using namespace BalanceBusiness;
using Lines = std::vector<std::string>;

class PrintoutThreads : public PrintoutFixture {};

struct Job {
  std::string title;  // empty: the application's own title
  uint32_t type;
  uint16_t profile;
  size_t settingAt;  // one byte of the application settings set to 1
  std::string expectedTitle;
  std::string expectedProfile;
  std::string expectedSetting;  // the last line of the header's application block
};

// One printout's opening: a snapshot of its own, then title, profile and identity.
std::string Round(const Job& job) {
  PUB_PrinterFormatState_ST& state = PUB_PrinterFormatter_C::State();
  std::memset(state.m_reportData.bytes, 0, sizeof state.m_reportData.bytes);
  std::memcpy(state.m_reportData.bytes, job.title.data(), job.title.size());
  for (const size_t on : {PUB_REPORT_HEADER_TITLE_ON, PUB_REPORT_HEADER_DATE_TIME_ON, PUB_REPORT_SOFTWARE_VERSION_ON,
                          PUB_REPORT_WEIGHING_PROFILE_ON, PUB_REPORT_APP_SETTINGS_ON})
    state.m_reportData.bytes[on] = 1;
  state.m_appType = job.type;
  std::memset(state.m_appSettingData.bytes, 0, sizeof state.m_appSettingData.bytes);
  std::memcpy(state.m_appSettingData.bytes, &job.profile, 2);
  state.m_appSettingData.bytes[job.settingAt] = 1;
  Lines lines;
  PUB_PrinterFormatter_C::FormatHeader(lines, state.m_appType);
  if (lines.size() < 6) return "line count " + std::to_string(lines.size());
  if (lines[0] != job.expectedTitle) return "title " + lines[0];
  if (lines[4].find(job.expectedProfile) == std::string::npos) return "profile " + lines[4];
  if (lines.back() != job.expectedSetting) return "setting " + lines.back();
  return std::string();
}

TEST_F(PrintoutThreads, TwoThreadsKeepTheirOwnSnapshot) {
  uint8_t entry[288] = {};
  std::memcpy(entry + 28, "First", 5);
  UTL_DataOwner_C::Instance()->CacheUserArrayData(UTL_DataOwner_C::kProfiles, entry, sizeof entry, 0, 1);
  std::memcpy(entry + 28, "Second", 6);
  UTL_DataOwner_C::Instance()->CacheUserArrayData(UTL_DataOwner_C::kProfiles, entry, sizeof entry, 1, 1);
  const Job jobs[2] = {
      // Check weighing: threshold on (at 0 %); back weighing: unsigned difference.
      {"", 11, 0, 224, "CHECK WEIGHING", "First", "Threshold            0 %"},
      {"Lab report", 26, 1, 160, "Lab report", "Second", "Diff. value     Unsigned"},
  };
  std::promise<void> start;
  std::shared_future<void> go = start.get_future().share();
  auto worker = [go](const Job& job) {
    go.wait();
    for (int round = 0; round < 1000; ++round) {
      const std::string fault = Round(job);
      if (!fault.empty()) return "round " + std::to_string(round) + ": " + fault;
    }
    return std::string();
  };
  auto a = std::async(std::launch::async, worker, jobs[0]);
  auto b = std::async(std::launch::async, worker, jobs[1]);
  start.set_value();
  ASSERT_EQ(a.wait_for(std::chrono::seconds(240)), std::future_status::ready);
  ASSERT_EQ(b.wait_for(std::chrono::seconds(240)), std::future_status::ready);
  EXPECT_EQ(a.get(), "");
  EXPECT_EQ(b.get(), "");
  // This thread's snapshot was never touched.
  EXPECT_EQ(PUB_PrinterFormatter_C::State().m_appType, 0u);
}

}  // namespace
}  // namespace BusinessTest
