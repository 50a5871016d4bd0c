#pragma once
// The snapshot of the routine-test settings (settings area 7): the contextual snapshot
// of the sensitivity, repeatability or eccentricity test, with the accessors of its test
// points, failure handling and schedule. Each test keeps them at places of its own in
// its settings record; the views follow every load. The int named point selects test
// point 1 when it is 1 and test point 2 otherwise (only the sensitivity test has one).
// Accessors of a view the loaded test lacks answer 0 (or leave the output text as it
// was) and change nothing. Every setter sets the main and root flags unless it says
// otherwise. GUI thread only.

#include <cstdint>
#include <string>

#include "balance/applications/ADP_TestPointRecords.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_ContextualSettingSnapshot.h"
#include "system/SYS_Clock.h"

namespace Utilities {
enum WP_WEIGHT_SYSTEM_CLASS : int32_t;
}  // namespace Utilities

namespace HMI {

class SCR_TestSettingSnapshot_C : public SCR_ContextualSettingSnapshot_C {
 public:
  // The settings record as the loaded test's record.
  BalanceBusiness::CFG_SensitivityTest_Setting_ST getSensitivityTestData() const;
  BalanceBusiness::CFG_RepeatabilityTest_Setting_ST getRepeatabilityTestData() const;
  BalanceBusiness::CFG_EccentricityTest_Setting_ST getEccentricityTestData() const;

  // Test points. Texts hold at most 15 bytes: a longer one is refused whole.
  Unit getNominalUnit(int point) const;
  void setNominalUnit(Unit unit, int point);
  Unit getControlWarningUnit(int point) const;
  // Another unit empties both limit texts: limits in the old unit no longer apply.
  void setControlWarningUnit(Unit unit, int point);
  void getNominalWeight(int point, std::string& weight) const;
  void setNominalWeight(std::string weight, int point);
  void getControlLimit(int point, std::string& limit) const;
  void setControlLimit(std::string limit, int point);
  void getWarningLimit(int point, std::string& limit) const;
  void setWarningLimit(std::string limit, int point);
  bool getWarningLimitOnOff(int point) const;
  void setWarningLimitOnOff(bool on, int point);
  Utilities::WP_WEIGHT_SYSTEM_CLASS getTestWeightClass(int point) const;
  void setTestWeightClass(Utilities::WP_WEIGHT_SYSTEM_CLASS weightClass, int point);
  void setSelectedTestWeightIndex(unsigned char index, int point);

  // The sensitivity test's second test point.
  bool getTP2OnOff() const;
  void setTP2OnOff(bool on);
  // The sensitivity and repeatability tests only; for another test the setter sets no
  // flag.
  bool getTareContainerOnOff() const;
  void setTareContainerOnOff(bool on);
  // The repeatability test only.
  unsigned char getNumberOfRepetitions() const;
  void setNumberOfRepetitions(unsigned char repetitions);

  bool getFailureHandlingOnOff() const;
  void setFailureHandlingOnOff(bool on);
  unsigned char getFailureHandlingTimes() const;
  void setFailureHandlingTimes(unsigned char times);

  bool isTestScheduleOn() const;
  void setTestScheduleOnOff(bool on);
  BalanceBusiness::SchedulingFrequency getTestScheduleFrequency() const;
  void setTestScheduleFrequency(BalanceBusiness::SchedulingFrequency frequency);
  void setTestScheduleInterval(unsigned short hours);
  BalanceBusiness::WeekDayType getTestSchedulePreferredDay() const;
  void setTestSchedulePreferredDay(BalanceBusiness::WeekDayType day);
  BalanceBusiness::WeekDayOccurrence getTestScheduleWeekdayOccurrence() const;
  void setTestScheduelWeekdayOccurrence(BalanceBusiness::WeekDayOccurrence occurrence);
  unsigned char getTestScheduleWeekdaySelectedList() const;
  void setTestScheduleWeekdaySelectedList(unsigned char weekdays);
  unsigned short getTestScheduleReminderTime() const;
  void setTestScheduleReminderTime(unsigned short hours);
  Utilities::SYS_Time_ST getTestScheduleStartTime() const;
  // Stores the hour and minute; the seconds and hundredths become 0.
  void setTestScheduleStartTime(Utilities::SYS_Time_ST& time);

 protected:
  void setViews() override;
  void forgetViews() override;

 private:
  BalanceBusiness::CFG_TestPoint_Param_ST* testPoint(int point) const { return point == 1 ? m_point1 : m_point2; }
  // Refused, logged with the length and its terminator, when longer than the field.
  bool setPointText(char (&field)[16], const std::string& text, const char* oversize);

  BalanceBusiness::CFG_TestPoint_Param_ST* m_point1{nullptr};
  BalanceBusiness::CFG_TestPoint_Param_ST* m_point2{nullptr};
  BalanceBusiness::CFG_TestFailureHandling_ST* m_failureHandling{nullptr};
  BalanceBusiness::CFG_Schedule_Frequence_Setting_ST* m_schedule{nullptr};
  uint8_t* m_tareContainer{nullptr};
  uint8_t* m_testPoint2On{nullptr};
  uint8_t* m_repetitions{nullptr};
};

}  // namespace HMI
