#pragma once
// The base of every user application: it observes the live weight, the outcome of
// the procedures it started and changes of user data, turns each weight into the
// weighing-information record for the user interface, and handles the operation
// events no application takes itself.
//
// Threads: weights arrive on the weight thread, events and Init on the business
// message thread, user-data changes on the writer's thread, procedure outcomes on the
// thread that ends the procedure. One recursive lock per application serialises every
// entry point; it stays held while the application calls the notifiers, which never
// wait. Subscribing and unsubscribing (Resume, Suspend, Release, destruction) and the
// module's two-way call run without it, since they wait for other threads; calls into
// the application manager that may destroy this object run after the outermost entry
// point has released it.

#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/applications/APP_StateData.h"
#include "balance/applications/applicationbase/APP_ApplBase.h"
#include "balance/publish/PUB_PublishTypes.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "weighing/WP_WeighingMngr_C.h"

namespace BalanceBusiness {

// One test weight offered for an adjustment or a routine test.
struct APP_TestSupportTestWeightData_ST {
  uint8_t index{0};
  char name[89]{};
  uint8_t single{0};
  char text[89]{};
  char nominal[16]{};
  uint32_t unit{0};
  uint32_t weightClass{0};
  uint8_t selected{0};
};

// The target and tolerances as the work screen shows them.
struct APP_TargetTolerancesInfo_ST {
  bool on{false};
  char target[20]{};
  char lower[20]{};
  char upper[20]{};
};

// One weighing profile (an entry of user data 60032), read by its stored positions:
// switches are bytes (any non-zero byte is on), numbers unaligned, texts
// zero-terminated UTF-8 in fields of the given widths.
struct CFG_Tolerance_Profile_ST {
  static constexpr size_t kSize = 288;
  static constexpr size_t kActive = 1;
  static constexpr size_t kSmallestNetWeightOn = 3;
  static constexpr size_t kSmallestNetWeight = 4;  // text
  static constexpr size_t kSmallestNetWeightField = 20;
  static constexpr size_t kSmallestNetWeightUnit = 24;  // 32-bit Utilities::WP_UNIT_tUnit
  static constexpr size_t kName = 28;
  static constexpr size_t kNameField = 89;
  static constexpr size_t kWeighingMode = 118;
  static constexpr size_t kEnvironmentMode = 119;
  static constexpr size_t kZeroDriftOn = 120;
  static constexpr size_t kValueReleaseMode = 121;
  static constexpr size_t kReadability = 122;  // 16-bit
  static constexpr size_t kCalibrationId = 125;
  static constexpr size_t kCalibrationIdField = 129;
  static constexpr size_t kCalibrationDate = 254;      // Utilities::SYS_Date_ST
  static constexpr size_t kNextCalibrationDate = 258;  // Utilities::SYS_Date_ST
  static constexpr size_t kTagColor = 268;             // 32-bit BAL_Tolerance_Profile_Color_E
  static constexpr size_t kTagName = 272;
  static constexpr size_t kTagNameField = 14;
  static constexpr size_t kTagOn = 286;
  static constexpr size_t kCalibrationOn = 287;

  uint8_t bytes[kSize]{};
};
static_assert(CFG_Tolerance_Profile_ST::kSmallestNetWeight + CFG_Tolerance_Profile_ST::kSmallestNetWeightField ==
                  CFG_Tolerance_Profile_ST::kSmallestNetWeightUnit &&
              CFG_Tolerance_Profile_ST::kCalibrationId + CFG_Tolerance_Profile_ST::kCalibrationIdField ==
                  CFG_Tolerance_Profile_ST::kCalibrationDate &&
              CFG_Tolerance_Profile_ST::kTagName + CFG_Tolerance_Profile_ST::kTagNameField ==
                  CFG_Tolerance_Profile_ST::kTagOn &&
              sizeof(CFG_Tolerance_Profile_ST) == CFG_Tolerance_Profile_ST::kSize);

// APP_ToleranceResultState_E: how a weight lies against the target.
enum APP_ToleranceResultState_E : uint32_t {
  APP_TOLERANCE_OFF = 0,
  APP_TOLERANCE_AT_TARGET = 1,
  APP_TOLERANCE_NOT_DEFINED = 2,
  APP_TOLERANCE_WITHIN = 3,
  APP_TOLERANCE_ABOVE = 4,
  APP_TOLERANCE_BELOW = 5,
};

struct CFG_Test_Weight_ST;
struct PUB_SeriesIdentifications_ST;
struct PUB_ApplicationResultData_ST;

class APP_UserApplBase_C : public APP_ApplBase_C, public SYS_BalanceProcedureObserver_I, public SYS_NVDataObserver_I {
 public:
  ~APP_UserApplBase_C() override;

