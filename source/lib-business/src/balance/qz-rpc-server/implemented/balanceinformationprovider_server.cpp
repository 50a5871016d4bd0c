/*
 * Collects the balance's identity, usage, user, adjustment and service data from its stores and
 * managers into the records the PC reads, and passes a new date and time the other way. A failed
 * read does not fail the call; the record is still sent, in many places with a default.
 * LastAdjustmentInformation and CurrentServiceStatus are free functions, so notifications and the
 * server's methods give the same values. SetDateTime is the one method here that changes a setting
 * and the one that reports failure.
 */
#include "balance/qz-rpc-server/implemented/balanceinformationprovider_server.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "balance/applications/ADP_StoredResults.h"
#include "balance/system/core/SYS_System.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/system/hardwaremanagement/SYS_ELevelingMngr.h"
#include "balance/system/reminders/SYS_InternalAdjustmentTrigger.h"
#include "balance/system/time/SYS_ClockSource.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "balance/utils/UTL_HistoryRecords.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "common/UTL_Format.h"
#include "common/UTL_Math.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "morvanewrapper/ADP_BalanceInfo.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "morvanewrapper/ADP_WeighingParameter.h"
#include "qz-rpc/srv/RPC_Setup.h"
#include "system/SYS_Debug.h"
#include "time/SYS_TimeManager_C.h"
#include "weighing/WP_WeighingUnit_I.h"

