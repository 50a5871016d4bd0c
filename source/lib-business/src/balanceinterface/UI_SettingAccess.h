/*
 * Gives screens and business-side users one abstract interface to device texts, settings, history,
 * lighting, publishing targets and file jobs, so that they depend on signatures and not on an
 * implementation. UI_InterfaceProvider_C hands out the pointer, and tests can put another object
 * behind it. Many results travel through reference or pointer arguments, with the return value
 * telling whether the call succeeded. Settings are addressed by a 16-bit id and carried in
 * BALTypes or BALArrayTypes, while file jobs are addressed by a storage and a name.
 */
#pragma once
// Settings and device-level values as every screen and the business-side users
// (publishing, printouts, host commands) read and write them. Every operation may be
// called from any thread; file jobs answer 0 for success and 1 for failure.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "balance/applications/applicationbase/APP_ApplicationTypes.h"
#include "balance/system/device/SYS_DeviceSettings.h"
#include "system/SYS_Clock.h"
#include "weighing/WP_WeighingTypes.h"

namespace BalanceBusiness {
// A declaration is enough for the references, pointers and return types used below, and it keeps
// the record headers out of every user of this interface. A caller that creates a record, or calls
// GetRecallData, which returns one by value, must include the full definition.
struct BALTypes;
struct BALArrayTypes;
struct APP_RecallWeight_ST;
struct APP_RecallValue_ST;
struct APP_AppIdentificationsData_ST;
struct CFG_HistoryFilter_ST;
struct CFG_RS232DefaultValue_ST;
struct CFG_ImportExportSettingsFileInfo_ST;
struct CFG_ImportExportDataSettingsType_ST;
union CFG_HistoryUnions_U;
// An enum can be declared without its values only because its underlying type is fixed. The
// definition must repeat that type, uint32_t here and int32_t for the two below, or code that sees
// both does not compile.
enum CFG_HistoryAndLogType_E : uint32_t;
enum BAL_PublishExportStorage_E : int32_t;
enum BAL_PublishTransferServiceType_E : int32_t;
// The empty braces make this a complete type without named values. Numbers get in and out by a
// cast, and the fixed underlying type lets it hold any int32_t.
enum VoshServicesItem_E : int32_t {};
enum CFG_DeviceAndServiceType_E : int32_t {};
enum CFG_ImportExportStorageType_E : int32_t { CFG_STORAGE_USB = 0, CFG_STORAGE_FILE_SHARE = 1 };
}  // namespace BalanceBusiness

namespace BalanceInterface {

enum DateFormat_E : int32_t {};
enum TimeFormat_E : int32_t {};

// The clock travels together with its display formats. To change only one of them, start from the
// result of GetSystemDateTime: a default-built value has both formats at 0 and would carry those
// into SetSystemDateTime.
struct SystemDateTime_ST {
  Utilities::SYS_Clock_ST clock{};  // local time
  DateFormat_E dateFormat{};
  TimeFormat_E timeFormat{};
};

struct WeightUnits_ST {
  Utilities::WP_UNIT_tUnit unit{0};
  std::string text;
};

class UI_SettingAccess_I {
 public:
  using AppType = BalanceBusiness::APP_ApplicationType_E;
  using Storage = BalanceBusiness::CFG_ImportExportStorageType_E;
  using HistoryKind = BalanceBusiness::CFG_HistoryAndLogType_E;
  using History = std::vector<BalanceBusiness::CFG_HistoryUnions_U>;

  // Room the text getters need, terminator included.
  static constexpr size_t kSwVersionSize = 20;
  // The 24 characters of ADP_BalanceInfo_I::kBalanceIdLength plus the terminator; the two numbers
  // have to change together.
  static constexpr size_t kBalanceIdSize = 25;
  // 18 + 1, matching the "s18" with which ADP_BalanceInfo_I reads the type. The serial number
  // follows the same pattern: "s12" gives 12 + 1 = 13.
  static constexpr size_t kBalanceTypeSize = 19;
  static constexpr size_t kSerialNumberSize = 13;
  static constexpr size_t kCellIdSize = 22;
  static constexpr size_t kCellTypeSize = 22;
  // 21 + 1: ADP_BalanceInfo_I cuts a load cell version to 21 characters.
  static constexpr size_t kLoadCellVersionSize = 22;
  static constexpr size_t kLevelingVersionSize = 16;
  static constexpr size_t kTDNRSize = 26;

