#include "screens/settingscreens/snapshot/contextualsetting/SCR_TestSettingSnapshot.h"

#include <cstring>

#include "balance/applications/applicationbase/APP_ApplicationTypes.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_SnapshotFields.h"
#include "system/SYS_Debug.h"

namespace HMI {

using namespace BalanceBusiness;
using SnapshotFields::Get;
using SnapshotFields::Put;

namespace {
constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/snapshot/contextualsetting/SCR_TestSettingSnapshot.cpp";

template <typename Record>
Record Copy(const uint8_t* bytes) {
  Record record;
  std::memcpy(static_cast<void*>(&record), bytes, sizeof record);
  return record;
}
}  // namespace

void SCR_TestSettingSnapshot_C::setViews() {
  SCR_ContextualSettingSnapshot_C::setViews();
  switch (applicationType()) {
    case APP_TYPE_SENSITIVITY_TEST: {
      auto* record = reinterpret_cast<CFG_SensitivityTest_Setting_ST*>(mainRecord());
      m_point1 = &record->testPoint1;
      m_point2 = &record->testPoint2;
      m_testPoint2On = &record->testPoint2On;
      m_failureHandling = &record->failureHandling;
      m_tareContainer = &record->tareContainerOn;
      m_schedule = &record->schedule;
      break;
    }
    case APP_TYPE_REPEATABILITY_TEST: {
      auto* record = reinterpret_cast<CFG_RepeatabilityTest_Setting_ST*>(mainRecord());
      m_point1 = &record->testPoint;
      m_repetitions = &record->numberOfRepetitions;
      m_failureHandling = &record->failureHandling;
      m_tareContainer = &record->tareContainerOn;
      m_schedule = &record->schedule;
      break;
    }
    case APP_TYPE_ECCENTRICITY_TEST: {
      auto* record = reinterpret_cast<CFG_EccentricityTest_Setting_ST*>(mainRecord());
      m_point1 = &record->testPoint;
      m_failureHandling = &record->failureHandling;
      m_schedule = &record->schedule;
      break;
    }
    default:
      break;
  }
}

void SCR_TestSettingSnapshot_C::forgetViews() {
  SCR_ContextualSettingSnapshot_C::forgetViews();
  m_point1 = nullptr;
  m_point2 = nullptr;
  m_failureHandling = nullptr;
  m_schedule = nullptr;
  m_tareContainer = nullptr;
  m_testPoint2On = nullptr;
  m_repetitions = nullptr;
}

CFG_SensitivityTest_Setting_ST SCR_TestSettingSnapshot_C::getSensitivityTestData() const {
  return Copy<CFG_SensitivityTest_Setting_ST>(mainRecord());
}
CFG_RepeatabilityTest_Setting_ST SCR_TestSettingSnapshot_C::getRepeatabilityTestData() const {
  return Copy<CFG_RepeatabilityTest_Setting_ST>(mainRecord());
}
CFG_EccentricityTest_Setting_ST SCR_TestSettingSnapshot_C::getEccentricityTestData() const {
  return Copy<CFG_EccentricityTest_Setting_ST>(mainRecord());
}

// ---- Test points ----

SCR_TestSettingSnapshot_C::Unit SCR_TestSettingSnapshot_C::getNominalUnit(int point) const {
  return Get(testPoint(point), &CFG_TestPoint_Param_ST::nominalUnit);
}
void SCR_TestSettingSnapshot_C::setNominalUnit(Unit unit, int point) {
  if (isValidUnit(unit, "setNominalUnit") && Put(testPoint(point), &CFG_TestPoint_Param_ST::nominalUnit, unit))
    markMain();
}
SCR_TestSettingSnapshot_C::Unit SCR_TestSettingSnapshot_C::getControlWarningUnit(int point) const {
  return Get(testPoint(point), &CFG_TestPoint_Param_ST::limitUnit);
}
void SCR_TestSettingSnapshot_C::setControlWarningUnit(Unit unit, int point) {
  CFG_TestPoint_Param_ST* param = testPoint(point);
  if (!isValidUnit(unit, "setControlWarningUnit") || param == nullptr) return;
  if (param->limitUnit != unit) {
    std::memset(param->warningLimit, 0, sizeof param->warningLimit);
    std::memset(param->controlLimit, 0, sizeof param->controlLimit);
    param->limitUnit = unit;
  }
  markMain();
}

bool SCR_TestSettingSnapshot_C::setPointText(char (&field)[16], const std::string& text, const char* oversize) {
  if (text.size() >= sizeof field) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, oversize,
                                 static_cast<int>(text.size() + 1));
    return false;
  }
  SnapshotFields::SetText(field, text, sizeof field - 1);
  return true;
}

