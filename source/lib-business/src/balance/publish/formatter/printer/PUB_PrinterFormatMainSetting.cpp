#include "balance/publish/formatter/printer/PUB_PrinterFormatMainSetting.h"

#include <QCoreApplication>
#include <QString>
#include <cstring>
#include <memory>

#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_DeviceAccess.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "common/UTL_Math.h"
#include "common/UTL_Parse.h"
#include "common/UTL_Text.h"
#include "common/UTL_WeightString.h"
#include "device/network/linux/DEV_NetworkOperationLinux.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "morvanewrapper/ADP_WeighingParameter.h"
#include "system/SYS_Debug.h"
#include "weighing/WP_WeighingUnit_I.h"

namespace BalanceBusiness {
namespace {

using F = PUB_PrinterFormatter_C;
using M = PUB_PrinterFormatMainSetting_C;
using Lines = M::Lines;
using BalanceInterface::UI_InterfaceProvider_C;

constexpr const char* kSrc = "source/lib-business/src/balance/publish/formatter/printer/PUB_PrinterFormatMainSetting";
constexpr const char* kContext = "PUB_PrinterFormatMainSetting_C";
constexpr uint32_t kLastUnit = 31;

// User data items.
constexpr uint16_t kServiceReminder = 60120;
constexpr uint16_t kCalibrationReminder = 60122;
constexpr uint16_t kLevelling = 60123;
constexpr uint16_t kCalibrationExpired = 60124;
constexpr uint16_t kDateTime = 60023;
constexpr uint16_t kScreen = 60024;
constexpr uint16_t kDevices = 60025;
constexpr uint16_t kGeneral = 60027;
constexpr uint16_t kTestWeightList = 60031;
constexpr uint16_t kProfileList = 60032;
constexpr uint16_t kNetwork = 60230;
constexpr uint16_t kPublishing = 60240;
constexpr uint16_t kTransfer = 60241;
constexpr uint16_t kHostServices = 50110;

std::string Tr(const char* source) { return F::Translate(kContext, source); }
QString QTr(const char* source) { return QCoreApplication::translate(kContext, source); }
std::string Dash(const char* source) { return "- " + Tr(source); }
std::string Blank(const char* source) { return " " + Tr(source); }
std::string Blanks(const char* source) { return "  " + Tr(source); }
std::string OnOff(bool on) {
  return on ? Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Active"))
            : Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Inactive"));
}
std::string Utf8(const QString& text) { return text.toUtf8().toStdString(); }

void Line(Lines& lines, const std::string& label, const std::string& value) {
  F::FormatAlignedText(lines, label, value, 0, 0);
}
void Title(Lines& lines, const char* source) { Line(lines, Tr(source), ""); }

template <typename T>
T At(const uint8_t* bytes, size_t offset) {
  T value;
  std::memcpy(&value, bytes + offset, sizeof value);
  return value;
}
bool Flag(const uint8_t* bytes, size_t offset) { return bytes[offset] != 0; }
std::string Text(const uint8_t* bytes, size_t offset, size_t size) { return F::FieldText(bytes + offset, size); }
template <size_t N>
std::string Text(const char (&field)[N]) {
  return F::FieldText(field, N);
}

BalanceInterface::UI_SettingAccess_I* Settings() { return UI_InterfaceProvider_C::Instance()->GetSettingAccessIface(); }
BalanceInterface::UI_DeviceAccess_I* Devices() { return UI_InterfaceProvider_C::Instance()->GetDeviceAccessIface(); }

// One item, cleared first; zeros when the read fails.
std::unique_ptr<BALTypes> Item(BalanceInterface::UI_SettingAccess_I* access, uint16_t id) {
  auto value = std::make_unique<BALTypes>();
  std::memset(value->bytes, 0, sizeof value->bytes);
  (void)access->GetUserSettingData(id, *value);
  return value;
}

// Entries of an array item, one at a time: each entry buffer holds one stored entry.
template <typename Entry>
void ReadEntries(BalanceInterface::UI_SettingAccess_I* access, uint16_t id, Entry* entries, size_t count) {
  static_assert(sizeof(Entry) <= sizeof(BALArrayTypes));
  auto entry = std::make_unique<BALArrayTypes>();
  for (size_t i = 0; i < count; ++i) {
    std::memset(static_cast<void*>(entry.get()), 0, sizeof *entry);
    std::memset(static_cast<void*>(&entries[i]), 0, sizeof(Entry));
    if (access->GetSettingDataByOffset(id, entry.get(), static_cast<unsigned short>(i), 1) == 1)
      std::memcpy(static_cast<void*>(&entries[i]), entry.get(), sizeof(Entry));
  }
}

std::string UnitText(uint32_t unit) {
  uint32_t platform = 0;
  if (!ADP_WeighingParameter_I::ToPlatformUnit(unit, platform)) return std::string();
  const char* text = PlatformCore::WP_WeighingUnit_I::GetUnitText(platform);
  return text != nullptr ? std::string(text) : std::string();
}

void InvalidUnit(int line, const char* function, uint32_t unit) {
  Utilities::SYS_DEBUG_Message(kSrc, line, Utilities::SYS_DEBUG_FAIL, "unit is invalid, fun: %s, unit: %d", function,
                               static_cast<int>(unit));
}

BalanceInterface::SystemDateTime_ST SystemDateTime(BalanceInterface::UI_SettingAccess_I* access) {
  BalanceInterface::SystemDateTime_ST now{};
  (void)access->GetSystemDateTime(now);
  return now;
}

std::string TimeText(BalanceInterface::UI_SettingAccess_I* access, const Utilities::SYS_Time_ST& time,
                     BalanceInterface::TimeFormat_E format) {
  std::string text;
  (void)access->FormatTimeToString(text, time, format, false);
  return text;
}

std::string Percent(unsigned value) { return std::to_string(value) + "%"; }

// Item 60025 and its device table.
constexpr size_t kDeviceTable = 8;
CFG_DeviceInfo_ST DeviceEntry(const BALTypes& devices, unsigned index) {
  CFG_DeviceInfo_ST entry{};
  if (index < CFG_DeviceSettings_All_ST::kEntries)
    std::memcpy(static_cast<void*>(&entry), devices.bytes + kDeviceTable + index * sizeof entry, sizeof entry);
  return entry;
}

}  // namespace

// ---- Frame, date, time and language, general, screen ----

void PUB_PrinterFormatMainSetting_C::FormatMainSetting(Lines& lines) {
  Format_Main_Setting_Header(lines);
  Format_Weighing_Quality_Settings(lines);
  Format_Publishing_Settings(lines);
  Format_Date_Time_Language_Settings(lines);
  Format_Screen_Glimbar_Sound_Settings(lines);
  Format_General_Settings(lines);
  Format_Interface_Settings(lines);
  Format_Devices_Printers_Settings(lines);
  Format_Services_Settings(lines);
}

void PUB_PrinterFormatMainSetting_C::Format_Balance_Settings(Lines& lines) {
  Format_Weighing_Quality_Settings(lines);
  Format_Publishing_Settings(lines);
  Format_Date_Time_Language_Settings(lines);
  Format_Screen_Glimbar_Sound_Settings(lines);
  Format_General_Settings(lines);
}

void PUB_PrinterFormatMainSetting_C::Format_Main_Setting_Header(Lines& lines) {
  lines.push_back(Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "BALANCE SETTINGS")));
}

