#pragma once
// The setting access: thin forwarders to the business and platform services, plus the
// clock change, the selectable units and applications, the publishing decisions, the
// Bluetooth pairing retry and the continuous-mode switch, the storage, file-share and
// interface checks and the maintenance file jobs (export, import, backup, restore and
// the history copy) with the support file. Callable from any thread. Its own locks order
// the asynchronous clock changes, the file-share state task (one at a time, on a thread
// of its own) and the file jobs (one at a time). The touch panel, the publish manager's
// queries and the module update answer their failure value with one WARN line until
// their services exist.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <future>
#include <mutex>
#include <string>
#include <thread>

#include "balance/system/device/SYS_DeviceSettings.h"
#include "balanceinterface/UI_SettingAccess.h"

namespace BalanceInterface {

class IMP_StorageDevices_I;
class IMP_FileJobServices_I;

// Not final: tests derive scripted stand-ins from it.
class IMP_SettingAccess_C : public UI_SettingAccess_I {
 public:
  static IMP_SettingAccess_C* Instance();
  // The object lives to the end of the program (business threads may still use it);
  // releasing it joins the file-share state task.
  static void Release();

  // The device manager and the services behind the storage checks and the file jobs;
  // tests put scripted ones in, nullptr gives the real ones back. Not while a check or
  // a job runs.
  void SetStorageDevices(IMP_StorageDevices_I* devices);
  void SetFileJobServices(IMP_FileJobServices_I* services);

