/*
 * Takes records from the publishing side into a queue and lets one worker write them to the
 * mounted file share. PublishData filters a record, Enqueue stores it and starts a reachability
 * check on a separate thread unless one is under way, and run takes the check's answer before it
 * writes from the queue. When the queue has run empty the worker reports the series as done once.
 * m_mutex guards the queue and the worker's flags, and m_threadMutex, taken before it, keeps
 * starting and stopping the worker apart. A connection id of -1 stands for a lost share
 * throughout.
 */
#include "balance/publish/export/PUB_FileServerProxy.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "balance/publish/PUB_PublishManage.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/utils/UTL_Utilities.h"
#include "device/communication/DEV_CommDeviceMngr.h"
#include "device/communication/DEV_FileServer.h"
#include "system/SYS_Debug.h"
#include "system/exception/SYS_Exception.h"

namespace BalanceBusiness {
namespace {

using PlatformCore::QZ_Publish_ErrorCode_E;
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_WARN;

constexpr const char* kSrc = "source/lib-business/src/balance/publish/export/PUB_FileServerProxy";
constexpr const char* kName = "file server proxy";
// Must be the id that PUB_ReadExportSettings reads, or On_NVDataChange would react to a different
// record.
constexpr uint16_t kPublishSettings = 60240;
constexpr uint32_t kFileShareService = 3;
constexpr unsigned kException = 14;
constexpr unsigned kFileServerFailed = 15;

void Log(int line, Utilities::SYS_DEBUG_Level_E level, const char* text) {
  SYS_DEBUG_Message(kSrc, line, level, "%s", text);
}

void Post(unsigned subCode) { (void)PlatformCore::SYS_Exception_C::Instance()->PostException(kException, subCode); }

}  // namespace

PUB_FileServerProxy_C::PUB_FileServerProxy_C(PUB_ExportChecks_ST checks, Done done)
    : runnable(kName), m_checks(std::move(checks)), m_done(std::move(done)) {
  // The worker calls m_done without testing it, so an empty callback is replaced here by the
  // report to the publish manager.
  if (!m_done)
    m_done = [] { PUB_PublishManage_C::Instance()->pulishIsDone(PlatformCore::QZ_DEVICE_LOGICAL_FILE_SHARE); };
}

// The worker and the check thread both use this object, so they have to be gone before its members
// are destroyed.
PUB_FileServerProxy_C::~PUB_FileServerProxy_C() { Release(); }

// Reads the settings once at the start, because On_NVDataChange reports later changes only.
void PUB_FileServerProxy_C::Init() {
  PUB_BaseProxy_C::Init();
  UpdateBehavior();
  SetProxyPublish(3);
}

// The flag comes first: a StartTask that gets its turn after StopTask then finds it set and starts
// no new worker. A check whose answer no worker took is joined here, since destroying a
// std::thread that is still joinable ends the program. On a second call, such as the destructor's,
// that check has already been taken out.
void PUB_FileServerProxy_C::Release() {
  m_released.store(true);
  StopTask();
  // Moved out under the lock but joined after it, because VerifyFileServerProc may itself need
  // m_mutex to finish.
  std::unique_ptr<Check> check;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    check.swap(m_pendingCheck);
  }
  if (check && check->thread.joinable()) check->thread.join();
}

void PUB_FileServerProxy_C::On_NVDataChange(uint16_t id) {
  if (id == kPublishSettings) UpdateBehavior();
}

// Switches the channel off, then on again if export is on and goes to the file share. The settings
// are remembered even when they choose another storage. So a change from share to stick and back
// compares the share with the stick the second time, finds a difference and starts a new file.
void PUB_FileServerProxy_C::UpdateBehavior() {
  m_enabled.store(false);
  m_status.store(PublishStatus_E_Idle);
  const PUB_ExportSettings_ST settings = PUB_ReadExportSettings();
  std::lock_guard<std::mutex> lock(m_settingsMutex);
  if (settings.exportOn && settings.storage == BAL_EXPORT_STORAGE_FILE_SHARE) {
    m_enabled.store(true);
    m_fileType.store(settings.fileType);
    if (!settings.SameFile(m_settings)) UTL_Utilities_C::Instance()->setIsToCreateNewExportFile(true);
  }
  m_settings = settings;
}

// The local queue is declared before the lock and therefore destroyed after it, so the entries and
// their owners are released without holding the mutex. The published flag stays set, and the
// worker still reports the series as done at its next pass.
void PUB_FileServerProxy_C::EmptyQueue() {
  std::deque<std::unique_ptr<Entry>> dropped;
  std::lock_guard<std::mutex> lock(m_mutex);
  dropped.swap(m_queue);
}

