#include "device/communication/DEV_CommDeviceMngr.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <exception>

#include "command/CMD_CommandMngr.h"
#include "command/CMD_DazudorezCommandMngr.h"
#include "command/CMD_FootSwitchCommandMngr.h"
#include "device/communication/DEV_LoadCellDevice.h"
#include "device/communication/DEV_SocketTCPServer.h"
#include "qz-rpc/srv/RPCServerPort.h"
#include "rtos/linux/COR_Thread.h"
#include "system/SYS_Debug.h"

namespace PlatformCore {
namespace {
constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/device/communication/DEV_CommDeviceMngr_C";
constexpr const char* kDestructedText = "device_iterator->devicePointer->m_bHaveBeenDestructed";

constexpr int kMaxIdTries = 12;
constexpr int64_t kIntervalMs = 20;
constexpr int64_t kThreadPauseMs = 1;  // spaces run calls only after a stop request
constexpr char kEsc = '\x1b';

// One for the process: a device still holding it after its manager is gone (devices are
// shared) then only wakes the next manager.
int processWakeDescriptor() {
  static const int fd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  return fd;
}

bool isListeningSocket(int fd) {
  int listening = 0;
  socklen_t size = sizeof listening;
  return ::getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &size) == 0 && listening != 0;
}

int64_t nowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

std::string lineForLog(const char* line) { return Utilities::SYS_DEBUG_MaskCommandLine(line ? line : ""); }

const char* lineEndText(QZ_DEVICE_EOL_E lineEnd) {
  switch (lineEnd) {
    case QZ_DEVICE_EOL_CR:
      return "\r";
    case QZ_DEVICE_EOL_LF:
      return "\n";
    case QZ_DEVICE_EOL_CRLF:
      return "\r\n";
    case QZ_DEVICE_EOL_TAB:
      return "\t";
    default:
      return "";
  }
}
}  // namespace
using namespace Utilities;

std::atomic<DEV_CommDeviceMngr_C*> DEV_CommDeviceMngr_C::m_pInstance{nullptr};
std::mutex DEV_CommDeviceMngr_C::m_mutex_Singleton;

DEV_CommDeviceMngr_C* DEV_CommDeviceMngr_C::Instance() {
  DEV_CommDeviceMngr_C* instance = m_pInstance.load(std::memory_order_acquire);
  if (instance != nullptr) return instance;
  std::lock_guard<std::mutex> lock(m_mutex_Singleton);
  instance = m_pInstance.load(std::memory_order_relaxed);
  if (instance == nullptr) {
    instance = new DEV_CommDeviceMngr_C();
    m_pInstance.store(instance, std::memory_order_release);
  }
  return instance;
}

DEV_CommDeviceMngr_C::DEV_CommDeviceMngr_C() : runnable("CommDeviceMngr"), m_wakeFd(processWakeDescriptor()) {
  m_deviceList.reserve(12);
  m_cycleList.reserve(12);
}

DEV_CommDeviceMngr_C::~DEV_CommDeviceMngr_C() {
  // The role goes first: a reply sent from another thread must not reach a manager
  // that is half torn down.
  auto* core = SecurityCore::CMD_CommandMngr_C::Instance();
  if (core->GetCommandChannelManager() == this) core->InstallCommandChannelHandler(nullptr);
  if (&DEV_GetHostChannelPath() == &m_hostPath) DEV_SetHostChannelPath(nullptr);
  m_stopping.store(true);
  Wake();
  m_thread.reset();
  DrainWake();
  std::vector<int> closed;
  {
    std::lock_guard<std::mutex> lock(m_listMutex);
    for (auto& entry : m_deviceList) {
      if (entry.devicePointer) entry.devicePointer->SetStateWakeDescriptor(-1);
      if (entry.devicePointer && !entry.devicePointer->m_bHaveBeenDestructed.load())
        (void)entry.devicePointer->DestoryDevice();
      closed.push_back(entry.deviceId);
    }
    m_deviceList.clear();
  }
  for (int id : closed) core->ConnectionClosed(id);
  DEV_CommDeviceMngr_C* self = this;
  (void)m_pInstance.compare_exchange_strong(self, nullptr);
}

