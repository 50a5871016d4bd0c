// The identification prompt against the real basic weighing on the application bench:
// a capture with identifications to be prompted stops in the prompt state, the prompt
// asks what the application asked for, and the typed values are in the stored sample.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

#include "AppBench.h"
#include "balance/applications/weighing/APP_WeighingAppl.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_Models.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_ResultIDinputPromptPresenter.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"

namespace {

using namespace BalanceBusiness;
using HMI::SCR_ResultIDinputPromptPresenter_C;

constexpr int kTask1 = 0;
constexpr int kTask2 = 1;
constexpr int kSample = 3;

void EditItem(uint16_t id, const std::function<void(uint8_t*)>& edit) {
  auto record = std::make_unique<BALTypes>();
  uint32_t length = 0;
  (void)UTL_DataOwner_C::Instance()->GetUserData(id, *record, length);
  edit(record->bytes);
  ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(id, record.get()), 1);
  (void)SYS_BalanceExecute_C::Instance()->Flush();
}

void SetId(APP_AppIdentificationsData_ST& ids, int entry, const char* label, const char* value, bool sampleType) {
  auto& e = ids.entries[entry];
  std::snprintf(e.label, sizeof e.label, "%s", label);
  std::snprintf(e.value, sizeof e.value, "%s", value);
  e.active = 1;
  e.prompt = 1;
  e.type = sampleType ? 1 : 0;
}

class PromptBench : public AppTest::AppBench {
 protected:
  void SetUp() override {
    AppBench::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(APP_ApplicationProvider_C::SetFactory(APP_TYPE_WEIGHING,
                                                      [] { return std::make_shared<APP_WeighingAppl_C>(); }));
    HMI::GUI_ModelManager_C::Instance()->Initialize();
    StartPublishing();
  }

  // Series on or off, manual capture; task ID 1 of type series, the sample ID and task
  // ID 2 of type sample, all to be prompted.
  void Start(bool series) {
    EditItem(61102, [&](uint8_t* b) {
      // A series adds its samples at once, a single sample waits for stability.
      const uint32_t mode = series ? 1 : 0;
      std::memcpy(b + 112, &mode, sizeof mode);
      b[140] = 0;  // no automatic tare
      b[143] = series ? 1 : 0;
    });
    APP_AppIdentificationsData_ST ids{};
    SetId(ids, kTask1, "Lot", "L-0", false);
    SetId(ids, kSample, "Sample ID", "S-0", true);
    SetId(ids, kTask2, "Operator", "Anna", true);
    EditItem(61300, [&](uint8_t* b) { std::memcpy(b, &ids, sizeof ids); });
    manager()->ActivateApplication(APP_TYPE_WEIGHING, APP_START_NORMAL);
    HMI::GUI_ModelManager_C::Instance()->GetAppSwitchModel()->On_ApplicationSwitched(APP_TYPE_WEIGHING);
    HMI::SCR_WorkScreenDataHandler_C::Instance()->set_isCurrentApplicationSeriesOn(series);
  }
  std::shared_ptr<APP_WeighingAppl_C> App() {
    return std::dynamic_pointer_cast<APP_WeighingAppl_C>(manager()->CurrentApplication());
  }
  // A capture that stops in the prompt state: a series sample added (event 32), or a
  // single sample's capture key (41) ended by a stable weight.
  void Capture(double net, bool series) {
    auto app = App();
    ASSERT_NE(app, nullptr);
    if (series) {
      app->ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(13));  // start the series
      ASSERT_EQ(app->GetState(), APP_ApplicationState_E_SeriesReady);
      Feed(net, true);
      app->ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(32));
    } else {
      Feed(net - 1, false);
      app->ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(41));
      Word(2, 6);
      Feed(net, true);
      Word(2, 1);
    }
    ASSERT_EQ(app->GetState(), APP_ApplicationState_E_Prompt);
  }
  static void Type(SCR_ResultIDinputPromptPresenter_C& prompt, const QString& text) {
    prompt.inputBarKeyHandle(2);
    for (const QChar c : text) prompt.alphaKeyHandle(c);
  }
};

TEST_F(PromptBench, ASeriesCaptureAsksThreeStepsAndStoresTheTypedValues) {
  Start(true);
  Capture(12.5, true);
  SCR_ResultIDinputPromptPresenter_C prompt(89);
  prompt.initializeData();
  prompt.setupScreen();
  EXPECT_EQ(prompt.stepEntries(), (std::vector<int>{kTask1, kSample, kTask2}));
  EXPECT_EQ(HMI::SCR_RegularScreenDataHandler_C::Instance()->actionBarCenterTopNumber(), 1);
  EXPECT_EQ(HMI::SCR_RegularScreenDataHandler_C::Instance()->actionBarCenterTopTotalNum(), 3);
  Type(prompt, QStringLiteral("L-7"));
  prompt.ConfirmButtonHandler();
  Type(prompt, QStringLiteral("S-7"));
  prompt.ConfirmButtonHandler();
  Type(prompt, QStringLiteral("Bea"));
  prompt.ConfirmButtonHandler();

  BALApplicationResult result{};
  auto* access = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface();
  ASSERT_TRUE(access->GetApplicationResult(result, APP_TYPE_WEIGHING));
  ASSERT_EQ(result.sampleCount, 1);
  ASSERT_NE(result.samples, nullptr);
  const auto& stored = result.samples[0].ids.entries;
  EXPECT_STREQ(stored[kTask1].value, "L-7");
  EXPECT_STREQ(stored[kSample].value, "S-7");
  EXPECT_STREQ(stored[kTask2].value, "Bea");
  EXPECT_NE(App()->GetState(), APP_ApplicationState_E_Prompt);
}

TEST_F(PromptBench, WithoutASeriesTheSeriesTaskIsNotAsked) {
  Start(false);
  Capture(5, false);
  SCR_ResultIDinputPromptPresenter_C prompt(89);
  prompt.initializeData();
  prompt.setupScreen();
  EXPECT_EQ(prompt.stepEntries(), (std::vector<int>{kSample, kTask2}));
  Type(prompt, QStringLiteral("S-1"));
  prompt.ConfirmButtonHandler();
  prompt.ConfirmButtonHandler();
  EXPECT_NE(App()->GetState(), APP_ApplicationState_E_Prompt);
  EXPECT_STREQ(App()->GetPublishSampleIdData().entries[kSample].value, "S-1");
}

}  // namespace
