/*
 * Shows all identifications of one sample as wrapped rows. createContentItems picks a method by
 * the current application; that method reads the application's result, finds the sample at the
 * position shared through the contextual settings and hands its identifications to buildPanel.
 * Density and back weighing can show the single-sample result instead, through buildSingleSample.
 * A method that finds no sample returns before buildPanel, so it makes no panel.
 */
#include "screens/resultscreens/applicationsresultscreens/SCR_IDFullTextAreaPresenter.h"

#include <cstring>

#include "balance/applications/APP_StateData.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_ResultSeriesView.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

using ResultSeries::CurrentApplication;
constexpr const char* kSrc =
    "./source/gui-design/src/screens/resultscreens/applicationsresultscreens/SCR_IDFullTextAreaPresenter.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_Message;
using namespace BalanceBusiness;

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
// The same zero-based index that the formulation details step through, so the full text belongs to
// the entry chosen there.
int Position() { return SCR_ContextualSettingDataHandler_C::Instance()->resultDetailsCurrentIndex(); }

}  // namespace

SCR_IDFullTextAreaPresenter_C::SCR_IDFullTextAreaPresenter_C(int page) : SCR_OwnTitlePresenter_C(page) {}

void SCR_IDFullTextAreaPresenter_C::setTitleBar() { showTitleBar("list_numbered_samples_header_dark"); }

void SCR_IDFullTextAreaPresenter_C::setContentTitle() { showContentTitle(tr("Identifications")); }

void SCR_IDFullTextAreaPresenter_C::setActionBar() {
  ResultSeries::SetActionBar(QML_ActionBarTop_E_BackButton, QML_ActionBarCenter_E_NoneIconCenter,
                             QML_ActionBarBottomColor_E_BlueButton, QML_ActionBarBottom_E_BlueConfirm);
  Data()->set_saveButtonActive(true);
}

// The page only displays and has nothing to store, so back and confirm both end here.
void SCR_IDFullTextAreaPresenter_C::leave() { GUI_ScreenManager_C::Instance()->goToPreviousScreen(); }
void SCR_IDFullTextAreaPresenter_C::BackButtonHandler() { leave(); }
void SCR_IDFullTextAreaPresenter_C::ConfirmButtonHandler() { leave(); }

void SCR_IDFullTextAreaPresenter_C::createContentItems(QObject* container, QML_KeyEvent_E tab) {
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "container is null, function: %s", "createContentItems");
    return;
  }
  SCR_RegularBasePresenter_C::createContentItems(container, tab);
  // The first five applications share one sample record and therefore one method. Formulation,
  // density and back weighing have records of their own and need a method each.
  switch (CurrentApplication()) {
    case APP_TYPE_WEIGHING:
    case APP_TYPE_PIECE_COUNTING:
    case APP_TYPE_DYNAMIC_WEIGHING:
    case APP_TYPE_CHECK_WEIGHING:
    case APP_TYPE_TOTALING:
      createApplicationIDContentItems();
      return;
    case APP_TYPE_FORMULATION:
      createFormulationIDContentItems();
      return;
    case APP_TYPE_DENSITY:
      createDensityIDContentItems();
      return;
    case APP_TYPE_BACK_WEIGHING:
      createBackWeighingIDContentItems();
      return;
    default:
      return;  // differential weighing shows its identifications on pages of its own
  }
}

// Row i shows line i, with a pair of dividers before each row but the first: 3 lines give 3 rows
// and 2 pairs. Without lines just the top and bottom of the panel are made.
void SCR_IDFullTextAreaPresenter_C::buildPanel(const APP_AppIdentificationsData_ST& ids) {
  QObject* container = tabContainer(getCurrentTabIndex());
  if (container == nullptr) return;
  removeAllItems(container);
  createPanelItemTop(container, State_AN);
  const auto lines = ResultSeries::SampleIdLines(ids);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) {
      createPanelItemDividerTop(container, State_AN);
      createPanelItemDividerBottom(container, State_AN);
    }
    createPanelItemCenterValueAutoWrap(container, static_cast<int>(i), lines[i].label, lines[i].value, false, State_AN);
  }
  createPanelItemBottom(container, State_AN);
}

