#pragma once
// The terminal's side of the RPC network with the weighing module: client node 3
// of master node 1. RPCSetup builds the node on the module's serial port, owns it
// with its observer, the proxies, stubs and servers for the life of the program,
// and starts and stops it on request. Every other part reaches the module through
// the one module proxy, GetWeighingVukoProxy().
//
// Init, Start and Stop block their caller for up to NodeObserver::kRegTimeout and
// are serialised among themselves; the node's reports run on its worker thread.
// Before Init (and after Uninit) the module proxy is a detached one: one-way calls
// are dropped, two-way calls fail at once (type 1).

#include <atomic>
#include <memory>
#include <mutex>

#include "device/communication/DEV_LoadCellHooks.h"
#include "qz-rpc/srv/DataSender.h"
#include "qz-rpc/srv/NodeObserver.h"
#include "qzrpc/Node.h"
#include "qzrpc/port/Port.h"
#include "weighing/qz-rpc-client/NodeInterface.h"
#include "weighing/qz-rpc-client/WeighingVukoCallbackInterface.h"
#include "weighing/qz-rpc-client/WeighingVukoInterface.h"

namespace PlatformCore {

class RPCSetup {
 public:
  static constexpr std::byte kNodeId{3};
  static constexpr std::byte kPeerNodeId{1};

  static RPCSetup* Instance();

  virtual ~RPCSetup();
  RPCSetup(const RPCSetup&) = delete;
  RPCSetup& operator=(const RPCSetup&) = delete;

  // Builds, wires and starts the node on RPCPort and waits for the registration.
  // True at once when the node exists.
  [[nodiscard]] bool Init();
  // The same on another port (tests, tools).
  [[nodiscard]] bool Init(std::unique_ptr<ovet::lib::qzrpc::port::PortI> port);
  // Restarts the registration and waits for it; true at once while registered.
  [[nodiscard]] bool Start();
  // Unregisters and waits for the stop; true at once while not registered.
  bool Stop();
  // Stops the node, closes its port and destroys the node with everything built for
  // it; a later Init builds anew.
  void Uninit();

  [[nodiscard]] weighingvuko::Proxy& GetWeighingVukoProxy() { return *m_moduleProxyRef.load(); }
  // What the serial link calls to start and stop the node and the weight stream;
  // install it with DEV_LoadCellDevice_C::SetNodeControl before the link's Init.
  [[nodiscard]] DEV_LoadCellNodeControl_I& GetNodeControl() { return m_nodeControl; }
  // Does not wait for a Start or Stop under way.
  [[nodiscard]] bool IsRegistered() const;
  // The heartbeat of the node built by the next Init (tests and tools shorten it);
  // 0 keeps the node's own defaults.
  void SetHeartbeat(unsigned intervalMs, unsigned retries) {
    m_heartbeatIntervalMs.store(intervalMs);
    m_heartbeatRetries.store(retries);
  }

 private:
  class NodeControl final : public DEV_LoadCellNodeControl_I {
   public:
    explicit NodeControl(RPCSetup& setup) : m_setup(setup) {}
    bool Init() override { return m_setup.Init(); }
    bool Start() override { return m_setup.Start(); }
    bool Stop() override { return m_setup.Stop(); }
    void StopMainWeightStream() override { m_setup.GetWeighingVukoProxy().StopMainWeightStream(); }
    void StartMainWeightStream(uint16_t rate) override { m_setup.GetWeighingVukoProxy().StartMainWeightStream(rate); }
    int GetOperatingMode() override;

   private:
    RPCSetup& m_setup;
  };

  RPCSetup();
  bool InitLocked(std::unique_ptr<ovet::lib::qzrpc::port::PortI> port);
  bool StopLocked();

  static std::atomic<RPCSetup*> m_pInstance;
  static std::mutex m_mutex_Singleton;

  // Held across Init, Start, Stop and Uninit, their waits included, so that one
  // caller's run cannot replace the result another one waits for.
  std::mutex m_runMutex;
  std::unique_ptr<ovet::lib::qzrpc::port::PortI> m_port;
  std::unique_ptr<ovet::lib::qzrpc::Node> m_node;
  std::atomic<ovet::lib::qzrpc::Node*> m_nodeRef{nullptr};
  std::unique_ptr<NodeObserver> m_nodeObserver;
  std::unique_ptr<DataSender> m_dataSender;
  std::unique_ptr<node::Proxy> m_nodeProxy;
  std::unique_ptr<weighingvuko::Proxy> m_moduleProxy;
  std::unique_ptr<node::ServerI> m_nodeServer;
  std::unique_ptr<node::Stub> m_nodeStub;
  std::unique_ptr<weighingvukocallback::ServerI> m_callbackServer;
  std::unique_ptr<weighingvukocallback::Stub> m_callbackStub;

  weighingvuko::Proxy m_detachedProxy{std::to_integer<unsigned char>(kPeerNodeId)};
  std::atomic<weighingvuko::Proxy*> m_moduleProxyRef{&m_detachedProxy};
  NodeControl m_nodeControl{*this};
  std::atomic<unsigned> m_heartbeatIntervalMs{0};
  std::atomic<unsigned> m_heartbeatRetries{0};
};

}  // namespace PlatformCore
