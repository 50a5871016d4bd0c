#include "zent-bluetooth/AuthenticationAdaptor.h"

#include <iostream>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>

#include "AgentManager.h"
#include "EventLoop.h"
#include "zent-bluetooth-agent-adaptor.h"
#include "zent-bluetooth/Exception.h"

namespace qz::zent::bluetooth {
namespace {

constexpr const char* kBluez = "org.bluez";
constexpr const char* kRejected = "org.bluez.Error.Rejected";
constexpr const char* kAlreadyExists = "org.bluez.Error.AlreadyExists";

[[noreturn]] void Reject(const char* why) { throw sdbus::Error(kRejected, why); }

}  // namespace

IAuthorizationManager::~IAuthorizationManager() = default;

class AuthenticationAdaptor::Impl final : public sdbus::AdaptorInterfaces<org::bluez::Agent1_adaptor> {
 public:
  Impl(std::shared_ptr<sdbus::IConnection> connection)
      : AdaptorInterfaces(*connection, kAgentPath), m_connection(std::move(connection)) {
    WatchBluezOwner();
  }

  ~Impl() {
    unregisterAdaptor();
    m_ownerWatch.reset();
  }

  void Register() { registerAdaptor(); }

  void RegisterWithBluez() {
    BluezAgentManager manager(*m_connection);
    try {
      manager.RegisterAgent(sdbus::ObjectPath(kAgentPath), kCapability);
    } catch (const sdbus::Error& error) {
      // Left over from an attempt whose RequestDefaultAgent failed.
      if (error.getName() != kAlreadyExists) throw;
    }
    manager.RequestDefaultAgent(sdbus::ObjectPath(kAgentPath));
    std::lock_guard<std::mutex> lock(m_mutex);
    m_registered = true;
  }

  // Returns whether the agent still counts as registered.
  bool SetManager(std::shared_ptr<IAuthorizationManager> manager) {
    std::shared_ptr<IAuthorizationManager> previous;
    std::lock_guard<std::mutex> lock(m_mutex);
    previous = std::exchange(m_manager, std::move(manager));
    return m_registered;
  }

 private:
  void Release() override {
    RequireBluez();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_registered = false;
  }

  std::string RequestPinCode(const sdbus::ObjectPath& device) override {
    return Serve(device, std::string(), [](IAuthorizationManager& manager, const IDeviceInfo& info) {
      return manager.OnPinCodeRequest(info);
    });
  }

  void DisplayPinCode(const sdbus::ObjectPath& device, const std::string& pinCode) override {
    Serve(device, Answer{}, [&](IAuthorizationManager& manager, const IDeviceInfo& info) {
      manager.OnShowPinCodeRequest(info, pinCode);
      return Answer{};
    });
  }

  uint32_t RequestPasskey(const sdbus::ObjectPath& device) override {
    return Serve(device, uint32_t{0}, [](IAuthorizationManager& manager, const IDeviceInfo& info) {
      return static_cast<uint32_t>(manager.OnPasskeyRequest(info));
    });
  }

  void DisplayPasskey(const sdbus::ObjectPath& device, const uint32_t& passkey, const uint16_t& /*entered*/) override {
    Serve(device, Answer{}, [&](IAuthorizationManager& manager, const IDeviceInfo& info) {
      manager.OnShowPasskeyRequest(info, passkey);
      return Answer{};
    });
  }

  // Without a manager nobody confirmed anything: an empty reply would read as granted.
  void RequestConfirmation(const sdbus::ObjectPath& device, const uint32_t& passkey) override {
    Serve(device, std::nullopt, [&](IAuthorizationManager& manager, const IDeviceInfo& info) {
      manager.OnConfirmationRequest(info, passkey);
      return Answer{};
    });
  }

  void RequestAuthorization(const sdbus::ObjectPath& device) override {
    Serve(device, std::nullopt, [](IAuthorizationManager& manager, const IDeviceInfo& info) {
      manager.OnAuthorizationRequest(info);
      return Answer{};
    });
  }

  void AuthorizeService(const sdbus::ObjectPath& device, const std::string& uuid) override {
    Serve(device, std::nullopt, [&](IAuthorizationManager& manager, const IDeviceInfo& info) {
      manager.OnServiceAuthRequest(info, uuid);
      return Answer{};
    });
  }

  void Cancel() override {
    RequireBluez();
    if (auto manager = CurrentManager()) Guarded([&] { manager->OnRequestCancelled(); });
  }

  struct Answer {};

