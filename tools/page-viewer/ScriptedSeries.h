#pragma once
// The viewer's balance access when the command line asks for a series (--series): the
// running application's result answers a series of that many samples, with varied
// names, values, states and identifications (sample 1 with an identification too wide
// for the detail list, sample 2 excluded from the statistics), series and statistics
// on, and the next sample's identifications active. Formulation lists components with a
// tare entry after every third, density and back weighing their own samples, and the
// sample being weighed is the series' last (back weighing: without its final weighing
// while the series is empty); totaling's sum is the samples' net weights. Every other
// call is the real implementation's. Installed for the whole run; never
// destroyed, since the screens keep the pointer.

#include <memory>
#include <vector>

#include "balanceinterface/IMP_BalanceAccess.h"

namespace Viewer {

class ScriptedSeries final : public BalanceInterface::IMP_BalanceAccess_C {
 public:
  ScriptedSeries(BalanceBusiness::APP_ApplicationType_E type, int samples);

  bool GetApplicationResult(BalanceBusiness::BALApplicationResult& result, AppType type) override;
  bool GetAPPGeneralSettingData(BalanceBusiness::BALTypes& settings) override;
  bool getNextSampleIdInfo(BalanceBusiness::APP_AppIdentificationsData_ST& ids) override;
  bool GetSingleSampleResult(BalanceBusiness::BALSingleSampleResult& result) override;

  // Hands the application-state model the running application's state record as the
  // application announces it: ready while the series is empty, waiting for the next
  // sample of the running series otherwise, with the texts it formats (the running
  // total, the difference "---" while none is known).
  void announceState() const;

 private:
  // Density's determinations, written when first asked for: their texts follow the density
  // settings of the store, which the viewer reads in after it makes this access.
  const std::shared_ptr<const std::vector<BalanceBusiness::ADP_DensitySamples_ST>>& Densities();

  BalanceBusiness::APP_ApplicationType_E m_type;
  int m_count;
  std::shared_ptr<const std::vector<BalanceBusiness::ADP_ApplicationSamples_ST>> m_samples;
  std::shared_ptr<const std::vector<BalanceBusiness::ADP_FormulationSamples_ST>> m_formulation;
  std::shared_ptr<const std::vector<BalanceBusiness::ADP_DensitySamples_ST>> m_density;
  std::shared_ptr<const std::vector<BalanceBusiness::ADP_BackWeighingSamples_ST>> m_back;
  uint16_t m_components{0};
  uint16_t m_tares{0};
  double m_total{0};  // of the samples' net weights, grams
};

}  // namespace Viewer
