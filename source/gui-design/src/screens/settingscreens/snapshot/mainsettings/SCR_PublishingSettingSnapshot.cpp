/*
 * Keeps three records as raw buffers: print and export, transfer, and the interface record, of
 * which only two switches are read. Ordinary setters go through setSwitch or setChoice, which
 * change the edit copy and raise m_isModified only for a real change; applySnapshot then stores
 * the print and transfer records together. The update methods bypass that step and store one
 * record at once through storeAtOnce. Both ways need a successful load first, and neither writes
 * the interface record.
 */
#include "screens/settingscreens/snapshot/mainsettings/SCR_PublishingSettingSnapshot.h"

#include <cstddef>
#include <cstring>

#include "balance/system/core/SYS_UserDataTypes.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_ItemFields.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_ItemSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

using BalanceBusiness::BAL_PublishDecimalDelimiterType_E;
using BalanceBusiness::BAL_PublishEndCharacterType_E;
using BalanceBusiness::BAL_PublishExportStorage_E;
using BalanceBusiness::BAL_PublishFieldDelimiterType_E;
using BalanceBusiness::BAL_PublishFileType_E;
using BalanceBusiness::BAL_PublishTransferOutputFormat_E;
using BalanceBusiness::BAL_PublishTransferOutputMode_E;
using BalanceBusiness::BAL_PublishTransferServiceType_E;
using BalanceBusiness::BALTypes;
namespace F = ItemFields;
namespace I = ItemSnapshot;

namespace {

// Passed with the line of the call to the shared steps, so that their log lines name this source.
constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/snapshot/mainsettings/SCR_PublishingSettingSnapshot.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_Message;

using Print = BalanceBusiness::CFG_PublishPrintExport_ST;
using Transfer = BalanceBusiness::CFG_PublishTransfer_ST;

// Offsets into the print and export record; they are meaningful only with m_printExport, as the
// second group is only with m_transfer. Nothing in the types stops the two from being mixed up.
constexpr size_t kPrintout = offsetof(Print, printoutOn);
constexpr size_t kExportFile = offsetof(Print, exportFileOn);
constexpr size_t kWorkflow = offsetof(Print, workflowResults);
constexpr size_t kAdjustment = offsetof(Print, adjustmentResults);
constexpr size_t kTests = offsetof(Print, testResults);
constexpr size_t kExportStorage = offsetof(Print, exportStorage);
constexpr size_t kFileType = offsetof(Print, fileType);
constexpr size_t kShowIn = offsetof(Print, showInPrintoutFile);
constexpr size_t kCsvDelimiter = offsetof(Print, csvFieldDelimiter);

constexpr size_t kTransferOn = offsetof(Transfer, transferOn);
constexpr size_t kContinuous = offsetof(Transfer, continuousMode);
constexpr size_t kUpdateSeconds = offsetof(Transfer, updateSeconds);
constexpr size_t kOutputFormat = offsetof(Transfer, outputFormat);
constexpr size_t kService = offsetof(Transfer, service);
constexpr size_t kSampleId = offsetof(Transfer, sampleId);
// The first of three neighbouring switch bytes: the accessors for the second and third description
// add 1 and 2 to it.
constexpr size_t kDescriptionId = offsetof(Transfer, descriptionId);
constexpr size_t kDate = offsetof(Transfer, date);
constexpr size_t kTime = offsetof(Transfer, time);
constexpr size_t kAlwaysSign = offsetof(Transfer, alwaysSign);
constexpr size_t kWeightStatus = offsetof(Transfer, weightStatus);
constexpr size_t kNetIndicator = offsetof(Transfer, netIndicator);
constexpr size_t kUnit = offsetof(Transfer, unit);
constexpr size_t kDecimalDelimiter = offsetof(Transfer, decimalDelimiter);
constexpr size_t kFieldDelimiter = offsetof(Transfer, fieldDelimiter);
constexpr size_t kEndOfLine = offsetof(Transfer, endOfLine);
constexpr size_t kOutputMode = offsetof(Transfer, outputMode);

// The interface record (60230): the Ethernet and Bluetooth switches.
constexpr size_t kEthernetOn = 0;
// Written as a number, not taken from a struct with offsetof, so it has to be kept in step with
// the interface record by hand.
constexpr size_t kBluetoothOn = 93;

// The ranges of the choices: values 0 to limit - 1.
constexpr int32_t kExportStorages = 2;
// With a limit of 4 the values 0, 1, 2 and 3 are taken, and 4 or -1 is refused.
constexpr int32_t kFileTypes = 4;
constexpr int32_t kFieldDelimiters = 5;
constexpr int32_t kTransferServices = 3;
constexpr int32_t kOutputFormats = 3;
constexpr int32_t kDecimalDelimiters = 2;
constexpr int32_t kLineEnds = 6;
// Not a range but a mark for setChoice to skip the range check; a real limit is therefore at least
// 1.
constexpr int32_t kAnyValue = 0;
// The transfer services an immediate choice takes: the host command channel and the PC
// software.
constexpr int32_t kHostCommandService = 1;
// The immediate choice is narrower than the one on the edit copy: setTransferType also takes 0,
// updateTransferService does not.
constexpr int32_t kPcSoftwareService = 2;

// The record of a page's results switch; 0 for another page.
size_t ResultsField(int page) {
  // Offset 0 can stand for "no such page" only while none of the three results switches is the
  // first field of the record.
  switch (page) {
    case SCR_PublishingSettingSnapshot_C::kWorkflowResultsPage:
      return kWorkflow;
    case SCR_PublishingSettingSnapshot_C::kAdjustmentResultsPage:
      return kAdjustment;
    case SCR_PublishingSettingSnapshot_C::kTestResultsPage:
      return kTests;
    default:
      return 0;
  }
}

}  // namespace

