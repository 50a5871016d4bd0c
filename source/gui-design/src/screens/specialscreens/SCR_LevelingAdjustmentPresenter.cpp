#include "screens/specialscreens/SCR_LevelingAdjustmentPresenter.h"

#include <QTimer>
#include <cmath>

#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/specialscreens/SCR_LevelingCommon.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc = "./source/gui-design/src/screens/specialscreens/SCR_LevelingAdjustmentPresenter.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;

constexpr int kStandardPage = 408;
constexpr int kClampPage = 409;
constexpr int kFourFeetPage = 410;
constexpr int kResultPage = 411;
constexpr int kPollMs = 200;
constexpr qint64 kDebounceMs = 300;
constexpr double kFullScaleRadius = 64.0;
// The targets of the left and right steps lie this far from the centre; overshooting
// past them counts only 85 %.
constexpr double kTargetShift = 50.0;
constexpr double kOvershoot = 0.85;
constexpr BalanceInterface::BalanceEvent_E kLogoutEvent = 639;

using Step = GUI_QMLDefinitions_C::QML_LevelingAdjustmentStep_E;

std::function<QDateTime()>& Clock() {
  static std::function<QDateTime()> clock;
  return clock;
}

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }

}  // namespace

SCR_LevelingAdjustmentPresenter_C* SCR_LevelingAdjustmentPresenter_C::m_pInstance = nullptr;

SCR_LevelingAdjustmentPresenter_C::SCR_LevelingAdjustmentPresenter_C(int page) : SCR_BasePresenter_C(page) {
  m_pInstance = this;
}

SCR_LevelingAdjustmentPresenter_C::~SCR_LevelingAdjustmentPresenter_C() {
  // Left with a command running (an application switch, an automatic adjustment, a
  // work page emptying the stack): the module and the business flag would stay in
  // level-centre mode.
  if (m_commandRunning) setELevelingCommand(ELevelAdjustmentCommand_E_GiveUp);
  if (m_timer != nullptr) {
    if (m_timer->isActive()) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "QTimer stopfunction: %s",
                        "~SCR_LevelingAdjustmentPresenter_C");
      m_timer->stop();
    }
    delete m_timer;
    m_timer = nullptr;
  }
  if (m_pInstance == this) m_pInstance = nullptr;
}

int SCR_LevelingAdjustmentPresenter_C::getLevelingAdjustmentScreenId() {
  short id = 0;
  switch (Leveling::CurrentVariant(BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface(), id)) {
    case Leveling::Variant::Clamp:
      return kClampPage;
    case Leveling::Variant::FourFeet:
      return kFourFeetPage;
    case Leveling::Variant::Standard:
      break;
  }
  return kStandardPage;
}

void SCR_LevelingAdjustmentPresenter_C::startLevelingAdjustment() {
  if (m_pInstance != nullptr) m_pInstance->initializeData();
}

void SCR_LevelingAdjustmentPresenter_C::giveupLevelingAdjustmentStep() {
  if (m_pInstance == nullptr || !m_pInstance->m_commandRunning) return;
  m_pInstance->setELevelingCommand(ELevelAdjustmentCommand_E_GiveUp);
}

void SCR_LevelingAdjustmentPresenter_C::SetClockForTest(std::function<QDateTime()> clock) {
  Clock() = std::move(clock);
}

QDateTime SCR_LevelingAdjustmentPresenter_C::Now() { return Clock() ? Clock()() : QDateTime::currentDateTime(); }

void SCR_LevelingAdjustmentPresenter_C::initializeData() {
  if (!balanceAccessReady("initializeData") || !settingAccessReady("initializeData")) return;
  if (m_started) {
    publishStep();
    updateLevelingData();
    return;
  }
  m_started = true;
  auto* data = Data();
  data->Initialize();
  if (!m_balanceAccess->GetLevelingBoardInstallAngle(m_boardAngle)) m_boardAngle = 0;
  data->set_balanceDecimalPlace(m_settingAccess->GetBalanceDecimalPlaces());
  data->set_isSimulatorMode(false);
  m_step = getScreenId() == kStandardPage ? Step::QML_LevelingAdjustmentStep_E_Step1_MoveToLeft
                                          : Step::QML_LevelingAdjustmentStep_E_Step0_Preparation;
  publishStep();
  if (getScreenId() == kStandardPage) setELevelingCommand(ELevelAdjustmentCommand_E_Start);
  m_lastStep = Now();
  updateLevelingData();
}

