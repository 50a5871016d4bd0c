#include "zent-network/Notification.h"

#include <exception>
#include <iostream>
#include <stdexcept>
#include <utility>

namespace qz::zent::network::libs {

NotificationHandler::~NotificationHandler() { Unregister(); }

void NotificationHandler::Attach(const std::function<void(NotificationHandler*)>& fn) {
  if (!fn) throw std::invalid_argument("Attach a nullptr is not allowed");
  std::lock_guard lock(m_mutex);
  if (m_unregister) throw std::logic_error("A handler is already attached");
  m_unregister = fn;
}

void NotificationHandler::Detach() {
  std::function<void(NotificationHandler*)> gone;
  std::lock_guard lock(m_mutex);
  gone = std::move(m_unregister);
  m_unregister = nullptr;
}

void NotificationHandler::Unregister() {
  std::function<void(NotificationHandler*)> fn;
  {
    std::lock_guard lock(m_mutex);
    fn = std::move(m_unregister);
    m_unregister = nullptr;
  }
  if (!fn) return;
  try {
    fn(this);
  } catch (const std::exception& e) {
    std::cerr << e.what() << std::endl;
  }
}

}  // namespace qz::zent::network::libs