void DEV_CommDeviceMngr_C::Init() {
  m_breakStatus.store(false);
  {
    std::lock_guard<std::mutex> lock(m_listMutex);
    m_lastId = 1;
    if (!m_thread) {
      m_thread = std::make_unique<COR_Thread_C>(this);
      // The 20 ms live in the wait for input at the head of each cycle; the thread's
      // own pause only spaces the cycles.
      ThreadAttributes_ST attributes;
      attributes.priority = THREAD_PRIORITY_3;
      attributes.loopInterval = static_cast<uint32_t>(kThreadPauseMs);
      if (!m_thread->Start(attributes))
        SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Start thread %s failed", GetName());
    }
  }
  SecurityCore::CMD_CommandMngr_C::Instance()->InstallCommandChannelHandler(this);
  // The weighing-module link and the PC RPC port reach the host connections through it.
  DEV_SetHostChannelPath(&m_hostPath);
}

void DEV_CommDeviceMngr_C::setBreakStatus(bool status) {
  m_breakStatus.store(status);
  Wake();
}

void DEV_CommDeviceMngr_C::Wake() {
  const uint64_t one = 1;
  if (m_wakeFd >= 0) (void)!::write(m_wakeFd, &one, sizeof one);
}

void DEV_CommDeviceMngr_C::DrainWake() {
  uint64_t count = 0;
  if (m_wakeFd >= 0) (void)!::read(m_wakeFd, &count, sizeof count);
}

// ---------------------------------------------------------------- polling

bool DEV_CommDeviceMngr_C::WaitForInput(int64_t tickEnd) {
  struct pollfd fds[kMaxIdTries + 1];
  int ids[kMaxIdTries];
  nfds_t count = 0;
  // Muted descriptors are served at the tick's end; a closing operation under way
  // ends with a wake-up, the tick bounds the wait for it all the same.
  bool periodic = m_mutedCount > 0 || m_listBusy.load() != 0;
  if (m_listBusy.load() == 0) {
    std::lock_guard<std::mutex> lock(m_listMutex);
    for (const auto& entry : m_deviceList) {
      const auto& device = entry.devicePointer;
      if (!device || device->m_bHaveBeenDestructed.load() || !IsValidConnection(entry.deviceId)) continue;
      const int fd = device->GetPollDescriptor();
      // What a descriptor does not announce (a reconnection, a foot switch press, a
      // device without one) only the tick's cycle finds.
      if (fd < 0 || entry.commandSet == DEV_COMMANDSET_FOOT_SWITCH ||
          (device->GetCurrentState() != DEV_STATE_CONNECTED && !isListeningSocket(fd)))
        periodic = true;
      if (fd < 0 || std::find(m_muted.begin(), m_muted.begin() + m_mutedCount, fd) != m_muted.begin() + m_mutedCount)
        continue;
      if (count == static_cast<nfds_t>(kMaxIdTries)) break;
      fds[count] = {fd, POLLIN, 0};
      ids[count] = entry.deviceId;
      ++count;
    }
  }
  const nfds_t channels = count;
  if (m_wakeFd >= 0) fds[count++] = {m_wakeFd, POLLIN, 0};
  int ready;
  do {
    const int wait = periodic ? static_cast<int>(std::max<int64_t>(0, tickEnd - nowMs())) : -1;
    ready = ::poll(count ? fds : nullptr, count, wait);
  } while (ready < 0 && errno == EINTR && (!periodic || nowMs() < tickEnd));
  m_wokenCount = 0;
  if (ready <= 0) return false;
  if (channels < count && fds[channels].revents != 0) DrainWake();
  for (nfds_t i = 0; i < channels; ++i) {
    if (fds[i].revents == 0) continue;
    m_woken[m_wokenCount++] = {fds[i].fd, ids[i]};
  }
  return m_wokenCount > 0;
}

