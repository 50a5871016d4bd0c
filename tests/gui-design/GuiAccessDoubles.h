#pragma once
// The business layer's access interfaces as the user-interface tests see them: the
// answers the key routing, the presenter root and the character input ask for are
// scripted, and the calls they make are recorded (through SYS_CallRecorder, in the
// order they happen with the stand-ins' calls); everything else is the real
// implementation's. Made and put in front of the implementations on first use, for
// the rest of the test program, since presenters and models keep the pointers.

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "balance/applications/APP_StateData.h"
#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "balance/applications/differentialweighing/APP_DifferentialWeighingRecords.h"
#include "balance/importexport/EXP_ImportExport.h"
#include "balance/system/reminders/SYS_ReminderCalendar.h"
#include "balance/system/statemachine/SYS_StateMachine.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balanceinterface/IMP_BalanceAccess.h"
#include "balanceinterface/IMP_DeviceAccess.h"
#include "balanceinterface/IMP_SettingAccess.h"
#include "balanceinterface/UI_InterfaceProvider.h"

namespace GuiTest {

class RecordingBalanceAccess final : public BalanceInterface::IMP_BalanceAccess_C {
 public:
  struct Script {
    AppType lastRealApplication{BalanceBusiness::APP_TYPE_WEIGHING};
    BalanceBusiness::SYS_SystemState_E state{BalanceBusiness::SYS_STATE_WORKING};
    bool criticalError{false};
    bool ongoing{false};
    BalanceInterface::OngoingProcessType_E process{BalanceInterface::ONGOING_PROCESS_NONE};
    uint32_t fatalError{0};
    unsigned fatalSource{0};
    unsigned fatalEvent{0};
    bool pive3{false};
    uint32_t adjustmentStartType{0};
    uint32_t triggerAdjustmentResult{0};
    // The sample numbers a search of the uncompleted samples finds.
    std::vector<uint16_t> found;
    BalanceBusiness::CFG_TestRetry_ST testRetry[BalanceBusiness::kRoutineTestTypes]{};
    BalanceBusiness::CFG_AdjustmentRetry_ST adjustmentRetry{};
    // The work screens' answers; unset: the real implementation's.
    struct RangeTexts {
      std::string min, max, d, e;
      bool grams{true};
    };
    std::optional<RangeTexts> rangeTexts;
    std::optional<bool> approved;
    std::optional<uint32_t> lftMode;
    std::optional<BalanceBusiness::APP_TargetTolerancesInfo_ST> targetTolerances;
    std::optional<BalanceBusiness::CFG_Tolerance_Profile_ST> profile;
    std::optional<BalanceBusiness::APP_AppIdentificationsData_ST> nextIds;
    std::optional<std::string> resolution;  // of every range and unit
    // The running application's settings record, its first bytes; the rest zero.
    std::optional<std::vector<uint8_t>> appSettings;
    // The sample count of the application's result, with its finished samples and its
    // total text.
    std::optional<uint16_t> resultSamples;
    uint16_t resultFinished{0};
    std::string resultSum;
    // The source and event numbers of the general errors the error handler knows; any
    // other code is unknown (source 0, event 1).
    std::map<uint32_t, std::pair<unsigned, unsigned>> errorDetails;
    // The messages' answers; unset: the real implementation's.
    std::optional<uint32_t> triggerType;
    std::optional<Utilities::SYS_Time_ST> triggerTime;
    std::optional<BalanceInterface::ServiceDueInfo_ST> serviceDue;
    // The test weights' records by index, their first bytes; the rest zero. A weight not
    // listed cannot be read (0), unless none is listed: the real implementation's then.
    std::map<uint8_t, std::vector<uint8_t>> testWeights;
    // The two 30-byte limit texts of the adjustment test weight, copied as given
    // (without a terminator when 30 long).
    std::optional<std::pair<std::string, std::string>> testWeightRange;
    // The two 30-byte limit texts of the statistics acceptance range, copied as given.
    std::optional<std::pair<std::string, std::string>> statisticRange;
    // The adjustment screens' answers: the catalogue weights usable for the external
    // adjustment (unset: the real implementation's), the expired test weight's name and
    // date, and whether the trigger of the automatic adjustment takes an event.
    std::optional<std::vector<BalanceBusiness::APP_TestSupportTestWeightData_ST>> adjustmentTestWeights;
    std::optional<std::pair<std::string, Utilities::SYS_Date_ST>> dueTestWeight;
    bool triggerEventAccepted{true};
    // The capture screens' balance: the unit factor and decimals of every unit, the
    // weighing range in grams and the approval brackets; WeightToString then writes the
    // value times the factor with those decimals. Unset: the real implementation's.
    struct Capture {
      double unitFactor{1.0};
      uint16_t unitDecimals{2};
      double low{0};
      double high{0};
      uint16_t brackets{0};
      // The rounding step in the unit; unset: the real implementation's.
      std::optional<double> resolution;
    };
    std::optional<Capture> capture;
    // The routine-test screens' answers: the test weights for test points 1 and 2
    // (unset: the real implementation's).
    std::optional<std::vector<BalanceBusiness::APP_TestSupportTestWeightData_ST>> supportTestWeights[2];
    // The settings top levels' answers: the publish type of the running publication
    // and the back-weighings added to a differential-weighing sample (unset: the real
    // implementation's).
    std::optional<uint32_t> publishType;
    // With publishType: the series' sample count and the application of a routine-test or
    // adjustment result.
    uint16_t publishSamples{0};
    uint32_t publishApplication{0};
    std::optional<unsigned short> addedBackWeighings;
    // Differential weighing's work screens: AddSamples recorded ("AddSamples <total>") and
    // answered so; the sample under measurement (unset: the real implementation's).
    bool addSamplesAccepted{true};
    std::optional<BalanceBusiness::ADP_DifferentialWeighingSample_ST> differentialSample;
    // The adjustment result pages' answers: the records of the current and of the
    // triggered adjustment (unset: the real implementation's, and for the triggered one
    // triggerAdjustmentResult alone) and the application active before (unset: real).
    std::optional<BalanceBusiness::BALAdjustmentResult> adjustment;
    std::optional<BalanceBusiness::BALAdjustmentResult> triggerAdjustment;
    std::optional<AppType> lastActiveApplication;
    // The routine-test result pages' record (unset: the real implementation's).
    std::optional<BalanceBusiness::BALRoutineTestResult> routineTest;
    // The message answers: with recordAnswers their business calls below are recorded
    // only ("restartBalance 0", "CancelPublishByLogicalType 4", ...) and answered true;
    // the stick's bundle names (unset: the list cannot be read).
    bool recordAnswers{false};
    std::optional<std::vector<std::string>> updateFiles;
    // The preset tare pages: ActiveCurrentPresetTareValue recorded and answered so;
    // unset: the real implementation's, recorded too.
    std::optional<bool> presetTareApplied;
    // The external adjustment's nominal weight page: the module's external adjustment
    // range in grams (unset: the real implementation's).
    std::optional<std::pair<float, float>> externalAdjustmentRange;
    // The weighing options: the built-in level-control behaviour (unset: the real one).
    std::optional<unsigned short> inclination;
    // The maintenance pages: with recordMaintenance the service-tool channel switches
    // ("EnablePiveConnectionChannel", "DisablePiveConnectionChannel") turn piveChannel,
    // and "setApprovedMode <0|1>" is recorded and answered true; piveChannel also answers
    // getPive3ConnectionChannelStatus.
    bool recordMaintenance{false};
    bool piveChannel{false};
    // The levelling screens: with recordLeveling the pop-up, second-display and
    // level-centre calls and SetLevelingIsDone are recorded only ("ShowPopUpScreen 2",
    // "SetSecondDisplayNoData 1", "StartLevelCenterAdjustment", "SetLevelingIsDone") and
    // answered true. The variant and the board angle come from here (unset: the real
    // implementation's); with variantUnreadable the variant cannot be read.
    bool recordLeveling{false};
    std::optional<short> positionAndFeet;
    bool variantUnreadable{false};
    std::optional<short> boardAngle;
    // The notifications and the balance-event reactions: with recordNotifications the
    // status light, the power-saving calls and the block reason are recorded only
    // ("ShowSolidGlimbar 1", "enterPowerSaveMode", "EnableTimingPowerSaveMode",
    // "resetPowerSaveMode", "SetTriggerPause 0", "SaveBlockBalanceReason 6") and
    // answered true; the stick and the next due test are answered from here.
    bool recordNotifications{false};
    bool memoryStick{false};
    // The next due time and the reminder hours of every routine test; unset: unreadable
    // with recordNotifications, else the real implementation's.
    std::optional<std::pair<Utilities::SYS_Clock_ST, unsigned short>> nextDue;
    // The mode screens' production zero in grams; unset: the real implementation's.
    std::optional<double> productionZero;
    // The business thread held up: nothing posted is handled (unset: the real answer).
    bool businessThreadHeld{false};
  };
  Script script;

