/*
 * Takes publish requests on the caller's thread and sends them from the queue's worker.
 * PublishData filters by switch, service, type and running application before it pushes an entry;
 * Write then builds a network document or printout lines, depending on the stored interface mode.
 * Both sides share the atomic mode and status, and GetErrorCode and CleanErrorCode work from that
 * status and the queue. Starting the worker is requested at connect and again after an accepted
 * publish; Release stops the queue.
 */
#include "balance/publish/transfer/PUB_TrovanelleProxy.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "balance/applications/applicationbase/APP_ApplicationTypes.h"
#include "balance/publish/PUB_PublishManage.h"
#include "balance/publish/formatter/qtv/PUB_QtvSeriesReader.h"
#include "balance/publish/formatter/qtv/PUB_TrovanelleFormatApplication.h"
#include "balance/publish/formatter/qtv/PUB_XmlFormatter_QTV_Network.h"
#include "balance/publish/transfer/PUB_DropToCursorFormatApplication.h"
#include "balance/publish/transfer/PUB_TransferSettings.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/device/SYS_DeviceSettings.h"
#include "balance/system/device/SYS_TrovanelleNetMngr.h"
#include "balance/utils/UTL_DataOwner.h"
#include "device/communication/DEV_CommDeviceMngr.h"
#include "system/SYS_Debug.h"
#include "system/exception/SYS_Exception.h"

namespace BalanceBusiness {
namespace {

using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_WARN;

constexpr const char* kSrc = "source/lib-business/src/balance/publish/transfer/PUB_TrovanelleProxy";
constexpr uint16_t kTransferSettings = 60241;
constexpr uint16_t kHostServices = 50110;
constexpr uint32_t kPcSoftwareService = 4;
constexpr unsigned kTransferException = 15;
constexpr unsigned kPcSoftwareSub = 3;
constexpr size_t kSeriesOn = 143;

// The text goes in as an argument of "%s", so a percent sign in it is not read as a format. The
// line is the caller's, passed as __LINE__.
void Log(int line, Utilities::SYS_DEBUG_Level_E level, const char* text) {
  SYS_DEBUG_Message(kSrc, line, level, "%s", text);
}

void Post() { (void)PlatformCore::SYS_Exception_C::Instance()->PostException(kTransferException, kPcSoftwareSub); }

// Unreadable settings give 0, which differs from kInterfaceNetwork (2), so the channel then
// follows the serial rules.
int32_t ReadInterfaceMode() {
  auto record = std::make_unique<BALTypes>();
  uint32_t len = 0;
  if (!UTL_DataOwner_C::Instance()->GetUserDataOrDefault(kHostServices, *record, len)) return 0;
  return SYS_DecodeServiceSettings(record->bytes, len).trovanelle.interfaceType;
}

// The settings record whose series switch keeps an application's samples from the PC.
uint16_t SeriesSettings(uint32_t application) {
  // 0 means the application has no such record; IsQtvPublishEnableByWeighingSetting then holds its
  // samples back.
  switch (application) {
    case APP_TYPE_DYNAMIC_WEIGHING:
      return 61107;
    case APP_TYPE_DENSITY:
      return 61109;
    case APP_TYPE_CHECK_WEIGHING:
      return 61100;
    case APP_TYPE_BACK_WEIGHING:
      return 61111;
    default:
      return 0;
  }
}

// PublishData wraps the owner of exactly these types in a SeriesOwner, and Write casts the owner
// back on the strength of the same test. Both must go on using this one function, or the cast
// would read a foreign object.
bool IsSeriesResult(uint32_t type) {
  return type == PUB_TYPE_FORMULATION_RESULT || type == PUB_TYPE_TOTALING_RESULT ||
         type == PUB_TYPE_DIFFERENTIAL_RESULT;
}

// What the entry of a series result carries: the record's own references (a sample
// list) and the series as the store had it when the result was published.
struct SeriesOwner {
  // The wrapper takes the place of the publisher's owner in the entry, so it has to carry that
  // owner along to keep the referenced data alive.
  PUB_RecordOwner record;
  std::shared_ptr<const PUB_QtvSeriesSnapshot_C> snapshot;
};

}  // namespace

PUB_TrovanelleProxy_C::PUB_TrovanelleProxy_C(PUB_PublishQueue_C::Done done)
    : m_queue(
          "QTV server proxy", PlatformCore::QZ_DEVICE_LOGICAL_PC_DIRECT,
          [this](const PUB_PublishQueue_C::Entry& entry) { Write(entry); }, {},
          [done = std::move(done)](PlatformCore::QZ_DEVICE_LogicalType_E type) {
            Log(__LINE__, SYS_DEBUG_INFO, "QTV server proxy pulishIsDone()");
            // A callback given to the constructor replaces the publish manager's notification; the
            // two are not both called.
            if (done)
              done(type);
            else
              PUB_PublishManage_C::Instance()->pulishIsDone(type);
          }) {}

// The queue is stopped while the members that Write uses still exist.
PUB_TrovanelleProxy_C::~PUB_TrovanelleProxy_C() { Release(); }

void PUB_TrovanelleProxy_C::Init() {
  PUB_BaseProxy_C::Init();
  UpdateBehavior();
  SetProxyPublish(4);
  // Holds until a publish reads the configured mode; before that, the serial rules apply.
  m_interfaceMode.store(0);
}

void PUB_TrovanelleProxy_C::Release() { StopTask(); }

// A failed start is only logged: PublishData still returns true for an entry it has already
// queued.
void PUB_TrovanelleProxy_C::StartTask() {
  if (!m_queue.Start()) Log(__LINE__, SYS_DEBUG_FAIL, "QTV server proxy task not started");
}

void PUB_TrovanelleProxy_C::StopTask() { m_queue.Stop(); }

void PUB_TrovanelleProxy_C::On_NVDataChange(uint16_t id) {
  // The host services record needs no reaction here, because PublishData reads the interface mode
  // from it afresh.
  if (id == kTransferSettings) UpdateBehavior();
}

void PUB_TrovanelleProxy_C::UpdateBehavior() {
  PUB_TransferSettings_ST settings;
  (void)PUB_TransferSettings_ST::Read(settings);  // unreadable: off
  // Both conditions are needed: with transfer on but another service selected, this channel stays
  // off.
  m_enabled.store(settings.transferOn && settings.service == BAL_TRANSFER_PC_SOFTWARE);
  // Whatever the status was, it becomes Idle, so an earlier Fail is no longer reported after a
  // settings change.
  m_status.store(PublishStatus_E_Idle);
}

void PUB_TrovanelleProxy_C::On_ProxyCreated(int id, PlatformCore::QZ_DEVICE_Type_E type) {
  SetConnection(id, type);
  SetState(PUB_ProxyState_E_Created);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO,
                    "PUB_TrovanelleProxy_C::On_ProxyCreated Finish connectionHandle:%d, connectionType:%d", id,
                    static_cast<int>(type));
}

