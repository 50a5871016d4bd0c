#pragma once
// Queue between threads: any thread pushes, readers block until an element is there.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>

namespace ovet::lib::common {

template <typename T>
class TSQueue {
 public:
  TSQueue() = default;
  virtual ~TSQueue() = default;
  TSQueue(const TSQueue&) = delete;
  TSQueue& operator=(const TSQueue&) = delete;

  void Push(T element) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      queue_.push_back(std::move(element));
    }
    condition_.notify_one();
  }

  T Pop() {
    std::unique_lock<std::mutex> lock(mutex_);
    condition_.wait(lock, [this] { return !queue_.empty(); });
    T element = std::move(queue_.front());
    queue_.pop_front();
    return element;
  }

  [[nodiscard]] std::size_t Size() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return queue_.size();
  }

 private:
  std::condition_variable condition_;
  mutable std::mutex mutex_;
  std::deque<T> queue_;
};

}  // namespace ovet::lib::common
