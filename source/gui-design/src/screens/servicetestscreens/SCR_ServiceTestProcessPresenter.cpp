/*
 * Runs the service test named by the command code in the application state: sound, backlight,
 * status light, chamber light or the touch-and-display test. initializeData must read the code
 * first, because title, list, saved value and steps all branch on it. Building the list saves the
 * setting under test before the first change, then the timer, or Confirm presses, walk through the
 * levels. Finishing, failing, cancelling or a stop from outside sets m_ended, which blocks further
 * steps, and restoreValue writes the saved setting back once.
 */
#include "screens/servicetestscreens/SCR_ServiceTestProcessPresenter.h"

#include <QTimer>
#include <cstring>

#include "balance/applications/APP_StateData.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "common/GUI_DeviceUtility.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_Models.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc = "./source/gui-design/src/screens/servicetestscreens/SCR_ServiceTestProcessPresenter.cpp";
constexpr int kResultPage = 48;
constexpr int kTouchFailedPage = 53;
constexpr int kCancelTest = 1;
constexpr int kSequenceFinished = 7;
constexpr int kRefuseStart = 26;
// The same number as kSequenceFinished but from another set of values: this one is compared with
// the test's state, the other is sent as an operation event.
constexpr uint32_t kStoppedFromOutside = 7;
// Milliseconds. The four status light rows are ticked about 2, 4, 6 and 8 seconds after the start,
// and the test finishes at about 10.
constexpr int kStatusLightTick = 2000;
// Milliseconds. The backlight test starts at its lowest level, steps up after about 1 and 2
// seconds and finishes at 3; sound and chamber light have three steps and finish at 4.
constexpr int kTick = 1000;

const QString kStatusLight = QStringLiteral("XU0014");
// The host command starts the touch-and-display test under this name.
const QString kDisplayTest = QStringLiteral("XU0015");
const QString kBacklight = QStringLiteral("XU0016");
const QString kSound = QStringLiteral("XU0017");
const QString kChamberLight = QStringLiteral("XU0020");

// Brightness levels of the backlight test, as the business layer counts them.
constexpr unsigned int kBacklightLevels[] = {4, 9};
// Paired by index with the levels above. Levels count from 0 in tenths, so 0 shows as 10 %, 4 as
// 50 % and 9 as 100 %.
constexpr const char* kBacklightTexts[] = {"50 %", "100 %"};
// Unlike the backlight levels, these are passed to the setter as plain percentages, so 0 means 0
// %.
constexpr unsigned int kChamberPercents[] = {10, 50, 100};
constexpr const char* kChamberTexts[] = {"10 %", "50 %", "100 %"};
constexpr const char* kTicked = "accept_header";

// Falls back to 55 when the application switch model does not exist, so callers always have a
// number to pass on.
uint32_t CurrentApplication() {
  const auto* appSwitch = GUI_ModelManager_C::Instance()->GetAppSwitchModel();
  return appSwitch != nullptr ? appSwitch->getCurrentApplication() : 55;
}

// The page to return to after a cancel: 38 for application 27, 54 for application 53 and 45 for
// all others.
int WorkPage(uint32_t application) {
  if (application == 27) return 38;
  if (application == 53) return 54;
  return 45;
}

// The test uses 1 for the yellow row, 2 for the green row and 0 for the red row; 0 is also set
// when the test ends.
BalanceBusiness::GlimbarType Light(int type) { return static_cast<BalanceBusiness::GlimbarType>(type); }

}  // namespace

SCR_ServiceTestProcessPresenter_C::SCR_ServiceTestProcessPresenter_C(int page)
    : SCR_OwnTitlePresenter_C(page, 1, SettingsType_E_None) {}

// The timer is a child object and outlives this body, so it is stopped before the value is written
// back. If another exit has already restored the value, restoreValue does nothing.
SCR_ServiceTestProcessPresenter_C::~SCR_ServiceTestProcessPresenter_C() {
  if (m_timer != nullptr) m_timer->stop();
  // Also a page left by a way no handler saw leaves the terminal as it was.
  restoreValue();
}

void SCR_ServiceTestProcessPresenter_C::resetServiceTestIdleTime() {
  if (balanceAccessReady("resetServiceTestIdleTime")) m_balanceAccess->restartServiceTestIdleTimer();
}