namespace BalanceBusiness::balanceinformationprovider {
namespace {

using PlatformCore::BalanceInformation;
using PlatformCore::BalanceLastAdjustmentInformation;
using PlatformCore::BalanceUsageInformation;
using PlatformCore::BalanceUserInformation;
using PlatformCore::QidlDateTime;
using PlatformCore::ServiceStatus;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_RECD;
using Utilities::SYS_DEBUG_WARN;

constexpr const char* kSrc =
    "source/lib-business/src/balance/qz-rpc-server/implemented/balanceinformationprovider_server";
constexpr const char* kDefaultSerialNumber = "123456789";
constexpr const char* kDefaultBalanceType = "Zelvo";
constexpr const char* kNoTypeDataNumber = "-1.-1.-1.-1.-1";
constexpr uint16_t kGeneralSettings = 60027;
constexpr size_t kUserManagementSwitch = 13;  // byte of 60027
constexpr uint16_t kInternalAdjustmentSettings = 61116;
constexpr size_t kFullyAutomaticAdjustment = 189;  // byte of 61116
constexpr uint16_t kWeighingsIdent = 11020;
constexpr uint16_t kBuiltInWeightMovementsIdent = 11017;
constexpr uint16_t kBacklightTime = 11021;
constexpr uint32_t kExternalAdjustment = 1;
constexpr uint32_t kInternalAdjustment = 2;
// The adjustment results and, below them, the automatic adjustment states are numbers the PC
// receives as they are, so they must not be renumbered.
constexpr uint16_t kNoAdjustment = 0;
constexpr uint16_t kAdjustmentFailed = 1;
constexpr uint16_t kAdjustmentPassed = 2;
constexpr uint16_t kAutomaticRunning = 0;
constexpr uint16_t kAutomaticIdle = 1;
constexpr uint16_t kAutomaticOff = 2;
// Room for the text and its terminating zero. The longest 32-bit number, -2147483648, takes 11
// characters and fits with space to spare.
constexpr size_t kFormatBuffer = 20;

QidlDateTime DateTimeOf(uint16_t year, uint8_t month, uint8_t day) {
  QidlDateTime value;
  value.date.day = day;
  value.date.month = month;
  value.date.year = year;
  return value;
}

// Leaves the target's time alone, so a caller that has a time as well must copy it separately.
void CopyDate(const Utilities::SYS_Date_ST& from, PlatformCore::QidlDate& to) {
  to.day = from.day;
  to.month = from.month;
  to.year = from.year;
}

// The base resolution times the number of base resolutions in the definition range's
// scale interval, with the gram's decimal places less those of that number: the
// balance's readability as text.
std::string ResolutionText() {
  using Units = PlatformCore::WP_WeighingUnit_I;
  const Utilities::WP_UNIT_tTDParams params = Units::GetUnitTDParams();
  // The remainder keeps the index within 0 to 2. A finest step of 0 is caught on the next line,
  // where it would otherwise be a divisor.
  const uint16_t finest = params.steps[Units::GetFinestRangeIndex() % 3];
  double multiple = finest != 0 ? static_cast<double>(params.steps[0]) / finest : 1.0;
  if (!(multiple >= 1.0)) multiple = 1.0;  // a multiple of 0 counts as 1
  // Each factor of ten in the multiple takes one decimal place away. With steps of 10 and 1, a
  // base resolution of 0.0001 and 4 decimals, the multiple is 10, the decimals become 3 and the
  // value written is 0.001.
  int32_t decimals = Units::GetUnitDP(0) - Utilities::UTL_MATH_ilog10(multiple);
  if (decimals < 0) decimals = 0;
  char text[kFormatBuffer] = {};
  (void)Utilities::UTL_FORMAT_Double(text, decimals, sizeof text, Units::GetBaseResolution() * multiple);
  return text;
}

// The capacity truncated toward zero; a value no 32-bit number holds gives its limit.
std::string MaxLoadText() {
  double load = 0;
  (void)ADP_WeighingParameter_I::GetWtRangeMaxLoad(load);
  // The narrowing to float rounds before the truncation, which hides tiny errors of the double:
  // 219.999999999 becomes 220 as a float and prints as 220, where truncating the double would give
  // 219.
  const float capacity = static_cast<float>(load);
  int32_t whole = 0;
  // NaN and infinity skip the conversion and leave 0.
  if (std::isfinite(capacity)) {
    const double truncated = std::trunc(static_cast<double>(capacity));
    // The limits are tested before the cast because converting a double outside the range of
    // int32_t is undefined behaviour in C++.
    if (truncated >= static_cast<double>(std::numeric_limits<int32_t>::max()))
      whole = std::numeric_limits<int32_t>::max();
    else if (truncated <= static_cast<double>(std::numeric_limits<int32_t>::min()))
      whole = std::numeric_limits<int32_t>::min();
    else
      whole = static_cast<int32_t>(truncated);
  }
  char text[kFormatBuffer] = {};
  (void)Utilities::UTL_FORMAT_Long(text, whole, sizeof text);
  return text;
}

}  // namespace

BalanceLastAdjustmentInformation LastAdjustmentInformation() {
  BalanceLastAdjustmentInformation info;
  // These values go out for whatever cannot be read below; a reader cannot distinguish them from
  // real dates.
  info.lastAdjustmentDateTime = DateTimeOf(2020, 1, 1);
  info.lastServiceDateTime = DateTimeOf(2020, 1, 1);
  info.nextServiceDateTime = DateTimeOf(2022, 1, 1);
  info.lastAdjustmentStatus = kNoAdjustment;
  info.automaticAdjustmentStatus = kAutomaticOff;
  // Inverts the lowest bit only: a levelling status of 0 is sent as 1, and 1 as 0.
  info.levelStatus = static_cast<uint8_t>(SYS_ELevelingMngr_C::Instance()->GetLevelingStatus() ^ 1u);

  std::vector<CFG_HistoryUnions_U> newest;
  (void)UTL_HistoryMngr_C::Instance()->GetLatestHistory(newest, CFG_HISTORY_ADJUSTMENT);
  if (!newest.empty()) {
    const CFG_AdjustmentHistory_ST& entry = newest.front().adjustment;
    CopyDate(entry.clock.date, info.lastAdjustmentDateTime.date);
    info.lastAdjustmentDateTime.time.hour = entry.clock.time.hour;
    info.lastAdjustmentDateTime.time.minute = entry.clock.time.minute;
    info.lastAdjustmentDateTime.time.second = entry.clock.time.second;
    info.lastAdjustmentDateTime.time.extra = entry.clock.time.hundredths;
    // Entries of other categories still give their date and time, but the status stays 0, since
    // the result is read for these two categories alone.
    if (entry.category == kExternalAdjustment || entry.category == kInternalAdjustment) {
      int32_t result = 0;
      // The result lies at a byte offset within the raw entry; copying it avoids a misaligned or
      // wrongly typed access. A stored 0 becomes status 2, anything else 1.
      std::memcpy(&result, newest.front().bytes + kAdjustmentHistoryResult, sizeof result);
      info.lastAdjustmentStatus = result == 0 ? kAdjustmentPassed : kAdjustmentFailed;
    }
  }

  Utilities::SYS_Date_ST date{};
  if (ADP_SystemParameter_I::GetLastServiceDate(date)) CopyDate(date, info.lastServiceDateTime.date);
  // Cleared so that nothing of the last service date can be left over in the due date.
  date = {};
  if (ADP_SystemParameter_I::GetNextServiceDueDate(date)) CopyDate(date, info.nextServiceDateTime.date);

  auto settings = std::make_unique<BALTypes>();
  // Cleared first, so a settings byte that the read leaves unwritten counts as switched off.
  std::memset(settings->bytes, 0, sizeof settings->bytes);
  uint32_t length = 0;
  if (UTL_DataOwner_C::Instance()->GetUserDataOrDefault(kInternalAdjustmentSettings, *settings, length) &&
      settings->bytes[kFullyAutomaticAdjustment] != 0) {
    // A trigger that was never made runs no adjustment; asking must not make one.
    SYS_InternalAdjustmentTrigger_C* trigger = SYS_InternalAdjustmentTrigger_C::Existing();
    info.automaticAdjustmentStatus =
        trigger != nullptr && trigger->checkIsInTrigger() ? kAutomaticRunning : kAutomaticIdle;
  }
  return info;
}

ServiceStatus CurrentServiceStatus() {
  Utilities::SYS_Date_ST due{};
  if (!ADP_SystemParameter_I::GetNextServiceDueDate(due)) return PlatformCore::ServiceStatus_NoDueDate;
  Utilities::SYS_Clock_ST now{};
  (void)SYS_ClockSource_C::GetActualClock(now);  // an invalid clock reads as its reset date
  const auto* time = PlatformCore::SYS_TimeManager_C::Instance();
  // Day numbers are compared, so the time of day plays no part and months and years need no
  // separate handling. With equal day numbers, say 100 and 100, the test fails and the service is
  // due.
  return time->DateToDays(&now.date) < time->DateToDays(&due) ? PlatformCore::ServiceStatus_NotDue
                                                              : PlatformCore::ServiceStatus_Due;
}

BalanceInformation Server::GetBalanceInformation() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_RECD, "%s", "[RPC server] GetBalanceInformation()");
  BalanceInformation info;
  if (!ADP_BalanceInfo_I::GetSerialNumber(info.serialNumber)) info.serialNumber = kDefaultSerialNumber;
  if (!ADP_BalanceInfo_I::GetBalanceType(info.balanceType)) info.balanceType = kDefaultBalanceType;
  (void)ADP_BalanceInfo_I::GetSwVersion(info.softwareVersion);
  // Must follow the reads above, because the substitute is built from the type and serial number
  // already settled, defaults included. Type AB/12 with serial number 123456789 gives
  // AB-123456789; a type without a slash is used whole, as find then returns npos.
  if (!ADP_BalanceInfo_I::GetBalanceId(info.balanceId) || info.balanceId.empty())
    info.balanceId = info.balanceType.substr(0, info.balanceType.find('/')) + "-" + info.serialNumber;
  info.resolution = ResolutionText();
  info.maxLoad = MaxLoadText();
  if (!ADP_SystemParameter_I::GetTDNR(info.typeDataNumber)) info.typeDataNumber = kNoTypeDataNumber;
  (void)ADP_SystemParameter_I::GetCellID(info.cellId);
  info.protocolInfo.version = PlatformCore::ProtocolInfo::kVersion;
  info.protocolInfo.revision = PlatformCore::ProtocolInfo::kRevision;
  return info;
}

