#pragma once
// The snapshot of the host services (settings area 16, user data 50110): the command
// set service, the file share with its credentials, the PC software (Trovanelle)
// service, the laboratory-software (Vosh) service and drop to cursor. Every setter
// writes its field and marks the copy changed, the same value too; ports and
// interfaces are stored as given (the host-service screens check them). The file-share
// texts are refused whole, with a warning that gives only their size, when longer than
// their field; the password never reaches a log. The record is kept whole: bytes no
// accessor touches are written back as stored. GUI thread only, as the snapshot
// manager that owns it.

#include <cstdint>
#include <memory>
#include <string>

#include "balance/system/device/SYS_DeviceSettings.h"
#include "balance/system/device/SYS_DeviceTypes.h"
#include "screens/settingscreens/snapshot/SCR_BasicSnapshot.h"

namespace BalanceBusiness {
struct BALTypes;
}  // namespace BalanceBusiness

namespace HMI {

class SCR_VoshServiceSettingSnapshot_C : public SCR_BasicSnapshot_C {
 public:
  static constexpr uint16_t kItem = 50110;
  using Interface = BalanceBusiness::CFG_DeviceInterfaceType_E;
  using CommandSet = BalanceBusiness::ServicesCommandSet_E;
  using Baudrate = BalanceBusiness::CFG_DeviceBaudrate_E;
  using BitsParity = BalanceBusiness::CFG_DeviceBitsParity_E;
  using Dataflow = BalanceBusiness::CFG_DeviceDataFlow_E;
  using StopBit = BalanceBusiness::CFG_DeviceStopBit_E;
  using LineEnd = BalanceBusiness::CFG_DeviceLineEnd_E;
  using CharacterSet = BalanceBusiness::CFG_DeviceCharacter_E;

  SCR_VoshServiceSettingSnapshot_C();
  ~SCR_VoshServiceSettingSnapshot_C() override;

  void loadSnapshot() override;
  // 2 after a copy of source, 1 after a read of the business layer, -1 for a source of
  // another class or a failed read.
  int loadSnapshot(SCR_BasicSnapshot_C* source) override;
  // Stores the record when changed; non-zero when stored or nothing was to store.
  int applySnapshot() override;
  void overwriteSnapshot(SCR_BasicSnapshot_C* changed) override;

  // The whole record.
  void getVoshservicesData(BalanceBusiness::CFG_VoshServices_All_ST& data) const;

  bool getQZKVELEnable() const;
  void setQZKVELEnable(bool on);
  unsigned short getQZKVELPort() const;
  void setQZKVELPort(unsigned short port);
  Interface getQZKVELInterfaceType() const;
  void setQZKVELInterfaceType(Interface type);
  CommandSet getQZKVELCommandSetType() const;
  void setQZKVELCommandSetType(CommandSet set);
  Baudrate getQZKVELBaudrate() const;
  void setQZKVELBaudrate(Baudrate baudrate);
  BitsParity getQZKVELBitsParity() const;
  void setQZKVELBitsParity(BitsParity bitsParity);
  Dataflow getQZKVELDataflow() const;
  void setQZKVELDataflow(Dataflow dataflow);
  StopBit getQZKVELStopBit() const;
  void setQZKVELStopBit(StopBit stopBit);
  LineEnd getQZKVELLineEnd() const;
  void setQZKVELLineEnd(LineEnd lineEnd);
  CharacterSet getQZKVELCharacterSet() const;
  void setQZKVELCharacterSet(CharacterSet characterSet);

  bool getFileServerEnable() const;
  void setFileServerEnable(bool on);
  bool getCredentialsEnable() const;
  void setCredentialsEnable(bool on);
  // At most 88 bytes (the share name 177).
  void getFileServerName(std::string& name) const;
  void setFileServerName(const std::string& name);
  void getFileShareName(std::string& name) const;
  void setFileShareName(const std::string& name);
  void getFileDomainName(std::string& name) const;
  void setFileDomainName(const std::string& name);
  void getFileUserName(std::string& name) const;
  void setFileUserName(const std::string& name);
  void getFilePassword(std::string& password) const;
  void setFilePassword(const std::string& password);

  bool getQTVEnable() const;
  void setQTVEnable(bool on);
  unsigned short getQTVPort() const;
  void setQTVPort(unsigned short port);
  Interface getQTVInterfaceType() const;
  void setQTVInterfaceType(Interface type);
  Baudrate getQTVBaudrate() const;
  void setQTVBaudrate(Baudrate baudrate);
  BitsParity getQTVBitsParity() const;
  void setQTVBitsParity(BitsParity bitsParity);
  Dataflow getQTVDataflow() const;
  void setQTVDataflow(Dataflow dataflow);
  StopBit getQTVStopBit() const;
  void setQTVStopBit(StopBit stopBit);
  LineEnd getQTVLineEnd() const;
  void setQTVLineEnd(LineEnd lineEnd);
  CharacterSet getQTVCharacterSet() const;
  void setQTVCharacterSet(CharacterSet characterSet);

  bool getVoshEnable() const;
  void setVoshEnable(bool on);
  unsigned short getVoshPort() const;
  void setVoshPort(unsigned short port);
  CommandSet getVoshCommandSetType() const;
  void setVoshCommandSetType(CommandSet set);

  bool getDropToCursorEnable() const;
  void setDropToCursorEnable(bool on);
  Interface getDropToCursorInterfaceType() const;
  void setDropToCursorInterfaceType(Interface type);

 private:
  void copyFrom(const SCR_VoshServiceSettingSnapshot_C& other);
  void setSwitch(size_t at, bool on);
  void setPort(size_t at, unsigned short port);
  void setWord(size_t at, int32_t value);
  // Refused, with oversize and the size the text needs, when it does not fit width.
  void setText(size_t at, size_t width, const std::string& text, const char* oversize);

  std::unique_ptr<BalanceBusiness::BALTypes> m_record;
  // The record was read whole: only then is it written back.
  bool m_loaded{false};
};

}  // namespace HMI