// Entries still waiting from before this connection are dropped. Their number is ignored here,
// whereas CleanErrorCode posts an exception for them.
void PUB_TrovanelleProxy_C::On_ProxyConnected() {
  Log(__LINE__, SYS_DEBUG_INFO, "PUB_TrovanelleProxy_C::On_ProxyConnected");
  SetState(PUB_ProxyState_E_Connected);
  PlatformCore::DEV_CommDeviceMngr_C::Instance()->FlushWriteBuffer(GetConnectionId());
  (void)m_queue.Clear();
  StartTask();
}

void PUB_TrovanelleProxy_C::On_ProxyDestroyed() {
  Log(__LINE__, SYS_DEBUG_INFO, "PUB_TrovanelleProxy_C::On_ProxyDestroyed");
  SetState(PUB_ProxyState_E_Initialised);
  // Write recognises a lost connection by the id -1; the connection type is kept.
  SetConnection(-1, GetConnectionType());
  m_queue.Wake();
}

bool PUB_TrovanelleProxy_C::IsTaken(PUB_PublishType_E type, bool network) {
  if (!network) return type == PUB_TYPE_BASIC_SAMPLE || type == PUB_TYPE_PIECE_SAMPLE;
  switch (type) {
    case PUB_TYPE_BASIC_SAMPLE:
    case PUB_TYPE_PIECE_SAMPLE:
    case PUB_TYPE_CHECK_SAMPLE:
    case PUB_TYPE_DENSITY_SAMPLE:
    case PUB_TYPE_DYNAMIC_TRANSFER_SAMPLE:
    case PUB_TYPE_DYNAMIC_SAMPLE:
    case PUB_TYPE_BACK_WEIGHING_SAMPLE:
    case PUB_TYPE_FORMULATION_RESULT:
    case PUB_TYPE_TOTALING_RESULT:
    case PUB_TYPE_DIFFERENTIAL_RESULT: {
      // Routine-test and adjustment results get no document: they are not taken at all.
      std::string fileName;
      uint32_t application = 0;
      // DocumentOf has to come first: it supplies the application that HasBuilder is asked about,
      // and && skips the second call when there is no document.
      return PUB_TrovanelleFormatApplication_C::DocumentOf(type, 0, fileName, application) &&
             PUB_XmlFormatter_QTV_Network_C::HasBuilder(application);
    }
    default:
      return false;
  }
}

