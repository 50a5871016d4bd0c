#include "balanceinterface/IMP_BalanceAccess.h"

#include "balance/system/balanceprocedures/SYS_BalanceProcedureMngr.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/usercommands/CHT_ServiceTestCommands.h"
#include "balanceinterface/IMP_ResolutionText.h"
#include "command/CMD_CommandMngr.h"
#include "common/UTL_Format.h"
#include "common/UTL_Math.h"
#include "system/SYS_Debug.h"
#include "weighing/WP_WeighingUnit_I.h"

namespace BalanceInterface {

namespace {
constexpr const char* kSrc = "source/lib-business/src/balanceinterface/IMP_BalanceAccess";

void NotBuilt(int line, const char* function) {
  Utilities::SYS_DEBUG_Message(kSrc, line, Utilities::SYS_DEBUG_WARN, "function: %s, not available yet", function);
}
}  // namespace

IMP_BalanceAccess_C* IMP_BalanceAccess_C::Instance() {
  static IMP_BalanceAccess_C instance;
  return &instance;
}

bool IMP_BalanceAccess_C::GetOngoingProcessInfo(OngoingProcessType_E& kind) {
  BalanceBusiness::SYS_CallRecorder::Record("GetOngoingProcessInfo");
  kind = ONGOING_PROCESS_NONE;
  BalanceBusiness::SYS_LoadCellState_ST state{};
  if (!BalanceBusiness::SYS_BalanceProcedureMngr_C::Instance()->GetCurrentLoadCellState(state))
    return GetProcessingApplication(kind);
  switch (state.procedureType) {
    case 2:
      kind = ONGOING_PROCESS_TARE;
      return true;
    case 3:
      kind = ONGOING_PROCESS_ZERO;
      return true;
    case 5:
      kind = ONGOING_PROCESS_INITIAL_ZERO;
      return true;
    case 6:
      kind = ONGOING_PROCESS_WAITING_FOR_STABILITY;
      return true;
    case 4:
      kind = state.adjustMethod == 2                                ? ONGOING_PROCESS_EXTERNAL_ADJUSTMENT
             : state.adjustMethod == 43 || state.adjustMethod == 44 ? ONGOING_PROCESS_INTERNAL_ADJUSTMENT
                                                                    : ONGOING_PROCESS_ADJUSTMENT;
      return true;
    default:
      return GetProcessingApplication(kind);
  }
}

bool IMP_BalanceAccess_C::GetProcessingApplication(OngoingProcessType_E& kind) {
  BalanceBusiness::SYS_ApplicationPort_I* application = BalanceBusiness::SYS_BusinessPorts::Application();
  uint32_t type = 0;
  if (application == nullptr || !application->GetRunningType(type) || !application->IsProcessing()) return false;
  switch (type) {
    case 29:
      kind = ONGOING_PROCESS_SENSITIVITY_TEST;
      break;
    case 30:
      kind = ONGOING_PROCESS_REPEATABILITY_TEST;
      break;
    case 31:
      kind = ONGOING_PROCESS_ECCENTRICITY_TEST;
      break;
    case 40:
      kind = ONGOING_PROCESS_EXTERNAL_ADJUSTMENT;
      break;
    case 33:
    case 41:
      kind = ONGOING_PROCESS_INTERNAL_ADJUSTMENT;
      break;
    default:
      kind = ONGOING_PROCESS_WAITING_FOR_STABILITY;  // 9: every other application
      break;
  }
  return true;
}

std::string IMP_BalanceAccess_C::getDazudorezInput() {
  std::lock_guard<std::mutex> lock(m_dazudorezMutex);
  return m_dazudorezInput;
}

void IMP_BalanceAccess_C::StoreDazudorezInput(const std::string& text) {
  std::lock_guard<std::mutex> lock(m_dazudorezMutex);
  m_dazudorezInput = text;
}

void IMP_BalanceAccess_C::SetInteractionDone() { BalanceBusiness::SYS_CallRecorder::Record("SetInteractionDone"); }

void IMP_BalanceAccess_C::restartPive3IdleTimer() {
  BalanceBusiness::SYS_CallRecorder::Record("restartPive3IdleTimer");
}

void IMP_BalanceAccess_C::restartServiceIdleTimer() {
  BalanceBusiness::SYS_CallRecorder::Record("restartServiceIdleTimer");
}

void IMP_BalanceAccess_C::OnServiceTestStateChanged(const BalanceBusiness::ServiceTest_ST& test) {
  BalanceBusiness::SYS_CallRecorder::Record("OnServiceTestStateChanged", test.state);
  // The host that started the test hears of it on the connection it used.
  const std::string line = BalanceBusiness::CHT_ServiceTestStateLine(test);
  if (!line.empty()) {
    SecurityCore::CMD_CommandMngr_C::Instance()->ReplyCommandStringWithEOL(static_cast<int>(test.channel),
                                                                           line.c_str());
  }
}

void IMP_BalanceAccess_C::SetSecondDisplayNoData(bool noData) { m_secondDisplayNoData.store(noData); }

bool IMP_BalanceAccess_C::GetSecondDisplayNoData() { return m_secondDisplayNoData.load(); }

// Not yet backed by their business services.

bool IMP_BalanceAccess_C::ExecuteProcessing(AppType /*type*/, AppEvent /*event*/) {
  NotBuilt(__LINE__, "ExecuteProcessing");
  return false;
}

bool IMP_BalanceAccess_C::ExecuteProcessing(AppEvent /*event*/) {
  NotBuilt(__LINE__, "ExecuteProcessing");
  return false;
}

bool IMP_BalanceAccess_C::ActiveApplication(AppType /*type*/) {
  NotBuilt(__LINE__, "ActiveApplication");
  return false;
}

bool IMP_BalanceAccess_C::ActiveNoneApplication() {
  NotBuilt(__LINE__, "ActiveNoneApplication");
  return false;
}

// Restarts, the reset and the enforced applications of the service commands: the call
// recorder gets them until the system actions behind them are built. The reset reports
// what the reset handler says; without one it is not done.
bool IMP_BalanceAccess_C::EnforceExecuteApplication(AppType type, BalanceBusiness::APP_StartMode_E mode) {
  BalanceBusiness::SYS_CallRecorder::Record("EnforceExecuteApplication", static_cast<uint32_t>(type),
                                            static_cast<uint32_t>(mode));
  return true;
}

uint32_t IMP_BalanceAccess_C::BuildResolutionString(unsigned short digits, Unit unit, char* out, unsigned int length) {
  using PlatformCore::WP_WeighingUnit_I;
  if (out == nullptr || length == 0) return 0;
  constexpr Unit kReciprocalUnit = 29;
  int32_t decimals = WP_WeighingUnit_I::GetUnitDP(unit) - (digits != 0 ? UTL_MATH_ilog10(digits) : 0);
  if (decimals < 0) decimals = 0;
  const double steps = digits * WP_WeighingUnit_I::GetBaseResolution();
  double value = steps * WP_WeighingUnit_I::GetUnitFactor(unit);
  if (unit == kReciprocalUnit) value = steps != 0 ? WP_WeighingUnit_I::GetUnitFactor(unit) / steps : 0;
  return UTL_FORMAT_Double(out, decimals, length, value);
}

uint32_t IMP_BuildResolutionString(unsigned short digits, uint32_t unit, char* buffer, unsigned int size) {
  return IMP_BalanceAccess_C::Instance()->BuildResolutionString(digits, unit, buffer, size);
}

bool IMP_BalanceAccess_C::GetE(double& /*e*/) {
  NotBuilt(__LINE__, "GetE");
  return false;
}

std::string IMP_BalanceAccess_C::WeightToString(double /*value*/, Unit /*unit*/, bool /*flag*/) {
  NotBuilt(__LINE__, "WeightToString");
  return {};
}

std::string IMP_BalanceAccess_C::WeightToString(double /*value*/, Unit /*unit*/, unsigned short /*range*/) {
  NotBuilt(__LINE__, "WeightToString");
  return {};
}

bool IMP_BalanceAccess_C::BuildBalanceInfoString(char* /*minLoad*/, char* /*maxLoad*/, char* /*resolution*/,
                                                 char* /*e*/, unsigned int /*length*/, unsigned short /*range*/) {
  NotBuilt(__LINE__, "BuildBalanceInfoString");
  return false;
}

bool IMP_BalanceAccess_C::GetBalanceWeightRange(double& /*low*/, double& /*high*/) {
  NotBuilt(__LINE__, "GetBalanceWeightRange");
  return false;
}

IMP_BalanceAccess_C::AppType IMP_BalanceAccess_C::GetLastRealApplication() {
  NotBuilt(__LINE__, "GetLastRealApplication");
  return BalanceBusiness::APP_TYPE_NONE;
}

IMP_BalanceAccess_C::AppType IMP_BalanceAccess_C::GetLastActiveApplication() {
  NotBuilt(__LINE__, "GetLastActiveApplication");
  return BalanceBusiness::APP_TYPE_NONE;
}

bool IMP_BalanceAccess_C::GetDueTestWeightIndex(char* /*index*/, Utilities::SYS_Date_ST* /*date*/) {
  NotBuilt(__LINE__, "GetDueTestWeightIndex");
  return false;
}

unsigned char IMP_BalanceAccess_C::CheckTestWeightIsDue(BalanceBusiness::BALArrayTypes /*testWeight*/) {
  NotBuilt(__LINE__, "CheckTestWeightIsDue");
  return 10;
}

bool IMP_BalanceAccess_C::GetTestResult(BalanceBusiness::BALRoutineTestResult& /*result*/) {
  NotBuilt(__LINE__, "GetTestResult");
  return false;
}

bool IMP_BalanceAccess_C::GetAdjustmentResult(BalanceBusiness::BALAdjustmentResult& /*result*/) {
  NotBuilt(__LINE__, "GetAdjustmentResult");
  return false;
}

bool IMP_BalanceAccess_C::GetTriggerInternalAdjustmentResult(BalanceBusiness::BALAdjustmentResult& /*result*/) {
  NotBuilt(__LINE__, "GetTriggerInternalAdjustmentResult");
  return false;
}

bool IMP_BalanceAccess_C::onUserManagementOnOff() {
  NotBuilt(__LINE__, "onUserManagementOnOff");
  return false;
}

bool IMP_BalanceAccess_C::GetSingleSampleResult(BalanceBusiness::BALSingleSampleResult& /*result*/) {
  NotBuilt(__LINE__, "GetSingleSampleResult");
  return false;
}

bool IMP_BalanceAccess_C::GetUncompleteResult(BalanceBusiness::BALApplicationResult& /*result*/) {
  NotBuilt(__LINE__, "GetUncompleteResult");
  return false;
}

bool IMP_BalanceAccess_C::getStatisticMinMaxValue(char* /*min*/, char* /*max*/) {
  NotBuilt(__LINE__, "getStatisticMinMaxValue");
  return false;
}

bool IMP_BalanceAccess_C::GetApplicationResult(BalanceBusiness::BALApplicationResult& /*result*/, AppType /*type*/) {
  NotBuilt(__LINE__, "GetApplicationResult");
  return false;
}

bool IMP_BalanceAccess_C::onTriggerExecuteEvent(AppEvent /*event*/) {
  NotBuilt(__LINE__, "onTriggerExecuteEvent");
  return false;
}

bool IMP_BalanceAccess_C::GetAdjustmentTestWeights(
    std::vector<BalanceBusiness::APP_TestSupportTestWeightData_ST>& /*weights*/) {
  NotBuilt(__LINE__, "GetAdjustmentTestWeights");
  return false;
}

bool IMP_BalanceAccess_C::GetAdjustmentTestWeightRange(char* /*low*/, char* /*high*/) {
  NotBuilt(__LINE__, "GetAdjustmentTestWeightRange");
  return false;
}

bool IMP_BalanceAccess_C::GetSupportTestWeights(
    char* /*nominal*/, Unit /*unit*/, Utilities::WP_WEIGHT_SYSTEM_CLASS /*weightClass*/,
    std::vector<BalanceBusiness::APP_TestSupportTestWeightData_ST>& /*weights*/, int /*count*/) {
  NotBuilt(__LINE__, "GetSupportTestWeights");
  return false;
}

bool IMP_BalanceAccess_C::ChangeToTargetCaptureMode(Unit /*unit*/, unsigned short /*range*/) {
  NotBuilt(__LINE__, "ChangeToTargetCaptureMode");
  return false;
}

bool IMP_BalanceAccess_C::ExitTargetCaptureMode() {
  NotBuilt(__LINE__, "ExitTargetCaptureMode");
  return false;
}

double IMP_BalanceAccess_C::GetUnitFactor(Unit /*unit*/) {
  NotBuilt(__LINE__, "GetUnitFactor");
  return 0.0;
}

double IMP_BalanceAccess_C::GetUnitRangeResolution(Unit /*unit*/, unsigned short /*range*/) {
  NotBuilt(__LINE__, "GetUnitRangeResolution");
  return 0.0;
}

BalanceBusiness::APP_TargetTolerancesData_ST* IMP_BalanceAccess_C::GetTargetTolerancesInfo() {
  NotBuilt(__LINE__, "GetTargetTolerancesInfo");
  return nullptr;
}

BalanceBusiness::APP_GeneralSettingData_ST* IMP_BalanceAccess_C::GetAPPGeneralSettingData() {
  NotBuilt(__LINE__, "GetAPPGeneralSettingData");
  return nullptr;
}

BalanceBusiness::APP_WeighingProfileSettingData_ST* IMP_BalanceAccess_C::GetSelectedWeighingProfileSettingData() {
  NotBuilt(__LINE__, "GetSelectedWeighingProfileSettingData");
  return nullptr;
}

bool IMP_BalanceAccess_C::getTestRetryInfo(BalanceBusiness::CFG_RoutineTestType_E /*type*/,
                                           BalanceBusiness::CFG_TestRetry_ST& /*info*/) {
  NotBuilt(__LINE__, "getTestRetryInfo");
  return false;
}

bool IMP_BalanceAccess_C::getAdjustmentRetryInfo(BalanceBusiness::CFG_AdjustmentRetry_ST& /*info*/) {
  NotBuilt(__LINE__, "getAdjustmentRetryInfo");
  return false;
}

int IMP_BalanceAccess_C::getTestWeightInfo(unsigned char /*index*/, BalanceBusiness::BALArrayTypes& /*entry*/) {
  NotBuilt(__LINE__, "getTestWeightInfo");
  return {};
}

bool IMP_BalanceAccess_C::GetNextDueInfo(BalanceBusiness::CFG_RoutineTestType_E /*type*/,
                                         Utilities::SYS_Clock_ST& /*due*/, unsigned short& /*remaining*/) {
  NotBuilt(__LINE__, "GetNextDueInfo");
  return false;
}

bool IMP_BalanceAccess_C::GetServiceDueInfo(ServiceDueInfo_ST& /*info*/) {
  NotBuilt(__LINE__, "GetServiceDueInfo");
  return false;
}

bool IMP_BalanceAccess_C::GetAutoShutOffIsEnabled() {
  NotBuilt(__LINE__, "GetAutoShutOffIsEnabled");
  return false;
}

bool IMP_BalanceAccess_C::GetLastServiceDate(Utilities::SYS_Date_ST& /*date*/) {
  NotBuilt(__LINE__, "GetLastServiceDate");
  return false;
}

bool IMP_BalanceAccess_C::GetIdForPositionAndFeet(short& /*id*/) {
  NotBuilt(__LINE__, "GetIdForPositionAndFeet");
  return false;
}

bool IMP_BalanceAccess_C::GetLevelingBoardInstallAngle(short& /*angle*/) {
  NotBuilt(__LINE__, "GetLevelingBoardInstallAngle");
  return false;
}

int IMP_BalanceAccess_C::GetServiceSupportContact(SecurityCore::CMD_XM1015_ST& /*contact*/) {
  NotBuilt(__LINE__, "GetServiceSupportContact");
  return -1;
}

bool IMP_BalanceAccess_C::ShowSolidGlimbar(BalanceBusiness::GlimbarType /*colour*/) {
  NotBuilt(__LINE__, "ShowSolidGlimbar");
  return false;
}

uint32_t IMP_BalanceAccess_C::GetServiceCounter() {
  NotBuilt(__LINE__, "GetServiceCounter");
  return {};
}

double IMP_BalanceAccess_C::GetCurrentProductionZero() {
  NotBuilt(__LINE__, "GetCurrentProductionZero");
  return 0.0;
}

bool IMP_BalanceAccess_C::LogIn(std::string /*user*/) {
  NotBuilt(__LINE__, "LogIn");
  return false;
}

bool IMP_BalanceAccess_C::LogOut() {
  NotBuilt(__LINE__, "LogOut");
  return false;
}

bool IMP_BalanceAccess_C::SetCurrentUserName(std::string /*user*/) {
  NotBuilt(__LINE__, "SetCurrentUserName");
  return false;
}

bool IMP_BalanceAccess_C::BlockBalance(BalanceBlockReason_E /*reason*/) {
  NotBuilt(__LINE__, "BlockBalance");
  return false;
}

bool IMP_BalanceAccess_C::SaveBlockBalanceReason(BalanceBlockReason_E /*reason*/) {
  NotBuilt(__LINE__, "SaveBlockBalanceReason");
  return false;
}

bool IMP_BalanceAccess_C::UnblockBalance(std::string /*user*/) {
  NotBuilt(__LINE__, "UnblockBalance");
  return false;
}

BalanceBusiness::SYS_SystemState_E IMP_BalanceAccess_C::GetCurrentBalanceState() {
  NotBuilt(__LINE__, "GetCurrentBalanceState");
  return {};
}

bool IMP_BalanceAccess_C::SetLevelingIsDone() {
  NotBuilt(__LINE__, "SetLevelingIsDone");
  return false;
}

bool IMP_BalanceAccess_C::SetTriggerPause(bool /*pause*/) {
  NotBuilt(__LINE__, "SetTriggerPause");
  return false;
}

uint32_t IMP_BalanceAccess_C::getInteradjustmentTriggerType() {
  NotBuilt(__LINE__, "getInteradjustmentTriggerType");
  return {};
}

uint32_t IMP_BalanceAccess_C::getInteradjustmentStartType() {
  NotBuilt(__LINE__, "getInteradjustmentStartType");
  return {};
}

uint32_t IMP_BalanceAccess_C::getInteradjustmentTriggerTimer() {
  NotBuilt(__LINE__, "getInteradjustmentTriggerTimer");
  return {};
}

bool IMP_BalanceAccess_C::checkIsAutoAdjustmentDoing() {
  NotBuilt(__LINE__, "checkIsAutoAdjustmentDoing");
  return false;
}

bool IMP_BalanceAccess_C::initializeCapture(BalanceBusiness::APP_CaptureMode_E /*mode*/) {
  NotBuilt(__LINE__, "initializeCapture");
  return false;
}

bool IMP_BalanceAccess_C::releaseCapture() {
  NotBuilt(__LINE__, "releaseCapture");
  return false;
}

bool IMP_BalanceAccess_C::StartCapture(AppType /*type*/) {
  NotBuilt(__LINE__, "StartCapture");
  return false;
}

bool IMP_BalanceAccess_C::StartByIndex(unsigned short /*index*/, bool /*start*/) {
  NotBuilt(__LINE__, "StartByIndex");
  return false;
}

bool IMP_BalanceAccess_C::AddBackWeighings(unsigned short /*count*/) {
  NotBuilt(__LINE__, "AddBackWeighings");
  return false;
}

bool IMP_BalanceAccess_C::SetIdsInfoByIndex(BalanceBusiness::APP_AppIdentificationsData_ST& /*ids*/,
                                            unsigned short /*index*/) {
  NotBuilt(__LINE__, "SetIdsInfoByIndex");
  return false;
}

unsigned short IMP_BalanceAccess_C::GetAddBackWeighingsSampleCount() {
  NotBuilt(__LINE__, "GetAddBackWeighingsSampleCount");
  return {};
}

bool IMP_BalanceAccess_C::AddSamples(unsigned char /*count*/) {
  NotBuilt(__LINE__, "AddSamples");
  return false;
}

bool IMP_BalanceAccess_C::ResetSamples(std::list<unsigned short> /*samples*/) {
  NotBuilt(__LINE__, "ResetSamples");
  return false;
}

bool IMP_BalanceAccess_C::GetSearchResult(Utilities::ADP_DifferentialWeighing_SearchPage_E /*page*/, bool /*next*/,
                                          std::string /*text*/, BalanceBusiness::BALSearchResult& /*result*/) {
  NotBuilt(__LINE__, "GetSearchResult");
  return false;
}

bool IMP_BalanceAccess_C::CancelCapture() {
  NotBuilt(__LINE__, "CancelCapture");
  return false;
}

bool IMP_BalanceAccess_C::enterServiceMode() {
  NotBuilt(__LINE__, "enterServiceMode");
  return false;
}

bool IMP_BalanceAccess_C::exitServiceMode() {
  NotBuilt(__LINE__, "exitServiceMode");
  return false;
}

bool IMP_BalanceAccess_C::enterSleepMode() {
  NotBuilt(__LINE__, "enterSleepMode");
  return false;
}

bool IMP_BalanceAccess_C::exitSleepMode() {
  NotBuilt(__LINE__, "exitSleepMode");
  return false;
}

bool IMP_BalanceAccess_C::enterPowerSaveMode() {
  NotBuilt(__LINE__, "enterPowerSaveMode");
  return false;
}

bool IMP_BalanceAccess_C::enterPowerSaveModeByKey() {
  NotBuilt(__LINE__, "enterPowerSaveModeByKey");
  return false;
}

bool IMP_BalanceAccess_C::exitPowerSaveMode() {
  NotBuilt(__LINE__, "exitPowerSaveMode");
  return false;
}

bool IMP_BalanceAccess_C::resetPowerSaveMode() {
  NotBuilt(__LINE__, "resetPowerSaveMode");
  return false;
}

bool IMP_BalanceAccess_C::DisableTimingPowerSaveMode() {
  NotBuilt(__LINE__, "DisableTimingPowerSaveMode");
  return false;
}

bool IMP_BalanceAccess_C::EnableTimingPowerSaveMode() {
  NotBuilt(__LINE__, "EnableTimingPowerSaveMode");
  return false;
}

bool IMP_BalanceAccess_C::getPive3Connection() {
  NotBuilt(__LINE__, "getPive3Connection");
  return false;
}

bool IMP_BalanceAccess_C::setPive3Connection(bool /*connected*/) {
  NotBuilt(__LINE__, "setPive3Connection");
  return false;
}

void IMP_BalanceAccess_C::restartServiceTestIdleTimer() { NotBuilt(__LINE__, "restartServiceTestIdleTimer"); }

bool IMP_BalanceAccess_C::getExternalAdjustmentWeightRange(float& /*low*/, float& /*high*/) {
  NotBuilt(__LINE__, "getExternalAdjustmentWeightRange");
  return false;
}

bool IMP_BalanceAccess_C::copyFile(std::string /*source*/, std::string /*destination*/) {
  NotBuilt(__LINE__, "copyFile");
  return false;
}

bool IMP_BalanceAccess_C::cancelCurrentHandlingFile() {
  NotBuilt(__LINE__, "cancelCurrentHandlingFile");
  return false;
}

bool IMP_BalanceAccess_C::isApprovedBalance() {
  NotBuilt(__LINE__, "isApprovedBalance");
  return false;
}

bool IMP_BalanceAccess_C::PrintActivityResult(AppType /*type*/) {
  NotBuilt(__LINE__, "PrintActivityResult");
  return false;
}

bool IMP_BalanceAccess_C::CancelPublishByLogicalType(PlatformCore::QZ_DEVICE_LogicalType_E /*type*/) {
  NotBuilt(__LINE__, "CancelPublishByLogicalType");
  return false;
}

bool IMP_BalanceAccess_C::CancelLongtermPublishing() {
  NotBuilt(__LINE__, "CancelLongtermPublishing");
  return false;
}

bool IMP_BalanceAccess_C::PrintInterMediateResult(AppType /*type*/) {
  NotBuilt(__LINE__, "PrintInterMediateResult");
  return false;
}

bool IMP_BalanceAccess_C::PrintHistory(BalanceBusiness::CFG_HistoryAndLogType_E /*kind*/,
                                       BalanceBusiness::CFG_HistoryFilter_ST /*filter*/) {
  NotBuilt(__LINE__, "PrintHistory");
  return false;
}

bool IMP_BalanceAccess_C::PrintContextualSetting(AppType /*type*/) {
  NotBuilt(__LINE__, "PrintContextualSetting");
  return false;
}

bool IMP_BalanceAccess_C::PrintMainSetting(AppType /*type*/) {
  NotBuilt(__LINE__, "PrintMainSetting");
  return false;
}

bool IMP_BalanceAccess_C::PrintUserManagerment(AppType /*type*/) {
  NotBuilt(__LINE__, "PrintUserManagerment");
  return false;
}

bool IMP_BalanceAccess_C::setApprovedMode(bool /*approved*/) {
  NotBuilt(__LINE__, "setApprovedMode");
  return false;
}

uint32_t IMP_BalanceAccess_C::getBalanceLFTMode() {
  NotBuilt(__LINE__, "getBalanceLFTMode");
  return {};
}

uint16_t IMP_BalanceAccess_C::getApprovalBracketsSettings() {
  NotBuilt(__LINE__, "getApprovalBracketsSettings");
  return {};
}

bool IMP_BalanceAccess_C::BackToWorkScreen() {
  NotBuilt(__LINE__, "BackToWorkScreen");
  return false;
}

bool IMP_BalanceAccess_C::LeaveWorkScreen() {
  NotBuilt(__LINE__, "LeaveWorkScreen");
  return false;
}

bool IMP_BalanceAccess_C::ShowPopUpScreen(BalanceBusiness::CFG_PopUpScreenType_E /*type*/) {
  NotBuilt(__LINE__, "ShowPopUpScreen");
  return false;
}

bool IMP_BalanceAccess_C::HidePopUpScreen(BalanceBusiness::CFG_PopUpScreenType_E /*type*/) {
  NotBuilt(__LINE__, "HidePopUpScreen");
  return false;
}

bool IMP_BalanceAccess_C::EnablePiveConnectionChannel() {
  NotBuilt(__LINE__, "EnablePiveConnectionChannel");
  return false;
}

bool IMP_BalanceAccess_C::DisablePiveConnectionChannel() {
  NotBuilt(__LINE__, "DisablePiveConnectionChannel");
  return false;
}

bool IMP_BalanceAccess_C::ResetBalance() {
  BalanceBusiness::SYS_CallRecorder::Record("ResetBalance");
  ResetHandler handler;
  {
    std::lock_guard<std::mutex> lock(m_resetMutex);
    handler = m_resetHandler;
  }
  return handler && handler();
}

void IMP_BalanceAccess_C::SetResetHandler(ResetHandler handler) {
  std::lock_guard<std::mutex> lock(m_resetMutex);
  m_resetHandler = std::move(handler);
}

bool IMP_BalanceAccess_C::ClearHistory(BalanceBusiness::CFG_HistoryAndLogType_E /*kind*/) {
  NotBuilt(__LINE__, "ClearHistory");
  return false;
}

bool IMP_BalanceAccess_C::SwUpdateDataHandling() {
  NotBuilt(__LINE__, "SwUpdateDataHandling");
  return false;
}

bool IMP_BalanceAccess_C::RestoreLastApplicationAfterQuickAdjustment() {
  NotBuilt(__LINE__, "RestoreLastApplicationAfterQuickAdjustment");
  return false;
}

bool IMP_BalanceAccess_C::getUpdateFileNameList(std::vector<std::string>& /*names*/) {
  NotBuilt(__LINE__, "getUpdateFileNameList");
  return false;
}

bool IMP_BalanceAccess_C::FindLastSwUpgradeFileFromUsbStorage(std::string& /*name*/) {
  NotBuilt(__LINE__, "FindLastSwUpgradeFileFromUsbStorage");
  return false;
}

bool IMP_BalanceAccess_C::getVersionSubFromBundle(std::string& /*weighing*/, std::string& /*leveling*/,
                                                  std::string& /*cooling*/) {
  NotBuilt(__LINE__, "getVersionSubFromBundle");
  return false;
}

bool IMP_BalanceAccess_C::getVersionAPPFromBundle(std::string& /*version*/) {
  NotBuilt(__LINE__, "getVersionAPPFromBundle");
  return false;
}

bool IMP_BalanceAccess_C::startUpgradeDowngradeProcess(std::string& /*name*/) {
  NotBuilt(__LINE__, "startUpgradeDowngradeProcess");
  return false;
}

bool IMP_BalanceAccess_C::startAnalyzeBundleProcess(std::string& /*name*/) {
  NotBuilt(__LINE__, "startAnalyzeBundleProcess");
  return false;
}

bool IMP_BalanceAccess_C::isDowngradePackage(std::string& /*name*/) {
  NotBuilt(__LINE__, "isDowngradePackage");
  return false;
}

bool IMP_BalanceAccess_C::checkUpgradeTestPrecondition() {
  NotBuilt(__LINE__, "checkUpgradeTestPrecondition");
  return false;
}

bool IMP_BalanceAccess_C::restartBalance(bool longDelay) {
  BalanceBusiness::SYS_CallRecorder::Record("restartBalance", longDelay ? 1 : 0);
  return true;
}

bool IMP_BalanceAccess_C::restartApplication() {
  BalanceBusiness::SYS_CallRecorder::Record("restartApplication");
  return true;
}

bool IMP_BalanceAccess_C::restartBalance_PowerSave() {
  NotBuilt(__LINE__, "restartBalance_PowerSave");
  return false;
}

bool IMP_BalanceAccess_C::restoreBalance() {
  NotBuilt(__LINE__, "restoreBalance");
  return false;
}

bool IMP_BalanceAccess_C::exportBalanceLog() {
  NotBuilt(__LINE__, "exportBalanceLog");
  return false;
}

bool IMP_BalanceAccess_C::setSampleIdPromptValue(BalanceBusiness::APP_AppIdentificationsData_ST& /*ids*/) {
  NotBuilt(__LINE__, "setSampleIdPromptValue");
  return false;
}

bool IMP_BalanceAccess_C::setSampleIdShortCut(BalanceBusiness::APP_AppIdentificationsData_ST& /*ids*/) {
  NotBuilt(__LINE__, "setSampleIdShortCut");
  return false;
}

bool IMP_BalanceAccess_C::getNextSampleIdInfo(BalanceBusiness::APP_AppIdentificationsData_ST& /*ids*/) {
  NotBuilt(__LINE__, "getNextSampleIdInfo");
  return false;
}

bool IMP_BalanceAccess_C::deleteLastSample() {
  NotBuilt(__LINE__, "deleteLastSample");
  return false;
}

bool IMP_BalanceAccess_C::ActiveCurrentPresetTareValue() {
  NotBuilt(__LINE__, "ActiveCurrentPresetTareValue");
  return false;
}

bool IMP_BalanceAccess_C::IncreaseNumberKeyPress() {
  NotBuilt(__LINE__, "IncreaseNumberKeyPress");
  return false;
}

bool IMP_BalanceAccess_C::GetInclinationControlBehavior(unsigned short& /*behavior*/) {
  NotBuilt(__LINE__, "GetInclinationControlBehavior");
  return false;
}

bool IMP_BalanceAccess_C::StartLevelCenterAdjustment() {
  NotBuilt(__LINE__, "StartLevelCenterAdjustment");
  return false;
}

bool IMP_BalanceAccess_C::EndLevelCenterAdjustment() {
  NotBuilt(__LINE__, "EndLevelCenterAdjustment");
  return false;
}

bool IMP_BalanceAccess_C::isApplicationShowPauseIcon(AppType /*type*/) {
  NotBuilt(__LINE__, "isApplicationShowPauseIcon");
  return false;
}

BalanceBusiness::SYS_GeneralErrorCode_E IMP_BalanceAccess_C::GetLastFatalError() const {
  NotBuilt(__LINE__, "GetLastFatalError");
  return {};
}

BalanceBusiness::SYS_GeneralErrorCode_E IMP_BalanceAccess_C::GetLastFatalError(unsigned int& /*detail1*/,
                                                                               unsigned int& /*detail2*/) const {
  NotBuilt(__LINE__, "GetLastFatalError");
  return {};
}

bool IMP_BalanceAccess_C::IsCriticalErrorOccured() const {
  NotBuilt(__LINE__, "IsCriticalErrorOccured");
  return false;
}

uint32_t IMP_BalanceAccess_C::GetFatalErrorCurrentEvent(const BalanceBusiness::SYS_GeneralErrorCode_E& /*code*/) const {
  NotBuilt(__LINE__, "GetFatalErrorCurrentEvent");
  return {};
}

bool IMP_BalanceAccess_C::GetSpecifiedErrorSourceEvent(const BalanceBusiness::SYS_GeneralErrorCode_E& /*code*/,
                                                       unsigned int& /*source*/, unsigned int& /*event*/) const {
  NotBuilt(__LINE__, "GetSpecifiedErrorSourceEvent");
  return false;
}

unsigned short IMP_BalanceAccess_C::GetUnitDP(Unit /*unit*/) {
  NotBuilt(__LINE__, "GetUnitDP");
  return {};
}

bool IMP_BalanceAccess_C::EnableAutoLogout() {
  NotBuilt(__LINE__, "EnableAutoLogout");
  return false;
}

bool IMP_BalanceAccess_C::DisableAutoLogout() {
  NotBuilt(__LINE__, "DisableAutoLogout");
  return false;
}

bool IMP_BalanceAccess_C::DisableAutoSleep() {
  NotBuilt(__LINE__, "DisableAutoSleep");
  return false;
}

bool IMP_BalanceAccess_C::EnableAutoSleep() {
  NotBuilt(__LINE__, "EnableAutoSleep");
  return false;
}

bool IMP_BalanceAccess_C::SetStableBeeperFlag(bool /*on*/) {
  NotBuilt(__LINE__, "SetStableBeeperFlag");
  return false;
}

bool IMP_BalanceAccess_C::EULAAccepted() {
  NotBuilt(__LINE__, "EULAAccepted");
  return false;
}

bool IMP_BalanceAccess_C::getPive3ConnectionChannelStatus() {
  NotBuilt(__LINE__, "getPive3ConnectionChannelStatus");
  return false;
}

bool IMP_BalanceAccess_C::EULAReset() {
  NotBuilt(__LINE__, "EULAReset");
  return false;
}

bool IMP_BalanceAccess_C::quitPlymouth() {
  NotBuilt(__LINE__, "quitPlymouth");
  return false;
}

bool IMP_BalanceAccess_C::isUSBDeviceNodeTypeMemoryStickConnected() {
  NotBuilt(__LINE__, "isUSBDeviceNodeTypeMemoryStickConnected");
  return false;
}

bool IMP_BalanceAccess_C::GetPublishInfo(PublishInfo_ST& /*info*/) {
  NotBuilt(__LINE__, "GetPublishInfo");
  return false;
}

bool IMP_BalanceAccess_C::EnableLeaveSoftwareAndBackUp() {
  NotBuilt(__LINE__, "EnableLeaveSoftwareAndBackUp");
  return false;
}

bool IMP_BalanceAccess_C::DisableEnterSoftwareAndBackUp() {
  NotBuilt(__LINE__, "DisableEnterSoftwareAndBackUp");
  return false;
}

}  // namespace BalanceInterface