  bool ExecuteProcessing(AppType type, AppEvent event) override;
  bool ActiveApplication(AppType type) override;
  AppType GetLastRealApplication() override { return script.lastRealApplication; }
  bool ExecuteProcessing(AppEvent event) override;
  bool IsProcessingMarkHandled(uint64_t mark) override {
    return !script.businessThreadHeld && IMP_BalanceAccess_C::IsProcessingMarkHandled(mark);
  }
  BalanceBusiness::SYS_SystemState_E GetCurrentBalanceState() override { return script.state; }
  bool IsCriticalErrorOccured() const override { return script.criticalError; }
  bool GetOngoingProcessInfo(BalanceInterface::OngoingProcessType_E& kind) override;
  bool IncreaseNumberKeyPress() override;
  bool enterSleepMode() override;
  bool exitSleepMode() override;
  bool enterPowerSaveModeByKey() override;
  bool exitPowerSaveMode() override;
  bool enterServiceMode() override;
  BalanceBusiness::SYS_GeneralErrorCode_E GetLastFatalError(unsigned int& source, unsigned int& event) const override;
  bool quitPlymouth() override;
  bool getPive3Connection() override { return script.pive3; }
  uint32_t getInteradjustmentStartType() override { return script.adjustmentStartType; }
  bool GetTriggerInternalAdjustmentResult(BalanceBusiness::BALAdjustmentResult& result) override;
  bool getTestRetryInfo(BalanceBusiness::CFG_RoutineTestType_E type, BalanceBusiness::CFG_TestRetry_ST& info) override;
  bool getAdjustmentRetryInfo(BalanceBusiness::CFG_AdjustmentRetry_ST& info) override;
  bool GetUncompleteResult(BalanceBusiness::BALApplicationResult& result) override;
  bool GetSearchResult(Utilities::ADP_DifferentialWeighing_SearchPage_E page, bool byId, std::string text,
                       BalanceBusiness::BALSearchResult& result) override;
  bool StartByIndex(unsigned short index, bool start) override;
  // Recorded only.
  bool EnforceExecuteApplication(AppType type, BalanceBusiness::APP_StartMode_E mode) override;
  bool StartCapture(AppType type) override;
  bool CancelCapture() override;
  bool releaseCapture() override;
  bool LogOut() override;
  // The login's business calls: "LogIn <name>", "UnblockBalance <name>".
  bool LogIn(std::string user) override;
  bool UnblockBalance(std::string user) override;
  // Scripted where the script says so.
  bool BuildBalanceInfoString(char* minLoad, char* maxLoad, char* resolution, char* e, unsigned int length,
                              unsigned short range) override;
  bool isApprovedBalance() override;
  uint32_t getBalanceLFTMode() override;
  bool GetTargetTolerancesInfo(BalanceBusiness::APP_TargetTolerancesInfo_ST& info) override;
  bool GetSelectedWeighingProfileSettingData(BalanceBusiness::CFG_Tolerance_Profile_ST& profile) override;
  bool getNextSampleIdInfo(BalanceBusiness::APP_AppIdentificationsData_ST& ids) override;
  uint32_t BuildResolutionString(unsigned short digits, Unit unit, char* out, unsigned int length) override;
  bool GetInclinationControlBehavior(unsigned short& behavior) override;
  bool GetAPPGeneralSettingData(BalanceBusiness::BALTypes& settings) override;
  bool GetApplicationResult(BalanceBusiness::BALApplicationResult& result, AppType type) override;
  // Recorded only: the result overviews' deletion.
  bool deleteLastSample() override;
  // Recorded.
  bool GetSpecifiedErrorSourceEvent(const BalanceBusiness::SYS_GeneralErrorCode_E& code, unsigned int& source,
                                    unsigned int& event) const override;
  // Scripted where the script says so.
  uint32_t getInteradjustmentTriggerType() override;
  uint32_t getInteradjustmentTriggerTimer() override;
  bool GetServiceDueInfo(BalanceInterface::ServiceDueInfo_ST& info) override;
  int getTestWeightInfo(unsigned char index, BalanceBusiness::BALArrayTypes& entry) override;
  bool GetAdjustmentTestWeightRange(char* low, char* high) override;
  bool getStatisticMinMaxValue(char* min, char* max) override;
  bool GetAdjustmentTestWeights(std::vector<BalanceBusiness::APP_TestSupportTestWeightData_ST>& weights) override;
  bool GetDueTestWeightIndex(char* name, Utilities::SYS_Date_ST* date) override;
  // Recorded; answers triggerEventAccepted.
  bool onTriggerExecuteEvent(AppEvent event) override;
  // Recorded ("ChangeToTargetCaptureMode <unit> <range>", "ExitTargetCaptureMode"), and
  // answered true without reaching the business layer while the capture is scripted.
  bool ChangeToTargetCaptureMode(Unit unit, unsigned short range) override;
  bool ExitTargetCaptureMode() override;
  // Scripted by the capture script.
  double GetUnitFactor(Unit unit) override;
  unsigned short GetUnitDP(Unit unit) override;
  double GetUnitRangeResolution(Unit unit, unsigned short range) override;
  bool GetBalanceWeightRange(double& low, double& high) override;
  uint16_t getApprovalBracketsSettings() override;
  std::string WeightToString(double value, Unit unit, bool flag) override;
  using IMP_BalanceAccess_C::WeightToString;
  // Scripted by point; recorded ("GetSupportTestWeights <nominal> <point>").
  bool GetSupportTestWeights(char* nominal, Unit unit, Utilities::WP_WEIGHT_SYSTEM_CLASS weightClass,
                             std::vector<BalanceBusiness::APP_TestSupportTestWeightData_ST>& weights,
                             int point) override;
  // The settings top levels: the print recorded ("PrintContextualSetting <type>") and
  // answered true; the others scripted.
  bool PrintContextualSetting(AppType type) override;
  bool GetPublishInfo(BalanceInterface::PublishInfo_ST& info) override;
  unsigned short GetAddBackWeighingsSampleCount() override;
  bool AddSamples(unsigned char total) override;
  bool GetSingleSampleResult(BalanceBusiness::BALSingleSampleResult& result) override;
  // The adjustment result pages: scripted where the script says so; recorded only
  // ("PrintActivityResult 41", "ActiveNoneApplication", "BlockBalance 2", ...).
  bool GetAdjustmentResult(BalanceBusiness::BALAdjustmentResult& result) override;
  bool GetTestResult(BalanceBusiness::BALRoutineTestResult& result) override;
  AppType GetLastActiveApplication() override;
  bool PrintActivityResult(AppType type) override;
  bool ActiveNoneApplication() override;
  bool RestoreLastApplicationAfterQuickAdjustment() override;
  bool getExternalAdjustmentWeightRange(float& low, float& high) override;
  bool BlockBalance(BalanceInterface::BalanceBlockReason_E reason) override;
  // The general settings top level: recorded only ("PrintMainSetting 55").
  bool PrintMainSetting(AppType type) override;
  // Recorded only while the script says recordAnswers; else the real implementation's.
  bool restartBalance(bool longDelay) override;
  bool restoreBalance() override;
  bool resetPowerSaveMode() override;
  bool SetTriggerPause(bool pause) override;
  bool ShowSolidGlimbar(BalanceBusiness::GlimbarType colour) override;
  bool enterPowerSaveMode() override;
  bool EnableTimingPowerSaveMode() override;
  bool SaveBlockBalanceReason(BalanceInterface::BalanceBlockReason_E reason) override;
  bool isUSBDeviceNodeTypeMemoryStickConnected() override;
  bool GetNextDueInfo(BalanceBusiness::CFG_RoutineTestType_E type, Utilities::SYS_Clock_ST& due,
                      unsigned short& hours) override;
  bool AddBackWeighings(unsigned short count) override;
  bool ResetSamples(std::list<unsigned short> samples) override;
  bool CancelPublishByLogicalType(PlatformCore::QZ_DEVICE_LogicalType_E type) override;
  bool CancelLongtermPublishing() override;
  bool EnableLeaveSoftwareAndBackUp() override;
  bool DisableEnterSoftwareAndBackUp() override;
  // The mode screens: recorded only ("EULAAccepted", "exitServiceMode") while the script says
  // recordAnswers; else the real implementation's.
  bool EULAAccepted() override;
  double GetCurrentProductionZero() override {
    return script.productionZero ? *script.productionZero : IMP_BalanceAccess_C::GetCurrentProductionZero();
  }
  bool exitServiceMode() override;
  bool setPive3Connection(bool connected) override;
  bool getUpdateFileNameList(std::vector<std::string>& names) override;
  // The history screens: recorded only ("PrintHistory <kind> <filter type> <names joined by |>").
  bool PrintHistory(BalanceBusiness::CFG_HistoryAndLogType_E kind,
                    BalanceBusiness::CFG_HistoryFilter_ST filter) override;
  // The preset tare pages: recorded ("ActiveCurrentPresetTareValue"), answered by the script.
  bool ActiveCurrentPresetTareValue() override;
  // Recorded ("ClearPresetTareValue"), then the real implementation's.
  bool ClearPresetTareValue() override;
  // The maintenance pages: scripted while recordMaintenance, else the real implementation's.
  bool getPive3ConnectionChannelStatus() override;
  bool EnablePiveConnectionChannel() override;
  bool DisablePiveConnectionChannel() override;
  bool setApprovedMode(bool approved) override;
  // The levelling screens, scripted as the script says.
  bool GetIdForPositionAndFeet(short& id) override;
  bool GetLevelingBoardInstallAngle(short& angle) override;
  bool SetLevelingIsDone() override;
  bool StartLevelCenterAdjustment() override;
  bool EndLevelCenterAdjustment() override;
  bool ShowPopUpScreen(BalanceBusiness::CFG_PopUpScreenType_E type) override;
  bool HidePopUpScreen(BalanceBusiness::CFG_PopUpScreenType_E type) override;
  void SetSecondDisplayNoData(bool noData) override;

