#include "common/GUI_ScreenUtility.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>

#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "balance/publish/PUB_PublishManage.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "common/UTL_Math.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {
constexpr const char* kSrc = "./source/gui-design/src/common/GUI_ScreenUtility.cpp";
constexpr const char* kContext = "HMI::GUI_ScreenUtility_C";
constexpr const char* kInvalidUnit = "unit is invalid, fun: %s, unit: %d";

using BalanceInterface::UI_BalanceAccess_I;
using BalanceInterface::UI_SettingAccess_I;

// One row of a name table: translated rows are looked up in the context above.
struct Row {
  int32_t value;
  const char* text;
  bool translated;
};
constexpr bool T = true;
constexpr bool F = false;

template <size_t N>
QString Lookup(const Row (&rows)[N], int32_t value) {
  for (const Row& row : rows) {
    if (row.value != value) continue;
    return row.translated ? QCoreApplication::translate(kContext, row.text) : QString::fromUtf8(row.text);
  }
  return {};
}

bool IsNamedUnit(Utilities::WP_UNIT_tUnit unit) { return unit < static_cast<uint32_t>(kWeightUnitNameCount); }

void LogInvalidUnit(const char* function, Utilities::WP_UNIT_tUnit unit) {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, kInvalidUnit, function,
                               static_cast<int>(unit));
}

QString UnitName(Utilities::WP_UNIT_tUnit unit) { return QString::fromUtf8(kWeightUnitNames[unit]); }

// The value of one digit of the last decimal place, by the balance's decimal places.
constexpr const char* kGramResolution[6] = {"1", "0.1", "0.01", "0.001", "0.0001", "0.00001"};
constexpr const char* kKilogramResolution[6] = {"0.001", "0.0001", "0.00001", "0.000001", "0.0000001", "0.00000001"};
constexpr const char* kMilligramResolution[6] = {"1000", "100", "10", "1", "0.1", "0.01"};
constexpr const char* kMicrogramResolution[6] = {"1000000", "100000", "10000", "1000", "100", "10"};
constexpr double kBaseResolution[6] = {0.1, 0.01, 0.001, 0.0001, 0.00001, 0.000001};

// The unit's decimals less those the readability hides; readability 0 shows none.
int ReducedDecimals(UI_BalanceAccess_I& balance, Utilities::WP_UNIT_tUnit unit, unsigned short readability) {
  if (readability == 0) return 0;
  const int decimals = static_cast<int>(balance.GetUnitDP(unit)) - UTL_MATH_ilog10(readability);
  return decimals < 0 ? 0 : decimals;
}

double RoundedInUnit(UI_BalanceAccess_I& balance, double weight, Utilities::WP_UNIT_tUnit unit) {
  return UTL_MATH_Round(weight * balance.GetUnitFactor(unit), balance.GetUnitRangeResolution(unit, 1));
}

// Pads a text with a decimal point with zeros to ten characters.
void PadDecimals(QString& text) {
  constexpr qsizetype kWidth = 10;
  if (text.contains(QLatin1Char('.')) && text.size() < kWidth) text = text.leftJustified(kWidth, QLatin1Char('0'));
}

// The current clock and formats; a zero record when the setting access is missing.
BalanceInterface::SystemDateTime_ST CurrentDateTime() {
  BalanceInterface::SystemDateTime_ST now{};
  if (UI_SettingAccess_I* setting = GUI_ScreenUtility_C::getSettingAccessInstance()) {
    (void)setting->GetSystemDateTime(now);  // a failure is the setting access's to report
  }
  return now;
}

QString DateText(const Utilities::SYS_Date_ST& date, BalanceInterface::DateFormat_E format) {
  std::string text;
  if (UI_SettingAccess_I* setting = GUI_ScreenUtility_C::getSettingAccessInstance())
    (void)setting->FormatDateToString(text, date, format);
  return QString::fromStdString(text);
}

QString TimeText(const Utilities::SYS_Time_ST& time, BalanceInterface::TimeFormat_E format, bool seconds) {
  std::string text;
  if (UI_SettingAccess_I* setting = GUI_ScreenUtility_C::getSettingAccessInstance())
    (void)setting->FormatTimeToString(text, time, format, seconds);
  return QString::fromStdString(text);
}

QString ClockText(const Utilities::SYS_Clock_ST& clock, const BalanceInterface::SystemDateTime_ST& formats,
                  bool seconds) {
  return DateText(clock.date, formats.dateFormat) + QStringLiteral(" - ") +
         TimeText(clock.time, formats.timeFormat, seconds);
}

}  // namespace