void SCR_ServiceTestProcessPresenter_C::initializeData() {
  SCR_OwnTitlePresenter_C::initializeData();
  BalanceBusiness::ServiceTest_ST test{};
  if (auto* states = GUI_ModelManager_C::Instance()->GetAppStateModel()) states->getServiceTestStateData(test);
  // The name fills its 8 bytes without a terminator when it is that long.
  m_code = QString::fromLatin1(test.command, static_cast<int>(strnlen(test.command, sizeof test.command)));
  // The timer is created and connected once; running this again only restarts it. A second
  // connection would make every tick count as two steps.
  if (m_timer == nullptr) {
    m_timer = new QTimer(this);
    m_timer->setTimerType(Qt::CoarseTimer);
    connect(m_timer, &QTimer::timeout, this, &SCR_ServiceTestProcessPresenter_C::timerStep);
  }
  // The touch-and-display test gets the timer as well, but timerStep has no branch for it, so it
  // ends by a key, a button or a stop from outside.
  m_timer->start(m_code == kStatusLight ? kStatusLightTick : kTick);
}

void SCR_ServiceTestProcessPresenter_C::setupScreen() {
  // The text lives in a shared handler, so it is cleared here to keep an earlier page's text from
  // showing. Only the two brightness tests write a new one.
  SCR_RegularScreenDataHandler_C::Instance()->set_pureText(QString());
  SCR_OwnTitlePresenter_C::setupScreen();
}

void SCR_ServiceTestProcessPresenter_C::setTitleBar() {
  if (m_code == kSound) {
    showTitleBar("sound_medium_header_dark");
  } else if (m_code == kBacklight || m_code == kStatusLight || m_code == kChamberLight) {
    showTitleBar("brightness_medium_header_dark");
  } else {
    showTitleBar("");
  }
}

void SCR_ServiceTestProcessPresenter_C::setContentTitle() {
  QString title;
  if (m_code == kSound) title = tr("Sound test");
  if (m_code == kBacklight) title = tr("Backlight test");
  if (m_code == kStatusLight) title = tr("Status light test");
  if (m_code == kChamberLight) title = tr("Weighing chamber light test");
  showContentTitle(title);
}

void SCR_ServiceTestProcessPresenter_C::setActionBar() {
  auto* data = SCR_RegularScreenDataHandler_C::Instance();
  data->SetActionBarTopTypeChanged(QML_ActionBarTop_E_NoneIconTop);
  data->SetActionBarCenterTypeChanged(QML_ActionBarCenter_E_NoneIconCenter);
  data->SetActionBarBottomColorChanged(QML_ActionBarBottomColor_E_BlueButton);
  data->SetActionBarBottomTypeChanged(QML_ActionBarBottom_E_NoneBottom);
  data->set_saveButtonActive(false);
}

void SCR_ServiceTestProcessPresenter_C::createGenericContentItems(QObject* container) {
  // Kept so that tick can mark rows later, when the timer fires.
  m_container = container;
  // Row numbers match the timer steps, so step 0 ticks row 0 and so on. The backlight and chamber
  // light tests have no rows and show their level as plain text.
  if (m_code == kSound) {
    const char* icons[] = {"sound_low_header", "sound_medium_header", "sound_high_header"};
    const QString labels[] = {tr("Test Low"), tr("Test Medium"), tr("Test High")};
    for (int i = 0; i < 3; ++i)
      createLeftIconLabelRightIconNewItem(container, i, icons[i], labels[i], "", false, State_AE);
  } else if (m_code == kStatusLight) {
    const char* icons[] = {"profile_tag_yellow_header", "profile_tag_green_header", "profile_tag_red_header",
                           "profile_tag_outline_dot_header"};
    const QString labels[] = {tr("Test Yellow"), tr("Test Green"), tr("Test Red"), tr("Test OFF")};
    for (int i = 0; i < 4; ++i)
      createLeftIconLabelRightIconNewItem(container, i, icons[i], labels[i], "", true, State_AE);
  }
  // A list built again (a tab key) neither reads the changed value as the original nor
  // starts the test over.
  if (m_valueRead || m_ended) return;
  // Must come before the first change below, or the test's own starting level would be saved as
  // the original.
  saveValue();
  if (m_code == kBacklight) {
    // Level 0 is the lowest step, shown as 10 %; the timer or Confirm then moves on to 50 % and
    // 100 %.
    if (settingAccessReady("createGenericContentItems")) (void)m_settingAccess->SetScreenBrightness(0);
    setPureText("10 %");
  } else if (m_code == kChamberLight) {
    if (settingAccessReady("createGenericContentItems")) (void)m_settingAccess->SetWeighingChamberLightBrightness(0);
    setPureText("0 %");
  }
}

