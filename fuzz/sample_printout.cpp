// Published sample and result records as arbitrary bytes (texts without terminators,
// broken UTF-8, any states and tare kinds), with a list of up to three sample entries
// of the same kind, through the sample and result printouts of every application: no
// crash, and every printed line is valid UTF-8.
//
// Input: a selector byte (the builder), a list byte (its count 0 to 3 in bits 0 and 1;
// bit 2: the entries are written to the application's stored series, with its state
// record, and the record carries no list), then the record's bytes followed by the
// entries' bytes, each zero-filled to its size.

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
#include "balance/publish/formatter/printer/PUB_PrinterFormatApplication.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "system/exception/SYS_Exception.h"

using namespace BalanceBusiness;
using App = PUB_PrinterFormatApplication_C;

namespace {

std::string g_root;

bool ValidUtf8(const std::string& text) {
  size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > text.size()) return false;
    for (size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    i += n;
  }
  return true;
}

// Copies the next bytes into value, zero-filling the rest.
template <typename T>
void Take(T& value, const uint8_t*& data, size_t& size) {
  const size_t n = size < sizeof value ? size : sizeof value;
  std::memset(static_cast<void*>(&value), 0, sizeof value);
  std::memcpy(static_cast<void*>(&value), data, n);
  data += n;
  size -= n;
}

template <typename Entry>
std::vector<Entry> Entries(size_t count, const uint8_t*& data, size_t& size) {
  std::vector<Entry> entries(count);
  for (auto& entry : entries) Take(entry, data, size);
  return entries;
}

// The application's stored series: its state record (open, count) and the entries.
bool g_stored = false;
template <typename Entry>
const void* Listed(std::vector<Entry>& entries, uint16_t state, uint16_t array) {
  if (!g_stored) return entries.empty() ? nullptr : entries.data();
  // The store writes whole elements of its own size, which may be larger than the
  // record a test hands over (formulation keeps 4712-byte entries).
  std::vector<uint8_t> element(std::max<size_t>(SYS_MemStorageMngr_C::GetNVUserDataSize(array), sizeof(Entry)));
  for (size_t i = 0; i < entries.size(); ++i) {
    std::memset(element.data(), 0, element.size());
    std::memcpy(element.data(), &entries[i], sizeof entries[i]);
    (void)SYS_MemStorageMngr_C::Instance()->WriteNVUserData(array, element.data(), static_cast<uint16_t>(i), 1,
                                                            static_cast<uint16_t>(element.size()), false);
  }
  auto record = std::make_unique<BALTypes>();
  std::memset(record->bytes, 0, sizeof record->bytes);
  record->bytes[0] = 1;
  const auto count = static_cast<uint16_t>(entries.size());
  std::memcpy(record->bytes + 2, &count, sizeof count);
  UTL_DataOwner_C::Instance()->CacheUserData(state, record.get(), 8);
  return nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  std::string folder = "/tmp/belsora-fuzz-printout-XXXXXX";
  if (::mkdtemp(folder.data()) == nullptr) std::abort();
  g_root = folder;
  std::filesystem::create_directories(g_root + "/dev");
  ::setenv("BELSORA_ROOT", g_root.c_str(), 1);
  (void)PlatformCore::SYS_Exception_C::Instance()->Init();
  if (!PlatformCore::DEV_NVMemoryStorage_I::Init()) std::abort();
  SYS_MemStorageMngr_C::Instance()->isImportStart(false);
  (void)UTL_DataOwner_C::Instance()->Init();
  std::atexit([] {
    PlatformCore::DEV_NVMemoryStorage_I::Uninit();
    std::error_code ec;
    std::filesystem::remove_all(g_root, ec);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const uint8_t selector = data[0] % 15;
  const size_t count = data[1] % 4;
  g_stored = (data[1] & 4) != 0;  // the entries go to the store, the record carries no list
  data += 2;
  size -= 2;
  auto record = std::make_unique<PUB_FormatUnion>();
  std::vector<std::string> lines;
  switch (selector) {
    case 0:
    case 1:
    case 2:
    case 3: {
      Take(record->singleSample, data, size);
      void (*const build[])(const PUB_SingleSample_ST&, std::vector<std::string>&) = {
          App::PrintingBasicWeighingWeight, App::PrintingPieceCountingWeight, App::PrintingCheckWeighingWeight,
          App::PrintingDynamicWeight};
      build[selector](record->singleSample, lines);
      break;
    }
    case 4:
      Take(record->densityResult, data, size);
      App::PrintingDensityWeight(record->densityResult, lines,
                                 (count & 1) != 0 ? PUB_PROXY_TXT_FILE : PUB_PROXY_PRINTER);
      break;
    case 5:
    case 6:
    case 7:
    case 8: {
      auto& r = record->applicationResult;
      Take(r, data, size);
      auto entries = Entries<ADP_ApplicationSamples_ST>(count, data, size);
      const uint16_t states[] = {51400, 51402, 51401, 51405};
      r.samples = Listed(entries, states[selector - 5], static_cast<uint16_t>(states[selector - 5] + 100));
      r.resultNumber = static_cast<uint16_t>(entries.size());
      void (*const build[])(const PUB_ApplicationResultData_ST&, std::vector<std::string>&) = {
          App::PrintingBasicWeighResult, App::PrintingPieceCountingResult, App::PrintingCheckWeighingResult,
          App::PrintingDynamicResult};
      build[selector - 5](r, lines);
      break;
    }
    case 9: {
      auto& r = record->applicationResult;
      Take(r, data, size);
      auto entries = Entries<ADP_DensitySamples_ST>(count, data, size);
      r.samples = Listed(entries, 51403, 51503);
      r.resultNumber = static_cast<uint16_t>(entries.size());
      App::PrintingDensityResult(r, lines, PUB_PROXY_TXT_FILE);
      break;
    }
    case 10: {
      auto& r = record->formulationResult;
      Take(r, data, size);
      auto entries = Entries<ADP_FormulationSamples_ST>(count, data, size);
      r.components = Listed(entries, 51404, 51504);
      r.componentCount = static_cast<uint16_t>(entries.size());
      App::PrintingFormulationResult(r, lines);
      break;
    }
    case 11: {
      auto& r = record->totalingResult;
      Take(r, data, size);
      auto entries = Entries<ADP_ApplicationSamples_ST>(count, data, size);
      r.samples = Listed(entries, 51407, 51507);
      r.sampleCount = static_cast<uint16_t>(entries.size());
      App::PrintingTotalingResult(r, lines);
      break;
    }
    case 12:
      Take(record->backWeighingResult, data, size);
      App::PrintingBackWeighingWeight(record->backWeighingResult, lines);
      break;
    case 13: {
      // Any final-weighing count, with or without a list.
      auto& r = record->applicationResult;
      Take(r, data, size);
      auto entries = Entries<ADP_DifferentialWeighingSample_ST>(count, data, size);
      r.samples = Listed(entries, 51408, 51508);
      r.resultNumber = static_cast<uint16_t>(entries.size());
      App::PrintingDifferentialWeighingResult(r, lines);
      break;
    }
    default: {
      auto& r = record->applicationResult;
      Take(r, data, size);
      auto entries = Entries<ADP_BackWeighingSamples_ST>(count, data, size);
      r.samples = Listed(entries, 51406, 51506);
      r.resultNumber = static_cast<uint16_t>(entries.size());
      App::PrintingBackWeighingResult(r, lines);
      break;
    }
  }
  for (const std::string& line : lines)
    if (!ValidUtf8(line)) std::abort();
  return 0;
}
