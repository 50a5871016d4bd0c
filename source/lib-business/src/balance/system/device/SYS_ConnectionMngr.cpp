/*
 * Registers devices with the platform device manager, records the returned ids in a mutex-guarded
 * list and tells observers when a channel is created, opened or closed. A channel goes through
 * createConnection, then connectConnection with the id that came back, then destroyConnection or
 * DisconnectAllChannels. Platform calls and events run with the list lock released, so a step
 * works on values it copied out of its record. Events pass through RaiseConnectionEvent as untyped
 * trigger data, and HandleObserverTrigger turns them back into the matching observer callback.
 */
#include "balance/system/device/SYS_ConnectionMngr.h"

#include <algorithm>

#include "system/SYS_Debug.h"

namespace BalanceBusiness {
namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/system/device/SYS_ConnectionMngr";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;

class RealPlatform final : public SYS_ConnectionPlatform_I {
 public:
  int AddDevice(PlatformCore::QZ_DEVICE_Type_E type, const std::string& nodeName,
                const std::shared_ptr<PlatformCore::DEV_DeviceBase_C>& device) override {
    return PlatformCore::DEV_CommDeviceMngr_C::Instance()->AddDevice(type, nodeName, device);
  }
  bool openDevice(int id, PlatformCore::QZ_DEVICE_EOL_E eol, SecurityCore::CMD_CommandSet_E commandSet) override {
    return PlatformCore::DEV_CommDeviceMngr_C::Instance()->openDevice(id, eol, commandSet);
  }
  bool closeDevice(int id) override { return PlatformCore::DEV_CommDeviceMngr_C::Instance()->closeDevice(id); }
};

// Guards the pointer g_instance only, not the object. Instance() hands out a raw pointer that is
// used after this lock is released, so DestroyInstance needs all users to be done first.
std::mutex g_instanceMutex;
SYS_ConnectionMngr_C* g_instance = nullptr;
}  // namespace

SYS_ConnectionMngr_C* SYS_ConnectionMngr_C::Instance() {
  std::lock_guard<std::mutex> lock(g_instanceMutex);
  if (g_instance == nullptr) g_instance = new SYS_ConnectionMngr_C();
  return g_instance;
}

void SYS_ConnectionMngr_C::DestroyInstance() {
  std::lock_guard<std::mutex> lock(g_instanceMutex);
  delete g_instance;
  g_instance = nullptr;
}

SYS_ConnectionMngr_C::~SYS_ConnectionMngr_C() = default;

void SYS_ConnectionMngr_C::Init() {}

// The destructor closes nothing, so Release has to run before DestroyInstance if the platform
// channels are to be closed and reported.
void SYS_ConnectionMngr_C::Release() { DisconnectAllChannels(); }

// The started flag is only remembered for IsStarted; createConnection and connectConnection do not
// consult it.
void SYS_ConnectionMngr_C::StartUp() {
  std::lock_guard<std::mutex> lock(m_listMutex);
  if (!m_communicationBlocked) m_started = true;
}

void SYS_ConnectionMngr_C::ShutDown() {
  std::lock_guard<std::mutex> lock(m_listMutex);
  m_started = false;
}

bool SYS_ConnectionMngr_C::IsStarted() const {
  std::lock_guard<std::mutex> lock(m_listMutex);
  return m_started;
}

void SYS_ConnectionMngr_C::SetPlatform(SYS_ConnectionPlatform_I* platform) { m_platform.store(platform); }

SYS_ConnectionPlatform_I& SYS_ConnectionMngr_C::Platform() {
  // Built on the first call and shared from then on. An installed replacement is not owned here,
  // so it must stay alive until SetPlatform has swapped it out and calls already using it have
  // returned.
  static RealPlatform real;
  SYS_ConnectionPlatform_I* platform = m_platform.load();
  return platform != nullptr ? *platform : real;
}

