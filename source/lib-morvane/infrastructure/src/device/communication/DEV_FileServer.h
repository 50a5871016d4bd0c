#pragma once
// A network file share (CIFS/SMB) as an output folder: mounted on a fixed folder when
// the device is opened and unmounted when it is closed. It carries no line traffic.
//
// The mount runs through the command service. Server, share and mount point are each
// one quoted shell word; the user name, password and workgroup reach mount.cifs only
// through a credentials file that the program alone can read, removed after the mount.

#include <string>
#include <string_view>

#include "device/communication/DEV_DeviceBase.h"

namespace PlatformCore {

class DEV_FileServer_C : public DEV_DeviceBase_C {
 public:
  static constexpr const char* kMountPoint = "/mnt/data/app-data/FileServer";
  // Where the credentials file lives for the moment of the mount: a folder of mode 0700.
  static constexpr const char* kCredentialsFolder = "/run/belsora";
  static constexpr const char* kGuestUser = "Guest";

  DEV_FileServer_C(std::string name, std::string server, std::string shareName, bool login, std::string workgroup,
                   std::string userName, std::string password);
  ~DEV_FileServer_C() override;

  bool Init() override { return true; }
  bool OpenDevice() override;
  bool CloseDevice() override;
  bool SetDeviceParam(const void*) override { return true; }
  bool setTimeouts(unsigned, unsigned, unsigned, unsigned) override { return true; }
  bool SendData(const std::string&) override { return true; }
  int ReceiveData(char*, unsigned) override { return 0; }

  virtual std::string getMountPoint() const { return kMountPoint; }
  bool checkMountStatus();

  // The guest login's password, empty unless set; never logged.
  static void SetGuestPassword(std::string password);

  // A field of a mount table line with its octal escapes (\040 and the like) decoded.
  static std::string DecodeMountField(std::string_view field);
  // True when a line of the table has exactly this mount point as its second field.
  static bool MountTableHasMountPoint(std::string_view table, const std::string& mountPoint);

 private:
  const std::string m_mountPoint{kMountPoint};
  std::string m_server;
  std::string m_shareName;
  bool m_login;
  std::string m_workgroup;
  std::string m_userName;
  std::string m_password;  // in memory only
};

}  // namespace PlatformCore
