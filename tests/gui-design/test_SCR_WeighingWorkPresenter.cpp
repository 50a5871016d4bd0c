// The basic weighing work screen as the page table makes it for page 24, on the real
// screen manager with its QML root, against the recording balance access: its keys and
// foot switch, and what it shows in the coaching line, title bar and action bar for the
// application's states.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "WorkPresenterFixture.h"
#include "balance/system/core/APP_WeighingInfo.h"
#include "screens/workscreens/applications/weighing/SCR_WeighingWorkPresenter.h"

namespace {

using BalanceBusiness::SYS_LoadCellState_ST;
using GuiTest::Strings;
using HMI::GUI_QMLDefinitions_C;
using K = HMI::GUI_QMLDefinitions_C;

// What a settings record of basic weighing holds, as far as the screen reads it.
struct Mode {
  bool series{false};
  uint32_t captureMode{0};
  bool infoUnit{false};
  bool automaticTare{false};
  uint16_t interval{0};
};

// One identification: its label, value and flags.
struct Id {
  const char* label;
  const char* value;
  bool active{true};
  bool counter{false};  // automatic counter (sample) or time stamp (task)
  bool prompt{false};
  bool sample{true};  // a task identification of each sample
};

class BasicWeighing : public GuiTest::WorkPresenter {
 protected:
  void SetUp() override {
    WorkPresenter::SetUp();
    if (HasFatalFailure()) return;
    // The page table's presenter for page 24, not the fixture's.
    HMI::GUI_PageProvider_C::SetPresenterMakerForTest({});
    Operating(1);
    Configure({});
    presenter = dynamic_cast<HMI::SCR_WeighingWorkPresenter_C*>(Show());
    ASSERT_NE(presenter, nullptr);
  }
  void TearDown() override {
    HMI::GUI_ModelManager_C::Instance()->GetAppStateModel()->On_AutoTareStateChanged(
        static_cast<Utilities::ADP_AutoTareState_E>(0));
    HMI::GUI_ModelManager_C::Instance()->GetAppStateModel()->On_BasicWeighingStateChanged({});
    Operating(1);
    DropPosted();
    WorkPresenter::TearDown();
  }

