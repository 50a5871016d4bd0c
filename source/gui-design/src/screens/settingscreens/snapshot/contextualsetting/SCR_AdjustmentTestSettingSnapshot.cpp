/*
 * Reads and edits the loaded adjustment's settings through a typed pointer laid straight over the
 * bytes of the base class's main record, so an edit lands in the record itself and no write-back
 * step follows. setViews chooses the pointer by application type and forgetViews clears it; a null
 * pointer is how the field accessors learn that their adjustment is not loaded. Setters end in
 * markMain, which flags the record as changed. The schedule's time accessors share start(), which
 * checks the slot before an entry is touched. The two whole-record getters hand out byte copies
 * that later edits do not reach.
 */
#include "screens/settingscreens/snapshot/contextualsetting/SCR_AdjustmentTestSettingSnapshot.h"

#include <cstring>

#include "balance/applications/applicationbase/APP_ApplicationTypes.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_SnapshotFields.h"
#include "system/SYS_Debug.h"

namespace HMI {

using namespace BalanceBusiness;
using SnapshotFields::Get;
using SnapshotFields::Put;
using Internal = CFG_InternalAdjustment_Setting_ST;

namespace {
// Names the source in the log message of start(), its one user here.
constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/snapshot/contextualsetting/SCR_AdjustmentTestSettingSnapshot.cpp";
// Setters test this only around the store, not around markMain, so the flags do not depend on the
// selector.
constexpr int kInternalSelector = 1;
constexpr int kTimeSlots = 3;
// Shared by the external nominal weight and both internal limits: a text of 20 bytes is cut to its
// first 15.
constexpr size_t kTextKept = 15;
constexpr unsigned char kEveryDay = 255;

// Reads exactly sizeof(Record) bytes, so the source must hold at least that many. Going through
// memcpy rather than dereferencing a cast pointer puts no alignment demand on the bytes; Record
// must be trivially copyable for this to be valid.
template <typename Record>
Record Copy(const uint8_t* bytes) {
  Record record;
  std::memcpy(static_cast<void*>(&record), bytes, sizeof record);
  return record;
}
}  // namespace

// The base class sets its own views first, then one of the two pointers is laid over the main
// record. For an application type other than these two neither pointer is assigned here, so both
// keep the value they had.
void SCR_AdjustmentTestSettingSnapshot_C::setViews() {
  SCR_ContextualSettingSnapshot_C::setViews();
  if (applicationType() == APP_TYPE_INTERNAL_ADJUSTMENT) m_internal = reinterpret_cast<Internal*>(mainRecord());
  if (applicationType() == APP_TYPE_EXTERNAL_ADJUSTMENT)
    m_external = reinterpret_cast<CFG_ExternalAdjustment_Setting_ST*>(mainRecord());
}

// The pointers alias the main record and own nothing, so they are cleared, not deleted. They must
// not outlive the record's bytes; once null, the field accessors take their "not loaded" path.
void SCR_AdjustmentTestSettingSnapshot_C::forgetViews() {
  SCR_ContextualSettingSnapshot_C::forgetViews();
  m_internal = nullptr;
  m_external = nullptr;
}

// Works from mainRecord() and not from m_internal, so the null test of the field accessors does
// not apply. hasInternalAdjustment() tells a caller beforehand whether the bytes have this layout.
// The copy includes edits made so far, saved or not.
CFG_InternalAdjustment_Setting_ST SCR_AdjustmentTestSettingSnapshot_C::getInternalAdjustmentTestSettingData() const {
  return Copy<CFG_InternalAdjustment_Setting_ST>(mainRecord());
}
// As for the internal record, the caller must know that the external adjustment is the one loaded
// before it asks.
CFG_ExternalAdjustment_Setting_ST SCR_AdjustmentTestSettingSnapshot_C::getExternalAdjustmentTestSettingData() const {
  return Copy<CFG_ExternalAdjustment_Setting_ST>(mainRecord());
}

// ---- External adjustment ----

SCR_AdjustmentTestSettingSnapshot_C::Unit SCR_AdjustmentTestSettingSnapshot_C::getExternalNominalUnit() const {
  return Get(m_external, &CFG_ExternalAdjustment_Setting_ST::nominalUnit);
}
// Put answers whether it stored, so without an external record markMain is not reached and nothing
// is flagged. The other setters built on Put and PutText follow the same pattern.
void SCR_AdjustmentTestSettingSnapshot_C::setExternalNominalUnit(Unit unit) {
  if (Put(m_external, &CFG_ExternalAdjustment_Setting_ST::nominalUnit, unit)) markMain();
}
std::string SCR_AdjustmentTestSettingSnapshot_C::getExternalNominalWeight() const {
  return SnapshotFields::GetText(m_external, &CFG_ExternalAdjustment_Setting_ST::nominalWeight);
}
void SCR_AdjustmentTestSettingSnapshot_C::setExternalNominalWeight(std::string weight) {
  if (SnapshotFields::PutText(m_external, &CFG_ExternalAdjustment_Setting_ST::nominalWeight, weight, kTextKept))
    markMain();
}
// Stores the index alone: nominal weight and unit stay as they are, and a caller that wants them
// to match the chosen test weight sets them too.
void SCR_AdjustmentTestSettingSnapshot_C::setExternalSelectedTestWeightIndex(unsigned char index) {
  if (Put(m_external, &CFG_ExternalAdjustment_Setting_ST::selectedTestWeightIndex, index)) markMain();
}

// ---- Internal adjustment ----

bool SCR_AdjustmentTestSettingSnapshot_C::getAsFoundOnOff() const { return Get(m_internal, &Internal::asFoundOn) != 0; }
void SCR_AdjustmentTestSettingSnapshot_C::setAsFoundOnOff(bool on) {
  if (Put(m_internal, &Internal::asFoundOn, on)) markMain();
}
bool SCR_AdjustmentTestSettingSnapshot_C::getAsLeftOnOff() const { return Get(m_internal, &Internal::asLeftOn) != 0; }
void SCR_AdjustmentTestSettingSnapshot_C::setAsLeftOnOff(bool on) {
  if (Put(m_internal, &Internal::asLeftOn, on)) markMain();
}
bool SCR_AdjustmentTestSettingSnapshot_C::getAutomaticAdjustOnOff() const {
  return m_internal != nullptr && m_internal->automaticAdjustment.planned != 0;
}
// The automatic adjustment's fields sit in a nested record, which a single pointer to member of
// the outer record cannot name. These accessors therefore test m_internal themselves instead of
// using Get and Put.
void SCR_AdjustmentTestSettingSnapshot_C::setAutomaticAdjustOnOff(bool on) {
  if (m_internal == nullptr) return;
  m_internal->automaticAdjustment.planned = on ? 1 : 0;
  markMain();
}
bool SCR_AdjustmentTestSettingSnapshot_C::getTemperature() const {
  return m_internal != nullptr && m_internal->automaticAdjustment.onTemperature != 0;
}
// A trigger of its own: it does not look at or change the planned switch, and the same goes for
// levelling and power on.
void SCR_AdjustmentTestSettingSnapshot_C::setTemperature(bool on) {
  if (m_internal == nullptr) return;
  m_internal->automaticAdjustment.onTemperature = on ? 1 : 0;
  markMain();
}
bool SCR_AdjustmentTestSettingSnapshot_C::getLeveling() const {
  return m_internal != nullptr && m_internal->automaticAdjustment.onLevelling != 0;
}
void SCR_AdjustmentTestSettingSnapshot_C::setLeveling(bool on) {
  if (m_internal == nullptr) return;
  m_internal->automaticAdjustment.onLevelling = on ? 1 : 0;
  markMain();
}
bool SCR_AdjustmentTestSettingSnapshot_C::getPowerOn() const {
  return m_internal != nullptr && m_internal->automaticAdjustment.onPowerOn != 0;
}
void SCR_AdjustmentTestSettingSnapshot_C::setPowerOn(bool on) {
  if (m_internal == nullptr) return;
  m_internal->automaticAdjustment.onPowerOn = on ? 1 : 0;
  markMain();
}
bool SCR_AdjustmentTestSettingSnapshot_C::getErrorManagementOnOff() const {
  return Get(m_internal, &Internal::errorManagementOn) != 0;
}
void SCR_AdjustmentTestSettingSnapshot_C::setErrorManagementOnOff(bool on) {
  // Both sides are compared as booleans, so a stored 2 already counts as on: setting true then
  // returns early, keeps the 2 and flags nothing.
  if (m_internal == nullptr || (m_internal->errorManagementOn != 0) == on) return;
  m_internal->errorManagementOn = on ? 1 : 0;
  markMain();
}

// The output is written only on a match, so the caller should give the text a sensible value
// before the call.
void SCR_AdjustmentTestSettingSnapshot_C::getControlLimit(int selector, std::string& limit) const {
  if (m_internal != nullptr && selector == kInternalSelector) limit = SnapshotFields::Text(m_internal->controlLimit);
}
void SCR_AdjustmentTestSettingSnapshot_C::setControlLimit(int selector, std::string limit) {
  if (m_internal == nullptr) return;
  if (selector == kInternalSelector) SnapshotFields::SetText(m_internal->controlLimit, limit, kTextKept);
  markMain();
}
void SCR_AdjustmentTestSettingSnapshot_C::getWarningLimit(int selector, std::string& limit) const {
  if (m_internal != nullptr && selector == kInternalSelector) limit = SnapshotFields::Text(m_internal->warningLimit);
}
void SCR_AdjustmentTestSettingSnapshot_C::setWarningLimit(int selector, std::string limit) {
  if (m_internal == nullptr) return;
  if (selector == kInternalSelector) SnapshotFields::SetText(m_internal->warningLimit, limit, kTextKept);
  markMain();
}
// A missing record is tested first and wins over the selector: selector 2 gives false without a
// record and true with one.
bool SCR_AdjustmentTestSettingSnapshot_C::getControlLimitOnOff(int selector) const {
  if (m_internal == nullptr) return false;
  return selector != kInternalSelector || m_internal->controlLimitOn != 0;
}
void SCR_AdjustmentTestSettingSnapshot_C::setControlLimitOnOff(int selector, bool on) {
  if (m_internal == nullptr) return;
  if (selector == kInternalSelector) m_internal->controlLimitOn = on ? 1 : 0;
  markMain();
}
bool SCR_AdjustmentTestSettingSnapshot_C::getWarningLimitOnOff(int selector) const {
  if (m_internal == nullptr) return false;
  return selector != kInternalSelector || m_internal->warningLimitOn != 0;
}
void SCR_AdjustmentTestSettingSnapshot_C::setWarningLimitOnOff(int selector, bool on) {
  if (m_internal == nullptr) return;
  if (selector == kInternalSelector) m_internal->warningLimitOn = on ? 1 : 0;
  markMain();
}
// All three conditions must hold, so here another selector gives false, unlike the two limit
// switches above.
bool SCR_AdjustmentTestSettingSnapshot_C::getAdjustmentSheduleOnOff(int selector) const {
  return m_internal != nullptr && selector == kInternalSelector && m_internal->automaticAdjustment.scheduled != 0;
}
void SCR_AdjustmentTestSettingSnapshot_C::setAdjustmentSheduleOnOff(int selector, bool on) {
  if (m_internal == nullptr) return;
  if (selector == kInternalSelector) m_internal->automaticAdjustment.scheduled = on ? 1 : 0;
  markMain();
}

// Const, yet it returns a pointer to modifiable data: constness covers the pointer member, not the
// record behind it. That lets getters and setters share one range check.
CFG_Automatic_Adjustment_Setting_ST::StartTime* SCR_AdjustmentTestSettingSnapshot_C::start(int slot,
                                                                                           const char* function) const {
  // Not loaded is an ordinary state and returns quietly; only a bad slot is logged.
  if (m_internal == nullptr) return nullptr;
  // With three slots, 0, 1 and 2 pass, while -1 and 3 are refused before they can index outside
  // the array.
  if (slot < 0 || slot >= kTimeSlots) {
    // __LINE__ is the same for every caller, so the function argument is what identifies the
    // accessor in the log.
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "time slot is invalid, fun: %s, slot: %d",
                                 function, slot);
    return nullptr;
  }
  return &m_internal->automaticAdjustment.starts[slot];
}

