// Published records of the fifteen kinds as arbitrary bytes (texts without terminators,
// broken UTF-8, any states, tare kinds and counters), with arbitrary application
// settings and report layout and up to three series samples (listed with the result or
// in the stored series), through the PDF report entry with the drawing calls recorded:
// no crash, no read past a record or its list, every drawn text valid UTF-8, and the
// reports that are built are saved.
//
// Input: a selector byte (the operation), a list byte (the count 0 to 3 in bits 0 and 1;
// bit 2: the samples or formulation entries go to the application's stored series, with
// its state record, and the record carries no list), the report layout (126 bytes), the
// application settings (232 bytes, for every application alike; piece counting then
// takes 32 more for its reference, density 56 more for its liquid), then the record's
// bytes and the samples' bytes, each zero-filled to its size. Differential weighing's
// samples are always listed: its report reads no stored series.

#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "QuietLog.h"
#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/publish/PUB_FormatUnion.h"
#include "balance/publish/formatter/csv/PUB_CsvFormatApplication.h"
#include "balance/publish/formatter/pdf/PUB_PdfFormatApplication.h"
#include "balance/publish/formatter/pdf/applications/PDF_BackWeighing_Builder.h"
#include "balance/publish/formatter/pdf/applications/PDF_BasicWeighing_Builder.h"
#include "balance/publish/formatter/pdf/applications/PDF_CheckWeighing_Builder.h"
#include "balance/publish/formatter/pdf/applications/PDF_Counting_Builder.h"
#include "balance/publish/formatter/pdf/applications/PDF_Density_Builder.h"
#include "balance/publish/formatter/pdf/applications/PDF_DifferentialWeighing_Builder.h"
#include "balance/publish/formatter/pdf/applications/PDF_DynamicWeighing_Builder.h"
#include "balance/publish/formatter/pdf/applications/PDF_Formulation_Builder.h"
#include "balance/publish/formatter/pdf/applications/PDF_Totaling_Builder.h"
#include "balance/publish/formatter/pdf/utilities/PDF_Element.h"
#include "balance/publish/formatter/pdf/utilities/PDF_Utf8.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "system/exception/SYS_Exception.h"

using namespace BalanceBusiness;
using Entry = PUB_PdfFormatApplication_C;