  // Weight observer.
  void On_StableWeight(const Utilities::WP_WEIGHT_tWeight& weight) override;
  void On_WeightOutsideOfRange() override;
  void On_WeightUpdate(const Utilities::WP_WEIGHT_tWeight& weight) override;
  void On_WaitingAutoTare(const Utilities::WP_WEIGHT_tWeight& weight, bool waiting) override;

  // Counted suspension; the subscriptions change without the application's lock.
  void Resume() override;
  void Suspend() override;

  void Init(APP_StartMode_E mode) override;
  void ExecuteProcessingEvent(APP_OperationEvent_E event) override;
  void onUserManagementOnOff() override {}
  APP_WeighingInfo_ST getWeighingInfo(uint16_t& multiplier) override;
  // The catalogue weights an external adjustment may use, the one 61117 selects (or
  // the lightest, then stored there) marked; false when none is usable.
  virtual bool getAdjustmentTestWeights(std::vector<APP_TestSupportTestWeightData_ST>& list);
  // The module's adjustment-weight range as two texts in grams with the unit, each in a
  // buffer of kRangeTextSize bytes; false, both emptied, when the range is not readable.
  virtual bool getAdjustmentTestWeightRange(char* low, char* high);
  static constexpr size_t kRangeTextSize = 30;
  virtual bool getSupportTestWeights(char* nominal, Utilities::WP_UNIT_tUnit unit, uint32_t weightClass,
                                     std::vector<APP_TestSupportTestWeightData_ST>& list, int point);
  virtual APP_TargetTolerancesInfo_ST GetTargetTolerancesInfo();
  virtual void EnterTargetCaptureMode(Utilities::WP_UNIT_tUnit unit, uint16_t index);
  virtual void ExitTargetCaptureMode();
  virtual CFG_Tolerance_Profile_ST GetWeighingProfileSettingData();
  // A copy of the application's settings record (the stored one of its type until it
  // is loaded); its first 16-bit field is the index of its weighing profile.
  virtual void GetGeneralSettingData(BALTypes& settings);
  virtual void HandleRecallWeight(const APP_WeighingInfo_ST& info, Utilities::WP_WEIGHT_tWeight weight);

  void On_BalanceProcedureFinish(Utilities::WP_STATE_tBalOperatingState /*type*/,
                                 SYS_BalanceProcedureState_E /*status*/) override {}
  void On_NVDataChange(uint16_t id) override;
  void On_NVArrayDataChange(uint16_t id, uint16_t index) override;
  virtual void BuildTargetToleranceBasePoints();
  void On_Resume() override;
  void On_Suspend() override;
  virtual void AppContextualDataUpdated();
  virtual void AppReportsDataUpdated();
  virtual void AppReportsDataUpdated(uint16_t& id);
  virtual void ActiveWeighingOption();
  virtual void ActiveSelectedWeighingOption(int profile);
  virtual void ActiveStoredWeighingOption(CFG_Tolerance_Profile_ST profile);
  virtual void UpdateWeightInfo(const Utilities::WP_WEIGHT_tWeight& weight);
  virtual void UpdateTargetToleranceTrack(const Utilities::WP_WEIGHT_tWeight& weight);
  virtual void UpdateWeighIndicatorTrack(const Utilities::WP_WEIGHT_tWeight& weight);
  virtual void BuildTargetToleranceInfo(const APP_TargetTolerancesData_ST* tt);
  virtual void GetWeightValueBasedOnAnchor(const Utilities::WP_WEIGHT_tWeight& weight,
                                           Utilities::WP_WEIGHT_tWeight& out);
  virtual uint32_t CheckLevelingState();
  virtual uint32_t CheckLevelingHardwareErrorState();
  virtual void ExecuteAutomaticZero(const Utilities::WP_WEIGHT_tWeight& weight);
  virtual bool isZero(const Utilities::WP_WEIGHT_tWeight& weight);
  virtual bool isZero(const double& value, Utilities::WP_UNIT_tUnit unit);
  virtual bool isZeroWith9D(const Utilities::WP_WEIGHT_tWeight& weight);

