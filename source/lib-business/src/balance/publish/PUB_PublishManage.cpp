/*
 * Sends records to a fixed list of channel proxies and follows one publishing cycle from the first
 * offer until the last channel is done. A publish call opens the offers, notes the channels in
 * m_inPublishing, raises the start event and closes the offers; pulishIsDone takes channels out
 * again, and whichever side finds the list empty after a done ends the cycle. m_listMutex guards
 * that list, the errors, the info and the last record, and is released before events go out or a
 * proxy is handed data. Init has to run first, because without proxies no record is accepted;
 * connection events then reach the proxy they belong to.
 */
#include "balance/publish/PUB_PublishManage.h"

#include <cstring>

#include "balance/publish/PUB_AbsentProxy.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/system/device/SYS_DeviceManager.h"
#include "balance/system/hardwaremanagement/SYS_KeyControlMngr.h"
#include "balance/system/hardwaremanagement/SYS_PeripheralMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "device/communication/DEV_CommDeviceMngr.h"
#include "system/SYS_Debug.h"
#include "system/SYS_Diagnostics.h"

namespace BalanceBusiness {
namespace {

using namespace PlatformCore;
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_RECD;
using Utilities::SYS_DEBUG_WARN;

constexpr const char* kSrc = "source/lib-business/src/balance/publish/PUB_PublishManage";
constexpr uint16_t kGeneralSettings = 60027;
constexpr size_t kCommunicationByte = 12;
constexpr uint16_t kTransferSettings = 60241;
constexpr size_t kContinuousStartedByte = 1;

// The order matters: CheckErrorCode reports the first proxy with an error, and the setting and
// history publishing only look whether that one is the printer. With the printer behind another
// channel, that channel's error would hide the printer's.
constexpr QZ_DEVICE_LogicalType_E kProxyOrder[] = {
    QZ_DEVICE_LOGICAL_PRINTER,      QZ_DEVICE_LOGICAL_USB_STORAGE, QZ_DEVICE_LOGICAL_DROP_TO_CURSOR,
    QZ_DEVICE_LOGICAL_HOST_COMMAND, QZ_DEVICE_LOGICAL_FILE_SHARE,  QZ_DEVICE_LOGICAL_PC_DIRECT,
};

// Not owned: whoever sets the sinks keeps them alive until they are replaced. With null, Report,
// Beep and Finish go to the real key control, peripherals and application.
std::atomic<PUB_PublishSinks_I*> g_sinks{nullptr};
std::mutex g_factoryMutex;
PUB_PublishManage_C::ProxyFactory g_factory;

// Reads as 0 when the data can't be fetched or is too short, so both flags built on it then count
// as off. Offset 12, for example, needs a length of at least 13.
uint8_t UserDataByte(uint16_t id, size_t offset) {
  auto value = std::make_unique<BALTypes>();
  uint32_t length = 0;
  if (!UTL_DataOwner_C::Instance()->GetUserDataOrDefault(id, *value, length) || offset >= length) return 0;
  return value->bytes[offset];
}

// Record types whose member points into a list of the application.
const void* ListReference(PUB_PublishType_E type, const PUB_FormatUnion& record) {
  // A null result means there is no list to keep alive, either because the type has none or
  // because its pointer is null; such a record may be published without an owner.
  switch (type) {
    case PUB_TYPE_BASIC_RESULT:
    case PUB_TYPE_PIECE_RESULT:
    case PUB_TYPE_CHECK_RESULT:
    case PUB_TYPE_DYNAMIC_RESULT:
    case PUB_TYPE_BACK_WEIGHING_RESULT:
    case PUB_TYPE_DENSITY_RESULT:
    case PUB_TYPE_DIFFERENTIAL_RESULT:
      return record.applicationResult.samples;
    case PUB_TYPE_TOTALING_RESULT:
      return record.totalingResult.samples;
    case PUB_TYPE_FORMULATION_RESULT:
      return record.formulationResult.components;
    default:
      return nullptr;
  }
}

}  // namespace

PUB_PublishManage_C* PUB_PublishManage_C::Instance() {
  static PUB_PublishManage_C instance;
  return &instance;
}

void PUB_PublishManage_C::SetProxyFactory(ProxyFactory factory) {
  std::lock_guard<std::mutex> lock(g_factoryMutex);
  g_factory = std::move(factory);
}

void PUB_PublishManage_C::SetSinks(PUB_PublishSinks_I* sinks) { g_sinks.store(sinks); }

void PUB_PublishManage_C::Init() {
  // Makes a second Init possible: the old proxies are unsubscribed and shut down before new ones
  // are built.
  Release();
  ProxyFactory factory;
  {
    // The factory is copied out so that it runs without the lock; a factory that called
    // SetProxyFactory would otherwise block on itself.
    std::lock_guard<std::mutex> lock(g_factoryMutex);
    factory = g_factory;
  }
  std::vector<ProxyPtr> proxies;
  for (QZ_DEVICE_LogicalType_E type : kProxyOrder) {
    ProxyPtr proxy = factory ? factory(type) : nullptr;
    if (!proxy) proxy = std::make_shared<PUB_AbsentProxy_C>(type);
    proxy->Init();
    proxies.push_back(std::move(proxy));
  }
  {
    std::lock_guard<std::mutex> lock(m_listMutex);
    m_lastType = {};
    m_lastRecord = PUB_FormatUnion{};
    m_lastOwner.reset();
    m_inPublishing.clear();
    m_errors.clear();
    m_info = {};
    m_offering = false;
    m_endedWhileOffering = false;
  }
  m_proxies = std::move(proxies);
  // Subscribing comes last, so a connection event finds the complete proxy list and freshly reset
  // state.
  SYS_ConnectionMngr_C::Instance()->Subscribe(this);
  m_subscribed = true;
}

// Harmless before the first Init, when nothing is subscribed and the list is empty. Unsubscribing
// comes first so that no new connection event is directed at proxies that are shutting down.
// Shutdown runs without m_listMutex, because a done arriving from a worker at that moment needs
// this lock in pulishIsDone.
void PUB_PublishManage_C::Release() {
  if (m_subscribed) {
    SYS_ConnectionMngr_C::Instance()->Unsubscribe(this);
    m_subscribed = false;
  }
  // The workers stop while the proxies are still there.
  for (const auto& proxy : m_proxies) proxy->Shutdown();
  {
    std::lock_guard<std::mutex> lock(m_listMutex);
    m_inPublishing.clear();
    m_errors.clear();
    m_lastOwner.reset();
  }
  // The proxy list is not under m_listMutex. It changes only here and in Init, so neither may
  // overlap with a publish, a done or a connection event on another thread.
  m_proxies.clear();
}

// ---------------------------------------------------------------- cycles

void PUB_PublishManage_C::BeginOffers() {
  // Errors and channels left from an earlier cycle are dropped here, so they can't decide how the
  // new one ends. While m_offering is set, pulishIsDone only takes notes and leaves the end to
  // EndOffers.
  std::lock_guard<std::mutex> lock(m_listMutex);
  m_inPublishing.clear();
  m_errors.clear();
  m_offering = true;
  m_endedWhileOffering = false;
}

bool PUB_PublishManage_C::Offer(const ProxyPtr& proxy, PUB_PublishType_E type, const PUB_FormatUnion& record,
                                const PUB_RecordOwner& owner, bool track) {
  // The proxy enters the list before it gets the data, since it may be done before PublishData
  // returns. Entered afterwards, it would miss its own done and the cycle would never end.
  if (track) {
    std::lock_guard<std::mutex> lock(m_listMutex);
    m_inPublishing.push_back(proxy);
  }
  // Called without the lock, because a proxy that reports its done from inside this call comes
  // back through pulishIsDone, which locks the same mutex.
  const bool accepted = proxy->PublishData(type, record, owner);
  if (track && !accepted) {
    std::lock_guard<std::mutex> lock(m_listMutex);
    // Unless a done of this proxy took it out meanwhile.
    for (auto it = m_inPublishing.begin(); it != m_inPublishing.end(); ++it)
      if (*it == proxy) {
        m_inPublishing.erase(it);
        break;
      }
  }
  return accepted;
}

bool PUB_PublishManage_C::EndOffers() {
  std::lock_guard<std::mutex> lock(m_listMutex);
  m_offering = false;
  // True only if a done came during the offers and no channel is left, in which case the caller
  // must end the cycle. If the printer is done during the offers while USB storage still works,
  // this gives false and the later done of USB storage ends it. Clearing m_offering and testing
  // the list under one lock lets exactly one side do so.
  return m_endedWhileOffering && m_inPublishing.empty();
}

BalanceInterface::PublishInfo_ST PUB_PublishManage_C::InfoOf(PUB_PublishType_E type, const PUB_FormatUnion& record,
                                                             bool resultNumbers) {
  BalanceInterface::PublishInfo_ST info{};
  info.publishType = type;
  if (resultNumbers) {
    // Formulation has its own counter. The other result types listed below are read through the
    // first two bytes of the record, which relies on their layouts starting with a 16-bit number.
    // Types outside the list keep number 0.
    if (type == PUB_TYPE_FORMULATION_RESULT) {
      info.number = record.formulationResult.componentCount;
    } else if ((type >= PUB_TYPE_BASIC_RESULT && type <= PUB_TYPE_DENSITY_RESULT) || type == PUB_TYPE_TOTALING_RESULT ||
               type == PUB_TYPE_DIFFERENTIAL_RESULT) {
      uint16_t first = 0;
      // Copied bytewise rather than through a cast pointer, which avoids alignment and aliasing
      // trouble.
      std::memcpy(&first, record.bytes, sizeof first);
      info.number = first;
    }
  }
  return info;
}

// Settles a round of offers. If a channel accepted, the info is filled in, the start event raised
// and, where the channels are already done, the cycle ended at once. If none accepted, the cycle
// is closed as not done.
void PUB_PublishManage_C::AfterOffers(bool accepted, PUB_PublishType_E type, const PUB_FormatUnion& record,
                                      bool resultNumbers) {
  if (accepted) {
    {
      std::lock_guard<std::mutex> lock(m_listMutex);
      // InfoOf returns a fresh structure with application type 0, so the present value is carried
      // over; only routine tests and adjustments replace it.
      const uint32_t applicationType = m_info.applicationType;
      m_info = InfoOf(type, record, resultNumbers);
      m_info.applicationType = applicationType;
      if (type == PUB_TYPE_ROUTINE_TEST_RESULT) {
        const uint32_t kind = record.routineTestResult.kind;
        // Kind 1 gives 31, kinds 2 and 3 give 30, and any other value, such as 0 or 4, gives 29.
        m_info.applicationType = kind == 1 ? 31 : (kind == 2 || kind == 3) ? 30 : 29;
      } else if (type == PUB_TYPE_ADJUSTMENT_RESULT) {
        m_info.applicationType = record.adjustmentResult.kind == 1 ? 41 : 40;
      }
    }
    // Still offering: a channel done by now leaves the end of its cycle to the offers, so
    // the end never comes before the start.
    Event(kEventStarted);
  }
  // Needed on the refusing path too, since otherwise m_offering would stay set.
  const bool endedMeanwhile = EndOffers();
  if (accepted) {
    if (endedMeanwhile) {
      bool errors = false;
      {
        // The error list is read under the lock but EndCycle is called after it, because the
        // listeners it reaches may ask for IsInPublishing or GetPublishInfo, which take the same
        // lock.
        std::lock_guard<std::mutex> lock(m_listMutex);
        errors = !m_errors.empty();
      }
      EndCycle(errors);
    }
    return;
  }
  {
    std::lock_guard<std::mutex> lock(m_listMutex);
    m_info = {};
  }
  // The over event goes out although no start was raised, and the key report answers the begin
  // report of the caller. There is no beep, unlike at the end of an accepted cycle.
  Event(kEventOver);
  Finish();
  Report(K_PROCESS_NOT_DONE);
}

// Has to be called without m_listMutex and once per cycle. The problem event follows the over
// event, so a listener that clears its publishing display on the one still shows the problem of
// the other.
void PUB_PublishManage_C::EndCycle(bool errors) {
  Event(kEventOver);
  Beep();
  if (errors) Event(kEventProblem);
  Finish();
  Report(K_PROCESS_DONE);
}

void PUB_PublishManage_C::PublishFormatResultData(PUB_PublishType_E type, const PUB_FormatUnion& record,
                                                  PUB_RecordOwner owner) {
  if (!CommunicationOn()) {
    // Nothing goes out, but the application leaves its publishing state only here.
    Finish();
    return;
  }
  // The list is read after this call has returned, by the channels and by a later retry, so a bare
  // pointer without something that keeps it alive is refused.
  if (ListReference(type, record) != nullptr && !owner) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "type %d: a list without its owner is not published",
                      static_cast<int>(type));
    Finish();
    return;
  }
  Report(K_PROCESS_BEGIN);
  BeginOffers();
  {
    // Kept for RetryPublishData. Copying the record copies just the pointer to a list, so the
    // owner is stored along with it to keep that list valid until the next result, Init or
    // Release.
    std::lock_guard<std::mutex> lock(m_listMutex);
    m_lastType = type;
    m_lastRecord = record;
    m_lastOwner = owner;
  }
  bool accepted = false;
  // Offer stands left of the || on purpose: the other way round, the first channel to accept would
  // keep all later ones from being offered the record.
  for (const auto& proxy : m_proxies) accepted = Offer(proxy, type, record, owner, true) || accepted;
  AfterOffers(accepted, type, record, true);

  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "PublishFormatResultData start checkerror...");
  QZ_DEVICE_LogicalType_E errorType{};
  QZ_Publish_ErrorCode_E code{};
  // Looks at the standing error of every proxy, including one that refused the record, so a
  // problem shows even when another channel accepted.
  if (CheckErrorCode(errorType, code)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO,
                      "PublishFormatResultData there is error logical_type:%d error_code:%d",
                      static_cast<int>(errorType), static_cast<int>(code));
    Event(kEventProblem);
  }
}

