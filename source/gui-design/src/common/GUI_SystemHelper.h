#pragma once
// Two service operations of the user interface that act on the operating system through
// the command-line service: the Ethernet interface fixed to a known address and link
// mode, and the installation of the bundle "bundle.raucb" from the USB stick by the
// system's bundle installer, which checks the bundle; nothing of the stick is run
// here. No screen calls them. Both block the calling thread: the first for 2 s, the
// second until the installer has finished.

namespace HMI {

class GUI_SystemHelper_C {
 public:
  GUI_SystemHelper_C() = delete;

  // Spelt as the operation is known ("Diable").
  static void DiableMDIAndFixSpeed();
  // Reboots only after the installer reported success.
  static void UpgradeSoftware();
};

}  // namespace HMI
