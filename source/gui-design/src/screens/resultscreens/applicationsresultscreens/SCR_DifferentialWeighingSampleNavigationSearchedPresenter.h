#pragma once
// The not-completed samples a search found: page 524 from the search keyboards opened
// on the navigation page, 542 from a barcode read on the work screen, 543 from a barcode
// read on the navigation page. A tap continues with the sample on the work screen;
// finish clears the search and returns to the work screen (542) or the navigation (524,
// 543).
// GUI thread; owned by the screen manager.

#include "balance/applications/APP_StateData.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_DifferentialWeighingSampleNavigationBase.h"

namespace HMI {

class SCR_DifferentialWeighingSampleNavigationSearchedPresenter_C
    : public SCR_DifferentialWeighingSampleNavigationBase_C {
  Q_OBJECT

 public:
  explicit SCR_DifferentialWeighingSampleNavigationSearchedPresenter_C(int page);

  void initializeData() override;
  void handleKeyEvent(QML_KeyEvent_E key) override;
  void setContentTitle() override;
  void setActionBar() override;
  void setTitleBar() override;
  void ConfirmButtonHandler() override;

 protected:
  void handleContinueMeasurement() override;
  QString emptyText() const override;
  const char* source() const override;

 private:
  QString m_searchText;
  uint16_t m_foundCount{0};
  uint16_t m_foundByNumberCount{0};
  uint16_t m_foundByIdCount{0};
};

}  // namespace HMI