  // The general balance settings: whether power saving may be configured (unset: the
  // real implementation's); the user-management switch recorded ("onUserManagementOnOff")
  // before the real call.
  std::optional<bool> autoShutOffEnabled;
  bool GetAutoShutOffIsEnabled() override;
  bool onUserManagementOnOff() override;

 private:
  std::vector<BalanceBusiness::APP_DifferentialUncompleted_ST> m_found;
};

class ScriptedSettingAccess final : public BalanceInterface::IMP_SettingAccess_C {
 public:
  // Waits for the file-share state task a check started and joins its thread, as the
  // program's end does; a case that starts one ends with it.
  using IMP_SettingAccess_C::JoinFileServerTask;
  uint32_t operatingMode{0};
  uint32_t levelingStatus{1};
  // Items answered from here, their first bytes as given and the rest zero.
  std::map<uint16_t, std::vector<uint8_t>> items;

  // The clock of the date and time texts; unset: the machine's.
  std::optional<Utilities::SYS_Clock_ST> clock;
  std::optional<uint32_t> levelingHardware;
  // The continuous-mode permission recorded only ("setContinusModeStart 1").
  bool recordContinuousMode{false};
  bool setContinusModeStart(bool start) override;
  std::optional<bool> publishIconShown;
  std::optional<bool> singlePublish;
  std::optional<bool> automaticTareVisible;
  // Items whose writes are recorded ("SetUserSettingData <id> <first byte>") and kept in
  // items (the whole value) instead of the store; a write answers writeResult (0:
  // refused, nothing kept), or 0 for an item in refusedWrites or past its
  // writesBeforeRefusal.
  std::set<uint16_t> recordedWrites;
  std::set<uint16_t> refusedWrites;
  // Recorded items whose writes are accepted only so many more times, then refused.
  std::map<uint16_t, unsigned> writesBeforeRefusal;
  // Items whose reads fail (0).
  std::set<uint16_t> refusedReads;
  int writeResult{1};
  // Array items answered from here: entry k's first bytes as given, the rest zero.
  std::map<uint16_t, std::vector<std::vector<uint8_t>>> arrays;
  // Array items whose entry writes are recorded ("UpdateArraySettingData <id> <index>
  // <second byte>", the second byte being the in-use switch of both arrays) before they
  // reach the store; an entry in refusedArrayWrites is refused (0) without reaching it.
  std::set<uint16_t> recordedArrayWrites;
  std::set<std::pair<uint16_t, unsigned>> refusedArrayWrites;
  // The zero-drift switch's availability; unset: the weighing module's.
  std::optional<bool> autoZeroSwitchable;
  // The clock calls recorded, on the thread that makes them, before the real ones run
  // (through the time manager and the network-time service): "UpdateDateTimeSettings
  // <zone on> <sync on>" and "SetSystemDateTime <yyyy-mm-dd hh:mm:ss> <date format>
  // <time format> <record> <async>".
  bool recordClock{false};
  // When set, the clock calls run this after their record instead of the real ones and
  // answer what it returns (a clock that blocks or fails); called on the caller's thread.
  std::function<bool()> clockCall;
  // The peripheral setters recorded ("SetScreenBrightness 5") and answered true instead
  // of reaching the drivers.
  bool recordPeripherals{false};
  // The values the peripheral getters answer (recorded: "GetScreenBrightness"), which
  // the recorded setters change; unset: the real implementation's. With readable false
  // every getter fails.
  struct Peripherals {
    unsigned int brightness{6};
    unsigned int chamberLight{30};
    unsigned int volume{2};
    bool lightOn{true};
    bool readable{true};
  };
  std::optional<Peripherals> peripherals;
  bool GetScreenBrightness(unsigned int& level) override;
  bool GetWeighingChamberLightBrightness(unsigned int& percent) override;
  bool GetBeepsVolume(unsigned int& volume) override;
  bool GetGlimbarOnOff(bool& on) override;
  // The balance ID answers false, as without balance information.
  bool balanceIdUnreadable{false};
  // Whether the device communication is active; unset: the real implementation's.
  std::optional<bool> communicationActive;
  // The stick and the file share of the message answers; unset: the real implementation's.
  std::optional<bool> usbStorage;
  std::optional<bool> fileServerConnected;
  // How often the scripted connection check was asked (any thread).
  std::atomic<int> fileServerChecks{0};
  // The selectable applications and adjustments; unset: the real implementation's.
  std::optional<std::vector<AppType>> selectableApplications;
  std::optional<std::vector<AppType>> selectableAdjustments;
  // The settings top levels and the unit pages: whether automatic zero is configurable,
  // whether the settings may be printed and the selectable units of each selection.
  // Unset: the real implementation's.
  std::optional<bool> automaticZeroVisible;
  std::optional<bool> settingPublishEnable;
  std::map<uint16_t, std::vector<BalanceInterface::WeightUnits_ST>> selectableUnits;
  // The capture screens' settings: the display increment, the balance's decimals, the
  // approval-restriction behaviour and the preset-tare range in grams. Unset: the real
  // implementation's.
  struct Capture {
    double d{0.01};
    unsigned short decimals{2};
    unsigned short approval{0};
    double presetTareLow{0};
    double presetTareHigh{0};
  };
  std::optional<Capture> capture;
  // The automatic zero threshold: the display step in digits; unset: the real one.
  std::optional<unsigned short> readability;
  unsigned short GetCurrentReadbility() override;
  // The adjustment result pages: whether the print key is active (unset: the real
  // implementation's); the level sensor's activity-log entry is recorded only
  // ("RecordLevelSensorAdjustmentPerformedHistory <user>|<yyyy-mm-dd hh:mm:ss>").
  std::optional<bool> testAdjustmentPublish;
  bool isTestAdjustmentResultPublishEnable() override;
  bool RecordLevelSensorAdjustmentPerformedHistory(const std::string& user,
                                                   const Utilities::SYS_Clock_ST& clock) override;