void PUB_PublishManage_C::PublishSettingData(PUB_PublishType_E type) {
  if (!PUB_IsValidPublishType(type)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "type is invalid, type: %d", static_cast<int>(type));
    Utilities::printCurrentStackTrace();
    return;
  }
  BeginOffers();
  Report(K_PROCESS_BEGIN);
  const PUB_FormatUnion empty;
  bool accepted = false;
  for (const auto& proxy : m_proxies) {
    const bool printer = proxy->GetLogicType() == QZ_DEVICE_LOGICAL_PRINTER;
    // The other channels get the setting data too but are not tracked, so the cycle neither waits
    // for them nor counts their acceptance. If only USB storage takes it, the cycle still ends as
    // not done.
    const bool taken = Offer(proxy, type, empty, {}, printer);
    accepted = (printer && taken) || accepted;
  }
  AfterOffers(accepted, type, empty, false);
  QZ_DEVICE_LogicalType_E errorType{};
  QZ_Publish_ErrorCode_E code{};
  // Errors of the other channels stay silent here, as they have no part in this cycle.
  if (CheckErrorCode(errorType, code) && errorType == QZ_DEVICE_LOGICAL_PRINTER) Event(kEventProblem);
}

void PUB_PublishManage_C::PublishHistoryData(PUB_PublishType_E type, const CFG_HistoryFilter_ST* filter) {
  PUB_FormatUnion record;
  PUB_RecordOwner owner;
  // Without a filter the record stays as constructed and needs no owner.
  if (filter != nullptr) {
    record.historyFilter.filterType = filter->kind;
    record.historyFilter.rangeStart = filter->first;
    record.historyFilter.rangeEnd = filter->last;
    record.historyFilter.userNameCount = static_cast<uint32_t>(filter->users.size());
    if (!filter->users.empty()) {
      // The printout reads the names long after the caller's filter may have changed.
      auto users = std::make_shared<const std::vector<std::string>>(filter->users);
      // The pointer has to be taken before the move, which leaves users empty. The vector itself
      // doesn't move, so the record's pointer stays good for as long as a copy of owner exists.
      record.historyFilter.userNames = users.get();
      owner = std::move(users);
    }
  }
  Report(K_PROCESS_BEGIN);
  // History goes to the printer alone and isn't stored as the last record, so a retry doesn't
  // repeat it.
  BeginOffers();
  bool accepted = false;
  for (const auto& proxy : m_proxies)
    if (proxy->GetLogicType() == QZ_DEVICE_LOGICAL_PRINTER)
      accepted = Offer(proxy, type, record, owner, true) || accepted;
  AfterOffers(accepted, type, record, false);
  QZ_DEVICE_LogicalType_E errorType{};
  QZ_Publish_ErrorCode_E code{};
  if (CheckErrorCode(errorType, code) && errorType == QZ_DEVICE_LOGICAL_PRINTER) Event(kEventProblem);
}

