/*
 * Gives callers one object through which settings, identity texts, histories and device controls
 * are read and changed. Most methods forward to the singleton that owns the data and adapt types,
 * result codes or buffers; the object itself keeps little more than its background tasks, the
 * default pairing code and the user language. Texts for C buffers go through TextInto, which
 * checks the size, and settings records come from the data owner as raw bytes that are read at
 * fixed offsets. The clock may be set in a task of its own, and a later start or wait first
 * collects the earlier one.
 */
#include "balanceinterface/IMP_SettingAccess.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <memory>
#include <string>

#include "balance/applications/applicationbase/APP_ApplicationManager.h"
#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "balance/publish/PUB_DateTimeFormat.h"
#include "balance/publish/PUB_PublishManage.h"
#include "balance/system/core/SYS_BusinessPorts.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/core/SYS_System.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/system/device/SYS_DeviceManager.h"
#include "balance/system/hardwaremanagement/SYS_ELevelingMngr.h"
#include "balance/system/hardwaremanagement/SYS_PeripheralMngr.h"
#include "balance/system/reminders/SYS_ReminderScheduler.h"
#include "balance/system/time/SYS_NetworkTime.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "balance/utils/UTL_HistoryRecords.h"
#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "balanceinterface/IMP_UpdateSubmodule.h"
#include "device/network/linux/DEV_NetworkOperationLinux.h"
#include "device/peripheral/linux/DEV_BuzzerDriverLinux.h"
#include "device/peripheral/linux/DEV_CoolingDriver.h"
#include "device/peripheral/linux/DEV_LedDriverLinux.h"
#include "device/peripheral/linux/DEV_TouchInformations_I.h"
#include "morvanewrapper/ADP_BalanceInfo.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "morvanewrapper/ADP_WeighingParameter.h"
#include "morvanewrapper/ADP_WeighingRecord.h"
#include "system/SYS_Debug.h"
#include "system/SYS_Path.h"
#include "time/SYS_TimeManager_C.h"
#include "util/UTL_Olgorithm.h"
#include "utilities/PLX_BalanceStateMngr_C.h"
#include "utilities/PLX_Process_C.h"
#include "weighing/WP_DataParameterMngr_C.h"
#include "weighing/WP_WeighingUnit_I.h"

