#include "balanceinterface/IMP_SettingAccess.h"

#include <memory>

#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_CurrentUser.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/utils/UTL_DataOwner.h"
#include "device/peripheral/linux/DEV_CoolingDriver.h"
#include "system/SYS_Debug.h"

namespace BalanceInterface {
using BalanceBusiness::SYS_CallRecorder;

namespace {
constexpr const char* kSrc = "source/lib-business/src/balanceinterface/IMP_SettingAccess";

void NotBuilt(int line, const char* function) {
  Utilities::SYS_DEBUG_Message(kSrc, line, Utilities::SYS_DEBUG_WARN, "function: %s, not available yet", function);
}
}  // namespace

IMP_SettingAccess_C* IMP_SettingAccess_C::Instance() {
  static IMP_SettingAccess_C instance;
  return &instance;
}

bool IMP_SettingAccess_C::SetWeighingChamberLightBrightness(unsigned int percent) {
  SYS_CallRecorder::Record("SetWeighingChamberLightBrightness", percent);
  return false;
}
bool IMP_SettingAccess_C::SetGlimbarOnOff(bool on) {
  SYS_CallRecorder::Record("SetGlimbarOnOff", on ? 1 : 0);
  return false;
}
bool IMP_SettingAccess_C::SetGlimbarBrightness(unsigned int level) {
  SYS_CallRecorder::Record("SetGlimbarBrightness", level);
  return false;
}
bool IMP_SettingAccess_C::UpdateDateTimeSettings(const BalanceBusiness::BALTypes&) {
  SYS_CallRecorder::Record("UpdateDateTimeSettings");
  return false;
}
bool IMP_SettingAccess_C::ExecuteLevelAdjustCommand(unsigned short command) {
  SYS_CallRecorder::Record("ExecuteLevelAdjustCommand", command);
  return false;
}
bool IMP_SettingAccess_C::GetLevelingData(unsigned char*) {
  SYS_CallRecorder::Record("GetLevelingData");
  return false;
}
uint32_t IMP_SettingAccess_C::GetLevelingHardwareStatus() {
  SYS_CallRecorder::Record("GetLevelingHardwareStatus");
  return 0;
}
bool IMP_SettingAccess_C::IsCommunicationActive() {
  SYS_CallRecorder::Record("IsCommunicationActive");
  // Byte 12 of the general settings switches all communication.
  auto value = std::make_unique<BalanceBusiness::BALTypes>();
  uint32_t len = 0;
  return BalanceBusiness::UTL_DataOwner_C::Instance()->GetUserData(60027, *value, len) == 1 && value->bytes[12] != 0;
}

// The user-data store; sizes are not passed on.
int IMP_SettingAccess_C::GetUserSettingData(unsigned short id, BalanceBusiness::BALTypes& value) {
  uint32_t len = 0;
  return BalanceBusiness::UTL_DataOwner_C::Instance()->GetUserData(id, value, len);
}
int IMP_SettingAccess_C::SetUserSettingData(unsigned short id, BalanceBusiness::BALTypes* value) {
  return BalanceBusiness::UTL_DataOwner_C::Instance()->SetUserData(id, value);
}
int IMP_SettingAccess_C::GetSettingDataByOffset(unsigned short id, BalanceBusiness::BALArrayTypes* entries,
                                                unsigned short offset, unsigned short count) {
  uint32_t len = 0;
  return BalanceBusiness::UTL_DataOwner_C::Instance()->GetUserDataByOffset(id, entries, len, offset, count);
}
int IMP_SettingAccess_C::AddArraySettingData(unsigned short id, BalanceBusiness::BALArrayTypes* entry) {
  return BalanceBusiness::UTL_DataOwner_C::Instance()->AddArrayUserData(id, entry);
}
int IMP_SettingAccess_C::DelArraySettingData(unsigned short id, unsigned char index) {
  return BalanceBusiness::UTL_DataOwner_C::Instance()->DelArrayUserData(id, index);
}
int IMP_SettingAccess_C::UpdateArraySettingData(unsigned short id, unsigned char index,
                                                BalanceBusiness::BALArrayTypes* entry) {
  return BalanceBusiness::UTL_DataOwner_C::Instance()->UpdateArrayUserData(id, index, entry);
}

// Printer output or an export file; the PC-software transfer of the other
// applications joins with them.
static bool PrinterOrFileEnabled() {
  auto* store = BalanceBusiness::UTL_DataOwner_C::Instance();
  return store->isPublishPrinterEnable() || store->isPublishTxtFileEnable() || store->isPublishCsvFileEnable() ||
         store->isPublishXmlFileEnable() || store->isPublishPdfFileEnable();
}
bool IMP_SettingAccess_C::isMultiWeighingPublishEnable() {
  SYS_CallRecorder::Record("isMultiWeighingPublishEnable");
  return PrinterOrFileEnabled();
}
bool IMP_SettingAccess_C::isSingleWeighingPublishEnable() {
  SYS_CallRecorder::Record("isSingleWeighingPublishEnable");
  return PrinterOrFileEnabled();
}
bool IMP_SettingAccess_C::isTestAdjustmentResultPublishEnable() {
  SYS_CallRecorder::Record("isTestAdjustmentResultPublishEnable");
  return false;
}
bool IMP_SettingAccess_C::IsPublishIconShowInScreen() {
  SYS_CallRecorder::Record("IsPublishIconShowInScreen");
  return false;
}
uint32_t IMP_SettingAccess_C::GetOperatingMode() { return BalanceBusiness::SYS_CurrentUser_C::GetOperatingMode(); }
void IMP_SettingAccess_C::SetCurrentUserLanguage(int language) { m_userLanguage.store(language); }
int IMP_SettingAccess_C::GetCurrentUserLanguage() { return m_userLanguage.load(); }
void IMP_SettingAccess_C::terminateExportFile() {}

// Not yet backed by their business services.

bool IMP_SettingAccess_C::FormatDateToString(std::string& /*out*/, const Utilities::SYS_Date_ST& /*date*/,
                                             DateFormat_E /*format*/) {
  NotBuilt(__LINE__, "FormatDateToString");
  return false;
}

bool IMP_SettingAccess_C::FormatTimeToString(std::string& /*out*/, const Utilities::SYS_Time_ST& /*time*/,
                                             TimeFormat_E /*format*/, bool /*flag*/) {
  NotBuilt(__LINE__, "FormatTimeToString");
  return false;
}

bool IMP_SettingAccess_C::FormatFullTimeString(std::string& /*out*/, const Utilities::SYS_Time_ST& /*time*/) {
  NotBuilt(__LINE__, "FormatFullTimeString");
  return false;
}

bool IMP_SettingAccess_C::GetSystemDateTime(SystemDateTime_ST& /*dateTime*/) {
  NotBuilt(__LINE__, "GetSystemDateTime");
  return false;
}

bool IMP_SettingAccess_C::SetSystemDateTime(const SystemDateTime_ST& /*dateTime*/, bool /*record*/, bool /*async*/) {
  NotBuilt(__LINE__, "SetSystemDateTime");
  return false;
}

bool IMP_SettingAccess_C::GetSwVersion(char* /*buffer*/, unsigned char /*size*/) {
  NotBuilt(__LINE__, "GetSwVersion");
  return false;
}

bool IMP_SettingAccess_C::GetBalanceId(char* /*buffer*/, unsigned char /*size*/) {
  NotBuilt(__LINE__, "GetBalanceId");
  return false;
}

BalanceBusiness::APP_RecallValue_ST IMP_SettingAccess_C::GetRecallData() {
  NotBuilt(__LINE__, "GetRecallData");
  return {};
}

bool IMP_SettingAccess_C::SetRecallDataFor2ndDisplay(BalanceBusiness::APP_RecallWeight_ST& /*data*/) {
  NotBuilt(__LINE__, "SetRecallDataFor2ndDisplay");
  return false;
}

bool IMP_SettingAccess_C::SetInRecallFor2ndDisplay(bool /*inRecall*/) {
  NotBuilt(__LINE__, "SetInRecallFor2ndDisplay");
  return false;
}

bool IMP_SettingAccess_C::SetBalanceId(const char* /*id*/) {
  NotBuilt(__LINE__, "SetBalanceId");
  return false;
}

bool IMP_SettingAccess_C::GetBalanceType(char* /*buffer*/) {
  NotBuilt(__LINE__, "GetBalanceType");
  return false;
}

bool IMP_SettingAccess_C::GetCellId(char* /*buffer*/) {
  NotBuilt(__LINE__, "GetCellId");
  return false;
}

bool IMP_SettingAccess_C::GetLoadCellVersion(char* /*buffer*/) {
  NotBuilt(__LINE__, "GetLoadCellVersion");
  return false;
}

bool IMP_SettingAccess_C::GetLevelingVersion(char* /*buffer*/) {
  NotBuilt(__LINE__, "GetLevelingVersion");
  return false;
}

bool IMP_SettingAccess_C::GetCellType(char* /*buffer*/) {
  NotBuilt(__LINE__, "GetCellType");
  return false;
}

bool IMP_SettingAccess_C::GetSerialNumber(char* /*buffer*/) {
  NotBuilt(__LINE__, "GetSerialNumber");
  return false;
}

bool IMP_SettingAccess_C::getNetworkMacAddr(std::string& /*mac*/) {
  NotBuilt(__LINE__, "getNetworkMacAddr");
  return false;
}

bool IMP_SettingAccess_C::GetTDNR(char* /*buffer*/) {
  NotBuilt(__LINE__, "GetTDNR");
  return false;
}

bool IMP_SettingAccess_C::GetSwIndexNum(char* /*buffer*/, unsigned char /*size*/) {
  NotBuilt(__LINE__, "GetSwIndexNum");
  return false;
}

bool IMP_SettingAccess_C::GetSelectableWeightUnits(std::vector<WeightUnits_ST>& /*units*/,
                                                   Utilities::WP_UNIT_tUnitSelection /*selection*/) {
  NotBuilt(__LINE__, "GetSelectableWeightUnits");
  return false;
}

bool IMP_SettingAccess_C::GetSelectableApplications(std::vector<AppType>& /*applications*/) {
  NotBuilt(__LINE__, "GetSelectableApplications");
  return false;
}

bool IMP_SettingAccess_C::GetSelectableAdjustments(std::vector<AppType>& /*adjustments*/) {
  NotBuilt(__LINE__, "GetSelectableAdjustments");
  return false;
}

bool IMP_SettingAccess_C::GetKorbIsPermissible() {
  NotBuilt(__LINE__, "GetKorbIsPermissible");
  return false;
}

bool IMP_SettingAccess_C::GetKorbIsTemperatureOn() {
  NotBuilt(__LINE__, "GetKorbIsTemperatureOn");
  return false;
}

bool IMP_SettingAccess_C::GetKorbIsPowerOn() {
  NotBuilt(__LINE__, "GetKorbIsPowerOn");
  return false;
}

bool IMP_SettingAccess_C::GetKorbIsStatusActive() {
  NotBuilt(__LINE__, "GetKorbIsStatusActive");
  return false;
}

bool IMP_SettingAccess_C::GetKorbIsTimeAdjustable() {
  NotBuilt(__LINE__, "GetKorbIsTimeAdjustable");
  return false;
}

bool IMP_SettingAccess_C::GetPowerOnKorbIsEnable() {
  NotBuilt(__LINE__, "GetPowerOnKorbIsEnable");
  return false;
}

bool IMP_SettingAccess_C::GetTemperKorbIsEnable() {
  NotBuilt(__LINE__, "GetTemperKorbIsEnable");
  return false;
}

int IMP_SettingAccess_C::GetUserDefaultData(unsigned short /*id*/, BalanceBusiness::BALTypes* /*value*/) {
  NotBuilt(__LINE__, "GetUserDefaultData");
  return {};
}

unsigned short IMP_SettingAccess_C::GetParameterStoredCount(unsigned short /*id*/) {
  NotBuilt(__LINE__, "GetParameterStoredCount");
  return {};
}

bool IMP_SettingAccess_C::GetSelectableWeightResolutions(std::vector<unsigned short>& /*resolutions*/) {
  NotBuilt(__LINE__, "GetSelectableWeightResolutions");
  return false;
}

uint16_t IMP_SettingAccess_C::GetValueReleaseMask() {
  NotBuilt(__LINE__, "GetValueReleaseMask");
  return {};
}

uint32_t IMP_SettingAccess_C::GetWeighingModeMask() {
  NotBuilt(__LINE__, "GetWeighingModeMask");
  return {};
}

uint16_t IMP_SettingAccess_C::GetEnvironmentMask() {
  NotBuilt(__LINE__, "GetEnvironmentMask");
  return {};
}

bool IMP_SettingAccess_C::getPresetTareRange(double& /*low*/, double& /*high*/) {
  NotBuilt(__LINE__, "getPresetTareRange");
  return false;
}

int IMP_SettingAccess_C::getApprovalRestrictionsBehavior(unsigned short& /*behavior*/) {
  NotBuilt(__LINE__, "getApprovalRestrictionsBehavior");
  return 1;
}

bool IMP_SettingAccess_C::IsAutoZeroSwitchable() {
  NotBuilt(__LINE__, "IsAutoZeroSwitchable");
  return false;
}

double IMP_SettingAccess_C::GetD(unsigned short /*range*/) {
  NotBuilt(__LINE__, "GetD");
  return 0.0;
}

unsigned short IMP_SettingAccess_C::GetCurrentReadbility() {
  NotBuilt(__LINE__, "GetCurrentReadbility");
  return {};
}

unsigned short IMP_SettingAccess_C::GetBalanceDecimalPlaces() {
  NotBuilt(__LINE__, "GetBalanceDecimalPlaces");
  return {};
}

unsigned short IMP_SettingAccess_C::GetHistoryNumber(HistoryKind /*kind*/) {
  NotBuilt(__LINE__, "GetHistoryNumber");
  return {};
}

bool IMP_SettingAccess_C::LoadAllHistoryList(HistoryKind /*kind*/, History& /*list*/) {
  NotBuilt(__LINE__, "LoadAllHistoryList");
  return false;
}

bool IMP_SettingAccess_C::GetHistoryList(HistoryKind /*kind*/, History& /*list*/, unsigned short /*page*/,
                                         unsigned short /*count*/) {
  NotBuilt(__LINE__, "GetHistoryList");
  return false;
}

bool IMP_SettingAccess_C::GetHistoryList(HistoryKind /*kind*/, History& /*list*/, unsigned short& /*count*/,
                                         Utilities::SYS_Date_ST& /*from*/, Utilities::SYS_Date_ST& /*to*/,
                                         std::vector<std::string>& /*users*/,
                                         const BalanceBusiness::CFG_HistoryFilter_ST& /*filter*/) {
  NotBuilt(__LINE__, "GetHistoryList");
  return false;
}

bool IMP_SettingAccess_C::GetHistoryUserNameList(HistoryKind /*kind*/, std::vector<std::string>& /*users*/) {
  NotBuilt(__LINE__, "GetHistoryUserNameList");
  return false;
}

bool IMP_SettingAccess_C::RecordLevelSensorAdjustmentPerformedHistory(const std::string& /*user*/,
                                                                      const Utilities::SYS_Clock_ST& /*clock*/) {
  NotBuilt(__LINE__, "RecordLevelSensorAdjustmentPerformedHistory");
  return false;
}

uint32_t IMP_SettingAccess_C::GetLevelingStatus() {
  NotBuilt(__LINE__, "GetLevelingStatus");
  return {};
}

bool IMP_SettingAccess_C::GetScreenBrightness(unsigned int& /*level*/) {
  NotBuilt(__LINE__, "GetScreenBrightness");
  return false;
}

bool IMP_SettingAccess_C::SetScreenBrightness(unsigned int /*level*/) {
  NotBuilt(__LINE__, "SetScreenBrightness");
  return false;
}

bool IMP_SettingAccess_C::GetWeighingChamberLightBrightness(unsigned int& /*percent*/) {
  NotBuilt(__LINE__, "GetWeighingChamberLightBrightness");
  return false;
}

bool IMP_SettingAccess_C::getPeltierController(unsigned int& /*value*/) {
  NotBuilt(__LINE__, "getPeltierController");
  return false;
}

// The cooling (Peltier) controller, 0 to 100, through the cooling driver.
bool IMP_SettingAccess_C::SetPeltierController(unsigned int value) {
  SYS_CallRecorder::Record("SetPeltierController", value);
  return PlatformCore::device::DEV_CoolingDriver_C::Instance()->setPeltierController(value);
}

bool IMP_SettingAccess_C::SetPeltierControllerFactory(unsigned int /*value*/) {
  NotBuilt(__LINE__, "SetPeltierControllerFactory");
  return false;
}

bool IMP_SettingAccess_C::GetGlimbarBrightness(unsigned int& /*level*/) {
  NotBuilt(__LINE__, "GetGlimbarBrightness");
  return false;
}

bool IMP_SettingAccess_C::GetGlimbarOnOff(bool& /*on*/) {
  NotBuilt(__LINE__, "GetGlimbarOnOff");
  return false;
}

bool IMP_SettingAccess_C::GetGlimbarGreenOnOff(bool& /*on*/) {
  NotBuilt(__LINE__, "GetGlimbarGreenOnOff");
  return false;
}

bool IMP_SettingAccess_C::SetGlimbarGreenOnOff(bool /*on*/) {
  NotBuilt(__LINE__, "SetGlimbarGreenOnOff");
  return false;
}

bool IMP_SettingAccess_C::GetBeepsVolume(unsigned int& /*volume*/) {
  NotBuilt(__LINE__, "GetBeepsVolume");
  return false;
}

bool IMP_SettingAccess_C::SetBeepsVolume(unsigned int /*volume*/) {
  NotBuilt(__LINE__, "SetBeepsVolume");
  return false;
}

bool IMP_SettingAccess_C::DisableQZPRCForWeighingModuleUpdate() {
  NotBuilt(__LINE__, "DisableQZPRCForWeighingModuleUpdate");
  return false;
}

bool IMP_SettingAccess_C::IncreaseServiceCounter() {
  NotBuilt(__LINE__, "IncreaseServiceCounter");
  return false;
}

bool IMP_SettingAccess_C::SetGlimbarRGB(unsigned int /*r*/, unsigned int /*g*/, unsigned int /*b*/) {
  NotBuilt(__LINE__, "SetGlimbarRGB");
  return false;
}

bool IMP_SettingAccess_C::GetGlimbarRGB(unsigned int& /*r*/, unsigned int& /*g*/, unsigned int& /*b*/) {
  NotBuilt(__LINE__, "GetGlimbarRGB");
  return false;
}

bool IMP_SettingAccess_C::isPublishChannelAvailable(PlatformCore::QZ_DEVICE_LogicalType_E /*type*/) {
  NotBuilt(__LINE__, "isPublishChannelAvailable");
  return false;
}

bool IMP_SettingAccess_C::isPublishPrinterAvailable() {
  NotBuilt(__LINE__, "isPublishPrinterAvailable");
  return false;
}

bool IMP_SettingAccess_C::isPublishStorageAvailable(BalanceBusiness::BAL_PublishExportStorage_E /*storage*/) {
  NotBuilt(__LINE__, "isPublishStorageAvailable");
  return false;
}

bool IMP_SettingAccess_C::isPublishServiceAvailable(BalanceBusiness::BAL_PublishTransferServiceType_E /*service*/) {
  NotBuilt(__LINE__, "isPublishServiceAvailable");
  return false;
}

bool IMP_SettingAccess_C::isPublishChannelExist(PlatformCore::QZ_DEVICE_LogicalType_E /*type*/) {
  NotBuilt(__LINE__, "isPublishChannelExist");
  return false;
}

bool IMP_SettingAccess_C::isPublishPrinterExist() {
  NotBuilt(__LINE__, "isPublishPrinterExist");
  return false;
}

bool IMP_SettingAccess_C::isPublishStorageExist(BalanceBusiness::BAL_PublishExportStorage_E /*storage*/) {
  NotBuilt(__LINE__, "isPublishStorageExist");
  return false;
}

bool IMP_SettingAccess_C::isPublishServiceExist(BalanceBusiness::BAL_PublishTransferServiceType_E /*service*/) {
  NotBuilt(__LINE__, "isPublishServiceExist");
  return false;
}

bool IMP_SettingAccess_C::servicePortIsAvailable(BalanceBusiness::VoshServicesItem_E /*item*/,
                                                 unsigned short /*port*/) {
  NotBuilt(__LINE__, "servicePortIsAvailable");
  return false;
}

bool IMP_SettingAccess_C::deviceOrServiceInterfaceIsAvailable(BalanceBusiness::CFG_DeviceAndServiceType_E /*who*/,
                                                              BalanceBusiness::CFG_DeviceInterfaceType_E /*interface*/,
                                                              BalanceBusiness::CFG_DeviceAndServiceType_E& /*user*/) {
  NotBuilt(__LINE__, "deviceOrServiceInterfaceIsAvailable");
  return false;
}

bool IMP_SettingAccess_C::saveSupportFileToFile(Storage /*storage*/, const std::string& /*folderName*/,
                                                const std::string& /*fileName*/) {
  NotBuilt(__LINE__, "saveSupportFileToFile");
  return false;
}

bool IMP_SettingAccess_C::copyHistoryDB(const std::string& /*fileName*/) {
  NotBuilt(__LINE__, "copyHistoryDB");
  return false;
}

int IMP_SettingAccess_C::exportSettingsToFile(Storage /*storage*/, bool /*balance*/, bool /*users*/,
                                              bool /*applications*/, bool /*quality*/,
                                              const std::string& /*fileName*/) {
  NotBuilt(__LINE__, "exportSettingsToFile");
  return 1;
}

int IMP_SettingAccess_C::importSettingsFromFile(Storage /*storage*/, bool /*balance*/, bool /*users*/,
                                                bool /*applications*/, bool /*quality*/,
                                                const std::string& /*fileName*/) {
  NotBuilt(__LINE__, "importSettingsFromFile");
  return 1;
}

int IMP_SettingAccess_C::backupRepairDataToFile(Storage /*storage*/, const std::string& /*folderName*/,
                                                const std::string& /*fileName*/) {
  NotBuilt(__LINE__, "backupRepairDataToFile");
  return 1;
}

int IMP_SettingAccess_C::restoreRepairDataFromFile(Storage /*storage*/, const std::string& /*folderName*/) {
  NotBuilt(__LINE__, "restoreRepairDataFromFile");
  return 1;
}

bool IMP_SettingAccess_C::isExistUSBStorage() {
  NotBuilt(__LINE__, "isExistUSBStorage");
  return false;
}

bool IMP_SettingAccess_C::isAvailableFileServer() {
  NotBuilt(__LINE__, "isAvailableFileServer");
  return false;
}

bool IMP_SettingAccess_C::checkFileServerStateIsConnected(bool /*reconnect*/, bool /*check*/, bool /*testStorage*/) {
  NotBuilt(__LINE__, "checkFileServerStateIsConnected");
  return false;
}

bool IMP_SettingAccess_C::verifyFileServerIsAvailable(bool /*testWrite*/, bool /*reconnect*/, bool /*shortWait*/) {
  NotBuilt(__LINE__, "verifyFileServerIsAvailable");
  return false;
}

bool IMP_SettingAccess_C::stopVerifyFileServer() {
  NotBuilt(__LINE__, "stopVerifyFileServer");
  return false;
}

int IMP_SettingAccess_C::getImportFileInfo(Storage /*storage*/, const std::string& /*fileName*/,
                                           BalanceBusiness::CFG_ImportExportSettingsFileInfo_ST& /*info*/) {
  NotBuilt(__LINE__, "getImportFileInfo");
  return 1;
}

int IMP_SettingAccess_C::getImportDataInfo(Storage /*storage*/, const std::string& /*fileName*/,
                                           BalanceBusiness::CFG_ImportExportDataSettingsType_ST& /*info*/) {
  NotBuilt(__LINE__, "getImportDataInfo");
  return 1;
}

int IMP_SettingAccess_C::getImportFileName(Storage /*storage*/, std::vector<std::string>& /*names*/) {
  NotBuilt(__LINE__, "getImportFileName");
  return 1;
}

int IMP_SettingAccess_C::getRestoreFileInfo(Storage /*storage*/, const std::string& /*folderName*/,
                                            BalanceBusiness::CFG_ImportExportSettingsFileInfo_ST& /*info*/) {
  NotBuilt(__LINE__, "getRestoreFileInfo");
  return 1;
}

int IMP_SettingAccess_C::getRestoreFileName(Storage /*storage*/, std::vector<std::string>& /*names*/) {
  NotBuilt(__LINE__, "getRestoreFileName");
  return 1;
}

bool IMP_SettingAccess_C::USBStorageWriteProtected() {
  NotBuilt(__LINE__, "USBStorageWriteProtected");
  return false;
}

bool IMP_SettingAccess_C::haveEnoughFreeMemoryForPublish(unsigned long long /*mebibytes*/) {
  NotBuilt(__LINE__, "haveEnoughFreeMemoryForPublish");
  return false;
}

bool IMP_SettingAccess_C::haveEnoughFreeMemory(unsigned long long /*mebibytes*/) {
  NotBuilt(__LINE__, "haveEnoughFreeMemory");
  return false;
}

bool IMP_SettingAccess_C::GetTouchControlVersion(std::string& /*version*/) {
  NotBuilt(__LINE__, "GetTouchControlVersion");
  return false;
}

bool IMP_SettingAccess_C::UpdateTouchFirmware() {
  NotBuilt(__LINE__, "UpdateTouchFirmware");
  return false;
}

bool IMP_SettingAccess_C::isSettingPublishEnable() {
  NotBuilt(__LINE__, "isSettingPublishEnable");
  return false;
}

bool IMP_SettingAccess_C::nextSampleIdDataChanged(const BalanceBusiness::APP_AppIdentificationsData_ST& /*ids*/) {
  NotBuilt(__LINE__, "nextSampleIdDataChanged");
  return false;
}

bool IMP_SettingAccess_C::GetReliablityPartitionVersion(std::string& /*version*/) {
  NotBuilt(__LINE__, "GetReliablityPartitionVersion");
  return false;
}

bool IMP_SettingAccess_C::startScanBluetoothDevices() {
  NotBuilt(__LINE__, "startScanBluetoothDevices");
  return false;
}

bool IMP_SettingAccess_C::stopScanBluetoothDevices() {
  NotBuilt(__LINE__, "stopScanBluetoothDevices");
  return false;
}

bool IMP_SettingAccess_C::pairingBluetoothDevices(std::string /*address*/, std::string /*name*/) {
  NotBuilt(__LINE__, "pairingBluetoothDevices");
  return false;
}

bool IMP_SettingAccess_C::IsTriplePrintingSelectable() {
  NotBuilt(__LINE__, "IsTriplePrintingSelectable");
  return false;
}

bool IMP_SettingAccess_C::isAutomaticSleepVisible() {
  NotBuilt(__LINE__, "isAutomaticSleepVisible");
  return false;
}

bool IMP_SettingAccess_C::isAutomaticTareVisible() {
  NotBuilt(__LINE__, "isAutomaticTareVisible");
  return false;
}

bool IMP_SettingAccess_C::isAutomaticZeroVisible() {
  NotBuilt(__LINE__, "isAutomaticZeroVisible");
  return false;
}

bool IMP_SettingAccess_C::GetRS232DefaultValues(BalanceBusiness::CFG_DeviceType_E /*device*/,
                                                BalanceBusiness::CFG_ServiceType_E /*service*/,
                                                BalanceBusiness::CFG_RS232DefaultValue_ST& /*values*/) {
  NotBuilt(__LINE__, "GetRS232DefaultValues");
  return false;
}

bool IMP_SettingAccess_C::IsDeviceSettingFinished() {
  NotBuilt(__LINE__, "IsDeviceSettingFinished");
  return false;
}

bool IMP_SettingAccess_C::setContinusModeStart(bool /*start*/) {
  NotBuilt(__LINE__, "setContinusModeStart");
  return false;
}

}  // namespace BalanceInterface
