#pragma once
// The report document: one libharu document with its two embedded Noto Sans faces, its
// A4 pages with their furniture (left bar, header, footer, page numbers), the page-break
// rule, the wrapping routines and the save. Coordinates are local millimetres from the
// page point (20, 21.5), y upwards; a baseline y is the vertical position the line and
// block operations pass on.
//
// A document is built, saved and deleted by one thread (the publishing channel that
// writes the file) and makes one file. It fails as a whole: the first libharu error
// (logged once) stops all drawing, and the save then writes nothing. A face that cannot
// be loaded is logged and replaced by the other one; without either the report fails.

#include <hpdf.h>

#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "balance/publish/formatter/pdf/utilities/FMT_PDFUtils.h"
#include "balance/publish/formatter/pdf/utilities/PDFColor.h"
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

  explicit PDF_Element_I(const HPDF_Point& origin);
  virtual ~PDF_Element_I();
  PDF_Element_I(const PDF_Element_I&) = delete;
  PDF_Element_I& operator=(const PDF_Element_I&) = delete;

  // Keeps the texts and creates the first page; once per report, before any content.
  void initHeaderAndFooter(const Pdf_Header_Footer_Info_ST& info);
  // Creates, selects and furnishes a new page; its index (0 for the first), -1 when no
  // page could be added.
  int addNewPage();
  // Whether a group reaching down to y would run into the footer.
  bool isNeededToChangePage(float y) const { return y < 21.5f; }
  // A new page with the section title repeated; the baseline it leaves (241.5).
  float changePage(const std::string& sectionTitle);
  // Numbers the pages and writes the file beside the path, then renames it: a failed
  // save leaves no file at the path. False once the document failed.
  [[nodiscard]] bool SaveToFile(const std::string& path);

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
  // (n - 1) x 3.75 + 4.5 + 2.5 for n lines.
  float calculateDifferenceSectionHeight(const std::list<LabelValueLine_ST>& lines) const;
  float calculateDifferenceSectionHeight(const std::list<LabelThreeValueLine_ST>& lines) const;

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
  void drawRule(float x1, float y1, float x2, float y2, const PDFColor_C& colour, float width);
  void drawRightAligned(const std::string& text, HPDF_Font font, float size, float rightEdge, float y);

  PDF_ErrorState_ST m_error;  // libharu's error callback writes it
  bool m_numbered{false};     // the page numbers are drawn once, at the first save
};

}  // namespace BalanceBusiness
