#pragma once
// The platform's Dazudorez-compatible command manager: the device manager hands it the
// ESC lines of connections with a Dazudorez-compatible command set; it takes the
// command word after the ESC, checks it against the word table and the power state,
// and passes word and parameters to the installed handler (the business layer's
// Dazudorez manager), answering "ES" where the line is refused and "EL" in standby.
// Any thread may call it; the handler is not owned.

#include <atomic>
#include <cstdint>

#include "command/CMD_CommandEntry.h"

namespace PlatformCore {

class CMD_DazudorezCommandHandler_I {
 public:
  virtual ~CMD_DazudorezCommandHandler_I() = default;
  // True when handled.
  [[nodiscard]] virtual bool ProcessCommand(int connection, const char* word, const char* parameters,
                                            SecurityCore::CMD_CommandSet_E set) = 0;
};

// One word of the table; the number is kept for the table's layout and is always 0.
struct CMD_DazudorezCommandEntry_ST {
  uint32_t number;
  const char* word;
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
  // The first entry whose word equals the word, or the word with "_" appended; null
  // when none does.
  static const CMD_DazudorezCommandEntry_ST* FindCommandEntryByName(const char* word);
  // The entry the last accepted word matched; null before the first.
  [[nodiscard]] const CMD_DazudorezCommandEntry_ST* LastEntry() const { return m_lastEntry.load(); }
  // False without a reply for an id above 11 or a line that does not begin (after
  // blanks) with ESC; "ES" and false for a word of 13 characters or more, without a
  // word outside the table, without a handler, or when the handler declines. In
  // standby "EL" and true; while starting up or shutting down true without a reply.
  bool ProcessCommand(int connection, const char* line, SecurityCore::CMD_CommandSet_E set);

 private:
  CMD_DazudorezCommandMngr_C() = default;

  std::atomic<bool> m_initialised{false};
  std::atomic<CMD_DazudorezCommandHandler_I*> m_handler{nullptr};
  std::atomic<const CMD_DazudorezCommandEntry_ST*> m_lastEntry{nullptr};
};

}  // namespace PlatformCore
