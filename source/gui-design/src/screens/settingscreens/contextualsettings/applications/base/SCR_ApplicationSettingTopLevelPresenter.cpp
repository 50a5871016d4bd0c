/*
 * Runs the tabbed settings screen shared by the weighing applications. The page number picks a row
 * of traits, which decides the icon and which tabs and rows appear. Each tab is built from the
 * application snapshot: clearRows empties it, then row() records every item with its state in
 * m_rows, and contentItemClicked accepts a tap only if it fits that record and m_shownTab. A tap
 * either opens another page or toggles a value in the snapshot, reports the change and rebuilds
 * the tab. The ID format rows draw from lists that setIDFormatContentItems must have filled
 * before.
 */
#include "screens/settingscreens/contextualsettings/applications/base/SCR_ApplicationSettingTopLevelPresenter.h"

#include <QByteArray>
#include <cstring>

#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "balance/publish/PUB_PublishTypes.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "common/GUI_ScreenUtility.h"
#include "common/UTL_Format.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_Models.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_PreloadDataHandler.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_ApplicationSettingSnapshot.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/contextualsettings/applications/base/"
    "SCR_ApplicationSettingTopLevelPresenter.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;
using Traits = SCR_ApplicationSettingTopLevelPresenter_C::ScreenTraits_ST;
using Profile = BalanceBusiness::CFG_Tolerance_Profile_ST;

// The one key this class handles itself; all others go to the base.
constexpr int kPrintKey = 38;
constexpr uint32_t kBalanceEventDevicesChanged = 69;
constexpr uint32_t kBalanceEventPublishStarted = 132;
// The publish type that does not bring up the busy page.
constexpr uint32_t kPublishOneSample = 22;
constexpr int kPublishBusyPage = 501;
// The last unit number accepted: 31 is drawn, while 32 is logged and its row left out.
constexpr unsigned kHighestUnit = 31;
// The items a running series locks: drawn inactive, so that none looks as if it opened
// something.
constexpr GUI_QMLDefinitions_C::QML_ControlState_E kLockedState = GUI_QMLDefinitions_C::State_IN;

// The screens of the family; a page not listed uses the first row.
constexpr Traits kScreens[] = {
    {56, 0, "weighing_header_dark", true, true, true, true, true, false},
    {435, 11, "check_weighing_header_dark", true, true, true, true, true, false},
    {444, 3, "formulation_header_dark", false, true, false, false, false, true},
    {445, 26, "back_weighing_header_dark", true, true, false, true, false, false},
    {453, 19, "totaling_header_dark", false, true, true, true, false, false},
    {510, 9, "differential_weighing_header_dark", true, true, false, true, false, false},
    {424, 7, "density_header_dark", true, false, false, false, false, false},
    {412, 1, "counting_header_dark", true, true, true, true, true, false},
    {439, 4, "dynamic_weighing_header_dark", true, true, true, true, false, false},
};

// Returns a pointer into a static table and never null, which is why m_traits is used without a
// check.
const Traits* TraitsOf(int page) {
  for (const Traits& row : kScreens) {
    if (row.page == page) return &row;
  }
  return &kScreens[0];
}

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
SCR_ContextualSettingDataHandler_C* Context() { return SCR_ContextualSettingDataHandler_C::Instance(); }
SCR_WorkScreenDataHandler_C* Work() { return SCR_WorkScreenDataHandler_C::Instance(); }

// Asks for the application that is running now, which is separate from m_traits->application, the
// one tied to the page. Without a model the answer is 0, the number titled "Weighing" below.
uint32_t CurrentApplication() {
  const auto* model = GUI_ModelManager_C::Instance()->GetAppSwitchModel();
  return model != nullptr ? model->getCurrentApplication() : 0;
}

// The position is shared work-screen data that outlives this presenter, so both constructor and
// destructor put it back to the start. It is written only if it differs from 0.0.
void ResetTabBarPosition() {
  if (Work()->titleBarPositon() != 0.0) Work()->set_titleBarPositon(0.0);
}

}  // namespace

// The title starts as "Weighing" and is replaced when setContentTitle runs for the first tab.
SCR_ApplicationSettingTopLevelPresenter_C::SCR_ApplicationSettingTopLevelPresenter_C(int page)
    : SCR_ContextualTopLevelPresenter_C(page, 1), m_applicationTitle(tr("Weighing")), m_traits(TraitsOf(page)) {
  setPreloadScreenUpdateEnabled();
  ResetTabBarPosition();
}

SCR_ApplicationSettingTopLevelPresenter_C::~SCR_ApplicationSettingTopLevelPresenter_C() { ResetTabBarPosition(); }

// Flips the flag rather than setting it: each call changes its value, and a second call restores
// the old one.
void SCR_ApplicationSettingTopLevelPresenter_C::setPreloadScreenUpdateEnabled() {
  auto* preload = SCR_PreloadDataHandler_C::Instance();
  preload->set_preloadScreenUpdateEnabled(!preload->preloadScreenUpdateEnabled());
}

// ---------------------------------------------------------------- helpers

SCR_ApplicationSettingSnapshot_C* SCR_ApplicationSettingTopLevelPresenter_C::applicationSnapshot(
    const char* function) const {
  // May be null; the builders and click handlers test the result and leave without drawing or
  // storing anything.
  return currentSnapshotAs<SCR_ApplicationSettingSnapshot_C>(function);
}

// Logs and returns null when there is no container, so that a builder can leave before it records
// a row that would not be drawn.
QObject* SCR_ApplicationSettingTopLevelPresenter_C::containerFor(const char* function) const {
  if (m_container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_container is null, function: %s", function);
  }
  return m_container.data();
}

// Records the item and hands back the container, so that it can stand as the first argument of a
// create call. The state given here must be the one the item is drawn with, because
// contentItemClicked judges a tap by this record.
QObject* SCR_ApplicationSettingTopLevelPresenter_C::row(int index, QML_ControlState_E state) {
  m_rows[index] = state;
  return m_container.data();
}

// The record and the drawn items go together. If m_rows kept its entries, a tap on an item that is
// gone could still be accepted.
void SCR_ApplicationSettingTopLevelPresenter_C::clearRows() {
  m_rows.clear();
  removeAllItems(m_container.data());
}