// A tap on a row is logged and has no other effect; the rows only show progress.
void SCR_ServiceTestProcessPresenter_C::contentItemClicked(int tab, int item) {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d",
                               "contentItemClicked", tab, item);
}

// Two flags are kept apart: m_valueRead says the read was attempted, m_valueSaved that it
// succeeded.
void SCR_ServiceTestProcessPresenter_C::saveValue() {
  if (!settingAccessReady("saveValue")) return;
  // Set even if the read then fails, so a rebuilt list does not take a level changed by the test
  // for the original. Without settings access it stays false and the next build tries again.
  m_valueRead = true;
  bool read = false;
  if (m_code == kBacklight) {
    read = m_settingAccess->GetScreenBrightness(m_savedLevel);
  } else if (m_code == kChamberLight) {
    read = m_settingAccess->GetWeighingChamberLightBrightness(m_savedLevel);
  } else if (m_code == kSound) {
    read = m_settingAccess->GetBeepsVolume(m_savedLevel);
  } else if (m_code == kStatusLight) {
    read = m_settingAccess->GetGlimbarOnOff(m_savedOn);
  } else {
    return;  // the display test changes nothing
  }
  // Only a successful read allows a restore; otherwise a level that was never read would be
  // written to the device.
  m_valueSaved = read;
  if (!read)
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                 "service test %s: the value before the test could not be read",
                                 m_code.toLatin1().constData());
}

void SCR_ServiceTestProcessPresenter_C::restoreValue() {
  if (!m_valueSaved || m_settingAccess == nullptr) return;
  // Cleared before writing, so that a later call, such as the one from the destructor, does not
  // write the old value over a newer setting.
  m_valueSaved = false;
  if (m_code == kBacklight) {
    (void)m_settingAccess->SetScreenBrightness(m_savedLevel);
  } else if (m_code == kChamberLight) {
    (void)m_settingAccess->SetWeighingChamberLightBrightness(m_savedLevel);
  } else if (m_code == kSound) {
    (void)m_settingAccess->SetBeepsVolume(m_savedLevel);
  } else if (m_code == kStatusLight) {
    (void)m_settingAccess->SetGlimbarOnOff(m_savedOn);
  }
}

// The common end of a test that finished or failed. The flag goes up first, so later ticks and
// Confirm button presses return at once.
void SCR_ServiceTestProcessPresenter_C::endTest() {
  m_ended = true;
  if (m_timer != nullptr) m_timer->stop();
  m_timerStep = 0;
  // The light type is reset before restoreValue, so the saved on/off state is the last thing
  // written to the status light.
  if (m_code == kStatusLight && m_balanceAccess != nullptr) (void)m_balanceAccess->ShowSolidGlimbar(Light(0));
  restoreValue();
}

// Restores the setting, reports the end of the sequence to the running application and only then
// opens the result page. Without balance access it stops after the restore.
void SCR_ServiceTestProcessPresenter_C::finish() {
  endTest();
  if (!balanceAccessReady("finish")) return;
  (void)m_balanceAccess->ExecuteProcessing(static_cast<BalanceBusiness::APP_ApplicationType_E>(CurrentApplication()),
                                           static_cast<BalanceBusiness::APP_OperationEvent_E>(kSequenceFinished));
  GUI_ScreenManager_C::Instance()->showScreen(kResultPage, false);
}

void SCR_ServiceTestProcessPresenter_C::setPureText(const char* text) {
  SCR_RegularScreenDataHandler_C::Instance()->set_pureText(QString::fromLatin1(text));
}