void PUB_PublishManage_C::pulishIsDone(QZ_DEVICE_LogicalType_E type) {
  // One proxy per type: the one in the list is the first of that type. Its error is
  // read before the list lock is taken.
  const ProxyPtr proxy = FirstOfType(type);
  // Without a proxy of that type there can be no channel to take out.
  if (!proxy) return;
  const bool failed = proxy->GetErrorCode() != QZ_PUBLISH_ERROR_NONE;
  bool errors = false;
  {
    std::lock_guard<std::mutex> lock(m_listMutex);
    auto it = m_inPublishing.begin();
    while (it != m_inPublishing.end() && *it != proxy) ++it;
    // A second done for the same channel, or one after CancelPublish, finds no entry and has no
    // effect, so the end isn't announced twice.
    if (it == m_inPublishing.end()) return;
    m_inPublishing.erase(it);
    // Noted before the offering check, so that an error from a channel done during the offers
    // still reaches the end of the cycle in AfterOffers.
    if (failed) m_errors.push_back(proxy);
    // While offering, a channel offered later is in the list until it refuses: the end
    // of the offers settles the cycle.
    if (m_offering) {
      m_endedWhileOffering = true;
      return;
    }
    // Other channels are still working; the last of them ends the cycle.
    if (!m_inPublishing.empty()) return;
    errors = !m_errors.empty();
  }
  EndCycle(errors);
}