  // The settings record as the setting access and the running application answer it.
  void Configure(const Mode& s) {
    std::vector<uint8_t> record(226, 0);
    record[105] = s.infoUnit ? 1 : 0;
    std::memcpy(record.data() + 112, &s.captureMode, sizeof s.captureMode);
    record[140] = s.automaticTare ? 1 : 0;
    record[143] = s.series ? 1 : 0;
    record[224] = static_cast<uint8_t>(s.interval & 0xff);
    record[225] = static_cast<uint8_t>(s.interval >> 8);
    doubles.settings.items[61102] = record;
    doubles.balance.script.appSettings = record;
  }
  // The next identifications: tasks 1 to 3, then the sample identification.
  void Identify(const std::vector<std::pair<int, Id>>& ids) {
    BalanceBusiness::APP_AppIdentificationsData_ST data{};
    for (const auto& [entry, id] : ids) {
      auto& e = data.entries[entry];
      std::snprintf(e.label, sizeof e.label, "%s", id.label);
      std::snprintf(e.value, sizeof e.value, "%s", id.value);
      e.active = id.active ? 1 : 0;
      e.timeStampDefault = id.counter ? 1 : 0;
      e.prompt = id.prompt ? 1 : 0;
      e.type = id.sample ? 1 : 0;
    }
    doubles.balance.script.nextIds = data;
  }
  void Operating(int procedure) {
    SYS_LoadCellState_ST state{};
    state.procedureType = static_cast<Utilities::WP_STATE_tBalOperatingState>(procedure);
    HMI::GUI_ModelManager_C::Instance()->GetLoadCellStateModle()->On_BalanceOperatingStateChanged(state);
    DropPosted();
  }
  void AutoTare(int state) {
    HMI::GUI_ModelManager_C::Instance()->GetAppStateModel()->On_AutoTareStateChanged(
        static_cast<Utilities::ADP_AutoTareState_E>(state));
    DropPosted();
  }
  // The application's new state, with its 1118 on the GUI thread.
  void State(uint32_t state, uint16_t samples = 0) {
    BalanceBusiness::APP_ApplicationStateData_ST data{};
    data.state = state;
    data.sampleCount = samples;
    HMI::GUI_ModelManager_C::Instance()->GetAppStateModel()->On_BasicWeighingStateChanged(data);
    DropPosted();
    presenter->handleCustomEvent(HMI::UpdateMessage_E_BasicWeighing);
  }
  void Weigh(uint32_t status, const char* info = "", const char* infoUnit = "") {
    BalanceBusiness::APP_WeighingInfo_ST record{};
    record.weightStatus = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(status);
    std::snprintf(record.mainValue, sizeof record.mainValue, "%s", "10.00");
    std::snprintf(record.mainUnit, sizeof record.mainUnit, "%s", "g");
    std::snprintf(record.secondValue, sizeof record.secondValue, "%s", info);
    std::snprintf(record.secondUnit, sizeof record.secondUnit, "%s", infoUnit);
    record.mainDecimals = 2;
    record.displayFlag = 1;
    BalanceBusiness::APP_WeighingInfo_Seal(record);
    HMI::GUI_ModelManager_C::Instance()->GetWeighingModle()->On_WeightUpdate(record);
    DropPosted();
    presenter->handleCustomEvent(HMI::UpdateMessage_E_Weight);
  }
  // What the keys and events asked of the application and the messages.
  Strings Effects() {
    return calls.StartingWithAny({"ExecuteProcessing", "StartCapture", "CancelCapture", "releaseCapture",
                                  "SCR_MessagePresenter_C::", "ActiveApplication", "initializeData"});
  }

  HMI::SCR_WeighingWorkPresenter_C* presenter = nullptr;
};

TEST_F(BasicWeighing, EachKeyPassesItsOperationToTheApplication) {
  const struct {
    K::QML_KeyEvent_E key;
    std::string effect;
  } cases[] = {
      {K::QML_KeyEvent_E_Start, "ExecuteProcessing 0 13"},
      {K::QML_KeyEvent_E_Publish, "StartCapture 0"},
      {K::QML_KeyEvent_E_CancelCapture, "ExecuteProcessing 0 3"},
      {K::QML_KeyEvent_E_WorkActionBarLeftStopButton, "SCR_MessagePresenter_C::showWeighingWithIDstopButtonWarning"},
      {K::QML_KeyEvent_E_WorkActionBarRightAddButton, "ExecuteProcessing 0 32"},
      {K::QML_KeyEvent_E_WorkActionBarRightContinueButton, "ExecuteProcessing 0 36"},
      {K::QML_KeyEvent_E_PauseApplication, "ExecuteProcessing 0 35"},
      {K::QML_KeyEvent_E_Start_Capturing, "ExecuteProcessing 0 13"},
      {K::QML_KeyEvent_E_Stop_Capturing, "ExecuteProcessing 0 7"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.effect);
    calls.Clear();
    Key(presenter, c.key);
    EXPECT_EQ(Effects(), Strings{c.effect});
    EXPECT_EQ(manager->getCurrentScreenID(), 24);
  }
}

TEST_F(BasicWeighing, CompleteOpensTheCompleteScreenBeforeTheApplicationCompletes) {
  calls.Clear();
  Key(presenter, K::QML_KeyEvent_E_Complete);
  // Leaving the work screen deletes its presenter, which gives the capture back.
  EXPECT_EQ(Effects(), (Strings{"initializeData 103", "ExecuteProcessing 0 33", "releaseCapture"}));
  EXPECT_EQ(manager->getCurrentScreenID(), 103);
}

}  // namespace