void SCR_LevelingAdjustmentPresenter_C::publishStep() { Data()->set_levelingAdjustmentStep(m_step); }

void SCR_LevelingAdjustmentPresenter_C::setELevelingCommand(const ELevelAdjustmentCommand_E& command) {
  if (!settingAccessReady("setELevelingCommand")) return;
  unsigned short sent = command;
  if (m_commandRunning) {
    switch (command) {
      case ELevelAdjustmentCommand_E_GiveUp:
      case ELevelAdjustmentCommand_E_CenterDone:
        m_commandRunning = false;
        stopUpdateLevelingData();
        break;
      case ELevelAdjustmentCommand_E_LeftDone:
      case ELevelAdjustmentCommand_E_RightDone:
        break;
      default:
        return;
    }
  } else {
    if (command != ELevelAdjustmentCommand_E_Start) return;
    m_commandRunning = true;
    startUpdateLevelingData();
    if (m_boardAngle == Leveling::kRotatedBoardAngle) sent = ELevelAdjustmentCommand_E_StartRotated;
  }
  (void)m_settingAccess->ExecuteLevelAdjustCommand(sent);  // the levelling module reports its own failure
}

void SCR_LevelingAdjustmentPresenter_C::startUpdateLevelingData() {
  if (m_timer == nullptr) {
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &SCR_LevelingAdjustmentPresenter_C::updateLevelingData);
  }
  if (!m_timer->isActive()) {
    updateLevelingData();
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "QTimer startfunction: %s", "startUpdateLevelingData");
    m_timer->start(kPollMs);
  }
  if (balanceAccessReady("startUpdateLevelingData")) (void)m_balanceAccess->StartLevelCenterAdjustment();
}

void SCR_LevelingAdjustmentPresenter_C::stopUpdateLevelingData() {
  if (m_timer == nullptr) return;
  if (m_timer->isActive()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "QTimer stopfunction: %s", "stopUpdateLevelingData");
    m_timer->stop();
  }
  if (balanceAccessReady("stopUpdateLevelingData")) (void)m_balanceAccess->EndLevelCenterAdjustment();
}

bool SCR_LevelingAdjustmentPresenter_C::getELevelingData(ELevelingAdjustmentData_ST& data) {
  Leveling::Tilt tilt;
  if (!settingAccessReady("getELevelingData") || !Leveling::ReadTilt(*m_settingAccess, m_boardAngle, tilt)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "the levelling data cannot be read, function: %s",
                      "getELevelingData");
    return false;
  }
  data.x = tilt.x;
  data.y = tilt.y;
  data.radius = std::sqrt(tilt.x * tilt.x + tilt.y * tilt.y);  // the rotation keeps it
  data.state = QML_LevelingState_E_Out_Of_Level;
  const double scale = data.radius > kFullScaleRadius ? kFullScaleRadius / data.radius : 1.0;
  data.scaleX = scale;
  data.scaleY = scale;
  double cx = tilt.x * scale;
  const double cy = tilt.y * scale;
  switch (m_step) {
    case Step::QML_LevelingAdjustmentStep_E_Step1_MoveToLeft:
      cx += kTargetShift;
      if (cx < 0) cx *= kOvershoot;
      break;
    case Step::QML_LevelingAdjustmentStep_E_Step2_MoveToRight:
      cx -= kTargetShift;
      if (cx > 0) cx *= kOvershoot;
      break;
    case Step::QML_LevelingAdjustmentStep_E_Step3_MoveToCenter:
      break;
    default:
      return true;  // preparation and finish judge nothing
  }
  const double m = std::sqrt(cx * cx + cy * cy);
  if (0.2 * tilt.limit >= m) {
    data.state = QML_LevelingState_E_Leveled;
    data.position = QML_ELeveling_Position_E_Center;
    return true;
  }
  if (0.6 * tilt.limit >= m) data.state = QML_LevelingState_E_Sufficient_Leveled;
  data.position = Leveling::CompassPosition(cx, cy);
  return true;
}

