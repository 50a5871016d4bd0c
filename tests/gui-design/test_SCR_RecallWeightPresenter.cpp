// The recall view (page 113) on the real screen manager, opened from the work page as
// the automatic recall opens it: the stored recall record on the page and the second
// display, live weights ignored, Cancel or the five-second close acting once.

#include <gtest/gtest.h>

#include <QTest>

#include <cstdio>
#include <cstring>
#include <string>

#include "WorkPresenterFixture.h"
#include "balance/utils/UTL_DataOwner.h"
#include "screens/workscreens/applications/weighing/SCR_RecallWeightPresenter.h"

namespace GuiTest {
namespace {

using HMI::GUI_QMLDefinitions_C;
using HMI::SCR_RecallWeightPresenter_C;

class RecallView : public WorkPresenter {
 protected:
  void TearDown() override {
    BalanceBusiness::UTL_DataOwner_C::Instance()->SetRecallValue({});
    BalanceBusiness::UTL_DataOwner_C::Instance()->SetRecallWeightFor2ndDisplay(false);
    WorkPresenter::TearDown();
  }
  // The record the weighing application keeps: its texts and flags (1 net, 2 below the
  // minimum weight); value2 already cleared, as the automatic recall leaves it.
  static void Kept(const char* weight, const char* unit, uint16_t flags) {
    BalanceBusiness::APP_RecallValue_ST recall{};
    std::snprintf(recall.weight, sizeof recall.weight, "%s", weight);
    std::snprintf(recall.unit, sizeof recall.unit, "%s", unit);
    recall.value1 = flags;
    BalanceBusiness::UTL_DataOwner_C::Instance()->SetRecallValue(recall);
  }
  // The view opened from the work page (kept, as the program shows it) by the recall event.
  SCR_RecallWeightPresenter_C* Open() {
    auto* presenter = ShowKept<HMI::SCR_WorkPresenter_C>(24);
    if (presenter == nullptr) return nullptr;
    presenter->processCustomEvent(HMI::UpdateMessage_E_BalanceEventBase + 613);
    GuiTest::Flush();
    return dynamic_cast<SCR_RecallWeightPresenter_C*>(manager->getCurrentScreenPresenter());
  }
  static std::string SecondDisplay() {
    const auto recall = BalanceBusiness::UTL_DataOwner_C::Instance()->GetRecallDataFor2ndDisplay();
    const auto text = [](const uint8_t* field, size_t size) {
      return std::string(reinterpret_cast<const char*>(field), strnlen(reinterpret_cast<const char*>(field), size));
    };
    return text(recall.first, sizeof recall.first) + "|" + text(recall.second, sizeof recall.second) + "|" +
           std::to_string(recall.flag);
  }
};

TEST_F(RecallView, ShowsTheKeptWeightWithItsMarkersHereAndOnTheSecondDisplay) {
  const struct {
    uint16_t flags;
    bool net, belowMinimum;
  } cases[] = {{0, false, false}, {1, true, false}, {2, false, true}, {3, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flags);
    Kept("  123.45", "g", c.flags);
    auto* recall = Open();
    ASSERT_NE(recall, nullptr);
    EXPECT_EQ(work->recallValue(), QStringLiteral("  123.45"));
    EXPECT_EQ(work->recallUnit(), QStringLiteral("g"));
    EXPECT_EQ(work->isRecallTare(), c.net);
    EXPECT_EQ(work->isRecallBrevolt(), c.belowMinimum);
    EXPECT_TRUE(work->isRecallViewScreen());
    EXPECT_TRUE(work->isNeedInactiveFlyin());
    EXPECT_TRUE(work->getIsWorkflowStart());
    EXPECT_TRUE(BalanceBusiness::UTL_DataOwner_C::Instance()->IsRecallWeightFor2ndDisplay());
    EXPECT_EQ(SecondDisplay(), "  123.45|g|" + std::to_string(c.net ? 1 : 0));
    // One Cancel button in the centre.
    EXPECT_EQ(work->getActionCenterLevel(), 1);
    EXPECT_EQ(work->actionCenterButtonText1(), QStringLiteral("Cancel"));
    EXPECT_EQ(work->actionCenterButtonKeyID1(), GUI_QMLDefinitions_C::QML_KeyEvent_E_Cancel);
    EXPECT_EQ(work->actionCenterButtonState1(), GUI_QMLDefinitions_C::State_AE);
    EXPECT_TRUE(work->actionCenterButtonIcon1().endsWith(QStringLiteral("cancel_workaction")));
    recall->CloseScreen();
    GuiTest::Flush();
  }
}

TEST_F(RecallView, ARecordOfFullFieldsIsReadWithinThem) {
  BalanceBusiness::APP_RecallValue_ST recall{};
  std::memset(recall.weight, '9', sizeof recall.weight);
  std::memset(recall.unit, 'u', sizeof recall.unit);
  BalanceBusiness::UTL_DataOwner_C::Instance()->SetRecallValue(recall);
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(work->recallValue(), QString(15, QLatin1Char('9')));
  EXPECT_EQ(work->recallUnit(), QString(15, QLatin1Char('u')));
  EXPECT_EQ(SecondDisplay(), std::string(15, '9') + "|" + std::string(15, 'u') + "|0");
}

TEST_F(RecallView, LiveWeightsLeaveTheRecalledValue) {
  Kept("  50.00", "g", 0);
  auto* recall = Open();
  ASSERT_NE(recall, nullptr);
  BalanceBusiness::APP_WeighingInfo_ST record{};
  record.weightStatus = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(5);
  std::snprintf(record.mainValue, sizeof record.mainValue, "%s", "7.00");
  std::snprintf(record.mainUnit, sizeof record.mainUnit, "%s", "g");
  record.displayFlag = 1;
  BalanceBusiness::APP_WeighingInfo_Seal(record);
  HMI::GUI_ModelManager_C::Instance()->GetWeighingModle()->On_WeightUpdate(record);
  DropPosted();
  recall->handleCustomEvent(HMI::UpdateMessage_E_Weight);
  GuiTest::Flush();
  EXPECT_EQ(work->recallValue(), QStringLiteral("  50.00"));
  EXPECT_EQ(manager->getCurrentScreenID(), 113);
}

// Without a key the view goes back by itself; after Cancel its timer closes nothing,
// not the page the operator went on to. The close is shortened to 50 ms, then 2 s.
TEST_F(RecallView, TheViewClosesOnceByItsTimerOrByCancel) {
  SCR_RecallWeightPresenter_C::SetShownMsForTest(50);
  Kept("  50.00", "g", 1);
  // The view may already be gone when the events are flushed.
  (void)Open();
  EXPECT_TRUE(QTest::qWaitFor([&] { return manager->getCurrentScreenID() == 24; }, 10000));
  EXPECT_FALSE(BalanceBusiness::UTL_DataOwner_C::Instance()->IsRecallWeightFor2ndDisplay());
  EXPECT_FALSE(work->isRecallViewScreen()) << "the view is gone";

  // Long enough to press Cancel on a loaded machine, short enough to wait out.
  SCR_RecallWeightPresenter_C::SetShownMsForTest(2000);
  auto* recall = Open();
  ASSERT_NE(recall, nullptr);
  Key(recall, GUI_QMLDefinitions_C::QML_KeyEvent_E_Cancel);
  EXPECT_EQ(manager->getCurrentScreenID(), 24) << "Cancel goes back at once";
  EXPECT_FALSE(BalanceBusiness::UTL_DataOwner_C::Instance()->IsRecallWeightFor2ndDisplay());
  manager->showScreen(56, true);  // where the operator goes next
  GuiTest::Flush();
  ASSERT_EQ(manager->getCurrentScreenID(), 56);
  QTest::qWait(2500);  // past the shortened close
  EXPECT_EQ(manager->getCurrentScreenID(), 56);
  SCR_RecallWeightPresenter_C::SetShownMsForTest(0);
}

}  // namespace
}  // namespace GuiTest