void SCR_ServiceTestProcessPresenter_C::tick(int item) {
  // The list may be gone by the time a tick arrives, so the container is checked first.
  if (m_container) updateListItemRightIcon(m_container.data(), item, kTicked);
}

void SCR_ServiceTestProcessPresenter_C::timerStep() {
  // Checked before the counter moves, so a tick that finds no access does not use up a step.
  if (m_ended || !balanceAccessReady("timerEvent") || !settingAccessReady("timerEvent")) return;
  const int step = m_timerStep++;
  // The idle timer is restarted once, at the first step, and not on the later ticks.
  if (step == 0 && (m_code == kStatusLight || m_code == kBacklight || m_code == kSound || m_code == kChamberLight))
    m_balanceAccess->restartServiceTestIdleTimer();
  if (m_code == kStatusLight) {
    switch (step) {
      case 0:
        (void)m_settingAccess->SetGlimbarOnOff(true);
        (void)m_balanceAccess->ShowSolidGlimbar(Light(1));
        tick(0);
        break;
      case 1:
        (void)m_settingAccess->SetGlimbarOnOff(true);
        (void)m_settingAccess->SetGlimbarGreenOnOff(true);
        (void)m_balanceAccess->ShowSolidGlimbar(Light(2));
        tick(1);
        break;
      case 2:
        (void)m_settingAccess->SetGlimbarOnOff(true);
        (void)m_balanceAccess->ShowSolidGlimbar(Light(0));
        tick(2);
        break;
      case 3:
        (void)m_settingAccess->SetGlimbarOnOff(false);
        tick(3);
        break;
      // Finishing on a step of its own leaves the last row's tick visible for one full interval.
      case 4:
        finish();
        break;
      default:
        break;
    }
  } else if (m_code == kBacklight) {
    // Step 0 sets level 4, step 1 sets level 9 and step 2 finishes, which leaves the brightest
    // level on for one interval.
    if (step < 2) {
      (void)m_settingAccess->SetScreenBrightness(kBacklightLevels[step]);
      setPureText(kBacklightTexts[step]);
    } else if (step == 2) {
      finish();
    }
  } else if (m_code == kSound) {
    // Volumes run from 1 to 3 while rows run from 0 to 2. The volume is set before the beep, so
    // each beep sounds at the level its row names.
    if (step < 3) {
      (void)m_settingAccess->SetBeepsVolume(static_cast<unsigned int>(step + 1));
      tick(step);
      (void)GUI_DeviceUtility_C::Instance()->beepOnTest();
    } else if (step == 3) {
      finish();
    }
  } else if (m_code == kChamberLight) {
    // Sets 10, 50 and 100 % on steps 0 to 2 and finishes on step 3; the 0 % start was set when the
    // list was built.
    if (step < 3) {
      (void)m_settingAccess->SetWeighingChamberLightBrightness(kChamberPercents[step]);
      setPureText(kChamberTexts[step]);
    } else if (step == 3) {
      finish();
    }
  }
}

// Presses have their own counter, separate from the timer's. The backlight test finishes on the
// third press and the chamber light test on the fourth; the other tests finish on the first.
void SCR_ServiceTestProcessPresenter_C::ConfirmButtonHandler() {
  if (m_ended || !balanceAccessReady("ConfirmButtonHandler") || !settingAccessReady("ConfirmButtonHandler")) return;
  // Every press in the two brightness tests counts as activity and restarts the idle timer.
  if (m_code == kBacklight || m_code == kChamberLight) m_balanceAccess->restartServiceTestIdleTimer();
  const int step = m_manualStep++;
  if (m_code == kBacklight && step < 2) {
    (void)m_settingAccess->SetScreenBrightness(kBacklightLevels[step]);
    setPureText(kBacklightTexts[step]);
    return;
  }
  if (m_code == kChamberLight && step < 3) {
    (void)m_settingAccess->SetWeighingChamberLightBrightness(kChamberPercents[step]);
    setPureText(kChamberTexts[step]);
    return;
  }
  finish();
}

