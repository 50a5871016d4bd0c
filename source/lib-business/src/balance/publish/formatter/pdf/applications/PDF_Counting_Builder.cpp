/*
 * Fills the piece counting report from the top of the page down: AddPdfContent calls the block
 * methods in reading order and hands the y returned by one to the next. The settings block is read
 * from the raw application settings bytes together with the target and tolerance record. The
 * results come through two pointers set beforehand, one for a single sample and one for a series,
 * and the single result is drawn through a callback handed to the shared AddResultBlocks.
 */
#include "balance/publish/formatter/pdf/applications/PDF_Counting_Builder.h"

#include <cstring>

#include "balance/applications/piececounting/APP_PieceReference.h"
#include "balance/publish/formatter/pdf/PUB_PdfFormatApplication.h"
#include "balance/publish/formatter/pdf/applications/PDF_BuilderShared.h"
#include "balance/publish/formatter/pdf/utilities/PDF_Element.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatter.h"
#include "common/UTL_Format.h"
#include "morvanewrapper/ADP_WeighingParameter.h"
#include "system/SYS_Debug.h"
#include "weighing/WP_WeighingUnit_I.h"

namespace BalanceBusiness {

using namespace PdfShared;

namespace {
constexpr uint32_t kPiecesUnit = 26;

using Texts = PUB_PdfFormatApplication_C;

// The text of a business unit; empty for one the platform does not know.
std::string UnitName(uint32_t unit) {
  // GetUnitText may give null, and building a std::string from null is undefined, so this case
  // ends in an empty text like an unknown unit. A row then shows the bare number followed by a
  // blank.
  uint32_t platform = 0;
  if (!ADP_WeighingParameter_I::ToPlatformUnit(unit, platform)) return std::string();
  const char* text = PlatformCore::WP_WeighingUnit_I::GetUnitText(platform);
  return text != nullptr ? std::string(text) : std::string();
}

// The formatter's return value is dropped. The buffer starts zeroed, so a call that writes nothing
// gives an empty text, and the 25 passed must stay equal to the buffer size.
std::string Decimals(double value, int decimals) {
  char buffer[25] = {};
  (void)Utilities::UTL_FORMAT_Double(buffer, decimals, 25, value);
  return Field(buffer);
}

// Percent with one decimal, pieces with none.
std::string ToleranceValue(double value, bool inPercent) {
  return inPercent ? Decimals(value, 1) + " %" : Decimals(value, 0) + " " + UnitName(kPiecesUnit);
}
}  // namespace

PDF_Counting_Builder_C::PDF_Counting_Builder_C(PaperSize_E paperSize)
    : PDF_ApplicationBuilder_C(paperSize, APP_TYPE_PIECE_COUNTING) {}

PDF_Counting_Builder_C::~PDF_Counting_Builder_C() {
  // Both records belong to the caller, so the pointers are cleared and nothing is deleted.
  m_pSingleSample = nullptr;
  m_pResultsSamples = nullptr;
}

float PDF_Counting_Builder_C::AddPdfContent() {
  float y = AddBlockBalance(0, m_contextualData);
  y = AddBlockApplicationSettings(y);
  // The callback reads through m_pSingleSample without a test of its own and relies on the flag
  // passed just before it, which tells whether a sample was set.
  return AddResultBlocks(y, m_bSeriesOn, m_pResultsSamples, m_pSingleSample != nullptr, [this](float at) {
    return AddBlockResult(at, PUB_Identifications(m_pSingleSample->identifications), m_pSingleSample->weight,
                          m_pSingleSample->timeStamp, PUB_SampleQuality(*m_pSingleSample));
  });
}

float PDF_Counting_Builder_C::AddBlockApplicationSettings(float y) {
  return AddApplicationSettingsBlock(
      y, true, [this](GeneralBlockInfo_ST& block) { GetBlockCountingApplicationSettings(block); });
}

void PDF_Counting_Builder_C::GetBlockCountingApplicationSettings(GeneralBlockInfo_ST& block) {
  // The settings are kept as raw bytes shared by the applications. Copying them into a local of
  // the matching type avoids reading a struct through a misaligned or wrongly typed pointer.
  APP_PieceCountingData_ST settings;
  std::memcpy(static_cast<void*>(&settings), m_appSettingData.bytes, sizeof settings);
  const APP_CountingReferenceInfo_ST& reference = settings.reference;
  block.lstLinesInfo.push_back({Texts::getText(12106), std::to_string(reference.pieces)});
  block.lstLinesInfo.push_back({Texts::getText(12107), Field(reference.pieceWeight) + " " + UnitName(reference.unit)});

  const APP_TargetTolerancesData_ST& t = *m_targetTolerancesData;
  const std::string inactive = Texts::getText(13050);
  const std::string tolerances = Texts::getText(12087);
  // The rows depend on these branches: three with the target off, four with one symmetric
  // tolerance, five with separate limits. A new row placed after an early return would be missing
  // in the shorter forms.
  if (!t.targetWeightOn) {
    block.lstLinesInfo.push_back({Texts::getText(12050), inactive});
    return;
  }
  block.lstLinesInfo.push_back({Texts::getText(12050), Decimals(t.targetWeight, 0) + " " + UnitName(kPiecesUnit)});
  // A symmetric tolerance is read from its own value and percent flag; the upper and lower fields
  // are not looked at.
  if (t.toleranceSymmetric) {
    block.lstLinesInfo.push_back({"+/-" + tolerances, ToleranceValue(t.tolerance, t.toleranceInPercent)});
    return;
  }
  // Each side has its own switch and its own percent flag, so the upper limit can read in percent
  // while the lower one reads in pieces. A side that is off keeps its row and shows the inactive
  // text.
  block.lstLinesInfo.push_back(
      {"+" + tolerances, t.toleranceUpperOn ? ToleranceValue(t.toleranceUpper, t.toleranceUpperInPercent) : inactive});
  block.lstLinesInfo.push_back(
      {"-" + tolerances, t.toleranceLowOn ? ToleranceValue(t.toleranceLow, t.toleranceLowInPercent) : inactive});
}

void PDF_Counting_Builder_C::AddSectionResultDetailsInfo(std::list<LabelValueLine_ST>& lines,
                                                         const Utilities::WP_WEIGHT_tWeight& weight) {
  AddTareWeight(lines, weight, 3, 0);
  AddGrossWeight(lines, weight, 1, 2);
  AddInfoWeight(lines, weight, 3, 1);
}

float PDF_Counting_Builder_C::AddBlockResultsSamples(float y) { return AddPlainResultsSamples(y, m_pResultsSamples); }

}  // namespace BalanceBusiness
