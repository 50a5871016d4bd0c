#pragma once
// The snapshot of the date, time and language settings (settings area 11): the edit
// copy of user data 60023, the balance clock as read at load time with the date and
// time the user sets, and what was changed (date, time, the time-zone and the
// time-synchronisation switches).
//
// The commit runs on a worker of the snapshot manager: takeApplyJob hands out the
// setting-access calls over copies of the record, the edited clock and the change
// flags, so that a logout dropping this snapshot meanwhile changes nothing the worker
// uses. In this order: store the record (a failure ends the commit with 0, before any
// clock change); then, when the date or the time was edited, the time settings first
// if a switch changed too, and the edited date and/or time set with an activity-log
// entry; when neither was, nothing more with zone and synchronisation both on,
// otherwise the time settings alone: the clock is set only with a date or time the
// user set. Each step's failure ends it with 0.
//
// The record is kept whole: bytes no accessor touches are written back as stored.
// Texts are kept up to their field's width in bytes of UTF-8, never cut inside a
// character. GUI thread only, as the manager that owns it; the job runs on any thread.

#include <cstdint>
#include <memory>
#include <string>

#include "balanceinterface/UI_SettingAccess.h"
#include "screens/settingscreens/snapshot/SCR_BasicSnapshot.h"

namespace BalanceBusiness {
enum SYS_MUTIL_LANGUAGE_TYPE_E : int32_t;
}  // namespace BalanceBusiness

namespace HMI {

class SCR_DateTimeLanguageSnapshot_C : public SCR_BasicSnapshot_C {
 public:
  static constexpr uint16_t kItem = 60023;

  SCR_DateTimeLanguageSnapshot_C();
  ~SCR_DateTimeLanguageSnapshot_C() override;

  // Clears the time-zone and time-synchronisation change flags, then the base flags.
  void dropSnapshot() override;
  // Reads the record and the clock; every flag clear: the copy is what is stored.
  void loadSnapshot() override;
  // 2 after a copy of source (record, clock and the four change flags), 1 after a read
  // of the business layer, -1 for a source of another class or a failed read.
  int loadSnapshot(SCR_BasicSnapshot_C* source) override;
  // The commit on the calling thread; non-zero when everything needed was done.
  int applySnapshot() override;
  void overwriteSnapshot(SCR_BasicSnapshot_C* changed) override;
  // The stored language back on screen unless it is the edited one or user management
  // decides the language.
  void restoreAfterDrop() override;
  ApplyJob takeApplyJob() override;

  // The clock read again for what the user has not set (the date, the time or both):
  // a page open over a new minute or a midnight shows the clock as it runs. Marks
  // nothing changed; true when what it holds moved.
  bool followClock();

  void getBalanceDate(Utilities::SYS_Date_ST& date) const;
  void setBalanceDate(const Utilities::SYS_Date_ST& date);
  void getBalanceTime(Utilities::SYS_Time_ST& time) const;
  // Keeps the hour and minute; seconds and hundredths become 0.
  void setBalanceTime(const Utilities::SYS_Time_ST& time);
  void getDateTimeWidgetOnOff(bool& on) const;
  void setDateTimeWidgetOnOff(const bool& on);
  void getDateFormat(BalanceInterface::DateFormat_E& format) const;
  void setDateFormat(const BalanceInterface::DateFormat_E& format);
  void getDateCount(unsigned short& count) const;
  void getTimeFormat(BalanceInterface::TimeFormat_E& format) const;
  void setTimeFormat(const BalanceInterface::TimeFormat_E& format);
  void getTimeCount(unsigned short& count) const;
  void getTimeZoneOnOff(bool& on) const;
  void setTimeZoneOnOff(const bool& on);
  void getTimeSyncOnOff(bool& on) const;
  void setTimeSyncOnOff(const bool& on);
  void getTimeSync1IsSeleced(bool& selected) const;
  void setTimeSync1IsSeleced(const bool& selected);
  void getTimeSync2IsSeleced(bool& selected) const;
  void setTimeSync2IsSeleced(const bool& selected);
  void getTimeSync3IsSeleced(bool& selected) const;
  void setTimeSync3IsSeleced(const bool& selected);
  // server 0 to 3; another number reads an empty name and stores nothing, but still
  // marks the snapshot changed. At most 32 bytes are kept.
  void getTimeSyncServerName(int server, std::string& name) const;
  void setTimeSyncServerName(int server, const std::string& name);
  // At most 31 bytes are kept; the time-zone switch flag is not set.
  std::string getTimeZoneType() const;
  void setTimeZoneType(const std::string& zone);
  // Kept in the record without marking it changed: stored only with another change.
  double getRegionScrollPosition() const;
  void setRegionScrollPosition(const double& position);
  double getZoneScrollPosition() const;
  void setZoneScrollPosition(const double& position);
  BalanceBusiness::SYS_MUTIL_LANGUAGE_TYPE_E getLanguageMode() const;
  void setLanguageMode(BalanceBusiness::SYS_MUTIL_LANGUAGE_TYPE_E language);

 private:
  struct Commit;
  void copyFrom(const SCR_DateTimeLanguageSnapshot_C& other);
  static int RunCommit(const Commit& commit);
  std::shared_ptr<const Commit> makeCommit() const;
  void setServerSelected(size_t server, bool selected);
  void markTimeSync() {
    m_isModified = true;
    m_isTimeSyncModified = true;
  }

  std::unique_ptr<BalanceBusiness::BALTypes> m_record;
  BalanceInterface::SystemDateTime_ST m_clock{};
  bool m_dateChanged{false};
  bool m_timeChanged{false};
  bool m_timeZoneChanged{false};
  bool m_timeSyncChanged{false};
  // The record was read whole (from the business layer or a loaded copy): only then
  // may a commit write it back.
  bool m_loaded{false};
};

}  // namespace HMI
