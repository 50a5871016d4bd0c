#pragma once
// The basic weighing report: the balance, the target and tolerances, and either the
// result of one sample or, for a series, its identifications, statistics and samples.
// The samples are those of the list the published result carries (the copy taken when
// it was published), the stored series only for a result without one.

#include "balance/publish/formatter/pdf/base/PDF_ApplicationBuilder.h"

namespace BalanceBusiness {

class PDF_BasicWeighing_Builder_C : public PDF_ApplicationBuilder_C {
 public:
  explicit PDF_BasicWeighing_Builder_C(PaperSize_E paperSize);
  ~PDF_BasicWeighing_Builder_C() override;

  using PDF_ApplicationBuilder_C::setResultsSamplesSeriesOn;
  using PDF_ApplicationBuilder_C::SetSingleSampleSeriesOff;
  void SetSingleSampleSeriesOff(const PUB_SingleSample_ST& sample) override { m_pSingleSample = &sample; }
  void setResultsSamplesSeriesOn(const PUB_ApplicationResultData_ST& result) override { m_pResultsSamples = &result; }

  float AddBlockApplicationSettings(float y) override;
  float AddBlockResultsSamples(float y) override;
  float AddPdfContent() override;

 protected:
  const PUB_SingleSample_ST* m_pSingleSample{nullptr};             // not owned
  const PUB_ApplicationResultData_ST* m_pResultsSamples{nullptr};  // not owned
};

}  // namespace BalanceBusiness
