#include "screens/settingscreens/snapshot/mainsettings/SCR_GeneralSnapshot.h"

#include <cstddef>
#include <cstring>

#include "balance/system/core/SYS_SettingsRecords.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_ItemFields.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_ItemSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

using BalanceBusiness::BALTypes;
using Record = BalanceBusiness::CFG_GeneralSettings_ST;
namespace F = ItemFields;
namespace I = ItemSnapshot;

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/snapshot/mainsettings/SCR_GeneralSnapshot.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

constexpr size_t kSleepOn = offsetof(Record, sleepModeOn);
constexpr size_t kSleepMinutes = offsetof(Record, sleepModeMinutes);
constexpr size_t kPowerSaveOn = offsetof(Record, powerSaveOn);
constexpr size_t kPowerSaveStart = offsetof(Record, powerSaveStart);
constexpr size_t kPowerSaveEnd = offsetof(Record, powerSaveEnd);
constexpr size_t kWeekdays = offsetof(Record, powerSaveWeekdays);
constexpr size_t kCommunicationOn = offsetof(Record, communicationOn);
constexpr size_t kUserManagementOn = offsetof(Record, userManagementOn);
constexpr size_t kBalanceIdText = SCR_GeneralSnapshot_C::kBalanceIdSize - 1;
static_assert(sizeof(Utilities::SYS_Time_ST) == sizeof(Record::powerSaveStart));

}  // namespace

SCR_GeneralSnapshot_C::SCR_GeneralSnapshot_C() : m_record(std::make_unique<BALTypes>()) {
  std::memset(m_record->bytes, 0, sizeof m_record->bytes);
}

SCR_GeneralSnapshot_C::~SCR_GeneralSnapshot_C() = default;

// ---- Snapshot operations ----

void SCR_GeneralSnapshot_C::loadSnapshot() { (void)loadSnapshot(nullptr); }

int SCR_GeneralSnapshot_C::loadSnapshot(SCR_BasicSnapshot_C* source) {
  m_isModified = false;
  if (source != nullptr) {
    return I::LoadFrom<SCR_GeneralSnapshot_C>(source, {kSrc, __LINE__},
                                              [this](const SCR_GeneralSnapshot_C& from) { copyFrom(from); });
  }
  m_balanceIdKnown = false;
  std::memset(m_balanceId, 0, sizeof m_balanceId);
  m_loaded = I::Read(m_settingAccess, {{kItem, m_record.get()}}, "loadSnapshot", {kSrc, __LINE__});
  if (!m_loaded) return -1;
  m_origUserManagementOn = F::Switch(*m_record, kUserManagementOn);
  // The whole buffer: an ID of 24 bytes needs its terminator too.
  char id[kBalanceIdSize] = {};
  if (m_settingAccess->GetBalanceId(id, sizeof id)) {
    std::memcpy(m_balanceId, id, strnlen(id, kBalanceIdText));
    m_balanceIdKnown = true;
  } else {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "GetBalanceId failed, function: %s", "loadSnapshot");
  }
  return 1;
}

void SCR_GeneralSnapshot_C::copyFrom(const SCR_GeneralSnapshot_C& other) {
  *m_record = *other.m_record;
  std::memcpy(m_balanceId, other.m_balanceId, sizeof m_balanceId);
  m_origUserManagementOn = other.m_origUserManagementOn;
  m_loaded = other.m_loaded;
  m_balanceIdKnown = other.m_balanceIdKnown;
}

void SCR_GeneralSnapshot_C::overwriteSnapshot(SCR_BasicSnapshot_C* changed) {
  I::Overwrite(*this, changed, {kSrc, __LINE__}, [this](const SCR_GeneralSnapshot_C& from) { copyFrom(from); });
}

int SCR_GeneralSnapshot_C::applySnapshot() {
  if (const auto early = I::BeforeWrite(m_isModified, m_settingAccess, m_loaded, {kSrc, __LINE__})) return *early;
  if (!I::Write(*m_settingAccess, {{kItem, m_record.get()}}, "applySnapshot", {kSrc, __LINE__})) return 0;
  if (!m_balanceIdKnown) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "balance id unknown, not written, function: %s", "applySnapshot");
    return 1;
  }
  if (!m_settingAccess->SetBalanceId(m_balanceId)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "SetBalanceId failed, function: %s", "applySnapshot");
    return 0;
  }
  return 1;
}