namespace BalanceInterface {
using BalanceBusiness::ADP_BalanceInfo_I;
using BalanceBusiness::ADP_SystemParameter_I;
using BalanceBusiness::ADP_WeighingParameter_I;
using BalanceBusiness::BALTypes;
using BalanceBusiness::UTL_DataOwner_C;
using BalanceBusiness::UTL_HistoryMngr_C;
using PlatformCore::device::DEV_BuzzerDriver_I;
using PlatformCore::device::DEV_CoolingDriver_C;
using PlatformCore::device::DEV_LedDriver_I;
namespace Record = BalanceBusiness::ADP_Record;

namespace {
constexpr const char* kSrc = "source/lib-business/src/balanceinterface/IMP_SettingAccess";

// The uint16_t constants from here on are record ids of the user-data store; the size_t ones are
// byte offsets inside the record named above them. An offset is meaningless with another record.
constexpr uint16_t kDateTimeSettings = 60023;
constexpr uint16_t kGeneralSettings = 60027;
constexpr size_t kCommunicationActive = 12;
constexpr uint16_t kPublishSettings = 60241;
constexpr size_t kContinuousModeStart = 1;
// Read as a 32-bit integer that must equal 1, whereas kContinuousModeStart is a single byte where
// anything but zero counts as set.
constexpr size_t kContinuousModeAllowed = 36;
constexpr uint16_t kHostServices = 50110;
constexpr size_t kTrovanelleEnabled = 572;
constexpr size_t kTrovanelleInterface = 576;
// While set, the application's results do not count as publishable to the PC software.
constexpr size_t kNoPcPublishing = 143;

constexpr BalanceEvent_E kEventDateTimeChanged = 127;
constexpr BalanceEvent_E kEventPairingFailed = 75;
constexpr BalanceEvent_E kEventPairingDone = 76;
constexpr int kPairingAttempts = 3;
// The business number of the entry "no unit", which GetSelectableWeightUnits lists first and with
// an empty text.
constexpr uint32_t kBusinessNoUnit = 25;

// Copies the bytes instead of casting the pointer, so an offset that is not aligned for T is fine.
// The range is not checked: offset plus the size of T must stay inside record.bytes.
template <typename T>
T ReadAt(const BALTypes& record, size_t offset) {
  T value{};
  std::memcpy(&value, record.bytes + offset, sizeof value);
  return value;
}

// One stored record, or nullptr when the store cannot give it.
std::unique_ptr<BALTypes> ReadRecord(uint16_t id) {
  auto record = std::make_unique<BALTypes>();
  uint32_t len = 0;
  // The call falls back to the item's default, so nullptr means that neither a stored value nor a
  // default was available. The length it reports is not used.
  if (!UTL_DataOwner_C::Instance()->GetUserDataOrDefault(id, *record, len)) return nullptr;
  return record;
}

// Copies text with its terminator when it fits; false otherwise, buffer untouched.
bool CopyOut(const std::string& text, char* buffer, size_t size) {
  // The size counts the terminator: "ABC" needs 4 bytes and is refused with 3. A size of 0 refuses
  // even an empty text, since 0 + 1 is greater than 0.
  if (buffer == nullptr || text.size() + 1 > size) return false;
  std::memcpy(buffer, text.c_str(), text.size() + 1);
  return true;
}

// A getter's text into the caller's buffer; false when the getter fails or it does not fit.
template <typename Getter>
bool TextInto(char* buffer, size_t size, Getter&& get) {
  // Tested before the getter runs, so a null buffer costs no lookup. The text is fetched into a
  // local string first, which leaves the caller's buffer as it was when the getter fails.
  if (buffer == nullptr) return false;
  std::string text;
  if (!get(text)) return false;
  return CopyOut(text, buffer, size);
}

// The type is to be used after a true answer; the callers here test the result before they look at
// it.
bool ApplicationRunning(uint32_t& type) { return BalanceBusiness::SYS_BusinessPorts::RunningApplication(type); }

// The settings record of an application whose byte 143 governs PC-software publishing.
uint16_t NoPcPublishingRecord(uint32_t type) {
  switch (type) {
    case BalanceBusiness::APP_TYPE_CHECK_WEIGHING:
      return 61100;
    case BalanceBusiness::APP_TYPE_DYNAMIC_WEIGHING:
      return 61107;
    case BalanceBusiness::APP_TYPE_DENSITY:
      return 61109;
    case BalanceBusiness::APP_TYPE_BACK_WEIGHING:
      return 61111;
    default:
      return 0;
  }
}

bool PcPublishingAllowedBy(uint32_t type) {
  const uint16_t id = NoPcPublishingRecord(type);
  if (id == 0) return false;
  auto record = ReadRecord(id);
  // The byte is a prohibition, so zero means allowed. A record that cannot be read counts as not
  // allowed.
  return record != nullptr && record->bytes[kNoPcPublishing] == 0;
}

struct Trovanelle {
  bool enabled{false};
  // -1 stands for an unknown interface: the publishing checks compare with 2, so an unreadable
  // record cannot pass them.
  int32_t interfaceType{-1};
};

Trovanelle TrovanelleService() {
  auto record = ReadRecord(kHostServices);
  if (record == nullptr) return {};
  return {record->bytes[kTrovanelleEnabled] != 0, ReadAt<int32_t>(*record, kTrovanelleInterface)};
}

void Raise(BalanceEvent_E event) { IMP_BalanceEventNotifier_C::Instance()->OnBalanceEvent(event); }
}  // namespace

IMP_SettingAccess_C* IMP_SettingAccess_C::Instance() {
  // Built on the first call, which C++ makes safe when several threads arrive together, and
  // destroyed at program end. The pointer is never null and must not be deleted.
  static IMP_SettingAccess_C instance;
  return &instance;
}

// Joins the file-server task and leaves a running date-time task alone; that one is waited for in
// the destructor or through WaitForDateTimeTask.
void IMP_SettingAccess_C::Release() { Instance()->JoinFileServerTask(); }

IMP_SettingAccess_C::~IMP_SettingAccess_C() {
  JoinFileServerTask();
  std::lock_guard<std::mutex> lock(m_dateTimeMutex);
  // The task works on this object, so it has to end while the members still exist. wait() is used
  // rather than get() because it does not rethrow an exception of the task, which must not leave a
  // destructor.
  if (m_dateTimeTask.valid()) m_dateTimeTask.wait();
}

// Date, time and the clock.

bool IMP_SettingAccess_C::FormatDateToString(std::string& out, const Utilities::SYS_Date_ST& date,
                                             DateFormat_E format) {
  // The cast carries the number over unchanged, so DateFormat_E and BAL_DateFormat_E must give the
  // same number to the same format. The same holds for the time formats below.
  const auto wanted = static_cast<BalanceBusiness::BAL_DateFormat_E>(format);
  BalanceBusiness::PUB_DateTimeFormat_C::FormatDateToString(out, date, wanted);
  return true;
}

bool IMP_SettingAccess_C::FormatTimeToString(std::string& out, const Utilities::SYS_Time_ST& time, TimeFormat_E format,
                                             bool flag) {
  const auto wanted = static_cast<BalanceBusiness::BAL_TimeFormat_E>(format);
  BalanceBusiness::PUB_DateTimeFormat_C::FormatTimeToString(out, time, wanted, flag);
  return true;
}

// Ignores the user's time format and uses the fixed 24-hour one, for callers whose text must not
// change with the settings.
bool IMP_SettingAccess_C::FormatFullTimeString(std::string& out, const Utilities::SYS_Time_ST& time) {
  return FormatTimeToString(out, time, static_cast<TimeFormat_E>(BalanceBusiness::BAL_TIME_24H_BLANK), false);
}

bool IMP_SettingAccess_C::GetSystemDateTime(SystemDateTime_ST& dateTime) {
  auto record = std::make_unique<BALTypes>();
  (void)GetUserSettingData(kDateTimeSettings, *record);  // the store answers its defaults when unread
  // The record holds the date format in the two bytes at offset 0 and the time format in those at
  // offset 4. The result is true in any case, so it does not tell whether the record or the clock
  // could be read.
  dateTime.dateFormat = static_cast<DateFormat_E>(ReadAt<uint16_t>(*record, 0));
  dateTime.timeFormat = static_cast<TimeFormat_E>(ReadAt<uint16_t>(*record, 4));
  (void)PlatformCore::SYS_TimeManager_C::Instance()->GetActualClock(dateTime.clock);
  return true;
}

bool IMP_SettingAccess_C::UpdateDateTimeSettings(const BalanceBusiness::BALTypes& record) {
  // Hands the record's bytes to the network time without storing them; saving the record is a
  // separate call to SetUserSettingData.
  BalanceBusiness::SYS_NetworkTime_C::Instance()->updateDateTimeSettings(record.bytes);
  return true;
}

// Without async the result is that of setting the clock. With async it says merely that the task
// was started, and the outcome comes from WaitForDateTimeTask.
bool IMP_SettingAccess_C::SetSystemDateTime(const SystemDateTime_ST& dateTime, bool record, bool async) {
  if (!async) return setSysDateTimeProc(dateTime, record);
  // Held while an earlier task is collected, so two starts cannot overlap and the clock is set in
  // the order of the calls. A second start therefore blocks until the first task has finished.
  // Code that runs inside the task, including a direct reaction to its event, must not start or
  // await another one here: it would wait for itself.
  std::lock_guard<std::mutex> lock(m_dateTimeMutex);
  (void)TakeDateTimeTaskLocked();  // its outcome was logged where it happened
  try {
    // The launch policy forces a thread; a deferred task would not set the clock before somebody
    // asked for its result. The date and the flag are captured by value because the caller's
    // objects may be gone by the time the task runs.
    m_dateTimeTask = std::async(std::launch::async, [this, dateTime, record] {
      // Exceptions are turned into a log line and false at this point, so the cause is logged even
      // if nobody waits for the task.
      try {
        return setSysDateTimeProc(dateTime, record);
      } catch (const std::exception& e) {
        Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "set date time failed: %s", e.what());
      } catch (...) {
        Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "set date time failed");
      }
      return false;
    });
  } catch (const std::system_error& e) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "no thread for the date time: %s",
                                 e.what());
    return false;
  }
  return true;
}

// Blocks until the pending task ends and uses up its result: after a failed setting the first call
// answers false and a second one true, because nothing is pending any more.
bool IMP_SettingAccess_C::WaitForDateTimeTask() {
  std::lock_guard<std::mutex> lock(m_dateTimeMutex);
  return TakeDateTimeTaskLocked();
}

// The caller must hold m_dateTimeMutex, since the future is tested and emptied in two steps.
bool IMP_SettingAccess_C::TakeDateTimeTaskLocked() {
  // No pending task counts as success, which covers the first start as well as a wait without one.
  if (!m_dateTimeTask.valid()) return true;
  try {
    return m_dateTimeTask.get();  // get() leaves the future empty
  } catch (const std::exception& e) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "set date time failed: %s", e.what());
  }
  return false;
}

