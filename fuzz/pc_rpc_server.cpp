// Packets from a PC as the PC RPC server receives them on its host connection: the
// server port's line decoding, the server node's registration gate and heartbeat,
// the served handlers of the four interfaces on the real business implementations
// (over a sandbox store), the reply callbacks of the registered PC's proxies and the
// notifications a registration for results sets off. Input: packets of wire bytes,
// each led by its length; the fuzzer's thread delivers them as the device manager's
// does. Every line the server sends must be an "RPC " line of a packet.
//
// SetDateTime requests are left out: a valid clock would be handed to the clock
// service (its handler is fuzzed with a fixed server in pc_rpc_requests).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "QuietLog.h"
#include "balance/qz-rpc-server/RPC_Server.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "device/communication/DEV_HostChannelPath.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "qz-rpc/srv/RPCServerPort.h"
#include "qzrpc/common/Base64.h"
#include "qzrpc/data/DataFactory.h"
#include "qzrpc/data/RoutablePkgData.h"
#include "system/exception/SYS_Exception.h"

namespace {

namespace data = ovet::lib::qzrpc::data;
constexpr int kConnection = 5;

// The PC's end: checks what the server sends.
class Sink final : public PlatformCore::DEV_HostChannelPath_I {
 public:
  bool SendDataAndEOL(int connection, const std::string& text) override {
    if (connection != kConnection || text.rfind("RPC ", 0) != 0) __builtin_trap();
    std::string raw;
    if (!ovet::lib::common::Base64::Decode(text.substr(4), raw) || raw.empty()) __builtin_trap();
    data::Bytes bytes(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) bytes[i] = static_cast<std::byte>(raw[i]);
    if (data::DataFactory().CreateDataFromBytes(bytes)->IsNull()) __builtin_trap();
    return true;
  }
  bool SendRawData(int, const char*, int) override { return true; }
};

std::string g_root;
Sink g_sink;

bool IsSetDateTime(const data::DataI& packet) {
  if (packet.GetType() != data::DataI::kRoutablePkgProc) return false;
  const auto& routable = static_cast<const data::RoutablePkgData&>(packet);
  return routable.GetIntfId() == 0xB0 && routable.GetProcIdx() == 4;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  std::string folder = "/tmp/belsora-fuzz-pcrpc-XXXXXX";
  if (::mkdtemp(folder.data()) == nullptr) std::abort();
  g_root = folder;
  std::filesystem::create_directories(g_root + "/dev");
  std::filesystem::create_directories(g_root + "/run");
  ::setenv("BELSORA_ROOT", g_root.c_str(), 1);
  // Never the machine's own bus: a socket of the sandbox that does not exist.
  const std::string bus = "unix:path=" + g_root + "/run/dbus/no-bus";
  ::setenv("DBUS_SYSTEM_BUS_ADDRESS", bus.c_str(), 1);
  (void)PlatformCore::SYS_Exception_C::Instance()->Init();
  if (!PlatformCore::DEV_NVMemoryStorage_I::Init()) std::abort();
  BalanceBusiness::SYS_MemStorageMngr_C::Instance()->isImportStart(false);
  (void)BalanceBusiness::UTL_DataOwner_C::Instance()->Init();
  PlatformCore::DEV_SetHostChannelPath(&g_sink);
  if (!BalanceBusiness::RPCServer::Instance()->Start(kConnection)) std::abort();
  std::atexit([] {
    BalanceBusiness::RPCServer::Instance()->Stop();
    PlatformCore::DEV_SetHostChannelPath(nullptr);
    PlatformCore::DEV_NVMemoryStorage_I::Uninit();
    std::error_code ec;
    std::filesystem::remove_all(g_root, ec);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size) {
  auto* port = PlatformCore::RPCServerPort::Instance();
  const data::DataFactory factory;
  size_t at = 0;
  while (at < size) {
    const size_t length = input[at++];
    const size_t take = length < size - at ? length : size - at;
    const std::string raw(reinterpret_cast<const char*>(input + at), take);
    at += take;
    data::Bytes wire(reinterpret_cast<const std::byte*>(raw.data()),
                     reinterpret_cast<const std::byte*>(raw.data() + raw.size()));
    if (IsSetDateTime(*factory.CreateDataFromBytes(wire))) continue;
    port->HandleReceiveData("RPC " + ovet::lib::common::Base64::Encode(raw));
  }
  if (!BalanceBusiness::RPCServer::Instance()->IsRunning()) __builtin_trap();
  return 0;
}
