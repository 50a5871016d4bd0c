// The rules the application work screens share.

#include "screens/workscreens/workscreen/SCR_WorkScreenRules.h"

#include <vector>

#include "balanceinterface/UI_DeviceAccess.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "common/GUI_QMLDefinitions.h"
#include "common/GUI_ScreenUtility.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {
constexpr int kSampleEntry = 3;
}  // namespace

SCR_GeneralSettingView_ST SCR_GeneralSettingView_ST::FromRecord(const BalanceBusiness::BALTypes& record) {
  const auto general = SCR_RecordView<BalanceBusiness::APP_GeneralSetting_ST>(record);
  SCR_GeneralSettingView_ST s;
  s.SecondaryUnit = general.secondaryUnit;
  s.SecondaryUnitOnOff = general.secondaryUnitOn != 0;
  s.CaptureMode = general.captureMode;
  s.AutomaticTareOnOff = general.automaticTareOn != 0;
  s.RecallWeightOn = general.recallWeightOn != 0;
  s.MeasurementSeriesOn = general.measurementSeriesOn != 0;
  return s;
}

QString SCR_BoundedText(const char* text, size_t size) {
  return QString::fromUtf8(text, static_cast<int>(strnlen(text, size)));
}

int SCR_WorkTitleItems(const BalanceBusiness::APP_AppIdentificationsData_ST& ids, const QString& notDefined,
                       SCR_WorkTitleCenterInfo_ST* items, int capacity) {
  int count = 0;
  const auto fill = [&notDefined](const BalanceBusiness::APP_AppIdentification_ST& id, SCR_WorkTitleCenterInfo_ST& item,
                                  bool keepEmpty) {
    item.label = SCR_BoundedText(id.label, sizeof id.label);
    item.value = SCR_BoundedText(id.value, sizeof id.value);
    item.valueNotDefined = !keepEmpty && item.value.isEmpty();
    if (item.valueNotDefined) item.value = notDefined;
  };
  const auto& sample = ids.entries[kSampleEntry];
  const bool counter = sample.timeStampDefault != 0;
  if (sample.active != 0 && (counter || sample.prompt == 0) && count < capacity) {
    auto& item = items[count++];
    fill(sample, item, counter);
    item.entry = kSampleEntry;
    item.counter = counter;
    item.keyEvent = GUI_QMLDefinitions_C::QML_KeyEvent_E_SampleIDShortcut;
  }
  for (int i = 0; i < 3 && count < capacity; ++i) {
    const auto& task = ids.entries[i];
    if (task.active == 0 || task.type == 0 || task.timeStampDefault != 0 || task.prompt != 0) continue;
    auto& item = items[count++];
    fill(task, item, false);
    item.entry = i;
    item.counter = false;
    item.keyEvent = GUI_QMLDefinitions_C::QML_KeyEvent_E_ID1shortcut + i;
  }
  return count;
}

bool SCR_HandleFootSwitch(uint32_t event, BalanceInterface::UI_BalanceAccess_I* balance,
                          const SCR_WorkScreenDataHandler_C& work, uint32_t proceedEvent, const char* src) {
  switch (event) {
    case 659:
      GUI_ScreenManager_C::Instance()->onGlobalKeyPress(GUI_QMLDefinitions_C::QML_KeyEvent_E_Tare);
      return true;
    case 660:
      GUI_ScreenManager_C::Instance()->onGlobalKeyPress(GUI_QMLDefinitions_C::QML_KeyEvent_E_Zero);
      return true;
    case 661:
      if (SCR_MessagePresenter_C::Instance()->isVisible() ||
          work.weighingActionButtonRState() == GUI_QMLDefinitions_C::State_IN)
        return true;
      if (balance == nullptr) {
        Utilities::SYS_DEBUG_Message(src, __LINE__, Utilities::SYS_DEBUG_FAIL, "m_balanceAccess is null, function: %s",
                                     "handleBalanceEvent");
        return true;
      }
      // The application starts, adds, continues, publishes or captures as its state says.
      (void)balance->ExecuteProcessing(static_cast<BalanceBusiness::APP_OperationEvent_E>(proceedEvent));
      return true;
    default:
      return false;
  }
}

