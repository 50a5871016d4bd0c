#pragma once
// The settings top level of the internal (page 155) and external (page 169) adjustment:
// tabs Specification, Management and Report over the adjustment snapshot at level 1,
// named after the adjustment the application-switch model reports. The subclasses
// fill the Specification and Management tabs and the action bar. Every sub-page, print,
// catalogue shortcut and commit needs the configure-quality-management right again;
// a click on an item not built does nothing. GUI thread only.

#include <QString>
#include <set>

#include "screens/settingscreens/contextualsettings/SCR_ContextualTopLevelPresenter.h"

namespace HMI {

class SCR_AdjustmentTestSettingSnapshot_C;

class SCR_AdjustmentTestSettingTopLevelPresenter_C : public SCR_ContextualTopLevelPresenter_C {
  Q_OBJECT

 public:
  explicit SCR_AdjustmentTestSettingTopLevelPresenter_C(int page);

  void setupScreen() override;
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;
  void createContentItems(QObject* container, QML_KeyEvent_E tab) override;
  void contentItemClicked(int tab, int item) override;
  void handleTabItemClick(QML_KeyEvent_E tab) override;
  void setContentTitle() override;
  void setTitleBar() override;

  virtual void initTabModel();
  virtual void CreateContentItems_Tab_Specification() {}
  virtual void CreateContentItems_Tab_Management() {}
  virtual void CreateContentItems_Tab_Report();
  virtual void handleSpecificationOrManagermentItemClick(int /*item*/) {}
  virtual void handleReportSettingItemClick(int item);

  void updateContentItem(QML_KeyEvent_E tab);
  void createWeighingProfileItem();

 protected:
  // The adjustment snapshot; null after its FAIL line naming function.
  SCR_AdjustmentTestSettingSnapshot_C* adjustmentSnapshot(const char* function) const;
  // The container, with the item recorded as built so that its click is taken.
  QObject* row(int index);
  // Opens a page when the user may configure.
  void openPage(int page, bool stack, const char* function);
  // Whether the action bar shows the print icon.
  bool printShown();
  // Prints the stored settings of the application when the icon is active (shown, the
  // publication on, nothing unsaved) and the user may configure.
  void printSettings(uint32_t application);
  // The current application, 40 or 41 for the adjustments.
  static uint32_t currentApplication();
  static QString activeText(bool on);

  QML_ControlState_E m_itemState{State_AE};

 private:
  std::set<int> m_built;
};

}  // namespace HMI
