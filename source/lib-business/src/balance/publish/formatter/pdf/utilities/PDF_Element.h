#pragma once
// The report document: one libharu document with its two embedded Noto Sans faces (and,
// for a report with Chinese, Japanese or Korean text, the East Asian face), its
// A4 pages with their furniture (left bar, header, footer, page numbers), the page-break
// rule, the wrapping routines and the save. Coordinates are local millimetres from the
// page point (20, 21.5), y upwards; a baseline y is the vertical position the line and
// block operations pass on.
//
// A document is built, saved and deleted by one thread (the publishing channel that
// writes the file) and makes one file. It fails as a whole: the first libharu error
// (logged once) stops all drawing, and the save then writes nothing. A face that cannot
// be loaded is logged and replaced by the other one; without either the report fails.
//
// Report content is made of line groups inside titled blocks. A group applies the
// page-break rule to itself: when the baseline y minus the height it needs is below
// 21.5 it starts a new page, repeats the section title at 241.5 (an item of a series
// also its number) and begins at 237; otherwise it begins at y - 4.5. A group is never
// split; one taller than a page runs below 21.5. Every line and block operation takes
// the current y and returns the y the next one goes on from.

#include <hpdf.h>

#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "balance/publish/formatter/pdf/utilities/FMT_PDFUtils.h"
#include "balance/publish/formatter/pdf/utilities/PDFColor.h"
#include "balance/publish/formatter/pdf/utilities/PDF_BlockRecords.h"
#include "balance/publish/formatter/pdf/utilities/PDF_GlyphComponents.h"
#include "balance/publish/formatter/pdf/utilities/PDF_LineRecords.h"

namespace BalanceBusiness {

// The page header and footer of one report.
struct Pdf_Header_Footer_Info_ST {
  std::string title;             // the first page's large title
  std::string headerLine2;       // may be empty
  std::string appBarText;        // written up the left bar of every later page
  std::string headerLine3;       // may be empty
  bool showSignature{false};     // the signature label in the footer
  std::string footerRightText;   // may be empty
  std::string creationDateTime;  // after "Document created"; may be empty
};

class PDF_Element_I {
 public:
  // By index: the text colours the line records choose, the layout's font sizes (pt)
  // and line heights (mm).
  static constexpr PDFColor_C FontColor[5] = {PDFColor_Black, PDFColor_Red, PDFColor_Green, PDFColor_Blue,
                                              PDFColor_Yellow};
  static constexpr float FontSize[5] = {8.0f, 9.0f, 10.0f, 12.0f, 22.0f};
  static constexpr float FontLineHeight[5] = {3.75f, 3.75f, 4.0f, 4.25f, 4.5f};
  // FontColor[index]; an index from a record outside 0..4 gives black.
  static const PDFColor_C& fontColor(int32_t index);

  // The font files of the device, below the sandbox root.
  static constexpr const char* kRegularFontPath = "/usr/share/fonts/NotoSans-Regular.ttf";
  static constexpr const char* kBoldFontPath = "/usr/share/fonts/NotoSans-Bold.ttf";
  // The Latin faces have no East Asian glyphs: a text holding such characters is drawn
  // in this face (the first of its collection), loaded when the first such text comes.
  static constexpr const char* kEastAsianFontPath = "/usr/share/fonts/wqy-microhei.ttc";

  explicit PDF_Element_I(const HPDF_Point& origin);
  virtual ~PDF_Element_I();
  PDF_Element_I(const PDF_Element_I&) = delete;
  PDF_Element_I& operator=(const PDF_Element_I&) = delete;

  // Keeps the texts and creates the first page; once per report, before any content.
  // It, the save and the blocks are virtual so that tests can see what a report builder
  // hands over.
  virtual void initHeaderAndFooter(const Pdf_Header_Footer_Info_ST& info);
  // Creates, selects and furnishes a new page; its index (0 for the first), -1 when no
  // page could be added.
  int addNewPage();
  // Whether a group reaching down to y would run into the footer.
  bool isNeededToChangePage(float y) const { return y < 21.5f; }
  // A new page with the section title repeated; the baseline it leaves (241.5).
  float changePage(const std::string& sectionTitle);
  // Numbers the pages and writes the file beside the path, then renames it: a failed
  // save leaves no file at the path. False once the document failed.
  [[nodiscard]] virtual bool SaveToFile(const std::string& path);

