#include "balance/usercommands/CHT_SystemCommands.h"

#include <arpa/inet.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "balance/applications/adjustments/APP_TriggerInternalAdjustment.h"
#include "balance/applications/applicationbase/APP_ApplicationManager.h"
#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "balance/maintenance/MAN_PIVEConnection.h"
#include "balance/publish/PUB_DateTimeFormat.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedureMngr.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/device/SYS_NetworkOperation.h"
#include "balance/system/hardwaremanagement/SYS_KeyControlMngr.h"
#include "balance/system/reminders/SYS_InternalAdjustmentTrigger.h"
#include "balance/usercommands/CHT_ApplicationCommands.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balanceinterface/IMP_BalanceAccess.h"
#include "balanceinterface/IMP_SettingAccess.h"
#include "balanceinterface/IMP_SystemStateNotifier.h"
#include "command/CMD_CommandEntry.h"
#include "command/CMD_CommonCommandMngr.h"
#include "common/UTL_Type.h"
#include "device/peripheral/linux/DEV_LedDriverLinux.h"
#include "morvanewrapper/ADP_BalanceInfo.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "system/SYS_Debug.h"
#include "time/SYS_TimeManager_C.h"
#include "utilities/PLX_BalanceStateMngr_C.h"

namespace BalanceBusiness {
namespace {

using namespace SecurityCore;
using Utilities::SYS_DEBUG_Message;

constexpr const char* kSrc = "CHT_SystemCommands.cpp";
constexpr uint16_t kQuickSettings = 60024;
constexpr uint16_t kDateTimeSettings = 60023;
constexpr uint16_t kEthernet = 60230;
constexpr uint16_t kStatusLight = 50400;
constexpr size_t kBeepVolume = 4;
constexpr size_t kAddress = 2;
constexpr size_t kMask = 18;
constexpr size_t kAddressText = 16;

CHT_ApplicationStore_I& Store() { return CHT_ApplicationStore_I::Current(); }

std::unique_ptr<BALTypes> Record(uint16_t id, bool& read) {
  auto record = std::make_unique<BALTypes>();
  std::memset(record->bytes, 0, sizeof record->bytes);
  // An item never stored answers its defaults once with a failure, and from then on
  // from the cache; a store that really fails fails again.
  read = Store().Read(id, *record) || Store().Read(id, *record);
  return record;
}

int SendLine(CMD_CommandBase_C& command, const std::string& text) {
  command.FormatString(text.c_str());
  command.ReplyCommandEOL();
  return CMD_REPLY_NONE;
}

int OperatingMode() {
  return static_cast<int>(PlatformCore::PLX_BalanceStateMngr_C::Instance()->GetOperatingMode(false));
}

// A text field of a record, up to its terminator or its width.
std::string TextAt(const BALTypes& record, size_t offset, size_t width) {
  const char* text = reinterpret_cast<const char*>(record.bytes + offset);
  return std::string(text, strnlen(text, width));
}

void SetTextAt(BALTypes& record, size_t offset, size_t width, const std::string& text) {
  std::memset(record.bytes + offset, 0, width);
  std::memcpy(record.bytes + offset, text.data(), text.size() < width ? text.size() : width - 1);
}

bool EthernetOn() {
  bool read = false;
  const auto record = Record(kEthernet, read);
  return read && record->bytes[0] != 0;
}

// The serial number for I4; empty when it cannot be read.
std::string Serial() {
  std::string serial;
  if (!ADP_BalanceInfo_I::GetSerialNumber(serial)) serial.clear();
  return serial;
}

// The interface takes the changed configuration; the stored settings stay either way.
int ApplyNetwork(void (*change)(PlatformCore::device::NetworkAdapterIPConfigurations&, const void*), const void* with) {
  auto* operation = SYS_NetworkOperation::Get();
  PlatformCore::device::NetworkAdapterIPConfigurations config;
  if (operation->GetIP4Configuration(config)) {
    change(config, with);
    if (operation->SetIP4Configuration(config)) return CMD_REPLY_A;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "Set IP4 configuration failed.");
  return CMD_REPLY_I;
}

constexpr uint8_t kDaysOfMonth[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

bool IsLeapYear(uint32_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

struct LastError {
  uint32_t code;
  uint32_t number;
  const char* text;
};

constexpr LastError kLastErrors[] = {
    {0, 0, "No error"},
    {4, 4, "Data memory defect"},
    {5, 5, "Wrong cell data"},
    {6, 6, "No standard calibration"},
    {7, 7, "Program memory defect"},
    {9, 9, "Temperature sensor defect"},
    {16, 16, "Wrong load cell brand"},
    {17, 17, "Wrong type data set"},
    {100, 100, "Memory full"},
    {103, 101, "Battery backup lost"},
    {104, 104, "Wrong legally relevant authentication"},
    {105, 105, "Communication with weighing bridge is not possible"},
    {102, 102, "Type data damaged"},
    {200, 200, "Leveling sensor error"},
};

}  // namespace

uint32_t CHT_ScreenLevelOfPercent(uint32_t percent) { return percent <= 9 ? 10 : (percent + 5) / 10 - 1; }

uint32_t CHT_PercentOfScreenLevel(uint32_t level) { return (level > 9 ? 9 : level) * 10 + 10; }

uint32_t CHT_PercentOfBeepLevel(uint32_t level) {
  switch (level) {
    case 1:
      return 30;
    case 2:
      return 60;
    case 3:
      return 100;
    default:
      return 0;
  }
}

uint32_t CHT_RoundedLightBrightness(uint32_t value) { return (value + 5) / 10 * 10; }

bool CHT_IsIPv4Address(const std::string& text) {
  // inet_pton takes exactly four decimal parts of 0 to 255, nothing before or after.
  in_addr address{};
  return !text.empty() && text.size() < kAddressText && ::inet_pton(AF_INET, text.c_str(), &address) == 1;
}

bool CHT_IsIPv4Mask(const std::string& text) {
  in_addr address{};
  if (!CHT_IsIPv4Address(text) || ::inet_pton(AF_INET, text.c_str(), &address) != 1) return false;
  const uint32_t mask = ntohl(address.s_addr);
  // Contiguous: the inverted mask plus one is a power of two (or zero for all ones).
  const uint32_t inverted = ~mask;
  return (inverted & (inverted + 1)) == 0;
}

bool CHT_LastErrorText(uint32_t code, uint32_t& number, const char*& text) {
  for (const auto& row : kLastErrors) {
    if (row.code == code) {
      number = row.number;
      text = row.text;
      return true;
    }
  }
  return false;
}

// ---- M08 ----

int CHT_CmdM08_C::QueryData() {
  bool read = false;
  const auto record = Record(kQuickSettings, read);
  if (!read) return CMD_REPLY_I;
  return SendLine(*this, "M08 A " + std::to_string(CHT_PercentOfScreenLevel(record->bytes[0])));
}

int CHT_CmdM08_C::WriteData() {
  uint8_t value = 0;
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "k100", &value) != 0) return CMD_REPLY_L;
  const uint32_t level = CHT_ScreenLevelOfPercent(value);
  const bool applied = BalanceInterface::IMP_SettingAccess_C::Instance()->SetScreenBrightness(level);
  bool read = false;
  auto record = Record(kQuickSettings, read);
  if (!read) return CMD_REPLY_I;
  record->bytes[0] = static_cast<uint8_t>(level);
  const bool stored = Store().Write(kQuickSettings, *record);
  return applied && stored ? CMD_REPLY_A : CMD_REPLY_I;
}

// ---- M11 ----

int CHT_CmdM11_C::QueryData() {
  bool read = false;
  const auto record = Record(kQuickSettings, read);
  uint32_t level = 0;
  if (read) std::memcpy(&level, record->bytes + kBeepVolume, sizeof level);
  return SendLine(*this, "M11 A " + std::to_string(CHT_PercentOfBeepLevel(level)));
}

int CHT_CmdM11_C::WriteData() {
  uint8_t value = 0;
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "k100", &value) != 0) return CMD_REPLY_L;
  const uint32_t level = value / 30u;
  bool read = false;
  auto record = Record(kQuickSettings, read);
  const uint32_t stored = level >= 1 && level <= 3 ? level : 0;
  std::memcpy(record->bytes + kBeepVolume, &stored, sizeof stored);
  // A refused store is a refusal: the host must not believe the volume was kept.
  const bool kept = read && Store().Write(kQuickSettings, *record);
  if (!BalanceInterface::IMP_SettingAccess_C::Instance()->SetBeepsVolume(level)) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "set device data fail.");
    return CMD_REPLY_I;
  }
  return kept ? CMD_REPLY_A : CMD_REPLY_I;
}