// Decides by the application running now, not by the type being published. With publishing off or
// no application running the answer is no. It uses the stored mode, so PublishData has to store
// the newly read one before calling it.
bool PUB_TrovanelleProxy_C::IsQtvPublishEnableByWeighingSetting() const {
  uint32_t application = 0;
  if (!UTL_DataOwner_C::Instance()->isPublishQtvEnable() || !SYS_BusinessPorts::RunningApplication(application))
    return false;
  if (m_interfaceMode.load() != kInterfaceNetwork)
    return application == APP_TYPE_WEIGHING || application == APP_TYPE_PIECE_COUNTING;
  switch (application) {
    case APP_TYPE_WEIGHING:
    case APP_TYPE_PIECE_COUNTING:
    case APP_TYPE_FORMULATION:
    case APP_TYPE_DIFFERENTIAL_WEIGHING:
    case APP_TYPE_TOTALING:
      return true;
    default: {
      const uint16_t id = SeriesSettings(application);
      if (id == 0) return false;
      auto record = std::make_unique<BALTypes>();
      uint32_t len = 0;
      // The switch works inversely: for dynamic weighing, record 61107 with byte 143 at 0 lets
      // samples through, and any other value holds them back. An unreadable record holds them back
      // too.
      return UTL_DataOwner_C::Instance()->GetUserDataOrDefault(id, *record, len) && record->bytes[kSeriesOn] == 0;
    }
  }
}

// False means the request was refused: channel off, type or service not accepted, or queue full.
// True does not mean sent, nor even queued, since samples held back by the application's setting
// also return true.
bool PUB_TrovanelleProxy_C::PublishData(PUB_PublishType_E type, const PUB_FormatUnion& record, PUB_RecordOwner owner) {
  if (!m_enabled.load()) {
    m_status.store(PublishStatus_E_None);
    return false;
  }
  if (!CheckPublishType(type)) return false;
  auto* devices = SYS_BusinessPorts::Device();
  if (devices == nullptr || !devices->findServiceSetting(kPcSoftwareService)) {
    Log(__LINE__, SYS_DEBUG_WARN, "not enabled, drop publish data");
    return false;
  }
  Utilities::outputConsole(SYS_DEBUG_INFO, "PublishData start");
  const int32_t mode = ReadInterfaceMode();
  m_interfaceMode.store(mode);
  if (!IsTaken(type, mode == kInterfaceNetwork)) return false;
  // Publishing before the entry is queued: the worker may send it and set its outcome
  // before this thread gets past the push, and must not be overwritten.
  const PublishStatus_E before = m_status.exchange(PublishStatus_E_Publishing);
  if (IsQtvPublishEnableByWeighingSetting()) {
    if (IsSeriesResult(type)) {
      // Read now, on the publishing thread: an application that finishes at once erases
      // its saved series before the worker gets to the document.
      auto held = std::make_shared<SeriesOwner>();
      // The publisher's owner is moved into the wrapper before the variable is reused for the
      // wrapper itself; the other order would lose it.
      held->record = std::move(owner);
      held->snapshot = PUB_QtvSeriesSnapshot_C::Take(type, PUB_QtvStoreReader_C::Instance());
      owner = std::move(held);
    }
    if (!m_queue.Push(type, record, std::move(owner))) {  // full: logged
      PublishStatus_E publishing = PublishStatus_E_Publishing;
      // Undoes the exchange only if the status is still Publishing. With Done before and a full
      // queue it returns to Done, but if the worker has meanwhile set Fail for an earlier entry,
      // that Fail stays.
      m_status.compare_exchange_strong(publishing, before);
      return false;
    }
  } else {
    m_queue.MarkPublished();
  }
  // A publish may come before On_ProxyConnected has requested the worker, or after StopTask, so
  // the start is requested here as well.
  StartTask();
  return true;
}

