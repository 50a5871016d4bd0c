#pragma once
// The RPC port over the serial link to the weighing module. Sending goes through
// the link (serialised by its mutex); receiving is the link thread's: it decodes the
// module's "RPC " lines and delivers them here.

#include <memory>

#include "qz-rpc/srv/RPCPortObservers.h"
#include "qzrpc/port/Port.h"

namespace PlatformCore {

class RPCPort : public ovet::lib::qzrpc::port::PortI {
 public:
  // Created on first use, never destroyed: the node that holds it may outlive any
  // owner we could name.
  static RPCPort* Instance();
  RPCPort(const RPCPort&) = delete;
  RPCPort& operator=(const RPCPort&) = delete;

  [[nodiscard]] bool Init() { return true; }
  // Sends the "RPC " line through the weighing-module link; true whatever the link did.
  [[nodiscard]] bool SendData(std::unique_ptr<ovet::lib::qzrpc::data::DataI> data) override;
  [[nodiscard]] bool Open() override { return true; }
  void Close() override { m_observers.Clear(); }
  [[nodiscard]] bool IsOpen() override { return true; }
  void SetPortObserver(ovet::lib::qzrpc::port::PortObserverI& observer) override {
    m_observers.SetPortObserver(&observer);
  }
  [[nodiscard]] ovet::lib::qzrpc::port::PortObserverI* GetPortObserver() override {
    return m_observers.GetPortObserver();
  }
  void SetDataObserver(ovet::lib::qzrpc::data::DataObserverI& observer) override {
    m_observers.SetDataObserver(&observer);
  }
  [[nodiscard]] ovet::lib::qzrpc::data::DataObserverI* GetDataObserver() override {
    return m_observers.GetDataObserver();
  }

  [[nodiscard]] bool checkDataObserver() const { return m_observers.HasDataObserver(); }
  // The link thread's delivery of a received packet, decoded from the text given;
  // false without a data observer.
  bool Deliver(std::unique_ptr<ovet::lib::qzrpc::data::DataI> packet, const std::string& decoded) {
    return m_observers.DeliverReceived(std::move(packet), decoded);
  }

 private:
  RPCPort() = default;
  RPCPortObservers m_observers;
};

}  // namespace PlatformCore