// ---- M121 ----

namespace {
bool LightAllowed() { return OperatingMode() != 0 || ADP_SystemParameter_I::GetBalanceDecimalPlaces() == 5; }
}  // namespace

int CHT_CmdM121_C::QueryData() {
  if (!LightAllowed()) return CMD_REPLY_I;
  bool read = false;
  const auto record = Record(kQuickSettings, read);
  if (!read) return CMD_REPLY_I;
  const uint8_t brightness = record->bytes[1];
  if (record->bytes[2] == 0) return SendLine(*this, "M121 A 0");
  if (brightness > 100) return SendLine(*this, "M121 I ");
  return SendLine(*this, "M121 A " + std::to_string(brightness));
}

int CHT_CmdM121_C::WriteData() {
  if (!LightAllowed()) return CMD_REPLY_I;
  uint8_t value = 0;
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "k100", &value) != 0) return CMD_REPLY_L;
  const uint32_t rounded = CHT_RoundedLightBrightness(value);
  bool read = false;
  auto record = Record(kQuickSettings, read);
  if (!read) return CMD_REPLY_I;
  if (rounded != 0) {
    record->bytes[1] = static_cast<uint8_t>(rounded);
    record->bytes[2] = 1;
  } else {
    record->bytes[2] = 0;  // the brightness stays for the next switch-on
  }
  const bool applied = BalanceInterface::IMP_SettingAccess_C::Instance()->SetWeighingChamberLightBrightness(rounded);
  const bool stored = Store().Write(kQuickSettings, *record);
  return applied && stored ? CMD_REPLY_A : CMD_REPLY_I;
}

