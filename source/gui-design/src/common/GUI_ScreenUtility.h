#pragma once
// The display texts every screen shows the same way: weights, ranges and resolutions,
// dates and times in the user's formats, storage sizes and the names of settings
// values, plus a few small helpers. Static operations only; the class is never made
// and exists as the translation context of its texts. Called on the GUI thread; the
// two interface pointers it caches may be fetched from any thread.

#include <QObject>
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "balance/applications/applicationbase/APP_ApplicationTypes.h"
#include "balance/applications/applicationbase/APP_CaptureMode.h"
#include "balance/publish/PUB_PublishTypes.h"
#include "balance/system/device/SYS_DeviceSettings.h"
#include "balance/system/device/SYS_DeviceTypes.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "system/SYS_Clock.h"
#include "weighing/WP_UnitNames.h"
#include "weighing/WP_WeighingTypes.h"

// The business layer's enumerations the lookups take by their plain numbers. Opaque
// declarations: they agree with the definitions wherever those are included too.
namespace BalanceBusiness {
enum SYS_MUTIL_LANGUAGE_TYPE_E : int32_t;
enum CFG_DeviceFileSystem_E : int32_t;
enum BAL_PublishFileType_E : int32_t;
enum BAL_PublishFieldDelimiterType_E : int32_t;
enum BAL_PublishEndCharacterType_E : int32_t;
enum BAL_PublishTransferOutputFormat_E : int32_t;
enum CFG_BackupDataType_E : int32_t;
}  // namespace BalanceBusiness

namespace HMI {

// The names of the weighing units 0 to 21: the platform's table. Units 22 to 31 (27 is
// percent) have no name here.
inline constexpr int kWeightUnitNameCount = static_cast<int>(Utilities::WP_UNIT_COUNT_STANDARD);
inline constexpr const auto& kWeightUnitNames = Utilities::WP_UNIT_NAMES;

// The weighing environment as the stability settings name it.
enum StableStatusId : int32_t {
  STABLE_STATUS_VERY_STABLE = 0,
  STABLE_STATUS_STABLE = 1,
  STABLE_STATUS_STANDARD = 2,
  STABLE_STATUS_UNSTABLE = 3,
  STABLE_STATUS_VERY_UNSTABLE = 4,
  STABLE_STATUS_AUTOMATIC = 5,
};

// Translated with the context "QObject".
QString getStableStatusString(StableStatusId id);

class GUI_ScreenUtility_C : public QObject {
  Q_OBJECT

 public:
  using Unit = Utilities::WP_UNIT_tUnit;
  using TestWeights = std::vector<BalanceBusiness::APP_TestSupportTestWeightData_ST>;

  GUI_ScreenUtility_C() = delete;

  // Weights: value in grams, readability a step count (1, 10, 100 ...).
  static QString convertWeightInGramToStringNoReduce(double weight, Unit unit);
  static QString convertWeightInGramToStringWithReadbility(double weight, Unit unit, unsigned short readability);
  static QString convertSmallNetWeightRangeInfo(double weight, Unit unit, unsigned short readability);
  static QString convertWeightUnitToStringWithReadbility(double weight, Unit unit, unsigned short readability);
  static QString convertWeightUnitToString(double weight, Unit unit);
  static QString convertWeightUnitToStringWithRange(double weight, Unit unit, unsigned short range);
  static QString convertNominalWeightUnitToString(const char* value, Unit unit);
  static QString toControlWarningLimitWeightString(Unit unit, const std::string& value);
  static QString getWeightUnitString(Unit unit);

  // Ranges and resolutions.
  static QString getBalanceBaseResolution(Unit unit);
  static double getBaseResolution();
  static void getExternalAdjustmentWeightRange(QString& lower, QString& upper, Unit unit);
  static void getNorminalWeightRange(QString& lower, QString& upper, Unit unit);
  static void getTestWeightRange(QString& lower, QString& upper, Unit unit);

  // Dates, times and sizes, in the formats currently set.
  static QString formatDateString(const Utilities::SYS_Date_ST& date);
  static QString formatCurrentDateString();
  static QString formatTimeString(const Utilities::SYS_Time_ST& time);
  static QString formatCurrentTimeString();
  static QString formatDateTimeString(const Utilities::SYS_Clock_ST& clock, bool seconds);
  static QString formatClockString(const Utilities::SYS_Clock_ST& clock);
  static QString formatCurrentClockString(bool seconds);
  static QString getStorageCapacity(unsigned long long bytes);
  // Adds a few days, crossing at most one month boundary; returns the changed date.
  static Utilities::SYS_Date_ST& IncreaseSeveralDays(Utilities::SYS_Date_ST& date, unsigned char days);
  static unsigned char getMonthLength(unsigned char month, unsigned short year);

