#pragma once
// The name of the custom liquid: page 430 below page 426 (level 3) and 431 below the
// work screen's page 427 (level 2). 1 to 22 characters, a surrogate pair one; every
// accepted key writes the level at once. Confirm is refused for an empty name, and
// leaves only once the level is saved. GUI thread only.

#include <QString>

#include "screens/settingscreens/keyboard/SCR_KeyboardScreenBase.h"
#include "screens/settingscreens/keyboard/SCR_TextEntry.h"

namespace HMI {

class SCR_DensityAuxiliaryLiquidNamePresenter_C : public SCR_AlphaKeyboardBase_C {
  Q_OBJECT

 public:
  explicit SCR_DensityAuxiliaryLiquidNamePresenter_C(int page = 430, unsigned char level = 3);
  ~SCR_DensityAuxiliaryLiquidNamePresenter_C() override;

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

  QString text() const { return m_entry.text(); }

 protected:
  void leaveAfterSave() override;

 private:
  bool mayConfigure(const char* function) const;

  SCR_TextEntry_C m_entry;
};

}  // namespace HMI
