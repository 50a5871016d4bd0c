#pragma once
// An observer of user-data changes that notes each change and the thread it ran on.

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "balance/system/core/SYS_UserDataTypes.h"

namespace BusinessTest {

class RecordingObserver : public BalanceBusiness::SYS_NVDataObserver_I {
 public:
  void On_NVDataChange(uint16_t id) override { Note("item " + std::to_string(id)); }
  void On_NVArrayDataChange(uint16_t id, uint16_t index) override {
    Note("entry " + std::to_string(id) + "/" + std::to_string(index));
  }
  std::vector<std::string> Changes() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_changes;
  }
  std::vector<std::thread::id> Threads() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_threads;
  }
  // Runs after the change is noted, on the delivering thread.
  std::function<void(const std::string&)> then;

 private:
  void Note(const std::string& change) {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_changes.push_back(change);
      m_threads.push_back(std::this_thread::get_id());
    }
    if (then) then(change);
  }
  std::mutex m_mutex;
  std::vector<std::string> m_changes;
  std::vector<std::thread::id> m_threads;
};

}  // namespace BusinessTest
