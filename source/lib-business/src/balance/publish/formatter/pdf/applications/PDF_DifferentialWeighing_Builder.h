#pragma once
// The differential weighing report, always a series: the balance, the samples and
// back-weighings (with those added to samples beyond the setting), the weighing
// sequence, the spill correction and the difference value, then the series
// identifications, statistics and one block per sample of the published list. A sample
// shows its differences in one column per final weight and, with the measurement
// details, its initial weight and up to three final weights.

#include <cstdint>
#include <string>

#include "balance/publish/formatter/pdf/base/PDF_ApplicationBuilder.h"

namespace BalanceBusiness {

class PDF_DifferentialWeighing_Builder_C : public PDF_ApplicationBuilder_C {
 public:
  explicit PDF_DifferentialWeighing_Builder_C(PaperSize_E paperSize);
  ~PDF_DifferentialWeighing_Builder_C() override;

  [[nodiscard]] bool GeneratePdfFile(const std::string& path) override;
  using PDF_ApplicationBuilder_C::setResultsSamplesSeriesOn;
  void setResultsSamplesSeriesOn(const PUB_ApplicationResultData_ST& result) override { m_pResultsSamples = &result; }

  float AddBlockApplicationSettings(float y) override;
  float AddBlockResultsStatistics(float y, const PUB_StatisticsResultData_ST& statistics) override;
  float AddBlockResultsSamples(float y) override;
  float AddPdfContent() override;
  // "Initial weight", "Final weight" with its number among several, " (Net)" with a tare.
  std::string GetSectionNameNetWeightGrossWeight(const Utilities::WP_WEIGHT_tWeight& weight) override;
  void AddSectionQualityInfo(std::list<LabelValueRichLine_ST>& lines, const PUB_QualityInfo_ST& quality) override;
  void AddSectionResultDetailsInfo(std::list<LabelValueLine_ST>& lines,
                                   const Utilities::WP_WEIGHT_tWeight& weight) override;

  void GetBlockDifferentialWeighingApplicationSettings(GeneralBlockInfo_ST& block);
  void AddSection_Difference(DifferentialWeighingResultInfo_ST& record,
                             const ADP_DifferentialWeighingSample_ST& sample);
  void AddSection_Initial_Weight(DifferentialWeighingResultInfo_ST& record, const ADP_BackWeighingStep_ST& step);
  void AddSection_Final_Weight1(DifferentialWeighingResultInfo_ST& record, const ADP_BackWeighingStep_ST& step,
                                unsigned char finalWeightCount);
  void AddSection_Final_Weight2(DifferentialWeighingResultInfo_ST& record, const ADP_BackWeighingStep_ST& step);
  void AddSection_Final_Weight3(DifferentialWeighingResultInfo_ST& record, const ADP_BackWeighingStep_ST& step);
  void AddSectionEmptyNetWeightGrossWeight(WeightInfo_ST& line, const Utilities::WP_WEIGHT_tWeight& weight);
  void AddSectionEmptyQualityInfo(std::list<LabelValueRichLine_ST>& lines);
  void AddSectionEmptyResultDetailsInfo(std::list<LabelValueLine_ST>& lines,
                                        const Utilities::WP_WEIGHT_tWeight& weight);

  // A sample's final weights as the report reads them: never more than its three entries.
  static uint8_t FinalWeights(const ADP_DifferentialWeighingSample_ST& sample);

 protected:
  const PUB_ApplicationResultData_ST* m_pResultsSamples{nullptr};  // not owned
  // The step being filled: 0 none, 1 initial, 2 to 4 final 1 to 3 of several, 5 the only
  // final weight.
  int32_t m_iType{0};

 private:
  void AddStep(WeightInfo_ST& line, std::list<LabelValueRichLine_ST>& quality, std::list<LabelValueLine_ST>& details,
               const ADP_BackWeighingStep_ST& step);
  // The samples of the published list that got more back-weighings than configured.
  uint16_t AddedBackWeighings(uint8_t configured) const;
};

}  // namespace BalanceBusiness