int SYS_ConnectionMngr_C::createConnection(PlatformCore::QZ_DEVICE_Type_E type, const std::string& nodeName,
                                           PlatformCore::QZ_DEVICE_LogicalType_E logicalType,
                                           const std::shared_ptr<PlatformCore::DEV_DeviceBase_C>& device,
                                           CFG_ServiceType_E service) {
  // The id comes from the platform, so the device has to be added before there is anything to
  // record. A negative id is passed straight back to the caller, with no record and no event.
  const int id = Platform().AddDevice(type, nodeName, device);
  if (id < 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL,
                      "Create device error, deviceType: %d, device_node_name: %s, handle: %d", static_cast<int>(type),
                      nodeName, id);
    return id;
  }
  {
    std::lock_guard<std::mutex> lock(m_listMutex);
    auto it = std::find_if(m_connectionList.begin(), m_connectionList.end(),
                           [id](const SYS_ConnectionInfo& info) { return info.connectionId == id; });
    // Keeps at most one record per id. If the platform returns id 5 twice, the second call
    // overwrites type, logical type and service of the one record for 5, and the created event is
    // still raised.
    if (it != m_connectionList.end()) {
      it->deviceType = type;
      it->logicalType = logicalType;
      it->service = service;
    } else {
      m_connectionList.push_front(SYS_ConnectionInfo{type, logicalType, id, service});
    }
  }
  // Raised after the block above has released m_listMutex. That mutex is not recursive, so a
  // subscriber calling findConnection or connectConnection from its callback would otherwise
  // deadlock.
  RaiseConnectionEvent(SYS_CONNECTION_CREATED, type, logicalType, id);
  return id;
}

bool SYS_ConnectionMngr_C::connectConnection(int id, PlatformCore::QZ_DEVICE_EOL_E eol,
                                             SecurityCore::CMD_CommandSet_E commandSet) {
  // Copies for the event: once the lock is released another thread may erase the record, and the
  // iterator would dangle.
  PlatformCore::QZ_DEVICE_Type_E type{};
  PlatformCore::QZ_DEVICE_LogicalType_E logicalType{};
  {
    std::lock_guard<std::mutex> lock(m_listMutex);
    auto it = std::find_if(m_connectionList.begin(), m_connectionList.end(),
                           [id](const SYS_ConnectionInfo& info) { return info.connectionId == id; });
    if (it == m_connectionList.end()) return false;
    type = it->deviceType;
    logicalType = it->logicalType;
  }
  // A failed open leaves the record in the list and raises no event; the id stays known until
  // destroyConnection is called for it.
  if (!Platform().openDevice(id, eol, commandSet)) return false;
  RaiseConnectionEvent(SYS_CONNECTION_CONNECTED, type, logicalType, id);
  return true;
}

// The record goes first, then the platform channel, then the event. The result of the close is
// ignored, so the id is forgotten and reported as destroyed even if the platform returns false.
void SYS_ConnectionMngr_C::destroyConnection(int id) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "destroyConnection");
  SYS_ConnectionInfo record;
  {
    std::lock_guard<std::mutex> lock(m_listMutex);
    auto it = std::find_if(m_connectionList.begin(), m_connectionList.end(),
                           [id](const SYS_ConnectionInfo& info) { return info.connectionId == id; });
    if (it == m_connectionList.end()) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Can not find connection id=%d", id);
      return;
    }
    // Taken out before the platform call, so a second destroy of the same id on another
    // thread finds nothing instead of closing a connection twice.
    record = *it;
    m_connectionList.erase(it);
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "destroy connection id=%d", id);
  (void)Platform().closeDevice(id);
  RaiseConnectionEvent(SYS_CONNECTION_DESTROYED, record.deviceType, record.logicalType, id);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "close finished");
}

