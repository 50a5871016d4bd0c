/*
 * Push stores a copy of each request under one mutex, and a single worker thread takes entries out
 * in order and passes them to the writer callback. Three flags beside the queue steer the worker:
 * published owes one done report, woken forces a single re-check, and stop ends the thread.
 * Entries pushed before Start or left by Stop wait for the next Start.
 */
#include "balance/publish/PUB_PublishQueue.h"

#include "balance/publish/PUB_PublishManage.h"
#include "system/SYS_Debug.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/publish/PUB_PublishQueue";
}

PUB_PublishQueue_C::PUB_PublishQueue_C(std::string name, PlatformCore::QZ_DEVICE_LogicalType_E type, Writer writer,
                                       Writable writable, Done done)
    : runnable(std::move(name)),
      m_type(type),
      m_writer(std::move(writer)),
      m_writable(std::move(writable)),
      m_done(std::move(done)) {
  if (!m_done)
    m_done = [](PlatformCore::QZ_DEVICE_LogicalType_E t) { PUB_PublishManage_C::Instance()->pulishIsDone(t); };
}

// Joins the worker while the callbacks and the queue it uses still exist.
PUB_PublishQueue_C::~PUB_PublishQueue_C() { Stop(); }

bool PUB_PublishQueue_C::Push(PUB_PublishType_E type, const PUB_FormatUnion& record, PUB_RecordOwner owner) {
  // Built before locking, so the copy does not hold up the worker.
  auto entry = std::make_unique<Entry>();
  entry->item.type = type;
  entry->item.record = record;
  entry->owner = std::move(owner);
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    // An entry being written has already left the queue, so 64 more can wait behind it.
    if (m_entries.size() < kCapacity) {
      m_entries.push_back(std::move(entry));
      m_published = true;
      m_wake.notify_one();
      return true;
    }
  }
  const uint64_t refused = ++m_refused;
  SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "%s queue full, type %d refused (%d refused)",
                    GetName().c_str(), static_cast<int>(type), static_cast<int>(refused));
  return false;
}

void PUB_PublishQueue_C::MarkPublished() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_published = true;
  m_wake.notify_one();
}

size_t PUB_PublishQueue_C::Clear() {
  std::deque<std::unique_ptr<Entry>> dropped;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    dropped.swap(m_entries);
    m_wake.notify_one();  // the worker reports the channel done
  }
  return dropped.size();  // the owners go here, outside the lock
}

size_t PUB_PublishQueue_C::Size() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_entries.size();
}

void PUB_PublishQueue_C::Wake() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_woken = true;
  m_wake.notify_one();
}

bool PUB_PublishQueue_C::Start() {
  std::lock_guard<std::mutex> threadLock(m_threadMutex);
  if (m_thread.IsStarted()) return true;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Without this reset, a restarted worker would leave run at once.
    m_stop = false;
  }
  PlatformCore::ThreadAttributes_ST attributes{};
  attributes.priority = PlatformCore::THREAD_PRIORITY_3;
  attributes.loopInterval = 1;  // the body blocks; this is only the pause between wake-ups
  return m_thread.Start(this, attributes);
}

void PUB_PublishQueue_C::Stop() {
  std::lock_guard<std::mutex> threadLock(m_threadMutex);
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stop = true;
    m_wake.notify_one();
  }
  (void)m_thread.Stop();
}

int PUB_PublishQueue_C::run(void*) {
  std::unique_lock<std::mutex> lock(m_mutex);
  auto canWrite = [this] { return !m_writable || m_writable(); };
  // Entries on an unwritable channel do not end the wait; Wake is needed once it can write again.
  m_wake.wait(lock, [&] {
    return m_stop || m_woken || (m_published && m_entries.empty()) || (!m_entries.empty() && canWrite());
  });
  m_woken = false;
  if (m_stop) return 1;
  while (!m_entries.empty() && canWrite() && !m_stop) {
    // Taken out before unlocking, so a concurrent Clear cannot destroy the entry being written.
    std::unique_ptr<Entry> entry = std::move(m_entries.front());
    m_entries.pop_front();
    lock.unlock();
    try {
      m_writer(*entry);
    } catch (...) {
      SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "%s writer threw, entry dropped", GetName().c_str());
    }
    entry.reset();  // formatted: the owner may go
    lock.lock();
  }
  if (m_entries.empty() && m_published) {
    // Reset before unlocking, so a Push during the callback earns its own report. Three entries
    // worked off in one run give one report, not three.
    m_published = false;
    lock.unlock();
    m_done(m_type);
  }
  return 0;
}

}  // namespace BalanceBusiness
