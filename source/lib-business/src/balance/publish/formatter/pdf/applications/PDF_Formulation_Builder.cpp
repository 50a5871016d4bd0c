/*
 * Draws the summary and the entry list of a formulation and swaps each entry's own values and
 * texts into the sections the base class lays out. AddPdfContent needs the result to be set first;
 * with none it stops after the balance block. FillEntry sends a tare step and a component down
 * different paths and parks the current entry in two member pointers, because the overridden
 * section methods receive a weight but not the entry it belongs to. Those pointers are set just
 * around the calls that need them and are null again afterwards.
 */
#include "balance/publish/formatter/pdf/applications/PDF_Formulation_Builder.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "balance/publish/formatter/PUB_ResultSeries.h"
#include "balance/publish/formatter/pdf/PUB_PdfFormatApplication.h"
#include "balance/publish/formatter/pdf/applications/PDF_BuilderShared.h"
#include "balance/publish/formatter/pdf/utilities/PDF_Element.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatter.h"
#include "common/UTL_Math.h"
#include "common/UTL_Text.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "morvanewrapper/ADP_WeighingParameter.h"
#include "system/SYS_Debug.h"
#include "weighing/WP_WeighingUnit_I.h"
#include "weighing/qz-rpc-client/WP_Weight.h"

namespace BalanceBusiness {

using namespace PdfShared;

namespace {
constexpr const char* kSrc =
    "source/lib-business/src/balance/publish/formatter/pdf/applications/PDF_Formulation_Builder";
// The stored state and entries that the samples block reads when the result carries no list. They
// are the same two items that ItemsOf gives for a formulation.
constexpr uint16_t kState = 51404;
constexpr uint16_t kEntries = 51504;

// The values of an entry's kind field. A kind outside these four gets an empty name and keeps the
// recorded weight.
enum Kind : int32_t { kNet = 0, kGross = 1, kFillUp = 2, kTare = 3 };

using Texts = PUB_PdfFormatApplication_C;
using Rounded = Utilities::WP_WEIGHT_tRoundedWeight;

// A total with the unit text (its blank in front). The application writes its totals
// with the unit already: it is not added a second time.
template <size_t N>
std::string Total(const char (&field)[N], const std::string& unit) {
  // With the unit " g" the text "12.34 g" stays as it is and "12.34" becomes "12.34 g". A unit of
  // one blank, which UnitText gives when there is no unit text, never counts as present.
  const std::string text = Field(field);
  const bool hasUnit =
      unit.size() > 1 && text.size() >= unit.size() && text.compare(text.size() - unit.size(), unit.size(), unit) == 0;
  return hasUnit ? text : text + unit;
}
}  // namespace

PDF_Formulation_Builder_C::PDF_Formulation_Builder_C(PaperSize_E paperSize)
    : PDF_ApplicationBuilder_C(paperSize, APP_TYPE_FORMULATION) {}

PDF_Formulation_Builder_C::~PDF_Formulation_Builder_C() {
  m_pResultsSamples = nullptr;
  m_pSampleInfo = nullptr;
}

float PDF_Formulation_Builder_C::AddPdfContent() {
  float y = AddBlockBalance(0, m_contextualData);
  // The summary and samples blocks dereference the result without a test of their own, so this
  // check has to come before them.
  if (m_pResultsSamples == nullptr) {
    Log(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "m_pResultsSamples == nullptr, function: %s", "AddPdfContent");
    return y;
  }
  y = AddBlockSeriesIdentifications(y, &m_pResultsSamples->series);
  y = AddBlockResultsSummary(y);
  return AddBlockResultsSamples(y);
}

float PDF_Formulation_Builder_C::AddBlockResultsSummary(float y) {
  const PUB_FormulationResultData_ST& r = *m_pResultsSamples;
  const std::string unit = UnitText(1);
  GeneralBlockInfo_ST block;
  block.title = Texts::getText(12125);
  block.lstLinesInfo.push_back({Texts::getText(13000), std::to_string(r.componentCount)});
  // Compared with UTL_CompEQ because the total is a floating point sum. With no tare one total is
  // enough; otherwise the net total always appears, and the tare and gross totals follow when the
  // report flag asks for them.
  if (Utilities::UTL_CompEQ(r.totalTare, 0)) {
    // Nothing tared: the net total is the gross total.
    block.lstLinesInfo.push_back({Texts::getText(12127), Total(r.netTotal, unit)});
  } else {
    block.lstLinesInfo.push_back({Texts::getText(12126), Total(r.netTotal, unit)});
    if (ReportFlag(PUB_REPORT_TARE_GROSS_WEIGHT_ON)) {
      block.lstLinesInfo.push_back({Texts::getText(12128), Total(r.tareTotal, unit)});
      block.lstLinesInfo.push_back({Texts::getText(12127), Total(r.grossTotal, unit)});
    }
  }
  // A y of 0 means that nothing has been drawn yet, so the block starts at the first position
  // instead of a gap below the previous one. Positions fall towards the foot of the page, hence
  // the subtraction.
  return m_pdfDoc->addResultsSummaryBlock(block, y != 0 ? y - kLargeGap : kFirstBlock);
}

float PDF_Formulation_Builder_C::AddBlockResultsSamples(float y) {
  y = y != 0 ? y - kSmallGap : kFirstBlock;
  const auto draw = [this](const FormulationResultInfo_ST& item, float at) {
    return m_pdfDoc->addResultsSamplesBlock(item, at);
  };
  const auto* list = PUB_ResultSamples<ADP_FormulationSamples_ST>(m_pResultsSamples->components);
  if (list != nullptr) {
    // Caps the count before the list is indexed: a count of 2500 draws 1998 entries, and a count
    // of 0 draws none and leaves y where the gap put it.
    const uint16_t count = std::min(m_pResultsSamples->componentCount, kMaxEntries);
    for (uint16_t i = 0; i < count; ++i) {
      FormulationResultInfo_ST item;
      FillEntry(item, list[i], i);
      // Set after FillEntry, which resets the flag to false.
      item.isLastItem = i + 1 == count;
      y = draw(item, y);
    }
    return y;
  }
  // No list: the stored entries while the formulation is open. Their tare and gross
  // texts are not kept, so the components cannot be shown with their details.
  std::optional<FormulationResultInfo_ST> pending;
  (void)PUB_ForEachSeriesSample<ADP_FormulationSamples_ST>(
      nullptr, 0, {kState, kEntries}, [&](const ADP_FormulationSamples_ST& entry, uint16_t index) {
        // A component ends the walk and is not drawn. For the stored entries tare, tare, net, the
        // first tare is drawn when the second arrives, the second is drawn after the walk as the
        // last item, and the net entry is left out.
        if (entry.kind != kTare) {
          Log(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL,
              "nullptr == m_result.formulationResult.resultList, function: %s", "AddBlockResultsSamples");
          return false;
        }
        // Drawing runs one entry behind the walk, because whether an entry is the last one is
        // known only when the next one arrives or the walk ends.
        if (pending) y = draw(*pending, y);
        // Builds a fresh item in place of the drawn one, so no lines of the previous entry remain
        // in its lists.
        pending.emplace();
        FillEntry(*pending, entry, index);
        return true;
      });
  if (pending) {
    // The last entry drawn closes the section.
    pending->isLastItem = true;
    y = draw(*pending, y);
  }
  return y;
}

// Fills one item from one entry. A tare step gets its result line alone, so its identifications,
// quality and detail lists stay empty; a component gets all of them.
void PDF_Formulation_Builder_C::FillEntry(FormulationResultInfo_ST& item, const ADP_FormulationSamples_ST& entry,
                                          uint16_t index) {
  item.title = Texts::getText(12091);
  item.showTitle = index == 0;
  item.isLastItem = false;
  item.itemNumber = entry.number;
  // Has to be set before the sections below, which take the kind and the values from it.
  m_pSampleInfo = &entry;
  if (entry.kind == kTare) {
    AddSectionTareWeight(item.result, entry.weight, entry.clock);
  } else {
    AddSectionIDLabelTypeSample(item.sampleIds, entry.ids, false);
    AddSectionNetWeightGrossWeight(item.result, entry.weight, entry.clock);
    AddSectionQualityInfo(item.qualityInfo,
                          PUB_QualityInfo_ST{entry.resultState, entry.levelState, entry.brevoltState, 0});
    // Tells AddTareWeight and AddGrossWeight which entry's texts to print. While it is null they
    // add no row.
    m_currentResultEntry = &entry;
    AddSectionResultDetailsInfo(item.resultDetails, entry.weight);
    m_currentResultEntry = nullptr;
  }
  // Cleared so that no pointer to the entry outlives this call.
  m_pSampleInfo = nullptr;
}

// Entry values are divided by this factor to get grams. With a factor of 2 units per gram an entry
// of 10 becomes 5 g. A factor of 0 is replaced by 1, which keeps the division defined and leaves
// the value unchanged.
double PDF_Formulation_Builder_C::MainUnitFactor() {
  const double factor =
      PlatformCore::WP_WeighingUnit_I::GetUnitFactor(PlatformCore::WP_WeighingUnit_I::GetActiveUnit(1));
  return factor != 0 ? factor : 1.0;
}

std::string PDF_Formulation_Builder_C::GetSectionNameNetWeightGrossWeight(const Utilities::WP_WEIGHT_tWeight&) {
  // The name depends on the entry's kind and not on the weight, so without a current entry there
  // is nothing to name and the text stays empty.
  if (m_pSampleInfo == nullptr) {
    Log(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "nullptr == m_pSampleInfo, func: %s",
        "GetSectionNameNetWeightGrossWeight");
    return std::string();
  }
  switch (m_pSampleInfo->kind) {
    case kNet:
      return Texts::getText(12088);
    case kGross:
      return Texts::getText(12048);
    case kFillUp:
      return Texts::getText(12146);
    case kTare:
      return Texts::getText(12049);
    default:
      return std::string();
  }
}

void PDF_Formulation_Builder_C::AddSectionNetWeightGrossWeight(WeightInfo_ST& line,
                                                               const Utilities::WP_WEIGHT_tWeight& weight,
                                                               const Utilities::SYS_Clock_ST& clock) {
  if (m_pSampleInfo == nullptr) {
    Log(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "nullptr == m_pSampleInfo, func: %s",
        "AddSectionNetWeightGrossWeight");
    return;
  }
  const ADP_FormulationSamples_ST& entry = *m_pSampleInfo;
  line.name = GetSectionNameNetWeightGrossWeight(weight);
  line.dateTime = GetSectionDateTime(clock);
  // The entry's own value in grams in place of the weight the balance showed; the copy
  // keeps the record's seal, which says whether it was stable.
  Utilities::WP_WEIGHT_tWeight copy = weight;
  // Checked on the untouched weight, before any value in the copy changes. A weight that carried
  // no valid seal gets none below either.
  const bool sealed = Utilities::WP_WEIGHT_VerifySeal(weight);
  const double f = MainUnitFactor();
  // Selection 1 makes GetSectionValue show the net value. That is why the gross value of a gross
  // entry is also written to netWeight.
  Utilities::WP_WEIGHT_tValSelection selection = 1;
  switch (entry.kind) {
    case kNet:
      copy.netWeight = entry.net / f;
      break;
    case kGross:
      copy.netWeight = entry.gross / f;
      break;
    case kFillUp:
      // A fill-up shows its net when that is valid and its gross otherwise: with net 20, gross 30
      // and a factor of 1 it shows 20, or 30 when netValid is 0.
      copy.netWeight = (entry.netValid != 0 ? entry.net : entry.gross) / f;
      break;
    case kTare:
      copy.tareWeight = entry.tare / f;
      selection = 0;
      break;
    default:
      break;
  }
  // Sealed after the value was replaced, so that the seal fits the new content; GetSectionValue
  // then judges stability on this copy.
  if (sealed) Utilities::WP_WEIGHT_Seal(copy);
  line.value = GetSectionValue(copy, 1, selection);
}

// Follows the same steps as the component value: verify the seal, replace the value, seal again.
// It fills tareWeight and shows it with selection 0. Without a current entry the tare of the
// weight itself is shown.
void PDF_Formulation_Builder_C::AddSectionTareWeight(WeightInfo_ST& line, const Utilities::WP_WEIGHT_tWeight& weight,
                                                     const Utilities::SYS_Clock_ST& clock) {
  line.name = Texts::getText(12049);
  line.dateTime = GetSectionDateTime(clock);
  Utilities::WP_WEIGHT_tWeight copy = weight;
  const bool sealed = Utilities::WP_WEIGHT_VerifySeal(weight);
  if (m_pSampleInfo != nullptr) copy.tareWeight = m_pSampleInfo->tare / MainUnitFactor();
  if (sealed) Utilities::WP_WEIGHT_Seal(copy);
  line.value = GetSectionValue(copy, 1, 0);
}

bool PDF_Formulation_Builder_C::SplitWeightText(const std::string& text, std::string& number, std::string& unit) {
  std::vector<std::string> pieces;
  Stringsplit_ByChar(text, ' ', pieces);
  if (pieces.size() == 2 || pieces.size() == 3) {
    // Counting from the end covers both forms: "12.3 g" gives 12.3 and g, and so does "D 12.3 g".
    number = pieces[pieces.size() - 2];
    unit = pieces.back();
    return true;
  }
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "listString.size() is invaild: %d",
                               static_cast<int>(pieces.size()));
  return false;
}