int SCR_ValuePanelStatus(uint32_t status) {
  switch (status) {
    case 1:
    case 2:
      return GUI_QMLDefinitions_C::WeightStates_E_Underload;
    case 3:
    case 4:
      return GUI_QMLDefinitions_C::WeightStates_E_Overload;
    case 6:
      return GUI_QMLDefinitions_C::WeightStates_E_Inexact;
    case 7:
    case 8:
      return GUI_QMLDefinitions_C::WeightStates_E_NotAvailable;
    default:
      return GUI_QMLDefinitions_C::WeightStates_E_Available;
  }
}

int SCR_WorkCenterLevel(qsizetype buttons) {
  switch (buttons) {
    case 1:
      return GUI_QMLDefinitions_C::Work_Action_Level_1;
    case 2:
      return GUI_QMLDefinitions_C::Work_Action_Level_2;
    case 3:
      return GUI_QMLDefinitions_C::Work_Action_Level_3;
    case 4:
      return GUI_QMLDefinitions_C::Work_Action_Level_4;
    default:
      return GUI_QMLDefinitions_C::Work_Action_Level_0;
  }
}

bool SCR_AutoTarePending() {
  auto* states = GUI_ModelManager_C::Instance()->GetAppStateModel();
  const uint32_t state = states != nullptr ? states->getAutoTareState() : 0;
  return state == 1 || state == 2;
}

std::optional<bool> SCR_BalanceProcedureRunning(const char* src, const char* function) {
  BalanceBusiness::SYS_LoadCellState_ST state{};
  auto* cells = GUI_ModelManager_C::Instance()->GetLoadCellStateModle();
  if (cells == nullptr || !cells->Get_CurrentOperatingStateData(state)) {
    Utilities::SYS_DEBUG_Message(src, __LINE__, Utilities::SYS_DEBUG_FAIL, "state is null, function: %s", function);
    return std::nullopt;
  }
  return state.procedureType > 1;
}

bool SCR_AnyIdentificationActive(const BalanceBusiness::APP_AppIdentificationsData_ST& ids) {
  bool active = false;
  for (const auto& entry : ids.entries) active = active || entry.active != 0;
  return active;
}

bool SCR_TitleIdentified(const BalanceBusiness::APP_AppIdentificationsData_ST& ids) {
  constexpr int kSampleEntry = 3;
  bool identified = ids.entries[kSampleEntry].active != 0;
  for (int i = 0; i < 3; ++i) identified = identified || (ids.entries[i].active != 0 && ids.entries[i].type != 0);
  return identified;
}

void SCR_LogNoBalanceAccess(const char* src, int line, const char* function) {
  Utilities::SYS_DEBUG_Message(src, line, Utilities::SYS_DEBUG_FAIL, "m_balanceAccess is null, function: %s", function);
}

void SCR_LogRefusedKey(const char* src, int line, int key) {
  Utilities::SYS_DEBUG_Message(src, line, Utilities::SYS_DEBUG_WARN,
                               "handleKeyEvent, key: %d refused: the user lacks the right", key);
}

QString SCR_PresetTareText(const BalanceBusiness::APP_GeneralSetting_PresetTare_ST& record) {
  if (record.presetTareOn == 0) return {};
  return SCR_BoundedText(record.value, sizeof record.value) + QLatin1Char(' ') +
         GUI_ScreenUtility_C::getWeightUnitString(static_cast<GUI_ScreenUtility_C::Unit>(record.unit));
}

uint32_t SCR_TitleButtonStateOthersBlocked(uint32_t state) {
  switch (state) {
    case 0:
    case 3:
    case 4:
    case 6:
    case 7:
    case 9:
    case 11:
    case 12:
    case 15:
    case 16:
      return state;
    default:
      return 1;
  }
}

bool SCR_PublishDeviceConfigured() {
  std::vector<BalanceBusiness::CFG_DeviceInfo_ST> devices;
  auto* access = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetDeviceAccessIface();
  return access != nullptr && access->getDeviceSettingsList(devices) && !devices.empty();
}

}  // namespace HMI
