#pragma once
// The balance access: each operation finds the business object it is about and calls
// it on the caller's thread, or posts a business message. The few whose business
// service does not exist yet (some results, the differential-weighing search, the file
// handler, the service application's idle timers, the software update) answer their
// failure value and log one WARN line.

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "balance/applications/APP_StateData.h"
#include "balanceinterface/UI_BalanceAccess.h"

namespace BalanceInterface {

// Not final: tests derive recording stand-ins from it.
class IMP_BalanceAccess_C : public UI_BalanceAccess_I {
 public:
  static IMP_BalanceAccess_C* Instance();

  bool ExecuteProcessing(AppType type, AppEvent event) override;
  bool ExecuteProcessing(AppEvent event) override;
  uint64_t GetProcessingMark() override;
  bool IsProcessingMarkHandled(uint64_t mark) override;
  bool ActiveApplication(AppType type) override;
  bool ActiveNoneApplication() override;
  bool EnforceExecuteApplication(AppType type, BalanceBusiness::APP_StartMode_E mode) override;
  uint32_t BuildResolutionString(unsigned short digits, Unit unit, char* out, unsigned int length) override;
  bool GetE(double& e) override;
  std::string WeightToString(double value, Unit unit, bool flag) override;
  std::string WeightToString(double value, Unit unit, unsigned short range) override;
  bool BuildBalanceInfoString(char* minLoad, char* maxLoad, char* resolution, char* e, unsigned int length,
                              unsigned short range) override;
  bool GetBalanceWeightRange(double& low, double& high) override;
  AppType GetLastRealApplication() override;
  AppType GetLastActiveApplication() override;
  bool GetDueTestWeightIndex(char* index, Utilities::SYS_Date_ST* date) override;
  unsigned char CheckTestWeightIsDue(BalanceBusiness::BALArrayTypes testWeight) override;
  bool GetTestResult(BalanceBusiness::BALRoutineTestResult& result) override;
  bool GetAdjustmentResult(BalanceBusiness::BALAdjustmentResult& result) override;
  bool GetTriggerInternalAdjustmentResult(BalanceBusiness::BALAdjustmentResult& result) override;
  bool onUserManagementOnOff() override;
  bool GetSingleSampleResult(BalanceBusiness::BALSingleSampleResult& result) override;
  bool GetUncompleteResult(BalanceBusiness::BALApplicationResult& result) override;
  bool getStatisticMinMaxValue(char* min, char* max) override;
  bool GetApplicationResult(BalanceBusiness::BALApplicationResult& result, AppType type) override;
  bool onTriggerExecuteEvent(AppEvent event) override;
  bool GetAdjustmentTestWeights(std::vector<BalanceBusiness::APP_TestSupportTestWeightData_ST>& weights) override;
  bool GetAdjustmentTestWeightRange(char* low, char* high) override;
  bool GetSupportTestWeights(char* nominal, Unit unit, Utilities::WP_WEIGHT_SYSTEM_CLASS weightClass,
                             std::vector<BalanceBusiness::APP_TestSupportTestWeightData_ST>& weights,
                             int count) override;
  bool ChangeToTargetCaptureMode(Unit unit, unsigned short range) override;
  bool ExitTargetCaptureMode() override;
  double GetUnitFactor(Unit unit) override;
  double GetUnitRangeResolution(Unit unit, unsigned short range) override;
  bool GetTargetTolerancesInfo(BalanceBusiness::APP_TargetTolerancesInfo_ST& info) override;
  bool GetAPPGeneralSettingData(BalanceBusiness::BALTypes& settings) override;
  bool GetSelectedWeighingProfileSettingData(BalanceBusiness::CFG_Tolerance_Profile_ST& profile) override;
  bool getTestRetryInfo(BalanceBusiness::CFG_RoutineTestType_E type, BalanceBusiness::CFG_TestRetry_ST& info) override;
  bool getAdjustmentRetryInfo(BalanceBusiness::CFG_AdjustmentRetry_ST& info) override;
  int getTestWeightInfo(unsigned char index, BalanceBusiness::BALArrayTypes& entry) override;
  bool GetNextDueInfo(BalanceBusiness::CFG_RoutineTestType_E type, Utilities::SYS_Clock_ST& due,
                      unsigned short& remaining) override;
  bool GetOngoingProcessInfo(OngoingProcessType_E& kind) override;
  bool GetServiceDueInfo(ServiceDueInfo_ST& info) override;
  bool GetAutoShutOffIsEnabled() override;
  bool GetLastServiceDate(Utilities::SYS_Date_ST& date) override;
  bool GetIdForPositionAndFeet(short& id) override;
  bool GetLevelingBoardInstallAngle(short& angle) override;
  int GetServiceSupportContact(SecurityCore::CMD_XM1015_ST& contact) override;
  bool ShowSolidGlimbar(BalanceBusiness::GlimbarType colour) override;
  uint32_t GetServiceCounter() override;
  double GetCurrentProductionZero() override;
  bool LogIn(std::string user) override;
  bool LogOut() override;
  bool SetCurrentUserName(std::string user) override;
  bool BlockBalance(BalanceBlockReason_E reason) override;
  bool SaveBlockBalanceReason(BalanceBlockReason_E reason) override;
  bool UnblockBalance(std::string user) override;
  BalanceBusiness::SYS_SystemState_E GetCurrentBalanceState() override;
  bool SetLevelingIsDone() override;
  void SetInteractionDone() override;
  bool SetTriggerPause(bool pause) override;
  uint32_t getInteradjustmentTriggerType() override;
  uint32_t getInteradjustmentStartType() override;
  uint32_t getInteradjustmentTriggerTimer() override;
  bool checkIsAutoAdjustmentDoing() override;
  bool initializeCapture(BalanceBusiness::APP_CaptureMode_E mode) override;
  bool releaseCapture() override;
  bool StartCapture(AppType type) override;
  bool StartByIndex(unsigned short index, bool start) override;
  bool AddBackWeighings(unsigned short count) override;
  bool SetIdsInfoByIndex(BalanceBusiness::APP_AppIdentificationsData_ST& ids, unsigned short index) override;
  unsigned short GetAddBackWeighingsSampleCount() override;
  bool AddSamples(unsigned char count) override;
  bool ResetSamples(std::list<unsigned short> samples) override;
  bool GetSearchResult(Utilities::ADP_DifferentialWeighing_SearchPage_E page, bool next, std::string text,
                       BalanceBusiness::BALSearchResult& result) override;
  bool CancelCapture() override;
  bool enterServiceMode() override;
  bool exitServiceMode() override;
  bool enterSleepMode() override;
  bool exitSleepMode() override;
  bool enterPowerSaveMode() override;
  bool enterPowerSaveModeByKey() override;
  bool exitPowerSaveMode() override;
  bool resetPowerSaveMode() override;
  bool DisableTimingPowerSaveMode() override;
  bool EnableTimingPowerSaveMode() override;
  bool getPive3Connection() override;
  bool setPive3Connection(bool connected) override;
  void restartPive3IdleTimer() override;
  void restartServiceIdleTimer() override;
  void restartServiceTestIdleTimer() override;
  void OnServiceTestStateChanged(const BalanceBusiness::ServiceTest_ST& test) override;
  bool getExternalAdjustmentWeightRange(float& low, float& high) override;
  bool copyFile(std::string source, std::string destination) override;
  bool cancelCurrentHandlingFile() override;
  bool isApprovedBalance() override;
  bool PrintActivityResult(AppType type) override;
  bool CancelPublishByLogicalType(PlatformCore::QZ_DEVICE_LogicalType_E type) override;
  bool CancelLongtermPublishing() override;
  bool PrintInterMediateResult(AppType type) override;
  bool PrintHistory(BalanceBusiness::CFG_HistoryAndLogType_E kind,
                    BalanceBusiness::CFG_HistoryFilter_ST filter) override;
  bool PrintContextualSetting(AppType type) override;
  bool PrintMainSetting(AppType type) override;
  bool PrintUserManagerment(AppType type) override;
  bool setApprovedMode(bool approved) override;
  uint32_t getBalanceLFTMode() override;
  uint16_t getApprovalBracketsSettings() override;
  bool BackToWorkScreen() override;
  bool LeaveWorkScreen() override;
  bool ShowPopUpScreen(BalanceBusiness::CFG_PopUpScreenType_E type) override;
  bool HidePopUpScreen(BalanceBusiness::CFG_PopUpScreenType_E type) override;
  void SetSecondDisplayNoData(bool noData) override;
  bool GetSecondDisplayNoData() override;
  bool EnablePiveConnectionChannel() override;
  bool DisablePiveConnectionChannel() override;
  bool ResetBalance() override;
  using ResetHandler = std::function<bool()>;
  void SetResetHandler(ResetHandler handler);
  bool ClearHistory(BalanceBusiness::CFG_HistoryAndLogType_E kind) override;
  bool SwUpdateDataHandling() override;
  bool RestoreLastApplicationAfterQuickAdjustment() override;
  bool getUpdateFileNameList(std::vector<std::string>& names) override;
  bool FindLastSwUpgradeFileFromUsbStorage(std::string& name) override;
  bool getVersionSubFromBundle(std::string& weighing, std::string& leveling, std::string& cooling) override;
  bool getVersionAPPFromBundle(std::string& version) override;
  bool startUpgradeDowngradeProcess(std::string& name) override;
  bool startAnalyzeBundleProcess(std::string& name) override;
  bool isDowngradePackage(std::string& name) override;
  bool checkUpgradeTestPrecondition() override;
  bool restartBalance(bool longDelay) override;
  bool restartApplication() override;
  bool restartBalance_PowerSave() override;
  bool restoreBalance() override;
  bool exportBalanceLog() override;
  bool setSampleIdPromptValue(BalanceBusiness::APP_AppIdentificationsData_ST& ids) override;
  bool setSampleIdShortCut(BalanceBusiness::APP_AppIdentificationsData_ST& ids) override;
  bool getNextSampleIdInfo(BalanceBusiness::APP_AppIdentificationsData_ST& ids) override;
  bool deleteLastSample() override;
  bool ActiveCurrentPresetTareValue() override;
  bool ClearPresetTareValue() override;
  bool IncreaseNumberKeyPress() override;
  bool GetInclinationControlBehavior(unsigned short& behavior) override;
  bool StartLevelCenterAdjustment() override;
  bool EndLevelCenterAdjustment() override;
  bool isApplicationShowPauseIcon(AppType type) override;
  BalanceBusiness::SYS_GeneralErrorCode_E GetLastFatalError() const override;
  BalanceBusiness::SYS_GeneralErrorCode_E GetLastFatalError(unsigned int& detail1,
                                                            unsigned int& detail2) const override;
  bool IsCriticalErrorOccured() const override;
  uint32_t GetFatalErrorCurrentEvent(const BalanceBusiness::SYS_GeneralErrorCode_E& code) const override;
  bool GetSpecifiedErrorSourceEvent(const BalanceBusiness::SYS_GeneralErrorCode_E& code, unsigned int& source,
                                    unsigned int& event) const override;
  unsigned short GetUnitDP(Unit unit) override;
  bool EnableAutoLogout() override;
  bool DisableAutoLogout() override;
  bool DisableAutoSleep() override;
  bool EnableAutoSleep() override;
  bool SetStableBeeperFlag(bool on) override;
  bool EULAAccepted() override;
  bool getPive3ConnectionChannelStatus() override;
  bool EULAReset() override;
  bool quitPlymouth() override;
  std::string getDazudorezInput() override;
  bool isUSBDeviceNodeTypeMemoryStickConnected() override;
  bool GetPublishInfo(PublishInfo_ST& info) override;
  bool EnableLeaveSoftwareAndBackUp() override;
  bool DisableEnterSoftwareAndBackUp() override;

