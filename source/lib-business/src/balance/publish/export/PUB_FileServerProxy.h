#pragma once
// The channel of the network file share: like the USB stick's, it queues the exported
// sample and result types and writes them on its worker below the share's results
// folder. Before the first entry of a series is written it checks, on a thread of its
// own, that the share is reachable and writable; only the worker waits for that
// check, and a failed check drops what is queued.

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

class PUB_FileServerProxy_C final : public PUB_BaseProxy_C, private PlatformCore::runnable {
 public:
  enum PublishStatus_E : int32_t {
    PublishStatus_E_None = 0,
    PublishStatus_E_Idle = 1,
    PublishStatus_E_Publishing = 2,
    PublishStatus_E_Done = 3,
    PublishStatus_E_Fail = 4,
  };
  static constexpr size_t kCapacity = 64;
  using Done = std::function<void()>;

  explicit PUB_FileServerProxy_C(PUB_ExportChecks_ST checks = PUB_ExportChecks_ST::FromSettingAccess(), Done done = {});
  ~PUB_FileServerProxy_C() override;

  void Init() override;
  void On_NVDataChange(uint16_t id) override;
  [[nodiscard]] PlatformCore::QZ_DEVICE_LogicalType_E GetLogicType() const override {
    return PlatformCore::QZ_DEVICE_LOGICAL_FILE_SHARE;
  }
  void EmptyQueue() override;
  void On_ProxyCreated(int id, PlatformCore::QZ_DEVICE_Type_E type) override;
  void On_ProxyConnected() override;
  void On_ProxyDestroyed() override;
  bool CanPublish() override { return m_enabled.load(); }
  bool IsPublishing() override;
  bool IsValidProxy() override { return GetState() == PUB_ProxyState_E_Connected; }
  PlatformCore::QZ_Publish_ErrorCode_E GetErrorCode() override;
  bool CleanErrorCode() override;
  bool PublishData(PUB_PublishType_E type, const PUB_FormatUnion& record, PUB_RecordOwner owner) override;
  void UpdateBehavior() override;
  void Release() override;

  void StartTask();
  void StopTask();
  [[nodiscard]] PublishStatus_E GetPublishStatus() const { return m_status.load(); }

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
  bool VerifyFileServerProc();
  // Queues the entry and starts its share check unless one is pending; tells whether a
  // worker must be started to take the check's answer.
  bool Enqueue(std::unique_ptr<Entry> entry, bool& startWorker);
  void StartLocked();

  PUB_ExportChecks_ST m_checks;
  Done m_done;
  std::atomic<bool> m_enabled{false};
  std::atomic<int32_t> m_fileType{BAL_PUBLISH_FILE_UNREAD};
  std::atomic<PublishStatus_E> m_status{PublishStatus_E_None};
  std::atomic<bool> m_released{false};

  std::mutex m_settingsMutex;
  PUB_ExportSettings_ST m_settings;

  std::mutex m_mutex;  // the queue, the published flag, the pending check and the folder
  std::condition_variable m_wake;
  std::deque<std::unique_ptr<Entry>> m_queue;
  std::unique_ptr<Check> m_pendingCheck;
  bool m_checking{false};  // a check has started and the worker has not taken its answer yet
  std::string m_folder;
  bool m_published{false};
  bool m_woken{false};
  bool m_stop{false};
  // A worker runs its loop and will take every check and entry queued: set when one is
  // started, cleared when it ends its loop on its own or is stopped.
  bool m_workerActive{false};

  std::mutex m_threadMutex;  // start against stop
  PlatformCore::COR_Thread_C m_thread;
};

}  // namespace BalanceBusiness
