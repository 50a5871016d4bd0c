// The report lines of the document: result, tolerance and excluded lines, label/value,
// detail and quality lines, sample identifications and difference lines, each group
// with its page-break rule.

#include <algorithm>
#include <utility>

#include "balance/publish/formatter/pdf/utilities/PDF_Element.h"

namespace BalanceBusiness {

namespace {
constexpr float kSize = 9.0f;
// Measuring and drawing share this step; rows spaced by any other value would no longer fit the
// result of groupHeight.
constexpr float kStep = 3.75f;      // from one line to the next
constexpr float kFirstStep = 4.5f;  // from the given y to a group's first baseline
constexpr float kOneLine = 7.0f;    // the height of a one-line group
// On a new page the item number stands at this height, and the first baseline is one kFirstStep
// lower: 241.5 - 4.5 = 237. The two constants have to be moved together.
constexpr float kNewPageTitle = 241.5f;
constexpr float kNewPageFirst = 237.0f;
constexpr float kRight = 176.0f;
// Leaves 4 free before the values: labels start at 22 and may reach 70 with values from 74, or
// start at 30 and may reach 78 with values from 82.
constexpr float kLabelWidth = 48.0f;  // identification labels, broken between characters
constexpr float kIdValueWidth = 102.0f;
// Series content is indented by 8, so the value column is 8 narrower and both variants end at
// kRight: 74 + 102 = 176 and 82 + 94 = 176.
constexpr float kIdValueWidthOn = 94.0f;
// Keeps the quality values 8 clear of the detail labels: 74 + 34 = 108 before 116, and in a series
// 82 + 32 = 114 before 122.
constexpr float kQualityWidth = 34.0f;  // quality values beside the details, broken between words
constexpr float kQualityWidthOn = 32.0f;
}  // namespace

// Gives the distance from the y a group starts at to the rule below it. One line needs 7.0, and
// four need 3 * 3.75 + 4.5 + 2.5 = 18.25.
float PDF_Element_I::groupHeight(size_t lines) {
  // The count is converted before 1 is subtracted; in size_t a count of 0 would wrap round to a
  // huge number, whereas here it gives 3.25.
  return (static_cast<float>(lines) - 1.0f) * kStep + kFirstStep + 2.5f;
}

// Every group that can change the page begins here. The whole group is tested at once, so its
// lines stay together, and the result is the baseline of its first line, not the y of a rule.
float PDF_Element_I::startGroup(const std::string& title, Item item, float y, float height) {
  // With y = 200 and a height of 14.5 the lower edge tested is 185.5; if that fits, the first
  // baseline is 195.5.
  if (!isNeededToChangePage(y - height)) return y - kFirstStep;
  (void)changePage(title);
  // A series item continued on a new page gets its number again, so its remaining groups can still
  // be told apart from those of other items.
  if (item) addResultsItemLeftNumber(std::to_string(*item), kNewPageTitle);
  return kNewPageFirst;
}

// Draws name, time and value on one baseline and returns it even when all three are empty, so the
// callers' spacing does not depend on the texts.
float PDF_Element_I::resultLine(const std::string& title, Item item, const WeightInfo_ST& line, bool bold, float y) {
  const float base = startGroup(title, item, y, kOneLine);
  const float x = item ? 30.0f : 22.0f;
  // Only the name and the value follow the bold flag; the time is drawn in the regular font in
  // either case.
  HPDF_Font strong = bold ? m_boldFont : m_regularFont;
  if (!line.name.empty()) m_pdfUtils.drawText(textArea(x, base, line.name), strong, kSize, PDFColor_Black);
  if (!line.dateTime.empty())
    m_pdfUtils.drawText(textArea(x + 52.0f, base, line.dateTime), m_regularFont, kSize, PDFColor_Black);
  // The right edge is the same with and without an item; only the left side is indented in a
  // series.
  if (!line.value.empty()) drawRightAligned(line.value, strong, kSize, kRight, base);
  return base;
}

// The four public variants differ only in the item and the weight: the main lines are bold, the
// addition lines regular.
float PDF_Element_I::addMainResultLineSeriesOFF(const std::string& title, const WeightInfo_ST& line, float y) {
  return resultLine(title, std::nullopt, line, true, y);
}

float PDF_Element_I::addMainResultLineSeriesON(const std::string& title, uint32_t item, const WeightInfo_ST& line,
                                               float y) {
  return resultLine(title, item, line, true, y);
}

float PDF_Element_I::addMainResultLineAdditionSeriesOFF(const std::string& title, const WeightInfo_ST& line, float y) {
  return resultLine(title, std::nullopt, line, false, y);
}

float PDF_Element_I::addMainResultLineAdditionSeriesON(const std::string& title, uint32_t item,
                                                       const WeightInfo_ST& line, float y) {
  return resultLine(title, item, line, false, y);
}

// Weight and colour come from the line itself, so the evaluation of the tolerance has to be
// complete before this call.
float PDF_Element_I::toleranceLine(const std::string& title, Item item, const CheckWeighingToleranceInfo_ST& line,
                                   float y) {
  const float base = startGroup(title, item, y, kOneLine);
  if (!line.text.empty())
    m_pdfUtils.drawText(textArea(item ? 30.0f : 22.0f, base, line.text), line.isBold ? m_boldFont : m_regularFont,
                        kSize, fontColor(line.fontColorIndex));
  return base;
}

float PDF_Element_I::addCheckWeighingToleranceInfoLineSeriesOFF(const std::string& title,
                                                                const CheckWeighingToleranceInfo_ST& line, float y) {
  return toleranceLine(title, std::nullopt, line, y);
}

float PDF_Element_I::addCheckWeighingToleranceInfoLineSeriesON(const std::string& title, uint32_t item,
                                                               const CheckWeighingToleranceInfo_ST& line, float y) {
  return toleranceLine(title, item, line, y);
}

float PDF_Element_I::addExcludedFromStatisticsLineSeriesON(const std::string& title, uint32_t item,
                                                           const std::string& text, float y) {
  const float base = startGroup(title, item, y, kOneLine);
  // The x is fixed at 30 because an excluded line always belongs to an item; grey sets it apart
  // from the black result text.
  if (!text.empty()) m_pdfUtils.drawText(textArea(30.0f, base, text), m_boldFont, kSize, PDFColor_Grey);
  return base;
}

// Makes no page test and draws no title: y is already the first baseline, and the caller must have
// checked that the lines fit.
float PDF_Element_I::addLabelValueLines(const std::list<LabelValueLine_ST>& lines, float y) {
  std::vector<FMT_PDFTextArea_C> areas;
  // Starting one step too high lets the loop step down before each line, so base ends on the last
  // line drawn. For an empty list the result is y + 3.75, above the start, which is why the
  // callers skip empty lists.
  float base = y + kStep;
  for (const LabelValueLine_ST& line : lines) {
    base -= kStep;
    if (!line.label.empty()) areas.push_back(textArea(22.0f, base, line.label));
    if (!line.value.empty()) areas.push_back(textArea(74.0f, base, line.value));
  }
  // All texts share one font and colour and can go out in one call; an empty batch is not sent.
  if (!areas.empty()) m_pdfUtils.drawTexts(std::move(areas), m_regularFont, kSize, PDFColor_Black);
  return base;
}

// Works like addLabelValueLines, but the values end at kRight. The label position is a parameter
// because the statistics start at the left margin and the result details in the right half.
float PDF_Element_I::labelRightValueLines(const std::list<LabelValueLine_ST>& lines, float labelX, float y) {
  std::vector<FMT_PDFTextArea_C> areas;
  float base = y + kStep;
  for (const LabelValueLine_ST& line : lines) {
    base -= kStep;
    if (!line.label.empty()) areas.push_back(textArea(labelX, base, line.label));
    if (!line.value.empty()) {
      // The start depends on the width of the text, so it has to be measured with the same font
      // and size that drawTexts uses below.
      const float x = rightAligned(line.value, m_regularFont, kSize, kRight);
      areas.push_back(textArea(x, base, line.value));
    }
  }
  if (!areas.empty()) m_pdfUtils.drawTexts(std::move(areas), m_regularFont, kSize, PDFColor_Black);
  return base;
}

float PDF_Element_I::addResultDetailsInfoLinesSeriesOFF(const std::list<LabelValueLine_ST>& lines, float y) {
  return labelRightValueLines(lines, 116.0f, y);
}

float PDF_Element_I::addResultDetailsInfoLinesSeriesON(const std::list<LabelValueLine_ST>& lines, float y) {
  return labelRightValueLines(lines, 122.0f, y);
}

// Each value may take several rows while its label stays on the first. The result is the baseline
// of the last row, from which the callers place the rule or compare it with the details.
float PDF_Element_I::qualityLines(const std::list<LabelValueRichLine_ST>& lines, bool wrap, bool on, float y) {
  const float labelX = on ? 30.0f : 22.0f;
  const float valueX = on ? 82.0f : 74.0f;
  float base = y;
  float last = y + kStep;
  for (const LabelValueRichLine_ST& line : lines) {
    if (!line.label.empty())
      m_pdfUtils.drawText(textArea(labelX, base, line.label), m_regularFont, kSize, PDFColor_Black);
    // Without wrapping there is exactly one piece, even for an empty value, so the line still
    // takes one row.
    const std::vector<std::string> pieces =
        wrap ? wrapWords(line.value, on ? kQualityWidthOn : kQualityWidth) : std::vector<std::string>{line.value};
    std::vector<FMT_PDFTextArea_C> areas;
    float piece = base;
    for (const std::string& text : pieces) {
      if (!text.empty()) areas.push_back(textArea(valueX, piece, text));
      // A value in three pieces from base 200 takes 200, 196.25 and 192.5; last is then 192.5 and
      // the next label starts at 188.75, clear of the wrapped text.
      last = piece;
      piece -= kStep;
    }
    // Sent line by line, since each value can have its own colour, whereas the labels are black.
    if (!areas.empty()) m_pdfUtils.drawTexts(std::move(areas), m_regularFont, kSize, fontColor(line.fontColorIndex));
    base = last - kStep;
  }
  return last;
}

float PDF_Element_I::addQualityInfoLinesSeriesOFF(const std::list<LabelValueRichLine_ST>& lines, bool wrap, float y) {
  return qualityLines(lines, wrap, false, y);
}

float PDF_Element_I::addQualityInfoLinesSeriesON(const std::list<LabelValueRichLine_ST>& lines, bool wrap, float y) {
  return qualityLines(lines, wrap, true, y);
}

// Must make the same choices as qualityAndDetails: the values are wrapped only when both lists
// have lines, and a list standing alone counts one row per line.
float PDF_Element_I::qualityAndDetailsHeight(const std::list<LabelValueRichLine_ST>& quality,
                                             const std::list<LabelValueLine_ST>& details, bool on) {
  if (quality.empty() && details.empty()) return 0.0f;
  if (quality.empty()) return groupHeight(details.size());
  if (details.empty()) return groupHeight(quality.size());
  // Beside the details the quality values are wrapped into their narrow column.
  size_t pieces = 0;
  for (const LabelValueRichLine_ST& line : quality)
    pieces += wrapWords(line.value, on ? kQualityWidthOn : kQualityWidth).size();
  // The two columns stand side by side, so the taller one counts and not the sum. Three quality
  // rows need 14.5 and four details 18.25, which gives 18.25.
  return std::max(groupHeight(pieces), groupHeight(details.size()));
}

float PDF_Element_I::calculateQualityAndResultDetailsInfoSectionHeightSeriesOFF(
    const std::list<LabelValueRichLine_ST>& quality, const std::list<LabelValueLine_ST>& details) {
  return qualityAndDetailsHeight(quality, details, false);
}

float PDF_Element_I::calculateQualityAndResultDetailsInfoSectionHeightSeriesON(
    const std::list<LabelValueRichLine_ST>& quality, const std::list<LabelValueLine_ST>& details) {
  return qualityAndDetailsHeight(quality, details, true);
}

float PDF_Element_I::qualityAndDetails(const std::string& title, Item item,
                                       const std::list<LabelValueRichLine_ST>& quality,
                                       const std::list<LabelValueLine_ST>& details, float y) {
  const bool on = item.has_value();
  // Both columns start from this one baseline, so the page is decided for the pair and neither can
  // move to the next page without the other.
  const float first = startGroup(title, item, y, qualityAndDetailsHeight(quality, details, on));
  float lowest = first;
  // The wrap flag is the same condition under which the height was measured from wrapped pieces;
  // with no details beside them the values may use the free space to the right.
  if (!quality.empty()) lowest = qualityLines(quality, !details.empty(), on, first);
  if (!details.empty()) {
    const float last = labelRightValueLines(details, on ? 122.0f : 116.0f, first);
    // The lower baseline is the smaller y. From y = 200 both columns start at 195.5; three quality
    // rows end at 188 and four details at 184.25, so the group ends at 184.25.
    lowest = quality.empty() ? last : std::min(lowest, last);
    if (on)
      addSectionIntermediateVerticalDividingLineSeriesON(first + 2.0f, lowest);
    else
      addSectionIntermediateVerticalDividingLineSeriesOFF(first + 2.0f, lowest);
  }
  return lowest;
}

float PDF_Element_I::addSampleQualityAndResultDetailsInfoLinesSeriesOFF(const std::string& title,
                                                                        const std::list<LabelValueRichLine_ST>& quality,
                                                                        const std::list<LabelValueLine_ST>& details,
                                                                        float y) {
  return qualityAndDetails(title, std::nullopt, quality, details, y);
}

float PDF_Element_I::addSampleQualityAndResultDetailsInfoLinesSeriesON(const std::string& title, uint32_t item,
                                                                       const std::list<LabelValueRichLine_ST>& quality,
                                                                       const std::list<LabelValueLine_ST>& details,
                                                                       float y) {
  return qualityAndDetails(title, item, quality, details, y);
}

// Every row drawn counts: a line takes as many rows as the longer of its label and
// value, so a two-piece label beside a one-piece value and a one-piece label beside a
// three-piece value need five rows, not the larger of the three labels and four values.
size_t PDF_Element_I::identificationRows(const std::list<LabelValueLine_ST>& lines, float valueWidth) {
  // The wrapping here has to use the same two widths as identificationLines, or the rows reserved
  // would differ from the rows drawn.
  size_t rows = 0;
  for (const LabelValueLine_ST& line : lines)
    rows += std::max(wrapCharacters(line.label, kLabelWidth).size(), wrapCharacters(line.value, valueWidth).size());
  return rows;
}

// The two public heights differ only in the value width; the narrower series column can break a
// value into more rows, so they are not interchangeable.
float PDF_Element_I::calculateSampleIDSectionHeightSeriesOFF(const std::list<LabelValueLine_ST>& lines) {
  return groupHeight(identificationRows(lines, kIdValueWidth));
}

float PDF_Element_I::calculateSampleIDSectionHeightSeriesON(const std::list<LabelValueLine_ST>& lines) {
  return groupHeight(identificationRows(lines, kIdValueWidthOn));
}

// Draws from a first baseline already decided and makes no page test itself. The widths and
// columns come from the caller, so sample and series identifications share the code.
float PDF_Element_I::identificationLines(const std::list<LabelValueLine_ST>& lines, float labelX, float valueX,
                                         float valueWidth, float first) {
  std::vector<FMT_PDFTextArea_C> areas;
  float base = first;
  float lowest = first + kStep;
  for (const LabelValueLine_ST& line : lines) {
    lowest = base;
    // Places one column of pieces downwards from base and lowers lowest if it reaches further. It
    // reads base by reference, so base must not move until both label and value are placed.
    const auto place = [&](const std::vector<std::string>& pieces, float x) {
      float piece = base;
      for (const std::string& text : pieces) {
        // An empty piece is not drawn but still takes its row, as it does in the measured height.
        if (!text.empty()) areas.push_back(textArea(x, piece, text));
        lowest = std::min(lowest, piece);
        piece -= kStep;
      }
    };
    place(wrapCharacters(line.label, kLabelWidth), labelX);
    place(wrapCharacters(line.value, valueWidth), valueX);
    // The next line starts below the longer of the two columns. A two-piece label from 200 ends at
    // 196.25, so the next line starts at 192.5; with a three-piece value it ends at 185, five rows
    // in all.
    base = lowest - kStep;
  }
  if (!areas.empty()) m_pdfUtils.drawTexts(std::move(areas), m_regularFont, kSize, PDFColor_Black);
  return lowest;
}

float PDF_Element_I::sampleIdLines(const std::string& title, Item item, const std::list<LabelValueLine_ST>& lines,
                                   float y) {
  // The height and the drawing below choose their width by the same item test; mixing the two
  // variants would break the match between them.
  const float height =
      item ? calculateSampleIDSectionHeightSeriesON(lines) : calculateSampleIDSectionHeightSeriesOFF(lines);
  const float first = startGroup(title, item, y, height);
  return item ? identificationLines(lines, 30.0f, 82.0f, kIdValueWidthOn, first)
              : identificationLines(lines, 22.0f, 74.0f, kIdValueWidth, first);
}

float PDF_Element_I::addSampleIDLinesSeriesOFF(const std::string& title, const std::list<LabelValueLine_ST>& lines,
                                               float y) {
  return sampleIdLines(title, std::nullopt, lines, y);
}

float PDF_Element_I::addSampleIDLinesSeriesON(const std::string& title, uint32_t item,
                                              const std::list<LabelValueLine_ST>& lines, float y) {
  return sampleIdLines(title, item, lines, y);
}

// Emphasises the first line in bold and lists the others in the regular font, all kept together on
// one page.
float PDF_Element_I::backWeighingDifferences(const std::string& title, Item item,
                                             const std::list<LabelValueLine_ST>& lines, float y) {
  const float first = startGroup(title, item, y, calculateDifferenceSectionHeight(lines));
  const float labelX = item ? 30.0f : 22.0f;
  // The two fonts need separate batches, because one drawTexts call takes a single font for all
  // its texts.
  std::vector<FMT_PDFTextArea_C> bold;
  std::vector<FMT_PDFTextArea_C> regular;
  float base = first;
  float last = first;
  bool isFirst = true;
  for (const LabelValueLine_ST& line : lines) {
    std::vector<FMT_PDFTextArea_C>& areas = isFirst ? bold : regular;
    HPDF_Font font = isFirst ? m_boldFont : m_regularFont;
    if (!line.label.empty()) areas.push_back(textArea(labelX, base, line.label));
    // Bold and regular text differ in width, so the first value has to be measured in bold to end
    // at the same edge as those below it.
    if (!line.value.empty()) areas.push_back(textArea(rightAligned(line.value, font, kSize, kRight), base, line.value));
    // Kept apart from base, which is already one step further down when the loop ends.
    last = base;
    base -= kStep;
    isFirst = false;
  }
  if (!bold.empty()) m_pdfUtils.drawTexts(std::move(bold), m_boldFont, kSize, PDFColor_Black);
  if (!regular.empty()) m_pdfUtils.drawTexts(std::move(regular), m_regularFont, kSize, PDFColor_Black);
  return last;
}

float PDF_Element_I::addBackWeighingDifferenceLinesSeriesOFF(const std::string& title,
                                                             const std::list<LabelValueLine_ST>& lines, float y) {
  return backWeighingDifferences(title, std::nullopt, lines, y);
}

float PDF_Element_I::addBackWeighingDifferenceLinesSeriesON(const std::string& title, uint32_t item,
                                                            const std::list<LabelValueLine_ST>& lines, float y) {
  return backWeighingDifferences(title, item, lines, y);
}

float PDF_Element_I::addDifferentialWeighingDifferenceLinesSeriesON(const std::string& title, uint32_t item,
                                                                    const std::list<LabelThreeValueLine_ST>& lines,
                                                                    float y) {
  const float first = startGroup(title, item, y, calculateDifferenceSectionHeight(lines));
  // The page may already have changed at this point, so the new first baseline is returned and not
  // y. The empty test must come first, since front() is not valid on an empty list.
  if (lines.empty() || lines.front().value1.empty()) return first;
  // The first line decides how many value columns every line has.
  static constexpr float kOne[] = {176.0f};
  // The columns end 32.5 apart and are filled up to the right edge, so with fewer values the free
  // space lies beside the labels.
  static constexpr float kTwo[] = {143.5f, 176.0f};
  static constexpr float kThree[] = {111.0f, 143.5f, 176.0f};
  const LabelThreeValueLine_ST& head = lines.front();
  // The values are tested from the left: an empty second value means one column, even if a third
  // one is set. A first line with two values gives the ends 143.5 and 176.
  const float* ends = head.value2.empty() ? kOne : head.value3.empty() ? kTwo : kThree;
  const size_t columns = head.value2.empty() ? 1 : head.value3.empty() ? 2 : 3;
  std::vector<FMT_PDFTextArea_C> bold;
  std::vector<FMT_PDFTextArea_C> regular;
  float base = first;
  float last = first;
  bool isFirst = true;
  for (const LabelThreeValueLine_ST& line : lines) {
    std::vector<FMT_PDFTextArea_C>& areas = isFirst ? bold : regular;
    HPDF_Font font = isFirst ? m_boldFont : m_regularFont;
    if (!line.label.empty()) areas.push_back(textArea(30.0f, base, line.label));
    const std::string* values[] = {&line.value1, &line.value2, &line.value3};
    // Columns beyond the number set by the first line are not drawn, so a third value in a later
    // line is left out when the first line has only two.
    for (size_t k = 0; k < columns; ++k) {
      const std::string& value = *values[k];
      // A gap in a later line leaves its column blank and does not shift the next value, because
      // each end belongs to the index k.
      if (value.empty()) continue;
      areas.push_back(textArea(rightAligned(value, font, kSize, ends[k]), base, value));
    }
    last = base;
    base -= kStep;
    isFirst = false;
  }
  if (!bold.empty()) m_pdfUtils.drawTexts(std::move(bold), m_boldFont, kSize, PDFColor_Black);
  if (!regular.empty()) m_pdfUtils.drawTexts(std::move(regular), m_regularFont, kSize, PDFColor_Black);
  return last;
}

}  // namespace BalanceBusiness
