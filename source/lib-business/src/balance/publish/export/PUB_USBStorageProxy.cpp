/*
 * Exports records to a USB stick through a queue and a worker, with the proxy state carrying what
 * stands in the way. On connection the results folder is made and the stick is remounted
 * read-only; Write makes it writable just around a record. PublishData queues a record together
 * with a free-space check on a thread of its own, and run takes the waiting checks before it
 * writes anything. Lack of space halts the worker until CleanErrorCode settles the state. m_mutex
 * guards the queue, the checks and the worker's flags, and m_threadMutex is taken before it.
 */
#include "balance/publish/export/PUB_USBStorageProxy.h"

#include <filesystem>
#include <system_error>

#include "balance/publish/PUB_PublishManage.h"
#include "balance/utils/UTL_Utilities.h"
#include "device/communication/DEV_CommDeviceMngr.h"
#include "device/communication/DEV_USBStorageDevice.h"
#include "system/SYS_Debug.h"
#include "system/exception/SYS_Exception.h"

namespace BalanceBusiness {
namespace {

using PlatformCore::QZ_Publish_ErrorCode_E;
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_WARN;

constexpr const char* kSrc = "source/lib-business/src/balance/publish/export/PUB_USBStorageProxy";
constexpr uint16_t kPublishSettings = 60240;
// The same number is used below as the sub code of a failed export. The two are separate arguments
// of PostException, so changing one doesn't call for changing the other.
constexpr unsigned kException = 14;
constexpr unsigned kNoFreeSpace = 11;
constexpr unsigned kWriteProtected = 12;
constexpr unsigned kExportFailed = 14;

void Log(int line, Utilities::SYS_DEBUG_Level_E level, const char* text) {
  SYS_DEBUG_Message(kSrc, line, level, "%s", text);
}

void Post(unsigned subCode) { (void)PlatformCore::SYS_Exception_C::Instance()->PostException(kException, subCode); }

// Gives null both when there is no device with this id and when the device is of another kind, so
// callers need one test. The shared pointer keeps the device alive while they use it.
std::shared_ptr<PlatformCore::DEV_USBStorageDevice_C> Stick(int32_t id) {
  return std::dynamic_pointer_cast<PlatformCore::DEV_USBStorageDevice_C>(
      PlatformCore::DEV_CommDeviceMngr_C::Instance()->GetDevicePointer(id));
}

}  // namespace

PUB_USBStorageProxy_C::PUB_USBStorageProxy_C(PUB_ExportChecks_ST checks, Done done)
    : runnable("USB Storage proxy"), m_checks(std::move(checks)), m_done(std::move(done)) {
  // run calls m_done untested, so there must be a callback in any case.
  if (!m_done)
    m_done = [] { PUB_PublishManage_C::Instance()->pulishIsDone(PlatformCore::QZ_DEVICE_LOGICAL_USB_STORAGE); };
}

PUB_USBStorageProxy_C::~PUB_USBStorageProxy_C() { Release(); }

void PUB_USBStorageProxy_C::Init() {
  PUB_BaseProxy_C::Init();
  SetProxyPublish(2);
}

// Sets the flag before stopping, so that no later StartTask brings a worker back. There can be
// several checks left, one for each record queued since the worker last took them, and their
// threads must be joined before they are destroyed.
void PUB_USBStorageProxy_C::Release() {
  m_released.store(true);
  StopTask();
  std::deque<std::unique_ptr<Check>> checks;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    checks.swap(m_pendingChecks);
  }
  for (auto& check : checks)
    if (check->thread.joinable()) check->thread.join();
}

void PUB_USBStorageProxy_C::On_NVDataChange(uint16_t id) {
  if (id == kPublishSettings) UpdateBehavior();
}

// The new settings are stored even if they turn this channel off, so that returning to the stick
// later is seen as a change and starts a new file. PublishData doesn't rely on m_enabled but reads
// the settings itself.
void PUB_USBStorageProxy_C::UpdateBehavior() {
  m_enabled.store(false);
  const PUB_ExportSettings_ST settings = PUB_ReadExportSettings();
  std::lock_guard<std::mutex> lock(m_settingsMutex);
  if (settings.exportOn && settings.storage == BAL_EXPORT_STORAGE_USB) {
    m_enabled.store(true);
    m_fileType.store(settings.fileType);
    if (!settings.SameFile(m_settings)) UTL_Utilities_C::Instance()->setIsToCreateNewExportFile(true);
  }
  m_settings = settings;
}