// Runs either on the caller's thread or in the task and takes no lock of this class. The system
// clock comes first, and when it refuses the new time nothing else is changed, logged or
// announced.
bool IMP_SettingAccess_C::setSysDateTimeProc(const SystemDateTime_ST& dateTime, bool record) {
  auto* time = PlatformCore::SYS_TimeManager_C::Instance();
  // Read before the clock is set, because afterwards the old time could no longer be obtained for
  // the activity log.
  Utilities::SYS_Clock_ST before{};
  (void)time->GetActualClock(before);
  Utilities::SYS_Clock_ST utc{};
  // The caller's clock is converted once; the system clock and the hardware clock both get the
  // converted value, while the log keeps the one the caller passed.
  time->ConvertSYSToGTMClock(dateTime.clock, utc);
  if (!time->SetActualClockToSys(utc)) return false;
  if (record) {
    // The entry carries both clocks as raw bytes, so oldValue and newValue must each be at least
    // as large as SYS_Clock_ST. A log entry that cannot be stored does not undo the change or
    // alter the result.
    auto entry = std::make_unique<BalanceBusiness::CFG_Activitylog_ST>();
    entry->type = 4;
    entry->action = 3;
    std::memcpy(entry->oldValue, &before, sizeof before);
    std::memcpy(entry->newValue, &dateTime.clock, sizeof dateTime.clock);
    (void)UTL_HistoryMngr_C::Instance()->StoreActivityLog(*entry);
  }
  ADP_SystemParameter_I::setActualClockToRTC(utc);
  // The dependants follow after both clocks are set, since they have to work with the new time.
  // The event goes out last, so its observers find the reminders and the power-save mode already
  // updated.
  BalanceBusiness::SYS_ReminderScheduler_C::Instance()->HandleDateTimeChange();
  BalanceBusiness::SYS_PendingCalls::UpdatePowerSaveMode();
  Raise(kEventDateTimeChanged);
  return true;
}

// Identity and versions.

bool IMP_SettingAccess_C::GetSwVersion(char* buffer, unsigned char size) {
  // A buffer below the fixed minimum is refused even if the present version would fit, so a
  // caller's mistake shows at once and not with the first longer version.
  if (buffer == nullptr || size < kSwVersionSize) return false;
  return TextInto(buffer, size, [](std::string& text) { return ADP_BalanceInfo_I::GetSwVersion(text); });
}

// An id of 24 characters needs 25 bytes with its terminator.
bool IMP_SettingAccess_C::GetBalanceId(char* buffer, unsigned char size) {
  if (buffer == nullptr || size < kBalanceIdSize) return false;
  return TextInto(buffer, size, [](std::string& text) { return ADP_BalanceInfo_I::GetBalanceId(text); });
}

bool IMP_SettingAccess_C::SetBalanceId(const char* id) {
  // strnlen stops after kBalanceIdSize characters, so a text without a terminator is not read
  // beyond that. The longest id accepted has kBalanceIdSize - 1 characters, which leaves room for
  // the terminator in GetBalanceId.
  if (id == nullptr || strnlen(id, kBalanceIdSize) >= kBalanceIdSize) return false;
  return ADP_BalanceInfo_I::SetBalanceId(id);
}

// The real size is passed on to CopyOut; a text that does not fit gives false and not a shortened
// copy. The sized getters below work in the same way.
bool IMP_SettingAccess_C::GetBalanceType(char* buffer, size_t size) {
  return TextInto(buffer, size, [](std::string& text) { return ADP_BalanceInfo_I::GetBalanceType(text); });
}
// Without a size the caller vouches for a buffer of at least kBalanceTypeSize bytes. The other
// one-argument getters below make the same demand with their own constants.
bool IMP_SettingAccess_C::GetBalanceType(char* buffer) { return GetBalanceType(buffer, kBalanceTypeSize); }

bool IMP_SettingAccess_C::GetCellId(char* buffer, size_t size) {
  return TextInto(buffer, size, [](std::string& text) { return ADP_SystemParameter_I::GetCellID(text); });
}
bool IMP_SettingAccess_C::GetCellId(char* buffer) { return GetCellId(buffer, kCellIdSize); }

bool IMP_SettingAccess_C::GetLoadCellVersion(char* buffer, size_t size) {
  return TextInto(buffer, size, [](std::string& text) { return ADP_BalanceInfo_I::GetLoadCellSWVersion(text, false); });
}
bool IMP_SettingAccess_C::GetLoadCellVersion(char* buffer) { return GetLoadCellVersion(buffer, kLoadCellVersionSize); }

bool IMP_SettingAccess_C::GetLevelingVersion(char* buffer, size_t size) {
  return TextInto(buffer, size, [](std::string& text) { return ADP_BalanceInfo_I::GetLevelingSWVersion(text, false); });
}
bool IMP_SettingAccess_C::GetLevelingVersion(char* buffer) { return GetLevelingVersion(buffer, kLevelingVersionSize); }

bool IMP_SettingAccess_C::GetCellType(char* buffer, size_t size) {
  return TextInto(buffer, size, [](std::string& text) { return ADP_SystemParameter_I::GetCellType(text); });
}
bool IMP_SettingAccess_C::GetCellType(char* buffer) { return GetCellType(buffer, kCellTypeSize); }

bool IMP_SettingAccess_C::GetSerialNumber(char* buffer, size_t size) {
  return TextInto(buffer, size, [](std::string& text) { return ADP_BalanceInfo_I::GetSerialNumber(text); });
}
bool IMP_SettingAccess_C::GetSerialNumber(char* buffer) { return GetSerialNumber(buffer, kSerialNumberSize); }

bool IMP_SettingAccess_C::GetTDNR(char* buffer, size_t size) {
  return TextInto(buffer, size, [](std::string& text) { return ADP_SystemParameter_I::GetTDNR(text); });
}
bool IMP_SettingAccess_C::GetTDNR(char* buffer) { return GetTDNR(buffer, kTDNRSize); }

bool IMP_SettingAccess_C::GetSwIndexNum(char* buffer, unsigned char size) {
  // The minimum is the one of GetSwVersion, so a buffer of the same size serves both.
  if (buffer == nullptr || size < kSwVersionSize) return false;
  return TextInto(buffer, size, [](std::string& text) { return ADP_BalanceInfo_I::GetSwIndexNum(text); });
}

bool IMP_SettingAccess_C::getNetworkMacAddr(std::string& mac) {
  PlatformCore::device::DEV_NetworkOperation_C::Instance()->GetNetworkMacAddr(mac);
  // True whatever the network layer found; the result says nothing about whether an address was
  // obtained.
  return true;
}

bool IMP_SettingAccess_C::GetReliablityPartitionVersion(std::string& version) {
  return SecurityCore::UTL_Olgorithm_I::GetVersion(version);
}

// Recall values of the store.

