// Record texts (identifications from a barcode reader or a host, labels and values:
// any bytes) through the report lines and blocks of the PDF document on the real Noto
// Sans faces, with the drawing calls recorded: no crash, every drawn text valid UTF-8,
// the pieces of a wrapped identification together exactly its text (nothing cut inside
// a character, nothing lost), the pieces of a wrapped quality value exactly its words,
// truncations within their width, every returned position on the page, and no text
// ever puts libharu into its error state.
//
// Input: byte 0 is the colour index of the quality values (as a signed byte), byte 1
// the starting position (0 to 241.5 mm); the rest are texts separated by 0x1E, handed
// out in turn to every label, value and identification (empty once they run out).

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "QuietLog.h"
#include "balance/publish/formatter/pdf/utilities/PDF_A4Document.h"
#include "balance/publish/formatter/pdf/utilities/PDF_Utf8.h"

using namespace BalanceBusiness;

namespace {

std::string g_root;
constexpr float kK = 2.8346477f;

class Document : public PDF_A4Document_C {
 public:
  FMT_PDFUtils_C& utils() { return m_pdfUtils; }
  HPDF_Font regular() const { return m_regularFont; }
};

void Require(bool condition) {
  if (!condition) std::abort();
}

// The texts of size 9 in the regular face, by the column (local x) they start in.
class Recorder : public FMT_PDFDrawRecorder_I {
 public:
  void onDrawCall(const FMT_PDFDrawCall_ST& call) override {
    if (call.operation != "TextOut" && call.operation != "ShowText") return;
    Require(PDF_ValidUtf8(call.text) == call.text);
    if (call.operation == "TextOut" && call.size == 9.0f && call.face.find("Bold") == std::string::npos)
      m_texts.push_back({call.args[0] / kK - 20.0f, call.text});
  }
  // The texts that start at x, in drawing order.
  std::vector<std::string> column(float x) const {
    std::vector<std::string> out;
    for (const auto& [at, text] : m_texts)
      if (std::fabs(at - x) < 0.01f) out.push_back(text);
    return out;
  }
  void clear() { m_texts.clear(); }

 private:
  std::vector<std::pair<float, std::string>> m_texts;
};

class Texts {
 public:
  Texts(const uint8_t* data, size_t size) {
    std::string text;
    for (size_t i = 0; i < size; ++i) {
      if (data[i] == 0x1E) {
        m_texts.push_back(std::move(text));
        text.clear();
      } else {
        text.push_back(static_cast<char>(data[i]));
      }
    }
    m_texts.push_back(std::move(text));
  }
  std::string next() { return m_next < m_texts.size() ? m_texts[m_next++] : std::string(); }
  LabelValueLine_ST line() { return {next(), next()}; }
  WeightInfo_ST weight() { return {next(), next(), next()}; }

 private:
  std::vector<std::string> m_texts;
  size_t m_next{0};
};

std::string Joined(const std::vector<std::string>& pieces, const char* separator) {
  std::string out;
  for (const std::string& piece : pieces) out += (out.empty() ? "" : separator) + piece;
  return out;
}

// The words of a text, separated by one blank, as the word wrapping keeps them.
std::string Words(const std::string& text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
  std::string out;
  size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && blank(text[at])) ++at;
    const size_t start = at;
    while (at < text.size() && !blank(text[at])) ++at;
    if (at > start) out += (out.empty() ? "" : " ") + text.substr(start, at - start);
  }
  return out;
}

