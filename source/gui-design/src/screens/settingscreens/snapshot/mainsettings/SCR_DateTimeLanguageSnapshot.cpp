#include "screens/settingscreens/snapshot/mainsettings/SCR_DateTimeLanguageSnapshot.h"

#include <cstddef>
#include <cstring>

#include "balance/system/core/SYS_SettingsRecords.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "managers/GUI_TranslatorManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_ItemFields.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_ItemSnapshot.h"
#include "screens/workscreens/SCR_ActivityAreaDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

using BalanceBusiness::BALTypes;
using BalanceBusiness::CFG_DateTimeLanguage_ST;
using BalanceInterface::SystemDateTime_ST;
using Record = CFG_DateTimeLanguage_ST;
namespace F = ItemFields;
namespace I = ItemSnapshot;

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/snapshot/mainsettings/SCR_DateTimeLanguageSnapshot.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;

constexpr size_t kDateFormat = offsetof(Record, dateFormat);
constexpr size_t kDateCount = offsetof(Record, dateFormatCount);
constexpr size_t kTimeFormat = offsetof(Record, timeFormat);
constexpr size_t kTimeCount = offsetof(Record, timeFormatCount);
constexpr size_t kWidget = offsetof(Record, dateTimeWidgetOn);
constexpr size_t kLanguage = offsetof(Record, language);
constexpr size_t kZoneOn = offsetof(Record, timeZoneOn);
constexpr size_t kSyncOn = offsetof(Record, timeSyncOn);
constexpr size_t kSelected = offsetof(Record, serverSelected);
constexpr size_t kServerNames = offsetof(Record, serverName);
constexpr size_t kZone = offsetof(Record, timeZone);
constexpr size_t kRegionScroll = offsetof(Record, regionScrollPosition);
constexpr size_t kZoneScroll = offsetof(Record, zoneScrollPosition);

void Fail(int line, const char* what, const char* function) {
  SYS_DEBUG_Message(kSrc, line, SYS_DEBUG_FAIL, "%s failed, function: %s", what, function);
}

}  // namespace

struct SCR_DateTimeLanguageSnapshot_C::Commit {
  BalanceInterface::UI_SettingAccess_I* access{nullptr};
  BALTypes record{};
  bool modified{false};
  bool dateChanged{false};
  bool timeChanged{false};
  bool timeZoneChanged{false};
  bool timeSyncChanged{false};
  Utilities::SYS_Date_ST date{};
  Utilities::SYS_Time_ST time{};
};

SCR_DateTimeLanguageSnapshot_C::SCR_DateTimeLanguageSnapshot_C() : m_record(std::make_unique<BALTypes>()) {
  std::memset(m_record->bytes, 0, sizeof m_record->bytes);
}

SCR_DateTimeLanguageSnapshot_C::~SCR_DateTimeLanguageSnapshot_C() = default;

// ---- Snapshot operations ----

void SCR_DateTimeLanguageSnapshot_C::dropSnapshot() {
  m_timeZoneChanged = false;
  m_timeSyncChanged = false;
  SCR_BasicSnapshot_C::dropSnapshot();
}

void SCR_DateTimeLanguageSnapshot_C::loadSnapshot() { (void)loadSnapshot(nullptr); }

int SCR_DateTimeLanguageSnapshot_C::loadSnapshot(SCR_BasicSnapshot_C* source) {
  m_isModified = false;
  m_isTimeSyncModified = false;
  if (source != nullptr) {
    return I::LoadFrom<SCR_DateTimeLanguageSnapshot_C>(
        source, {kSrc, __LINE__}, [this](const SCR_DateTimeLanguageSnapshot_C& from) { copyFrom(from); });
  }
  // The copy now is what is stored: an edit flag left from an earlier visit of this
  // level would set the clock to the time of this read.
  m_dateChanged = m_timeChanged = m_timeZoneChanged = m_timeSyncChanged = false;
  m_loaded = I::Read(m_settingAccess, {{kItem, m_record.get()}}, "loadSnapshot", {kSrc, __LINE__});
  if (!m_loaded) return -1;
  if (!m_settingAccess->GetSystemDateTime(m_clock)) Fail(__LINE__, "GetSystemDateTime", "loadSnapshot");
  return 1;
}

