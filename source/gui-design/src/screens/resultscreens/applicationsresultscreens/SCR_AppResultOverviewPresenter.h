#pragma once
// The result overview of a running series (pages 99 and 100, check weighing's with a
// tolerance icon per sample): its samples page by page, its statistics and the
// identifications the next sample gets, the publish and delete buttons, and the road
// to a sample's details and to the identification editors.
// GUI thread; owned by the screen manager. The result record it holds is a snapshot of
// the series: a series changed by the application or a host command meanwhile shows on
// the next read, and a position taken earlier never walks past the snapshot's end.

#include <QString>

#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/applications/APP_StateData.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_ResultSeriesView.h"
#include "screens/settingscreens/SCR_SettingBasePresenter.h"

namespace HMI {

class SCR_AppResultOverviewPresenter_C : public SCR_SettingBasePresenter_C {
  Q_OBJECT

 public:
  enum class Page_Action_E { Page_Action_None = 0, Page_Action_Next = 1, Page_Action_Previous = 2 };

  explicit SCR_AppResultOverviewPresenter_C(int page);
  ~SCR_AppResultOverviewPresenter_C() override;

  void initializeData() override;
  void setupScreen() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleHomeKey() override;
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;
  void createContentItems(QObject* container, QML_KeyEvent_E tab) override;
  void contentItemClicked(int tab, int itemIndex) override;
  void handleTabItemClick(QML_KeyEvent_E tab) override;
  void setTabIndex() override;
  void setContentTitle() override;
  void setActionBar() override;
  void setTitleBar() override;
  void ConfirmButtonHandler() override;

  // The answer of the "Delete last result" message.
  void deleteLastResultItem();

  const ResultSeries::Pager& pager() const { return m_pager; }

 private:
  enum class Tab { Samples, Statistics, Ids };

  void updateResultList();
  void setResultsIDsContentItems();
  void createStatisticsContentItems();
  void createSampleContentItems(Page_Action_E action);
  void createApplicationSampleContentItems(QObject* container);
  void createDensitySampleContentItems(QObject* container);
  void createBackWeighingSampleContentItems(QObject* container);
  // The page of a series in the application's own records (sampleList), row by row.
  template <typename Sample, typename Row>
  void createOwnSampleItems(QObject* container, const char* function, Row row);
  void setActionBarIcons(bool hasResults);
  void setScrollPosition(Page_Action_E action);
  void buildTab(Tab tab);
  void openPage(bool next);
  // Reads the next sample's identifications and the general settings; false (logged
  // with the function) when the settings cannot be read.
  bool readIdsAndSettings(const char* function);
  bool statisticsOn() const { return m_statisticsOn; }
  bool idsOn() const;
  int tabCount() const;
  Tab tabOf(QML_KeyEvent_E tab) const;
  // Delete right (102) asked again before anything is deleted; logged when refused.
  bool mayDelete(const char* function) const;
  void setCurrentScrollPosition(double position);

  BalanceBusiness::APP_AppIdentificationsData_ST m_idsData{};
  QString m_tempSampleId;
  QString m_tempTaskId1;
  QString m_tempTaskId2;
  QString m_tempTaskId3;
  bool m_idsUnchanged{true};
  uint16_t m_detailsIndex{0};
  ResultSeries::Pager m_pager;
  uint16_t m_selectedIndex{0};
  BalanceBusiness::BALApplicationResult m_result{};
  double m_scrollPosition{0.0};
  bool m_deleteMode{false};
  BalanceBusiness::APP_ApplicationType_E m_appType{BalanceBusiness::APP_TYPE_WEIGHING};
  bool m_scrollToEnd{true};
  bool m_seriesOn{false};
  bool m_statisticsOn{false};
};

}  // namespace HMI