void PUB_PublishManage_C::CancelPublish() {
  std::list<ProxyPtr> publishing;
  {
    std::lock_guard<std::mutex> lock(m_listMutex);
    // The list is emptied before the queues are. A done that EmptyQueue may set off then finds
    // nothing to take out and can't end the cycle a second time, and the proxies are called
    // without the lock.
    publishing.swap(m_inPublishing);
    m_errors.clear();
  }
  for (const auto& proxy : publishing) proxy->EmptyQueue();
  Event(kEventOver);
  Finish();
  Beep();
}

void PUB_PublishManage_C::CancelPublishByLogicalType(QZ_DEVICE_LogicalType_E type) {
  // Usually a cancelled channel is treated like one that is done, its error included. Only the
  // host command channel with continuous output started takes the separate way below.
  if (type != QZ_DEVICE_LOGICAL_HOST_COMMAND || !ContinuousOutputStarted()) {
    pulishIsDone(type);
    return;
  }
  {
    std::lock_guard<std::mutex> lock(m_listMutex);
    auto it = m_inPublishing.begin();
    while (it != m_inPublishing.end() && (*it)->GetLogicType() != type) ++it;
    if (it == m_inPublishing.end()) return;
    // Here the channel's error is not looked at and errors of other channels are not announced: if
    // this was the last channel, the cycle ends without a problem event.
    m_inPublishing.erase(it);
    if (!m_inPublishing.empty()) return;
  }
  Event(kEventOver);
  Beep();
  Finish();
  Report(K_PROCESS_DONE);
}