void SCR_TestSettingSnapshot_C::getNominalWeight(int point, std::string& weight) const {
  if (const auto* param = testPoint(point)) weight = SnapshotFields::Text(param->nominal);
}
void SCR_TestSettingSnapshot_C::setNominalWeight(std::string weight, int point) {
  auto* param = testPoint(point);
  if (param != nullptr && setPointText(param->nominal, weight, "###the test weight name is oversize = %d")) markMain();
}
void SCR_TestSettingSnapshot_C::getControlLimit(int point, std::string& limit) const {
  if (const auto* param = testPoint(point)) limit = SnapshotFields::Text(param->controlLimit);
}
void SCR_TestSettingSnapshot_C::setControlLimit(std::string limit, int point) {
  auto* param = testPoint(point);
  if (param != nullptr && setPointText(param->controlLimit, limit, "###the test weight limit is oversize = %d"))
    markMain();
}
void SCR_TestSettingSnapshot_C::getWarningLimit(int point, std::string& limit) const {
  if (const auto* param = testPoint(point)) limit = SnapshotFields::Text(param->warningLimit);
}
void SCR_TestSettingSnapshot_C::setWarningLimit(std::string limit, int point) {
  auto* param = testPoint(point);
  if (param != nullptr && setPointText(param->warningLimit, limit, "###the test weight limit is oversize = %d"))
    markMain();
}
bool SCR_TestSettingSnapshot_C::getWarningLimitOnOff(int point) const {
  return Get(testPoint(point), &CFG_TestPoint_Param_ST::warningLimitOn) != 0;
}
void SCR_TestSettingSnapshot_C::setWarningLimitOnOff(bool on, int point) {
  if (Put(testPoint(point), &CFG_TestPoint_Param_ST::warningLimitOn, on)) markMain();
}
Utilities::WP_WEIGHT_SYSTEM_CLASS SCR_TestSettingSnapshot_C::getTestWeightClass(int point) const {
  return static_cast<Utilities::WP_WEIGHT_SYSTEM_CLASS>(Get(testPoint(point), &CFG_TestPoint_Param_ST::weightClass));
}
void SCR_TestSettingSnapshot_C::setTestWeightClass(Utilities::WP_WEIGHT_SYSTEM_CLASS weightClass, int point) {
  if (Put(testPoint(point), &CFG_TestPoint_Param_ST::weightClass, weightClass)) markMain();
}
void SCR_TestSettingSnapshot_C::setSelectedTestWeightIndex(unsigned char index, int point) {
  if (Put(testPoint(point), &CFG_TestPoint_Param_ST::testWeightIndex, index)) markMain();
}

// ---- Fields of the test's own record ----

bool SCR_TestSettingSnapshot_C::getTP2OnOff() const { return m_testPoint2On != nullptr && *m_testPoint2On != 0; }
void SCR_TestSettingSnapshot_C::setTP2OnOff(bool on) {
  if (m_testPoint2On == nullptr) return;
  *m_testPoint2On = on ? 1 : 0;
  markMain();
}
bool SCR_TestSettingSnapshot_C::getTareContainerOnOff() const {
  return m_tareContainer != nullptr && *m_tareContainer != 0;
}
void SCR_TestSettingSnapshot_C::setTareContainerOnOff(bool on) {
  if (m_tareContainer == nullptr) return;
  *m_tareContainer = on ? 1 : 0;
  markMain();
}
unsigned char SCR_TestSettingSnapshot_C::getNumberOfRepetitions() const {
  return m_repetitions != nullptr ? *m_repetitions : 0;
}
void SCR_TestSettingSnapshot_C::setNumberOfRepetitions(unsigned char repetitions) {
  if (m_repetitions == nullptr) return;
  *m_repetitions = repetitions;
  markMain();
}