SCR_PublishingSettingSnapshot_C::SCR_PublishingSettingSnapshot_C()
    : m_printExport(std::make_unique<BALTypes>()),
      m_transfer(std::make_unique<BALTypes>()),
      m_interfaces(std::make_unique<BALTypes>()) {
  // Until a load succeeds, each switch reads as off and each choice as 0; m_loaded keeps these
  // zeros from being stored.
  for (BALTypes* record : {m_printExport.get(), m_transfer.get(), m_interfaces.get()})
    std::memset(record->bytes, 0, sizeof record->bytes);
}

// Defaulted here, where BALTypes is complete, as the unique_ptrs need that to delete their
// records.
SCR_PublishingSettingSnapshot_C::~SCR_PublishingSettingSnapshot_C() = default;

// ---- Snapshot operations ----

void SCR_PublishingSettingSnapshot_C::readInterfaces() {
  // A failed read is logged but not reported to the caller. Clearing the buffer makes both
  // interfaces show as off instead of leaving the state of an earlier load.
  if (!I::Read(m_settingAccess, {{kInterfaceItem, m_interfaces.get()}}, "loadSnapshot", {kSrc, __LINE__}))
    std::memset(m_interfaces->bytes, 0, sizeof m_interfaces->bytes);
}

void SCR_PublishingSettingSnapshot_C::loadSnapshot() { (void)loadSnapshot(nullptr); }

int SCR_PublishingSettingSnapshot_C::loadSnapshot(SCR_BasicSnapshot_C* source) {
  // Reset ahead of all checks, so a load that fails leaves no change pending either.
  m_isModified = false;
  // Checked for both kinds of load, because even a copy from another snapshot reads the interface
  // record through the access.
  if (m_settingAccess == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_settingAccess is null, function: %s", "loadSnapshot");
    // The copies may still hold older values; without this a later edit could be taken as an edit
    // of a loaded record.
    m_loaded = false;
    return -1;
  }
  if (source == nullptr) {
    // Each record is read even when one before it fails.
    const bool print =
        I::Read(m_settingAccess, {{kPrintExportItem, m_printExport.get()}}, "loadSnapshot", {kSrc, __LINE__});
    const bool transfer =
        I::Read(m_settingAccess, {{kTransferItem, m_transfer.get()}}, "loadSnapshot", {kSrc, __LINE__});
    // Left out of m_loaded on purpose of the result: the interface record is only shown, so
    // failing to read it does not block storing the other two.
    readInterfaces();
    // Both records must have been read, since an apply writes both: if only the transfer read
    // fails, the load answers -1 and nothing can be stored.
    m_loaded = print && transfer;
    return m_loaded ? 1 : -1;
  }
  // Answers 2 for a source of this class even when that source was itself not loaded; m_loaded,
  // copied with the records, carries that fact on.
  return I::LoadFrom<SCR_PublishingSettingSnapshot_C>(source, {kSrc, __LINE__}, [this](const auto& from) {
    *m_transfer = *from.m_transfer;
    *m_printExport = *from.m_printExport;
    m_loaded = from.m_loaded;
    // Read afresh rather than copied from the source, so the Ethernet and Bluetooth states are
    // those stored at the time of this load.
    readInterfaces();
  });
}