  bool FormatDateToString(std::string& out, const Utilities::SYS_Date_ST& date, DateFormat_E format) override;
  bool FormatTimeToString(std::string& out, const Utilities::SYS_Time_ST& time, TimeFormat_E format,
                          bool flag) override;
  bool FormatFullTimeString(std::string& out, const Utilities::SYS_Time_ST& time) override;
  bool GetSystemDateTime(SystemDateTime_ST& dateTime) override;
  bool UpdateDateTimeSettings(const BalanceBusiness::BALTypes& record) override;
  bool SetSystemDateTime(const SystemDateTime_ST& dateTime, bool record, bool async) override;
  bool GetSwVersion(char* buffer, unsigned char size) override;
  bool GetBalanceId(char* buffer, unsigned char size) override;
  BalanceBusiness::APP_RecallValue_ST GetRecallData() override;
  bool SetRecallDataFor2ndDisplay(BalanceBusiness::APP_RecallWeight_ST& data) override;
  bool SetInRecallFor2ndDisplay(bool inRecall) override;
  bool SetBalanceId(const char* id) override;
  bool GetBalanceType(char* buffer) override;
  bool GetCellId(char* buffer) override;
  bool GetLoadCellVersion(char* buffer) override;
  bool GetLevelingVersion(char* buffer) override;
  bool GetCellType(char* buffer) override;
  bool GetSerialNumber(char* buffer) override;
  bool getNetworkMacAddr(std::string& mac) override;
  bool GetTDNR(char* buffer) override;
  bool GetSwIndexNum(char* buffer, unsigned char size) override;
  bool GetSelectableWeightUnits(std::vector<WeightUnits_ST>& units,
                                Utilities::WP_UNIT_tUnitSelection selection) override;
  bool GetSelectableApplications(std::vector<AppType>& applications) override;
  bool GetSelectableAdjustments(std::vector<AppType>& adjustments) override;
  bool GetKorbIsPermissible() override;
  bool GetKorbIsTemperatureOn() override;
  bool GetKorbIsPowerOn() override;
  bool GetKorbIsStatusActive() override;
  bool GetKorbIsTimeAdjustable() override;
  bool GetPowerOnKorbIsEnable() override;
  bool GetTemperKorbIsEnable() override;
  int GetUserSettingData(unsigned short id, BalanceBusiness::BALTypes& value) override;
  int SetUserSettingData(unsigned short id, BalanceBusiness::BALTypes* value) override;
  int GetUserDefaultData(unsigned short id, BalanceBusiness::BALTypes* value) override;
  int GetSettingDataByOffset(unsigned short id, BalanceBusiness::BALArrayTypes* entries, unsigned short offset,
                             unsigned short count) override;
  int AddArraySettingData(unsigned short id, BalanceBusiness::BALArrayTypes* entry) override;
  int DelArraySettingData(unsigned short id, unsigned char index) override;
  int UpdateArraySettingData(unsigned short id, unsigned char index, BalanceBusiness::BALArrayTypes* entry) override;
  unsigned short GetParameterStoredCount(unsigned short id) override;
  bool ExecuteLevelAdjustCommand(unsigned short command) override;
  bool GetSelectableWeightResolutions(std::vector<unsigned short>& resolutions) override;
  uint16_t GetValueReleaseMask() override;
  uint32_t GetWeighingModeMask() override;
  uint16_t GetEnvironmentMask() override;
  bool getPresetTareRange(double& low, double& high) override;
  int getApprovalRestrictionsBehavior(unsigned short& behavior) override;
  bool IsAutoZeroSwitchable() override;
  double GetD(unsigned short range) override;
  unsigned short GetCurrentReadbility() override;
  unsigned short GetBalanceDecimalPlaces() override;
  unsigned short GetHistoryNumber(HistoryKind kind) override;
  bool LoadAllHistoryList(HistoryKind kind, History& list) override;
  bool GetHistoryList(HistoryKind kind, History& list, unsigned short page, unsigned short count) override;
  bool GetHistoryList(HistoryKind kind, History& list, unsigned short& count, Utilities::SYS_Date_ST& from,
                      Utilities::SYS_Date_ST& to, std::vector<std::string>& users,
                      const BalanceBusiness::CFG_HistoryFilter_ST& filter) override;
  bool GetHistoryUserNameList(HistoryKind kind, std::vector<std::string>& users) override;
  bool RecordLevelSensorAdjustmentPerformedHistory(const std::string& user,
                                                   const Utilities::SYS_Clock_ST& clock) override;
  bool GetLevelingData(unsigned char* buffer) override;
  uint32_t GetLevelingHardwareStatus() override;
  uint32_t GetLevelingStatus() override;
  bool GetScreenBrightness(unsigned int& level) override;
  bool SetScreenBrightness(unsigned int level) override;
  bool GetWeighingChamberLightBrightness(unsigned int& percent) override;
  bool SetWeighingChamberLightBrightness(unsigned int percent) override;
  bool getPeltierController(unsigned int& value) override;
  bool SetPeltierController(unsigned int value) override;
  bool SetPeltierControllerFactory(unsigned int value) override;
  bool GetGlimbarBrightness(unsigned int& level) override;
  bool SetGlimbarBrightness(unsigned int level) override;
  bool GetGlimbarOnOff(bool& on) override;
  bool SetGlimbarOnOff(bool on) override;
  bool GetGlimbarGreenOnOff(bool& on) override;
  bool SetGlimbarGreenOnOff(bool on) override;
  bool GetBeepsVolume(unsigned int& volume) override;
  bool SetBeepsVolume(unsigned int volume) override;
  bool DisableQZPRCForWeighingModuleUpdate() override;
  uint32_t GetOperatingMode() override;
  bool IncreaseServiceCounter() override;
  bool IsPublishIconShowInScreen() override;
  bool IsCommunicationActive() override;
  bool SetGlimbarRGB(unsigned int r, unsigned int g, unsigned int b) override;
  bool GetGlimbarRGB(unsigned int& r, unsigned int& g, unsigned int& b) override;
  bool isPublishChannelAvailable(PlatformCore::QZ_DEVICE_LogicalType_E type) override;
  bool isPublishPrinterAvailable() override;
  bool isPublishStorageAvailable(BalanceBusiness::BAL_PublishExportStorage_E storage) override;
  bool isPublishServiceAvailable(BalanceBusiness::BAL_PublishTransferServiceType_E service) override;
  bool isPublishChannelExist(PlatformCore::QZ_DEVICE_LogicalType_E type) override;
  bool isPublishPrinterExist() override;
  bool isPublishStorageExist(BalanceBusiness::BAL_PublishExportStorage_E storage) override;
  bool isPublishServiceExist(BalanceBusiness::BAL_PublishTransferServiceType_E service) override;
  bool servicePortIsAvailable(BalanceBusiness::VoshServicesItem_E item, unsigned short port) override;
  bool deviceOrServiceInterfaceIsAvailable(BalanceBusiness::CFG_DeviceAndServiceType_E who,
                                           BalanceBusiness::CFG_DeviceInterfaceType_E interface,
                                           BalanceBusiness::CFG_DeviceAndServiceType_E& user) override;
  // The XML file, the databases and the logs packed, encrypted and written to the
  // export folder of the storage under supportFileName; true on success.
  bool saveSupportFileToFile(Storage storage, const std::string& xmlFileName,
                             const std::string& supportFileName) override;
  bool copyHistoryDB(const std::string& fileName) override;
  int exportSettingsToFile(Storage storage, bool balance, bool users, bool applications, bool quality,
                           const std::string& fileName) override;
  int importSettingsFromFile(Storage storage, bool balance, bool users, bool applications, bool quality,
                             const std::string& fileName) override;
  int backupRepairDataToFile(Storage storage, const std::string& folderName, const std::string& fileName) override;
  int restoreRepairDataFromFile(Storage storage, const std::string& folderName) override;
  bool isExistUSBStorage() override;
  bool isAvailableFileServer() override;
  bool checkFileServerStateIsConnected(bool reconnect, bool check, bool testStorage) override;
  bool verifyFileServerIsAvailable(bool testWrite, bool reconnect, bool shortWait) override;
  bool stopVerifyFileServer() override;
  int getImportFileInfo(Storage storage, const std::string& fileName,
                        BalanceBusiness::CFG_ImportExportSettingsFileInfo_ST& info) override;
  int getImportDataInfo(Storage storage, const std::string& fileName,
                        BalanceBusiness::CFG_ImportExportDataSettingsType_ST& info) override;
  int getImportFileName(Storage storage, std::vector<std::string>& names) override;
  int getRestoreFileInfo(Storage storage, const std::string& folderName,
                         BalanceBusiness::CFG_ImportExportSettingsFileInfo_ST& info) override;
  int getRestoreFileName(Storage storage, std::vector<std::string>& names) override;
  void terminateExportFile() override;
  bool USBStorageWriteProtected() override;
  bool haveEnoughFreeMemoryForPublish(unsigned long long mebibytes) override;
  bool haveEnoughFreeMemory(unsigned long long mebibytes) override;
  bool GetTouchControlVersion(std::string& version) override;
  bool UpdateTouchFirmware() override;
  bool isSettingPublishEnable() override;
  bool isSingleWeighingPublishEnable() override;
  bool isMultiWeighingPublishEnable() override;
  bool isTestAdjustmentResultPublishEnable() override;
  bool nextSampleIdDataChanged(const BalanceBusiness::APP_AppIdentificationsData_ST& ids) override;
  bool GetReliablityPartitionVersion(std::string& version) override;
  bool startScanBluetoothDevices() override;
  bool stopScanBluetoothDevices() override;
  bool pairingBluetoothDevices(std::string address, std::string code) override;
  std::string getDefaultBluetoothPairingCode() override;
  void setDefaultBluetoothPairingCode(const std::string& code);
  bool IsTriplePrintingSelectable() override;
  void SetCurrentUserLanguage(int language) override;
  int GetCurrentUserLanguage() override;
  bool isAutomaticSleepVisible() override;
  bool isAutomaticTareVisible() override;
  bool isAutomaticZeroVisible() override;
  bool GetRS232DefaultValues(BalanceBusiness::CFG_DeviceType_E device, BalanceBusiness::CFG_ServiceType_E service,
                             BalanceBusiness::CFG_RS232DefaultValue_ST& values) override;
  bool IsDeviceSettingFinished() override;
  bool setContinusModeStart(bool start) override;
  bool GetBalanceType(char* buffer, size_t size) override;
  bool GetCellId(char* buffer, size_t size) override;
  bool GetLoadCellVersion(char* buffer, size_t size) override;
  bool GetLevelingVersion(char* buffer, size_t size) override;
  bool GetCellType(char* buffer, size_t size) override;
  bool GetSerialNumber(char* buffer, size_t size) override;
  bool GetTDNR(char* buffer, size_t size) override;