void SCR_ApplicationSettingTopLevelPresenter_C::openPage(int page, bool stack) {
  GUI_ScreenManager_C::Instance()->showScreen(page, stack);
}

QString SCR_ApplicationSettingTopLevelPresenter_C::activeText(bool on) { return on ? tr("Active") : tr("Inactive"); }

QString SCR_ApplicationSettingTopLevelPresenter_C::percentText(double value) {
  // Zero-filled, so the text is empty and not random if the formatting writes nothing.
  char buffer[20] = {};
  (void)Utilities::UTL_FORMAT_Double(buffer, 1, sizeof buffer, value);
  return QString::fromLatin1(buffer) + QStringLiteral(" %");
}

// Replaces only the value text in place; the tick and the record in m_rows stay as they are.
void SCR_ApplicationSettingTopLevelPresenter_C::showToggled(int item, bool on) {
  updateListItemValueText(m_container.data(), item, activeText(on));
}

// ---------------------------------------------------------------- tabs and set-up

void SCR_ApplicationSettingTopLevelPresenter_C::initTabModel() {
  // Both optional tabs depend on the setting access, so without it the tab list stays as it was.
  if (!settingAccessReady("initTabModel")) return;
  // The keys are fixed per tab and not counted up: with reports but no Automation tab the list is
  // key1, key2, key3, key5.
  std::vector<QList<QString>> model{
      {QStringLiteral("key1"), tr("Main"), QStringLiteral("qrc:///icons/methods_tab")},
      {QStringLiteral("key2"), tr("ID format"), QStringLiteral("qrc:///icons/generic_ID_tab")},
      {QStringLiteral("key3"), tr("Weighing"), QStringLiteral("qrc:///icons/settings_weighing_general_tab")},
  };
  if (isAutomaticTabVisible())
    model.push_back({QStringLiteral("key4"), tr("Automation"), QStringLiteral("qrc:///icons/automation_tab")});
  if (m_settingAccess->IsCommunicationActive())
    model.push_back({QStringLiteral("key5"), tr("Report"), QStringLiteral("qrc:///icons/printer_tab")});
  set_tabListModel(std::move(model));
  m_publishStart = false;
}

// Pages without the flag have the tab unconditionally. For the others the visibility of automatic
// zero decides, and an access that is not ready counts as not visible.
bool SCR_ApplicationSettingTopLevelPresenter_C::isAutomaticTabVisible() {
  if (!m_traits->automationTabNeedsZero) return true;
  return settingAccessReady("isAutomaticTabVisible") && m_settingAccess->isAutomaticZeroVisible();
}

void SCR_ApplicationSettingTopLevelPresenter_C::setTitleBar() {
  // The tab list is worked out anew each time the title bar is set, so a change of the access
  // shows up here.
  initTabModel();
  auto* data = Data();
  data->set_titleBarTopIcon(GUI_ScreenManager_C::getIconImagePath(QString::fromLatin1(m_traits->icon)));
  data->set_titleBarTopBottomIcon(
      GUI_ScreenManager_C::getIconImagePath(QStringLiteral("settings_modifier_header_dark")));
}

void SCR_ApplicationSettingTopLevelPresenter_C::setupScreen() {
  SCR_ContextualTopLevelPresenter_C::setupScreen();
  // Fills the lists that the description rows of the ID format tab index into.
  setIDFormatContentItems();
}

// The tab argument is ignored in favour of the remembered current tab, so building the content
// again shows the tab the user last chose.
void SCR_ApplicationSettingTopLevelPresenter_C::createContentItems(QObject* container, QML_KeyEvent_E /*tab*/) {
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "container is null, function: %s", "createContentItems");
    return;
  }
  m_container = container;
  const QML_KeyEvent_E current = getCurrentTabIndex();
  Data()->setTabIndex(current);
  SCR_ContextualTopLevelPresenter_C::createContentItems(container, current);  // the tab's slot
  // Has to happen before updateContentItem, because the builders copy m_itemState into the rows
  // they draw.
  if (Work()->isNeedInactiveContextualsetting()) m_itemState = kLockedState;
  updateContentItem(current);
}

// acceptTab can turn the switch down, and then nothing has changed yet. Otherwise the new tab is
// stored both in the presenter and in the screen data, since content and title read it from
// different places.
void SCR_ApplicationSettingTopLevelPresenter_C::handleTabItemClick(QML_KeyEvent_E tab) {
  if (!acceptTab(tab)) return;
  setCurrentTabIndex(tab);
  Data()->setTabIndex(tab);
  SCR_ContextualTopLevelPresenter_C::createContentItems(m_container.data(), tab);
  if (Work()->isNeedInactiveContextualsetting()) m_itemState = kLockedState;
  updateContentItem(tab);
  // Follows setTabIndex because the title is chosen by the index held in the screen data. It also
  // sets the action bar again.
  setContentTitle();
}

