#pragma once
// The service tool's (Pive) connection: a pending request with its 60-s time-out, the
// connected state with its 2-h idle time-out, the channel the tool talks on, the
// random token of the current challenge, and the channel idle timer that removes the
// tool's channels after an hour without a connection.
//
// Threads: the XM1070 command and the before-hook run on the device manager thread
// inside the command core's mutex, the time-outs on the timer scheduler thread, the
// user interface calls from its own. Status, channel, token and both timers sit under
// m_mutex (taken after the command mutex, never before it); nothing outside is called
// while it is held. The idle disconnect and the channel removal are posted to the
// business message thread, so no timer waits behind the application switch.

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>

#include "balance/system/command/SYS_KVELCommandObserver.h"
#include "system/timer/SYS_Timer.h"
#include "system/timer/SYS_TimerObserver.h"

namespace BalanceBusiness {

class MAN_PIVEConnection_C final : public PlatformCore::SYS_TimerObserver_I, public SYS_KVELCommandObserver_I {
 public:
  using Token = std::array<uint8_t, 16>;
  static constexpr uint32_t kRequestTimeMs = 60000;
  static constexpr uint32_t kIdleTimeMs = 7200000;
  static constexpr uint32_t kChannelIdleTimeMs = 3600000;
  static constexpr uint32_t kPending = 0;
  static constexpr uint32_t kConnected = 1;
  static constexpr uint32_t kDisconnected = 2;

  // What the connection asks and tells the rest of the system. The default reaches
  // the real parts; tests install their own.
  class Environment_I {
   public:
    virtual ~Environment_I() = default;
    // The weighing module's operating mode: 0 user, 1 service, 2 production.
    virtual uint32_t OperatingMode();
    virtual bool IsApproved();
    // The system's block reason for a connection now (0 allowed).
    virtual uint32_t CheckEnterAvailable();
    virtual void NotifyBlocked(uint32_t reason);
    virtual void RaiseEvent(uint32_t event);
    virtual void ActivateServiceToolApplication();
    virtual void ReturnToLastApplication();
    // The running service application's own idle timer starts over.
    virtual void RestartServiceApplicationIdleTimer();
    // Automatic logout, sleep, timed power saving and the adjustment trigger.
    virtual void DisableRestModes();
    virtual void EnableRestModes();
    virtual void EnableProxyTimers(bool enable);
    virtual void DisableToolChannels();
    // Runs job(param) on the business message thread; false when it could not be
    // posted, and the caller runs it itself.
    virtual bool Post(uint32_t job, uint32_t param);
  };
  // The jobs Post carries.
  static constexpr uint32_t kJobIdleTimeOut = 0;
  static constexpr uint32_t kJobChannelIdle = 1;

  // Created on first use, and Init'ed.
  static MAN_PIVEConnection_C* Instance();
  // Subscribes to the host-command observers (again after Release).
  void Init();
  // Program end: unsubscribes, stops both timers and forgets the connection, telling
  // nobody.
  void Release();
  // Not owned; nullptr restores the default.
  void SetEnvironment(Environment_I* environment);

  // 0 when connected; else the system's block reason, shown on the balance from 2 on.
  [[nodiscard]] uint32_t CheckPive3ConnectionAvailable();
  [[nodiscard]] uint32_t GetPive3Status() const;
  [[nodiscard]] bool GetPive3Connection() const { return GetPive3Status() == kConnected; }
  [[nodiscard]] bool GetPive3Request() const { return GetPive3Status() == kPending; }
  // Tests of other parts: the status alone, with nothing else changed.
  void SetPive3Status(uint32_t status);
  void SetPive3ConnectionRequest();
  // Connecting needs a request pending or a connection open; true when the state changed.
  bool SetPive3Connection(bool connected);
  void RestartPive3IdleTimer();
  void SetPive3Channel(int connection);
  [[nodiscard]] int GetPive3Channel() const;

  void SetCurrentRandomToken(const Token& token);
  // False while no token is stored.
  [[nodiscard]] bool GetCurrentRandomToken(Token& token) const;
  // Hands the token out once: an answer can be compared only against a fresh challenge.
  bool TakeCurrentRandomToken(Token& token);

  void StartPIVEChannelIdelTimer();
  bool resetCommandAccessRight();

  void On_Timer(const PlatformCore::SYS_Timer_C* timer) override;
  // Never takes the line.
  bool On_BeforeKVELCommand(int connection, const char* line) override;

  // The posted jobs, on the business message thread.
  void RunJob(uint32_t job, uint32_t param);

  MAN_PIVEConnection_C(const MAN_PIVEConnection_C&) = delete;
  MAN_PIVEConnection_C& operator=(const MAN_PIVEConnection_C&) = delete;

 private:
  MAN_PIVEConnection_C();
  ~MAN_PIVEConnection_C() override;
  Environment_I& Env();
  // Under m_mutex.
  void ClearTokenLocked();
  // The 2-h disconnect of connection number `generation`, unless another began since.
  void DisconnectIdle(uint32_t generation);
  void Schedule(uint32_t job, uint32_t param);

  mutable std::mutex m_mutex;
  PlatformCore::SYS_Timer_C m_connectionTimer{this};  // request, then idle timer
  PlatformCore::SYS_Timer_C m_channelIdleTimer{this};
  bool m_channelIdleStarted{false};  // StartPIVEChannelIdelTimer was called
  int m_channel{-1};
  uint32_t m_status{kDisconnected};
  Token m_token{};
  bool m_hasToken{false};
  uint32_t m_generation{0};  // counts the connections made
  bool m_subscribed{false};
  Environment_I m_defaultEnvironment;
  std::atomic<Environment_I*> m_environment{nullptr};
};

}  // namespace BalanceBusiness
