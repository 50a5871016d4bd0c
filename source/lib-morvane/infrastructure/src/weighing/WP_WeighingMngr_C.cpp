#include "weighing/WP_WeighingMngr_C.h"

#include <algorithm>
#include <chrono>

#include "weighing/WP_BalanceMngr_C.h"
#include "weighing/WP_WeighingUnit_I.h"
#include "weighing/WP_WeightMngr_C.h"

namespace PlatformCore {
namespace {
std::mutex g_instanceMutex;
WP_WeighingMngr_C* g_instance = nullptr;
constexpr unsigned kMsgWake = 0;  // ignored by the thread; wakes it for the stop
// A state word's message carries its additional data's slot, plus one, above the word.
constexpr unsigned kStateSlotShift = 16;

int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}
}  // namespace

WP_WeighingMngr_C* WP_WeighingMngr_C::Instance() {
  std::lock_guard<std::mutex> lock(g_instanceMutex);
  if (g_instance == nullptr) g_instance = new WP_WeighingMngr_C();
  return g_instance;
}

void WP_WeighingMngr_C::Destroy() {
  WP_WeighingMngr_C* doomed = nullptr;
  {
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    doomed = g_instance;
    g_instance = nullptr;
  }
  delete doomed;
}

WP_WeighingMngr_C::WP_WeighingMngr_C() : runnable("WP_WeighingMngr_C") {}

WP_WeighingMngr_C::~WP_WeighingMngr_C() {
  if (m_thread) {
    m_stopping.store(true);
    // The queue never refuses the wake-up for good: the thread empties it.
    while (m_queue->SendMsgEvent(kMsgWake, 0) == 0) std::this_thread::yield();
    m_thread->Stop();
  }
  m_thread.reset();
  m_queuePtr.store(nullptr);
  m_queue.reset();
  WP_WeightMngr_C::Destroy();
  WP_BalanceMngr_C::Destroy();
}

void WP_WeighingMngr_C::Init() {
  std::lock_guard<std::mutex> lock(m_initMutex);
  if (!m_queue) {
    // The slots exist before a sender can see the queue.
    m_slots = std::make_unique<Utilities::WP_WEIGHT_tWeight[]>(kWeightSlots);
    m_stateSlots = std::make_unique<WP_AdditionalStateData_ST[]>(kWeightSlots);
    m_queue = std::make_unique<COR_MessageQueue_C>(kQueueCapacity, "WP_WeighingMngr_C");
    m_queuePtr.store(m_queue.get(), std::memory_order_release);
  }
  if (!m_thread) {
    m_thread = std::make_unique<COR_Thread_C>(this);
    ThreadAttributes_ST attributes{};
    attributes.priority = THREAD_PRIORITY_3;
    attributes.loopInterval = 20;
    (void)m_thread->Start(attributes);
  }
  WP_WeighingUnit_I::Init();
  WP_WeightMngr_C::Instance()->Init();
  WP_BalanceMngr_C::Instance()->Init();
}

int WP_WeighingMngr_C::run(void*) {
  // Block on the queue and handle each message as it comes, not one per loop
  // interval: the module sends weights far faster than that. While the main stream
  // runs, the wait ends at its deadline. Only the stop ends it.
  while (!m_stopping.load()) {
    const int received = m_queue->GetMsg(&m_current, StreamWaitMs());
    if (received == 0) break;
    if (received == 1) {
      Handle(m_current);
    } else {
      StreamSilent();
    }
  }
  return 0;
}

void WP_WeighingMngr_C::Handle(const OS_Message_ST& message) {
  switch (message.id) {
    case kMsgBalanceState: {
      const unsigned slot = message.parameter >> kStateSlotShift;
      if (slot != 0 && slot <= kWeightSlots) {
        WP_AdditionalStateData_ST additional;
        {
          std::lock_guard<std::mutex> lock(m_slotMutex);
          additional = m_stateSlots[slot - 1];
        }
        StoreStateData(additional);
      }
      WP_BalanceMngr_C::Instance()->BalanceStateHandler(static_cast<uint16_t>(message.parameter & 0xFFFFu));
      break;
    }
    case kMsgWeight: {
      if (message.parameter >= kWeightSlots) break;
      Utilities::WP_WEIGHT_tWeight weight;
      {
        std::lock_guard<std::mutex> lock(m_slotMutex);
        weight = m_slots[message.parameter];
      }
      WP_WeightMngr_C::Instance()->DeliverWeight(weight);
      break;
    }
    default:
      break;
  }
}