// The single place where a tab number turns into rows. Without a container it returns before
// m_shownTab changes; a tab number outside the five leaves the list empty.
void SCR_ApplicationSettingTopLevelPresenter_C::updateContentItem(QML_KeyEvent_E tab) {
  if (containerFor("updateContentItem") == nullptr) return;
  clearRows();
  // contentItemClicked compares the tab of a tap with this, so a late tap from the previous tab is
  // not applied to an item of the same number here.
  m_shownTab = tab;
  switch (tab) {
    case QML_KeyEvent_E_Regular_Tab1:
      createContainContent_Main();
      break;
    case QML_KeyEvent_E_Regular_Tab2:
      createContainContent_ID_Format();
      break;
    case QML_KeyEvent_E_Regular_Tab3:
      createContainContent_Weighing();
      break;
    case QML_KeyEvent_E_Regular_Tab4:
      createContainContent_Automation();
      break;
    case QML_KeyEvent_E_Regular_Tab5:
      createContainContent_Report();
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------- content title and action bar

void SCR_ApplicationSettingTopLevelPresenter_C::handleContentTitleOfTabOne(
    BalanceBusiness::APP_ApplicationType_E application) {
  // The result stays in m_applicationTitle for the other tabs too. For application 26 the first
  // tab reads "Back weighing - Main configuration" and the second "Back weighing - ID format". An
  // application not listed clears it.
  switch (application) {
    case 0:
      m_applicationTitle = tr("Weighing");
      break;
    case 1:
      m_applicationTitle = tr("Counting");
      break;
    case 3:
      m_applicationTitle = tr("Formulation");
      break;
    case 4:
      m_applicationTitle = tr("Dynamic weighing");
      break;
    case 7:
      m_applicationTitle = tr("Density");
      break;
    case 9:
      m_applicationTitle = tr("Differential weighing");
      break;
    case 11:
      m_applicationTitle = tr("Check weighing");
      break;
    case 19:
      m_applicationTitle = tr("Totaling");
      break;
    case 26:
      m_applicationTitle = tr("Back weighing");
      break;
    case 27:
      m_applicationTitle = tr("Production");
      break;
    default:
      m_applicationTitle.clear();
      break;
  }
}

// Only the first tab looks up the application name; the other tabs put their own text behind the
// name already held.
void SCR_ApplicationSettingTopLevelPresenter_C::setContentTitle() {
  if (!balanceAccessReady("setContentTitle")) return;
  auto* data = Data();
  QString tab;
  switch (data->getTabIndex()) {
    case QML_KeyEvent_E_Regular_Tab2:
      tab = tr("ID format");
      break;
    case QML_KeyEvent_E_Regular_Tab3:
      tab = tr("Weighing configuration");
      break;
    case QML_KeyEvent_E_Regular_Tab4:
      tab = tr("Automation");
      break;
    case QML_KeyEvent_E_Regular_Tab5:
      tab = tr("Report configuration");
      break;
    case QML_KeyEvent_E_Regular_Tab1:
      handleContentTitleOfTabOne(static_cast<BalanceBusiness::APP_ApplicationType_E>(CurrentApplication()));
      tab = tr("Main configuration");
      break;
    default:
      tab = tr("Main configuration");
      break;
  }
  data->setContentTitleType(QML_ContentTitleType_E_Normal);
  data->setContentTitleMainText(m_applicationTitle + QStringLiteral(" - ") + tab);
  data->setContentTitleSubText(QString());
  data->setContentTitleControl1Type(0);
  data->SetContentOnoffChanged(false);
  // Last step, so the buttons are brought up to date each time the title is.
  setActionBar();
}

// The icon is the same in each case and only its state varies. Both are compared first, so an
// unchanged bar is not written again.
void SCR_ApplicationSettingTopLevelPresenter_C::setCentreIcon(int state) {
  auto* data = Data();
  const QString icon = GUI_ScreenManager_C::getIconImagePath(QStringLiteral("printer_action_center_1"));
  if (data->ActionBarOneCenterIconSource() != icon) data->set_ActionBarOneCenterIconSource(icon);
  if (data->ActionBarOneCenterIconState() != state) data->set_ActionBarOneCenterIconState(state);
}

void SCR_ApplicationSettingTopLevelPresenter_C::setActionBar() {
  if (m_pCurrentSnapshot == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_pCurrentSnapshot is null, function: %s", "setActionBar");
    return;
  }
  if (!settingAccessReady("setActionBar")) return;
  // The snapshot decides between two bars: unsaved changes give X and Confirm, otherwise there are
  // Close and OK. This is why the bar must be set again after a change.
  if (m_pCurrentSnapshot->isModified()) {
    showSaveMenu();
  } else {
    auto* data = Data();
    data->SetActionBarTopTypeChanged(QML_ActionBarTop_E_CloseBackButton);
    if (m_settingAccess->IsPublishIconShowInScreen()) {
      data->SetActionBarCenterTypeChanged(QML_ActionBarCenter_E_PureOneIconCenter);
      // The icon can be shown yet inactive: one query decides whether it appears, the other
      // whether it can be used.
      setCentreIcon(m_settingAccess->isSettingPublishEnable() ? State_AE : State_IN);
    } else {
      data->SetActionBarCenterTypeChanged(QML_ActionBarCenter_E_NoneIconCenter);
    }
    data->SetActionBarBottomColorChanged(QML_ActionBarBottomColor_E_GreenButton);
    data->SetActionBarBottomTypeChanged(QML_ActionBarBottom_E_GreenOk);
  }
  // Runs for both bars, after their types are set.
  updateSaveButton();
}

void SCR_ApplicationSettingTopLevelPresenter_C::showSaveMenu() {
  // Checked again although setActionBar did so, because the method uses the access itself and can
  // be called on its own.
  if (!settingAccessReady("showSaveMenu")) return;
  auto* data = Data();
  if (m_settingAccess->IsPublishIconShowInScreen()) {
    data->SetActionBarCenterTypeChanged(QML_ActionBarCenter_E_OneIconCenter);
    // Printing the settings is not offered while changes are unsaved.
    setCentreIcon(State_IN);
  } else {
    data->SetActionBarCenterTypeChanged(QML_ActionBarCenter_E_NoneIconCenter);
  }
  data->SetActionBarTopTypeChanged(QML_ActionBarTop_E_BlueXButton);
  data->SetActionBarBottomColorChanged(QML_ActionBarBottomColor_E_GreenButton);
  data->SetActionBarBottomTypeChanged(QML_ActionBarBottom_E_GreenConfirm);
}

void SCR_ApplicationSettingTopLevelPresenter_C::contentTitleOnOffSwitch(bool isOn) {
  // The right is asked for before the switch state is stored, so a refusal leaves the shared data
  // as it was and reports no change.
  if (!mayConfigure("contentTitleOnOffSwitch")) return;
  Data()->SetContentOnoffChanged(isOn);
  valueChanged();
}

// ---------------------------------------------------------------- keys, events, answers

bool SCR_ApplicationSettingTopLevelPresenter_C::printOffered() {
  // The same conditions under which setActionBar draws an active print icon, tested anew when the
  // key arrives. The null tests stand first, so the calls behind them are not reached without a
  // snapshot or an access.
  return m_pCurrentSnapshot != nullptr && !m_pCurrentSnapshot->isModified() && m_settingAccess != nullptr &&
         m_settingAccess->IsPublishIconShowInScreen() && m_settingAccess->isSettingPublishEnable();
}

void SCR_ApplicationSettingTopLevelPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  if (!balanceAccessReady("handleKeyEvent")) return;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  // Everything but the print key is the base's business. Printing then has to pass two gates,
  // first that it is on offer, then the configure right, so the right is not asked for when
  // printing is impossible anyway.
  if (key != kPrintKey) {
    SCR_ContextualTopLevelPresenter_C::handleKeyEvent(key);
    return;
  }
  if (!printOffered()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "printing is not offered, function: %s", "handleKeyEvent");
    return;
  }
  if (!mayConfigure("handleKeyEvent")) return;
  (void)m_balanceAccess->PrintContextualSetting(
      static_cast<BalanceBusiness::APP_ApplicationType_E>(m_traits->application));
}

