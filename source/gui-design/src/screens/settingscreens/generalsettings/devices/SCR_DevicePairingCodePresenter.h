#pragma once
// Page 197, the pairing code of the Bluetooth device being added, on the special alpha
// keyboard: level 2 of the device copy, so Cancel leaves page 194's code as it was.
// 1 to 15 characters stored as UTF-8 in a 16-byte field: the checker counts bytes, so
// a character that would not fit is refused, never stored cut. The code never reaches
// a log. Keys re-check the general settings right.
// GUI thread only; owned by the screen manager.

#include <QString>
#include <memory>

#include "screens/settingscreens/SCR_SettingBasePresenter.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardBase.h"

namespace HMI {

class SCR_DevicePairingCodePresenter_C : public SCR_SettingBasePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_DevicePairingCodePresenter_C(int page = 197);
  ~SCR_DevicePairingCodePresenter_C() override;

  void initializeData() override;
  void setupScreen() override;
  void setContentTitle() override;
  void setTitleBar() override;
  void setActionBar() override {}
  void showSaveMenu() override;
  void valueChanged() override;
  void alphaKeyHandle(QChar key) override;
  void inputBarKeyHandle(int key) override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void ConfirmButtonHandler() override;
  bool checkCurrentValueValid() override { return !m_code.isEmpty(); }
  int checkAllValuesValid() override { return checkCurrentValueValid() ? 0 : 1; }
  void saveInSnapshot() override;

  QString code() const { return m_code; }
  static QString LengthHint();

 private:
  void setBar(int top, int color, int bottom);

  QString m_code;
  int m_index{0};
  std::unique_ptr<SCR_SpecialAlphaKeyboard_C> m_validator;
};

}  // namespace HMI