  // The page furniture.
  void addLeftQZBar();
  void addLeftAppBar(const std::string& text);
  void addHeaderInfo(const std::string& title, const std::string& line2, const std::string& line3);
  void addHeaderDividingLine();
  void addFooterInfo(bool signature, const std::string& rightText, const std::string& creationDateTime);
  void addFooterPageNumber();

  // Lines no wider than maxWidth (mm) in the regular face at 9 pt, whatever the caller
  // then draws with; at least one (empty) line. wrapWords breaks between words and
  // never splits one; wrapCharacters breaks between whole characters.
  std::vector<std::string> wrapWords(const std::string& text, float maxWidth);
  std::vector<std::string> wrapCharacters(const std::string& text, float maxWidth);

  // Section furniture of the lines and blocks. SeriesOFF: a single result over the
  // full width from x = 22; SeriesON: an item of a series, indented to x = 30.
  void addSectionTitleAndDividingLine(const std::string& title, float y);
  void addResultsItemLeftNumber(const std::string& text, float y);
  void addSectionTopDividingLine(float y);
  void addSectionBottomDividingLineSeriesOFF(float y);
  void addSectionBottomDividingLineSeriesON(float y);
  void addSectionIntermediateDividingLineSeriesOFF(float y);
  void addSectionIntermediateDividingLineSeriesON(float y);
  void addSectionIntermediateVerticalDividingLineSeriesOFF(float y1, float y2);
  void addSectionIntermediateVerticalDividingLineSeriesON(float y1, float y2);
  float calculateResultsOneLineSectionHeight() const { return 7.0f; }
  // (n - 1) x 3.75 + 4.5 + 2.5 for n lines; an empty list counts as one line.
  float calculateDifferenceSectionHeight(const std::list<LabelValueLine_ST>& lines) const;
  float calculateDifferenceSectionHeight(const std::list<LabelThreeValueLine_ST>& lines) const;

  // One-line groups (height 7.0): each returns its baseline. The texts of a result line
  // are the name (bold), the date and time and the value (bold, right-aligned to 176);
  // the Addition forms draw all three regular.
  float addMainResultLineSeriesOFF(const std::string& title, const WeightInfo_ST& line, float y);
  float addMainResultLineSeriesON(const std::string& title, uint32_t item, const WeightInfo_ST& line, float y);
  float addMainResultLineAdditionSeriesOFF(const std::string& title, const WeightInfo_ST& line, float y);
  float addMainResultLineAdditionSeriesON(const std::string& title, uint32_t item, const WeightInfo_ST& line, float y);
  float addCheckWeighingToleranceInfoLineSeriesOFF(const std::string& title, const CheckWeighingToleranceInfo_ST& line,
                                                   float y);
  float addCheckWeighingToleranceInfoLineSeriesON(const std::string& title, uint32_t item,
                                                  const CheckWeighingToleranceInfo_ST& line, float y);
  float addExcludedFromStatisticsLineSeriesON(const std::string& title, uint32_t item, const std::string& text,
                                              float y);

  // Lines without a page break of their own (the group around them has applied it): y
  // is the first baseline, the lines stand 3.75 apart, and each returns its last
  // baseline (for an empty list y + 3.75, the baseline before the first).
  float addLabelValueLines(const std::list<LabelValueLine_ST>& lines, float y);
  float addResultDetailsInfoLinesSeriesOFF(const std::list<LabelValueLine_ST>& lines, float y);
  float addResultDetailsInfoLinesSeriesON(const std::list<LabelValueLine_ST>& lines, float y);
  // With wrap the values are broken between words into the narrow quality column.
  float addQualityInfoLinesSeriesOFF(const std::list<LabelValueRichLine_ST>& lines, bool wrap, float y);
  float addQualityInfoLinesSeriesON(const std::list<LabelValueRichLine_ST>& lines, bool wrap, float y);

  // The quality information beside the result details, with a grey rule between them;
  // returns the lower of the two columns' last baselines.
  float calculateQualityAndResultDetailsInfoSectionHeightSeriesOFF(const std::list<LabelValueRichLine_ST>& quality,
                                                                   const std::list<LabelValueLine_ST>& details);
  float calculateQualityAndResultDetailsInfoSectionHeightSeriesON(const std::list<LabelValueRichLine_ST>& quality,
                                                                  const std::list<LabelValueLine_ST>& details);
  float addSampleQualityAndResultDetailsInfoLinesSeriesOFF(const std::string& title,
                                                           const std::list<LabelValueRichLine_ST>& quality,
                                                           const std::list<LabelValueLine_ST>& details, float y);
  float addSampleQualityAndResultDetailsInfoLinesSeriesON(const std::string& title, uint32_t item,
                                                          const std::list<LabelValueRichLine_ST>& quality,
                                                          const std::list<LabelValueLine_ST>& details, float y);

