#pragma once
// One sample of the running differential weighing series in full (page 521), stepped
// through the series; a tap on an identification opens its editor or its full text.
// GUI thread; owned by the screen manager. Every operation reads a fresh snapshot: a
// position the series no longer has builds nothing.

#include "screens/resultscreens/applicationsresultscreens/SCR_DifferentialWeighingDetailPanel.h"

namespace HMI {

class SCR_DifferentialWeighingResultSampleDetailsPresenter_C : public SCR_DifferentialWeighingDetailsBase_C {
  Q_OBJECT

 public:
  explicit SCR_DifferentialWeighingResultSampleDetailsPresenter_C(int page);

  void initializeData() override;
  void BackButtonHandler() override;

 protected:
  bool readList(List& list, const char* function) override;
  const char* src() const override;
  const char* context() const override { return "HMI::SCR_DifferentialWeighingResultSampleDetailsPresenter_C"; }
  QString title(const DifferentialDetails::Sample* sample, int position) const override;
  bool pairedDividers() const override { return false; }
  int idOrigin() const override { return 1; }
};

}  // namespace HMI
