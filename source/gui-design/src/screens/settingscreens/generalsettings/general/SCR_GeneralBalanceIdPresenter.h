#pragma once
// Page 283, the balance ID keyboard: 1 to 24 characters on level 2 of the general copy,
// stored as UTF-8 in a 24-byte field, so the checker counts bytes and refuses a key
// that would pass them. Each accepted key writes the copy; Confirm hands it down to
// page 282, an empty text keeps the page. GUI thread only; not kept on the stack.

#include <QString>
#include <memory>

#include "screens/settingscreens/keyboard/SCR_KeyboardBase.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardScreenBase.h"

namespace HMI {

class SCR_GeneralBalanceIdPresenter_C : public SCR_AlphaKeyboardBase_C {
  Q_OBJECT

 public:
  explicit SCR_GeneralBalanceIdPresenter_C(int page = 283);
  ~SCR_GeneralBalanceIdPresenter_C() override;

  void initializeData() override;
  void setupScreen() override;
  void setContentTitle() override;
  void alphaKeyHandle(QChar key) override;
  void inputBarKeyHandle(int type) override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  bool checkCurrentValueValid() override;
  void saveInSnapshot() override;
  void ConfirmButtonHandler() override;

  // The hint under an empty or refused text.
  static QString getBalanceIdSubValue();
  QString text() const { return m_text; }

 private:
  QString m_text;
  std::unique_ptr<SCR_AlphaKeyboard_C> m_alphaKeyboard;
};

}  // namespace HMI
