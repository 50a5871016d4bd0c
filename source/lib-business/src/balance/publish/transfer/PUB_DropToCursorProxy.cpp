#include "balance/publish/transfer/PUB_DropToCursorProxy.h"

#include "balance/publish/PUB_PublishManage.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "device/communication/DEV_CommDeviceMngr.h"
#include "system/SYS_Debug.h"
#include "system/exception/SYS_Exception.h"

namespace BalanceBusiness {
namespace {

using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_RECD;
using Utilities::SYS_DEBUG_WARN;

constexpr const char* kSrc = "source/lib-business/src/balance/publish/transfer/PUB_DropToCursorProxy";
constexpr uint16_t kTransferSettings = 60241;
constexpr uint32_t kDropToCursorService = 1;
constexpr unsigned kTransferException = 15;
constexpr unsigned kDropToCursorSub = 1;

}  // namespace

PUB_DropToCursorProxy_C::PUB_DropToCursorProxy_C(Sender sender, PUB_PublishQueue_C::Done done)
    : m_sender(std::move(sender)),
      m_queue(
          "Drop to cursor proxy", PlatformCore::QZ_DEVICE_LOGICAL_DROP_TO_CURSOR,
          [this](const PUB_PublishQueue_C::Entry& entry) { Write(entry); },
          [this] { return GetState() == PUB_ProxyState_E_Connected && GetConnectionId() != -1; }, std::move(done)) {
  if (!m_sender) {
    m_sender = [](int connection, const std::string& text) {
      return PlatformCore::DEV_CommDeviceMngr_C::Instance()->SendData(connection, text);
    };
  }
}

PUB_DropToCursorProxy_C::~PUB_DropToCursorProxy_C() { Release(); }

void PUB_DropToCursorProxy_C::Init() {
  PUB_BaseProxy_C::Init();
  SetProxyPublish(4);
}

void PUB_DropToCursorProxy_C::Release() { StopTask(); }

void PUB_DropToCursorProxy_C::StartTask() { (void)m_queue.Start(); }

void PUB_DropToCursorProxy_C::StopTask() { m_queue.Stop(); }

void PUB_DropToCursorProxy_C::On_NVDataChange(uint16_t id) {
  if (id == kTransferSettings) UpdateBehavior();
}

void PUB_DropToCursorProxy_C::UpdateBehavior() {
  PUB_TransferSettings_ST settings;
  (void)PUB_TransferSettings_ST::Read(settings);
  {
    std::lock_guard<std::mutex> lock(m_settingsMutex);
    m_settings = settings;
  }
  m_enabled.store(settings.transferOn && settings.service == BAL_TRANSFER_DROP_TO_CURSOR);
}

bool PUB_DropToCursorProxy_C::IsTyped(PUB_PublishType_E type) {
  switch (static_cast<uint32_t>(type)) {
    case 22:
    case 23:
    case 24:
    case 26:
    case 27:
    case 28:
    case 30:
      return true;
    default:
      return false;
  }
}

bool PUB_DropToCursorProxy_C::PublishData(PUB_PublishType_E type, const PUB_FormatUnion& record,
                                          PUB_RecordOwner owner) {
  if (!CheckPublishType(type)) return false;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_RECD, "PUB_DropToCursorProxy_C::PublishData-----------");
  if (!m_enabled.load()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "DropToCursor publish disable");
    return false;
  }
  SYS_DevicePort_I* devices = SYS_BusinessPorts::Device();
  if (devices == nullptr || !devices->findServiceSetting(kDropToCursorService)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "There is no DropToCursor service setting");
    return false;
  }
  if (!IsTyped(type)) return false;
  return m_queue.Push(type, record, std::move(owner));
}

void PUB_DropToCursorProxy_C::Write(const PUB_PublishQueue_C::Entry& entry) {
  PUB_TransferSettings_ST settings;
  {
    std::lock_guard<std::mutex> lock(m_settingsMutex);
    settings = m_settings;
  }
  PUB_DropToCursorFormatApplication_C::Lines texts;
  PUB_DropToCursorFormatApplication_C::PrintingNormalWeight(entry.item.record.singleSample, settings, texts);
  // A text that fails is logged and skipped; the rest of the sample is still typed.
  for (const std::string& text : texts) (void)SendData(text);
}

bool PUB_DropToCursorProxy_C::SendData(const std::string& text) {
  const bool sent = m_sender(GetConnectionId(), text);
  SYS_DEBUG_Message(kSrc, __LINE__, sent ? SYS_DEBUG_INFO : SYS_DEBUG_WARN,
                    sent ? "Publish DropToCursor send data = %s" : "Publish DropToCursor send data = %s Fail!",
                    text.c_str());
  return sent;
}

bool PUB_DropToCursorProxy_C::DropWaiting() {
  if (m_queue.Clear() == 0) return false;
  (void)PlatformCore::SYS_Exception_C::Instance()->PostException(kTransferException, kDropToCursorSub);
  return true;
}

void PUB_DropToCursorProxy_C::EmptyQueue() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "EmptyQueue current publishQueue size:%d",
                    static_cast<int>(m_queue.Size()));
  (void)DropWaiting();
}

bool PUB_DropToCursorProxy_C::CleanErrorCode() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "CleanErrorCode current publishQueue size:%d",
                    static_cast<int>(m_queue.Size()));
  (void)DropWaiting();
  return true;
}

PlatformCore::QZ_Publish_ErrorCode_E PUB_DropToCursorProxy_C::GetErrorCode() {
  if (m_enabled.load() && m_queue.Size() > 0 && GetState() != PUB_ProxyState_E_Connected)
    return PlatformCore::QZ_PUBLISH_ERROR_DROP_TO_CURSOR;
  return PlatformCore::QZ_PUBLISH_ERROR_NONE;
}

void PUB_DropToCursorProxy_C::On_ProxyCreated(int id, PlatformCore::QZ_DEVICE_Type_E type) {
  SetConnection(id, type);
  SetState(PUB_ProxyState_E_Created);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_RECD,
                    "PUB_DropToCursorProxy_C::On_ProxyCreated Finish connectionHandle:%d, connectionType:%d", id,
                    static_cast<int>(type));
}

void PUB_DropToCursorProxy_C::On_ProxyConnected() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_RECD, "PUB_DropToCursorProxy_C::On_ProxyConnected");
  // What waited is dropped before the state lets a running worker type it.
  EmptyQueue();
  SetState(PUB_ProxyState_E_Connected);
  UpdateBehavior();
  StartTask();
  m_queue.Wake();
}

void PUB_DropToCursorProxy_C::On_ProxyDestroyed() {
  SetState(PUB_ProxyState_E_Initialised);
  SetConnection(-1, GetConnectionType());
  m_queue.Wake();
}

}  // namespace BalanceBusiness
