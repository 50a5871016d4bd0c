#pragma once
// The two editors below the report header and footer page 77, both lowest-level screens
// at snapshot level 3 that return to page 77: the header title (page 78, 1 to 24
// characters, a surrogate pair one; at most 96 bytes, so the title always fits its
// 97-byte field) and the number of empty lines at the end of a report (page 79, 1 to
// 99). Every accepted key writes level 3 at once; Confirm takes it into level 2 only
// while the value is valid. GUI thread only.

#include <QString>

#include "screens/settingscreens/contextualsettings/applications/densityweighing/SCR_DensityNumberPresenters.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardScreenBase.h"
#include "screens/settingscreens/keyboard/SCR_TextEntry.h"

namespace HMI {

class SCR_EditReportHeaderTitlePresenter_C : public SCR_KeyboardScreen_T<SCR_ContextualSettingPresenter_C> {
  Q_OBJECT

 public:
  explicit SCR_EditReportHeaderTitlePresenter_C(int page = 78);
  ~SCR_EditReportHeaderTitlePresenter_C() override;

  void initializeData() override;
  void setupScreen() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void setContentTitle() override;
  void setTitleBar() override;
  void inputBarKeyHandle(int key) override;
  void alphaKeyHandle(QChar key) override;
  void CancelButtonHandler() override;
  void BackButtonHandler() override;
  void ConfirmButtonHandler() override;
  void saveInSnapshot() override;
  bool checkCurrentValueValid() override;
  int checkAllValuesValid() override;

  QString titleText() const { return m_entry.text(); }

 protected:
  void resetActionBar() override;
  void leaveAfterSave() override;

 private:
  SCR_TextEntry_C m_entry;
};

class SCR_EditReportEmptyLinesPresenter_C : public SCR_RangeNumberEntryBase_C {
  Q_OBJECT

 public:
  explicit SCR_EditReportEmptyLinesPresenter_C(int page = 79);

  void initializeData() override;
  void setupScreen() override;
  void setContentTitle() override;
  void setTitleBar() override;
  void CancelButtonHandler() override;
  void BackButtonHandler() override;
  void ConfirmButtonHandler() override;

 protected:
  QString storedText(SCR_ContextualSettingSnapshot_C& snapshot) override;
  void store(SCR_ContextualSettingSnapshot_C& snapshot, double value) override;
  void leaveAfterSave() override;
};

}  // namespace HMI
