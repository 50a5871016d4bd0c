// Time of an I27 query over a full activity log through the command core: every query
// reads the whole log again and builds all rows before the first line; the lines go to
// a channel that drops them. Each entry is a group change of all 22 rights and the
// name, the entry kind with the most rows. Storage in a temporary sandbox root.

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "BenchSandbox.h"
#include "balance/system/command/SYS_KVELCommandMngr.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/utils/UTL_ActivityLogBlocks.h"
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

// Takes the place of a real connection: nothing is sent, only calls and text lengths are added up,
// so the measured time holds no transmission. The totals keep growing; a reader has to take
// differences.
class DroppingChannel final : public SecurityCore::CMD_ChannelManager_I {
 public:
  // Counts as a line but adds no bytes, unlike the two data calls.
  void SendRemoteCommand(int, const std::string&, const std::string&) override { ++sent; }
  void SendCommandData(int, const std::string& text) override { Count(text); }
  void SendCommandDataAndEOL(int, const std::string& text) override { Count(text); }
  void Count(const std::string& text) {
    ++sent;
    // Length of the text alone; a line end that a real channel would append is not included.
    bytes += text.size();
  }
  unsigned long sent{0};
  unsigned long bytes{0};
};

// Fixed answers in place of the running balance: the work screen is reported as shown, both
// service checks return 0, and block mode notices are ignored.
class Environment final : public SYS_KVELCommandEnvironment_I {
 public:
  bool IsInWorkScreen() override { return true; }
  int CheckEnterServiceAvailable() override { return 0; }
  int CheckExitServiceAvailable() override { return 0; }
  void OnBlockModeChangeNotify(int) override {}
};

// A group change with its name and every right switched.
CFG_Activitylog_ST GroupChange(int i) {
  CFG_Activitylog_ST r{};
  r.type = 14;
  r.action = 3;
  // Cycles through keys 0 to 3, so entry 5 concerns key 1.
  r.key = static_cast<uint16_t>(i % 4);
  CFG_UserGroup_ST before{};
  CFG_UserGroup_ST after{};
  // Exactly the letters are copied, 10 here and 16 below, without a terminator; the bytes behind
  // them come from the initialized structure.
  std::memcpy(before.name, "Laboratory", 10);
  std::memcpy(after.name, "Laboratory staff", 16);
  // Only the new state gets its rights set, while the old one keeps them at 0. Every right
  // therefore differs, and 22 rights plus the name give the 23 rows per entry that main prints.
  for (auto& right : after.rights) right = 1;
  std::memcpy(r.oldValue, &before, sizeof before);
  std::memcpy(r.newValue, &after, sizeof after);
  return r;
}

// Runs the command once untimed, so first-use costs stay out of the mean, then times the given
// number of rounds. That number is a divisor and must not be zero.
void Measure(const char* what, const char* line, int rounds, DroppingChannel& channel) {
  auto* core = SecurityCore::CMD_CommandMngr_C::Instance();
  (void)core->ProcessCommand(3, line);
  // Taken after the untimed run, so its lines and bytes drop out of the differences.
  const unsigned long before = channel.sent;
  const unsigned long bytesBefore = channel.bytes;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < rounds; ++i) (void)core->ProcessCommand(3, line);
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  // Lines and bytes are whole-number divisions; they are exact as long as each round produces the
  // same output.
  std::printf("  %-44s %8.2f ms per read-out  (%lu lines, %lu bytes each)\n", what, took.count() / rounds,
              (channel.sent - before) / rounds, (channel.bytes - bytesBefore) / rounds);
}

}  // namespace

int main() {
  const std::string root = bench::MakeSandbox("belsora-bench-i27");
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

  // The capacity drives both the loop and the printed count, so the log is filled exactly to its
  // limit even if that limit changes.
  const UTL_HistoryKind_ST* activity = UTL_HistoryKind(CFG_HISTORY_ACTIVITY);
  const auto fillStart = std::chrono::steady_clock::now();
  for (int i = 0; i < activity->capacity; ++i) {
    CFG_Activitylog_ST entry = GroupChange(i);
    (void)history->StoreActivityLog(entry);
  }
  const std::chrono::duration<double> filled = std::chrono::steady_clock::now() - fillStart;
  std::printf("settings change report: %d activity entries of 23 rows each (stored in %.1f s)\n", activity->capacity,
              filled.count());

  // Both objects are registered by address below and must live until the matching calls with
  // nullptr.
  DroppingChannel channel;
  Environment environment;
  // The core and its channel are set up before the two command managers that work with it.
  auto* core = SecurityCore::CMD_CommandMngr_C::Instance();
  core->Init();
  core->InstallCommandChannelHandler(&channel);
  PlatformCore::CMD_CommonCommandMngr_C::Instance()->Init();
  SYS_KVELCommandMngr_C::Instance()->Init();
  SYS_KVELCommandMngr_C::Instance()->SetEnvironment(&environment);
  SecurityCore::CMD_EnableAccessRight(0x001);  // the standard group

  // Six complete read-outs per call, the untimed one included.
  Measure("I27 over the full activity log", "I27", 5, channel);
  Measure("I27 1 over the full activity log", "I27 1", 5, channel);

  // The environment is withdrawn before its manager is released, and the channel after both
  // managers are gone, so no manager is left holding a local object.
  SYS_KVELCommandMngr_C::Instance()->SetEnvironment(nullptr);
  SYS_KVELCommandMngr_C::Instance()->Release();
  PlatformCore::CMD_CommonCommandMngr_C::Instance()->Release();
  core->InstallCommandChannelHandler(nullptr);
  SecurityCore::CMD_Reset_AccessRight();
  // The history sits on the storage and is released before the storage closes.
  history->Release();
  PlatformCore::DEV_NVMemoryStorage_I::Uninit();
  PlatformCore::SYS_Exception_C::Uninit();
  std::error_code ignored;
  std::filesystem::remove_all(root, ignored);
  return 0;
}
