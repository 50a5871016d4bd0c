#pragma once
// The touch controller's firmware: its version, read through the controller driver's
// files, and the installation of new firmware from the terminal's firmware folder.
// Every access to the driver's files is a command line of the command service (root);
// the files it writes live in a folder below /run that only root can write to, so
// nothing planted by another user is read or loaded.

#include <mutex>
#include <string>

namespace PlatformCore::device {

class DEV_TouchInformations_I {
 public:
  static DEV_TouchInformations_I* Instance();
  virtual ~DEV_TouchInformations_I();

  // True when a version text is available afterwards.
  bool GetVersionOfTouch(std::string& version);
  // False when the controller runs a version that needs the update.
  bool isSameTouchVersion();
  // True when the firmware folder held a firmware file and the update was started.
  bool UpdateTouchFirmware();

  // The device paths, before the sandbox root.
  static constexpr const char* kPrivateFolder = "/run/touch-firmware";
  static constexpr const char* kDriverFolder = "/proc/ilitek";
  static constexpr const char* kFirmwareFolder = "/usr/bin/resource/touch/";
  static constexpr const char* kLoaderPath = "/sys/module/firmware_class/parameters/path";

  // Seconds UpdateTouchFirmware waits after starting the update.
  static void SetSettleSeconds(unsigned seconds);

 private:
  DEV_TouchInformations_I() = default;
  std::mutex m_mutex;
};

// The text as one single-quoted shell word.
std::string ShellQuoted(const std::string& text);

// The version in the driver's version file text: the text after the first "[" of the
// last "fw-version-tag:" line, less its last character; "" when there is none.
std::string TouchVersionOfFile(const std::string& text);

}  // namespace PlatformCore::device