void PUB_PrinterFormatMainSetting_C::Format_Date_Time_Language_Settings(Lines& lines) {
  Title(lines, QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Date/Time/Language"));
  auto* access = Settings();
  if (access == nullptr) return;
  const BalanceInterface::SystemDateTime_ST now = SystemDateTime(access);
  const auto item = Item(access, kDateTime);
  const uint8_t* b = item->bytes;
  const auto dateFormat = static_cast<BalanceInterface::DateFormat_E>(At<uint16_t>(b, 0));
  const auto timeFormat = static_cast<BalanceInterface::TimeFormat_E>(At<uint16_t>(b, 4));
  std::string date;
  (void)access->FormatDateToString(date, now.clock.date, dateFormat);
  Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Date")), date);
  Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Time")),
       TimeText(access, now.clock.time, timeFormat));
  Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Language")),
       Utf8(getLanguageName(static_cast<SYS_MUTIL_LANGUAGE_TYPE_E>(At<int32_t>(b, 12)))));
  Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Show date/time")), OnOff(Flag(b, 8)));
  Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Date f.")),
       Utf8(getDateFormatString(dateFormat)));
  Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Time f.")),
       Utf8(getTimeFormatString(timeFormat)));
  const bool zoneOn = Flag(b, 16);
  Line(
      lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Time zone")),
      zoneOn ? Text(b, 41, BALTypes::kSize - 41) : Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Inactive")));
  if (!zoneOn) return;
  const auto network = Item(access, kNetwork);
  Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Time synchronization")),
       !Flag(network->bytes, 0) ? Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Not available"))
                                : OnOff(Flag(b, 17)));
}

void PUB_PrinterFormatMainSetting_C::Format_General_Settings(Lines& lines) {
  auto* access = Settings();
  if (access == nullptr) return;
  Title(lines, QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "General"));
  char id[25] = {};
  (void)access->GetBalanceId(id, 24);
  Line(lines, Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Balance ID")), Text(id));
  const auto item = Item(access, kGeneral);
  const uint8_t* b = item->bytes;
  if (access->isAutomaticSleepVisible())
    Line(lines, Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Standby")),
         Flag(b, 0) ? std::to_string(b[1]) + " " + Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "min."))
                    : Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Inactive")));
  auto* balance = UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface();
  if (balance != nullptr && balance->GetAutoShutOffIsEnabled()) {
    if (!Flag(b, 2)) {
      Line(lines, Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Power save")),
           Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Inactive")));
    } else {
      Line(lines, Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Power save")),
           Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Active")));
      const BalanceInterface::SystemDateTime_ST now = SystemDateTime(access);
      Line(lines, Blank(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Start work")),
           TimeText(access, At<Utilities::SYS_Time_ST>(b, 3), now.timeFormat));
      Line(lines, Blank(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "End work")),
           TimeText(access, At<Utilities::SYS_Time_ST>(b, 7), now.timeFormat));
      Line(lines, Blank(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Working days")), "");
      static const char* const kDays[] = {QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Monday"),
                                          QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Tuesday"),
                                          QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Wednesday"),
                                          QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Thursday"),
                                          QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Friday"),
                                          QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Saturday"),
                                          QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Sunday")};
      for (unsigned day = 0; day < 7; ++day) Line(lines, Blanks(kDays[day]), OnOff((b[11] >> day) & 1u));
    }
  }
  Line(lines, Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Communication")),
       Flag(b, 12) ? Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Active"))
                   : Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Blocked")));
  Line(lines, Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "User management")), OnOff(Flag(b, 13)));
}

void PUB_PrinterFormatMainSetting_C::Format_Screen_Glimbar_Sound_Settings(Lines& lines) {
  auto* access = Settings();
  if (access == nullptr) return;
  Title(lines, QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Screen/Glimbar/Sound"));
  const auto item = Item(access, kScreen);
  const uint8_t* b = item->bytes;
  Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Screen bright.")), Percent((b[0] + 1u) * 10u));
  if (access->GetBalanceDecimalPlaces() == 5)
    Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Draft shld l. bright.")),
         Flag(b, 2) ? Percent(b[1]) : Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Inactive")));
  const int32_t volume = At<int32_t>(b, 4);
  std::string volumeText;
  switch (volume) {
    case 0:
      volumeText = Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Inactive"));
      break;
    case 1:
      volumeText = Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Low"));
      break;
    case 2:
      volumeText = Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Medium"));
      break;
    case 3:
      volumeText = Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "High"));
      break;
    default:
      break;
  }
  Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Sound volume")), volumeText);
  if (volume != 0) {
    Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Key sound")), OnOff(Flag(b, 10)));
    Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Feedback sound")), OnOff(Flag(b, 9)));
    Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Stability sound")), OnOff(Flag(b, 8)));
  }
  const bool glimbar = Flag(b, 11);
  Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Glimbar")), OnOff(glimbar));
  if (glimbar && At<int32_t>(b, 12) == 1)
    Line(lines, "", Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "(without green light)")));
  if (glimbar)
    Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Glimbar brightness")),
         Percent((b[16] + 1u) * 10u));
}

QString PUB_PrinterFormatMainSetting_C::getLanguageName(SYS_MUTIL_LANGUAGE_TYPE_E language) {
  switch (static_cast<int32_t>(language)) {
    case 0:
      return QStringLiteral("English");
    case 1:
      return QStringLiteral("Deutsch");
    case 2:
      return QString::fromUtf8(
          "Fran\xC3\xA7"
          "ais");
    case 3:
      return QString::fromUtf8("Espa\xC3\xB1ol");
    case 4:
      return QStringLiteral("Italiano");
    case 5:
      // A Latin P, then Cyrillic: the bytes this printout has always printed.
      return QString::fromUtf8("P\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB9");
    case 8:
      return QStringLiteral("Polski");
    case 10:
      return QString::fromUtf8(
          "\xC4\x8C"
          "esky");
    case 11:
      return QStringLiteral("Magyar");
    case 14:
      return QStringLiteral("Nederlands");
    case 16:
      return QString::fromUtf8("\xE4\xB8\xAD\xE6\x96\x87");
    case 17:
      return QString::fromUtf8("\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E");
    case 18:
      return QString::fromUtf8("\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4");
    case 19:
      return QString::fromUtf8("Portugu\xC3\xAAs");
    case 21:
      return QString::fromUtf8(
          "T\xC3\xBCrk\xC3\xA7"
          "e");
    default:
      return QString();
  }
}