void DEV_CommDeviceMngr_C::MuteIdleDescriptors() {
  // A descriptor that woke the thread for nothing (a hung-up peer, a read that took no
  // byte) stays readable; until the next tick it is served at the tick's pace only. One
  // whose bytes end no line is read on at once: a host's megabyte line, or a flood of
  // bytes the line format refuses, is dropped as fast as it is read.
  for (size_t i = 0; i < m_wokenCount; ++i) {
    const auto [fd, id] = m_woken[i];
    if (!m_progress[static_cast<size_t>(id)] && m_mutedCount < m_muted.size()) m_muted[m_mutedCount++] = fd;
  }
  m_wokenCount = 0;
}

int DEV_CommDeviceMngr_C::run(void*) {
  m_pollingThread.store(std::this_thread::get_id());
  // Cycles run as input arrives and when a tick ends or the thread is woken; a new
  // tick then starts and the muted descriptors are waited on again.
  int64_t tickEnd = nowMs() + kIntervalMs;
  m_mutedCount = 0;
  while (!m_stopping.load()) {
    if (m_breakStatus.load()) return 1;
    const bool woken = WaitForInput(tickEnd);
    if (m_stopping.load()) break;
    const int result = Cycle();
    if (result != 0) return result;
    if (!woken || nowMs() >= tickEnd) {
      tickEnd = nowMs() + kIntervalMs;
      m_mutedCount = 0;
      continue;
    }
    MuteIdleDescriptors();
  }
  return 0;
}

int DEV_CommDeviceMngr_C::Cycle() {
  if (m_breakStatus.load()) return 1;
  // Closing operations wait for a cycle under way (WaitForCycle); the flag and the
  // mark are both sequentially consistent, so one side always sees the other.
  m_cycleStartMs.store(nowMs());
  m_inCycle.store(true);
  if (m_listBusy.load() != 0) {
    EndCycle();
    return 0;
  }
  {
    std::lock_guard<std::mutex> lock(m_listMutex);
    m_cycleList.assign(m_deviceList.begin(), m_deviceList.end());
  }
  m_progress.fill(false);
  int result = 0;
  for (auto& entry : m_cycleList) {
    if (m_breakStatus.load()) {
      result = 1;
      break;
    }
    const auto& device = entry.devicePointer;
    const int id = entry.deviceId;
    if (!device || device->m_bHaveBeenDestructed.load() || !IsValidConnection(id)) continue;
    const auto slot = static_cast<size_t>(id);
    if (device->GetCurrentState() != DEV_STATE_CONNECTED) {
      entry.commandBuffer[0] = '\0';
      // The peer left: what it opened must not carry over to the next one.
      if (m_connected[slot].exchange(false)) SecurityCore::CMD_CommandMngr_C::Instance()->ConnectionClosed(id);
      if (!device->ConnectDevice()) continue;
      m_progress[slot] = true;
    }
    m_connected[slot].store(true);
    entry.commandSet = CurrentCommandSet(entry);
    if (entry.commandSet == DEV_COMMANDSET_FOOT_SWITCH) {
      entry.commandBuffer[0] = '\0';
      if (device->GetAvailableFootSwitchCommandData() > 0) {
        m_progress[slot] = true;
        (void)CMD_FootSwitchCommandMngr_C::Instance()->ProcessCommand(id, entry.commandBuffer);
      }
      continue;
    }
    if (RouteLines(entry) > 0 || device->GetLastReadSize() > 0) m_progress[slot] = true;
  }
  // The copies let go of their device shares here, outside every lock.
  for (auto& entry : m_cycleList) entry.devicePointer.reset();
  m_cycleList.clear();
  EndCycle();
  return result;
}

