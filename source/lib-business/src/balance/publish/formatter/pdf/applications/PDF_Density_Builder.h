#pragma once
// The density report: the balance, the auxiliary liquid with its temperature and
// density, and either the result of one determination or, for a series, its
// identifications, statistics (without a sum) and determinations. A determination is
// three lines: the density with its state and, with the measurement details, the sample
// volume; the weight in air; the weight in liquid, each weight with its quality and its
// tare and gross.

#include <cstdint>
#include <string>

#include "balance/publish/formatter/pdf/base/PDF_ApplicationBuilder.h"

namespace BalanceBusiness {

class PDF_Density_Builder_C : public PDF_ApplicationBuilder_C {
 public:
  explicit PDF_Density_Builder_C(PaperSize_E paperSize);
  ~PDF_Density_Builder_C() override;

  using PDF_ApplicationBuilder_C::setResultsSamplesSeriesOn;
  using PDF_ApplicationBuilder_C::SetSingleSampleSeriesOff;
  void SetSingleSampleSeriesOff(const PUB_DensityResultData_ST& determination) override {
    m_pSingleSample = &determination;
  }
  void setResultsSamplesSeriesOn(const PUB_ApplicationResultData_ST& result) override { m_pResultsSamples = &result; }

  float AddBlockApplicationSettings(float y) override;
  float AddBlockResultsStatistics(float y, const PUB_StatisticsResultData_ST& statistics) override;
  float AddBlockResultsSamples(float y) override;
  float AddPdfContent() override;
  // The step m_iType names: "Weight in air" or "Weight in liquid", " (Net)" with a tare.
  std::string GetSectionNameNetWeightGrossWeight(const Utilities::WP_WEIGHT_tWeight& weight) override;
  void AddSectionQualityInfo(std::list<LabelValueRichLine_ST>& lines, const PUB_QualityInfo_ST& quality) override;
  void AddSectionResultDetailsInfo(std::list<LabelValueLine_ST>& lines,
                                   const Utilities::WP_WEIGHT_tWeight& weight) override;

  float AddBlockResultDensity(float y);
  // Auxiliary liquid, temperature and liquid density: always these three rows.
  void GetBlockDensityApplicationSettings(GeneralBlockInfo_ST& block);
  void AddSection_Density(DensityResultInfo_ST& record, const char* density, int32_t resultState, const char* volume);
  void AddSection_Weight_In_Air(DensityResultInfo_ST& record, const ADP_DensityStep_ST& step);
  void AddSection_Weight_In_Liquid(DensityResultInfo_ST& record, const ADP_DensityStep_ST& step);

 protected:
  const PUB_DensityResultData_ST* m_pSingleSample{nullptr};        // not owned
  const PUB_ApplicationResultData_ST* m_pResultsSamples{nullptr};  // not owned
  int32_t m_iType{0};  // the step being filled: 0 none, 1 in air, 2 in liquid

 private:
  void AddStep(WeightInfo_ST& line, std::list<LabelValueRichLine_ST>& quality, std::list<LabelValueLine_ST>& details,
               const ADP_DensityStep_ST& step);
};

}  // namespace BalanceBusiness
