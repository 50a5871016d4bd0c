// The report document: the furniture of the first and the later pages as call logs and
// in the saved file (read back with pdfinfo, pdffonts and pdftotext), the page-break
// test, the wrapping routines, the section furniture, a missing face, a libharu error
// and a failed save; the builder base owning its document. One three-page demo report
// is kept with PNG pages for a reviewer.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <list>
#include <sstream>
#include <string>
#include <vector>

#include "PdfFixture.h"
#include "balance/publish/formatter/pdf/base/PDF_ApplicationBuilder.h"
#include "balance/publish/formatter/pdf/utilities/PDF_Utf8.h"

namespace PdfTest {
namespace {
using namespace BalanceBusiness;
namespace fs = std::filesystem;

// Face names as the call log and pdffonts both give them, so the same constants serve the log
// comparisons and match the names expected in the saved file. A test that draws with a fallback
// face is recognised by these strings alone.
constexpr const char* kBold = "NotoSans-Bold,Bold";
constexpr const char* kRegular = "NotoSans-Regular";
// Points in one millimetre. The 210 mm width of an A4 page times this gives the 595.276 points
// seen in the AddPage call.
constexpr float kK = 2.8346477f;

// The calls of one drawText; x and y in millimetres as the document computes them.
std::vector<std::string> TextCalls(const char* face, float size, const std::string& colour, float x, float y,
                                   const std::string& text) {
  // The document's origin lies 20 mm from the left and 21.5 mm from the bottom of the page, so
  // both are added before scaling. For x 158 and y 2 that is 178 * 2.8346 = 504.567 and 23.5 *
  // 2.8346 = 66.614 points. The save and restore around the block keep the colour and font from
  // leaking into the next drawing.
  return {"GSave",
          "SetRGBFill " + colour,
          std::string("SetFontAndSize ") + face + " " + Num(size),
          "BeginText",
          "TextOut " + Num((20.0f + x) * kK) + " " + Num((21.5f + y) * kK) + " \"" + text + "\"",
          "EndText",
          "GRestore"};
}

// The matrix 0 1 -1 0 turns the text a quarter turn anticlockwise, so it runs up the page: x is
// its baseline and y its lower end. The position is part of the matrix, which is why ShowText
// follows without coordinates of its own. The size is fixed at 12 points.
std::vector<std::string> VerticalCalls(const char* face, const std::string& colour, float x, float y,
                                       const std::string& text) {
  return {"GSave",
          "SetRGBFill " + colour,
          std::string("SetFontAndSize ") + face + " 12.000",
          "BeginText",
          "SetTextMatrix 0.000 1.000 -1.000 0.000 " + Num((20.0f + x) * kK) + " " + Num((21.5f + y) * kK),
          "ShowText \"" + text + "\"",
          "EndText",
          "GRestore"};
}

// Ends and thickness are both in millimetres, but only the ends are shifted by the page origin;
// the thickness is just scaled, so 0.7 mm is logged as 1.984 points.
std::vector<std::string> RuleCalls(float x1, float y1, float x2, float y2, const std::string& colour, float width) {
  return {"GSave",
          "SetRGBStroke " + colour,
          "SetLineWidth " + Num(width * kK),
          "MoveTo " + Num((20.0f + x1) * kK) + " " + Num((21.5f + y1) * kK),
          "LineTo " + Num((20.0f + x2) * kK) + " " + Num((21.5f + y2) * kK),
          "Stroke",
          "GRestore"};
}

void Append(std::vector<std::string>& to, const std::vector<std::string>& calls) {
  to.insert(to.end(), calls.begin(), calls.end());
}

// Colours as the log prints them, red, green and blue from 0 to 1 with three decimals; a shade
// that differs in the third decimal fails the comparison.
const std::string kBlack = "0.000 0.000 0.000";
const std::string kWhite = "1.000 1.000 1.000";
const std::string kGrey = "0.451 0.451 0.451";

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The search resumes one character after each hit, so overlapping occurrences count separately:
// "aa" is found twice in "aaa".
int CountOf(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

bool HasText(const std::vector<FMT_PDFDrawCall_ST>& texts, const std::string& text) {
  return std::any_of(texts.begin(), texts.end(), [&](const FMT_PDFDrawCall_ST& c) { return c.text == text; });
}

class PdfDocument : public PdfFixture {
 protected:
  // Takes a font size in points and returns millimetres, the unit of the positions it is
  // subtracted from. It asks the document's own measuring routine, so expected right-aligned
  // positions follow the font's real metrics instead of fixed numbers.
  float width(TestDocument& d, const std::string& text, HPDF_Font font, float size) {
    return d.utils().getTextWidth(text.c_str(), font, size);
  }
  // The fonts' lines of pdffonts: name and whether embedded.
  static std::vector<std::pair<std::string, bool>> Fonts(const std::string& path) {
    std::istringstream lines(RunProgram({"pdffonts", path}));
    std::vector<std::pair<std::string, bool>> fonts;
    std::string line;
    int n = 0;
    while (std::getline(lines, line)) {
      if (++n <= 2) continue;  // the heading and its rule
      std::istringstream words(line);
      std::vector<std::string> w;
      for (std::string word; words >> word;) w.push_back(word);
      // Guards the index five from the end used below, so a short or blank line is passed over
      // instead of reading outside the vector.
      if (w.size() < 7) continue;
      // An embedded subset is listed with a tag and a plus sign before its name, which is cut off
      // here; without a plus, npos + 1 wraps to 0 and the whole name stays. The embedded column is
      // counted from the end (emb, sub, uni and the two numbers of the object ID) because the type
      // before it can be several words, such as "CID TrueType".
      fonts.emplace_back(w[0].substr(w[0].find('+') + 1), w[w.size() - 5] == "yes");
    }
    return fonts;
  }
  // The path is looked up below the fixture's root. Latin faces must be removed before
  // newDocument, because their loading is already logged when it returns. The assertion ends only
  // this helper: if the file was absent the test is marked failed, but its body runs on.
  void removeFont(const char* path) { ASSERT_TRUE(fs::remove(m_root->path(path))); }
  // The dark pixels of a part of page 1 drawn at 72 dpi (x, y, width, height in
  // pixels from the top left).
  static int Ink(const std::string& path, int x, int y, int width, int height) {
    // At 72 dpi one pixel is one point, so positions in millimetres convert with kK: the report
    // title's baseline is 245.5 + 21.5 = 267 mm above the page's lower edge, 30 mm below the top,
    // which is pixel row 85. The picture is written beside the PDF.
    const std::string root = path + ".ink";
    (void)RunProgram({"pdftoppm", "-gray", "-r", "72", "-singlefile", "-f", "1", "-l", "1", "-x", std::to_string(x),
                      "-y", std::to_string(y), "-W", std::to_string(width), "-H", std::to_string(height), path, root});
    std::ifstream in(root + ".pgm", std::ios::binary);
    std::string magic;
    int w = 0, h = 0, depth = 0;
    in >> magic >> w >> h >> depth;
    // Exactly one whitespace byte separates the PGM header from the pixels; left unread, it would
    // be counted as the first pixel and shift all the others.
    in.get();
    // A missing picture or one of another size gives -1, which cannot pass a check for a minimum
    // of dark pixels.
    if (magic != "P5" || w != width || h != height) return -1;
    int dark = 0;
    // One byte per pixel, 0 for black and 255 for white; below half counts as dark, so faint edge
    // smoothing is left out.
    for (int i = 0; i < w * h; ++i) dark += in.get() < 128 ? 1 : 0;
    return dark;
  }
};

// Compares the whole call list of page 1, so an additional, missing or reordered call fails it,
// not just a wrong text. The page number and its rule come last because the total is known only at
// saving. Texts set to the right start at 176 minus their width, so all of them end at the same
// right edge.
TEST_F(PdfDocument, OnePageHasTheBarTheHeaderTheFooterAndOneOfOne) {
  auto doc = newDocument();
  const Pdf_Header_Footer_Info_ST info = fullInfo();
  doc->initHeaderAndFooter(info);
  const std::string path = reportPath("one.pdf");
  ASSERT_TRUE(doc->SaveToFile(path));

  std::vector<std::string> expected = {"GSave", "SetRGBFill 0.000 0.267 0.580",
                                       "Rectangle 56.693 60.945 34.016 720.000", "Fill", "GRestore"};
  // The maker's name runs up the bar and ends at the header rule.
  Append(expected,
         VerticalCalls(kBold, kWhite, 7.5f, 241.5f - width(*doc, "QUORBEL PRALDE", doc->bold(), 12), "QUORBEL PRALDE"));
  Append(expected, TextCalls(kBold, 22, kBlack, 176.0f - width(*doc, info.title, doc->bold(), 22), 245.5f, info.title));
  Append(expected, RuleCalls(12, 241.5f, 176, 241.5f, kBlack, 0.7f));
  Append(expected, TextCalls(kRegular, 10, kBlack, 176.0f - width(*doc, info.headerLine2, doc->regular(), 10), 235.5f,
                             info.headerLine2));
  Append(expected, TextCalls(kRegular, 10, kBlack, 176.0f - width(*doc, info.headerLine3, doc->regular(), 10), 231.0f,
                             info.headerLine3));
  Append(expected, TextCalls(kBold, 10, kBlack, 22, 13, "Signature"));
  Append(expected, TextCalls(kRegular, 10, kBlack, 176.0f - width(*doc, info.footerRightText, doc->regular(), 10), 13,
                             info.footerRightText));
  Append(expected, RuleCalls(22, 11, 176, 11, kBlack, 0.3f));
  Append(expected, TextCalls(kRegular, 8, kBlack, 22, 8, "Document created: 2024-05-17 09:42"));
  // At saving.
  Append(expected, RuleCalls(156, 0, 156, 6, kBlack, 0.7f));
  Append(expected, TextCalls(kBold, 12, kBlack, 158, 2, "1/1"));
  EXPECT_EQ(m_log.lines(1), expected);
  // The unfiltered log starts with the page itself, in points: 210 by 297 mm.
  EXPECT_EQ(m_log.lines().front(), "AddPage 595.276 841.890");

  const auto pages = PdfPageTexts(path);
  ASSERT_EQ(pages.size(), 1u);
  for (const std::string& text :
       {info.title, info.headerLine2, info.headerLine3, std::string("Signature"), info.footerRightText,
        std::string("Document created: 2024-05-17 09:42"), std::string("1/1")})
    EXPECT_TRUE(Contains(pages[0], text)) << text << " in\n" << pages[0];
}

TEST_F(PdfDocument, ThreePagesHaveTheHeaderOnlyFirstTheNarrowBarLaterAndTheirNumbers) {
  auto doc = newDocument();
  Pdf_Header_Footer_Info_ST info = fullInfo();
  info.appBarText = "Sample report 2024-05-17";
  doc->initHeaderAndFooter(info);
  // addNewPage returns the index counted from zero, so the second page is 1, while pageCount below
  // and the log's page argument count from one.
  EXPECT_EQ(doc->addNewPage(), 1);
  EXPECT_EQ(doc->addNewPage(), 2);
  const std::string path = reportPath("three.pdf");
  ASSERT_TRUE(doc->SaveToFile(path));
  EXPECT_EQ(doc->pageCount(), 3);

  // The wide bar is 12 mm broad from x 0 and the narrow one 2 mm from x 10; both are 254 mm high
  // and start at the document's y 0, hence the common 60.945 and 720.000.
  const std::string wideBar = "Rectangle 56.693 60.945 34.016 720.000";
  const std::string narrowBar = "Rectangle 85.039 60.945 5.669 720.000";  // x 10, width 2
  for (int page = 1; page <= 3; ++page) {
    SCOPED_TRACE(page);
    const auto lines = m_log.lines(page);
    const auto texts = m_log.texts(page);
    const bool first = page == 1;
    EXPECT_EQ(std::count(lines.begin(), lines.end(), wideBar), first ? 1 : 0);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), narrowBar), first ? 0 : 1);
    EXPECT_EQ(HasText(texts, "QUORBEL PRALDE"), first);
    EXPECT_EQ(HasText(texts, info.appBarText), !first);
    EXPECT_EQ(HasText(texts, info.title), first);
    EXPECT_EQ(HasText(texts, info.headerLine2), first);
    EXPECT_EQ(HasText(texts, info.headerLine3), first);
    EXPECT_TRUE(HasText(texts, "Signature"));
    EXPECT_TRUE(HasText(texts, info.footerRightText));
    EXPECT_TRUE(HasText(texts, "Document created: 2024-05-17 09:42"));
    const std::string number = std::to_string(page) + "/3";
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back().text, number) << "numbered last, at saving";
    EXPECT_EQ(Format(texts.back()), "TextOut 504.567 66.614 \"" + number + "\"");
    EXPECT_EQ(texts.back().face, kBold);
  }
  // The application bar's text ends at the top of the bar.
  const auto later = m_log.lines(2);
  const auto bar = VerticalCalls(kRegular, kBlack, 6.25f, 254.0f - width(*doc, info.appBarText, doc->regular(), 12),
                                 info.appBarText);
  // Looks for the calls as one unbroken run anywhere on the page, since other furniture is drawn
  // around them.
  EXPECT_NE(std::search(later.begin(), later.end(), bar.begin(), bar.end()), later.end());

  const std::string pdfinfo = RunProgram({"pdfinfo", "-f", "1", "-l", "3", path});
  EXPECT_TRUE(Contains(pdfinfo, "Pages:           3")) << pdfinfo;
  EXPECT_EQ(CountOf(pdfinfo, " 595.276 x 841.89 pts (A4)"), 3) << pdfinfo;
  // The order of the fonts in the file is not part of the expectation, so they are sorted first.
  // Comparing the complete list also shows that no third face was embedded for purely Latin texts.
  auto fonts = Fonts(path);
  std::sort(fonts.begin(), fonts.end());
  const std::vector<std::pair<std::string, bool>> embedded = {{"NotoSans-Bold,Bold", true}, {"NotoSans-Regular", true}};
  EXPECT_EQ(fonts, embedded) << RunProgram({"pdffonts", path});
  const auto pages = PdfPageTexts(path);
  ASSERT_EQ(pages.size(), 3u);
  for (int page = 1; page <= 3; ++page) {
    const std::string& text = pages[page - 1];
    SCOPED_TRACE(text);
    EXPECT_TRUE(Contains(text, std::to_string(page) + "/3"));
    EXPECT_EQ(Contains(text, info.title), page == 1);
    EXPECT_EQ(Contains(text, "QUORBEL PRALDE"), page == 1);
    EXPECT_EQ(Contains(text, info.appBarText), page != 1);
    EXPECT_TRUE(Contains(text, "Document created: 2024-05-17 09:42"));
    EXPECT_TRUE(Contains(text, "Signature"));
  }
}

