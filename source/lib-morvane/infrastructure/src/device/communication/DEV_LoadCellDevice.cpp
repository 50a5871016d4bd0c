#include "device/communication/DEV_LoadCellDevice.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cstring>
#include <exception>

#include "command/CMD_CommandMngr.h"
#include "device/communication/DEV_HostChannelPath.h"
#include "device/communication/DEV_SluvorFrame.h"
#include "device/communication/DEV_SluvorObserver.h"
#include "device/communication/DEV_UARTDevice.h"
#include "qz-rpc/srv/RPCPort.h"
#include "qzrpc/common/Base64.h"
#include "system/SYS_Debug.h"
#include "weighing/WP_WeighingMngr_C.h"

namespace PlatformCore {
namespace {
constexpr const char* kSrc = "source/lib-morvane/infrastructure/src/device/communication/DEV_LoadCellDevice_C";
constexpr std::string_view kRestartLine = "WeghingModule restart";
constexpr std::string_view kSluvorCommand = "XM0001";
constexpr std::string_view kSluvorStartLine = "XM0001 1";
constexpr std::string_view kSluvorStopLine = "XM0001 0";
constexpr size_t kFragmentSize = 50;
// The thread's pause between two run calls. One run call makes every pass until the
// stop, so this pause only spaces the calls after a stop request.
constexpr uint32_t kThreadPauseMs = 1;

using namespace Utilities;

// The link thread's run argument: serve until the stop. Any other argument (a test
// in the thread's place) makes one pass.
char g_serveUntilStop;

std::atomic<DEV_LoadCellDevice_C*> g_instance{nullptr};
std::mutex g_instanceMutex;

// The reply ends the pending command: the name, a blank, a status character, anything.
bool isFinalReply(std::string_view line, std::string_view name) {
  if (line.size() < name.size() + 2 || line.substr(0, name.size()) != name) return false;
  if (line[name.size()] != ' ') return false;
  return std::string_view("A|CILSDE+-").find(line[name.size() + 1]) != std::string_view::npos;
}

}  // namespace

// The one masking rule of host command lines, as the host channels log them.
std::string DEV_MaskCommandLine(std::string_view line) { return Utilities::SYS_DEBUG_MaskCommandLine(line); }

DEV_LoadCellDevice_C* DEV_LoadCellDevice_C::Instance() {
  DEV_LoadCellDevice_C* instance = g_instance.load(std::memory_order_acquire);
  if (instance) return instance;
  std::lock_guard<std::mutex> lock(g_instanceMutex);
  instance = g_instance.load(std::memory_order_relaxed);
  if (!instance) {
    instance = new DEV_LoadCellDevice_C();
    g_instance.store(instance, std::memory_order_release);
  }
  return instance;
}

void DEV_LoadCellDevice_C::Release() {
  std::lock_guard<std::mutex> lock(g_instanceMutex);
  // The pointer stays set while the object goes down: the node may still send.
  delete g_instance.load();
  g_instance.store(nullptr);
}

DEV_LoadCellDevice_C::DEV_LoadCellDevice_C() : runnable("Loadcell device") {
  m_wakeFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  m_controlThread = std::thread([this] { ControlLoop(); });
}

DEV_LoadCellDevice_C::~DEV_LoadCellDevice_C() {
  m_stopRequested.store(true);
  Wake();
  if (m_thread.IsStarted()) (void)m_thread.Stop();
  StopControlThread();
  if (auto* control = m_nodeControl.load()) (void)control->Stop();
  {
    std::lock_guard<std::mutex> lock(m_linkMutex);
    if (m_device) (void)m_device->CloseDevice();
    m_device.reset();
  }
  if (m_wakeFd >= 0) ::close(m_wakeFd);
}

bool DEV_LoadCellDevice_C::Init() {
  if (!openDevice(kDevicePath)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Open device error");
    return false;
  }
  // A second Init (product reconfiguration) finds the thread running.
  if (!m_thread.IsStarted()) {
    ThreadAttributes_ST attributes;
    attributes.priority = THREAD_PRIORITY_5;
    attributes.loopInterval = kThreadPauseMs;
    attributes.argument = &g_serveUntilStop;
    if (!m_thread.Start(this, attributes)) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Start task error");
      return false;
    }
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "!!>Start RPC init()");
  (void)RPCPort::Instance()->Init();
  if (auto* control = m_nodeControl.load()) (void)control->Init();
  return true;
}

