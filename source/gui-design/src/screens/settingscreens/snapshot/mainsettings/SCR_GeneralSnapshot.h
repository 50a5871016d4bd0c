#pragma once
// The snapshot of the general settings (settings area 3): sleep mode, the power-save
// schedule, the communication and user-management switches of user data 60027, and
// the balance ID, which lives with the balance information rather than in the item.
// The user-management switch as stored when the editing began travels with the copies.
// Setters mark the copy changed only for a new value, but for the two power-save
// times, which always do. The record is kept whole: bytes no accessor touches are
// written back as stored. GUI thread only, as the snapshot manager that owns it.

#include <cstdint>
#include <memory>
#include <string>

#include "balanceinterface/UI_SettingAccess.h"
#include "screens/settingscreens/snapshot/SCR_BasicSnapshot.h"
#include "system/SYS_Clock.h"

namespace HMI {

class SCR_GeneralSnapshot_C : public SCR_BasicSnapshot_C {
 public:
  static constexpr uint16_t kItem = 60027;
  // 24 bytes of text and the terminator.
  static constexpr size_t kBalanceIdSize = BalanceInterface::UI_SettingAccess_I::kBalanceIdSize;

  SCR_GeneralSnapshot_C();
  ~SCR_GeneralSnapshot_C() override;

  // Reads the record and the balance ID; nothing is changed then.
  void loadSnapshot() override;
  // 2 after a copy of source, 1 after a read of the business layer, -1 for a source of
  // another class or a failed read of the record.
  int loadSnapshot(SCR_BasicSnapshot_C* source) override;
  // Stores the record, then the balance ID; 0 at the first that fails (the ID is not
  // written after a failed store), non-zero when done or nothing was changed.
  int applySnapshot() override;
  void overwriteSnapshot(SCR_BasicSnapshot_C* changed) override;

  void getBalanceIdName(std::string& id) const;
  // More than 24 bytes is refused with a warning; the current ID changes nothing.
  void setBalanceIdName(const std::string& id);
  bool getSleepModeOnOff() const;
  void setSleepModeOnOff(bool on);
  unsigned char getSleepModeTime() const;
  void setSleepModeTime(unsigned char minutes);
  bool getPowerSaveModeOnOff() const;
  void setPowerSaveModeOnOff(const bool& on);
  Utilities::SYS_Time_ST getPowerSaveModeStartTime() const;
  void setPowerSaveModeStartTime(Utilities::SYS_Time_ST time);
  Utilities::SYS_Time_ST getPowerSaveModeEndTime() const;
  void setPowerSaveModeEndTime(const Utilities::SYS_Time_ST& time);
  unsigned char getPowerSaveModeWeekdaySelectedList() const;
  void setPowerSaveModeWeekdaySelectedList(unsigned char weekdays);
  bool getCommunicationOnOff() const;
  void setCommunicationOnOff(bool on);
  bool getUserManagementOnOff() const;
  void setUserManagementOnOff(bool on);
  // The switch as stored when the editing began.
  bool getOrigUserManagementOnOff() const { return m_origUserManagementOn; }

 private:
  void setSwitch(size_t at, bool on);
  void copyFrom(const SCR_GeneralSnapshot_C& other);

  std::unique_ptr<BalanceBusiness::BALTypes> m_record;
  char m_balanceId[kBalanceIdSize]{};
  bool m_origUserManagementOn{false};
  // The record was read whole: only then is it written back.
  bool m_loaded{false};
  // The ID was read or set: an ID that could not be read is not written back empty.
  bool m_balanceIdKnown{false};
};

}  // namespace HMI
