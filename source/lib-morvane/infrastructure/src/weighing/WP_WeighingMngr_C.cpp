#include "weighing/WP_WeighingMngr_C.h"

#include "weighing/WP_BalanceMngr_C.h"
#include "weighing/WP_WeighingUnit_I.h"
#include "weighing/WP_WeightMngr_C.h"

namespace PlatformCore {
namespace {
std::mutex g_instanceMutex;
WP_WeighingMngr_C* g_instance = nullptr;
constexpr unsigned kMsgWake = 0;  // ignored by the thread; wakes it for the stop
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
  // interval: the module sends weights far faster than that. Only the stop ends it.
  while (!m_stopping.load()) {
    if (m_queue->GetMsg(&m_current) != 1) break;
    Handle(m_current);
  }
  return 0;
}

void WP_WeighingMngr_C::Handle(const OS_Message_ST& message) {
  switch (message.id) {
    case kMsgBalanceState:
      WP_BalanceMngr_C::Instance()->BalanceStateHandler(static_cast<uint16_t>(message.parameter));
      break;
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
  WP_WeightMngr_C::Instance()->SetRawWeight(weight);
  auto* queue = GetMessageQueue();
  if (queue == nullptr) return;
  // The record travels with its message: a thread that is late still hands on every
  // weight once, in the order they came. The message goes out after the slot's lock is
  // let go: the thread it wakes takes that lock first thing.
  unsigned slot = 0;
  {
    std::lock_guard<std::mutex> lock(m_slotMutex);
    slot = m_nextSlot;
    m_slots[slot] = weight;
    m_nextSlot = (slot + 1) % kWeightSlots;
  }
  if (queue->SendMsgEvent(kMsgWeight, slot) == 1) return;
  // Refused (the queue is full): the next weight takes the slot again.
  std::lock_guard<std::mutex> lock(m_slotMutex);
  if (m_nextSlot == (slot + 1) % kWeightSlots) m_nextSlot = slot;
}

void WP_WeighingMngr_C::HandleWeightLost() {
  // The last record's tare and values stay: only its status says it is not current.
  constexpr Utilities::WP_WEIGHT_tWgtStatus kNoWeight{7};
  Utilities::WP_WEIGHT_tWeight lost = WP_WeightMngr_C::Instance()->CopyRawWeight();
  lost.status = kNoWeight;
  lost.statusAlt = kNoWeight;
  lost.stable = 0;
  Utilities::WP_WEIGHT_Seal(lost);
  HandleWeightUpdate(lost);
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

void WP_WeighingMngr_C::HandleBalanceStateChange(unsigned short state, WP_AdditionalStateData_ST& additional) {
  auto* balance = WP_BalanceMngr_C::Instance();
  balance->SetVerificationFactor(additional.verificationFactor);
  balance->SetBalanceRequestWeight(additional.requestWeight);
  balance->SetBalanceInternalWeight(additional.internalWeight);
  balance->SetErrorState(additional.errorState);
  balance->SetBalanceAbortCode(additional.abortCode);
  HandleBalanceStateChange(state);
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
