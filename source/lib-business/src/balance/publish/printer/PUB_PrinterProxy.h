#pragma once
// The channel proxy of the strip printer: it takes the printable requests, keeps them
// in its own queue and, on its worker, turns the head request into printout lines and
// hands them to the printer sender, one printout at a time: the next is formatted
// only when the sender has written everything. The worker blocks until a request, a
// connection change, the sender running empty or the stop wakes it.
//
// The head entry is taken out under the queue lock and formatted without it; a clear
// meanwhile drops that printout instead of handing it over. The publish manager is told
// done once the own queue and the sender are both empty. Nothing outside is called
// with the queue lock held except the sender, whose lock comes after it.

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "balance/publish/PUB_BaseProxy.h"
#include "rtos/linux/COR_Thread.h"
#include "rtos/runnable.h"

namespace BalanceBusiness {

class PUB_PrinterProxy_C final : public PUB_BaseProxy_C, private PlatformCore::runnable {
 public:
  using Lines = std::vector<std::string>;
  // Builds the printout of one request; the printouts' formatters unless replaced.
  using Formatter = std::function<void(PUB_PublishType_E, const PUB_FormatUnion&, Lines&)>;
  // Tells the publish manager that the printer is done.
  using Done = std::function<void()>;

  explicit PUB_PrinterProxy_C(Formatter formatter = {}, Done done = {});
  ~PUB_PrinterProxy_C() override;

  void Init() override;
  void On_NVDataChange(uint16_t id) override;
  [[nodiscard]] PlatformCore::QZ_DEVICE_LogicalType_E GetLogicType() const override {
    return PlatformCore::QZ_DEVICE_LOGICAL_PRINTER;
  }
  void EmptyQueue() override;
  void On_ProxyCreated(int id, PlatformCore::QZ_DEVICE_Type_E type) override;
  void On_ProxyConnected() override;
  void On_ProxyDestroyed() override;
  bool CanPublish() override;
  bool IsPublishing() override;
  bool IsValidProxy() override;
  PlatformCore::QZ_Publish_ErrorCode_E GetErrorCode() override;
  bool CleanErrorCode() override;
  bool PublishData(PUB_PublishType_E type, const PUB_FormatUnion& record, PUB_RecordOwner owner) override;
  void UpdateBehavior() override;
  void Release() override;

  void StartTask();
  void StopTask();
  [[nodiscard]] static bool hasPrintDeviceSettings();
  // Whether the printer prints requests of this type.
  [[nodiscard]] static bool IsPrintable(PUB_PublishType_E type);
  // The printouts' formatters.
  static void FormatPrintout(PUB_PublishType_E type, const PUB_FormatUnion& record, Lines& lines);

 private:
  struct Entry {
    PUB_PUBLISHQUEUE_ST item;
    PUB_RecordOwner owner;
  };

  int run(void*) override;
  void Wake();

  Formatter m_formatter;
  Done m_done;
  std::atomic<bool> m_enabled{false};
  std::mutex m_mutex;  // before the sender's lock
  std::condition_variable m_wake;
  std::deque<std::unique_ptr<Entry>> m_queue;
  bool m_printing{false};  // accepted output not yet reported done
  bool m_woken{false};
  bool m_stop{false};
  uint64_t m_generation{0};  // counts clears
  bool m_senderBusy{false};

  std::mutex m_threadMutex;  // start against stop
  PlatformCore::COR_Thread_C m_thread;
};

}  // namespace BalanceBusiness
