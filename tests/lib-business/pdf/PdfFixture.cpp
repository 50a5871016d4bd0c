#include "PdfFixture.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

namespace PdfTest {
using namespace BalanceBusiness;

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

int CallLog::pageNumber(HPDF_Page page) const {
  for (size_t i = 0; i < m_pages.size(); ++i)
    if (m_pages[i] == page) return static_cast<int>(i) + 1;
  return 0;
}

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

std::string RunProgram(const std::vector<std::string>& argv, int* status) {
  int out[2];
  if (::pipe2(out, O_CLOEXEC) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(out[1], STDOUT_FILENO);
    const int null = ::open("/dev/null", O_WRONLY);
    if (null >= 0) ::dup2(null, STDERR_FILENO);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    ::execvp(args[0], args.data());
    ::_exit(127);
  }
  ::close(out[1]);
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

std::vector<std::string> PdfPageTexts(const std::string& path) {
  const std::string text = RunProgram({"pdftotext", "-layout", path, "-"});
  std::vector<std::string> pages;
  size_t start = 0;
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
  document->setDrawRecorder(&m_log);
  return document;
}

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
