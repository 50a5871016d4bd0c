#include "balance/system/device/SYS_NetworkOperation.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <string>

#include "system/SYS_Debug.h"
#include "system/SYS_Path.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/system/device/SYS_NetworkOperation";
// Written by the factory balance: the address of the bus it plays NetworkManager on.
constexpr const char* kPlayedNetworkManager = "/run/sandbox/network-manager";

// Forwards to the driver singleton and keeps no state of its own. Release is not overridden, so
// calling it here does nothing.
class PlatformNetworkOperation final : public SYS_NetworkOperation_I {
 public:
  void Init(PlatformCore::device::DEV_NetworkObserver_I* observer,
            const NetworkAdapterIPConfigurations& config) override {
    PlatformCore::device::DEV_NetworkOperation_C::Instance()->Init(observer, config);
  }
  bool SetIP4Configuration(const NetworkAdapterIPConfigurations& config) override {
    return PlatformCore::device::DEV_NetworkOperation_C::Instance()->SetIP4Configuration(config);
  }
  bool GetIP4Configuration(NetworkAdapterIPConfigurations& config) override {
    return PlatformCore::device::DEV_NetworkOperation_C::Instance()->GetIP4Configuration(config);
  }
};

// A borrowed pointer that is never deleted here; null means that Get() makes the choice itself.
std::atomic<SYS_NetworkOperation_I*> g_installed{nullptr};
}  // namespace

void SYS_SandboxNetworkOperation_C::Init(PlatformCore::device::DEV_NetworkObserver_I* observer,
                                         const NetworkAdapterIPConfigurations& config) {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                               "Sandbox network: ethernet %d dhcp %d, link reported up", config.ethernetEnabled ? 1 : 0,
                               config.dhcpEnabled ? 1 : 0);
  // The old reporter is moved out under the lock and joined without it. Its callback may call back
  // into this object, for example GetIP4Configuration, which needs the same mutex; joining with
  // the lock held would then never end.
  std::thread previous;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_configurations.push_back(config);
    previous.swap(m_reporter);
  }
  if (previous.joinable()) previous.join();
  // Without an observer the configuration is still recorded, but no thread starts and no link is
  // reported.
  if (observer == nullptr) return;
  std::lock_guard<std::mutex> lock(m_mutex);
  m_reporter = std::thread([observer] { observer->OnNetWorkStatusChanged(true); });
}

bool SYS_SandboxNetworkOperation_C::SetIP4Configuration(const NetworkAdapterIPConfigurations& config) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_configurations.push_back(config);
  return true;
}

bool SYS_SandboxNetworkOperation_C::GetIP4Configuration(NetworkAdapterIPConfigurations& config) {
  std::lock_guard<std::mutex> lock(m_mutex);
  // Reports failure before the first configuration and leaves the caller's object untouched.
  if (m_configurations.empty()) return false;
  config = m_configurations.back();
  return true;
}

// Waits for a callback under way to finish. The swap leaves an empty handle behind, so a repeated
// call, such as the destructor's after an explicit Release, finds nothing to join.
void SYS_SandboxNetworkOperation_C::Release() {
  std::thread reporter;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    reporter.swap(m_reporter);
  }
  if (reporter.joinable()) reporter.join();
}

std::vector<NetworkAdapterIPConfigurations> SYS_SandboxNetworkOperation_C::Configurations() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_configurations;
}

bool SYS_NetworkOperation::SandboxPlaysNetworkManager() {
  if (Utilities::root_folder().empty()) return false;
  // The driver talks to the system bus: only a bus the sandbox named, never the machine's.
  const char* bus = std::getenv("DBUS_SYSTEM_BUS_ADDRESS");
  if (bus == nullptr || *bus == '\0') return false;
  // The first line of the file must equal the environment value exactly, since getline removes
  // only the newline: a trailing space already makes them differ. A missing or empty file makes
  // getline fail, and the answer is false.
  std::ifstream file(Utilities::root_path(kPlayedNetworkManager));
  std::string named;
  return std::getline(file, named) && named == bus;
}

SYS_NetworkOperation_I* SYS_NetworkOperation::Get() {
  // Looked up on each call, so Set takes effect at the next Get(), even after the sandbox choice
  // below has been fixed.
  if (SYS_NetworkOperation_I* installed = g_installed.load()) return installed;
  static PlatformNetworkOperation platform;
  static SYS_SandboxNetworkOperation_C sandbox;
  if (Utilities::root_folder().empty()) return &platform;
  // One choice for the program's life: the driver and the stand-in keep no common state.
  static const bool played = [] {
    const bool driver = SandboxPlaysNetworkManager();
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "Sandbox network: %s",
                                 driver ? "the Ethernet driver on the played NetworkManager" : "recorded");
    return driver;
  }();
  return played ? static_cast<SYS_NetworkOperation_I*>(&platform) : &sandbox;
}

void SYS_NetworkOperation::Set(SYS_NetworkOperation_I* operation) { g_installed.store(operation); }

}  // namespace BalanceBusiness
