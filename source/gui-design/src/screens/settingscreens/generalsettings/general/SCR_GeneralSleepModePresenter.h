#pragma once
// Page 284, the standby wait time: the sleep-mode switch in the content title and the
// wait time in whole minutes from 1 to 60 on level 2 of the general copy. The checker
// refuses a digit that would make "0" or pass 60; switched off, any text is valid.
// GUI thread only; not kept on the stack.

#include <QString>

#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_SwitchedNumberEntry.h"

namespace HMI {

class SCR_GeneralSleepModePresenter_C : public SCR_SwitchedNumberEntryBase_C {
  Q_OBJECT

 public:
  explicit SCR_GeneralSleepModePresenter_C(int page = 284);

  void setupScreen() override;
  void setContentTitle() override;
  void setTitleBar() override;
  void contentTitleOnOffSwitch(bool isOn) override;
  void numberKeyHandle(QChar key) override;
  void inputBarKeyHandle(int type) override;
  void ConfirmButtonHandler() override;
  void saveInSnapshot() override;

  // Shows text and takes its number as the wait time; a text that is no number of a
  // byte keeps the time it had.
  void SleepModeTimeStringChanged(const QString& text);
  unsigned char waitTime() const { return m_time; }

 private:
  unsigned char m_time{0};
};

}  // namespace HMI
