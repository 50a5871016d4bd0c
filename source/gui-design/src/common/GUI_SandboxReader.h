#pragma once
// Below a sandbox root no input device reaches the program the way a barcode reader's
// keys do on the device, where Qt's evdev input hears every keyboard udev reports: a
// keyboard-class input device that the USB monitor reports below the root is read here
// instead, from its node there. Its key records become the key events of a US layout
// (GUI_KeyRecords_C), sent to the program's window, so a scan takes the path a reader's
// keys take on the device. On the device itself nothing is made.
// GUI thread; the monitor's reports are handed to it.

#include <QObject>
#include <map>
#include <memory>
#include <string>

#include "common/GUI_KeyRecords.h"
#include "device/usb/DEV_USBMonitor.h"

class QSocketNotifier;

namespace HMI {

class GUI_SandboxReader_C final : public QObject, public PlatformCore::device::DEV_USBObserver_I {
 public:
  // Subscribed to the USB monitor when the program runs below a sandbox root; null on
  // the device.
  static std::unique_ptr<GUI_SandboxReader_C> Start();
  // Unsubscribes, and closes the nodes it reads.
  ~GUI_SandboxReader_C() override;
  GUI_SandboxReader_C(const GUI_SandboxReader_C&) = delete;
  GUI_SandboxReader_C& operator=(const GUI_SandboxReader_C&) = delete;

  // The monitor's thread.
  void OnUSBDeviceStatusChanged(PlatformCore::QZ_USBDEVICE_Node_Type_E type,
                                PlatformCore::QZ_USBDEVICE_Node_Status_E status, const std::string& nodeName,
                                const std::string& systemPath) override;
  bool Connect(PlatformCore::QZ_USBDEVICE_Node_Type_E, const std::string&, const std::string&) override { return true; }
  bool Disconnect(PlatformCore::QZ_USBDEVICE_Node_Type_E, const std::string&) override { return true; }

 protected:
  bool event(QEvent* event) override;

 private:
  GUI_SandboxReader_C() = default;
  void open(const std::string& node);
  void close(const std::string& node);
  void read(const std::string& node);

  struct Reader {
    int fd{-1};
    QSocketNotifier* notifier{nullptr};  // owned by this object as its Qt parent
    GUI_KeyRecords_C records;
  };
  std::map<std::string, Reader> m_readers;  // by node
  bool m_subscribed{false};
};

}  // namespace HMI