  // The adjustment settings: the weighing module's answers on the automatic adjustment;
  // unset: the real implementation's.
  struct Korb {
    bool permissible{true};
    bool temperatureOn{true};
    bool timeAdjustable{true};
    bool powerOnEnable{true};
    bool temperatureEnable{true};
  };
  std::optional<Korb> korb;
  bool GetKorbIsPermissible() override;
  bool GetKorbIsTemperatureOn() override;
  bool GetKorbIsTimeAdjustable() override;
  bool GetPowerOnKorbIsEnable() override;
  bool GetTemperKorbIsEnable() override;

  int GetUserSettingData(unsigned short id, BalanceBusiness::BALTypes& value) override;
  int SetUserSettingData(unsigned short id, BalanceBusiness::BALTypes* value) override;
  int GetSettingDataByOffset(unsigned short id, BalanceBusiness::BALArrayTypes* entries, unsigned short offset,
                             unsigned short count) override;
  int UpdateArraySettingData(unsigned short id, unsigned char index, BalanceBusiness::BALArrayTypes* entry) override;
  bool IsAutoZeroSwitchable() override {
    return autoZeroSwitchable ? *autoZeroSwitchable : IMP_SettingAccess_C::IsAutoZeroSwitchable();
  }
  uint32_t GetOperatingMode() override { return operatingMode; }
  uint32_t GetLevelingStatus() override { return levelingStatus; }
  bool GetSystemDateTime(BalanceInterface::SystemDateTime_ST& dateTime) override;
  bool GetBalanceId(char* buffer, unsigned char size) override;
  bool UpdateDateTimeSettings(const BalanceBusiness::BALTypes& record) override;
  bool SetSystemDateTime(const BalanceInterface::SystemDateTime_ST& dateTime, bool record, bool async) override;
  bool SetScreenBrightness(unsigned int level) override;
  bool SetWeighingChamberLightBrightness(unsigned int percent) override;
  bool SetBeepsVolume(unsigned int volume) override;
  bool SetGlimbarOnOff(bool on) override;
  bool SetGlimbarBrightness(unsigned int level) override;
  bool SetGlimbarGreenOnOff(bool on) override;
  uint32_t GetLevelingHardwareStatus() override;
  bool IsPublishIconShowInScreen() override;
  // The report result page: whether tare and gross weights may be printed; unset: the
  // real implementation's.
  std::optional<bool> triplePrinting;
  bool IsTriplePrintingSelectable() override;
  // The names the history filter page finds in the records; unset: the real implementation's.
  std::optional<std::vector<std::string>> historyUserNames;
  bool GetHistoryUserNameList(HistoryKind kind, std::vector<std::string>& users) override;
  bool isSingleWeighingPublishEnable() override;
  bool isAutomaticTareVisible() override;
  bool IsCommunicationActive() override;
  // The Bluetooth search: recorded ("startScanBluetoothDevices", "stopScanBluetoothDevices"),
  // reaching the peripheral manager only when bluetoothScan is set.
  bool bluetoothScan{false};
  bool startScanBluetoothDevices() override;
  bool stopScanBluetoothDevices() override;
  bool isExistUSBStorage() override;
  bool checkFileServerStateIsConnected(bool reconnect, bool check, bool testStorage) override;
  bool GetSelectableApplications(std::vector<AppType>& applications) override;
  bool GetSelectableAdjustments(std::vector<AppType>& adjustments) override;
  bool isAutomaticZeroVisible() override;
  bool isSettingPublishEnable() override;
  // The publish manager's configured outputs (printer, storage by number, service by
  // number); unset: the real ones.
  std::optional<bool> printerExists;
  std::map<int, bool> storageExists;
  std::map<int, bool> serviceExists;
  std::map<int, bool> channelExists;
  bool isPublishPrinterExist() override;
  bool isPublishStorageExist(BalanceBusiness::BAL_PublishExportStorage_E storage) override;
  bool isPublishServiceExist(BalanceBusiness::BAL_PublishTransferServiceType_E service) override;
  bool isPublishChannelExist(PlatformCore::QZ_DEVICE_LogicalType_E type) override;
  std::map<int, bool> channelAvailable;
  bool isPublishChannelAvailable(PlatformCore::QZ_DEVICE_LogicalType_E type) override;
  // The add-device flow: who holds each interface (absent: free); unset: the real
  // implementation's. Recorded ("deviceOrServiceInterfaceIsAvailable <who> <interface>").
  std::optional<std::map<int, int>> interfaceHolders;
  bool deviceOrServiceInterfaceIsAvailable(BalanceBusiness::CFG_DeviceAndServiceType_E who,
                                           BalanceBusiness::CFG_DeviceInterfaceType_E interface,
                                           BalanceBusiness::CFG_DeviceAndServiceType_E& user) override;
  // The host-service apply page: whether the device setting is finished, asked on the
  // caller's thread and recorded ("IsDeviceSettingFinished"); unset: the real answer.
  std::function<bool()> deviceSettingFinished;
  bool IsDeviceSettingFinished() override;
  bool GetSelectableWeightUnits(std::vector<BalanceInterface::WeightUnits_ST>& units,
                                Utilities::WP_UNIT_tUnitSelection selection) override;
  // The weighing profile pages: what the module offers; unset: the real implementation's.
  std::optional<uint16_t> environmentMask;
  std::optional<uint32_t> weighingModeMask;
  std::optional<uint16_t> valueReleaseMask;
  std::optional<std::vector<unsigned short>> resolutions;
  uint16_t GetEnvironmentMask() override;
  uint32_t GetWeighingModeMask() override;
  uint16_t GetValueReleaseMask() override;
  bool GetSelectableWeightResolutions(std::vector<unsigned short>& list) override;
  double GetD(unsigned short range) override;
  unsigned short GetBalanceDecimalPlaces() override;
  int getApprovalRestrictionsBehavior(unsigned short& behavior) override;
  bool getPresetTareRange(double& low, double& high) override;

