/*
 * Builds, furnishes and saves one PDF report. The constructor opens the libharu document and loads
 * the faces before anything is measured or drawn. initHeaderAndFooter keeps the page texts and
 * opens the first page; later pages come from addNewPage, directly or through changePage, and
 * reuse those texts. Drawing goes through m_pdfUtils to its current working page, so selecting a
 * page must come before drawing on it. m_error is shared by the libharu callback, the drawing
 * helper and the save, which numbers the pages, writes a temporary file, syncs it and renames it
 * into place.
 */
#include "balance/publish/formatter/pdf/utilities/PDF_Element.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "balance/publish/formatter/pdf/PUB_PdfFormatApplication.h"
#include "balance/publish/formatter/pdf/utilities/PDF_ToUnicode.h"
#include "balance/publish/formatter/pdf/utilities/PDF_Utf8.h"
#include "system/SYS_Debug.h"
#include "system/SYS_Path.h"

namespace BalanceBusiness {

namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/publish/formatter/pdf/utilities/PDF_Element";
constexpr float kWrapFontSize = 9.0f;
// The creation note is at most 99 bytes, cut on a whole character.
constexpr size_t kCreationNoteBytes = 99;

// Testing single bytes is enough for UTF-8: each byte of a multi-byte character is 0x80 or above
// and matches none of these. A no-break space is therefore not a place to wrap.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Syncs the directory entry, so that the rename itself lasts through a power cut. It is best
// effort: the file is already in place by then, and a failure here does not change the result of
// the save.
void SyncFolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  // A bare "report.pdf" gives ".", "/report.pdf" gives "/", and "/data/report.pdf" gives "/data".
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    (void)::fsync(dir);
    ::close(dir);
  }
}
}  // namespace

const PDFColor_C& PDF_Element_I::fontColor(int32_t index) {
  return index >= 0 && index < 5 ? FontColor[index] : FontColor[0];
}

PDF_Element_I::PDF_Element_I(const HPDF_Point& origin) : m_pdfUtils(origin) {
  // m_error is declared after m_pdfUtils and so constructed after it, which is why its address is
  // handed over here in the body. The address stays good because the document cannot be copied.
  m_pdfUtils.setErrorState(&m_error);
  m_pdf = HPDF_New(error_handler, &m_error);
  if (m_pdf == nullptr) {
    // Without a document the error is recorded by hand, so that hasFailed() and the save see it as
    // they see any other failure.
    m_error.errorNo = HPDF_FAILD_TO_ALLOC_MEM;
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "Failed to create the PDF document");
    return;
  }
  // Compressed page streams: a page of about 99 KB instead of 460 KB. No creation date
  // is set, so the same content and faces give the same bytes.
  (void)HPDF_SetCompressionMode(m_pdf, HPDF_COMP_ALL);
  (void)HPDF_UseUTFEncodings(m_pdf);
  m_regularFont = loadFont(kRegularFontPath, "NotoSans-Regular.ttf", m_regularFontName);
  m_boldFont = loadFont(kBoldFontPath, "NotoSans-Bold.ttf", m_boldFontName);
  // After these two lines either both faces are set or neither is, so testing one of them below is
  // enough.
  if (m_regularFont == nullptr) m_regularFont = m_boldFont;
  if (m_boldFont == nullptr) m_boldFont = m_regularFont;
  // An error that is already recorded keeps its own number instead of being overwritten by the
  // font error.
  if (m_regularFont == nullptr && !m_error.failed()) {
    m_error.errorNo = HPDF_INVALID_FONT;
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "No font for the PDF report: it fails");
  }
  m_pdfUtils.setEastAsianFace([this](std::string_view text) { return eastAsianFont(text); });
}

PDF_Element_I::~PDF_Element_I() {
  // libharu frees the pages and fonts together with their document, so the stored handles are not
  // released one by one.
  if (m_pdf != nullptr) HPDF_Free(m_pdf);
}

