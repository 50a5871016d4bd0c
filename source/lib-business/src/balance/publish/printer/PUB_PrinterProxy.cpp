#include "balance/publish/printer/PUB_PrinterProxy.h"

#include <chrono>

#include "balance/publish/PUB_PrinterSend.h"
#include "balance/publish/PUB_PublishManage.h"
#include "balance/publish/printer/PUB_PrinterPrintouts.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/device/SYS_DeviceManager.h"
#include "device/communication/DEV_CommDeviceMngr.h"
#include "device/communication/DEV_NetworkPrinterDevice.h"
#include "device/communication/DEV_PrinterDevice.h"
#include "system/SYS_Debug.h"
#include "system/exception/SYS_Exception.h"

namespace BalanceBusiness {
namespace {

using PlatformCore::QZ_PUBLISH_ERROR_NONE;
using PlatformCore::QZ_PUBLISH_ERROR_PRINTER;
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_WARN;

constexpr const char* kSrc = "source/lib-business/src/balance/publish/printer/PUB_PrinterProxy";
constexpr uint16_t kPrintoutSettings = 60240;
constexpr unsigned kClearException = 2;
constexpr unsigned kClearExceptionSub = 1;

void Log(int line, Utilities::SYS_DEBUG_Level_E level, const char* text) {
  SYS_DEBUG_Message(kSrc, line, level, "%s", text);
}

PUB_PrinterSend_C* Sender() { return PUB_PrinterSend_C::Instance(); }

}  // namespace

PUB_PrinterProxy_C::PUB_PrinterProxy_C(Formatter formatter, Done done)
    : runnable("Print proxy"), m_formatter(std::move(formatter)), m_done(std::move(done)) {
  if (!m_formatter) m_formatter = &PUB_PrinterProxy_C::FormatPrintout;
  if (!m_done) m_done = [] { PUB_PublishManage_C::Instance()->pulishIsDone(PlatformCore::QZ_DEVICE_LOGICAL_PRINTER); };
}

PUB_PrinterProxy_C::~PUB_PrinterProxy_C() { Release(); }

void PUB_PrinterProxy_C::Init() {
  PUB_BaseProxy_C::Init();
  SetProxyPublish(1);
}

void PUB_PrinterProxy_C::Release() {
  Sender()->SetDrained({});
  StopTask();
  Sender()->StopTask();
}

void PUB_PrinterProxy_C::UpdateBehavior() {
  m_enabled.store(false);
  auto settings = std::make_unique<BALTypes>();
  // A record never written reads as its default (printout on), as the screens show it.
  (void)SYS_MemStorageMngr_C::Instance()->ReadNVUserData(kPrintoutSettings, settings.get());
  m_enabled.store(settings->bytes[0] != 0);
}

void PUB_PrinterProxy_C::On_NVDataChange(uint16_t id) {
  if (id == kPrintoutSettings) UpdateBehavior();
}

bool PUB_PrinterProxy_C::hasPrintDeviceSettings() {
  Log(__LINE__, SYS_DEBUG_WARN, "check printer type");
  CFG_DeviceInfo_ST info{};
  if (SYS_DeviceManager_C::Instance()->getDeviceSettings(CFG_DEVICE_PRINTER, info)) {
    Log(__LINE__, SYS_DEBUG_WARN, "has printer");
    return true;
  }
  Log(__LINE__, SYS_DEBUG_WARN, "no printer");
  return false;
}

bool PUB_PrinterProxy_C::IsPrintable(PUB_PublishType_E type) {
  const uint32_t t = type;
  return t == 1 || (t >= 3 && t <= 6) || (t >= 8 && t <= 15) || t == 17 || t == 18 || (t >= 22 && t <= 25) || t == 27 ||
         t == 29 || (t >= 33 && t <= 44) || (t >= 49 && t <= 54);
}

bool PUB_PrinterProxy_C::PublishData(PUB_PublishType_E type, const PUB_FormatUnion& record, PUB_RecordOwner owner) {
  if (!m_enabled.load()) {
    Log(__LINE__, SYS_DEBUG_WARN, "Printer publish disable");
    return false;
  }
  if (!CheckPublishType(type)) return false;
  if (!hasPrintDeviceSettings()) {
    Log(__LINE__, SYS_DEBUG_WARN, "There is no Printer service setting");
    return false;
  }
  Log(__LINE__, SYS_DEBUG_WARN, "publish data");
  if (!IsPrintable(type)) return false;
  auto entry = std::make_unique<Entry>();
  entry->item.type = type;
  entry->item.record = record;
  entry->owner = std::move(owner);
  std::lock_guard<std::mutex> lock(m_mutex);
  m_queue.push_back(std::move(entry));
  m_printing = true;
  m_woken = true;
  m_wake.notify_all();
  return true;
}

void PUB_PrinterProxy_C::EmptyQueue() {
  std::deque<std::unique_ptr<Entry>> dropped;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    dropped.swap(m_queue);
    ++m_generation;
    Sender()->clearQueue();
    m_woken = true;
    m_wake.notify_all();
  }
}

