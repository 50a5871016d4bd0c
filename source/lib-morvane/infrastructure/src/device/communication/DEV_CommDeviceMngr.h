#pragma once
// The process-wide owner of the connection table (ids 1 to 11) and of the polling
// thread that reads every registered channel and routes each received line: foot-switch
// presses, "RPC" lines to the PC server port, ESC lines of Dazudorez-compatible
// connections and every other line to the host command core, whose replies come back
// through the channel-manager interface. Id 0 is the weighing module's link, which is
// not in the table; sends for it go to the link.
//
// Any thread may call any operation. Lock order: the command core's mutex, then the
// list mutex, then a device's own mutex; the command core is never called with the
// list mutex held. Operations copy the device share they need, so a connection closed
// while a line is routed leaves no dangling device.

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "command/CMD_ChannelManager.h"
#include "command/CMD_CommandEntry.h"
#include "device/communication/DEV_DeviceBase.h"
#include "device/communication/DEV_HostChannelPath.h"
#include "rtos/runnable.h"

namespace PlatformCore {

class COR_Thread_C;

// The kind of a registered channel device, chosen by the business layer.
enum QZ_DEVICE_Type_E : int32_t {
  QZ_DEVICE_TYPE_SERIAL = 0,
  QZ_DEVICE_TYPE_SERIAL_PRINTER = 1,
  QZ_DEVICE_TYPE_NETWORK_PRINTER = 2,
  QZ_DEVICE_TYPE_USB_STORAGE = 3,
  QZ_DEVICE_TYPE_USB_KEYBOARD = 5,
  QZ_DEVICE_TYPE_SECOND_DISPLAY = 6,
  QZ_DEVICE_TYPE_NETWORK = 7,
  QZ_DEVICE_TYPE_FOOT_SWITCH = 9,
};

// Command sets of connections besides the KVEL set of the command core.
inline constexpr SecurityCore::CMD_CommandSet_E DEV_COMMANDSET_DAZUDOREZ_22 =
    static_cast<SecurityCore::CMD_CommandSet_E>(2);
inline constexpr SecurityCore::CMD_CommandSet_E DEV_COMMANDSET_DAZUDOREZ_16 =
    static_cast<SecurityCore::CMD_CommandSet_E>(3);
inline constexpr SecurityCore::CMD_CommandSet_E DEV_COMMANDSET_FOOT_SWITCH =
    static_cast<SecurityCore::CMD_CommandSet_E>(6);

class DEV_CommDeviceMngr_C : public runnable, public SecurityCore::CMD_ChannelManager_I {
 public:
  static constexpr int kCommandBufferSize = 256;

  struct DEVICE_ListEntry_ST {
    QZ_DEVICE_Type_E deviceType{QZ_DEVICE_TYPE_SERIAL};
    SecurityCore::CMD_CommandSet_E commandSet{SecurityCore::CMD_COMMANDSET_KVEL};
    std::string deviceNodeName;
    std::shared_ptr<DEV_DeviceBase_C> devicePointer;
    char commandBuffer[kCommandBufferSize]{};  // the line being routed on this connection
    int32_t deviceId{-1};
  };

  // Created on first use; never null. Deleting it (at shutdown) lets a later call
  // create a fresh one.
  static DEV_CommDeviceMngr_C* Instance();
  ~DEV_CommDeviceMngr_C() override;
  DEV_CommDeviceMngr_C(const DEV_CommDeviceMngr_C&) = delete;
  DEV_CommDeviceMngr_C& operator=(const DEV_CommDeviceMngr_C&) = delete;

  // Starts the polling thread unless it exists, clears the break status, sets the last
  // id to 1 and installs the manager as the command core's channel manager.
  void Init();
  // True ends the polling thread at its next cycle.
  void setBreakStatus(bool status);
  // The polling thread's body: it waits for input on the channels and runs a polling
  // cycle whenever a line may have come, and while a channel needs the periodic cycle
  // (reconnection, no descriptor to wait on, a foot switch) also at the end of each
  // 20 ms tick. With none it sleeps until a descriptor, a change of the table or of a
  // connection state, or the stop wakes it. 1 once the break status is seen.
  int run(void* argument) override;

