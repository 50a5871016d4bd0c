/*
 * Builds the menu page of the six histories and opens the list page of the chosen one. One table
 * drives it: createGenericContentItems makes an item per entry, and contentItemClicked uses the
 * item's position to find the page to push. The filter, the first-entry flag and the queried
 * records live in a data handler singleton shared with the other history screens. The user's right
 * is tested both on showing and on a click, and a refusal goes back to the previous screen.
 */
#include "screens/settingscreens/historyscreens/SCR_HistoryTopLevelPresenter.h"

#include <QTimer>
#include <iterator>

#include "managers/GUI_ScreenManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/settingscreens/historyscreens/SCR_HistoryDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/historyscreens/SCR_HistoryTopLevelPresenter.cpp";

struct Entry {
  const char* icon;
  const char* text;
  int page;
};
// The order is the contract: the position here is the item index that a click reports, so item 2
// opens page 396. The texts are only marked for translation here and go through tr() when the
// items are created.
constexpr Entry kEntries[] = {
    {"history_adjustment_header", QT_TRANSLATE_NOOP("HMI::SCR_HistoryTopLevelPresenter_C", "Adjustments history"), 394},
    {"history_test_header", QT_TRANSLATE_NOOP("HMI::SCR_HistoryTopLevelPresenter_C", "Tests history"), 395},
    {"history_service_header", QT_TRANSLATE_NOOP("HMI::SCR_HistoryTopLevelPresenter_C", "Service history"), 396},
    {"history_activity_header", QT_TRANSLATE_NOOP("HMI::SCR_HistoryTopLevelPresenter_C", "Activity log"), 397},
    {"history_sw_update_header", QT_TRANSLATE_NOOP("HMI::SCR_HistoryTopLevelPresenter_C", "Software update history"),
     398},
    {"history_error_header", QT_TRANSLATE_NOOP("HMI::SCR_HistoryTopLevelPresenter_C", "Error log"), 399},
};

SCR_HistoryDataHandler_C* History() { return SCR_HistoryDataHandler_C::Instance(); }

}  // namespace

SCR_HistoryTopLevelPresenter_C::~SCR_HistoryTopLevelPresenter_C() { History()->releaseHistoryData(); }

// Each refusal also writes a warning to the debug log, so call it only where the answer is acted
// on.
bool SCR_HistoryTopLevelPresenter_C::rightGranted() const {
  if (GUI_UserManagement_C::Instance()->canShowActivityLog()) return true;
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                               "history refused: the user has no right to the histories");
  return false;
}

void SCR_HistoryTopLevelPresenter_C::initializeData() {
  SCR_HistoryPresenterBase_C::initializeData();
  History()->setHistoryFilterDefault();
  History()->set_historyFilterChoice(0);
  // Leaving from within the showing would cut it short: after it, unless gone already.
  if (!rightGranted()) QTimer::singleShot(0, this, [] { GUI_ScreenManager_C::Instance()->goToPreviousScreen(); });
}

void SCR_HistoryTopLevelPresenter_C::setTitleBar() { setTitleIcons("history_generic_header_dark"); }

void SCR_HistoryTopLevelPresenter_C::setContentTitle() {
  set_ContentTitleType(QML_ContentTitleType_E_Normal);
  set_ContentTitleMainText(tr("History"));
}

void SCR_HistoryTopLevelPresenter_C::setActionBar() {
  set_ActionBarCenterType(QML_ActionBarCenter_E_NoneIconCenter);
  set_ActionBarBottomColor(QML_ActionBarBottomColor_E_GreenButton);
  set_ActionBarTopType(QML_ActionBarTop_E_BackButton);
  set_ActionBarBottomType(QML_ActionBarBottom_E_GreenOk);
  set_SaveButtonActive(true);
}

void SCR_HistoryTopLevelPresenter_C::createGenericContentItems(QObject* container) {
  if (container == nullptr) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "container is null, function: %s",
                                 "createGenericContentItems");
    return;
  }
  // Stored only after the null check, so a failed call leaves the earlier container in place.
  m_containerObject = container;
  int index = 0;
  for (const Entry& entry : kEntries) {
    createLeftIconLabelRightIconNewItem(container, index++, entry.icon, tr(entry.text), "drill_down_header", true,
                                        State_AE);
  }
}

void SCR_HistoryTopLevelPresenter_C::contentItemClicked(int tab, int item) {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d",
                               "contentItemClicked", tab, item);
  // An index outside the table opens nothing and clears the first-entry flag, without testing the
  // right.
  if (item < 0 || item >= static_cast<int>(std::size(kEntries))) {
    History()->set_isFirstTimeEnterListScreen(false);
    return;
  }
  if (!rightGranted()) {
    GUI_ScreenManager_C::Instance()->goToPreviousScreen();
    return;
  }
  // Set before showScreen, so that the flag already holds when the list page comes up.
  History()->set_isFirstTimeEnterListScreen(true);
  GUI_ScreenManager_C::Instance()->showScreen(kEntries[item].page, true);
}

void SCR_HistoryTopLevelPresenter_C::CancelButtonHandler() { GUI_ScreenManager_C::Instance()->goToPreviousScreen(); }

// Nothing is edited on this page, so confirming leaves it just as cancelling does.
void SCR_HistoryTopLevelPresenter_C::ConfirmButtonHandler() { GUI_ScreenManager_C::Instance()->goToPreviousScreen(); }

}  // namespace HMI
