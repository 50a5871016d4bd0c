/*
 * Turns recorded PDF draw calls into text lines that tests can compare, and runs command-line
 * tools to check and read finished files. A document from newDocument reports its calls to the
 * fixture's log, which keeps them in order and numbers the pages as they are added. Layout
 * rewrites the log in millimetres, and the LayoutText family builds the expected lines in the same
 * format, so both sides have to change together. PdfProblems and PdfPageTexts work on a saved file
 * through RunProgram instead.
 */
#include "PdfFixture.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

namespace PdfTest {
using namespace BalanceBusiness;

// A page gets its number from the order of the AddPage calls, so AddPage has to be recorded before
// the page can be looked up.
void CallLog::onDrawCall(const FMT_PDFDrawCall_ST& call) {
  if (call.operation == "AddPage") m_pages.push_back(call.page);
  m_calls.push_back(call);
}

std::vector<std::string> CallLog::lines() const {
  std::vector<std::string> out;
  for (const auto& call : m_calls) out.push_back(Format(call));
  return out;
}

std::vector<std::string> CallLog::lines(int page) const {
  std::vector<std::string> out;
  for (const auto& call : m_calls)
    if (call.operation != "AddPage" && pageNumber(call.page) == page) out.push_back(Format(call));
  return out;
}

std::vector<FMT_PDFDrawCall_ST> CallLog::texts(int page) const {
  std::vector<FMT_PDFDrawCall_ST> out;
  for (const auto& call : m_calls)
    if ((call.operation == "TextOut" || call.operation == "ShowText") && pageNumber(call.page) == page)
      out.push_back(call);
  return out;
}

// Counts from 1; 0 stands for a page that was never added.
int CallLog::pageNumber(HPDF_Page page) const {
  for (size_t i = 0; i < m_pages.size(); ++i)
    if (m_pages[i] == page) return static_cast<int>(i) + 1;
  return 0;
}

// Three decimals hide float noise: -0.0002 prints as "-0.000" and is returned as "0.000".
std::string Num(float value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.3f", static_cast<double>(value));
  // -0.000 reads as 0.000
  return std::string(buffer) == "-0.000" ? "0.000" : buffer;
}

std::string Format(const FMT_PDFDrawCall_ST& call) {
  std::string line = call.operation;
  if (call.operation == "SetFontAndSize") line += " " + call.face;
  for (float arg : call.args) line += " " + Num(arg);
  if (call.operation == "TextOut" || call.operation == "ShowText") line += " \"" + call.text + "\"";
  return line;
}

namespace {
const char* ColourName(const PDFColor_C& colour) {
  const std::pair<PDFColor_C, const char*> names[] = {
      {PDFColor_Black, "black"}, {PDFColor_Grey, "grey"},     {PDFColor_Red, "red"},     {PDFColor_Green, "green"},
      {PDFColor_Blue, "blue"},   {PDFColor_Yellow, "yellow"}, {PDFColor_White, "white"},
  };
  for (const auto& [c, name] : names)
    if (c == colour) return name;
  return "other";
}

// %g drops trailing zeros, so 12 gives "12" and 7.5 gives "7.5".
std::string Size(float size) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(size));
  return buffer;
}
}  // namespace

std::string Mm(float value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
  return std::string(buffer) == "-0.00" ? "0.00" : buffer;
}

std::string LayoutText(bool bold, float size, const std::string& colour, float x, float y, const std::string& text,
                       bool continued) {
  return std::string(continued ? "+" : "") + "text " + (bold ? "bold " : "regular ") + Size(size) + " " + colour + " " +
         Mm(x) + " " + Mm(y) + " \"" + text + "\"";
}

// The ">" marks x as the right edge of the text, as Layout does for right-aligned text.
std::string LayoutRightText(bool bold, float size, const std::string& colour, float right, float y,
                            const std::string& text, bool continued) {
  return std::string(continued ? "+" : "") + "text " + (bold ? "bold " : "regular ") + Size(size) + " " + colour +
         " >" + Mm(right) + " " + Mm(y) + " \"" + text + "\"";
}

std::string LayoutRule(const std::string& colour, float width, float x1, float y1, float x2, float y2) {
  return "rule " + colour + " " + Mm(width) + " " + Mm(x1) + " " + Mm(y1) + " " + Mm(x2) + " " + Mm(y2);
}

// For y = 100 the title stands at 102.75 and the rule at 100.00, from 22.00 to 176.00.
std::vector<std::string> LayoutTitle(const std::string& title, float y) {
  return {LayoutText(true, 12, "black", 22, y + 2.75f, title), LayoutRule("black", 0.3f, 22, y, 176, y)};
}