  // Sample identifications, labels and values broken between characters; the height
  // counts every row drawn. Returns the lowest baseline.
  float calculateSampleIDSectionHeightSeriesOFF(const std::list<LabelValueLine_ST>& lines);
  float calculateSampleIDSectionHeightSeriesON(const std::list<LabelValueLine_ST>& lines);
  float addSampleIDLinesSeriesOFF(const std::string& title, const std::list<LabelValueLine_ST>& lines, float y);
  float addSampleIDLinesSeriesON(const std::string& title, uint32_t item, const std::list<LabelValueLine_ST>& lines,
                                 float y);

  // Difference lines, the first one bold. Differential weighing takes its one, two or
  // three value columns from the first line. Return the last baseline.
  float addBackWeighingDifferenceLinesSeriesOFF(const std::string& title, const std::list<LabelValueLine_ST>& lines,
                                                float y);
  float addBackWeighingDifferenceLinesSeriesON(const std::string& title, uint32_t item,
                                               const std::list<LabelValueLine_ST>& lines, float y);
  float addDifferentialWeighingDifferenceLinesSeriesON(const std::string& title, uint32_t item,
                                                       const std::list<LabelThreeValueLine_ST>& lines, float y);

  // Report blocks. The title rule goes at y; each returns the y of its closing rule, or
  // y unchanged when it has nothing to draw. A simple block (balance, settings,
  // statistics, summary, series identifications) that does not fit above 21.5 starts
  // on a new page with its title.
  virtual float addBalanceInfoBlock(const BalanceInfo_ST& block, float y);
  virtual float addAppSettingsBlock(const GeneralBlockInfo_ST& block, float y);
  virtual float addResultsStatisticsBlock(const GeneralBlockInfo_ST& block, float y);
  virtual float addResultsSummaryBlock(const GeneralBlockInfo_ST& block, float y);
  virtual float addSeriesIdentificationsBlock(const GeneralBlockInfo_ST& block, float y);
  // A single result over the full width.
  virtual float addResultBlock(const ApplicationResultInfo_ST& block, float y);
  virtual float addResultBlock(const CheckWeighingResultInfo_ST& block, float y);
  virtual float addResultBlock(const DensityResultInfo_ST& block, float y);
  virtual float addResultBlock(const BackWeighingResultInfo_ST& block, float y);
  // One item of a series, its number in the column at x 22; closed by a heavy rule, or
  // a thin one after the last item.
  virtual float addResultsSamplesBlock(const ApplicationResultInfo_ST& block, float y);
  virtual float addResultsSamplesBlock(const CheckWeighingResultInfo_ST& block, float y);
  virtual float addResultsSamplesBlock(const FormulationResultInfo_ST& block, float y);
  virtual float addResultsSamplesBlock(const DensityResultInfo_ST& block, float y);
  virtual float addResultsSamplesBlock(const BackWeighingResultInfo_ST& block, float y);
  virtual float addResultsSamplesBlock(const DifferentialWeighingResultInfo_ST& block, float y);

  // Every drawing call goes to the recorder too (tests); null for none.
  void setDrawRecorder(FMT_PDFDrawRecorder_I* recorder) { m_pdfUtils.setRecorder(recorder); }
  [[nodiscard]] bool hasFailed() const { return m_error.failed(); }
  int pageCount() const { return static_cast<int>(m_pages.size()); }

 protected:
  virtual HPDF_Page createPage(HPDF_Doc& doc) = 0;

  FMT_PDFUtils_C m_pdfUtils;
  HPDF_Doc m_pdf{nullptr};  // owned
  HPDF_Font m_regularFont{nullptr};
  HPDF_Font m_boldFont{nullptr};
  const char* m_regularFontName{nullptr};  // owned by libharu
  const char* m_boldFontName{nullptr};
  HPDF_Font m_eastAsianFont{nullptr};
  bool m_eastAsianTried{false};
  PDF_GlyphComponents_C m_eastAsianGlyphs;
  std::string m_title;
  std::string m_headerLine2;
  std::string m_appBarText;
  std::string m_headerLine3;
  bool m_showSignature{false};
  std::string m_footerRightText;
  std::string m_creationDateTime;
  std::vector<HPDF_Page> m_pages;
  int m_currentPage{-1};

