#pragma once
// What the network driver uses of the network client library, behind an interface so
// that the driver's logic can be tested on a fake as well as against NetworkManager.

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "zent-network/NetworkManager.h"

namespace PlatformCore::device {

class DEV_NetworkClient_I {
 public:
  virtual ~DEV_NetworkClient_I() = default;
  virtual std::vector<qz::zent::network::NetworkAdapter> GetAdapters() = 0;
  virtual void EnableAdapter(const std::string& id) = 0;
  virtual void DisableAdapter(const std::string& id) = 0;
  virtual bool IsLinkUp(const std::string& id) = 0;
  virtual void SetIpv4Settings(const std::string& id, const qz::zent::network::Ipv4Settings& settings) = 0;
  virtual qz::zent::network::Ipv4Status GetIpv4Status(const std::string& id) = 0;
  virtual void SaveHostname(const std::string& name) = 0;
  virtual void RegisterNotification(qz::zent::network::LinkStatusNotification* handler) = 0;
};

// The real client. The facade is opened on first use, so that a bus or NetworkManager
// that is not there yet makes each call fail (and the driver log it) instead of the
// driver's creation.
class DEV_NetworkClient_C final : public DEV_NetworkClient_I {
 public:
  std::vector<qz::zent::network::NetworkAdapter> GetAdapters() override { return facade().GetAdapters(); }
  void EnableAdapter(const std::string& id) override { facade().EnableAdapter(id); }
  void DisableAdapter(const std::string& id) override { facade().DisableAdapter(id); }
  bool IsLinkUp(const std::string& id) override { return facade().IsLinkUp(id); }
  void SetIpv4Settings(const std::string& id, const qz::zent::network::Ipv4Settings& settings) override {
    facade().SetIpv4Settings(id, settings);
  }
  qz::zent::network::Ipv4Status GetIpv4Status(const std::string& id) override { return facade().GetIpv4Status(id); }
  void SaveHostname(const std::string& name) override { facade().SaveHostname(name); }
  void RegisterNotification(qz::zent::network::LinkStatusNotification* handler) override {
    facade().RegisterNotification(handler);
  }

 private:
  qz::zent::network::NetworkManager& facade() {
    std::lock_guard lock(m_mutex);
    if (!m_facade) m_facade = std::make_unique<qz::zent::network::NetworkManager>();
    return *m_facade;
  }

  std::mutex m_mutex;  // guards the creation of m_facade
  std::unique_ptr<qz::zent::network::NetworkManager> m_facade;
};

}  // namespace PlatformCore::device
