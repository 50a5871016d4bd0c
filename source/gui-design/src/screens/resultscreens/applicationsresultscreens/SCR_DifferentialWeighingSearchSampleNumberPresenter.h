#pragma once
// The search keyboard for a sample number of differential weighing (page 523, not kept on
// the stack): a number from 1 to the samples set for the weighing, the text following
// into the shared search value with every key; search and cancel are routed as on the ID
// search. Home goes to the setting base.
// GUI thread; owned by the screen manager.

#include <QString>
#include <memory>

#include "screens/settingscreens/keyboard/SCR_KeyboardBase.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardScreenBase.h"

namespace HMI {

class SCR_DifferentialWeighingSearchSampleNumberPresenter_C : public SCR_NumberKeyboardBase_C {
  Q_OBJECT

 public:
  explicit SCR_DifferentialWeighingSearchSampleNumberPresenter_C(int page);
  ~SCR_DifferentialWeighingSearchSampleNumberPresenter_C() override;

  void initializeData() override;
  void setupScreen() override;
  void setTitleBar() override;
  void setContentTitle() override;
  void setActionBar() override;
  void numberKeyHandle(QChar key) override;
  void inputBarKeyHandle(int type) override;
  void saveInSnapshot() override;
  bool checkCurrentValueValid() override;
  void ConfirmButtonHandler() override;
  void CancelButtonHandler() override;

  void WaitSampleNumberStringChanged();

  QString text() const { return m_text; }
  int sampleNumber() const { return m_sampleNumber; }
  int largestNumber() const { return m_largest; }

 private:
  // The whole text as a decimal number; a sign, a blank or anything else is not one.
  void parse();
  QString hint() const;

  QString m_text;
  int m_sampleNumber{0};
  int m_largest{0};
  std::unique_ptr<SCR_NumberKeyboard_C> m_validator;
};

}  // namespace HMI
