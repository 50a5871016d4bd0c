/*
 * Turns polled tilt readings into a bubble position and a levelling verdict for QML, and remembers
 * between readings that the balance was out of level. showScreen starts the timer that drives
 * updateLevelingData, and hideScreen stops it. A reading passes through getELevelingData, is
 * scaled to display units and is published through the regular screen's data handler. Key presses
 * hide the overlay first, then either show a message or reset the published values and call
 * triggerInternalAdjustment. getSpecificLevelingAidScreen belongs before showScreen, because it
 * stores the board angle with which the tilt is read.
 */
#include "screens/workscreens/SCR_LevelingAidPresenter.h"

#include <QTimer>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

#include "balance/system/core/SYS_UserDataTypes.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/specialscreens/SCR_LevelingCommon.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc = "./source/gui-design/src/screens/workscreens/SCR_LevelingAidPresenter.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;

constexpr int kPollMs = 200;
// Pop-up kind 2 is this overlay.
constexpr auto kPopUp = static_cast<BalanceBusiness::CFG_PopUpScreenType_E>(2);
constexpr uint16_t kLevelingOption = 60123;
// The bubble's circle on the screen, in display units.
constexpr short kCircleRadius = 62;
constexpr double kFullScaleRadius = 64.0;
constexpr double kNearScale = 1.075;

// The argument is the caller's name for the log. Callers must still test the result for null, but
// need not log it again.
BalanceInterface::UI_BalanceAccess_I* Balance(const char* function) {
  auto* balance = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface();
  if (balance == nullptr)
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_balanceAccess is null, function: %s", function);
  return balance;
}

BalanceInterface::UI_SettingAccess_I* Settings(const char* function) {
  auto* settings = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetSettingAccessIface();
  if (settings == nullptr)
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_settingAccess is null, function: %s", function);
  return settings;
}

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }

bool IsDiagonal(int position) {
  return position == GUI_QMLDefinitions_C::QML_ELeveling_Position_E_NE ||
         position == GUI_QMLDefinitions_C::QML_ELeveling_Position_E_SE ||
         position == GUI_QMLDefinitions_C::QML_ELeveling_Position_E_SW ||
         position == GUI_QMLDefinitions_C::QML_ELeveling_Position_E_NW;
}

// A diagonal bubble drawn past the circle's rim moves one unit toward the middle on
// each axis; one step per reading.
void AdjustBubblePositionInCircle(short& bx, short& by, short radius, int position) {
  if (!IsDiagonal(position)) return;
  // With radius 62 the threshold is 61.4. A tilt of (100, 100) is scaled to (44, 44), which lies
  // 62.2 from the middle, so it is drawn at (43, 43).
  if (std::sqrt(static_cast<double>(bx) * bx + static_cast<double>(by) * by) <= radius - 0.6) return;
  bx = static_cast<short>(bx > 0 ? bx - 1 : bx + 1);
  by = static_cast<short>(by > 0 ? by - 1 : by + 1);
}

}  // namespace

SCR_LevelingAidPresenter_C* SCR_LevelingAidPresenter_C::Instance() {
  static auto* const instance = new SCR_LevelingAidPresenter_C;  // never destroyed: see the header
  return instance;
}

SCR_LevelingAidPresenter_C::SCR_LevelingAidPresenter_C() : m_timer(new QTimer(this)) {}

SCR_LevelingAidPresenter_C::~SCR_LevelingAidPresenter_C() {
  if (m_timer->isActive()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "QTimer stopfunction: %s", "~SCR_LevelingAidPresenter_C");
    m_timer->stop();
  }
  // Deleting the timer here also removes it from this object's children, so the QObject destructor
  // does not delete it a second time.
  delete m_timer;
}

