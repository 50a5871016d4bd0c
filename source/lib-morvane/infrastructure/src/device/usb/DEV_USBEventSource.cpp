#include "device/usb/DEV_USBEventSource.h"

#include <libudev.h>

namespace PlatformCore::device {

std::string DEV_USBEvent_ST::Get(const std::string& key) const {
  const auto it = properties.find(key);
  return it == properties.end() ? std::string() : it->second;
}

namespace {

std::string text(const char* value) { return value ? std::string(value) : std::string(); }

void fill(udev_device* device, DEV_USBEvent_ST& event) {
  event.action = text(udev_device_get_action(device));
  event.subsystem = text(udev_device_get_subsystem(device));
  event.node = text(udev_device_get_devnode(device));
  event.systemPath = text(udev_device_get_syspath(device));
  event.properties.clear();
  udev_list_entry* entry = nullptr;
  udev_list_entry_foreach(entry, udev_device_get_properties_list_entry(device)) {
    event.properties[text(udev_list_entry_get_name(entry))] = text(udev_list_entry_get_value(entry));
  }
}

class UdevEventSource final : public DEV_USBEventSource_I {
 public:
  ~UdevEventSource() override {
    if (m_monitor) {
      (void)udev_monitor_filter_remove(m_monitor);
      udev_monitor_unref(m_monitor);
    }
    if (m_udev) udev_unref(m_udev);
  }

  bool Open(const std::vector<std::string>& subsystems) override {
    m_udev = udev_new();
    if (!m_udev) return false;
    m_monitor = udev_monitor_new_from_netlink(m_udev, "udev");
    if (!m_monitor) return false;
    for (const std::string& subsystem : subsystems) {
      if (udev_monitor_filter_add_match_subsystem_devtype(m_monitor, subsystem.c_str(), nullptr) < 0) return false;
    }
    return udev_monitor_enable_receiving(m_monitor) >= 0;
  }

  int GetDescriptor() const override { return m_monitor ? udev_monitor_get_fd(m_monitor) : -1; }

  bool Receive(DEV_USBEvent_ST& event) override {
    if (!m_monitor) return false;
    udev_device* device = udev_monitor_receive_device(m_monitor);
    if (!device) return false;
    fill(device, event);
    udev_device_unref(device);
    return true;
  }

  std::vector<DEV_USBEvent_ST> Enumerate(const std::vector<std::string>& subsystems) override {
    std::vector<DEV_USBEvent_ST> devices;
    if (!m_udev) return devices;
    udev_enumerate* enumerate = udev_enumerate_new(m_udev);
    if (!enumerate) return devices;
    for (const std::string& subsystem : subsystems)
      (void)udev_enumerate_add_match_subsystem(enumerate, subsystem.c_str());
    (void)udev_enumerate_scan_devices(enumerate);
    udev_list_entry* entry = nullptr;
    udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(enumerate)) {
      udev_device* device = udev_device_new_from_syspath(m_udev, udev_list_entry_get_name(entry));
      if (!device) continue;  // gone since the scan
      DEV_USBEvent_ST event;
      fill(device, event);
      udev_device_unref(device);
      devices.push_back(std::move(event));
    }
    udev_enumerate_unref(enumerate);
    return devices;
  }

 private:
  udev* m_udev{nullptr};
  udev_monitor* m_monitor{nullptr};
};

}  // namespace

std::unique_ptr<DEV_USBEventSource_I> CreateUdevEventSource() { return std::make_unique<UdevEventSource>(); }

}  // namespace PlatformCore::device