BalanceBusiness::APP_RecallValue_ST IMP_SettingAccess_C::GetRecallData() {
  // Returned by value, so the caller works on its own copy and changes to it do not reach the
  // store.
  return UTL_DataOwner_C::Instance()->GetRecallValue();
}

bool IMP_SettingAccess_C::SetRecallDataFor2ndDisplay(BalanceBusiness::APP_RecallWeight_ST& data) {
  UTL_DataOwner_C::Instance()->SetRecallDataFor2ndDisplay(data);
  return true;
}

bool IMP_SettingAccess_C::SetInRecallFor2ndDisplay(bool inRecall) {
  UTL_DataOwner_C::Instance()->SetRecallWeightFor2ndDisplay(inRecall);
  return true;
}

// Units, applications and adjustments the settings may offer.

bool IMP_SettingAccess_C::GetSelectableWeightUnits(std::vector<WeightUnits_ST>& units,
                                                   Utilities::WP_UNIT_tUnitSelection selection) {
  using Units = PlatformCore::WP_WeighingUnit_I;
  // Emptied first, so a selection that is not offered ends with an empty list and true. An empty
  // list here is an answer and not a failure.
  units.clear();
  const bool first = selection == 2;
  // Selection 2 asks for the first menu unit and 3 for the second; other selections have no menu
  // and take the early return.
  if (!(first ? ADP_SystemParameter_I::IsMenuUnit1Selectable()
              : selection == 3 && ADP_SystemParameter_I::IsMenuUnit2Selectable()))
    return true;
  units.push_back({kBusinessNoUnit, ""});
  // The record's unit and the valid units are platform numbers.
  auto append = [&units](uint32_t platform) {
    uint32_t business = 0;
    uint32_t resolved = 0;  // the definition unit becomes the unit it stands for
    // The number goes from platform to business and back, and the text is taken for the resolved
    // platform number. A unit that fails either conversion is left out without ending the list.
    if (!ADP_WeighingParameter_I::ToBusinessUnit(platform, business) ||
        !ADP_WeighingParameter_I::ToPlatformUnit(business, resolved))
      return;
    units.push_back({business, Units::GetUnitText(resolved)});
  };
  const int16_t recordUnit = Record::Read<int16_t>(first ? Record::kUnit1Default : Record::kUnit2Default);
  // A negative value means that the record names no unit. It is filtered here because the cast to
  // unsigned would turn -1 into 4294967295.
  if (recordUnit >= 0) append(static_cast<uint32_t>(recordUnit));
  // The valid units follow in ascending platform number, 0 to 21 inclusive, after "no unit" and
  // the record's own unit.
  for (uint32_t unit = 0; unit <= 21; ++unit)
    if (Units::IsUnitValid(selection, unit)) append(unit);
  return true;
}

bool IMP_SettingAccess_C::GetSelectableApplications(std::vector<AppType>& applications) {
  using namespace BalanceBusiness;
  // The order in which the settings list them.
  static constexpr AppType kOrder[] = {
      APP_TYPE_WEIGHING,         APP_TYPE_PIECE_COUNTING, APP_TYPE_CHECK_WEIGHING,
      APP_TYPE_DYNAMIC_WEIGHING, APP_TYPE_FORMULATION,    APP_TYPE_TOTALING,
      APP_TYPE_BACK_WEIGHING,    APP_TYPE_DENSITY,        APP_TYPE_DIFFERENTIAL_WEIGHING};
  applications.clear();
  XP0322 selectable{};
  // When the mask cannot be read, the list still holds plain weighing, so a caller that ignores
  // the false result has one entry to offer.
  if (!ADP_SystemParameter_I::GetAllSelectableApplication(selectable)) {
    applications.push_back(APP_TYPE_WEIGHING);
    return false;
  }
  // Bit n of the mask belongs to the application type with number n: for a type numbered 3 the
  // mask is shifted right by 3 and its lowest bit tested, so a mask of 8 lists that type alone.
  // The list follows kOrder and not the bit numbers.
  for (AppType type : kOrder)
    if ((selectable.mask >> type) & 1u) applications.push_back(type);
  return true;
}

// Appends to the caller's list, internal before external adjustment, and leaves what the list
// already holds in place.
bool IMP_SettingAccess_C::GetSelectableAdjustments(std::vector<AppType>& adjustments) {
  if (ADP_SystemParameter_I::IsInternalAdjustmentSelectable())
    adjustments.push_back(BalanceBusiness::APP_TYPE_INTERNAL_ADJUSTMENT);
  if (ADP_SystemParameter_I::IsExternalAdjustmentSelectable())
    adjustments.push_back(BalanceBusiness::APP_TYPE_EXTERNAL_ADJUSTMENT);
  return true;
}

// The automatic internal adjustment (KORB).

bool IMP_SettingAccess_C::GetKorbIsPermissible() { return ADP_SystemParameter_I::IsKorbPermissible(); }
bool IMP_SettingAccess_C::GetKorbIsTemperatureOn() { return ADP_SystemParameter_I::IsKorbTemperatureOnOff(); }
bool IMP_SettingAccess_C::GetKorbIsPowerOn() { return ADP_SystemParameter_I::IsKorbPowerOnActive(); }
bool IMP_SettingAccess_C::GetKorbIsStatusActive() { return ADP_SystemParameter_I::IsKorbStatus(); }
bool IMP_SettingAccess_C::GetKorbIsTimeAdjustable() { return ADP_SystemParameter_I::IsKorbTimeAdjustable(); }

bool IMP_SettingAccess_C::GetPowerOnKorbIsEnable() {
  // Both values are needed: a series count of 3 with 0 hours still answers false.
  return Record::Read<uint16_t>(Record::kKorbSeriesCount) != 0 && Record::Read<uint16_t>(Record::kKorbSeriesHours) != 0;
}

// Exactly 0 means switched off, so the comparison needs no tolerance; any other value enables it.
bool IMP_SettingAccess_C::GetTemperKorbIsEnable() { return Record::Read<float>(Record::kKorbTemperature) != 0.0f; }

// The user-data store; sizes are not passed on.