void SCR_DateTimeLanguageSnapshot_C::copyFrom(const SCR_DateTimeLanguageSnapshot_C& other) {
  *m_record = *other.m_record;
  m_clock = other.m_clock;
  m_dateChanged = other.m_dateChanged;
  m_timeChanged = other.m_timeChanged;
  m_timeZoneChanged = other.m_timeZoneChanged;
  m_timeSyncChanged = other.m_timeSyncChanged;
  m_loaded = other.m_loaded;
}

void SCR_DateTimeLanguageSnapshot_C::overwriteSnapshot(SCR_BasicSnapshot_C* changed) {
  I::Overwrite(*this, changed, {kSrc, __LINE__},
               [this](const SCR_DateTimeLanguageSnapshot_C& from) { copyFrom(from); });
}

std::shared_ptr<const SCR_DateTimeLanguageSnapshot_C::Commit> SCR_DateTimeLanguageSnapshot_C::makeCommit() const {
  auto commit = std::make_shared<Commit>();
  commit->access = m_settingAccess;
  commit->record = *m_record;
  commit->modified = m_isModified;
  commit->dateChanged = m_dateChanged;
  commit->timeChanged = m_timeChanged;
  commit->timeZoneChanged = m_timeZoneChanged;
  commit->timeSyncChanged = m_timeSyncChanged;
  commit->date = m_clock.clock.date;
  commit->time = m_clock.clock.time;
  return commit;
}

SCR_BasicSnapshot_C::ApplyJob SCR_DateTimeLanguageSnapshot_C::takeApplyJob() {
  // The manager then applies on its own thread, which refuses as below.
  if (m_settingAccess == nullptr || !m_loaded) return {};
  return [commit = makeCommit()] { return RunCommit(*commit); };
}

int SCR_DateTimeLanguageSnapshot_C::applySnapshot() {
  if (m_settingAccess == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_settingAccess is null, function: %s", "applySnapshot");
    return 0;
  }
  if (!m_loaded) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "snapshot was not loaded, function: %s", "applySnapshot");
    return 0;
  }
  return RunCommit(*makeCommit());
}

int SCR_DateTimeLanguageSnapshot_C::RunCommit(const Commit& commit) {
  if (!commit.modified) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Not applying unmodified snapshot");
    return 1;
  }
  auto* access = commit.access;
  auto value = std::make_unique<BALTypes>(commit.record);
  if (!I::Write(*access, {{kItem, value.get()}}, "applySnapshot", {kSrc, __LINE__})) return 0;
  const BALTypes& record = commit.record;
  auto updateTimeSettings = [&] {
    if (access->UpdateDateTimeSettings(record)) return true;
    Fail(__LINE__, "UpdateDateTimeSettings", "applySnapshot");
    return false;
  };
  if (commit.dateChanged || commit.timeChanged) {
    if ((commit.timeZoneChanged || commit.timeSyncChanged) && !updateTimeSettings()) return 0;
    SystemDateTime_ST now{};
    if (!access->GetSystemDateTime(now)) {
      Fail(__LINE__, "GetSystemDateTime", "applySnapshot");
      return 0;
    }
    if (commit.dateChanged) {
      now.clock.date = commit.date;
      now.dateFormat = static_cast<BalanceInterface::DateFormat_E>(F::Get<uint16_t>(record, kDateFormat));
    }
    if (commit.timeChanged) {
      now.clock.time = commit.time;
      now.timeFormat = static_cast<BalanceInterface::TimeFormat_E>(F::Get<uint16_t>(record, kTimeFormat));
    }
    if (!access->SetSystemDateTime(now, true, false)) {
      Fail(__LINE__, "SetSystemDateTime", "applySnapshot");
      return 0;
    }
    return 1;
  }
  // The clock stamps every result and the audit trail: without a date or time the user
  // set, it is left running. Setting it back to the time read before would move it by
  // what the reads and the set take, at every save.
  if (F::Switch(record, kSyncOn) && F::Switch(record, kZoneOn)) return 1;
  return updateTimeSettings() ? 1 : 0;
}

