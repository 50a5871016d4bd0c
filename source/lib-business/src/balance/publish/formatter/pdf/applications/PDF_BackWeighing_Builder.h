#pragma once
// The back weighing report: the balance, the signed or unsigned difference, and either
// one sample (also the form of an intermediate result, even in a running series) or,
// for a series, its identifications, statistics and stored samples. A sample shows its
// differences and, with the measurement details, its initial and final weight; a step
// not weighed yet shows "---", with the container's tare where one was recorded.

#include <cstdint>
#include <string>

#include "balance/publish/formatter/pdf/base/PDF_ApplicationBuilder.h"

namespace BalanceBusiness {

class PDF_BackWeighing_Builder_C : public PDF_ApplicationBuilder_C {
 public:
  explicit PDF_BackWeighing_Builder_C(PaperSize_E paperSize);
  ~PDF_BackWeighing_Builder_C() override;

  [[nodiscard]] bool GeneratePdfFile(const std::string& path) override;
  using PDF_ApplicationBuilder_C::setResultsSamplesSeriesOn;
  using PDF_ApplicationBuilder_C::SetSingleSampleSeriesOff;
  void SetSingleSampleSeriesOff(const PUB_BackWeighingResultData_ST& sample) override { m_pSingleSample = &sample; }
  void setResultsSamplesSeriesOn(const PUB_ApplicationResultData_ST& result) override { m_pResultsSamples = &result; }

  float AddBlockApplicationSettings(float y) override;
  float AddBlockResultsStatistics(float y, const PUB_StatisticsResultData_ST& statistics) override;
  float AddBlockResultsSamples(float y) override;
  float AddPdfContent() override;
  // "Initial weight" or "Final weight" by m_iType, " (Net)" with a tare.
  std::string GetSectionNameNetWeightGrossWeight(const Utilities::WP_WEIGHT_tWeight& weight) override;
  void AddSectionQualityInfo(std::list<LabelValueRichLine_ST>& lines, const PUB_QualityInfo_ST& quality) override;
  void AddSectionResultDetailsInfo(std::list<LabelValueLine_ST>& lines,
                                   const Utilities::WP_WEIGHT_tWeight& weight) override;

  float AddBlockResultBackWeighing(float y);
  void GetBlockBackWeighingApplicationSettings(GeneralBlockInfo_ST& block);
  // Every selected difference, "---" where it is not valid.
  void AddSection_SingleDifference(BackWeighingResultInfo_ST& record, const PUB_BackWeighingResultData_ST* sample);
  // The difference weight always, the selected percentages only where they are valid.
  void AddSection_SeriesDifference(BackWeighingResultInfo_ST& record, const ADP_BackWeighingSamples_ST& sample);
  void AddSection_Initial_Weight(BackWeighingResultInfo_ST& record, const ADP_BackWeighingStep_ST& step);
  void AddSection_Final_Weight(BackWeighingResultInfo_ST& record, const ADP_BackWeighingStep_ST& step);
  void AddSectionEmptyNetWeightGrossWeight(WeightInfo_ST& line, const Utilities::WP_WEIGHT_tWeight& weight);
  void AddSectionEmptyQualityInfo(std::list<LabelValueRichLine_ST>& lines);
  void AddSectionEmptyResultDetailsInfo(std::list<LabelValueLine_ST>& lines,
                                        const Utilities::WP_WEIGHT_tWeight& weight);

 protected:
  const PUB_BackWeighingResultData_ST* m_pSingleSample{nullptr};   // not owned
  const PUB_ApplicationResultData_ST* m_pResultsSamples{nullptr};  // not owned
  int32_t m_iType{0};                                              // the step being filled: 0 none, 1 initial, 2 final
  bool m_bInterMediate{false};                                     // the entry's flag, taken once per report

 private:
  void AddStep(WeightInfo_ST& line, std::list<LabelValueRichLine_ST>& quality, std::list<LabelValueLine_ST>& details,
               const ADP_BackWeighingStep_ST& step);
  // The steps of a sample, each not weighed yet holding the container's tare when the
  // sample has one.
  void AddSteps(BackWeighingResultInfo_ST& record, ADP_BackWeighingStep_ST initial, ADP_BackWeighingStep_ST final,
                bool container, const Utilities::WP_WEIGHT_tWeight& containerTare);
};

}  // namespace BalanceBusiness
