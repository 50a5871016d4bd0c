#pragma once
// The platform's common command manager: adds the platform's command list to the
// command core, runs the common (kind 0) KVEL commands for it through the platform
// factory, keeping each connection's last command object until the next common
// command on that connection, and answers the weight requests of the host connections.

#include <array>
#include <atomic>
#include <memory>
#include <mutex>

#include "command/CMD_CommandBase.h"
#include "command/CMD_CommonCommandHandler.h"
#include "command/CMD_CommonCommandProvider.h"
#include "weighing/WP_WeightMngr_C.h"

namespace PlatformCore {

class CMD_CommonCommandMngr_C : public SecurityCore::CMD_CommonCommandHandler_I, public WP_HostWeightRequest_I {
 public:
  static constexpr int kConnections = 12;

  // Created on first use (a function-local static, so race-free) and never destroyed
  // at exit; Release uninstalls it and deletes the held objects and the factory.
  static CMD_CommonCommandMngr_C* Instance();
  ~CMD_CommonCommandMngr_C() override = default;
  CMD_CommonCommandMngr_C(const CMD_CommonCommandMngr_C&) = delete;
  CMD_CommonCommandMngr_C& operator=(const CMD_CommonCommandMngr_C&) = delete;

  // Creates the factory, installs itself as the command core's common handler and the
  // weight manager's host side and appends the command list (once per process).
  virtual void Init();
  virtual void Release();
  [[nodiscard]] bool IsInitalized() const { return m_initialised.load(); }

  // On the device manager's thread inside the command core's mutex.
  int ProcessCommandEvent(int connection, const char* commandName, const char* parameters) override;
  bool IsStandbyMode() override;
  // On the weighing manager's thread for every raw weight; works on a copy.
  void HandleWeightRequest(const Utilities::WP_WEIGHT_tWeight& weight) override;
  // The last stable valid weight seen (zeroed before the first one).
  [[nodiscard]] Utilities::WP_WEIGHT_tWeight GetLastStableWeight();

 private:
  CMD_CommonCommandMngr_C() = default;

  std::array<std::unique_ptr<SecurityCore::CMD_CommandBase_C>, kConnections> m_held;
  std::atomic<bool> m_initialised{false};
  std::unique_ptr<CMD_CommonCommandProvider_C> m_factory;
  std::mutex m_weightMutex;
  Utilities::WP_WEIGHT_tWeight m_lastStable{};
};

// The legacy command dispatcher: created and initialised at start-up with a factory
// of its own, but no channel passes it a line, so it never answers.
class CMD_RVCommandMngr_C {
 public:
  static constexpr const char* kWords[] = {"S", "SI", "SR", "SNR", "SIR", "T",  "TI", "B",
                                           "U", "MI", "ML", "MZ",  "M",   "ID", "CA", "D"};

  static CMD_RVCommandMngr_C* Instance();
  virtual ~CMD_RVCommandMngr_C() = default;
  CMD_RVCommandMngr_C(const CMD_RVCommandMngr_C&) = delete;
  CMD_RVCommandMngr_C& operator=(const CMD_RVCommandMngr_C&) = delete;

  virtual void Init();
  virtual void Release();
  [[nodiscard]] bool IsInitalized() const { return m_initialised.load(); }

 private:
  CMD_RVCommandMngr_C() = default;
  std::mutex m_mutex;
  std::unique_ptr<CMD_CommonCommandProvider_C> m_factory;
  std::atomic<bool> m_initialised{false};
};
using CMD_PMCommandMngr_C = CMD_RVCommandMngr_C;

}  // namespace PlatformCore
