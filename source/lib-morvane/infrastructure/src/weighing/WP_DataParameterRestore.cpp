// After each synchronisation: the few weighing parameters the terminal keeps itself.
#include "command/CMD_AccessRight.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "system/SYS_Debug.h"
#include "weighing/WP_BalanceMngr_C.h"
#include "weighing/WP_DataParameterMngr_C.h"

namespace PlatformCore {
namespace {
constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/weighing/WP_DataParameterMngr_C";

void Keep(uint16_t ident, uint32_t width, const char* type, const char* failure) {
  void* place = nullptr;
  uint32_t size = 0;
  uint8_t value[32] = {};
  const bool found =
      WP_DataParameterMngr_C::GetSimpleParamInfo(ident, &place, size) && size == width && size <= sizeof value;
  if (found) WP_DataParameterMngr_C::CopyOut(place, value, size);
  if (!found ||
      // A typed write takes its size from the type: a length with it is refused.
      DEV_NVMemoryStorage_I::WriteNVSystemData(ident, value, 0, type) != NVMEM_OK) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "%s", failure);
  }
}
}  // namespace

bool WP_DataParameterMngr_C::RestoreWeighingParameters() {
  Keep(11008, 2, "n3", "Fail to restore XM1008.");
  Keep(610, 1, "k", "Fail to restore XP0610.");
  Keep(335, 2, "n", "Fail to restore XP0335.");
  Keep(339, 16, "S{l;g;g;n65535 1;n3}", "Fail to restore XP0339.");
  const auto mode = Read<uint16_t>(11008);
  SecurityCore::CMD_SetOperatingModeAccess(mode == 1 || mode == 2);
  const int32_t lft = WP_BalanceMngr_C::Instance()->GetBalanceLFTMode();
  SecurityCore::CMD_SetIsApprovedBalance(lft == 1 || lft == 2 || lft == 5 || lft == 8 || lft == 11 || lft == 14 ||
                                         lft == 17);
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "Restore weighing parameters completed.");
  return true;
}

}  // namespace PlatformCore
