#include "balance/system/core/SYS_BalanceExecute.h"

#include <chrono>

#include "balance/maintenance/MAN_PIVEConnection.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/device/SYS_DeviceManager.h"
#include "balance/utils/UTL_DataOwner.h"
#include "system/SYS_Debug.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/system/core/SYS_BalanceExecute";
constexpr const char* kName = "balance message excute";

void Info(int line, const char* text) {
  Utilities::SYS_DEBUG_Message(kSrc, line, Utilities::SYS_DEBUG_INFO, "%s", text);
}

// The running application, or nullptr when none runs.
SYS_ApplicationPort_I* Running(uint32_t& type) {
  SYS_ApplicationPort_I* application = SYS_BusinessPorts::Application();
  return application != nullptr && application->GetRunningType(type) ? application : nullptr;
}
}  // namespace

SYS_BalanceExecute_C* SYS_BalanceExecute_C::Instance() {
  static SYS_BalanceExecute_C* const instance = new SYS_BalanceExecute_C();
  return instance;
}

SYS_BalanceExecute_C::SYS_BalanceExecute_C() : runnable(kName) {}

void SYS_BalanceExecute_C::Init() {
  std::lock_guard<std::mutex> life(m_lifeMutex);
  {
    std::lock_guard<std::mutex> lock(m_queueMutex);
    if (!m_queue) m_queue = std::make_shared<PlatformCore::COR_MessageQueue_C>(kQueueCapacity, kName);
  }
  if (!m_thread) {
    m_stopping.store(false);
    m_thread = std::make_unique<PlatformCore::COR_Thread_C>(this);
    PlatformCore::ThreadAttributes_ST attributes{};
    attributes.priority = PlatformCore::THREAD_PRIORITY_3;
    if (!m_thread->Start(attributes)) {
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "%s: thread not started", kName);
      m_thread.reset();
    } else {
      m_running.store(true);
    }
  }
}

void SYS_BalanceExecute_C::Uninit() {
  std::lock_guard<std::mutex> life(m_lifeMutex);
  std::shared_ptr<PlatformCore::COR_MessageQueue_C> queue;
  {
    std::lock_guard<std::mutex> lock(m_queueMutex);
    queue = m_queue;
  }
  if (m_thread) {
    m_stopping.store(true);
    m_running.store(false);
    // The thread empties the queue, so the wake-up gets in at last.
    while (queue->SendMsgEvent(kWake, 0) == 0) std::this_thread::yield();
    (void)m_thread->Stop();
    m_thread.reset();
  }
  m_threadId.store(std::thread::id());
  {
    std::lock_guard<std::mutex> lock(m_queueMutex);
    m_queue.reset();
    // What was still queued is lost: no poster waits for it.
    m_handled.store(m_posted);
  }
  // A flush waiting for the stopped thread gives up (the flush mutex is never taken
  // with the queue mutex held: Flush posts under it).
  { std::lock_guard<std::mutex> flush(m_flushMutex); }
  m_flushed.notify_all();
}

int SYS_BalanceExecute_C::run(void*) {
  std::shared_ptr<PlatformCore::COR_MessageQueue_C> queue;
  {
    std::lock_guard<std::mutex> lock(m_queueMutex);
    queue = m_queue;
  }
  if (!queue) return 0;
  m_threadId.store(std::this_thread::get_id());
  // Block on the queue and handle each message as it comes; only the stop ends it.
  PlatformCore::OS_Message_ST message{};
  while (!m_stopping.load()) {
    if (queue->GetMsg(&message) != 1) break;
    if (m_stopping.load()) break;
    Handle(message);
    m_handled.fetch_add(1);
  }
  return 0;
}

bool SYS_BalanceExecute_C::IsMessageThread() const { return m_threadId.load() == std::this_thread::get_id(); }

bool SYS_BalanceExecute_C::PushMessgeQueue(uint32_t type, uint32_t param) {
  std::lock_guard<std::mutex> lock(m_queueMutex);
  if (!m_queue || m_queue->SendMsgEvent(type, param) != 1) return false;
  ++m_posted;
  return true;
}

uint64_t SYS_BalanceExecute_C::PostedCount() {
  std::lock_guard<std::mutex> lock(m_queueMutex);
  return m_posted;
}

bool SYS_BalanceExecute_C::IsHandled(uint64_t mark) const { return !m_running.load() || m_handled.load() >= mark; }

