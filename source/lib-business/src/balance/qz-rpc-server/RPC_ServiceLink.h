#pragma once
// The PC RPC service as the PC-connection manager uses it: the server and the
// discovery node behind the manager's seam. Installed at business start-up; Shutdown
// stops both before the device manager and the RPC threads end.

#include "balance/system/device/SYS_TrovanelleNetMngr.h"

namespace BalanceBusiness {

class RPC_ServiceLink final : public SYS_PcRpcServer_I {
 public:
  // Never destroyed: the manager may hold it until the process ends.
  static RPC_ServiceLink& Instance();
  // Hands the service to the PC-connection manager.
  static void Install();
  // Stops discovery and server and takes the service from the manager again.
  static void Shutdown();

  bool Start(int32_t connection) override;
  void Stop() override;
  bool IsRunning() override;
  bool IsRPCNodeRegisted() override;
  bool DiscoverStart(uint16_t port) override;
  void DiscoverStop() override;
  void SendApplicationResultData(uint32_t type, const std::string& chunk, uint16_t index, uint16_t count) override;
  void ChangeCurrentApplication(uint32_t type) override;
  void ChangeLastAdjustemntStatus() override;
  void ChangeServiceStatus() override;
  void ChangeBalanceUser(bool userManagement, const std::string& name) override;

 private:
  RPC_ServiceLink() = default;
};

}  // namespace BalanceBusiness