  // Texts and helpers.
  static QString getUniqueTestWeightNameSubValue();
  static QString getLeadTimeHourString(int hours);
  // The last weight in use sets both out-parameters; none in use leaves them alone.
  static void getTestWeightName(const TestWeights& weights, QString& name, bool& isSingle);
  static bool compareWeightClassIsBetter(Utilities::WP_WEIGHT_SYSTEM_CLASS first,
                                         Utilities::WP_WEIGHT_SYSTEM_CLASS second);
  static std::vector<std::string> splitstr(const std::string& text, char delimiter);
  // Trailing blanks off both texts.
  static void DeleteSpace(QString& first, QString& second);
  // Zeroes the stored application states and erases their sample partitions.
  static void RestoreAppStatus();

  // Publishing errors, through the publish manager.
  static bool CheckErrorCode(PlatformCore::QZ_DEVICE_LogicalType_E& logicalType,
                             PlatformCore::QZ_Publish_ErrorCode_E& errorCode);
  static bool CleanError(PlatformCore::QZ_DEVICE_LogicalType_E& logicalType);
  static bool RetryTriggerPublishProblemEvent(PlatformCore::QZ_DEVICE_LogicalType_E logicalType);
  static bool TriggerPublishProblemEvent();

  // Fetched from the interface provider on first use and kept.
  static BalanceInterface::UI_BalanceAccess_I* getBalanceAccessInstance();
  static BalanceInterface::UI_SettingAccess_I* getSettingAccessInstance();

  // Names of settings values; an unknown value gives an empty text unless noted.
  static QString getCaptureModeLabelString(BalanceBusiness::APP_CaptureMode_E mode);
  static QString getCaptureModeMainString(BalanceBusiness::APP_CaptureMode_E mode);
  static QString getCaptureModeSubString(BalanceBusiness::APP_CaptureMode_E mode);
  static QString getCaptureModeValueString(BalanceBusiness::APP_CaptureMode_E mode);
  static QString getServiceStatusName(const BalanceBusiness::CFG_ServiceStatus_E& status);
  static QString getLanguageName(BalanceBusiness::SYS_MUTIL_LANGUAGE_TYPE_E language);
  static QString getDateFormatString(BalanceInterface::DateFormat_E format);
  static QString getTimeFormatString(BalanceInterface::TimeFormat_E format);
  static QString getDeviceTypeName(BalanceBusiness::CFG_DeviceType_E type);
  static QString getDeviceAndServiceTypeName(BalanceBusiness::CFG_DeviceAndServiceType_E type);
  static QString getTitleIcon(BalanceBusiness::CFG_DeviceType_E type);
  static QString getDeviceInterfaceName(BalanceBusiness::CFG_DeviceInterfaceType_E type);
  static QString getDeviceInterfaceNameServices(BalanceBusiness::CFG_DeviceInterfaceType_E type);
  // The days of a weekday mask (bit 0 Monday to bit 6 Sunday) with their count:
  // "Monday,Tuesday (2)" for up to two, "Monday-Friday (5)" for a run of three or more,
  // "Monday,Wednesday...(3)" otherwise, and " (0)" for none.
  static QString getWeekdaysListString(unsigned char mask);
  static QString getPrinterModel(BalanceBusiness::CFG_DevicePrinterModel_E model);
  static QString getLineEnd(BalanceBusiness::CFG_DeviceLineEnd_E lineEnd);
  // "----" for anything but the two character sets.
  static QString getCharacterSet(BalanceBusiness::CFG_DeviceCharacter_E characterSet);
  static QString getBaudrateStr(BalanceBusiness::CFG_DeviceBaudrate_E baudrate);
  static QString getBitParityStr(BalanceBusiness::CFG_DeviceBitsParity_E bitsParity);
  static QString getDataflowStr(BalanceBusiness::CFG_DeviceDataFlow_E dataFlow);
  static QString getStopBitStr(BalanceBusiness::CFG_DeviceStopBit_E stopBit);
  static QString getCommandSetStr(BalanceBusiness::ServicesCommandSet_E commandSet);
  static QString getStorageFileSystem(BalanceBusiness::CFG_DeviceFileSystem_E fileSystem);
  static QString getPublishFileTypeName(BalanceBusiness::BAL_PublishFileType_E type);
  static QString getPublishTransferServiceName(BalanceBusiness::BAL_PublishTransferServiceType_E type);
  static QString getPublishFieldDelimiterName(BalanceBusiness::BAL_PublishFieldDelimiterType_E type);
  static QString getPublishEndOfCharacterName(BalanceBusiness::BAL_PublishEndCharacterType_E type);
  static QString getPublishTransferOutputFormatName(BalanceBusiness::BAL_PublishTransferOutputFormat_E format);
  static QString getBackupDataTypeName(BalanceBusiness::CFG_BackupDataType_E type);
  static QString getBackupDataTypeIcon(BalanceBusiness::CFG_BackupDataType_E type);
  static QString getStorageTypeName(BalanceBusiness::CFG_ImportExportStorageType_E type);
  static QString getStorageTypeIcon(BalanceBusiness::CFG_ImportExportStorageType_E type);
  static QString convertTestWeightClassToString(Utilities::WP_WEIGHT_SYSTEM_CLASS weightClass);
  // Values 0 to 54; a value above logs and gives an empty text.
  static QString getApplicationName(BalanceBusiness::APP_ApplicationType_E type);
};

}  // namespace HMI
