#pragma once
// The platform's common command manager: runs the common (kind 0) KVEL commands for
// the command core and answers the repeated weight requests of the host connections.
// Its command table arrives with the host command set; until then it holds no entry
// and every common command is answered as unknown.

#include <atomic>
#include <mutex>

#include "command/CMD_CommonCommandHandler.h"
#include "weighing/WP_WeightMngr_C.h"

namespace PlatformCore {

class CMD_CommonCommandMngr_C : public SecurityCore::CMD_CommonCommandHandler_I, public WP_HostWeightRequest_I {
 public:
  static constexpr int kConnections = 12;

  // Created on first use, never destroyed; Release uninstalls it.
  static CMD_CommonCommandMngr_C* Instance();
  ~CMD_CommonCommandMngr_C() override = default;
  CMD_CommonCommandMngr_C(const CMD_CommonCommandMngr_C&) = delete;
  CMD_CommonCommandMngr_C& operator=(const CMD_CommonCommandMngr_C&) = delete;

  // Installs itself as the command core's common handler and the weight manager's
  // host side.
  virtual void Init();
  virtual void Release();
  [[nodiscard]] bool IsInitalized() const { return m_initialised.load(); }

  int ProcessCommandEvent(int connection, const char* commandName, const char* parameters) override;
  bool IsStandbyMode() override;
  // On the weighing manager's thread for every raw weight; works on a copy.
  void HandleWeightRequest(const Utilities::WP_WEIGHT_tWeight& weight) override;
  // The last stable valid weight seen (zeroed before the first one).
  [[nodiscard]] Utilities::WP_WEIGHT_tWeight GetLastStableWeight();
  // Ends the repeated weight replies of every connection; the repeats arrive with the
  // host command set, so until then there is none to end.
  void StopAllWeightRequest() {}

 private:
  CMD_CommonCommandMngr_C() = default;

  std::atomic<bool> m_initialised{false};
  std::mutex m_weightMutex;
  Utilities::WP_WEIGHT_tWeight m_lastStable{};
};

// The legacy command set's manager; its commands arrive with the host command set.
class CMD_PMCommandMngr_C {
 public:
  static CMD_PMCommandMngr_C* Instance();
  virtual ~CMD_PMCommandMngr_C() = default;
  CMD_PMCommandMngr_C(const CMD_PMCommandMngr_C&) = delete;
  CMD_PMCommandMngr_C& operator=(const CMD_PMCommandMngr_C&) = delete;

  virtual void Init() { m_initialised.store(true); }
  virtual void Release() { m_initialised.store(false); }
  [[nodiscard]] bool IsInitalized() const { return m_initialised.load(); }

 private:
  CMD_PMCommandMngr_C() = default;
  std::atomic<bool> m_initialised{false};
};

}  // namespace PlatformCore