Utilities::SYS_Time_ST SCR_AdjustmentTestSettingSnapshot_C::getTime(int slot) const {
  const auto* entry = start(slot, "getTime");
  // A value-initialised time stands for both a missing record and a refused slot; the caller
  // cannot tell the two apart from the result.
  if (entry == nullptr) return {};
  return entry->time;  // a copy: the entry is packed
}
// Replaces the slot's whole time and leaves its on switch alone, so a new time does not activate
// the slot.
void SCR_AdjustmentTestSettingSnapshot_C::setTime(int slot, const Utilities::SYS_Time_ST& time) {
  auto* entry = start(slot, "setTime");
  if (entry == nullptr) return;
  entry->time = time;
  markMain();
}
bool SCR_AdjustmentTestSettingSnapshot_C::getTimeOnOff(int selector, int slot) const {
  // The slot is checked before the selector, so a bad slot is logged even when the selector would
  // give false anyway.
  const auto* entry = start(slot, "getTimeOnOff");
  return entry != nullptr && selector == kInternalSelector && entry->on != 0;
}
void SCR_AdjustmentTestSettingSnapshot_C::setTimeOnOff(int selector, int slot, bool on) {
  auto* entry = start(slot, "setTimeOnOff");
  // A refused slot returns before markMain, so it leaves the flags alone, whereas another selector
  // still reaches it.
  if (entry == nullptr) return;
  if (selector == kInternalSelector) entry->on = on ? 1 : 0;
  markMain();
}
unsigned char SCR_AdjustmentTestSettingSnapshot_C::getTestScheduleWeekdaySelectedList(int selector) const {
  // No record answers 0, no weekday at all, which differs from the 255 given for another selector.
  if (m_internal == nullptr) return 0;
  return selector == kInternalSelector ? m_internal->automaticAdjustment.weekdays : kEveryDay;
}
// The byte is stored as given, with no check of its bits.
void SCR_AdjustmentTestSettingSnapshot_C::setTestScheduleWeekdaySelectedList(int selector, unsigned char weekdays) {
  if (m_internal == nullptr) return;
  if (selector == kInternalSelector) m_internal->automaticAdjustment.weekdays = weekdays;
  markMain();
}

}  // namespace HMI
