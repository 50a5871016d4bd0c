#pragma once
// The identity and readability of the balance as the PC software reads them.

#include <string>

#include "balance/qz-rpc-server/bindings/ProtocolInfo.h"

namespace PlatformCore {

class BalanceInformation final {
 public:
  virtual void Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer) const;
  virtual void Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer, bool base) const;
  virtual void Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader);
  virtual void Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader, bool base);
  bool operator==(const BalanceInformation&) const = default;

  std::string serialNumber;
  std::string balanceType;
  std::string softwareVersion;
  std::string balanceId;
  std::string resolution;  // the readability as decimal text
  std::string maxLoad;     // the capacity as integer text
  std::string typeDataNumber;
  std::string cellId;
  ProtocolInfo protocolInfo;
};

}  // namespace PlatformCore