BalanceUsageInformation Server::GetBalanceUsageInformation() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_RECD, "%s", "[RPC server] GetBalanceUsageInformation()");
  BalanceUsageInformation usage;
  PlatformCore::RPCSetup* link = PlatformCore::RPCSetup::Instance();
  // Each call may wait the module link's whole response time-out on the thread that
  // serves every host channel: a module that did not answer one is not asked again.
  if (link->IsRegistered()) {
    PlatformCore::weighingvuko::Proxy& module = link->GetWeighingVukoProxy();
    // The calls write into locals and each value is copied only after its call succeeded, so a
    // failed call cannot put a half-made value in the record. If the load call fails, the hours
    // are kept and the load, weighings and movements are 0.
    unsigned int hours = 0;
    double load = 0;
    unsigned int weighings = 0;
    unsigned int movements = 0;
    if (module.GetTotalOperatingHours(hours).Success()) {
      usage.totalOperatingHours = hours;
      if (module.GetTotalLoadweighed(load).Success()) {
        usage.totalLoadWeighed = load;
        if (module.GetSolvaneParamValue(kWeighingsIdent, weighings).Success()) {
          usage.weighingTotalNumber = weighings;
          if (module.GetSolvaneParamValue(kBuiltInWeightMovementsIdent, movements).Success())
            usage.buildinWeightMovementsTotalNumber = movements;
        }
      }
    }
  }
  // Comes from the balance's own memory, so it is asked for even when the module link is down.
  uint32_t backlight = 0;
  if (PlatformCore::DEV_NVMemoryStorage_I::ReadNVSystemData(kBacklightTime, &backlight, 0, "m99999999") == 0)
    usage.backlightOperatingTotalTime = backlight;
  return usage;
}