void SYS_ConnectionMngr_C::DisconnectAllChannels() {
  std::list<SYS_ConnectionInfo> records;
  {
    std::lock_guard<std::mutex> lock(m_listMutex);
    // Empties the shared list in one step. A destroyConnection running at the same time finds no
    // record to close again, and a channel created from a callback below lands in the fresh list
    // and is left open.
    records.swap(m_connectionList);
  }
  for (const SYS_ConnectionInfo& record : records) {
    (void)Platform().closeDevice(record.connectionId);
    RaiseConnectionEvent(SYS_CONNECTION_DESTROYED, record.deviceType, record.logicalType, record.connectionId);
  }
}

bool SYS_ConnectionMngr_C::findConnection(int id) {
  std::lock_guard<std::mutex> lock(m_listMutex);
  return std::any_of(m_connectionList.begin(), m_connectionList.end(),
                     [id](const SYS_ConnectionInfo& info) { return info.connectionId == id; });
}

PlatformCore::QZ_DEVICE_LogicalType_E SYS_ConnectionMngr_C::getLogicTypeByConnectionId(int id) {
  std::lock_guard<std::mutex> lock(m_listMutex);
  for (const SYS_ConnectionInfo& info : m_connectionList)
    if (info.connectionId == id) return info.logicalType;
  // An unknown id gives the same answer as a record stored with this logical type; findConnection
  // tells the two apart.
  return PlatformCore::QZ_DEVICE_LOGICAL_NONE;
}

CFG_ServiceType_E SYS_ConnectionMngr_C::getServiceByConnectionId(int id) {
  std::lock_guard<std::mutex> lock(m_listMutex);
  for (const SYS_ConnectionInfo& info : m_connectionList)
    if (info.connectionId == id) return info.service;
  return CFG_SERVICE_NONE;
}

void SYS_ConnectionMngr_C::Subscribe(SYS_DeviceConnectionObserver_I* observer) { SubscribeImpl(observer); }

void SYS_ConnectionMngr_C::Unsubscribe(SYS_DeviceConnectionObserver_I* observer) { UnsubscribeImpl(observer); }

// Does not look at the list, so the caller supplies the type and logical type that go with the id.
void SYS_ConnectionMngr_C::RaiseConnectionEvent(SYS_ConnectionEvent_E event, PlatformCore::QZ_DEVICE_Type_E type,
                                                PlatformCore::QZ_DEVICE_LogicalType_E logicalType, int id) {
  // The event lives on this thread's stack for the whole delivery.
  const SYS_ConnectionEvent_ST pending{event, type, logicalType, id};
  Trigger(&pending);
}

void SYS_ConnectionMngr_C::HandleObserverTrigger(Utilities::UTL_ObserverBase_C* observer,
                                                 const Utilities::UTL_ObserverPropsBase_C*, const void* data) {
  // The trigger interface hands over the observer base class, so the cast checks that this one
  // really has the connection callbacks before they are used.
  auto* subscriber = dynamic_cast<SYS_DeviceConnectionObserver_I*>(observer);
  if (subscriber == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "dynamic_cast result is null, function: %s",
                      "HandleObserverTrigger");
    return;
  }
  if (data == nullptr) return;
  // The static_cast is unchecked and relies on Trigger being given a SYS_ConnectionEvent_ST, as
  // RaiseConnectionEvent does. Any other payload type would be misread.
  const auto& pending = *static_cast<const SYS_ConnectionEvent_ST*>(data);
  switch (pending.event) {
    case SYS_CONNECTION_CREATED:
      subscriber->On_ConnectionCreated(pending.connectionId, pending.logicalType, pending.deviceType);
      break;
    case SYS_CONNECTION_CONNECTED:
      subscriber->On_ConnectionConnected(pending.connectionId, pending.deviceType);
      break;
    case SYS_CONNECTION_DESTROYED:
      // The logical type has to travel with the event, because the record is already gone:
      // getLogicTypeByConnectionId called from this callback would return QZ_DEVICE_LOGICAL_NONE.
      subscriber->On_ConnectionDestroyed(pending.connectionId, pending.logicalType, pending.deviceType);
      break;
    default:
      break;
  }
}

}  // namespace BalanceBusiness