bool DEV_LoadCellDevice_C::openDevice(const std::string& path) {
  std::lock_guard<std::mutex> lock(m_linkMutex);
  m_device.reset();
  auto device = std::make_shared<DEV_UARTDevice_C>(path);
  (void)device->Init();
  (void)device->OpenDevice();
  if (device->GetCurrentState() == DEV_STATE_CONNECTED) {
    ApplyLineSettings(*device);
    m_device = std::move(device);
    m_devicePath = path;
    m_connected.store(true);
    Wake();
    return true;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Device open error");
  return false;
}

bool DEV_LoadCellDevice_C::closeDevice() {
  if (!m_connected.load()) return true;
  std::shared_ptr<DEV_UARTDevice_C> device;
  {
    std::lock_guard<std::mutex> lock(m_linkMutex);
    if (!m_device) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Device pointer is NULL");
      return false;
    }
    // The link thread stops polling this port before it is closed: it finds no device
    // any more, and the wake-up ends a wait already begun. An orderly close is no hang-up.
    device = std::move(m_device);
    m_connected.store(false);
  }
  Wake();
  const bool closed = device->CloseDevice();
  if (!closed) {
    std::lock_guard<std::mutex> lock(m_linkMutex);
    if (!m_device) {
      m_device = std::move(device);
      m_connected.store(true);
    }
  }
  return closed;
}

bool DEV_LoadCellDevice_C::SendDataAndEOL(const std::string& line) {
  std::lock_guard<std::mutex> lock(m_linkMutex);
  if (m_sluvor.load() && line.compare(0, 3, "RPC") == 0) return true;
  if (!m_device) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "device pointer is null");
    return false;
  }
  (void)m_device->SendData(line + "\r\n");
  return true;
}

bool DEV_LoadCellDevice_C::SendData(const std::string& text) {
  std::lock_guard<std::mutex> lock(m_linkMutex);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "SendData:%s", DEV_MaskCommandLine(text));
  if (!m_device) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "device pointer is null");
    return false;
  }
  (void)m_device->SendData(text);
  return true;
}

bool DEV_LoadCellDevice_C::SendCommand(int connection, const std::string& name, const std::string& line) {
  {
    std::lock_guard<std::mutex> lock(m_commandMutex);
    if (m_commandList.size() >= kCommandListMax) {
      (void)DEV_GetHostChannelPath().SendDataAndEOL(connection, name + " I");
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN,
                        "Remote ommand list is full, new command %s can't be excute now", name);
      return false;
    }
    if (m_pendingFlag.load() && name != kSluvorCommand)
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Command %s is processing, new command %s will be postpone",
                        DEV_MaskCommandLine(m_pending.line), name);
    m_commandList.push_back(CommandList_ST{connection, name, line});
  }
  Wake();
  return true;
}

size_t DEV_LoadCellDevice_C::GetCommandListSize() {
  std::lock_guard<std::mutex> lock(m_commandMutex);
  return m_commandList.size();
}

bool DEV_LoadCellDevice_C::StartQZRPC() {
  auto* control = m_nodeControl.load();
  return control != nullptr && control->Start();
}

bool DEV_LoadCellDevice_C::StopQZRPC() {
  auto* control = m_nodeControl.load();
  return control != nullptr && control->Stop();
}

void DEV_LoadCellDevice_C::SetSluvorConnectStatus(bool connected) {
  if (auto* observer = m_sluvorObserver.load()) observer->OnConnectStatusChanged(connected);
}

// ---------------------------------------------------------------------------------
// Link thread