void PUB_USBStorageProxy_C::EmptyQueue() {
  // Outlives the lock below, so the entries are freed once the mutex is released.
  std::deque<std::unique_ptr<Entry>> dropped;
  std::lock_guard<std::mutex> lock(m_mutex);
  dropped.swap(m_queue);
}

void PUB_USBStorageProxy_C::On_ProxyCreated(int id, PlatformCore::QZ_DEVICE_Type_E type) {
  SetConnection(id, type);
  SetState(PUB_ProxyState_E_Created);
}

// The state becomes connected only after the device, its mount point and the read-only remount are
// all in order. Until then PublishData refuses records.
void PUB_USBStorageProxy_C::On_ProxyConnected() {
  const auto stick = Stick(GetConnectionId());
  if (!stick) {
    Log(__LINE__, SYS_DEBUG_FAIL, "This pointer is null!");
    return;
  }
  const std::string mountPoint = stick->getMountPoint();
  if (mountPoint.empty()) {
    Log(__LINE__, SYS_DEBUG_FAIL, "Mount point is null!");
    return;
  }
  const std::string folder = PUB_ExportResultsFolder(mountPoint);
  std::error_code error;
  // Has to come before the remount below, as no folder could be created on a read-only stick. A
  // failure is logged and doesn't stop the connection.
  std::filesystem::create_directories(folder, error);
  if (error) SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Create directory error %s", folder);
  if (!stick->RemountMountPoint(mountPoint, true)) {
    Log(__LINE__, SYS_DEBUG_FAIL, "Failed to remount USB disk as readonly!");
    return;
  }
  SetState(PUB_ProxyState_E_Connected);
  UTL_Utilities_C::Instance()->setIsToCreateNewExportFile(true);
  StartTask();
  Wake();
}

// Clearing the published flag keeps the worker from reporting a series as done when its stick is
// gone. Entries still queued are not dropped here: the worker ends and leaves them to the one
// started at the next connection, and until then GetErrorCode reports the stick as not connected.
void PUB_USBStorageProxy_C::On_ProxyDestroyed() {
  SetState(PUB_ProxyState_E_Initialised);
  SetConnection(-1, GetConnectionType());
  std::lock_guard<std::mutex> lock(m_mutex);
  m_published = false;
  m_woken = true;
  m_wake.notify_all();
}

// True for a stick that is present, even if it is write protected or full and can't take a record
// at the moment.
bool PUB_USBStorageProxy_C::IsValidProxy() {
  switch (GetState()) {
    case PUB_ProxyState_E_Connected:
    case PUB_ProxyState_E_WriteProtected:
    case PUB_ProxyState_E_CheckingSpace:
    case PUB_ProxyState_E_NoSpace:
      return true;
    default:
      return false;
  }
}

bool PUB_USBStorageProxy_C::PublishData(PUB_PublishType_E type, const PUB_FormatUnion& record, PUB_RecordOwner owner) {
  // A record offered while the free-space check of the previous one runs is taken as
  // well: the worker waits for that check before it writes anything.
  const PUB_ProxyState_E state = GetState();
  if (state != PUB_ProxyState_E_Connected && state != PUB_ProxyState_E_CheckingSpace) return false;
  if (!CheckPublishType(type)) return false;
  if (!PUB_IsExportedType(type)) return false;
  const PUB_ExportSettings_ST settings = PUB_ReadExportSettings();
  if (!settings.exportOn || settings.storage != BAL_EXPORT_STORAGE_USB) return false;
  // A protected stick makes the call return true with nothing queued. The state carries the
  // refusal: GetErrorCode reports it, and further records are turned away until CleanErrorCode
  // sets the state back.
  if (m_checks.writeProtected && m_checks.writeProtected()) {
    SetState(PUB_ProxyState_E_WriteProtected);
    return true;
  }
  auto entry = std::make_unique<Entry>();
  entry->item.type = type;
  entry->item.record = record;
  entry->owner = std::move(owner);
  // Held to the end, so the worker can't find the entry without its check and write it unchecked.
  std::lock_guard<std::mutex> lock(m_mutex);
  if (m_queue.size() >= kCapacity) {
    Log(__LINE__, SYS_DEBUG_WARN, "USB storage queue is full");
    return false;
  }
  auto check = std::make_unique<Check>();
  std::promise<bool> promise;
  check->result = promise.get_future();
  SetState(PUB_ProxyState_E_CheckingSpace);
  try {
    // The thread gets its own copy of the question and no pointer to the proxy. If the function is
    // empty, the answer is that there isn't enough space.
    check->thread = std::thread(
        [space = m_checks.enoughFreeSpace](std::promise<bool> answer) {
          try {
            answer.set_value(space && space(kFreeSpaceMiB));
          } catch (...) {
            answer.set_exception(std::current_exception());
          }
        },
        std::move(promise));
  } catch (const std::system_error&) {
    Log(__LINE__, SYS_DEBUG_FAIL, "free space check not started");
    // Puts back the state found at the start, since no check is there to lead out of the checking
    // state.
    SetState(state);
    return false;
  }
  m_pendingChecks.push_back(std::move(check));
  m_queue.push_back(std::move(entry));
  m_published = true;
  m_woken = true;
  m_wake.notify_all();
  return true;
}

