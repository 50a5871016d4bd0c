#pragma once
// The piece counting report: the balance, the reference (pieces and average piece
// weight) with the target and tolerances in pieces or percent, and either the result
// of one sample or, for a series, its identifications, statistics and samples. The tare
// of a result stands in the info-weight unit (pieces have no tare), its gross is net
// and tare added in grams and converted once.

#include "balance/publish/formatter/pdf/base/PDF_ApplicationBuilder.h"

namespace BalanceBusiness {

class PDF_Counting_Builder_C : public PDF_ApplicationBuilder_C {
 public:
  explicit PDF_Counting_Builder_C(PaperSize_E paperSize);
  ~PDF_Counting_Builder_C() override;

  using PDF_ApplicationBuilder_C::setResultsSamplesSeriesOn;
  using PDF_ApplicationBuilder_C::SetSingleSampleSeriesOff;
  void SetSingleSampleSeriesOff(const PUB_SingleSample_ST& sample) override { m_pSingleSample = &sample; }
  void setResultsSamplesSeriesOn(const PUB_ApplicationResultData_ST& result) override { m_pResultsSamples = &result; }

  float AddBlockApplicationSettings(float y) override;
  float AddBlockResultsSamples(float y) override;
  float AddPdfContent() override;
  void AddSectionResultDetailsInfo(std::list<LabelValueLine_ST>& lines,
                                   const Utilities::WP_WEIGHT_tWeight& weight) override;

  // The reference, then the target and tolerances in pieces (unit 26) or percent.
  void GetBlockCountingApplicationSettings(GeneralBlockInfo_ST& block);

 protected:
  const PUB_SingleSample_ST* m_pSingleSample{nullptr};             // not owned
  const PUB_ApplicationResultData_ST* m_pResultsSamples{nullptr};  // not owned
};

}  // namespace BalanceBusiness