void SCR_ApplicationSettingTopLevelPresenter_C::handleBalanceEvent(BalanceInterface::BalanceEvent_E event) {
  // A change of devices can alter whether printing is shown or enabled, so the bar is worked out
  // again.
  if (event == kBalanceEventDevicesChanged) {
    setActionBar();
    return;
  }
  if (event == kBalanceEventPublishStarted) {
    if (!balanceAccessReady("handleBalanceEvent")) return;
    BalanceInterface::PublishInfo_ST info;
    (void)m_balanceAccess->GetPublishInfo(info);
    // A one-sample publish leaves the settings on the screen; any other type switches to the busy
    // page. Neither of the two events handled here is passed on to the base.
    if (info.publishType != kPublishOneSample) openPage(kPublishBusyPage, false);
    return;
  }
  SCR_ContextualTopLevelPresenter_C::handleBalanceEvent(event);
}

// The "yes" to the warning that handleWeighingSettingItemClick shows when a series is switched on
// during continuous capture. It does what that click held back: stores the new values, reports the
// change and redraws the tab.
void SCR_ApplicationSettingTopLevelPresenter_C::confirmDeactiveContinousMode() {
  auto* snapshot = dynamic_cast<SCR_ApplicationSettingSnapshot_C*>(m_pCurrentSnapshot.get());
  if (snapshot == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "dynamic_cast result is null, function: %s",
                      "confirmDeactiveContinousMode");
    return;
  }
  // Asked again, since the click that raised the message stored nothing. A refusal takes the same
  // path as "no".
  if (!mayConfigure("confirmDeactiveContinousMode")) {
    cancelDeactiveContinousMode();
    return;
  }
  // Capture leaves continuous mode before the series is switched on, so the snapshot does not hold
  // both at any step.
  snapshot->setCaptureMode(BalanceBusiness::APP_CAPTURE_MODE_STABLE);
  snapshot->setMeasurementSeriesOn(true);
  valueChanged();
  if (containerFor("confirmDeactiveContinousMode") == nullptr) return;
  clearRows();
  createContainContent_Weighing();
}

void SCR_ApplicationSettingTopLevelPresenter_C::cancelDeactiveContinousMode() {
  // Only the tick goes back: nothing was stored.
  updateListItemSelectedState(m_container.data(), 4, false);
}

// ---------------------------------------------------------------- clicks

void SCR_ApplicationSettingTopLevelPresenter_C::contentItemClicked(int tab, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    item);
  const auto built = m_rows.find(item);
  // Three tests in one: the tap belongs to the tab on display, the item was built, and its
  // recorded state takes clicks. If the profile has no smallest net weight, for example, item 2 is
  // not in m_rows and a tap on it is only logged.
  if (tab != m_shownTab || built == m_rows.end() || !takesClicks(built->second)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "item %d of tab %d is not operable, function: %s", item, tab,
                      "contentItemClicked");
    return;
  }
  // Asked after the filter above, so a tap that does nothing does not raise the question.
  if (!mayConfigure("contentItemClicked")) {
    // A check box has flipped its own tick already: the rebuilt tab shows the stored value.
    updateContentItem(getCurrentTabIndex());
    return;
  }
  switch (tab) {
    case QML_KeyEvent_E_Regular_Tab1:
      handleMainSettingItemClick(item);
      break;
    case QML_KeyEvent_E_Regular_Tab2:
      handleIdentificationSettingItemClick(item);
      break;
    case QML_KeyEvent_E_Regular_Tab3: {
      // A toggle on this tab empties and rebuilds the list, which would lose the scroll position.
      // It is therefore read before the click is handled and put back afterwards.
      const double position = getScrollbarItemPosition(m_container.data());
      handleWeighingSettingItemClick(item);
      setScrollbarItemPosition(m_container.data(), position);
      break;
    }
    case QML_KeyEvent_E_Regular_Tab4:
      handleAutomationSettingItemClick(item);
      break;
    case QML_KeyEvent_E_Regular_Tab5:
      handleReportSettingItemClick(item);
      break;
    default:
      break;
  }
}

// The numbers are those given by createContainContent_Main: 0 is the unit, 1 the target and
// tolerances. A page that overrides the builder with other rows has to override this method as
// well.
void SCR_ApplicationSettingTopLevelPresenter_C::handleMainSettingItemClick(int item) {
  if (item == 0) openPage(57, false);
  if (item == 1) openPage(61, true);
}

void SCR_ApplicationSettingTopLevelPresenter_C::handleIdentificationSettingItemClick(int item) {
  auto* context = Context();
  // Stored before the page opens: the three descriptions share page 85, and this index tells which
  // one was tapped.
  context->set_editDescriptionIndex(item);
  if (item == 0) openPage(84, true);
  if (item >= 1 && item <= 3) openPage(85, true);
}

// Items that open a page return at once, while the two toggles break out of the switch to the
// common end, which reports the change and redraws. Items without an action, such as the heading
// 1000, end in the default branch.
void SCR_ApplicationSettingTopLevelPresenter_C::handleWeighingSettingItemClick(int item) {
  auto* snapshot = applicationSnapshot("handleWeighingSettingItemClick");
  if (snapshot == nullptr || containerFor("handleWeighingSettingItemClick") == nullptr) return;
  switch (item) {
    case 0:
      openPage(59, false);
      return;
    case 1:
      openPage(63, true);
      return;
    case 3:
      openPage(68, true);
      return;
    case 6:
      openPage(75, false);
      return;
    case 4: {
      const bool series = snapshot->getMeasurementSeriesOn();
      // A series cannot be switched on during continuous capture, so the user is asked first and
      // nothing is stored yet. The answer arrives in confirmDeactiveContinousMode or
      // cancelDeactiveContinousMode. Switching the series off needs no question.
      if (!series && snapshot->getCaptureMode() == BalanceBusiness::APP_CAPTURE_MODE_CONTINUOUS) {
        SCR_MessagePresenter_C::Instance()->showDeactiveIntervalPublishWarning();
        return;
      }
      snapshot->setMeasurementSeriesOn(!series);
      break;
    }
    case 5:
      snapshot->setStatisticSettingsEnabled(!snapshot->getStatisticSettingsEnabled());
      break;
    default:
      return;
  }
  valueChanged();
  // The whole tab is rebuilt because its rows depend on each other: without a series the
  // statistics row turns inactive, and without statistics the acceptance range disappears.
  clearRows();
  createContainContent_Weighing();
}

