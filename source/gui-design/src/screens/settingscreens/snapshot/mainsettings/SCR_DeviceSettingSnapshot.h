#pragma once
// The snapshot of the peripheral devices (settings area 12, user data 60025): the foot
// switch and a table of four device entries, with the entry the device screens edit.
// Every setter writes its field and marks the copy changed, the same value too. An
// entry index outside 0 to 3 (the screens may hand in the free index 4 when every entry
// is in use) is refused by every per-entry operation with "Device index error %d": a
// setter then changes nothing and a getter answers zero or an empty text. Texts longer
// than their field are refused whole with a warning that gives only their size, so the
// pairing code never reaches a log. The record is kept whole: the bytes of an entry no
// accessor touches are written back as stored. GUI thread only, as the snapshot manager
// that owns it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "balance/system/device/SYS_DeviceSettings.h"
#include "balance/system/device/SYS_DeviceTypes.h"
#include "screens/settingscreens/snapshot/SCR_BasicSnapshot.h"

namespace BalanceBusiness {
struct BALTypes;
}  // namespace BalanceBusiness

namespace HMI {

class SCR_DeviceSettingSnapshot_C : public SCR_BasicSnapshot_C {
 public:
  static constexpr uint16_t kItem = 60025;
  static constexpr int kEntries = static_cast<int>(BalanceBusiness::CFG_DeviceSettings_All_ST::kEntries);
  using DeviceInfo = BalanceBusiness::CFG_DeviceInfo_ST;
  using DeviceType = BalanceBusiness::CFG_DeviceType_E;
  using Interface = BalanceBusiness::CFG_DeviceInterfaceType_E;
  using Model = BalanceBusiness::CFG_DevicePrinterModel_E;
  using LineEnd = BalanceBusiness::CFG_DeviceLineEnd_E;
  using CharacterSet = BalanceBusiness::CFG_DeviceCharacter_E;
  using Baudrate = BalanceBusiness::CFG_DeviceBaudrate_E;
  using BitsParity = BalanceBusiness::CFG_DeviceBitsParity_E;
  using Dataflow = BalanceBusiness::CFG_DeviceDataFlow_E;
  using StopBit = BalanceBusiness::CFG_DeviceStopBit_E;
  using FootswitchFeature = BalanceBusiness::CFG_DeviceFootswitchFeature_E;

  SCR_DeviceSettingSnapshot_C();
  ~SCR_DeviceSettingSnapshot_C() override;

  void loadSnapshot() override;
  // 2 after a copy of source, 1 after a read of the business layer, -1 for a source of
  // another class or a failed read.
  int loadSnapshot(SCR_BasicSnapshot_C* source) override;
  // Stores the record when changed; non-zero when stored or nothing was to store.
  int applySnapshot() override;
  void overwriteSnapshot(SCR_BasicSnapshot_C* changed) override;

  int getValidDevicesNumber() const;
  // The first inactive entry, 4 when all are in use.
  int getFreeIndex() const;
  // The first active entry of the type, 4 when none.
  int getIndexFromDeviceType(DeviceType type) const;
  // Kept as given; the per-entry operations check it when they use it.
  void setCurrentIndex(int index) { m_currentIndex = index; }
  int getCurrentIndex() const { return m_currentIndex; }

  // Entry i copied out; a zeroed entry and false for a bad index.
  [[nodiscard]] bool getDeviceInfo(int i, DeviceInfo& info) const;
  [[nodiscard]] bool getDeviceData(int i, DeviceInfo& info) const { return getDeviceInfo(i, info); }
  // Appends every active entry in table order.
  void getDevicesList(std::vector<DeviceInfo>& list) const;
  void updateDeviceIsActive(int i, bool active);

  void setDeviceModel(int i, Model model);
  Model getDeviceModel(int i) const;
  void setPhysicalConnectionType(int i, Interface type);
  Interface getPhysicalConnectionType(int i) const;
  void setDevicesType(int i, DeviceType type);
  DeviceType getDevicesType(int i) const;
  void setDeviceLineEnd(int i, LineEnd lineEnd);
  LineEnd getDeviceLineEnd(int i) const;
  void setDeviceCharacterSet(int i, CharacterSet characterSet);
  CharacterSet getDeviceCharacterSet(int i) const;
  void setDeviceBaudrate(int i, Baudrate baudrate);
  Baudrate getDeviceBaudrate(int i) const;
  void setDeviceBitParity(int i, BitsParity bitsParity);
  BitsParity getDeviceBitParity(int i) const;
  void setDeviceDataflow(int i, Dataflow dataflow);
  Dataflow getDeviceDataflow(int i) const;
  void setDeviceStopBit(int i, StopBit stopBit);
  StopBit getDeviceStopBit(int i) const;
  void setDevicePort(int i, unsigned short port);
  unsigned short getDevicePort(int i) const;

  // At most 15 bytes.
  void setDeviceIpAddress(int i, const std::string& address);
  void getDeviceIpAddress(int i, std::string& address) const;
  // At most 31 bytes.
  void setBluetoothDeviceIdentification(int i, const std::string& identification);
  void getBluetoothDeviceIdentification(int i, std::string& identification) const;
  // At most 17 bytes.
  void setBluetoothDeviceAddress(int i, const std::string& address);
  void getBluetoothDeviceAddress(int i, std::string& address) const;
  // At most 15 bytes.
  void setBluetoothDevicePairingCode(int i, const std::string& code);
  void getBluetoothDevicePairingCode(int i, std::string& code) const;

  FootswitchFeature getFootswitchFeature() const;
  void setFootswitchFeature(FootswitchFeature feature);
  bool getFootswitchSwitchOn() const;
  void setFootswitchSwitchOn(bool on);

  // Entries i+1 to 3 move up one, entry 3 is cleared; the current index stays.
  void deleteDeviceData(int i);
  // Removes the first active entry of the type; the current index keeps naming the
  // same device. Nothing changes when no active entry has the type.
  void deleteDeviceDataByType(DeviceType type);
  // The current entry takes over the connection settings of another active entry of
  // its type on the same connection, and its line end and character set when the model
  // is the same; no flag.
  void updateExistDevicesInfo();
  // While nothing is changed: clears every inactive entry.
  void setDeviceDefaultValues();

 private:
  void copyFrom(const SCR_DeviceSettingSnapshot_C& other);
  // False, logged with "Device index error %d", for an index outside 0 to 3.
  bool entryIndexOk(int i, int line) const;
  size_t entryAt(int i) const;
  int32_t word(int i, size_t field) const;
  void setWord(int i, size_t field, int32_t value);
  std::string text(int i, size_t field, size_t width) const;
  // Refused, with oversize and the size the text needs, when it does not fit width.
  void setText(int i, size_t field, size_t width, const std::string& text, const char* oversize);
  void removeEntry(int i);

  std::unique_ptr<BalanceBusiness::BALTypes> m_record;
  int m_currentIndex{0};
  // The record was read whole: only then is it written back.
  bool m_loaded{false};
};

}  // namespace HMI
