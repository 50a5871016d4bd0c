/*
 * Joins a proxy to the user-data changes in Init and takes it out in Shutdown or, at the latest,
 * in the destructor; one atomic flag keeps repeated calls from subscribing or unsubscribing twice.
 */
#include "balance/publish/PUB_BaseProxy.h"

#include "balance/system/core/SYS_MemStorageMngr.h"
#include "system/SYS_Debug.h"
#include "system/SYS_Diagnostics.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/publish/PUB_BaseProxy";
}

PUB_BaseProxy_C::~PUB_BaseProxy_C() {
  // After Shutdown the exchange yields false and nothing happens here.
  if (m_subscribed.exchange(false)) SYS_MemStorageMngr_C::Instance()->Unsubscribe(this);
}

void PUB_BaseProxy_C::Shutdown() {
  if (m_subscribed.exchange(false)) SYS_MemStorageMngr_C::Instance()->Unsubscribe(this);
  Release();
}

void PUB_BaseProxy_C::Init() {
  // Subscribed before the settings are read, so a change following that read is still reported.
  if (!m_subscribed.exchange(true)) SYS_MemStorageMngr_C::Instance()->Subscribe(this);
  UpdateBehavior();
  SetState(PUB_ProxyState_E_Initialised);
}

bool PUB_BaseProxy_C::CheckPublishType(PUB_PublishType_E type) {
  if (PUB_IsValidPublishType(type)) return true;
  SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "type is invalid, type: %d", static_cast<int>(type));
  Utilities::printCurrentStackTrace();
  return false;
}

}  // namespace BalanceBusiness