void PUB_FileServerProxy_C::On_ProxyCreated(int id, PlatformCore::QZ_DEVICE_Type_E type) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "%s: connectionHandle=%d, connectionType=%d", "On_ProxyCreated", id,
                    static_cast<int>(type));
  SetConnection(id, type);
  SetState(PUB_ProxyState_E_Created);
  m_status.store(PublishStatus_E_None);
}

// Looks the device up by the id that On_ProxyCreated stored, so that call has to come first. A
// missing device or one of another kind returns before the state becomes connected.
void PUB_FileServerProxy_C::On_ProxyConnected() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "%s", "On_ProxyConnected");
  const auto device = PlatformCore::DEV_CommDeviceMngr_C::Instance()->GetDevicePointer(GetConnectionId());
  if (!device) {
    Log(__LINE__, SYS_DEBUG_FAIL, "Device base pointer is null!");
    return;
  }
  // The raw pointer stays valid because device holds the object until this method returns.
  auto* share = dynamic_cast<PlatformCore::DEV_FileServer_C*>(device.get());
  if (share == nullptr) {
    Log(__LINE__, SYS_DEBUG_FAIL, "File server pointer is null!");
    return;
  }
  const std::string folder = PUB_ExportResultsFolder(share->getMountPoint());
  std::error_code error;
  // With the error code no exception is thrown for a failed creation, and a folder that exists
  // already is no error. A failure is logged, and the connection goes on.
  std::filesystem::create_directories(folder, error);
  if (error) SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Create directory error %s", folder);
  {
    // The folder is stored before the state changes, because from the connected state on Enqueue
    // may ask for a worker, and that worker copies the folder.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_folder = folder;
  }
  SetState(PUB_ProxyState_E_Connected);
  UTL_Utilities_C::Instance()->setIsToCreateNewExportFile(true);
  m_status.store(PublishStatus_E_Idle);
  StartTask();
  // StartTask returns early if a worker is active already, so the wake is needed to make that one
  // look at the queue again.
  Wake();
}

// The id of -1 is what the worker acts on: it fails the entries still queued and ends once the
// queue is empty. The wake lets it notice this while it is idle.
void PUB_FileServerProxy_C::On_ProxyDestroyed() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "%s", "On_ProxyDestroyed");
  SetState(PUB_ProxyState_E_Initialised);
  SetConnection(-1, GetConnectionType());
  Wake();
}

// Counts the entries still waiting. The worker removes an entry before it writes it, so the last
// one no longer shows while it is being written.
bool PUB_FileServerProxy_C::IsPublishing() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return !m_queue.empty();
}

// Returns true once the record is queued, not when it is written; the outcome shows later in the
// status and in GetErrorCode. The owner moves into the entry and lives until the worker is through
// with it.
bool PUB_FileServerProxy_C::PublishData(PUB_PublishType_E type, const PUB_FormatUnion& record, PUB_RecordOwner owner) {
  if (!m_enabled.load()) {
    m_status.store(PublishStatus_E_None);
    return false;
  }
  if (!CheckPublishType(type)) return false;
  if (type == PUB_TYPE_TRANSFER_SAMPLE) {
    m_status.store(PublishStatus_E_None);
    return false;
  }
  auto* devices = SYS_BusinessPorts::Device();
  if (devices == nullptr || !devices->findServiceSetting(kFileShareService)) return false;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "%s start", "PublishData");
  if (!PUB_IsExportedType(type)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "%s() failed - default error, publish_type: %d", "PublishData",
                      static_cast<int>(type));
    return false;
  }
  // Read again because m_enabled follows a change only after its notification.
  const PUB_ExportSettings_ST settings = PUB_ReadExportSettings();
  if (!settings.exportOn || settings.storage != BAL_EXPORT_STORAGE_FILE_SHARE) {
    m_status.store(PublishStatus_E_Fail);
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "%s() failed - setting error.", "PublishData");
    return false;
  }
  auto entry = std::make_unique<Entry>();
  entry->item.type = type;
  entry->item.record = record;
  entry->owner = std::move(owner);
  bool startWorker = false;
  if (!Enqueue(std::move(entry), startWorker)) return false;
  // Called after Enqueue has given up m_mutex: StartLocked locks it again, and m_threadMutex must
  // be taken first.
  if (startWorker) StartTask();
  return true;
}

