// Arbitrary bytes as a published record (texts without their terminator included): the
// first byte picks the builder of the PC software's result document, the second sets
// the switches the builders read (sample identification, minimum weight, the report's
// tolerance state, the capture mode, the difference forms, the density method), the
// third the saved series (open, up to three entries), then 7000 bytes of record; what
// follows fills the saved entries and the differential-weighing sample list. Whatever
// the bytes, a built document serialises to well-formed XML 1.0: it parses, and every
// text and attribute value holds only valid UTF-8 of XML characters. The text splitter
// the builders use is checked on the same bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "QuietLog.h"
#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/importexport/EXP_ImportExportCommonHandlers.h"
#include "balance/publish/PUB_FormatUnion.h"
#include "balance/publish/formatter/printer/PUB_PrinterFormatter.h"
#include "balance/publish/formatter/qtv/PUB_QtvSeriesReader.h"
#include "balance/publish/formatter/qtv/PUB_XmlFormatter_QTV_Network.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "system/exception/SYS_Exception.h"
#include "weighing/WP_WeighingUnit_I.h"

namespace {

using namespace BalanceBusiness;

std::string g_root;

struct Builder {
  uint32_t application;
  uint32_t publishType;
  uint16_t settings;
  uint16_t identifications;
};
constexpr Builder kBuilders[] = {
    {0, PUB_TYPE_BASIC_SAMPLE, 61102, 61300},    {1, PUB_TYPE_PIECE_SAMPLE, 61104, 61302},
    {11, PUB_TYPE_CHECK_SAMPLE, 61100, 61301},   {4, PUB_TYPE_DYNAMIC_SAMPLE, 61107, 61305},
    {7, PUB_TYPE_DENSITY_SAMPLE, 61109, 61303},  {26, PUB_TYPE_BACK_WEIGHING_SAMPLE, 61111, 61306},
    {3, PUB_TYPE_FORMULATION_RESULT, 61108, 0},  {19, PUB_TYPE_TOTALING_RESULT, 61103, 61307},
    {9, PUB_TYPE_DIFFERENTIAL_RESULT, 61112, 0},
};
constexpr size_t kBuilderCount = sizeof kBuilders / sizeof kBuilders[0];

// The saved series of the input: its state and entries cut from the bytes after the
// record, repeated as needed.
class FuzzedSeries final : public PUB_QtvSeriesReader_I {
 public:
  FuzzedSeries(uint8_t series, const uint8_t* bytes, size_t size) : m_series(series), m_bytes(bytes), m_size(size) {}
  bool ReadState(uint16_t, BALTypes& state) const override {
    std::memset(state.bytes, 0, sizeof state.bytes);
    state.bytes[0] = m_series & 0x80;
    const uint16_t count = m_series & 0x03;
    std::memcpy(state.bytes + 2, &count, sizeof count);
    return (m_series & 0x40) == 0;
  }
  bool ReadEntry(uint16_t, uint16_t index, uint8_t* entry, size_t size) const override {
    std::memset(entry, 0, size);
    if (m_size == 0) return index == 0;
    for (size_t i = 0; i < size; ++i) entry[i] = m_bytes[(index * size + i) % m_size];
    return true;
  }

 private:
  uint8_t m_series;
  const uint8_t* m_bytes;
  size_t m_size;
};

void CheckSplit(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), std::min<size_t>(size, 64));
  std::string joined;
  for (const std::string& piece : EXP_ImportExportCommonHandlers_C::splitstr(text, ' ')) {
    if (piece.empty() || piece.find(' ') != std::string::npos) std::abort();
    joined += piece;
  }
  std::string expected;
  for (const char c : text)
    if (c != ' ') expected.push_back(c);
  if (joined != expected) std::abort();
}

void Cache(uint16_t id, const void* bytes, size_t size) {
  auto value = std::make_unique<BALTypes>();
  std::memset(value->bytes, 0, sizeof value->bytes);
  std::memcpy(value->bytes, bytes, size);
  UTL_DataOwner_C::Instance()->CacheUserData(id, value.get(), static_cast<uint32_t>(size));
}

// The length of the UTF-8 sequence at text that encodes an XML character; 0 for none.
size_t XmlCharacter(const unsigned char* text, size_t left) {
  const unsigned c = text[0];
  if (c < 0x80) return (c >= 0x20 || c == 0x09 || c == 0x0A || c == 0x0D) ? 1 : 0;
  size_t length = 0;
  uint32_t code = 0;
  uint32_t least = 0;
  if (c >= 0xC2 && c <= 0xDF) {
    length = 2, code = c & 0x1F, least = 0x80;
  } else if (c >= 0xE0 && c <= 0xEF) {
    length = 3, code = c & 0x0F, least = 0x800;
  } else if (c >= 0xF0 && c <= 0xF4) {
    length = 4, code = c & 0x07, least = 0x10000;
  } else {
    return 0;
  }
  if (length > left) return 0;
  for (size_t i = 1; i < length; ++i) {
    if ((text[i] & 0xC0) != 0x80) return 0;
    code = (code << 6) | (text[i] & 0x3F);
  }
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) || code == 0xFFFE || code == 0xFFFF)
    return 0;
  return length;
}

