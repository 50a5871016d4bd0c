#pragma once
// What a server node of the PC RPC service is given instead of a process-wide port:
// a node owns its port and, when it goes, tells it to forget the node. The ports
// outlive every node and the next node may already use them, so the reference is
// detached when its node is released or replaced and from then on does nothing.
// Any thread may call it; a call under way when it is detached still reaches the
// port, which lives on.

#include <atomic>
#include <memory>
#include <string>

#include "qzrpc/port/Port.h"

namespace BalanceBusiness {

class RPC_PortRef final : public ovet::lib::qzrpc::port::PortI {
 public:
  explicit RPC_PortRef(ovet::lib::qzrpc::port::PortI& port) : m_port(&port) {}
  void Detach() { m_port.store(nullptr); }

  bool SendData(std::unique_ptr<ovet::lib::qzrpc::data::DataI> data) override {
    auto* port = m_port.load();
    return port != nullptr && port->SendData(std::move(data));
  }
  bool Open() override {
    auto* port = m_port.load();
    return port != nullptr && port->Open();
  }
  void Close() override {
    if (auto* port = m_port.load()) port->Close();
  }
  bool IsOpen() override {
    auto* port = m_port.load();
    return port != nullptr && port->IsOpen();
  }
  void SetPortObserver(ovet::lib::qzrpc::port::PortObserverI& observer) override {
    if (auto* port = m_port.load()) port->SetPortObserver(observer);
  }
  ovet::lib::qzrpc::port::PortObserverI* GetPortObserver() override {
    auto* port = m_port.load();
    return port != nullptr ? port->GetPortObserver() : nullptr;
  }
  void SetDataObserver(ovet::lib::qzrpc::data::DataObserverI& observer) override {
    if (auto* port = m_port.load()) port->SetDataObserver(observer);
  }
  ovet::lib::qzrpc::data::DataObserverI* GetDataObserver() override {
    auto* port = m_port.load();
    return port != nullptr ? port->GetDataObserver() : nullptr;
  }
  std::string GetPeerAddress() const override {
    auto* port = m_port.load();
    return port != nullptr ? port->GetPeerAddress() : std::string();
  }
  bool IsReceiveHeld() const override {
    auto* port = m_port.load();
    return port != nullptr && port->IsReceiveHeld();
  }

 private:
  std::atomic<ovet::lib::qzrpc::port::PortI*> m_port;
};

}  // namespace BalanceBusiness
