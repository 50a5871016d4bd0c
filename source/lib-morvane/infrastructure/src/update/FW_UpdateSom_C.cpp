/*
 * Runs a firmware installation through the update client and passes the client's signals on to the
 * subscribed observers. SetPath names the bundle that GetBundleFileInfo and Install then use, and
 * Init has to register the handler for the signals to arrive. OnProgress and OnComplete update
 * m_status and send a copy through report and Trigger to HandleObserverTrigger, which calls the
 * observer. m_mutex serialises the client operations, while the status and the slot name have
 * locks of their own. Exceptions of the client's type are logged here, so a caller sees at most a
 * false result or unchanged output.
 */
#include "update/FW_UpdateSom_C.h"

#include "system/SYS_Command.h"
#include "system/SYS_Debug.h"
#include "system/SYS_Path.h"

namespace PlatformCore::device {
namespace {
constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/update/FW_UpdateSom_C";
namespace fw = qz::zent::firmware_update;

std::mutex g_instanceMutex;
FW_UpdateSom_C* g_instance = nullptr;
std::mutex g_factoryMutex;
FW_UpdateSom_C::ClientFactory g_factory;

fw::FirmwareUpdate newClient() {
  FW_UpdateSom_C::ClientFactory factory;
  {
    std::lock_guard<std::mutex> lock(g_factoryMutex);
    // Only the copy is made under the lock; the factory runs after it is released, so it may take
    // its time or call SetClientFactory itself.
    factory = g_factory;
  }
  return factory ? factory() : fw::FirmwareUpdate();
}

template <typename... Args>
void info(int line, const char* format, const Args&... args) {
  Utilities::SYS_DEBUG_Message(kSrc, line, Utilities::SYS_DEBUG_INFO, format, args...);
}

template <typename... Args>
void fail(int line, const char* format, const Args&... args) {
  Utilities::SYS_DEBUG_Message(kSrc, line, Utilities::SYS_DEBUG_FAIL, format, args...);
}

}  // namespace

FW_UpdateSom_C* FW_UpdateSom_C::Instance() {
  std::lock_guard<std::mutex> lock(g_instanceMutex);
  if (g_instance == nullptr) g_instance = new FW_UpdateSom_C();
  return g_instance;
}

void FW_UpdateSom_C::SetClientFactory(ClientFactory factory) {
  std::lock_guard<std::mutex> lock(g_factoryMutex);
  // This affects clients made from now on; one already held in m_client stays in use.
  g_factory = std::move(factory);
}

// Clearing the pointer lets the next Instance call make a new driver instead of returning a
// deleted one.
FW_UpdateSom_C::~FW_UpdateSom_C() {
  std::lock_guard<std::mutex> lock(g_instanceMutex);
  if (g_instance == this) g_instance = nullptr;
}

// The caller holds m_mutex, which guards m_client, and calls this inside its try block. Init
// registers the handler on this client and Install runs on the same one, whereas the other
// operations use short-lived clients.
fw::FirmwareUpdate* FW_UpdateSom_C::ownClient() {
  if (!m_client) m_client = std::make_unique<fw::FirmwareUpdate>(newClient());
  return m_client.get();
}

void FW_UpdateSom_C::Init() {
  std::lock_guard<std::mutex> lock(m_mutex);
  info(__LINE__, "------register event handler--");
  if (m_registration) {
    info(__LINE__, "Event handler has been registered!");
    return;
  }
  // The empty deleter keeps the last shared_ptr from deleting the driver, which is not its to
  // delete.
  m_registration = std::shared_ptr<fw::UpdateEvent>(this, [](fw::UpdateEvent*) {});
  try {
    ownClient()->RegisterEventHandler(m_registration);
  } catch (const fw::Exception& e) {
    fail(__LINE__, "%s", e.what());
  }
}

void FW_UpdateSom_C::Pause() { UTL_ObserverManager_C::Pause(); }
void FW_UpdateSom_C::Release() {}
void FW_UpdateSom_C::Resume() { UTL_ObserverManager_C::Resume(); }
void FW_UpdateSom_C::Trigger(const void* data) { UTL_ObserverManager_C::Trigger(data); }

void FW_UpdateSom_C::HandleObserverTrigger(Utilities::UTL_ObserverBase_C* observer,
                                           const Utilities::UTL_ObserverPropsBase_C*, const void* data) {
  auto* typed = dynamic_cast<FW_UpdateObserver_I*>(observer);
  // The pointer's type is lost on the way through Trigger, so whatever is passed there has to be
  // an UpdateStatus or null. It only needs to live until the delivery ends, as the message is
  // handed over by value.
  const auto* status = static_cast<const UpdateStatus*>(data);
  if (typed == nullptr || status == nullptr) {
    fail(__LINE__, "dynamic_cast result is null, function: %s", "HandleObserverTrigger");
    return;
  }
  typed->OnUpdateStatusChanged(status->result, status->progress, status->message);
}

void FW_UpdateSom_C::SetPath(std::string& path) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_path = path;
}