void PUB_PrinterProxy_C::On_ProxyCreated(int id, PlatformCore::QZ_DEVICE_Type_E type) {
  SetConnection(id, type);
  SetState(PUB_ProxyState_E_Created);
}

void PUB_PrinterProxy_C::On_ProxyConnected() {
  SetState(PUB_ProxyState_E_Connected);
  PlatformCore::DEV_PrinterType_E type = PlatformCore::DEV_PRINTER_TYPE_NONE;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto device = PlatformCore::DEV_CommDeviceMngr_C::Instance()->GetDevicePointer(GetConnectionId());
    if (!device) {
      Log(__LINE__, SYS_DEBUG_FAIL, "This pointer is null!");
      return;
    }
    // The type is the configured model the device was opened with.
    if (GetConnectionType() == PlatformCore::QZ_DEVICE_TYPE_SERIAL_PRINTER) {
      if (auto* printer = dynamic_cast<PlatformCore::DEV_PrinterDevice_C*>(device.get()))
        (void)printer->getPrinterType(type);
    } else if (auto* printer = dynamic_cast<PlatformCore::DEV_NetworkPrinterDevice_C*>(device.get())) {
      (void)printer->getPrinterType(type);
    }
    if (!Sender()->isQueueEmpty()) m_senderBusy = true;
  }
  StartTask();
  Sender()->setConnectionHandle(GetConnectionId());
  Sender()->Init(type, GetConnectionType());
  Wake();
}

void PUB_PrinterProxy_C::On_ProxyDestroyed() {
  SetState(PUB_ProxyState_E_Initialised);
  SetConnection(-1, GetConnectionType());
  Sender()->setConnectionHandle(-1);
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_senderBusy = false;
  }
  Wake();
}

bool PUB_PrinterProxy_C::CanPublish() { return m_enabled.load() && GetState() == PUB_ProxyState_E_Connected; }

bool PUB_PrinterProxy_C::IsValidProxy() { return GetState() == PUB_ProxyState_E_Connected; }

bool PUB_PrinterProxy_C::IsPublishing() { return !Sender()->isQueueEmpty(); }

PlatformCore::QZ_Publish_ErrorCode_E PUB_PrinterProxy_C::GetErrorCode() {
  Log(__LINE__, SYS_DEBUG_WARN, "publish printer check error code");
  if (!m_enabled.load()) {
    Log(__LINE__, SYS_DEBUG_WARN, "not publish enable");
    return QZ_PUBLISH_ERROR_NONE;
  }
  bool ownEmpty = false;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    ownEmpty = m_queue.empty();
  }
  if (ownEmpty && Sender()->isQueueEmpty()) {
    Log(__LINE__, SYS_DEBUG_WARN, "empty queue");
    return QZ_PUBLISH_ERROR_NONE;
  }
  if (Sender()->isOnlyHasPrintTitle()) {
    Log(__LINE__, SYS_DEBUG_WARN, "print qeue only has printer title");
    Sender()->clearQueue();
    Wake();
    // With the title gone nothing may wait any more.
    if (ownEmpty) return QZ_PUBLISH_ERROR_NONE;
  }
  if (GetState() == PUB_ProxyState_E_Connected && Sender()->isConnected()) {
    Log(__LINE__, SYS_DEBUG_WARN, "publish printer no error");
    return QZ_PUBLISH_ERROR_NONE;
  }
  return QZ_PUBLISH_ERROR_PRINTER;
}