void SCR_IDFullTextAreaPresenter_C::createApplicationIDContentItems() {
  if (!balanceAccessReady("createApplicationIDContentItems")) return;
  BALApplicationResult result{};
  (void)m_balanceAccess->GetApplicationResult(result, CurrentApplication());
  const int position = Position();
  // A position outside the series ends quietly. Past this check the count promises a sample, so a
  // null one below is logged as a failure.
  if (position < 0 || position >= result.sampleCount) return;
  const ADP_ApplicationSamples_ST* sample = ResultSeries::SampleAt(result, position);
  if (sample == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "pResultList is null, function: %s",
                      "createApplicationIDContentItems");
    return;
  }
  buildPanel(sample->ids);
}

void SCR_IDFullTextAreaPresenter_C::createFormulationIDContentItems() {
  if (!balanceAccessReady("createFormulationIDContentItems")) return;
  BALApplicationResult result{};
  (void)m_balanceAccess->GetApplicationResult(result, APP_TYPE_FORMULATION);
  const int position = Position();
  // Tare entries stand in the same list and the position counts them too, so the bound is the sum.
  // With 3 components and 2 tares position 4 is valid and 5 is not; sampleCount alone would refuse
  // 3 and 4.
  if (position < 0 || position >= result.sampleCount + result.tareCount) return;
  // The record type must belong to the application asked for above: the index below steps by its
  // size, and a different type would read from the wrong place.
  const auto* list = static_cast<const ADP_FormulationSamples_ST*>(result.sampleList);
  if (list == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "pResultList is null, function: %s",
                      "createFormulationIDContentItems");
    return;
  }
  buildPanel(list[position].ids);
}

// Does not check the balance access itself, so callers do that first. The function name is passed
// in so that the log names the caller.
void SCR_IDFullTextAreaPresenter_C::buildSingleSample(const char* function) {
  BALSingleSampleResult single{};
  if (!m_balanceAccess->GetSingleSampleResult(single)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "pResultList is null, function: %s", function);
    return;
  }
  // Every single-sample record begins with its identifications.
  APP_AppIdentificationsData_ST ids{};
  // Copied into a typed object rather than read in place, as the result is plain bytes. This holds
  // only while the identifications stay the first member of every single-sample record.
  std::memcpy(&ids, single.bytes, sizeof ids);
  buildPanel(ids);
}

void SCR_IDFullTextAreaPresenter_C::createDensityIDContentItems() {
  if (!balanceAccessReady("createDensityIDContentItems")) return;
  BALApplicationResult result{};
  (void)m_balanceAccess->GetApplicationResult(result, APP_TYPE_DENSITY);
  // The flag wins even when a series exists; without samples the single result is the only source.
  // This is decided before the position is looked at, which has no meaning for a single sample.
  if (Data()->isShowSingleIDFullText() || result.sampleCount == 0) {
    buildSingleSample("createDensityIDContentItems");
    return;
  }
  const int position = Position();
  if (position < 0 || position >= result.sampleCount) return;
  const auto* list = static_cast<const ADP_DensitySamples_ST*>(result.sampleList);
  if (list == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "pResultList is null, function: %s",
                      "createDensityIDContentItems");
    return;
  }
  buildPanel(list[position].ids);
}

// Relies on createBackWeighingIDContentItems having checked the balance access.
void SCR_IDFullTextAreaPresenter_C::createBackWeighingShortCutIDFullTextInfo() {
  buildSingleSample("createBackWeighingShortCutIDFullTextInfo");
}

void SCR_IDFullTextAreaPresenter_C::createBackWeighingIDContentItems() {
  if (!balanceAccessReady("createBackWeighingIDContentItems")) return;
  BALApplicationResult result{};
  (void)m_balanceAccess->GetApplicationResult(result, APP_TYPE_BACK_WEIGHING);
  // Unlike density, the sample count alone decides here: zero samples lead to the single result,
  // one or more to the series.
  if (result.sampleCount == 0) {
    createBackWeighingShortCutIDFullTextInfo();
    return;
  }
  const int position = Position();
  // Guards the plain index below, which has no bound of its own.
  if (position < 0 || position >= result.sampleCount) return;
  const auto* list = static_cast<const ADP_BackWeighingSamples_ST*>(result.sampleList);
  if (list == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "pResultList is null, function: %s",
                      "createBackWeighingIDContentItems");
    return;
  }
  buildPanel(list[position].ids);
}

}  // namespace HMI
