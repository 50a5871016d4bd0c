#pragma once
// The link monitor: told by the network client when the adapter's link goes up or
// down, it passes each change of state on to the subscribed network observers.

#include <mutex>
#include <string>

#include "common/UTL_ObserverBase.h"
#include "common/UTL_ObserverManager.h"
#include "zent-network/Notification.h"

namespace PlatformCore::device {

class DEV_NetworkObserver_I : public Utilities::UTL_ObserverBase_C {
 public:
  virtual void OnNetWorkStatusChanged(bool linkUp) = 0;
};

// LinkStatusChanged comes from the driver's Init and from the client's notification
// thread; it compares and stores under a small lock and triggers the observers after
// the lock is released.
class NetworkLinkStatusNotification : public Utilities::UTL_ObserverManager_C,
                                      public qz::zent::network::LinkStatusNotification {
 public:
  explicit NetworkLinkStatusNotification(DEV_NetworkObserver_I* observer);
  ~NetworkLinkStatusNotification() override;

  void Init() override {}
  void Release() override {}
  void HandleObserverTrigger(Utilities::UTL_ObserverBase_C* observer,
                             const Utilities::UTL_ObserverPropsBase_C* properties, const void* data) override;
  void LinkStatusChanged(const std::string& interfaceName, bool linkUp) override;

 private:
  std::mutex m_stateMutex;  // guards m_linkUp
  bool m_linkUp{false};
};

}  // namespace PlatformCore::device