// --- weights ---------------------------------------------------------------------------

QString GUI_ScreenUtility_C::convertWeightInGramToStringNoReduce(double weight, Unit unit) {
  UI_BalanceAccess_I* balance = getBalanceAccessInstance();
  if (!IsNamedUnit(unit) || balance == nullptr) return {};
  const int decimals = balance->GetUnitDP(unit);
  return QString::number(RoundedInUnit(*balance, weight, unit), 'f', decimals);
}

QString GUI_ScreenUtility_C::convertWeightInGramToStringWithReadbility(double weight, Unit unit,
                                                                       unsigned short readability) {
  UI_BalanceAccess_I* balance = getBalanceAccessInstance();
  if (!IsNamedUnit(unit) || balance == nullptr) return {};
  return QString::number(RoundedInUnit(*balance, weight, unit), 'f', ReducedDecimals(*balance, unit, readability));
}

QString GUI_ScreenUtility_C::convertSmallNetWeightRangeInfo(double weight, Unit unit, unsigned short readability) {
  UI_BalanceAccess_I* balance = getBalanceAccessInstance();
  if (!IsNamedUnit(unit) || balance == nullptr) return {};
  return QString::number(weight * balance->GetUnitFactor(unit), 'f', ReducedDecimals(*balance, unit, readability));
}

QString GUI_ScreenUtility_C::convertWeightUnitToStringWithReadbility(double weight, Unit unit,
                                                                     unsigned short readability) {
  if (!IsNamedUnit(unit)) {
    LogInvalidUnit("convertWeightUnitToStringWithReadbility", unit);
    return {};
  }
  return convertWeightInGramToStringWithReadbility(weight, unit, readability) + QLatin1Char(' ') + UnitName(unit);
}

QString GUI_ScreenUtility_C::convertWeightUnitToString(double weight, Unit unit) {
  UI_BalanceAccess_I* balance = getBalanceAccessInstance();
  if (!IsNamedUnit(unit) || balance == nullptr) return {};
  return QString::fromStdString(balance->WeightToString(weight, unit, true)) + QLatin1Char(' ') + UnitName(unit);
}

QString GUI_ScreenUtility_C::convertWeightUnitToStringWithRange(double weight, Unit unit, unsigned short range) {
  if (static_cast<int32_t>(unit) < 0) {
    LogInvalidUnit("convertWeightUnitToStringWithRange", unit);
    return {};
  }
  UI_BalanceAccess_I* balance = getBalanceAccessInstance();
  if (!IsNamedUnit(unit) || balance == nullptr) return {};
  return QString::fromStdString(balance->WeightToString(weight, unit, range)) + QLatin1Char(' ') + UnitName(unit);
}

QString GUI_ScreenUtility_C::convertNominalWeightUnitToString(const char* value, Unit unit) {
  const QString number = QString::fromUtf8(value != nullptr ? value : "");
  if (!IsNamedUnit(unit)) {
    LogInvalidUnit("convertNominalWeightUnitToString", unit);
    return number + UnitName(0);
  }
  return number + QLatin1Char(' ') + UnitName(unit);
}

QString GUI_ScreenUtility_C::toControlWarningLimitWeightString(Unit unit, const std::string& value) {
  constexpr Unit kPercent = 27;
  QString text = QStringLiteral("± ");
  if (unit == kPercent) return text + QString::fromStdString(value) + QStringLiteral(" %");
  if (!IsNamedUnit(unit)) {
    LogInvalidUnit("toControlWarningLimitWeightString", unit);
    return text;
  }
  return text + QString::fromStdString(value) + QLatin1Char(' ') + UnitName(unit);
}

QString GUI_ScreenUtility_C::getWeightUnitString(Unit unit) {
  if (!IsNamedUnit(unit)) {
    LogInvalidUnit("getWeightUnitString", unit);
    return UnitName(0);
  }
  return UnitName(unit);
}

// --- ranges and resolutions ------------------------------------------------------------

QString GUI_ScreenUtility_C::getBalanceBaseResolution(Unit unit) {
  UI_SettingAccess_I* setting = getSettingAccessInstance();
  int decimals = setting != nullptr ? setting->GetBalanceDecimalPlaces() : 0;
  if (decimals > 5) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL,
                                 "decimalPlaces is invalid, fun: %s, decimalPlaces: %d", "getBalanceBaseResolution",
                                 static_cast<int>(static_cast<int16_t>(decimals)));
    decimals = 0;
  }
  switch (unit) {
    case 1:
      return QString::fromLatin1(kKilogramResolution[decimals]);
    case 3:
      return QString::fromLatin1(kMilligramResolution[decimals]);
    case 4:
      return QString::fromLatin1(kMicrogramResolution[decimals]);
    default:
      return QString::fromLatin1(kGramResolution[decimals]);
  }
}

