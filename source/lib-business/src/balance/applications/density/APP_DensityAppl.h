#pragma once
// Density of a solid body: the body is weighed in air (A) and immersed in an auxiliary
// liquid (B) of known density ρL, distilled water from its temperature or another
// liquid as entered, and with the air density ρa:
//   ρ = A / (A - B) × (ρL - ρa) + ρa,   V = 0.99985 × (A - B) / (ρL - ρa) / u
// with u the application unit's value of one gram, so V is in cm3 whatever the unit.
// Single determinations are published one by one; a measurement series keeps up to
// 999 of them with statistics over the rounded densities.
//
// Threads: operation events and settings changes on the business message thread,
// weights on the weight thread, procedure ends on the procedure's thread. Every entry
// point takes the application's lock (the base's Entry). A series survives a power cut:
// each determination is backed up (user data 51503) before the series record (51403)
// that counts it.

#include <memory>
#include <string>
#include <vector>

#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/applications/APP_StateData.h"
#include "balance/applications/applicationbase/APP_SeriesSkeleton.h"
#include "balance/applications/applicationbase/APP_UserApplBase.h"

namespace BalanceBusiness {

enum APP_DensityState_E : uint32_t {
  APP_DensityState_E_Idle = 0,
  APP_DensityState_E_Preparation = 1,
  APP_DensityState_E_Taring = 2,
  APP_DensityState_E_WaitForSampleInAir = 3,
  APP_DensityState_E_WaitForConfirmInAir = 4,
  APP_DensityState_E_CaptureInAir = 5,
  APP_DensityState_E_WaitForSampleInLiquid = 6,
  APP_DensityState_E_WaitForConfirmInLiquid = 7,
  APP_DensityState_E_CaptureInLiquid = 8,
  APP_DensityState_E_Prompt = 9,
  APP_DensityState_E_OutOfRange = 10,
  APP_DensityState_E_Result = 11,
  APP_DensityState_E_SeriesReady = 12,
  APP_DensityState_E_Paused = 13,
  APP_DensityState_E_BalanceProcedure = 14,
  APP_DensityState_E_StorageFull = 15,
};

class APP_DensityAppl_C : public APP_UserApplBase_C {
 public:
  static constexpr double kAirDensity = 0.0012;  // g/cm3
  // The name a determination in distilled water records for its liquid.
  static constexpr const char* kWaterName = "Distilled water";

  APP_DensityAppl_C();
  ~APP_DensityAppl_C() override;

  void On_StableWeight(const Utilities::WP_WEIGHT_tWeight& weight) override;
  void On_WeightUpdate(const Utilities::WP_WEIGHT_tWeight& weight) override;
  bool IsProcessing() override;
  bool IsPaused() override;
  void On_BalanceProcedureByCommandFinish(Utilities::WP_STATE_tBalOperatingState type,
                                          SYS_BalanceProcedureState_E status) override;
  void On_BalanceProcedureByCommandStart(Utilities::WP_STATE_tBalOperatingState type) override;
  bool canEditSampleIDInContextualSetting() override;
  bool canEditTaskIDInContextualSetting() override;
  APP_ApplicationType_E GetApplicationType() const override { return APP_TYPE_DENSITY; }
  void Init(APP_StartMode_E mode) override;
  void ExecuteProcessingEvent(APP_OperationEvent_E event) override;
  bool getApplicationResult(BALApplicationResult& result) override;
  uint32_t getApplicationResultCounter() override;
  // The current determination, whole at the start of the record.
  bool getSingleSampleResult(BALSingleSampleResult& result) override;
  // lower and upper hold 30 bytes each.
  bool getStatisticMinMaxValue(char* lower, char* upper) override;
  void PrintResults() override;
  void DeleteLastSample() override;
  void setPromptInfo(APP_AppIdentificationsData_ST& data) override;
  void setIdentificationsInfo(APP_AppIdentificationsData_ST& data) override;
  void On_BalanceProcedureFinish(Utilities::WP_STATE_tBalOperatingState type,
                                 SYS_BalanceProcedureState_E status) override;
  void On_NVDataChange(uint16_t id) override;
  void On_NVArrayDataChange(uint16_t id, uint16_t index) override;
  void ActiveWeighingOption() override;
  void On_BalanceProcedureStart(Utilities::WP_STATE_tBalOperatingState type) override;