unsigned SYS_BalanceExecute_C::GetMessgeQueueSize() {
  std::lock_guard<std::mutex> lock(m_queueMutex);
  return m_queue ? m_queue->GetMsgEventSize() : 0;
}

uint64_t SYS_BalanceExecute_C::GetLostMessageCount() {
  std::lock_guard<std::mutex> lock(m_queueMutex);
  return m_queue ? m_queue->GetLostCount() : 0;
}

bool SYS_BalanceExecute_C::Flush(unsigned timeoutMs) {
  if (IsMessageThread()) {
    // Everything posted before is already handled: this thread is past it.
    UTL_DataOwner_C::Instance()->RetryUnwritten();
    return true;
  }
  if (!m_running.load()) {
    UTL_DataOwner_C::Instance()->RetryUnwritten();
    return false;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  std::unique_lock<std::mutex> lock(m_flushMutex);
  const uint32_t mark = ++m_flushPosted;
  // A full queue refuses the mark; it drains, so try again as messages are handled.
  while (!PushMessgeQueue(kFlushMark, mark)) {
    if (!m_running.load()) return false;
    if (m_flushed.wait_for(lock, std::chrono::milliseconds(20)) == std::cv_status::timeout &&
        std::chrono::steady_clock::now() >= deadline) {
      return false;
    }
  }
  const auto done = [&] { return static_cast<int32_t>(m_flushDone - mark) >= 0; };
  (void)m_flushed.wait_until(lock, deadline, [&] { return done() || !m_running.load(); });
  return done();
}

void SYS_BalanceExecute_C::Handle(const PlatformCore::OS_Message_ST& message) {
  bool ok = true;
  switch (message.id) {
    case kKeyEvent:
      (void)KeyPressExcute(message.parameter);
      return;
    case kSetParam:
      ok = SetParamExcute(message.parameter);
      break;
    case kSetArrayParam:
      ok = SetArrayParamExcute(message.parameter);
      break;
    case kActivateApplication:
      (void)SetActiveApplication(message.parameter);
      return;
    case kPublishResult:
      ok = PublishResult(message.parameter);
      break;
    case kPublishContextualSetting:
      ok = PublishContextualSetting(message.parameter);
      break;
    case kPublishSettings:
      (void)PublishMainSetting(message.parameter);
      return;
    case kPublishHistory:
      (void)PublishHistory(message.parameter);
      return;
    case kPublishIntermediate:
      ok = PublishInterMediate(message.parameter);
      break;
    case kPublishUserManagement:
      (void)PublishUserManagerment(message.parameter);
      return;
    case kRestartTrovanelleService:
      (void)SYS_DeviceManager_C::Instance()->removeTrovanelleService(static_cast<int32_t>(message.parameter));
      (void)SYS_DeviceManager_C::Instance()->addTrovanelleService(static_cast<int32_t>(message.parameter));
      return;
    case kRestoreApplication:
      if (SYS_ApplicationPort_I* application = SYS_BusinessPorts::Application()) application->RestoreLastApplication();
      return;
    case kServiceToolIdle:
      MAN_PIVEConnection_C::Instance()->RunJob(MAN_PIVEConnection_C::kJobIdleTimeOut, message.parameter);
      return;
    case kServiceToolChannelIdle:
      MAN_PIVEConnection_C::Instance()->RunJob(MAN_PIVEConnection_C::kJobChannelIdle, message.parameter);
      return;
    case kFlushMark: {
      UTL_DataOwner_C::Instance()->RetryUnwritten();
      {
        std::lock_guard<std::mutex> lock(m_flushMutex);
        if (static_cast<int32_t>(message.parameter - m_flushDone) > 0) m_flushDone = message.parameter;
      }
      m_flushed.notify_all();
      return;
    }
    default:
      return;
  }
  if (!ok) Info(__LINE__, "ret false");
}

bool SYS_BalanceExecute_C::KeyPressExcute(uint32_t param) {
  const uint32_t event = param & 0xFFFFu;
  uint32_t running = 0;
  SYS_ApplicationPort_I* application = Running(running);
  if (application == nullptr || running != (param >> 16)) return false;
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "KeyPressExcute, value = %d",
                               static_cast<int>(event));
  application->ExecuteProcessingEvent(event);
  return true;
}

bool SYS_BalanceExecute_C::SetParamExcute(uint32_t id) {
  return UTL_DataOwner_C::Instance()->WriteBehindItem(static_cast<uint16_t>(id));
}

