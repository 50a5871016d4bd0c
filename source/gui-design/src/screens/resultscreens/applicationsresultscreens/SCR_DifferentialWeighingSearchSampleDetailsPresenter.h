#pragma once
// One sample of the current search in full (pages 532 from the found samples 526, 545
// from the barcode's found samples 544), stepped through the samples found; back and the
// green OK return to the found samples.
// GUI thread; owned by the screen manager. Every operation searches again and walks
// only within the snapshot found.

#include <QString>

#include "balance/applications/APP_ApplicationRecords.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_DifferentialWeighingDetailPanel.h"

namespace HMI {

class SCR_DifferentialWeighingSearchSampleDetailsPresenter_C : public SCR_DifferentialWeighingDetailsBase_C {
  Q_OBJECT

 public:
  explicit SCR_DifferentialWeighingSearchSampleDetailsPresenter_C(int page);

  void initializeData() override;
  void BackButtonHandler() override;
  void ConfirmButtonHandler() override;

  bool isSampleIDEnabled() const;

 protected:
  bool readList(List& list, const char* function) override;
  const char* src() const override;
  const char* context() const override { return "HMI::SCR_DifferentialWeighingSearchSampleDetailsPresenter_C"; }
  QString title(const DifferentialDetails::Sample* sample, int position) const override;
  bool pairedDividers() const override { return true; }
  int idOrigin() const override { return 2; }

 private:
  BalanceBusiness::APP_AppIdentificationsData_ST m_idsData{};
  QString m_searchText;
};

}  // namespace HMI
