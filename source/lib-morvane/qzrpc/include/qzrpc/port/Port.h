#pragma once
// The transport under a node. A port sends the packets handed to it and passes every
// packet it receives, as an owned pointer, to its data observer on its own receive
// thread. It does not own its observers; the node that set them keeps them alive.

#include <string>

#include "qzrpc/data/DataObserver.h"
#include "qzrpc/data/DataSender.h"

namespace ovet::lib::qzrpc::port {

// Observer of port events; ports only store it.
class PortObserverI {
 public:
  virtual ~PortObserverI() = default;
};

class PortI : public data::DataSenderI {
 public:
  [[nodiscard]] virtual bool Open() = 0;
  // Also forgets both observers.
  virtual void Close() = 0;
  [[nodiscard]] virtual bool IsOpen() = 0;
  virtual void SetPortObserver(PortObserverI& observer) = 0;
  [[nodiscard]] virtual PortObserverI* GetPortObserver() = 0;
  virtual void SetDataObserver(data::DataObserverI& observer) = 0;
  [[nodiscard]] virtual data::DataObserverI* GetDataObserver() = 0;
  // A port shared by several peers (a datagram socket) names the sender of the
  // packet it is delivering, so that a master can hold a registration to it; a port
  // with one fixed peer answers empty.
  [[nodiscard]] virtual std::string GetPeerAddress() const { return {}; }
  // True while the port's own receiving is held up (the thread that reads it is busy
  // elsewhere): packets of the peer may be waiting unread, so its silence proves
  // nothing. A port that always reads answers false.
  [[nodiscard]] virtual bool IsReceiveHeld() const { return false; }
};

}  // namespace ovet::lib::qzrpc::port
