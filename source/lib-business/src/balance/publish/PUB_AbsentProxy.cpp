/*
 * Tracks the create, connect and destroy events of a channel in the base class state, but answers
 * every publish request with false. The logical device type given at construction fixes the
 * publish kind and appears in the log.
 */
#include "balance/publish/PUB_AbsentProxy.h"

#include "balance/publish/PUB_PublishManage.h"
#include "system/SYS_Debug.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/publish/PUB_AbsentProxy";

// Drop-to-cursor and PC-direct share kind 4. A type not listed gets 0 instead of an error.
uint32_t PublishKindOf(PlatformCore::QZ_DEVICE_LogicalType_E type) {
  switch (type) {
    case PlatformCore::QZ_DEVICE_LOGICAL_PRINTER:
      return 1;
    case PlatformCore::QZ_DEVICE_LOGICAL_USB_STORAGE:
      return 2;
    case PlatformCore::QZ_DEVICE_LOGICAL_FILE_SHARE:
      return 3;
    case PlatformCore::QZ_DEVICE_LOGICAL_DROP_TO_CURSOR:
    case PlatformCore::QZ_DEVICE_LOGICAL_PC_DIRECT:
      return 4;
    case PlatformCore::QZ_DEVICE_LOGICAL_HOST_COMMAND:
      return 5;
    default:
      return 0;
  }
}
}  // namespace

PUB_AbsentProxy_C::PUB_AbsentProxy_C(PlatformCore::QZ_DEVICE_LogicalType_E type) : m_type(type) {
  SetProxyPublish(PublishKindOf(type));
}

void PUB_AbsentProxy_C::On_ProxyCreated(int id, PlatformCore::QZ_DEVICE_Type_E type) {
  SetConnection(id, type);
  SetState(PUB_ProxyState_E_Created);
}

void PUB_AbsentProxy_C::On_ProxyConnected() { SetState(PUB_ProxyState_E_Connected); }

// The reverse order of On_ProxyCreated: the state falls back first, then the id becomes -1. The
// connection type is kept.
void PUB_AbsentProxy_C::On_ProxyDestroyed() {
  SetState(PUB_ProxyState_E_Initialised);
  SetConnection(-1, GetConnectionType());
}

// A type this proxy does not accept is refused silently; an accepted one is logged first. The
// record is not touched in either case.
bool PUB_AbsentProxy_C::PublishData(PUB_PublishType_E type, const PUB_FormatUnion&, PUB_RecordOwner) {
  if (!CheckPublishType(type)) return false;
  SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "%s output is not available, type %d not published",
                    PUB_PublishManage_C::getDeviceTypeName(m_type).c_str(), static_cast<int>(type));
  return false;
}

}  // namespace BalanceBusiness
