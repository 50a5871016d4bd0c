#pragma once
// The overlay of the automatically triggered internal adjustment (page 40). Stands in
// until the adjustment screens are built: it shows and hides itself through the screen
// manager's signal and records the numbered events handed to it. GUI thread; never
// destroyed.

#include <QObject>

namespace HMI {

class SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger : public QObject {
  Q_OBJECT

 public:
  static SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger* Instance();

  void show();
  void hide();
  bool getVisible() const { return m_visible; }
  void processCustomEvent(int code);
  void handleQMLKeyPress(int key);

 private:
  SCR_InternalAdjustmentTestWorkPresenter_C_AutoTrigger() = default;

  bool m_visible{false};
};

}  // namespace HMI
