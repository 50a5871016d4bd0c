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
#include "balance/utils/UTL_DataOwner.h"
#include "common/GUI_DeviceUtility.h"
#include "common/GUI_MonkeyTest.h"
#include "main/GUI_Startup.h"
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

}  // namespace
