#pragma once
// What the screens ask of the business layer: applications, results, capture,
// publishing, system modes, users, service, restart and the software update. Every
// operation may be called from any thread and reports failure by its result.

#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "balance/applications/applicationbase/APP_ApplicationTypes.h"
#include "balance/applications/applicationbase/APP_CaptureMode.h"
#include "balance/system/device/SYS_DeviceTypes.h"
#include "system/SYS_Clock.h"
#include "weighing/WP_WeighingTypes.h"

namespace SecurityCore {
struct CMD_XM1015_ST;
}

namespace Utilities {
enum WP_WEIGHT_SYSTEM_CLASS : int32_t {};
enum ADP_DifferentialWeighing_SearchPage_E : int32_t {};
}  // namespace Utilities

namespace BalanceBusiness {
struct BALArrayTypes;
struct BALRoutineTestResult;
struct BALAdjustmentResult;
struct BALSingleSampleResult;
struct BALApplicationResult;
struct BALSearchResult;
struct APP_TestSupportTestWeightData_ST;
struct APP_TargetTolerancesInfo_ST;
struct BALTypes;
struct CFG_Tolerance_Profile_ST;
struct APP_AppIdentificationsData_ST;
struct CFG_TestRetry_ST;
struct CFG_AdjustmentRetry_ST;
struct CFG_HistoryFilter_ST;
struct ServiceTest_ST;
enum CFG_RoutineTestType_E : uint32_t;
enum CFG_HistoryAndLogType_E : uint32_t;
enum SYS_GeneralErrorCode_E : uint32_t;
enum SYS_SystemState_E : uint32_t;
enum GlimbarType : int32_t {};
enum CFG_PopUpScreenType_E : int32_t {};
}  // namespace BalanceBusiness

namespace BalanceInterface {

struct PublishInfo_ST;

enum OngoingProcessType_E : uint32_t {
  ONGOING_PROCESS_NONE = 0,
  ONGOING_PROCESS_EXTERNAL_ADJUSTMENT = 1,
  ONGOING_PROCESS_INTERNAL_ADJUSTMENT = 2,
  ONGOING_PROCESS_WAITING_FOR_STABILITY = 9,
  ONGOING_PROCESS_ZERO = 10,
  ONGOING_PROCESS_INITIAL_ZERO = 11,
  ONGOING_PROCESS_TARE = 12,
  ONGOING_PROCESS_SENSITIVITY_TEST = 13,
  ONGOING_PROCESS_REPEATABILITY_TEST = 14,
  ONGOING_PROCESS_ECCENTRICITY_TEST = 15,
  ONGOING_PROCESS_ADJUSTMENT = 16,
};

enum BalanceBlockReason_E : int32_t {};

// The time of day getInteradjustmentTriggerTimer answers with, packed into 32 bits:
// hour in the top byte, then minute, second and hundredths.
constexpr uint32_t PackTriggerTime(const Utilities::SYS_Time_ST& time) {
  return static_cast<uint32_t>(time.hour) << 24 | static_cast<uint32_t>(time.minute) << 16 |
         static_cast<uint32_t>(time.second) << 8 | time.hundredths;
}
constexpr Utilities::SYS_Time_ST UnpackTriggerTime(uint32_t packed) {
  return Utilities::SYS_Time_ST{static_cast<uint8_t>(packed >> 24), static_cast<uint8_t>(packed >> 16),
                                static_cast<uint8_t>(packed >> 8), static_cast<uint8_t>(packed)};
}

// Hours since the last service and the date the next one is due (1 January 1970 when
// none is stored). GetServiceDueInfo answers false when the module did not report its
// operating time: the hours are then not available (0), which the screens show as
// "Not available".
struct ServiceDueInfo_ST {
  uint32_t hours{0};
  Utilities::SYS_Date_ST nextDue{};
};

class UI_BalanceAccess_I {
 public:
  using AppType = BalanceBusiness::APP_ApplicationType_E;
  using AppEvent = BalanceBusiness::APP_OperationEvent_E;
  using Unit = Utilities::WP_UNIT_tUnit;

  virtual ~UI_BalanceAccess_I() = default;