void PDF_Formulation_Builder_C::AddTareWeight(std::list<LabelValueLine_ST>& lines,
                                              const Utilities::WP_WEIGHT_tWeight& weight,
                                              Utilities::WP_UNIT_tUnitSelection unitSelection,
                                              Utilities::WP_WEIGHT_tValSelection valueSelection) {
  // The row needs the report flag, a current entry and a tare that the entry marks as valid.
  if (!ReportFlag(PUB_REPORT_TARE_GROSS_WEIGHT_ON) || m_currentResultEntry == nullptr ||
      m_currentResultEntry->tareValid == 0)
    return;
  // Converted for its legal-for-trade mode only: the value is the application's text.
  Rounded rounded{};
  (void)ADP_WeighingParameter_I::ConvertWeightToActualUnit(weight, rounded, unitSelection, valueSelection);
  const std::string text = Field(m_currentResultEntry->tareText);
  std::string value = text;
  if (m_bApproved && m_bShowApprovedBrackets) {
    m_approvedDigit = ADP_SystemParameter_I::GetApprovedDigit(static_cast<int32_t>(rounded.lftMode));
    // The text is split only when brackets will be drawn. With a digit count of 0 it goes out
    // unchanged, and a text that does not split then still gets its row.
    if (m_approvedDigit != 0) {
      std::string number;
      std::string unit;
      if (!SplitWeightText(text, number, unit)) return;
      value = PUB_PrinterFormatter_C::AddApprovedBrackets("", number, " " + unit, m_approvedDigit);
    }
  }
  lines.push_back({Texts::getText(12049), value});
}

