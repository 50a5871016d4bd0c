// Arbitrary bytes as the stored differential-weighing series read back at Init: the
// first 3952 bytes are the series record (user data 51408), what follows the sample
// records (elements of 51508, 5936 bytes each, the last one possibly cut short). After
// Init the series must be one the application can run: a state of its own, every
// sample numbered in order with a state, rounds and texts within their ranges, and a
// current sample; then it is continued and accepted on.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "QuietLog.h"
#include "balance/applications/differentialweighing/APP_DifferentialWeighingAppl.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/system/core/SYS_WeightMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "system/exception/SYS_Exception.h"

namespace {

using namespace BalanceBusiness;

constexpr size_t kRecord = sizeof(APP_DifferentialBackupRecord_ST);
constexpr size_t kSample = sizeof(ADP_DifferentialWeighingSample_ST);
// Reading a stored element is a database query: a few samples exercise every check.
constexpr uint16_t kMaxCount = 6;

std::string g_root;

template <size_t N>
void MustEnd(const char (&text)[N]) {
  if (std::memchr(text, 0, N) == nullptr) std::abort();
}

void CheckSample(const ADP_DifferentialWeighingSample_ST& s, uint16_t number) {
  if (s.number != number || s.state < 0 || s.state > 32 || s.finalCount < 1 || s.finalCount > 3 || s.round < 1 ||
      s.round > s.finalCount || s.progress < 0 || s.progress > s.finalCount + 1)
    std::abort();
  for (const auto& e : s.ids.entries) {
    MustEnd(e.label);
    MustEnd(e.value);
  }
  MustEnd(s.sampleId);
  MustEnd(s.lastWeightText);
  MustEnd(s.tareText);
  MustEnd(s.differenceText);
  MustEnd(s.finalText);
  MustEnd(s.initial.text);
  for (const auto& f : s.finals) {
    MustEnd(f.step.text);
    MustEnd(f.difference);
    MustEnd(f.atroDry);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  std::string folder = "/tmp/belsora-fuzz-differential-XXXXXX";
  if (::mkdtemp(folder.data()) == nullptr) std::abort();
  g_root = folder;
  std::filesystem::create_directories(g_root + "/dev");
  ::setenv("BELSORA_ROOT", g_root.c_str(), 1);
  (void)PlatformCore::SYS_Exception_C::Instance()->Init();
  if (!PlatformCore::DEV_NVMemoryStorage_I::Init()) std::abort();
  SYS_MemStorageMngr_C::Instance()->isImportStart(false);
  auto* store = UTL_DataOwner_C::Instance();
  (void)store->Init();
  store->SetWorkScreenFlag(true);
  SYS_WeightMngr_C::Instance()->Init();
  // Three samples of three back-weighings, manual stable capture, statistic on.
  auto settings = std::make_unique<BALTypes>();
  (void)SYS_MemStorageMngr_C::Instance()->ReadNVUserData(61112, settings.get());
  settings->bytes[144] = 1;
  settings->bytes[152] = 3;
  settings->bytes[153] = 3;
  const uint32_t sequence = 1;
  std::memcpy(settings->bytes + 156, &sequence, sizeof sequence);
  settings->bytes[162] = 0x1f;
  (void)SYS_MemStorageMngr_C::Instance()->WriteNVUserData(61112, settings.get(), false);
  std::atexit([] {
    SYS_WeightMngr_C::Instance()->Release();
    PlatformCore::DEV_NVMemoryStorage_I::Uninit();
    std::error_code ec;
    std::filesystem::remove_all(g_root, ec);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto* storage = SYS_MemStorageMngr_C::Instance();
  (void)PlatformCore::DEV_NVMemoryStorage_I::ErasePartition(20);
  auto record = std::make_unique<BALTypes>();
  std::memset(record->bytes, 0, sizeof record->bytes);
  std::memcpy(record->bytes, data, size < kRecord ? size : kRecord);
  uint16_t count = 0;
  std::memcpy(&count, record->bytes + 2, sizeof count);
  if (count > kMaxCount) {
    count = static_cast<uint16_t>(count % (kMaxCount + 1));
    std::memcpy(record->bytes + 2, &count, sizeof count);
  }
  (void)storage->WriteNVUserData(51408, record.get(), false);
  auto element = std::make_unique<ADP_DifferentialWeighingSample_ST>();
  for (uint16_t index = 0; size > kRecord + size_t{index} * kSample && index < kMaxCount; ++index) {
    const size_t at = kRecord + size_t{index} * kSample;
    std::memset(static_cast<void*>(element.get()), 0, kSample);
    std::memcpy(static_cast<void*>(element.get()), data + at, size - at < kSample ? size - at : kSample);
    (void)storage->WriteNVUserData(51508, element.get(), index, 1, kSample, false);
  }

  auto app = std::make_shared<APP_DifferentialWeighingAppl_C>();
  app->Init(APP_START_NORMAL);
  const uint32_t state = app->GetState();
  if (state != APP_DIFFERENTIAL_IDLE && state != APP_DIFFERENTIAL_PAUSED && state != APP_DIFFERENTIAL_PAUSED_FINISHED)
    std::abort();
  const auto samples = app->GetSamples();
  if (samples.empty() || samples.size() > 200 || app->GetStatisticCount() > samples.size()) std::abort();
  for (uint16_t i = 0; i < samples.size(); ++i) CheckSample(samples[i], static_cast<uint16_t>(i + 1));
  const auto info = app->GetStateData();
  if (info.sampleNumber < 1 || info.sampleNumber > samples.size()) std::abort();
  MustEnd(info.initialStr);
  MustEnd(info.diffStr);
  MustEnd(info.finalStr);
  BALApplicationResult result{};
  (void)app->getApplicationResult(result);
  (void)app->getUncompleteResult(result);
  for (const char* text : {result.mean, result.sum, result.minimum, result.maximum, result.deviation})
    if (std::memchr(text, 0, 31) == nullptr) std::abort();
  // Taken up again and accepted on, whatever the stored sample was doing.
  for (uint32_t event : {36u, 27u, 44u, 41u}) app->ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(event));
  app->Release();
  return 0;
}