// The old error is cleared before the retry, since RetryPublishData would otherwise see it on the
// proxy and raise the problem again. The result is true whatever the retry achieves.
bool PUB_PublishManage_C::RetryTriggerPublishProblemEvent(QZ_DEVICE_LogicalType_E type) {
  (void)CleanError(type);
  PUB_PublishType_E lastType{};
  {
    std::lock_guard<std::mutex> lock(m_listMutex);
    lastType = m_lastType;
  }
  RetryPublishData(lastType, type);
  return true;
}

// Sends the stored last record, with its owner, to the channels of one logical type; the type
// argument doesn't select the record. The publish info is left as it was.
void PUB_PublishManage_C::RetryPublishData(PUB_PublishType_E type, QZ_DEVICE_LogicalType_E logicalType) {
  PUB_FormatUnion record;
  PUB_RecordOwner owner;
  {
    std::lock_guard<std::mutex> lock(m_listMutex);
    record = m_lastRecord;
    owner = m_lastOwner;
  }
  BeginOffers();
  bool accepted = false;
  bool problem = false;
  for (const auto& proxy : m_proxies) {
    if (proxy->GetLogicType() != logicalType) continue;
    // Comes before the offer, so the flush can't touch what the retry itself writes.
    DEV_CommDeviceMngr_C::Instance()->FlushWriteBuffer(proxy->GetConnectionId());
    if (!Offer(proxy, type, record, owner, true)) continue;
    accepted = true;
    problem = problem || proxy->GetErrorCode() != QZ_PUBLISH_ERROR_NONE;
  }
  if (accepted) Event(kEventStarted);  // before the offers end, as above
  const bool ended = EndOffers();
  // A refused retry raises no event and no key report; only the offering state has been closed
  // again.
  if (!accepted) return;
  // An error already present right after acceptance is announced now, without waiting for the
  // channel's done.
  if (problem) Event(kEventProblem);
  if (ended) {
    bool errors = false;
    {
      std::lock_guard<std::mutex> lock(m_listMutex);
      errors = !m_errors.empty();
    }
    EndCycle(errors);
  }
}

