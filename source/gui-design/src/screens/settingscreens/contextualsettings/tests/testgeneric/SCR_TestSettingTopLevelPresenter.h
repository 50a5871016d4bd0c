#pragma once
// The common base of the routine-test setting screens (sensitivity 115, repeatability
// 120, eccentricity 125): a tab view (Specification, Management, Report) over the
// routine-test snapshot at level 1. It owns the tabs, titles, action bar and save menu,
// the Management and Report tabs, the shared item builders and the click routing by
// one item table; the derived screens only build their Specification tab. Toggles
// write the snapshot at once, the other items open a page that edits level 2, and
// Confirm commits level 1 to the business layer.
// Every click, print, test-weight shortcut and save checks the right to configure
// quality management again; an item not built, or built inactive, does nothing.
// GUI thread only; the container is a QPointer, so a page gone under the screen takes
// the "m_container is null" path.

#include <QList>
#include <QPointer>
#include <QString>
#include <map>
#include <vector>

#include "balance/applications/ADP_TestPointRecords.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualTopLevelPresenter.h"

namespace HMI {

class SCR_TestSettingSnapshot_C;

class SCR_TestSettingTopLevelPresenter_C : public SCR_ContextualTopLevelPresenter_C {
  Q_OBJECT

 public:
  // The item ids of the three screens, their one table.
  enum Item_E {
    Item_Profile = 0,
    Item_SmallestNetWeight = 1,
    Item_Repetitions = 2,
    Item_TareContainer = 3,
    Item_TestPointTitle = 4,
    Item_TP1Nominal = 5,
    Item_TP1Class = 6,
    Item_TP1Limits = 7,
    Item_TP2Switch = 8,
    Item_TP2Nominal = 9,
    Item_TP2Class = 10,
    Item_TP2Limits = 11,
    Item_ErrorManagement = 12,
    Item_Planning = 13,
    Item_PlanLine1 = 1002,
  };

  explicit SCR_TestSettingTopLevelPresenter_C(int page);

  void setupScreen() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;
  void createContentItems(QObject* container, QML_KeyEvent_E tab) override;
  void contentItemClicked(int tab, int item) override;
  void handleTabItemClick(QML_KeyEvent_E tab) override;
  void setContentTitle() override;
  void setActionBar() override;
  void setTitleBar() override;
  void showSaveMenu() override;
  int checkAllValuesValid() override;

  virtual void initTabModel();
  virtual void setSpecificationContentItems() = 0;
  virtual void handleSpecificationOrManagermentItemClick(int item);
  virtual void handleReportSettingItemClick(int item);
  void setManagementContentItems();
  void setReportContentItems();

  void createWeighingProfileItem();
  void createUseContainerItem();
  void updateTareContainerOnOff();
  // Items first to first + 2 of a test point (1, or 2 for the second); an empty
  // nominal weight shows notDefined when given. The nominal weight text shown.
  QString createTestPointItems(int point, int first, QML_ControlState_E state, const QString& notDefined = QString());

  static QString getTestSchedulePreferDayString(BalanceBusiness::WeekDayType day);
  static QString getTestScheduleDayOccurString(BalanceBusiness::WeekDayOccurrence occurrence);
  static QString getTestScheduleWeekdaysList(unsigned char mask);

  bool tareContainerOn() const { return m_tareContainerOn; }

 protected:
  // The routine-test snapshot; null after its FAIL line naming function.
  SCR_TestSettingSnapshot_C* testSnapshot(const char* function) const;
  // The container; null after "m_container is null".
  QObject* containerFor(const char* function) const;
  // Records a row of the tab being built, so that its click can be checked; the container.
  QObject* row(int item, QML_ControlState_E state);
  // A row's new state, on the page and in the record.
  void setRowState(int item, QML_ControlState_E state);
  // Rebuilds the tab shown.
  void rebuildTab();
  // Opens a sub-page when the user may configure quality management.
  void openPage(int page, bool stack);
  virtual void handleToggle(int item);
  static QString activeText(bool on);

 private:
  bool printShown();
  bool centreKeyOffered(QML_KeyEvent_E key);
  void createPlanningItem(SCR_TestSettingSnapshot_C& snapshot);

  bool m_tareContainerOn{false};
  std::map<int, QML_ControlState_E> m_rows;
};

}  // namespace HMI