// 1 when value holds the item, stored or its default: the screens take 0 for an item
// that cannot be read, and an item still on its default is readable.
int IMP_SettingAccess_C::GetUserSettingData(unsigned short id, BalanceBusiness::BALTypes& value) {
  uint32_t len = 0;
  return UTL_DataOwner_C::Instance()->GetUserDataOrDefault(id, value, len) ? 1 : 0;
}
int IMP_SettingAccess_C::SetUserSettingData(unsigned short id, BalanceBusiness::BALTypes* value) {
  // The store's result code is passed on unchanged. setContinusModeStart relies on 1 meaning that
  // the record was written.
  return UTL_DataOwner_C::Instance()->SetUserData(id, value);
}
int IMP_SettingAccess_C::GetUserDefaultData(unsigned short id, BalanceBusiness::BALTypes* value) {
  // Asks the storage manager directly for the default, past the data owner that serves the other
  // calls of this group.
  return BalanceBusiness::SYS_MemStorageMngr_C::GetDefaultNVUserData(id, value);
}
int IMP_SettingAccess_C::GetSettingDataByOffset(unsigned short id, BalanceBusiness::BALArrayTypes* entries,
                                                unsigned short offset, unsigned short count) {
  uint32_t len = 0;
  // The length the store reports is dropped, so the caller has the result code alone. Note the
  // order of the arguments: the store takes the length before offset and count.
  return UTL_DataOwner_C::Instance()->GetUserDataByOffset(id, entries, len, offset, count);
}
int IMP_SettingAccess_C::AddArraySettingData(unsigned short id, BalanceBusiness::BALArrayTypes* entry) {
  return UTL_DataOwner_C::Instance()->AddArrayUserData(id, entry);
}
int IMP_SettingAccess_C::DelArraySettingData(unsigned short id, unsigned char index) {
  // The index is a single byte, here and in the update call, so entries beyond 255 cannot be
  // addressed.
  return UTL_DataOwner_C::Instance()->DelArrayUserData(id, index);
}
int IMP_SettingAccess_C::UpdateArraySettingData(unsigned short id, unsigned char index,
                                                BalanceBusiness::BALArrayTypes* entry) {
  return UTL_DataOwner_C::Instance()->UpdateArrayUserData(id, index, entry);
}
unsigned short IMP_SettingAccess_C::GetParameterStoredCount(unsigned short id) {
  return BalanceBusiness::SYS_MemStorageMngr_C::Instance()->GetParameterStoredCount(id);
}

// Weighing parameters.

bool IMP_SettingAccess_C::GetSelectableWeightResolutions(std::vector<unsigned short>& resolutions) {
  return ADP_WeighingParameter_I::GetSelectableWeightResolutions(resolutions);
}

uint16_t IMP_SettingAccess_C::GetValueReleaseMask() {
  // The record holds 32 bits and callers get the lower 16: 0x00010003 comes out as 3.
  // GetEnvironmentMask cuts its value in the same way.
  return static_cast<uint16_t>(Record::Read<uint32_t>(Record::kValueReleaseMask));
}

uint32_t IMP_SettingAccess_C::GetWeighingModeMask() { return Record::Read<uint16_t>(Record::kWeighingModeMask); }

uint16_t IMP_SettingAccess_C::GetEnvironmentMask() {
  return static_cast<uint16_t>(Record::Read<uint32_t>(Record::kEnvironmentMask));
}

bool IMP_SettingAccess_C::getPresetTareRange(double& low, double& high) {
  // Validity is tested on the lower limit alone, which stands for the pair. Without it the range
  // is 0 to 0 and the result still true, so a caller recognises a missing range by its limits.
  if (!PlatformCore::WP_DataParameterMngr_C::IsParameterValid(Record::kPresetTareLow.ident)) {
    low = 0;
    high = 0;
    return true;
  }
  low = Record::Read<float>(Record::kPresetTareLow);
  high = Record::Read<float>(Record::kPresetTareHigh);
  return true;
}

int IMP_SettingAccess_C::getApprovalRestrictionsBehavior(unsigned short& behavior) {
  uint16_t value = 0;
  // The return value is the storage status, where 0 means success, so it must not be read as a
  // boolean. On any other status behavior is 0 and not a partly read value.
  const uint16_t status =
      BalanceBusiness::SYS_MemStorageMngr_C::Instance()->ReadNVSystemData(378, &value, sizeof value, nullptr);
  behavior = status == 0 ? value : 0;
  return status;
}

bool IMP_SettingAccess_C::IsAutoZeroSwitchable() { return ADP_WeighingParameter_I::IsAutoZeroMenuEnabled(); }
double IMP_SettingAccess_C::GetD(unsigned short range) { return ADP_SystemParameter_I::GetD(range); }
unsigned short IMP_SettingAccess_C::GetCurrentReadbility() {
  return PlatformCore::WP_WeighingUnit_I::GetUserStepFactor();
}
unsigned short IMP_SettingAccess_C::GetBalanceDecimalPlaces() {
  return static_cast<unsigned short>(ADP_SystemParameter_I::GetBalanceDecimalPlaces());
}

bool IMP_SettingAccess_C::IncreaseServiceCounter() {
  // Added as unsigned, so the sum cannot wrap in 16 bits before the limit is tested.
  unsigned next = ADP_WeighingParameter_I::GetServiceCounter() + 1u;
  // The counter has four digits: 9998 becomes 9999, and 9999 becomes 0. A stored value above the
  // limit also restarts at 0.
  if (next > 9999) next = 0;
  return ADP_WeighingParameter_I::SetServiceCounterData(static_cast<uint16_t>(next));
}

// Histories.

unsigned short IMP_SettingAccess_C::GetHistoryNumber(HistoryKind kind) {
  // Zeroed first, so a history whose information is not filled in reports 0 entries.
  BalanceBusiness::CFG_HistoryNumberData_ST info{};
  (void)UTL_HistoryMngr_C::Instance()->GetHistoryInfo(kind, info);
  return info.count;
}

bool IMP_SettingAccess_C::LoadAllHistoryList(HistoryKind kind, History& list) {
  // The manager answers with a number and any value other than 0 counts as success; the other
  // history calls convert it in the same way. It takes the list before the kind, the reverse of
  // the order here.
  return UTL_HistoryMngr_C::Instance()->LoadAllHistoryList(list, kind) != 0;
}

bool IMP_SettingAccess_C::GetHistoryList(HistoryKind kind, History& list, unsigned short page, unsigned short count) {
  return UTL_HistoryMngr_C::Instance()->GetHistoryList(list, kind, page, count) != 0;
}

