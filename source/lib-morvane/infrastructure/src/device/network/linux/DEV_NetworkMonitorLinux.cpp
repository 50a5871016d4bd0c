#include "DEV_NetworkMonitorLinux.h"

#include <cstdio>
#include <iostream>

#include "system/SYS_Debug.h"

namespace PlatformCore::device {

namespace {
constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/device/network/linux/DEV_NetworkMonitorLinux";
}

NetworkLinkStatusNotification::NetworkLinkStatusNotification(DEV_NetworkObserver_I* observer) {
  if (observer) SubscribeImpl(observer);
}

NetworkLinkStatusNotification::~NetworkLinkStatusNotification() {
  // Leave the client first: a notification must not reach a half-destroyed monitor.
  Unregister();
}

void NetworkLinkStatusNotification::HandleObserverTrigger(Utilities::UTL_ObserverBase_C* observer,
                                                          const Utilities::UTL_ObserverPropsBase_C*, const void* data) {
  if (!observer) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL,
                                 "HandleObserverTrigger is null, function: %s", "HandleObserverTrigger");
    return;
  }
  auto* network = dynamic_cast<DEV_NetworkObserver_I*>(observer);
  if (!network) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "dynamic_cast result is null, function: %s",
                                 "HandleObserverTrigger");
    return;
  }
  network->OnNetWorkStatusChanged(*static_cast<const bool*>(data));
}

void NetworkLinkStatusNotification::LinkStatusChanged(const std::string& interfaceName, bool linkUp) {
  std::cout << "####### LinkStatusChanged START #######\n"
            << "    Link state changed [" << interfaceName << "] " << (linkUp ? "up" : "down") << std::endl;
  bool changed = false;
  {
    std::lock_guard lock(m_stateMutex);
    if (m_linkUp != linkUp) {
      m_linkUp = linkUp;
      changed = true;
    }
  }
  if (changed) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "Triiger");
    const bool state = linkUp;
    Trigger(&state);
  }
  std::cout << "####### LinkStatusChanged  END  #######" << std::endl;
}

}  // namespace PlatformCore::device
