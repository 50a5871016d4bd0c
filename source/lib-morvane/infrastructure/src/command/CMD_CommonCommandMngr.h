#pragma once
// The platform's common command manager: adds the platform's command list to the
// command core, runs the common (kind 0) KVEL commands for it through the platform
// factory, keeping each connection's last command object until the next common
// command on that connection, and answers the weight requests of the host connections.

#include <array>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "command/CMD_CommandBase.h"
#include "command/CMD_CommandEntry.h"
#include "command/CMD_CommonCommandHandler.h"
#include "command/CMD_CommonCommandProvider.h"
#include "weighing/WP_WeightMngr_C.h"

namespace SecurityCore {
// The weight request of a connection; 3 to 7 belong to the zero and tare words.
enum CMD_CommandRequest_E : uint32_t {
  CMD_REQUEST_NONE = 0,
  CMD_REQUEST_S = 1,
  CMD_REQUEST_SI = 2,
  CMD_REQUEST_SU = 8,
  CMD_REQUEST_SIU = 9,
  CMD_REQUEST_SIUM = 10,
  CMD_REQUEST_SIR = 11,
  CMD_REQUEST_SIRU = 12,
  CMD_REQUEST_SNR = 13,
  CMD_REQUEST_SNRU = 14,
  CMD_REQUEST_SR = 15,
  CMD_REQUEST_SRU = 16,
  CMD_REQUEST_SXIR = 17,
  CMD_REQUEST_SUM = 18,
  CMD_REQUEST_UPD = 19,
};
}  // namespace SecurityCore

namespace PlatformCore {

// The weight request state of one connection.
struct CMD_WeightRequestRecord_ST {
  uint16_t countdown{0};  // weight updates still to skip
  int64_t startTime{0};   // monotonic seconds, for the time-out
  int32_t connection{0};
  uint32_t request{SecurityCore::CMD_REQUEST_NONE};
  uint32_t commandSet{0};
  uint16_t period{1000};  // milliseconds between repeated replies
  uint16_t elapsed{1000};
  uint16_t jitter{0};
  double threshold{0};  // SNR and SR, definition unit
  double reference{0};
  double updateRate{1.0};  // replies per second
  uint8_t transfer{0};
  uint32_t srPhase{0};
};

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
  // On the weighing manager's thread for every raw weight; works on a copy. While no
  // request is pending it allocates nothing and touches no storage.
  void HandleWeightRequest(const Utilities::WP_WEIGHT_tWeight& weight) override;
  // The last stable valid weight seen (zeroed before the first one).
  [[nodiscard]] Utilities::WP_WEIGHT_tWeight GetLastStableWeight();

  // The weight requests. The records are guarded by one mutex, held to decide and
  // update and never while sending: replies are collected and sent after it is let go,
  // each line whole in one call. The repeat task never takes the command core's mutex,
  // so stopping it from inside that mutex cannot deadlock.
  void SetWeightRequest(SecurityCore::CMD_CommandRequest_E request, uint16_t countdown, int connection,
                        SecurityCore::CMD_CommandSet_E commandSet);
  void StopAllWeightRequest();
  // At shut-down, before the channels go: no weight reply is sent once it returns
  // (the weight manager no longer calls in, every request is cleared, the repeat task
  // has ended and no reply of the weight thread is on its way). Not from the weight thread.
  void StopWeightReplies();
  [[nodiscard]] bool IsWeightRequestProcessing();
  void set_UPD_Divisor(int connection, double rate);
  void InitConnection_UPD();
  void set_SNR_SNRU_PresetValue(int connection, double threshold);
  void set_SR_SRU_PresetValue(bool automatic, int connection, double threshold);
  void set_Transfer_Function(int connection, bool flag);
  void ReplyCommandRequest_ST(int connection);
  void ReplyCommandRequest_UPD(int connection);
  // Whether SI, SIU and SIUM wait for the next weight instead of answering at once.
  void SetSIDeferral(bool deferred) { m_siDeferral.store(deferred); }
  [[nodiscard]] bool IsSIDeferred() const { return m_siDeferral.load(); }
  [[nodiscard]] CMD_WeightRequestRecord_ST GetWeightRequestRecord(int connection);
  [[nodiscard]] bool IsRepeatRunning() const { return m_repeatRunning.load(); }

  // One reply line, sent whole to the connection's channel.
  static void SendReply(int connection, const std::string& text);
  // The weight with the legal-for-trade underload rule applied.
  static Utilities::WP_WEIGHT_tWeight CorrectedWeight(const Utilities::WP_WEIGHT_tWeight& weight);
  // "S S " + weight right-aligned in 10 columns + blank + unit, or the status alone.
  static std::string WeightReply(const Utilities::WP_WEIGHT_tWeight& weight, bool definitionUnit, bool sium);
  static std::string SXIRReply(const Utilities::WP_WEIGHT_tWeight& weight);
  static std::string SUMReply(const Utilities::WP_WEIGHT_tWeight& weight);

 private:
  using Outbox = std::vector<std::pair<int, std::string>>;
  CMD_CommonCommandMngr_C();
  void Start_SendWeightCommand(int connection);
  void Stop_SendWeightCommand();
  void On_SendWeightCommand();
  void ServeLocked(CMD_WeightRequestRecord_ST& record, const Utilities::WP_WEIGHT_tWeight& weight, Outbox& out);
  void ResetPeriodLocked(CMD_WeightRequestRecord_ST& record);
  [[nodiscard]] bool AnyRepeatingLocked() const;
  static void Send(Outbox& out);

  std::array<std::unique_ptr<SecurityCore::CMD_CommandBase_C>, kConnections> m_held;
  std::atomic<bool> m_initialised{false};
  std::unique_ptr<CMD_CommonCommandProvider_C> m_factory;
  std::mutex m_weightMutex;
  Utilities::WP_WEIGHT_tWeight m_lastStable{};

  std::mutex m_requestMutex;  // the records, the last stable net weight, the SR flag
  std::array<CMD_WeightRequestRecord_ST, kConnections> m_requests{};
  std::atomic<int> m_pendingRequests{0};
  std::atomic<int> m_weightCalls{0};  // HandleWeightRequest calls under way
  double m_lastStableNet{0};
  bool m_srAutomatic{true};
  std::atomic<bool> m_siDeferral{false};

  std::mutex m_repeatMutex;    // start and stop of the repeat task and its condition
  std::mutex m_repeatControl;  // one start or stop at a time
  std::condition_variable m_repeatCondition;
  std::thread m_repeatTask;
  std::atomic<bool> m_repeatRunning{false};
  std::atomic<uint16_t> m_repeatInterval{1000};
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