void DEV_CommDeviceMngr_C::EndCycle() {
  const int64_t now = nowMs();
  if (now - m_cycleStartMs.load() >= kReceiveHeldMs) m_heldUntilMs.store(now);
  {
    std::lock_guard<std::mutex> lock(m_cycleMutex);
    m_inCycle.store(false);
  }
  m_cycleDone.notify_all();
}

bool DEV_CommDeviceMngr_C::IsReceiveHeld() const {
  const int64_t now = nowMs();
  if (m_inCycle.load() && now - m_cycleStartMs.load() >= kReceiveHeldMs) return true;
  // The lines that waited are read in the cycles right after; give them that time.
  return m_heldUntilMs.load() != 0 && now - m_heldUntilMs.load() < kReceiveHeldMs;
}

int DEV_CommDeviceMngr_C::RouteLines(DEVICE_ListEntry_ST& entry) {
  const auto& device = entry.devicePointer;
  const int id = entry.deviceId;
  char* line = entry.commandBuffer;
  const int lines = device->GetAvailableCommandData();
  // Lines that came after the channel was opened go to its command set.
  if (lines > 0) entry.commandSet = CurrentCommandSet(entry);
  for (int i = 0; i < lines; ++i) {
    if (device->m_bHaveBeenDestructed.load() || !device->GetCommand(line, kCommandBufferSize)) {
      (void)SendDataAndEOL(id, "ES");
      continue;
    }
    if (std::strncmp(line, "RPC", 3) == 0) {
      RouteRPCLine(entry);
      continue;
    }
    (void)TrimCommand(line);
    try {
      if (entry.commandSet == SecurityCore::CMD_COMMANDSET_KVEL) {
        if (std::strcmp(line, "XD11") != 0)
          SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "KVEL: %s.", lineForLog(line));
        (void)SecurityCore::CMD_CommandMngr_C::Instance()->ProcessCommand(id, line, SecurityCore::CMD_COMMANDSET_KVEL);
      } else if (line[0] == kEsc) {
        (void)CMD_DazudorezCommandMngr_C::Instance()->ProcessCommand(id, line, entry.commandSet);
      }
    } catch (const std::exception& error) {
      // One failing command must not end the thread that serves every channel.
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Command on connection %d failed: %s", id, error.what());
    } catch (...) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Command on connection %d failed", id);
    }
  }
  return lines;
}

void DEV_CommDeviceMngr_C::RouteRPCLine(DEVICE_ListEntry_ST& entry) {
  RPCServerPort* port = RPCServerPort::Instance();
  if (port->IsConnectionOwner(entry.deviceId)) {
    port->HandleReceiveData(entry.commandBuffer);
    return;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Ignore RPC data from: [%s]-[%d].", entry.deviceNodeName,
                    entry.deviceId);
}

// ---------------------------------------------------------------- table

int DEV_CommDeviceMngr_C::NextIdLocked() {
  for (int tries = 0; tries < kMaxIdTries; ++tries) {
    int id = m_lastId + 1;
    if (id >= kMaxIdTries) id = 1;
    m_lastId = id;
    const bool taken = std::any_of(m_deviceList.begin(), m_deviceList.end(),
                                   [id](const DEVICE_ListEntry_ST& entry) { return entry.deviceId == id; });
    if (!taken) return id;
  }
  return -1;
}

int DEV_CommDeviceMngr_C::findNextDeviceId() {
  std::lock_guard<std::mutex> lock(m_listMutex);
  return NextIdLocked();
}

bool DEV_CommDeviceMngr_C::FindDeviceLocked(QZ_DEVICE_Type_E type, const std::string& nodeName) const {
  return std::any_of(m_deviceList.begin(), m_deviceList.end(), [&](const DEVICE_ListEntry_ST& entry) {
    return entry.deviceType == type && entry.deviceNodeName == nodeName;
  });
}

