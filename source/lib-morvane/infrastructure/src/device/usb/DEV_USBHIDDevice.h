#pragma once
// Keyboard output: types texts into the connected PC through the HID function of the
// USB gadget. Every character but newline and tab goes as an Alt code (Left Alt held,
// the decimal code on the keypad), so the PC's keyboard layout does not matter.
// One thread sends at a time; the tables are constant and may be read from any thread.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "device/communication/DEV_DeviceBase.h"

namespace PlatformCore {

struct DEV_AltCode_ST {
  const char* character;  // one character in UTF-8
  const char* code;       // its decimal Alt code
};

struct DEV_KeyCode_ST {
  uint8_t character;
  uint8_t usage;     // on the HID keyboard page
  uint8_t modifier;  // 0x02 Left Shift
};

class DEV_USBHIDDevice_C : public DEV_DeviceBase_C {
 public:
  static constexpr size_t kReportSize = 8;
  static constexpr unsigned kPauseMs = 10;
  static constexpr int kWriteTimeoutMs = 1000;
  using Report = std::vector<uint8_t>;

  static const std::array<DEV_AltCode_ST, 382> m_alt_code_list;
  static const std::array<DEV_KeyCode_ST, 158> m_keycode_list;

  explicit DEV_USBHIDDevice_C(std::string deviceNodeName);

  bool Init() override;
  bool OpenDevice() override;
  bool CloseDevice() override;
  bool SetDeviceParam(const void* parameters) override;
  bool setTimeouts(unsigned readTotal, unsigned readPerByte, unsigned writeTotal, unsigned writePerByte) override;
  // Types the text; false only when it had reports and none of them reached the node.
  bool SendData(const std::string& text) override;
  bool FlushWriteBuffer() override;
  int ReceiveData(char* buffer, unsigned size) override;

  // The character that starts at byte index: false only at or past the end; an empty
  // out for a byte that starts no valid sequence.
  static bool GetNextCharacter(std::string_view text, size_t index, std::string& out);
  static bool TransferToAltCode(const std::string& character, std::string& code);
  static void TransferToAltKeyCode(const std::string& character, std::vector<Report>& reports);
  static bool TransferToKeyCode(uint8_t character, Report& report);

 private:
  struct Tally {
    unsigned tried{0};
    unsigned written{0};
  };

  void SendChar(const std::string& character, Tally& tally);
  void SendReport(const Report& report, Tally& tally);
  bool Write(const Report& report);
};

}  // namespace PlatformCore
