#pragma once
// The snapshot of the publishing settings (settings area 15): printout and file export
// (user data 60240) and data transfer (60241), with a read-only copy of the interface
// settings (60230) for the Ethernet and Bluetooth switches. A setter changes its field,
// and marks the copy changed, only for a new value inside its range; others are
// ignored. A few switches are stored at once by their update operation instead, which
// writes the whole record without marking the copy changed. The records are kept
// whole: bytes no accessor touches are written back as stored. GUI thread only, as the
// snapshot manager that owns it.

#include <cstdint>
#include <memory>

#include "balance/publish/PUB_PublishSettingsRecords.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "screens/settingscreens/snapshot/SCR_BasicSnapshot.h"

// Opaque declarations: they agree with the definitions of the publishing layer.
namespace BalanceBusiness {
enum BAL_PublishFileType_E : int32_t;
}  // namespace BalanceBusiness

namespace HMI {

class SCR_PublishingSettingSnapshot_C : public SCR_BasicSnapshot_C {
 public:
  static constexpr uint16_t kPrintExportItem = 60240;
  static constexpr uint16_t kTransferItem = 60241;
  static constexpr uint16_t kInterfaceItem = 60230;
  // The pages whose results getResultsByScreenId reads.
  static constexpr int kWorkflowResultsPage = 257;
  static constexpr int kAdjustmentResultsPage = 258;
  static constexpr int kTestResultsPage = 259;

  SCR_PublishingSettingSnapshot_C();
  ~SCR_PublishingSettingSnapshot_C() override;

  // Reads 60240, 60241 and the interface copy; nothing is changed then.
  void loadSnapshot() override;
  // 2 after a copy of source (the interface copy read afresh), 1 after a read of the
  // business layer, -1 for a source of another class or a failed read.
  int loadSnapshot(SCR_BasicSnapshot_C* source) override;
  // Stores 60240, then 60241, when changed; 0 at the first that fails, non-zero when
  // stored or nothing was to store.
  int applySnapshot() override;
  // Takes both publishing records and the modified flag, not the interface copy.
  void overwriteSnapshot(SCR_BasicSnapshot_C* changed) override;

  void getPrintoutOnOff(bool& on) const;
  void setPrintoutOnOff(bool on);
  void getIsExportFile(bool& on) const;
  void setIsExportFile(bool on);
  void getWorkflowResults(bool& on) const;
  void setWorkflowResults(bool on);
  void getAdjustmentResults(bool& on) const;
  void setAdjustmentResults(bool on);
  void getTestsResults(bool& on) const;
  void setTestsResults(bool on);
  // Pages 257 (workflow), 258 (adjustment) and 259 (test results); false for another
  // page, which reads and changes nothing.
  bool getResultsByScreenId(int page, bool& on) const;
  bool setResultsByScreenId(int page, bool on);
  void getShowInPrintoutFile(bool& on) const;
  void setShowInPrintoutFile(bool on);
  void getExportStorage(BalanceBusiness::BAL_PublishExportStorage_E& storage) const;
  void setExportStorage(BalanceBusiness::BAL_PublishExportStorage_E storage);
  void getFileType(BalanceBusiness::BAL_PublishFileType_E& type) const;
  void setFileType(BalanceBusiness::BAL_PublishFileType_E type);
  void getCsvFieldDelimiterType(BalanceBusiness::BAL_PublishFieldDelimiterType_E& delimiter) const;
  void setCsvFieldDelimiterType(BalanceBusiness::BAL_PublishFieldDelimiterType_E delimiter);

  void getIsTransferData(bool& on) const;
  void setIsTransferData(bool on);
  void getTransferType(BalanceBusiness::BAL_PublishTransferServiceType_E& service) const;
  void setTransferType(BalanceBusiness::BAL_PublishTransferServiceType_E service);
  void getIsContinuousMode(bool& on) const;
  void setIsContinuousMode(bool on);
  void getUpdateSeconds(unsigned char& seconds) const;
  void setUpdateSeconds(unsigned char seconds);
  void getTransferOutputFormat(BalanceBusiness::BAL_PublishTransferOutputFormat_E& format) const;
  void setTransferOutputFormat(BalanceBusiness::BAL_PublishTransferOutputFormat_E format);
  void getTransferDataOutMode(BalanceBusiness::BAL_PublishTransferOutputMode_E& mode) const;
  void setTransferDataOutMode(BalanceBusiness::BAL_PublishTransferOutputMode_E mode);
  void getIsEnableSampleID(bool& on) const;
  void setIsEnableSampleID(bool on);
  void getIsEnableDescriptionID1(bool& on) const;
  void setIsEnableDescriptionID1(bool on);
  void getIsEnableDescriptionID2(bool& on) const;
  void setIsEnableDescriptionID2(bool on);
  void getIsEnableDescriptionID3(bool& on) const;
  void setIsEnableDescriptionID3(bool on);
  void getIsEnableDate(bool& on) const;
  void setIsEnableDate(bool on);
  void getIsEnableTime(bool& on) const;
  void setIsEnableTime(bool on);
  void getIsEnableWeightStatus(bool& on) const;
  void setIsEnableWeightStatus(bool on);
  void getIsEnableNetIndicator(bool& on) const;
  void setIsEnableNetIndicator(bool on);
  void getIsEnableUnit(bool& on) const;
  void setIsEnableUnit(bool on);
  void getIsAlwaysSign(bool& on) const;
  void setIsAlwaysSign(bool on);
  void getDecimalDelimiterType(BalanceBusiness::BAL_PublishDecimalDelimiterType_E& delimiter) const;
  void setDecimalDelimiterType(BalanceBusiness::BAL_PublishDecimalDelimiterType_E delimiter);
  void getFieldDelimiterType(BalanceBusiness::BAL_PublishFieldDelimiterType_E& delimiter) const;
  void setFieldDelimiterType(BalanceBusiness::BAL_PublishFieldDelimiterType_E delimiter);
  void getEndOfCharacterType(BalanceBusiness::BAL_PublishEndCharacterType_E& end) const;
  void setEndOfCharacterType(BalanceBusiness::BAL_PublishEndCharacterType_E end);

  // The interface copy's switches.
  bool getEthernetEnableStatus() const;
  bool getBluetoothEnableStatus() const;

  // Stored at once, whole record, the copy not marked changed: true when stored; false
  // for an unchanged or refused value or a failed store, which leaves the field as it
  // was. The transfer service takes 1 and 2 only.
  bool updatePrinterOnOff(bool on);
  bool updateExportOnOff(bool on);
  bool updateExportStorage(BalanceBusiness::BAL_PublishExportStorage_E storage);
  bool updateTransferOnOff(bool on);
  bool updateTransferService(BalanceBusiness::BAL_PublishTransferServiceType_E service);

 private:
  void setSwitch(BalanceBusiness::BALTypes& record, size_t at, bool on);
  // value replaces the field when it is below limit and new.
  void setChoice(BalanceBusiness::BALTypes& record, size_t at, int32_t value, int32_t limit);
  bool storeAtOnce(uint16_t id, BalanceBusiness::BALTypes& record, size_t at, int32_t value, bool word);
  void readInterfaces();

  std::unique_ptr<BalanceBusiness::BALTypes> m_printExport;
  std::unique_ptr<BalanceBusiness::BALTypes> m_transfer;
  std::unique_ptr<BalanceBusiness::BALTypes> m_interfaces;
  // Both publishing records were read whole: only then are they written back.
  bool m_loaded{false};
};

}  // namespace HMI
