// Record texts (identifications a host or an operator typed, texts from damaged
// storage: any bytes) through the PDF document's wrapping, truncation and drawing on
// the real Noto Sans faces and, for East Asian text, the real East Asian face with its
// composite glyphs read from the file: no crash, every line valid UTF-8 with nothing lost or
// added, truncations within their width, and no text ever puts libharu into its
// error state (which would fail the report).
//
// Input: the first byte picks the width (0.5 to 64 mm), the rest is the text.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "QuietLog.h"
#include "balance/publish/formatter/pdf/utilities/PDF_A4Document.h"
#include "balance/publish/formatter/pdf/utilities/PDF_Utf8.h"

using namespace BalanceBusiness;

namespace {

std::string g_root;

class Document : public PDF_A4Document_C {
 public:
  FMT_PDFUtils_C& utils() { return m_pdfUtils; }
  HPDF_Font regular() const { return m_regularFont; }
  HPDF_Font bold() const { return m_boldFont; }
};

void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  std::string folder = "/tmp/belsora-fuzz-pdf-XXXXXX";
  if (::mkdtemp(folder.data()) == nullptr) std::abort();
  g_root = folder;
  std::filesystem::create_directories(g_root + "/usr/share/fonts");
  for (const char* face : {"NotoSans-Regular.ttf", "NotoSans-Bold.ttf"})
    std::filesystem::create_symlink(std::string("/usr/share/fonts/truetype/noto/") + face,
                                    g_root + "/usr/share/fonts/" + face);
  std::filesystem::create_symlink("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                                  g_root + "/usr/share/fonts/wqy-microhei.ttc");
  ::setenv("BELSORA_ROOT", g_root.c_str(), 1);
  std::atexit([] {
    std::error_code ec;
    std::filesystem::remove_all(g_root, ec);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0 || size > 4096) return 0;
  const float width = 0.5f + static_cast<float>(data[0]) / 4.0f;
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::string valid = PDF_ValidUtf8(text);
  Require(valid.size() == text.size());

  // Loading the two faces costs far more than a run: a document serves many inputs,
  // and a fresh one comes now and then so that its pages do not grow without end.
  static std::unique_ptr<Document> shared;
  static unsigned runs = 0;
  if (shared == nullptr || ++runs % 256 == 0) {
    shared = std::make_unique<Document>();
    Require(!shared->hasFailed());
    shared->initHeaderAndFooter({});
  }
  Document& document = *shared;

  std::string joined;
  for (const std::string& line : document.wrapCharacters(text, width)) {
    Require(PDF_ValidUtf8(line) == line);
    joined += line;
  }
  Require(joined == valid);
  for (const std::string& line : document.wrapWords(text, width)) Require(PDF_ValidUtf8(line) == line);

  std::string cut = text;
  if (document.utils().truncateText(cut, width, document.regular(), 9)) {
    Require(PDF_ValidUtf8(cut) == cut);
    Require(cut == "..." || document.utils().getTextWidth(cut.c_str(), document.regular(), 9) <= width + 1e-3f);
  }
  document.utils().drawText(FMT_PDFTextArea_C({22, 100}, text.c_str()), document.regular(), 9, PDFColor_Black);
  document.utils().drawVerticalText(FMT_PDFTextArea_C({7.5f, 100}, text.c_str()), document.bold(), 12, PDFColor_White);
  document.addSectionTitleAndDividingLine(text, 200);
  Require(!document.hasFailed());
  return 0;
}