// The item numbers are those of the four builders of the Automation tab, whichever of them the
// page shows. Only item 1 changes a value on the spot.
void SCR_ApplicationSettingTopLevelPresenter_C::handleAutomationSettingItemClick(int item) {
  switch (item) {
    case 0:
      openPage(69, true);
      break;
    case 1:
      updateAutomaticTareOnOff();
      break;
    case 2:
      openPage(71, true);
      break;
    case 3:
      openPage(112, false);
      break;
    default:
      break;
  }
}

void SCR_ApplicationSettingTopLevelPresenter_C::handleReportSettingItemClick(int item) {
  // Indexed by the row number of the Report tab, so item 2 opens page 81. The order must match the
  // labels in createContainContent_Report.
  static constexpr int kPages[] = {77, 80, 81, 82, 83};
  if (item < 0 || item >= static_cast<int>(std::size(kPages))) return;
  auto* context = Context();
  // Set before the page opens, so the number of this screen is already there when the report page
  // is built.
  context->set_currentSettingTopLevelScreenId(m_screenId);
  openPage(kPages[item], true);
}

void SCR_ApplicationSettingTopLevelPresenter_C::updateAutomaticTareOnOff() {
  auto* snapshot = applicationSnapshot("updateAutomaticTareOnOff");
  if (snapshot == nullptr) return;
  // The new state comes from the snapshot and not from m_automaticTareOn, which is only a copy
  // from the last time the row was drawn.
  m_automaticTareOn = !snapshot->getAutomaticTareOnOff();
  snapshot->setAutomaticTareOnOff(m_automaticTareOn);
  valueChanged();
  if (containerFor("updateAutomaticTareOnOff") == nullptr) return;
  clearRows();
  createContainContent_Automation();
}

// ---------------------------------------------------------------- Main tab

void SCR_ApplicationSettingTopLevelPresenter_C::createContainContent_Main() {
  // Draws items 0 and 1, the numbers that handleMainSettingItemClick expects.
  auto* snapshot = applicationSnapshot("createContainContent_Main");
  if (snapshot == nullptr || containerFor("createContainContent_Main") == nullptr) return;
  createMainUnitItem(0);
  setTargetTolContentItem();
}

// The index is a parameter, so a page with other rows on its Main tab can place the unit
// elsewhere. An empty unit text is shown as "---".
void SCR_ApplicationSettingTopLevelPresenter_C::createMainUnitItem(int index) {
  auto* snapshot = applicationSnapshot("createMainUnitItem");
  if (snapshot == nullptr || containerFor("createMainUnitItem") == nullptr) return;
  const QString unit = snapshot->getMainUnitString();
  createLabelValueNewItem(row(index, m_itemState), index, tr("Unit"), unit.isEmpty() ? QStringLiteral("---") : unit,
                          m_itemState);
}

// Draws item 1 in one of two shapes: a plain "Inactive" line, or a block of label and value pairs
// for the target and its tolerances.
void SCR_ApplicationSettingTopLevelPresenter_C::setTargetTolContentItem() {
  auto* snapshot = applicationSnapshot("setTargetTolContentItem");
  if (snapshot == nullptr || containerFor("setTargetTolContentItem") == nullptr) return;
  if (!snapshot->isTargetAndTolerancesOn()) {
    createLabelValueNewItem(row(1, m_itemState), 1, tr("Target and tolerances"), tr("Inactive"), m_itemState);
    return;
  }
  const auto unit = snapshot->getMainUnit();
  // Checked before any conversion uses the unit. On failure no row is recorded either, so item 1
  // cannot be tapped.
  if (unit > kHighestUnit) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "unit is invalid, fun: %s, unit: %d", "setTargetTolContentItem",
                      static_cast<int>(unit));
    return;
  }
  // Each tolerance carries its own choice between percent and weight, so the plus side can read in
  // percent while the minus side reads in the main unit.
  const auto value = [unit](double amount, bool percent) {
    return percent ? percentText(amount) : GUI_ScreenUtility_C::convertWeightUnitToString(amount, unit);
  };
  // Labels and values alternate. A shared tolerance gives four strings; separate ones give six,
  // because a side that is off keeps its label and reads "Inactive".
  QStringList texts{tr("Target weight"),
                    GUI_ScreenUtility_C::convertWeightUnitToString(snapshot->getTargetWeight(), unit)};
  if (snapshot->isUpperLowerToleranceOn()) {
    texts << QStringLiteral("± ") + tr("Tolerances")
          << QStringLiteral("± ") +
                 value(snapshot->getUpperLowerToleranceValue(), snapshot->isUpperLowerToleranceByPercent());
  } else {
    texts << QStringLiteral("+ ") + tr("Tolerance")
          << (snapshot->isUpperToleranceOn() ? QStringLiteral("+ ") + value(snapshot->getUpperToleranceValue(),
                                                                            snapshot->isUpperToleranceByPercent())
                                             : tr("Inactive"));
    texts << QStringLiteral("- ") + tr("Tolerance")
          << (snapshot->isLowerToleranceOn() ? QStringLiteral("- ") + value(snapshot->getLowerToleranceValue(),
                                                                            snapshot->isLowerToleranceByPercent())
                                             : tr("Inactive"));
  }
  createContentPanelMultilineItem(row(1, m_itemState), 1, texts, m_itemState, false);
}

// ---------------------------------------------------------------- ID format tab