double GUI_ScreenUtility_C::getBaseResolution() {
  UI_SettingAccess_I* setting = getSettingAccessInstance();
  const int decimals = setting != nullptr ? setting->GetBalanceDecimalPlaces() : 0;
  return decimals >= 1 && decimals <= 6 ? kBaseResolution[decimals - 1] : 1.0;
}

void GUI_ScreenUtility_C::getExternalAdjustmentWeightRange(QString& lower, QString& upper, Unit unit) {
  UI_BalanceAccess_I* balance = getBalanceAccessInstance();
  if (balance == nullptr) return;
  float low = 0;
  float high = 0;
  (void)balance->getExternalAdjustmentWeightRange(low, high);  // its failure is its own to report
  lower = QString::fromStdString(balance->WeightToString(static_cast<double>(low), unit, false));
  upper = QString::fromStdString(balance->WeightToString(static_cast<double>(high), unit, false));
}

void GUI_ScreenUtility_C::getNorminalWeightRange(QString& lower, QString& upper, Unit unit) {
  UI_BalanceAccess_I* balance = getBalanceAccessInstance();
  if (balance == nullptr) return;
  lower = getBalanceBaseResolution(unit);
  double low = 0;
  double high = 0;
  (void)balance->GetBalanceWeightRange(low, high);
  upper = QString::fromStdString(balance->WeightToString(high, unit, false));
}

void GUI_ScreenUtility_C::getTestWeightRange(QString& lower, QString& upper, Unit unit) {
  getNorminalWeightRange(lower, upper, unit);
  PadDecimals(lower);
  PadDecimals(upper);
}

// --- dates, times and sizes ------------------------------------------------------------

QString GUI_ScreenUtility_C::formatDateString(const Utilities::SYS_Date_ST& date) {
  return DateText(date, CurrentDateTime().dateFormat);
}

QString GUI_ScreenUtility_C::formatCurrentDateString() {
  const auto now = CurrentDateTime();
  return DateText(now.clock.date, now.dateFormat);
}

QString GUI_ScreenUtility_C::formatTimeString(const Utilities::SYS_Time_ST& time) {
  return TimeText(time, CurrentDateTime().timeFormat, false);
}

QString GUI_ScreenUtility_C::formatCurrentTimeString() {
  const auto now = CurrentDateTime();
  return TimeText(now.clock.time, now.timeFormat, false);
}

QString GUI_ScreenUtility_C::formatDateTimeString(const Utilities::SYS_Clock_ST& clock, bool seconds) {
  return ClockText(clock, CurrentDateTime(), seconds);
}

QString GUI_ScreenUtility_C::formatClockString(const Utilities::SYS_Clock_ST& clock) {
  return formatDateTimeString(clock, true);
}

QString GUI_ScreenUtility_C::formatCurrentClockString(bool seconds) {
  const auto now = CurrentDateTime();
  return ClockText(now.clock, now, seconds);
}

QString GUI_ScreenUtility_C::getStorageCapacity(unsigned long long bytes) {
  constexpr unsigned long long kMebibyte = 1048576ULL;
  constexpr unsigned long long kGibibyte = 1073741824ULL;
  const auto value = static_cast<double>(bytes);
  if (bytes < kMebibyte) return QString::number(value / 1024.0, 'f', 1) + QStringLiteral("KB");
  if (bytes < kGibibyte) return QString::number(value / kMebibyte, 'f', 2) + QStringLiteral("MB");
  return QString::number(value / kGibibyte, 'f', 2) + QStringLiteral("GB");
}

unsigned char GUI_ScreenUtility_C::getMonthLength(unsigned char month, unsigned short year) {
  switch (month) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
      return 31;
    case 2: {
      const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
      return leap ? 29 : 28;
    }
    default:
      return 30;
  }
}

Utilities::SYS_Date_ST& GUI_ScreenUtility_C::IncreaseSeveralDays(Utilities::SYS_Date_ST& date, unsigned char days) {
  const unsigned length = getMonthLength(date.month, date.year);
  const unsigned day = static_cast<unsigned>(date.day) + days;
  if (day <= length) {
    date.day = static_cast<uint8_t>(day);
    return date;
  }
  date.day = static_cast<uint8_t>(day - length);
  if (date.month == 12) {
    date.month = 1;
    ++date.year;
  } else {
    ++date.month;
  }
  return date;
}

