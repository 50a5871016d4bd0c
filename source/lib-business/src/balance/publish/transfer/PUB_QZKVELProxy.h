#pragma once
// The host command channel as a publishing channel: one weight line per published
// sample, or, while continuous output is started, one line per timer tick. Single
// lines are queued and written by the proxy's worker after it took them out of the
// queue; continuous lines are written on the timer scheduler's thread. Every write
// goes under the proxy's send lock, so lines never interleave, and a publisher only
// ever takes the queue lock: it never waits for a write. The transfer-settings copy
// has a lock of its own.

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "balance/publish/PUB_BaseProxy.h"
#include "balance/publish/PUB_PublishQueue.h"
#include "balance/publish/transfer/PUB_TransferSettings.h"
#include "balanceinterface/UI_Observers.h"
#include "system/timer/SYS_Timer.h"
#include "system/timer/SYS_TimerObserver.h"

namespace BalanceBusiness {

// The writes of the host channel; the device manager unless a test installs another.
class PUB_HostLink_I {
 public:
  virtual ~PUB_HostLink_I() = default;
  // The text and the connection's line end.
  virtual bool SendDataAndEOL(int connection, const std::string& text) = 0;
  // The bytes as they are.
  virtual bool SendRawData(int connection, const std::string& bytes) = 0;
  virtual void FlushWriteBuffer(int connection) = 0;
};

class PUB_QZKVELProxy_C final : public PUB_BaseProxy_C,
                                public PlatformCore::SYS_TimerObserver_I,
                                public BalanceInterface::UI_SystemStateObserver_I {
 public:
  // link nullptr: the device manager. The link must outlive the proxy.
  explicit PUB_QZKVELProxy_C(PUB_HostLink_I* link = nullptr, PUB_PublishQueue_C::Done done = {});
  ~PUB_QZKVELProxy_C() override;

  void Init() override;
  void On_NVDataChange(uint16_t id) override;
  [[nodiscard]] PlatformCore::QZ_DEVICE_LogicalType_E GetLogicType() const override {
    return PlatformCore::QZ_DEVICE_LOGICAL_HOST_COMMAND;
  }
  void EmptyQueue() override {}  // lines for the host are not withdrawn by a cancel
  void On_ProxyCreated(int id, PlatformCore::QZ_DEVICE_Type_E type) override;
  void On_ProxyConnected() override;
  void On_ProxyDestroyed() override;
  bool CanPublish() override { return m_enabled.load() && GetState() == PUB_ProxyState_E_Connected; }
  bool IsPublishing() override { return m_queue.Size() > 0; }
  bool IsValidProxy() override { return GetState() == PUB_ProxyState_E_Connected; }
  PlatformCore::QZ_Publish_ErrorCode_E GetErrorCode() override;
  bool CleanErrorCode() override;
  using PUB_BaseProxy_C::PublishData;
  bool PublishData(PUB_PublishType_E type, const PUB_FormatUnion& record, PUB_RecordOwner owner) override;
  // The checks of PublishData, then the line is written at once; true when written.
  bool PublishContinuous(PUB_PublishType_E type, const PUB_FormatUnion& record);
  void UpdateBehavior() override;
  void doEnableProxyTimer(bool enable) override;
  void UpdateLevelingOption();
  void Release() override;

  void On_Timer(const PlatformCore::SYS_Timer_C* timer) override;
  void On_UserMessage(const char*) override {}
  void On_ClearUserMessage() override {}
  void On_SystemStateChanges(const SYS_SystemState_E& state) override;
  void On_ExitSleepModeMsg() override {}
  void On_BlockModeChangeNotify(SYS_BlockReason_E) override {}
  void On_BlockPiveNotify(SYS_BlockReason_E) override {}

  bool SendData(const std::string& line);
  void SendI4AfterStartup();
  [[nodiscard]] bool IsContinuousRunning() const { return m_timer && m_timer->IsRunning(); }
  [[nodiscard]] unsigned ContinuousPeriod() const { return m_timer ? m_timer->GetTimerInterval() : 0; }
  // On an approved balance a tick is skipped at or below -20 base resolutions.
  [[nodiscard]] static bool IsBelowApprovedFloor(const Utilities::WP_WEIGHT_tWeight& weight);
  // Whether the host channel sends requests of this type.
  [[nodiscard]] static bool IsSent(PUB_PublishType_E type);

 private:
  // read false: the settings copy instead of the store.
  void Evaluate(bool enable, bool read);
  bool Accept(PUB_PublishType_E type);
  void Write(const PUB_PublishQueue_C::Entry& entry);
  void SendWeight(const PUB_SingleSample_ST& sample, bool marker);
  void SendWeight(const PUB_NormalWeightData_ST& value);
  // The continuous line of a weight; the single-weight mode's line is chosen by the
  // command set of the host service.
  std::string ContinuousLine(const Utilities::WP_WEIGHT_tWeight& weight, bool ready) const;
  void Send(const std::string& line, bool raw);
  static bool InternalAdjustmentRunning();
  PUB_TransferSettings_ST Settings();

  PUB_HostLink_I* m_link;
  std::atomic<bool> m_enabled{false};
  std::atomic<bool> m_levelingCheck{false};
  std::atomic<SYS_SystemState_E> m_systemState{SYS_STATE_NONE};
  std::mutex m_settingsMutex;  // guards m_settings only
  PUB_TransferSettings_ST m_settings;
  std::mutex m_sendMutex;   // one line at a time on the connection
  std::mutex m_timerMutex;  // timer start and stop against each other
  std::unique_ptr<PlatformCore::SYS_Timer_C> m_timer;
  std::mutex m_tickMutex;  // a tick in progress against Release
  bool m_released{false};
  bool m_observing{false};
  PUB_PublishQueue_C m_queue;
};

}  // namespace BalanceBusiness
