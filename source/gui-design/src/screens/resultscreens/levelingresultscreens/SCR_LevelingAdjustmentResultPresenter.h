#pragma once
// Page 411: the level sensor's centre has been adjusted. The page shows who did it and
// when, and records that in the activity log. The user and the clock are read once, at
// the first build, so what is shown is what is recorded; the entry is written once per
// page shown (a rebuild, after a language change, writes none).
// GUI thread; owned by the screen manager.

#include <QString>
#include <string>

#include "screens/settingscreens/SCR_OwnTitlePresenter.h"
#include "system/SYS_Clock.h"

namespace HMI {

class SCR_LevelingAdjustmentResultPresenter_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_LevelingAdjustmentResultPresenter_C(int page);

  void initializeData() override;
  void setContentTitle() override;
  void setActionBar() override;
  void setTitleBar() override;
  void ConfirmButtonHandler() override;
  void createGenericContentItems(QObject* container) override;

 private:
  // The user and the clock of the first build, recorded then.
  void takeAndRecord();

  bool m_taken{false};
  std::string m_userName;
  Utilities::SYS_Clock_ST m_clock{};
};

}  // namespace HMI