QString PUB_PrinterFormatMainSetting_C::getDateFormatString(BalanceInterface::DateFormat_E format) {
  switch (static_cast<int32_t>(format)) {
    case 0:
      return QStringLiteral("D.MMM.YYYY");
    case 1:
      return QStringLiteral("MMM D YYYY");
    case 2:
      return QStringLiteral("DD.MM.YYYY");
    case 3:
      return QStringLiteral("MM/DD/YYYY");
    case 4:
      return QStringLiteral("YYYY-MM-DD");
    case 5:
      return QStringLiteral("YYYY/MM/DD");
    case 6:
      return QString::fromUtf8(
          "YYYY\xE5\xB9\xB4MM\xE6\x9C\x88"
          "DD\xE6\x97\xA5");
    default:
      return QString();
  }
}

QString PUB_PrinterFormatMainSetting_C::getTimeFormatString(BalanceInterface::TimeFormat_E format) {
  switch (static_cast<int32_t>(format)) {
    case 0:
      return QStringLiteral("24:MM");
    case 1:
      return QStringLiteral("12:MM");
    case 2:
      return QStringLiteral("24.MM");
    case 3:
      return QStringLiteral("12.MM");
    case 4:
      return QStringLiteral("24 MM SS");
    default:
      return QString();
  }
}

QString PUB_PrinterFormatMainSetting_C::getAutoZero(uint8_t flag) {
  return flag != 0 ? QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Active"))
                   : QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Inactive"));
}

// ---- Weighing quality ----

void PUB_PrinterFormatMainSetting_C::Format_Weighing_Quality_Settings(Lines& lines) {
  Title(lines, QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Weighing / Quality"));
  auto* access = Settings();
  if (access == nullptr) return;
  {
    const auto level = Item(access, kLevelling);
    const uint8_t* b = level->bytes;
    Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Level. warning")),
         !Flag(b, 0) ? Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Inactive"))
                     : (Flag(b, 1) ? Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Optional leveling"))
                                   : Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Forced leveling"))));
  }
  Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Calibration reminder")),
       OnOff(Flag(Item(access, kCalibrationReminder)->bytes, 0)));
  Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Calibration expired")),
       OnOff(Flag(Item(access, kCalibrationExpired)->bytes, 0)));
  Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Service reminder")),
       OnOff(Flag(Item(access, kServiceReminder)->bytes, 0)));

  Title(lines, QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Weighing profiles"));
  CFG_Tolerance_Profile_ST profiles[kProfiles];
  ReadEntries(access, kProfileList, profiles, kProfiles);
  using P = CFG_Tolerance_Profile_ST;
  for (uint32_t i = 0; i < kProfiles; ++i) {
    const uint8_t* b = profiles[i].bytes;
    const std::string name = Text(b, P::kName, 90);
    if (!Flag(b, P::kActive)) {
      Line(lines, name, Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Inactive")));
      continue;
    }
    Line(lines, name, "");
    std::string tag;
    getTagName(i, tag, profiles);
    Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Indicator")),
         Utf8(buildTagString(Flag(b, P::kTagOn), tag,
                             static_cast<BAL_Tolerance_Profile_Color_E>(getTagColor(i, profiles)))));
    const bool certificate = Flag(b, P::kCalibrationOn);
    Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Calibration cert.")),
         certificate ? Text(b, P::kCalibrationId, P::kCalibrationIdField)
                     : Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Inactive")));
    if (certificate) {
      Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Calibration date")),
           formatDateString(At<Utilities::SYS_Date_ST>(b, P::kCalibrationDate)));
      Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Next calibration date")),
           formatDateString(At<Utilities::SYS_Date_ST>(b, P::kNextCalibrationDate)));
    }
    Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Environment")),
         Utf8(getEnvironment(b[P::kEnvironmentMode])));
    Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Weigh. mode")),
         Utf8(getWeighingMode(b[P::kWeighingMode])));
    Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Value release")),
         Utf8(getValueRelease(b[P::kValueReleaseMode])));
    Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Display readability")),
         Utf8(getReadability(At<uint16_t>(b, P::kReadability))));
    Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Zero drift")), " ");
    Line(lines, Blanks(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "compensation")),
         OnOff(Flag(b, P::kZeroDriftOn)));
    if (Flag(b, P::kSmallestNetWeightOn)) {
      const uint32_t unit = getSmallestNetWeightUnit(i, profiles);
      if (unit > kLastUnit) {
        InvalidUnit(__LINE__, "Format_Weighing_Quality_Settings", unit);
        return;
      }
      std::string value;
      getSmallestNetWeightValue(i, value, profiles);
      Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Smallest net weight")),
           value + " " + UnitText(unit));
    } else {
      Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Smallest net weight")),
           Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Inactive")));
    }
  }

  Title(lines, QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Test weights"));
  auto weights = std::make_unique<CFG_Test_Weight_ST[]>(kTestWeights);
  ReadEntries(access, kTestWeightList, weights.get(), kTestWeights);
  (void)Format_Weighing_Quality_Settings_Simple_Combined(lines, weights.get(), true);
  (void)Format_Weighing_Quality_Settings_Simple_Combined(lines, weights.get(), false);
}

