#pragma once
// The business side of the PC software's direct connection: starts and stops the PC
// RPC server and its discovery with the network service channel, remembers whether
// the PC software registered for results, sends results to it as XML text in chunks,
// and tells it of application, user, adjustment and service changes.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>

#include "balance/system/core/SYS_UserDataTypes.h"

namespace BalanceBusiness {

// The PC RPC service's server and discovery, as this manager uses them.
class SYS_PcRpcServer_I {
 public:
  virtual ~SYS_PcRpcServer_I() = default;
  virtual bool Start(int32_t connection) = 0;
  virtual void Stop() = 0;
  virtual bool IsRunning() = 0;
  virtual bool IsRPCNodeRegisted() = 0;
  virtual bool DiscoverStart(uint16_t port) = 0;
  virtual void DiscoverStop() = 0;
  virtual void SendApplicationResultData(uint32_t type, const std::string& chunk, uint16_t index, uint16_t count) = 0;
  virtual void ChangeCurrentApplication(uint32_t type) = 0;
  virtual void ChangeLastAdjustemntStatus() = 0;
  virtual void ChangeServiceStatus() = 0;
  virtual void ChangeBalanceUser(bool userManagement, const std::string& name) = 0;
};

class SYS_TrovanelleNetMngr_C : public SYS_NVDataObserver_I {
 public:
  static constexpr size_t kChunk = 180;
  static constexpr unsigned kChunkPauseMs = 100;

  static SYS_TrovanelleNetMngr_C* Instance();
  // The server in use; nullptr until the PC RPC service is built (no server: nothing
  // starts). Install before Init.
  static void SetServer(SYS_PcRpcServer_I* server);
  // The pause after each piece (kChunkPauseMs unless a test shortens it).
  static void SetChunkPause(std::chrono::milliseconds pause);

  void Init();
  void Uninit();
  bool StartServer(uint16_t port, int32_t connection);
  void StopServer();
  bool IsRegisterToSendResult();
  bool IsNodeConnected();
  // Blocks 100 ms per chunk: only the PC publishing channel's thread calls it.
  bool SendXMLResultData(uint32_t type, const std::string& text);
  bool ChangeApplication(uint32_t type);
  void NotifyAdjustmentState();
  void NotifyServiceState();
  void HandleUserInformationChanged(bool userManagement, const std::string& name);
  void updateUserInformation();
  void On_NVDataChange(uint16_t id) override;
  void UpdateRegisterToSendResult(bool on);
  void ResetServer();

 private:
  SYS_TrovanelleNetMngr_C() = default;
  static SYS_PcRpcServer_I* Server();
  bool Running();

  std::atomic<bool> m_registered{false};
  std::atomic<bool> m_nodeConnected{false};
  std::atomic<bool> m_subscribed{false};
};

}  // namespace BalanceBusiness
