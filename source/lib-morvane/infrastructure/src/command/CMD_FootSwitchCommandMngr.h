#pragma once
// The platform's foot-switch command manager: the device manager hands it every press
// of a foot-switch channel, and it passes the press on to the installed handler (the
// business layer's foot-switch manager). Any thread may call it; the handler is not owned.

#include <atomic>

namespace PlatformCore {

class CMD_FootSwitchCommandHandler_I {
 public:
  virtual ~CMD_FootSwitchCommandHandler_I() = default;
  [[nodiscard]] virtual bool ProcessCommand(int connection, const char* word, const char* data) = 0;
};

class CMD_FootSwitchCommandMngr_C {
 public:
  // Created on first use, never destroyed.
  static CMD_FootSwitchCommandMngr_C* Instance();
  virtual ~CMD_FootSwitchCommandMngr_C() = default;
  CMD_FootSwitchCommandMngr_C(const CMD_FootSwitchCommandMngr_C&) = delete;
  CMD_FootSwitchCommandMngr_C& operator=(const CMD_FootSwitchCommandMngr_C&) = delete;

  virtual void Init();
  // Uninstalls the handler and clears the initialised mark.
  virtual void Release();
  [[nodiscard]] bool IsInitalized() const { return m_initialised.load(); }
  // nullptr uninstalls.
  void InstallUserCommandHandler(CMD_FootSwitchCommandHandler_I* handler);
  // False for a connection of 12 or above, or without a handler; true without passing
  // it on in standby, while starting up or shutting down; else the handler's answer.
  bool ProcessCommand(int connection, const char* data);

 private:
  CMD_FootSwitchCommandMngr_C() = default;

  std::atomic<bool> m_initialised{false};
  std::atomic<CMD_FootSwitchCommandHandler_I*> m_handler{nullptr};
};

}  // namespace PlatformCore
