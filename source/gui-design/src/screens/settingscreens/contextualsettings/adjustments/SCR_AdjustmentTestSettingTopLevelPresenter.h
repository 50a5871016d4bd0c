#pragma once
// The settings top level of the internal (page 155) and external (page 169) adjustment:
// tabs Specification, Management and Report over the adjustment snapshot at level 1,
// named after the adjustment the application-switch model reports. The subclasses
// fill the Specification and Management tabs and the action bar. Every sub-page, print,
// catalogue shortcut and commit needs the configure-quality-management right again;
// a click on an item not built does nothing. GUI thread only.

#include <QList>
#include <QPointer>
#include <QString>
#include <set>
#include <vector>

#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingPresenter.h"

namespace HMI {

class SCR_AdjustmentTestSettingSnapshot_C;

class SCR_AdjustmentTestSettingTopLevelPresenter_C : public SCR_ContextualSettingPresenter_C {
  Q_OBJECT
  Q_PROPERTY(
      std::vector<QList<QString>> tabListModel READ get_tabListModel WRITE set_tabListModel NOTIFY tabListModelChanged)
  Q_PROPERTY(bool publishStart READ get_publishStart WRITE set_publishStart NOTIFY publishStartChanged)

 public:
  explicit SCR_AdjustmentTestSettingTopLevelPresenter_C(int page);

  void setupScreen() override;
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;
  void createContentItems(QObject* container, QML_KeyEvent_E tab) override;
  void contentItemClicked(int tab, int item) override;
  void handleTabItemClick(QML_KeyEvent_E tab) override;
  void setContentTitle() override;
  void setTitleBar() override;
  void ConfirmButtonHandler() override;

  virtual void initTabModel();
  virtual void CreateContentItems_Tab_Specification() {}
  virtual void CreateContentItems_Tab_Management() {}
  virtual void CreateContentItems_Tab_Report();
  virtual void handleSpecificationOrManagermentItemClick(int /*item*/) {}
  virtual void handleReportSettingItemClick(int item);

  void updateContentItem(QML_KeyEvent_E tab);
  void createWeighingProfileItem();

  std::vector<QList<QString>> get_tabListModel() const { return m_tabListModel; }
  bool get_publishStart() const { return m_publishStart; }

 public slots:
  void set_tabListModel(std::vector<QList<QString>> model);
  void set_publishStart(bool start);

 signals:
  void tabListModelChanged();
  void publishStartChanged();

 protected:
  // The adjustment snapshot; null after its FAIL line naming function.
  SCR_AdjustmentTestSettingSnapshot_C* adjustmentSnapshot(const char* function) const;
  // The container, with the item recorded as built so that its click is taken.
  QObject* row(int index);
  // Opens a page when the user may configure.
  void openPage(int page, bool stack, const char* function);
  // The current application, 40 or 41 for the adjustments.
  static uint32_t currentApplication();
  static QString activeText(bool on);

  std::vector<QList<QString>> m_tabListModel;
  bool m_publishStart{false};
  QML_ControlState_E m_itemState{State_AE};
  QPointer<QObject> m_container;

 private:
  std::set<int> m_built;
  QML_KeyEvent_E m_shownTab{QML_KeyEvent_E_Regular_Tab1};
};

}  // namespace HMI