// ---- M69, M70 ----

int CHT_EthernetCommand_C::QueryData() { return EthernetOn() ? CMD_ListCommandBase_C::QueryData() : CMD_REPLY_ES; }

int CHT_EthernetCommand_C::WriteData() { return EthernetOn() ? CMD_ListCommandBase_C::WriteData() : CMD_REPLY_ES; }

int CHT_CmdM69_C::Query_SubCommand_Data(unsigned int index, bool /*isLast*/) {
  if (index != 0) return CMD_REPLY_L;
  bool read = false;
  const auto record = Record(kEthernet, read);
  if (!read) return CMD_REPLY_I;
  return SendLine(*this, "M69 A 0  " + std::to_string(record->bytes[1]));
}

int CHT_CmdM69_C::Write_SubCommand_Data(unsigned int index, const char* value) {
  uint8_t dhcp = 0;
  if (index != 0 || Utilities::UTL_TYPE_ParseDefinition(value, "k1", &dhcp) != 0) return CMD_REPLY_L;
  bool read = false;
  auto record = Record(kEthernet, read);
  if (!read) return CMD_REPLY_I;
  record->bytes[1] = dhcp != 0 ? 1 : 0;
  if (!Store().Write(kEthernet, *record)) return CMD_REPLY_I;
  return ApplyNetwork([](PlatformCore::device::NetworkAdapterIPConfigurations& config,
                         const void* with) { config.dhcpEnabled = *static_cast<const uint8_t*>(with) != 0; },
                      &dhcp);
}

int CHT_CmdM70_C::Query_SubCommand_Data(unsigned int index, bool /*isLast*/) {
  if (index != 0) return CMD_REPLY_L;
  bool read = false;
  const auto record = Record(kEthernet, read);
  if (!read) return CMD_REPLY_I;
  return SendLine(*this, "M70 A 0 \"" + TextAt(*record, kAddress, kAddressText) + "\" \"" +
                             TextAt(*record, kMask, kAddressText) + "\"");
}

int CHT_CmdM70_C::Write_SubCommand_Data(unsigned int index, const char* value) {
  // "s" fields are exactly their width, without a terminator of their own.
  struct {
    char address[kAddressText];
    char mask[kAddressText];
  } texts{};
  if (index != 0 || Utilities::UTL_TYPE_ParseDefinition(value, "S{s16;s16}", &texts) != 0) return CMD_REPLY_L;
  const std::string address(texts.address, strnlen(texts.address, kAddressText));
  const std::string mask(texts.mask, strnlen(texts.mask, kAddressText));
  // An address the interface cannot take would cut the balance off the network.
  if (!CHT_IsIPv4Address(address) || !CHT_IsIPv4Mask(mask)) return CMD_REPLY_L;
  bool read = false;
  auto record = Record(kEthernet, read);
  if (!read) return CMD_REPLY_I;
  SetTextAt(*record, kAddress, kAddressText, address);
  SetTextAt(*record, kMask, kAddressText, mask);
  if (!Store().Write(kEthernet, *record)) return CMD_REPLY_I;
  const std::pair<const std::string*, const std::string*> both{&address, &mask};
  return ApplyNetwork(
      [](PlatformCore::device::NetworkAdapterIPConfigurations& config, const void* with) {
        const auto* pair = static_cast<const std::pair<const std::string*, const std::string*>*>(with);
        config.ipAddress = *pair->first;
        config.netMask = *pair->second;
      },
      &both);
}

