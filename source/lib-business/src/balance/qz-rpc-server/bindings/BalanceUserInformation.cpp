/*
 * Writes and reads the user record in one fixed order, the flag first and then the name; both
 * directions must change together, since the values are matched by position. The one-argument
 * forms pass base as false and so include the struct header.
 */
#include "balance/qz-rpc-server/bindings/BalanceUserInformation.h"

namespace PlatformCore {

using ovet::lib::qzrpc::ProcArgsDeserializer;
using ovet::lib::qzrpc::ProcArgsSerializer;

void BalanceUserInformation::Serialize(ProcArgsSerializer& writer) const { Serialize(writer, false); }

void BalanceUserInformation::Serialize(ProcArgsSerializer& writer, bool base) const {
  if (!base) writer.WriteStructHeader(0);
  writer.Write(userManagementActive);
  writer.Write(userName);
}

void BalanceUserInformation::Deserialize(ProcArgsDeserializer& reader) { Deserialize(reader, false); }

void BalanceUserInformation::Deserialize(ProcArgsDeserializer& reader, bool base) {
  if (!base) reader.SkipStructHeader();
  reader.Read(userManagementActive);
  reader.Read(userName);
}

}  // namespace PlatformCore
