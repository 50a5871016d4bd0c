/*
 * Answers the driver from public fields that a test sets beforehand, and keeps each changing
 * request for later checks, so no network service is needed.
 */
#pragma once
// A network client that records what the driver asks of it.

#include <stdexcept>
#include <string>
#include <vector>

#include "device/network/linux/DEV_NetworkClient.h"

class FakeNetworkClient : public PlatformCore::device::DEV_NetworkClient_I {
 public:
  // Two adapters with different names, so a test can see that the driver picks one by name and
  // then uses its id.
  std::vector<qz::zent::network::NetworkAdapter> adapters{{"/dev/1", "end0", "AA:BB:CC:DD:EE:FF", 1},
                                                          {"/dev/2", "wlan0", "11:22:33:44:55:66", 2}};
  qz::zent::network::Ipv4Status status;
  bool linkUp{false};
  bool failHostname{false};
  // One list shared by the changing calls, so their order can be checked as well as their
  // presence.
  std::vector<std::string> calls;
  std::vector<qz::zent::network::Ipv4Settings> sent;
  std::vector<std::string> hostnames;
  // Only stored: the fake neither calls nor frees the handler.
  qz::zent::network::LinkStatusNotification* registered{nullptr};

  std::vector<qz::zent::network::NetworkAdapter> GetAdapters() override { return adapters; }
  void EnableAdapter(const std::string& id) override { calls.push_back("EnableAdapter " + id); }
  void DisableAdapter(const std::string& id) override { calls.push_back("DisableAdapter " + id); }
  bool IsLinkUp(const std::string&) override { return linkUp; }
  void SetIpv4Settings(const std::string& id, const qz::zent::network::Ipv4Settings& settings) override {
    calls.push_back("SetIpv4Settings " + id);
    sent.push_back(settings);
  }
  qz::zent::network::Ipv4Status GetIpv4Status(const std::string&) override { return status; }
  void SaveHostname(const std::string& name) override {
    // Throws before recording, so a refused name leaves no entry in either list.
    if (failHostname) throw std::runtime_error("refused");
    calls.push_back("SaveHostname");
    hostnames.push_back(name);
  }
  void RegisterNotification(qz::zent::network::LinkStatusNotification* handler) override { registered = handler; }
};
