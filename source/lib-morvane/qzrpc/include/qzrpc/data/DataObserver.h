#pragma once
// Where a component hands the packets it receives: the next stage away from the port.

#include <memory>

#include "qzrpc/data/DataI.h"

namespace ovet::lib::qzrpc::data {

class DataObserverI {
 public:
  virtual ~DataObserverI() = default;
  // Takes the packet, on the thread that delivers it.
  virtual void OnDataReceive(std::unique_ptr<DataI> data) = 0;
};

// Default target of every observer reference: drops the packet.
class NullDataObserver : public DataObserverI {
 public:
  void OnDataReceive(std::unique_ptr<DataI>) override {}
};

}  // namespace ovet::lib::qzrpc::data