  // The general balance settings: whether the standby row shows (unset: the real
  // implementation's); the balance ID's writes recorded ("SetBalanceId <id>") before
  // the real one.
  std::optional<bool> automaticSleepVisible;
  bool isAutomaticSleepVisible() override;
  bool SetBalanceId(const char* id) override;
  // The maintenance jobs' storage calls: while set, each is recorded, on the caller's
  // thread ("backupRepairDataToFile <storage> <folder> <file>", "restoreRepairDataFromFile
  // <storage> <folder>", "USBStorageWriteProtected", "haveEnoughFreeMemory <MiB>",
  // "verifyFileServerIsAvailable <0|1> <0|1> <0|1>", "stopVerifyFileServer",
  // "getRestoreFileInfo <storage> <folder>", "UpdateTouchFirmware") and answered by its
  // hook, or as below without one; unset: the real implementation's.
  struct Maintenance {
    std::function<int(Storage, const std::string&, const std::string&)> backup;  // 0
    std::function<int(Storage, const std::string&)> restore;                     // 0
    bool writeProtected{false};
    std::function<bool(unsigned long long)> enoughFree;  // true
    std::function<bool(bool, bool, bool)> verifyShare;   // true
    std::function<void()> stopVerify;
    // getRestoreFileName's folders (0); unset: none and 1.
    std::optional<std::vector<std::string>> folders;
    BalanceBusiness::CFG_ImportExportSettingsFileInfo_ST info{true, true, true, true, true, true, true, true};
    std::function<bool()> touchUpdate;  // true
    // exportSettingsToFile (0), recorded "exportSettingsToFile <storage> <groups 0/1> <file>".
    std::function<int(Storage, bool, bool, bool, bool, const std::string&)> exportSettings;
    // getImportFileName's names (0); unset: none and 1. getImportFileInfo answers info.
    std::optional<std::vector<std::string>> importFiles;
    // getImportDataInfo's groups (0).
    BalanceBusiness::CFG_ImportExportDataSettingsType_ST dataInfo{true, true, true, true};
    // importSettingsFromFile (0), recorded "importSettingsFromFile <storage> <groups 0/1> <file>".
    std::function<int(Storage, bool, bool, bool, bool, const std::string&)> importSettings;
    // saveSupportFileToFile (true), recorded "saveSupportFileToFile <storage> <xml> <file>".
    std::function<bool(Storage, const std::string&, const std::string&)> saveSupport;
  };
  std::optional<Maintenance> maintenance;
  int backupRepairDataToFile(Storage storage, const std::string& folderName, const std::string& fileName) override;
  int restoreRepairDataFromFile(Storage storage, const std::string& folderName) override;
  bool USBStorageWriteProtected() override;
  bool haveEnoughFreeMemory(unsigned long long mebibytes) override;
  bool verifyFileServerIsAvailable(bool testWrite, bool reconnect, bool shortWait) override;
  bool stopVerifyFileServer() override;
  int getRestoreFileName(Storage storage, std::vector<std::string>& names) override;
  int getRestoreFileInfo(Storage storage, const std::string& folderName,
                         BalanceBusiness::CFG_ImportExportSettingsFileInfo_ST& info) override;
  bool UpdateTouchFirmware() override;

