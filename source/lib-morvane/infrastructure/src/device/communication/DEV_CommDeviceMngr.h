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
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "command/CMD_ChannelManager.h"
#include "command/CMD_CommandEntry.h"
#include "device/communication/DEV_DeviceBase.h"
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
  // One polling cycle; 0 to be called again, 1 once the break status is seen.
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
  Lookup Find(int id, Found& found);
  int AddEntry(QZ_DEVICE_Type_E type, const std::string& nodeName, const std::shared_ptr<DEV_DeviceBase_C>& device,
               SecurityCore::CMD_CommandSet_E commandSet);
  bool RemoveDevice(int id, bool disable);
  void WaitForInput();
  void RouteLines(DEVICE_ListEntry_ST& entry);
  void Flush(int id, const char* text, bool (DEV_DeviceBase_C::*flush)());

  std::vector<DEVICE_ListEntry_ST> m_deviceList;
  std::unique_ptr<COR_Thread_C> m_thread;
  std::mutex m_listMutex;
  int32_t m_lastId{0};
  std::atomic<bool> m_listBusy{false};
  std::atomic<bool> m_breakStatus{false};

  // Polling thread only: the cycle's copy of the list and the next tick.
  std::vector<DEVICE_ListEntry_ST> m_cycleList;
  int64_t m_nextTickMs{0};
  // Whether the polling thread last saw each connection connected, so that a dropped
  // connection closes its secure groups before the next peer gets the id.
  std::array<std::atomic<bool>, SecurityCore::CMD_CONNECTION_COUNT> m_connected{};

  static std::atomic<DEV_CommDeviceMngr_C*> m_pInstance;
  static std::mutex m_mutex_Singleton;
};

}  // namespace PlatformCore
