#pragma once
// What the reference screen of piece counting and the target and preset-tare capture
// screens share: the balance in target capture mode while the screen exists, the
// title-bar buttons closed, a Cancel button in the centre and an OK button on the right
// that follows the OK-button rule, dashes and "Capturing weight..." while the balance
// waits for stability, and the Home key that asks before it drops edited settings.
// The settings snapshot is taken from the snapshot manager at each use, never kept: a
// logout or a Home elsewhere may drop it under the live page.
// GUI thread only; created by the page factory, deleted by the screen manager.

#include <QList>
#include <QString>

#include "screens/workscreens/workscreen/SCR_WorkPresenter.h"

namespace HMI {

class SCR_ApplicationSettingSnapshot_C;

class SCR_CaptureWorkPresenter_C : public SCR_WorkPresenter_C {
  Q_OBJECT

 public:
  // confirmKey: the right button's key (90 green OK, 89 blue OK); src: the derived
  // presenter's file, named in its log lines.
  SCR_CaptureWorkPresenter_C(int page, int confirmKey, const char* src);
  ~SCR_CaptureWorkPresenter_C() override;

  void handleHomeKey() override;
  void updateWeigtAidConfigData() override;
  void updateAutoTareState() override;
  void updateWorkActionBar() override;
  void updateActionBarRightButtonState() override;

  // The ready form (State_AE) or the capturing form (State_IN) of the action bar.
  void setWorkActionBarCenterRight(int state);

 protected:
  // The current application settings snapshot; null, with the FAIL line
  // "dynamic_cast result is null, function: %s", when there is none of that kind.
  SCR_ApplicationSettingSnapshot_C* settingsSnapshot(const char* function) const;
  // The centre lists: the one Cancel button, with its text in the screen's language.
  void listCancelButton(const QString& cancel);
  // While the balance waits for stability: store the operating state and mark the
  // capture; false when the record is missing (logged).
  bool beginWaiting(const BalanceBusiness::SYS_LoadCellState_ST* state);
  // Any progress step but 1: dashes, the capturing text and the capturing form.
  void showWaiting(const QString& capturing);
  void setTitleLeftIcons(const char* icon);
  // The title, coaching text and action bar, also before the first weight record in the
  // capture unit is there (the base's rebuild waits for one).
  void showCaptureFrame();
  // The keys of the capture screens, logged: the settings, unit, target and profile
  // shortcuts do nothing, Back returns with nothing written, the blue OK waits for a
  // stable weight. False for any other key.
  bool handleCaptureKey(QML_KeyEvent_E key);
  // Asks the running application to wait for a stable weight (operation event 16).
  void waitForStableWeight(const char* function);
  // Beyond the shared rule: whether the screen can take a capture at all.
  virtual bool captureAllowed() const { return true; }

  bool m_isInRange{true};
  QString m_rangeText;
  const char* m_src;

 private:
  int m_confirmKey;
};

}  // namespace HMI
