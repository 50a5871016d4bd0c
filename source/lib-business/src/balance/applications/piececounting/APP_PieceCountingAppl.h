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
#include "balance/applications/applicationbase/APP_SeriesApplBase.h"
#include "balance/applications/piececounting/APP_PieceReference.h"

namespace BalanceBusiness {

class APP_PieceCountingAppl_C : public APP_SeriesApplBase_C {
 public:
  APP_PieceCountingAppl_C();
  ~APP_PieceCountingAppl_C() override;

  APP_ApplicationType_E GetApplicationType() const override { return APP_TYPE_PIECE_COUNTING; }
  // lower and upper hold 30 bytes each.
  bool getStatisticMinMaxValue(char* lower, char* upper) override;
  void PrintResults() override;
  void Init(APP_StartMode_E mode) override;
  void onSamplingCollected(const Utilities::WP_WEIGHT_tWeight& weight) override;
  void startCapture(bool manual) override;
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

  // The piece weight in force, in grams.
  double GetPieceWeight();
  // The net of a weight in whole pieces.
  int32_t CountPieces(const Utilities::WP_WEIGHT_tWeight& weight);

 private:
  // Hooks of the shared flow. The statistics value: a sample's piece count, range 1, its
  // net in grams beside it.
  APP_SeriesValue_ST SeriesValue(const ADP_ApplicationSamples_ST& sample) override;
  void NotifierAppStateChanged() override;
  void AddSampleToStatistic(ADP_ApplicationSamples_ST& sample) override;
  void FillStatisticsTexts(BALApplicationResult& result) override;
  void FillResultIds(PUB_SeriesIdentifications_ST& series) override;
  void LogSampleAppended(const ADP_ApplicationSamples_ST& sample) override;
  void FinishSingle(const Utilities::WP_WEIGHT_tWeight& weight) override;
  // No whole piece on the pan counts as empty, not a weight within 9 d of zero.
  bool EmptyPan(const Utilities::WP_WEIGHT_tWeight& stable) override { return CountPieces(stable) == 0; }
  // After a tare or zero the automatic-capture reference starts from zero.
  void ReferenceAfterProcedure() override { m_autoReference = 0; }

  void saveSampleResult(const Utilities::WP_WEIGHT_tWeight& weight);
  void CancelPrompt() override;
  void ResumeSeries() override;
  // Defines the pieces unit from the reference and activates it as the display unit.
  void SetUpPieceUnit();
  // Defines it only; false when it cannot be.
  bool DefinePieceUnit();
  APP_CountingReferenceInfo_ST Reference() const;
  bool OutOfAcceptanceRange(int32_t pieces);
  std::string Pieces(double value, int decimals) const;

  double m_pieceWeight{0};
};

}  // namespace BalanceBusiness
