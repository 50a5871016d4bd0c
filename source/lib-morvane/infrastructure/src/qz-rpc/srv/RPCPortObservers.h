#pragma once
// The two observer pointers every RPC port keeps (not owned). Ports are set up by
// one thread while another delivers packets, so the pointers sit behind a lock, and
// a delivery holds it: once Close or a new SetDataObserver returns, the old observer
// is not called any more and its owner may destroy it. The lock is recursive so that
// an observer may close its own port from inside a delivery.

#include <memory>
#include <mutex>
#include <string>

#include "qzrpc/data/DataObserver.h"
#include "qzrpc/port/Port.h"

namespace PlatformCore {

class RPCPortObservers {
 public:
  void SetPortObserver(ovet::lib::qzrpc::port::PortObserverI* observer);
  [[nodiscard]] ovet::lib::qzrpc::port::PortObserverI* GetPortObserver() const;
  void SetDataObserver(ovet::lib::qzrpc::data::DataObserverI* observer);
  [[nodiscard]] ovet::lib::qzrpc::data::DataObserverI* GetDataObserver() const;
  [[nodiscard]] bool HasDataObserver() const { return GetDataObserver() != nullptr; }
  void Clear();
  // Hands the packet to the data observer on the calling thread; false (the packet
  // dropped) without one. Exceptions of the observer pass through.
  bool Deliver(std::unique_ptr<ovet::lib::qzrpc::data::DataI> packet);
  // The same for a received packet: an exception that leaves a handler or a callback
  // (a request cut short) is logged, "QZ-RPC OutOfBoundsException : %s" with its text
  // or "QZ-RPC Exception : %s" with the decoded bytes as text, and the packet is
  // dropped; the receiving thread goes on.
  bool DeliverReceived(std::unique_ptr<ovet::lib::qzrpc::data::DataI> packet, const std::string& decoded);

 private:
  mutable std::recursive_mutex m_mutex;
  ovet::lib::qzrpc::port::PortObserverI* m_portObserver{nullptr};
  ovet::lib::qzrpc::data::DataObserverI* m_dataObserver{nullptr};
};

// The "RPC " line of a packet: its wire bytes in Base64 behind the four characters.
[[nodiscard]] std::string RPC_MakeLine(const ovet::lib::qzrpc::data::DataI& packet);

}  // namespace PlatformCore