// The filter alone decides what is searched. from, to and users are outputs that describe the
// records found, and what the caller put into them is not used as a condition.
bool IMP_SettingAccess_C::GetHistoryList(HistoryKind kind, History& list, unsigned short& count,
                                         Utilities::SYS_Date_ST& from, Utilities::SYS_Date_ST& to,
                                         std::vector<std::string>& users,
                                         const BalanceBusiness::CFG_HistoryFilter_ST& filter) {
  // The names wanted are the filter's; users is what the records returned hold.
  uint32_t found = 0;
  const int result =
      UTL_HistoryMngr_C::Instance()->GetHistoryList(list, kind, found, filter.first, filter.last, filter.users, filter);
  // Limited to 65535 because a plain cast would wrap: 65536 records would be reported as 0.
  count = static_cast<unsigned short>(std::min<uint32_t>(found, 0xFFFF));
  users.clear();
  // Tells whether a dated record has been seen. Without it the start value 0 of earliest would
  // beat every real time and from would not be set.
  bool dated = false;
  uint64_t earliest = 0;
  uint64_t latest = 0;
  for (const BalanceBusiness::CFG_HistoryUnions_U& record : list) {
    uint64_t seconds = 0;
    Utilities::SYS_Date_ST date{};
    // A record without a readable time is skipped for the range but still counts for the user
    // names. If none has a time, from and to keep the caller's values.
    if (BalanceBusiness::UTL_HistoryRecordTime(record.bytes, sizeof record.bytes, kind, seconds, date)) {
      // With times of 500, 200 and 900 seconds the first record sets both ends, the second moves
      // earliest and from, and the third moves latest and to. The records may therefore come in
      // any order.
      if (!dated || seconds < earliest) {
        earliest = seconds;
        from = date;
      }
      if (!dated || seconds > latest) {
        latest = seconds;
        to = date;
      }
      dated = true;
    }
    // Declared inside the loop, so a record whose user cannot be read does not inherit the name of
    // the one before.
    std::string name;
    (void)BalanceBusiness::UTL_HistoryRecordUser(record.bytes, sizeof record.bytes, kind, name);
    // Records without a user share this one placeholder, which then appears at most once in the
    // list.
    if (name.empty()) name = "---";
    // Keeps the first occurrence, so the names stand in the order in which the records mention
    // them: B, A, B gives B, A.
    if (std::find(users.begin(), users.end(), name) == users.end()) users.push_back(std::move(name));
  }
  return result != 0;
}

bool IMP_SettingAccess_C::GetHistoryUserNameList(HistoryKind kind, std::vector<std::string>& users) {
  return UTL_HistoryMngr_C::Instance()->GetHistoryUserNameList(users, kind) != 0;
}

// The time stored is the one the caller passes, which need not be the present one.
bool IMP_SettingAccess_C::RecordLevelSensorAdjustmentPerformedHistory(const std::string& user,
                                                                      const Utilities::SYS_Clock_ST& clock) {
  auto entry = std::make_unique<BalanceBusiness::CFG_Activitylog_ST>();
  entry->type = 22;
  entry->action = 9;
  entry->clock = clock;
  // A std::string has no limit of its own, so the copy is cut at 88 bytes to stay within what the
  // entry takes for a name.
  std::memcpy(entry->userName, user.data(), std::min<size_t>(user.size(), 88));
  return UTL_HistoryMngr_C::Instance()->StoreLevelSensorAdjustmentLog(*entry) != 0;
}

// Levelling.

bool IMP_SettingAccess_C::ExecuteLevelAdjustCommand(unsigned short command) {
  BalanceBusiness::SYS_ELevelingMngr_C::Instance()->SetLevelAdjustCommand(command);
  // Confirms that the command was handed over, not that the levelling has finished; its progress
  // is read through GetLevelingStatus.
  return true;
}

bool IMP_SettingAccess_C::GetLevelingData(unsigned char* buffer) {
  if (buffer == nullptr) return false;
  // No size is passed along, so the caller's buffer must be large enough for everything the
  // levelling manager writes.
  BalanceBusiness::SYS_ELevelingMngr_C::Instance()->GetLevelingData(buffer);
  return true;
}

uint32_t IMP_SettingAccess_C::GetLevelingHardwareStatus() {
  return BalanceBusiness::SYS_ELevelingMngr_C::Instance()->GetLevelingHardwareStatus() ? 1u : 0u;
}

uint32_t IMP_SettingAccess_C::GetLevelingStatus() {
  return BalanceBusiness::SYS_ELevelingMngr_C::Instance()->GetLevelingStatus();
}

// Display, lights, cooling and beeps.

bool IMP_SettingAccess_C::GetScreenBrightness(unsigned int& level) {
  uint32_t value = 0;
  const bool read = BalanceBusiness::SYS_PeripheralMngr_C::Instance()->GetScreenBrightness(value);
  // Assigned even after a failed read, when it is 0 unless the manager wrote something; the result
  // has to be tested before the level is used.
  level = value;
  return read;
}

bool IMP_SettingAccess_C::SetScreenBrightness(unsigned int level) {
  return BalanceBusiness::SYS_PeripheralMngr_C::Instance()->SetScreenBrightness(level);
}

// The cooling driver answers false while no cooling module is connected.
bool IMP_SettingAccess_C::GetWeighingChamberLightBrightness(unsigned int& percent) {
  return DEV_CoolingDriver_C::Instance()->getWeighingChamberLight(percent);
}
bool IMP_SettingAccess_C::SetWeighingChamberLightBrightness(unsigned int percent) {
  return DEV_CoolingDriver_C::Instance()->setWeighingChamberLight(percent);
}
bool IMP_SettingAccess_C::getPeltierController(unsigned int& value) {
  return DEV_CoolingDriver_C::Instance()->getPeltierController(value);
}
bool IMP_SettingAccess_C::SetPeltierController(unsigned int value) {
  return DEV_CoolingDriver_C::Instance()->setPeltierController(value);
}
bool IMP_SettingAccess_C::SetPeltierControllerFactory(unsigned int value) {
  return DEV_CoolingDriver_C::Instance()->setPeltierControllerFactory(value);
}

bool IMP_SettingAccess_C::GetGlimbarBrightness(unsigned int& level) {
  return DEV_LedDriver_I::Instance()->GetBrightness(level);
}
bool IMP_SettingAccess_C::SetGlimbarBrightness(unsigned int level) {
  // The level is passed on as it comes. No range is checked here, nor for the colours or the
  // volume below, so limits are a matter for the drivers.
  return DEV_LedDriver_I::Instance()->SetBrightness(level);
}
bool IMP_SettingAccess_C::GetGlimbarOnOff(bool& on) { return DEV_LedDriver_I::Instance()->GetEnabled(on); }
bool IMP_SettingAccess_C::SetGlimbarOnOff(bool on) { return DEV_LedDriver_I::Instance()->SetEnabled(on); }
bool IMP_SettingAccess_C::GetGlimbarGreenOnOff(bool& on) { return DEV_LedDriver_I::Instance()->GetGreenEnabled(on); }
bool IMP_SettingAccess_C::SetGlimbarGreenOnOff(bool on) { return DEV_LedDriver_I::Instance()->SetGreenEnabled(on); }
bool IMP_SettingAccess_C::SetGlimbarRGB(unsigned int r, unsigned int g, unsigned int b) {
  return DEV_LedDriver_I::Instance()->SetLedRGBColor(r, g, b);
}
bool IMP_SettingAccess_C::GetGlimbarRGB(unsigned int& r, unsigned int& g, unsigned int& b) {
  return DEV_LedDriver_I::Instance()->GetLedRGBColor(r, g, b);
}

