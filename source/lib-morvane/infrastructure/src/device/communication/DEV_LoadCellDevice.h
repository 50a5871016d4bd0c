#pragma once
// The serial link to the weighing module. One port carries three kinds of traffic:
// QZ-RPC packets ("RPC " lines), module commands that host connections pass through
// (their replies go back to the connection that asked) and the Sluvor pass-through
// test mode, in which the module's frames go raw to one host connection and the RPC
// node is stopped.
//
// Threads: the link thread reads the port, delivers RPC packets, supervises the
// pending command and routes replies. Any thread may send lines (SendDataAndEOL,
// SendData) and queue commands (SendCommand). Starting and stopping the RPC node can
// wait for seconds, so the link never does it itself: a control thread of the link
// runs those requests with no lock of the link held. Locks: the command mutex may be
// held while the link mutex is taken, never the reverse.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "device/communication/DEV_LoadCellHooks.h"
#include "qzrpc/data/DataFactory.h"
#include "rtos/linux/COR_Thread.h"
#include "rtos/runnable.h"

namespace PlatformCore {

class DEV_UARTDevice_C;
class DEV_SluvorObserver_I;

struct CommandList_ST {
  int connection{-1};
  std::string name;
  std::string line;
};

// The command line as it may be logged: parameters of the service command groups
// (XA, XM, XP, XU, ZZ, any case) replaced by "***", by the host channels' own rule.
[[nodiscard]] std::string DEV_MaskCommandLine(std::string_view line);

class DEV_LoadCellDevice_C : public runnable {
 public:
  static constexpr const char* kDevicePath = "/dev/ttymxc2";
  static constexpr size_t kCommandListMax = 100;
  static constexpr int kLoopIntervalMs = 10;
  static constexpr int kLineBufferSize = 256;
  static constexpr unsigned kCommandTimeoutTicks = 19999;
  static constexpr unsigned kSluvorTimeoutTicks = 199;
  // How often a lost port is tried again.
  static constexpr int kReconnectIntervalMs = 250;

  static DEV_LoadCellDevice_C* Instance();
  // Destroys the singleton: stops the link thread and the RPC node, closes the port.
  // Only when no other thread uses the link any more.
  static void Release();

  ~DEV_LoadCellDevice_C() override;
  DEV_LoadCellDevice_C(const DEV_LoadCellDevice_C&) = delete;
  DEV_LoadCellDevice_C& operator=(const DEV_LoadCellDevice_C&) = delete;

  // Opens the module's port, starts the link thread and sets up the RPC port and node.
  bool Init();
  bool openDevice(const std::string& path);
  bool closeDevice();
  // Adds CR LF. In Sluvor mode lines starting with "RPC" are discarded (true).
  bool SendDataAndEOL(const std::string& line);
  bool SendData(const std::string& text);
  // Queues a module command for a host connection; false when the list is full (the
  // connection has been answered "<name> I").
  bool SendCommand(int connection, const std::string& name, const std::string& line);
  bool StartQZRPC();
  bool StopQZRPC();
  void SetSluvorObserver(DEV_SluvorObserver_I* observer) { m_sluvorObserver.store(observer); }
  void SetSluvorConnectStatus(bool connected);
  // Not owned; install before Init, nullptr uninstalls.
  void SetNodeControl(DEV_LoadCellNodeControl_I* control) { m_nodeControl.store(control); }

  // On the link thread it serves until the stop; called by a test, one pass.
  int run(void* argument) override;
  // Steps of the link thread, public for its tests and fuzzers; only the link thread
  // (or a test in its place) calls them.
  void ProcessCommand();
  void ProcessReply(const char* line);
  // One received line: RPC packet, restart line or module reply.
  void HandleLine(const char* line);

  [[nodiscard]] bool IsSluvorMode() const { return m_sluvor.load(); }
  [[nodiscard]] bool IsCommandPending() const { return m_pendingFlag.load(); }
  [[nodiscard]] size_t GetCommandListSize();
  // Blocks until the control thread has run every request queued so far (tests).
  void WaitControlIdle();

 private:
  enum class Control { kRestartNode, kSluvorEnter, kSluvorLeave };

  DEV_LoadCellDevice_C();
  void Pass();
  std::shared_ptr<DEV_UARTDevice_C> CurrentDevice();
  void IdleWait(int ms);
  // A command queued, pending or entering the Sluvor mode: the pass waits one tick.
  bool CommandWorkDue();
  static void ApplyLineSettings(DEV_UARTDevice_C& device);
  void Wake();
  void DrainWake();
  void HandleRPCLine(const char* line);
  void ClearPending();  // command mutex held
  bool SluvorAllowed(const CommandList_ST& command) const;
  void FinishSluvorEnter(std::unique_lock<std::mutex>& commandLock);
  void SendPendingLine();  // command mutex held
  void ForwardFrame(std::string_view hex);
  void PostControl(Control request);
  void ControlLoop();
  void RunControl(Control request);
  void StopControlThread();

  COR_Thread_C m_thread;
  int m_wakeFd{-1};
  std::atomic<bool> m_stopRequested{false};

  std::mutex m_linkMutex;  // the device, every write and the open and close
  std::shared_ptr<DEV_UARTDevice_C> m_device;
  std::string m_devicePath;
  std::atomic<bool> m_connected{false};
  ovet::lib::qzrpc::data::DataFactory m_factory;  // link thread only

  std::mutex m_commandMutex;  // the list and the pending command
  std::deque<CommandList_ST> m_commandList;
  CommandList_ST m_pending;
  std::atomic<bool> m_pendingFlag{false};
  unsigned m_ticks{0};
  uint8_t m_retries{0};
  // "XM0001 1" taken from the list; it is sent once the control thread has stopped
  // the node (m_sluvorNodeStopped).
  bool m_sluvorEntering{false};
  std::atomic<bool> m_sluvorNodeStopped{false};

  // Sluvor mode. The flag is read by senders; the rest is the link thread's.
  std::atomic<bool> m_sluvor{false};
  int m_sluvorConnection{-1};
  std::string m_fragment;
  bool m_partial{false};
  bool m_completed{false};
  uint8_t m_sequence{0};
  std::atomic<DEV_SluvorObserver_I*> m_sluvorObserver{nullptr};

  std::atomic<DEV_LoadCellNodeControl_I*> m_nodeControl{nullptr};

  // Control thread: node restarts and the node side of the Sluvor mode.
  std::mutex m_controlMutex;
  std::condition_variable m_controlCondition;
  std::deque<Control> m_controlQueue;
  bool m_controlBusy{false};
  bool m_controlStop{false};
  std::thread m_controlThread;
};

}  // namespace PlatformCore
