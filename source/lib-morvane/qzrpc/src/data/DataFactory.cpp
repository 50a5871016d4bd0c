#include "qzrpc/data/DataFactory.h"

#include "qzrpc/data/ErrData.h"
#include "qzrpc/data/HbtData.h"
#include "qzrpc/data/HbtSetData.h"
#include "qzrpc/data/NullData.h"
#include "qzrpc/data/RegNodeData.h"
#include "qzrpc/data/RoutablePkgExcpData.h"
#include "qzrpc/data/RoutablePkgProcData.h"
#include "system/SYS_Debug.h"

namespace ovet::lib::qzrpc::data {
namespace {

constexpr std::size_t kMsgTypeByte = 5;
constexpr std::size_t kProcBaseLen = 11;
constexpr std::size_t kExcpLen = 13;
// Wire type byte of the non-routable kinds: their type value minus this.
constexpr unsigned kTypeByteOffset = 3;

unsigned ArgsLenOf(std::size_t bodySize) {
  return bodySize > kProcBaseLen ? static_cast<unsigned>(bodySize - kProcBaseLen) : 0;
}

std::unique_ptr<DataI> Null() { return std::make_unique<NullData>(); }

// The packet class of a non-routable type over the body; null for other types.
std::unique_ptr<DataI> CreatePlain(DataI::TypeEnum type, Bytes body) {
  switch (type) {
    case DataI::kRegNodeReq:
      return std::make_unique<RegNodeReqData>(std::move(body));
    case DataI::kRegNodeRep:
      return std::make_unique<RegNodeRepData>(std::move(body));
    case DataI::kErr:
      return std::make_unique<ErrData>(std::move(body));
    case DataI::kHbtReq:
      return std::make_unique<HbtReqData>(std::move(body));
    case DataI::kHbtRep:
      return std::make_unique<HbtRepData>(std::move(body));
    case DataI::kHbtSet:
      return std::make_unique<HbtSetData>(std::move(body));
    default:
      return nullptr;
  }
}

std::unique_ptr<DataI> CreateRoutable(Bytes body) {
  unsigned msgType = DataI::kInvalid;
  if (body.size() > kMsgTypeByte) msgType = std::to_integer<unsigned>(body[kMsgTypeByte] & std::byte{0xF0});
  const std::size_t size = body.size();
  std::unique_ptr<RoutablePkgData> package;
  switch (msgType) {
    case DataI::kException:
      package = std::make_unique<RoutablePkgExcpData>(std::move(body));
      break;
    case DataI::kOneWay:
    case DataI::kTwoWay:
    case DataI::kResponse:
      package = std::make_unique<RoutablePkgProcData>(std::move(body), ArgsLenOf(size));
      break;
    default:
      return Null();
  }
  if (package->GetLength() != size) return Null();
  if (!package->CheckCrc()) {
    Utilities::SYS_DEBUG_Format(Utilities::SYS_DEBUG_WARN, "CRC error in CreateRoutablePkgData");
    return Null();
  }
  return package;
}

std::size_t DefaultLength(DataI::TypeEnum type) {
  switch (type) {
    case DataI::kRoutablePkg:
    case DataI::kRoutablePkgProc:
      return kProcBaseLen;
    case DataI::kRoutablePkgExcp:
      return kExcpLen;
    case DataI::kRegNodeReq:
    case DataI::kRegNodeRep:
      return 2;
    case DataI::kErr:
    case DataI::kHbtSet:
      return 1;
    default:
      return 0;
  }
}

}  // namespace

struct DataFactory::Impl {};

DataFactory::DataFactory() : impl_(std::make_unique<Impl>()) {}
DataFactory::~DataFactory() = default;

std::unique_ptr<DataI> DataFactory::CreateDataFromBytes(const Bytes& packet) const {
  if (packet.empty()) return Null();
  const unsigned typeByte = std::to_integer<unsigned>(packet[0]);
  Bytes body(packet.begin() + 1, packet.end());
  // Only the heartbeat request and reply have an empty body.
  if (body.empty() && typeByte != 4 && typeByte != 5) return Null();
  if (typeByte == 0) return CreateRoutable(std::move(body));
  if (typeByte > 6) return Null();
  return CreatePlain(static_cast<DataI::TypeEnum>(typeByte + kTypeByteOffset), std::move(body));
}

std::unique_ptr<DataI> DataFactory::CreateDataFromTypeBytes(DataI::TypeEnum type, DataI::MsgTypeEnum msgType,
                                                            const Bytes& body) const {
  Bytes bytes = body.empty() ? Bytes(DefaultLength(type)) : body;
  const std::size_t size = bytes.size();
  std::unique_ptr<DataI> data;
  if (type == DataI::kRoutablePkgProc) {
    if (msgType > DataI::kResponse) return Null();
    auto package = std::make_unique<RoutablePkgProcData>(std::move(bytes), ArgsLenOf(size));
    (void)package->SetMsgType(msgType);  // a body too short for it fails the length check below
    data = std::move(package);
  } else if (type == DataI::kRoutablePkgExcp) {
    auto package = std::make_unique<RoutablePkgExcpData>(std::move(bytes));
    (void)package->SetMsgType(msgType);
    data = std::move(package);
  } else {
    data = CreatePlain(type, std::move(bytes));
    if (!data) return Null();
  }
  if (data->GetLength() != size) return Null();
  return data;
}

Bytes DataFactory::CreateBytesFromData(const DataI& data) const {
  const unsigned type = data.GetType();
  const Bytes& body = data.GetBytes();
  Bytes wire;
  if (type >= DataI::kRegNodeReq && type <= DataI::kHbtSet) {
    wire.reserve(body.size() + 1);
    wire.push_back(static_cast<std::byte>(type - kTypeByteOffset));
    wire.insert(wire.end(), body.begin(), body.end());
  } else if (type == DataI::kRoutablePkgProc || type == DataI::kRoutablePkgExcp) {
    wire.reserve(body.size() + 1);
    wire.push_back(std::byte{0});
    wire.insert(wire.end(), body.begin(), body.end());
    RoutablePkgData::AddCrc(std::span<std::byte>(wire).subspan(1));
  }
  return wire;
}

}  // namespace ovet::lib::qzrpc::data