bool PUB_PrinterFormatMainSetting_C::Format_Weighing_Quality_Settings_Simple_Combined(Lines& lines,
                                                                                      const CFG_Test_Weight_ST* weights,
                                                                                      bool single) {
  constexpr const char* kFunction = "Format_Weighing_Quality_Settings_Simple_Combined";
  for (uint32_t slot = 0; slot < kTestWeights; ++slot) {
    const CFG_Test_Weight_ST& w = weights[slot];
    if (w.isUsed == 0 || (w.isSingle != 0) != single) continue;
    if (single) {
      Line(lines, Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Test weight")), "");
      Line(lines, Text(w.weightName), "");
      const std::string id = Text(w.weightId);
      if (!id.empty()) Line(lines, Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "ID")), id);
      if (w.nominalUnit > kLastUnit) {
        InvalidUnit(__LINE__, kFunction, w.nominalUnit);
        return false;
      }
      std::string nominal;
      getSimpleNominalWeight(slot, nominal, weights);
      Line(lines, Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Nominal")),
           nominal + " " + (nominal.empty() ? std::string() : UnitText(w.nominalUnit)));
      Line(lines, Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Class")),
           Utf8(convertTestWeightClassToString(w.weightClass)));
      if (w.actualUnit > kLastUnit) {
        InvalidUnit(__LINE__, kFunction, w.actualUnit);
        return false;
      }
      const std::string actual = Text(w.actual);
      const std::string actualUnit = UnitText(w.actualUnit);
      if (!actual.empty() && !actualUnit.empty())
        Line(lines, Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Actual")), actual + " " + actualUnit);
      Line(lines, Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Next Calibr.")),
           w.calibrationDateOn != 0 ? formatDateString(w.calibrationDate)
                                    : Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Inactive")));
      const std::string set = Text(w.setNumber);
      if (!set.empty()) Line(lines, Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Weight set ID")), set);
    } else {
      Line(lines, Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Combined test weight")), "");
      Line(lines, Text(w.combinedName), "");
      const uint32_t unit = getCombinedNominalUnit(slot, weights);
      if (unit > kLastUnit) {
        InvalidUnit(__LINE__, kFunction, unit);
        return false;
      }
      std::string nominal;
      getCombinedNominalWeight(slot, nominal, weights);
      Line(lines, Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Nominal")), nominal + " " + UnitText(unit));
      Line(lines, Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Min. class")),
           Utf8(convertTestWeightClassToString(w.combinedWeightClass)));
      Line(lines, Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Weights")), "");
      const uint16_t members = getCombinedSimpleWeightList(slot, weights);
      std::vector<TestWeightWithIndex_ST> sorted;
      getSortedTestWeightList(sorted, weights);
      for (const TestWeightWithIndex_ST& entry : sorted) {
        if (entry.weight.isUsed == 0 || entry.weight.isSingle == 0 || entry.index >= 16) continue;
        if ((members >> entry.index) & 1u) Line(lines, "- " + Text(entry.weight.weightName), "");
      }
    }
  }
  return true;
}

void PUB_PrinterFormatMainSetting_C::getSortedTestWeightList(std::vector<TestWeightWithIndex_ST>& list,
                                                             const CFG_Test_Weight_ST* weights) {
  list.clear();
  if (getValidTestWeightNumber(weights) == 0) return;
  for (uint32_t slot = 0; slot < kTestWeights; ++slot) {
    if (weights[slot].isUsed == 0) continue;
    TestWeightWithIndex_ST entry;
    entry.index = static_cast<int32_t>(slot);
    entry.weight = weights[slot];
    list.push_back(entry);
  }
  const size_t n = list.size();
  for (size_t pass = 0; n > 1 && pass < n - 1; ++pass)
    for (size_t k = 0; k + 1 < n - pass; ++k)
      if (compareTestWeight(list[k].weight, list[k + 1].weight) > 0) std::swap(list[k], list[k + 1]);
}

namespace {

// The nominal weight in grams. A unit that is not a decimal multiple of the gram gives
// no number: such weights sort after every convertible one.
bool NominalGrams(const CFG_Test_Weight_ST& w, double& grams) {
  const bool single = w.isSingle != 0;
  const std::string text = single ? Text(w.nominal) : Text(w.combinedNominal);
  const uint32_t unit = single ? w.nominalUnit : w.combinedNominalUnit;
  std::string converted;
  if (unit == 0) {
    converted = text;
  } else if (Utilities::UTL_ConvertWeightString(unit, text, 0, converted) != 1) {
    return false;
  }
  if (converted.empty()) return false;
  const char* cursor = converted.c_str();
  double value = 0;
  if (Utilities::UTL_PARSE_Double(&cursor, &value) == 0) return false;
  grams = value;
  return true;
}

int CompareBytes(const std::string& a, const std::string& b) {
  const int result = std::memcmp(a.data(), b.data(), std::min(a.size(), b.size()));
  if (result != 0) return result < 0 ? -1 : 1;
  return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

std::string Lowered(std::string text) {
  std::vector<char> copy(text.begin(), text.end());
  copy.push_back('\0');
  (void)Utilities::UTL_String_to_lowercase(copy.data());
  return std::string(copy.data(), text.size());
}

std::string WeightName(const CFG_Test_Weight_ST& w) {
  return w.isSingle != 0 ? Text(w.weightName) : Text(w.combinedName);
}

}  // namespace

int PUB_PrinterFormatMainSetting_C::compareTestWeight(const CFG_Test_Weight_ST& a, const CFG_Test_Weight_ST& b) {
  double ga = 0;
  double gb = 0;
  const bool ha = NominalGrams(a, ga);
  const bool hb = NominalGrams(b, gb);
  const bool equal = (ha == hb) && (!ha || Utilities::UTL_CompEQ(ga, gb));
  if (!equal) {
    if (ha != hb) return ha ? -1 : 1;
    return ga < gb ? -1 : 1;
  }
  const std::string na = WeightName(a).substr(0, 89);
  const std::string nb = WeightName(b).substr(0, 89);
  const int lowered = CompareBytes(Lowered(na), Lowered(nb));
  if (lowered != 0) return lowered;
  return CompareBytes(na, nb);
}

int PUB_PrinterFormatMainSetting_C::getValidTestWeightNumber(const CFG_Test_Weight_ST* weights) {
  int count = 0;
  for (size_t slot = 0; slot < kTestWeights; ++slot)
    if (weights[slot].isUsed != 0) ++count;
  return count;
}

namespace {
bool SlotOk(uint32_t index) {
  if (index < PUB_PrinterFormatMainSetting_C::kTestWeights) return true;
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "Index error");
  return false;
}
bool ProfileOk(uint32_t index) {
  if (index < PUB_PrinterFormatMainSetting_C::kProfiles) return true;
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "Invalid snapshot index.");
  return false;
}
}  // namespace

void PUB_PrinterFormatMainSetting_C::getSimpleNominalWeight(uint32_t index, std::string& text,
                                                            const CFG_Test_Weight_ST* weights) {
  if (SlotOk(index)) text = Text(weights[index].nominal);
}

void PUB_PrinterFormatMainSetting_C::getCombinedNominalWeight(uint32_t index, std::string& text,
                                                              const CFG_Test_Weight_ST* weights) {
  if (SlotOk(index)) text = Text(weights[index].combinedNominal);
}

uint32_t PUB_PrinterFormatMainSetting_C::getCombinedNominalUnit(uint32_t index, const CFG_Test_Weight_ST* weights) {
  return SlotOk(index) ? weights[index].combinedNominalUnit : 0;
}

uint16_t PUB_PrinterFormatMainSetting_C::getCombinedSimpleWeightList(uint32_t index,
                                                                     const CFG_Test_Weight_ST* weights) {
  return SlotOk(index) ? weights[index].memberMask : 0;
}

void PUB_PrinterFormatMainSetting_C::getTagName(uint32_t index, std::string& text,
                                                const CFG_Tolerance_Profile_ST* profiles) {
  if (profiles == nullptr || !ProfileOk(index)) return;
  text = Text(profiles[index].bytes, CFG_Tolerance_Profile_ST::kTagName, CFG_Tolerance_Profile_ST::kTagNameField);
}

int32_t PUB_PrinterFormatMainSetting_C::getTagColor(uint32_t index, const CFG_Tolerance_Profile_ST* profiles) {
  if (!ProfileOk(index)) return 0;
  return At<int32_t>(profiles[index].bytes, CFG_Tolerance_Profile_ST::kTagColor);
}

uint32_t PUB_PrinterFormatMainSetting_C::getSmallestNetWeightUnit(uint32_t index,
                                                                  const CFG_Tolerance_Profile_ST* profiles) {
  if (!ProfileOk(index)) return 0;
  return At<uint32_t>(profiles[index].bytes, CFG_Tolerance_Profile_ST::kSmallestNetWeightUnit);
}

void PUB_PrinterFormatMainSetting_C::getSmallestNetWeightValue(uint32_t index, std::string& text,
                                                               const CFG_Tolerance_Profile_ST* profiles) {
  if (!ProfileOk(index)) {
    text.clear();
    return;
  }
  text = Text(profiles[index].bytes, CFG_Tolerance_Profile_ST::kSmallestNetWeight,
              CFG_Tolerance_Profile_ST::kSmallestNetWeightField);
}

QString PUB_PrinterFormatMainSetting_C::buildTagColorString(BAL_Tolerance_Profile_Color_E color) {
  switch (static_cast<int32_t>(color)) {
    case 0:
      return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "White"));
    case 1:
      return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Yellow"));
    case 2:
      return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Red"));
    case 3:
      return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Green"));
    case 4:
      return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Blue"));
    case 5:
      return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Black"));
    default:
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "###unknow tag color error !!! ");
      return QString();
  }
}

QString PUB_PrinterFormatMainSetting_C::buildTagString(bool on, const std::string& name,
                                                       BAL_Tolerance_Profile_Color_E color) {
  if (!on) return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Inactive"));
  return buildTagColorString(color) + QStringLiteral(" - \"") + QString::fromStdString(name) + QStringLiteral("\"");
}

QString PUB_PrinterFormatMainSetting_C::getWeighingMode(uint8_t mode) {
  switch (mode) {
    case 0:
      return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Universal"));
    case 1:
      return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Dosing"));
    case 2:
      return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Sensor mode"));
    default:
      return QString();
  }
}

QString PUB_PrinterFormatMainSetting_C::getEnvironment(uint8_t environment) {
  switch (environment) {
    case 0:
      return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "VeryStable"));
    case 1:
      return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Stable"));
    case 2:
      return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Standard"));
    case 3:
      return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Unstable"));
    case 4:
      return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "VeryUnstable"));
    case 5:
      return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Automatic"));
    default:
      return QString();
  }
}

