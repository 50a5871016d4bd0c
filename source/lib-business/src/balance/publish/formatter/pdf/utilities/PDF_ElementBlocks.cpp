// The report blocks of the document: the simple blocks (balance, settings, statistics,
// summary, series identifications), the single results and the items of a series,
// composed of the section furniture and the line groups.

#include "balance/publish/formatter/pdf/utilities/PDF_Element.h"

namespace BalanceBusiness {

namespace {
// groupHeight ends with the same 2.5, so changing this gap alone would make the measured heights
// disagree with the space the blocks really use.
constexpr float kGap = 2.5f;  // from a group's last baseline to the rule below it
// Equals groupHeight(1): 4.5 down to the baseline plus 2.5 to the rule. It must match the height
// that the one-line groups pass to startGroup, because the heads use it to foresee that group's
// page decision.
constexpr float kOneLine = 7.0f;
}  // namespace

// The test is whether an item is present, not what its number is: item 0 would still take the
// series rule, and std::nullopt selects the rule of a single result.
void PDF_Element_I::blackRule(Item item, float y) {
  if (item)
    addSectionBottomDividingLineSeriesON(y);
  else
    addSectionBottomDividingLineSeriesOFF(y);
}

// Separates a result from its own quality and detail lines, while blackRule separates whole
// groups; both choose their variant by the presence of an item.
void PDF_Element_I::greyRule(Item item, float y) {
  if (item)
    addSectionIntermediateDividingLineSeriesON(y);
  else
    addSectionIntermediateDividingLineSeriesOFF(y);
}

// A simple block has no page break of its own in its lines: measured whole, it either
// fits below y or goes to the top of a new page, so no text of it runs into the footer.
float PDF_Element_I::startSimpleBlock(const std::string& title, float y, float height) {
  // y falls towards the foot of the page, so y - height is the lower edge of the block. The height
  // has to cover everything the caller draws afterwards, since those lines make no further page
  // test.
  if (isNeededToChangePage(y - height)) return changePage(title);
  // The title is drawn here only when the block stays on this page; otherwise changePage receives
  // it, and its returned y replaces the caller's.
  addSectionTitleAndDividingLine(title, y);
  return y;
}

// Draws up to two groups under one title. With both lists empty y comes back unchanged, so the
// block leaves neither a title nor a gap.
float PDF_Element_I::addBalanceInfoBlock(const BalanceInfo_ST& block, float y) {
  if (block.identificationLines.empty() && block.qualityLines.empty()) return y;
  float height = 0.0f;
  // An empty list must be left out of the sum: groupHeight(0) is 3.25, not 0, and would reserve
  // space that the drawing loop below never uses.
  for (const auto* lines : {&block.identificationLines, &block.qualityLines})
    if (!lines->empty()) height += groupHeight(lines->size());
  y = startSimpleBlock(block.title, y, height);
  for (const auto* lines : {&block.identificationLines, &block.qualityLines}) {
    if (lines->empty()) continue;
    // Three lines from y = 200 have their baselines at 195.5, 191.75 and 188, and the rule lies at
    // 185.5. That is 200 - groupHeight(3) = 200 - 14.5, so the drawing uses exactly the height
    // measured.
    y = addLabelValueLines(*lines, y - 4.5f) - kGap;
    blackRule(std::nullopt, y);
  }
  return y;
}

// One row per line is measured and drawn, because addLabelValueLines does not wrap; a long value
// therefore never changes the height.
float PDF_Element_I::addAppSettingsBlock(const GeneralBlockInfo_ST& block, float y) {
  if (block.lstLinesInfo.empty()) return y;
  y = startSimpleBlock(block.title, y, groupHeight(block.lstLinesInfo.size()));
  y = addLabelValueLines(block.lstLinesInfo, y - 4.5f) - kGap;
  blackRule(std::nullopt, y);
  return y;
}

// Shared by the statistics and summary blocks. It differs from the settings block in that the
// values end at the right edge instead of starting in a common column.
float PDF_Element_I::valueLinesBlock(const GeneralBlockInfo_ST& block, float y) {
  if (block.lstLinesInfo.empty()) return y;
  y = startSimpleBlock(block.title, y, groupHeight(block.lstLinesInfo.size()));
  y = labelRightValueLines(block.lstLinesInfo, 22.0f, y - 4.5f) - kGap;
  blackRule(std::nullopt, y);
  return y;
}

float PDF_Element_I::addResultsStatisticsBlock(const GeneralBlockInfo_ST& block, float y) {
  return valueLinesBlock(block, y);
}

float PDF_Element_I::addResultsSummaryBlock(const GeneralBlockInfo_ST& block, float y) {
  return valueLinesBlock(block, y);
}

// Labels and values may break over several rows here, so the height comes from the wrapped rows
// and not from the number of lines.
float PDF_Element_I::addSeriesIdentificationsBlock(const GeneralBlockInfo_ST& block, float y) {
  if (block.lstLinesInfo.empty()) return y;
  // The width of 102 must be the same here and in the drawing call below; a narrower column there
  // would give more rows than were measured, and the block could pass its planned lower edge.
  y = startSimpleBlock(block.title, y, groupHeight(identificationRows(block.lstLinesInfo, 102.0f)));
  y = identificationLines(block.lstLinesInfo, 22.0f, 74.0f, 102.0f, y - 4.5f) - kGap;
  blackRule(std::nullopt, y);
  return y;
}

// Draws the bold result line and, if there are any, its quality and detail lines. No rule is drawn
// below the last group: the caller does that, because a single result, a series item and a check
// weighing each end differently.
float PDF_Element_I::mainResult(const std::string& title, Item item, const WeightInfo_ST& result,
                                const std::list<LabelValueRichLine_ST>& quality,
                                const std::list<LabelValueLine_ST>& details, float y) {
  y = resultLine(title, item, result, true, y) - kGap;
  if (!quality.empty() || !details.empty()) {
    // Drawn before qualityAndDetails, which may change the page; the rule then stays under the
    // result line on the old page.
    greyRule(item, y);
    y = qualityAndDetails(title, item, quality, details, y) - kGap;
  }
  return y;
}

// Draws three results in one block, the first bold and the others regular, each followed by its
// own optional texts. Like mainResult it leaves the closing rule to the caller. Without optional
// texts and page changes it uses 3 * 7 = 21, so y = 200 ends at 179.
float PDF_Element_I::densitySteps(const DensityResultInfo_ST& block, Item item, float y) {
  // The three lines always take their steps, even with empty texts.
  y = resultLine(block.title, item, block.result, true, y) - kGap;
  greyRule(item, y);
  if (!block.qualityInfo.empty()) {
    // The first result has no details, so the empty list makes qualityAndDetails draw the quality
    // values unwrapped and without the vertical rule.
    y = qualityAndDetails(block.title, item, block.qualityInfo, {}, y) - kGap;
    // Needed only after quality lines; without them the grey rule above already separates the
    // first two results.
    blackRule(item, y);
  }
  y = resultLine(block.title, item, block.result2, false, y) - kGap;
  greyRule(item, y);
  if (!block.qualityInfo2.empty() || !block.resultDetails2.empty()) {
    y = qualityAndDetails(block.title, item, block.qualityInfo2, block.resultDetails2, y) - kGap;
    blackRule(item, y);
  }
  y = resultLine(block.title, item, block.result3, false, y) - kGap;
  // Unlike after the first two results, the grey rule depends on there being texts, since the
  // caller's closing rule would otherwise fall on the same y.
  if (!block.qualityInfo3.empty() || !block.resultDetails3.empty()) {
    greyRule(item, y);
    y = qualityAndDetails(block.title, item, block.qualityInfo3, block.resultDetails3, y) - kGap;
  }
  return y;
}

// Draws one weighing with its texts and skips whatever is empty, so an unused weighing takes no
// space and y passes through unchanged.
float PDF_Element_I::weighingGroup(const std::string& title, Item item, const WeightInfo_ST& weight,
                                   const std::list<LabelValueRichLine_ST>& quality,
                                   const std::list<LabelValueLine_ST>& details, float y) {
  // The value alone decides: with an empty value the name and the time are not drawn either,
  // though quality and details still can be.
  if (!weight.value.empty()) {
    // The rule comes before the line, not after it, so it closes the preceding group even when
    // resultLine moves to a new page, and the last group leaves its lower rule to the caller.
    blackRule(item, y);
    y = resultLine(title, item, weight, false, y) - kGap;
  }
  if (!quality.empty() || !details.empty()) {
    greyRule(item, y);
    y = qualityAndDetails(title, item, quality, details, y) - kGap;
  }
  return y;
}

// The head measures the block's first group with the group's own height: when that
// group will open a new page the title is left to it, so no title stands alone at the
// foot of a page.
float PDF_Element_I::resultHead(const std::string& title, const std::list<LabelValueLine_ST>& sampleIds,
                                float firstHeight, float y) {
  // Sample identifications are drawn first when there are any, so their height replaces the one
  // the caller gave for its own first group.
  if (!sampleIds.empty()) firstHeight = calculateSampleIDSectionHeightSeriesOFF(sampleIds);
  // startGroup repeats this test with the same y and height. If the two heights differed, the
  // title could be missing or be drawn on a page that the group then leaves.
  if (!isNeededToChangePage(y - firstHeight)) addSectionTitleAndDividingLine(title, y);
  if (!sampleIds.empty()) {
    y = sampleIdLines(title, std::nullopt, sampleIds, y) - kGap;
    blackRule(std::nullopt, y);
  }
  return y;
}

float PDF_Element_I::addResultBlock(const ApplicationResultInfo_ST& block, float y) {
  // The result line comes first when there are no sample identifications, hence the height of one
  // line.
  y = resultHead(block.title, block.sampleIds, kOneLine, y);
  y = mainResult(block.title, std::nullopt, block.result, block.qualityInfo, block.resultDetails, y);
  blackRule(std::nullopt, y);
  return y;
}

float PDF_Element_I::addResultBlock(const CheckWeighingResultInfo_ST& block, float y) {
  // Not through the virtual slot: the check weighing result is one block.
  y = PDF_Element_I::addResultBlock(static_cast<const ApplicationResultInfo_ST&>(block), y);
  // The base block has already drawn its closing rule at y, so the tolerance line starts below
  // that rule, can move to a new page on its own and needs another rule beneath it.
  y = toleranceLine(block.title, std::nullopt, block.tolerance, y) - kGap;
  blackRule(std::nullopt, y);
  return y;
}

float PDF_Element_I::addResultBlock(const DensityResultInfo_ST& block, float y) {
  y = resultHead(block.title, block.sampleIds, kOneLine, y);
  y = densitySteps(block, std::nullopt, y);
  blackRule(std::nullopt, y);
  return y;
}

float PDF_Element_I::addResultBlock(const BackWeighingResultInfo_ST& block, float y) {
  // The difference lines form one group that is kept together, so the head has to measure all of
  // them and not just the first line.
  y = resultHead(block.title, block.sampleIds, calculateDifferenceSectionHeight(block.differenceLines), y);
  if (!block.differenceLines.empty())
    y = backWeighingDifferences(block.title, std::nullopt, block.differenceLines, y) - kGap;
  y = weighingGroup(block.title, std::nullopt, block.initialWeight, block.qualityInfo1, block.resultDetails1, y);
  y = weighingGroup(block.title, std::nullopt, block.finalWeight, block.qualityInfo2, block.resultDetails2, y);
  blackRule(std::nullopt, y);
  return y;
}

float PDF_Element_I::itemHead(const std::string& title, uint32_t item, bool showTitle, const std::string& excludedText,
                              const std::list<LabelValueLine_ST>& sampleIds, float firstHeight, float y) {
  // The order of these tests follows the drawing order below: excluded text first, then sample
  // identifications, then the caller's own first group. Changing one order without the other would
  // make the head measure the wrong group.
  if (!excludedText.empty())
    firstHeight = kOneLine;
  else if (!sampleIds.empty())
    firstHeight = calculateSampleIDSectionHeightSeriesON(sampleIds);
  if (!isNeededToChangePage(y - firstHeight)) {
    // Applies to the current page only; when the first group opens a new page, startGroup passes
    // on the title whatever showTitle says, and repeats the item number there.
    if (showTitle) addSectionTitleAndDividingLine(title, y);
    addResultsItemLeftNumber(std::to_string(item), y);
  }
  if (!excludedText.empty()) {
    y = addExcludedFromStatisticsLineSeriesON(title, item, excludedText, y) - kGap;
    blackRule(item, y);
  }
  if (!sampleIds.empty()) {
    y = sampleIdLines(title, item, sampleIds, y) - kGap;
    blackRule(item, y);
  }
  return y;
}

// Between two items a heavy rule across the full width; after the last one the thin
// bottom rule of the section.
float PDF_Element_I::closeItem(bool isLastItem, float y) {
  // Exactly one closing rule is drawn per item, and y is returned as it came, so the next item
  // starts directly at that rule.
  if (isLastItem)
    addSectionBottomDividingLineSeriesOFF(y);
  else
    addSectionTopDividingLine(y);
  return y;
}

float PDF_Element_I::addResultsSamplesBlock(const ApplicationResultInfo_ST& block, float y) {
  const uint32_t item = block.itemNumber;
  // Only item 1 brings the title, so the items of a series are expected in order, each starting at
  // the y returned by the one before.
  y = itemHead(block.title, item, item == 1, block.excludedText, block.sampleIds, kOneLine, y);
  y = mainResult(block.title, item, block.result, block.qualityInfo, block.resultDetails, y);
  return closeItem(block.isLastItem, y);
}

// Does not build on the ApplicationResultInfo_ST overload, as the single result does: that one
// would call closeItem before the tolerance line and so end the item too early.
float PDF_Element_I::addResultsSamplesBlock(const CheckWeighingResultInfo_ST& block, float y) {
  const uint32_t item = block.itemNumber;
  y = itemHead(block.title, item, item == 1, block.excludedText, block.sampleIds, kOneLine, y);
  y = mainResult(block.title, item, block.result, block.qualityInfo, block.resultDetails, y);
  blackRule(item, y);
  y = toleranceLine(block.title, item, block.tolerance, y) - kGap;
  return closeItem(block.isLastItem, y);
}

float PDF_Element_I::addResultsSamplesBlock(const FormulationResultInfo_ST& block, float y) {
  const uint32_t item = block.itemNumber;
  // The block itself says whether the title is shown, instead of the item number, and the empty
  // text means that no excluded line is drawn.
  y = itemHead(block.title, item, block.showTitle, {}, block.sampleIds, kOneLine, y);
  y = mainResult(block.title, item, block.result, block.qualityInfo, block.resultDetails, y);
  return closeItem(block.isLastItem, y);
}

float PDF_Element_I::addResultsSamplesBlock(const DensityResultInfo_ST& block, float y) {
  const uint32_t item = block.itemNumber;
  y = itemHead(block.title, item, item == 1, block.excludedText, block.sampleIds, kOneLine, y);
  // densitySteps leaves the end of the section open, so closeItem can choose between the rule for
  // a following item and the one for the last.
  y = densitySteps(block, item, y);
  return closeItem(block.isLastItem, y);
}

float PDF_Element_I::addResultsSamplesBlock(const BackWeighingResultInfo_ST& block, float y) {
  const uint32_t item = block.itemNumber;
  y = itemHead(block.title, item, item == 1, block.excludedText, block.sampleIds,
               calculateDifferenceSectionHeight(block.differenceLines), y);
  if (!block.differenceLines.empty()) y = backWeighingDifferences(block.title, item, block.differenceLines, y) - kGap;
  // Each weighing opens with its own black rule, which also separates the first one from the
  // difference lines above.
  y = weighingGroup(block.title, item, block.initialWeight, block.qualityInfo1, block.resultDetails1, y);
  y = weighingGroup(block.title, item, block.finalWeight, block.qualityInfo2, block.resultDetails2, y);
  return closeItem(block.isLastItem, y);
}

float PDF_Element_I::addResultsSamplesBlock(const DifferentialWeighingResultInfo_ST& block, float y) {
  const uint32_t item = block.itemNumber;
  y = itemHead(block.title, item, item == 1, block.excludedText, block.sampleIds,
               calculateDifferenceSectionHeight(block.differenceLines), y);
  if (!block.differenceLines.empty())
    y = addDifferentialWeighingDifferenceLinesSeriesON(block.title, item, block.differenceLines, y) - kGap;
  // The four weighings run through the same steps in a fixed order; those without a value or texts
  // add nothing, so a series with fewer weighings leaves no gaps.
  y = weighingGroup(block.title, item, block.weight1, block.qualityInfo1, block.resultDetails1, y);
  y = weighingGroup(block.title, item, block.weight2, block.qualityInfo2, block.resultDetails2, y);
  y = weighingGroup(block.title, item, block.weight3, block.qualityInfo3, block.resultDetails3, y);
  y = weighingGroup(block.title, item, block.weight4, block.qualityInfo4, block.resultDetails4, y);
  return closeItem(block.isLastItem, y);
}

}  // namespace BalanceBusiness