void SCR_ServiceTestProcessPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent",
                               static_cast<int>(key));
  switch (key) {
    // Home is swallowed, so the test cannot be left without being ended.
    case QML_KeyEvent_E_Home:
      return;
    // The Confirm key finishes at once, whereas ConfirmButtonHandler steps through the brightness
    // levels first.
    case QML_KeyEvent_E_Confirm:
      finish();
      return;
    case QML_KeyEvent_E_Fail:
      // Only the touch-and-display test can be failed by key. It ends like finish, with the same
      // event, but opens the touch failure page instead of the result page.
      if (m_code != kDisplayTest) return;
      endTest();
      if (!balanceAccessReady("handleKeyEvent")) return;
      (void)m_balanceAccess->ExecuteProcessing(
          static_cast<BalanceBusiness::APP_ApplicationType_E>(CurrentApplication()),
          static_cast<BalanceBusiness::APP_OperationEvent_E>(kSequenceFinished));
      GUI_ScreenManager_C::Instance()->showScreen(kTouchFailedPage, false);
      return;
    default:
      SCR_OwnTitlePresenter_C::handleKeyEvent(key);
      return;
  }
}

// Ends the test without a result: the light and the setting are put back, the application gets the
// cancel event and its work page opens. Without balance access the restore is left to the
// destructor.
void SCR_ServiceTestProcessPresenter_C::CancelButtonHandler() {
  m_ended = true;
  if (m_timer != nullptr) m_timer->stop();
  if (!balanceAccessReady("CancelButtonHandler")) return;
  (void)m_balanceAccess->ShowSolidGlimbar(Light(0));
  restoreValue();
  // Read once before the event is sent, so the event and the page chosen afterwards belong to the
  // same application.
  const uint32_t application = CurrentApplication();
  (void)m_balanceAccess->ExecuteProcessing(static_cast<BalanceBusiness::APP_ApplicationType_E>(application),
                                           static_cast<BalanceBusiness::APP_OperationEvent_E>(kCancelTest));
  GUI_ScreenManager_C::Instance()->showScreen(WorkPage(application), true);
}

void SCR_ServiceTestProcessPresenter_C::handleCustomEvent(int type) {
  if (!balanceAccessReady("handleCustomEvent") || !settingAccessReady("handleCustomEvent")) return;
  const uint32_t mode = m_settingAccess->GetOperatingMode();
  // Other messages go to the base class, filtered in production mode; only the service test
  // message is handled here.
  if (type != UpdateMessage_E_ServiceTest) {
    // Production mode passes on only the weight and the application switch.
    if (mode == 1 && type != UpdateMessage_E_Weight && type != UpdateMessage_E_ApplicationSwitched) return;
    SCR_OwnTitlePresenter_C::handleCustomEvent(type);
    return;
  }
  BalanceBusiness::ServiceTest_ST test{};
  if (auto* states = GUI_ModelManager_C::Instance()->GetAppStateModel()) states->getServiceTestStateData(test);
  // Any state other than a stop from outside is answered with a refusal, and the running test
  // carries on untouched.
  if (test.state != kStoppedFromOutside) {
    // Another start while this test runs: refused at the application that runs it.
    (void)m_balanceAccess->ExecuteProcessing(static_cast<BalanceBusiness::APP_ApplicationType_E>(CurrentApplication()),
                                             static_cast<BalanceBusiness::APP_OperationEvent_E>(kRefuseStart));
    return;
  }
  // From here the test was stopped from outside. It is wound up as in a cancel, but no event goes
  // back to the application.
  m_ended = true;
  if (m_timer != nullptr) m_timer->stop();
  (void)m_balanceAccess->ShowSolidGlimbar(Light(0));
  restoreValue();
  // The operating mode picks the page here, not the application as in a cancel: mode 2 opens 45
  // and mode 1 opens 38. Any other mode opens 54 if the connection is present, else it logs a
  // warning and changes no page.
  if (mode == 2) {
    GUI_ScreenManager_C::Instance()->showScreen(45, true);
  } else if (mode == 1) {
    GUI_ScreenManager_C::Instance()->showScreen(38, true);
  } else if (m_balanceAccess->getPive3Connection()) {
    GUI_ScreenManager_C::Instance()->showScreen(54, true);
  } else {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "%s",
                                 "Such test should only in service or production mode or piveIII in user mode!");
  }
}

}  // namespace HMI
