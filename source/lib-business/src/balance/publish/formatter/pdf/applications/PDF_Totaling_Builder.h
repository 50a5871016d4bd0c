#pragma once
// The totaling report, always a series: the balance, the series identifications, the
// summary (the count and the total, "Net total" once any sample was weighed with a
// tare) and one item per sample. The samples are those of the list the result carries,
// the copy taken when it was published, so a series finished meanwhile is still
// reported whole; the stored series only for a result without one.

#include "balance/publish/formatter/pdf/base/PDF_ApplicationBuilder.h"

namespace BalanceBusiness {

class PDF_Totaling_Builder_C : public PDF_ApplicationBuilder_C {
 public:
  explicit PDF_Totaling_Builder_C(PaperSize_E paperSize);
  ~PDF_Totaling_Builder_C() override;

  using PDF_ApplicationBuilder_C::setResultsSamplesSeriesOn;
  void setResultsSamplesSeriesOn(const PUB_TotalingResultData_ST& result) override { m_pResultsSamples = &result; }

  float AddBlockResultsSamples(float y) override;
  float AddPdfContent() override;
  float AddBlockResultsSummary(float y);

 protected:
  const PUB_TotalingResultData_ST* m_pResultsSamples{nullptr};  // not owned

 private:
  const void* List() const { return m_pResultsSamples->samples; }
  uint16_t Listed() const { return m_pResultsSamples->samples != nullptr ? m_pResultsSamples->sampleCount : 0; }
};

}  // namespace BalanceBusiness