void SCR_PublishingSettingSnapshot_C::overwriteSnapshot(SCR_BasicSnapshot_C* changed) {
  // Takes over the two editable records only; the interface states stay as this snapshot last read
  // them.
  I::Overwrite(*this, changed, {kSrc, __LINE__}, [this](const SCR_PublishingSettingSnapshot_C& from) {
    *m_printExport = *from.m_printExport;
    *m_transfer = *from.m_transfer;
    m_loaded = from.m_loaded;
  });
}

int SCR_PublishingSettingSnapshot_C::applySnapshot() {
  // One flag covers both records, so a change in either stores both, print and export first. If
  // that store fails, the transfer record is not tried; if the transfer store fails, the first
  // record is already written and the answer is still 0.
  return I::Apply(m_isModified, m_settingAccess, m_loaded,
                  {{kPrintExportItem, m_printExport.get()}, {kTransferItem, m_transfer.get()}}, {kSrc, __LINE__});
}

// ---- Setters on the edit copy ----

void SCR_PublishingSettingSnapshot_C::setSwitch(BALTypes& record, size_t at, bool on) {
  // A stored non-zero byte other than 1 is on as well, and stays as it is.
  if (F::Switch(record, at) == on) return;
  // Reached only when the on state really differs: a stored 5 set to on keeps its 5 and marks
  // nothing, while set to off it becomes 0 and marks the copy.
  F::PutSwitch(record, at, on);
  m_isModified = true;
}

void SCR_PublishingSettingSnapshot_C::setChoice(BALTypes& record, size_t at, int32_t value, int32_t limit) {
  // A value out of range is dropped silently, and an equal one leaves the copy unmarked. For the
  // file type, with limit 4, a stored 1 set to 3 is written and marked, set to 4 it stays 1.
  if ((limit != kAnyValue && (value < 0 || value >= limit)) || F::Get<int32_t>(record, at) == value) return;
  F::Put(record, at, value);
  m_isModified = true;
}

void SCR_PublishingSettingSnapshot_C::getPrintoutOnOff(bool& on) const { on = F::Switch(*m_printExport, kPrintout); }
void SCR_PublishingSettingSnapshot_C::setPrintoutOnOff(bool on) { setSwitch(*m_printExport, kPrintout, on); }
void SCR_PublishingSettingSnapshot_C::getIsExportFile(bool& on) const { on = F::Switch(*m_printExport, kExportFile); }
void SCR_PublishingSettingSnapshot_C::setIsExportFile(bool on) { setSwitch(*m_printExport, kExportFile, on); }
void SCR_PublishingSettingSnapshot_C::getWorkflowResults(bool& on) const { on = F::Switch(*m_printExport, kWorkflow); }
void SCR_PublishingSettingSnapshot_C::setWorkflowResults(bool on) { setSwitch(*m_printExport, kWorkflow, on); }
void SCR_PublishingSettingSnapshot_C::getAdjustmentResults(bool& on) const {
  on = F::Switch(*m_printExport, kAdjustment);
}
void SCR_PublishingSettingSnapshot_C::setAdjustmentResults(bool on) { setSwitch(*m_printExport, kAdjustment, on); }
void SCR_PublishingSettingSnapshot_C::getTestsResults(bool& on) const { on = F::Switch(*m_printExport, kTests); }
void SCR_PublishingSettingSnapshot_C::setTestsResults(bool on) { setSwitch(*m_printExport, kTests, on); }

bool SCR_PublishingSettingSnapshot_C::getResultsByScreenId(int page, bool& on) const {
  const size_t field = ResultsField(page);
  // For an unknown page the caller's variable is left untouched, so it is valid only after an
  // answer of true.
  if (field == 0) return false;
  on = F::Switch(*m_printExport, field);
  return true;
}
bool SCR_PublishingSettingSnapshot_C::setResultsByScreenId(int page, bool on) {
  const size_t field = ResultsField(page);
  if (field == 0) return false;
  setSwitch(*m_printExport, field, on);
  // True says that the page has a results switch, not that its value changed.
  return true;
}