  // The levelling screens: the tilt record answered from here (unset: the real one), and
  // with recordLevelAdjust the level-adjust commands recorded only
  // ("ExecuteLevelAdjustCommand 71") and answered true.
  std::optional<std::array<uint8_t, 7>> levelingData;
  bool recordLevelAdjust{false};
  bool GetLevelingData(unsigned char* buffer) override;
  bool ExecuteLevelAdjustCommand(unsigned short command) override;
  int exportSettingsToFile(Storage storage, bool balance, bool users, bool applications, bool quality,
                           const std::string& fileName) override;
  // The balance's serial number; unset: the real implementation's.
  std::optional<std::string> serialNumber;
  bool GetSerialNumber(char* buffer, size_t size) override;
  int getImportFileName(Storage storage, std::vector<std::string>& names) override;
  int getImportFileInfo(Storage storage, const std::string& fileName,
                        BalanceBusiness::CFG_ImportExportSettingsFileInfo_ST& info) override;
  int getImportDataInfo(Storage storage, const std::string& fileName,
                        BalanceBusiness::CFG_ImportExportDataSettingsType_ST& info) override;
  int importSettingsFromFile(Storage storage, bool balance, bool users, bool applications, bool quality,
                             const std::string& fileName) override;
  bool saveSupportFileToFile(Storage storage, const std::string& xmlFileName, const std::string& fileName) override;
};

// What the scripted device access answers for the general settings top level.
struct DeviceLinks {
  std::vector<BalanceBusiness::CFG_DeviceInfo_ST> devices;
  // getDeviceSettingsList reports a failure (still handing over devices).
  bool listFails{false};
  bool networkUp{true};
  // isInterfaceAvailable for the network and for Bluetooth.
  bool networkAvailable{true};
  bool bluetoothAvailable{false};
  // isBluetoothConnected.
  bool bluetooth{false};
  // Something uses Bluetooth, and the printer on it is connected.
  bool bluetoothInUse{false};
  bool bluetoothPrinter{false};
  // The add-device flow: the plugged-in USB devices (getUSBDeviceSettingsList), what a
  // test print answers; getDeviceSettings finds the first of devices of the type, and
  // removeDeviceSettings takes it out. Both recorded ("removeDeviceSettings <type>",
  // "printTestPage").
  std::vector<BalanceBusiness::CFG_DeviceInfo_ST> usb;
  bool printed{true};
  // How often getDeviceSettingsList was asked.
  int listReads{0};
  // getDevicesServiceList for the network and for Bluetooth.
  std::vector<BalanceBusiness::CFG_DeviceType_E> networkDevices;
  std::vector<BalanceBusiness::CFG_ServiceType_E> networkServices;
  std::vector<BalanceBusiness::CFG_DeviceType_E> bluetoothDevices;
  std::vector<BalanceBusiness::CFG_ServiceType_E> bluetoothServices;
};

class ScriptedDeviceAccess final : public BalanceInterface::IMP_DeviceAccess_C {
 public:
  // The barcode reader's record from byte 176 on (its name), up to the record's end;
  // empty: no reader configured.
  std::string readerName;

