// Time of the service read-outs of full histories through the command core: XM0062 over
// a full adjustment history and XM0006 over a full software-update history, each
// copying the whole history once and sending one line per record to a channel that
// drops the lines. Storage in a temporary sandbox root.

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "BenchSandbox.h"
#include "balance/system/command/SYS_KVELCommandMngr.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "balance/utils/UTL_HistoryRecords.h"
#include "command/CMD_AccessRight.h"
#include "command/CMD_ChannelManager.h"
#include "command/CMD_CommandMngr.h"
#include "command/CMD_CommonCommandMngr.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "system/SYS_Debug.h"
#include "system/exception/SYS_Exception.h"

using namespace BalanceBusiness;

namespace {

// Drives text commands through the command core and measures how long their replies take to
// produce. The replies end in a channel object that keeps only a tally of lines and bytes, so no
// transport cost enters the figures. Each measurement takes the difference of that tally before
// and after its rounds, which requires that the channel it is given is the one installed in the
// core. The histories are stored directly through the history manager before the command managers
// start. The channel and the environment are handed over as raw pointers and are detached before
// they go out of scope.
class DroppingChannel final : public SecurityCore::CMD_ChannelManager_I {
 public:
  // Adds to the line tally but not to the bytes, unlike the two data calls below.
  void SendRemoteCommand(int, const std::string&, const std::string&) override { ++sent; }
  void SendCommandData(int, const std::string& text) override { Count(text); }
  void SendCommandDataAndEOL(int, const std::string& text) override { Count(text); }
  // Both data calls end here, so an end of line added by the second one is not part of the bytes.
  void Count(const std::string& text) {
    ++sent;
    bytes += text.size();
  }
  unsigned long sent{0};
  unsigned long bytes{0};
};

// Gives the command manager fixed answers, so the read-outs run without a screen or a service
// session behind them.
class Environment final : public SYS_KVELCommandEnvironment_I {
 public:
  bool IsInWorkScreen() override { return true; }
  int CheckEnterServiceAvailable() override { return 0; }
  int CheckExitServiceAvailable() override { return 0; }
  void OnBlockModeChangeNotify(int) override {}
};

// Copies raw bytes to an offset in the record, aligned or not. There is no bounds check: the
// caller must keep at + size within r.bytes.
void Put(CFG_HistoryUnions_U& r, size_t at, const void* value, size_t size) { std::memcpy(r.bytes + at, value, size); }
void PutU32(CFG_HistoryUnions_U& r, size_t at, uint32_t value) { Put(r, at, &value, sizeof value); }
// Writes the characters without a terminating zero; the byte after the text keeps what the record
// already held.
void PutText(CFG_HistoryUnions_U& r, size_t at, const std::string& text) { Put(r, at, text.data(), text.size()); }

// Alternately an internal (method 56) and an external (method 2) record, all texts long.
CFG_HistoryUnions_U Adjustment(int i) {
  CFG_HistoryUnions_U r;
  const bool external = i % 2 != 0;
  // The first word tells the kinds apart: 1 for external, 2 for internal.
  PutU32(r, 0, external ? 1 : 2);
  const Utilities::SYS_Date_ST date{4, 3, 2025};
  const Utilities::SYS_Time_ST time{14, 5, static_cast<uint8_t>(i % 60), 0};
  Put(r, 4, &date, sizeof date);
  Put(r, 8, &time, sizeof time);
  // The date is stored twice, at 4 and at 12, on either side of the time at 8.
  Put(r, 12, &date, sizeof date);
  PutU32(r, 116, external ? 2 : 56);
  PutU32(r, 120, static_cast<uint32_t>(i % 9));
  // The long texts have to end before the next field: 60 characters at 20 reach byte 79, and 80 at
  // 132 reach byte 211, ahead of the double at 224.
  PutText(r, 20, std::string(60, 'u'));
  PutText(r, 132, std::string(80, 't'));
  const double value = 21.5;
  Put(r, 224, &value, sizeof value);
  if (external) {
    // From offset 240 the layout depends on the kind: a text here, a double in the internal
    // record. The same bytes must therefore be read according to the category.
    PutText(r, 240, "E2 200g");
    PutText(r, 365, std::string(80, 's'));
    PutText(r, 454, std::string(100, 'c'));
    PutText(r, 1632, "200.0000");
  } else {
    const double weight = 200.0;
    Put(r, 240, &weight, sizeof weight);
    // In the internal record the bytes 248, 265 and 320 are each set to 1 directly before the text
    // that follows at 249, 266 and 321.
    r.bytes[248] = 1;
    PutText(r, 249, "200.05");
    r.bytes[265] = 1;
    PutText(r, 266, "199.95");
    PutText(r, 282, "200.01 g");
    r.bytes[320] = 1;
    PutText(r, 321, "0.02");
    PutU32(r, 352, 1);
  }
  return r;
}

// Builds one software-update record. The number i goes into the version at 12 and the file name at
// 181, so i = 7 gives 1.2.7 in both, and records stay distinguishable although the minutes repeat
// after 60.
CFG_HistoryUnions_U Software(int i) {
  CFG_HistoryUnions_U r;
  const Utilities::SYS_Date_ST date{4, 3, 2025};
  const Utilities::SYS_Time_ST time{14, static_cast<uint8_t>(i % 60), 0, 0};
  Put(r, 4, &date, sizeof date);
  Put(r, 8, &time, sizeof time);
  PutText(r, 12, "1.2." + std::to_string(i));
  PutText(r, 181, "SN1234_Zelvo_V1.2." + std::to_string(i) + ".raucb");
  return r;
}

// Sends the command once untimed, so that first-use costs stay out of the mean, and only then
// notes the tallies and starts the clock. With 10 rounds the command runs 11 times.
void Measure(const char* what, const char* line, int rounds, DroppingChannel& channel) {
  auto* core = SecurityCore::CMD_CommandMngr_C::Instance();
  (void)core->ProcessCommand(3, line);
  const unsigned long before = channel.sent;
  const unsigned long bytesBefore = channel.bytes;
  const auto start = std::chrono::steady_clock::now();
  // The result is ignored; a command that sent nothing would show up as 0 lines in the printed
  // result.
  for (int i = 0; i < rounds; ++i) (void)core->ProcessCommand(3, line);
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  // The tallies are divided as integers, which is exact as long as each round sends the same
  // amount.
  std::printf("  %-44s %8.2f ms per read-out  (%lu lines, %lu bytes each)\n", what, took.count() / rounds,
              (channel.sent - before) / rounds, (channel.bytes - bytesBefore) / rounds);
}

}  // namespace

