#pragma once
// The platform's Dazudorez-compatible command manager: the device manager hands it the
// ESC lines of connections with a Dazudorez-compatible command set; it takes the
// command word after the ESC and passes word and parameters to the installed handler
// (the business layer's Dazudorez manager), answering "ES" where the line is refused.
// Any thread may call it; the handler is not owned.

#include <atomic>

#include "command/CMD_CommandEntry.h"

namespace PlatformCore {

class CMD_DazudorezCommandHandler_I {
 public:
  virtual ~CMD_DazudorezCommandHandler_I() = default;
  // True when handled.
  [[nodiscard]] virtual bool ProcessCommand(int connection, const char* word, const char* parameters,
                                            SecurityCore::CMD_CommandSet_E set) = 0;
};

class CMD_DazudorezCommandMngr_C {
 public:
  // Created on first use, never destroyed.
  static CMD_DazudorezCommandMngr_C* Instance();
  virtual ~CMD_DazudorezCommandMngr_C() = default;
  CMD_DazudorezCommandMngr_C(const CMD_DazudorezCommandMngr_C&) = delete;
  CMD_DazudorezCommandMngr_C& operator=(const CMD_DazudorezCommandMngr_C&) = delete;

  virtual void Init();
  // Uninstalls the handler and clears the initialised mark.
  virtual void Release();
  [[nodiscard]] bool IsInitalized() const { return m_initialised.load(); }
  // nullptr uninstalls.
  void InstallUserCommandHandler(CMD_DazudorezCommandHandler_I* handler);
  // False without a reply for an id above 11 or a line that does not begin (after
  // blanks) with ESC; "ES" and false for a word of 13 characters or more, without a
  // handler, or when the handler declines.
  bool ProcessCommand(int connection, const char* line, SecurityCore::CMD_CommandSet_E set);

 private:
  CMD_DazudorezCommandMngr_C() = default;

  std::atomic<bool> m_initialised{false};
  std::atomic<CMD_DazudorezCommandHandler_I*> m_handler{nullptr};
};

}  // namespace PlatformCore