// The states are tested before the queue, so a full stick is reported even with nothing waiting. A
// failed write shows once the queue is empty, and it is reported as a stick that isn't connected.
QZ_Publish_ErrorCode_E PUB_USBStorageProxy_C::GetErrorCode() {
  const PUB_ProxyState_E state = GetState();
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "USBStorageProxy get error m_proxyState:%d",
                    static_cast<int>(state));
  if (!m_enabled.load()) return PlatformCore::QZ_PUBLISH_ERROR_NONE;
  if (state == PUB_ProxyState_E_WriteProtected) return PlatformCore::QZ_PUBLISH_ERROR_USB_WRITE_PROTECTED;
  if (state == PUB_ProxyState_E_CheckingSpace) return PlatformCore::QZ_PUBLISH_ERROR_USB_CHECKING;
  if (state == PUB_ProxyState_E_NoSpace) return PlatformCore::QZ_PUBLISH_ERROR_USB_FULL;
  bool empty = false;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    empty = m_queue.empty();
  }
  if (empty)
    return m_exportFailed.load() ? PlatformCore::QZ_PUBLISH_ERROR_USB_NOT_CONNECTED
                                 : PlatformCore::QZ_PUBLISH_ERROR_NONE;
  if (state != PUB_ProxyState_E_Connected) return PlatformCore::QZ_PUBLISH_ERROR_USB_NOT_CONNECTED;
  return PlatformCore::QZ_PUBLISH_ERROR_NONE;
}

// Acknowledges the error and gives up what is queued. For a full stick with one entry waiting, the
// state returns to connected, sub code 11 is posted, the entry is dropped and sub code 14 follows.
// The wake lets the worker find the empty queue and report the series as done.
bool PUB_USBStorageProxy_C::CleanErrorCode() {
  switch (GetState()) {
    case PUB_ProxyState_E_WriteProtected:
      SetState(PUB_ProxyState_E_Connected);
      Post(kWriteProtected);
      break;
    case PUB_ProxyState_E_CheckingSpace:
    case PUB_ProxyState_E_NoSpace:
      SetState(PUB_ProxyState_E_Connected);
      Post(kNoFreeSpace);
      break;
    default:
      break;
  }
  std::deque<std::unique_ptr<Entry>> dropped;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    dropped.swap(m_queue);
    m_woken = true;
    m_wake.notify_all();
  }
  // Reads and clears in one step, so a failure stored by the worker at the same moment isn't wiped
  // out unseen.
  const bool failed = m_exportFailed.exchange(false);
  if (!dropped.empty() || failed) Post(kExportFailed);
  return true;
}

// Does nothing while a worker is running. m_ending covers the short time in which run has decided
// to end but the thread doesn't show as finished yet; without it a stick plugged in just then
// would be left without a worker.
void PUB_USBStorageProxy_C::StartTask() {
  std::lock_guard<std::mutex> threadLock(m_threadMutex);
  if (m_released.load()) return;
  bool ending = false;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    ending = m_ending;
  }
  if (!ending && m_thread.IsStarted() && m_thread.GetState() != PlatformCore::COR_Thread_C::kFinished) return;
  (void)m_thread.Stop();  // releases a worker that ended on its own
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stop = false;
    m_ending = false;
    // Lets the first pass look at the queue at once, where entries from before a disconnection may
    // be waiting.
    m_woken = true;
  }
  PlatformCore::ThreadAttributes_ST attributes{};
  attributes.priority = PlatformCore::THREAD_PRIORITY_3;
  attributes.loopInterval = 1;  // the body blocks
  if (!m_thread.Start(this, attributes)) Log(__LINE__, SYS_DEBUG_FAIL, "USB storage proxy task not started");
}

// The worker needs m_mutex to leave its wait, so the lock is released before the thread is
// stopped.
void PUB_USBStorageProxy_C::StopTask() {
  std::lock_guard<std::mutex> threadLock(m_threadMutex);
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stop = true;
    m_wake.notify_all();
  }
  (void)m_thread.Stop();
}