// When the bundle cannot be read, the three strings keep what the caller passed in and the failure
// is logged; the result is true either way.
bool FW_UpdateSom_C::GetBundleFileInfo(std::string& name, std::string& version, std::string& description) {
  std::lock_guard<std::mutex> lock(m_mutex);
  try {
    const fw::BundleInfo bundle = newClient().GetBundleInfo(m_path);
    name = bundle.compatible;
    version = bundle.version;
    description = bundle.description;
    info(__LINE__, "Bundle name is \"%s\".", name);
    info(__LINE__, "Bundle version is \"%s\".", version);
    info(__LINE__, "Bundle description is \"%s\".", description);
  } catch (const fw::Exception& e) {
    fail(__LINE__, "Failed to get informations from bundle file: error.what()= %s", e.what());
  }
  return true;
}

bool FW_UpdateSom_C::Install() {
  // Held for the whole client call, so SetPath and the slot operations wait meanwhile. OnProgress
  // and OnComplete take only m_statusMutex and can still report.
  std::lock_guard<std::mutex> lock(m_mutex);
  {
    // A new installation reports "not complete" until its own completion arrives.
    std::lock_guard<std::mutex> statusLock(m_statusMutex);
    m_status = UpdateStatus{};
  }
  try {
    ownClient()->Install(m_path);
    // True says that the client took the order without an exception; the outcome of the
    // installation comes through OnComplete.
    return true;
  } catch (const fw::Exception& e) {
    fail(__LINE__, "Update firmware from bundle file: error.what()= %s", e.what());
    return false;
  }
}

void FW_UpdateSom_C::Subscribe(FW_UpdateObserver_I* observer) {
  info(__LINE__, "FW_UpdateSom_C::Subscribe");
  SubscribeImpl(observer);
}

void FW_UpdateSom_C::Unsubscribe(FW_UpdateObserver_I* observer) {
  info(__LINE__, "FW_UpdateSom_C::Unsubscribe");
  UnsubscribeImpl(observer);
}

void FW_UpdateSom_C::SwitchOtherSlot() {
  std::lock_guard<std::mutex> lock(m_mutex);
  info(__LINE__, "-----Switch to other partition----");
  try {
    newClient().SwitchPrimarySlot();
  } catch (const fw::Exception& e) {
    fail(__LINE__, "Failed to switch other solt: error.what()= %s", e.what());
  }
}

bool FW_UpdateSom_C::GetBootSlotStatus() {
  std::lock_guard<std::mutex> lock(m_mutex);
  info(__LINE__, "-----Get boot solt status----");
  try {
    return newClient().GetBootSlotStatus();
  } catch (const fw::Exception& e) {
    fail(__LINE__, "Failed to get status of current solt: error.what()= %s", e.what());
    // A failed query gives the same false as a status the client reports as false; only the log
    // tells them apart.
    return false;
  }
}

void FW_UpdateSom_C::SetSlotBootStatus(bool good) {
  std::lock_guard<std::mutex> lock(m_mutex);
  try {
    newClient().SetSlotBootStatus(good);
  } catch (const fw::Exception& e) {
    fail(__LINE__, "Failed to set status to current solt: error.what()= %s", e.what());
  }
}

void FW_UpdateSom_C::GetActiveSlotName(std::string& name) {
  // Not the driver mutex, which an installation holds for long; the cache has its own.
  std::lock_guard<std::mutex> lock(m_slotMutex);
  // The first name obtained is kept for the life of the driver. A failure leaves the cache empty,
  // so the caller gets an empty name and the next call asks again.
  if (m_slotName.empty()) {
    try {
      m_slotName = newClient().GetActiveSlotName();
    } catch (const fw::Exception& e) {
      fail(__LINE__, "%s", e.what());
    }
  }
  name = m_slotName;
}

void FW_UpdateSom_C::DataPartitionPermission() {
  const std::string folder = Utilities::root_path("/mnt/data/app-data");
  Utilities::CmdProcess("chgrp -R users " + folder, false);
  Utilities::CmdProcess("chmod -R u=rwx,g=rwx,o=r  " + folder, false);
}

void FW_UpdateSom_C::report(const UpdateStatus& status) { Trigger(&status); }

void FW_UpdateSom_C::OnProgress(int32_t percent, const std::string& message) {
  UpdateStatus copy;
  {
    std::lock_guard<std::mutex> lock(m_statusMutex);
    m_status.progress = percent;
    m_status.message = message;
    // The copy is reported after the lock is released, so observers run without it and a slow one
    // does not hold up the status.
    copy = m_status;
  }
  report(copy);
}

// Progress and message stay as last reported. After Install the status is 1 and 0 percent;
// OnProgress with 40 reports 1 and 40, and OnComplete with 0 then reports 0 and 40.
void FW_UpdateSom_C::OnComplete(int32_t result) {
  UpdateStatus copy;
  {
    std::lock_guard<std::mutex> lock(m_statusMutex);
    m_status.result = result;
    copy = m_status;
  }
  report(copy);
}

}  // namespace PlatformCore::device