void PDF_Formulation_Builder_C::AddGrossWeight(std::list<LabelValueLine_ST>& lines,
                                               const Utilities::WP_WEIGHT_tWeight& weight,
                                               Utilities::WP_UNIT_tUnitSelection unitSelection,
                                               Utilities::WP_WEIGHT_tValSelection valueSelection) {
  const ADP_FormulationSamples_ST* entry = m_currentResultEntry;
  // Net, tare and gross must all be valid. A component without a valid tare therefore shows no
  // gross row in its details.
  if (!ReportFlag(PUB_REPORT_TARE_GROSS_WEIGHT_ON) || entry == nullptr || entry->netValid == 0 ||
      entry->tareValid == 0 || entry->grossValid == 0)
    return;
  // The conversion serves the lookup of the approved digit; the printed number comes from
  // grossText.
  Rounded rounded{};
  (void)ADP_WeighingParameter_I::ConvertWeightToActualUnit(weight, rounded, unitSelection, valueSelection);
  const std::string text = Field(entry->grossText);
  std::string value = text;
  if (m_bApproved && m_bShowApprovedBrackets) {
    // The text is split before the digit count is known: a text that does not split
    // gives no row even where no brackets would be drawn.
    std::string number;
    std::string unit;
    if (!SplitWeightText(text, number, unit)) return;
    m_approvedDigit = ADP_SystemParameter_I::GetApprovedDigit(static_cast<int32_t>(rounded.lftMode));
    if (m_approvedDigit != 0)
      value = PUB_PrinterFormatter_C::AddApprovedBrackets("", number, " " + unit, m_approvedDigit);
  }
  lines.push_back({Texts::getText(12048), value});
}

}  // namespace BalanceBusiness
