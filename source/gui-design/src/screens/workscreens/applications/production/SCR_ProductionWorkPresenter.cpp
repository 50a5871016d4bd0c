// Production mode's title values, empty bar, procedure displays, keys and the
// production software update's warnings.

#include "screens/workscreens/applications/production/SCR_ProductionWorkPresenter.h"

#include "balance/system/balanceprocedures/SYS_BalanceProcedure.h"
#include "balance/system/core/APP_WeighingInfo.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/workscreens/applications/service/SCR_ModeScreens.h"
#include "screens/workscreens/applications/service/SCR_ServiceProcedureDisplays.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/workscreens/applications/production/SCR_ProductionWorkPresenter.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

constexpr uint32_t kProductionApplication = 27;
constexpr int kBalanceInformationPage = 55;
constexpr int kIdle = 1;
constexpr int kAdjusting = 4;
constexpr int kInitialZeroing = 5;
constexpr int kCancelCaptureDelay = 2000;
constexpr int kUpgradeQuestion = 147;
constexpr int kUpgradeProgress = 148;

// The production line's warnings: Chinese above English, as the line's operators read them.
QString Bilingual(const char* chinese, const char* english) {
  return QString::fromUtf8(chinese) + QLatin1Char('\n') + QString::fromUtf8(english);
}

void Warn(const QString& text) { SCR_MessagePresenter_C::Instance()->showProductionSoftwareUpdateWaning(text, 1); }

}  // namespace

void SCR_ProductionWorkPresenter_C::initializeData() {
  SCR_WorkPresenter_C::initializeData();
  if (!balanceAccessReady("initializeData") || !settingAccessReady("initializeData")) return;
  m_productionZero = m_balanceAccess->GetCurrentProductionZero();
  // The peripherals answer through their drivers; a refusal changes nothing on the screen.
  (void)m_settingAccess->SetScreenBrightness(4);
  (void)m_settingAccess->SetGlimbarOnOff(true);
  (void)m_settingAccess->SetGlimbarBrightness(5);
  (void)m_balanceAccess->ShowSolidGlimbar(static_cast<BalanceBusiness::GlimbarType>(0));
}

void SCR_ProductionWorkPresenter_C::setupScreen() {
  SCR_WorkPresenter_C::setupScreen();
  if (!m_bHaveBeenDestructed && !SCR_HasWeight()) updateAppState();
}

void SCR_ProductionWorkPresenter_C::updateAppState() {
  updateWorkTitle();
  updateWorkCoachText();
  updateWorkActionBar();
}

void SCR_ProductionWorkPresenter_C::updateWorkTitle() {
  auto* work = data();
  work->set_workTitleCenterType(Work_Title_Center_RefMain_2);
  work->set_workTitleLeftLabel(QStringLiteral("dead load"));
  work->set_workTitleLeftValue(QStringLiteral("---"));
  work->set_workTitleRightLabel(QStringLiteral("cell temperature"));
  work->set_workTitleRightValue(QStringLiteral("---"));
}

void SCR_ProductionWorkPresenter_C::updateWorkCoachText() {
  data()->setCoachingText(QString(), CoachingTextLayer_E_Application);
}

void SCR_ProductionWorkPresenter_C::emptyActionBar() {
  updateWeighingActionBarCenterButtons(Work_Action_Level_0, {QString()}, {QML_KeyEvent_E_Cancel}, {QString()});
  updateWeighingActionBarLeftButton(QML_KeyEvent_E_None);
  updateWeighingActionBarLeftButtonState(State_AN, false);
  updateWeighingActionBarRightButton(QML_KeyEvent_E_None);
  updateWeighingActionBarRightButtonState(State_AN, false);
}

void SCR_ProductionWorkPresenter_C::updateWorkActionBar() {
  data()->setShowCancel(true);
  emptyActionBar();
}

void SCR_ProductionWorkPresenter_C::updateWeightValue() {
  if (m_procedureState > kIdle) return;  // the values hold while a procedure runs (0: none yet)
  SCR_WorkPresenter_C::updateWeightValue();
  updateTemperature1Value();
  updateDeadloadValue();
}