  // What the restarts and the reset do to the device: wait on the caller's thread,
  // switch the weighing module off, and end the Qt event loop with the exit code the
  // main program reboots on. The main program installs DeviceActions(); without
  // actions the restarts are only recorded and the reset is refused.
  class SystemActions_I {
   public:
    virtual ~SystemActions_I() = default;
    virtual void Wait(std::chrono::milliseconds time) = 0;
    virtual bool SwitchOffWeighingModule() = 0;
    virtual void ExitEventLoop(int code) = 0;
    // The root file system of the other slot becomes the one to boot.
    virtual bool SwitchRootfsPartition() = 0;
  };
  static std::shared_ptr<SystemActions_I> DeviceActions();
  void SetSystemActions(std::shared_ptr<SystemActions_I> actions);

  // Replaces the text the Dazudorez-compatible command set last received for typing
  // (held by that command manager, read by getDazudorezInput).
  void StoreDazudorezInput(const std::string& text);
  // The command word of a service test as it may be echoed to the host: 1 to 12
  // printable characters up to the first NUL; false for anything else.
  static bool ServiceTestCommandName(const BalanceBusiness::ServiceTest_ST& test, std::string& name);
  // The unit and the value of a preset-tare record; the value's text is read only as far
  // as its field goes. False when the text is no number.
  static bool ParsePresetTare(const BalanceBusiness::BALTypes& record, uint32_t& unit, double& value);
  // The preset-tare item of an application type; 0 for one without.
  static uint16_t PresetTareItem(uint32_t applicationType);
  // The module holds the running application's stored preset tare: its value while the
  // setting is on, no preset tare while it is off, also one asked that no weight has
  // shown yet (a tare weighed after it stays). Called once an application is switched in
  // and whenever its preset-tare item is written.
  bool FollowPresetTareSetting();

 protected:
  IMP_BalanceAccess_C() = default;

 private:
  bool GetProcessingApplication(OngoingProcessType_E& kind);
  bool ChangePopUp(int32_t type, bool shown);
  std::shared_ptr<SystemActions_I> Actions();

  std::mutex m_resetMutex;  // the reset handler and the system actions
  ResetHandler m_resetHandler;
  std::shared_ptr<SystemActions_I> m_actions;
  std::atomic<bool> m_secondDisplayNoData{false};
  std::atomic<uint8_t> m_popUps{0};
  std::atomic<uint32_t> m_keyPresses{0};
};

}  // namespace BalanceInterface