void SCR_PublishingSettingSnapshot_C::getShowInPrintoutFile(bool& on) const { on = F::Switch(*m_printExport, kShowIn); }
void SCR_PublishingSettingSnapshot_C::setShowInPrintoutFile(bool on) { setSwitch(*m_printExport, kShowIn, on); }
void SCR_PublishingSettingSnapshot_C::getExportStorage(BAL_PublishExportStorage_E& storage) const {
  // The stored number is cast without a range check; the limits are applied on setting only, so an
  // odd stored value is passed on.
  storage = static_cast<BAL_PublishExportStorage_E>(F::Get<int32_t>(*m_printExport, kExportStorage));
}
void SCR_PublishingSettingSnapshot_C::setExportStorage(BAL_PublishExportStorage_E storage) {
  setChoice(*m_printExport, kExportStorage, storage, kExportStorages);
}
void SCR_PublishingSettingSnapshot_C::getFileType(BAL_PublishFileType_E& type) const {
  type = static_cast<BAL_PublishFileType_E>(F::Get<int32_t>(*m_printExport, kFileType));
}
void SCR_PublishingSettingSnapshot_C::setFileType(BAL_PublishFileType_E type) {
  setChoice(*m_printExport, kFileType, type, kFileTypes);
}
void SCR_PublishingSettingSnapshot_C::getCsvFieldDelimiterType(BAL_PublishFieldDelimiterType_E& delimiter) const {
  delimiter = static_cast<BAL_PublishFieldDelimiterType_E>(F::Get<int32_t>(*m_printExport, kCsvDelimiter));
}
void SCR_PublishingSettingSnapshot_C::setCsvFieldDelimiterType(BAL_PublishFieldDelimiterType_E delimiter) {
  // The CSV delimiter belongs to the print and export record and is separate from the field
  // delimiter of the transfer, though both share one limit.
  setChoice(*m_printExport, kCsvDelimiter, delimiter, kFieldDelimiters);
}

