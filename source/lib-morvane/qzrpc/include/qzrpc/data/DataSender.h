#pragma once
// Where a component hands the packets it sends: the next stage towards the port.

#include <memory>

#include "qzrpc/data/DataI.h"

namespace ovet::lib::qzrpc::data {

class DataSenderI {
 public:
  virtual ~DataSenderI() = default;
  // Takes the packet; true when it was handed on.
  [[nodiscard]] virtual bool SendData(std::unique_ptr<DataI> data) = 0;
};

// Default target of every sender reference: drops the packet and answers false.
class NullDataSender : public DataSenderI {
 public:
  [[nodiscard]] bool SendData(std::unique_ptr<DataI>) override { return false; }
};

}  // namespace ovet::lib::qzrpc::data