void SCR_ApplicationSettingTopLevelPresenter_C::changeDefaultValueFormat(std::string& text) {
  // Puts the counting part of an ID in brackets: "LOT0012" has four digits at its end and becomes
  // "LOT[0012]". At most six digits are taken, so "12345678" becomes "12[345678]". A text that is
  // empty or does not end in a digit is left alone.
  size_t digits = 0;
  // The size test must stand before the character access. For "123" the count reaches 3, and the
  // index size() - 1 - 3 would wrap round, as size_t has no negative values.
  while (digits < 6 && digits < text.size() && text[text.size() - 1 - digits] >= '0' &&
         text[text.size() - 1 - digits] <= '9')
    ++digits;
  if (digits == 0) return;
  const size_t at = text.size() - digits;
  text = text.substr(0, at) + "[" + text.substr(at) + "]";
}

void SCR_ApplicationSettingTopLevelPresenter_C::setIDFormatContentItems() {
  // Emptied first, because the loop below appends: a second run would otherwise leave six entries
  // with the old ones in front. Without a snapshot the lists stay empty, which the description
  // rows check for.
  m_idLabels.clear();
  m_idValues.clear();
  m_descActive.clear();
  m_descIsSample.clear();
  m_descAutoIncrement.clear();
  m_descInputPrompt.clear();
  m_idData.clear();
  auto* snapshot = applicationSnapshot("setIDFormatContentItems");
  if (snapshot == nullptr) return;

  // The data object signals only on a change.
  auto* context = Context();
  std::string sampleValue = snapshot->get_FixSampleIdentificationDefaultValue();
  // Works on a local string, so the brackets reach the display and not the stored ID.
  changeDefaultValueFormat(sampleValue);
  context->set_sampleIDActive(snapshot->get_FixSampleIdentificationActive());
  context->set_sampleIDSettingValue(QString::fromStdString(sampleValue));
  context->set_autoIncrement(snapshot->get_FixSampleIdentificationAutoIncrement());
  context->set_inputPrompt(snapshot->get_FixSampleIdentificationInputManually());

  for (int i = 0; i < 3; ++i) {
    const bool autoIncrement = snapshot->get_TaskIdentificationAutoIncrement(i);
    const bool sample = snapshot->get_TaskIdentificationIsSample(i);
    m_idLabels.append(QString::fromStdString(snapshot->get_TaskIdentificationLabel(i)));
    m_descAutoIncrement.append(autoIncrement);
    // An automatic description shows a marker in place of its stored default value.
    m_idValues.append(autoIncrement ? tr("[Timestamp]")
                                    : QString::fromStdString(snapshot->get_TaskIdentificationDefaultValue(i)));
    m_descActive.append(snapshot->get_TaskIdentificationActive(i));
    m_descIsSample.append(sample);
    // The prompt flag is dropped for an automatic description that belongs to the series. If it
    // belongs to the sample, or is not automatic, the stored flag counts.
    m_descInputPrompt.append(autoIncrement && !sample ? false : snapshot->get_TaskIdentificationInputManually(i));
  }
  // Takes copies of both lists, so it has to follow the loop that fills them.
  m_idData = {m_idLabels, m_idValues};
}

// Item 0 is the sample ID, items 1 to 3 are the descriptions; handleIdentificationSettingItemClick
// relies on these numbers.
void SCR_ApplicationSettingTopLevelPresenter_C::createContainContent_ID_Format() {
  createContainContent_ID_Format_SampleID();
  for (int n = 1; n <= 3; ++n) createContainContent_ID_Format_Description(n);
}

// Reads the snapshot directly and not the lists. The row has three forms: off without icons, on
// without a value, and on with the value in its bracketed form.
void SCR_ApplicationSettingTopLevelPresenter_C::createContainContent_ID_Format_SampleID() {
  auto* snapshot = applicationSnapshot("createContainContent_ID_Format_SampleID");
  if (snapshot == nullptr || containerFor("createContainContent_ID_Format_SampleID") == nullptr) return;
  const char* prompt = snapshot->get_FixSampleIdentificationInputManually() ? "input_prompt_header" : "";
  if (!snapshot->get_FixSampleIdentificationActive()) {
    createLabelValueRightTwoIconsNewItem(row(0, m_itemState), 0, tr("Sample ID"), tr("Inactive"), "", "", m_itemState);
    return;
  }
  std::string value = snapshot->get_FixSampleIdentificationDefaultValue();
  if (value.empty()) {
    createLabelNotDefinedRightTwoIconsNewItem(row(0, m_itemState), 0, tr("Sample ID"), prompt, "sample_header",
                                              m_itemState);
    return;
  }
  changeDefaultValueFormat(value);
  createLabelValueRightTwoIconsNewItem(row(0, m_itemState), 0, tr("Sample ID"), QString::fromStdString(value), prompt,
                                       "sample_header", m_itemState);
}

void SCR_ApplicationSettingTopLevelPresenter_C::createContainContent_ID_Format_Description(int number) {
  constexpr const char* kWhere = "SCR_ApplicationSettingTopLevelPresenter_C::createContainContent_ID_Format";
  // The lists are filled together in setIDFormatContentItems, so three entries here mean three in
  // the others as well. The checks below go from the outer list to the inner one, since
  // m_idData[0] may be read only if it exists.
  if (m_descActive.size() < 3) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "%s, descActiveList.size() < 3, size: %d", kWhere,
                      static_cast<int>(m_descActive.size()));
    return;
  }
  if (m_idData.size() < 1) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "%s, dataList.size() < 1, size: %d", kWhere,
                      static_cast<int>(m_idData.size()));
    return;
  }
  if (m_idData[0].size() < 3) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "%s, dataList[0].size(), size: %d", kWhere,
                      static_cast<int>(m_idData[0].size()));
    return;
  }
  if (number < 1 || number > 3 || containerFor("createContainContent_ID_Format_Description") == nullptr) return;
  // Rows count from 1 and lists from 0: row 2 shows entry 1.
  const int i = number - 1;
  const bool active = m_descActive[i];
  // Row 2 gets "number_2_header" when active and "number_2_OFF_header" when not. The bytes are
  // kept in a local variable because constData() points into them during the create call.
  const QByteArray left = (QStringLiteral("number_") + QString::number(number) +
                           (active ? QStringLiteral("_header") : QStringLiteral("_OFF_header")))
                              .toLatin1();
  const char* prompt = active && m_descInputPrompt[i] ? "input_prompt_header" : "";
  const char* kind = !active ? "" : (m_descIsSample[i] ? "sample_header" : "series_header");
  const uint32_t application = CurrentApplication();
  // These rows follow a lock rule of their own and not m_itemState: they lock only in back
  // weighing during a measurement and in differential weighing while the settings are locked. In
  // other applications they stay operable.
  const bool inactive =
      (application == BalanceBusiness::APP_TYPE_BACK_WEIGHING && Work()->backWeighingDuringMeasurement()) ||
      (application == BalanceBusiness::APP_TYPE_DIFFERENTIAL_WEIGHING && Work()->isNeedInactiveContextualsetting());
  const QML_ControlState_E state = inactive ? kLockedState : State_AE;
  const QString& value = m_idValues[i];
  // Only an active description can read as not defined; an inactive one shows "Inactive" even if
  // its value is empty.
  if (active && value.isEmpty()) {
    createLeftIconLabelNotDefinedRightTwoIconsNewItem(row(number, state), number, left.constData(), m_idLabels[i],
                                                      prompt, kind, state);
    return;
  }
  createLeftIconLabelValueRightTwoIconsNewItem(row(number, state), number, left.constData(), m_idLabels[i],
                                               active ? value : tr("Inactive"), prompt, kind, state);
}

