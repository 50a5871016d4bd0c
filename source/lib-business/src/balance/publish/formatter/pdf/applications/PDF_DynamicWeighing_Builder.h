#pragma once
// The dynamic weighing report: the balance, the measurement duration, start mode and
// unit, and either the result of one measurement or, for a series, its identifications,
// statistics and samples. A dynamic value is an average over the measuring time: every
// weight it shows (result, gross and info weight) starts with "* ", stable or not.

#include <string>

#include "balance/publish/formatter/pdf/base/PDF_ApplicationBuilder.h"

namespace BalanceBusiness {

class PDF_DynamicWeighing_Builder_C : public PDF_ApplicationBuilder_C {
 public:
  explicit PDF_DynamicWeighing_Builder_C(PaperSize_E paperSize);
  ~PDF_DynamicWeighing_Builder_C() override;

  using PDF_ApplicationBuilder_C::setResultsSamplesSeriesOn;
  using PDF_ApplicationBuilder_C::SetSingleSampleSeriesOff;
  void SetSingleSampleSeriesOff(const PUB_SingleSample_ST& sample) override { m_pSingleSample = &sample; }
  void setResultsSamplesSeriesOn(const PUB_ApplicationResultData_ST& result) override { m_pResultsSamples = &result; }

  float AddBlockApplicationSettings(float y) override;
  float AddBlockResultsSamples(float y) override;
  float AddPdfContent() override;
  std::string GetSectionValue(const Utilities::WP_WEIGHT_tWeight& weight,
                              Utilities::WP_UNIT_tUnitSelection unitSelection,
                              Utilities::WP_WEIGHT_tValSelection valueSelection) override;
  void AddGrossWeight(std::list<LabelValueLine_ST>& lines, const Utilities::WP_WEIGHT_tWeight& weight,
                      Utilities::WP_UNIT_tUnitSelection unitSelection,
                      Utilities::WP_WEIGHT_tValSelection valueSelection) override;
  void AddInfoWeight(std::list<LabelValueLine_ST>& lines, const Utilities::WP_WEIGHT_tWeight& weight,
                     Utilities::WP_UNIT_tUnitSelection unitSelection,
                     Utilities::WP_WEIGHT_tValSelection valueSelection) override;

  // Measurement duration, start mode and unit: always these three rows.
  void GetBlockDynamicApplicationSettings(GeneralBlockInfo_ST& block);

 protected:
  const PUB_SingleSample_ST* m_pSingleSample{nullptr};             // not owned
  const PUB_ApplicationResultData_ST* m_pResultsSamples{nullptr};  // not owned
};

}  // namespace BalanceBusiness
