#include "morvanewrapper/ADP_SystemParameter.h"

#include "device/storage/DEV_NVMemoryStorage.h"
#include "morvanewrapper/ADP_WeighingRecord.h"
#include "weighing/WP_BalanceMngr_C.h"

namespace BalanceBusiness {
namespace {
using Storage = PlatformCore::DEV_NVMemoryStorage_I;

// A typed parameter unpacked into its native record.
bool ReadTyped(uint16_t id, void* record, const char* type) {
  return Storage::ReadNVSystemData(id, record, 0, type) == 0;
}

bool ReadMaskValue(uint16_t id, const char* type, ADP_MaskValue_ST& data, ADP_MaskValue_ST fallback) {
  ADP_MaskValue_ST read{};
  if (!ReadTyped(id, &read, type)) {
    data = fallback;
    return false;
  }
  data = read;
  return true;
}
}  // namespace

int32_t ADP_SystemParameter_I::GetLFTMode() { return PlatformCore::WP_BalanceMngr_C::Instance()->GetBalanceLFTMode(); }

bool ADP_SystemParameter_I::IsApproved() {
  switch (GetLFTMode()) {
    case 1:
    case 2:
    case 5:
    case 8:
    case 11:
    case 14:
    case 17:
      return true;
    default:
      return false;
  }
}

bool ADP_SystemParameter_I::IsExternalAdjustmentSelectable() {
  return (ADP_Record::Read<uint16_t>(ADP_Record::kAdjustmentCapability) & 0x1) != 0;
}

bool ADP_SystemParameter_I::IsInternalAdjustmentSelectable() {
  return (ADP_Record::Read<uint16_t>(ADP_Record::kAdjustmentCapability) & 0x2) != 0 &&
         ADP_Record::Read<float>(ADP_Record::kInternalAdjustment) != 0.0f;
}

bool ADP_SystemParameter_I::CanSwitchServiceReminder() {
  uint32_t value = 0;
  return !ReadTyped(11022, &value, "m1") || value == 0;
}

bool ADP_SystemParameter_I::GetAllSelectableApplication(XP0322& data) {
  return ReadMaskValue(322, "S{m;n19}", data, {1, 0});
}

bool ADP_SystemParameter_I::GetDateFormatData(XP0384& data) { return ReadMaskValue(384, "S{m;n}", data, {1, 0}); }

bool ADP_SystemParameter_I::GetTimeFormatData(XP0385& data) { return ReadMaskValue(385, "S{m;n}", data, {4, 2}); }

}  // namespace BalanceBusiness
