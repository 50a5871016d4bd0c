/*
 * Reads the result of the running series once, prepares three texts from it and lets the user
 * print the series or finish it. setActionBar chooses among the texts by the publishing state, so
 * initializeData has to run before setupScreen. Publishing events call setActionBar again, which
 * renews the text and the icon while the page is open. Printing leaves the series open; Confirm
 * finishes it, and Cancel and Home leave the page without doing so.
 */
#include "screens/resultscreens/applicationsresultscreens/SCR_ResultIDshowCompleteSeriesPresenter.h"

#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_ResultSeriesView.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

using namespace BalanceBusiness;

// Cast to the application's event type in ConfirmButtonHandler and sent together with the
// application type.
constexpr uint32_t kFinishSeries = 43;
// An empty line between two sentences.
constexpr const char* kSeparator = "\r\n\r\n";

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
GUI_ScreenManager_C* Screens() { return GUI_ScreenManager_C::Instance(); }

}  // namespace

SCR_ResultIDshowCompleteSeriesPresenter_C::SCR_ResultIDshowCompleteSeriesPresenter_C(int page)
    : SCR_RegularBasePresenter_C(page) {}

bool SCR_ResultIDshowCompleteSeriesPresenter_C::readSeries(APP_ApplicationType_E type,
                                                           const QString& noDeviceSentence) {
  // Both accesses are checked before anything changes. On false the texts, the sample count and
  // m_appType keep their earlier values.
  if (!settingAccessReady("initializeData")) return false;
  if (!balanceAccessReady("initializeData")) return false;
  (void)m_balanceAccess->releaseCapture();                      // nothing to undo when no capture ran
  (void)m_balanceAccess->GetApplicationResult(m_result, type);  // another type: an empty record
  SCR_ContextualSettingDataHandler_C::Instance()->set_completeSeriesNumberOfsamples(m_result.sampleCount);
  // This sentence also ends the two longer texts, so it has to be set first.
  m_deletedText = tr("At completion, the results are deleted.");
  m_completeText = tr("You can publish the results manually.") + QLatin1String(kSeparator) + m_deletedText;
  m_noDeviceText = noDeviceSentence + QLatin1String(kSeparator) + m_deletedText;
  // The argument selects the result that is read, while printing and finishing use the application
  // running at this moment.
  m_appType = ResultSeries::CurrentApplication();
  return true;
}

void SCR_ResultIDshowCompleteSeriesPresenter_C::initializeData() {
  (void)readSeries(ResultSeries::CurrentApplication(),
                   tr("There is no publishing device/service configured or activated. Publishing series "
                      "results is not possible."));
}

void SCR_ResultIDshowCompleteSeriesPresenter_C::setupScreen() {
  setTitleBar();
  setContentTitle();
  setActionBar();
}

void SCR_ResultIDshowCompleteSeriesPresenter_C::setTitleBar() {
  Data()->set_titleBarTopIcon(GUI_ScreenManager_C::getIconImagePath(QStringLiteral("printer_header_dark")));
  Data()->set_titleBarTopBottomIcon(GUI_ScreenManager_C::getIconImagePath(QString()));
}

void SCR_ResultIDshowCompleteSeriesPresenter_C::setContentTitle() {
  auto* data = Data();
  data->setContentTitleType(QML_ContentTitleType_E_Normal);
  if (data->contentTitleMainText() != tr("Complete series")) data->setContentTitleMainText(tr("Complete series"));
}

// Three cases. Without a publish icon the text is only the note on deletion and the centre stays
// empty. With the icon and a channel for series results, the text offers manual publishing and the
// icon gets State_AE. With the icon but no channel, the text says that no device is available and
// the icon gets State_IN.
void SCR_ResultIDshowCompleteSeriesPresenter_C::setActionBar() {
  if (!settingAccessReady("setActionBar")) return;
  auto* data = Data();
  auto* context = SCR_ContextualSettingDataHandler_C::Instance();
  int center = QML_ActionBarCenter_E_NoneIconCenter;
  if (m_settingAccess->IsPublishIconShowInScreen()) {
    center = QML_ActionBarCenter_E_OneIconCenter;
    data->set_ActionBarOneCenterIconSource(
        GUI_ScreenManager_C::getIconImagePath(QStringLiteral("printer_action_center_1")));
    const bool channel = m_settingAccess->isMultiWeighingPublishEnable();
    context->set_completeSeriesText(channel ? m_completeText : m_noDeviceText);
    data->set_ActionBarOneCenterIconState(channel ? State_AE : State_IN);
  } else {
    context->set_completeSeriesText(m_deletedText);
  }
  ResultSeries::SetActionBar(QML_ActionBarTop_E_BlueXButton, center, QML_ActionBarBottomColor_E_GreenButton,
                             QML_ActionBarBottom_E_GreenComplete);
  // Finishing the series is possible in each of these cases, even when nothing can be published.
  data->set_saveButtonActive(true);
}

void SCR_ResultIDshowCompleteSeriesPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  // Only the centre button is handled here, and it starts the printout; other keys go to the base
  // class.
  if (key != QML_KeyEvent_E_ActionBarCenter1) {
    SCR_RegularBasePresenter_C::handleKeyEvent(key);
    return;
  }
  if (!settingAccessReady("handleKeyEvent") || !balanceAccessReady("handleKeyEvent")) return;
  (void)m_balanceAccess->PrintActivityResult(m_appType);  // the series stays open; its start comes as event 132
}

void SCR_ResultIDshowCompleteSeriesPresenter_C::CancelButtonHandler() { Screens()->goToPreviousScreen(); }

void SCR_ResultIDshowCompleteSeriesPresenter_C::ConfirmButtonHandler() {
  // Without access the series cannot be finished, so the page stays. Otherwise the page is left
  // whatever the application answers, since the result of the call is not looked at.
  if (!balanceAccessReady("ConfirmButtonHandler")) return;
  (void)m_balanceAccess->ExecuteProcessing(m_appType, static_cast<APP_OperationEvent_E>(kFinishSeries));
  Screens()->goToPreviousScreen();
}

void SCR_ResultIDshowCompleteSeriesPresenter_C::handleHomeKey() { Screens()->goToHomeScreen(); }

void SCR_ResultIDshowCompleteSeriesPresenter_C::handleBalanceEvent(BalanceInterface::BalanceEvent_E event) {
  // The callback runs setActionBar, so a change in publishing updates the text as well as the
  // icon. Events that the helper does not take go to the base class.
  if (!ResultSeries::HandlePublishingEvent(event, [this] { setActionBar(); }))
    SCR_RegularBasePresenter_C::handleBalanceEvent(event);
}

}  // namespace HMI
