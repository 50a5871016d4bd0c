#pragma once
// What an input field accepts (pages 454 and 455): a title and a multi-line text that
// the text-entry page filled into KeyBoardData before opening it with its "more" key.
// Page 455 serves the weighing profile's calibration ID keyboard (316, 317) and goes
// back there; 454 every other page, back to the previous screen.
// GUI thread; owned by the screen manager. The texts are taken once, when it opens.

#include <QString>

#include "screens/settingscreens/SCR_OwnTitlePresenter.h"

namespace HMI {

class SCR_InputControlMorePresenter_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT

 public:
  explicit SCR_InputControlMorePresenter_C(int page);
  // Puts back the action bar's top type the opening page had.
  ~SCR_InputControlMorePresenter_C() override;

  void initializeData() override;
  void setupScreen() override;
  void handleHomeKey() override;
  void createContentItems(QObject* container, QML_KeyEvent_E tab) override;
  void setContentTitle() override;
  void setActionBar() override;
  void setTitleBar() override;
  void BackButtonHandler() override;
  void ConfirmButtonHandler() override;

 private:
  void close();

  QString m_text;
  QString m_title;
  int m_savedActionBarTopType{0};
};

}  // namespace HMI
