// The buzzer through the device utility, from a QML key button, and the test
// automation's recording hook.

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <cstring>
#include <filesystem>
#include <memory>
#include <regex>

#include "StateFixture.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balanceinterface/IMP_BalanceAccess.h"
#include "balanceinterface/IMP_SettingAccess.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "common/GUI_DeviceUtility.h"
#include "common/GUI_MonkeyTest.h"
#include "main/GUI_Startup.h"
#include "models/GUI_ModelManager.h"
#include "screens/messagescreens/SCR_NotificationDataHandler.h"
#include "system/SYS_Path.h"

namespace {

using namespace BalanceBusiness;
using Strings = std::vector<std::string>;

class DeviceUtility : public BusinessTest::StateFixture {
 protected:
  // User data 60024 with the key, stability and feedback sounds switched as given.
  void Sounds(bool stability, bool feedback, bool key) {
    auto value = std::make_unique<BALTypes>();
    std::memset(value->bytes, 0, sizeof value->bytes);
    value->bytes[8] = stability;
    value->bytes[9] = feedback;
    value->bytes[10] = key;
    ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(SYS_PeripheralMngr_C::kSettings, value.get()), 1);
    SYS_PeripheralMngr_C::Instance()->Init();
    m_log.Clear();
  }
  static HMI::GUI_DeviceUtility_C* device() { return HMI::GUI_DeviceUtility_C::Instance(); }
};

TEST_F(DeviceUtility, SoundsWhatTheSettingsEnableAndTheTestSoundAlways) {
  Sounds(false, false, false);
  EXPECT_FALSE(device()->beepOnKey());
  EXPECT_FALSE(device()->beepOnStability());
  EXPECT_FALSE(device()->beepOnFeedback());
  EXPECT_TRUE(device()->beepOnTest());
  EXPECT_EQ(m_log.Calls("Beep"), Strings{"BeepOnKey"});
  Sounds(true, true, true);
  EXPECT_TRUE(device()->beepOnKey());
  EXPECT_TRUE(device()->beepOnStability());
  EXPECT_TRUE(device()->beepOnFeedback());
  EXPECT_EQ(m_log.Calls("Beep"), (Strings{"BeepOnKey", "BeepOnStability", "BeepOnFeedback"}));
  m_drivers.answer = false;
  EXPECT_FALSE(device()->beepOnKey());
}

TEST_F(DeviceUtility, OneClickOnAQmlKeyIsOneKeyClick) {
  Sounds(false, false, true);
  HMI::GUI_RegisterTypes();
  QQuickView view;
  HMI::GUI_PrepareEngine(*view.engine(), {}, QUrl(QStringLiteral("qrc:/resource/definitions/globalDefinition.qml")));
  view.setResizeMode(QQuickView::SizeRootObjectToView);
  view.resize(800, 64);
  view.setSource(QUrl(QStringLiteral("qrc:/VukoTerminalBar.qml")));
  ASSERT_EQ(view.status(), QQuickView::Ready);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  auto* power = view.rootObject()->findChild<QQuickItem*>(QStringLiteral("powerArea"));
  ASSERT_NE(power, nullptr);
  const QPointF centre = power->mapToScene(QPointF(power->width() / 2, power->height() / 2));
  m_log.Clear();
  const std::string log =
      BusinessTest::Captured([&] { QTest::mouseClick(&view, Qt::LeftButton, {}, centre.toPoint()); });
  EXPECT_EQ(m_log.Calls("BeepOnKey"), Strings{"BeepOnKey"});
  // The keys the screen manager received, as it logs them.
  std::vector<std::string> keys;
  const std::regex line("func: onGlobalKeyPress, key: (-?[0-9]+)");
  for (auto it = std::sregex_iterator(log.begin(), log.end(), line); it != std::sregex_iterator(); ++it)
    keys.push_back((*it)[1]);
  EXPECT_EQ(keys, Strings{"9"}) << log;
}

TEST(MonkeyTest, RecordsNothing) {
  HMI::GUI_MonkeyTest_C::initCsvFile();
  EXPECT_EQ(HMI::GUI_MonkeyTest_C::m_strFileName,
            Utilities::root_path("/mnt/data/app-data/") + "/monkey_test_record.csv");
  for (const char* entry : {"standby_in", "standby_out", "home", "tare", "zero"}) {
    HMI::GUI_MonkeyTest_C::writeMonkeyTestCsvFile(entry);
  }
  EXPECT_EQ(HMI::GUI_MonkeyTest_C::m_fp, nullptr);
  EXPECT_FALSE(std::filesystem::exists(HMI::GUI_MonkeyTest_C::m_strFileName));
}