int DEV_LoadCellDevice_C::run(void* argument) {
  // The waits inside a pass are the thread's only pauses: a line is read as its last
  // byte arrives, and an idle link sleeps until the port or the wake-up descriptor stirs.
  // The thread may call run once more between the stop's wake-up and the end of the
  // stop: that call makes no pass, since nothing would wake its wait.
  const bool serve = argument == &g_serveUntilStop;
  while (!(serve && m_stopRequested.load())) {
    try {
      Pass();
    } catch (const std::exception& e) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Loadcell device pass failed: %s", e.what());
    } catch (...) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Loadcell device pass failed");
    }
    if (!serve) break;
  }
  return 0;
}

bool DEV_LoadCellDevice_C::CommandWorkDue() {
  std::lock_guard<std::mutex> lock(m_commandMutex);
  return m_pendingFlag.load() || m_sluvorEntering || !m_commandList.empty();
}

std::shared_ptr<DEV_UARTDevice_C> DEV_LoadCellDevice_C::CurrentDevice() {
  std::lock_guard<std::mutex> lock(m_linkMutex);
  return m_device;
}

void DEV_LoadCellDevice_C::Wake() {
  if (m_wakeFd < 0) return;
  const uint64_t one = 1;
  (void)!::write(m_wakeFd, &one, sizeof(one));
}

void DEV_LoadCellDevice_C::DrainWake() {
  // After the stop the descriptor stays readable: no later wait of the thread blocks.
  if (m_wakeFd < 0 || m_stopRequested.load()) return;
  uint64_t count = 0;
  (void)!::read(m_wakeFd, &count, sizeof(count));
}

// Until woken or for ms (-1: no time-out).
void DEV_LoadCellDevice_C::IdleWait(int ms) {
  pollfd wake{m_wakeFd, POLLIN, 0};
  (void)::poll(&wake, m_wakeFd >= 0 ? 1 : 0, ms);
  DrainWake();
}

void DEV_LoadCellDevice_C::ApplyLineSettings(DEV_UARTDevice_C& device) {
  DEV_UART_tTransmissionParam params;
  params.baudRate = DEV_UART_BAUD_115200;
  params.dataBit = DEV_UART_DATABIT_8;
  params.parity = DEV_UART_PARITY_NONE;
  params.stopBit = DEV_UART_STOPBIT_1;
  params.handShake = DEV_UART_HANDSHAKE_XONXOFF;
  (void)device.SetDeviceParam(&params);
  // The module's traffic is lines: the thread wakes once per line, not per chunk of
  // one (a line of a weight comes in three on the simulator's pty, and in more on a
  // UART, which hands over what its receive FIFO held). Left raw if the port refuses:
  // the line queue assembles lines from any chunks.
  (void)device.SetLineInput(true);
}

void DEV_LoadCellDevice_C::Pass() {
  std::shared_ptr<DEV_UARTDevice_C> device = CurrentDevice();
  if (!device) {
    IdleWait(kLoopIntervalMs);
    return;
  }
  if (device->GetCurrentState() != DEV_STATE_CONNECTED) {
    char discard[kLineBufferSize];
    while (device->GetCommand(discard, sizeof(discard))) {
    }
    if (device != CurrentDevice()) return;  // closed on purpose meanwhile
    if (!device->ConnectDevice()) {
      if (m_connected.exchange(false))
        SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Weighing module device(%s) is disconnected.",
                          device->GetDeviceNodeName());
      IdleWait(kReconnectIntervalMs);
      return;
    }
    // A port that came back (a new pty, a re-enumerated adapter) has lost its settings.
    ApplyLineSettings(*device);
  }
  if (!m_connected.load()) {
    if (device != CurrentDevice()) return;  // closed on purpose meanwhile
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Re-connect QZ-RPC over for a long time disconnection");
    PostControl(Control::kRestartNode);
    m_connected.store(true);
  }

  int lines = device->GetAvailableCommandData();
  if (lines == 0) {
    // A command waiting, pending or being handed over is served in ticks of the loop
    // interval (its time-outs count them); with none the wait has no end of its own.
    // A command queued meanwhile wakes the thread through the descriptor.
    const int wait = CommandWorkDue() ? kLoopIntervalMs : -1;
    const auto waited =
        device->IsLineInput() ? device->WaitForLine(wait, m_wakeFd) : device->WaitForInput(wait, m_wakeFd);
    DrainWake();
    if (waited == DEV_UARTDevice_C::Wait::kInput || waited == DEV_UARTDevice_C::Wait::kHangUp)
      lines = device->GetAvailableCommandData();
    if (waited == DEV_UARTDevice_C::Wait::kHangUp && lines == 0) {
      if (device != CurrentDevice()) return;  // closed on purpose meanwhile
      // The far side hung up: this descriptor stays dead, so the port is reopened
      // (and the node restarted) once its path answers again.
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Weighing module device(%s) hung up.",
                        device->GetDeviceNodeName());
      (void)device->CloseDevice();
      if (m_connected.exchange(false))
        SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Weighing module device(%s) is disconnected.",
                          device->GetDeviceNodeName());
      IdleWait(kReconnectIntervalMs);
      return;
    }
  }
  for (int i = 0; i < lines; ++i) {
    char line[kLineBufferSize] = {};
    if (!device->GetCommand(line, sizeof(line))) {
      if (line[0] != '\0') SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Command error, %s", line);
      continue;
    }
    if (line[0] == '\0') continue;
    HandleLine(line);
  }
  if (lines == 0) ProcessCommand();
  if (m_sluvor.load()) ProcessCommand();
}