  // An empty fallback means: refuse when no manager is installed.
  template <typename T, typename Call>
  T Serve(const sdbus::ObjectPath& device, std::optional<T> fallback, Call&& call) {
    RequireBluez();
    auto manager = CurrentManager();
    if (!manager) {
      if (!fallback) Reject("no authorization manager");
      return *fallback;
    }
    BluezDevice requester(m_connection, kBluez, device);
    return Guarded([&] { return call(*manager, requester.GetInfo()); });
  }
  template <typename T, typename Call>
  T Serve(const sdbus::ObjectPath& device, T fallback, Call&& call) {
    return Serve<T>(device, std::optional<T>(std::move(fallback)), std::forward<Call>(call));
  }
  template <typename Call>
  Answer Serve(const sdbus::ObjectPath& device, std::nullopt_t, Call&& call) {
    return Serve<Answer>(device, std::optional<Answer>(), std::forward<Call>(call));
  }

  // The binding answers only its own error type; anything else would end the program.
  // Refusals carry a fixed text, so no PIN or passkey reaches BlueZ's log.
  template <typename Call>
  static std::invoke_result_t<Call> Guarded(Call&& call) {
    try {
      return call();
    } catch (const sdbus::Error&) {
      throw;
    } catch (...) {
      Reject("request rejected");
    }
  }

  std::shared_ptr<IAuthorizationManager> CurrentManager() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_manager;
  }

  // Only BlueZ may ask: any other bus client could otherwise read the PIN of the
  // device being opened, or release the agent.
  void RequireBluez() {
    const auto* message = getObject().getCurrentlyProcessedMessage();
    const std::string sender = message != nullptr ? message->getSender() : std::string();
    std::string owner;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      owner = m_bluezOwner;
    }
    if (owner.empty()) {
      owner = QueryBluezOwner();
      std::lock_guard<std::mutex> lock(m_mutex);
      m_bluezOwner = owner;
    }
    if (sender.empty() || sender != owner) Reject("request not from BlueZ");
  }

  std::string QueryBluezOwner() {
    try {
      std::string owner;
      m_ownerWatch->callMethod("GetNameOwner")
          .onInterface("org.freedesktop.DBus")
          .withArguments(std::string(kBluez))
          .storeResultsTo(owner);
      return owner;
    } catch (const sdbus::Error&) {
      return {};
    }
  }

  void WatchBluezOwner() {
    m_ownerWatch = sdbus::createProxy(*m_connection, "org.freedesktop.DBus", "/org/freedesktop/DBus");
    m_ownerWatch->uponSignal("NameOwnerChanged")
        .onInterface("org.freedesktop.DBus")
        .call([this](const std::string& name, const std::string& /*oldOwner*/, const std::string& newOwner) {
          if (name != kBluez) return;
          std::lock_guard<std::mutex> lock(m_mutex);
          m_bluezOwner = newOwner;
        });
    m_ownerWatch->finishRegistration();
    const std::string owner = QueryBluezOwner();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bluezOwner = owner;
  }

  std::shared_ptr<sdbus::IConnection> m_connection;
  std::unique_ptr<sdbus::IProxy> m_ownerWatch;
  // Guards the manager, the registered flag and BlueZ's unique name; never held while
  // the manager or the bus is called.
  std::mutex m_mutex;
  std::shared_ptr<IAuthorizationManager> m_manager;
  bool m_registered{false};
  std::string m_bluezOwner;
};

AuthenticationAdaptor::AuthenticationAdaptor() : m_connection(sdbus::createSystemBusConnection()) {
  try {
    m_agent = std::make_unique<Impl>(m_connection);
    try {
      m_agent->Register();
    } catch (const std::exception& error) {
      std::cout << "********" << error.what() << std::endl;
    }
    RegisterAgent();
  } catch (const std::exception& error) {
    std::cout << error.what() << std::endl;
  }
  m_loop = StartEventLoop(*m_connection);
}

AuthenticationAdaptor::~AuthenticationAdaptor() {
  m_connection->leaveEventLoop();
  if (m_loop.joinable()) m_loop.join();
  m_agent.reset();
}

void AuthenticationAdaptor::RegisterAgent() {
  if (!m_agent) throw OperationFailedException("the agent object could not be created");
  m_agent->RegisterWithBluez();
}

void AuthenticationAdaptor::SetAuthorizationManager(std::shared_ptr<IAuthorizationManager> manager) {
  if (!m_agent) throw OperationFailedException("the agent object could not be created");
  if (m_agent->SetManager(std::move(manager))) return;
  try {
    RegisterAgent();
  } catch (const sdbus::Error& error) {
    throw OperationFailedException(error.what());
  }
}

}  // namespace qz::zent::bluetooth