// ---- DAT, TIM ----

int CHT_ClockCommand_C::QueryData() {
  Utilities::SYS_Clock_ST clock{};
  (void)PlatformCore::SYS_TimeManager_C::Instance()->GetActualClock(clock);
  std::string text;
  if (m_date) {
    PUB_DateTimeFormat_C::FormatDateString(text, &clock.date, "%D %B %Y");
  } else {
    PUB_DateTimeFormat_C::FormatTimeString(text, &clock.time, "%H %M %S");
  }
  // The text, then an empty line end: one line on the wire.
  ReplyCommandString((std::string(m_commandName) + " A " + text).c_str());
  ReplyCommandEOL();
  return CMD_REPLY_NONE;
}

int CHT_ClockCommand_C::WriteData() {
  struct {
    uint8_t first;
    uint8_t second;
    uint16_t third;
  } date{};
  struct {
    uint8_t hour;
    uint8_t minute;
    uint8_t second;
  } time{};
  const int parsed = m_date ? Utilities::UTL_TYPE_ParseDefinition(m_parameters, "S{k31 1; k12 1; n2037 2020}", &date)
                            : Utilities::UTL_TYPE_ParseDefinition(m_parameters, "S{k23; k59; k59}", &time);
  if (parsed != 0) return CMD_REPLY_L;
  bool readTime = false;
  bool readNet = false;
  const auto settings = Record(kDateTimeSettings, readTime);
  const auto ethernet = Record(kEthernet, readNet);
  const bool networkTime = readTime && settings->bytes[16] != 0 && settings->bytes[17] != 0;
  if (networkTime && readNet && ethernet->bytes[0] != 0) return CMD_REPLY_I;
  if (m_date) {
    const uint32_t days = date.second == 2 && IsLeapYear(date.third) ? 29u : kDaysOfMonth[date.second - 1];
    if (date.first < 1 || date.first > days) return CMD_REPLY_L;
  }
  BalanceInterface::SystemDateTime_ST dateTime{};
  (void)PlatformCore::SYS_TimeManager_C::Instance()->GetActualClock(dateTime.clock);
  if (m_date) {
    dateTime.clock.date.day = date.first;
    dateTime.clock.date.month = date.second;
    dateTime.clock.date.year = date.third;
  } else {
    dateTime.clock.time.hour = time.hour;
    dateTime.clock.time.minute = time.minute;
    dateTime.clock.time.second = time.second;
  }
  // The setting access sets the clock, logs the change, writes the real-time clock,
  // lets reminders and power saving re-plan and raises the event, in that order.
  return BalanceInterface::IMP_SettingAccess_C::Instance()->SetSystemDateTime(dateTime, true, false) ? CMD_REPLY_A
                                                                                                     : CMD_REPLY_I;
}

// ---- LED ----

int CHT_CmdLED_C::QueryData() {
  bool read = false;
  auto record = Record(kStatusLight, read);
  if (!read) {
    std::memset(record->bytes, 0, 3);
    (void)Store().Write(kStatusLight, *record);
    record = Record(kStatusLight, read);
    if (!read) return CMD_REPLY_L;
  }
  return SendLine(*this, "LED A 0 " + std::to_string(record->bytes[0]) + " " + std::to_string(record->bytes[1]) + " " +
                             std::to_string(record->bytes[2]));
}

int CHT_CmdLED_C::WriteData() {
  struct {
    uint8_t mode;
    uint8_t red;
    uint8_t green;
    uint8_t blue;
  } fields{};
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "S{k1;k255;k255;k0}", &fields) != 0) return CMD_REPLY_L;
  auto* led = PlatformCore::device::DEV_LedDriver_I::Instance();
  if (!led->isThreadStopping()) (void)led->stop();
  if (fields.mode == 1) {
    (void)led->start();  // back to the normal status display
  } else {
    (void)led->SetLedRGBColor(fields.red, fields.green, fields.blue);
  }
  return CMD_REPLY_A;
}

// ---- PWR ----

int CHT_CmdPWR_C::QueryData() { return CMD_REPLY_L; }

