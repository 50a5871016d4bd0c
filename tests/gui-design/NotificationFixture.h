#pragma once
// The notification list and the balance-event reactions against the access doubles:
// the real screen manager with its QML root and recording stand-ins of the pages shown,
// the status light, power saving and block reason recorded by the balance access, the
// beeps by recording peripheral drivers, the catalogue messages by their records.

#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "BusinessFixture.h"
#include "GuiAccessDoubles.h"
#include "GuiTestSupport.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/hardwaremanagement/SYS_PeripheralMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "managers/GUI_GuiManager.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/messagescreens/SCR_NotificationDataHandler.h"

namespace GuiTest {

using Strings = std::vector<std::string>;

// The buzzer and the light drivers: the beeps recorded, everything answered true.
class BeepingDrivers : public BalanceBusiness::SYS_PeripheralDrivers_I {
 public:
  bool BacklightSetBrightness(unsigned) override { return true; }
  bool BuzzerInit(unsigned) override { return true; }
  bool BeepOnKey() override { return Note("BeepOnKey"); }
  bool BeepOnStability() override { return Note("BeepOnStability"); }
  bool BeepOnFeedback() override { return Note("BeepOnFeedback"); }
  bool LedOpen() override { return true; }
  bool LedSetEnabled(bool) override { return true; }
  bool LedSetGreenEnabled(bool) override { return true; }
  bool LedSetBrightness(unsigned) override { return true; }
  bool LedSetColor(unsigned, bool) override { return true; }
  bool CoolingOpen() override { return true; }
  bool CoolingSetPeltierKind(unsigned) override { return true; }
  bool CoolingStart(unsigned, unsigned) override { return true; }

 private:
  static bool Note(const char* call) {
    BalanceBusiness::SYS_CallRecorder::Record(call);
    return true;
  }
};

class NotificationFixture : public BusinessTest::BusinessFixture {
 public:
  // Pages the tests show: work pages, the login, a setting page, the dynamic-weighing
  // result, the service pages, maintenance pages and the software installation.
  const StubPage pages{24, 25, 32, 45, 54, 57, 219, 361, 362, 370, 385, 468, 500};

  void SetUp() override {
    BusinessFixture::SetUp();
    if (HasFatalFailure()) return;
    doubles.Reset();
    doubles.balance.script.recordNotifications = true;
    BalanceBusiness::SYS_PeripheralMngr_C::SetDrivers(&drivers);
    SetStoreByte(BalanceBusiness::SYS_PeripheralMngr_C::kSettings, 9, 1);   // feedback beep on
    SetStoreByte(BalanceBusiness::SYS_PeripheralMngr_C::kSettings, 10, 1);  // key beep on
    BalanceBusiness::SYS_PeripheralMngr_C::Instance()->On_NVDataChange(
        BalanceBusiness::SYS_PeripheralMngr_C::kSettings);
    HMI::GUI_ModelManager_C::Instance()->Initialize();
    HMI::GUI_UserManagement_C::Instance()->Init();
    ASSERT_TRUE(StartScreenManager(engine));
    Show(24);
    calls.Clear();
  }
  void TearDown() override {
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    Flush();
    BalanceBusiness::SYS_PeripheralMngr_C::SetDrivers(nullptr);
    BusinessFixture::TearDown();
  }

  void Show(int page) {
    manager->showScreen(page, false);
    Flush();
    QCoreApplication::removePostedEvents(HMI::GUI_GuiManager_C::Instance());
  }
  // One byte of a user data item in the business fixture's store.
  static void SetStoreByte(uint16_t id, size_t at, uint8_t value) {
    auto* store = BalanceBusiness::UTL_DataOwner_C::Instance();
    auto item = std::make_unique<BalanceBusiness::BALTypes>();
    std::memset(item->bytes, 0, sizeof item->bytes);
    uint32_t length = 0;
    (void)store->GetUserData(id, *item, length);
    item->bytes[at] = value;
    ASSERT_EQ(store->SetUserData(id, item.get()), 1);
  }
  static void UserManagement(bool on) { SetStoreByte(60027, 13, on ? 1 : 0); }

  // The messages raised, the status light, the beeps and the business calls.
  Strings Effects() {
    Strings effects = calls.StartingWithAny(
        {"SCR_MessagePresenter_C::", "ShowSolidGlimbar", "Beep", "BlockBalance", "SaveBlockBalanceReason",
         "resetPowerSaveMode", "enterPowerSaveMode", "EnableAuto", "EnableTiming", "SetTriggerPause",
         "setContinusModeStart", "RetryTriggerPublishProblemEvent", "TriggerPublishProblemEvent", "initializeData"});
    calls.Clear();
    return effects;
  }
  Strings Messages() {
    Strings raised = calls.Starting("SCR_MessagePresenter_C::show");
    calls.Clear();
    return raised;
  }

  Calls calls;
  AccessDoubles& doubles = Doubles();
  BeepingDrivers drivers;
  QQmlApplicationEngine engine;
  HMI::GUI_ScreenManager_C* manager = HMI::GUI_ScreenManager_C::Instance();
  HMI::SCR_MessagePresenter_C* messages = HMI::SCR_MessagePresenter_C::Instance();
};

}  // namespace GuiTest