QString PUB_PrinterFormatMainSetting_C::getValueRelease(uint8_t release) {
  switch (release) {
    case 0:
      return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Very fast"));
    case 1:
      return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Fast"));
    case 2:
      return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Fast and reliable"));
    case 3:
      return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Reliable"));
    case 4:
      return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Very Reliable"));
    default:
      return QString();
  }
}

QString PUB_PrinterFormatMainSetting_C::getReadability(uint16_t digits) {
  return QString::number(digits) + QStringLiteral("d");
}

QString PUB_PrinterFormatMainSetting_C::convertTestWeightClassToString(int32_t weightClass) {
  static const char* const kClasses[] = {"E1",    "E2",      "F1",     "F2",    "M1",    "M2",
                                         "M3",    "ASTM000", "ASTM00", "ASTM0", "ASTM1", "ASTM2",
                                         "ASTM3", "ASTM4",   "ASTM5",  "ASTM6", "ASTM7"};
  if (weightClass == 0) return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Own"));
  if (weightClass >= 1 && weightClass <= 17) return QString::fromLatin1(kClasses[weightClass - 1]);
  return QString();
}

std::string PUB_PrinterFormatMainSetting_C::formatDateString(const Utilities::SYS_Date_ST& date) {
  auto* access = Settings();
  if (access == nullptr) return std::string();
  const BalanceInterface::SystemDateTime_ST now = SystemDateTime(access);
  std::string text;
  (void)access->FormatDateToString(text, date, now.dateFormat);
  return text;
}

// ---- Interfaces, devices and services ----

void PUB_PrinterFormatMainSetting_C::Format_Interface_Settings(Lines& lines) {
  auto* access = Settings();
  if (access == nullptr) return;
  Title(lines, QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "INTERFACES"));
  const auto item = Item(access, kNetwork);
  const uint8_t* b = item->bytes;
  const bool ethernet = Flag(b, 0);
  Line(lines, Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Ethernet")),
       ethernet ? std::string() : Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Inactive")));
  if (ethernet) {
    auto* interfaces = UI_InterfaceProvider_C::Instance()->GetSettingInterfaces();
    auto state = [interfaces] {
      PlatformCore::device::NetworkAdapterIPConfigurations config;
      if (interfaces != nullptr) (void)interfaces->GetIP4Configuration(config);
      return config;
    };
    const PlatformCore::device::NetworkAdapterIPConfigurations ip = state();
    const bool dhcp = Flag(b, 1);
    auto orNone = [](const std::string& text) {
      return text.empty() ? Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Not assigned")) : text;
    };
    Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Host Name")), Text(b, 66, 25));
    Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "MAC")), ip.macAddress);
    Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Network config.")),
         dhcp ? Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "DHCP"))
              : Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Manual")));
    Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "IP")),
         dhcp ? orNone(ip.ipAddress) : Text(b, 2, 16));
    Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Subnet")),
         dhcp ? orNone(ip.netMask) : Text(b, 18, 16));
    Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "DNS")),
         !Flag(b, 91) ? Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Inactive"))
                      : (dhcp ? state().primaryDns : Text(b, 34, 16)));
    Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Gateway")),
         dhcp ? orNone(ip.defaultGateway) : Text(b, 50, 16));
  }
  auto* devices = Devices();
  if (devices == nullptr || !devices->isBluetoothConnected()) return;
  if (!Flag(b, 93)) {
    Line(lines, Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Bluetooth")),
         Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Inactive")));
    return;
  }
  std::string state;
  switch (F::checkBluetoothPrinterConnected()) {
    case 0:
      state = Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Active"));
      break;
    case 1:
      state = Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Connected"));
      break;
    case 2:
      state = Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Disconnected"));
      break;
    default:
      break;
  }
  Line(lines, Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Bluetooth")), state);
  Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Bluetooth ID")),
       Text(b, 94, BALTypes::kSize - 94));
  std::vector<CFG_DeviceType_E> bound;
  std::vector<CFG_ServiceType_E> services;
  (void)devices->getDevicesServiceList(CFG_INTERFACE_BLUETOOTH, bound, services);
  Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Device/Service")),
       bound.empty() && services.empty() ? Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "None"))
                                         : Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Printer")));
}

