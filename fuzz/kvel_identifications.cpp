// Feeds host command lines through the command core and the business command manager
// while an application runs, so that the target, tolerance and identification commands
// (A10, A35, A36, A37) copy labels and values into the running application's records.
//
// Input: byte 0 picks the application (0 to 8 one of the nine with identifications, any
// other value none) and whether a popup shows (bit 4); byte 1 the identification entries
// stored before the start: bit i (0 to 3) entry i in use, bit 4 + i entry i a sample
// identification; the rest are lines separated by LF.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "BoundedChannel.h"
#include "QuietLog.h"
#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/applications/applicationbase/APP_ApplicationManager.h"
#include "balance/applications/applicationbase/APP_ApplicationProvider.h"
#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "balance/system/command/SYS_KVELCommandMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "command/CMD_AccessRight.h"
#include "command/CMD_ChannelManager.h"
#include "command/CMD_CommandMngr.h"
#include "command/CMD_CommonCommandMngr.h"

namespace {

using namespace BalanceBusiness;
using namespace SecurityCore;

using CountingChannel = FuzzSupport::BoundedChannel<255 + 4096>;

class Environment : public SYS_KVELCommandEnvironment_I {
 public:
  bool IsInWorkScreen() override { return true; }
  int CheckEnterServiceAvailable() override { return 0; }
  int CheckExitServiceAvailable() override { return 0; }
};

// An application of one type with the base's identifications and settings.
class Application final : public APP_UserApplBase_C {
 public:
  explicit Application(APP_ApplicationType_E type) : m_type(type) {}
  APP_ApplicationType_E GetApplicationType() const override { return m_type; }

 private:
  const APP_ApplicationType_E m_type;
};

constexpr APP_ApplicationType_E kTypes[] = {
    APP_TYPE_WEIGHING,         APP_TYPE_PIECE_COUNTING, APP_TYPE_FORMULATION,
    APP_TYPE_DYNAMIC_WEIGHING, APP_TYPE_DENSITY,        APP_TYPE_DIFFERENTIAL_WEIGHING,
    APP_TYPE_CHECK_WEIGHING,   APP_TYPE_TOTALING,       APP_TYPE_BACK_WEIGHING};
constexpr int kConnection = 3;

CountingChannel g_channel;
Environment g_environment;

void setUp() {
  static const bool done = [] {
    (void)UTL_DataOwner_C::Instance()->Init();
    auto* core = CMD_CommandMngr_C::Instance();
    core->Init();
    core->InstallCommandChannelHandler(&g_channel);
    PlatformCore::CMD_CommonCommandMngr_C::Instance()->Init();
    auto* business = SYS_KVELCommandMngr_C::Instance();
    business->Init();
    business->SetEnvironment(&g_environment);
    for (const auto type : kTypes) {
      (void)APP_ApplicationProvider_C::SetFactory(type, [type] { return std::make_shared<Application>(type); });
    }
    UTL_DataOwner_C::Instance()->SetWorkScreenFlag(true);
    CMD_EnableAccessRight(0x3C1);
    return true;
  }();
  (void)done;
}

// The identification record of the type with the entries the input asks for.
void StoreIdentifications(APP_ApplicationType_E type, uint8_t entries) {
  const uint16_t item = APP_UserApplBase_C::IdentificationItem(type);
  if (item == 0) return;
  auto record = std::make_unique<BALTypes>();
  std::memset(record->bytes, 0, sizeof record->bytes);
  APP_AppIdentificationsData_ST ids{};
  static constexpr const char* kLabels[4] = {"Task 1", "Task 2", "Task 3", "Sample ID"};
  for (int i = 0; i < 4; ++i) {
    auto& e = ids.entries[i];
    std::strncpy(e.label, kLabels[i], sizeof e.label - 1);
    std::strncpy(e.value, "v", sizeof e.value - 1);
    e.active = (entries >> i) & 1;
    e.type = (entries >> (4 + i)) & 1;
  }
  std::memcpy(record->bytes, &ids, sizeof ids);
  (void)UTL_DataOwner_C::Instance()->SetUserData(item, record.get());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  ::setenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/belsora-fuzz-bus", 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  setUp();
  if (size < 2) return 0;
  auto* manager = APP_ApplicationManager_C::Instance();
  const size_t pick = data[0] & 15;
  UTL_DataOwner_C::Instance()->SetPopupScreenFlag((data[0] & 16) != 0);
  if (pick < std::size(kTypes)) {
    StoreIdentifications(kTypes[pick], data[1]);
    manager->ActivateApplication(kTypes[pick], APP_START_NORMAL);
  }
  auto* core = CMD_CommandMngr_C::Instance();
  std::string line;
  for (size_t i = 2; i <= size; ++i) {
    if (i == size || data[i] == '\n') {
      (void)core->ProcessCommand(kConnection, line.c_str(), CMD_COMMANDSET_KVEL);
      line.clear();
    } else {
      line.push_back(static_cast<char>(data[i]));
    }
  }
  manager->Reset();
  core->ConnectionClosed(kConnection);
  return 0;
}