namespace {

// Set once in LLVMFuzzerInitialize and only read afterwards: the report path and the cleanup at
// exit are both built from it.
std::string g_root;

// Aborts instead of using assert, so the checks also hold in a build with NDEBUG, and the fuzzer
// keeps the input that tripped one.
void Require(bool condition) {
  if (!condition) std::abort();
}

// Receives the drawing calls while a report is being built. A text that PDF_ValidUtf8 hands back
// changed was not valid when it was drawn, so the comparison fails the run at the call itself,
// with the builder still on the stack.
class Sink : public FMT_PDFDrawRecorder_I {
 public:
  void onDrawCall(const FMT_PDFDrawCall_ST& call) override {
    if (call.operation == "TextOut" || call.operation == "ShowText") Require(PDF_ValidUtf8(call.text) == call.text);
    ++calls;
  }
  size_t calls{0};
};
// One sink serves the builders of all runs. They hold its plain address, so it has to outlive
// them, which its static lifetime gives.
Sink g_sink;

// The application's real report, drawing into the sink as well.
template <typename Builder>
class Recorded : public Builder {
 public:
  // The recorder can be attached only once the base constructor has made the document, so calls
  // drawn inside that constructor would go unrecorded. The member needs this-> because the base
  // depends on the template parameter.
  Recorded() : Builder(PDF_BuilderBase_C::A4) { this->m_pdfDoc->setDrawRecorder(&g_sink); }
};

// Overlays the next input bytes on a value and moves the shared cursor on. Short input is no
// error: with 30 bytes left for a 100-byte record, 30 are copied, 70 stay zero, size becomes 0 and
// later calls give zeros. Pointer members receive input bytes too, so a caller must replace them
// before the record is used.
template <typename T>
void Take(T& value, const uint8_t*& data, size_t& size) {
  const size_t n = size < sizeof value ? size : sizeof value;
  std::memset(static_cast<void*>(&value), 0, sizeof value);
  std::memcpy(static_cast<void*>(&value), data, n);
  data += n;
  size -= n;
}

// The same cursor rule as Take, for a stretch of a buffer whose length the type does not tell,
// such as the tail of the settings.
void TakeBytes(uint8_t* to, size_t length, const uint8_t*& data, size_t& size) {
  const size_t n = std::min(size, length);
  std::memset(to, 0, length);
  std::memcpy(to, data, n);
  data += n;
  size -= n;
}

// Exactly count entries: a read past the list ends under AddressSanitizer.
template <typename E>
std::unique_ptr<E[]> Entries(size_t count, const uint8_t*& data, size_t& size) {
  // A count of 0 still allocates one element. It never reaches a report, since the callers turn an
  // empty list into a null pointer.
  auto entries = std::make_unique<E[]>(count == 0 ? 1 : count);
  for (size_t i = 0; i < count; ++i) Take(entries[i], data, size);
  return entries;
}

// Writes the samples to the stored series of the state record; the record then
// carries no list.
template <typename E>
const void* Listed(bool stored, const E* entries, size_t count, uint16_t state, uint16_t array) {
  // The returned pointer is borrowed: the caller's entries must stay alive until the publish call
  // has returned.
  if (!stored) return count == 0 ? nullptr : entries;
  // The larger of the two sizes is taken, so that copying an E cannot overrun the buffer when the
  // storage's element is smaller. When it is larger, the rest stays zero.
  std::vector<uint8_t> element(std::max<size_t>(SYS_MemStorageMngr_C::GetNVUserDataSize(array), sizeof(E)));
  for (size_t i = 0; i < count; ++i) {
    std::memset(element.data(), 0, element.size());
    std::memcpy(element.data(), &entries[i], sizeof(E));
    (void)SYS_MemStorageMngr_C::Instance()->WriteNVUserData(array, element.data(), static_cast<uint16_t>(i), 1,
                                                            static_cast<uint16_t>(element.size()), false);
  }
  // The state record has 1 in byte 0 and the count as 16 bits at offset 2: three samples give 01
  // 00 03 00 on a little-endian machine. It is written for a count of 0 as well, which replaces
  // the count an earlier input stored.
  auto record = std::make_unique<BALTypes>();
  std::memset(record->bytes, 0, sizeof record->bytes);
  record->bytes[0] = 1;
  const auto n = static_cast<uint16_t>(count);
  std::memcpy(record->bytes + 2, &n, sizeof n);
  UTL_DataOwner_C::Instance()->CacheUserData(state, record.get(), SYS_MemStorageMngr_C::GetNVUserDataSize(state));
  return nullptr;
}

// Formulation keeps its entries in a layout of its own.
const void* ListedEntries(bool stored, const ADP_FormulationSamples_ST* entries, size_t count) {
  if (!stored) return count == 0 ? nullptr : entries;
  // Entries pass through the CSV formatter's encoder instead of being copied as structures, so the
  // buffer has the encoder's size, not that of ADP_FormulationSamples_ST.
  std::vector<uint8_t> element(PUB_CsvFormatApplication_C::kStoredFormulationSize);
  for (size_t i = 0; i < count; ++i) {
    PUB_CsvFormatApplication_C::EncodeStoredFormulationSample(entries[i], element.data());
    (void)SYS_MemStorageMngr_C::Instance()->WriteNVUserData(51504, element.data(), static_cast<uint16_t>(i), 1,
                                                            static_cast<uint16_t>(element.size()), false);
  }
  auto record = std::make_unique<BALTypes>();
  std::memset(record->bytes, 0, sizeof record->bytes);
  record->bytes[0] = 1;
  const auto n = static_cast<uint16_t>(count);
  std::memcpy(record->bytes + 2, &n, sizeof n);
  UTL_DataOwner_C::Instance()->CacheUserData(51404, record.get(), SYS_MemStorageMngr_C::GetNVUserDataSize(51404));
  return nullptr;
}

// Bytes behind length are cached as zeros, and the size handed on is the storage's own for this
// id. The copy is unchecked: length must fit both the source and BALTypes.
void CacheSettings(uint16_t id, const uint8_t* bytes, size_t length = 232) {
  auto value = std::make_unique<BALTypes>();
  std::memset(value->bytes, 0, sizeof value->bytes);
  std::memcpy(value->bytes, bytes, length);
  UTL_DataOwner_C::Instance()->CacheUserData(id, value.get(), SYS_MemStorageMngr_C::GetNVUserDataSize(id));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  // mkdtemp replaces the six X in place, so it needs a writable string, and g_root may be taken
  // only after the call.
  std::string folder = "/tmp/belsora-fuzz-pdfrecords-XXXXXX";
  if (::mkdtemp(folder.data()) == nullptr) std::abort();
  g_root = folder;
  std::filesystem::create_directories(g_root + "/dev");
  std::filesystem::create_directories(g_root + "/usr/share/fonts");
  // A link is created even if its target does not exist, so a machine without these fonts gets
  // through this loop unnoticed.
  for (const char* face : {"NotoSans-Regular.ttf", "NotoSans-Bold.ttf"})
    std::filesystem::create_symlink(std::string("/usr/share/fonts/truetype/noto/") + face,
                                    g_root + "/usr/share/fonts/" + face);
  ::setenv("BELSORA_ROOT", g_root.c_str(), 1);
  (void)PlatformCore::SYS_Exception_C::Instance()->Init();
  if (!PlatformCore::DEV_NVMemoryStorage_I::Init()) std::abort();
  SYS_MemStorageMngr_C::Instance()->isImportStart(false);
  (void)UTL_DataOwner_C::Instance()->Init();
  // Publishing gets its builders here, each wrapped in Recorded. The single weight and the series
  // result of an application share one type, so nine entries cover the fifteen operations. A type
  // not listed gets null.
  Entry::SetBuilderFactory([](APP_ApplicationType_E type) -> std::unique_ptr<PDF_ApplicationBuilder_C> {
    if (type == APP_TYPE_WEIGHING) return std::make_unique<Recorded<PDF_BasicWeighing_Builder_C>>();
    if (type == APP_TYPE_CHECK_WEIGHING) return std::make_unique<Recorded<PDF_CheckWeighing_Builder_C>>();
    if (type == APP_TYPE_PIECE_COUNTING) return std::make_unique<Recorded<PDF_Counting_Builder_C>>();
    if (type == APP_TYPE_DYNAMIC_WEIGHING) return std::make_unique<Recorded<PDF_DynamicWeighing_Builder_C>>();
    if (type == APP_TYPE_FORMULATION) return std::make_unique<Recorded<PDF_Formulation_Builder_C>>();
    if (type == APP_TYPE_TOTALING) return std::make_unique<Recorded<PDF_Totaling_Builder_C>>();
    if (type == APP_TYPE_DENSITY) return std::make_unique<Recorded<PDF_Density_Builder_C>>();
    if (type == APP_TYPE_BACK_WEIGHING) return std::make_unique<Recorded<PDF_BackWeighing_Builder_C>>();
    if (type == APP_TYPE_DIFFERENTIAL_WEIGHING) return std::make_unique<Recorded<PDF_DifferentialWeighing_Builder_C>>();
    return nullptr;
  });
  // The storage is shut down before its folder is removed. The handler can still read g_root,
  // because objects constructed before an atexit registration are destroyed after the handler
  // runs. The error code keeps a failed removal from throwing during exit.
  std::atexit([] {
    Entry::SetBuilderFactory({});
    PlatformCore::DEV_NVMemoryStorage_I::Uninit();
    std::error_code ec;
    std::filesystem::remove_all(g_root, ec);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Two bytes are enough for a run: layout, settings and record are then all zeros.
  if (size < 2 || size > 40000) return 0;
  // For example, bytes 23 and 6 give selector 8 with two stored samples: piece counting's result,
  // its state under 51402 and its series under 51502.
  const uint8_t selector = data[0] % 15;
  const size_t count = data[1] % 4;
  const bool stored = (data[1] & 4) != 0;
  data += 2;
  size -= 2;
  APP_ReportsContextualData_ST layout{};
  // The order of the reads from here on is the input format. Moving one changes the meaning of
  // every saved input.
  TakeBytes(layout.bytes, sizeof layout.bytes, data, size);
  UTL_DataOwner_C::Instance()->UpdatePrintParam(61600, layout);
  // Room for the 232 common bytes and the longest tail, density's 56. At most one tail is read
  // from the input; for other operations it stays zero.
  uint8_t settings[288];
  TakeBytes(settings, 232, data, size);
  std::memset(settings + 232, 0, sizeof settings - 232);
  if (selector == 2 || selector == 8) TakeBytes(settings + 232, 32, data, size);
  if (selector == 4 || selector == 10) TakeBytes(settings + 232, 56, data, size);
  // All applications' settings are replaced in each run, whichever operation is chosen, so none
  // remain from an earlier input.
  for (const uint16_t id : {61102, 61100, 61107, 61108, 61103, 61111, 61112}) CacheSettings(id, settings);
  CacheSettings(61104, settings, 264);
  CacheSettings(61109, settings, 288);

  const std::string path = g_root + "/report.pdf";
  auto record = std::make_unique<PUB_FormatUnion>();
  bool built = false;  // the operation has a report: all do
  bool saved = false;
  switch (selector) {
    case 0:
    case 1:
    case 2:
    case 3: {
      Take(record->singleSample, data, size);
      // Indexed by the selector itself, so the order must follow cases 0 to 3.
      bool (*const publish[])(const PUB_SingleSample_ST&, const std::string&) = {
          Entry::PublishBasicWeighingWeight, Entry::PublishCheckWeighingWeight, Entry::PublishPieceCountingWeight,
          Entry::PublishDynamicWeight};
      saved = publish[selector](record->singleSample, path);
      built = true;
      break;
    }
    case 4:
      Take(record->densityResult, data, size);
      saved = Entry::PublishDensityWeight(record->densityResult, path);
      built = true;
      break;
    case 5:
      Take(record->backWeighingResult, data, size);
      saved = Entry::PublishBackweighingWeight(record->backWeighingResult, path);
      built = true;
      break;
    case 6:
    case 7:
    case 8:
    case 9: {
      auto& r = record->applicationResult;
      Take(r, data, size);
      auto entries = Entries<ADP_ApplicationSamples_ST>(count, data, size);
      // This table and the publish table below share the index selector - 6 and must keep the same
      // order. The series id is the state id plus 100.
      const uint16_t states[] = {51400, 51401, 51402, 51405};
      const uint16_t state = states[selector - 6];
      r.samples = Listed(stored, entries.get(), count, state, static_cast<uint16_t>(state + 100));
      // Set for stored samples too, where the list pointer is null, because Take left input bytes
      // in this field.
      r.resultNumber = static_cast<uint16_t>(count);
      bool (*const publish[])(const PUB_ApplicationResultData_ST&, const std::string&) = {
          Entry::PublishBasicWeighResult, Entry::PublishCheckWeighingResult, Entry::PublishPieceCountingResult,
          Entry::PublishDynamicResult};
      saved = publish[selector - 6](r, path);
      built = true;
      break;
    }
    case 10: {
      auto& r = record->applicationResult;
      Take(r, data, size);
      auto entries = Entries<ADP_DensitySamples_ST>(count, data, size);
      r.samples = Listed(stored, entries.get(), count, 51403, 51503);
      r.resultNumber = static_cast<uint16_t>(count);
      saved = Entry::PublishDensityResult(r, path);
      built = true;
      break;
    }
    case 11: {
      auto& r = record->applicationResult;
      Take(r, data, size);
      auto entries = Entries<ADP_DifferentialWeighingSample_ST>(count, data, size);
      r.samples = count == 0 ? nullptr : entries.get();
      r.resultNumber = static_cast<uint16_t>(count);
      saved = Entry::PublishDiffWeighResult(r, path);
      built = true;
      break;
    }
    case 12: {
      auto& r = record->applicationResult;
      Take(r, data, size);
      auto entries = Entries<ADP_BackWeighingSamples_ST>(count, data, size);
      r.samples = Listed(stored, entries.get(), count, 51406, 51506);
      r.resultNumber = static_cast<uint16_t>(count);
      saved = Entry::PublishBackweighingResult(r, path);
      built = true;
      break;
    }
    case 13: {
      auto& r = record->formulationResult;
      Take(r, data, size);
      auto entries = Entries<ADP_FormulationSamples_ST>(count, data, size);
      r.components = ListedEntries(stored, entries.get(), count);
      // Without a list the count keeps whatever the input put there, so a null pointer can come
      // with any number, even 65535. Totaling does the same below.
      if (r.components != nullptr) r.componentCount = static_cast<uint16_t>(count);
      saved = Entry::PublishFormulationResult(r, path);
      built = true;
      break;
    }
    // Only selector 14 arrives here, as the remainder by 15 cannot be larger.
    default: {
      auto& r = record->totalingResult;
      Take(r, data, size);
      auto entries = Entries<ADP_ApplicationSamples_ST>(count, data, size);
      r.samples = Listed(stored, entries.get(), count, 51407, 51507);
      if (r.samples != nullptr) r.sampleCount = static_cast<uint16_t>(count);
      saved = Entry::PublishTotalingResult(r, path);
      built = true;
      break;
    }
  }
  // Every case sets built, so a publish call that merely returns false fails the run as a crash
  // would.
  Require(saved == built);
  // The entry must not hold on to a builder once publishing is over, or one report's state could
  // reach the next.
  Require(Entry::m_pAppBuilder == nullptr);
  // All runs use the same path, so the file is removed before the next report is written.
  if (saved) (void)::unlink(path.c_str());
  return 0;
}
