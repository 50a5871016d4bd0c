#pragma once
// The channel of the USB stick: it takes the exported sample and result types, keeps
// them in its own queue and, on its worker, remounts the stick writable, has the
// writer of the export file type write the head entry below the stick's results
// folder and remounts it read-only again.
//
// Each accepted record starts a free-space check on a thread of its own; only the
// worker waits for its result, so the publishing thread never waits on the stick.
// The worker takes the head entry under the queue lock and remounts and writes
// without it. A write that did not happen (failed remount, failed writer) leaves a
// mark that reports the failed export once the queue has run empty, until cleared.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "balance/publish/PUB_BaseProxy.h"
#include "balance/publish/export/PUB_ExportChecks.h"
#include "balance/publish/export/PUB_ExportWriters.h"
#include "rtos/linux/COR_Thread.h"
#include "rtos/runnable.h"

namespace BalanceBusiness {

class PUB_USBStorageProxy_C final : public PUB_BaseProxy_C, private PlatformCore::runnable {
 public:
  static constexpr size_t kCapacity = 64;
  static constexpr unsigned long long kFreeSpaceMiB = 400;
  // Tells the publish manager that the stick is done.
  using Done = std::function<void()>;

  explicit PUB_USBStorageProxy_C(PUB_ExportChecks_ST checks = PUB_ExportChecks_ST::FromSettingAccess(), Done done = {});
  ~PUB_USBStorageProxy_C() override;

  void Init() override;
  void On_NVDataChange(uint16_t id) override;
  [[nodiscard]] PlatformCore::QZ_DEVICE_LogicalType_E GetLogicType() const override {
    return PlatformCore::QZ_DEVICE_LOGICAL_USB_STORAGE;
  }
  void EmptyQueue() override;
  void On_ProxyCreated(int id, PlatformCore::QZ_DEVICE_Type_E type) override;
  void On_ProxyConnected() override;
  void On_ProxyDestroyed() override;
  bool CanPublish() override { return m_enabled.load(); }
  bool IsPublishing() override { return true; }
  bool IsValidProxy() override;
  PlatformCore::QZ_Publish_ErrorCode_E GetErrorCode() override;
  bool CleanErrorCode() override;
  bool PublishData(PUB_PublishType_E type, const PUB_FormatUnion& record, PUB_RecordOwner owner) override;
  void UpdateBehavior() override;
  void Release() override;

  void StartTask();
  void StopTask();

 private:
  struct Entry {
    PUB_PUBLISHQUEUE_ST item;
    PUB_RecordOwner owner;
  };
  struct Check {
    std::thread thread;
    std::future<bool> result;
  };

  int run(void*) override;
  void Wake();
  // Waits for the checks taken from the queue; the verdict of the newest counts.
  bool TakeChecks(std::deque<std::unique_ptr<Check>> checks);
  void Write(const Entry& entry);

  PUB_ExportChecks_ST m_checks;
  Done m_done;
  std::atomic<bool> m_enabled{false};
  std::atomic<int32_t> m_fileType{BAL_PUBLISH_FILE_UNREAD};
  std::atomic<bool> m_exportFailed{false};
  std::atomic<bool> m_released{false};

  std::mutex m_settingsMutex;
  PUB_ExportSettings_ST m_settings;

  std::mutex m_mutex;  // the queue, the published flag and the pending checks
  std::condition_variable m_wake;
  std::deque<std::unique_ptr<Entry>> m_queue;
  std::deque<std::unique_ptr<Check>> m_pendingChecks;
  bool m_published{false};
  bool m_woken{false};
  bool m_stop{false};
  bool m_ending{false};  // the worker has ended its loop on its own

  std::mutex m_threadMutex;  // start against stop
  PlatformCore::COR_Thread_C m_thread;
};

}  // namespace BalanceBusiness