  // The support file's encryption under the built-in password: Base64 of AES-256-CBC.
  // The file operations answer false on success and leave no output on failure; the
  // decryption is the service side's, for tests.
  static bool encrypt_file_new(const char* inputPath, const char* outputPath);
  static bool decrypt_file_new(const char* inputPath, const char* outputPath);
  // The Base64 text; empty when the cipher cannot be set up, cut short when a later
  // step fails.
  static std::vector<unsigned char> aes_encrypt_new(std::vector<unsigned char> data, std::string password);
  // The plain bytes; empty when the text does not decrypt.
  static std::vector<unsigned char> aes_decrypt_new(std::vector<unsigned char> text, std::string password);
  // Makes one step of the encryptions fail from now on: 1 the context, 2 its set-up,
  // 3 the data, 4 the last block; 0 none. For tests.
  static void SetCipherFaultForTest(int step);

  // Waits for a pending asynchronous clock change; its result, true when none was
  // pending. For orderly shutdown and tests.
  bool WaitForDateTimeTask();

 protected:
  IMP_SettingAccess_C() = default;
  ~IMP_SettingAccess_C() override;

  // The file share's state, waiting at most timeoutMs for the state task (started here
  // unless one runs already); 4 when the wait ends first or a stop is asked. 0 or less
  // answers the last known state.
  BalanceBusiness::CFG_ServiceStatus_E getFileServerStateEx(bool reconnect, long timeoutMs);
  // Waits for a running state task to end and joins its thread.
  void JoinFileServerTask();

