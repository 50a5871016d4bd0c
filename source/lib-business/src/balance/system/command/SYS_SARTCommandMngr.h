#pragma once
// The business side of the Dazudorez-compatible command set: the platform manager has
// matched the word and checked the power state; this maps the word to an action of the
// balance (tare, zero, print, adjustment, key lock, identification, text input) and
// writes the set's own replies. The set carries no access rights: it is served only on
// channels the user configured for it.
//
// ProcessCommand runs on the device manager's thread, one line at a time. The input
// text is shared with the user interface and guarded by its own mutex.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

#include "command/CMD_CommandBase.h"
#include "command/CMD_DazudorezCommandMngr.h"
#include "common/UTL_ObserverBase.h"

namespace BalanceBusiness {

// Hooks on the lines of the set; nothing subscribes yet, so only the defaults exist.
class SYS_SARTCommandObserver_I : public Utilities::UTL_ObserverBase_C {
 public:
  ~SYS_SARTCommandObserver_I() override = default;
  virtual bool On_AfterKVELCommand(int /*connection*/, const char* /*line*/) { return false; }
  virtual bool On_BeforeKVELCommand(int /*connection*/, const char* /*line*/) { return false; }
};

class SYS_SARTCommandMngr_C : public SecurityCore::CMD_CommandBase_C,
                              public SYS_SARTCommandObserver_I,
                              public PlatformCore::CMD_DazudorezCommandHandler_I {
 public:
  // The library whose checksum identifies the software.
  static constexpr const char* kLibraryPath = "/usr/lib/libreliability.so";

  // Created on first use, never destroyed at exit; Release uninstalls it.
  static SYS_SARTCommandMngr_C* Instance();
  ~SYS_SARTCommandMngr_C() override = default;
  SYS_SARTCommandMngr_C(const SYS_SARTCommandMngr_C&) = delete;
  SYS_SARTCommandMngr_C& operator=(const SYS_SARTCommandMngr_C&) = delete;

  // Installs the manager into the platform's Dazudorez manager.
  virtual void Init();
  void Release();
  [[nodiscard]] bool IsInitalized() const { return m_initialised.load(); }

  bool ProcessCommand(int connection, const char* word, const char* parameters,
                      SecurityCore::CMD_CommandSet_E set) override;

  // The last text received with "t".
  std::string GetInputText();
  void SetInputText(const std::string& text);

  // CRC-32 (IEEE 802.3 configuration) of the library file below the sandbox root; 0
  // when it cannot be read.
  static uint32_t CalculatePartitionLibraryChecksum();

  // Empty fails; else the text up to the first "_", at most 20 characters of it.
  static bool RegulateParameter(const char* parameters, std::string& text);

 private:
  SYS_SARTCommandMngr_C() : CMD_CommandBase_C("SART") {}

  bool Dispatch(const std::string& word, const char* parameters);
  void ReplyError();
  void ReplyIdentification(const std::string& value);
  bool TareOrZero(bool zero);
  void Print();
  void Environment(const char* value);
  void InternalAdjustment();
  void ExternalAdjustment();
  bool KeyMode(int32_t mode);
  bool InputText(const char* parameters);
  bool SetBalanceId(const char* parameters);
  bool SetLotId(const char* parameters);

  std::atomic<bool> m_initialised{false};
  std::atomic<bool> m_busy{false};
  std::atomic<bool> m_printing{false};
  // The set of the line being handled (device manager thread only).
  SecurityCore::CMD_CommandSet_E m_set{SecurityCore::CMD_COMMANDSET_KVEL};
  std::mutex m_inputMutex;
  std::string m_inputText;
};

}  // namespace BalanceBusiness