BalanceUserInformation Server::GetBalanceUserInformation() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_RECD, "%s", "[RPC server] GetBalanceUserInformation()");
  BalanceUserInformation user;
  // Sent whenever user management is off or its setting cannot be read, so the PC gets no name
  // that the flag does not back.
  user.userName = "---";
  BalanceInterface::UI_SettingAccess_I* settings =
      BalanceInterface::UI_InterfaceProvider_C::Instance()->GetSettingAccessIface();
  auto general = std::make_unique<BALTypes>();
  std::memset(general->bytes, 0, sizeof general->bytes);
  if (settings != nullptr && settings->GetUserSettingData(kGeneralSettings, *general) == 1 &&
      general->bytes[kUserManagementSwitch] != 0) {
    user.userManagementActive = true;
    user.userName = SYS_System_C::GetCurrentUserName();
  }
  return user;
}

BalanceLastAdjustmentInformation Server::GetBalanceLastAdjustmentInformation() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_RECD, "%s", "[RPC server] GetBalanceLastAdjustmentInformation()");
  return LastAdjustmentInformation();
}

bool Server::SetDateTime(const QidlDateTime& dateTime) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_RECD, "%s", "[RPC server] SetDateTimeInType()");
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_RECD, "QTV(Network) set date time: %d-%d-%d %d:%d:%d",
                    static_cast<int>(dateTime.date.year), static_cast<int>(dateTime.date.month),
                    static_cast<int>(dateTime.date.day), static_cast<int>(dateTime.time.hour),
                    static_cast<int>(dateTime.time.minute), static_cast<int>(dateTime.time.second));
  Utilities::SYS_Clock_ST clock{};
  clock.date.day = dateTime.date.day;
  clock.date.month = dateTime.date.month;
  clock.date.year = dateTime.date.year;
  clock.time.hour = dateTime.time.hour;
  clock.time.minute = dateTime.time.minute;
  clock.time.second = dateTime.time.second;
  // The field extra carries hundredths of a second here, the counterpart of its use in
  // LastAdjustmentInformation.
  clock.time.hundredths = dateTime.time.extra;
  // The clock stamps activity-log, adjustment and due-date records: the PC's value
  // must be one.
  if (!PlatformCore::SYS_TimeManager_C::Instance()->IsValidClock(clock)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "%s", "QTV(Network) set date time refused: not a valid clock.");
    return false;
  }
  BalanceInterface::UI_SettingAccess_I* settings =
      BalanceInterface::UI_InterfaceProvider_C::Instance()->GetSettingAccessIface();
  BalanceInterface::SystemDateTime_ST record{};
  if (settings == nullptr || !settings->GetSystemDateTime(record)) {
    // Exact texts, spelling included.
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "%s", "Get system date tiam fail.");
    return false;
  }
  // The stored record is read first and only its clock replaced, so whatever else it holds goes
  // back as it was read.
  record.clock = clock;
  if (!settings->SetSystemDateTime(record, true, true)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "%s", "Set system date tiam fail.");
    return false;
  }
  return true;
}

unsigned int Server::GetServiceInterval() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_RECD, "%s", "[RPC server] GetServiceInterval()");
  // Starts at 0 because the result of the read is ignored.
  uint16_t interval = 0;
  (void)ADP_SystemParameter_I::GetServiceInterval(interval);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "[RPC server] ServiceInterval: %d", static_cast<int>(interval));
  return interval;
}

ServiceStatus Server::GetServiceStatus() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_RECD, "%s", "[RPC server] GetServiceStatus()");
  return CurrentServiceStatus();
}

}  // namespace BalanceBusiness::balanceinformationprovider
