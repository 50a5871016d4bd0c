#pragma once
// Page 425, the decimal places of the density result: one radio item per number of
// places the balance's definition unit offers (1 to n, or the single 0 when it has
// none); only an offered item changes the snapshot. GUI thread only.

#include "screens/settingscreens/contextualsettings/applications/densityweighing/SCR_DensityListPresenterBase.h"

namespace HMI {

class SCR_DensityResultPresenter_C : public SCR_DensityListPresenterBase_C {
  Q_OBJECT

 public:
  explicit SCR_DensityResultPresenter_C(int page = 425, unsigned char level = 2);

  void initializeData() override;
  void contentItemClicked(int tabIndex, int itemIndex) override;
  void setContentTitle() override;
  void setActionBar() override;
  void createGenericContentItems(QObject* container) override;
  void saveInSnapshot() override;

  // "%n decimal place(s)" for 0 to 5, empty from 6 on.
  QString get_DensityResultStr(int places) const;
  int selection() const { return m_selection; }

 private:
  bool offered(int places) const;

  int m_selection{3};
  // The places the balance offered when the items were built; -1 before.
  int m_offered{-1};
  QObject* m_listContainer{nullptr};
};

}  // namespace HMI
