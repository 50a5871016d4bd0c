/*
 * Opens the piece counting screen on a default settings record and gives tests short calls to
 * change what it sees and to read what it did. Configure and PresetTare only replace stored
 * records, while Operating, State and Weigh feed the shared models; State and Weigh then also call
 * the presenter's event handler directly. Those models outlive a test, so TearDown puts their
 * states back.
 */
#pragma once
// Piece counting running on the real screen manager with its QML root, against the
// recording balance access: the settings record, identifications, preset tare, rights,
// operating state, application state and weight records as the screens read them, for
// the tests of the piece counting work, reference and capture screens.

#include <gtest/gtest.h>

#include <QImage>
#include <QQuickWindow>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "WorkPresenterFixture.h"
#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/system/core/APP_WeighingInfo.h"
#include "balance/utils/UTL_DataOwner.h"
#include "models/GUI_UserManagement.h"
#include "screens/workscreens/applications/counting/SCR_PieceCountingWorkPresenter.h"

namespace CountingTest {

using BalanceBusiness::SYS_LoadCellState_ST;
using GuiTest::Strings;
using K = HMI::GUI_QMLDefinitions_C;

inline constexpr int kWorkPage = 25;

// What a settings record of piece counting holds, as far as the screen reads it.
struct Mode {
  // These defaults are the record SetUp writes, so a test names only the fields it changes before
  // calling Configure.
  bool series{false};
  uint32_t captureMode{0};
  bool infoUnit{false};
  bool automaticTare{false};
  const char* pieceWeight{"0.25000"};
  uint16_t pieces{10};
  bool pieceWeightEmpty{false};
};

using GuiTest::Id;

// Copies the raw bytes, so the record may go out of scope afterwards. Meant for plain structs
// without pointers to other data.
inline std::vector<uint8_t> Bytes(const void* data, size_t size) {
  const auto* b = static_cast<const uint8_t*>(data);
  return {b, b + size};
}

class PieceCounting : public GuiTest::WorkPresenter {
 protected:
  void SetUp() override {
    WorkPresenter::SetUp();
    // A fatal assertion in the base SetUp only returns from that function, so it has to be tested
    // for here before going on.
    if (HasFatalFailure()) return;
    UseApplication(BalanceBusiness::APP_TYPE_PIECE_COUNTING);
    // The record and the tare setting are stored before Open, so that they are in place when the
    // screen comes up.
    Configure({});
    doubles.settings.automaticTareVisible = true;
    ASSERT_TRUE(Open());
  }
  // GoogleTest runs this even when SetUp failed, so nothing here may use presenter, which can
  // still be null.
  void TearDown() override {
    UserManagement(false);
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    auto* states = HMI::GUI_ModelManager_C::Instance()->GetAppStateModel();
    states->On_AutoTareStateChanged(static_cast<Utilities::ADP_AutoTareState_E>(0));
    states->On_PieceCountingStateChanged({});
    Operating(1);
    DropPosted();
    WorkPresenter::TearDown();
  }
  bool Open() {
    // State, Weigh and FootSwitch use this pointer without a check, so they need a successful Open
    // first.
    presenter = ShowKept<HMI::SCR_PieceCountingWorkPresenter_C>(kWorkPage);
    return presenter != nullptr;
  }
  // Replaces the whole record: fields that Mode does not cover become zero, and nothing carries
  // over from an earlier call. It only stores and notifies no one.
  void Configure(const Mode& m) {
    BalanceBusiness::APP_PieceCountingData_ST record{};
    record.general.secondaryUnitOn = m.infoUnit ? 1 : 0;
    record.general.secondaryUnit = 0;
    record.general.captureMode = m.captureMode;
    record.general.automaticTareOn = m.automaticTare ? 1 : 0;
    record.general.measurementSeriesOn = m.series ? 1 : 0;
    record.reference.pieces = m.pieces;
    record.reference.pieceWeightEmpty = m.pieceWeightEmpty ? 1 : 0;
    std::snprintf(record.reference.pieceWeight, sizeof record.reference.pieceWeight, "%s", m.pieceWeight);
    record.reference.unit = 0;
    doubles.settings.items[61104] = Bytes(&record, sizeof record);
    // The same bytes go to the settings item and to the balance script, so both sources agree.
    doubles.balance.script.appSettings = Bytes(&record, sizeof record);
  }
  void PresetTare(bool on) {
    BalanceBusiness::APP_GeneralSetting_PresetTare_ST record{};
    record.presetTareOn = on ? 1 : 0;
    // The value is filled in even with the preset tare off, so only the switch differs between the
    // two cases.
    std::snprintf(record.value, sizeof record.value, "%s", "5.00");
    doubles.settings.items[61202] = Bytes(&record, sizeof record);
  }
  // Gives both model callbacks the same state but does not call the presenter, unlike State and
  // Weigh.
  void Operating(int procedure) {
    SYS_LoadCellState_ST state{};
    state.procedureType = static_cast<Utilities::WP_STATE_tBalOperatingState>(procedure);
    auto* cells = HMI::GUI_ModelManager_C::Instance()->GetLoadCellStateModle();
    cells->On_BalanceOperatingStateChanged(state);
    cells->On_LoadcellStateChanged(state);
    DropPosted();
  }
  void State(uint32_t state, uint16_t samples = 0) {
    BalanceBusiness::APP_ApplicationStateData_ST data{};
    data.state = state;
    data.sampleCount = samples;
    // The model gets the new state before the presenter is called, so the handler finds it there.
    HMI::GUI_ModelManager_C::Instance()->GetAppStateModel()->On_PieceCountingStateChanged(data);
    DropPosted();
    presenter->handleCustomEvent(HMI::UpdateMessage_E_PieceCounting);
  }
  void Weigh(uint32_t status, bool tared = false, const char* value = "40") {
    BalanceBusiness::APP_WeighingInfo_ST record{};
    record.weightStatus = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(status);
    std::snprintf(record.mainValue, sizeof record.mainValue, "%s", value);
    std::snprintf(record.mainUnit, sizeof record.mainUnit, "%s", "PCS");
    record.displayFlag = 1;
    record.tared = tared ? 1 : 0;
    // Sealing comes after the last field is filled; a new field must be set above this line.
    BalanceBusiness::APP_WeighingInfo_Seal(record);
    HMI::GUI_ModelManager_C::Instance()->GetWeighingModle()->On_WeightUpdate(record);
    DropPosted();
    presenter->handleCustomEvent(HMI::UpdateMessage_E_Weight);
  }
  // Keeps only recorded calls that start with one of these prefixes, so a test can compare the
  // list without other calls getting in.
  Strings Effects() {
    return calls.StartingWithAny(
        {"ExecuteProcessing", "StartCapture", "SCR_MessagePresenter_C::", "initializeData", "ChangeToTarget"});
  }
  void FootSwitch() {
    presenter->handleBalanceEvent(static_cast<BalanceInterface::BalanceEvent_E>(661));
    GuiTest::Flush();
  }
  std::vector<int> CenterKeys() const {
    const std::vector<int> all = {work->weighingActionButtonC1KeyId(), work->weighingActionButtonC2KeyId(),
                                  work->weighingActionButtonC3KeyId(), work->weighingActionButtonC4KeyId()};
    // The level decides how many keys count, from the first on: level 2 gives C1 and C2. Any level
    // not named here gives an empty list.
    switch (work->weighingActionButtonCenterLevel()) {
      case K::Work_Action_Level_1:
        return {all.begin(), all.begin() + 1};
      case K::Work_Action_Level_2:
        return {all.begin(), all.begin() + 2};
      case K::Work_Action_Level_3:
        return {all.begin(), all.begin() + 3};
      default:
        return {};
    }
  }
  void KeepPicture(const char* file) {
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    // A failure here leaves only this helper; the calling test runs on.
    ASSERT_NE(window, nullptr);
    GuiTest::Flush();
    EXPECT_TRUE(window->grabWindow().save(QString::fromLatin1(file), "PNG"));
  }

  HMI::SCR_PieceCountingWorkPresenter_C* presenter = nullptr;
};

// The bar information is set for the same level that is then shown. TearDown hides the message
// again through hideAll.
inline void ShowMessage() {
  HMI::MsgScreenActionBarInfo_ST bar{};
  HMI::MsgScreenActionInfo_ST info{};
  auto* messages = HMI::SCR_MessagePresenter_C::Instance();
  messages->setActionBarInfo(bar, info, HMI::kMsgLevelMiddle);
  messages->show(HMI::kMsgLevelMiddle);
}

}  // namespace CountingTest