HPDF_Font PDF_Element_I::loadFont(const char* path, const char* fileName, const char*& registeredName) {
  if (m_error.failed()) return nullptr;
  // libharu's error would stay set and fail the whole report: this failure is logged
  // here, cleared, and the report drawn in the other face.
  m_error.expected = true;
  const std::string file = Utilities::root_path(path);
  registeredName = HPDF_LoadTTFontFromFile(m_pdf, file.c_str(), HPDF_TRUE);
  // libharu knows the "UTF-8" encoding only after HPDF_UseUTFEncodings, so the constructor makes
  // that call before it loads a face.
  HPDF_Font font = registeredName != nullptr ? HPDF_GetFont(m_pdf, registeredName, "UTF-8") : nullptr;
  // The flag spans only the load and the lookup; a later libharu error must count against the
  // document again.
  m_error.expected = false;
  if (font == nullptr) {
    registeredName = nullptr;
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "Failed to load font from resources: %s",
                                 fileName);
    HPDF_ResetError(m_pdf);
  } else {
    giveTextMap(font, fileName);
  }
  return font;
}

void PDF_Element_I::giveTextMap(HPDF_Font font, const char* fileName) {
  if (!PDF_WriteIdentityToUnicode(font))
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                 "the text map of %s is libharu's: readers may warn about it", fileName);
}

HPDF_Font PDF_Element_I::eastAsianFont(std::string_view text) {
  if (!m_eastAsianTried) {
    // Set before the attempt, so a face that fails to load is tried and logged once, not again for
    // each text. Later calls then return the null font straight away.
    m_eastAsianTried = true;
    if (m_error.failed()) return nullptr;
    // As the Latin faces: a face that will not load is logged and the text drawn in the
    // face asked for.
    m_error.expected = true;
    const std::string file = Utilities::root_path(kEastAsianFontPath);
    // The font file is a collection, which needs the loader that takes a face index.
    const char* name = HPDF_LoadTTFontFromFile2(m_pdf, file.c_str(), 0, HPDF_TRUE);
    m_eastAsianFont = name != nullptr ? HPDF_GetFont(m_pdf, name, "UTF-8") : nullptr;
    m_error.expected = false;
    if (m_eastAsianFont == nullptr) {
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "Failed to load font from resources: %s",
                                   "wqy-microhei.ttc");
      HPDF_ResetError(m_pdf);
    } else {
      giveTextMap(m_eastAsianFont, "wqy-microhei.ttc");
      if (!m_eastAsianGlyphs.attach(m_eastAsianFont, file))
        Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                     "the composite glyphs of %s are not read: some may draw empty",
                                     "wqy-microhei.ttc");
    }
  }
  // Done on each call and not just after loading, because every text can bring glyphs that earlier
  // ones did not use.
  if (m_eastAsianFont != nullptr) m_eastAsianGlyphs.mark(text);
  return m_eastAsianFont;
}

// The texts have to be stored before the page is added, since addNewPage draws from the members.
// They stay stored because each later page repeats the bar text and the footer.
void PDF_Element_I::initHeaderAndFooter(const Pdf_Header_Footer_Info_ST& info) {
  m_title = info.title;
  m_headerLine2 = info.headerLine2;
  m_appBarText = info.appBarText;
  m_headerLine3 = info.headerLine3;
  m_showSignature = info.showSignature;
  m_footerRightText = info.footerRightText;
  m_creationDateTime = info.creationDateTime;
  (void)addNewPage();
}

int PDF_Element_I::addNewPage() {
  HPDF_Page page = createPage(m_pdf);
  // Returning before any member changes keeps m_currentPage the index of the last entry in
  // m_pages.
  if (page == nullptr) return -1;
  m_pages.push_back(page);
  ++m_currentPage;
  // The furniture below is drawn on the working page, so without this step it would land on the
  // previous one.
  m_pdfUtils.setWorkingPage(page);
  if (m_currentPage == 0) {
    addLeftQZBar();
    addHeaderInfo(m_title, m_headerLine2, m_headerLine3);
  } else {
    addLeftAppBar(m_appBarText);
  }
  addFooterInfo(m_showSignature, m_footerRightText, m_creationDateTime);
  return m_currentPage;
}

float PDF_Element_I::changePage(const std::string& sectionTitle) {
  (void)addNewPage();
  // This is the height of the first page's header rule, so the repeated section rule takes the
  // same place on later pages, which have no header.
  addSectionTitleAndDividingLine(sectionTitle, 241.5f);
  return 241.5f;
}