void SCR_ProductionWorkPresenter_C::updateTemperature1Value() {
  BalanceBusiness::APP_WeighingInfo_ST record{};
  auto* weights = GUI_ModelManager_C::Instance()->GetWeighingModle();
  if (weights == nullptr || !weights->GetCurrentWeight(record)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "info is null, function: %s", "updateTemperature1Value");
    return;
  }
  m_temperatureText = SCR_CellTemperatureText(record.platformValue2);
  data()->set_workTitleRightValue(m_temperatureText + QStringLiteral(" °C"));
}

void SCR_ProductionWorkPresenter_C::updateDeadloadValue() {
  BalanceBusiness::APP_WeighingInfo_ST record{};
  auto* weights = GUI_ModelManager_C::Instance()->GetWeighingModle();
  if (weights == nullptr || !weights->GetCurrentWeight(record)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "info is null, function: %s", "updateDeadloadValue");
    return;
  }
  if (!balanceAccessReady("updateDeadloadValue")) return;
  m_deadLoadText = SCR_DeadLoadText(*m_balanceAccess, record.platformValue1, m_productionZero);
  data()->set_workTitleLeftValue(m_deadLoadText + QStringLiteral(" g"));
}

// ---------------------------------------------------------------- procedures

void SCR_ProductionWorkPresenter_C::updateAdjustmentState(const BalanceBusiness::SYS_LoadCellState_ST* state) {
  if (state == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "state is null, function: %s", "updateAdjustmentState");
    return;
  }
  data()->setShowCancel(true);
  if (static_cast<int>(state->procedureType) != m_procedureState) {
    m_procedureState = static_cast<int>(state->procedureType);
    data()->setProcedureState(true);
    emptyActionBar();
  }
  switch (static_cast<uint32_t>(state->adjustMethod)) {
    case 0:
      return;
    case 30:
      updateServiceExtSensitivityState(state);
      return;
    case 49:
      updateCustomerStandardCalibrationState(state);
      return;
    case 56:
      updateServiceIntSensitivityState(state);
      return;
    default:
      SCR_WorkPresenter_C::updateAdjustmentState(state);
      return;
  }
}

void SCR_ProductionWorkPresenter_C::updateServiceExtSensitivityState(
    const BalanceBusiness::SYS_LoadCellState_ST* state) {
  if (state != nullptr) SCR_ShowServiceProcedure(*data(), SCR_ServiceDisplay_E::ExternalSensitivity, *state);
}

void SCR_ProductionWorkPresenter_C::updateCustomerStandardCalibrationState(
    const BalanceBusiness::SYS_LoadCellState_ST* state) {
  if (state != nullptr) SCR_ShowServiceProcedure(*data(), SCR_ServiceDisplay_E::StandardCalibration, *state);
}

void SCR_ProductionWorkPresenter_C::updateServiceIntSensitivityState(
    const BalanceBusiness::SYS_LoadCellState_ST* state) {
  if (state != nullptr) SCR_ShowServiceProcedure(*data(), SCR_ServiceDisplay_E::InternalSensitivity, *state);
}

void SCR_ProductionWorkPresenter_C::updateBalanceState(bool operatingState) {
  BalanceBusiness::SYS_LoadCellState_ST state{};
  auto* cells = GUI_ModelManager_C::Instance()->GetLoadCellStateModle();
  const bool present = cells != nullptr && (operatingState ? cells->Get_CurrentOperatingStateData(state)
                                                           : cells->Get_CurrentLoadCellStateData(state));
  if (!present) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "state is null, function: %s", "updateBalanceState");
    return;
  }
  const int procedure = static_cast<int>(state.procedureType);
  if (procedure != m_procedureState) {
    if (procedure > kIdle && procedure != kInitialZeroing) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "QTimer startfunction: %s", "updateBalanceState");
      m_cancelCaptureTimer.start(kCancelCaptureDelay);
    } else if (m_cancelCaptureTimer.isActive()) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "QTimer stopfunction: %s", "updateBalanceState");
      m_cancelCaptureTimer.stop();
    }
  }
  SCR_WorkPresenter_C::updateBalanceState(operatingState);
}

// ---------------------------------------------------------------- keys and events