void DEV_LoadCellDevice_C::HandleLine(const char* line) {
  if (line == nullptr || line[0] == '\0') return;
  if (std::strncmp(line, "RPC", 3) == 0) {
    HandleRPCLine(line);
  } else if (std::strncmp(line, kRestartLine.data(), kRestartLine.size()) == 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "WeghingModule restart: Re-connect QZ-RPC");
    PostControl(Control::kRestartNode);
  } else {
    ProcessReply(line);
  }
}

void DEV_LoadCellDevice_C::HandleRPCLine(const char* line) {
  const std::string_view text(line);
  std::string decoded;
  if (!ovet::lib::common::Base64::Decode(std::string(text.substr(text.size() < 4 ? text.size() : 4)), decoded)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Base64::Decode error, %s", line);
    return;
  }
  ovet::lib::qzrpc::data::Bytes bytes(decoded.size());
  if (!decoded.empty()) std::memcpy(bytes.data(), decoded.data(), decoded.size());
  auto packet = m_factory.CreateDataFromBytes(bytes);
  if (!packet || packet->IsNull()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Could not create QZ-RPC data from decoded QZ-KVEL message!");
    return;
  }
  if (!RPCPort::Instance()->Deliver(std::move(packet), decoded))
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "QZ-RPC error, GetDataObserver is null.");
}

// ---------------------------------------------------------------------------------
// Module commands

void DEV_LoadCellDevice_C::ClearPending() {
  m_pending = CommandList_ST{};
  m_pendingFlag.store(false);
  m_ticks = 0;
}

bool DEV_LoadCellDevice_C::SluvorAllowed(const CommandList_ST& command) const {
  auto* manager = SecurityCore::CMD_CommandMngr_C::Instance();
  const SecurityCore::CMD_CommandEntry* entry = manager->FindCommandEntryByName(command.name.c_str());
  return entry != nullptr && manager->IsValidCommand(command.connection, entry, -1, -1);
}

void DEV_LoadCellDevice_C::SendPendingLine() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Send Command:%s", DEV_MaskCommandLine(m_pending.line));
  (void)SendDataAndEOL(m_pending.line);
  m_ticks = 0;
  m_pendingFlag.store(m_pending.name != "XP0600");
}

