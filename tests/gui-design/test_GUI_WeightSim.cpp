// Against the weighing-module simulator: an application activated by business message
// 3 hands the module's live weights to the weight notifier, and the GUI thread receives
// 1101 for each of them with a record whose checksum verifies and that follows a
// change of the load.

#include <gtest/gtest.h>

#include <cmath>

#include "WeightSimFixture.h"
#include "balance/system/core/APP_WeighingInfo.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "managers/GUI_GuiManager.h"
#include "screens/workscreens/workscreen/SCR_WorkPresenter.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"

namespace {
using namespace BalanceBusiness;
using GuiTest::WeightSim;
using seriallink_test::SimProcess;

TEST_F(WeightSim, TheGuiThreadReceivesEachWeightAfterALoadChangeWithARecordThatVerifies) {
  ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->PushMessgeQueue(3, (APP_TYPE_WEIGHING << 16) | APP_START_NORMAL));
  // The application-switch observer is the GUI's model now, so the switch shows as the first weight.
  ASSERT_TRUE(WaitForCode([](const APP_WeighingInfo_ST&) { return true; })) << "no 1101 for the empty pan";
  ASSERT_TRUE(SimProcess::Ok(sim.Call("set_load", "\"grams\": 100, \"settle_ms\": 0")));
  EXPECT_TRUE(WaitForCode([](const APP_WeighingInfo_ST& r) { return std::abs(r.platformValue1 - 100) < 0.02; }))
      << "no 1101 for the 100 g load";
  ASSERT_TRUE(SimProcess::Ok(sim.Call("set_load", "\"grams\": 250, \"settle_ms\": 0")));
  EXPECT_TRUE(WaitForCode([](const APP_WeighingInfo_ST& r) { return std::abs(r.platformValue1 - 250) < 0.02; }))
      << "no 1101 for the 250 g load";
  size_t verified = 0;
  for (const auto& record : codes.records) {
    EXPECT_TRUE(APP_WeighingInfo_Verify(record)) << record.mainValue;
    ++verified;
  }
  EXPECT_GE(verified, 3u);
}

// The work presenter reads each record as it arrives: a settled 100 g load shows as
// 100 in the simulator's resolution, with its unit, stable and available; a moving one
// shows the unstable icon on each of its records.
TEST_F(WeightSim, ALoadShowsOnTheWorkScreenInTheResolutionWithItsUnitAndTheUnstableIconWhileItMoves) {
  HMI::SCR_WorkPresenter_C presenter(24);
  presenter.initializeData();
  struct Reader : QObject {
    HMI::SCR_WorkPresenter_C* presenter;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() != static_cast<QEvent::Type>(HMI::UpdateMessage_E_Weight)) return false;
      presenter->handleCustomEvent(HMI::UpdateMessage_E_Weight);
      // Each unstable record as the screen shows it.
      const auto record = HMI::GUI_ModelManager_C::Instance()->GetWeighingModle()->GetCurrentWeight();
      if (record.displayFlag == 0 && std::abs(record.platformValue1) > 1) {
        ++unstable;
        auto* work = HMI::SCR_WorkScreenDataHandler_C::Instance();
        if (!work->getStableStatus() && work->getDisplayedIconList().contains(46)) ++unstableShown;
      }
      return false;
    }
    int unstable = 0;
    int unstableShown = 0;
  } reader;
  reader.presenter = &presenter;
  HMI::GUI_GuiManager_C::Instance()->installEventFilter(&reader);
  struct Removal {
    QObject* filter;
    ~Removal() { HMI::GUI_GuiManager_C::Instance()->removeEventFilter(filter); }
  } removal{&reader};
  auto* work = HMI::SCR_WorkScreenDataHandler_C::Instance();
  ASSERT_TRUE(SYS_BalanceExecute_C::Instance()->PushMessgeQueue(3, (APP_TYPE_WEIGHING << 16) | APP_START_NORMAL));
  ASSERT_TRUE(SimProcess::Ok(sim.Call("set_load", "\"grams\": 100, \"settle_ms\": 0")));
  APP_WeighingInfo_ST shown{};
  const bool settled = WaitForCode([&](const APP_WeighingInfo_ST& r) {
    if (std::abs(r.platformValue1 - 100) >= 0.02 || r.displayFlag == 0) return false;
    shown = r;
    return true;
  });
  ASSERT_TRUE(settled) << "no stable 100 g record";
  const QString text = work->getLastWeightValue().trimmed();
  bool number = false;
  EXPECT_NEAR(text.toDouble(&number), 100.0, 1e-9) << text.toStdString();
  EXPECT_TRUE(number) << text.toStdString();
  const qsizetype point = text.indexOf(QLatin1Char('.'));
  EXPECT_EQ(point < 0 ? 0 : text.size() - point - 1, static_cast<qsizetype>(shown.mainDecimals));
  EXPECT_EQ(work->getLastWeightUnit(), QString::fromUtf8(shown.mainUnit));
  EXPECT_FALSE(work->getLastWeightUnit().trimmed().isEmpty());
  EXPECT_TRUE(work->getStableStatus());
  EXPECT_FALSE(work->getNetStatus());
  EXPECT_EQ(work->getValuePanelWeightStatus(), HMI::GUI_QMLDefinitions_C::WeightStates_E_Available);

  // A load that takes its time to settle: the unstable icon while it moves.
  ASSERT_TRUE(SimProcess::Ok(sim.Call("set_load", "\"grams\": 250, \"settle_ms\": 3000")));
  const bool moving = WaitForCode([](const APP_WeighingInfo_ST& r) { return r.displayFlag == 0; });
  ASSERT_TRUE(moving) << "no unstable record while the load settles";
  EXPECT_GT(reader.unstable, 0);
  EXPECT_EQ(reader.unstableShown, reader.unstable);
}

}  // namespace