bool IMP_SettingAccess_C::GetBeepsVolume(unsigned int& volume) {
  return DEV_BuzzerDriver_I::Instance()->GetVolume(volume);
}
bool IMP_SettingAccess_C::SetBeepsVolume(unsigned int volume) {
  return DEV_BuzzerDriver_I::Instance()->SetVolume(volume);
}

bool IMP_SettingAccess_C::GetTouchControlVersion(std::string& version) {
  return PlatformCore::device::DEV_TouchInformations_I::Instance()->GetVersionOfTouch(version);
}

// Always 1: a missing firmware file is only logged by the driver, and the page waits
// its time either way.
bool IMP_SettingAccess_C::UpdateTouchFirmware() {
  (void)PlatformCore::device::DEV_TouchInformations_I::Instance()->UpdateTouchFirmware();
  return true;
}

// Modes and publishing.

uint32_t IMP_SettingAccess_C::GetOperatingMode() {
  return PlatformCore::PLX_BalanceStateMngr_C::Instance()->GetOperatingMode(false);
}

bool IMP_SettingAccess_C::IsCommunicationActive() {
  auto record = ReadRecord(kGeneralSettings);
  // An unreadable record counts as no communication and leaves a warning, whereas
  // IsPublishIconShowInScreen reads the same byte without logging.
  if (record == nullptr) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "Failed to read USER_PARAM_GENERAL_DATA");
    return false;
  }
  return record->bytes[kCommunicationActive] != 0;
}

bool IMP_SettingAccess_C::IsPublishIconShowInScreen() {
  const uint32_t mode = GetOperatingMode();
  // Modes 1 and 2 decide alone, before the application and the settings are looked at: 1 shows the
  // icon, 2 hides it.
  if (mode == 1) return true;
  if (mode == 2) return false;
  uint32_t type = 0;
  // When no application runs, this test is skipped and the communication setting decides.
  if (ApplicationRunning(type) && type == BalanceBusiness::APP_TYPE_SERVICE_TOOL_USER_MODE) return false;
  auto record = ReadRecord(kGeneralSettings);
  return record != nullptr && record->bytes[kCommunicationActive] != 0;
}

bool IMP_SettingAccess_C::isSettingPublishEnable() { return UTL_DataOwner_C::Instance()->isPublishPrinterEnable(); }

bool IMP_SettingAccess_C::isTestAdjustmentResultPublishEnable() {
  // Shares the printer switch with isSettingPublishEnable, so both results change together.
  return UTL_DataOwner_C::Instance()->isPublishPrinterEnable();
}

bool IMP_SettingAccess_C::isSingleWeighingPublishEnable() {
  using namespace BalanceBusiness;
  auto* store = UTL_DataOwner_C::Instance();
  // Any one of these targets is enough, whichever application runs. The rest of the method deals
  // with the one target that depends on the application.
  if (store->isPublishPrinterEnable() || store->isPublishTxtFileEnable() || store->isPublishCsvFileEnable() ||
      store->isPublishXmlFileEnable() || store->isPublishPdfFileEnable() || store->isPublishCmdHostEnable() ||
      store->isPublishDropToCursorEnable())
    return true;
  uint32_t type = 0;
  if (!store->isPublishQtvEnable() || !ApplicationRunning(type)) return false;
  switch (type) {
    case APP_TYPE_WEIGHING:
    case APP_TYPE_PIECE_COUNTING:
      return true;
    case APP_TYPE_FORMULATION:
    case APP_TYPE_DIFFERENTIAL_WEIGHING:
    case APP_TYPE_TOTALING:
      // An unreadable service record gives -1 and therefore false.
      return TrovanelleService().interfaceType == 2;
    case APP_TYPE_DYNAMIC_WEIGHING:
    case APP_TYPE_DENSITY:
    case APP_TYPE_CHECK_WEIGHING:
    case APP_TYPE_BACK_WEIGHING:
      // These applications have a prohibition of their own in their settings record. For density
      // with interface type 2, a zero byte there gives true and any other value false.
      return TrovanelleService().interfaceType == 2 && PcPublishingAllowedBy(type);
    default:
      return false;
  }
}

bool IMP_SettingAccess_C::isMultiWeighingPublishEnable() {
  using namespace BalanceBusiness;
  auto* store = UTL_DataOwner_C::Instance();
  // The command host and the drop-to-cursor target are not asked here, so a balance with just one
  // of those enabled can publish single weighings but no series through them.
  if (store->isPublishPrinterEnable() || store->isPublishTxtFileEnable() || store->isPublishCsvFileEnable() ||
      store->isPublishXmlFileEnable() || store->isPublishPdfFileEnable())
    return true;
  const Trovanelle service = TrovanelleService();
  uint32_t type = 0;
  // All four conditions are needed for the service: enabled, interface type 2, a running
  // application and the publish switch of the store.
  if (!service.enabled || service.interfaceType != 2 || !ApplicationRunning(type) || !store->isPublishQtvEnable())
    return false;
  switch (type) {
    case APP_TYPE_FORMULATION:
    case APP_TYPE_DIFFERENTIAL_WEIGHING:
    case APP_TYPE_TOTALING:
      return true;
    case APP_TYPE_DYNAMIC_WEIGHING:
    case APP_TYPE_DENSITY:
    case APP_TYPE_BACK_WEIGHING:
      return PcPublishingAllowedBy(type);
    // Weighing, piece counting and check weighing end here, so for them a series depends entirely
    // on the targets tested first.
    default:
      return false;
  }
}

bool IMP_SettingAccess_C::setContinusModeStart(bool start) {
  auto record = std::make_unique<BALTypes>();
  // The whole record is read, changed in one byte and written back, which keeps its other
  // settings. An item still on its default is readable too and becomes a stored one with the first
  // change.
  if (GetUserSettingData(kPublishSettings, *record) != 1) return false;
  // A start that the settings do not allow is treated as a stop: with start true and the
  // permission at 0, wanted is 0 and a mode that is on gets switched off. The result can still be
  // true, since it reports the writing and not the mode.
  const uint8_t wanted = start && ReadAt<int32_t>(*record, kContinuousModeAllowed) == 1 ? 1 : 0;
  // Compares on or off and not the raw byte, so a stored 5 already counts as on. An unchanged
  // state is a success without a write to the store.
  if ((record->bytes[kContinuousModeStart] != 0 ? 1 : 0) == wanted) return true;
  record->bytes[kContinuousModeStart] = wanted;
  return SetUserSettingData(kPublishSettings, record.get()) == 1;
}