void DEV_LoadCellDevice_C::ProcessCommand() {
  std::unique_lock<std::mutex> lock(m_commandMutex);
  if (m_sluvorEntering) {
    if (m_sluvorNodeStopped.load()) FinishSluvorEnter(lock);
    return;
  }
  if (m_pendingFlag.load() && !m_sluvor.load()) {
    if (++m_ticks > kCommandTimeoutTicks) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Command timeout=%s", DEV_MaskCommandLine(m_pending.line));
      ClearPending();
    }
    return;
  }
  if (m_pendingFlag.load()) {
    if (++m_ticks > kSluvorTimeoutTicks) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Command timeout=%s", DEV_MaskCommandLine(m_pending.line));
      if (m_retries <= 1) {
        SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Command retry");
        ++m_retries;
        (void)SendDataAndEOL(m_pending.line);
        m_ticks = 0;
      } else {
        SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Command send complete failure !!!");
        ClearPending();
      }
    }
    return;
  }
  if (m_commandList.empty()) return;
  m_pending = std::move(m_commandList.front());
  m_commandList.pop_front();

  if (!m_sluvor.load() && m_pending.name == kSluvorCommand && m_pending.line == kSluvorStartLine) {
    if (!SluvorAllowed(m_pending)) {
      // Only the command manager's checked path may hand the module to a tool.
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Command %s refused: no access right on connection %d",
                        m_pending.name, m_pending.connection);
      const int connection = m_pending.connection;
      ClearPending();
      lock.unlock();
      (void)DEV_GetHostChannelPath().SendDataAndEOL(connection, "ES");
      return;
    }
    // The node goes down first (its last packages still go out); the line follows
    // once the control thread reports the node stopped.
    m_sluvorEntering = true;
    m_sluvorNodeStopped.store(false);
    PostControl(Control::kSluvorEnter);
    return;
  }
  if (m_pending.line == kSluvorStopLine) SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "execute stop sluvor!");
  if (m_sluvor.load()) {
    m_retries = 0;
    m_partial = false;
  }
  SendPendingLine();
}

void DEV_LoadCellDevice_C::FinishSluvorEnter(std::unique_lock<std::mutex>& lock) {
  m_sluvorEntering = false;
  m_sluvorConnection = m_pending.connection;
  m_sluvor.store(true);
  m_retries = 0;
  m_partial = false;
  SendPendingLine();
  lock.unlock();
  SetSluvorConnectStatus(true);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Start sluvor!");
}

void DEV_LoadCellDevice_C::ForwardFrame(std::string_view hex) {
  uint8_t frame[kSluvorFrameMax];
  const auto length = DEV_DecodeSluvorFrame(hex, frame);
  if (!length) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Sluvor frame of %d characters refused: more than %d bytes",
                      static_cast<int>(hex.size()), static_cast<int>(kSluvorFrameMax));
    return;
  }
  if (const auto sequence = DEV_SluvorFrameSequence(frame, *length)) {
    if (*sequence != static_cast<uint8_t>(m_sequence + 1) && *sequence != 0)
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "hex<%02x>", static_cast<unsigned>(*sequence));
    m_sequence = *sequence;
  }
  (void)DEV_GetHostChannelPath().SendRawData(m_sluvorConnection, reinterpret_cast<const char*>(frame),
                                             static_cast<int>(*length));
}