bool PDF_Element_I::SaveToFile(const std::string& path) {
  // A second save of the same document must not draw the numbers over the first ones.
  if (!m_numbered && !m_error.failed()) {
    addFooterPageNumber();
    m_numbered = true;
  }
  // Tested after the numbering, because drawing the numbers can itself make the document fail.
  if (m_error.failed()) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL,
                                 "PDF report not saved, the document failed (0x%04lX): %s", m_error.errorNo, path);
    return false;
  }
  // Beside the file, on the same medium, so that the rename puts the whole file there
  // in one step.
  const std::string fresh = path + ".tmp";
  const HPDF_STATUS status = HPDF_SaveToFile(m_pdf, fresh.c_str());
  // Either sign of failure counts, and the partly written temporary file is removed.
  if (status != HPDF_OK || m_error.failed()) {
    (void)::unlink(fresh.c_str());
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "PDF report not saved (0x%04lX): %s",
                                 static_cast<unsigned long>(status), path);
    return false;
  }
  // libharu has closed the file by now, so it is reopened just for the sync; a read-only
  // descriptor is enough for that. Syncing before the rename matters: otherwise a power cut could
  // leave the final name on a file whose content never reached the medium.
  const int fd = ::open(fresh.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0 || ::fsync(fd) != 0) {
    if (fd >= 0) ::close(fd);
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "PDF report not synced: %s", fresh);
    (void)::unlink(fresh.c_str());
    return false;
  }
  ::close(fd);
  // An earlier file at the path stays whole until this call replaces it, and remains there if the
  // call fails.
  if (::rename(fresh.c_str(), path.c_str()) != 0) {
    // errno is read for the message before the unlink below, which could change it.
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "PDF report not saved: %s, %s", path,
                                 std::strerror(errno));
    (void)::unlink(fresh.c_str());
    return false;
  }
  SyncFolderOf(path);
  return true;
}

void PDF_Element_I::addLeftQZBar() {
  // The bar is 12 wide here and 2 wide from x = 10 on later pages, so both end at x = 12, where
  // the header rule begins.
  m_pdfUtils.drawSolidRect(0.0f, 0.0f, 12.0f, 254.0f, PDFColor_Blue);
  const std::string maker = PUB_PdfFormatApplication_C::getText(12001);
  // Written upwards: it ends at the header rule.
  const float y = m_pdfUtils.calculateTextRightAlignmentStartPosition(maker.c_str(), m_boldFont, 12.0f, 241.5f);
  m_pdfUtils.drawVerticalText(FMT_PDFTextArea_C({7.5f, y}, maker.c_str()), m_boldFont, 12.0f, PDFColor_White);
}

void PDF_Element_I::addLeftAppBar(const std::string& text) {
  m_pdfUtils.drawSolidRect(10.0f, 0.0f, 2.0f, 254.0f, PDFColor_Blue);
  // The right-alignment calculation serves vertical text as well: the edge is the top of the bar
  // at 254, and the result is the height at which the text starts.
  const float y = rightAligned(text, m_regularFont, 12.0f, 254.0f);
  m_pdfUtils.drawVerticalText(textArea(6.25f, y, text), m_regularFont, 12.0f, PDFColor_Black);
}

void PDF_Element_I::addHeaderInfo(const std::string& title, const std::string& line2, const std::string& line3) {
  drawRightAligned(title, m_boldFont, 22.0f, 176.0f, 245.5f);
  addHeaderDividingLine();
  if (!line2.empty()) drawRightAligned(line2, m_regularFont, 10.0f, 176.0f, 235.5f);
  if (!line3.empty()) drawRightAligned(line3, m_regularFont, 10.0f, 176.0f, 231.0f);
}

void PDF_Element_I::addHeaderDividingLine() { drawRule(12.0f, 241.5f, 176.0f, 241.5f, PDFColor_Black, 0.7f); }