// ---------------------------------------------------------------- Weighing tab

void SCR_ApplicationSettingTopLevelPresenter_C::createContainContent_Weighing() {
  // A page without the full tab gets only the profile and capture rows. The item numbers do not
  // move up, so the profile is item 1 with or without the info weight above it.
  if (m_traits->fullWeighingTab) createInfoUnitItem();
  createWeighingProfileItem();
  createCaptureModeItem();
  if (!m_traits->fullWeighingTab) return;
  if (containerFor("createContainContent_Weighing") == nullptr) return;
  // The heading is recorded with an index far from the real items, so it cannot collide with one
  // of them.
  createContentTitleSectionItem(row(1000, State_AN), 1000, tr("Series / Statistics"), QString(), "", State_AN);
  createSeriesAndStatisticsItem();
}

void SCR_ApplicationSettingTopLevelPresenter_C::createInfoUnitItem() {
  if (!m_infoWeightShown) return;
  auto* snapshot = applicationSnapshot("createInfoUnitItem");
  if (snapshot == nullptr || containerFor("createInfoUnitItem") == nullptr) return;
  // With the second unit switched off the row stays and reads "Inactive", so the page behind it
  // can still be reached.
  createLabelValueNewItem(row(0, m_itemState), 0, tr("Info weight"),
                          snapshot->getSecondaryUnitOnOffStates() ? snapshot->getSecondaryUnitString() : tr("Inactive"),
                          m_itemState);
}

void SCR_ApplicationSettingTopLevelPresenter_C::createWeighingProfileItem() {
  auto* snapshot = applicationSnapshot("createWeighingProfileItem");
  if (snapshot == nullptr || containerFor("createWeighingProfileItem") == nullptr) return;
  const Profile* profile = snapshot->getWeighingProfileData(snapshot->getWeighingProfileIndex());
  // An index without a profile is logged, and the tab goes on without items 1 and 2.
  if (profile == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO,
                      "SCR_ApplicationSettingTopLevelPresenter_C::createWeighingProfileItem, profileInfo == nullptr");
    return;
  }
  createProfileRows(*profile, row(1, m_itemState), 1, 2, m_itemState, tr("Weighing profile"),
                    tr("Smallest net weight"));
  // createProfileRows received both indices but only one recorded row. The second is recorded
  // here, and only if the profile has a smallest net weight, so that m_rows matches what is on the
  // screen.
  if (profileHasSmallestNetWeight(*profile)) (void)row(2, State_AN);
}

void SCR_ApplicationSettingTopLevelPresenter_C::createCaptureModeItem() {
  auto* snapshot = applicationSnapshot("createCaptureModeItem");
  if (snapshot == nullptr || containerFor("createCaptureModeItem") == nullptr) return;
  const auto mode = snapshot->getCaptureMode();
  const QString main = GUI_ScreenUtility_C::getCaptureModeMainString(mode);
  // Recorded once for all three ways of drawing item 3 below.
  QObject* container = row(3, m_itemState);
  // Continuous capture takes its second line from the publish interval, with %n choosing the
  // plural form. The other modes use a fixed text, and if that is empty the row has a single line.
  if (mode == BalanceBusiness::APP_CAPTURE_MODE_CONTINUOUS) {
    createLabelAndMainlineSublineItem(container, 3, tr("Weight capture mode"), main,
                                      tr("%n second(s)", "", snapshot->getPublishInterval()), m_itemState);
    return;
  }
  const QString sub = GUI_ScreenUtility_C::getCaptureModeSubString(mode);
  if (sub.isEmpty()) {
    createLabelValueNewItem(container, 3, tr("Weight capture mode"), main, m_itemState);
  } else {
    createLabelAndMainlineSublineItem(container, 3, tr("Weight capture mode"), main, sub, m_itemState);
  }
}

void SCR_ApplicationSettingTopLevelPresenter_C::createSeriesAndStatisticsItem() {
  auto* snapshot = applicationSnapshot("createSeriesAndStatisticsItem");
  if (snapshot == nullptr || containerFor("createSeriesAndStatisticsItem") == nullptr) return;
  const bool series = snapshot->getMeasurementSeriesOn();
  // Differential weighing has no row for the series, but the rows below still depend on the stored
  // series setting.
  if (CurrentApplication() != BalanceBusiness::APP_TYPE_DIFFERENTIAL_WEIGHING) {
    createLabelValueCheckboxIconNewItem(row(4, m_itemState), 4, tr("Measurement series"), activeText(series), series,
                                        m_itemState);
  }
  // Without a series, statistics show as off and inactive even if they are enabled in the
  // snapshot. The stored setting is not touched, so it shows again once the series is back on.
  const bool statistics = series && snapshot->getStatisticSettingsEnabled();
  const QML_ControlState_E state = series ? m_itemState : State_IN;
  createLabelValueCheckboxIconNewItem(row(5, state), 5, tr("Statistical calculations"), activeText(statistics),
                                      statistics, state);
  // The acceptance range exists only under active statistics. A range of 5 reads "± 5%".
  if (!statistics) return;
  const QString range =
      snapshot->getStatisticsRangeOn()
          ? QStringLiteral("± ") + QString::number(snapshot->getStatisticsAcceptanceRange()) + QStringLiteral("%")
          : tr("Inactive");
  createLabelValueNewItem(row(6, m_itemState), 6, tr("Acceptance range"), range, m_itemState);
}

