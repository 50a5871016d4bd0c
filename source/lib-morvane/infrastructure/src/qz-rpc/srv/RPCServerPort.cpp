#include "qz-rpc/srv/RPCServerPort.h"

#include <cstring>

#include "device/communication/DEV_HostChannelPath.h"
#include "qzrpc/common/Base64.h"
#include "system/SYS_Debug.h"

namespace PlatformCore {
namespace {
constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/qz-rpc/srv/RPCServerPort";
using namespace Utilities;
}  // namespace

RPCServerPort* RPCServerPort::Instance() {
  static RPCServerPort* const port = new RPCServerPort();
  return port;
}

bool RPCServerPort::Open() {
  if (!IsOpen()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "QZ-RPC SRV: port open failed.");
    return false;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "QZ-RPC SRV: port open.");
  return true;
}

void RPCServerPort::Close() {
  m_connection.store(-1);
  m_observers.Clear();
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "QZ-RPC SRV: port close.");
}

bool RPCServerPort::SendData(std::unique_ptr<ovet::lib::qzrpc::data::DataI> data) {
  const int connection = m_connection.load();
  if (connection == -1 || !data) return true;
  (void)DEV_GetHostChannelPath().SendDataAndEOL(connection, RPC_MakeLine(*data));
  return true;
}

bool RPCServerPort::IsReceiveHeld() const {
  return m_connection.load() != -1 && DEV_GetHostChannelPath().ReceiveHeld();
}

void RPCServerPort::HandleReceiveData(const std::string& line) {
  if (line.compare(0, 4, "RPC ") != 0) return;
  std::string decoded;
  if (!ovet::lib::common::Base64::Decode(line.substr(4), decoded)) return;
  // Zero bytes at the end go, as the PC software's framing has it: a package whose CRC
  // ends in zero, or a heartbeat-off packet, does not parse after that and is dropped.
  while (!decoded.empty() && decoded.back() == '\0') decoded.pop_back();
  ovet::lib::qzrpc::data::Bytes bytes(decoded.size());
  if (!decoded.empty()) std::memcpy(bytes.data(), decoded.data(), decoded.size());
  auto packet = m_factory.CreateDataFromBytes(bytes);
  if (!packet || packet->IsNull()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "QZ_RPC SRV: CreateDataFromBytes failed !!!");
    return;
  }
  (void)m_observers.DeliverReceived(std::move(packet), decoded);
}

}  // namespace PlatformCore