 private:
  HPDF_Font loadFont(const char* path, const char* fileName, const char*& registeredName);
  // The face's text map made one that readers take (PDF_ToUnicode.h); a failure is logged
  // and leaves libharu's.
  static void giveTextMap(HPDF_Font font, const char* fileName);
  // The East Asian face for a text, loaded at the first call (null when it cannot be,
  // logged once), with the glyphs the text uses noted for embedding.
  HPDF_Font eastAsianFont(std::string_view text);
  void drawRule(float x1, float y1, float x2, float y2, const PDFColor_C& colour, float width);
  void drawRightAligned(const std::string& text, HPDF_Font font, float size, float rightEdge, float y);
  // A text of a record at a point, made valid UTF-8 first: a NUL in it becomes "?"
  // instead of ending it.
  static FMT_PDFTextArea_C textArea(float x, float y, const std::string& text);
  // Where a text starts that ends at the right edge, measured whole.
  float rightAligned(const std::string& text, HPDF_Font font, float size, float rightEdge);

  // The line and block layout (PDF_ElementLines.cpp, PDF_ElementBlocks.cpp).
  using Item = std::optional<uint32_t>;  // the item number of a SeriesON group
  // 4.5 to the first of n lines, 3.75 to each further one and 2.5 to the closing rule.
  static float groupHeight(size_t lines);
  // The page-break rule of a group: its first baseline.
  float startGroup(const std::string& title, Item item, float y, float height);
  // A simple block's title at y, or on a new page when the block does not fit; the y
  // its title stands at.
  float startSimpleBlock(const std::string& title, float y, float height);
  float resultLine(const std::string& title, Item item, const WeightInfo_ST& line, bool bold, float y);
  float toleranceLine(const std::string& title, Item item, const CheckWeighingToleranceInfo_ST& line, float y);
  float labelRightValueLines(const std::list<LabelValueLine_ST>& lines, float labelX, float y);
  float qualityLines(const std::list<LabelValueRichLine_ST>& lines, bool wrap, bool on, float y);
  float qualityAndDetailsHeight(const std::list<LabelValueRichLine_ST>& quality,
                                const std::list<LabelValueLine_ST>& details, bool on);
  float qualityAndDetails(const std::string& title, Item item, const std::list<LabelValueRichLine_ST>& quality,
                          const std::list<LabelValueLine_ST>& details, float y);
  size_t identificationRows(const std::list<LabelValueLine_ST>& lines, float valueWidth);
  // Wrapped labels and values in one text object from the first baseline; the lowest
  // baseline (first + 3.75 for no line).
  float identificationLines(const std::list<LabelValueLine_ST>& lines, float labelX, float valueX, float valueWidth,
                            float first);
  float sampleIdLines(const std::string& title, Item item, const std::list<LabelValueLine_ST>& lines, float y);
  float backWeighingDifferences(const std::string& title, Item item, const std::list<LabelValueLine_ST>& lines,
                                float y);
  float valueLinesBlock(const GeneralBlockInfo_ST& block, float y);
  // The head of a result block: the title unless its first group opens a new page, and
  // the sample identifications with their rule.
  float resultHead(const std::string& title, const std::list<LabelValueLine_ST>& sampleIds, float firstHeight, float y);
  // The main result line, then the quality and details when there are any.
  float mainResult(const std::string& title, Item item, const WeightInfo_ST& result,
                   const std::list<LabelValueRichLine_ST>& quality, const std::list<LabelValueLine_ST>& details,
                   float y);
  // The three steps of a density result, up to the last one's quality and details.
  float densitySteps(const DensityResultInfo_ST& block, Item item, float y);
  // The head of an item: the title (when it opens the section) and the number unless its
  // first group opens a new page, then the excluded line and the identifications.
  float itemHead(const std::string& title, uint32_t item, bool showTitle, const std::string& excludedText,
                 const std::list<LabelValueLine_ST>& sampleIds, float firstHeight, float y);
  // A weighing of back or differential weighing: its addition line when present, its
  // quality and details when there are any.
  float weighingGroup(const std::string& title, Item item, const WeightInfo_ST& weight,
                      const std::list<LabelValueRichLine_ST>& quality, const std::list<LabelValueLine_ST>& details,
                      float y);
  float closeItem(bool isLastItem, float y);
  // The black and the grey rule of the block's kind (an item of a series is indented).
  void blackRule(Item item, float y);
  void greyRule(Item item, float y);

  PDF_ErrorState_ST m_error;  // libharu's error callback writes it
  bool m_numbered{false};     // the page numbers are drawn once, at the first save
};

}  // namespace BalanceBusiness