void SCR_DateTimeLanguageSnapshot_C::restoreAfterDrop() {
  auto stored = std::make_unique<BALTypes>();
  if (!I::Read(m_settingAccess, {{kItem, stored.get()}}, "restoreAfterDrop", {kSrc, __LINE__})) return;
  const auto language = F::Get<int32_t>(*stored, kLanguage);
  if (language == F::Get<int32_t>(*m_record, kLanguage)) return;
  // With user management on, the logged-in user's language is on screen.
  if (GUI_UserManagement_C::Instance()->isActived()) return;
  GUI_TranslatorManager_C::Instance()->updateLanguage(
      static_cast<BalanceBusiness::SYS_MUTIL_LANGUAGE_TYPE_E>(language));
  SCR_ActivityAreaDataHandler_C::Instance()->UpdateAllApps();
}

// ---- Accessors ----

bool SCR_DateTimeLanguageSnapshot_C::followClock() {
  if (m_settingAccess == nullptr || !m_loaded || (m_dateChanged && m_timeChanged)) return false;
  SystemDateTime_ST now{};
  if (!m_settingAccess->GetSystemDateTime(now)) return false;
  auto& held = m_clock.clock;
  bool moved = false;
  const auto& date = now.clock.date;
  if (!m_dateChanged && (held.date.day != date.day || held.date.month != date.month || held.date.year != date.year)) {
    held.date = now.clock.date;
    moved = true;
  }
  if (!m_timeChanged) {
    moved = moved || held.time.hour != now.clock.time.hour || held.time.minute != now.clock.time.minute ||
            held.time.second != now.clock.time.second;
    held.time = now.clock.time;
  }
  return moved;
}

void SCR_DateTimeLanguageSnapshot_C::getBalanceDate(Utilities::SYS_Date_ST& date) const { date = m_clock.clock.date; }
void SCR_DateTimeLanguageSnapshot_C::setBalanceDate(const Utilities::SYS_Date_ST& date) {
  m_clock.clock.date = date;
  m_isModified = true;
  m_dateChanged = true;
}
void SCR_DateTimeLanguageSnapshot_C::getBalanceTime(Utilities::SYS_Time_ST& time) const { time = m_clock.clock.time; }
void SCR_DateTimeLanguageSnapshot_C::setBalanceTime(const Utilities::SYS_Time_ST& time) {
  m_clock.clock.time = Utilities::SYS_Time_ST{time.hour, time.minute, 0, 0};
  m_isModified = true;
  m_timeChanged = true;
}

void SCR_DateTimeLanguageSnapshot_C::getDateTimeWidgetOnOff(bool& on) const { on = F::Switch(*m_record, kWidget); }
void SCR_DateTimeLanguageSnapshot_C::setDateTimeWidgetOnOff(const bool& on) {
  F::PutSwitch(*m_record, kWidget, on);
  m_isModified = true;
}

void SCR_DateTimeLanguageSnapshot_C::getDateFormat(BalanceInterface::DateFormat_E& format) const {
  format = static_cast<BalanceInterface::DateFormat_E>(F::Get<uint16_t>(*m_record, kDateFormat));
}
void SCR_DateTimeLanguageSnapshot_C::setDateFormat(const BalanceInterface::DateFormat_E& format) {
  F::Put(*m_record, kDateFormat, static_cast<uint16_t>(format));
  m_isModified = true;
}
void SCR_DateTimeLanguageSnapshot_C::getDateCount(unsigned short& count) const {
  count = F::Get<uint16_t>(*m_record, kDateCount);
}
void SCR_DateTimeLanguageSnapshot_C::getTimeFormat(BalanceInterface::TimeFormat_E& format) const {
  format = static_cast<BalanceInterface::TimeFormat_E>(F::Get<uint16_t>(*m_record, kTimeFormat));
}
void SCR_DateTimeLanguageSnapshot_C::setTimeFormat(const BalanceInterface::TimeFormat_E& format) {
  F::Put(*m_record, kTimeFormat, static_cast<uint16_t>(format));
  m_isModified = true;
}
void SCR_DateTimeLanguageSnapshot_C::getTimeCount(unsigned short& count) const {
  count = F::Get<uint16_t>(*m_record, kTimeCount);
}

