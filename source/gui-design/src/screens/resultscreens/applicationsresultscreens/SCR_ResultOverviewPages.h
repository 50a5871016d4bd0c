#pragma once
// What the result overviews of a running series share: the samples tab page by page
// (the pager, the scroll position a page change or a details page leaves), the next
// sample's identifications and their edits, the title bar, and the way back (Confirm
// and Home drop the edited identifications; Home asks first when any was changed).
// No page of its own. GUI thread; owned by the screen manager.

#include <cstdint>

#include "balance/applications/APP_StateData.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_ResultSeriesView.h"
#include "screens/settingscreens/SCR_SettingBasePresenter.h"

namespace HMI {

class SCR_ResultOverviewPagesBase_C : public SCR_SettingBasePresenter_C {
  Q_OBJECT

 public:
  enum class Page_Action_E { Page_Action_None = 0, Page_Action_Next = 1, Page_Action_Previous = 2 };

  explicit SCR_ResultOverviewPagesBase_C(int page);

  void handleHomeKey() override;
  void handleBalanceEvent(BalanceInterface::BalanceEvent_E event) override;
  void setTitleBar() override;
  void ConfirmButtonHandler() override;

  const ResultSeries::Pager& pager() const { return m_pager; }

 protected:
  // The samples tab's page, scrolled as the action leaves it.
  virtual void createSampleContentItems(Page_Action_E action) = 0;

  void openPage(bool next);
  // A press in the overview: an identification row opens its editor, a page row turns the
  // page; true for a sample row, which is then the chosen one (the details index).
  bool chooseSample(int tab, int itemIndex);
  void setScrollPosition(Page_Action_E action);
  void setCurrentScrollPosition(double position);
  bool idsOn() const;
  // The samples tab's centre keys, the setting access ready: delete with the delete right
  // and publish where offered; delete alone makes the centre key a delete key (m_deleteMode).
  void setDeleteAndPublishIcons(bool hasResults);

  BalanceBusiness::APP_AppIdentificationsData_ST m_idsData{};
  bool m_idsUnchanged{true};
  uint16_t m_detailsIndex{0};
  ResultSeries::Pager m_pager;
  uint16_t m_selectedIndex{0};
  double m_scrollPosition{0.0};
  bool m_scrollToEnd{true};
  bool m_deleteMode{false};
};

}  // namespace HMI