 private:
  void updateFileServerStateProc(bool reconnect, std::promise<BalanceBusiness::CFG_ServiceStatus_E> result);
  IMP_StorageDevices_I& Devices() const;
  IMP_FileJobServices_I& Services() const;
  // haveEnoughFreeMemory and haveEnoughFreeMemoryForPublish; events only when raise is set.
  bool EnoughFreeMemory(unsigned long long mebibytes, bool raise);
  bool setSysDateTimeProc(const SystemDateTime_ST& dateTime, bool record);
  // The result of the pending task, which is dropped; a task's exception is logged
  // and counts as a failure. With m_dateTimeMutex held.
  bool TakeDateTimeTaskLocked();

  // Read by the printer formatter on publishing threads, written at login.
  std::atomic<int32_t> m_userLanguage{0};
  // Serialises the asynchronous clock changes: the next one waits for the last.
  std::mutex m_dateTimeMutex;
  std::future<bool> m_dateTimeTask;

  std::atomic<IMP_StorageDevices_I*> m_devices{nullptr};    // not owned; nullptr: the device manager
  std::atomic<IMP_FileJobServices_I*> m_services{nullptr};  // not owned; nullptr: the real services

  // The file-share state task. The running flag is set by the caller that starts the
  // task (compare-exchange under m_fileServerMutex) and cleared by the task under it;
  // waiters wait on m_fileServerChanged for the task's end, their deadline or a stop.
  std::mutex m_fileServerMutex;
  std::condition_variable m_fileServerChanged;
  std::thread m_fileServerThread;  // joined by the next start, by Release and on destruction
  std::future<BalanceBusiness::CFG_ServiceStatus_E> m_fileServerTask;
  std::atomic<bool> m_fileServerUpdating{false};
  std::atomic<int32_t> m_fileServerState{BalanceBusiness::CFG_SERVICE_STATUS_ERROR};
  std::atomic<bool> m_stopVerifyFileServer{false};

  // One file job at a time: a job's writable window on the stick is its own.
  std::mutex m_fileJobMutex;

  // Never logged: a device pairs with it until the user types another.
  std::mutex m_pairingCodeMutex;
  std::string m_defaultPairingCode{"Quorbel-Pralde"};
};

}  // namespace BalanceInterface