void PUB_USBStorageProxy_C::Wake() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_woken = true;
  m_wake.notify_all();
}

// The answer of the last check counts, being the one started latest: no followed by yes gives
// enough, yes followed by no doesn't. An exception counts as no. Each thread is joined before its
// check is destroyed, and the caller must not hold m_mutex, since the answers may take a while.
bool PUB_USBStorageProxy_C::TakeChecks(std::deque<std::unique_ptr<Check>> checks) {
  bool enough = false;
  for (auto& check : checks) {
    try {
      enough = check->result.get();
    } catch (...) {
      Log(__LINE__, SYS_DEBUG_FAIL, "free space check failed");
      enough = false;
    }
    check->thread.join();
  }
  return enough;
}

// Returning 0 has the body called again to wait for the next wake, and 1 ends the worker. The
// order of the tests matters: an empty queue first, then a lost stick, then the checks, and the
// write last.
int PUB_USBStorageProxy_C::run(void*) {
  std::unique_lock<std::mutex> lock(m_mutex);
  m_wake.wait(lock, [&] { return m_stop || m_woken; });
  m_woken = false;
  while (!m_stop) {
    if (m_queue.empty()) {
      if (!m_published) return 0;
      m_published = false;
      lock.unlock();
      m_done();
      // A record that came in during the callback has set m_woken, so the next call doesn't wait
      // and takes it.
      return 0;
    }
    if (GetConnectionId() == -1) {
      Log(__LINE__, SYS_DEBUG_FAIL, "Failure to establish access !!!");
      // The entries and their checks stay queued for the next worker, and the flag tells StartTask
      // that this one can't be relied on any more.
      m_ending = true;
      return 1;
    }
    if (!m_pendingChecks.empty()) {
      std::deque<std::unique_ptr<Check>> checks;
      checks.swap(m_pendingChecks);
      lock.unlock();
      const bool enough = TakeChecks(std::move(checks));
      lock.lock();
      // A clear meanwhile has settled the state already.
      if (GetState() == PUB_ProxyState_E_CheckingSpace)
        SetState(enough ? PUB_ProxyState_E_Connected : PUB_ProxyState_E_NoSpace);
      // Starts over, because while the lock was released the queue may have been cleared, the
      // stick removed or another check added.
      continue;
    }
    if (GetState() == PUB_ProxyState_E_NoSpace) return 0;  // waits for the clear
    std::unique_ptr<Entry> entry = std::move(m_queue.front());
    m_queue.pop_front();
    lock.unlock();
    if (!PUB_IsValidPublishType(entry->item.type)) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "type is invalid, type: %d",
                        static_cast<int>(entry->item.type));
    } else {
      Write(*entry);
    }
    entry.reset();  // written: the owner may go
    lock.lock();
  }
  return 1;
}

// Runs on the worker without m_mutex, so records can be queued while the stick is busy. Failures
// to reach the stick, to make it writable or to write the record are kept in m_exportFailed until
// CleanErrorCode; the entry isn't tried again.
void PUB_USBStorageProxy_C::Write(const Entry& entry) {
  const auto stick = Stick(GetConnectionId());
  if (!stick) {
    Log(__LINE__, SYS_DEBUG_FAIL, "This pointer is null!");
    m_exportFailed.store(true);
    return;
  }
  const std::string mountPoint = stick->getMountPoint();
  if (!stick->RemountMountPoint(mountPoint, false)) {
    Log(__LINE__, SYS_DEBUG_FAIL, "Failed to remount USB disk as writable and readable!");
    m_exportFailed.store(true);
    return;
  }
  // The file type of the settings the file name is made from: a change not seen yet
  // must not put one format into a file named for another.
  if (!PUB_WriteExportRecord(kSrc, entry.item.type, PUB_ReadExportSettings().fileType, entry.item.record,
                             PUB_ExportResultsFolder(mountPoint))) {
    Log(__LINE__, SYS_DEBUG_FAIL, ">>>>>>>>>>>>>>>>>>>>>>>>USB Write Fail.");
    m_exportFailed.store(true);
  }
  // Reached after a failed write as well, so that the stick doesn't stay writable. If this remount
  // fails it is logged, and a record already written still counts as exported.
  if (!stick->RemountMountPoint(mountPoint, true))
    Log(__LINE__, SYS_DEBUG_FAIL, "Failed to remount USB disk as readonly!");
}

}  // namespace BalanceBusiness
