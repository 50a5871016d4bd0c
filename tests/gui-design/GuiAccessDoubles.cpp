#include "GuiAccessDoubles.h"

#include <algorithm>
#include <cstring>

#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_UserDataTypes.h"

namespace GuiTest {

using BalanceBusiness::SYS_CallRecorder;

namespace {
bool Note(const std::string& call) {
  SYS_CallRecorder::Record(call);
  return true;
}
}  // namespace

bool RecordingBalanceAccess::ExecuteProcessing(AppType type, AppEvent event) {
  SYS_CallRecorder::Record("ExecuteProcessing", type, event);
  return true;
}

bool RecordingBalanceAccess::ActiveApplication(AppType type) {
  SYS_CallRecorder::Record("ActiveApplication", type);
  return true;
}

bool RecordingBalanceAccess::ExecuteProcessing(AppEvent event) {
  SYS_CallRecorder::Record("ExecuteProcessing", event);
  return true;
}

bool RecordingBalanceAccess::GetOngoingProcessInfo(BalanceInterface::OngoingProcessType_E& kind) {
  kind = script.process;
  return script.ongoing;
}

bool RecordingBalanceAccess::IncreaseNumberKeyPress() { return Note("IncreaseNumberKeyPress"); }
bool RecordingBalanceAccess::enterSleepMode() { return Note("enterSleepMode"); }
bool RecordingBalanceAccess::exitSleepMode() { return Note("exitSleepMode"); }
bool RecordingBalanceAccess::enterPowerSaveModeByKey() { return Note("enterPowerSaveModeByKey"); }
bool RecordingBalanceAccess::exitPowerSaveMode() { return Note("exitPowerSaveMode"); }
bool RecordingBalanceAccess::enterServiceMode() { return Note("enterServiceMode"); }
bool RecordingBalanceAccess::quitPlymouth() { return Note("quitPlymouth"); }

BalanceBusiness::SYS_GeneralErrorCode_E RecordingBalanceAccess::GetLastFatalError(unsigned int& source,
                                                                                  unsigned int& event) const {
  source = script.fatalSource;
  event = script.fatalEvent;
  return static_cast<BalanceBusiness::SYS_GeneralErrorCode_E>(script.fatalError);
}

bool RecordingBalanceAccess::GetTriggerInternalAdjustmentResult(BalanceBusiness::BALAdjustmentResult& result) {
  result.result = script.triggerAdjustmentResult;
  return true;
}

bool RecordingBalanceAccess::getTestRetryInfo(BalanceBusiness::CFG_RoutineTestType_E type,
                                              BalanceBusiness::CFG_TestRetry_ST& info) {
  if (type >= BalanceBusiness::kRoutineTestTypes) return false;
  info = script.testRetry[type];
  return true;
}

bool RecordingBalanceAccess::getAdjustmentRetryInfo(BalanceBusiness::CFG_AdjustmentRetry_ST& info) {
  info = script.adjustmentRetry;
  return true;
}

bool RecordingBalanceAccess::GetUncompleteResult(BalanceBusiness::BALApplicationResult& /*result*/) {
  return Note("GetUncompleteResult");
}

bool RecordingBalanceAccess::GetSearchResult(Utilities::ADP_DifferentialWeighing_SearchPage_E page, bool byId,
                                             std::string text, BalanceBusiness::BALSearchResult& result) {
  SYS_CallRecorder::Record("GetSearchResult " + std::to_string(page) + " " + std::to_string(byId) + " " + text);
  m_found.clear();
  for (const uint16_t number : script.found) {
    BalanceBusiness::ADP_DifferentialWeighingUncompleteSample_ST sample{};
    sample.sampleNumber = number;
    m_found.push_back(sample);
  }
  result.foundCount = static_cast<uint16_t>(m_found.size());
  result.foundUncompleteList = &m_found;
  return true;
}

bool RecordingBalanceAccess::StartByIndex(unsigned short index, bool start) {
  SYS_CallRecorder::Record("StartByIndex", index, start);
  return true;
}

int ScriptedSettingAccess::GetUserSettingData(unsigned short id, BalanceBusiness::BALTypes& value) {
  const auto item = items.find(id);
  if (item == items.end()) return IMP_SettingAccess_C::GetUserSettingData(id, value);
  std::memset(value.bytes, 0, sizeof value.bytes);
  std::memcpy(value.bytes, item->second.data(), std::min(item->second.size(), sizeof value.bytes));
  return 1;
}

bool ScriptedDeviceAccess::getDeviceSettings(Device type, BalanceBusiness::CFG_DeviceInfo_ST& info) {
  if (type != BalanceBusiness::CFG_DEVICE_BARCODE_READER || readerName.empty()) return false;
  constexpr size_t kName = 176;
  char* bytes = reinterpret_cast<char*>(&info);
  std::memcpy(bytes + kName, readerName.data(), std::min(readerName.size(), sizeof info - kName));
  return true;
}

bool ScriptedKeyControl::GetProcessIsExecutable(BalanceInterface::APP_OperationEvent_E process) {
  SYS_CallRecorder::Record("GetProcessIsExecutable", process);
  return std::find(refused.begin(), refused.end(), process) == refused.end();
}

void AccessDoubles::Reset() {
  balance.script = {};
  settings.operatingMode = 0;
  settings.levelingStatus = 1;
  settings.items.clear();
  std::vector<uint8_t> general(13, 0);
  general[12] = 1;  // communication on
  settings.items[60027] = general;
  settings.items[60123] = {0, 0};  // no levelling warning
  devices.readerName.clear();
  keyControl.refused.clear();
}

AccessDoubles& Doubles() {
  static AccessDoubles* const doubles = [] {
    auto* made = new AccessDoubles;  // never destroyed: presenters and models keep the pointers
    made->Reset();
    using Provider = BalanceInterface::UI_InterfaceProvider_C;
    Provider::SetBalanceAccessForTest(&made->balance);
    Provider::SetSettingAccessForTest(&made->settings);
    Provider::SetDeviceAccessForTest(&made->devices);
    Provider::SetKeyControlAccessForTest(&made->keyControl);
    return made;
  }();
  return *doubles;
}

}  // namespace GuiTest