void SCR_ProductionWorkPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  if (!balanceAccessReady("handleKeyEvent")) return;
  switch (key) {
    case QML_KeyEvent_E_Cancel:
      if (m_procedureState == kAdjusting) {
        SCR_MessagePresenter_C::Instance()->showConfirmCancelAdjustmentMessageScreen(false);
      } else {
        (void)m_balanceAccess->ExecuteProcessing(BalanceBusiness::APP_OperationEvent_E_Cancel);  // queued
      }
      return;
    case QML_KeyEvent_E_ContextualSetting:
      SCR_MessagePresenter_C::Instance()->showProductionSoftwareUpdateWaning();
      return;
    case QML_KeyEvent_E_Leveling_ShortCut:
      SCR_RegularScreenDataHandler_C::Instance()->set_isLevelAidScreenFromShortcut(true);
      GUI_ScreenManager_C::Instance()->showLevelingAidScreen();
      return;
    case QML_KeyEvent_E_WorkTitleRightButton:
      GUI_ScreenManager_C::Instance()->showScreen(kBalanceInformationPage, true);
      return;
    default:
      return;  // production mode offers no other key, the base's neither
  }
}

void SCR_ProductionWorkPresenter_C::handleCustomEvent(int type) {
  if (type >= UpdateMessage_E_BalanceEventBase && type <= UpdateMessage_E_BalanceEventBase + 1000) {
    handleBalanceEvent(static_cast<BalanceInterface::BalanceEvent_E>(type - UpdateMessage_E_BalanceEventBase));
    return;
  }
  if (type == UpdateMessage_E_ServiceTest) {
    if (balanceAccessReady("handleCustomEvent")) SCR_ShowRequestedServiceTest(*m_balanceAccess, kProductionApplication);
    return;
  }
  SCR_WorkPresenter_C::handleCustomEvent(type);
}

void SCR_ProductionWorkPresenter_C::handleBalanceEvent(BalanceInterface::BalanceEvent_E event) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, event: %d", "handleBalanceEvent",
                    static_cast<int>(event));
  auto* messages = SCR_MessagePresenter_C::Instance();
  switch (event) {
    case 30:
      updateLevelingState(true);
      return;
    case 31:
    case 645:
    case 646:
    case 647:
      updateLevelingState(false);
      return;
    case 69: {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "------production Check U disk plug out------");
      if (!settingAccessReady("handleBalanceEvent") || m_settingAccess->isExistUSBStorage()) return;
      const int shown = messages->isVisible() ? static_cast<int>(messages->getMsgScreenSerialNumber()) : -1;
      if (shown != kUpgradeQuestion && shown != kUpgradeProgress) return;
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "production USB_Storage remove!");
      Warn(Bilingual("请连接USB存储设备。", "Please connect a USB storage device."));
      return;
    }
    case 615:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "----------production software upgarde main system ok------");
      if (balanceAccessReady("handleBalanceEvent")) (void)m_balanceAccess->restartBalance(false);
      return;
    case 616:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "----------production software upgarde main system fail------");
      Warn(Bilingual("生产模式软件升级主系统失败。", "The software update has failed."));
      if (balanceAccessReady("handleBalanceEvent")) (void)m_balanceAccess->SetTriggerPause(false);
      return;
    case 619:
    case 623:
    case 627:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN,
                        "----------production software update subsys model fail-------");
      messages->hideAll();
      if (event == 627) Warn(Bilingual("Cooling模块升级失败。", "The Cooling Module has failed."));
      if (event == 619) Warn(Bilingual("数字称重传感器出现故障。", "The Digital load cell has failed."));
      if (event == 623) Warn(Bilingual("水平模块失败。", "The leveling module has failed."));
      return;
    case 620:
    case 624:
    case 628:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN,
                        "----------production software update subsys model fail again-------");
      messages->hideAll();
      if (event == 628) Warn(Bilingual("Cooling模块升级再次失败。", "The Cooling Module has failed again."));
      if (event == 620) Warn(Bilingual("数字称重传感器再次出现故障。", "The Digital load cell has failed again."));
      if (event == 624) Warn(Bilingual("水平模块再次失败。", "The leveling module has failed again."));
      return;
    case 629:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "----------production software update subsys model ok------");
      return;
    case 633:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "----------production software update restore fail-------");
      Warn(Bilingual("生产软件更新恢复失败。", "Production software update recovery failed."));
      return;
    case 637:
      messages->showProductionSoftwareUpdateProcessing();
      return;
    default:
      return;  // 621, 622, 625, 626 and the base's events are not production mode's
  }
}

}  // namespace HMI