void RequireOnPage(float returned, float y) {
  Require(std::isfinite(returned));
  Require(returned <= std::max(y, 241.5f) + 0.001f);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  std::string folder = "/tmp/belsora-fuzz-pdf-lines-XXXXXX";
  if (::mkdtemp(folder.data()) == nullptr) std::abort();
  g_root = folder;
  std::filesystem::create_directories(g_root + "/usr/share/fonts");
  for (const char* face : {"NotoSans-Regular.ttf", "NotoSans-Bold.ttf"})
    std::filesystem::create_symlink(std::string("/usr/share/fonts/truetype/noto/") + face,
                                    g_root + "/usr/share/fonts/" + face);
  ::setenv("BELSORA_ROOT", g_root.c_str(), 1);
  std::atexit([] {
    std::error_code ec;
    std::filesystem::remove_all(g_root, ec);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2 || size > 4096) return 0;
  const int32_t colour = static_cast<int8_t>(data[0]);
  const float y = static_cast<float>(data[1]) * 241.5f / 255.0f;
  Texts texts(data + 2, size - 2);

  // A fresh document for every input: a finding replays alone, and nothing grows.
  Recorder recorder;
  Document doc;
  Require(!doc.hasFailed());
  doc.initHeaderAndFooter({});
  doc.setDrawRecorder(&recorder);

  // One identification: its label and value pieces are exactly its texts.
  {
    const LabelValueLine_ST id = texts.line();
    recorder.clear();
    RequireOnPage(doc.addSeriesIdentificationsBlock({"Series identifications", {id}}, y), y);
    Require(Joined(recorder.column(22.0f), "") == PDF_ValidUtf8(id.label));
    Require(Joined(recorder.column(74.0f), "") == PDF_ValidUtf8(id.value));
    recorder.clear();
    RequireOnPage(doc.addSampleIDLinesSeriesON("Results - Samples", 3, {id}, y), y);
    Require(Joined(recorder.column(30.0f), "") == PDF_ValidUtf8(id.label));
    Require(Joined(recorder.column(82.0f), "") == PDF_ValidUtf8(id.value));
  }

  // A quality value beside details is wrapped between words, alone it stands whole.
  {
    const LabelValueRichLine_ST quality{texts.next(), texts.next(), colour};
    // A detail label only: a right-aligned value could start in the quality column.
    const std::list<LabelValueLine_ST> details = {{texts.next(), ""}};
    recorder.clear();
    RequireOnPage(doc.addSampleQualityAndResultDetailsInfoLinesSeriesOFF("Result", {quality}, details, y), y);
    Require(Joined(recorder.column(74.0f), " ") == Words(PDF_ValidUtf8(quality.value)));
    recorder.clear();
    RequireOnPage(doc.addSampleQualityAndResultDetailsInfoLinesSeriesON("Result", 1, {quality}, {}, y), y);
    Require(Joined(recorder.column(82.0f), "") == PDF_ValidUtf8(quality.value));
  }

  // Every block with the texts handed out in turn.
  std::list<LabelValueLine_ST> lines = {texts.line(), texts.line(), texts.line()};
  std::list<LabelValueRichLine_ST> quality = {{texts.next(), texts.next(), colour}, {texts.next(), texts.next(), 0}};
  RequireOnPage(doc.addBalanceInfoBlock({texts.next(), lines, {texts.line()}}, y), y);
  RequireOnPage(doc.addAppSettingsBlock({texts.next(), lines}, y), y);
  RequireOnPage(doc.addResultsStatisticsBlock({texts.next(), lines}, y), y);
  RequireOnPage(doc.addResultsSummaryBlock({texts.next(), lines}, y), y);
  RequireOnPage(doc.addSeriesIdentificationsBlock({texts.next(), lines}, y), y);

  CheckWeighingResultInfo_ST check;
  check.title = texts.next();
  check.itemNumber = data[1];
  check.isLastItem = (data[0] & 1) != 0;
  check.excludedText = texts.next();
  check.sampleIds = lines;
  check.result = texts.weight();
  check.qualityInfo = quality;
  check.resultDetails = {texts.line()};
  check.tolerance = {texts.next(), colour, (data[0] & 2) != 0};
  RequireOnPage(doc.addResultBlock(static_cast<const ApplicationResultInfo_ST&>(check), y), y);
  RequireOnPage(doc.addResultBlock(check, y), y);
  RequireOnPage(doc.addResultsSamplesBlock(static_cast<const ApplicationResultInfo_ST&>(check), y), y);
  RequireOnPage(doc.addResultsSamplesBlock(check, y), y);

  FormulationResultInfo_ST component{texts.next(), 2, true, false, {texts.line()}, texts.weight(), quality, lines};
  RequireOnPage(doc.addResultsSamplesBlock(component, y), y);

  DensityResultInfo_ST density;
  density.title = texts.next();
  density.itemNumber = 1;
  density.excludedText = texts.next();
  density.sampleIds = {texts.line()};
  density.result = texts.weight();
  density.qualityInfo = quality;
  density.result2 = texts.weight();
  density.qualityInfo2 = quality;
  density.resultDetails2 = lines;
  density.result3 = texts.weight();
  density.resultDetails3 = {texts.line()};
  RequireOnPage(doc.addResultBlock(density, y), y);
  RequireOnPage(doc.addResultsSamplesBlock(density, y), y);

  BackWeighingResultInfo_ST back;
  back.title = texts.next();
  back.itemNumber = 5;
  back.differenceLines = lines;
  back.initialWeight = texts.weight();
  back.qualityInfo1 = quality;
  back.finalWeight = texts.weight();
  back.resultDetails2 = {texts.line()};
  RequireOnPage(doc.addResultBlock(back, y), y);
  RequireOnPage(doc.addResultsSamplesBlock(back, y), y);

  DifferentialWeighingResultInfo_ST differential;
  differential.title = texts.next();
  differential.itemNumber = 1;
  differential.isLastItem = true;
  differential.differenceLines = {{texts.next(), texts.next(), texts.next(), texts.next()},
                                  {texts.next(), texts.next(), texts.next(), texts.next()}};
  differential.weight1 = texts.weight();
  differential.qualityInfo2 = quality;
  differential.weight3 = texts.weight();
  differential.resultDetails4 = lines;
  RequireOnPage(doc.addResultsSamplesBlock(differential, y), y);

  std::string cut = texts.next();
  const float width = 0.5f + static_cast<float>(data[1]) / 4.0f;
  if (doc.utils().truncateText(cut, width, doc.regular(), 9)) {
    Require(PDF_ValidUtf8(cut) == cut);
    Require(cut == "..." || doc.utils().getTextWidth(cut.c_str(), doc.regular(), 9) <= width + 1e-3f);
  }
  Require(!doc.hasFailed());
  return 0;
}