  bool getDeviceSettings(Device type, BalanceBusiness::CFG_DeviceInfo_ST& info) override;
  // The business layer's records, test print and removal instead, for tests with the
  // real device manager; still recorded.
  bool realDevices{false};

  // The general settings top level's devices, network and Bluetooth; unset: the real
  // implementation's.
  std::optional<DeviceLinks> links;
  bool getDeviceSettingsList(std::vector<BalanceBusiness::CFG_DeviceInfo_ST>& list) override;
  bool getNetworkStatus() override;
  bool isInterfaceAvailable(const Interface& interface) override;
  bool isBluetoothConnected() override;
  bool isBluetoothPrinterConnected() override;
  bool getDevicesServiceList(const Interface& interface, std::vector<Device>& devices,
                             std::vector<Service>& services) override;
  bool checkBluetoothPrinterConnected(BalanceInterface::BluetoothConnected_E& state) override;
  bool getUSBDeviceSettingsList(std::vector<BalanceBusiness::CFG_DeviceInfo_ST>& list) override;
  bool removeDeviceSettings(Device type) override;
  bool printTestPage() override;
  // The detail pages: recorded ("setDeviceSettings <type> <connection>",
  // "clearUSBRS232AdapaterIDList") and answered true while the links are scripted.
  bool setDeviceSettings(Device type, const BalanceBusiness::CFG_DeviceInfo_ST& info) override;
  bool clearUSBRS232AdapaterIDList() override;
  // The file-share page's second test write and the verification page's status, on the
  // caller's thread, recorded ("fileServerTest <0|1>", "getServiceStatus <type>"); unset:
  // the real implementation's.
  std::function<bool(bool)> shareTestWrite;
  std::optional<BalanceBusiness::CFG_ServiceStatus_E> shareStatus;
  bool fileServerTest(bool renew) override;
  bool getServiceStatus(Service type, BalanceBusiness::CFG_ServiceStatus_E& status) override;
};

class ScriptedKeyControl final : public BalanceInterface::UI_KeyControlAccess_I {
 public:
  // The processes the host's key mode refuses.
  std::vector<BalanceInterface::APP_OperationEvent_E> refused;

  bool GetProcessIsExecutable(BalanceInterface::APP_OperationEvent_E process) override;
};

struct AccessDoubles {
  RecordingBalanceAccess balance;
  ScriptedSettingAccess settings;
  ScriptedDeviceAccess devices;
  ScriptedKeyControl keyControl;

  // Back to the defaults: a working balance in user mode, level, communication on, no
  // reader configured, every key allowed.
  void Reset();
};

// Installed on first use.
AccessDoubles& Doubles();

}  // namespace GuiTest
