/*
 * Prints a totaling series by walking its samples twice, once to choose the label of the total and
 * once to draw the items. AddPdfContent must have found a result before either walk, because List
 * and Listed dereference it. Both walks use the same list and count, so the label and the items
 * rest on the same samples.
 */
#include "balance/publish/formatter/pdf/applications/PDF_Totaling_Builder.h"

#include <cstring>

#include "balance/publish/formatter/pdf/PUB_PdfFormatApplication.h"
#include "balance/publish/formatter/pdf/applications/PDF_BuilderShared.h"
#include "balance/publish/formatter/pdf/utilities/PDF_Element.h"
#include "system/SYS_Debug.h"

namespace BalanceBusiness {

using namespace PdfShared;

namespace {
// Source name for the log lines of this file.
constexpr const char* kSrc = "source/lib-business/src/balance/publish/formatter/pdf/applications/PDF_Totaling_Builder";

using Texts = PUB_PdfFormatApplication_C;
}  // namespace

PDF_Totaling_Builder_C::PDF_Totaling_Builder_C(PaperSize_E paperSize)
    : PDF_ApplicationBuilder_C(paperSize, APP_TYPE_TOTALING) {}

PDF_Totaling_Builder_C::~PDF_Totaling_Builder_C() { m_pResultsSamples = nullptr; }

float PDF_Totaling_Builder_C::AddPdfContent() {
  float y = AddBlockBalance(0, m_contextualData);
  if (m_pResultsSamples == nullptr) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL,
                                 "m_pResultsSamples == nullptr, function: %s", "AddPdfContent");
    return y;
  }
  y = AddBlockSeriesIdentifications(y, &m_pResultsSamples->series);
  y = AddBlockResultsSummary(y);
  return AddBlockResultsSamples(y);
}

float PDF_Totaling_Builder_C::AddBlockResultsSummary(float y) {
  // The samples decide the label: "Net total" as soon as one was weighed with a tare.
  bool tared = false;
  // The visitor returns true throughout so that the walk sees the whole series, and the return
  // value is the number of samples visited. One sample with tareMode 1 or 2 among many untared
  // ones is enough for the net label.
  const uint16_t samples =
      ForEachSeriesSample(List(), Listed(), [&tared](const ADP_ApplicationSamples_ST& s, uint16_t) {
        tared = tared || s.weight.tareMode == 1 || s.weight.tareMode == 2;
        return true;
      });
  // An empty series gets no summary, and the unchanged y lets the next block take its place.
  if (samples == 0) return y;
  GeneralBlockInfo_ST block;
  block.title = Texts::getText(12125);
  block.lstLinesInfo.push_back({Texts::getText(13000), std::to_string(m_pResultsSamples->sampleCount)});
  block.lstLinesInfo.push_back({Texts::getText(tared ? 12126 : 12127), Field(m_pResultsSamples->totalText)});
  return m_pdfDoc->addResultsSummaryBlock(block, y != 0 ? y - kLargeGap : kFirstBlock);
}

float PDF_Totaling_Builder_C::AddBlockResultsSamples(float y) {
  y = y != 0 ? y - kSmallGap : kFirstBlock;
  // The shared item filler does most of the work. The exclusion text is cleared after it, because
  // the filler sets that text when statistics are on and the sample is marked as excluded.
  return AddSampleItems<ApplicationResultInfo_ST>(
      y, List(), Listed(),
      [this](ApplicationResultInfo_ST& item, const ADP_ApplicationSamples_ST& sample, uint16_t index) {
        FillSampleItem(item, sample, index);
        item.excludedText.clear();  // totaling excludes no sample from its total
      },
      [this](const ApplicationResultInfo_ST& item, float at) { return m_pdfDoc->addResultsSamplesBlock(item, at); });
}

}  // namespace BalanceBusiness