void PUB_PrinterFormatMainSetting_C::Format_Devices_Printers_Settings(Lines& lines) {
  auto* access = Settings();
  if (access == nullptr) return;
  Title(lines, QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "DEVICES / PRINTERS"));
  auto* devices = Devices();
  std::vector<CFG_DeviceInfo_ST> list;
  if (devices != nullptr) (void)devices->getDeviceSettingsList(list);
  for (unsigned i = 0; i < list.size(); ++i) {
    const CFG_DeviceInfo_ST& entry = list[i];
    if (entry.active == 0) continue;
    const auto type = static_cast<CFG_DeviceType_E>(entry.deviceType);
    std::unique_ptr<BALTypes> settings;
    if (type == CFG_DEVICE_FOOT_SWITCH) {
      settings = Item(access, kDevices);
      if (!Flag(settings->bytes, 4)) {
        Line(lines, Utf8(getDevicesName(type)), Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Inactive")));
        continue;
      }
    }
    Line(lines, Utf8(getDevicesName(type)), "");
    if (type == CFG_DEVICE_PRINTER) {
      Format_Printers_Settings(lines, list, i);
      continue;
    }
    CFG_DeviceInfo_ST own{};
    (void)devices->getDeviceSettings(type, own);
    if (type == CFG_DEVICE_BARCODE_READER)
      Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Model")), Text(entry.barcodeModel));
    if (type == CFG_DEVICE_FOOT_SWITCH) {
      std::string feature;
      switch (At<int32_t>(settings->bytes, 0)) {
        case 0:
          feature = Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Zero"));
          break;
        case 1:
          feature = Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Tare"));
          break;
        case 2:
          feature = Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Publish/Start/Proceed"));
          break;
        default:
          break;
      }
      Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Function")), feature);
    }
    Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Conn. Type")),
         Utf8(getDeviceInterfaceName(static_cast<CFG_DeviceInterfaceType_E>(own.interfaceType))));
  }
}

void PUB_PrinterFormatMainSetting_C::Format_Printers_Settings(Lines& lines, const std::vector<CFG_DeviceInfo_ST>& list,
                                                              unsigned index) {
  auto* access = Settings();
  if (access == nullptr || index >= list.size()) return;
  const CFG_DeviceInfo_ST& entry = list[index];
  const auto connection = static_cast<CFG_DeviceInterfaceType_E>(entry.interfaceType);
  switch (entry.interfaceType) {
    case CFG_INTERFACE_USB:
    case CFG_INTERFACE_BLUETOOTH:
      Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Model")),
           Utf8(getPrinterModel(entry.printerModel)));
      Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Conn. Type")),
           Utf8(getDeviceInterfaceName(connection)));
      return;
    case CFG_INTERFACE_USB_RS232:
    case CFG_INTERFACE_NETWORK: {
      const auto devices = Item(access, kDevices);
      const CFG_DeviceInfo_ST stored = DeviceEntry(*devices, getIndexFromDeviceType(CFG_DEVICE_PRINTER, *devices));
      Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Model")),
           Utf8(getPrinterModel(stored.printerModel)));
      Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Conn. Type")),
           Utf8(getDeviceInterfaceName(static_cast<CFG_DeviceInterfaceType_E>(stored.interfaceType))));
      if (entry.interfaceType == CFG_INTERFACE_USB_RS232) {
        Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Baudrate")),
             Utf8(getBaudrateStr(stored.baudRate)));
        Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Bits Parity")),
             Utf8(getBitParityStr(stored.bitsParity)));
        Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Data flow")),
             Utf8(getDataflowStr(stored.dataFlow)));
        Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Stop bit")),
             Utf8(getStopBitStr(stored.stopBit)));
      } else {
        Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "IP")), Text(stored.ipAddress));
        Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Port")), std::to_string(stored.port));
      }
      return;
    }
    default:
      return;
  }
}

namespace {

bool ServiceActive(BalanceInterface::UI_DeviceAccess_I* devices, bool enabled, int32_t connection) {
  if (!enabled) return false;
  if (connection == CFG_INTERFACE_USB || connection == CFG_INTERFACE_USB_RS232) return true;
  // A service on Bluetooth depends on the Bluetooth connection, not on the network.
  const CFG_DeviceInterfaceType_E asked =
      connection == CFG_INTERFACE_BLUETOOTH ? CFG_INTERFACE_BLUETOOTH : CFG_INTERFACE_NETWORK;
  return devices != nullptr && devices->isInterfaceAvailable(asked);
}

void SerialLines(Lines& lines, const CFG_VoshServices_All_ST& s, bool kvel) {
  Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Baudrate")),
       Utf8(M::getBaudrateStr(kvel ? s.kvelBaudrate : s.trovanelleBaudrate)));
  Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Bits/Parity")),
       Utf8(M::getBitParityStr(kvel ? s.kvelBitsParity : s.trovanelleBitsParity)));
  Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Data flow")),
       Utf8(M::getDataflowStr(kvel ? s.kvelDataflow : s.trovanelleDataflow)));
  Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Stop bit")),
       Utf8(M::getStopBitStr(kvel ? s.kvelStopBit : s.trovanelleStopBit)));
  Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Line end")),
       Utf8(M::getLineEnd(kvel ? s.kvelLineEnd : s.trovanelleLineEnd)));
}

CFG_VoshServices_All_ST HostServices(BalanceInterface::UI_SettingAccess_I* access) {
  const auto item = Item(access, kHostServices);
  CFG_VoshServices_All_ST services;
  std::memcpy(static_cast<void*>(&services), item->bytes, sizeof services);
  return services;
}

}  // namespace

void PUB_PrinterFormatMainSetting_C::Format_Services_Settings(Lines& lines) {
  Title(lines, QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "SERVICES"));
  auto* access = Settings();
  if (access == nullptr) return;
  const CFG_VoshServices_All_ST s = HostServices(access);
  auto* devices = Devices();
  const auto name = [](int32_t connection) {
    return Utf8(getDeviceInterfaceName(static_cast<CFG_DeviceInterfaceType_E>(connection)));
  };

  Line(lines, Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "QZ-KVEL service")),
       OnOff(ServiceActive(devices, s.kvelOn != 0, s.kvelInterface)));
  if (s.kvelOn != 0) {
    Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Interface")), name(s.kvelInterface));
    Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Command set")),
         Utf8(getCommandSetStr(static_cast<ServicesCommandSet_E>(s.kvelCommandSet))));
    if (s.kvelInterface == CFG_INTERFACE_USB_RS232) SerialLines(lines, s, true);
    if (s.kvelInterface == CFG_INTERFACE_NETWORK)
      Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Port")), std::to_string(s.kvelPort));
  }

  Line(lines, Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Trovanelle Balance")),
       OnOff(ServiceActive(devices, s.trovanelleOn != 0, s.trovanelleInterface)));
  if (s.trovanelleOn != 0) {
    Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Interface")), name(s.trovanelleInterface));
    if (s.trovanelleInterface == CFG_INTERFACE_USB_RS232) SerialLines(lines, s, false);
    if (s.trovanelleInterface == CFG_INTERFACE_NETWORK)
      Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Port")), std::to_string(s.trovanellePort));
  }

  QString dropState;
  QString dropConnection;
  getDropToCursor(dropState, dropConnection);
  Line(lines, Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Drop to cursor")), Utf8(dropState));
  if (s.dropToCursorOn != 0)
    Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Interface")), Utf8(dropConnection));

  const bool fileServer = s.fileShareOn != 0;
  Line(lines, Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "File server")), OnOff(fileServer));
  if (!fileServer) return;
  Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Interface ")),
       Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Network")));
  Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Server name")), Text(s.fileServerName));
  Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Share name")), Text(s.fileShareName));
  const bool credentials = s.credentialsOn != 0;
  Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Credentials")), OnOff(credentials));
  if (!credentials) return;
  Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Domain name")), Text(s.domainName));
  Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "User name")), Text(s.userName));
  // Only whether a password is kept; its text never reaches a line.
  Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Password")), OnOff(s.password[0] != '\0'));
}