std::vector<std::string> Layout(const CallLog& log, TestDocument& document) {
  // Points per millimetre, 72 / 25.4.
  constexpr float k = 2.8346477f;
  std::vector<std::string> out;
  bool continued = false;  // a TextOut after another in the same text object
  float lineWidth = 0.0f;
  HPDF_Point from{0, 0};
  HPDF_Point to{0, 0};
  for (const FMT_PDFDrawCall_ST& call : log.calls()) {
    const std::string& op = call.operation;
    if (op == "AddPage") {
      out.emplace_back("page");
    } else if (op == "BeginText") {
      continued = false;
    } else if (op == "TextOut") {
      const bool bold = call.face.find("Bold") != std::string::npos;
      // Points become millimetres from the layout's own origin: 119.055 / 2.8346477 = 42, less 20
      // gives 22.00.
      const float x = call.args[0] / k - 20.0f;
      const float y = call.args[1] / k - 21.5f;
      std::string at = Mm(x);
      // A left edge off the quarter-millimetre grid is taken for right-aligned text. 22.25 * 4 =
      // 89 is whole and stays a left edge; 150.13 * 4 = 600.52 is not, and with a width of 25.87
      // it is written as ">176.00".
      if (std::fabs(x * 4.0f - std::round(x * 4.0f)) > 0.004f) {
        const float width =
            document.utils().getTextWidth(call.text.c_str(), bold ? document.bold() : document.regular(), call.size);
        at = ">" + Mm(x + width);
      }
      out.push_back(std::string(continued ? "+" : "") + "text " + (bold ? "bold " : "regular ") + Size(call.size) +
                    " " + ColourName(call.colour) + " " + at + " " + Mm(y) + " \"" + call.text + "\"");
      continued = true;
    } else if (op == "SetLineWidth") {
      // Stays in force for later strokes, across pages too, until the next SetLineWidth.
      lineWidth = call.args[0] / k;
    } else if (op == "MoveTo") {
      from = {call.args[0] / k - 20.0f, call.args[1] / k - 21.5f};
      to = from;
    } else if (op == "LineTo") {
      // Only the last point is kept, so a path of several segments gives one rule from its start
      // to its end.
      to = {call.args[0] / k - 20.0f, call.args[1] / k - 21.5f};
    } else if (op == "Stroke") {
      out.push_back("rule " + std::string(ColourName(call.colour)) + " " + Mm(lineWidth) + " " + Mm(from.x) + " " +
                    Mm(from.y) + " " + Mm(to.x) + " " + Mm(to.y));
    }
  }
  return out;
}

// Returns what the program wrote to standard output, with its error output mixed in if asked for.
// The status is the exit code, 127 if the program could not be started, and -1 if the fork failed
// or the program did not exit normally.
std::string RunProgram(const std::vector<std::string>& argv, int* status, bool withErrors) {
  int out[2];
  // Close-on-exec removes the pipe's own descriptors in the started program; the copies made by
  // dup2 stay open.
  if (::pipe2(out, O_CLOEXEC) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(out[1], STDOUT_FILENO);
    const int null = withErrors ? out[1] : ::open("/dev/null", O_WRONLY);
    if (null >= 0) ::dup2(null, STDERR_FILENO);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    ::execvp(args[0], args.data());
    ::_exit(127);
  }
  ::close(out[1]);
  // Reading ends only when no write end is open, so the parent has closed its own. All output is
  // read before waiting, since a child facing a full pipe would never exit.
  std::string text;
  char buffer[4096];
  ssize_t n;
  while ((n = ::read(out[0], buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(n));
  ::close(out[0]);
  int wstatus = -1;
  if (pid > 0) (void)::waitpid(pid, &wstatus, 0);
  if (status != nullptr) *status = pid > 0 && WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
  return text;
}

// An empty result means that neither tool complained; mere warnings count as problems too.
std::string PdfProblems(const std::string& path) {
  std::string problems;
  int status = -1;
  const std::string check = RunProgram({"qpdf", "--check", path}, &status, true);
  // 0 sound, 2 errors, 3 warnings only.
  if (status != 0) problems += "qpdf --check: status " + std::to_string(status) + "\n" + check;
  // With the text into /dev/null, all pdftotext says is a complaint ("Syntax Warning: ...").
  const std::string said = RunProgram({"pdftotext", path, "/dev/null"}, &status, true);
  if (status != 0) problems += "pdftotext: status " + std::to_string(status) + "\n";
  problems += said;
  return problems;
}

std::vector<std::string> PdfPageTexts(const std::string& path) {
  const std::string text = RunProgram({"pdftotext", "-layout", path, "-"});
  std::vector<std::string> pages;
  size_t start = 0;
  // Each page ends with a form feed: "a\fb\f" gives "a" and "b". An empty page stays as an empty
  // string, so the indexes still match the pages.
  for (size_t at = text.find('\f'); at != std::string::npos; at = text.find('\f', start)) {
    pages.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  return pages;
}

void PdfFixture::SetUp() { m_root = std::make_unique<TestSupport::SandboxRoot>(); }

void PdfFixture::TearDown() { m_root.reset(); }

std::string PdfFixture::reportPath(const std::string& name) const {
  const std::string folder = m_root->path("/mnt/usb/reports");
  std::filesystem::create_directories(folder);
  return folder + "/" + name;
}

std::unique_ptr<TestDocument> PdfFixture::newDocument() {
  auto document = std::make_unique<TestDocument>();
  // The document reports to the fixture's log by pointer, so it must not draw after the fixture is
  // gone. Several documents in one test share the log.
  document->setDrawRecorder(&m_log);
  return document;
}

// All dates are fixed texts, so the drawn lines do not depend on the clock.
Pdf_Header_Footer_Info_ST PdfFixture::fullInfo() {
  Pdf_Header_Footer_Info_ST info;
  info.title = "Weighing report";
  info.headerLine2 = "Weighing measurement series";
  info.appBarText = "Weighing report - 2024-05-17 09:41";
  info.headerLine3 = "User: Maria Keller";
  info.showSignature = true;
  info.footerRightText = "Date/time of result: 2024-05-17 09:41";
  info.creationDateTime = "2024-05-17 09:42";
  return info;
}

}  // namespace PdfTest