// The title is written as several adjacent literals because a hex escape takes in every hex digit
// that follows it: without the breaks, the "e" after 9F and the "C" after B0 would become part of
// the escape.
TEST_F(PdfDocument, TextsAreWrittenAsUtf8AndStayExtractableEvenWithoutGlyphs) {
  auto doc = newDocument();
  Pdf_Header_Footer_Info_ST info;
  // Noto Sans has no East Asian glyphs: they show empty but are kept as text.
  info.title =
      "Gr\xC3\xB6\xC3\x9F"
      "e 25 \xC2\xB0"
      "C \xE9\x87\x8D\xE9\x87\x8F";
  // The byte FF can never occur in UTF-8, so it stands for broken input: one question mark
  // replaces it and the text around it stays.
  info.headerLine2 = "bad \xFF byte";
  doc->initHeaderAndFooter(info);
  const std::string path = reportPath("unicode.pdf");
  ASSERT_TRUE(doc->SaveToFile(path));
  const auto pages = PdfPageTexts(path);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_TRUE(Contains(pages[0], info.title)) << pages[0];
  EXPECT_TRUE(Contains(pages[0], "bad ? byte")) << pages[0];
  EXPECT_EQ(PdfProblems(path), "");
}

// With empty fields, both header lines, the footer texts, the footer's rule and the creation note
// cause no call at all. The title is still written, as an empty string at x 176 because its width
// is 0, followed by its rule.
TEST_F(PdfDocument, EmptyHeaderAndFooterTextsAreLeftOutButTheTitleAndItsRuleStay) {
  auto doc = newDocument();
  doc->initHeaderAndFooter({});
  ASSERT_TRUE(doc->SaveToFile(reportPath("empty.pdf")));
  std::vector<std::string> expected = {"GSave", "SetRGBFill 0.000 0.267 0.580",
                                       "Rectangle 56.693 60.945 34.016 720.000", "Fill", "GRestore"};
  Append(expected,
         VerticalCalls(kBold, kWhite, 7.5f, 241.5f - width(*doc, "QUORBEL PRALDE", doc->bold(), 12), "QUORBEL PRALDE"));
  Append(expected, TextCalls(kBold, 22, kBlack, 176, 245.5f, ""));
  Append(expected, RuleCalls(12, 241.5f, 176, 241.5f, kBlack, 0.7f));
  Append(expected, RuleCalls(156, 0, 156, 6, kBlack, 0.7f));
  Append(expected, TextCalls(kBold, 12, kBlack, 158, 2, "1/1"));
  EXPECT_EQ(m_log.lines(1), expected);
}