  [[nodiscard]] bool isCanProcessWeightUpdate(const Utilities::WP_WEIGHT_tWeight& weight);
  [[nodiscard]] bool isInBalanceProcedure();
  [[nodiscard]] bool isApproveUnder20D(double gross);
  void UpdateAutomaticTareState(bool on);
  void UpdateContextualSettingData();
  [[nodiscard]] uint32_t checkTargetToleranceIsOk(const Utilities::WP_WEIGHT_tWeight& weight,
                                                  APP_TargetTolerancesData_ST& tt, double& diff);
  // Units and ranges; units are business units.
  static uint16_t getWeightRange(double value, Utilities::WP_UNIT_tUnit unit);
  static int32_t getDpByUnitRngSel(Utilities::WP_UNIT_tUnit unit, uint16_t range);
  static int32_t getWeightDp(double value, Utilities::WP_UNIT_tUnit unit);
  static uint16_t getMaxMinRange(uint16_t a, uint16_t b) { return a != 0 && b != 0 ? 1 : 0; }
  int32_t getMaxMinRangeDp(uint16_t a, uint16_t b);
  // The value as the record's net value converted to the main unit.
  double ConvertToMainUnit(const Utilities::WP_WEIGHT_tWeight& weight, double value);
  // A test-weight value text (within width bytes) in a business unit, in grams; false
  // when the text is not a number above 0 or the unit's factor is unknown or not above 0.
  [[nodiscard]] static bool TestWeightInGrams(const char* text, size_t width, uint32_t unit, double& grams);
  // Whether a catalogue entry can serve an external adjustment, the due check aside: in
  // use and its nominal value within the module's adjustment-weight range [lower, upper]
  // (grams); nominalGrams is the nominal value in grams. The actual value plays no part
  // in the offer.
  [[nodiscard]] static bool IsAdjustmentTestWeight(const CFG_Test_Weight_ST& entry, double lower, double upper,
                                                   double& nominalGrams);
  // The contextual settings item of an application type.
  static uint16_t ContextualSettingItem(APP_ApplicationType_E type, bool& withTargetTolerance);

  // The weighing-aid base points.
  struct BasePoints {
    double start{0}, negative{0}, target{0}, positive{0}, end{0};
  };
  BasePoints GetBasePoints();
  bool IsAutoZeroArmed();
  bool IsTargetCaptureMode() const { return m_targetCapture.load(); }
  // Asks the module for its current weight (two-way, without the lock); false when the
  // request fails or the record fails its own check (checksum word 0 then).
  [[nodiscard]] bool getCurrentWeightData(Utilities::WP_WEIGHT_tWeight& weight);
  // The platform record's own seal; a mismatch is logged.
  [[nodiscard]] static bool VerifyWeightValueChecksum(const Utilities::WP_WEIGHT_tWeight& weight);
  // A weight that may be taken as a sample or step: its record passes its own check and
  // holds a weight (none while the link to the module is lost); a refusal is logged.
  [[nodiscard]] static bool IsTakeableWeight(const Utilities::WP_WEIGHT_tWeight& weight);
  [[nodiscard]] static uint32_t CalculateWeightInfoChecksum(const APP_WeighingInfo_ST& info);

  // Identifications of the samples and tasks. Values hold at most 800 bytes, labels 100.
  void InitIdentificationsData();
  // The values of a backed-up next-sample data into the current one.
  void RestoreIdentificationValues(const APP_AppIdentificationsData_ST& backup);
  // The identification item changed: the counter continues when the sample
  // identification stays counted with the same default value, else everything reloads.
  void ReloadIdentifications(uint16_t item);
  virtual void ChangeNextSampleIdData(const APP_AppIdentificationsData_ST& data);
  virtual APP_AppIdentificationsData_ST GetSampleIdData();
  virtual APP_AppIdentificationsData_ST GetPublishSampleIdData();
  virtual void setPromptInfo(APP_AppIdentificationsData_ST& data);
  virtual void setIdentificationsInfo(APP_AppIdentificationsData_ST& data);
  virtual void AutoIncreaseId();
  virtual void resetInputPromptValue();
  virtual std::string FormatTimeStamp(Utilities::SYS_Clock_ST& clock);
  virtual bool checkIsNeedPrompt(uint16_t sampleCount);
  [[nodiscard]] static bool checkStatisticIsOutOfRange(double value, double mean, float tolerance, int decimals);
  virtual void setTimeStamp(std::string text);
  // out holds 801 bytes; false, writing nothing, when no identification names the sample.
  virtual bool setCurrentDefaultSample(char* out);
  // out holds 801 bytes; in is read up to 800.
  static void addIDStringNum(char* out, const char* in);
  static void AutoIncreaseIDString(char* out, const char* current, const char* defaultValue);
  [[nodiscard]] static int getIdNoChangePosition(const char* defaultValue);
  // The identification item of an application type, 0 for none.
  [[nodiscard]] static uint16_t IdentificationItem(APP_ApplicationType_E type);
  // The reports item of an application type, 0 for none.
  [[nodiscard]] static uint16_t ReportsItem(APP_ApplicationType_E type);
  [[nodiscard]] APP_AppSampleIdNeedPrompt_ST GetNeedPrompt();