// ---------------------------------------------------------------- errors and state

bool PUB_PublishManage_C::CheckErrorCode(QZ_DEVICE_LogicalType_E& type, QZ_Publish_ErrorCode_E& code) {
  // The search stops at the first proxy with an error, so type and code describe one channel even
  // if several have failed. Without an error both outputs are set to their NONE values rather than
  // left untouched.
  for (const auto& proxy : m_proxies) {
    const QZ_Publish_ErrorCode_E error = proxy->GetErrorCode();
    if (error == QZ_PUBLISH_ERROR_NONE) continue;
    type = proxy->GetLogicType();
    code = error;
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Publish error code logical_type:%d error_code:%d",
                      static_cast<int>(type), static_cast<int>(code));
    return true;
  }
  type = QZ_DEVICE_LOGICAL_NONE;
  code = QZ_PUBLISH_ERROR_NONE;
  return false;
}

bool PUB_PublishManage_C::CleanError(QZ_DEVICE_LogicalType_E& type) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_RECD, "Check proxy list %u:", static_cast<unsigned>(m_proxies.size()));
  if (ProxyPtr proxy = FirstOfType(type)) {
    (void)proxy->CleanErrorCode();
    return true;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "proxy is NOT exist.");
  return false;
}

bool PUB_PublishManage_C::TriggerPublishProblemEvent() {
  QZ_DEVICE_LogicalType_E type{};
  QZ_Publish_ErrorCode_E code{};
  if (CheckErrorCode(type, code)) Event(kEventProblem);
  return true;
}

bool PUB_PublishManage_C::CheckPrintError() {
  const ProxyPtr printer = FirstOfType(QZ_DEVICE_LOGICAL_PRINTER);
  return printer && printer->GetErrorCode() != QZ_PUBLISH_ERROR_NONE;
}

bool PUB_PublishManage_C::IsInPublishing() {
  std::lock_guard<std::mutex> lock(m_listMutex);
  return !m_inPublishing.empty();
}

// The first proxy with this connection type decides; further ones with the same type are not
// asked.
bool PUB_PublishManage_C::IsChannelBusy(QZ_DEVICE_Type_E type) {
  for (const auto& proxy : m_proxies)
    if (proxy->GetConnectionType() == type) return proxy->IsPublishing();
  return false;
}

// True from Init to Release whether or not anything is connected, because absent channels have
// proxies as well.
bool PUB_PublishManage_C::IsCommunicationValid() { return !m_proxies.empty(); }

// Asks the proxies of all channels, not just the printer's.
bool PUB_PublishManage_C::HasValidPrintChannel() {
  for (const auto& proxy : m_proxies)
    if (proxy->IsValidProxy()) return true;
  return false;
}

void PUB_PublishManage_C::GetPublishInfo(BalanceInterface::PublishInfo_ST& info) {
  std::lock_guard<std::mutex> lock(m_listMutex);
  info = m_info;
}

// Availability is what the proxy says about itself now, while isExist asks whether a device or
// service setting is there. A channel can therefore exist without being available.
bool PUB_PublishManage_C::isAvailable(QZ_DEVICE_LogicalType_E type) {
  const ProxyPtr proxy = FirstOfType(type);
  return proxy && proxy->IsValidProxy();
}

bool PUB_PublishManage_C::isPrinterAvailable() { return isAvailable(QZ_DEVICE_LOGICAL_PRINTER); }

// Any storage other than USB is taken for the file share here, whereas isStorageExist answers
// false for an unknown one.
bool PUB_PublishManage_C::isStorageAvailable(BAL_PublishExportStorage_E storage) {
  return isAvailable(storage == BAL_EXPORT_STORAGE_USB ? QZ_DEVICE_LOGICAL_USB_STORAGE : QZ_DEVICE_LOGICAL_FILE_SHARE);
}

