#pragma once
// The network operation as the device manager drives it: the IPv4 configuration and
// the registration for link changes. On the device it is the platform's Ethernet
// driver. Under a sandbox root the host's network is never touched: a stand-in
// records each configuration and, after Init, reports the link up from a thread of
// its own, as the driver does once the adapter is found. Only where the sandbox plays
// NetworkManager on the program's own private bus (the factory balance names that bus
// in the root's "/run/sandbox/network-manager") does the driver run against it.

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "device/network/linux/DEV_NetworkMonitorLinux.h"
#include "device/network/linux/DEV_NetworkOperationLinux.h"

namespace BalanceBusiness {

using PlatformCore::device::NetworkAdapterIPConfigurations;

class SYS_NetworkOperation_I {
 public:
  virtual ~SYS_NetworkOperation_I() = default;
  // Applies the configuration and registers the observer for link changes.
  virtual void Init(PlatformCore::device::DEV_NetworkObserver_I* observer,
                    const NetworkAdapterIPConfigurations& config) = 0;
  virtual bool SetIP4Configuration(const NetworkAdapterIPConfigurations& config) = 0;
  // The interface's current configuration; false when it cannot be read.
  virtual bool GetIP4Configuration(NetworkAdapterIPConfigurations& /*config*/) { return false; }
  // No link report reaches the observer after this returns.
  virtual void Release() {}
};

class SYS_SandboxNetworkOperation_C final : public SYS_NetworkOperation_I {
 public:
  ~SYS_SandboxNetworkOperation_C() override { Release(); }
  void Init(PlatformCore::device::DEV_NetworkObserver_I* observer,
            const NetworkAdapterIPConfigurations& config) override;
  bool SetIP4Configuration(const NetworkAdapterIPConfigurations& config) override;
  // The last configuration received; false before the first.
  bool GetIP4Configuration(NetworkAdapterIPConfigurations& config) override;
  void Release() override;
  // Every configuration received, oldest first.
  std::vector<NetworkAdapterIPConfigurations> Configurations();

 private:
  std::mutex m_mutex;
  std::vector<NetworkAdapterIPConfigurations> m_configurations;
  std::thread m_reporter;
};

class SYS_NetworkOperation {
 public:
  // The one installed, else the driver on the device and the stand-in in a sandbox;
  // in a sandbox that plays NetworkManager (as decided at the first call), the driver.
  static SYS_NetworkOperation_I* Get();
  // Whether the sandbox root names the bus of DBUS_SYSTEM_BUS_ADDRESS as the one
  // NetworkManager is played on; false on the device and without a private bus.
  static bool SandboxPlaysNetworkManager();
  // nullptr restores the default; the object must outlive every call.
  static void Set(SYS_NetworkOperation_I* operation);
};

}  // namespace BalanceBusiness