  // Sample records and their publishing.
  virtual uint32_t getWeighingResultState(const Utilities::WP_WEIGHT_tWeight& weight);
  // The same with the levelling given: level stands for the levelling status.
  [[nodiscard]] uint32_t WeighingResultState(const Utilities::WP_WEIGHT_tWeight& weight, bool level);
  virtual bool isAutomaticPublishEnable(const Utilities::WP_WEIGHT_tWeight& weight);
  virtual void SaveOneSampleResult(const Utilities::WP_WEIGHT_tWeight& weight, ADP_ApplicationSamples_ST& sample);
  // The sample record of an application without target and tolerance: the gross is net
  // plus tare in the active unit and only the gross text is kept without a tare.
  void SaveSampleWithoutTarget(const Utilities::WP_WEIGHT_tWeight& weight, ADP_ApplicationSamples_ST& sample,
                               const char* function);
  virtual void PublishOneSample(const Utilities::WP_WEIGHT_tWeight& weight, PUB_PublishType_E type,
                                Utilities::SYS_Clock_ST* taskTimes, Utilities::SYS_Clock_ST time);
  // The series' task identifications as published: each active one that is not hidden,
  // with its label and its value, which for a time stamp is the task's start time.
  void FillSeriesIdentifications(PUB_SeriesIdentifications_ST& series, const Utilities::SYS_Clock_ST (&taskTimes)[3]);
  // The statistics texts of a result, when it has statistics, into a published result.
  static void CopyStatisticsTexts(const BALApplicationResult& texts, PUB_ApplicationResultData_ST& published);
  // The three task identifications a publication carries: those enabled and of series
  // type, each with its label and the formatted task time (automatic ones, when times are
  // given) or its value in values. values' texts are read within their fields.
  void FillPublishedTaskIds(PUB_SeriesIdentifications_ST& series, const APP_AppIdentificationsData_ST& values,
                            const Utilities::SYS_Clock_ST* taskTimes);

  bool HaveBeenDestructed() const { return m_bHaveBeenDestructed.load(); }
  bool IsLevelingRestricted() const { return m_levelRestriction.load(); }
  bool IsLevelingBlocked() const { return m_levelBlock.load(); }
  ADP_AutoTareState_E GetAutoTareState() const { return m_autoTareState.load(); }
  double GetCapacity() const { return m_capacity.load(); }
  double GetLowerLimit() const { return m_lowerLimit.load(); }

 protected:
  APP_UserApplBase_C();

  // Holds the application's lock for a scope; leaving the outermost one runs the
  // calls deferred meanwhile, without the lock. The user data written under the lock
  // reach their observers only after it: a delivery of another change, under way on
  // another thread, may be waiting for this lock in the application's own handler,
  // and the storage hands changes out one delivery at a time.
  class Entry {
   public:
    explicit Entry(APP_UserApplBase_C& application);
    ~Entry();
    Entry(const Entry&) = delete;
    Entry& operator=(const Entry&) = delete;

   private:
    APP_UserApplBase_C& m_application;
    std::optional<SYS_MemStorageMngr_C::DeferredChanges> m_changes;
  };
  // Inside an Entry only: runs after the outermost Entry released the lock.
  void Defer(std::function<void()> call);
  // A record's bytes as readers see them now (written ones included, before their change
  // is delivered); empty where it cannot be read.
  static std::vector<uint8_t> StoredRecord(uint16_t id);
  // The settings buffer becomes the general setting (the contextual settings' loader).
  void UseGeneralSetting(bool on) { m_generalSetting = on ? &m_settings : nullptr; }
  bool HasGeneralSetting() const { return m_generalSetting != nullptr; }
  bool IsTargetCapture() const { return m_targetCapture.load(); }
  // The levelling flags from user data 60123; the option goes to the module.
  void ReadLevelingRestriction(bool raiseWhenOff);
  // A profile's module parameters: 41001, 41002, 41003 and 41029 in this order (a
  // refusal logged, the next stored all the same), then the readability multiplier.
  void StoreProfileParameters(const CFG_Tolerance_Profile_ST& profile);
  // The profile's smallest net weight in grams to the module, with m_minWeightOn as
  // its flag; a text that does not parse stores 0 (WARN line).
  void StoreProfileMinimumWeight(const CFG_Tolerance_Profile_ST& profile);
  // One module parameter of a profile; the status, 0 when stored.
  virtual int StoreModuleParameter(uint16_t ident, uint8_t value);

