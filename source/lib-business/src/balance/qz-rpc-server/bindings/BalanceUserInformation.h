#pragma once
// Whether user management is on and who is logged in, as the PC software learns it.

#include <string>

#include "qzrpc/ProcArgsDeserializer.h"
#include "qzrpc/ProcArgsSerializer.h"

namespace PlatformCore {

class BalanceUserInformation final {
 public:
  virtual void Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer) const;
  virtual void Serialize(ovet::lib::qzrpc::ProcArgsSerializer& writer, bool base) const;
  virtual void Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader);
  virtual void Deserialize(ovet::lib::qzrpc::ProcArgsDeserializer& reader, bool base);
  bool operator==(const BalanceUserInformation&) const = default;

  bool userManagementActive{false};
  std::string userName;
};

}  // namespace PlatformCore