void SCR_DateTimeLanguageSnapshot_C::getTimeZoneOnOff(bool& on) const { on = F::Switch(*m_record, kZoneOn); }
void SCR_DateTimeLanguageSnapshot_C::setTimeZoneOnOff(const bool& on) {
  F::PutSwitch(*m_record, kZoneOn, on);
  m_isModified = true;
  m_timeZoneChanged = true;
}
void SCR_DateTimeLanguageSnapshot_C::getTimeSyncOnOff(bool& on) const { on = F::Switch(*m_record, kSyncOn); }
void SCR_DateTimeLanguageSnapshot_C::setTimeSyncOnOff(const bool& on) {
  F::PutSwitch(*m_record, kSyncOn, on);
  markTimeSync();
  m_timeSyncChanged = true;
}

void SCR_DateTimeLanguageSnapshot_C::setServerSelected(size_t server, bool selected) {
  F::PutSwitch(*m_record, kSelected + server, selected);
  markTimeSync();
}
void SCR_DateTimeLanguageSnapshot_C::getTimeSync1IsSeleced(bool& selected) const {
  selected = F::Switch(*m_record, kSelected);
}
void SCR_DateTimeLanguageSnapshot_C::setTimeSync1IsSeleced(const bool& selected) { setServerSelected(0, selected); }
void SCR_DateTimeLanguageSnapshot_C::getTimeSync2IsSeleced(bool& selected) const {
  selected = F::Switch(*m_record, kSelected + 1);
}
void SCR_DateTimeLanguageSnapshot_C::setTimeSync2IsSeleced(const bool& selected) { setServerSelected(1, selected); }
void SCR_DateTimeLanguageSnapshot_C::getTimeSync3IsSeleced(bool& selected) const {
  selected = F::Switch(*m_record, kSelected + 2);
}
void SCR_DateTimeLanguageSnapshot_C::setTimeSync3IsSeleced(const bool& selected) { setServerSelected(2, selected); }

void SCR_DateTimeLanguageSnapshot_C::getTimeSyncServerName(int server, std::string& name) const {
  name.clear();
  if (server < 0 || static_cast<size_t>(server) >= Record::kServers) return;
  name = F::Text(*m_record, kServerNames + static_cast<size_t>(server) * Record::kServerField, Record::kServerField);
}
void SCR_DateTimeLanguageSnapshot_C::setTimeSyncServerName(int server, const std::string& name) {
  if (server >= 0 && static_cast<size_t>(server) < Record::kServers) {
    F::PutText(*m_record, kServerNames + static_cast<size_t>(server) * Record::kServerField, Record::kServerField, name,
               Record::kServerField - 1);
  }
  markTimeSync();
}

std::string SCR_DateTimeLanguageSnapshot_C::getTimeZoneType() const {
  return F::Text(*m_record, kZone, Record::kZoneField);
}
void SCR_DateTimeLanguageSnapshot_C::setTimeZoneType(const std::string& zone) {
  F::PutText(*m_record, kZone, Record::kZoneField, zone, Record::kZoneField - 1);
  m_isModified = true;
}

double SCR_DateTimeLanguageSnapshot_C::getRegionScrollPosition() const {
  return F::Get<double>(*m_record, kRegionScroll);
}
void SCR_DateTimeLanguageSnapshot_C::setRegionScrollPosition(const double& position) {
  F::Put(*m_record, kRegionScroll, position);
}
double SCR_DateTimeLanguageSnapshot_C::getZoneScrollPosition() const { return F::Get<double>(*m_record, kZoneScroll); }
void SCR_DateTimeLanguageSnapshot_C::setZoneScrollPosition(const double& position) {
  F::Put(*m_record, kZoneScroll, position);
}

BalanceBusiness::SYS_MUTIL_LANGUAGE_TYPE_E SCR_DateTimeLanguageSnapshot_C::getLanguageMode() const {
  const auto language = F::Get<int32_t>(*m_record, kLanguage);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "@ getLanguageMode, languageType = %d", language);
  return static_cast<BalanceBusiness::SYS_MUTIL_LANGUAGE_TYPE_E>(language);
}
void SCR_DateTimeLanguageSnapshot_C::setLanguageMode(BalanceBusiness::SYS_MUTIL_LANGUAGE_TYPE_E language) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "@ setLanguageMode, languageType = %d",
                    static_cast<int32_t>(language));
  F::Put(*m_record, kLanguage, static_cast<int32_t>(language));
  m_isModified = true;
}

}  // namespace HMI