void PDF_Element_I::addFooterInfo(bool signature, const std::string& rightText, const std::string& creationDateTime) {
  if (signature) {
    const std::string label = PUB_PdfFormatApplication_C::getText(12032);
    m_pdfUtils.drawText(FMT_PDFTextArea_C({22.0f, 13.0f}, label.c_str()), m_boldFont, 10.0f, PDFColor_Black);
  }
  if (!rightText.empty()) drawRightAligned(rightText, m_regularFont, 10.0f, 176.0f, 13.0f);
  if (!creationDateTime.empty()) {
    drawRule(22.0f, 11.0f, 176.0f, 11.0f, PDFColor_Black, 0.3f);
    // Making the text valid comes before the cut, so that the limit applies to the bytes really
    // drawn. A three-byte character that follows 97 bytes would reach 100 and is left out whole.
    const std::string note = PDF_Utf8Cut(
        PDF_ValidUtf8(PUB_PdfFormatApplication_C::getText(12033) + ": " + creationDateTime), kCreationNoteBytes);
    m_pdfUtils.drawText(FMT_PDFTextArea_C({22.0f, 8.0f}, note.c_str()), m_regularFont, 8.0f, PDFColor_Black);
  }
}

// The total is known only when all pages exist, so the numbers are added to finished pages in a
// second pass. A report of three pages gets 1/3, 2/3 and 3/3.
void PDF_Element_I::addFooterPageNumber() {
  const size_t total = m_pages.size();
  for (size_t i = 0; i < total; ++i) {
    m_pdfUtils.setWorkingPage(m_pages[i]);
    drawRule(156.0f, 0.0f, 156.0f, 6.0f, PDFColor_Black, 0.7f);
    const std::string number = std::to_string(i + 1) + "/" + std::to_string(total);
    m_pdfUtils.drawText(FMT_PDFTextArea_C({158.0f, 2.0f}, number.c_str()), m_boldFont, 12.0f, PDFColor_Black);
  }
  // The loop has changed the working page; this goes back to the current one. The test covers a
  // document that never got a page.
  if (m_currentPage >= 0) m_pdfUtils.setWorkingPage(m_pages[static_cast<size_t>(m_currentPage)]);
}

// Fills each line with as many words as fit. Any run of blanks, line breaks included, becomes one
// space. If "net weight" fits and "net weight total" does not, the result is "net weight" and
// "total".
std::vector<std::string> PDF_Element_I::wrapWords(const std::string& text, float maxWidth) {
  const std::string valid = PDF_ValidUtf8(text);
  std::vector<std::string> lines;
  std::string line;
  size_t at = 0;
  while (at < valid.size()) {
    while (at < valid.size() && IsBlank(valid[at])) ++at;
    const size_t start = at;
    while (at < valid.size() && !IsBlank(valid[at])) ++at;
    // Only trailing blanks were left, so there is no further word.
    if (at == start) break;
    const std::string word = valid.substr(start, at - start);
    // The first word of the text is taken unmeasured, as is a word moved to a new line below. A
    // single word wider than maxWidth therefore stays whole and exceeds it.
    if (line.empty()) {
      line = word;
      continue;
    }
    std::string candidate = line + " " + word;
    if (m_pdfUtils.getTextWidth(candidate.c_str(), m_regularFont, kWrapFontSize) > maxWidth) {
      lines.push_back(std::move(line));
      line = word;
    } else {
      line = std::move(candidate);
    }
  }
  // Added even when empty, so callers that count rows or take the first line always find one.
  lines.push_back(std::move(line));
  return lines;
}

// Unlike wrapWords this keeps blanks as they are, also at the start of a line. With room for two
// characters, "ABCDE" becomes "AB", "CD" and "E".
std::vector<std::string> PDF_Element_I::wrapCharacters(const std::string& text, float maxWidth) {
  const std::string valid = PDF_ValidUtf8(text);
  std::vector<std::string> lines;
  std::string line;
  size_t at = 0;
  while (at < valid.size()) {
    // The length covers a whole UTF-8 character, so its bytes are never spread over two lines. The
    // loop advances by it, so it must be at least 1.
    const size_t length = PDF_Utf8CharLength(valid, at);
    const std::string character = valid.substr(at, length);
    at += length;
    std::string candidate = line + character;
    // A character wider than the maximum starts a line of its own, with no empty line
    // before it.
    if (!line.empty() && m_pdfUtils.getTextWidth(candidate.c_str(), m_regularFont, kWrapFontSize) > maxWidth) {
      lines.push_back(std::move(line));
      line = character;
    } else {
      line = std::move(candidate);
    }
  }
  lines.push_back(std::move(line));
  return lines;
}