void PUB_PrinterFormatMainSetting_C::getDropToCursor(QString& state, QString& connection) {
  state.clear();
  connection.clear();
  auto* access = Settings();
  if (access == nullptr) return;
  const CFG_VoshServices_All_ST s = HostServices(access);
  auto* devices = Devices();
  if (s.dropToCursorInterface == CFG_INTERFACE_BLUETOOTH &&
      (devices == nullptr || !devices->isInterfaceAvailable(CFG_INTERFACE_BLUETOOTH))) {
    state = QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Inactive"));
    return;
  }
  if (s.dropToCursorOn != 0) {
    state = QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Active"));
    connection = getDeviceInterfaceName(static_cast<CFG_DeviceInterfaceType_E>(s.dropToCursorInterface));
  } else {
    state = QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Inactive"));
  }
}

QString PUB_PrinterFormatMainSetting_C::getDevicesName(CFG_DeviceType_E type) {
  switch (type) {
    case CFG_DEVICE_PRINTER:
      return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Printer"));
    case CFG_DEVICE_USB_STORAGE:
      return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "USB storage"));
    case CFG_DEVICE_BARCODE_READER:
      return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Barcode reader"));
    case CFG_DEVICE_SECOND_DISPLAY:
      return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Second display"));
    case CFG_DEVICE_FOOT_SWITCH:
      return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Footswitch"));
    default:
      return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Unknown Device"));
  }
}

QString PUB_PrinterFormatMainSetting_C::getDeviceInterfaceName(CFG_DeviceInterfaceType_E type) {
  switch (type) {
    case CFG_INTERFACE_USB:
      return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "USB"));
    case CFG_INTERFACE_USB_RS232:
      return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "USB-RS232 converter"));
    case CFG_INTERFACE_NETWORK:
      return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Network"));
    case CFG_INTERFACE_BLUETOOTH:
      return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Bluetooth"));
    default:
      return QString();
  }
}

QString PUB_PrinterFormatMainSetting_C::getPrinterModel(int32_t model) {
  switch (model) {
    case 1:
      return QStringLiteral("RX-10");
    case 2:
      return QStringLiteral("RX-20");
    case 3:
      return QStringLiteral("RX-30/31");
    default:
      return QString();
  }
}

QString PUB_PrinterFormatMainSetting_C::getBaudrateStr(int32_t baudrate) {
  switch (baudrate) {
    case 2:
      return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "600 bps"));
    case 3:
      return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "1200 bps"));
    case 4:
      return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "2400 bps"));
    case 5:
      return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "4800 bps"));
    case 6:
      return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "9600 bps"));
    case 7:
      return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "19200 bps"));
    case 8:
      return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "38400 bps"));
    case 9:
      return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "57600 bps"));
    case 10:
      return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "115200 bps"));
    default:
      return QString();
  }
}

QString PUB_PrinterFormatMainSetting_C::getBitParityStr(int32_t bitsParity) {
  switch (bitsParity) {
    case 0:
      return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "7/Even"));
    case 1:
      return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "7/Odd"));
    case 2:
      return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "7/No"));
    case 3:
      return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "8/No"));
    default:
      return QString();
  }
}

QString PUB_PrinterFormatMainSetting_C::getDataflowStr(int32_t dataflow) {
  switch (dataflow) {
    case 0:
      return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "None"));
    case 1:
      return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Xon/Xoff"));
    case 2:
      return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "RTS/CTS"));
    default:
      return QString();
  }
}

QString PUB_PrinterFormatMainSetting_C::getStopBitStr(int32_t stopBit) {
  switch (stopBit) {
    case 0:
      return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "1 bit"));
    case 1:
      return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "2 bit"));
    default:
      return QString();
  }
}

QString PUB_PrinterFormatMainSetting_C::getLineEnd(int32_t lineEnd) {
  switch (lineEnd) {
    case 0:
      return QStringLiteral("<CR><LF>");
    case 1:
      return QStringLiteral("<CR>");
    case 2:
      return QStringLiteral("<LF>");
    case 3:
      return QStringLiteral("<TAB>");
    default:
      return QString();
  }
}

QString PUB_PrinterFormatMainSetting_C::getCommandSetStr(ServicesCommandSet_E set) {
  switch (set) {
    case SERVICES_COMMANDSET_KVEL:
      return QStringLiteral("QZ-KVEL");
    case SERVICES_COMMANDSET_DAZUDOREZ_22:
      return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Dazudorez commands 22"));
    case SERVICES_COMMANDSET_DAZUDOREZ_16:
      return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Dazudorez commands 16"));
    default:
      return QString();
  }
}

unsigned PUB_PrinterFormatMainSetting_C::getIndexFromDeviceType(CFG_DeviceType_E type, const BALTypes& devices) {
  for (unsigned i = 0; i < CFG_DeviceSettings_All_ST::kEntries; ++i) {
    const CFG_DeviceInfo_ST entry = DeviceEntry(devices, i);
    if (entry.active != 0 && entry.deviceType == type) return i;
  }
  return CFG_DeviceSettings_All_ST::kEntries;
}

// ---- Publishing ----