// One check serves all entries that arrive before the worker has taken its answer. Three records
// in quick succession thus start one thread. With 64 entries waiting the next one is refused.
bool PUB_FileServerProxy_C::Enqueue(std::unique_ptr<Entry> entry, bool& startWorker) {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (m_queue.size() >= kCapacity) {
    Log(__LINE__, SYS_DEBUG_WARN, "File server queue is full");
    return false;
  }
  // The check starts with the entry queued, so that a failing one finds it to drop.
  if (!m_checking) {
    // The promise moves into the thread, and an exception thrown by the check travels through the
    // future to the worker instead of ending the program.
    auto check = std::make_unique<Check>();
    std::promise<bool> promise;
    check->result = promise.get_future();
    try {
      check->thread = std::thread(
          [this](std::promise<bool> answer) {
            try {
              answer.set_value(VerifyFileServerProc());
            } catch (...) {
              answer.set_exception(std::current_exception());
            }
          },
          std::move(promise));
    } catch (const std::system_error&) {
      // Nothing has been queued and m_checking is still false, so the next record tries to start a
      // check again.
      Log(__LINE__, SYS_DEBUG_FAIL, "file server check not started");
      return false;
    }
    m_pendingCheck = std::move(check);
    m_checking = true;
  }
  m_queue.push_back(std::move(entry));
  // A channel that lost its share has no worker left: one is started to take the
  // check's answer and close the cycle. A channel waiting for its connect gets one there.
  startWorker = !m_workerActive && (GetConnectionId() == -1 || GetState() == PUB_ProxyState_E_Connected);
  m_published = true;
  m_status.store(PublishStatus_E_Publishing);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "%s() success", "PublishData");
  m_woken = true;
  m_wake.notify_all();
  return true;
}

// Runs on the check's own thread. If the share answers no while two entries wait, both are dropped
// and the result is false. If the queue was emptied meanwhile, nothing was lost and the negative
// answer counts as passed. With no answer at all the result is false too, but the worker then
// still tries the entries that stayed.
bool PUB_FileServerProxy_C::VerifyFileServerProc() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "%s: verify file server services start", "VerifyFileServerProc");
  bool passed = false;
  // No answer (no setting access yet): the check fails, the queue stays.
  const std::optional<bool> answer = m_checks.fileServerConnected ? m_checks.fileServerConnected() : std::nullopt;
  if (answer.has_value()) {
    passed = *answer;
    if (!passed) {
      bool dropped = false;
      {
        // Declared ahead of the lock so that the dropped entries are freed after the mutex is
        // released.
        std::deque<std::unique_ptr<Entry>> entries;
        std::lock_guard<std::mutex> lock(m_mutex);
        dropped = !m_queue.empty();
        entries.swap(m_queue);
      }
      if (!dropped) {
        Log(__LINE__, SYS_DEBUG_INFO, "publishQueue is cleared after file server state checking");
        passed = true;
      }
    }
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "%s: verify file server services executed.",
                    "VerifyFileServerProc");
  passed = passed && GetConnectionId() != -1;
  // Nothing is started from here: the worker joins this thread once it has the answer,
  // and PublishData has made sure a worker is there to take it.
  if (!passed)
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "%s: verify file server services failed.",
                      "VerifyFileServerProc");
  return passed;
}

// An empty queue reports an error only if the last outcome was a failure. With entries waiting and
// no connection, a running check delays the error, since its answer is still to come.
QZ_Publish_ErrorCode_E PUB_FileServerProxy_C::GetErrorCode() {
  if (!m_enabled.load()) return PlatformCore::QZ_PUBLISH_ERROR_NONE;
  bool empty = false;
  bool checking = false;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    empty = m_queue.empty();
    checking = m_checking;
  }
  if (empty) {
    if (m_status.load() != PublishStatus_E_Fail) return PlatformCore::QZ_PUBLISH_ERROR_NONE;
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "m_publishStatus == PublishStatus_E_Fail, fun: %s",
                      "GetErrorCode");
    return PlatformCore::QZ_PUBLISH_ERROR_FILE_SHARE;
  }
  if (GetState() != PUB_ProxyState_E_Connected) {
    if (!checking) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "m_proxyState != PUB_ProxyState_E_Connected, fun: %s",
                        "GetErrorCode");
      return PlatformCore::QZ_PUBLISH_ERROR_FILE_SHARE;
    }
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Waiting for update service, fun: %s", "GetErrorCode");
  }
  return PlatformCore::QZ_PUBLISH_ERROR_NONE;
}

// Drops what waits and turns a failed status into done; any other status is kept by the compare
// and exchange. The posts follow after the lock is released.
bool PUB_FileServerProxy_C::CleanErrorCode() {
  std::deque<std::unique_ptr<Entry>> dropped;
  bool failed = false;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    dropped.swap(m_queue);
    PublishStatus_E expected = PublishStatus_E_Fail;
    failed = m_status.compare_exchange_strong(expected, PublishStatus_E_Done);
    m_woken = true;
    m_wake.notify_all();
  }
  if (!dropped.empty()) Post(kFileServerFailed);
  if (failed) Post(kFileServerFailed);
  return true;
}

void PUB_FileServerProxy_C::StartTask() {
  std::lock_guard<std::mutex> threadLock(m_threadMutex);
  StartLocked();
}

