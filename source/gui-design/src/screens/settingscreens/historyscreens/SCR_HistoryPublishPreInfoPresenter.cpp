/*
 * Shows what is about to be published and sends one print request when OK is pressed. The data
 * handler's category index picks the title and is also the history kind sent with the request,
 * while its filter decides which detail rows appear. Titles, icons and action bar are written
 * twice, to the presenter's properties and to the shared regular-screen data, and both must stay
 * equal. After OK the page stays up until the balance reports that publishing has started, and
 * m_requested blocks further requests meanwhile.
 */
#include "screens/settingscreens/historyscreens/SCR_HistoryPublishPreInfoPresenter.h"

#include <iterator>

#include "balanceinterface/UI_BalanceAccess.h"
#include "common/GUI_ScreenUtility.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/historyscreens/SCR_HistoryDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/historyscreens/SCR_HistoryPublishPreInfoPresenter.cpp";
constexpr BalanceInterface::BalanceEvent_E kPublishingStarted = 132;
constexpr int kPublishBusyPage = 501;

// The position in this table is the category number, which ConfirmButtonHandler casts to
// CFG_HistoryAndLogType_E, so the order must follow that enum. The table's size is also the limit
// for a category that can be published. The entries are only marked for translation here; tr looks
// them up at run time.
constexpr const char* kNames[] = {
    QT_TRANSLATE_NOOP("HMI::SCR_HistoryPublishPreInfoPresenter_C", "Tests history"),
    QT_TRANSLATE_NOOP("HMI::SCR_HistoryPublishPreInfoPresenter_C", "Adjustments history"),
    QT_TRANSLATE_NOOP("HMI::SCR_HistoryPublishPreInfoPresenter_C", "Service history"),
    QT_TRANSLATE_NOOP("HMI::SCR_HistoryPublishPreInfoPresenter_C", "Software update"),
    QT_TRANSLATE_NOOP("HMI::SCR_HistoryPublishPreInfoPresenter_C", "Activity log"),
    QT_TRANSLATE_NOOP("HMI::SCR_HistoryPublishPreInfoPresenter_C", "Error log"),
};

SCR_HistoryDataHandler_C* History() { return SCR_HistoryDataHandler_C::Instance(); }

}  // namespace

void SCR_HistoryPublishPreInfoPresenter_C::setTitleBar() {
  setTitleIcons("printer_header_dark");
  setSharedTitleIcons("printer_header_dark");
}

void SCR_HistoryPublishPreInfoPresenter_C::setContentTitle() {
  const int category = History()->categoryIndex();
  QString title;
  // The sign is tested before the index is used, because the category is an int. Category 2 gives
  // "Publish Service history" in the untranslated texts; a category outside the table leaves the
  // title empty and logs a warning, and the page is still set up.
  if (category >= 0 && category < static_cast<int>(std::size(kNames))) {
    title = tr("Publish") + QLatin1Char(' ') + tr(kNames[category]);
  } else {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "no history of category %d", category);
  }
  set_ContentTitleType(QML_ContentTitleType_E_Normal);
  set_ContentTitleMainText(title);
  auto* data = SCR_RegularScreenDataHandler_C::Instance();
  data->setContentTitleType(QML_ContentTitleType_E_Normal);
  data->setContentTitleMainText(title);
}

void SCR_HistoryPublishPreInfoPresenter_C::setActionBar() {
  set_ActionBarTopType(QML_ActionBarTop_E_BlueXButton);
  set_ActionBarCenterType(QML_ActionBarCenter_E_NoneIconCenter);
  set_ActionBarBottomColor(QML_ActionBarBottomColor_E_GreenButton);
  set_ActionBarBottomType(QML_ActionBarBottom_E_GreenOk);
  set_SaveButtonActive(true);
  setSharedActionBar(QML_ActionBarTop_E_BlueXButton, QML_ActionBarCenter_E_NoneIconCenter,
                     QML_ActionBarBottomColor_E_GreenButton, QML_ActionBarBottom_E_GreenOk, true);
}

void SCR_HistoryPublishPreInfoPresenter_C::createGenericContentItems(QObject* container) {
  if (container == nullptr) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "container is null, function: %s",
                                 "createGenericContentItems");
    return;
  }
  auto* history = History();
  createPanelItemTop(container, State_AN);
  // The record count takes item 0, so the filter rows below start at item 1 in both branches.
  createPanelItemCenterHeight2(
      container, 0, QString::number(history->getHistoryDataNumber()) + QLatin1Char(' ') + tr("items"), "", State_AN);
  createPanelItemDividerTop(container, State_AN);
  createPanelItemDividerBottom(container, State_AN);
  const auto& filter = history->getHistoryFilter();
  // Filter kind 2 lists user names; every other kind shows the date span.
  if (filter.kind == 2) {
    int index = 1;
    // Just the first name carries the "User" label, so several names read as one group, and an
    // empty name appears as "---". With no names the loop adds no row.
    for (const std::string& name : filter.users) {
      createPanelItemCenter(container, index, index == 1 ? tr("User") : QString(),
                            name.empty() ? QStringLiteral("---") : QString::fromStdString(name), false, State_AN);
      ++index;
    }
  } else {
    createPanelItemCenter(container, 1, tr("From date"),
                          GUI_ScreenUtility_C::formatDateString(history->getHistoryStartDate()), false, State_AN);
    createPanelItemCenter(container, 2, tr("To date"),
                          GUI_ScreenUtility_C::formatDateString(history->getHistoryEndDate()), false, State_AN);
  }
  createPanelItemBottom(container, State_AN);
}

void SCR_HistoryPublishPreInfoPresenter_C::ConfirmButtonHandler() {
  // A second OK before publishing has started would publish the whole history again.
  if (m_requested) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                                 "history publishing already requested, OK ignored");
    return;
  }
  // This check and the category check come before the flag is set, so an OK refused by either can
  // be pressed again.
  if (!balanceAccessReady("ConfirmButtonHandler")) return;
  const int category = History()->categoryIndex();
  if (category < 0 || category >= static_cast<int>(std::size(kNames))) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "no history of category %d", category);
    return;
  }
  // Set before the call, so an OK that arrives while PrintHistory is still running is already
  // ignored.
  m_requested = true;
  // A copy of the filter, so a change in the data handler during the call does not alter what was
  // requested. The call's result is dropped; the page moves on by the balance event alone.
  const BalanceBusiness::CFG_HistoryFilter_ST filter = History()->getHistoryFilter();
  (void)m_balanceAccess->PrintHistory(static_cast<BalanceBusiness::CFG_HistoryAndLogType_E>(category), filter);
}

void SCR_HistoryPublishPreInfoPresenter_C::CancelButtonHandler() {
  GUI_ScreenManager_C::Instance()->goToPreviousScreen();
}

// The start event is consumed here and not passed on; other events go to the base class.
void SCR_HistoryPublishPreInfoPresenter_C::handleBalanceEvent(BalanceInterface::BalanceEvent_E event) {
  if (event == kPublishingStarted) {
    GUI_ScreenManager_C::Instance()->showScreen(kPublishBusyPage, false);
    return;
  }
  SCR_HistoryPresenterBase_C::handleBalanceEvent(event);
}

}  // namespace HMI
