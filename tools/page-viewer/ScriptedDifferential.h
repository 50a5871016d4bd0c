#pragma once
// The viewer's balance access when the command line asks for a differential weighing
// series (--differential): a series of that many samples in the process state given,
// each step of a sample from not started to completed shown somewhere in it (sample 1
// with an identification too wide for a list row, sample 3 with three back-weighings
// of which the second is missing, sample 4 excluded, sample 5 not OK), the search
// finding every sample whose number holds "1", the current sample 2 under measurement,
// statistics on and the next sample's identifications active; every other call is the
// real implementation's. Installed for the whole run; never destroyed.

#include <memory>
#include <string>
#include <vector>

#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/applications/differentialweighing/APP_DifferentialWeighingRecords.h"
#include "balanceinterface/IMP_BalanceAccess.h"

namespace Viewer {

class ScriptedDifferential final : public BalanceInterface::IMP_BalanceAccess_C {
 public:
  ScriptedDifferential(int samples, uint32_t state);

  bool GetApplicationResult(BalanceBusiness::BALApplicationResult& result, AppType type) override;
  // The samples not completed (page 1 of the search: those whose number holds the text).
  bool GetUncompleteResult(BalanceBusiness::BALApplicationResult& result) override;
  bool GetSearchResult(Utilities::ADP_DifferentialWeighing_SearchPage_E page, bool byId, std::string text,
                       BalanceBusiness::BALSearchResult& result) override;
  bool GetSingleSampleResult(BalanceBusiness::BALSingleSampleResult& result) override;
  bool GetAPPGeneralSettingData(BalanceBusiness::BALTypes& settings) override;
  bool getNextSampleIdInfo(BalanceBusiness::APP_AppIdentificationsData_ST& ids) override;
  bool releaseCapture() override { return true; }

 private:
  uint32_t m_state;
  std::shared_ptr<std::vector<BalanceBusiness::APP_DifferentialUncompleted_ST>> Uncompleted(
      const std::string& text) const;

  std::shared_ptr<const std::vector<BalanceBusiness::ADP_DifferentialWeighingSample_ST>> m_samples;
  std::shared_ptr<std::vector<BalanceBusiness::APP_DifferentialUncompleted_ST>> m_uncompleted;
};

}  // namespace Viewer