// The status light as the notification list asks for it, and the operating mode.
class LightAccess final : public BalanceInterface::IMP_BalanceAccess_C {
 public:
  std::vector<int> kinds;
  bool ShowSolidGlimbar(BalanceBusiness::GlimbarType kind) override {
    kinds.push_back(static_cast<int>(kind));
    return true;
  }
};
class ModeAccess final : public BalanceInterface::IMP_SettingAccess_C {
 public:
  uint32_t mode{0};
  uint32_t GetOperatingMode() override { return mode; }
};

// An error or warning beeps as feedback, a service entry as a key; the light shows the
// highest range present; an entry already there changes nothing; the service and
// production modes and the production application keep the light as it is.
TEST_F(DeviceUtility, TheNotificationListBeepsAndLightsByItsRanges) {
  using Provider = BalanceInterface::UI_InterfaceProvider_C;
  static auto* light = new LightAccess;  // never destroyed: singletons may keep the pointer
  static auto* settings = new ModeAccess;
  Provider::SetBalanceAccessForTest(light);
  Provider::SetSettingAccessForTest(settings);
  // The models' dispatcher thread records its network-time checks; the drivers' beeps
  // reach the call log directly, so the log stays out of that thread's way.
  SYS_CallRecorder::Set(nullptr);
  HMI::GUI_ModelManager_C::Instance()->Initialize();
  auto* applications = HMI::GUI_ModelManager_C::Instance()->GetAppSwitchModel();
  ASSERT_NE(applications, nullptr);
  applications->On_ApplicationSwitched(APP_TYPE_WEIGHING);
  Sounds(true, true, true);
  HMI::SCR_NotificationDataHandler_C data;
  const struct {
    int type;
    bool add;
    uint32_t mode;
    int application;
    Strings beeps;
    std::vector<int> light;
  } steps[] = {
      {61, true, 0, 0, {"BeepOnFeedback"}, {2}},  // information
      {40, true, 0, 0, {"BeepOnFeedback"}, {1}},  // a warning above it
      {13, true, 0, 0, {"BeepOnFeedback"}, {0}},  // an error above all
      {13, true, 0, 0, {}, {}},                   // already there
      {121, true, 0, 0, {"BeepOnKey"}, {0}},      // service information
      {13, false, 0, 0, {}, {1}},
      {30, false, 0, 0, {}, {1}},  // a marker stays
      {14, true, 1, 0, {"BeepOnFeedback"}, {}},
      {15, true, 2, 0, {"BeepOnFeedback"}, {}},
      {16, true, 0, 53, {"BeepOnFeedback"}, {}},
      {16, false, 0, 0, {}, {0}},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(std::to_string(step.type) + (step.add ? " added" : " removed"));
    settings->mode = step.mode;
    applications->On_ApplicationSwitched(static_cast<APP_ApplicationType_E>(step.application));
    light->kinds.clear();
    m_log.Clear();
    const std::string log = BusinessTest::Captured([&] { data.saveNotificationIconType(step.type, step.add); });
    EXPECT_EQ(m_log.Calls("Beep"), step.beeps);
    EXPECT_EQ(light->kinds, step.light);
    const bool quiet = step.mode != 0 || step.application == 53;
    EXPECT_EQ(log.find(" No status info notification in service/production mode.") != std::string::npos, quiet) << log;
  }
  EXPECT_EQ(data.getNotificationIconList(), (QList<int>{15, 14, 30, 40, 60, 61, 120, 121}));

  // The one notification: in the service and production applications the first service
  // entry, otherwise the single entry when there is only one.
  for (const int application : {28, 53}) {
    applications->On_ApplicationSwitched(static_cast<APP_ApplicationType_E>(application));
    EXPECT_EQ(data.getSingleNotificationIcon(), 121) << application;
  }
  applications->On_ApplicationSwitched(APP_TYPE_WEIGHING);
  EXPECT_EQ(data.getSingleNotificationIcon(), 30);  // more than one
  HMI::SCR_NotificationDataHandler_C single;
  single.saveNotificationIconType(80, true);
  EXPECT_EQ(single.getSingleNotificationIcon(), 80);
  applications->On_ApplicationSwitched(static_cast<APP_ApplicationType_E>(28));
  EXPECT_EQ(single.getSingleNotificationIcon(), 30) << "no service entry";
  Provider::SetBalanceAccessForTest(nullptr);
  Provider::SetSettingAccessForTest(nullptr);
}

}  // namespace
