/*
 * Stateless helpers for the host-service pages: a checked downcast of the level's snapshot, two
 * readers of a raw transfer record, a lookup from service to asking holder, and a rights check.
 * Callers pass their own function name, so a log line points at the caller and not at the helper.
 */
#include "screens/settingscreens/generalsettings/voshservices/SCR_VoshServiceCommon.h"

#include <cstring>

#include "balance/system/core/SYS_UserDataTypes.h"
#include "models/GUI_UserManagement.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_VoshServiceSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI::VoshServices {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/generalsettings/voshservices/SCR_VoshServiceCommon.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

}  // namespace

SCR_VoshServiceSettingSnapshot_C* Snapshot(SCR_BasicSnapshot_C* current, const char* function) {
  if (current == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_pCurrentSnapshot is null, function: %s", function);
    return nullptr;
  }
  auto* services = dynamic_cast<SCR_VoshServiceSettingSnapshot_C*>(current);
  if (services == nullptr)
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "dynamic_cast result is null, function: %s", function);
  return services;
}

bool TransferOn(const BalanceBusiness::BALTypes& record) { return record.bytes[0] != 0; }

int32_t TransferService(const BalanceBusiness::BALTypes& record) {
  int32_t service = 0;
  // Copied rather than read through an int32_t pointer, which could break alignment and aliasing
  // rules; the word is taken in the host's byte order.
  std::memcpy(&service, record.bytes + 8, sizeof service);
  return service;
}

Holder AskerOf(int servicesType) {
  static constexpr int kAskers[] = {7, 8, 9, 6, 10};
  // The range check guards the table: index 3 gives 6, while -1 or 5 gives a zero Holder.
  if (servicesType < 0 || servicesType > kVosh) return Holder{};
  return static_cast<Holder>(kAskers[servicesType]);
}

bool MayChangeServices(const char* function) {
  if (GUI_UserManagement_C::Instance()->canGeneralSettings()) return true;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "%s refused without the general settings right", function);
  return false;
}

}  // namespace HMI::VoshServices