bool SYS_BalanceExecute_C::SetArrayParamExcute(uint32_t param) {
  const auto id = static_cast<uint16_t>(param >> 16);
  const auto index = static_cast<uint16_t>(param & 0xFFFFu);
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "paramId %u  seqno %u",
                               static_cast<unsigned>(id), static_cast<unsigned>(index));
  const UTL_DataOwner_C::WriteBehind result = UTL_DataOwner_C::Instance()->WriteBehindEntry(id, index);
  if (result == UTL_DataOwner_C::WriteBehind::kNotFound) Info(__LINE__, "get error");
  return result == UTL_DataOwner_C::WriteBehind::kWritten;
}

bool SYS_BalanceExecute_C::SetActiveApplication(uint32_t param) {
  SYS_ApplicationPort_I* application = SYS_BusinessPorts::Application();
  return application != nullptr && application->ActivateApplication(param >> 16, param & 0xFFu);
}

bool SYS_BalanceExecute_C::PublishResult(uint32_t type) {
  if (type == 33) {
    SYS_AdjustmentTriggerPort_I* trigger = SYS_BusinessPorts::AdjustmentTrigger();
    if (trigger == nullptr) return false;
    trigger->printResult();
    return true;
  }
  uint32_t running = 0;
  SYS_ApplicationPort_I* application = Running(running);
  if (application == nullptr) return false;
  if (running != type) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "PublishResult, apptype = %d",
                                 static_cast<int>(running));
    return false;
  }
  switch (type) {
    case 0:
    case 1:
    case 3:
    case 4:
    case 7:
    case 9:
    case 11:
    case 19:
    case 26:
    case 29:
    case 30:
    case 31:
    case 40:
    case 41:
      return application->PrintResults();
    default:
      return false;
  }
}

bool SYS_BalanceExecute_C::PublishContextualSetting(uint32_t type) {
  uint32_t running = 0;
  if (Running(running) == nullptr || running != type) return false;
  uint32_t kind = 0;
  switch (type) {
    case 0:
      kind = 3;
      break;
    case 1:
      kind = 6;
      break;
    case 3:
      kind = 15;
      break;
    case 4:
      kind = 8;
      break;
    case 7:
      kind = 11;
      break;
    case 9:
      kind = 10;
      break;
    case 11:
      kind = 4;
      break;
    case 19:
      kind = 5;
      break;
    case 26:
      kind = 9;
      break;
    case 29:
      kind = 12;
      break;
    case 30:
      kind = 13;
      break;
    case 31:
      kind = 14;
      break;
    case 40:
      kind = 17;
      break;
    case 41:
      kind = 18;
      break;
    default:
      return true;  // nothing to publish for this application
  }
  SYS_PublishPort_I* publish = SYS_BusinessPorts::Publish();
  if (publish == nullptr) return false;
  publish->PublishSettingData(kind);
  return true;
}

bool SYS_BalanceExecute_C::PublishInterMediate(uint32_t type) {
  uint32_t running = 0;
  SYS_ApplicationPort_I* application = Running(running);
  if (application == nullptr) return false;
  if (running != type) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "PublishInterMediate, apptype = %d",
                                 static_cast<int>(running));
    return false;
  }
  if (type == 26) return application->PrintInterMediate();
  return true;
}

bool SYS_BalanceExecute_C::PublishHistory(uint32_t index) {
  static constexpr uint32_t kKinds[5] = {49, 50, 52, 53, 51};
  if (index > 4) {
    Info(__LINE__, "ret false");
    return false;
  }
  SYS_PublishPort_I* publish = SYS_BusinessPorts::Publish();
  if (publish == nullptr) return false;
  publish->PublishHistoryData(kKinds[index], UTL_DataOwner_C::Instance()->GetHistoryFilterInfo());
  return true;
}

bool SYS_BalanceExecute_C::PublishMainSetting(uint32_t) {
  SYS_PublishPort_I* publish = SYS_BusinessPorts::Publish();
  if (publish == nullptr) return false;
  publish->PublishSettingData(1);
  return true;
}

bool SYS_BalanceExecute_C::PublishUserManagerment(uint32_t) {
  SYS_PublishPort_I* publish = SYS_BusinessPorts::Publish();
  if (publish == nullptr) return false;
  publish->PublishSettingData(54);
  return true;
}

}  // namespace BalanceBusiness
