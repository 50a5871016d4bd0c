#include "balance/publish/formatter/pdf/applications/PDF_BasicWeighing_Builder.h"

#include "balance/publish/formatter/pdf/PUB_PdfFormatApplication.h"
#include "balance/publish/formatter/pdf/utilities/PDF_Element.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatter.h"
#include "system/SYS_Debug.h"

namespace BalanceBusiness {

namespace {
constexpr const char* kSrc =
    "source/lib-business/src/balance/publish/formatter/pdf/applications/PDF_BasicWeighing_Builder";
constexpr float kFirstBlock = 219.5f;
constexpr float kSmallGap = 12.0f;

void Log(int line, Utilities::SYS_DEBUG_Level_E level, const char* format, const char* function) {
  Utilities::SYS_DEBUG_Message(kSrc, line, level, format, function);
}
}  // namespace

PDF_BasicWeighing_Builder_C::PDF_BasicWeighing_Builder_C(PaperSize_E paperSize)
    : PDF_ApplicationBuilder_C(paperSize, APP_TYPE_WEIGHING) {}

PDF_BasicWeighing_Builder_C::~PDF_BasicWeighing_Builder_C() {
  m_pSingleSample = nullptr;
  m_pResultsSamples = nullptr;
}

float PDF_BasicWeighing_Builder_C::AddPdfContent() {
  float y = AddBlockBalance(0, m_contextualData);
  y = AddBlockApplicationSettings(y);
  if (m_bSeriesOn) {
    if (m_pResultsSamples == nullptr) {
      Log(__LINE__, Utilities::SYS_DEBUG_FAIL, "m_pResultsSamples == nullptr, function: %s", "AddPdfContent");
      return y;
    }
    y = AddBlockSeriesIdentifications(y, &m_pResultsSamples->series);
    y = AddBlockResultsStatistics(y,
                                  PUB_SeriesStatistics(m_pResultsSamples->sampleCount, m_pResultsSamples->statistics));
    return AddBlockResultsSamples(y);
  }
  if (m_pSingleSample == nullptr) {
    Log(__LINE__, Utilities::SYS_DEBUG_WARN, "m_pSingleSample == nullptr, function: %s", "AddPdfContent");
    return y;
  }
  return AddBlockResult(y, PUB_Identifications(m_pSingleSample->identifications), m_pSingleSample->weight,
                        m_pSingleSample->timeStamp, PUB_SampleQuality(*m_pSingleSample));
}

float PDF_BasicWeighing_Builder_C::AddBlockApplicationSettings(float y) {
  if (!ReportFlag(PUB_REPORT_APP_SETTINGS_ON)) return y;
  if (m_targetTolerancesData == nullptr) {
    Log(__LINE__, Utilities::SYS_DEBUG_WARN, "nullptr == m_targetTolerancesData, fun: %s",
        "AddBlockApplicationSettings");
    return y;
  }
  GeneralBlockInfo_ST block;
  GetBlockGeneralApplicationSettings(block);
  if (block.lstLinesInfo.empty()) {
    Log(__LINE__, Utilities::SYS_DEBUG_INFO, "stuBlockInfo.lstLinesInfo.size() == 0, function: %s",
        "AddBlockApplicationSettings");
    return y;
  }
  block.title = PUB_PdfFormatApplication_C::getText(12086);
  return m_pdfDoc->addAppSettingsBlock(block, y != 0 ? y - kSmallGap : kFirstBlock);
}

float PDF_BasicWeighing_Builder_C::AddBlockResultsSamples(float y) {
  if (m_generalSetting == nullptr) {
    Log(__LINE__, Utilities::SYS_DEBUG_WARN, "nullptr == m_generalSetting, fun: %s", "AddBlockResultsSamples");
    return y;
  }
  y = y != 0 ? y - kSmallGap : kFirstBlock;
  return AddSampleItems<ApplicationResultInfo_ST>(
      y, m_pResultsSamples,
      [this](ApplicationResultInfo_ST& item, const ADP_ApplicationSamples_ST& sample, uint16_t index) {
        FillSampleItem(item, sample, index);
      },
      [this](const ApplicationResultInfo_ST& item, float at) { return m_pdfDoc->addResultsSamplesBlock(item, at); });
}

}  // namespace BalanceBusiness
