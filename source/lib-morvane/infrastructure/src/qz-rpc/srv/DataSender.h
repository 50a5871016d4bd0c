#pragma once
// Sends a packet as an "RPC " line over the weighing-module link, the line that
// RPCPort::SendData makes. Kept by RPCSetup; no component is given it.

#include "qzrpc/data/DataSender.h"

namespace PlatformCore {

class DataSender final : public ovet::lib::qzrpc::data::DataSenderI {
 public:
  // Always true: the link reports its own failures.
  [[nodiscard]] bool SendData(std::unique_ptr<ovet::lib::qzrpc::data::DataI> data) override;
};

}  // namespace PlatformCore