bool DEV_CommDeviceMngr_C::findDevice(QZ_DEVICE_Type_E type, const std::string& nodeName) {
  std::lock_guard<std::mutex> lock(m_listMutex);
  return FindDeviceLocked(type, nodeName);
}

int DEV_CommDeviceMngr_C::AddEntry(QZ_DEVICE_Type_E type, const std::string& nodeName,
                                   const std::shared_ptr<DEV_DeviceBase_C>& device,
                                   SecurityCore::CMD_CommandSet_E commandSet, bool shortForm) {
  int id;
  {
    // The duplicate check, the id and the entry in one go: two threads adding the same
    // device cannot both succeed.
    std::lock_guard<std::mutex> lock(m_listMutex);
    if (FindDeviceLocked(type, nodeName)) {
      if (shortForm)
        SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Found device %u, %s", static_cast<unsigned>(type), nodeName);
      else
        SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Found device");
      return -1;
    }
    id = NextIdLocked();
    if (id < 0) return -1;
    DEVICE_ListEntry_ST& entry = m_deviceList.emplace_back();
    entry.deviceType = type;
    entry.commandSet = commandSet;
    entry.deviceNodeName = nodeName;
    entry.devicePointer = device;
    entry.deviceId = id;
    m_connected[id].store(false);
  }
  device->SetStateWakeDescriptor(m_wakeFd);
  Wake();
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "AddDevice, deviceType: %d, device_node_name: %s, device_id: %d",
                    static_cast<int>(type), nodeName, id);
  return id;
}

int DEV_CommDeviceMngr_C::AddDevice(QZ_DEVICE_Type_E type, const std::string& nodeName,
                                    const std::shared_ptr<DEV_DeviceBase_C>& device) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Add device %u, %s", static_cast<unsigned>(type), nodeName);
  if (!device) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Device pointer is NULL");
    return -1;
  }
  // The command set comes with openDevice; until then lines are taken as KVEL lines.
  return AddEntry(type, nodeName, device, SecurityCore::CMD_COMMANDSET_KVEL, true);
}

int DEV_CommDeviceMngr_C::AddDevice(QZ_DEVICE_Type_E type, const std::string& nodeName,
                                    const std::shared_ptr<DEV_DeviceBase_C>& device, QZ_DEVICE_EOL_E lineEnd,
                                    SecurityCore::CMD_CommandSet_E commandSet) {
  if (!device) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Device pointer is NULL");
    return -1;
  }
  if (findDevice(type, nodeName)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Found device");
    return -1;
  }
  device->SetLineEnd(lineEnd);
  return AddEntry(type, nodeName, device, commandSet, false);
}

DEV_CommDeviceMngr_C::DEVICE_ListEntry_ST* DEV_CommDeviceMngr_C::EntryLocked(int id) {
  auto it = std::find_if(m_deviceList.begin(), m_deviceList.end(),
                         [id](const DEVICE_ListEntry_ST& entry) { return entry.deviceId == id; });
  return it == m_deviceList.end() ? nullptr : &*it;
}

SecurityCore::CMD_CommandSet_E DEV_CommDeviceMngr_C::CurrentCommandSet(const DEVICE_ListEntry_ST& copy) {
  std::lock_guard<std::mutex> lock(m_listMutex);
  const DEVICE_ListEntry_ST* entry = EntryLocked(copy.deviceId);
  return entry != nullptr && entry->devicePointer == copy.devicePointer ? entry->commandSet : copy.commandSet;
}

bool DEV_CommDeviceMngr_C::OpenEntry(int id, const QZ_DEVICE_EOL_E* lineEnd, SecurityCore::CMD_CommandSet_E set) {
  if (id < 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Error device id");
    return false;
  }
  std::lock_guard<std::mutex> lock(m_listMutex);
  DEVICE_ListEntry_ST* entry = EntryLocked(id);
  if (entry == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Can not find device id in list");
    return false;
  }
  const auto& device = entry->devicePointer;
  if (!device) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, lineEnd ? "device pointer is null" : "Device pointer error");
    return false;
  }
  if (device->m_bHaveBeenDestructed.load()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, kDestructedText);
    return false;
  }
  if (lineEnd) device->SetLineEnd(*lineEnd);
  if (!device->OpenDevice()) return false;
  if (lineEnd) entry->commandSet = set;
  Wake();  // a new descriptor to wait on
  return true;
}

