// The live weight and the balance procedures on a work screen: records and load-cell
// states handed to the models as the business layer would, read by the work presenter
// on page 24 of the real screen manager.

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <cstdio>
#include <string>

#include "WorkPresenterFixture.h"
#include "balance/system/core/APP_WeighingInfo.h"

namespace {

using BalanceBusiness::APP_WeighingInfo_ST;
using BalanceBusiness::SYS_LoadCellState_ST;
using GuiTest::TestWorkPresenter;
using HMI::GUI_QMLDefinitions_C;

APP_WeighingInfo_ST Record(uint32_t status, const char* value, bool tared = false) {
  APP_WeighingInfo_ST info{};
  info.weightStatus = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(status);
  std::snprintf(info.mainValue, sizeof info.mainValue, "%s", value);
  std::snprintf(info.mainUnit, sizeof info.mainUnit, "%s", "g");
  info.mainDecimals = 2;
  info.displayFlag = 1;
  info.tared = tared ? 1 : 0;
  BalanceBusiness::APP_WeighingInfo_Seal(info);
  return info;
}

class LiveWeight : public GuiTest::WorkPresenter {
 protected:
  void SetUp() override {
    WorkPresenter::SetUp();
    if (HasFatalFailure()) return;
    presenter = dynamic_cast<TestWorkPresenter*>(Show());
    ASSERT_NE(presenter, nullptr);
  }
  void TearDown() override {
    HMI::GUI_ModelManager_C::Instance()->GetWeighingModle()->SetCorruptChecksumForTest(false);
    WorkPresenter::TearDown();
  }
  // The record as the business thread stores it, then its 1101 on the GUI thread.
  void Weigh(const APP_WeighingInfo_ST& record) {
    HMI::GUI_ModelManager_C::Instance()->GetWeighingModle()->On_WeightUpdate(record);
    DropPosted();
    presenter->handleCustomEvent(HMI::UpdateMessage_E_Weight);
  }
  void Procedure(const SYS_LoadCellState_ST& state) {
    HMI::GUI_ModelManager_C::Instance()->GetLoadCellStateModle()->On_LoadcellStateChanged(state);
    DropPosted();
    presenter->handleCustomEvent(HMI::UpdateMessage_E_LoadCellState);
  }
  size_t CenterRefreshes() { return calls.Starting("work updateActionBarCenterButton").size(); }