int CHT_CmdPWR_C::WriteData() {
  uint16_t value = 0;
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "n1", &value) != 0) return CMD_REPLY_L;
  const int mode = OperatingMode();
  if (MAN_PIVEConnection_C::Instance()->GetPive3Status() == 1 || mode == 1 || mode == 2) return CMD_REPLY_I;
  if (value == 0) {
    SYS_PendingCalls::EnterStandBy(false);
    return CMD_REPLY_A;
  }
  SYS_PendingCalls::ExitStandBy();
  (void)SendLine(*this, "PWR A ");
  return SendLine(*this, "I4 A \"" + Serial() + "\"");
}

// ---- K ----

int CHT_CmdK_C::QueryData() { return OperatingMode() >= 2 ? CMD_REPLY_I : CMD_REPLY_L; }

int CHT_CmdK_C::WriteData() {
  if (OperatingMode() >= 2) return CMD_REPLY_I;
  uint8_t value = 0;
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "k", &value) != 0) return CMD_REPLY_L;
  auto* keys = SYS_KeyControlMngr_C::GetInstance();
  if (!keys->SetMode(value)) return CMD_REPLY_L;
  keys->SetConnection(m_connection.load());
  return CMD_REPLY_A;
}

// ---- D, DW ----

int CHT_CmdD_C::QueryData() { return CMD_REPLY_I; }

int CHT_CmdD_C::WriteData() {
  char text[41] = {};
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "s40", text) != 0) return CMD_REPLY_L;
  auto application = APP_ApplicationManager_C::Instance()->CurrentApplication();
  if ((application && application->IsProcessing()) || SYS_BalanceProcedureMngr_C::Instance()->IsProcedureInProgress())
    return CMD_REPLY_I;
  const size_t length = strnlen(text, 40);
  constexpr size_t kShown = 16;
  const char* shown = length > kShown ? text + (length - kShown) : text;
  BalanceInterface::IMP_SystemStateNotifier_C::Instance()->On_UserMessage(shown);
  return length > kShown ? CMD_REPLY_R : CMD_REPLY_A;
}

int CHT_CmdDW_C::QueryData() {
  BalanceInterface::IMP_SystemStateNotifier_C::Instance()->On_ClearUserMessage();
  return CMD_REPLY_A;
}

int CHT_CmdDW_C::WriteData() { return CMD_REPLY_L; }

// ---- E01 ----

int CHT_CmdE01_C::QueryData() {
  uint32_t detail1 = 0;
  uint32_t detail2 = 0;
  const uint32_t code = UTL_DataOwner_C::Instance()->GetLastErrorCode(detail1, detail2);
  uint32_t number = 0;
  const char* text = nullptr;
  if (CHT_LastErrorText(code, number, text))
    return SendLine(*this, "E01 A " + std::to_string(number) + " \"" + text + "\"");
  return SendLine(*this, "E01 A  -1 " + std::to_string(detail1) + "-" + std::to_string(detail2));
}

int CHT_CmdE01_C::WriteData() { return CMD_REPLY_ES; }

// ---- R01 ----

int CHT_CmdR01_C::QueryData() {
  (void)BalanceInterface::IMP_BalanceAccess_C::Instance()->restartBalance(false);
  return CMD_REPLY_NONE;
}

int CHT_CmdR01_C::WriteData() { return CMD_REPLY_I; }

// ---- @ ----

int CHT_CmdAT_C::QueryData() {
  SYS_PendingCalls::ExitStandBy();
  if (auto application = APP_ApplicationManager_C::Instance()->CurrentApplication()) {
    const auto trigger = SYS_InternalAdjustmentTrigger_C::ExistingTriggerClassPoint();
    if (!trigger) return CMD_REPLY_I;
    trigger->setCancelManual(true);
    application->ExecuteProcessingEvent(static_cast<APP_OperationEvent_E>(2));
  } else {
    SYS_BalanceProcedureMngr_C::Instance()->DoCancel();
  }
  PlatformCore::CMD_CommonCommandMngr_C::Instance()->SetWeightRequest(CMD_REQUEST_NONE, 0, m_connection.load(),
                                                                      CMD_COMMANDSET_KVEL);
  SYS_KeyControlMngr_C::GetInstance()->ResetMode();
  const std::string serial = Serial();
  return SendLine(*this, serial.empty() ? std::string("I4 A") : "I4 A \"" + serial + "\"");
}

int CHT_CmdAT_C::WriteData() { return CMD_REPLY_L; }

}  // namespace BalanceBusiness
