/*
 * Keeps the latest weight and levelling data and hands new weights on. SetRawWeight stores a
 * record; WeightStateHandler later copies it and passes it to DeliverWeight, which serves the
 * observer, then the host, then the temperature check. Each stored item has its own mutex, held
 * only for the copy, so callbacks run without a data lock. A delivery count lets Subscribe and
 * Unsubscribe wait until an observer being replaced is out of use.
 */
#include "weighing/WP_WeightMngr_C.h"

#include <cmath>
#include <cstring>

#include "system/SYS_Debug.h"
#include "system/exception/SYS_Exception.h"
#include "weighing/WP_DataParameterMngr_C.h"

namespace PlatformCore {
namespace {
std::atomic<WP_WeightMngr_C::LevelingListener> g_levelingListener{nullptr};
constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/weighing/WP_WeightMngr_C";
std::mutex g_instanceMutex;
// Read on every weight: tested without the lock first.
std::atomic<WP_WeightMngr_C*> g_instance{nullptr};
std::atomic<WP_HostWeightRequest_I*> g_host{nullptr};
}  // namespace

WP_WeightMngr_C* WP_WeightMngr_C::Instance() {
  // The acquire load pairs with the release store below, so a thread that sees the pointer also
  // sees the finished object.
  if (WP_WeightMngr_C* manager = g_instance.load(std::memory_order_acquire)) return manager;
  std::lock_guard<std::mutex> lock(g_instanceMutex);
  // Tested again under the lock, since another thread may have created the manager while this one
  // waited.
  if (g_instance.load(std::memory_order_relaxed) == nullptr)
    g_instance.store(new WP_WeightMngr_C(), std::memory_order_release);
  return g_instance.load(std::memory_order_relaxed);
}

void WP_WeightMngr_C::Destroy() {
  WP_WeightMngr_C* doomed = nullptr;
  {
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    doomed = g_instance;
  }
  // The delete must come after the lock is released: the destructor takes the same non-recursive
  // mutex and would block forever.
  delete doomed;
}

WP_WeightMngr_C::~WP_WeightMngr_C() {
  std::lock_guard<std::mutex> lock(g_instanceMutex);
  // The pointer is cleared only if it still names this object, so another instance would stay
  // registered.
  WP_WeightMngr_C* self = this;
  (void)g_instance.compare_exchange_strong(self, nullptr);
}

void WP_WeightMngr_C::SetHostWeightRequest(WP_HostWeightRequest_I* host) { g_host.store(host); }

void WP_WeightMngr_C::Init() {
  m_stabilityThreshold = 0;
  IsRecalculateGrossWeightSet();
}

// Reads parameter 907 anew on each call, caches the result and returns it.
bool WP_WeightMngr_C::IsRecalculateGrossWeightSet() {
  bool set = WP_DataParameterMngr_C::Read<uint8_t>(907) != 0;
  m_recalculateGross.store(set);
  return set;
}

void WP_WeightMngr_C::SetRawWeight(Utilities::WP_WEIGHT_tWeight& weight) {
  {
    std::lock_guard<std::mutex> lock(m_rawMutex);
    m_raw = weight;
  }
  // The two records are locked one after the other, so a reader in between can see the new raw
  // weight beside the old immediate one.
  std::lock_guard<std::mutex> lock(m_immediateMutex);
  m_immediate = weight;
}

Utilities::WP_WEIGHT_tWeight WP_WeightMngr_C::CopyRawWeight() {
  std::lock_guard<std::mutex> lock(m_rawMutex);
  return m_raw;
}

// Updates only the fields listed; the rest, such as ranges and temperature, stay as the last
// SetRawWeight left them.
void WP_WeightMngr_C::SetImmediateWeight(Utilities::WP_WEIGHT_tWeight& weight) {
  std::lock_guard<std::mutex> lock(m_immediateMutex);
  m_immediate.grossWeight = weight.grossWeight;
  m_immediate.netWeight = weight.netWeight;
  m_immediate.tareWeight = weight.tareWeight;
  m_immediate.tareMode = weight.tareMode;
  m_immediate.stabilityValue = weight.stabilityValue;
  m_immediate.stable = weight.stable;
  m_immediate.status = weight.status;
}

Utilities::WP_WEIGHT_tWeight WP_WeightMngr_C::CopyImmediateWeight() {
  std::lock_guard<std::mutex> lock(m_immediateMutex);
  return m_immediate;
}

void WP_WeightMngr_C::SetLevelingListener(LevelingListener listener) { g_levelingListener.store(listener); }

void WP_WeightMngr_C::SetLevelingData(const unsigned char* data) {
  if (data == nullptr) return;
  bool changed = false;
  {
    std::lock_guard<std::mutex> lock(m_levelingMutex);
    // Compared before the copy overwrites the old byte. Changes in the other six bytes are stored
    // but do not call the listener.
    changed = m_leveling[0] != data[0];
    std::memcpy(m_leveling, data, sizeof m_leveling);
  }
  // Runs after the lock is released, so the listener can call GetLevelingData without blocking
  // itself.
  if (LevelingListener listener = g_levelingListener.load(); changed && listener != nullptr) listener();
}

void WP_WeightMngr_C::GetLevelingData(unsigned char* data) {
  if (data == nullptr) return;
  std::lock_guard<std::mutex> lock(m_levelingMutex);
  std::memcpy(data, m_leveling, sizeof m_leveling);
}

bool WP_WeightMngr_C::IsWgtSigStable(const Utilities::WP_WEIGHT_tWeight* weight) {
  return weight != nullptr && IsAvailable(weight->status) && weight->stable != 0;
}

void WP_WeightMngr_C::Subscribe(WP_WeightObserver_I* observer) {
  m_observer.store(observer);
  WaitForDelivery();
}

// The argument is not looked at: whichever observer is installed gets removed.
void WP_WeightMngr_C::Unsubscribe(WP_WeightObserver_I*) {
  m_observer.store(nullptr);
  WaitForDelivery();
}

void WP_WeightMngr_C::WaitForDelivery() {
  // From inside the observer the delivery is the caller's own.
  if (m_deliveringThread.load() == std::this_thread::get_id()) return;
  // The observer was swapped before the count is read, and a delivery counts itself
  // before it reads the observer: whichever comes second sees the other.
  for (int busy = m_deliveries.load(); busy != 0; busy = m_deliveries.load()) m_deliveries.wait(busy);
}

void WP_WeightMngr_C::WeightStateHandler(uint16_t value) {
  if (value != 1) return;
  // A copy of the manager thread's own: the next record may already be arriving on
  // the RPC thread.
  DeliverWeight(CopyRawWeight());
}

void WP_WeightMngr_C::DeliverWeight(const Utilities::WP_WEIGHT_tWeight& weight) {
  // The observer may write into the record it is given: it gets a copy.
  m_deliveries.fetch_add(1);
  if (auto* observer = m_observer.load()) {
    m_deliveringThread.store(std::this_thread::get_id());
    Utilities::WP_WEIGHT_tWeight handed = weight;
    observer->On_AnyWeightUpdate(handed);
    // A default id matches no running thread. Left in place, the old id would make a later
    // WaitForDelivery on this thread return without waiting.
    m_deliveringThread.store(std::thread::id{});
  }
  m_deliveries.fetch_sub(1);
  m_deliveries.notify_all();
  if (auto* host = g_host.load()) host->HandleWeightRequest(weight);
  // The limits themselves pass: 70.0 does not trigger, 70.1 does. Clearing the flag before posting
  // keeps a lasting excess from raising the exception with every record.
  if (m_temperatureCheckArmed && (weight.temperature > 70.0 || weight.temperature < -20.0)) {
    m_temperatureCheckArmed = false;
    SYS_Exception_C::Instance()->PostException(77, 1);
  }
}

// Serves one given observer with a copy of the stored raw weight, apart from the delivery path and
// its count.
void WP_WeightMngr_C::HandleObserverTrigger(Utilities::UTL_ObserverBase_C* observer,
                                            const Utilities::UTL_ObserverPropsBase_C*, const void*) {
  auto* target = dynamic_cast<WP_WeightObserver_I*>(observer);
  if (target == nullptr) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "dynamic_cast result is null, function: %s",
                                 "HandleObserverTrigger");
    return;
  }
  Utilities::WP_WEIGHT_tWeight weight = CopyRawWeight();
  target->On_AnyWeightUpdate(weight);
}

}  // namespace PlatformCore