void WP_WeighingMngr_C::HandleWeightUpdate(Utilities::WP_WEIGHT_tWeight& weight) {
  unsigned slot = 0;
  bool queued = false;
  {
    std::lock_guard<std::mutex> lock(m_slotMutex);
    queued = StoreLocked(weight, true, slot);
  }
  if (queued) Send(slot);
}

bool WP_WeighingMngr_C::StoreLocked(const Utilities::WP_WEIGHT_tWeight& weight, bool fromStream, unsigned& slot) {
  // The current record, the watch and the slot change together, so that a silence
  // found at the same time can never come after the record that ended it.
  if (fromStream) {
    const int64_t now = NowMs();
    if (m_gapCounts && m_streamWatched.load()) NoteStreamGapLocked(now - m_lastRecordMs.load());
    m_gapCounts = !m_standby.load();
    m_lastRecordMs.store(now);
  }
  m_streamWatched.store(fromStream);
  auto current = weight;
  WP_WeightMngr_C::Instance()->SetRawWeight(current);
  if (GetMessageQueue() == nullptr) return false;
  // The record travels with its message: a thread that is late still hands on every
  // weight once, in the order they came.
  slot = m_nextSlot;
  m_slots[slot] = weight;
  m_nextSlot = (slot + 1) % kWeightSlots;
  return true;
}

void WP_WeighingMngr_C::Send(unsigned slot) {
  // The message goes out after the slot's lock is let go: the thread it wakes takes
  // that lock first thing.
  if (GetMessageQueue()->SendMsgEvent(kMsgWeight, slot) == 1) return;
  // Refused (the queue is full): the next weight takes the slot again.
  std::lock_guard<std::mutex> lock(m_slotMutex);
  if (m_nextSlot == (slot + 1) % kWeightSlots) m_nextSlot = slot;
}

Utilities::WP_WEIGHT_tWeight WP_WeighingMngr_C::LostRecordLocked() {
  // The last record's tare and values stay: only its status says it is not current.
  constexpr Utilities::WP_WEIGHT_tWgtStatus kNoWeight{7};
  Utilities::WP_WEIGHT_tWeight lost = WP_WeightMngr_C::Instance()->CopyRawWeight();
  lost.status = kNoWeight;
  lost.statusAlt = kNoWeight;
  lost.stable = 0;
  Utilities::WP_WEIGHT_Seal(lost);
  return lost;
}

void WP_WeighingMngr_C::HandleWeightLost() {
  unsigned slot = 0;
  bool queued = false;
  {
    std::lock_guard<std::mutex> lock(m_slotMutex);
    queued = StoreLocked(LostRecordLocked(), false, slot);
  }
  if (queued) Send(slot);
}

void WP_WeighingMngr_C::NoteStreamGapLocked(int64_t gapMs) {
  m_gaps[m_nextGap] = gapMs;
  m_nextGap = (m_nextGap + 1) % kPeriodSamples;
  if (m_gapCount < kPeriodSamples) ++m_gapCount;
  // The median: one late record, or a burst of them after a hold-up, moves it not at all.
  std::array<int64_t, kPeriodSamples> gaps = m_gaps;
  const auto middle = gaps.begin() + static_cast<std::ptrdiff_t>((m_gapCount - 1) / 2);
  std::nth_element(gaps.begin(), middle, gaps.begin() + static_cast<std::ptrdiff_t>(m_gapCount));
  // A gap is never longer than the bound it was watched with, so the bound grows only
  // as fast as the module really slows; the limit keeps it a finite wait.
  constexpr int64_t kLongestPeriodMs = (COR_Semaphore_C::kInfinite - 1) / kStreamLostPeriods;
  const int64_t period = std::clamp<int64_t>(*middle, kStreamPeriodMs, kLongestPeriodMs);
  m_streamLostMs.store(static_cast<unsigned>(period) * kStreamLostPeriods);
}

