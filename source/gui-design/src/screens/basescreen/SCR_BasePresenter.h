#pragma once
// The root of every screen's presenter: its page, the business layer's access
// interfaces and the hooks through which the screen manager drives a screen
// (initializeData before the QML page loads, setupScreen after, destoryContainerObject
// before the presenter is deleted). Until the key and event defaults are built, keys
// and numbered events are recorded.
// GUI thread; owned by the screen manager.

#include "common/GUI_QMLDefinitions.h"

namespace BalanceInterface {
class UI_BalanceAccess_I;
class UI_SettingAccess_I;
}  // namespace BalanceInterface

namespace HMI {

class SCR_BasePresenter_C : public GUI_QMLDefinitions_C {
  Q_OBJECT

 public:
  explicit SCR_BasePresenter_C(int page);
  ~SCR_BasePresenter_C() override;

  virtual void initializeData() = 0;
  virtual void setupScreen() = 0;
  virtual bool goToPreviousScreen() { return true; }
  virtual void destoryContainerObject() { m_containerObject = nullptr; }
  virtual int updateSystemStateWhenVisible() { return 0; }
  virtual void handleCustomEvent(int type);
  virtual void handleKeyEvent(QML_KeyEvent_E key);

  int getScreenId() const { return m_screenId; }
  void handleQMLKeyPress(QML_KeyEvent_E key);
  void processCustomEvent(int type);

 protected:
  int m_screenId;
  BalanceInterface::UI_BalanceAccess_I* m_balanceAccess{nullptr};
  BalanceInterface::UI_SettingAccess_I* m_settingAccess{nullptr};
  int m_procedureState{0};
  QObject* m_containerObject{nullptr};
};

}  // namespace HMI