  virtual ~UI_SettingAccess_I() = default;

  virtual bool FormatDateToString(std::string& out, const Utilities::SYS_Date_ST& date, DateFormat_E format) = 0;
  virtual bool FormatTimeToString(std::string& out, const Utilities::SYS_Time_ST& time, TimeFormat_E format,
                                  bool flag) = 0;
  virtual bool FormatFullTimeString(std::string& out, const Utilities::SYS_Time_ST& time) = 0;
  virtual bool GetSystemDateTime(SystemDateTime_ST& dateTime) = 0;
  virtual bool UpdateDateTimeSettings(const BalanceBusiness::BALTypes& record) = 0;
  // record and async are neighbouring bools, so swapped arguments still compile; check the order
  // at each call.
  virtual bool SetSystemDateTime(const SystemDateTime_ST& dateTime, bool record, bool async) = 0;
  // The size is an unsigned char, so a larger number wraps: 256 arrives as 0. Pass the field's
  // constant, here kSwVersionSize (20), and not the size of some big shared buffer. GetBalanceId
  // and GetSwIndexNum take their size the same way.
  virtual bool GetSwVersion(char* buffer, unsigned char size) = 0;
  virtual bool GetBalanceId(char* buffer, unsigned char size) = 0;
  virtual BalanceBusiness::APP_RecallValue_ST GetRecallData() = 0;
  virtual bool SetRecallDataFor2ndDisplay(BalanceBusiness::APP_RecallWeight_ST& data) = 0;
  virtual bool SetInRecallFor2ndDisplay(bool inRecall) = 0;
  virtual bool SetBalanceId(const char* id) = 0;
  virtual bool GetBalanceType(char* buffer) = 0;
  virtual bool GetCellId(char* buffer) = 0;
  virtual bool GetLoadCellVersion(char* buffer) = 0;
  virtual bool GetLevelingVersion(char* buffer) = 0;
  virtual bool GetCellType(char* buffer) = 0;
  virtual bool GetSerialNumber(char* buffer) = 0;
  virtual bool getNetworkMacAddr(std::string& mac) = 0;
  virtual bool GetTDNR(char* buffer) = 0;
  virtual bool GetSwIndexNum(char* buffer, unsigned char size) = 0;
  virtual bool GetSelectableWeightUnits(std::vector<WeightUnits_ST>& units,
                                        Utilities::WP_UNIT_tUnitSelection selection) = 0;
  virtual bool GetSelectableApplications(std::vector<AppType>& applications) = 0;
  // Adjustments are listed as application types too, so the two lists hold the same element type
  // and the compiler does not notice when one is used for the other.
  virtual bool GetSelectableAdjustments(std::vector<AppType>& adjustments) = 0;
  virtual bool GetKorbIsPermissible() = 0;
  virtual bool GetKorbIsTemperatureOn() = 0;
  virtual bool GetKorbIsPowerOn() = 0;
  virtual bool GetKorbIsStatusActive() = 0;
  virtual bool GetKorbIsTimeAdjustable() = 0;
  virtual bool GetPowerOnKorbIsEnable() = 0;
  virtual bool GetTemperKorbIsEnable() = 0;
  virtual int GetUserSettingData(unsigned short id, BalanceBusiness::BALTypes& value) = 0;
  // The pointer is not to const, so the signature does not promise that the caller's value is left
  // unchanged.
  virtual int SetUserSettingData(unsigned short id, BalanceBusiness::BALTypes* value) = 0;
  virtual int GetUserDefaultData(unsigned short id, BalanceBusiness::BALTypes* value) = 0;
  // entries is a bare pointer that does not carry the array's length; count is the only bound
  // passed, so it must not exceed the number of elements the caller provides.
  virtual int GetSettingDataByOffset(unsigned short id, BalanceBusiness::BALArrayTypes* entries, unsigned short offset,
                                     unsigned short count) = 0;
  virtual int AddArraySettingData(unsigned short id, BalanceBusiness::BALArrayTypes* entry) = 0;
  // The index is an unsigned char and reaches 0 to 255, while GetSettingDataByOffset takes 16-bit
  // offsets. An offset has to be checked before it is used as an index: 256 would wrap to 0 and
  // name the first entry.
  virtual int DelArraySettingData(unsigned short id, unsigned char index) = 0;
  virtual int UpdateArraySettingData(unsigned short id, unsigned char index, BalanceBusiness::BALArrayTypes* entry) = 0;
  virtual unsigned short GetParameterStoredCount(unsigned short id) = 0;
  virtual bool ExecuteLevelAdjustCommand(unsigned short command) = 0;
  virtual bool GetSelectableWeightResolutions(std::vector<unsigned short>& resolutions) = 0;
  virtual uint16_t GetValueReleaseMask() = 0;
  // This mask is 32 bits wide, unlike the 16-bit masks beside it; keeping it in a uint16_t drops
  // the upper half.
  virtual uint32_t GetWeighingModeMask() = 0;
  virtual uint16_t GetEnvironmentMask() = 0;
  virtual bool getPresetTareRange(double& low, double& high) = 0;
  virtual int getApprovalRestrictionsBehavior(unsigned short& behavior) = 0;
  virtual bool IsAutoZeroSwitchable() = 0;
  virtual double GetD(unsigned short range) = 0;
  virtual unsigned short GetCurrentReadbility() = 0;
  virtual unsigned short GetBalanceDecimalPlaces() = 0;
  virtual unsigned short GetHistoryNumber(HistoryKind kind) = 0;
  virtual bool LoadAllHistoryList(HistoryKind kind, History& list) = 0;
  virtual bool GetHistoryList(HistoryKind kind, History& list, unsigned short page, unsigned short count) = 0;
  // count, from, to and users are non-const references: the caller needs named variables for them
  // and must expect them to change, so set them again before reusing them in another query. The
  // paged form above takes its page and count by value.
  virtual bool GetHistoryList(HistoryKind kind, History& list, unsigned short& count, Utilities::SYS_Date_ST& from,
                              Utilities::SYS_Date_ST& to, std::vector<std::string>& users,
                              const BalanceBusiness::CFG_HistoryFilter_ST& filter) = 0;
  virtual bool GetHistoryUserNameList(HistoryKind kind, std::vector<std::string>& users) = 0;
  virtual bool RecordLevelSensorAdjustmentPerformedHistory(const std::string& user,
                                                           const Utilities::SYS_Clock_ST& clock) = 0;
  virtual bool GetLevelingData(unsigned char* buffer) = 0;
  virtual uint32_t GetLevelingHardwareStatus() = 0;
  virtual uint32_t GetLevelingStatus() = 0;
  virtual bool GetScreenBrightness(unsigned int& level) = 0;
  virtual bool SetScreenBrightness(unsigned int level) = 0;
  // Counted in percent, while the screen and Glimbar brightness use a level; a value from one does
  // not carry over to the other.
  virtual bool GetWeighingChamberLightBrightness(unsigned int& percent) = 0;
  virtual bool SetWeighingChamberLightBrightness(unsigned int percent) = 0;
  virtual bool getPeltierController(unsigned int& value) = 0;
  virtual bool SetPeltierController(unsigned int value) = 0;
  virtual bool SetPeltierControllerFactory(unsigned int value) = 0;
  virtual bool GetGlimbarBrightness(unsigned int& level) = 0;
  virtual bool SetGlimbarBrightness(unsigned int level) = 0;
  virtual bool GetGlimbarOnOff(bool& on) = 0;
  virtual bool SetGlimbarOnOff(bool on) = 0;
  virtual bool GetGlimbarGreenOnOff(bool& on) = 0;
  virtual bool SetGlimbarGreenOnOff(bool on) = 0;
  virtual bool GetBeepsVolume(unsigned int& volume) = 0;
  virtual bool SetBeepsVolume(unsigned int volume) = 0;
  virtual bool DisableQZPRCForWeighingModuleUpdate() = 0;
  virtual uint32_t GetOperatingMode() = 0;
  virtual bool IncreaseServiceCounter() = 0;
  virtual bool IsPublishIconShowInScreen() = 0;
  virtual bool IsCommunicationActive() = 0;
  virtual bool SetGlimbarRGB(unsigned int r, unsigned int g, unsigned int b) = 0;
  virtual bool GetGlimbarRGB(unsigned int& r, unsigned int& g, unsigned int& b) = 0;
  // The availability questions come in four forms, by logical device type, printer, storage and
  // service, and the Exist questions below repeat the same four. Existing and being available are
  // asked separately, so one answer does not stand for the other.
  virtual bool isPublishChannelAvailable(PlatformCore::QZ_DEVICE_LogicalType_E type) = 0;
  virtual bool isPublishPrinterAvailable() = 0;
  virtual bool isPublishStorageAvailable(BalanceBusiness::BAL_PublishExportStorage_E storage) = 0;
  virtual bool isPublishServiceAvailable(BalanceBusiness::BAL_PublishTransferServiceType_E service) = 0;
  virtual bool isPublishChannelExist(PlatformCore::QZ_DEVICE_LogicalType_E type) = 0;
  virtual bool isPublishPrinterExist() = 0;
  virtual bool isPublishStorageExist(BalanceBusiness::BAL_PublishExportStorage_E storage) = 0;
  virtual bool isPublishServiceExist(BalanceBusiness::BAL_PublishTransferServiceType_E service) = 0;
  virtual bool servicePortIsAvailable(BalanceBusiness::VoshServicesItem_E item, unsigned short port) = 0;
  // Has two results: the returned bool and user, which is filled through the reference. who and
  // user share a type, so keep them in separate variables if the original who is still needed.
  virtual bool deviceOrServiceInterfaceIsAvailable(BalanceBusiness::CFG_DeviceAndServiceType_E who,
                                                   BalanceBusiness::CFG_DeviceInterfaceType_E interface,
                                                   BalanceBusiness::CFG_DeviceAndServiceType_E& user) = 0;
  virtual bool saveSupportFileToFile(Storage storage, const std::string& folderName, const std::string& fileName) = 0;
  virtual bool copyHistoryDB(const std::string& fileName) = 0;
  // Four bools in a row choose the parts, in the same order as in importSettingsFromFile, and
  // swapped ones still compile. As 0 means success, a plain "if (exportSettingsToFile(...))" is
  // entered on failure; compare with 0.
  virtual int exportSettingsToFile(Storage storage, bool balance, bool users, bool applications, bool quality,
                                   const std::string& fileName) = 0;
  virtual int importSettingsFromFile(Storage storage, bool balance, bool users, bool applications, bool quality,
                                     const std::string& fileName) = 0;
  virtual int backupRepairDataToFile(Storage storage, const std::string& folderName, const std::string& fileName) = 0;
  virtual int restoreRepairDataFromFile(Storage storage, const std::string& folderName) = 0;
  virtual bool isExistUSBStorage() = 0;
  virtual bool isAvailableFileServer() = 0;
  virtual bool checkFileServerStateIsConnected(bool reconnect, bool check, bool testStorage) = 0;
  // The answer is the return value, so the caller waits for it; a stopVerifyFileServer call meant
  // to cut the check short has to come from another thread.
  virtual bool verifyFileServerIsAvailable(bool testWrite, bool reconnect, bool shortWait) = 0;
  virtual bool stopVerifyFileServer() = 0;
  virtual int getImportFileInfo(Storage storage, const std::string& fileName,
                                BalanceBusiness::CFG_ImportExportSettingsFileInfo_ST& info) = 0;
  virtual int getImportDataInfo(Storage storage, const std::string& fileName,
                                BalanceBusiness::CFG_ImportExportDataSettingsType_ST& info) = 0;
  virtual int getImportFileName(Storage storage, std::vector<std::string>& names) = 0;
  virtual int getRestoreFileInfo(Storage storage, const std::string& folderName,
                                 BalanceBusiness::CFG_ImportExportSettingsFileInfo_ST& info) = 0;
  virtual int getRestoreFileName(Storage storage, std::vector<std::string>& names) = 0;
  // An export reports through its own return value, so its calling thread is busy until it ends;
  // ending it early takes a call from another thread.
  virtual void terminateExportFile() = 0;
  virtual bool USBStorageWriteProtected() = 0;
  // The amount is in mebibytes, not bytes: for a file of 5242880 bytes pass 5. Round a partial
  // mebibyte up, or the check asks for less than the file needs.
  virtual bool haveEnoughFreeMemoryForPublish(unsigned long long mebibytes) = 0;
  virtual bool haveEnoughFreeMemory(unsigned long long mebibytes) = 0;
  virtual bool GetTouchControlVersion(std::string& version) = 0;
  virtual bool UpdateTouchFirmware() = 0;
  virtual bool isSettingPublishEnable() = 0;
  virtual bool isSingleWeighingPublishEnable() = 0;
  virtual bool isMultiWeighingPublishEnable() = 0;
  virtual bool isTestAdjustmentResultPublishEnable() = 0;
  virtual bool nextSampleIdDataChanged(const BalanceBusiness::APP_AppIdentificationsData_ST& ids) = 0;
  virtual bool GetReliablityPartitionVersion(std::string& version) = 0;
  virtual bool startScanBluetoothDevices() = 0;
  virtual bool stopScanBluetoothDevices() = 0;
  // Both strings are taken by value, so an implementation can keep or move them without depending
  // on the caller's variables.
  virtual bool pairingBluetoothDevices(std::string address, std::string code) = 0;
  // The code written as the pairing code of every newly chosen Bluetooth device.
  virtual std::string getDefaultBluetoothPairingCode() = 0;
  virtual bool IsTriplePrintingSelectable() = 0;
  virtual void SetCurrentUserLanguage(int language) = 0;
  virtual int GetCurrentUserLanguage() = 0;
  virtual bool isAutomaticSleepVisible() = 0;
  virtual bool isAutomaticTareVisible() = 0;
  virtual bool isAutomaticZeroVisible() = 0;
  virtual bool GetRS232DefaultValues(BalanceBusiness::CFG_DeviceType_E device,
                                     BalanceBusiness::CFG_ServiceType_E service,
                                     BalanceBusiness::CFG_RS232DefaultValue_ST& values) = 0;
  virtual bool IsDeviceSettingFinished() = 0;
  virtual bool setContinusModeStart(bool start) = 0;

  // The same texts into a buffer of the given size: false, and the buffer left as it
  // was, when it is null or the text with its terminator does not fit. The forms above
  // without a size take the buffer to be as large as the field.
  virtual bool GetBalanceType(char* buffer, size_t size) = 0;
  // The size is a size_t here, so buffers above 255 bytes are described correctly, unlike with the
  // unsigned char sizes of GetSwVersion and GetBalanceId. The number of arguments picks the
  // overload: leaving out the size still compiles and selects the unchecked form.
  virtual bool GetCellId(char* buffer, size_t size) = 0;
  virtual bool GetLoadCellVersion(char* buffer, size_t size) = 0;
  virtual bool GetLevelingVersion(char* buffer, size_t size) = 0;
  virtual bool GetCellType(char* buffer, size_t size) = 0;
  virtual bool GetSerialNumber(char* buffer, size_t size) = 0;
  virtual bool GetTDNR(char* buffer, size_t size) = 0;
};

}  // namespace BalanceInterface
