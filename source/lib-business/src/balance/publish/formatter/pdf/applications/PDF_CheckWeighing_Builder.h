#pragma once
// The check weighing report: the basic weighing report with the check threshold among
// the settings and a tolerance line under every result, bold, red when the weight lies
// outside the tolerances.

#include <string>

#include "balance/publish/formatter/pdf/base/PDF_ApplicationBuilder.h"

namespace BalanceBusiness {

class PDF_CheckWeighing_Builder_C : public PDF_ApplicationBuilder_C {
 public:
  explicit PDF_CheckWeighing_Builder_C(PaperSize_E paperSize);
  ~PDF_CheckWeighing_Builder_C() override;

  using PDF_ApplicationBuilder_C::AddBlockResult;
  using PDF_ApplicationBuilder_C::setResultsSamplesSeriesOn;
  using PDF_ApplicationBuilder_C::SetSingleSampleSeriesOff;
  void SetSingleSampleSeriesOff(const PUB_SingleSample_ST& sample) override { m_pSingleSample = &sample; }
  void setResultsSamplesSeriesOn(const PUB_ApplicationResultData_ST& result) override { m_pResultsSamples = &result; }

  float AddBlockApplicationSettings(float y) override;
  float AddBlockResultsSamples(float y) override;
  float AddPdfContent() override;

  void GetBlockCheckWeighingApplicationSettings(GeneralBlockInfo_ST& block);
  // State 3 shows the deviation with a blank after its sign: "In tolerance (+ 0.25 g)".
  static void AddSectionToleranceInfo(CheckWeighingToleranceInfo_ST& tolerance, APP_ToleranceResultState_E state,
                                      std::string deviation, std::string unit);
  float AddBlockResult(float y, const APP_AppIdentificationsData_ST& ids, const PUB_SingleSample_ST& sample);

 protected:
  const PUB_SingleSample_ST* m_pSingleSample{nullptr};             // not owned
  const PUB_ApplicationResultData_ST* m_pResultsSamples{nullptr};  // not owned
};

}  // namespace BalanceBusiness