void SCR_PublishingSettingSnapshot_C::getIsTransferData(bool& on) const { on = F::Switch(*m_transfer, kTransferOn); }
void SCR_PublishingSettingSnapshot_C::setIsTransferData(bool on) { setSwitch(*m_transfer, kTransferOn, on); }
void SCR_PublishingSettingSnapshot_C::getTransferType(BAL_PublishTransferServiceType_E& service) const {
  service = static_cast<BAL_PublishTransferServiceType_E>(F::Get<int32_t>(*m_transfer, kService));
}
void SCR_PublishingSettingSnapshot_C::setTransferType(BAL_PublishTransferServiceType_E service) {
  setChoice(*m_transfer, kService, service, kTransferServices);
}
void SCR_PublishingSettingSnapshot_C::getIsContinuousMode(bool& on) const { on = F::Switch(*m_transfer, kContinuous); }
void SCR_PublishingSettingSnapshot_C::setIsContinuousMode(bool on) { setSwitch(*m_transfer, kContinuous, on); }
void SCR_PublishingSettingSnapshot_C::getUpdateSeconds(unsigned char& seconds) const {
  seconds = m_transfer->bytes[kUpdateSeconds];
}
void SCR_PublishingSettingSnapshot_C::setUpdateSeconds(unsigned char seconds) {
  // A single byte without a range check: each value from 0 to 255 is taken, and only a different
  // one marks the copy.
  if (m_transfer->bytes[kUpdateSeconds] == seconds) return;
  m_transfer->bytes[kUpdateSeconds] = seconds;
  m_isModified = true;
}
void SCR_PublishingSettingSnapshot_C::getTransferOutputFormat(BAL_PublishTransferOutputFormat_E& format) const {
  format = static_cast<BAL_PublishTransferOutputFormat_E>(F::Get<int32_t>(*m_transfer, kOutputFormat));
}
void SCR_PublishingSettingSnapshot_C::setTransferOutputFormat(BAL_PublishTransferOutputFormat_E format) {
  setChoice(*m_transfer, kOutputFormat, format, kOutputFormats);
}
void SCR_PublishingSettingSnapshot_C::getTransferDataOutMode(BAL_PublishTransferOutputMode_E& mode) const {
  mode = static_cast<BAL_PublishTransferOutputMode_E>(F::Get<int32_t>(*m_transfer, kOutputMode));
}
void SCR_PublishingSettingSnapshot_C::setTransferDataOutMode(BAL_PublishTransferOutputMode_E mode) {
  // No upper or lower limit here: whatever differs from the stored number is written and marked.
  setChoice(*m_transfer, kOutputMode, mode, kAnyValue);
}
void SCR_PublishingSettingSnapshot_C::getIsEnableSampleID(bool& on) const { on = F::Switch(*m_transfer, kSampleId); }
void SCR_PublishingSettingSnapshot_C::setIsEnableSampleID(bool on) { setSwitch(*m_transfer, kSampleId, on); }
void SCR_PublishingSettingSnapshot_C::getIsEnableDescriptionID1(bool& on) const {
  on = F::Switch(*m_transfer, kDescriptionId);
}
void SCR_PublishingSettingSnapshot_C::setIsEnableDescriptionID1(bool on) { setSwitch(*m_transfer, kDescriptionId, on); }
void SCR_PublishingSettingSnapshot_C::getIsEnableDescriptionID2(bool& on) const {
  // The second of the neighbouring description bytes, one past the first.
  on = F::Switch(*m_transfer, kDescriptionId + 1);
}
void SCR_PublishingSettingSnapshot_C::setIsEnableDescriptionID2(bool on) {
  setSwitch(*m_transfer, kDescriptionId + 1, on);
}
void SCR_PublishingSettingSnapshot_C::getIsEnableDescriptionID3(bool& on) const {
  on = F::Switch(*m_transfer, kDescriptionId + 2);
}
void SCR_PublishingSettingSnapshot_C::setIsEnableDescriptionID3(bool on) {
  setSwitch(*m_transfer, kDescriptionId + 2, on);
}
void SCR_PublishingSettingSnapshot_C::getIsEnableDate(bool& on) const { on = F::Switch(*m_transfer, kDate); }
void SCR_PublishingSettingSnapshot_C::setIsEnableDate(bool on) { setSwitch(*m_transfer, kDate, on); }
void SCR_PublishingSettingSnapshot_C::getIsEnableTime(bool& on) const { on = F::Switch(*m_transfer, kTime); }
void SCR_PublishingSettingSnapshot_C::setIsEnableTime(bool on) { setSwitch(*m_transfer, kTime, on); }
void SCR_PublishingSettingSnapshot_C::getIsEnableWeightStatus(bool& on) const {
  on = F::Switch(*m_transfer, kWeightStatus);
}
void SCR_PublishingSettingSnapshot_C::setIsEnableWeightStatus(bool on) { setSwitch(*m_transfer, kWeightStatus, on); }
void SCR_PublishingSettingSnapshot_C::getIsEnableNetIndicator(bool& on) const {
  on = F::Switch(*m_transfer, kNetIndicator);
}
void SCR_PublishingSettingSnapshot_C::setIsEnableNetIndicator(bool on) { setSwitch(*m_transfer, kNetIndicator, on); }
void SCR_PublishingSettingSnapshot_C::getIsEnableUnit(bool& on) const { on = F::Switch(*m_transfer, kUnit); }
void SCR_PublishingSettingSnapshot_C::setIsEnableUnit(bool on) { setSwitch(*m_transfer, kUnit, on); }
void SCR_PublishingSettingSnapshot_C::getIsAlwaysSign(bool& on) const { on = F::Switch(*m_transfer, kAlwaysSign); }
void SCR_PublishingSettingSnapshot_C::setIsAlwaysSign(bool on) { setSwitch(*m_transfer, kAlwaysSign, on); }
void SCR_PublishingSettingSnapshot_C::getDecimalDelimiterType(BAL_PublishDecimalDelimiterType_E& delimiter) const {
  delimiter = static_cast<BAL_PublishDecimalDelimiterType_E>(F::Get<int32_t>(*m_transfer, kDecimalDelimiter));
}
void SCR_PublishingSettingSnapshot_C::setDecimalDelimiterType(BAL_PublishDecimalDelimiterType_E delimiter) {
  setChoice(*m_transfer, kDecimalDelimiter, delimiter, kDecimalDelimiters);
}
void SCR_PublishingSettingSnapshot_C::getFieldDelimiterType(BAL_PublishFieldDelimiterType_E& delimiter) const {
  delimiter = static_cast<BAL_PublishFieldDelimiterType_E>(F::Get<int32_t>(*m_transfer, kFieldDelimiter));
}
void SCR_PublishingSettingSnapshot_C::setFieldDelimiterType(BAL_PublishFieldDelimiterType_E delimiter) {
  setChoice(*m_transfer, kFieldDelimiter, delimiter, kFieldDelimiters);
}
void SCR_PublishingSettingSnapshot_C::getEndOfCharacterType(BAL_PublishEndCharacterType_E& end) const {
  end = static_cast<BAL_PublishEndCharacterType_E>(F::Get<int32_t>(*m_transfer, kEndOfLine));
}
void SCR_PublishingSettingSnapshot_C::setEndOfCharacterType(BAL_PublishEndCharacterType_E end) {
  setChoice(*m_transfer, kEndOfLine, end, kLineEnds);
}

