#pragma once
// The reset list of differential weighing (page 530): every sample of the series with a
// check box, 50 to a page. The chosen samples survive trips to the search pages (the
// page stays on the stack and merges the numbers page 533 hands back); confirm asks for
// the reset through a message, whose confirm resets them.
// GUI thread; owned by the screen manager.

#include <QString>
#include <list>

#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/applications/APP_StateData.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_DifferentialWeighingTickList.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_ResultSeriesView.h"

namespace HMI {

class SCR_DifferentialWeighingSampleResetAreaPresenter_C : public SCR_DifferentialWeighingTickListBase_C {
  Q_OBJECT

 public:
  explicit SCR_DifferentialWeighingSampleResetAreaPresenter_C(int page);
  ~SCR_DifferentialWeighingSampleResetAreaPresenter_C() override;

  void initializeData() override;
  void setupScreen() override;
  void setTitleBar() override;
  void setContentTitle() override;
  void setActionBar() override;
  void createGenericContentItems(QObject* container) override;
  void contentNestCheckBoxClicked(int itemIndex, bool checked) override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void ConfirmButtonHandler() override;
  void CancelButtonHandler() override;

  void updateCurrentPageContent(Page_Action_E action) override;
  void fillSelectedSampleInfo(const BalanceBusiness::ADP_DifferentialWeighingSample_ST& sample,
                              DifferentialWeighingSampleResetInfo_ST& info) const;
  void updateSelectedSampleList();
  void updateContentTitle();
  void resetSeletedSamples();

  const std::list<DifferentialWeighingSampleResetInfo_ST>& selectedSamples() const { return m_selected; }

 private:
  bool isSampleIDEnabled() const;
  bool isChosen(uint16_t number) const;
  const BalanceBusiness::ADP_DifferentialWeighingSample_ST* sampleAt(int position) const;
  const BalanceBusiness::ADP_DifferentialWeighingSample_ST* sampleByNumber(int number) const;

  BalanceBusiness::BALApplicationResult m_resultData{};
  BalanceBusiness::APP_AppIdentificationsData_ST m_idsData{};
  bool m_tareContainer{false};
  std::list<DifferentialWeighingSampleResetInfo_ST> m_selected;
};

}  // namespace HMI