  TestWorkPresenter* presenter = nullptr;
};

TEST_F(LiveWeight, TheValuePanelFollowsTheRecordStatusAndStatusSevenKeepsTheLastText) {
  struct Case {
    uint32_t status;
    int panel;
  };
  const Case cases[] = {
      {1, GUI_QMLDefinitions_C::WeightStates_E_Underload},    {2, GUI_QMLDefinitions_C::WeightStates_E_Underload},
      {3, GUI_QMLDefinitions_C::WeightStates_E_Overload},     {4, GUI_QMLDefinitions_C::WeightStates_E_Overload},
      {5, GUI_QMLDefinitions_C::WeightStates_E_Available},    {6, GUI_QMLDefinitions_C::WeightStates_E_Inexact},
      {7, GUI_QMLDefinitions_C::WeightStates_E_NotAvailable}, {8, GUI_QMLDefinitions_C::WeightStates_E_NotAvailable},
      {0, GUI_QMLDefinitions_C::WeightStates_E_Available},
  };
  for (const auto& c : cases) {
    Weigh(Record(5, "1.00"));  // from another status each time
    Weigh(Record(c.status, "12.34"));
    EXPECT_EQ(work->getValuePanelWeightStatus(), c.panel) << "status " << c.status;
  }
  Weigh(Record(5, "100.00"));
  const QString shown = work->getLastWeightValue();
  EXPECT_TRUE(shown.contains(QStringLiteral("100.00"))) << shown.toStdString();
  Weigh(Record(7, "55.55"));
  EXPECT_EQ(work->getValuePanelWeightStatus(), GUI_QMLDefinitions_C::WeightStates_E_NotAvailable);
  EXPECT_EQ(work->getLastWeightValue(), shown) << "a record without a weight keeps the last text";
  // An empty text in a valid record keeps the weight but updates the rest.
  APP_WeighingInfo_ST empty = Record(5, "");
  empty.tared = 1;
  BalanceBusiness::APP_WeighingInfo_Seal(empty);
  Weigh(empty);
  EXPECT_EQ(work->getLastWeightValue(), shown);
  EXPECT_TRUE(work->getNetStatus());
}

TEST_F(LiveWeight, ARecordWithOneChecksumBitFlippedIsNotAvailableAndLoggedOncePerRecord) {
  auto* model = HMI::GUI_ModelManager_C::Instance()->GetWeighingModle();
  Weigh(Record(5, "10.00"));
  model->SetCorruptChecksumForTest(true);
  const std::string log = BusinessTest::Captured([&] {
    Weigh(Record(5, "20.00"));
    presenter->handleCustomEvent(HMI::UpdateMessage_E_Weight);  // the same record read again
    Weigh(Record(5, "30.00"));
  });
  model->SetCorruptChecksumForTest(false);
  EXPECT_EQ(work->getValuePanelWeightStatus(), GUI_QMLDefinitions_C::WeightStates_E_NotAvailable);
  size_t lines = 0;
  for (size_t at = log.find("Weight information crc wrong["); at != std::string::npos;
       at = log.find("Weight information crc wrong[", at + 1)) {
    ++lines;
  }
  EXPECT_EQ(lines, 2u) << log;
  APP_WeighingInfo_ST marked{};
  ASSERT_TRUE(model->GetCurrentWeight(marked));
  EXPECT_EQ(static_cast<uint32_t>(marked.weightStatus), 8u) << "later readers see the mark";

  Weigh(Record(5, "40.00"));
  EXPECT_EQ(work->getValuePanelWeightStatus(), GUI_QMLDefinitions_C::WeightStates_E_Available);
  EXPECT_TRUE(work->getLastWeightValue().contains(QStringLiteral("40.00")));
}

TEST_F(LiveWeight, ATareChangeOrANewStatusRefreshesTheCentreButtonsOnce) {
  Weigh(Record(5, "1.00"));
  calls.Clear();
  Weigh(Record(5, "1.10"));
  EXPECT_EQ(CenterRefreshes(), 0u) << "identical state";
  Weigh(Record(5, "0.00", true));
  EXPECT_EQ(CenterRefreshes(), 1u);
  EXPECT_EQ(presenter->m_tareMode, 1);
  EXPECT_TRUE(work->getNetStatus());
  Weigh(Record(5, "0.10", true));
  EXPECT_EQ(CenterRefreshes(), 1u);
  Weigh(Record(6, "0.10", true));
  EXPECT_EQ(CenterRefreshes(), 2u);
  Weigh(Record(6, "0.10"));
  EXPECT_EQ(CenterRefreshes(), 3u);
  EXPECT_FALSE(work->getNetStatus());
}

TEST_F(LiveWeight, TheInformationUnitShowsInTheTitleWithOneBlank) {
  APP_WeighingInfo_ST record = Record(5, "100.00");
  record.secondUnitShown = 1;
  std::snprintf(record.secondValue, sizeof record.secondValue, "%s", "3.527");
  std::snprintf(record.secondUnit, sizeof record.secondUnit, "%s", "oz");
  BalanceBusiness::APP_WeighingInfo_Seal(record);
  Weigh(record);
  EXPECT_EQ(work->workTitleInfoUnitValue(), QStringLiteral("3.527 oz"));
  Weigh(Record(5, "100.00"));
  EXPECT_EQ(work->workTitleInfoUnitValue(), QString());
}

SYS_LoadCellState_ST Cell(int type, int step, int request = 0, int weightState = 0, const char* weight = "") {
  SYS_LoadCellState_ST state{};
  state.procedureType = static_cast<Utilities::WP_STATE_tBalOperatingState>(type);
  state.progressStep = step;
  state.weighingRequestState = static_cast<Utilities::WP_STATE_tBalWRequState>(request);
  state.weightState = static_cast<Utilities::WP_STATE_tBalWgtState>(weightState);
  std::snprintf(state.requestedWeight, sizeof state.requestedWeight, "%s", weight);
  return state;
}

TEST_F(LiveWeight, TheProceduresShowTheirTextsRangesAndCancelOffer) {
  QSignalSpy requests(work, &HMI::SCR_WorkScreenDataHandler_C::weightRequestChanged);
  QSignalSpy warnings(work, &HMI::SCR_WorkScreenDataHandler_C::showWarning);

  Procedure(Cell(2, 1, 3));
  EXPECT_EQ(work->getCoachingText(), QStringLiteral("Taring..."));
  EXPECT_TRUE(work->getShowCancel());
  EXPECT_TRUE(work->getProcedureState());
  EXPECT_TRUE(work->isTareOnOff());

  Procedure(Cell(2, 1, 2, 1, "-3.21"));
  EXPECT_EQ(work->getCoachingText(), QStringLiteral("Weight out of tare range"));
  ASSERT_FALSE(requests.isEmpty());
  EXPECT_EQ(requests.last().at(0).toString(), QStringLiteral("-3.21"));
  ASSERT_FALSE(warnings.isEmpty());
  EXPECT_TRUE(warnings.last().at(0).toBool()) << "the warning look";
  EXPECT_EQ(work->outOfTareRangeStatus(), HMI::OutOfRangeInfo_E_Below);
  EXPECT_EQ(presenter->handleHomeKeyForOngoingProcess(), true);

  // The end clears the procedure's coaching layer and the range states.
  Procedure(Cell(1, 0));
  EXPECT_EQ(work->getCoachingText(), QString());
  EXPECT_EQ(work->outOfTareRangeStatus(), HMI::OutOfRangeInfo_E_Within);
  EXPECT_FALSE(work->getProcedureState());
  EXPECT_FALSE(presenter->handleHomeKeyForOngoingProcess()) << "no procedure: home is not taken";

  // Zeroing at step 0: only the cancel offer and the procedure flag.
  requests.clear();
  Procedure(Cell(3, 0, 2, 1, "9.99"));
  EXPECT_TRUE(work->getShowCancel());
  EXPECT_TRUE(work->getProcedureState());
  EXPECT_EQ(work->getCoachingText(), QString());
  EXPECT_TRUE(requests.isEmpty());
  calls.Clear();
  EXPECT_TRUE(presenter->handleHomeKeyForOngoingProcess());
  EXPECT_EQ(calls.Starting("SCR_MessagePresenter_C::showTestOngoingMessageScreen"),
            GuiTest::Strings{"SCR_MessagePresenter_C::showTestOngoingMessageScreen 10"});
  Procedure(Cell(1, 0));

  // The initial zero offers no cancel.
  Procedure(Cell(5, 1, 3));
  EXPECT_FALSE(work->getShowCancel());
  EXPECT_EQ(work->getCoachingText(), QStringLiteral("Initial zeroing..."));
  Procedure(Cell(1, 0));
}

}  // namespace