void DEV_LoadCellDevice_C::ProcessReply(const char* text) {
  if (text == nullptr) return;
  const std::string_view line(text);
  const bool sluvor = m_sluvor.load();
  if (!m_pendingFlag.load() && !sluvor) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "No Available remote command: %s", text);
    return;
  }
  if (sluvor) {
    m_completed = false;
    const size_t marker = line.find(kSluvorMarker);
    if (marker == 0) {
      m_partial = false;
      ForwardFrame(line.substr(kSluvorMarker.size()));
      return;
    }
    if (marker != std::string_view::npos) {
      m_fragment.clear();
      if (marker <= kFragmentSize) m_fragment.assign(line.substr(0, marker));
      m_partial = true;
      ForwardFrame(line.substr(marker + kSluvorMarker.size()));
      return;
    }
    if (m_partial && line.size() <= kFragmentSize - m_fragment.size()) {
      m_fragment.append(line);
      m_completed = true;
    }
  } else if (line.compare(0, kSluvorMarker.size(), kSluvorMarker) == 0) {
    ForwardFrame(line.substr(kSluvorMarker.size()));
    return;
  }

  std::unique_lock<std::mutex> lock(m_commandMutex);
  if (line == "XP0700 A") {
    auto* control = m_nodeControl.load();
    if (control != nullptr && control->GetOperatingMode() == 1) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Production mode XP0700 A from weighing module!");
      m_pendingFlag.store(false);
      return;
    }
  }
  const int connection = m_pending.connection;
  const std::string name = m_pending.name;
  bool fragmentSent = false;
  std::string forward;
  bool send = false;
  if (!sluvor) {
    forward.assign(line);
    send = true;
  } else if (m_completed) {
    forward = m_fragment;
    send = fragmentSent = true;
    // The fragment is complete and goes out once; later lines are lines of their own.
    m_partial = false;
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "RP><=>%s", m_fragment);
  } else if (!m_partial) {
    forward.assign(line);
    send = true;
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "RP=>>%s", text);
  }

  bool ends = false;
  bool leaveSluvor = false;
  m_ticks = 0;
  if (m_pendingFlag.load()) {
    if (line.find("XM0001 B") != std::string_view::npos) {
      ends = true;
    } else if (!sluvor) {
      if (!line.empty() && line[0] == 'E') {
        ends = true;
      } else if (!name.empty() && line.compare(0, name.size(), name) == 0) {
        ends = isFinalReply(line, name);
        if (!ends) SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Match fail !!!\r\nRP:%s", text);
      }
    } else {
      ends = !name.empty() && (line.find(name) != std::string_view::npos ||
                               (fragmentSent && m_fragment.find(name) != std::string::npos));
      if (ends && m_pending.line == kSluvorStopLine) leaveSluvor = true;
    }
  }
  if (leaveSluvor) {
    m_sluvor.store(false);
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Sluvor really stop to start RPC ......");
  }
  if (ends) ClearPending();
  lock.unlock();

  // Replies leave in the order the link thread reads them; no lock of ours is needed.
  if (send) (void)DEV_GetHostChannelPath().SendDataAndEOL(connection, forward);
  if (leaveSluvor) {
    PostControl(Control::kSluvorLeave);
    SetSluvorConnectStatus(false);
  }
}

// ---------------------------------------------------------------------------------
// Control thread

void DEV_LoadCellDevice_C::PostControl(Control request) {
  {
    std::lock_guard<std::mutex> lock(m_controlMutex);
    // A restart already waiting covers another one; the queue stays short.
    if (request == Control::kRestartNode && !m_controlQueue.empty() && m_controlQueue.back() == request) return;
    m_controlQueue.push_back(request);
  }
  m_controlCondition.notify_all();
}

void DEV_LoadCellDevice_C::ControlLoop() {
  std::unique_lock<std::mutex> lock(m_controlMutex);
  for (;;) {
    m_controlCondition.wait(lock, [this] { return m_controlStop || !m_controlQueue.empty(); });
    if (m_controlStop) return;
    const Control request = m_controlQueue.front();
    m_controlQueue.pop_front();
    m_controlBusy = true;
    lock.unlock();
    try {
      RunControl(request);
    } catch (...) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "QZ-RPC node control failed");
    }
    lock.lock();
    m_controlBusy = false;
    m_controlCondition.notify_all();
  }
}

void DEV_LoadCellDevice_C::RunControl(Control request) {
  auto* control = m_nodeControl.load();
  switch (request) {
    case Control::kRestartNode:
      // A start alone does nothing while the node still counts as registered.
      if (control) {
        (void)control->Stop();
        (void)control->Start();
      }
      break;
    case Control::kSluvorEnter:
      if (control) {
        control->StopMainWeightStream();
        (void)control->Stop();
      }
      m_sluvorNodeStopped.store(true);
      Wake();
      break;
    case Control::kSluvorLeave:
      if (control) {
        (void)control->Start();
        control->StartMainWeightStream(WP_WeighingMngr_C::kStreamPeriodMs);
      }
      break;
  }
}

void DEV_LoadCellDevice_C::WaitControlIdle() {
  std::unique_lock<std::mutex> lock(m_controlMutex);
  m_controlCondition.wait(lock, [this] { return m_controlStop || (m_controlQueue.empty() && !m_controlBusy); });
}

void DEV_LoadCellDevice_C::StopControlThread() {
  {
    std::lock_guard<std::mutex> lock(m_controlMutex);
    m_controlStop = true;
  }
  m_controlCondition.notify_all();
  if (m_controlThread.joinable()) m_controlThread.join();
}

}  // namespace PlatformCore