void PUB_PrinterFormatMainSetting_C::Format_Publishing_Settings(Lines& lines) {
  auto* access = Settings();
  if (access == nullptr) return;
  Title(lines, QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Publishing"));
  const auto publishing = Item(access, kPublishing);
  const uint8_t* p = publishing->bytes;
  Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Printout to")),
       !Flag(p, 0) ? Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Inactive"))
                   : (PUB_PublishManage_C::Instance()->isPrinterExist()
                          ? Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Strip printer"))
                          : Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "No printer"))));
  Line(lines, Blanks(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Print to")), Utf8(getPrinterTypeName()));
  const bool exportOn = Flag(p, 1);
  const auto storage = static_cast<BAL_PublishExportStorage_E>(At<int32_t>(p, 8));
  std::string exportText = Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Inactive"));
  if (exportOn) {
    if (!access->isPublishStorageExist(storage))
      exportText = Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Not available"));
    else
      exportText = storage == BAL_EXPORT_STORAGE_USB
                       ? Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "USB storage"))
                       : (storage == BAL_EXPORT_STORAGE_FILE_SHARE
                              ? Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "File server"))
                              : std::string());
  }
  Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Export file")), exportText);
  if (exportOn) {
    const auto fileType = static_cast<BAL_PublishFileType_E>(At<int32_t>(p, 12));
    Line(lines, Blanks(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "File type")),
         Utf8(getPublishFileTypeName(fileType)));
    if (At<int32_t>(p, 12) == 2)
      Line(lines, Blanks(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Field delimiter")),
           Utf8(getPublishFieldDelimiterName(static_cast<BAL_PublishFieldDelimiterType_E>(At<int32_t>(p, 20)))));
    Line(lines, Blanks(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "File location")),
         "\\QUORBEL PRALDE\\Results");
  }

  const auto transfer = Item(access, kTransfer);
  const uint8_t* t = transfer->bytes;
  const bool transferOn = Flag(t, 0);
  const auto service = static_cast<BAL_PublishTransferServiceType_E>(At<int32_t>(t, 8));
  Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Transfer data to")),
       !transferOn ? Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Inactive"))
                   : (!access->isPublishServiceExist(service)
                          ? Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Not available"))
                          : Utf8(getPublishTransferServiceName(service))));
  if (transferOn && service == BAL_TRANSFER_DROP_TO_CURSOR) {
    Line(lines, Blank(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Type of data")), "");
    Line(lines, Blanks(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Sample ID")), OnOff(Flag(t, 12)));
    Line(lines, Blanks(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Description ID 1")), OnOff(Flag(t, 13)));
    Line(lines, Blanks(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Description ID 2")), OnOff(Flag(t, 14)));
    Line(lines, Blanks(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Description ID 3")), OnOff(Flag(t, 15)));
    Line(lines, Blanks(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Date")), OnOff(Flag(t, 16)));
    Line(lines, Blanks(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Time")), OnOff(Flag(t, 17)));
    Line(lines, Blank(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Field configuration")), "");
    Line(lines, Blanks(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Weight status")), OnOff(Flag(t, 21)));
    Line(lines, Blanks(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Sign")),
         Flag(t, 20) ? Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Always"))
                     : Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Only negative values")));
    Line(lines, Blanks(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Decimal delimiter")),
         At<int32_t>(t, 24) == 0 ? "," : ".");
    Line(lines, Blanks(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Net indicator")), OnOff(Flag(t, 22)));
    Line(lines, Blanks(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Unit")), OnOff(Flag(t, 23)));
    Line(lines, Blanks(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Field delimiter")),
         Utf8(getPublishFieldDelimiterName(static_cast<BAL_PublishFieldDelimiterType_E>(At<int32_t>(t, 28)))));
    Line(lines, Blanks(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "End of line character")),
         Utf8(getPublishEndOfCharacterName(static_cast<BAL_PublishEndCharacterType_E>(At<int32_t>(t, 32)))));
  } else if (transferOn && service == BAL_TRANSFER_HOST_COMMAND) {
    Line(lines, Blanks(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Output mode")),
         At<int32_t>(t, 36) == 1 ? Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Continuous"))
                                 : Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Single weights")));
  }

  Title(lines, QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Publishing options"));
  Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Single results")),
       Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Application specific")));
  const auto automatic = [](bool on) {
    return on ? Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Automatic"))
              : Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Manual"));
  };
  Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Workflow results")), automatic(Flag(p, 2)));
  Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Adjustment results")), automatic(Flag(p, 3)));
  Line(lines, Dash(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Test results")), automatic(Flag(p, 4)));
  if (ADP_SystemParameter_I::IsApproved()) {
    Line(lines, Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Approval brackets")), "");
    Line(lines, Tr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Show in printout/file")), OnOff(Flag(p, 16)));
  }
}

QString PUB_PrinterFormatMainSetting_C::getPrinterTypeName() {
  auto* devices = Devices();
  std::vector<CFG_DeviceInfo_ST> list;
  if (devices == nullptr || !devices->getDeviceSettingsList(list))
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "###Get device type error!");
  for (const CFG_DeviceInfo_ST& entry : list) {
    if (entry.deviceType != CFG_DEVICE_PRINTER) continue;
    switch (entry.interfaceType) {
      case CFG_INTERFACE_USB:
        return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "USB printer"));
      case CFG_INTERFACE_USB_RS232:
        return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "USB-RS232 converter printer"));
      case CFG_INTERFACE_NETWORK:
        return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Network printer"));
      case CFG_INTERFACE_BLUETOOTH:
        return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Bluetooth printer"));
      default:
        return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Printer"));
    }
  }
  return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "No printer"));
}

QString PUB_PrinterFormatMainSetting_C::getPublishFileTypeName(BAL_PublishFileType_E type) {
  switch (static_cast<int32_t>(type)) {
    case 0:
      return QStringLiteral("pdf");
    case 1:
      return QStringLiteral("xml");
    case 2:
      return QStringLiteral("csv");
    case 3:
      return QStringLiteral("txt");
    default:
      return QString();
  }
}

QString PUB_PrinterFormatMainSetting_C::getPublishFieldDelimiterName(BAL_PublishFieldDelimiterType_E delimiter) {
  switch (static_cast<int32_t>(delimiter)) {
    case 0:
      return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "None"));
    case 1:
      return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "TAB"));
    case 2:
      return QStringLiteral(",");
    case 3:
      return QStringLiteral(";");
    case 4:
      return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "SPACE"));
    default:
      return QString();
  }
}

QString PUB_PrinterFormatMainSetting_C::getPublishEndOfCharacterName(BAL_PublishEndCharacterType_E end) {
  switch (static_cast<int32_t>(end)) {
    case 0:
      return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "CRLF"));
    case 1:
      return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "CR"));
    case 2:
      return QStringLiteral("LF");
    case 3:
      return QStringLiteral("TAB");
    case 4:
      return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Enter"));
    case 5:
      return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "None"));
    default:
      return QString();
  }
}

QString PUB_PrinterFormatMainSetting_C::getPublishTransferServiceName(BAL_PublishTransferServiceType_E service) {
  switch (service) {
    case BAL_TRANSFER_DROP_TO_CURSOR:
      return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Drop to cursor"));
    case BAL_TRANSFER_HOST_COMMAND:
      return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "QZ-KVEL service"));
    case BAL_TRANSFER_PC_SOFTWARE:
      return QTr(QT_TRANSLATE_NOOP("PUB_PrinterFormatMainSetting_C", "Trovanelle Balance"));
    default:
      return QString();
  }
}

}  // namespace BalanceBusiness