bool DEV_CommDeviceMngr_C::openDevice(int id, QZ_DEVICE_EOL_E lineEnd, SecurityCore::CMD_CommandSet_E commandSet) {
  return OpenEntry(id, &lineEnd, commandSet);
}

bool DEV_CommDeviceMngr_C::openDevice(int id) { return OpenEntry(id, nullptr, SecurityCore::CMD_COMMANDSET_KVEL); }

void DEV_CommDeviceMngr_C::WaitForCycle() {
  // From the polling thread itself (a command that closes a channel) there is no
  // other cycle to wait for. The limit keeps a caller that holds the command core's
  // mutex, which the cycle may be waiting for, from hanging.
  if (m_pollingThread.load() == std::this_thread::get_id()) return;
  std::unique_lock<std::mutex> lock(m_cycleMutex);
  (void)m_cycleDone.wait_for(lock, std::chrono::seconds(2), [this] { return !m_inCycle.load(); });
}

bool DEV_CommDeviceMngr_C::RemoveDevice(int id, bool disable) {
  if (!disable) SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "close device");
  if (id < 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Error device id");
    return false;
  }
  std::shared_ptr<DEV_DeviceBase_C> device;
  bool found = false;
  {
    std::lock_guard<std::mutex> lock(m_listMutex);
    if (DEVICE_ListEntry_ST* entry = EntryLocked(id)) {
      found = true;
      device = entry->devicePointer;
    }
  }
  m_listBusy.fetch_add(1);
  auto fail = [this] {
    m_listBusy.fetch_sub(1);
    Wake();
    return false;
  };
  if (!found) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Can not find device id in list");
    return fail();
  }
  if (!device) {
    if (disable)
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "device pointer is null");
    else
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Device pointer is NULL");
    return fail();
  }
  if (device->m_bHaveBeenDestructed.load()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, kDestructedText);
    return fail();
  }
  // A cycle under way could connect the device again right after it is closed.
  WaitForCycle();
  if (disable) {
    if (!device->DestoryDevice()) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Destroy device error");
      return fail();
    }
  } else {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "start close device");
    if (!device->CloseDevice()) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "close device false");
      return fail();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  {
    // Only this entry goes; what other threads added or removed meanwhile stays.
    std::lock_guard<std::mutex> lock(m_listMutex);
    auto it = std::find_if(m_deviceList.begin(), m_deviceList.end(),
                           [id](const DEVICE_ListEntry_ST& entry) { return entry.deviceId == id; });
    if (it != m_deviceList.end() && it->devicePointer == device) m_deviceList.erase(it);
  }
  device->SetStateWakeDescriptor(-1);
  device.reset();
  m_connected[id].store(false);
  SecurityCore::CMD_CommandMngr_C::Instance()->ConnectionClosed(id);
  m_listBusy.fetch_sub(1);
  Wake();
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, disable ? "disable device true" : "close device true");
  return true;
}

bool DEV_CommDeviceMngr_C::closeDevice(int id) { return RemoveDevice(id, false); }

bool DEV_CommDeviceMngr_C::DisableDevice(int id) { return RemoveDevice(id, true); }

std::shared_ptr<DEV_DeviceBase_C> DEV_CommDeviceMngr_C::GetDevicePointer(int id) {
  if (id < 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Error device id");
    return {};
  }
  std::lock_guard<std::mutex> lock(m_listMutex);
  DEVICE_ListEntry_ST* entry = EntryLocked(id);
  if (entry == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Can not find device id in list");
    return {};
  }
  return entry->devicePointer;
}

