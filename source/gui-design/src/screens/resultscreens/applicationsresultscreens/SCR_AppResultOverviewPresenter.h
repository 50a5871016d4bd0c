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
#include "screens/resultscreens/applicationsresultscreens/SCR_ResultOverviewPages.h"

namespace HMI {

class SCR_AppResultOverviewPresenter_C : public SCR_ResultOverviewPagesBase_C {
  Q_OBJECT

 public:
  explicit SCR_AppResultOverviewPresenter_C(int page);
  ~SCR_AppResultOverviewPresenter_C() override;

  void initializeData() override;
  void setupScreen() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void createContentItems(QObject* container, QML_KeyEvent_E tab) override;
  void contentItemClicked(int tab, int itemIndex) override;
  void handleTabItemClick(QML_KeyEvent_E tab) override;
  void setTabIndex() override;
  void setContentTitle() override;
  void setActionBar() override;

  // The answer of the "Delete last result" message.
  void deleteLastResultItem();

 private:
  enum class Tab { Samples, Statistics, Ids };

  void updateResultList();
  void setResultsIDsContentItems();
  void createStatisticsContentItems();
  void createSampleContentItems(Page_Action_E action) override;
  void createApplicationSampleContentItems(QObject* container);
  void createDensitySampleContentItems(QObject* container);
  void createBackWeighingSampleContentItems(QObject* container);
  // The page of a series in the application's own records (sampleList), row by row.
  template <typename Sample, typename Row>
  void createOwnSampleItems(QObject* container, const char* function, Row row);
  void setActionBarIcons(bool hasResults);
  void buildTab(Tab tab);
  // Reads the next sample's identifications and the general settings; false (logged
  // with the function) when the settings cannot be read.
  bool readIdsAndSettings(const char* function);
  bool statisticsOn() const { return m_statisticsOn; }
  int tabCount() const;
  Tab tabOf(QML_KeyEvent_E tab) const;
  // Delete right (102) asked again before anything is deleted; logged when refused.
  bool mayDelete(const char* function) const;

  BalanceBusiness::BALApplicationResult m_result{};
  BalanceBusiness::APP_ApplicationType_E m_appType{BalanceBusiness::APP_TYPE_WEIGHING};
  bool m_seriesOn{false};
  bool m_statisticsOn{false};
};

}  // namespace HMI
