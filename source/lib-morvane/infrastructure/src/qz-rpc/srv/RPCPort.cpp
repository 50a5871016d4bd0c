#include "qz-rpc/srv/RPCPort.h"

#include "device/communication/DEV_LoadCellDevice.h"

namespace PlatformCore {

RPCPort* RPCPort::Instance() {
  static RPCPort* const port = new RPCPort();
  return port;
}

bool RPCPort::SendData(std::unique_ptr<ovet::lib::qzrpc::data::DataI> data) {
  if (!data) return true;
  (void)DEV_LoadCellDevice_C::Instance()->SendDataAndEOL(RPC_MakeLine(*data));
  return true;
}

}  // namespace PlatformCore
