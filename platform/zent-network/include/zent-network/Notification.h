#pragma once
// Link and IPv4 change notifications. Derive from one of the two interfaces and
// register the object with the NetworkManager facade; it leaves the facade when it is
// destroyed. Callbacks run on the facade's notification worker thread, with the
// facade's handler lock held: a callback must not register or destroy a handler, but
// may call the facade (for example IsLinkUp).

#include <functional>
#include <mutex>
#include <string>

#include "zent-network/Types.h"

namespace qz::zent::network::libs {

class NotificationHandler {
 public:
  NotificationHandler() = default;
  virtual ~NotificationHandler();
  NotificationHandler(const NotificationHandler&) = delete;
  NotificationHandler& operator=(const NotificationHandler&) = delete;

  // Stores the unregistration function. Empty: std::invalid_argument; one already
  // stored: std::logic_error.
  void Attach(const std::function<void(NotificationHandler*)>& fn);
  // Forgets the function without unregistering.
  void Detach();

 protected:
  // Leaves the facade now. A derived destructor calls this first, so that no callback
  // runs into its destroyed part.
  void Unregister();

 private:
  std::mutex m_mutex;  // guards m_unregister
  std::function<void(NotificationHandler*)> m_unregister;
};

}  // namespace qz::zent::network::libs

namespace qz::zent::network {

class LinkStatusNotification : public libs::NotificationHandler {
 public:
  ~LinkStatusNotification() override = default;
  virtual void LinkStatusChanged(const std::string& adapterId, bool linkUp) = 0;
};

class IpStatusNotification : public libs::NotificationHandler {
 public:
  ~IpStatusNotification() override = default;
  virtual void Ipv4StatusChanged(const std::string& adapterId, const Ipv4Status& status) = 0;
};

}  // namespace qz::zent::network
