#pragma once
// The PDF report tests: a recorder that keeps every drawing call of a document, a
// document with its drawing object and faces open to the tests, a sandbox root with the
// report fonts linked in, and the poppler tools that read a saved file back.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SandboxRoot.h"
#include "balance/publish/formatter/pdf/utilities/FMT_PDFUtils.h"
#include "balance/publish/formatter/pdf/utilities/PDF_A4Document.h"

namespace PdfTest {

class CallLog : public BalanceBusiness::FMT_PDFDrawRecorder_I {
 public:
  void onDrawCall(const BalanceBusiness::FMT_PDFDrawCall_ST& call) override;

  const std::vector<BalanceBusiness::FMT_PDFDrawCall_ST>& calls() const { return m_calls; }
  // The calls as text lines (Format), all of them or those of one page (1-based).
  std::vector<std::string> lines() const;
  std::vector<std::string> lines(int page) const;
  // The texts shown (TextOut, ShowText) on a page, in drawing order.
  std::vector<BalanceBusiness::FMT_PDFDrawCall_ST> texts(int page) const;
  // 1-based, in the order the pages were added; 0 for a page not added while recording.
  int pageNumber(HPDF_Page page) const;
  void clear() { m_calls.clear(); }

 private:
  std::vector<BalanceBusiness::FMT_PDFDrawCall_ST> m_calls;
  std::vector<HPDF_Page> m_pages;
};

// "Operation a1 a2 ..." with three decimals; SetFontAndSize names its face first, texts
// follow in quotes.
std::string Format(const BalanceBusiness::FMT_PDFDrawCall_ST& call);
std::string Num(float value);

class TestDocument : public BalanceBusiness::PDF_A4Document_C {
 public:
  BalanceBusiness::FMT_PDFUtils_C& utils() { return m_pdfUtils; }
  HPDF_Font regular() const { return m_regularFont; }
  HPDF_Font bold() const { return m_boldFont; }
};

// The drawing calls as layout lines in local millimetres, for the golden logs of the
// report lines and blocks: "page" for each new page (its bars left out),
// "text <bold|regular> <size> <colour> <x> <y> \"text\"" with x as ">right" for a text
// that does not start on the layout's 0.25 mm grid (a right-aligned one) and a leading
// "+" for a text that continues the text object of the one before, and
// "rule <colour> <width> <x1> <y1> <x2> <y2>".
std::vector<std::string> Layout(const CallLog& log, TestDocument& document);
// Expected layout lines.
std::string Mm(float value);  // two decimals
std::string LayoutText(bool bold, float size, const std::string& colour, float x, float y, const std::string& text,
                       bool continued = false);
std::string LayoutRightText(bool bold, float size, const std::string& colour, float right, float y,
                            const std::string& text, bool continued = false);
std::string LayoutRule(const std::string& colour, float width, float x1, float y1, float x2, float y2);
// A section title with its rule at y.
std::vector<std::string> LayoutTitle(const std::string& title, float y);

// A program run with an argument vector (no shell); its standard output, with its
// standard error when withErrors.
std::string RunProgram(const std::vector<std::string>& argv, int* status = nullptr, bool withErrors = false);
// What qpdf --check and pdftotext find wrong in a saved file: their errors and warnings,
// one a line; empty for a sound file.
std::string PdfProblems(const std::string& path);
// pdftotext -layout, one text per page.
std::vector<std::string> PdfPageTexts(const std::string& path);

class PdfFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A file path in a folder of the sandbox (the folder made).
  std::string reportPath(const std::string& name) const;
  // A document with the recorder attached.
  std::unique_ptr<TestDocument> newDocument();
  static BalanceBusiness::Pdf_Header_Footer_Info_ST fullInfo();

  std::unique_ptr<TestSupport::SandboxRoot> m_root;
  CallLog m_log;
};

}  // namespace PdfTest
