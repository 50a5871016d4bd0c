#include "device/communication/DEV_DeviceBase.h"

#include <unistd.h>

#include "rtos/COR_CommandQueue.h"
#include "system/SYS_Debug.h"

namespace PlatformCore {
namespace {
constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/device/communication/DEV_DeviceBase_C";
}
using namespace Utilities;

DEV_DeviceBase_C::DEV_DeviceBase_C(std::string deviceNodeName) : m_deviceNodeName(std::move(deviceNodeName)) {}

DEV_DeviceBase_C::~DEV_DeviceBase_C() { m_bHaveBeenDestructed.store(true); }

bool DEV_DeviceBase_C::DestoryDevice() { return CloseDevice(); }

void DEV_DeviceBase_C::SetState(int state) {
  if (m_state.exchange(state) == state) return;
  const int fd = m_stateWakeFd.load();
  const uint64_t one = 1;
  if (fd >= 0) (void)!::write(fd, &one, sizeof one);
}

int DEV_DeviceBase_C::GetCurrentState() { return m_state.load(); }

int DEV_DeviceBase_C::GetAvailableFootSwitchCommandData() {
  if (!m_queue) return 0;
  m_queue->ClearCommandQueue();
  parseFootSwitchCommandData();
  return m_queue->GetCommandQueueLevel() > 0 ? 1 : 0;
}

int DEV_DeviceBase_C::GetAvailableCommandData() {
  if (!m_queue) return 0;
  parserCommandData();
  return m_queue->GetCommandQueueLevel();
}

bool DEV_DeviceBase_C::SendRawData(const char*, int) { return true; }

bool DEV_DeviceBase_C::GetCommand(char* buffer, int size) { return m_queue && m_queue->GetCommand(buffer, size) == 1; }

std::string DEV_DeviceBase_C::GetDeviceNodeName() const {
  std::lock_guard<std::mutex> lock(m_nodeNameMutex);
  return m_deviceNodeName;
}

void DEV_DeviceBase_C::SetDeviceNodeName(const std::string& name) {
  std::lock_guard<std::mutex> lock(m_nodeNameMutex);
  m_deviceNodeName = name;
}

bool DEV_DeviceBase_C::ConnectDevice() { return true; }

int DEV_DeviceBase_C::GetPollDescriptor() const { return -1; }

bool DEV_DeviceBase_C::FlushAllBuffer() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "base flush all.");
  return true;
}

bool DEV_DeviceBase_C::FlushWriteBuffer() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "base flush write.");
  return true;
}

bool DEV_DeviceBase_C::FlushReadBuffer() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "base flush read.");
  return true;
}

bool DEV_DeviceBase_C::InitializeRxQueue(unsigned short capacity) {
  if (!m_queue)
    m_queue = std::make_unique<COR_CommandQueue_C>(capacity, static_cast<unsigned short>(capacity / 4),
                                                   static_cast<unsigned short>(capacity * 3 / 4));
  return m_queue != nullptr;
}

void DEV_DeviceBase_C::parserCommandData() {
  m_lastReadSize = 0;
  if (GetCurrentState() != DEV_STATE_CONNECTED || !m_queue) return;
  char buffer[kReadSize + 1] = {};
  int received = ReceiveData(buffer, kReadSize);
  if (received <= 0) return;
  if (received > static_cast<int>(kReadSize)) received = kReadSize;  // a device must not claim more than asked
  m_lastReadSize = received;
  buffer[received] = '\0';
  int position = 0;
  while (position < received) {
    if (m_queue->ParseCommandData(buffer, received, &position) == 0) {
      m_queue->ResetCommandParser();
      ++position;
    }
  }
}

void DEV_DeviceBase_C::parseFootSwitchCommandData() {
  m_lastReadSize = 0;
  if (GetCurrentState() != DEV_STATE_CONNECTED || !m_queue) return;
  char buffer[kReadSize + 1] = {};
  int received = ReceiveData(buffer, kReadSize);
  if (received > static_cast<int>(kReadSize) || received < 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "rxSize > sizeof readString, function: %s, rxSize: %d",
                      "parseFootSwitchCommandData", received);
    return;
  }
  m_lastReadSize = received;
  buffer[received] = '\0';
  if (m_queue->ParseFootSwitchCommandData(buffer, static_cast<unsigned>(received)) == 0) m_queue->ResetCommandParser();
}

}  // namespace PlatformCore