// Answers from the copy read at the last load; a switch changed elsewhere since then shows only
// after the next load.
bool SCR_PublishingSettingSnapshot_C::getEthernetEnableStatus() const { return F::Switch(*m_interfaces, kEthernetOn); }
bool SCR_PublishingSettingSnapshot_C::getBluetoothEnableStatus() const {
  return F::Switch(*m_interfaces, kBluetoothOn);
}

// ---- Stored at once ----

bool SCR_PublishingSettingSnapshot_C::storeAtOnce(uint16_t id, BALTypes& record, size_t at, int32_t value, bool word) {
  // The whole record is written below, so without a load its zeros would replace the stored
  // settings.
  if (m_settingAccess == nullptr || !m_loaded) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "snapshot was not loaded, function: %s", "storeAtOnce");
    return false;
  }
  // With word set the field is a 32-bit number, otherwise one byte. The raw byte is remembered,
  // not its on state, so that an undo brings back a stored 5 as 5 and not as 1.
  const int32_t before = word ? F::Get<int32_t>(record, at) : record.bytes[at];
  if (word) {
    F::Put(record, at, value);
  } else {
    F::PutSwitch(record, at, value != 0);
  }
  // Stores the whole record, not just this field, so edits of the same record still waiting for an
  // apply go out with it. m_isModified is not touched, and a later apply writes the record again
  // if it was set.
  if (I::Write(*m_settingAccess, {{id, &record}}, "storeAtOnce", {kSrc, __LINE__})) return true;
  // The copy keeps showing what is stored.
  if (word) {
    // Puts back only the field changed above; other pending edits in the record remain.
    F::Put(record, at, before);
  } else {
    record.bytes[at] = static_cast<uint8_t>(before);
  }
  // The update methods pass this on, so their false means either a refused or unchanged value or a
  // failed store, and only true means that something was written.
  return false;
}

bool SCR_PublishingSettingSnapshot_C::updatePrinterOnOff(bool on) {
  // Compared with the edit copy: if setPrintoutOnOff has already set the same state there, nothing
  // is stored at once and the change waits for the apply.
  if (F::Switch(*m_printExport, kPrintout) == on) return false;
  return storeAtOnce(kPrintExportItem, *m_printExport, kPrintout, on, false);
}
bool SCR_PublishingSettingSnapshot_C::updateExportOnOff(bool on) {
  if (F::Switch(*m_printExport, kExportFile) == on) return false;
  return storeAtOnce(kPrintExportItem, *m_printExport, kExportFile, on, false);
}
bool SCR_PublishingSettingSnapshot_C::updateExportStorage(BAL_PublishExportStorage_E storage) {
  // The same range as in setExportStorage: with a limit of 2 only 0 and 1 pass, and a value equal
  // to the copy's causes no store.
  if (storage < 0 || storage >= kExportStorages || F::Get<int32_t>(*m_printExport, kExportStorage) == storage)
    return false;
  return storeAtOnce(kPrintExportItem, *m_printExport, kExportStorage, storage, true);
}
bool SCR_PublishingSettingSnapshot_C::updateTransferOnOff(bool on) {
  // Skips the write when the state is the same, which also leaves a stored non-zero byte other
  // than 1 as it is.
  if (F::Switch(*m_transfer, kTransferOn) == on) return false;
  return storeAtOnce(kTransferItem, *m_transfer, kTransferOn, on, false);
}
bool SCR_PublishingSettingSnapshot_C::updateTransferService(BAL_PublishTransferServiceType_E service) {
  // With 2 in the copy, a call with 1 is stored, while 2 is unchanged and 0 or 3 is not among the
  // immediate choices; those three answer false without a write.
  if ((service != kHostCommandService && service != kPcSoftwareService) ||
      F::Get<int32_t>(*m_transfer, kService) == service)
    return false;
  return storeAtOnce(kTransferItem, *m_transfer, kService, service, true);
}

}  // namespace HMI
