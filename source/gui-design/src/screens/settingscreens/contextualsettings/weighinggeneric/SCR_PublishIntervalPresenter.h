#pragma once
// Page 550: the interval of continuous capture in whole seconds, 1 to 65535, typed on
// the number keyboard below the capture mode page (level 3, lowest level: Cancel drops
// the copy without a question). Every key is written through to the copy; only a
// valid value can be confirmed into level 2. GUI thread only.

#include <QString>
#include <memory>

#include "screens/settingscreens/keyboard/SCR_KeyboardBase.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardScreenBase.h"

namespace HMI {

class SCR_ContextualSettingSnapshot_C;

class SCR_PublishIntervalPresenter_C : public SCR_NumberKeyboardBase_C {
  Q_OBJECT

 public:
  explicit SCR_PublishIntervalPresenter_C(int page);
  ~SCR_PublishIntervalPresenter_C() override;

  void initializeData() override;
  void setupScreen() override;
  void setContentTitle() override;
  void setTitleBar() override;
  void inputBarKeyHandle(int key) override;
  void numberKeyHandle(QChar key) override;
  void saveInSnapshot() override;
  bool checkCurrentValueValid() override;
  // Confirm is refused while the text is not a valid interval.
  int checkAllValuesValid() override { return checkCurrentValueValid() ? 0 : 1; }

  QString text() const { return m_text; }
  // The interval a text stands for; 0 when it is none.
  static unsigned intervalOf(const QString& text);

 private:
  SCR_ContextualSettingSnapshot_C* intervalSnapshot(const char* function) const;
  void showEmptyOrNot();

  std::unique_ptr<SCR_NumberKeyboard_C> m_validator;
  QString m_text;
};

}  // namespace HMI