void PDF_Element_I::addSectionTitleAndDividingLine(const std::string& title, float y) {
  // The title's baseline stands 2.75 above its rule, so y is the place of the rule and not of the
  // text.
  m_pdfUtils.drawText(textArea(22.0f, y + 2.75f, title), m_boldFont, 12.0f, PDFColor_Black);
  drawRule(22.0f, y, 176.0f, y, PDFColor_Black, 0.3f);
}

void PDF_Element_I::addResultsItemLeftNumber(const std::string& text, float y) {
  // A group that starts at y has its first baseline at y - 4.5, so the number stands level with
  // that line; below a rule at 241.5 both are at 237.
  m_pdfUtils.drawText(textArea(22.0f, y - 4.5f, text), m_boldFont, 9.0f, PDFColor_Black);
}

void PDF_Element_I::addSectionTopDividingLine(float y) { drawRule(22.0f, y, 176.0f, y, PDFColor_Black, 0.3f); }

void PDF_Element_I::addSectionBottomDividingLineSeriesOFF(float y) {
  drawRule(22.0f, y, 176.0f, y, PDFColor_Black, 0.1f);
}

void PDF_Element_I::addSectionBottomDividingLineSeriesON(float y) {
  // Starting at 30 leaves the column from 22 free for the item number.
  drawRule(30.0f, y, 176.0f, y, PDFColor_Black, 0.1f);
}

void PDF_Element_I::addSectionIntermediateDividingLineSeriesOFF(float y) {
  drawRule(22.0f, y, 176.0f, y, PDFColor_Grey, 0.1f);
}

void PDF_Element_I::addSectionIntermediateDividingLineSeriesON(float y) {
  drawRule(30.0f, y, 176.0f, y, PDFColor_Grey, 0.1f);
}

void PDF_Element_I::addSectionIntermediateVerticalDividingLineSeriesOFF(float y1, float y2) {
  drawRule(112.0f, y1, 112.0f, y2, PDFColor_Grey, 0.1f);
}

void PDF_Element_I::addSectionIntermediateVerticalDividingLineSeriesON(float y1, float y2) {
  // The divider of a series item stands 6 further right than that of a single result, as its
  // columns begin further right.
  drawRule(118.0f, y1, 118.0f, y2, PDFColor_Grey, 0.1f);
}

// An empty list counts as one line: the head of a block that has neither difference
// lines nor identifications measures its first group, a one-line group.
float PDF_Element_I::calculateDifferenceSectionHeight(const std::list<LabelValueLine_ST>& lines) const {
  // Three lines need 2 x 3.75 + 4.5 + 2.5 = 14.5; an empty list needs 7.0, like a single line.
  return groupHeight(std::max<size_t>(lines.size(), 1));
}

float PDF_Element_I::calculateDifferenceSectionHeight(const std::list<LabelThreeValueLine_ST>& lines) const {
  // A line counts once, however many of its value columns are filled.
  return groupHeight(std::max<size_t>(lines.size(), 1));
}

void PDF_Element_I::drawRule(float x1, float y1, float x2, float y2, const PDFColor_C& colour, float width) {
  m_pdfUtils.drawLine({x1, y1}, {x2, y2}, colour, width);
}

void PDF_Element_I::drawRightAligned(const std::string& text, HPDF_Font font, float size, float rightEdge, float y) {
  m_pdfUtils.drawText(textArea(rightAligned(text, font, size, rightEdge), y, text), font, size, PDFColor_Black);
}

FMT_PDFTextArea_C PDF_Element_I::textArea(float x, float y, const std::string& text) {
  FMT_PDFTextArea_C area;
  area.setPosition({x, y});
  area.setText(PDF_ValidUtf8(text));
  return area;
}

float PDF_Element_I::rightAligned(const std::string& text, HPDF_Font font, float size, float rightEdge) {
  // Measures the same valid text that textArea draws. Measuring the raw text could give another
  // width, and the drawn text would then miss the edge.
  const std::string valid = PDF_ValidUtf8(text);
  return m_pdfUtils.calculateTextRightAlignmentStartPosition(valid.c_str(), font, size, rightEdge);
}

}  // namespace BalanceBusiness
