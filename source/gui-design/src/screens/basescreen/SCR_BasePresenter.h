#pragma once
// The root of every screen's presenter: its page, the business layer's access
// interfaces, the hooks through which the screen manager and the GUI manager drive a
// screen (initializeData before the QML page loads, setupScreen after, keys, numbered
// events and balance events while it shows, destoryContainerObject before it is
// deleted) and their defaults, which every screen that does not override a hook keeps.
// The default of handleBalanceEvent is every screen's own reaction to the balance
// events (notification icons, message screens, publishing indicators, power saving);
// screens that override it call it too.
// It also holds what many screens share: the automatic-adjustment overlay's start and
// finish, the logout, the work page of an application and the notification icons of
// failed adjustments and tests.
// GUI thread; owned by the screen manager. An operation that needs an access interface
// logs and does nothing when it is missing.

#include <cstdint>

#include "common/GUI_QMLDefinitions.h"

namespace BalanceInterface {
class UI_BalanceAccess_I;
class UI_SettingAccess_I;
using BalanceEvent_E = uint32_t;
}  // namespace BalanceInterface

namespace HMI {

class SCR_BasePresenter_C : public GUI_QMLDefinitions_C {
  Q_OBJECT

 public:
  explicit SCR_BasePresenter_C(int page);
  ~SCR_BasePresenter_C() override;

  // Before the page's QML is loaded.
  virtual void initializeData() = 0;
  // After the page's QML has been loaded.
  virtual void setupScreen() = 0;
  virtual bool goToPreviousScreen() { return true; }
  // The screen manager calls it on the outgoing presenter before deleting it.
  virtual void destoryContainerObject() { m_containerObject = nullptr; }
  // When a message screen has closed over this screen.
  virtual int updateSystemStateWhenVisible() { return 0; }
  // The numbered GUI events (HMI::UpdateMessage_E).
  virtual void handleCustomEvent(int type);
  virtual void handleKeyEvent(QML_KeyEvent_E key);
  virtual void handleHomeKey();
  virtual void handleBalanceEvent(BalanceInterface::BalanceEvent_E event);

  int getScreenId() const { return m_screenId; }
  // Entry of a key from QML or the front keys, through the screen manager.
  void handleQMLKeyPress(QML_KeyEvent_E key);
  // Entry of a numbered event, through the GUI manager.
  void processCustomEvent(int type);

  // The work page of an application: 24 for every application without one of its own.
  static int ConvertApplicationIdToWorkScreenID(uint32_t application);

  void handleKORBStart();
  void handleKORBFinish();
  void handleInternalAdjustmentStateChange();
  void setBalanceProcedureState();
  void handleUserLogout();
  void updateFailNotifcationList();
  void updateAdjustmentFailInNotifcationList();
  void updateSensitivityTestFailInNotifcationList();
  void updateRepeatabilityTestFailInNotifcationList();
  void updateEccentricityTestFailInNotifcationList();

 public slots:
  void executeSwUpgradeTest() {}
  void start_publishStatusChanged();
  void stop_publishStatusChanged();
  void check_publishProblem();

 protected:
  // Log the missing interface with the operation's name; true when it is there.
  bool balanceAccessReady(const char* function) const;
  bool settingAccessReady(const char* function) const;

  int m_screenId;
  BalanceInterface::UI_BalanceAccess_I* m_balanceAccess{nullptr};
  BalanceInterface::UI_SettingAccess_I* m_settingAccess{nullptr};
  int m_procedureState{0};
  QObject* m_containerObject{nullptr};

 private:
  // The reactions of the balance-event table that take more than one call.
  void printerReconnected();
  void connectionRestored();
  void memoryStickInserted();
  void publishingProblem();
  void powerSavingStart();
  void usbDeviceRemoved();
  void languageChanged();
  void outOfLevel();
  void handleServiceTestState(uint32_t operatingMode);
  void updateTestFailIcon(uint32_t testType, int icon, const char* function);
};

}  // namespace HMI
