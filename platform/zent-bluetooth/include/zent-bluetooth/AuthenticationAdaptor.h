#pragma once
// The pairing agent: answers BlueZ's "org.bluez.Agent1" requests through the main
// program's authorization manager.

#include <sdbus-c++/IConnection.h>

#include <memory>
#include <string>
#include <thread>

#include "zent-bluetooth/Device.h"

namespace qz::zent::bluetooth {

// Implemented by the main program; called on the agent's event-loop thread. A request is
// accepted by returning; it is refused by throwing (RequestRejectedException, or an
// sdbus::Error whose name and message then go to BlueZ as they are).
class IAuthorizationManager {
 public:
  virtual ~IAuthorizationManager();
  virtual void OnRequestCancelled() = 0;
  virtual std::string OnPinCodeRequest(const IDeviceInfo& info) = 0;
  virtual void OnShowPinCodeRequest(const IDeviceInfo& info, const std::string& pinCode) = 0;
  virtual uint32_t OnPasskeyRequest(const IDeviceInfo& info) = 0;
  virtual void OnShowPasskeyRequest(const IDeviceInfo& info, unsigned passkey) = 0;
  virtual void OnConfirmationRequest(const IDeviceInfo& info, unsigned passkey) = 0;
  virtual void OnAuthorizationRequest(const IDeviceInfo& info) = 0;
  virtual void OnServiceAuthRequest(const IDeviceInfo& info, const std::string& serviceUuid) = 0;
};

class AuthenticationAdaptor {
 public:
  static constexpr const char* kAgentPath = "/test/agent";
  static constexpr const char* kCapability = "KeyboardDisplay";

  // Opens its own system-bus connection; a BlueZ that is absent or refuses is reported
  // on standard output, and the next SetAuthorizationManager tries again.
  AuthenticationAdaptor();
  virtual ~AuthenticationAdaptor();
  AuthenticationAdaptor(const AuthenticationAdaptor&) = delete;
  AuthenticationAdaptor& operator=(const AuthenticationAdaptor&) = delete;

  // Registers the agent and makes it the default one; the binding's errors pass.
  void RegisterAgent();
  // Installs the manager, and registers again if BlueZ released the agent or never took
  // it (OperationFailedException when that fails; the manager stays installed).
  void SetAuthorizationManager(std::shared_ptr<IAuthorizationManager> manager);

  class Impl;

 private:
  std::shared_ptr<sdbus::IConnection> m_connection;
  std::unique_ptr<Impl> m_agent;
  std::thread m_loop;
};

}  // namespace qz::zent::bluetooth