bool PUB_PublishManage_C::isServiceAvailable(BAL_PublishTransferServiceType_E service) {
  switch (service) {
    case BAL_TRANSFER_DROP_TO_CURSOR:
      return isAvailable(QZ_DEVICE_LOGICAL_DROP_TO_CURSOR);
    case BAL_TRANSFER_HOST_COMMAND:
      return isAvailable(QZ_DEVICE_LOGICAL_HOST_COMMAND);
    default:
      return isAvailable(QZ_DEVICE_LOGICAL_PC_DIRECT);
  }
}

bool PUB_PublishManage_C::isExist(QZ_DEVICE_LogicalType_E type) {
  auto* devices = SYS_DeviceManager_C::Instance();
  switch (type) {
    case QZ_DEVICE_LOGICAL_PRINTER:
      return devices->findDeviceSetting(CFG_DEVICE_PRINTER);
    case QZ_DEVICE_LOGICAL_USB_STORAGE:
      return devices->findDeviceSetting(CFG_DEVICE_USB_STORAGE);
    case QZ_DEVICE_LOGICAL_DROP_TO_CURSOR:
      return devices->findServiceSetting(CFG_SERVICE_DROP_TO_CURSOR);
    case QZ_DEVICE_LOGICAL_HOST_COMMAND:
      return devices->findServiceSetting(CFG_SERVICE_KVEL);
    case QZ_DEVICE_LOGICAL_FILE_SHARE:
      return devices->findServiceSetting(CFG_SERVICE_FILE_SHARE);
    case QZ_DEVICE_LOGICAL_PC_DIRECT:
      return devices->findServiceSetting(CFG_SERVICE_TROVANELLE);
    default:
      return false;
  }
}

bool PUB_PublishManage_C::isPrinterExist() {
  return SYS_DeviceManager_C::Instance()->findDeviceSetting(CFG_DEVICE_PRINTER);
}

bool PUB_PublishManage_C::isStorageExist(BAL_PublishExportStorage_E storage) {
  if (storage == BAL_EXPORT_STORAGE_USB)
    return SYS_DeviceManager_C::Instance()->findDeviceSetting(CFG_DEVICE_USB_STORAGE);
  if (storage == BAL_EXPORT_STORAGE_FILE_SHARE)
    return SYS_DeviceManager_C::Instance()->findServiceSetting(CFG_SERVICE_FILE_SHARE);
  return false;
}

bool PUB_PublishManage_C::isServiceExist(BAL_PublishTransferServiceType_E service) {
  switch (service) {
    case BAL_TRANSFER_DROP_TO_CURSOR:
      return SYS_DeviceManager_C::Instance()->findServiceSetting(CFG_SERVICE_DROP_TO_CURSOR);
    case BAL_TRANSFER_HOST_COMMAND:
      return SYS_DeviceManager_C::Instance()->findServiceSetting(CFG_SERVICE_KVEL);
    case BAL_TRANSFER_PC_SOFTWARE:
      return SYS_DeviceManager_C::Instance()->findServiceSetting(CFG_SERVICE_TROVANELLE);
    default:
      return false;
  }
}

std::string PUB_PublishManage_C::getDeviceTypeName(QZ_DEVICE_LogicalType_E type) {
  // Works on the plain number, so values the enumeration doesn't name can be passed as well; 0 and
  // 9, for instance, give "Unknown".
  switch (static_cast<int>(type)) {
    case 1:
      return "Printer";
    case 2:
      return "USB Storage";
    case 3:
      return "Drop to cursor";
    case 4:
      return "QZ KVEL";
    case 5:
      return "File server";
    case 6:
      return "Trovanelle";
    case 7:
      return "Second display";
    case 8:
      return "Debug";
    default:
      return "Unknown";
  }
}

void PUB_PublishManage_C::doEnableAllProxyTimer(bool enable) {
  for (const auto& proxy : m_proxies) {
    if (!proxy) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "PUB_PublishManage_C::doEnableAllProxyTimer,  nullptr.");
      continue;
    }
    proxy->doEnableProxyTimer(enable);
  }
}

// ---------------------------------------------------------------- connection events