  std::recursive_mutex m_lock;
  APP_WeighingInfo_ST m_weighingInfo{};
  // Under m_lock: the settings, the profile and the base points.
  APP_TargetTolerancesData_ST* m_targetToleranceSetting{nullptr};
  APP_TargetTolerancesInfo_ST m_ttInfo{};
  CFG_Tolerance_Profile_ST m_profile{};
  BasePoints m_points{};
  bool m_lowerOn{false};
  bool m_upperOn{false};
  bool m_autoZeroArmed{false};
  bool m_autoZeroValid{false};
  double m_autoZeroThreshold{0};
  bool m_minWeightOn{false};
  double m_minWeightGrams{0};  // the profile's smallest net weight, 0 when off or unreadable
  uint32_t m_mainUnit{0};
  bool m_infoWeight{false};
  // Under m_lock: stored settings, next-sample and publish identifications.
  APP_AppIdentificationsData_ST m_storedIds{};
  APP_AppIdentificationsData_ST m_nextIds{};
  APP_AppIdentificationsData_ST m_publishIds{};
  APP_AppSampleIdNeedPrompt_ST m_needPrompt{};
  char m_initialSampleId[801]{};
  bool IsSeriesOn() const;
  // The difference to the target as published: "+" before a positive one; false when
  // the text would not fit (FAIL line with function).
  bool FormatTargetDifference(const Utilities::WP_WEIGHT_tWeight& weight, double diff, uint32_t unit, char (&text)[15],
                              const char* function);
  uint8_t SettingByte(size_t offset) const { return m_settings.bytes[offset]; }
  const BALTypes& Settings() const { return m_settings; }
  // A value raised in the loaded settings only (the stored item stays).
  void SetSettingByte(size_t offset, uint8_t value) { m_settings.bytes[offset] = value; }
  uint32_t SettingWord(size_t offset) const;
  // The capture and statistics settings every application with a series keeps at the
  // same places of its general setting; 0 or off without one.
  uint32_t CaptureMode() const;
  // Capture mode 2 or 3.
  bool IsAutomaticMode() const;
  bool AutoTareOn() const;
  bool StatisticsOn() const;
  bool AcceptanceRangeOn() const;
  // In percent.
  uint16_t AcceptanceRange() const;
  // Activates a business unit as a unit selection; false (FAIL line) without a platform unit.
  bool ActivateUnit(uint16_t selection, uint32_t unit, const char* function);
  // The business unit of unit selection 1 (the application's display unit); false above 31.
  static bool ActiveBusinessUnit(uint32_t& unit);
  // Pieces per gram of the custom pieces unit as it is defined now; 0 when it is not.
  static double PiecesPerGram();
  // The net of a weight in whole pieces of that unit.
  static int32_t NetInPieces(const Utilities::WP_WEIGHT_tWeight& weight);

 private:
  void WeightUpdatePath(const Utilities::WP_WEIGHT_tWeight& weight);
  void Notify(const APP_WeighingInfo_ST& info);
  void LogRefusal(const char* condition);

  std::atomic<bool> m_bHaveBeenDestructed{false};
  std::atomic<double> m_capacity{220.0};
  std::atomic<double> m_lowerLimit{-220.0};
  std::atomic<bool> m_targetCapture{false};
  std::atomic<ADP_AutoTareState_E> m_autoTareState{ADP_AUTO_TARE_OFF};
  std::atomic<bool> m_levelRestriction{false};
  std::atomic<bool> m_levelBlock{false};
  bool m_wasUnstable{false};  // weight thread
  std::atomic<uint32_t> m_refusals{0};
  BALTypes m_settings{};
  void* m_generalSetting{nullptr};
  PlatformCore::WP_SignalPlantData_ST m_signalPlant{};

  int m_depth{0};  // nesting of Entries on the owning thread
  std::vector<std::function<void()>> m_deferred;
  std::mutex m_suspendMutex;  // the counted suspension and the subscriptions
  // A suspended application hears no change of the store. The records its change handler
  // answers for every application (its settings, identifications and reports, the
  // leveling restriction) are kept as they were at the suspension, and each that changed meanwhile
  // is handed to the handler on resume (under m_suspendMutex).
  std::vector<uint16_t> HeardRecords() const;
  std::vector<std::pair<uint16_t, std::vector<uint8_t>>> m_heardAtSuspend;
};

}  // namespace BalanceBusiness
