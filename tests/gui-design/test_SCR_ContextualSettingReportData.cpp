// The "ContextSettingReportData" object: its six texts, the settings area of the running
// application, and one object however many threads ask for it first.

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <atomic>
#include <thread>
#include <vector>

#include "GuiTestSupport.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_Models.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingReportDataHandler.h"

namespace {

using HMI::SCR_ContextualSettingReportDataHandler_C;

// First, before any other case of this program has made it.
TEST(ReportData, ThreadsAskingAtOnceGetOneObject) {
  constexpr int kThreads = 8;
  std::atomic<int> ready{0};
  std::vector<SCR_ContextualSettingReportDataHandler_C*> seen(kThreads, nullptr);
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([&, i] {
      ++ready;
      while (ready.load() < kThreads) std::this_thread::yield();  // start together
      seen[i] = SCR_ContextualSettingReportDataHandler_C::Instance();
    });
  }
  for (auto& t : threads) t.join();
  for (auto* object : seen) EXPECT_EQ(object, seen.front());
  EXPECT_EQ(SCR_ContextualSettingReportDataHandler_C::Instance(), seen.front());
}

TEST(ReportData, TheTextsStayAsTheConstructorSetThem) {
  auto* data = SCR_ContextualSettingReportDataHandler_C::Instance();
  EXPECT_EQ(data->titleInformationLabelText(), QStringLiteral("Title information"));
  EXPECT_EQ(data->titleInformationValueText(), QStringLiteral("Inactive"));
  EXPECT_EQ(data->balanceInformationLabelText(), QStringLiteral("Balance information"));
  EXPECT_EQ(data->balanceInformationValueText(), QStringLiteral("Inactive"));
  EXPECT_EQ(data->taskInformationLabelText(), QStringLiteral("Task information"));
  EXPECT_EQ(data->taskInformationValueText(), QStringLiteral("Inactive"));
  QSignalSpy changed(data, &SCR_ContextualSettingReportDataHandler_C::titleInformationValueTextChanged);
  data->set_titleInformationValueText(QStringLiteral("Inactive"));
  EXPECT_TRUE(changed.isEmpty());
  data->set_titleInformationValueText(QStringLiteral("Active"));
  EXPECT_EQ(changed.size(), 1);
  data->set_titleInformationValueText(QStringLiteral("Inactive"));
}

TEST(ReportData, TheSettingsAreaOfTheRunningApplication) {
  auto* models = HMI::GUI_ModelManager_C::Instance();
  models->Initialize();
  const struct {
    uint32_t application;
    int type;
  } cases[] = {{0, 1}, {28, 1}, {29, 7}, {31, 7}, {32, 1}, {40, 8}, {41, 8}};
  for (const auto& c : cases) {
    models->GetAppSwitchModel()->On_ApplicationSwitched(
        static_cast<BalanceBusiness::APP_ApplicationType_E>(c.application));
    GuiTest::Flush();
    EXPECT_EQ(SCR_ContextualSettingReportDataHandler_C::getCurrentReportSettingsType(), c.type) << c.application;
  }
}

}  // namespace