int main() {
  const std::string root = bench::MakeSandbox("belsora-bench-history");
  if (root.empty()) return 1;
  Utilities::SYS_DEBUG_SetSilent(true);
  (void)PlatformCore::SYS_Exception_C::Instance()->Init();
  if (!PlatformCore::DEV_NVMemoryStorage_I::Init()) {
    std::printf("storage did not start\n");
    return 1;
  }
  SYS_MemStorageMngr_C::Instance()->isImportStart(false);
  (void)UTL_DataOwner_C::Instance()->Init();
  auto* history = UTL_HistoryMngr_C::Instance();
  history->Init();

  const UTL_HistoryKind_ST* adjustments = UTL_HistoryKind(CFG_HISTORY_ADJUSTMENT);
  const UTL_HistoryKind_ST* software = UTL_HistoryKind(CFG_HISTORY_SOFTWARE);
  const auto fillStart = std::chrono::steady_clock::now();
  for (int i = 0; i < adjustments->capacity; ++i) (void)history->StoreAdjustmentHistory(Adjustment(i).adjustment);
  for (int i = 0; i < software->capacity; ++i) (void)history->StoreSoftwareHistory(Software(i).software);
  // A duration<double> without a ratio counts seconds, which is why this figure is printed in s
  // and the others in ms.
  const std::chrono::duration<double> filled = std::chrono::steady_clock::now() - fillStart;
  std::printf("history read-outs: %d adjustment records, %d software-update records (stored in %.1f s)\n",
              adjustments->capacity, software->capacity, filled.count());

  // Both objects are used through pointers during the measurements, so they must live until they
  // are detached below.
  DroppingChannel channel;
  Environment environment;
  auto* core = SecurityCore::CMD_CommandMngr_C::Instance();
  core->Init();
  core->InstallCommandChannelHandler(&channel);
  PlatformCore::CMD_CommonCommandMngr_C::Instance()->Init();
  SYS_KVELCommandMngr_C::Instance()->Init();
  SYS_KVELCommandMngr_C::Instance()->SetEnvironment(&environment);
  SecurityCore::CMD_EnableAccessRight(0x008);  // the XM group

  Measure("XM0062 over the full adjustment history", "XM0062", 10, channel);
  Measure("XM0006 over the full software-update history", "XM0006", 20, channel);

  // The environment is detached before its manager is released, and the managers are released
  // before the channel is taken out of the core and the storage is closed.
  SYS_KVELCommandMngr_C::Instance()->SetEnvironment(nullptr);
  SYS_KVELCommandMngr_C::Instance()->Release();
  PlatformCore::CMD_CommonCommandMngr_C::Instance()->Release();
  core->InstallCommandChannelHandler(nullptr);
  SecurityCore::CMD_Reset_AccessRight();
  history->Release();
  PlatformCore::DEV_NVMemoryStorage_I::Uninit();
  PlatformCore::SYS_Exception_C::Uninit();
  std::error_code ignored;
  std::filesystem::remove_all(root, ignored);
  return 0;
}