void PUB_PublishManage_C::On_ConnectionCreated(int id, QZ_DEVICE_LogicalType_E logicalType, QZ_DEVICE_Type_E type) {
  if (logicalType == QZ_DEVICE_LOGICAL_DEBUG) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Connecttion Create: debug channel, skip");
    return;
  }
  // Types up to 9 pass this check, but one without a proxy, such as the 7 that getDeviceTypeName
  // calls "Second display", still ends at the warning below.
  if (logicalType > 9) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Connecttion Create: error channel, skip");
    return;
  }
  if (logicalType == QZ_DEVICE_LOGICAL_HOST_COMMAND &&
      SYS_ConnectionMngr_C::Instance()->getServiceByConnectionId(id) == CFG_SERVICE_PIVE) {
    // The service tool's channels share the host command type; publishing stays on the
    // KVEL service's channel. Their destroy finds no proxy holding them.
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Connecttion Create: service tool channel, skip");
    return;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO,
                    "Connecttion Create: handler=%d channelType=%d deviceConectionType=%d", id,
                    static_cast<int>(logicalType), static_cast<int>(type));
  if (ProxyPtr proxy = FirstOfType(logicalType)) {
    proxy->On_ProxyCreated(id, type);
    return;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "proxy is NOT exist.");
}

void PUB_PublishManage_C::On_ConnectionConnected(int id, QZ_DEVICE_Type_E type) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Connecttion connected: handler=%d deviceConectionType=%d", id,
                    static_cast<int>(type));
  for (const auto& proxy : m_proxies) {
    // Matched by connection id, which the proxy was given at creation, because this event carries
    // no logical type. The connection type must agree as well, or the proxy isn't told.
    if (proxy->GetConnectionId() != id) continue;
    if (proxy->GetConnectionType() == type)
      proxy->On_ProxyConnected();
    else
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "proxy connection is wrong.");
    return;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "proxy is NOT exist.");
}

void PUB_PublishManage_C::On_ConnectionDestroyed(int id, QZ_DEVICE_LogicalType_E logicalType, QZ_DEVICE_Type_E type) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO,
                    "Connecttion destroy: handler=%d channelType=%d deviceConectionType=%d", id,
                    static_cast<int>(logicalType), static_cast<int>(type));
  ProxyPtr holder;
  for (const auto& proxy : m_proxies)
    if (proxy->GetConnectionId() == id) {
      holder = proxy;
      break;
    }
  if (!holder) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Service is NOT exist.");
    return;
  }
  // Both types have to fit the proxy holding the id; on a mismatch the proxy keeps its connection
  // and no problem is raised.
  if (holder->GetLogicType() != logicalType || holder->GetConnectionType() != type) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "proxy connection is wrong.");
    return;
  }
  holder->On_ProxyDestroyed();
  QZ_DEVICE_LogicalType_E errorType{};
  QZ_Publish_ErrorCode_E code{};
  // Checked after the proxy has handled the loss, so an error it sets in doing so is seen. A file
  // share error is not announced from here.
  if (CheckErrorCode(errorType, code) && errorType != QZ_DEVICE_LOGICAL_FILE_SHARE) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO,
                      "When connection destroyed CheckError and report publish Problem");
    Event(kEventProblem);
  }
}

// ---------------------------------------------------------------- helpers

PUB_PublishManage_C::ProxyPtr PUB_PublishManage_C::FirstOfType(QZ_DEVICE_LogicalType_E type) const {
  for (const auto& proxy : m_proxies)
    if (proxy->GetLogicType() == type) return proxy;
  return nullptr;
}

void PUB_PublishManage_C::Event(uint32_t event) {
  BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->OnBalanceEvent(event);
}

void PUB_PublishManage_C::Report(int32_t process) {
  if (PUB_PublishSinks_I* sinks = g_sinks.load()) return sinks->KeyReport(process);
  SYS_KeyControlMngr_C::GetInstance()->On_FunctionProcess(process, K_FUNCTION_PRINT, 5);
}

void PUB_PublishManage_C::Beep() {
  if (PUB_PublishSinks_I* sinks = g_sinks.load()) return sinks->Beep();
  (void)SYS_PeripheralMngr_C::Instance()->beepOnFeedback();
}

void PUB_PublishManage_C::Finish() {
  if (PUB_PublishSinks_I* sinks = g_sinks.load()) return sinks->PublishFinish();
  // Without a registered application port there is nobody to tell and the call does nothing.
  if (SYS_ApplicationPort_I* application = SYS_BusinessPorts::Application()) application->PublishFinish();
}

bool PUB_PublishManage_C::CommunicationOn() { return UserDataByte(kGeneralSettings, kCommunicationByte) != 0; }

bool PUB_PublishManage_C::ContinuousOutputStarted() {
  return UserDataByte(kTransferSettings, kContinuousStartedByte) != 0;
}

}  // namespace BalanceBusiness