bool DEV_CommDeviceMngr_C::IsValidConnection(int id) {
  return static_cast<unsigned>(id) < static_cast<unsigned>(kMaxIdTries);
}

bool DEV_CommDeviceMngr_C::SetDeviceParam(int id, const void* parameters) {
  if (id < 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Error device id");
    return false;
  }
  std::lock_guard<std::mutex> lock(m_listMutex);
  DEVICE_ListEntry_ST* entry = EntryLocked(id);
  if (entry == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Can not find device id in list");
    return false;
  }
  if (!entry->devicePointer) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "device pointer is null");
    return false;
  }
  if (entry->devicePointer->m_bHaveBeenDestructed.load()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, kDestructedText);
    return false;
  }
  return entry->devicePointer->SetDeviceParam(parameters);
}

void DEV_CommDeviceMngr_C::printAllDevices() {
  std::lock_guard<std::mutex> lock(m_listMutex);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Device list size=%u", static_cast<unsigned>(m_deviceList.size()));
  for (const auto& entry : m_deviceList) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Device:");
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "--deviceType=%u", static_cast<unsigned>(entry.deviceType));
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "--commandSet=%u", static_cast<unsigned>(entry.commandSet));
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "--deviceNodeNmae=%s", entry.deviceNodeName);
  }
}

// ---------------------------------------------------------------- sending

DEV_CommDeviceMngr_C::Lookup DEV_CommDeviceMngr_C::Find(int id, Found& found) {
  {
    std::lock_guard<std::mutex> lock(m_listMutex);
    DEVICE_ListEntry_ST* entry = EntryLocked(id);
    if (entry == nullptr) {
      found.device.reset();
    } else {
      found.deviceType = entry->deviceType;
      found.deviceNodeName = entry->deviceNodeName;
      found.device = entry->devicePointer;
    }
    if (entry == nullptr) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Can not find device id in list");
      return Lookup::kNotFound;
    }
  }
  if (!found.device) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "device pointer is null");
    return Lookup::kNoDevice;
  }
  if (found.device->m_bHaveBeenDestructed.load()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, kDestructedText);
    return Lookup::kDestroyed;
  }
  return Lookup::kFound;
}

bool DEV_CommDeviceMngr_C::SendRawData(int id, const char* data, int length) {
  if (id < 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Error device id");
    return false;
  }
  Found found;
  if (Find(id, found) != Lookup::kFound) return false;
  (void)found.device->SendRawData(data, length);  // the device's result is not reported
  return true;
}

bool DEV_CommDeviceMngr_C::SendData(int id, const std::string& text) {
  if (id < 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Error device id");
    return false;
  }
  Found found;
  if (Find(id, found) != Lookup::kFound) return false;
  return found.device->SendData(std::string(text.c_str()));
}

bool DEV_CommDeviceMngr_C::SendEndOfLine(int id) {
  if (id < 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Error device id");
    return false;
  }
  std::lock_guard<std::mutex> lock(m_listMutex);
  DEVICE_ListEntry_ST* entry = EntryLocked(id);
  if (entry == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Can not find device id in list");
    return false;
  }
  const auto& device = entry->devicePointer;
  if (!device) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "device pointer is null");
    return false;
  }
  if (device->m_bHaveBeenDestructed.load()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, kDestructedText);
    return false;
  }
  const char* lineEnd = lineEndText(device->GetLineEnd());
  if (*lineEnd == '\0') return true;
  return device->SendData(lineEnd);
}