unsigned WP_WeighingMngr_C::StreamWaitMs() const {
  if (!m_streamWatched.load() || m_standby.load()) return COR_Semaphore_C::kInfinite;
  const int64_t silent = NowMs() - m_lastRecordMs.load();
  const int64_t bound = m_streamLostMs.load();
  return silent >= bound ? 0u : static_cast<unsigned>(bound - silent);
}

void WP_WeighingMngr_C::SetStandby(bool standby) {
  {
    std::lock_guard<std::mutex> lock(m_slotMutex);
    if (m_standby.exchange(standby) == standby) return;
    // Neither the pause nor the wait for the module's first record after it is a gap
    // of its stream.
    m_gapCounts = false;
    if (!standby) m_lastRecordMs.store(NowMs());
  }
  // The thread waits without an end in standby: it is given the stream's bound again.
  if (!standby)
    if (auto* queue = GetMessageQueue()) (void)queue->SendMsgEvent(kMsgWake, 0);
}

void WP_WeighingMngr_C::StreamSilent() {
  unsigned slot = 0;
  bool queued = false;
  {
    std::lock_guard<std::mutex> lock(m_slotMutex);
    // A record that came while the wait ran out keeps the stream alive.
    if (!m_streamWatched.load() || m_standby.load() ||
        NowMs() - m_lastRecordMs.load() < static_cast<int64_t>(m_streamLostMs.load()))
      return;
    queued = StoreLocked(LostRecordLocked(), false, slot);
  }
  if (queued) Send(slot);
}

void WP_WeighingMngr_C::HandleImmediateWeightUpdate(Utilities::WP_WEIGHT_tWeight& weight) {
  WP_WeightMngr_C::Instance()->SetImmediateWeight(weight);
}

void WP_WeighingMngr_C::UpdateLevelingData(unsigned char* leveling) {
  WP_WeightMngr_C::Instance()->SetLevelingData(leveling);
}

void WP_WeighingMngr_C::UpdateAutoTareStatus(bool waiting) { WP_WeightMngr_C::Instance()->SetAutoTareStatus(waiting); }

void WP_WeighingMngr_C::HandleBalanceStateChange(unsigned short state) {
  if (auto* queue = GetMessageQueue()) (void)queue->SendMsgEvent(kMsgBalanceState, state);
}

void WP_WeighingMngr_C::StoreStateData(const WP_AdditionalStateData_ST& additional) {
  auto* balance = WP_BalanceMngr_C::Instance();
  balance->SetVerificationFactor(additional.verificationFactor);
  balance->SetBalanceRequestWeight(additional.requestWeight);
  balance->SetBalanceInternalWeight(additional.internalWeight);
  balance->SetErrorState(additional.errorState);
  balance->SetBalanceAbortCode(additional.abortCode);
}

void WP_WeighingMngr_C::HandleBalanceStateChange(unsigned short state, WP_AdditionalStateData_ST& additional) {
  auto* queue = GetMessageQueue();
  if (queue == nullptr) {
    // No thread to hand the word on: the values are stored as they come.
    StoreStateData(additional);
    return;
  }
  // The values go with their word and are stored just before its observers hear of it:
  // a word that follows at once replaces them only after they were read.
  unsigned slot = 0;
  {
    std::lock_guard<std::mutex> lock(m_slotMutex);
    slot = m_nextStateSlot;
    m_stateSlots[slot] = additional;
    m_nextStateSlot = (slot + 1) % kWeightSlots;
  }
  if (queue->SendMsgEvent(kMsgBalanceState, state | ((slot + 1u) << kStateSlotShift)) == 1) return;
  std::lock_guard<std::mutex> lock(m_slotMutex);
  if (m_nextStateSlot == (slot + 1) % kWeightSlots) m_nextStateSlot = slot;
}

void WP_WeighingMngr_C::SetSignalPlantData(double value1, double value2, double value3) {
  SetSignalPlantData(WP_SignalPlantData_ST{value1, value2, value3});
}

void WP_WeighingMngr_C::SetSignalPlantData(WP_SignalPlantData_ST data) {
  std::lock_guard<std::mutex> lock(m_plantMutex);
  m_plant = data;
}

void WP_WeighingMngr_C::GetSignalPlantData(WP_SignalPlantData_ST& data) {
  std::lock_guard<std::mutex> lock(m_plantMutex);
  data = m_plant;
}

}  // namespace PlatformCore
