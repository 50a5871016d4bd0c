#pragma once
// The search keyboard for a sample ID or number of differential weighing (page 525, kept
// on the stack): the typed text (at most 200 UTF-16 units) follows into the shared search
// value with every key; search opens the result page of the screen the search came from,
// cancel clears the text and returns there. Home is ignored.
// GUI thread; owned by the screen manager.

#include <QString>
#include <memory>

#include "screens/settingscreens/keyboard/SCR_KeyboardBase.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardScreenBase.h"

namespace HMI {

class SCR_DifferentialWeighingSearchSampleIDPresenter_C : public SCR_AlphaKeyboardBase_C {
  Q_OBJECT

 public:
  explicit SCR_DifferentialWeighingSearchSampleIDPresenter_C(int page);
  ~SCR_DifferentialWeighingSearchSampleIDPresenter_C() override;

  void setupScreen() override;
  void setTitleBar() override;
  void setContentTitle() override;
  void setActionBar() override;
  void alphaKeyHandle(QChar key) override;
  void inputBarKeyHandle(int type) override;
  void saveInSnapshot() override;
  bool checkCurrentValueValid() override;
  void ConfirmButtonHandler() override;
  void CancelButtonHandler() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;

  static constexpr int kMaxUnits = 200;
  QString text() const { return m_text; }

 private:
  QString m_text;
  std::unique_ptr<SCR_AlphaKeyboard_C> m_alphaKeyboard;
};

}  // namespace HMI