bool IMP_SettingAccess_C::nextSampleIdDataChanged(const BalanceBusiness::APP_AppIdentificationsData_ST& ids) {
  auto application = BalanceBusiness::APP_ApplicationManager_C::Instance()->CurrentApplication();
  // With no current application there is nobody to take the sample ids; they are not kept for the
  // next one.
  if (!application) return false;
  application->ChangeNextSampleIdData(ids);
  return true;
}

// Bluetooth.

bool IMP_SettingAccess_C::startScanBluetoothDevices() {
  return BalanceBusiness::SYS_PeripheralMngr_C::Instance()->StartScanBluetoothDevices();
}

bool IMP_SettingAccess_C::stopScanBluetoothDevices() {
  return BalanceBusiness::SYS_PeripheralMngr_C::Instance()->StopScanBluetoothDevices();
}

std::string IMP_SettingAccess_C::getDefaultBluetoothPairingCode() {
  std::lock_guard<std::mutex> lock(m_pairingCodeMutex);
  // The copy for the return value is made while the lock is held, so a caller cannot see a code
  // that is half replaced.
  return m_defaultPairingCode;
}

void IMP_SettingAccess_C::setDefaultBluetoothPairingCode(const std::string& code) {
  std::lock_guard<std::mutex> lock(m_pairingCodeMutex);
  m_defaultPairingCode = code;
}

// The code is the PIN the driver answers the device's request with; whether it is right
// is the device's to say.
bool IMP_SettingAccess_C::pairingBluetoothDevices(std::string address, std::string code) {
  auto* peripherals = BalanceBusiness::SYS_PeripheralMngr_C::Instance();
  for (int attempt = 0; attempt < kPairingAttempts; ++attempt) {
    // A successful opening is the proof of the pairing. The device is then closed again, because
    // the connection itself is not needed here.
    if (!peripherals->OpenBluetoothDevice(address, code)) continue;
    (void)peripherals->CloseBluetoothDevice(address);  // a failed close is logged by the manager
    Raise(kEventPairingDone);
    return true;
  }
  Raise(kEventPairingFailed);
  return false;
}

// Small values of the system data and the store.

bool IMP_SettingAccess_C::IsTriplePrintingSelectable() {
  uint16_t value = 0;
  // A failed read sets the value to 0, and since nothing but 1 rules triple printing out, it stays
  // selectable then.
  if (BalanceBusiness::SYS_MemStorageMngr_C::Instance()->ReadNVSystemData(930, &value, 0, "n1") != 0) value = 0;
  return value != 1;
}

// Held in memory without a lock, as a single value that is stored and loaded whole. It is not
// written to the user-data store here.
void IMP_SettingAccess_C::SetCurrentUserLanguage(int language) { m_userLanguage.store(language); }
int IMP_SettingAccess_C::GetCurrentUserLanguage() { return m_userLanguage.load(); }

bool IMP_SettingAccess_C::isAutomaticSleepVisible() {
  // Three settings share one value, a bit each: 1 for sleep, 2 for tare and 4 for zero. A value of
  // 5 shows sleep and zero and hides tare.
  return (UTL_DataOwner_C::Instance()->GetXA1009Value() & 1u) != 0;
}
bool IMP_SettingAccess_C::isAutomaticTareVisible() { return (UTL_DataOwner_C::Instance()->GetXA1009Value() & 2u) != 0; }
bool IMP_SettingAccess_C::isAutomaticZeroVisible() { return (UTL_DataOwner_C::Instance()->GetXA1009Value() & 4u) != 0; }

bool IMP_SettingAccess_C::GetRS232DefaultValues(BalanceBusiness::CFG_DeviceType_E device,
                                                BalanceBusiness::CFG_ServiceType_E service,
                                                BalanceBusiness::CFG_RS232DefaultValue_ST& values) {
  return UTL_DataOwner_C::Instance()->GetRS232DefaultValues(device, service, values) != 0;
}

bool IMP_SettingAccess_C::IsDeviceSettingFinished() {
  // The device manager reports a change in progress, so its answer is inverted: true means that
  // nothing is pending.
  return !BalanceBusiness::SYS_DeviceManager_C::Instance()->isSettingsChangeInProgress();
}

void IMP_SettingAccess_C::terminateExportFile() {}

bool IMP_SettingAccess_C::DisableQZPRCForWeighingModuleUpdate() {
  // The link goes down before the worker starts, so the worker does not begin while it is still in
  // use. After a successful start it is still down when this method returns; it is restored here
  // solely when the start fails.
  BalanceBusiness::SYS_System_C::Instance()->DisableQZRPC();
  if (IMP_UpdateSubmodule_C::Instance()->Start()) return true;
  PlatformCore::PLX_Process_C::Instance()->EnableQZRPC();  // no worker: the link comes back
  return false;
}

// The publish manager answers the channel queries; the support file comes later.

bool IMP_SettingAccess_C::isPublishChannelAvailable(PlatformCore::QZ_DEVICE_LogicalType_E type) {
  // Nothing is cached for the channel queries; a caller gets the manager's answer of that moment
  // and should ask again instead of keeping it.
  return BalanceBusiness::PUB_PublishManage_C::Instance()->isAvailable(type);
}

bool IMP_SettingAccess_C::isPublishPrinterAvailable() {
  return BalanceBusiness::PUB_PublishManage_C::Instance()->isPrinterAvailable();
}

bool IMP_SettingAccess_C::isPublishStorageAvailable(BalanceBusiness::BAL_PublishExportStorage_E storage) {
  return BalanceBusiness::PUB_PublishManage_C::Instance()->isStorageAvailable(storage);
}

bool IMP_SettingAccess_C::isPublishServiceAvailable(BalanceBusiness::BAL_PublishTransferServiceType_E service) {
  return BalanceBusiness::PUB_PublishManage_C::Instance()->isServiceAvailable(service);
}

bool IMP_SettingAccess_C::isPublishChannelExist(PlatformCore::QZ_DEVICE_LogicalType_E type) {
  // Existence and availability are separate questions to the manager, so the answer to one must
  // not be used in place of the other.
  return BalanceBusiness::PUB_PublishManage_C::Instance()->isExist(type);
}

bool IMP_SettingAccess_C::isPublishPrinterExist() {
  return BalanceBusiness::PUB_PublishManage_C::Instance()->isPrinterExist();
}

bool IMP_SettingAccess_C::isPublishStorageExist(BalanceBusiness::BAL_PublishExportStorage_E storage) {
  return BalanceBusiness::PUB_PublishManage_C::Instance()->isStorageExist(storage);
}

bool IMP_SettingAccess_C::isPublishServiceExist(BalanceBusiness::BAL_PublishTransferServiceType_E service) {
  return BalanceBusiness::PUB_PublishManage_C::Instance()->isServiceExist(service);
}

}  // namespace BalanceInterface