bool SCR_TestSettingSnapshot_C::getFailureHandlingOnOff() const {
  return Get(m_failureHandling, &CFG_TestFailureHandling_ST::on) != 0;
}
void SCR_TestSettingSnapshot_C::setFailureHandlingOnOff(bool on) {
  if (Put(m_failureHandling, &CFG_TestFailureHandling_ST::on, on)) markMain();
}
unsigned char SCR_TestSettingSnapshot_C::getFailureHandlingTimes() const {
  return Get(m_failureHandling, &CFG_TestFailureHandling_ST::times);
}
void SCR_TestSettingSnapshot_C::setFailureHandlingTimes(unsigned char times) {
  if (Put(m_failureHandling, &CFG_TestFailureHandling_ST::times, times)) markMain();
}

// ---- Schedule ----

using Schedule = CFG_Schedule_Frequence_Setting_ST;

bool SCR_TestSettingSnapshot_C::isTestScheduleOn() const { return Get(m_schedule, &Schedule::planned) != 0; }
void SCR_TestSettingSnapshot_C::setTestScheduleOnOff(bool on) {
  if (Put(m_schedule, &Schedule::planned, on)) markMain();
}
SchedulingFrequency SCR_TestSettingSnapshot_C::getTestScheduleFrequency() const {
  return static_cast<SchedulingFrequency>(Get(m_schedule, &Schedule::frequency));
}
void SCR_TestSettingSnapshot_C::setTestScheduleFrequency(SchedulingFrequency frequency) {
  if (Put(m_schedule, &Schedule::frequency, frequency)) markMain();
}
void SCR_TestSettingSnapshot_C::setTestScheduleInterval(unsigned short hours) {
  if (Put(m_schedule, &Schedule::interval, hours)) markMain();
}
WeekDayType SCR_TestSettingSnapshot_C::getTestSchedulePreferredDay() const {
  return static_cast<WeekDayType>(Get(m_schedule, &Schedule::preferredDay));
}
void SCR_TestSettingSnapshot_C::setTestSchedulePreferredDay(WeekDayType day) {
  if (Put(m_schedule, &Schedule::preferredDay, day)) markMain();
}
WeekDayOccurrence SCR_TestSettingSnapshot_C::getTestScheduleWeekdayOccurrence() const {
  return static_cast<WeekDayOccurrence>(Get(m_schedule, &Schedule::occurrence));
}
void SCR_TestSettingSnapshot_C::setTestScheduelWeekdayOccurrence(WeekDayOccurrence occurrence) {
  if (Put(m_schedule, &Schedule::occurrence, occurrence)) markMain();
}
unsigned char SCR_TestSettingSnapshot_C::getTestScheduleWeekdaySelectedList() const {
  return Get(m_schedule, &Schedule::weekdays);
}
void SCR_TestSettingSnapshot_C::setTestScheduleWeekdaySelectedList(unsigned char weekdays) {
  if (Put(m_schedule, &Schedule::weekdays, weekdays)) markMain();
}
unsigned short SCR_TestSettingSnapshot_C::getTestScheduleReminderTime() const {
  return Get(m_schedule, &Schedule::reminderHours);
}
void SCR_TestSettingSnapshot_C::setTestScheduleReminderTime(unsigned short hours) {
  if (Put(m_schedule, &Schedule::reminderHours, hours)) markMain();
}
Utilities::SYS_Time_ST SCR_TestSettingSnapshot_C::getTestScheduleStartTime() const {
  return Get(m_schedule, &Schedule::startTime);
}
void SCR_TestSettingSnapshot_C::setTestScheduleStartTime(Utilities::SYS_Time_ST& time) {
  if (m_schedule == nullptr) return;
  m_schedule->startTime.hour = time.hour;
  m_schedule->startTime.minute = time.minute;
  m_schedule->startTime.second = 0;
  m_schedule->startTime.hundredths = 0;
  markMain();
}

}  // namespace HMI