QString SCR_LevelingAidPresenter_C::getSpecificLevelingAidScreen() {
  auto* balance = Balance("getSpecificLevelingAidScreen");
  // A failed read resets the angle to 0, while a missing balance interface leaves the previous
  // angle in place.
  if (balance != nullptr && !balance->GetLevelingBoardInstallAngle(m_boardAngle)) m_boardAngle = 0;
  short id = 0;
  switch (Leveling::CurrentVariant(balance, id)) {
    case Leveling::Variant::Clamp:
      return QStringLiteral("specialscreens/LevelingAidClampScreen.qml");
    case Leveling::Variant::FourFeet:
      return QStringLiteral("specialscreens/LevelingAid4FeetScreen.qml");
    case Leveling::Variant::Standard:
      break;
  }
  return QStringLiteral("specialscreens/LevelingAidScreen.qml");
}

void SCR_LevelingAidPresenter_C::showScreen() {
  auto* balance = Balance("showScreen");
  auto* settings = Settings("showScreen");
  // Both interfaces are checked before anything changes, so a missing one leaves no pop-up
  // registered and no timer running.
  if (balance == nullptr || settings == nullptr) return;
  (void)balance->ShowPopUpScreen(kPopUp);  // the business layer logs its own failure
  auto option = std::make_unique<BalanceBusiness::BALTypes>();
  // The restriction applies only if the setting call returns nonzero and the first byte is
  // nonzero; a zero return counts as unrestricted.
  const bool restricted = settings->GetUserSettingData(kLevelingOption, *option) != 0 && option->bytes[0] != 0;
  emit Data()->setupLevelingAidScreen(false, restricted, settings->GetBalanceDecimalPlaces());
  Data()->set_isLevelSensorStateOK(true);
  // Reads once at once, so the overlay does not wait 200 ms for its first bubble. This may set the
  // sensor flag just raised back to false.
  updateLevelingData();
  // The unique connection keeps a second showScreen without a hideScreen from running the update
  // twice per timeout.
  connect(m_timer, &QTimer::timeout, this, &SCR_LevelingAidPresenter_C::updateLevelingData, Qt::UniqueConnection);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "QTimer startfunction: %s", "showScreen");
  m_timer->start(kPollMs);
  m_visible = true;
  balance->SetSecondDisplayNoData(true);
  emit GUI_ScreenManager_C::Instance()->levelingAidScreenVisibleChanged(true);
}

void SCR_LevelingAidPresenter_C::hideScreen() {
  // Cleared before the signal below, so a directly connected receiver that asks
  // getLevelingScreenIsVisible gets the new state. The signal and the timer stop happen even
  // without a balance interface.
  m_visible = false;
  if (auto* balance = Balance("hideScreen")) {
    (void)balance->HidePopUpScreen(kPopUp);  // the business layer logs its own failure
    balance->SetSecondDisplayNoData(false);
  }
  emit GUI_ScreenManager_C::Instance()->levelingAidScreenVisibleChanged(false);
  disconnect(m_timer, &QTimer::timeout, this, &SCR_LevelingAidPresenter_C::updateLevelingData);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "QTimer stopfunction: %s", "hideScreen");
  m_timer->stop();
}

void SCR_LevelingAidPresenter_C::levelingAidKeyEvent(int key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "levelingAidKeyEvent", key);
  switch (key) {
    case QML_LevelingAidKey_E_Cancel:
      // Cancel leaves m_wasOutOfLevel and the published bubble as they are, so an out-of-level
      // reading still counts when the overlay is opened again and confirmed.
      hideScreen();
      SCR_MessagePresenter_C::Instance()->showLevelingIncompleteMessageScreen();
      return;
    case QML_LevelingAidKey_E_Back:
    case QML_LevelingAidKey_E_Confirm:
      hideScreen();
      // Resets the published values but not m_levelingState, so the next call still judges the
      // last reading rather than the reset one.
      initialLevelingData();
      triggerInternalAdjustment();
      return;
    default:
      return;
  }
}