// Called by the queue for an entry it hands over; the outcome is left in m_status, where
// GetErrorCode finds it.
void PUB_TrovanelleProxy_C::Write(const PUB_PublishQueue_C::Entry& entry) {
  if (GetConnectionId() == -1) {
    Log(__LINE__, SYS_DEBUG_FAIL, "QTV server publish proxy connectionHandle error.");
    m_status.store(PublishStatus_E_Fail);
    return;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "formatData.type---------- = %d",
                    static_cast<int>(entry.item.type));
  if (m_interfaceMode.load() == kInterfaceNetwork) {
    // Stays null for plain samples. For a series result it is a borrowed pointer into the
    // snapshot, valid during the call below because the entry holds the owner.
    const PUB_QtvSeriesReader_I* reader = nullptr;
    if (IsSeriesResult(entry.item.type) && entry.owner)  // only this channel queues them, each with its series
      reader = std::static_pointer_cast<const SeriesOwner>(entry.owner)->snapshot.get();
    std::string text;
    const bool sent = PUB_TrovanelleFormatApplication_C::PrintingNormalWeight_Network(entry.item.record.singleSample,
                                                                                      text, entry.item, reader);
    m_status.store(sent ? PublishStatus_E_Done : PublishStatus_E_Fail);
    return;
  }
  m_status.store(PublishStatus_E_Done);
  switch (entry.item.type) {
    case PUB_TYPE_BASIC_SAMPLE:
    case PUB_TYPE_PIECE_SAMPLE: {
      std::vector<std::string> lines;
      PUB_TrovanelleFormatApplication_C::PrintingNormalWeight(entry.item.record.singleSample, lines);
      // An identification typed on the balance or set by a host may hold line ends: it
      // must not split the line or add one.
      for (const std::string& line : lines)
        (void)SendData(PUB_DropToCursorFormatApplication_C::PrintableText(line.data(), line.size()));
      break;
    }
    // Listed so that they pass without the warning below; IsTaken admits none of them in either
    // mode.
    case PUB_TYPE_SYSTEM_SETTINGS:
    case PUB_TYPE_BASIC_RESULT:
    case PUB_TYPE_PIECE_RESULT:
    case PUB_TYPE_USER_MANAGEMENT:
      break;
    default: {
      // Large enough: the fixed text takes 23 characters, a 32-bit number at most 11, and the
      // terminator one, 35 in all.
      char text[64] = {};
      std::snprintf(text, sizeof text, "fun: %s, unkonw type: %d", "run", static_cast<int>(entry.item.type));
      Utilities::outputConsole(SYS_DEBUG_WARN, text);
      break;
    }
  }
}

// The result affects only the log wording and the return value; m_status is left alone and nothing
// is retried.
bool PUB_TrovanelleProxy_C::SendData(const std::string& text) {
  const bool sent = PlatformCore::DEV_CommDeviceMngr_C::Instance()->SendDataAndEOL(GetConnectionId(), text);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO,
                    sent ? "Publish Trovanelle send data = %s" : "Publish Trovanelle send data = %s Fail!",
                    text.c_str());
  return sent;
}

// While entries wait, only reachability counts and an earlier Fail is not looked at: one waiting
// entry on a connected serial line gives no error. Once the queue is empty, a Fail is reported
// until a new publish, a settings change or CleanErrorCode replaces it. A disabled channel reports
// none.
PlatformCore::QZ_Publish_ErrorCode_E PUB_TrovanelleProxy_C::GetErrorCode() {
  if (!m_enabled.load()) return PlatformCore::QZ_PUBLISH_ERROR_NONE;
  if (m_queue.Size() != 0) {
    const bool unreachable =
        GetState() != PUB_ProxyState_E_Connected ||
        (m_interfaceMode.load() == kInterfaceNetwork && !SYS_TrovanelleNetMngr_C::Instance()->IsNodeConnected());
    return unreachable ? PlatformCore::QZ_PUBLISH_ERROR_PC_SOFTWARE : PlatformCore::QZ_PUBLISH_ERROR_NONE;
  }
  if (m_status.load() == PublishStatus_E_Fail) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "m_publishStatus == PublishStatus_E_Fail, fun: %s",
                      "GetErrorCode");
    return PlatformCore::QZ_PUBLISH_ERROR_PC_SOFTWARE;
  }
  return PlatformCore::QZ_PUBLISH_ERROR_NONE;
}

// Posts one exception for dropped entries, however many there were, and one for a recorded
// failure: three waiting entries with status Fail give two posts.
bool PUB_TrovanelleProxy_C::CleanErrorCode() {
  if (m_queue.Clear() != 0) Post();
  PublishStatus_E failed = PublishStatus_E_Fail;
  // Only a Fail is turned into Done, so a Publishing set by another thread at the same moment
  // survives. The local is needed because a mismatch writes the actual status into it.
  if (m_status.compare_exchange_strong(failed, PublishStatus_E_Done)) Post();
  return true;
}

}  // namespace BalanceBusiness