// --- texts and helpers -----------------------------------------------------------------

QString GUI_ScreenUtility_C::getUniqueTestWeightNameSubValue() {
  return QCoreApplication::translate("HMI::GUI_ScreenUtility_C", "1...22 characters - Unique name");
}

QString GUI_ScreenUtility_C::getLeadTimeHourString(int hours) {
  return QCoreApplication::translate("HMI::GUI_ScreenUtility_C", "%n hour(s) before test", nullptr, hours);
}

void GUI_ScreenUtility_C::getTestWeightName(const TestWeights& weights, QString& name, bool& isSingle) {
  constexpr size_t kNameMax = 99;
  for (const auto& weight : weights) {
    if (weight.selected == 0) continue;
    const size_t length = strnlen(weight.name, std::min(sizeof weight.name, kNameMax));
    name = QString::fromUtf8(weight.name, static_cast<qsizetype>(length));
    isSingle = weight.single != 0;
  }
}

bool GUI_ScreenUtility_C::compareWeightClassIsBetter(Utilities::WP_WEIGHT_SYSTEM_CLASS first,
                                                     Utilities::WP_WEIGHT_SYSTEM_CLASS second) {
  const int32_t a = first;
  const int32_t b = second;
  if (a == 0 && b == 0) return true;
  if (a >= 1 && a <= 7) return b >= 1 && b <= a;
  if (a >= 8 && a <= 17) return b >= 8 && b <= a;
  return false;
}

