// An "RPC " line from the weighing module or PC software, decoded into a packet.
// A packet that is accepted must write back to exactly the bytes it was read from.

#include <cstddef>
#include <cstdint>
#include <string>

#include "QuietLog.h"
#include "qzrpc/common/Base64.h"
#include "qzrpc/data/DataFactory.h"
#include "qzrpc/data/RoutablePkgExcpData.h"
#include "qzrpc/data/RoutablePkgProcData.h"

using namespace ovet::lib::qzrpc::data;
using ovet::lib::common::Base64;
using ovet::lib::common::ByteUtil;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size) {
  // Built with an explicit size, so zero bytes inside the input stay part of the line.
  const std::string line(reinterpret_cast<const char*>(input), size);
  if (line.rfind("RPC", 0) != 0) return 0;
  std::string decoded;
  // Skips the prefix and one more character, whatever it is. A line of three or four characters
  // decodes as empty text.
  if (!Base64::Decode(line.size() > 4 ? line.substr(4) : std::string(), decoded)) return 0;
  const Bytes wire = ByteUtil::ToBytes(decoded);
  const DataFactory factory;
  const auto data = factory.CreateDataFromBytes(wire);
  if (data == nullptr) __builtin_trap();
  // Rejected bytes still yield an object, one of type kNull. A packet that calls itself null under
  // another type would slip past the return below.
  if (data->IsNull() && data->GetType() != DataI::kNull) __builtin_trap();
  if (data->GetType() == DataI::kNull) return 0;

  if (factory.CreateBytesFromData(*data) != wire) __builtin_trap();
  std::string again;
  // Compares decoded bytes rather than the Base64 text, so the received spelling need not be the
  // one Encode produces.
  if (!Base64::Decode(Base64::Encode(decoded), again) || again != decoded) __builtin_trap();
  // The values are ignored; the calls only have to return for each index from 0 to 11, whatever
  // the packet kind.
  for (unsigned i = 0; i < 12; ++i) (void)data->GetValue(i);
  if (const auto* package = dynamic_cast<const RoutablePkgData*>(data.get())) {
    // An accepted package must already have a matching CRC and a length equal to its byte count.
    // Packets of other kinds give a null cast and skip this.
    if (!package->CheckCrc() || package->GetLength() != package->GetBytes().size()) __builtin_trap();
    (void)package->GetMsgType();
    (void)package->GetSeqNum();
    (void)package->GetIntfId();
    (void)package->GetProcIdx();
    (void)ByteUtil::ToHexString(package->GetBytes());
  }
  if (const auto* proc = dynamic_cast<const RoutablePkgProcData*>(data.get())) {
    if (proc->GetProcArgs().size() != proc->GetProcArgsLen()) __builtin_trap();
  }
  if (const auto* excp = dynamic_cast<const RoutablePkgExcpData*>(data.get())) (void)excp->GetExcpId();
  return 0;
}