TEST_F(PdfDocument, TheCreationNoteIsCutAt99BytesOnAWholeCharacter) {
  auto doc = newDocument();
  Pdf_Header_Footer_Info_ST info;
  info.creationDateTime = std::string(79, 'x') + "\xC3\xA4\xC3\xA4\xC3\xA4";  // "Document created: " is 18 bytes
  doc->initHeaderAndFooter(info);
  const auto texts = m_log.texts(1);
  // A fatal check, because back() on an empty vector is undefined.
  ASSERT_FALSE(texts.empty());
  const std::string note = texts.back().text;
  EXPECT_EQ(note, "Document created: " + std::string(79, 'x') + "\xC3\xA4") << "98 bytes: the next would split";
  info.creationDateTime = "ok\xFF";
  auto other = newDocument();
  other->initHeaderAndFooter(info);
  // The log runs on across documents: the second document's only page is logged as page 2.
  const auto second = m_log.texts(2);
  ASSERT_FALSE(second.empty());
  EXPECT_EQ(second.back().text, "Document created: ok?");
}

// The limit is 21.5 in the document's own coordinates, above the footer texts at 13 and the rule
// at 11. Exactly 21.5 still fits and anything lower needs a new page, negative values included. No
// page has to exist for the question to be answered.
TEST_F(PdfDocument, ANewPageIsNeededBelowTheFooterLine) {
  auto doc = newDocument();
  struct Row {
    float y;
    bool needed;
  };
  for (const Row& row : {Row{21.5f, false}, Row{21.49f, true}, Row{241.5f, false}, Row{0.0f, true}, Row{-3.0f, true}}) {
    SCOPED_TRACE(row.y);
    EXPECT_EQ(doc->isNeededToChangePage(row.y), row.needed);
  }
}

