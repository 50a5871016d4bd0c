#pragma once
// The weighing manager: takes the module's weights and balance state words off the RPC
// threads and hands them on from its own thread, so no observer runs on the link.

#include <array>
#include <atomic>
#include <memory>
#include <mutex>

#include "qz-rpc/srv/RPC_Targets.h"
#include "rtos/COR_MessageQueue.h"
#include "rtos/linux/COR_Thread.h"
#include "rtos/runnable.h"

namespace PlatformCore {

struct WP_SignalPlantData_ST {
  double value1;
  double value2;
  double value3;
};

class WP_WeighingMngr_C : public runnable, public RPC_WeighingTarget_I {
 public:
  static constexpr unsigned kMsgBalanceState = 46;
  static constexpr unsigned kMsgWeight = 92;
  static constexpr unsigned short kQueueCapacity = 500;
  // Each weight message names a slot holding its own copy of the record. Two slots
  // more than the queue holds: the one the thread is copying out and the one a refused
  // message was written into are never a waiting message's slot.
  static constexpr unsigned kWeightSlots = kQueueCapacity + 2u;
  // The period of the module's main weight stream, as the terminal asks for it.
  static constexpr uint16_t kStreamPeriodMs = 200;
  // A stream silent for ten of its periods has stopped: its last weight is no longer
  // current. Ten, not fewer: a record late on a loaded or paced line never counts as a
  // stop; and even at a record a second this is far below the heartbeat's three missed
  // answers 30 s apart.
  static constexpr unsigned kStreamLostPeriods = 10;
  // The period is the one the module really keeps (the median of its last gaps), never
  // less than the one asked: a module slower than asked is not taken for a stopped
  // one, and records that come in a burst after a hold-up shorten nothing. So the
  // stream asked for, and any faster one, has the least bound:
  static constexpr unsigned kStreamLostMs = kStreamLostPeriods * kStreamPeriodMs;
  static constexpr size_t kPeriodSamples = 8;

  static WP_WeighingMngr_C* Instance();
  // Stops the thread and destroys the manager with the weight and balance managers.
  static void Destroy();
  ~WP_WeighingMngr_C() override;
  int run(void* argument) override;
  // Idempotent; the start-up thread and the RPC worker may both call it at once.
  virtual void Init();
  COR_MessageQueue_C* GetMessageQueue() { return m_queuePtr.load(std::memory_order_acquire); }

  void HandleWeightUpdate(Utilities::WP_WEIGHT_tWeight& weight) override;
  void HandleImmediateWeightUpdate(Utilities::WP_WEIGHT_tWeight& weight) override;
  // The link to the module is lost: the weight held is no longer current. A record of no
  // valid weight takes its place, as a weight of the module's would, until its next one.
  // A main stream silent for its bound (GetStreamLostMs) takes the same way.
  void HandleWeightLost();
  // The balance enters or leaves standby, in which the module may pause its stream: no
  // silence is reported meanwhile, and after it the stream has its bound from then on.
  void SetStandby(bool standby);
  // How long the main stream may now be silent before its weight is no longer current.
  unsigned GetStreamLostMs() const { return m_streamLostMs.load(); }
  void UpdateLevelingData(unsigned char* leveling) override;
  void UpdateAutoTareStatus(bool waiting) override;
  void HandleBalanceStateChange(unsigned short state);
  void HandleBalanceStateChange(unsigned short state, WP_AdditionalStateData_ST& additional) override;
  void SetSignalPlantData(double value1, double value2, double value3) override;
  void SetSignalPlantData(WP_SignalPlantData_ST data);
  void GetSignalPlantData(WP_SignalPlantData_ST& data);
  // Messages refused because the queue was full.
  uint64_t GetLostCount() const {
    const COR_MessageQueue_C* queue = m_queuePtr.load(std::memory_order_acquire);
    return queue ? queue->GetLostCount() : 0;
  }

 private:
  WP_WeighingMngr_C();
  void Handle(const OS_Message_ST& message);
  // With the slot lock held: the record becomes the current one and takes a slot (false
  // before Init: no queue). A record of the stream arms the watch on its silence, any
  // other record ends it.
  bool StoreLocked(const Utilities::WP_WEIGHT_tWeight& weight, bool fromStream, unsigned& slot);
  void Send(unsigned slot);
  // The record of no weight that replaces the current one; with the slot lock held.
  Utilities::WP_WEIGHT_tWeight LostRecordLocked();
  // How long the thread may wait for its next message before the stream counts as stopped.
  unsigned StreamWaitMs() const;
  // With the slot lock held: a gap between two records of the running stream.
  void NoteStreamGapLocked(int64_t gapMs);
  // The wait ran out: the stream stopped unless a record came meanwhile.
  void StreamSilent();
  // The five values that came with a state word, stored in the balance manager.
  static void StoreStateData(const WP_AdditionalStateData_ST& additional);

  std::mutex m_initMutex;  // serialises Init; the queue and thread are made once
  std::unique_ptr<COR_MessageQueue_C> m_queue;
  // Published once made: the link threads post to it without taking the Init lock.
  std::atomic<COR_MessageQueue_C*> m_queuePtr{nullptr};
  std::unique_ptr<COR_Thread_C> m_thread;
  OS_Message_ST m_current{};
  std::mutex m_slotMutex;  // the slots and the order in which weights enter the queue
  std::unique_ptr<Utilities::WP_WEIGHT_tWeight[]> m_slots;
  unsigned m_nextSlot{0};
  // The additional data of each queued state word, carried with it as a weight is: the
  // observers of a word read that word's values, not those of a word that came after.
  std::unique_ptr<WP_AdditionalStateData_ST[]> m_stateSlots;
  unsigned m_nextStateSlot{0};
  // The watch on the main stream: armed by each of its records (steady milliseconds of
  // the last one), ended when its silence has been reported or the link is lost.
  std::atomic<bool> m_streamWatched{false};
  std::atomic<int64_t> m_lastRecordMs{0};
  std::atomic<unsigned> m_streamLostMs{kStreamLostMs};
  std::atomic<bool> m_standby{false};
  // The stream's last gaps (slot lock); a gap that began before the watch was armed, or
  // in standby, is none of them.
  std::array<int64_t, kPeriodSamples> m_gaps{};
  size_t m_gapCount{0};
  size_t m_nextGap{0};
  bool m_gapCounts{false};
  std::atomic<bool> m_stopping{false};
  std::mutex m_plantMutex;
  WP_SignalPlantData_ST m_plant{0, 0, 0};
};

}  // namespace PlatformCore
