#pragma once
// The differential weighing result overview (page 520): every sample of the series with
// its state and the right icon that starts, continues or completes it, the statistics of
// the differences and the identifications the next sample gets; the hub to a sample's
// details, the search, the reset, the publishing and the work screen.
// GUI thread; owned by the screen manager. The result record it holds is a snapshot of
// the series: a series changed meanwhile shows on the next read, and a page or position
// taken earlier never walks past the snapshot's end.

#include <QString>

#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/applications/APP_StateData.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_ResultSeriesView.h"
#include "screens/settingscreens/SCR_SettingBasePresenter.h"

namespace HMI {

class SCR_DifferentialWeighingResultOverviewPresenter_C : public SCR_SettingBasePresenter_C {
  Q_OBJECT

 public:
  enum class Page_Action_E { Page_Action_None = 0, Page_Action_Next = 1, Page_Action_Previous = 2 };

  explicit SCR_DifferentialWeighingResultOverviewPresenter_C(int page);
  ~SCR_DifferentialWeighingResultOverviewPresenter_C() override;

  void initializeData() override;
  void setupScreen() override;
  void createContentItems(QObject* container, QML_KeyEvent_E tab) override;
  void handleTabItemClick(QML_KeyEvent_E tab) override;
  void setTabIndex() override;
  void setContentTitle() override;
  void setTitleBar() override;
  void setActionBar() override;
  void contentItemClicked(int tab, int itemIndex) override;
  void contentNestIconClicked(int itemIndex) override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void handleHomeKey() override;
  void ConfirmButtonHandler() override;
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;

  // The answer of the sample-completed message after a back-weighing was added.
  void updateSampleStatusAndSubtitle();

  const ResultSeries::Pager& pager() const { return m_pager; }

 private:
  enum class Tab { Samples, Statistics, Ids };

  void updateResultList();
  bool readSettings(const char* function);
  bool statisticsOn() const { return m_statisticsOn; }
  int tabCount() const;
  Tab tabOf(QML_KeyEvent_E tab) const;
  void buildTab(Tab tab);
  void createApplicationSampleContentItems(Page_Action_E action);
  void createStatisticsContentItems();
  void setResultsIDsContentItems();
  void setScrollPosition(Page_Action_E action, int samplesOnPage);
  bool isSampleResetActive() const;
  void setActionBarIcons(bool resetPossible);
  // The sample at a list index of the page shown; null for any other item (logged when
  // the snapshot has no list).
  const BalanceBusiness::ADP_DifferentialWeighingSample_ST* sampleAtItem(int itemIndex, const char* function) const;
  // Right 102 asked again before the reset page opens; logged when refused.
  bool mayReset() const;
  void openReset();

  BalanceBusiness::APP_AppIdentificationsData_ST m_idsData{};
  bool m_tareContainer{false};
  bool m_statisticsOn{false};
  BalanceBusiness::BALApplicationResult m_resultData{};
  ResultSeries::Pager m_pager;
  uint16_t m_detailsIndex{0};
  uint16_t m_clickedIndex{0};
  bool m_idsUnchanged{true};
  double m_previousPagePosition{0.0};
  bool m_centerIconIsReset{false};
};

}  // namespace HMI