std::vector<std::string> GUI_ScreenUtility_C::splitstr(const std::string& text, char delimiter) {
  std::vector<std::string> pieces;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t end = text.find(delimiter, start);
    const size_t stop = end == std::string::npos ? text.size() : end;
    if (stop > start) pieces.push_back(text.substr(start, stop - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return pieces;
}

void GUI_ScreenUtility_C::DeleteSpace(QString& first, QString& second) {
  for (QString* text : {&first, &second}) {
    qsizetype length = text->size();
    while (length > 0 && text->at(length - 1) == QLatin1Char(' ')) --length;
    text->truncate(length);
  }
}

void GUI_ScreenUtility_C::RestoreAppStatus() {
  // Each application's stored state and the partition of its samples, in this order.
  struct Pair {
    unsigned short item;
    PlatformCore::NVMEM_tStorageId partition;
  };
  static constexpr Pair kPairs[] = {{51400, 12}, {51401, 14}, {51402, 13}, {51403, 15},
                                    {51404, 16}, {51405, 17}, {51407, 19}, {51406, 18}};
  UI_SettingAccess_I* setting = getSettingAccessInstance();
  if (setting == nullptr) return;
  auto zero = std::make_unique<BalanceBusiness::BALTypes>();
  std::memset(zero.get(), 0, sizeof *zero);
  for (const Pair& pair : kPairs) {
    (void)setting->SetUserSettingData(pair.item, zero.get());                   // results ignored
    (void)PlatformCore::DEV_NVMemoryStorage_I::ErasePartition(pair.partition);  // results ignored
    // Both steps act on every pair, so only a recording shows which went together.
    BalanceBusiness::SYS_CallRecorder::Record("RestoreAppStatus", pair.item, pair.partition);
  }
}

bool GUI_ScreenUtility_C::CheckErrorCode(PlatformCore::QZ_DEVICE_LogicalType_E& logicalType,
                                         PlatformCore::QZ_Publish_ErrorCode_E& errorCode) {
  return BalanceBusiness::PUB_PublishManage_C::Instance()->CheckErrorCode(logicalType, errorCode);
}

bool GUI_ScreenUtility_C::CleanError(PlatformCore::QZ_DEVICE_LogicalType_E& logicalType) {
  return BalanceBusiness::PUB_PublishManage_C::Instance()->CleanError(logicalType);
}

bool GUI_ScreenUtility_C::RetryTriggerPublishProblemEvent(PlatformCore::QZ_DEVICE_LogicalType_E logicalType) {
  BalanceBusiness::SYS_CallRecorder::Record("RetryTriggerPublishProblemEvent", static_cast<int64_t>(logicalType));
  return BalanceBusiness::PUB_PublishManage_C::Instance()->RetryTriggerPublishProblemEvent(logicalType);
}

bool GUI_ScreenUtility_C::TriggerPublishProblemEvent() {
  BalanceBusiness::SYS_CallRecorder::Record("TriggerPublishProblemEvent");
  return BalanceBusiness::PUB_PublishManage_C::Instance()->TriggerPublishProblemEvent();
}

// Asked each time, not kept: the provider may hand out another object (a test's), and a
// kept pointer would outlive the one it named.
UI_BalanceAccess_I* GUI_ScreenUtility_C::getBalanceAccessInstance() {
  return BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface();
}

UI_SettingAccess_I* GUI_ScreenUtility_C::getSettingAccessInstance() {
  return BalanceInterface::UI_InterfaceProvider_C::Instance()->GetSettingAccessIface();
}

// --- names of settings values ----------------------------------------------------------

QString getStableStatusString(StableStatusId id) {
  static constexpr const char* kRows[] = {
      QT_TRANSLATE_NOOP("QObject", "Very stable"),   QT_TRANSLATE_NOOP("QObject", "Stable"),
      QT_TRANSLATE_NOOP("QObject", "Standard"),      QT_TRANSLATE_NOOP("QObject", "Unstable"),
      QT_TRANSLATE_NOOP("QObject", "Very unstable"), QT_TRANSLATE_NOOP("QObject", "Automatic / Adaptive"),
  };
  const int32_t index = id;
  if (index < 0 || index >= static_cast<int32_t>(std::size(kRows))) return {};
  return QCoreApplication::translate("QObject", kRows[index]);
}

QString GUI_ScreenUtility_C::getCaptureModeLabelString(BalanceBusiness::APP_CaptureMode_E mode) {
  static constexpr Row kRows[] = {
      {0, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Stable"), T},
      {1, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Immediate"), T},
      {2, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Automatic, stable(zero excluded)"), T},
      {3, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Automatic, stable(zero included)"), T},
  };
  return Lookup(kRows, static_cast<int32_t>(mode));
}

QString GUI_ScreenUtility_C::getCaptureModeMainString(BalanceBusiness::APP_CaptureMode_E mode) {
  static constexpr Row kRows[] = {
      {0, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Stable"), T},
      {1, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Immediate"), T},
      {2, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Automatic, stable"), T},
      {3, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Automatic, stable"), T},
      {4, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Continuous"), T},
  };
  return Lookup(kRows, static_cast<int32_t>(mode));
}

QString GUI_ScreenUtility_C::getCaptureModeSubString(BalanceBusiness::APP_CaptureMode_E mode) {
  static constexpr Row kRows[] = {
      {2, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Zero excluded"), T},
      {3, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Zero included"), T},
  };
  return Lookup(kRows, static_cast<int32_t>(mode));
}

QString GUI_ScreenUtility_C::getCaptureModeValueString(BalanceBusiness::APP_CaptureMode_E /*mode*/) { return {}; }

QString GUI_ScreenUtility_C::getServiceStatusName(const BalanceBusiness::CFG_ServiceStatus_E& status) {
  static constexpr Row kRows[] = {
      {1, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Inactive"), T},
      {2, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Connected"), T},
      {3, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Cable disconnected"), T},
      {4, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Error"), T},
  };
  return Lookup(kRows, status);
}

QString GUI_ScreenUtility_C::getLanguageName(BalanceBusiness::SYS_MUTIL_LANGUAGE_TYPE_E language) {
  // Native names; the Russian one is spelled with Latin "Pycck" and Cyrillic "ий".
  static constexpr Row kRows[] = {
      {0, "English", F},
      {1, "Deutsch", F},
      {2,
       "Fran\xc3\xa7"
       "ais",
       F},
      {3, "Espa\xc3\xb1ol", F},
      {4, "Italiano", F},
      {5, "Pycck\xd0\xb8\xd0\xb9", F},
      {8, "Polski", F},
      {10,
       "\xc4\x8c"
       "esky",
       F},
      {11, "Magyar", F},
      {14, "Nederlands", F},
      {16, "\xe4\xb8\xad\xe6\x96\x87", F},
      {17, "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e", F},
      {18, "\xed\x95\x9c\xea\xb5\xad\xec\x96\xb4", F},
      {19, "Portugu\xc3\xaas", F},
      {21,
       "T\xc3\xbcrk\xc3\xa7"
       "e",
       F},
  };
  return Lookup(kRows, language);
}

QString GUI_ScreenUtility_C::getDateFormatString(BalanceInterface::DateFormat_E format) {
  static constexpr Row kRows[] = {
      {0, "D.MMM.YYYY", F},
      {1, "MMM D YYYY", F},
      {2, "DD.MM.YYYY", F},
      {3, "MM/DD/YYYY", F},
      {4, "YYYY-MM-DD", F},
      {5, "YYYY/MM/DD", F},
      {6,
       "YYYY\xe5\xb9\xb4MM\xe6\x9c\x88"
       "DD\xe6\x97\xa5",
       F},
  };
  return Lookup(kRows, format);
}

QString GUI_ScreenUtility_C::getTimeFormatString(BalanceInterface::TimeFormat_E format) {
  static constexpr Row kRows[] = {
      {0, "24:MM", F}, {1, "12:MM", F}, {2, "24.MM", F}, {3, "12.MM", F}, {4, "24 MM SS", F},
  };
  return Lookup(kRows, format);
}

QString GUI_ScreenUtility_C::getDeviceTypeName(BalanceBusiness::CFG_DeviceType_E type) {
  static constexpr Row kRows[] = {
      {1, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Printer"), T},
      {2, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "USB storage"), T},
      {3, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Barcode reader"), T},
      {4, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Second display"), T},
      {5, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Footswitch"), T},
  };
  return Lookup(kRows, type);
}

QString GUI_ScreenUtility_C::getDeviceAndServiceTypeName(BalanceBusiness::CFG_DeviceAndServiceType_E type) {
  static constexpr Row kRows[] = {
      {1, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Printer"), T},
      {2, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "USB storage"), T},
      {3, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Barcode reader"), T},
      {4, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Second display"), T},
      {5, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Footswitch"), T},
      {6, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Drop to cursor"), T},
      {7, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "QZ-KVEL service"), T},
      {9, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Trovanelle Balance"), T},
  };
  return Lookup(kRows, type);
}

QString GUI_ScreenUtility_C::getTitleIcon(BalanceBusiness::CFG_DeviceType_E type) {
  static constexpr Row kRows[] = {
      {1, "printer_header_dark", F},        {2, "usb_storage_header_dark", F}, {3, "barcode_reader_header_dark", F},
      {4, "second_display_header_dark", F}, {5, "footswitch_header_dark", F},
  };
  return Lookup(kRows, type);
}

QString GUI_ScreenUtility_C::getDeviceInterfaceName(BalanceBusiness::CFG_DeviceInterfaceType_E type) {
  static constexpr Row kRows[] = {
      {0, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "USB"), T},
      {1, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "USB-RS232 converter"), T},
      {2, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Network"), T},
      {3, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Bluetooth"), T},
  };
  return Lookup(kRows, type);
}

QString GUI_ScreenUtility_C::getDeviceInterfaceNameServices(BalanceBusiness::CFG_DeviceInterfaceType_E type) {
  static constexpr Row kRows[] = {
      {0, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "USB-C"), T},
      {1, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "USB-RS232 converter"), T},
      {2, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Network"), T},
      {3, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Bluetooth"), T},
  };
  return Lookup(kRows, type);
}

QString GUI_ScreenUtility_C::getWeekdaysListString(unsigned char mask) {
  static constexpr const char* kDays[] = {QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Monday"),
                                          QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Tuesday"),
                                          QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Wednesday"),
                                          QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Thursday"),
                                          QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Friday"),
                                          QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Saturday"),
                                          QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Sunday")};
  QStringList names;
  int first = -1;
  int last = -1;
  for (int day = 0; day < 7; ++day) {
    if ((mask & (1u << day)) == 0) continue;
    if (first < 0) first = day;
    last = day;
    names << tr(kDays[day]);
  }
  const qsizetype count = names.size();
  const QString number = QString::number(count);
  if (count <= 2) return names.join(QLatin1Char(',')) + QStringLiteral(" (") + number + QLatin1Char(')');
  if (last - first + 1 == count)
    return names.front() + QLatin1Char('-') + names.back() + QStringLiteral(" (") + number + QLatin1Char(')');
  return names[0] + QLatin1Char(',') + names[1] + QStringLiteral("...(") + number + QLatin1Char(')');
}

QString GUI_ScreenUtility_C::getPrinterModel(BalanceBusiness::CFG_DevicePrinterModel_E model) {
  static constexpr Row kRows[] = {{1, "RX-10", F}, {2, "RX-20", F}, {3, "RX-30/31", F}};
  return Lookup(kRows, model);
}

QString GUI_ScreenUtility_C::getLineEnd(BalanceBusiness::CFG_DeviceLineEnd_E lineEnd) {
  static constexpr Row kRows[] = {{0, "<CR><LF>", F}, {1, "<CR>", F}, {2, "<LF>", F}, {3, "<TAB>", F}};
  return Lookup(kRows, lineEnd);
}

QString GUI_ScreenUtility_C::getCharacterSet(BalanceBusiness::CFG_DeviceCharacter_E characterSet) {
  static constexpr Row kRows[] = {{0, "UTF-8", F}, {1, "ANSI/WIN", F}};
  const QString name = Lookup(kRows, characterSet);
  return name.isEmpty() ? QStringLiteral("----") : name;
}

QString GUI_ScreenUtility_C::getBaudrateStr(BalanceBusiness::CFG_DeviceBaudrate_E baudrate) {
  static constexpr Row kRows[] = {
      {2, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "600 bps"), T},
      {3, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "1200 bps"), T},
      {4, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "2400 bps"), T},
      {5, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "4800 bps"), T},
      {6, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "9600 bps"), T},
      {7, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "19200 bps"), T},
      {8, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "38400 bps"), T},
      {9, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "57600 bps"), T},
      {10, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "115200 bps"), T},
  };
  return Lookup(kRows, baudrate);
}

QString GUI_ScreenUtility_C::getBitParityStr(BalanceBusiness::CFG_DeviceBitsParity_E bitsParity) {
  static constexpr Row kRows[] = {
      {0, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "7/Even"), T},
      {1, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "7/Odd"), T},
      {2, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "7/No"), T},
      {3, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "8/No"), T},
  };
  return Lookup(kRows, bitsParity);
}

QString GUI_ScreenUtility_C::getDataflowStr(BalanceBusiness::CFG_DeviceDataFlow_E dataFlow) {
  static constexpr Row kRows[] = {
      {0, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "None"), T},
      {1, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Xon/Xoff"), T},
      {2, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "RTS/CTS"), T},
  };
  return Lookup(kRows, dataFlow);
}

QString GUI_ScreenUtility_C::getStopBitStr(BalanceBusiness::CFG_DeviceStopBit_E stopBit) {
  static constexpr Row kRows[] = {
      {0, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "1 bit"), T},
      {1, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "2 bit"), T},
  };
  return Lookup(kRows, stopBit);
}

QString GUI_ScreenUtility_C::getCommandSetStr(BalanceBusiness::ServicesCommandSet_E commandSet) {
  static constexpr Row kRows[] = {
      {0, "QZ-KVEL", F},
      {1, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Dazudorez commands 22"), T},
      {2, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Dazudorez commands 16"), T},
  };
  return Lookup(kRows, commandSet);
}

QString GUI_ScreenUtility_C::getStorageFileSystem(BalanceBusiness::CFG_DeviceFileSystem_E fileSystem) {
  static constexpr Row kRows[] = {{0, "FAT", F}, {1, "FAT16", F}, {2, "FAT32", F}, {3, "exFAT", F}, {4, "NTFS", F}};
  return Lookup(kRows, fileSystem);
}

QString GUI_ScreenUtility_C::getPublishFileTypeName(BalanceBusiness::BAL_PublishFileType_E type) {
  static constexpr Row kRows[] = {{0, "pdf", F}, {1, "xml", F}, {2, "csv", F}, {3, "txt", F}};
  return Lookup(kRows, type);
}

QString GUI_ScreenUtility_C::getPublishTransferServiceName(BalanceBusiness::BAL_PublishTransferServiceType_E type) {
  static constexpr Row kRows[] = {
      {0, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Drop to cursor"), T},
      {1, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "QZ-KVEL service"), T},
      {2, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Trovanelle Balance"), T},
  };
  return Lookup(kRows, type);
}

QString GUI_ScreenUtility_C::getPublishFieldDelimiterName(BalanceBusiness::BAL_PublishFieldDelimiterType_E type) {
  static constexpr Row kRows[] = {
      {0, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "None"), T},
      {1, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "TAB"), T},
      {2, ",", F},
      {3, ";", F},
      {4, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "SPACE"), T},
  };
  return Lookup(kRows, type);
}

QString GUI_ScreenUtility_C::getPublishEndOfCharacterName(BalanceBusiness::BAL_PublishEndCharacterType_E type) {
  static constexpr Row kRows[] = {
      {0, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "CRLF"), T},
      {1, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "CR"), T},
      {2, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "LF"), T},
      {3, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "TAB"), T},
      {4, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Enter"), T},
      {5, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "None"), T},
  };
  return Lookup(kRows, type);
}

QString GUI_ScreenUtility_C::getPublishTransferOutputFormatName(
    BalanceBusiness::BAL_PublishTransferOutputFormat_E format) {
  // 1 and 2: the output formats of two earlier balance families that the transfer
  // service imitates.
  static constexpr Row kRows[] = {
      {0, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "QZ-KVEL"), T},
      {1, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Classic balances"), T},
      {2, "DZ-22", F},
  };
  return Lookup(kRows, format);
}

QString GUI_ScreenUtility_C::getBackupDataTypeName(BalanceBusiness::CFG_BackupDataType_E type) {
  static constexpr Row kRows[] = {
      {0, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Balance settings"), T},
      {1, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "User management"), T},
      {2, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Application settings"), T},
      {3, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Quality settings"), T},
  };
  return Lookup(kRows, type);
}

QString GUI_ScreenUtility_C::getBackupDataTypeIcon(BalanceBusiness::CFG_BackupDataType_E type) {
  static constexpr Row kRows[] = {{0, "settings_header", F},
                                  {1, "user_group_header", F},
                                  {2, "weighing_applications_header", F},
                                  {3, "quality_header", F}};
  return Lookup(kRows, type);
}

QString GUI_ScreenUtility_C::getStorageTypeName(BalanceBusiness::CFG_ImportExportStorageType_E type) {
  static constexpr Row kRows[] = {{0, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "USB storage"), T},
                                  {1, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "File server"), T}};
  return Lookup(kRows, type);
}

QString GUI_ScreenUtility_C::getStorageTypeIcon(BalanceBusiness::CFG_ImportExportStorageType_E type) {
  static constexpr Row kRows[] = {{0, "usb_storage_header", F}, {1, "remote_storage_header", F}};
  return Lookup(kRows, type);
}

QString GUI_ScreenUtility_C::convertTestWeightClassToString(Utilities::WP_WEIGHT_SYSTEM_CLASS weightClass) {
  static constexpr Row kRows[] = {
      {0, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Own"), T},
      {1, "E1", F},
      {2, "E2", F},
      {3, "F1", F},
      {4, "F2", F},
      {5, "M1", F},
      {6, "M2", F},
      {7, "M3", F},
      {8, "ASTM000", F},
      {9, "ASTM00", F},
      {10, "ASTM0", F},
      {11, "ASTM1", F},
      {12, "ASTM2", F},
      {13, "ASTM3", F},
      {14, "ASTM4", F},
      {15, "ASTM5", F},
      {16, "ASTM6", F},
      {17, "ASTM7", F},
  };
  return Lookup(kRows, weightClass);
}

QString GUI_ScreenUtility_C::getApplicationName(BalanceBusiness::APP_ApplicationType_E type) {
  static constexpr Row kRows[] = {
      {0, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Weighing"), T},
      {1, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Piece counting"), T},
      {2, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Percent weighing"), T},
      {3, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Formulation"), T},
      {4, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Dynamic weighing"), T},
      {7, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Density"), T},
      {9, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Differential weighing"), T},
      {10, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Pipette check"), T},
      {11, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Check weighing"), T},
      {12, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Free factor multiplication"), T},
      {13, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Free factor division"), T},
      {17, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Routine test"), T},
      {18, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Statistic"), T},
      {19, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Totaling"), T},
      {26, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Back weighing"), T},
      {27, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Production"), T},
      {28, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Service"), T},
      {29, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Sensitivity test"), T},
      {30, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Repeatability test"), T},
      {31, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Eccentricity test"), T},
      {32, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "SanityCheck test"), T},
      {33, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "KORB"), T},
      {40, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "External adjustment"), T},
      {41, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Internal adjustment"), T},
      {42, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "CFA"), T},
      {43, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "SrvExtCal"), T},
      {44, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "SrvIntCal"), T},
      {45, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "SrvLin3Cal"), T},
      {46, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "SrvLin5Cal"), T},
      {47, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "SrvStdCal"), T},
      {48, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Brevolt test"), T},
      {49, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Touch screen adjustment"), T},
      {50, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "E levelling adjustment"), T},
      {51, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Cal motor test"), T},
      {52, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "WFS"), T},
      {53, QT_TRANSLATE_NOOP("HMI::GUI_ScreenUtility_C", "Pive In User Mode"), T},
  };
  constexpr uint32_t kLast = 54;
  if (type > kLast) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "###Application index %d is out of range",
                                 static_cast<int>(type));
    return {};
  }
  const QString name = Lookup(kRows, static_cast<int32_t>(type));
  return name.isEmpty() ? QCoreApplication::translate("HMI::GUI_ScreenUtility_C", "Unknown") : name;
}

}  // namespace HMI