void SCR_LevelingAdjustmentPresenter_C::updateLevelingData() {
  if (!settingAccessReady("updateLevelingData")) return;
  const bool ok = m_settingAccess->GetLevelingHardwareStatus() != 0;
  auto* data = Data();
  data->set_isLevelSensorStateOK(ok);
  if (!ok) return;
  if (!getELevelingData(m_data)) return;
  // The unshifted bubble, truncated toward zero.
  data->set_adjustmentBubbleCoordinateX(static_cast<short>(m_data.x * m_data.scaleX));
  data->set_adjustmentBubbleCoordinateY(static_cast<short>(m_data.y * m_data.scaleY));
  data->set_adjustmentBubbleState(m_data.state);
  data->set_adjustmentBubblePosition(m_data.position);
}

void SCR_LevelingAdjustmentPresenter_C::onStepUpdate(bool forward) {
  if (!forward) {
    if (m_step > Step::QML_LevelingAdjustmentStep_E_Step0_Preparation &&
        m_step <= Step::QML_LevelingAdjustmentStep_E_Step3_MoveToCenter) {
      --m_step;
      publishStep();
      updateLevelingData();
    }
    return;
  }
  const QDateTime now = Now();
  const qint64 elapsed = m_lastStep.isNull() ? kDebounceMs : m_lastStep.msecsTo(now);
  if (elapsed < kDebounceMs) return;  // a second tap of the same step, or the clock went back
  m_lastStep = now;
  auto* screens = GUI_ScreenManager_C::Instance();
  switch (m_step) {
    case Step::QML_LevelingAdjustmentStep_E_Step0_Preparation:
      setELevelingCommand(ELevelAdjustmentCommand_E_Start);
      m_step = Step::QML_LevelingAdjustmentStep_E_Step1_MoveToLeft;
      break;
    case Step::QML_LevelingAdjustmentStep_E_Step1_MoveToLeft:
      if (m_commandRunning) setELevelingCommand(ELevelAdjustmentCommand_E_LeftDone);
      m_step = Step::QML_LevelingAdjustmentStep_E_Step2_MoveToRight;
      break;
    case Step::QML_LevelingAdjustmentStep_E_Step2_MoveToRight:
      if (m_commandRunning) setELevelingCommand(ELevelAdjustmentCommand_E_RightDone);
      m_step = Step::QML_LevelingAdjustmentStep_E_Step3_MoveToCenter;
      break;
    case Step::QML_LevelingAdjustmentStep_E_Step3_MoveToCenter:
      if (m_commandRunning) setELevelingCommand(ELevelAdjustmentCommand_E_CenterDone);
      if (getScreenId() == kStandardPage) {
        screens->showScreen(kResultPage, false);
        return;
      }
      m_step = Step::QML_LevelingAdjustmentStep_E_Step4_Finish;
      break;
    default:
      screens->showScreen(kResultPage, false);
      return;
  }
  publishStep();
  updateLevelingData();
}

void SCR_LevelingAdjustmentPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  switch (key) {
    case QML_KeyEvent_E_Regular_Cancel: {
      short id = 0;
      (void)Leveling::CurrentVariant(m_balanceAccess, id);
      SCR_MessagePresenter_C::Instance()->showLevelingAdjustmentConfirmCancelAdjustment(id);
      return;
    }
    case QML_KeyEvent_E_LevelAdjust_NextStep:
      onStepUpdate(true);
      return;
    default:
      SCR_BasePresenter_C::handleKeyEvent(key);
      return;
  }
}

void SCR_LevelingAdjustmentPresenter_C::handleHomeKey() {
  // The adjustment goes on under the message.
  SCR_MessagePresenter_C::Instance()->showTestOngoingMessageScreen(
      static_cast<BalanceInterface::OngoingProcessType_E>(17));
}

void SCR_LevelingAdjustmentPresenter_C::handleBalanceEvent(BalanceInterface::BalanceEvent_E event) {
  if (event == kLogoutEvent) giveupLevelingAdjustmentStep();
  SCR_BasePresenter_C::handleBalanceEvent(event);
}

}  // namespace HMI
