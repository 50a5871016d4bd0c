/*
 * Carries the behaviour that the overviews of a running series inherit: turning pages, picking a
 * row, restoring the scroll position, and drawing the centre keys. A press goes through
 * chooseSample, which turns the page, opens an identification editor, or records the chosen sample
 * for the details page. Each page turn moves the pager first, remembers a scroll value, and has
 * the derived class redraw through createSampleContentItems. setScrollPosition then uses what was
 * remembered and clears it, so it belongs after the rows are built. The details index lives in the
 * shared contextual data handler, which is how the overview and the details page refer to the same
 * sample.
 */
#include "screens/resultscreens/applicationsresultscreens/SCR_ResultOverviewPages.h"

#include "balanceinterface/UI_SettingAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"

namespace HMI {

namespace {

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
SCR_ContextualSettingDataHandler_C* Context() { return SCR_ContextualSettingDataHandler_C::Instance(); }
GUI_ScreenManager_C* Screens() { return GUI_ScreenManager_C::Instance(); }
constexpr int kStateActive = 0;
constexpr int kStateInactive = 3;

QString Icon(const char* name) { return GUI_ScreenManager_C::getIconImagePath(QString::fromUtf8(name)); }

}  // namespace

SCR_ResultOverviewPagesBase_C::SCR_ResultOverviewPagesBase_C(int page)
    : SCR_SettingBasePresenter_C(page, 0, static_cast<SettingsType_E>(0), false) {
  // The handler is a singleton that outlives this presenter, so an index left by an earlier series
  // is cleared before any row is chosen.
  Context()->set_resultDetailsCurrentIndex(0);
}

void SCR_ResultOverviewPagesBase_C::setTitleBar() {
  Data()->set_titleBarTopIcon(Icon("results_header_dark"));
  Data()->set_titleBarTopBottomIcon(GUI_ScreenManager_C::getIconImagePath(QString()));
}

void SCR_ResultOverviewPagesBase_C::setCurrentScrollPosition(double position) {
  QObject* container = tabContainer(QML_KeyEvent_E_Regular_Tab1);
  if (container == nullptr) return;
  setScrollbarItemPosition(container, position);
}

// Meant to run once per redraw, after the rows exist, because it consumes the one-shot state:
// m_scrollToEnd and both sample indexes are reset here. A later redraw without an action finds the
// indexes equal at 0 and leaves the scroll position alone.
void SCR_ResultOverviewPagesBase_C::setScrollPosition(Page_Action_E action) {
  switch (action) {
    case Page_Action_E::Page_Action_Next:
    case Page_Action_E::Page_Action_Previous:
      ResultSeries::ScrollAfterPageChange(*this, tabContainer(QML_KeyEvent_E_Regular_Tab1),
                                          action == Page_Action_E::Page_Action_Next, m_scrollPosition);
      break;
    case Page_Action_E::Page_Action_None:
      if (m_scrollToEnd) {
        setCurrentScrollPosition(1.0);
        m_scrollToEnd = false;
      } else if (m_detailsIndex != m_selectedIndex) {
        // Reached when the sample last shown in the details differs from the one pressed. Pressing
        // sample 4 and stepping on to 6 gives 6 != 4, so the list scrolls to 6; coming back from 4
        // itself moves nothing.
        setCurrentScrollPosition(ResultSeries::Pager::DetailsPosition(m_detailsIndex, m_pager.samplesOnPage()));
      }
      break;
  }
  m_selectedIndex = 0;
  m_detailsIndex = 0;
}

void SCR_ResultOverviewPagesBase_C::openPage(bool next) {
  if (next) {
    if (!m_pager.NextPage()) return;
    // Read before the redraw, while the tab still holds the old page's rows. When the pager has no
    // further page, the return above leaves rows and scroll value untouched.
    m_scrollPosition = getScrollbarItemSize(tabContainer(QML_KeyEvent_E_Regular_Tab1));
    createSampleContentItems(Page_Action_E::Page_Action_Next);
  } else {
    if (!m_pager.PreviousPage()) return;
    m_scrollPosition = ResultSeries::kPreviousPageMemory;
    createSampleContentItems(Page_Action_E::Page_Action_Previous);
  }
}

bool SCR_ResultOverviewPagesBase_C::chooseSample(int tab, int itemIndex) {
  if (tab != QML_KeyEvent_E_Regular_Tab1) {
    // A press on another tab counts as an identification row, and the row number picks the editor
    // page: row 2 opens page 93. Rows outside 0 to 3 do nothing, and the result is false because
    // no sample was chosen.
    static constexpr int kEditors[] = {91, 92, 93, 94};
    if (itemIndex >= 0 && itemIndex < 4) Screens()->showScreen(kEditors[itemIndex], true);
    return false;
  }
  int global = -1;
  switch (m_pager.itemAt(itemIndex, global)) {
    case ResultSeries::Pager::Item::Previous:
      openPage(false);
      return false;
    case ResultSeries::Pager::Item::Next:
      openPage(true);
      return false;
    case ResultSeries::Pager::Item::None:
      return false;
    case ResultSeries::Pager::Item::Sample:
      break;
  }
  // global counts through the whole series, not the page. It is kept twice: here for the later
  // scroll comparison, and in the contextual data for the details page.
  m_selectedIndex = static_cast<uint16_t>(global);
  Context()->set_resultDetailsCurrentIndex(global);
  Context()->set_resultDetailsCurrentTab(QML_KeyEvent_E_Regular_Tab1);
  return true;
}

bool SCR_ResultOverviewPagesBase_C::idsOn() const {
  for (const auto& entry : m_idsData.entries)
    if (entry.active != 0) return true;
  return false;
}

void SCR_ResultOverviewPagesBase_C::ConfirmButtonHandler() {
  Context()->discardTaskIDTempData();
  Screens()->goToPreviousScreen();
}

void SCR_ResultOverviewPagesBase_C::handleHomeKey() {
  Context()->discardTaskIDTempData();
  // This class only reads the flag, which starts true; a derived overview has to clear it on a
  // change, or Home leaves without the message.
  if (m_idsUnchanged) {
    Screens()->goToPreviousScreen();
  } else {
    SCR_MessagePresenter_C::Instance()->showConfirmDiscardToHomeMessageScreen();
  }
}

void SCR_ResultOverviewPagesBase_C::handleBalanceEvent(BalanceInterface::BalanceEvent_E event) {
  // A publishing event only redraws the action bar through the callback; what the helper does not
  // take goes on to the base class.
  if (!ResultSeries::HandlePublishingEvent(event, [this] { setActionBar(); }))
    SCR_SettingBasePresenter_C::handleBalanceEvent(event);
}

// Without results the keys stay visible but inactive. With the delete right, publishing offered
// and results present but publishing not enabled, delete gets state 0 and publish state 3. With
// neither the right nor the offer, the centre stays empty.
void SCR_ResultOverviewPagesBase_C::setDeleteAndPublishIcons(bool hasResults) {
  auto* data = Data();
  const bool offered = m_settingAccess->IsPublishIconShowInScreen();
  const int publishState =
      hasResults && m_settingAccess->isMultiWeighingPublishEnable() ? kStateActive : kStateInactive;
  m_deleteMode = false;
  int center = QML_ActionBarCenter_E_NoneIconCenter;
  if (GUI_UserManagement_C::Instance()->canExclueOverwriteResults()) {
    const int deleteState = hasResults ? kStateActive : kStateInactive;
    if (offered) {
      center = QML_ActionBarCenter_E_PureTwoIconCenter;
      data->set_ActionBarTwoCenter22IconSource(Icon("list_numbered_delete_action_center_21"));
      data->set_ActionBarTwoCenter22IconState(deleteState);
      data->set_ActionBarTwoCenter21IconSource(Icon("printer_action_center_21"));
      data->set_ActionBarTwoCenter21IconState(publishState);
    } else {
      center = QML_ActionBarCenter_E_PureOneIconCenter;
      data->set_ActionBarOneCenterIconSource(Icon("list_numbered_delete_action_center_21"));
      data->set_ActionBarOneCenterIconState(deleteState);
      m_deleteMode = true;
    }
  } else if (offered) {
    center = QML_ActionBarCenter_E_PureOneIconCenter;
    data->set_ActionBarOneCenterIconSource(Icon("printer_action_center_21"));
    data->set_ActionBarOneCenterIconState(publishState);
  }
  // Set last, after the icons and states of the chosen layout, and only on a change.
  if (data->GetActionBarCenterTypeChanged() != center) data->SetActionBarCenterTypeChanged(center);
}

}  // namespace HMI
