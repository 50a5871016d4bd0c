#pragma once
// The observer list of a notifier. Deliveries run on a snapshot of the list taken
// under the mutex and call the observers with no lock held; a change copies the list
// (copy on write). A removal waits until no delivery that may still hold the observer
// is in progress, so an observer is never called after its removal returned, unless
// the removing thread is itself delivering this list (an observer leaving from inside
// its own call), which returns at once. A delivery allocates nothing.

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

namespace BalanceInterface {

namespace detail {
// The lists the calling thread is delivering, innermost last.
struct DeliveringLists {
  static constexpr int kDepth = 8;
  const void* lists[kDepth]{};
  int depth{0};
  bool Contains(const void* list) const {
    if (depth > kDepth) return true;  // too deep to tell: never wait
    for (int i = 0; i < depth; ++i) {
      if (lists[i] == list) return true;
    }
    return false;
  }
};
inline thread_local DeliveringLists t_delivering;
}  // namespace detail

template <class Observer>
class IMP_ObserverList {
 public:
  IMP_ObserverList() : m_snapshot(std::make_shared<Snapshot>()) {}
  IMP_ObserverList(const IMP_ObserverList&) = delete;
  IMP_ObserverList& operator=(const IMP_ObserverList&) = delete;

  // False for null or an observer already in the list.
  bool Add(Observer* observer) {
    if (observer == nullptr) return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    for (Observer* known : m_snapshot->observers) {
      if (known == observer) return false;
    }
    auto next = std::make_shared<Snapshot>();
    next->observers.reserve(m_snapshot->observers.size() + 1);
    next->observers = m_snapshot->observers;
    next->observers.push_back(observer);
    Replace(std::move(next));
    return true;
  }

  // False for null or an observer not in the list.
  bool Remove(Observer* observer) {
    if (observer == nullptr) return false;
    std::unique_lock<std::mutex> lock(m_mutex);
    auto next = std::make_shared<Snapshot>();
    bool found = false;
    for (Observer* known : m_snapshot->observers) {
      if (known == observer && !found) {
        found = true;
      } else {
        next->observers.push_back(known);
      }
    }
    if (!found) return false;
    Replace(std::move(next));
    if (detail::t_delivering.Contains(this)) return true;
    ++m_waiters;
    m_idle.wait(lock, [&] { return !StillDelivering(observer); });
    --m_waiters;
    return true;
  }

  // Calls call(observer) for each observer in subscription order.
  template <class Call>
  void ForEach(Call&& call) {
    std::shared_ptr<Snapshot> snapshot;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      if (m_snapshot->observers.empty()) return;
      snapshot = m_snapshot;
      ++snapshot->active;
    }
    auto& delivering = detail::t_delivering;
    if (delivering.depth < detail::DeliveringLists::kDepth) delivering.lists[delivering.depth] = this;
    ++delivering.depth;
    try {
      for (Observer* observer : snapshot->observers) call(*observer);
    } catch (...) {
      Finish(*snapshot);
      throw;
    }
    Finish(*snapshot);
  }

  size_t Count() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_snapshot->observers.size();
  }

 private:
  struct Snapshot {
    std::vector<Observer*> observers;
    int active{0};  // deliveries on this snapshot, under m_mutex
  };

  // Under m_mutex. The snapshot a delivery may still run on is kept as retired.
  void Replace(std::shared_ptr<Snapshot> next) {
    std::erase_if(m_retired, [](const std::shared_ptr<Snapshot>& s) { return s->active == 0; });
    if (m_snapshot->active > 0) m_retired.push_back(std::move(m_snapshot));
    m_snapshot = std::move(next);
  }
  // Under m_mutex: a delivery in progress may still call the observer.
  bool StillDelivering(Observer* observer) const {
    for (const auto& snapshot : m_retired) {
      if (snapshot->active == 0) continue;
      for (Observer* known : snapshot->observers) {
        if (known == observer) return true;
      }
    }
    return false;
  }

  void Finish(Snapshot& snapshot) {
    --detail::t_delivering.depth;
    std::lock_guard<std::mutex> lock(m_mutex);
    --snapshot.active;
    if (m_waiters > 0) m_idle.notify_all();
  }

  mutable std::mutex m_mutex;
  std::condition_variable m_idle;
  std::shared_ptr<Snapshot> m_snapshot;
  std::vector<std::shared_ptr<Snapshot>> m_retired;  // replaced while a delivery ran on them
  int m_waiters{0};
};

}  // namespace BalanceInterface
