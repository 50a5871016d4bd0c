// Feeds arbitrary channel bytes through one polling cycle of the communication device
// manager: line framing, over-long lines, RPC lines from a connection that does not
// own the port, blank trimming, the masked line log, the command core with its replies
// back through the manager, and the Dazudorez-compatible word parsing.
//
// Input: byte 0 picks the command set (KVEL, Dazudorez 22 or 16) and the line end;
// the rest is what the channel receives.
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "QuietLog.h"
#include "command/CMD_AccessRight.h"
#include "command/CMD_CommandMngr.h"
#include "command/CMD_DazudorezCommandMngr.h"
#include "device/communication/DEV_CommDeviceMngr.h"
#include "rtos/COR_CommandQueue.h"
#include "utilities/PLX_BalanceStateMngr_C.h"

namespace {

using namespace PlatformCore;

// A channel whose input is the fuzz input; its descriptor is always readable, so the
// cycle runs at once, and after it the break status ends the tick.
class InputDevice : public DEV_DeviceBase_C {
 public:
  InputDevice() : DEV_DeviceBase_C("/dev/fuzz") { m_fd = ::eventfd(1, EFD_CLOEXEC); }
  ~InputDevice() override { ::close(m_fd); }
  bool Init() override {
    (void)InitializeRxQueue(300);
    SetState(DEV_STATE_CONNECTED);
    return true;
  }
  bool OpenDevice() override { return true; }
  bool CloseDevice() override { return true; }
  bool SetDeviceParam(const void*) override { return true; }
  bool setTimeouts(unsigned, unsigned, unsigned, unsigned) override { return true; }
  bool SendData(const std::string& text) override {
    if (text.size() > 4096) __builtin_trap();
    return true;
  }
  int ReceiveData(char* buffer, unsigned size) override {
    const size_t n = std::min<size_t>(size, m_input.size() - m_position);
    std::memcpy(buffer, m_input.data() + m_position, n);
    m_position += n;
    return static_cast<int>(n);
  }
  int GetAvailableCommandData() override {
    int lines = 0;
    while (m_position < m_input.size()) lines = DEV_DeviceBase_C::GetAvailableCommandData();
    DEV_CommDeviceMngr_C::Instance()->setBreakStatus(true);
    return lines;
  }
  int GetPollDescriptor() const override { return m_fd; }

  void Reset(const uint8_t* data, size_t size) {
    m_input.assign(reinterpret_cast<const char*>(data), size);
    m_position = 0;
    Queue()->ClearCommandQueue();
    Queue()->ResetCommandParser();
  }

 private:
  int m_fd{-1};
  std::string m_input;
  size_t m_position{0};
};

class AnyWord : public CMD_DazudorezCommandHandler_I {
 public:
  bool ProcessCommand(int, const char* word, const char* parameters, SecurityCore::CMD_CommandSet_E) override {
    if (std::strlen(word) > 12 || parameters == nullptr) __builtin_trap();
    return word[0] != 'Z';
  }
};

struct Setup {
  Setup() {
    auto* core = SecurityCore::CMD_CommandMngr_C::Instance();
    core->Init();
    SecurityCore::CMD_EnableAccessRight(961);
    SecurityCore::CMD_SetOperatingModeAccess(true);
    manager = DEV_CommDeviceMngr_C::Instance();
    // No polling thread: the fuzzer drives the ticks itself.
    core->InstallCommandChannelHandler(manager);
    CMD_DazudorezCommandMngr_C::Instance()->InstallUserCommandHandler(&words);
    // Past start-up, so that the Dazudorez words reach the handler.
    PLX_BalanceStateMngr_C::Instance()->SetPowerState(ADP_POWER_BY_LINE);
    device = std::make_shared<InputDevice>();
    (void)device->Init();
    id = manager->AddDevice(QZ_DEVICE_TYPE_SERIAL, "/dev/fuzz", device);
  }
  AnyWord words;
  DEV_CommDeviceMngr_C* manager{nullptr};
  std::shared_ptr<InputDevice> device;
  int id{-1};
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Setup setup;
  if (size == 0) return 0;
  static constexpr SecurityCore::CMD_CommandSet_E kSets[] = {SecurityCore::CMD_COMMANDSET_KVEL,
                                                             DEV_COMMANDSET_DAZUDOREZ_22, DEV_COMMANDSET_DAZUDOREZ_16};
  const auto set = kSets[data[0] % 3];
  const auto lineEnd = static_cast<QZ_DEVICE_EOL_E>((data[0] / 3) % 5);
  (void)setup.manager->openDevice(setup.id, lineEnd, set);
  setup.device->Reset(data + 1, size - 1);
  setup.manager->setBreakStatus(false);
  (void)setup.manager->run(nullptr);
  return 0;
}