  virtual bool ExecuteProcessing(AppType type, AppEvent event) = 0;
  virtual bool ExecuteProcessing(AppEvent event) = 0;
  // A mark taken right after ExecuteProcessing, and whether the business thread has come
  // past it: an event it has not handled yet may still start what it asked for.
  virtual uint64_t GetProcessingMark() = 0;
  virtual bool IsProcessingMarkHandled(uint64_t mark) = 0;
  virtual bool ActiveApplication(AppType type) = 0;
  virtual bool ActiveNoneApplication() = 0;
  virtual bool EnforceExecuteApplication(AppType type, BalanceBusiness::APP_StartMode_E mode) = 0;
  // The weight of digits display steps in the unit as text; its length, 0 when it does not fit.
  virtual uint32_t BuildResolutionString(unsigned short digits, Unit unit, char* out, unsigned int length) = 0;
  virtual bool GetE(double& e) = 0;
  virtual std::string WeightToString(double value, Unit unit, bool flag) = 0;
  virtual std::string WeightToString(double value, Unit unit, unsigned short range) = 0;
  virtual bool BuildBalanceInfoString(char* minLoad, char* maxLoad, char* resolution, char* e, unsigned int length,
                                      unsigned short range) = 0;
  virtual bool GetBalanceWeightRange(double& low, double& high) = 0;
  virtual AppType GetLastRealApplication() = 0;
  virtual AppType GetLastActiveApplication() = 0;
  virtual bool GetDueTestWeightIndex(char* index, Utilities::SYS_Date_ST* date) = 0;
  virtual unsigned char CheckTestWeightIsDue(BalanceBusiness::BALArrayTypes testWeight) = 0;
  virtual bool GetTestResult(BalanceBusiness::BALRoutineTestResult& result) = 0;
  virtual bool GetAdjustmentResult(BalanceBusiness::BALAdjustmentResult& result) = 0;
  virtual bool GetTriggerInternalAdjustmentResult(BalanceBusiness::BALAdjustmentResult& result) = 0;
  virtual bool onUserManagementOnOff() = 0;
  virtual bool GetSingleSampleResult(BalanceBusiness::BALSingleSampleResult& result) = 0;
  virtual bool GetUncompleteResult(BalanceBusiness::BALApplicationResult& result) = 0;
  virtual bool getStatisticMinMaxValue(char* min, char* max) = 0;
  virtual bool GetApplicationResult(BalanceBusiness::BALApplicationResult& result, AppType type) = 0;
  virtual bool onTriggerExecuteEvent(AppEvent event) = 0;
  virtual bool GetAdjustmentTestWeights(std::vector<BalanceBusiness::APP_TestSupportTestWeightData_ST>& weights) = 0;
  virtual bool GetAdjustmentTestWeightRange(char* low, char* high) = 0;
  virtual bool GetSupportTestWeights(char* nominal, Unit unit, Utilities::WP_WEIGHT_SYSTEM_CLASS weightClass,
                                     std::vector<BalanceBusiness::APP_TestSupportTestWeightData_ST>& weights,
                                     int count) = 0;
  virtual bool ChangeToTargetCaptureMode(Unit unit, unsigned short range) = 0;
  virtual bool ExitTargetCaptureMode() = 0;
  virtual double GetUnitFactor(Unit unit) = 0;
  virtual double GetUnitRangeResolution(Unit unit, unsigned short range) = 0;
  // Copies taken under the running application's lock: the application may be
  // replaced by another thread at any time. false without a running application.
  virtual bool GetTargetTolerancesInfo(BalanceBusiness::APP_TargetTolerancesInfo_ST& info) = 0;
  virtual bool GetAPPGeneralSettingData(BalanceBusiness::BALTypes& settings) = 0;
  virtual bool GetSelectedWeighingProfileSettingData(BalanceBusiness::CFG_Tolerance_Profile_ST& profile) = 0;
  virtual bool getTestRetryInfo(BalanceBusiness::CFG_RoutineTestType_E type,
                                BalanceBusiness::CFG_TestRetry_ST& info) = 0;
  virtual bool getAdjustmentRetryInfo(BalanceBusiness::CFG_AdjustmentRetry_ST& info) = 0;
  virtual int getTestWeightInfo(unsigned char index, BalanceBusiness::BALArrayTypes& entry) = 0;
  virtual bool GetNextDueInfo(BalanceBusiness::CFG_RoutineTestType_E type, Utilities::SYS_Clock_ST& due,
                              unsigned short& remaining) = 0;
  virtual bool GetOngoingProcessInfo(OngoingProcessType_E& kind) = 0;
  virtual bool GetServiceDueInfo(ServiceDueInfo_ST& info) = 0;
  virtual bool GetAutoShutOffIsEnabled() = 0;
  virtual bool GetLastServiceDate(Utilities::SYS_Date_ST& date) = 0;
  virtual bool GetIdForPositionAndFeet(short& id) = 0;
  virtual bool GetLevelingBoardInstallAngle(short& angle) = 0;
  virtual int GetServiceSupportContact(SecurityCore::CMD_XM1015_ST& contact) = 0;
  virtual bool ShowSolidGlimbar(BalanceBusiness::GlimbarType colour) = 0;
  virtual uint32_t GetServiceCounter() = 0;
  virtual double GetCurrentProductionZero() = 0;
  virtual bool LogIn(std::string user) = 0;
  virtual bool LogOut() = 0;
  virtual bool SetCurrentUserName(std::string user) = 0;
  virtual bool BlockBalance(BalanceBlockReason_E reason) = 0;
  virtual bool SaveBlockBalanceReason(BalanceBlockReason_E reason) = 0;
  virtual bool UnblockBalance(std::string user) = 0;
  virtual BalanceBusiness::SYS_SystemState_E GetCurrentBalanceState() = 0;
  virtual bool SetLevelingIsDone() = 0;
  virtual void SetInteractionDone() = 0;
  virtual bool SetTriggerPause(bool pause) = 0;
  virtual uint32_t getInteradjustmentTriggerType() = 0;
  virtual uint32_t getInteradjustmentStartType() = 0;
  virtual uint32_t getInteradjustmentTriggerTimer() = 0;
  virtual bool checkIsAutoAdjustmentDoing() = 0;
  virtual bool initializeCapture(BalanceBusiness::APP_CaptureMode_E mode) = 0;
  virtual bool releaseCapture() = 0;
  virtual bool StartCapture(AppType type) = 0;
  virtual bool StartByIndex(unsigned short index, bool start) = 0;
  virtual bool AddBackWeighings(unsigned short count) = 0;
  virtual bool SetIdsInfoByIndex(BalanceBusiness::APP_AppIdentificationsData_ST& ids, unsigned short index) = 0;
  virtual unsigned short GetAddBackWeighingsSampleCount() = 0;
  virtual bool AddSamples(unsigned char count) = 0;
  virtual bool ResetSamples(std::list<unsigned short> samples) = 0;
  virtual bool GetSearchResult(Utilities::ADP_DifferentialWeighing_SearchPage_E page, bool next, std::string text,
                               BalanceBusiness::BALSearchResult& result) = 0;
  virtual bool CancelCapture() = 0;
  virtual bool enterServiceMode() = 0;
  virtual bool exitServiceMode() = 0;
  virtual bool enterSleepMode() = 0;
  virtual bool exitSleepMode() = 0;
  virtual bool enterPowerSaveMode() = 0;
  virtual bool enterPowerSaveModeByKey() = 0;
  virtual bool exitPowerSaveMode() = 0;
  virtual bool resetPowerSaveMode() = 0;
  virtual bool DisableTimingPowerSaveMode() = 0;
  virtual bool EnableTimingPowerSaveMode() = 0;
  virtual bool getPive3Connection() = 0;
  virtual bool setPive3Connection(bool connected) = 0;
  virtual void restartPive3IdleTimer() = 0;
  virtual void restartServiceIdleTimer() = 0;
  virtual void restartServiceTestIdleTimer() = 0;
  virtual void OnServiceTestStateChanged(const BalanceBusiness::ServiceTest_ST& test) = 0;
  virtual bool getExternalAdjustmentWeightRange(float& low, float& high) = 0;
  virtual bool copyFile(std::string source, std::string destination) = 0;
  virtual bool cancelCurrentHandlingFile() = 0;
  virtual bool isApprovedBalance() = 0;
  virtual bool PrintActivityResult(AppType type) = 0;
  virtual bool CancelPublishByLogicalType(PlatformCore::QZ_DEVICE_LogicalType_E type) = 0;
  virtual bool CancelLongtermPublishing() = 0;
  virtual bool PrintInterMediateResult(AppType type) = 0;
  virtual bool PrintHistory(BalanceBusiness::CFG_HistoryAndLogType_E kind,
                            BalanceBusiness::CFG_HistoryFilter_ST filter) = 0;
  virtual bool PrintContextualSetting(AppType type) = 0;
  virtual bool PrintMainSetting(AppType type) = 0;
  virtual bool PrintUserManagerment(AppType type) = 0;
  virtual bool setApprovedMode(bool approved) = 0;
  virtual uint32_t getBalanceLFTMode() = 0;
  virtual uint16_t getApprovalBracketsSettings() = 0;
  virtual bool BackToWorkScreen() = 0;
  virtual bool LeaveWorkScreen() = 0;
  virtual bool ShowPopUpScreen(BalanceBusiness::CFG_PopUpScreenType_E type) = 0;
  virtual bool HidePopUpScreen(BalanceBusiness::CFG_PopUpScreenType_E type) = 0;
  virtual void SetSecondDisplayNoData(bool noData) = 0;
  virtual bool GetSecondDisplayNoData() = 0;
  virtual bool EnablePiveConnectionChannel() = 0;
  virtual bool DisablePiveConnectionChannel() = 0;
  virtual bool ResetBalance() = 0;
  virtual bool ClearHistory(BalanceBusiness::CFG_HistoryAndLogType_E kind) = 0;
  virtual bool SwUpdateDataHandling() = 0;
  virtual bool RestoreLastApplicationAfterQuickAdjustment() = 0;
  virtual bool getUpdateFileNameList(std::vector<std::string>& names) = 0;
  virtual bool FindLastSwUpgradeFileFromUsbStorage(std::string& name) = 0;
  virtual bool getVersionSubFromBundle(std::string& weighing, std::string& leveling, std::string& cooling) = 0;
  virtual bool getVersionAPPFromBundle(std::string& version) = 0;
  virtual bool startUpgradeDowngradeProcess(std::string& name) = 0;
  virtual bool startAnalyzeBundleProcess(std::string& name) = 0;
  virtual bool isDowngradePackage(std::string& name) = 0;
  virtual bool checkUpgradeTestPrecondition() = 0;
  virtual bool restartBalance(bool longDelay) = 0;
  virtual bool restartApplication() = 0;
  virtual bool restartBalance_PowerSave() = 0;
  virtual bool restoreBalance() = 0;
  virtual bool exportBalanceLog() = 0;
  virtual bool setSampleIdPromptValue(BalanceBusiness::APP_AppIdentificationsData_ST& ids) = 0;
  virtual bool setSampleIdShortCut(BalanceBusiness::APP_AppIdentificationsData_ST& ids) = 0;
  virtual bool getNextSampleIdInfo(BalanceBusiness::APP_AppIdentificationsData_ST& ids) = 0;
  virtual bool deleteLastSample() = 0;
  virtual bool ActiveCurrentPresetTareValue() = 0;
  // The module's preset tare cleared: the setting switched off is applied so.
  virtual bool ClearPresetTareValue() = 0;
  virtual bool IncreaseNumberKeyPress() = 0;
  virtual bool GetInclinationControlBehavior(unsigned short& behavior) = 0;
  virtual bool StartLevelCenterAdjustment() = 0;
  virtual bool EndLevelCenterAdjustment() = 0;
  virtual bool isApplicationShowPauseIcon(AppType type) = 0;
  virtual BalanceBusiness::SYS_GeneralErrorCode_E GetLastFatalError() const = 0;
  virtual BalanceBusiness::SYS_GeneralErrorCode_E GetLastFatalError(unsigned int& detail1,
                                                                    unsigned int& detail2) const = 0;
  virtual bool IsCriticalErrorOccured() const = 0;
  virtual uint32_t GetFatalErrorCurrentEvent(const BalanceBusiness::SYS_GeneralErrorCode_E& code) const = 0;
  virtual bool GetSpecifiedErrorSourceEvent(const BalanceBusiness::SYS_GeneralErrorCode_E& code, unsigned int& source,
                                            unsigned int& event) const = 0;
  virtual unsigned short GetUnitDP(Unit unit) = 0;
  virtual bool EnableAutoLogout() = 0;
  virtual bool DisableAutoLogout() = 0;
  virtual bool DisableAutoSleep() = 0;
  virtual bool EnableAutoSleep() = 0;
  virtual bool SetStableBeeperFlag(bool on) = 0;
  virtual bool EULAAccepted() = 0;
  virtual bool getPive3ConnectionChannelStatus() = 0;
  virtual bool EULAReset() = 0;
  virtual bool quitPlymouth() = 0;
  virtual std::string getDazudorezInput() = 0;
  virtual bool isUSBDeviceNodeTypeMemoryStickConnected() = 0;
  virtual bool GetPublishInfo(PublishInfo_ST& info) = 0;
  virtual bool EnableLeaveSoftwareAndBackUp() = 0;
  virtual bool DisableEnterSoftwareAndBackUp() = 0;
};

}  // namespace BalanceInterface
