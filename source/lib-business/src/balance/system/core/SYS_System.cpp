#include "balance/system/core/SYS_System.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "balance/publish/capture/PUB_CaptureManage.h"
#include "balance/system/command/SYS_KVELCommandMngr.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_CurrentUser.h"
#include "balance/system/time/SYS_ClockSource.h"
#include "balance/utils/UTL_DataOwner.h"
#include "utilities/PLX_Process_C.h"

namespace BalanceBusiness {
namespace {
constexpr uint16_t kGeneralSettings = 60027;
constexpr uint16_t kBlockRecord = 50224;
constexpr size_t kBlockReason = 4;
constexpr size_t kBlockUser = 8;
constexpr size_t kBlockUserSize = 89;
constexpr size_t kBlockTime = 98;
}  // namespace

SYS_System_C* SYS_System_C::Instance() {
  static SYS_System_C* instance = new SYS_System_C;
  return instance;
}

void SYS_System_C::Initialize() {
  SYS_CallRecorder::Record("SYS_System_C::Initialize");
  (void)PlatformCore::PLX_Process_C::Instance()->Init(this);  // the platform logs its own failures
}

void SYS_System_C::Uninitialize() {
  auto* process = PlatformCore::PLX_Process_C::Instance();
  process->DisableQZRPC();
  process->Uninit();
}

void SYS_System_C::On_BusinessLayer_Init() {
  SYS_KVELCommandMngr_C::Instance()->Init();
  PUB_CaptureManage_C::Instance()->Init();
}

void SYS_System_C::On_BusinessLayer_Uninit() {
  PUB_CaptureManage_C::Instance()->Release();
  SYS_KVELCommandMngr_C::Instance()->Release();
}

void SYS_System_C::On_BusinessLayer_Startup() { SYS_CallRecorder::Record("SYS_System_C::On_BusinessLayer_Startup"); }

std::string SYS_System_C::GetCurrentUserName() { return SYS_CurrentUser_C::GetCurrentUserName().substr(0, 88); }

bool SYS_System_C::isUserManagementActived() {
  auto value = std::make_unique<BALTypes>();
  uint32_t length = 0;
  return UTL_DataOwner_C::Instance()->GetUserData(kGeneralSettings, *value, length) == 1 && value->bytes[13] != 0;
}

bool SYS_System_C::SaveBlockBalanceReason(uint32_t reason) {
  SYS_CallRecorder::Record("SaveBlockBalanceReason", reason);
  auto record = std::make_unique<BALTypes>();
  std::memcpy(record->bytes + kBlockReason, &reason, sizeof reason);
  const std::string user = GetCurrentUserName();
  std::memcpy(record->bytes + kBlockUser, user.data(), std::min(user.size(), kBlockUserSize - 1));
  Utilities::SYS_Clock_ST now{};
  (void)SYS_ClockSource_C::GetActualClock(now);
  std::memcpy(record->bytes + kBlockTime, &now, sizeof now);
  return UTL_DataOwner_C::Instance()->SetUserData(kBlockRecord, record.get()) == 1;
}

uint32_t SYS_System_C::GetBlockBalanceReason() {
  auto record = std::make_unique<BALTypes>();
  uint32_t length = 0;
  if (UTL_DataOwner_C::Instance()->GetUserData(kBlockRecord, *record, length) != 1) return 0;
  uint32_t reason = 0;
  std::memcpy(&reason, record->bytes + kBlockReason, sizeof reason);
  return reason;
}

}  // namespace BalanceBusiness
