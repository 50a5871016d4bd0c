#pragma once
// The business layer's handler in the host command core: the before hook (menu
// commands outside the work screen, refused service-mode changes, then the
// observers), the after hook for words that are not in the list, and the business
// commands, each run on a new object from the business factory. The object of the
// last business command is held until the next one; nothing runs on it after its
// Process has returned, so whatever answers later keeps copies of the connection and
// the command text and replies through the core's reply functions.
//
// All hooks run on the device manager's thread inside the core's mutex, one line at
// a time, so the manager needs no lock of its own for the line state.

#include <atomic>
#include <memory>

#include "balance/system/command/SYS_KVELCommandEnvironment.h"
#include "balance/system/command/SYS_KVELCommandObserver.h"
#include "command/CMD_CommandBase.h"
#include "command/CMD_UserCommandHandler.h"
#include "common/UTL_ObserverManager.h"

namespace BalanceBusiness {

class CHT_CommandProvider_C;

class SYS_KVELCommandMngr_C : public Utilities::UTL_ObserverManager_C, public SecurityCore::CMD_UserCommandHandler_I {
 public:
  static constexpr uint16_t kLevelingSettings = 60123;

  // Created on first use (a function-local static, so race-free) and never destroyed
  // at exit; Release uninstalls it and deletes the held command and the factory.
  static SYS_KVELCommandMngr_C* Instance();
  ~SYS_KVELCommandMngr_C() override;
  SYS_KVELCommandMngr_C(const SYS_KVELCommandMngr_C&) = delete;
  SYS_KVELCommandMngr_C& operator=(const SYS_KVELCommandMngr_C&) = delete;

  void Init() override;
  void Release() override;
  [[nodiscard]] bool IsInitalized() const { return m_initialised.load(); }
  void HandleObserverTrigger(Utilities::UTL_ObserverBase_C* observer,
                             const Utilities::UTL_ObserverPropsBase_C* properties, const void* data) override;

  void Subscribe(SYS_KVELCommandObserver_I* observer) { SubscribeImpl(observer); }
  void Unsubscribe(SYS_KVELCommandObserver_I* observer) { UnsubscribeImpl(observer); }

  bool ProcessAfterCommand(int connection, const char* line) override;
  bool ProcessBeforeCommand(int connection, const char* line) override;
  int ProcessCommand(int connection, const SecurityCore::CMD_CommandEntry* entry, const char* parameters) override;
  bool IsForceLevelingAndOutOfLevel() override;

  [[nodiscard]] static bool IsMenuCommand(const char* word);
  bool IsServiceCommandBlocked(const char* line);

  // Not owned; nullptr restores the default.
  void SetEnvironment(SYS_KVELCommandEnvironment_I* environment);
  // Replaces the factory (tests); the held command goes with the old one. Not while a
  // line is processed.
  void SetCommandProvider(std::unique_ptr<CHT_CommandProvider_C> provider);

 private:
  SYS_KVELCommandMngr_C();
  SYS_KVELCommandEnvironment_I& Environment();
  bool TriggerObservers(int connection, const char* line, bool before);

  std::atomic<bool> m_initialised{false};
  const char* m_line{nullptr};
  int m_connection{-1};
  bool m_answered{false};
  bool m_beforePhase{false};
  std::unique_ptr<SecurityCore::CMD_CommandBase_C> m_held;
  std::unique_ptr<CHT_CommandProvider_C> m_factory;
  SYS_KVELCommandEnvironment_I m_defaultEnvironment;
  std::atomic<SYS_KVELCommandEnvironment_I*> m_environment{nullptr};
};

}  // namespace BalanceBusiness