TEST_F(PdfDocument, ChangingPageRepeatsTheSectionTitleAndLeavesItsRule) {
  auto doc = newDocument();
  doc->initHeaderAndFooter(fullInfo());
  // Clearing drops the calls but not the page count, so what follows is still found under page 2.
  m_log.clear();
  // The returned height is that of the rule under the repeated title, where the caller goes on
  // with its content.
  EXPECT_FLOAT_EQ(doc->changePage("Results - Samples"), 241.5f);
  const auto lines = m_log.lines(2);
  std::vector<std::string> title = TextCalls(kBold, 12, kBlack, 22, 244.25f, "Results - Samples");
  Append(title, RuleCalls(22, 241.5f, 176, 241.5f, kBlack, 0.3f));
  ASSERT_GE(lines.size(), title.size());
  // Only the end of the page's calls is compared: the new page's own furniture is drawn first and
  // the section title after it. The size check above keeps the subtraction from reaching before
  // the beginning.
  EXPECT_EQ(std::vector<std::string>(lines.end() - static_cast<long>(title.size()), lines.end()), title);
}

// Each row pairs a drawing call with the exact calls it must log. With series on, horizontal rules
// start at 30 instead of 22, leaving the left column to the item number, and the vertical rule
// moves from 112 to 118. The item number is written 4.5 mm below the height passed in, 195.5 for
// 200.
TEST_F(PdfDocument, SectionFurnitureRulesAndNumbers) {
  auto doc = newDocument();
  doc->initHeaderAndFooter({});
  struct Row {
    const char* name;
    std::function<void(TestDocument&)> draw;
    std::vector<std::string> calls;
  };
  const std::vector<Row> rows = {
      {"top", [](TestDocument& d) { d.addSectionTopDividingLine(200); }, RuleCalls(22, 200, 176, 200, kBlack, 0.3f)},
      {"bottom off", [](TestDocument& d) { d.addSectionBottomDividingLineSeriesOFF(200); },
       RuleCalls(22, 200, 176, 200, kBlack, 0.1f)},
      {"bottom on", [](TestDocument& d) { d.addSectionBottomDividingLineSeriesON(200); },
       RuleCalls(30, 200, 176, 200, kBlack, 0.1f)},
      {"intermediate off", [](TestDocument& d) { d.addSectionIntermediateDividingLineSeriesOFF(200); },
       RuleCalls(22, 200, 176, 200, kGrey, 0.1f)},
      {"intermediate on", [](TestDocument& d) { d.addSectionIntermediateDividingLineSeriesON(200); },
       RuleCalls(30, 200, 176, 200, kGrey, 0.1f)},
      {"vertical off", [](TestDocument& d) { d.addSectionIntermediateVerticalDividingLineSeriesOFF(200, 180); },
       RuleCalls(112, 200, 112, 180, kGrey, 0.1f)},
      {"vertical on", [](TestDocument& d) { d.addSectionIntermediateVerticalDividingLineSeriesON(200, 180); },
       RuleCalls(118, 200, 118, 180, kGrey, 0.1f)},
      {"item number", [](TestDocument& d) { d.addResultsItemLeftNumber("12", 200); },
       TextCalls(kBold, 9, kBlack, 22, 195.5f, "12")},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The log is emptied before each row, so the comparison holds that row's calls and nothing of
    // the header or the row before.
    m_log.clear();
    row.draw(*doc);
    EXPECT_EQ(m_log.lines(), row.calls);
  }
  EXPECT_FLOAT_EQ(doc->calculateResultsOneLineSectionHeight(), 7.0f);
  EXPECT_FLOAT_EQ(doc->calculateDifferenceSectionHeight(std::list<LabelValueLine_ST>(1)), 7.0f);
  // One line takes 7 mm and each further one 3.75 mm: three lines give 7 + 2 * 3.75 = 14.5 and
  // four give 18.25. Both list types follow the same rule.
  EXPECT_FLOAT_EQ(doc->calculateDifferenceSectionHeight(std::list<LabelValueLine_ST>(3)), 14.5f);
  EXPECT_FLOAT_EQ(doc->calculateDifferenceSectionHeight(std::list<LabelThreeValueLine_ST>(4)), 18.25f);
}