bool PUB_PrinterProxy_C::CleanErrorCode() {
  Log(__LINE__, SYS_DEBUG_WARN, "clear error");
  std::deque<std::unique_ptr<Entry>> dropped;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_queue.empty() && Sender()->isQueueEmpty()) return true;
    dropped.swap(m_queue);
    ++m_generation;
    Sender()->clearQueue();
    m_woken = true;
    m_wake.notify_all();
  }
  (void)PlatformCore::SYS_Exception_C::Instance()->PostException(kClearException, kClearExceptionSub);
  return true;
}

void PUB_PrinterProxy_C::StartTask() {
  std::lock_guard<std::mutex> threadLock(m_threadMutex);
  if (m_thread.IsStarted()) return;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stop = false;
  }
  Sender()->SetDrained([this] { Wake(); });
  PlatformCore::ThreadAttributes_ST attributes{};
  attributes.priority = PlatformCore::THREAD_PRIORITY_3;
  attributes.loopInterval = 1;  // the body blocks
  if (!m_thread.Start(this, attributes)) Log(__LINE__, SYS_DEBUG_FAIL, "print proxy task not started");
}

void PUB_PrinterProxy_C::StopTask() {
  std::lock_guard<std::mutex> threadLock(m_threadMutex);
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stop = true;
    m_wake.notify_all();
  }
  (void)m_thread.Stop();
}

void PUB_PrinterProxy_C::Wake() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_woken = true;
  m_wake.notify_all();
}

int PUB_PrinterProxy_C::run(void*) {
  std::unique_lock<std::mutex> lock(m_mutex);
  // Requests waiting for an unreachable printer are looked at again every second: the
  // device's state changes without an event.
  if (m_queue.empty())
    m_wake.wait(lock, [&] { return m_stop || m_woken; });
  else
    (void)m_wake.wait_for(lock, std::chrono::seconds(1), [&] { return m_stop || m_woken; });
  m_woken = false;
  while (!m_stop) {
    if (!Sender()->isQueueEmpty()) return 0;  // the sender wakes us when it has run empty
    if (m_queue.empty()) {
      if (!m_printing) return 0;
      m_printing = false;
      lock.unlock();
      m_done();
      return 0;
    }
    if (GetConnectionId() == -1 || !Sender()->isConnected()) return 0;  // the head waits
    std::unique_ptr<Entry> entry = std::move(m_queue.front());
    m_queue.pop_front();
    const uint64_t generation = m_generation;
    lock.unlock();
    Lines lines;
    try {
      m_formatter(static_cast<PUB_PublishType_E>(entry->item.type), entry->item.record, lines);
    } catch (...) {
      Log(__LINE__, SYS_DEBUG_FAIL, "printout formatter threw, printout dropped");
      lines.clear();
    }
    entry.reset();  // built: the owner may go
    lock.lock();
    if (generation != m_generation || lines.empty()) continue;  // cleared meanwhile, or nothing to print
    Sender()->SendData(lines);
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "printer send msg,msg len = %ld",
                      static_cast<long>(lines.size()));
  }
  return m_stop ? 1 : 0;
}

void PUB_PrinterProxy_C::FormatPrintout(PUB_PublishType_E type, const PUB_FormatUnion& record, Lines& lines) {
  PUB_PrinterPrintout(type, record.bytes, sizeof record.bytes, lines);
}

}  // namespace BalanceBusiness
