#pragma once
// The snapshot of the adjustment settings (settings area 8): the contextual snapshot of
// the external adjustment (application 40) or of the internal adjustment (41), with the
// accessors of its settings. The int named selector addresses the internal adjustment's
// fields only when it is 1: with another selector the getters answer fixed values and
// the setters change no field but still set the flags. Schedule time slots are 0 to 2;
// another slot is refused. Accessors of the adjustment that is not loaded do nothing.
// Every setter sets the main and root flags unless it says otherwise. GUI thread only.

#include <cstdint>
#include <string>

#include "balance/applications/ADP_TestPointRecords.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_ContextualSettingSnapshot.h"
#include "system/SYS_Clock.h"

namespace HMI {

class SCR_AdjustmentTestSettingSnapshot_C : public SCR_ContextualSettingSnapshot_C {
 public:
  // The settings record as the adjustment's record.
  BalanceBusiness::CFG_InternalAdjustment_Setting_ST getInternalAdjustmentTestSettingData() const;
  BalanceBusiness::CFG_ExternalAdjustment_Setting_ST getExternalAdjustmentTestSettingData() const;

  // Whether the internal adjustment's record is loaded.
  bool hasInternalAdjustment() const { return m_internal != nullptr; }

  // External adjustment.
  Unit getExternalNominalUnit() const;
  void setExternalNominalUnit(Unit unit);
  std::string getExternalNominalWeight() const;
  // Keeps at most 15 bytes.
  void setExternalNominalWeight(std::string weight);
  void setExternalSelectedTestWeightIndex(unsigned char index);

  // Internal adjustment.
  bool getAsFoundOnOff() const;
  void setAsFoundOnOff(bool on);
  bool getAsLeftOnOff() const;
  void setAsLeftOnOff(bool on);
  bool getAutomaticAdjustOnOff() const;
  void setAutomaticAdjustOnOff(bool on);
  bool getTemperature() const;
  void setTemperature(bool on);
  bool getLeveling() const;
  void setLeveling(bool on);
  bool getPowerOn() const;
  void setPowerOn(bool on);
  bool getErrorManagementOnOff() const;
  // Changes the field and sets the flags only when the value differs.
  void setErrorManagementOnOff(bool on);
  // The limits are percentages, at most 15 bytes kept; another selector leaves the
  // output text as it was.
  void getControlLimit(int selector, std::string& limit) const;
  void setControlLimit(int selector, std::string limit);
  void getWarningLimit(int selector, std::string& limit) const;
  void setWarningLimit(int selector, std::string limit);
  // True for another selector.
  bool getControlLimitOnOff(int selector) const;
  void setControlLimitOnOff(int selector, bool on);
  bool getWarningLimitOnOff(int selector) const;
  void setWarningLimitOnOff(int selector, bool on);
  // False for another selector.
  bool getAdjustmentSheduleOnOff(int selector) const;
  void setAdjustmentSheduleOnOff(int selector, bool on);
  Utilities::SYS_Time_ST getTime(int slot) const;
  void setTime(int slot, const Utilities::SYS_Time_ST& time);
  bool getTimeOnOff(int selector, int slot) const;
  void setTimeOnOff(int selector, int slot, bool on);
  // 255 (every day) for another selector.
  unsigned char getTestScheduleWeekdaySelectedList(int selector) const;
  void setTestScheduleWeekdaySelectedList(int selector, unsigned char weekdays);

 protected:
  void setViews() override;
  void forgetViews() override;

 private:
  // The slot's entry, null (logged) for a slot outside 0 to 2.
  BalanceBusiness::CFG_Automatic_Adjustment_Setting_ST::StartTime* start(int slot, const char* function) const;

  BalanceBusiness::CFG_InternalAdjustment_Setting_ST* m_internal{nullptr};
  BalanceBusiness::CFG_ExternalAdjustment_Setting_ST* m_external{nullptr};
};

}  // namespace HMI