// Any run of blanks, tabs or line breaks counts as one separator, and those at the ends vanish.
// The result has at least one line, an empty one for an empty or blank text. A word wider than the
// maximum gets its own line and sticks out, without empty lines around it.
TEST_F(PdfDocument, WordWrappingBreaksBetweenWordsAndNeverSplitsOne) {
  auto doc = newDocument();
  doc->initHeaderAndFooter({});
  struct Row {
    const char* name;
    std::string text;
    float maximum;
    std::vector<std::string> lines;
  };
  const std::string longWord = "Sehrlangeprobenbezeichnungohneleerzeichen";
  const std::vector<Row> rows = {
      {"two blanks become one", "Net  weight", 100, {"Net weight"}},
      {"tabs and line breaks separate too", "a\tb\nc\r\nd", 100, {"a b c d"}},
      {"an empty text", "", 50, {""}},
      {"an all-blank text", "  \t ", 50, {""}},
      {"an overlong word stands alone", longWord, 5, {longWord}},
      {"an overlong word between two", "a " + longWord + " b", 5, {"a", longWord, "b"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(doc->wrapWords(row.text, row.maximum), row.lines);
  }
  const std::string text = "the quick brown fox jumps over the lazy dog and keeps on running";
  const auto lines = doc->wrapWords(text, 20);
  EXPECT_GT(lines.size(), 2u);
  std::string joined;
  for (const std::string& line : lines) {
    // Wrapping measures in the regular face at 9 points, so the lines are checked in the same face
    // and size; text drawn larger or in bold may exceed the maximum.
    EXPECT_LE(doc->utils().getTextWidth(line.c_str(), doc->regular(), 9), 20.0f) << line;
    joined += (joined.empty() ? "" : " ") + line;
  }
  // Joining the lines with single blanks must give back the text, so no word is lost, doubled or
  // moved.
  EXPECT_EQ(joined, text);
  // A line that is exactly as wide as the maximum fits.
  const float exact = doc->utils().getTextWidth("Net weight", doc->regular(), 9);
  EXPECT_EQ(doc->wrapWords("Net weight", exact), std::vector<std::string>{"Net weight"});
}

// Unlike word wrapping, blanks are kept and may fall at the start or end of a line, so the lines
// joined without a separator must equal the text byte for byte.
TEST_F(PdfDocument, CharacterWrappingBreaksBetweenWholeCharacters) {
  auto doc = newDocument();
  doc->initHeaderAndFooter({});
  struct Row {
    const char* name;
    std::string text;
    float maximum;
  };
  const std::vector<Row> rows = {
      {"an identifier", "BATCH-2024-05-17-000123-ABCDEFGHIJKLMNOP", 20},
      {"two-byte characters", "ÄÖÜßäöüÄÖÜßäöüÄÖÜßäöüÄÖÜß", 8},
      {"East Asian and four-byte characters", "重量測定結果\xF0\x9F\x98\x80重量測定結果", 6},
      {"blanks are characters", "a b c d e f g h i j k l m n o p", 10},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const auto lines = doc->wrapCharacters(row.text, row.maximum);
    EXPECT_GT(lines.size(), 1u);
    std::string joined;
    for (const std::string& line : lines) {
      EXPECT_FALSE(line.empty());
      // PDF_ValidUtf8 changes text that is not valid, so a line it returns unchanged holds only
      // whole characters. The two-, three- and four-byte rows would fail here if a break fell
      // inside a character.
      EXPECT_EQ(PDF_ValidUtf8(line), line) << "a split character";
      EXPECT_LE(doc->utils().getTextWidth(line.c_str(), doc->regular(), 9), row.maximum) << line;
      joined += line;
    }
    EXPECT_EQ(joined, row.text);
  }
  EXPECT_EQ(doc->wrapCharacters("", 10), std::vector<std::string>{""});
  EXPECT_EQ(doc->wrapCharacters("a b", 100), std::vector<std::string>{"a b"});
  // A character wider than the maximum stands alone, without an empty line before it.
  EXPECT_EQ(doc->wrapCharacters("WW", 0.5f), (std::vector<std::string>{"W", "W"}));
}

// Equal bytes need a file free of anything that differs between runs, which is why a creation date
// entry must be absent. The two reports also have different file names, so the name must not get
// into the content either.
TEST_F(PdfDocument, TheSameReportGivesTheSameCompressedBytes) {
  std::string bytes[2];
  for (int i = 0; i < 2; ++i) {
    auto doc = newDocument();
    doc->initHeaderAndFooter(fullInfo());
    (void)doc->addNewPage();
    const std::string path = reportPath("same-" + std::to_string(i) + ".pdf");
    ASSERT_TRUE(doc->SaveToFile(path));
    bytes[i] = TestSupport::readWholeFile(path);
  }
  EXPECT_EQ(bytes[0], bytes[1]);
  EXPECT_FALSE(Contains(bytes[0], "/CreationDate"));
  EXPECT_TRUE(Contains(bytes[0], "/FlateDecode"));
  // Both faces embedded and every stream compressed: well under the 460 KB of a page
  // written plain.
  EXPECT_LT(bytes[0].size(), 250u * 1024u);
}

TEST_F(PdfDocument, WithoutTheBoldFaceEveryTextIsDrawnRegularAndTheReportWritten) {
  removeFont("/usr/share/fonts/NotoSans-Bold.ttf");
  // Capturing starts before the document is made, because the Latin faces are loaded, and a
  // missing one is logged, during its creation.
  testing::internal::CaptureStdout();
  auto doc = newDocument();
  const std::string log = testing::internal::GetCapturedStdout();
  // The search is case-sensitive: it counts the capitals "FAIL" and does not match "Failed" in the
  // message, so exactly one such entry is allowed.
  EXPECT_EQ(CountOf(log, "FAIL"), 1) << log;
  EXPECT_EQ(CountOf(log, "Failed to load font from resources: NotoSans-Bold.ttf"), 1) << log;
  // The missing face's handle is replaced by the other one, so drawing code can go on asking for
  // bold without checking for null.
  EXPECT_EQ(doc->bold(), doc->regular());
  const Pdf_Header_Footer_Info_ST info = fullInfo();
  doc->initHeaderAndFooter(info);
  doc->addSectionTitleAndDividingLine("Results - Statistics", 200);
  doc->addResultsItemLeftNumber("1", 190);
  const std::string path = reportPath("regular-only.pdf");
  ASSERT_TRUE(doc->SaveToFile(path));
  for (const auto& call : m_log.texts(1)) EXPECT_EQ(call.face, kRegular) << call.text;
  const auto pages = PdfPageTexts(path);
  ASSERT_EQ(pages.size(), 1u);
  for (const std::string& title :
       {info.title, std::string("Results - Statistics"), std::string("Signature"), std::string("1/1")})
    EXPECT_TRUE(Contains(pages[0], title)) << title << " in\n" << pages[0];
  const auto fonts = Fonts(path);
  ASSERT_EQ(fonts.size(), 1u);
  EXPECT_EQ(fonts[0].first, "NotoSans-Regular");
}

// The Latin faces have no Chinese, Japanese or Korean glyphs: such a text is drawn and
// measured whole in the East Asian face, embedded only once a text needs it.
TEST_F(PdfDocument, AnEastAsianTextIsDrawnInTheEastAsianFaceAndReadsBack) {
  auto doc = newDocument();
  Pdf_Header_Footer_Info_ST info = fullInfo();
  // Glyphs built of components above glyph 32767, which libharu alone leaves out.
  info.title = "称报試料";
  info.headerLine2 = "試料 A-1";
  info.headerLine3 = "시료 B-2";
  doc->initHeaderAndFooter(info);
  const std::string path = reportPath("east-asian.pdf");
  ASSERT_TRUE(doc->SaveToFile(path));
  // The title's four glyphs are drawn, not left empty: its cell above the baseline at
  // 30 mm from the top, right of 100 mm.
  EXPECT_GT(Ink(path, 280, 40, 290, 45), 200);
  const auto texts = m_log.texts(1);
  for (const std::string& text : {info.title, info.headerLine2, info.headerLine3}) {
    const auto call = std::find_if(texts.begin(), texts.end(), [&](const auto& c) { return c.text == text; });
    ASSERT_NE(call, texts.end()) << text;
    // The face's name is not fixed here; it is enough that neither Latin face was used. The footer
    // below shows that the choice is made for each text and does not stick for the page.
    EXPECT_NE(call->face, kRegular) << text;
    EXPECT_NE(call->face, kBold) << text;
  }
  const auto footer = std::find_if(texts.begin(), texts.end(), [](const auto& c) { return c.text == "Signature"; });
  ASSERT_NE(footer, texts.end());
  EXPECT_EQ(footer->face, kBold) << "a Latin text keeps its face";
  const auto fonts = Fonts(path);
  // The two Latin faces plus a single East Asian one, although three texts use it: it is embedded
  // once per document.
  EXPECT_EQ(fonts.size(), 3u) << RunProgram({"pdffonts", path});
  EXPECT_TRUE(std::all_of(fonts.begin(), fonts.end(), [](const auto& f) { return f.second; }))
      << RunProgram({"pdffonts", path});
  const auto pages = PdfPageTexts(path);
  ASSERT_EQ(pages.size(), 1u);
  for (const std::string& text : {info.title, info.headerLine2, info.headerLine3})
    EXPECT_TRUE(Contains(pages[0], text)) << text << " in\n" << pages[0];
  // Each of the three faces carries a text map the readers take as it is.
  EXPECT_EQ(PdfProblems(path), "");
}

TEST_F(PdfDocument, WithoutTheEastAsianFaceTheTextKeepsItsFaceAndTheReportIsSaved) {
  removeFont("/usr/share/fonts/wqy-microhei.ttc");
  auto doc = newDocument();
  Pdf_Header_Footer_Info_ST info = fullInfo();
  info.title = "称量报告";
  info.headerLine2 = "重量";
  // Here capturing can start after the document was made, since this face is loaded only when a
  // text needs it. The message must appear once although two texts need the face, so a failed load
  // is not tried again for the second.
  testing::internal::CaptureStdout();
  doc->initHeaderAndFooter(info);
  const std::string path = reportPath("east-asian-missing.pdf");
  const bool saved = doc->SaveToFile(path);
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_TRUE(saved);
  EXPECT_EQ(CountOf(log, "Failed to load font from resources: wqy-microhei.ttc"), 1) << log;
  const auto texts = m_log.texts(1);
  const auto title = std::find_if(texts.begin(), texts.end(), [&](const auto& c) { return c.text == info.title; });
  ASSERT_NE(title, texts.end());
  // The title falls back to bold, the face it was asked to be drawn in, and not to a common
  // substitute.
  EXPECT_EQ(title->face, kBold);
}

TEST_F(PdfDocument, WithoutTheRegularFaceEveryTextIsDrawnBold) {
  removeFont("/usr/share/fonts/NotoSans-Regular.ttf");
  testing::internal::CaptureStdout();
  auto doc = newDocument();
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_EQ(CountOf(log, "FAIL"), 1) << log;
  EXPECT_EQ(CountOf(log, "Failed to load font from resources: NotoSans-Regular.ttf"), 1) << log;
  doc->initHeaderAndFooter(fullInfo());
  // Wrapping measures in the regular face, so this shows that measuring works with its replacement
  // too.
  EXPECT_EQ(doc->wrapWords("Net weight", 100), std::vector<std::string>{"Net weight"});
  ASSERT_TRUE(doc->SaveToFile(reportPath("bold-only.pdf")));
  for (const auto& call : m_log.texts(1)) EXPECT_EQ(call.face, kBold) << call.text;
}

// With no face left there is nothing to fall back on, so the document counts as failed and the
// save returns false. Neither the report nor a file with ".tmp" added to its name may remain.
TEST_F(PdfDocument, WithoutEitherFaceTheReportFailsAndLeavesNoFile) {
  removeFont("/usr/share/fonts/NotoSans-Regular.ttf");
  removeFont("/usr/share/fonts/NotoSans-Bold.ttf");
  testing::internal::CaptureStdout();
  auto doc = newDocument();
  doc->initHeaderAndFooter(fullInfo());
  const std::string path = reportPath("no-font.pdf");
  const bool saved = doc->SaveToFile(path);
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_FALSE(saved);
  EXPECT_TRUE(doc->hasFailed());
  EXPECT_FALSE(fs::exists(path));
  EXPECT_FALSE(fs::exists(path + ".tmp"));
  EXPECT_EQ(CountOf(log, "Failed to load font from resources: NotoSans-Regular.ttf"), 1) << log;
  EXPECT_EQ(CountOf(log, "Failed to load font from resources: NotoSans-Bold.ttf"), 1) << log;
}

TEST_F(PdfDocument, TheFirstLibharuErrorIsLoggedOnceStopsDrawingAndFailsTheSave) {
  auto doc = newDocument();
  doc->initHeaderAndFooter(fullInfo());
  m_log.clear();
  testing::internal::CaptureStdout();
  // libharu refuses font sizes above 600 points.
  doc->utils().drawText(FMT_PDFTextArea_C({22, 100}, "too large"), doc->regular(), 1000, PDFColor_Black);
  doc->utils().drawText(FMT_PDFTextArea_C({22, 90}, "again"), doc->regular(), 1000, PDFColor_Black);
  // Counted after both refused texts, so that calls already logged for them do not matter; the
  // line, the new page and the save that follow must add none.
  const size_t drawn = m_log.calls().size();
  doc->utils().drawLine({22, 80}, {176, 80}, PDFColor_Black, 0.3f);
  // Once the document has failed, addNewPage answers -1 and getTextWidth 0, so callers keep
  // running without a further libharu call being logged, and the error code appears once in the
  // output.
  EXPECT_EQ(doc->addNewPage(), -1);
  EXPECT_EQ(doc->utils().getTextWidth("measured", doc->regular(), 9), 0.0f);
  const std::string path = reportPath("error.pdf");
  const bool saved = doc->SaveToFile(path);
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_TRUE(doc->hasFailed());
  EXPECT_EQ(m_log.calls().size(), drawn) << "nothing drawn after the error";
  EXPECT_FALSE(saved);
  EXPECT_FALSE(fs::exists(path));
  EXPECT_FALSE(fs::exists(path + ".tmp"));
  EXPECT_EQ(CountOf(log, "PDF library error 0x1050"), 1) << log;
  // The log was cleared after the header was drawn, so a text found on page 1 comes from the
  // refused drawing above.
  EXPECT_FALSE(m_log.texts(1).empty());
}

TEST_F(PdfDocument, ASaveThatCannotWriteReturnsFalseAndLeavesNoFile) {
  auto doc = newDocument();
  doc->initHeaderAndFooter(fullInfo());
  // The folder is never created, so the file cannot be opened; the document itself is in order up
  // to the save.
  const std::string path = m_root->path("/mnt/usb/missing-folder/report.pdf");
  testing::internal::CaptureStdout();
  const bool saved = doc->SaveToFile(path);
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_FALSE(saved);
  EXPECT_FALSE(fs::exists(path));
  EXPECT_TRUE(Contains(log, "PDF report not saved")) << log;
}

TEST_F(PdfDocument, ASavedReportReplacesAnOlderFileWhole) {
  const std::string path = reportPath("replaced.pdf");
  {
    std::ofstream old(path);
    old << "an older file";
  }
  auto doc = newDocument();
  doc->initHeaderAndFooter(fullInfo());
  ASSERT_TRUE(doc->SaveToFile(path));
  // rfind with position 0 tests only the start of the file: the PDF signature must be its first
  // bytes, with nothing of the older text before it.
  EXPECT_EQ(TestSupport::readWholeFile(path).rfind("%PDF-", 0), 0u);
  EXPECT_FALSE(fs::exists(path + ".tmp"));
}

// The smallest builder that can be created: it fills in the two overrides and opens up the base's
// protected document and paper size to the test. GeneratePdfFile sets up the header and footer
// before saving, the order the other tests keep as well.
class TestBuilder : public PDF_ApplicationBuilder_C {
 public:
  TestBuilder() : PDF_ApplicationBuilder_C(A4, APP_TYPE_WEIGHING) {}
  float AddPdfContent() override { return 0; }
  bool GeneratePdfFile(const std::string& path) override {
    m_pdfDoc->initHeaderAndFooter({});
    return m_pdfDoc->SaveToFile(path);
  }
  bool hasDocument() const { return m_pdfDoc != nullptr; }
  PaperSize_E paperSize() const { return m_paperSize; }
};

TEST_F(PdfDocument, TheBuilderBaseOwnsAnA4Document) {
  auto builder = std::make_unique<TestBuilder>();
  EXPECT_TRUE(builder->hasDocument());
  EXPECT_EQ(builder->paperSize(), PDF_BuilderBase_C::A4);
  // A newly built builder starts with the series switched off.
  EXPECT_FALSE(builder->IsSeriesOn());
  const std::string path = reportPath("builder.pdf");
  ASSERT_TRUE(builder->GeneratePdfFile(path));
  builder.reset();  // frees the libharu document (the leak check would see it otherwise)
  EXPECT_TRUE(Contains(RunProgram({"pdfinfo", path}), "Pages:           1"));
}

// A three-page report with every element of the furniture, some section furniture and
// the other primitives, kept with its pages as PNG for a reviewer.
TEST_F(PdfDocument, DemoReportIsKeptWithItsPagesAsPictures) {
  auto doc = newDocument();
  Pdf_Header_Footer_Info_ST info = fullInfo();
  info.title = "Weighing measurement report";
  info.appBarText = "Weighing measurement report - 2024-05-17 09:41";
  doc->initHeaderAndFooter(info);
  float y = 220.0f;
  doc->addSectionTitleAndDividingLine("Balance", y);
  FMT_PDFUtils_C& u = doc->utils();
  const char* labels[] = {"Balance type", "Balance ID", "Software version", "Balance serial number"};
  const char* values[] = {"QB-224.1", "Lab 3 / bench 2", "4.12.0 (build 2031)", "0123456789"};
  for (int i = 0; i < 4; ++i) {
    // Four rows of 4.5 mm bring y from 220 to 202; the closing rule then lies at 199.5 and the
    // next section's title rule is asked for at 187.5.
    y -= 4.5f;
    u.drawText(FMT_PDFTextArea_C({22, y}, labels[i]), doc->regular(), 9, PDFColor_Black);
    u.drawText(FMT_PDFTextArea_C({74, y}, values[i]), doc->regular(), 9, PDFColor_Black);
  }
  y -= 2.5f;
  doc->addSectionBottomDividingLineSeriesOFF(y);
  y -= 12.0f;
  doc->addSectionTitleAndDividingLine("Results - Statistics", y);
  u.drawSolidRing({55, 30, 15}, {PDFColor_Green, PDFColor_Yellow, PDFColor_Red}, {50, y - 30}, 20, 12, PDFColor_White);
  u.drawSolidPolygon({{125, y - 45}, {145, y - 10}, {165, y - 45}}, PDFColor_Grey);
  doc->addSectionIntermediateVerticalDividingLineSeriesOFF(y - 5, y - 50);
  std::string truncated = "Reference average weight of a very long sample identification";
  (void)u.truncateText(truncated, 50, doc->regular(), 9);
  u.drawText(FMT_PDFTextArea_C({120, y - 55}, truncated.c_str()), doc->regular(), 9, PDF_Element_I::fontColor(1));
  (void)doc->changePage("Results - Samples");
  // 4.5 mm below the rule at 241.5 that changePage leaves, the distance the rows of the first
  // section keep too.
  y = 237.0f;
  for (int item = 1; item <= 3; ++item) {
    // addResultsItemLeftNumber goes down 4.5 mm by itself, so adding them here puts the number on
    // the same baseline as the label and value, 237 for the first item.
    doc->addResultsItemLeftNumber(std::to_string(item), y + 4.5f);
    u.drawText(FMT_PDFTextArea_C({30, y}, "Net weight"), doc->regular(), 9, PDFColor_Black);
    u.drawText(FMT_PDFTextArea_C({82, y}, "100.02 g"), doc->bold(), 9, PDFColor_Black);
    doc->addSectionIntermediateDividingLineSeriesON(y - 2.5f);
    y -= 7.0f;
  }
  (void)doc->changePage("Results - Samples");
  doc->addSectionBottomDividingLineSeriesON(200);
  // The folder is in the build tree and not below the fixture's root.
  const std::string folder = std::string(BELSORA_BINARY_DIR) + "/test-artefacts/pdf";
  fs::create_directories(folder);
  const std::string path = folder + "/demo-report.pdf";
  ASSERT_TRUE(doc->SaveToFile(path));
  // Pictures of an earlier run are removed first; otherwise the existence checks at the end could
  // pass on old files when pdftoppm wrote none.
  for (int page = 1; page <= 3; ++page) fs::remove(folder + "/demo-report-" + std::to_string(page) + ".png");
  // Starts at a value that is not success, so the check below passes only if RunProgram really
  // stored an exit status of 0.
  int status = -1;
  (void)RunProgram({"pdftoppm", "-png", "-r", "72", path, folder + "/demo-report"}, &status);
  EXPECT_EQ(status, 0);
  // pdftoppm pads page numbers to the width of the highest one, so these names hold for up to nine
  // pages; a longer demo would need "-01" here and in the removal above.
  for (int page = 1; page <= 3; ++page)
    EXPECT_TRUE(fs::exists(folder + "/demo-report-" + std::to_string(page) + ".png")) << page;
  EXPECT_TRUE(Contains(RunProgram({"pdfinfo", path}), "Pages:           3"));
}

}  // namespace
}  // namespace PdfTest
