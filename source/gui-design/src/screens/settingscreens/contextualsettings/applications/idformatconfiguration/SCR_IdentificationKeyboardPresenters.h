#pragma once
// The two text keyboards of the identification format, both at level 3 as lowest-level
// screens: a description's label (page 88, 1 to 25 characters, Confirm refused while
// empty) and the default value of the sample identification or of a description (page
// 86, up to 194 or 200 characters, empty allowed). editDescriptionIndex names the
// identification; outside their numbers the pages prepare nothing and save nothing.
// GUI thread only.

#include "screens/settingscreens/contextualsettings/applications/idformatconfiguration/SCR_IdentificationTextKeyboard.h"

namespace HMI {

class SCR_DescriptionsLabelKeyboardPresenter_C : public SCR_IdentificationTextKeyboardBase_C {
  Q_OBJECT

 public:
  explicit SCR_DescriptionsLabelKeyboardPresenter_C(int page = 88);

  void initializeData() override;
  void setupScreen() override;
  void setContentTitle() override;
  void ConfirmButtonHandler() override;
  void saveInSnapshot() override;
  bool checkCurrentValueValid() override;

 protected:
  QString rangeHint() const override;
  QString fullTextTitle() const override;
};

class SCR_IDdefaultValueSettingPresenter_C : public SCR_IdentificationTextKeyboardBase_C {
  Q_OBJECT

 public:
  explicit SCR_IDdefaultValueSettingPresenter_C(int page = 86);
  // Gives the other keyboards back their mandatory input.
  ~SCR_IDdefaultValueSettingPresenter_C() override;

  void setupScreen() override;
  void setContentTitle() override;
  void setTitleBar() override;
  void alphaKeyHandle(QChar key) override;
  void saveInSnapshot() override;
  bool checkCurrentValueValid() override { return true; }

  // The most characters of the value: 194 for the sample identification, 200 for a
  // description.
  static int Longest(int number);

 protected:
  QString rangeHint() const override;
  QString fullTextTitle() const override;

 private:
  bool named() const { return m_number >= 0 && m_number <= 3; }
};

}  // namespace HMI
