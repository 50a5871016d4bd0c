#include "balance/publish/formatter/pdf/applications/PDF_BasicWeighing_Builder.h"

#include "balance/publish/formatter/pdf/PUB_PdfFormatApplication.h"
#include "balance/publish/formatter/pdf/utilities/PDF_Element.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatter.h"
#include "system/SYS_Debug.h"

namespace BalanceBusiness {

PDF_BasicWeighing_Builder_C::PDF_BasicWeighing_Builder_C(PaperSize_E paperSize)
    : PDF_ApplicationBuilder_C(paperSize, APP_TYPE_WEIGHING) {}

PDF_BasicWeighing_Builder_C::~PDF_BasicWeighing_Builder_C() {
  m_pSingleSample = nullptr;
  m_pResultsSamples = nullptr;
}

float PDF_BasicWeighing_Builder_C::AddPdfContent() {
  float y = AddBlockBalance(0, m_contextualData);
  y = AddBlockApplicationSettings(y);
  return AddResultBlocks(y, m_bSeriesOn, m_pResultsSamples, m_pSingleSample != nullptr, [this](float at) {
    return AddBlockResult(at, PUB_Identifications(m_pSingleSample->identifications), m_pSingleSample->weight,
                          m_pSingleSample->timeStamp, PUB_SampleQuality(*m_pSingleSample));
  });
}

float PDF_BasicWeighing_Builder_C::AddBlockApplicationSettings(float y) {
  return AddApplicationSettingsBlock(y, true,
                                     [this](GeneralBlockInfo_ST& block) { GetBlockGeneralApplicationSettings(block); });
}

float PDF_BasicWeighing_Builder_C::AddBlockResultsSamples(float y) {
  // The samples of the series as stored now, not those the published record carries:
  // only its statistics and identifications are the report's. A closed or empty series
  // prints none.
  return AddPlainResultsSamples(y, nullptr);
}

}  // namespace BalanceBusiness
