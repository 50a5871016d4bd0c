/*
 * Supplies the details base class with the samples of the current search. initializeData fixes the
 * search text and the identification data, readList repeats the search with them whenever the base
 * asks, and title and BackButtonHandler add the heading and the way back.
 */
#include "screens/resultscreens/applicationsresultscreens/SCR_DifferentialWeighingSearchSampleDetailsPresenter.h"

#include "balance/applications/APP_StateData.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_DifferentialWeighingRows.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_ResultSeriesView.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"

namespace HMI {

namespace {
constexpr int kAllSamples = 0;
}  // namespace

SCR_DifferentialWeighingSearchSampleDetailsPresenter_C::SCR_DifferentialWeighingSearchSampleDetailsPresenter_C(int page)
    : SCR_DifferentialWeighingDetailsBase_C(page) {}

// Both accesses must be ready, otherwise the text stays as it was. The text is copied, so later
// searches here use the value of this moment.
void SCR_DifferentialWeighingSearchSampleDetailsPresenter_C::initializeData() {
  if (!settingAccessReady("initializeData") || !balanceAccessReady("initializeData")) return;
  (void)m_balanceAccess->getNextSampleIdInfo(m_idsData);  // none read: no identification
  m_searchText = SCR_ContextualSettingDataHandler_C::Instance()->resultSampleSearchValue();
}

const char* SCR_DifferentialWeighingSearchSampleDetailsPresenter_C::src() const {
  return "./source/gui-design/src/screens/resultscreens/applicationsresultscreens/"
         "SCR_DifferentialWeighingSearchSampleDetailsPresenter_C";
}

bool SCR_DifferentialWeighingSearchSampleDetailsPresenter_C::isSampleIDEnabled() const {
  return DifferentialRows::HasSampleTypeId(m_idsData);
}

// False means only that the balance could not be reached; a search without hits returns true with
// a count of 0.
bool SCR_DifferentialWeighingSearchSampleDetailsPresenter_C::readList(List& list, const char* function) {
  if (!balanceAccessReady(function)) return false;
  BalanceBusiness::BALSearchResult found{};
  (void)m_balanceAccess->GetSearchResult(static_cast<Utilities::ADP_DifferentialWeighing_SearchPage_E>(kAllSamples),
                                         isSampleIDEnabled(), m_searchText.toStdString(), found);  // none: empty
  // The result is local and ends with this call, so held is passed on together with the plain
  // pointer to the samples.
  list.held = found.held;
  list.samples = static_cast<const DifferentialDetails::Sample*>(found.list);
  // The count is forced to 0 without a list, so that nobody steps through a null pointer.
  list.count = list.samples == nullptr ? 0 : static_cast<uint16_t>(found.count);
  return true;
}

// Number 12 with ID "A7" gives "12 A7"; no sample gives an empty title.
QString SCR_DifferentialWeighingSearchSampleDetailsPresenter_C::title(const DifferentialDetails::Sample* sample,
                                                                      int /*position*/) const {
  if (sample == nullptr) return {};
  return QString::number(sample->number) + QLatin1Char(' ') + ResultSeries::Text(sample->sampleId);
}

void SCR_DifferentialWeighingSearchSampleDetailsPresenter_C::BackButtonHandler() {
  // The page number given at construction picks the list to return to; anything but 545 leads to
  // 526.
  GUI_ScreenManager_C::Instance()->showScreen(m_screenId == 545 ? 544 : 526, false);
}

void SCR_DifferentialWeighingSearchSampleDetailsPresenter_C::ConfirmButtonHandler() { BackButtonHandler(); }

}  // namespace HMI