  // The new connection id, or -1.
  [[nodiscard]] int AddDevice(QZ_DEVICE_Type_E type, const std::string& nodeName,
                              const std::shared_ptr<DEV_DeviceBase_C>& device);
  [[nodiscard]] int AddDevice(QZ_DEVICE_Type_E type, const std::string& nodeName,
                              const std::shared_ptr<DEV_DeviceBase_C>& device, QZ_DEVICE_EOL_E lineEnd,
                              SecurityCore::CMD_CommandSet_E commandSet);
  bool openDevice(int id, QZ_DEVICE_EOL_E lineEnd, SecurityCore::CMD_CommandSet_E commandSet);
  bool openDevice(int id);
  bool closeDevice(int id);
  bool DisableDevice(int id);
  [[nodiscard]] std::shared_ptr<DEV_DeviceBase_C> GetDevicePointer(int id);
  [[nodiscard]] static bool IsValidConnection(int id);
  bool SetDeviceParam(int id, const void* parameters);
  [[nodiscard]] bool findDevice(QZ_DEVICE_Type_E type, const std::string& nodeName);
  [[nodiscard]] int findNextDeviceId();
  void printAllDevices();

  // True when the device was found and handed the bytes.
  bool SendRawData(int id, const char* data, int length);
  // The text up to its first NUL character, without line end.
  bool SendData(int id, const std::string& text);
  bool SendEndOfLine(int id);
  // The text, then the connection's line end as a second write.
  bool SendDataAndEOL(int id, const std::string& text);
  void FlushAllBuffer(int id);
  void FlushWriteBuffer(int id);
  void FlushReadBuffer(int id);

  // The command core's channel manager; id 0 is the weighing module's link.
  void SendRemoteCommand(int id, const std::string& commandName, const std::string& commandLine) override;
  void SendCommandData(int id, const std::string& text) override;
  void SendCommandDataAndEOL(int id, const std::string& text) override;

  // A cycle held up this long (a command in it waiting for a slow flash or for the
  // module) keeps the channels unread: what arrived meanwhile waits in them.
  static constexpr int64_t kReceiveHeldMs = 500;
  // Whether receiving is held up, or was until less than kReceiveHeldMs ago, so that
  // lines a peer sent may still wait unread: a peer's silence then proves nothing.
  [[nodiscard]] bool IsReceiveHeld() const;

  // Copies source without leading blanks, at most length characters; a NUL follows
  // when the text fits. The trimmed text's length.
  static int TrimString(char* destination, const char* source, int length);
  // Removes the leading blanks of a line held in a buffer of 256 characters.
  static bool TrimCommand(char* line);

 private:
  DEV_CommDeviceMngr_C();