void SCR_LevelingAidPresenter_C::handleHomeKey() {
  hideScreen();
  // While the operator is still levelling, only the message follows; the out-of-level memory and
  // the processing flag are kept.
  if (m_processing) {
    SCR_MessagePresenter_C::Instance()->showLevelingIncompleteAndExitMessageScreen();
    return;
  }
  initialLevelingData();
  emit Data()->clearLevelingAidScreen();
  triggerInternalAdjustment();
}

bool SCR_LevelingAidPresenter_C::getELevelingData(ELevelingData_ST& data) {
  auto* settings = Settings("getELevelingData");
  Leveling::Tilt tilt;
  if (settings == nullptr || !Leveling::ReadTilt(*settings, m_boardAngle, tilt)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "the levelling data cannot be read, function: %s",
                      "getELevelingData");
    return false;
  }
  const double r = std::sqrt(tilt.x * tilt.x + tilt.y * tilt.y);
  // The inner fifth of the limit counts as centred. With a limit of 50, a radius of 5 is levelled,
  // 30 is sufficiently levelled and 60 is out of level; the last two also get a compass direction.
  if (0.2 * tilt.limit > r) {
    data.position = QML_ELeveling_Position_E_Center;
    m_levelingState = QML_LevelingState_E_Leveled;
  } else {
    m_levelingState = r < tilt.limit + std::numeric_limits<double>::epsilon() ? QML_LevelingState_E_Sufficient_Leveled
                                                                              : QML_LevelingState_E_Out_Of_Level;
    data.position = Leveling::CompassPosition(tilt.x, tilt.y);
  }
  data.x = tilt.x;
  data.y = tilt.y;
  data.radius = r;
  return true;
}

void SCR_LevelingAidPresenter_C::updateLevelingData() {
  auto* settings = Settings("updateLevelingData");
  if (settings == nullptr) return;
  const bool ok = settings->GetLevelingHardwareStatus() != 0;
  Data()->set_isLevelSensorStateOK(ok);
  // With a failed sensor the last bubble and verdict stay published; only the sensor flag changes.
  if (!ok) return;
  if (!getELevelingData(m_data)) return;
  // Latched here, since later readings overwrite m_levelingState; triggerInternalAdjustment clears
  // it.
  if (m_levelingState == QML_LevelingState_E_Out_Of_Level) m_wasOutOfLevel = true;
  // Beyond 64 the tilt is shrunk onto radius 62 with its direction kept, and the divisor cannot be
  // zero. Otherwise it is enlarged by 1.075, so 10 becomes 11 and -10 becomes -10.
  const double k = m_data.radius > kFullScaleRadius ? kCircleRadius / m_data.radius : kNearScale;
  // Truncated toward zero after adding 0.5, as the display has always drawn it.
  auto bx = static_cast<short>(m_data.x * k + 0.5);
  auto by = static_cast<short>(m_data.y * k + 0.5);
  AdjustBubblePositionInCircle(bx, by, kCircleRadius, m_data.position);
  auto* data = Data();
  data->set_levelingState(m_levelingState);
  data->set_bubblePositionX(bx);
  data->set_bubblePositionY(by);
  data->set_bubblePosition(m_data.position);
}

void SCR_LevelingAidPresenter_C::initialLevelingData() {
  m_processing = false;
  auto* data = Data();
  data->set_levelingState(QML_LevelingState_E_Leveled);
  data->set_bubblePositionX(0);
  data->set_bubblePositionY(0);
  data->set_bubblePosition(QML_ELeveling_Position_E_Center);
}

void SCR_LevelingAidPresenter_C::triggerInternalAdjustment() {
  // Out of level followed by sufficiently levelled reports completion; a session that was never
  // out of level reports nothing.
  if (m_levelingState != QML_LevelingState_E_Out_Of_Level && m_wasOutOfLevel) {
    if (auto* balance = Balance("triggerInternalAdjustment")) (void)balance->SetLevelingIsDone();
  }
  // Cleared even if nothing was reported, so the next session needs its own out-of-level reading.
  m_wasOutOfLevel = false;
}

}  // namespace HMI