// ---------------------------------------------------------------- Automation tab

void SCR_ApplicationSettingTopLevelPresenter_C::createContainContent_Automation() {
  // The traits choose the rows, and each keeps its number when others are left out: the recall
  // weight is item 3 even if it is the only row.
  if (m_traits->automaticZero) createAutoZeroItem();
  if (m_traits->automaticTare) createAutoTareItem();
  if (m_traits->presetTare) createPresetTareItem();
  if (m_traits->recall) createRecallItem();
}

void SCR_ApplicationSettingTopLevelPresenter_C::createAutoZeroItem() {
  if (!balanceAccessReady("createAutoZeroItem") || !settingAccessReady("createAutoZeroItem")) return;
  auto* snapshot = applicationSnapshot("createAutoZeroItem");
  if (snapshot == nullptr || containerFor("createAutoZeroItem") == nullptr) return;
  // The trait allows the row for this page, but the setting access can still hide it.
  if (!m_settingAccess->isAutomaticZeroVisible()) return;
  QString value = tr("Inactive");
  if (snapshot->getAutomaticZeroOnOff()) {
    const auto unit = snapshot->getAutomaticZeroUnit();
    // The unit is tested only when automatic zero is on, because the "Inactive" text does not need
    // it. A bad unit leaves the row out.
    if (unit > kHighestUnit) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "unit is invalid, fun: %s, unit: %d", "createAutoZeroItem",
                        static_cast<int>(unit));
      return;
    }
    value = QString::fromStdString(snapshot->getAutomaticZeroValue()) + QStringLiteral(" ") +
            GUI_ScreenUtility_C::getWeightUnitString(unit);
  }
  createLabelValueNewItem(row(0, m_itemState), 0, tr("Automatic zero"), value, m_itemState);
}

void SCR_ApplicationSettingTopLevelPresenter_C::createAutoTareItem() {
  if (!settingAccessReady("createAutoTareItem")) return;
  auto* snapshot = applicationSnapshot("createAutoTareItem");
  if (snapshot == nullptr || containerFor("createAutoTareItem") == nullptr) return;
  // As for automatic zero, both the trait and the setting access must allow the row.
  if (!m_settingAccess->isAutomaticTareVisible()) return;
  m_automaticTareOn = snapshot->getAutomaticTareOnOff();
  createLabelValueCheckboxIconNewItem(row(1, m_itemState), 1, tr("Automatic tare"), activeText(m_automaticTareOn),
                                      m_automaticTareOn, m_itemState);
}

void SCR_ApplicationSettingTopLevelPresenter_C::createPresetTareItem() {
  auto* snapshot = applicationSnapshot("createPresetTareItem");
  if (snapshot == nullptr || containerFor("createPresetTareItem") == nullptr) return;
  QString value = tr("Inactive");
  // Value and unit are read only when the preset tare is on; a unit above the limit drops the row
  // and logs it.
  if (snapshot->getPresetTareOnOff()) {
    const auto unit = snapshot->getPresetTareUnit();
    if (unit > kHighestUnit) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "unit is invalid, fun: %s, unit: %d", "createPresetTareItem",
                        static_cast<int>(unit));
      return;
    }
    value = QString::fromStdString(snapshot->getPresetTareValue()) + QStringLiteral(" ") +
            GUI_ScreenUtility_C::getWeightUnitString(unit);
  }
  createLabelValueNewItem(row(2, m_itemState), 2, tr("Preset tare"), value, m_itemState);
}

void SCR_ApplicationSettingTopLevelPresenter_C::createRecallItem() {
  auto* snapshot = applicationSnapshot("createRecallItem");
  if (snapshot == nullptr || containerFor("createRecallItem") == nullptr) return;
  // Off takes precedence: the automatic flag matters only while the recall weight is on.
  const QString value = !snapshot->getRecallWeightOn()         ? tr("Inactive")
                        : snapshot->getRecallWeightAutomatic() ? tr("Automatic")
                                                               : tr("Manual");
  createLabelValueNewItem(row(3, m_itemState), 3, tr("Recall weight"), value, m_itemState);
}

// ---------------------------------------------------------------- Report tab

void SCR_ApplicationSettingTopLevelPresenter_C::createContainContent_Report() {
  auto* snapshot = applicationSnapshot("createContainContent_Report");
  if (snapshot == nullptr || containerFor("createContainContent_Report") == nullptr) return;
  const QString labels[] = {tr("Header and Footer"), tr("Balance information"), tr("Quality information"),
                            tr("Task information"), tr("Result detail information")};
  for (int i = 0; i < 5; ++i) {
    // Leaving out the task information does not renumber the rest: the result details stay item 4,
    // which handleReportSettingItemClick needs to open page 83.
    if (i == 3 && !snapshot->isAppsWithTaskInformation()) continue;
    // Drawn as operable regardless of m_itemState, so the report pages can be opened while other
    // rows are locked.
    createLableRightIconNewItem(row(i, State_AE), i, labels[i], "drill_down_header", State_AE);
  }
}

// ---------------------------------------------------------------- shared by the applications

QString SCR_ApplicationSettingTopLevelPresenter_C::differenceUnitText(unsigned char bits) {
  // Turns the bit set into one line: 0x13 reads "Weight, %, %AD". The separator belongs to the
  // entry after it, so the text relies on bit 0 being set. Bits 5 to 7 add nothing.
  QString text;
  if ((bits & 0x01) != 0) text += tr("Weight");
  if ((bits & 0x02) != 0) text += QStringLiteral(", %");
  if ((bits & 0x04) != 0) text += QStringLiteral(", % Abs.");
  if ((bits & 0x08) != 0) text += QStringLiteral(", %AM");
  if ((bits & 0x10) != 0) text += QStringLiteral(", %AD");
  return text;
}

}  // namespace HMI
