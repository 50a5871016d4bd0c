#include "qz-rpc/srv/DataSender.h"

#include "device/communication/DEV_LoadCellDevice.h"
#include "qz-rpc/srv/RPCPortObservers.h"

namespace PlatformCore {

bool DataSender::SendData(std::unique_ptr<ovet::lib::qzrpc::data::DataI> data) {
  if (data) (void)DEV_LoadCellDevice_C::Instance()->SendDataAndEOL(RPC_MakeLine(*data));
  return true;
}

}  // namespace PlatformCore