// ---- Accessors ----

void SCR_GeneralSnapshot_C::getBalanceIdName(std::string& id) const {
  id.assign(m_balanceId, strnlen(m_balanceId, kBalanceIdText));
}

void SCR_GeneralSnapshot_C::setBalanceIdName(const std::string& id) {
  if (id.size() > kBalanceIdText) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "###the balanceId is oversize = %d", static_cast<int>(id.size()));
    return;
  }
  if (id == std::string(m_balanceId, strnlen(m_balanceId, kBalanceIdText))) return;
  std::memset(m_balanceId, 0, sizeof m_balanceId);
  std::memcpy(m_balanceId, id.data(), id.size());
  m_balanceIdKnown = true;
  m_isModified = true;
}

void SCR_GeneralSnapshot_C::setSwitch(size_t at, bool on) {
  // A stored non-zero byte other than 1 is on as well, and stays as it is.
  if (F::Switch(*m_record, at) == on) return;
  F::PutSwitch(*m_record, at, on);
  m_isModified = true;
}

bool SCR_GeneralSnapshot_C::getSleepModeOnOff() const { return F::Switch(*m_record, kSleepOn); }
void SCR_GeneralSnapshot_C::setSleepModeOnOff(bool on) { setSwitch(kSleepOn, on); }
unsigned char SCR_GeneralSnapshot_C::getSleepModeTime() const { return m_record->bytes[kSleepMinutes]; }
void SCR_GeneralSnapshot_C::setSleepModeTime(unsigned char minutes) {
  if (m_record->bytes[kSleepMinutes] == minutes) return;
  m_record->bytes[kSleepMinutes] = minutes;
  m_isModified = true;
}
bool SCR_GeneralSnapshot_C::getPowerSaveModeOnOff() const { return F::Switch(*m_record, kPowerSaveOn); }
void SCR_GeneralSnapshot_C::setPowerSaveModeOnOff(const bool& on) { setSwitch(kPowerSaveOn, on); }
Utilities::SYS_Time_ST SCR_GeneralSnapshot_C::getPowerSaveModeStartTime() const {
  return F::Get<Utilities::SYS_Time_ST>(*m_record, kPowerSaveStart);
}
void SCR_GeneralSnapshot_C::setPowerSaveModeStartTime(Utilities::SYS_Time_ST time) {
  F::Put(*m_record, kPowerSaveStart, time);
  m_isModified = true;
}
Utilities::SYS_Time_ST SCR_GeneralSnapshot_C::getPowerSaveModeEndTime() const {
  return F::Get<Utilities::SYS_Time_ST>(*m_record, kPowerSaveEnd);
}
void SCR_GeneralSnapshot_C::setPowerSaveModeEndTime(const Utilities::SYS_Time_ST& time) {
  F::Put(*m_record, kPowerSaveEnd, time);
  m_isModified = true;
}
unsigned char SCR_GeneralSnapshot_C::getPowerSaveModeWeekdaySelectedList() const { return m_record->bytes[kWeekdays]; }
void SCR_GeneralSnapshot_C::setPowerSaveModeWeekdaySelectedList(unsigned char weekdays) {
  if (m_record->bytes[kWeekdays] == weekdays) return;
  m_record->bytes[kWeekdays] = weekdays;
  m_isModified = true;
}
bool SCR_GeneralSnapshot_C::getCommunicationOnOff() const { return F::Switch(*m_record, kCommunicationOn); }
void SCR_GeneralSnapshot_C::setCommunicationOnOff(bool on) { setSwitch(kCommunicationOn, on); }
bool SCR_GeneralSnapshot_C::getUserManagementOnOff() const { return F::Switch(*m_record, kUserManagementOn); }
void SCR_GeneralSnapshot_C::setUserManagementOnOff(bool on) { setSwitch(kUserManagementOn, on); }

}  // namespace HMI