  // The auxiliary liquid of a settings record (user data 61109): distilled water at its
  // temperature, or the liquid entered when `entered` allows it and the record names it.
  struct Liquid_ST {
    std::string name;
    double temperature{0};
    double density{0};
  };
  static Liquid_ST LiquidOf(const BALTypes& settings, bool entered);
  // The density's decimal places of a settings record; 4 for a value out of reason.
  static int32_t DecimalsOf(const BALTypes& settings);
  // A determination's result texts from its two weighings (inAir.grams, inLiquid.grams in
  // the main unit, whose value of one gram is unitFactor): the density in the decimals
  // given, the volume, the liquid. False, with nothing written, for a liquid no denser
  // than air (logged).
  static bool WriteResult(ADP_DensitySamples_ST& r, const Liquid_ST& liquid, int32_t decimals, double unitFactor);

  APP_DensityState_E GetState();
  // The series as it stands (copies).
  std::vector<ADP_DensitySamples_ST> GetSeries();
  // The current determination.
  ADP_DensitySamples_ST GetCurrentResult();

 private:
  // A determination's statistics value: its rounded density.
  struct SeriesValueOf {
    APP_SeriesValue_ST operator()(const ADP_DensitySamples_ST& sample) const;
  };
  using Series = APP_SeriesSkeleton_C<ADP_DensitySamples_ST, SeriesValueOf>;

  void SetState(APP_DensityState_E state);
  void NotifierAppStateChanged();
  void Event(uint32_t event);
  bool On_Start();
  void On_Confirm();
  void On_Finish();
  void On_Cancel();
  void On_CancelPrompt();
  void On_Pause();
  void On_Continue();
  void On_FinishSeries();
  void On_Complete();
  void OnCaptureKey();
  void StartTare();
  void StartCapture(bool inAir);
  void saveSampleInAir(const Utilities::WP_WEIGHT_tWeight& weight);
  void saveSampleInLiquid(const Utilities::WP_WEIGHT_tWeight& weight);
  // True (state set to refused) for a weight that is never taken as a weighing.
  bool Refused(const Utilities::WP_WEIGHT_tWeight& weight, APP_DensityState_E refused);
  // The weighing into its step.
  void SaveStep(const Utilities::WP_WEIGHT_tWeight& weight, ADP_DensityStep_ST& step);
  void onSamplingCollect();
  // false when the liquid's density cannot give a result (logged).
  bool saveSampleResult();
  uint32_t getDensityResultState();
  void FinishSingle();
  void oneSampleFinish();
  void AddSampleToStatistic(ADP_DensitySamples_ST& sample);
  void PublishCurrent();
  void BackupSeries(bool active);
  void FillStatisticsTexts(BALApplicationResult& result);
  void StepWeight(const Utilities::WP_WEIGHT_tWeight& weight);
  double NetInActiveUnit(const Utilities::WP_WEIGHT_tWeight& weight) const;
  bool OutOfAcceptanceRange(double density);
  // Settings.
  int32_t DensityDecimals() const;

  APP_DensityState_E m_state{APP_DensityState_E_Idle};
  APP_DensityState_E m_savedState{APP_DensityState_E_Idle};
  BALApplicationResult m_result{};
  std::unique_ptr<ADP_DensitySamples_ST> m_current;
  Series m_series;
  double m_reference{0};  // the net of the last weighing, main unit
  bool m_seriesOnSeen{false};
};

}  // namespace BalanceBusiness