  // What a lookup hands out: the entry's data with a share of its device.
  struct Found {
    QZ_DEVICE_Type_E deviceType{QZ_DEVICE_TYPE_SERIAL};
    std::string deviceNodeName;
    std::shared_ptr<DEV_DeviceBase_C> device;
  };
  enum class Lookup { kFound, kNotFound, kNoDevice, kDestroyed };
  // Logs why a connection cannot be used.
  Lookup Find(int id, Found& found);
  DEVICE_ListEntry_ST* EntryLocked(int id);
  // The command set the channel has now: a cycle's copy of the list may have been
  // taken before openDevice set it.
  SecurityCore::CMD_CommandSet_E CurrentCommandSet(const DEVICE_ListEntry_ST& copy);
  bool FindDeviceLocked(QZ_DEVICE_Type_E type, const std::string& nodeName) const;
  int NextIdLocked();
  int AddEntry(QZ_DEVICE_Type_E type, const std::string& nodeName, const std::shared_ptr<DEV_DeviceBase_C>& device,
               SecurityCore::CMD_CommandSet_E commandSet, bool shortForm);
  bool OpenEntry(int id, const QZ_DEVICE_EOL_E* lineEnd, SecurityCore::CMD_CommandSet_E commandSet);
  bool RemoveDevice(int id, bool disable);
  void WaitForCycle();
  // Waits for input on the channels, up to the tick's end while a channel needs the
  // periodic cycle, else until woken; true when a channel's descriptor stirred.
  bool WaitForInput(int64_t tickEnd);
  void MuteIdleDescriptors();
  // One polling cycle over a copy of the list.
  int Cycle();
  void EndCycle();
  // The lines taken.
  int RouteLines(DEVICE_ListEntry_ST& entry);
  void RouteRPCLine(DEVICE_ListEntry_ST& entry);
  void Flush(int id, const char* text, bool (DEV_DeviceBase_C::*flush)());

  // The sending path of the weighing-module link and the RPC ports.
  class HostPath final : public DEV_HostChannelPath_I {
   public:
    explicit HostPath(DEV_CommDeviceMngr_C& owner) : m_owner(owner) {}
    bool SendDataAndEOL(int connection, const std::string& text) override;
    bool SendRawData(int connection, const char* data, int length) override;
    std::string PeerAddress(int connection) override;
    bool ReceiveHeld() override { return m_owner.IsReceiveHeld(); }

   private:
    DEV_CommDeviceMngr_C& m_owner;
  };

  std::vector<DEVICE_ListEntry_ST> m_deviceList;
  std::unique_ptr<COR_Thread_C> m_thread;
  std::mutex m_listMutex;  // the list and the last id
  int32_t m_lastId{0};
  // Closing operations under way; no cycle starts while there is one.
  std::atomic<int> m_listBusy{0};
  std::atomic<bool> m_breakStatus{false};
  std::atomic<bool> m_stopping{false};
  // Table changes, state changes and the stop wake the polling thread through it.
  const int m_wakeFd;
  void Wake();
  void DrainWake();

  // A cycle under way, which closing operations wait for so that it cannot connect
  // again a device they have just closed.
  std::atomic<bool> m_inCycle{false};
  // The start of the cycle under way and the end of the last held-up one (steady ms).
  std::atomic<int64_t> m_cycleStartMs{0};
  std::atomic<int64_t> m_heldUntilMs{0};
  std::mutex m_cycleMutex;
  std::condition_variable m_cycleDone;
  std::atomic<std::thread::id> m_pollingThread{};

  // Polling thread only: the cycle's copy of the list; the descriptors that woke the
  // last wait (with their ids) and which connections made progress in the cycle; the
  // descriptors that wait for the next tick.
  std::vector<DEVICE_ListEntry_ST> m_cycleList;
  std::array<std::pair<int, int>, SecurityCore::CMD_CONNECTION_COUNT> m_woken{};
  size_t m_wokenCount{0};
  std::array<bool, SecurityCore::CMD_CONNECTION_COUNT> m_progress{};
  std::array<int, SecurityCore::CMD_CONNECTION_COUNT> m_muted{};
  size_t m_mutedCount{0};
  // Whether the polling thread last saw each connection connected, so that a dropped
  // connection closes its secure groups before the next peer gets the id.
  std::array<std::atomic<bool>, SecurityCore::CMD_CONNECTION_COUNT> m_connected{};
  HostPath m_hostPath{*this};
  // Held while a line and its line end are written; after the command core's mutex,
  // before the list mutex.
  std::array<std::mutex, SecurityCore::CMD_CONNECTION_COUNT> m_sendMutex;

  static std::atomic<DEV_CommDeviceMngr_C*> m_pInstance;
  static std::mutex m_mutex_Singleton;
};

}  // namespace PlatformCore