bool XmlCharacters(const char* text) {
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  size_t left = std::strlen(text);
  while (left > 0) {
    const size_t n = XmlCharacter(p, left);
    if (n == 0) return false;
    p += n;
    left -= n;
  }
  return true;
}

bool WellFormed(const pugi::xml_node& node) {
  for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
    if (c.type() == pugi::node_pcdata && !XmlCharacters(c.value())) return false;
    if (c.type() != pugi::node_element) continue;
    for (pugi::xml_attribute a = c.first_attribute(); a; a = a.next_attribute())
      if (!XmlCharacters(a.value())) return false;
    if (!WellFormed(c)) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  std::string folder = "/tmp/belsora-fuzz-qtv-XXXXXX";
  if (::mkdtemp(folder.data()) == nullptr) std::abort();
  g_root = folder;
  std::filesystem::create_directories(g_root + "/dev");
  ::setenv("BELSORA_ROOT", g_root.c_str(), 1);
  (void)PlatformCore::SYS_Exception_C::Instance()->Init();
  if (!PlatformCore::DEV_NVMemoryStorage_I::Init()) std::abort();
  SYS_MemStorageMngr_C::Instance()->isImportStart(false);
  (void)UTL_DataOwner_C::Instance()->Init();
  UTL_HistoryMngr_C::Instance()->Init();
  PlatformCore::WP_WeighingUnit_I::Init();
  std::atexit([] {
    UTL_HistoryMngr_C::Instance()->Release();
    PlatformCore::DEV_NVMemoryStorage_I::Uninit();
    std::error_code ec;
    std::filesystem::remove_all(g_root, ec);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  CheckSplit(data + 3, size - 3);
  const Builder& builder = kBuilders[data[0] % kBuilderCount];
  const uint8_t switches = data[1];
  const size_t recordSize = std::min(size - 3, sizeof(PUB_FormatUnion));
  const uint8_t* rest = data + 3 + recordSize;
  const size_t restSize = size - 3 - recordSize;

  uint8_t settings[400] = {};
  std::memcpy(settings + 96, "\x00\x00\x00\x00\x03\x00\x00\x00", 8);  // grams, information unit mg
  const uint32_t mode = (switches >> 4) & 3;
  std::memcpy(settings + 112, &mode, sizeof mode);
  if (builder.application == 1) {
    const uint32_t pieces = 26;
    std::memcpy(settings + 96, &pieces, sizeof pieces);
    std::memcpy(settings + 237, "0.25", 4);
  }
  const uint32_t method = (switches >> 6) & 3;  // density: 2 and 3 are no method
  std::memcpy(settings + 152, &method, sizeof method);
  const uint32_t liquid = (switches >> 3) & 3;
  std::memcpy(settings + 160, &liquid, sizeof liquid);
  settings[153] = switches;  // back weighing's difference forms
  settings[162] = switches;  // differential weighing's
  Cache(builder.settings, settings, sizeof settings);
  APP_AppIdentificationsData_ST ids{};
  ids.entries[3].active = (switches & 1) != 0 ? 1 : 0;
  if (builder.identifications != 0) Cache(builder.identifications, &ids, sizeof ids);
  uint8_t profile[288] = {};
  profile[1] = 1;
  profile[3] = (switches & 2) != 0 ? 1 : 0;
  std::memcpy(profile + 4, "0.5", 3);
  UTL_DataOwner_C::Instance()->CacheUserArrayData(UTL_DataOwner_C::kProfiles, profile, sizeof profile, 0, 1);
  APP_ReportsContextualData_ST report{};
  report.bytes[PUB_REPORT_TOLERANCE_STATE_ON] = (switches & 4) != 0 ? 1 : 0;
  UTL_DataOwner_C::Instance()->UpdatePrintParam(61600, report);

  auto entry = std::make_unique<PUB_PUBLISHQUEUE_ST>();
  entry->type = builder.publishType;
  std::memcpy(entry->record.bytes, data + 3, recordSize);
  // The differential result's list, from the bytes after the record; the other records'
  // references are not followed by their documents.
  std::vector<ADP_DifferentialWeighingSample_ST> list(2);
  for (size_t i = 0; i < list.size() * sizeof list[0]; ++i)
    reinterpret_cast<uint8_t*>(list.data())[i] = restSize != 0 ? rest[i % restSize] : 0;
  if (builder.publishType == PUB_TYPE_DIFFERENTIAL_RESULT) {
    entry->record.applicationResult.samples = list.data();
    entry->record.applicationResult.sampleCount = std::min<uint16_t>(2, data[2] & 0x03);
  }
  const FuzzedSeries series(data[2], rest, restSize);
  Utilities::UTL_XmlDoc_C doc;
  if (!PUB_XmlFormatter_QTV_Network_C::generate_QTV_xml_file_string("", doc, entry->record.singleSample,
                                                                    builder.application, entry.get(), &series))
    return 0;
  std::string text;
  if (!doc.saveToContent(text, false)) std::abort();
  pugi::xml_document parsed;
  if (!parsed.load_buffer(text.data(), text.size())) std::abort();
  if (!WellFormed(parsed)) std::abort();
  return 0;
}
