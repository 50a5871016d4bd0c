#pragma once
// Piece counting: the load shown as a number of pieces through the custom unit "PCS",
// set up from the counting reference of the settings; single counting results, or a
// measurement series of up to 999 counted samples with statistics over the piece
// counts, an acceptance range and automatic capture when the load changes.
//
// Threads: operation events and settings changes on the business message thread,
// weights on the weight thread, the end of waiting for stability on the procedure's
// thread. Every entry point takes the application's lock (the base's Entry). A series
// survives a power cut: each sample is backed up (user data 51502) before the series
// record (51402) that counts it.

#include <memory>
#include <vector>

#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/applications/APP_StateData.h"
#include "balance/applications/applicationbase/APP_SeriesSkeleton.h"
#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "balance/applications/piececounting/APP_PieceReference.h"

namespace BalanceBusiness {

class APP_PieceCountingAppl_C : public APP_UserApplBase_C {
 public:
  static constexpr uint16_t kMaxSamples = 999;

  APP_PieceCountingAppl_C();
  ~APP_PieceCountingAppl_C() override;

  APP_ApplicationType_E GetApplicationType() const override { return APP_TYPE_PIECE_COUNTING; }
  bool IsProcessing() override;
  bool IsPaused() override;
  bool canEditSampleIDInContextualSetting() override;
  bool canEditTaskIDInContextualSetting() override;
  uint32_t getApplicationResultCounter() override;
  bool getApplicationResult(BALApplicationResult& result) override;
  // lower and upper hold 30 bytes each.
  bool getStatisticMinMaxValue(char* lower, char* upper) override;
  void PrintResults() override;
  void DeleteLastSample() override;
  void Init(APP_StartMode_E mode) override;
  void ExecuteProcessingEvent(APP_OperationEvent_E event) override;
  void onSamplingCollected(const Utilities::WP_WEIGHT_tWeight& weight) override;
  void onSamplingTimeout() override;
  void startCapture(bool manual) override;
  void PublishFinish() override;
  void On_StableWeight(const Utilities::WP_WEIGHT_tWeight& weight) override;
  void On_WeightUpdate(const Utilities::WP_WEIGHT_tWeight& weight) override;
  void On_BalanceProcedureFinish(Utilities::WP_STATE_tBalOperatingState type,
                                 SYS_BalanceProcedureState_E status) override;
  void On_BalanceProcedureStart(Utilities::WP_STATE_tBalOperatingState type) override;
  void On_BalanceProcedureByCommandStart(Utilities::WP_STATE_tBalOperatingState type) override;
  void On_BalanceProcedureByCommandFinish(Utilities::WP_STATE_tBalOperatingState type,
                                          SYS_BalanceProcedureState_E status) override;
  void On_NVDataChange(uint16_t id) override;
  void On_NVArrayDataChange(uint16_t id, uint16_t index) override;
  void ActiveWeighingOption() override;
  void BuildTargetToleranceInfo(const APP_TargetTolerancesData_ST* tt) override;
  void EnterTargetCaptureMode(Utilities::WP_UNIT_tUnit unit, uint16_t index) override;
  void ExitTargetCaptureMode() override;
  void setIdentificationsInfo(APP_AppIdentificationsData_ST& data) override;
  void setPromptInfo(APP_AppIdentificationsData_ST& data) override;
  void HandleRecallWeight(const APP_WeighingInfo_ST& info, Utilities::WP_WEIGHT_tWeight weight) override;

  APP_ApplicationState_E GetState();
  // The series as it stands (copies).
  std::vector<ADP_ApplicationSamples_ST> GetSeries();
  // The piece weight in force, in grams.
  double GetPieceWeight();
  // The net of a weight in whole pieces.
  int32_t CountPieces(const Utilities::WP_WEIGHT_tWeight& weight);

 private:
  // A sample's statistics value: its piece count, range 1, its net in grams beside it.
  struct SeriesValueOf {
    APP_SeriesValue_ST operator()(const ADP_ApplicationSamples_ST& sample) const;
  };
  using Series = APP_SeriesSkeleton_C<ADP_ApplicationSamples_ST, SeriesValueOf>;

  void SetState(APP_ApplicationState_E state);
  void NotifierAppStateChanged();
  void Event(uint32_t event);
  void Start();
  void On_AddSample(bool manual);
  void saveSampleResult(const Utilities::WP_WEIGHT_tWeight& weight);
  void PublishSeriesSample();
  void oneSampleFinish();
  void AddSampleToStatistic(ADP_ApplicationSamples_ST& sample);
  void FinishSingle(const Utilities::WP_WEIGHT_tWeight& weight);
  void CancelSampling();
  void CancelPrompt();
  void ResumeSeries();
  void StopSeries();
  void PauseSeries();
  void BackupSeries(bool active);
  // Defines the pieces unit from the reference and activates it as the display unit.
  void SetUpPieceUnit();
  // Defines it only; false when it cannot be.
  bool DefinePieceUnit();
  APP_CountingReferenceInfo_ST Reference() const;
  void ArmAutomatic(const Utilities::WP_WEIGHT_tWeight& reference);
  void AfterSeriesStep();
  bool OutOfAcceptanceRange(int32_t pieces);
  std::string Pieces(double value, int decimals) const;
  void FillStatisticsTexts(BALApplicationResult& result);
  // Settings.
  uint32_t CaptureMode() const;
  bool StatisticsOn() const;
  bool AcceptanceRangeOn() const;
  uint16_t AcceptanceRange() const;
  bool AutoTareOn() const;
  bool IsAutomaticMode() const;

  APP_ApplicationState_E m_state{APP_ApplicationState_E_Ready};
  APP_ApplicationState_E m_savedState{APP_ApplicationState_E_Ready};
  BALApplicationResult m_result{};
  std::unique_ptr<ADP_ApplicationSamples_ST> m_currentSample;
  Series m_series;
  Utilities::WP_WEIGHT_tWeight m_keptWeight{};
  bool m_autoCapture{false};
  double m_autoReference{0};
  bool m_manual{false};
  bool m_seriesOnSeen{false};
  double m_pieceWeight{0};
  Utilities::SYS_Clock_ST m_sampleTime{};
};

}  // namespace BalanceBusiness
