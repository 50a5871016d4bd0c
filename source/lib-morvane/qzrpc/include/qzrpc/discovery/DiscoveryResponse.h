#pragma once
// The announcement a server node sends to PC software that looks for it.
// Wire form of a TcpIpDiscoveryResponse: 00 01, 03 name, 06 kind, 0B port.

#include <cstdint>
#include <string>

#include "qzrpc/ProcArgsDeserializer.h"
#include "qzrpc/ProcArgsSerializer.h"

namespace ovet::lib::qzrpc::discovery {

class DiscoveryResponse {
 public:
  virtual ~DiscoveryResponse() = default;
  virtual void Serialize(ProcArgsSerializer& writer) const;
  // base: only the fields, without the two header bytes.
  virtual void Serialize(ProcArgsSerializer& writer, bool base) const;
  virtual void Deserialize(ProcArgsDeserializer& reader);
  virtual void Deserialize(ProcArgsDeserializer& reader, bool base);

  std::string name;
  std::uint16_t kind{};  // 0 in every announcement of the balance; not interpreted
};

class TcpIpDiscoveryResponse : public DiscoveryResponse {
 public:
  void Serialize(ProcArgsSerializer& writer) const override;
  void Serialize(ProcArgsSerializer& writer, bool base) const override;
  void Deserialize(ProcArgsDeserializer& reader) override;
  void Deserialize(ProcArgsDeserializer& reader, bool base) override;

  std::uint16_t port{};  // the balance's RPC service
};

}  // namespace ovet::lib::qzrpc::discovery