bool DEV_CommDeviceMngr_C::SendDataAndEOL(int id, const std::string& text) {
  if (id < 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Error device id %d=%s", id, text.c_str());
    return false;
  }
  // Text and line end go out together: replies of the weight thread, the repeat task
  // and the device manager's thread never mix within a line.
  std::unique_lock<std::mutex> sending;
  if (SecurityCore::CMD_IsValidConnection(id))
    sending = std::unique_lock<std::mutex>(m_sendMutex[static_cast<size_t>(id)]);
  Found found;
  if (Find(id, found) != Lookup::kFound) return false;
  if (!found.device->SendData(std::string(text.c_str()))) return false;
  if (found.device->m_bHaveBeenDestructed.load()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, kDestructedText);
    return false;
  }
  return SendEndOfLine(id);
}

void DEV_CommDeviceMngr_C::Flush(int id, const char* text, bool (DEV_DeviceBase_C::*flush)()) {
  if (!IsValidConnection(id)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Not valid connection id %d", id);
    return;
  }
  Found found;
  if (Find(id, found) != Lookup::kFound) return;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, text, static_cast<int>(found.deviceType), found.deviceNodeName, id);
  (void)(found.device.get()->*flush)();
}

void DEV_CommDeviceMngr_C::FlushAllBuffer(int id) {
  Flush(id, "Flush all node type:%d, name:%s, id:%d", &DEV_DeviceBase_C::FlushAllBuffer);
}

void DEV_CommDeviceMngr_C::FlushWriteBuffer(int id) {
  Flush(id, "Flush write node type:%d, name:%s, id:%d", &DEV_DeviceBase_C::FlushWriteBuffer);
}

void DEV_CommDeviceMngr_C::FlushReadBuffer(int id) {
  Flush(id, "Flush read node type:%d, name:%s, id:%d", &DEV_DeviceBase_C::FlushReadBuffer);
}

// ---------------------------------------------------------------- channel manager

void DEV_CommDeviceMngr_C::SendRemoteCommand(int id, const std::string& commandName, const std::string& commandLine) {
  (void)DEV_LoadCellDevice_C::Instance()->SendCommand(id, commandName, commandLine);
}

void DEV_CommDeviceMngr_C::SendCommandData(int id, const std::string& text) {
  if (id == 0) {
    (void)DEV_LoadCellDevice_C::Instance()->SendData(text);
    return;
  }
  (void)SendData(id, text);
}

void DEV_CommDeviceMngr_C::SendCommandDataAndEOL(int id, const std::string& text) {
  if (id == 0) {
    (void)DEV_LoadCellDevice_C::Instance()->SendDataAndEOL(text);
    return;
  }
  (void)SendDataAndEOL(id, text);
}

bool DEV_CommDeviceMngr_C::HostPath::SendDataAndEOL(int connection, const std::string& text) {
  return m_owner.SendDataAndEOL(connection, text);
}

bool DEV_CommDeviceMngr_C::HostPath::SendRawData(int connection, const char* data, int length) {
  return m_owner.SendRawData(connection, data, length);
}

std::string DEV_CommDeviceMngr_C::HostPath::PeerAddress(int connection) {
  const auto server = std::dynamic_pointer_cast<DEV_SocketTCPServer_C>(m_owner.GetDevicePointer(connection));
  return server ? server->GetPeerAddress() : std::string();
}

// ---------------------------------------------------------------- lines

int DEV_CommDeviceMngr_C::TrimString(char* destination, const char* source, int length) {
  if (destination == nullptr || source == nullptr || length < 0) return 0;
  while (*source == ' ') ++source;
  const int trimmed = static_cast<int>(std::strlen(source));
  const int copied = std::min(trimmed, length);
  std::memmove(destination, source, static_cast<size_t>(copied));
  if (trimmed < length) destination[trimmed] = '\0';
  return trimmed;
}

bool DEV_CommDeviceMngr_C::TrimCommand(char* line) {
  if (line == nullptr || line[0] != ' ') return true;
  char work[kCommandBufferSize];
  (void)TrimString(work, line, kCommandBufferSize - 1);
  work[kCommandBufferSize - 1] = '\0';
  std::memcpy(line, work, std::strlen(work) + 1);
  return true;
}

}  // namespace PlatformCore