// The caller holds m_threadMutex. The flags are set before the thread starts, so that its first
// wait passes at once and a record queued meanwhile doesn't ask for a second worker.
void PUB_FileServerProxy_C::StartLocked() {
  if (m_released.load()) return;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_workerActive) return;
    m_stop = false;
    m_woken = true;
    m_workerActive = true;
  }
  // A worker that is not active has ended its loop or was stopped: it waits for
  // nothing, so joining it cannot hang.
  (void)m_thread.Stop();
  PlatformCore::ThreadAttributes_ST attributes{};
  attributes.priority = PlatformCore::THREAD_PRIORITY_3;
  attributes.loopInterval = 1;  // the body blocks
  if (m_thread.Start(this, attributes)) return;
  Log(__LINE__, SYS_DEBUG_FAIL, "file server proxy task not started");
  // Without this reset Enqueue would believe in a worker that doesn't exist and never ask for one.
  std::lock_guard<std::mutex> lock(m_mutex);
  m_workerActive = false;
}

// m_mutex is released before the thread is stopped, because the worker needs it to wake up and see
// m_stop. Entries and a pending check stay where they are.
void PUB_FileServerProxy_C::StopTask() {
  std::lock_guard<std::mutex> threadLock(m_threadMutex);
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stop = true;
    m_workerActive = false;
    m_wake.notify_all();
  }
  (void)m_thread.Stop();
}

// The flag remembers a wake that comes while the worker isn't waiting; a notification alone would
// be lost.
void PUB_FileServerProxy_C::Wake() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_woken = true;
  m_wake.notify_all();
}

// One pass of the worker's loop. Returning 0 lets the body be called again and wait for the next
// wake; returning 1 ends the worker. The lock is held except while it waits for a check, writes or
// reports.
int PUB_FileServerProxy_C::run(void*) {
  std::unique_lock<std::mutex> lock(m_mutex);
  m_wake.wait(lock, [&] { return m_stop || m_woken; });
  m_woken = false;
  while (!m_stop) {
    if (m_pendingCheck) {
      std::unique_ptr<Check> check = std::move(m_pendingCheck);
      // The check may need m_mutex to drop the queue, so waiting for its answer with the lock held
      // would block both threads.
      lock.unlock();
      bool passed = false;
      try {
        passed = check->result.get();
      } catch (...) {
        passed = false;
      }
      check->thread.join();
      if (!passed) {
        Log(__LINE__, SYS_DEBUG_WARN, "Fail to verify file server service");
        m_status.store(PublishStatus_E_Fail);
      }
      lock.lock();
      m_checking = false;
      continue;
    }
    if (m_queue.empty()) {
      if (m_published) {
        Log(__LINE__, SYS_DEBUG_INFO, "File server proxy pulishIsDone()");
        // Cleared before the callback, so a record that comes in during it sets the flag again and
        // gets a report of its own.
        m_published = false;
        lock.unlock();
        m_done();
        lock.lock();
        continue;  // a record and its check may have come meanwhile
      }
      if (GetConnectionId() == -1) {
        Log(__LINE__, SYS_DEBUG_INFO, "File server queue is empty and proxy is destroyed.");
        // Cleared under the same lock that found the queue empty. A record queued later then sees
        // that no worker is left and has one started.
        m_workerActive = false;
        return 1;
      }
      return 0;
    }
    std::unique_ptr<Entry> entry = std::move(m_queue.front());
    m_queue.pop_front();
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "formatData.type---------- = %d",
                      static_cast<int>(entry->item.type));
    if (GetConnectionId() == -1) {
      Log(__LINE__, SYS_DEBUG_FAIL, "File server publish proxy connectionHandle error.");
      m_status.store(PublishStatus_E_Fail);
      continue;
    }
    // A copy, because a new connection may replace the folder while the entry is written without
    // the lock.
    const std::string folder = m_folder;
    lock.unlock();
    Log(__LINE__, SYS_DEBUG_INFO, "File server publish proxy verify success.");
    if (PUB_IsExportedType(entry->item.type)) {
      // The file type of the settings the file name is made from: a change not seen yet
      // must not put one format into a file named for another.
      if (PUB_WriteExportRecord(kSrc, entry->item.type, PUB_ReadExportSettings().fileType, entry->item.record,
                                folder)) {
        lock.lock();
        const bool empty = m_queue.empty();
        const bool published = m_published;
        lock.unlock();
        std::printf("File server publish weight success!!!m_publishQueue.isEmpty:%d, m_QueueIsPut:%d\n", empty ? 1 : 0,
                    published ? 1 : 0);
        m_status.store(PublishStatus_E_Done);
      } else {
        Log(__LINE__, SYS_DEBUG_FAIL, "File server publish weight failed!!!");
        m_status.store(PublishStatus_E_Fail);
      }
    }
    entry.reset();  // written: the owner may go
    lock.lock();
  }
  return 1;
}

}  // namespace BalanceBusiness
