/*
 * Supplies the shared details base with what is particular to the running series: the sample list,
 * the title and the way back. The base gets its samples through readList, which asks the balance
 * for the current result on each call, so no list is kept here.
 */
#include "screens/resultscreens/applicationsresultscreens/SCR_DifferentialWeighingResultSampleDetailsPresenter.h"

#include "balance/applications/APP_StateData.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_ResultSeriesView.h"

namespace HMI {

SCR_DifferentialWeighingResultSampleDetailsPresenter_C::SCR_DifferentialWeighingResultSampleDetailsPresenter_C(int page)
    : SCR_DifferentialWeighingDetailsBase_C(page) {}

// No settings snapshot: only the setting access is checked.
void SCR_DifferentialWeighingResultSampleDetailsPresenter_C::initializeData() {
  (void)settingAccessReady("initializeData");
}

const char* SCR_DifferentialWeighingResultSampleDetailsPresenter_C::src() const {
  return "./source/gui-design/src/screens/resultscreens/applicationsresultscreens/"
         "SCR_DifferentialWeighingResultSampleDetailsPresenter_C";
}

// False means the balance access was not ready. An empty series still returns true with a count of
// 0, so callers must check both.
bool SCR_DifferentialWeighingResultSampleDetailsPresenter_C::readList(List& list, const char* function) {
  if (!balanceAccessReady(function)) return false;
  BalanceBusiness::BALApplicationResult result{};
  (void)m_balanceAccess->GetApplicationResult(result, BalanceBusiness::APP_TYPE_DIFFERENTIAL_WEIGHING);  // else empty
  list.held = result.held;
  list.samples = static_cast<const DifferentialDetails::Sample*>(result.sampleList);
  // A missing list forces the count to 0, whatever the result reports, so no loop runs over a null
  // pointer.
  list.count = list.samples == nullptr ? 0 : result.sampleCount;
  return true;
}

// Position 4 with the ID "A1" gives "5 A1"; without a sample only "5" is left.
QString SCR_DifferentialWeighingResultSampleDetailsPresenter_C::title(const DifferentialDetails::Sample* sample,
                                                                      int position) const {
  const QString number = QString::number(position + 1);
  return sample == nullptr ? number : number + QLatin1Char(' ') + ResultSeries::Text(sample->sampleId);
}

void SCR_DifferentialWeighingResultSampleDetailsPresenter_C::BackButtonHandler() {
  GUI_ScreenManager_C::Instance()->goToPreviousScreen();
}

}  // namespace HMI
