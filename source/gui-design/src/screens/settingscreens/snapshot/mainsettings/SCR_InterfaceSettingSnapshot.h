#pragma once
// The snapshot of the terminal's interfaces (settings area 14, user data 60230): the
// stored Ethernet and Bluetooth settings, and beside them the live configuration of the
// wired adapter that the Ethernet screens hand in and show while DHCP is on. The
// switches mark the copy changed whatever their value; a text equal to the stored one
// changes nothing, a longer one than its field is refused whole with a warning that
// gives its size. Each edit marks its part, Ethernet or Bluetooth; a commit stores the
// whole record once per changed part, and succeeds only when every store does. The
// record is kept whole: bytes no accessor touches are written back as stored. GUI
// thread only, as the snapshot manager that owns it.

#include <cstdint>
#include <memory>
#include <string>

#include "screens/settingscreens/snapshot/SCR_BasicSnapshot.h"

namespace BalanceBusiness {
struct BALTypes;
}  // namespace BalanceBusiness

namespace PlatformCore::device {
struct NetworkAdapterIPConfigurations;
}  // namespace PlatformCore::device

namespace HMI {

class SCR_InterfaceSettingSnapshot_C : public SCR_BasicSnapshot_C {
 public:
  static constexpr uint16_t kItem = 60230;
  using AdapterConfiguration = PlatformCore::device::NetworkAdapterIPConfigurations;

  SCR_InterfaceSettingSnapshot_C();
  ~SCR_InterfaceSettingSnapshot_C() override;

  // Also forgets which parts were changed.
  void dropSnapshot() override;
  void loadSnapshot() override;
  // 2 after a copy of the source's record (not its part flags, not its live
  // configuration), 1 after a read of the business layer, -1 for a source of another
  // class or a failed read.
  int loadSnapshot(SCR_BasicSnapshot_C* source) override;
  // Stores the record once for a changed Ethernet part and once for a changed
  // Bluetooth part; non-zero when every store succeeded or nothing was to store.
  int applySnapshot() override;
  void overwriteSnapshot(SCR_BasicSnapshot_C* changed) override;

  bool getEthernetSwitchOn() const;
  void setEthernetSwitchOn(bool on);
  bool isEthernetDHCP() const;
  void setEthernetDHCP(bool on);
  bool getEthernetDnsSwitchOn() const;
  void setEthernetDnsSwitchOn(bool on);

  // With DHCP on the live values, else the stored ones; at most 15 bytes each.
  void getEthernetIPAddress(std::string& address) const;
  void setEthernetIPAddress(const std::string& address);
  void getEthernetSubnetMask(std::string& mask) const;
  void setEthernetSubnetMask(const std::string& mask);
  void getEthernetGateway(std::string& gateway) const;
  void setEthernetGateway(const std::string& gateway);
  // "Inactive" while DNS is off.
  void getEthernetDNSServer(std::string& server) const;
  void setEthernetDNSServer(const std::string& server);
  // Always the stored name; at most 24 bytes.
  void getEthernetHostName(std::string& name) const;
  void setEthernetHostName(const std::string& name);
  // The live adapter's.
  void getMacAddress(std::string& address) const;

  bool getBluetoothSwitchOn() const;
  void setBluetoothSwitchOn(bool on);
  // At most 24 bytes.
  void getBluetoothName(std::string& name) const;
  void setBluetoothName(const std::string& name);

  // Replaces the live configuration (a copy); no flag.
  void setNetworkAdapterIPConfigurations(const AdapterConfiguration& configuration);

 private:
  void setSwitch(size_t at, bool on, bool& part);
  // Equal to the stored text over the whole field: nothing changes; too long: refused
  // with oversize and the size the text needs.
  void setText(size_t at, size_t width, const std::string& text, const char* oversize, bool& part);
  std::string storedText(size_t at, size_t width) const;

  std::unique_ptr<BalanceBusiness::BALTypes> m_record;
  std::unique_ptr<AdapterConfiguration> m_live;
  bool m_ethernetChanged{false};
  bool m_bluetoothChanged{false};
  // The record was read whole: only then is it written back.
  bool m_loaded{false};
};

}  // namespace HMI
