#pragma once
// What the sample navigation pages share: the not-completed samples as a copy the page
// owns (number, name, final-weighing count, step), taken when the page opens, and their
// list of 50 samples a page. A tap walks only within that copy, so a list the application
// rebuilds meanwhile cannot move it.
// GUI thread; owned by the screen manager.

#include <QString>
#include <cstdint>
#include <vector>

#include "balance/applications/APP_ApplicationRecords.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_ResultSeriesView.h"
#include "screens/settingscreens/SCR_OwnTitlePresenter.h"

namespace HMI {

class SCR_DifferentialWeighingSampleNavigationBase_C : public SCR_OwnTitlePresenter_C {
  Q_OBJECT

 public:
  enum class Page_Action_E { Page_Action_None = 0, Page_Action_Next = 1, Page_Action_Previous = 2 };

  struct Entry {
    uint16_t number{0};
    QString name;
    uint8_t finalWeighingCount{0};
    uint32_t navigationStep{0};
  };

  explicit SCR_DifferentialWeighingSampleNavigationBase_C(int page);
  ~SCR_DifferentialWeighingSampleNavigationBase_C() override;

  void setupScreen() override;
  void createGenericContentItems(QObject* container) override;
  void contentItemClicked(int tab, int itemIndex) override;

  void updateCurrentPageContent(Page_Action_E action);
  bool isSampleIDEnabled() const;

  const ResultSeries::Pager& pager() const { return m_pager; }
  const std::vector<Entry>& entries() const { return m_entries; }
  uint16_t clickedIndex() const { return m_clickedIndex; }

  // The step label of a list entry.
  QString StepLabel(const Entry& entry) const;

 protected:
  // list: count APP_DifferentialUncompleted_ST entries of the application (may be null).
  void takeEntries(const void* list, uint32_t count);
  virtual void handleContinueMeasurement() = 0;
  virtual QString emptyText() const = 0;
  virtual const char* source() const = 0;

  BalanceBusiness::APP_AppIdentificationsData_ST m_idsData{};
  std::vector<Entry> m_entries;
  ResultSeries::Pager m_pager;
  uint32_t m_processState{0};
  uint16_t m_currentSampleNumber{0};  // 0: none drawn as current
  uint16_t m_clickedIndex{0};
  double m_previousPagePosition{0.0};
  bool m_listPresent{false};
};

}  // namespace HMI
