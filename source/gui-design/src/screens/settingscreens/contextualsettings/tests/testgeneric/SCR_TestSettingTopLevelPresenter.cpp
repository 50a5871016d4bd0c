/*
 * Drives the top settings page of a routine test, whose rows stand on a Specification, a
 * Management and, with communication active, a Report tab. The builders read the test snapshot and
 * record each row's state in m_rows; contentItemClicked then checks a click against m_rows and
 * m_shownTab before it toggles a value or opens a sub-page. Which test runs is taken from the
 * current application for titles and icons, but from m_screenId for the routes. The container has
 * to arrive through createContentItems before rows can be built. The action bar follows the
 * snapshot: once it is modified, the centre icons go inactive and Confirm replaces OK.
 */
#include "screens/settingscreens/contextualsettings/tests/testgeneric/SCR_TestSettingTopLevelPresenter.h"

#include <string>

#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "common/GUI_ScreenUtility.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_Models.h"
#include "models/GUI_UserManagement.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"
#include "screens/settingscreens/contextualsettings/tests/testschedule/SCR_TestScheduleSettingPresenter.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_TestSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/contextualsettings/tests/testgeneric/"
    "SCR_TestSettingTopLevelPresenter.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;
using Presenter = SCR_TestSettingTopLevelPresenter_C;

// The three ids have to stay consecutive and in this order, because handleKeyEvent accepts a print
// request by testing the range from kSensitivity to kEccentricity.
constexpr uint32_t kSensitivity = 29;
constexpr uint32_t kRepeatability = 30;
constexpr uint32_t kEccentricity = 31;
constexpr uint32_t kBalanceEventDevicesChanged = 69;
constexpr uint32_t kBalanceEventPublishStarted = 132;
constexpr int kPublishBusyPage = 501;
constexpr int kTestWeightCataloguePage = 340;
constexpr int kFailureHandlingPage = 140;
constexpr unsigned kHighestUnit = 31;

// What a click on an item does on each screen: a page (shown kept on the stack unless
// said otherwise), a toggle of the screen, the failure handling, or nothing (0).
constexpr int kToggle = -1;
// The special targets are negative and "nothing" is 0, so neither can be mistaken for a page
// number, which is positive throughout the table.
constexpr int kFailureHandling = -2;
// One line per item with a target for each of the three test screens; stack is shared by all three
// and is handed on as the second argument of showScreen.
struct Route_ST {
  int item;
  int sensitivity;
  int repeatability;
  int eccentricity;
  bool stack;
};
// The first line with a matching item decides, so an item should appear once. Item_Repetitions,
// for example, opens page 121 from the repeatability screen and does nothing on the other two. An
// item without a line here, such as a planning detail line, has no click action.
constexpr Route_ST kRoutes[] = {
    {Presenter::Item_Profile, 64, 64, 64, true},
    {Presenter::Item_Repetitions, 0, 121, 0, false},
    {Presenter::Item_TareContainer, kToggle, kToggle, 0, true},
    {Presenter::Item_TP1Nominal, 126, 126, 126, true},
    {Presenter::Item_TP1Class, 132, 132, 132, true},
    {Presenter::Item_TP1Limits, 128, 128, 128, true},
    {Presenter::Item_TP2Switch, kToggle, 0, 0, true},
    {Presenter::Item_TP2Nominal, 127, 0, 0, true},
    {Presenter::Item_TP2Class, 133, 0, 0, true},
    {Presenter::Item_TP2Limits, 129, 0, 0, true},
    {Presenter::Item_ErrorManagement, kFailureHandling, kFailureHandling, kFailureHandling, true},
    {Presenter::Item_Planning, 149, 149, 149, true},
};

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }

// Returns 0 when there is no application model. That equals none of the three test ids, so the
// callers take their unknown-application path instead of needing a null check of their own.
uint32_t CurrentApplication() {
  const auto* model = GUI_ModelManager_C::Instance()->GetAppSwitchModel();
  return model != nullptr ? model->getCurrentApplication() : 0;
}

QString Icon(const char* name) { return GUI_ScreenManager_C::getIconImagePath(QString::fromLatin1(name)); }

}  // namespace

SCR_TestSettingTopLevelPresenter_C::SCR_TestSettingTopLevelPresenter_C(int page)
    : SCR_ContextualTopLevelPresenter_C(page, 1, SettingsType_E_RoutineTest) {}

// ---------------------------------------------------------------- helpers

SCR_TestSettingSnapshot_C* SCR_TestSettingTopLevelPresenter_C::testSnapshot(const char* function) const {
  // The result can be null; each caller tests it before use. The function name is passed along
  // with the request.
  return currentSnapshotAs<SCR_TestSettingSnapshot_C>(function);
}

// Logs the calling function when no container has been set yet and then returns null, so a builder
// can test the result and give up before creating a row.
QObject* SCR_TestSettingTopLevelPresenter_C::containerFor(const char* function) const {
  if (m_container == nullptr)
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_container is null, function: %s", function);
  return m_container.data();
}

// Registers the row and returns the container in one step, so it can stand as the container
// argument of a create call and a row is not built without being known to the click check. It does
// not test the container; builders do that first through containerFor.
QObject* SCR_TestSettingTopLevelPresenter_C::row(int item, QML_ControlState_E state) {
  m_rows[item] = state;
  return m_container.data();
}

// Changes the recorded state and the displayed one together, so that what the row looks like and
// whether contentItemClicked accepts it stay in step. An item that is not on the tab now built is
// ignored, which also keeps operator[] from adding it to m_rows.
void SCR_TestSettingTopLevelPresenter_C::setRowState(int item, QML_ControlState_E state) {
  if (m_rows.count(item) == 0) return;
  m_rows[item] = state;
  updateSelectedItemStatus(item, state);
}

QString SCR_TestSettingTopLevelPresenter_C::activeText(bool on) { return on ? tr("Active") : tr("Inactive"); }

// Pages reached from the route table pass through here, so the permission is checked at the moment
// of the click and not just when the row was drawn.
void SCR_TestSettingTopLevelPresenter_C::openPage(int page, bool stack) {
  if (!mayConfigure("openPage")) return;
  GUI_ScreenManager_C::Instance()->showScreen(page, stack);
}

// ---------------------------------------------------------------- properties

// ---------------------------------------------------------------- tabs, titles, set-up

void SCR_TestSettingTopLevelPresenter_C::initTabModel() {
  std::vector<QList<QString>> model{
      {QStringLiteral("key1"), tr("Specification"), QStringLiteral("qrc:///icons/methods_tab")},
      {QStringLiteral("key2"), tr("Manage-\nment"), QStringLiteral("qrc:///icons/management_tab")},
  };
  // The readiness test has to come first, since it guards the use of m_settingAccess behind it. If
  // access is not ready the Report tab is simply left out.
  if (settingAccessReady("initTabModel") && m_settingAccess->IsCommunicationActive())
    model.push_back({QStringLiteral("key3"), tr("Report"), QStringLiteral("qrc:///icons/printer_tab")});
  set_tabListModel(std::move(model));
}

// The tabs are set before the application is looked up, so they are present even when the id is
// unknown.
void SCR_TestSettingTopLevelPresenter_C::setTitleBar() {
  initTabModel();
  const uint32_t application = CurrentApplication();
  const char* icon = application == kSensitivity     ? "weight_test_external_SE_header_dark"
                     : application == kRepeatability ? "weight_test_external_RP_header_dark"
                     : application == kEccentricity  ? "weight_test_external_EC_header_dark"
                                                     : nullptr;
  // For an unknown application both header icons keep whatever they had before.
  if (icon == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "unkown application id %d", static_cast<int>(application));
    return;
  }
  Data()->set_titleBarTopIcon(Icon(icon));
  Data()->set_titleBarTopBottomIcon(Icon("settings_modifier_header_dark"));
}

// Builds "test - tab", for instance "Repeatability test - Management". The tab is read from the
// data handler, not from this presenter, so setTabIndex has to be called there before this method.
// An unknown application leaves the old title standing.
void SCR_TestSettingTopLevelPresenter_C::setContentTitle() {
  const uint32_t application = CurrentApplication();
  QString test;
  switch (application) {
    case kSensitivity:
      test = tr("Sensitivity test");
      break;
    case kRepeatability:
      test = tr("Repeatability test");
      break;
    case kEccentricity:
      test = tr("Eccentricity test");
      break;
    default:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "unkown application id %d", static_cast<int>(application));
      return;
  }
  auto* data = Data();
  QString tab;
  switch (data->getTabIndex()) {
    case QML_KeyEvent_E_Regular_Tab1:
      tab = tr("Specification");
      break;
    case QML_KeyEvent_E_Regular_Tab2:
      tab = tr("Management");
      break;
    case QML_KeyEvent_E_Regular_Tab3:
      tab = tr("Report configuration");
      break;
    default:
      tab = tr("Main configuration");
      break;
  }
  data->setContentTitleType(QML_ContentTitleType_E_Normal);
  data->setContentTitleMainText(test + QStringLiteral(" - ") + tab);
  data->setContentTitleControl1Type(0);
}

// Names the setting presenter's version explicitly, so an override in the direct base class would
// be bypassed.
void SCR_TestSettingTopLevelPresenter_C::setupScreen() { SCR_ContextualSettingPresenter_C::setupScreen(); }

// The tab argument is ignored in favour of the presenter's own current tab, so a screen that is
// built again comes back on the tab it was on. A null container changes nothing, and an earlier
// one stays in use.
void SCR_TestSettingTopLevelPresenter_C::createContentItems(QObject* container, QML_KeyEvent_E /*tab*/) {
  if (container == nullptr) return;
  m_container = container;
  const QML_KeyEvent_E current = getCurrentTabIndex();
  // The data handler gets the same index as the presenter, because setContentTitle reads it from
  // there.
  Data()->setTabIndex(current);
  SCR_ContextualSettingPresenter_C::createContentItems(container, current);  // the tab's slot
  rebuildTab();
}

// The order matters: rebuildTab reads the presenter's current tab and setContentTitle the data
// handler's, so both are updated first. A tab that acceptTab refuses leaves rows, title and index
// untouched.
void SCR_TestSettingTopLevelPresenter_C::handleTabItemClick(QML_KeyEvent_E tab) {
  if (!acceptTab(tab)) return;
  setCurrentTabIndex(tab);
  Data()->setTabIndex(tab);
  if (m_container != nullptr) SCR_ContextualSettingPresenter_C::createContentItems(m_container.data(), tab);
  rebuildTab();
  setContentTitle();
}

// Forgetting the rows comes before the container check, so even without a container no click on a
// row of the previous tab is accepted any more. m_shownTab records which tab the new rows belong
// to.
void SCR_TestSettingTopLevelPresenter_C::rebuildTab() {
  m_rows.clear();
  m_shownTab = getCurrentTabIndex();
  if (m_container == nullptr) return;
  // The old items go first, as the builders below add to whatever the container holds.
  removeAllItems(m_container.data());
  switch (m_shownTab) {
    case QML_KeyEvent_E_Regular_Tab1:
      setSpecificationContentItems();
      break;
    case QML_KeyEvent_E_Regular_Tab2:
      setManagementContentItems();
      break;
    case QML_KeyEvent_E_Regular_Tab3:
      setReportContentItems();
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------- action bar

void SCR_TestSettingTopLevelPresenter_C::setActionBar() {
  // Nothing on the bar is touched while setting access is not ready, because the choice of layout
  // already needs it.
  if (!settingAccessReady("setActionBar")) return;
  auto* data = Data();
  const bool print = m_settingAccess->IsPublishIconShowInScreen();
  const bool quality = GUI_UserManagement_C::Instance()->canConfigureQualityManagement();
  // Without the quality right the pages are not opened; should it be lost meanwhile,
  // no centre icon is offered.
  if (print && quality) {
    // With the printer icon shown, the bar has two centre icons, print and test weights; without
    // it the test weights icon stands alone. The layout is set before the icon states, and
    // centreKeyOffered later checks both.
    data->SetActionBarCenterTypeChanged(QML_ActionBarCenter_E_PureTwoIconCenter);
    data->set_ActionBarTwoCenter21IconSource(Icon("printer_action_center_21"));
    data->set_ActionBarTwoCenter22IconSource(Icon("weights_generic_action_center_22"));
  } else if (quality) {
    data->SetActionBarCenterTypeChanged(QML_ActionBarCenter_E_PureOneIconCenter);
    data->set_ActionBarOneCenterIconSource(Icon("weights_generic_action_center_1"));
  } else {
    data->SetActionBarCenterTypeChanged(QML_ActionBarCenter_E_NoneIconCenter);
  }
  if (m_pCurrentSnapshot == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_pCurrentSnapshot is null, function: %s", "setActionBar");
    return;
  }
  // A modified snapshot gets the save menu; an unmodified one gets close or back, OK and live
  // centre icons.
  if (m_pCurrentSnapshot->isModified()) {
    showSaveMenu();
  } else {
    data->SetActionBarTopTypeChanged(QML_ActionBarTop_E_CloseBackButton);
    data->SetActionBarBottomColorChanged(QML_ActionBarBottomColor_E_GreenButton);
    data->SetActionBarBottomTypeChanged(QML_ActionBarBottom_E_GreenOk);
    if (print) {
      // The print icon can be visible yet inactive: showing it depends on
      // IsPublishIconShowInScreen, enabling it on isTestAdjustmentResultPublishEnable.
      data->set_ActionBarTwoCenter21IconState(m_settingAccess->isTestAdjustmentResultPublishEnable() ? State_AE
                                                                                                     : State_IN);
      data->set_ActionBarTwoCenter22IconState(State_AE);
    } else {
      data->set_ActionBarOneCenterIconState(State_AE);
    }
  }
  // Applies to both branches above, so an invalid value switches the save button off whether or
  // not the snapshot has been modified.
  data->set_saveButtonActive(checkCurrentValueValid());
}

// Deactivates the centre icons while there are unsaved changes, so that printing and the test
// weight catalogue are not reached from a half-edited setting. centreKeyOffered reads these same
// states and refuses the keys as well.
void SCR_TestSettingTopLevelPresenter_C::showSaveMenu() {
  if (!settingAccessReady("showSaveMenu")) return;
  auto* data = Data();
  if (m_settingAccess->IsPublishIconShowInScreen()) {
    data->set_ActionBarTwoCenter21IconState(State_IN);
    data->set_ActionBarTwoCenter22IconState(State_IN);
  } else {
    data->set_ActionBarOneCenterIconState(State_IN);
  }
  data->SetActionBarTopTypeChanged(QML_ActionBarTop_E_BlueXButton);
  data->SetActionBarBottomColorChanged(QML_ActionBarBottomColor_E_GreenButton);
  data->SetActionBarBottomTypeChanged(QML_ActionBarBottom_E_GreenConfirm);
}

// ---------------------------------------------------------------- keys and events

bool SCR_TestSettingTopLevelPresenter_C::centreKeyOffered(QML_KeyEvent_E key) {
  // A key counts as offered when its layout is the one displayed and its icon is active. The key
  // for centre icon 1 is therefore refused in the two-icon layout, even if the state of the single
  // icon was left active earlier.
  auto* data = Data();
  const int centre = data->GetActionBarCenterTypeChanged();
  switch (key) {
    case QML_KeyEvent_E_ActionBarCenter1:
      return centre == QML_ActionBarCenter_E_PureOneIconCenter && data->ActionBarOneCenterIconState() == State_AE;
    case QML_KeyEvent_E_ActionBarCenter21:
      return centre == QML_ActionBarCenter_E_PureTwoIconCenter && data->ActionBarTwoCenter21IconState() == State_AE;
    case QML_KeyEvent_E_ActionBarCenter22:
      return centre == QML_ActionBarCenter_E_PureTwoIconCenter && data->ActionBarTwoCenter22IconState() == State_AE;
    default:
      return false;
  }
}

void SCR_TestSettingTopLevelPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  if (key == QML_KeyEvent_E_ActionBarCenter21) {
    // The range check comes before the cast below, so that just the three test applications, 29 to
    // 31, are handed to the balance as an application type.
    const uint32_t application = CurrentApplication();
    if (application < kSensitivity || application > kEccentricity) return;
    // The checks run from left to right and stop at the first that fails; balanceAccessReady has
    // to precede the use of m_balanceAccess.
    if (!centreKeyOffered(key) || !mayConfigure("handleKeyEvent") || !balanceAccessReady("handleKeyEvent")) return;
    (void)m_balanceAccess->PrintContextualSetting(static_cast<BalanceBusiness::APP_ApplicationType_E>(application));
    return;
  }
  // Both keys stand for the test weights icon, the first in the one-icon layout and the second in
  // the two-icon layout, so they share one action.
  if (key == QML_KeyEvent_E_ActionBarCenter1 || key == QML_KeyEvent_E_ActionBarCenter22) {
    if (!centreKeyOffered(key) || !mayConfigure("handleKeyEvent")) return;
    auto* manager = GUI_ScreenManager_C::Instance();
    // This screen's id is stored as the rollback target before the catalogue page is shown.
    manager->setTestWeightTopShortcutRollbackScreenId(m_screenId);
    manager->showScreen(kTestWeightCataloguePage, true);
    return;
  }
  SCR_ContextualSettingPresenter_C::handleKeyEvent(key);
}

// An invalid screen is never committed, whatever sends Confirm.
int SCR_TestSettingTopLevelPresenter_C::checkAllValuesValid() { return checkCurrentValueValid() ? 0 : 1; }

// The two events handled here are not passed to the base class. A change of devices redraws the
// action bar, since the print icon and its state are queried anew there.
void SCR_TestSettingTopLevelPresenter_C::handleBalanceEvent(BalanceInterface::BalanceEvent_E event) {
  if (event == kBalanceEventDevicesChanged) {
    setActionBar();
    return;
  }
  if (event == kBalanceEventPublishStarted) {
    GUI_ScreenManager_C::Instance()->showScreen(kPublishBusyPage, false);
    return;
  }
  SCR_ContextualSettingPresenter_C::handleBalanceEvent(event);
}

// ---------------------------------------------------------------- clicks

void SCR_TestSettingTopLevelPresenter_C::contentItemClicked(int tab, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    item);
  // A click passes when it comes from the tab now shown, its row was built there and the row's
  // state takes clicks. The end() test has to stand before the state is read. This drops late
  // clicks from a tab that has just been replaced and clicks on display-only rows.
  const auto built = m_rows.find(item);
  if (tab != m_shownTab || built == m_rows.end() || !takesClicks(built->second)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "item %d of tab %d is not operable, function: %s", item, tab,
                      "contentItemClicked");
    return;
  }
  switch (tab) {
    case QML_KeyEvent_E_Regular_Tab1:
    case QML_KeyEvent_E_Regular_Tab2:
      handleSpecificationOrManagermentItemClick(item);
      break;
    case QML_KeyEvent_E_Regular_Tab3:
      handleReportSettingItemClick(item);
      break;
    default:
      break;
  }
}

// The screen id picks the column: 115 sensitivity, 120 repeatability, 125 eccentricity. With any
// other id the target is 0 and the click has no effect. Item_TP2Nominal thus opens page 127 from
// screen 115 but does nothing from 120.
void SCR_TestSettingTopLevelPresenter_C::handleSpecificationOrManagermentItemClick(int item) {
  for (const Route_ST& route : kRoutes) {
    if (route.item != item) continue;
    const int target = m_screenId == 115   ? route.sensitivity
                       : m_screenId == 120 ? route.repeatability
                       : m_screenId == 125 ? route.eccentricity
                                           : 0;
    if (target == 0) return;
    if (target == kToggle) {
      // When the permission is refused, the tab is redrawn from the snapshot, which puts the
      // control back to the stored value.
      if (mayConfigure("handleSpecificationOrManagermentItemClick")) {
        handleToggle(item);
      } else {
        rebuildTab();  // a check box or switch has flipped itself already
      }
      return;
    }
    if (target == kFailureHandling) {
      if (!mayConfigure("handleSpecificationOrManagermentItemClick")) return;
      // Failure handling depends on user management: while that is inactive, a message is shown in
      // place of the settings page.
      if (GUI_UserManagement_C::Instance()->isActived()) {
        GUI_ScreenManager_C::Instance()->showScreen(kFailureHandlingPage, true);
      } else {
        SCR_MessagePresenter_C::Instance()->showFailureHandlingMgmtOffMessageScreen();
      }
      return;
    }
    openPage(target, route.stack);
    return;
  }
}

void SCR_TestSettingTopLevelPresenter_C::handleToggle(int item) {
  if (item == Item_TareContainer) updateTareContainerOnOff();
}

// The rows are numbered 0 to 2 and index the page list directly, so 1 opens page 80. The order has
// to match the labels in setReportContentItems. These small numbers are kept apart from the ids of
// the other tabs by the tab check in contentItemClicked.
void SCR_TestSettingTopLevelPresenter_C::handleReportSettingItemClick(int item) {
  static constexpr int kPages[] = {77, 80, 81};
  if (item < 0 || item >= static_cast<int>(std::size(kPages))) return;
  if (!mayConfigure("handleReportSettingItemClick")) return;
  // The pages opened here find the screen they were called from in the data handler, so its id is
  // stored before the page is shown.
  SCR_ContextualSettingDataHandler_C::Instance()->set_currentSettingTopLevelScreenId(m_screenId);
  GUI_ScreenManager_C::Instance()->showScreen(kPages[item], true);
}

// ---------------------------------------------------------------- shared builders

void SCR_TestSettingTopLevelPresenter_C::createWeighingProfileItem() {
  auto* snapshot = testSnapshot("createWeighingProfileItem");
  if (snapshot == nullptr || containerFor("createWeighingProfileItem") == nullptr) return;
  // The snapshot holds the index of the chosen profile; if no profile is found for it, neither the
  // profile row nor the net weight row is built.
  const auto* profile = snapshot->getWeighingProfileData(snapshot->getWeighingProfileIndex());
  if (profile == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO,
                      "SCR_TestSettingTopLevelPresenter_C::createWeighingProfileItem, profileInfo == nullptr");
    return;
  }
  createProfileRows(*profile, row(Item_Profile, State_AE), Item_Profile, Item_SmallestNetWeight, State_AE,
                    tr("Weighing profile"), tr("Smallest net weight"));
  // createProfileRows receives both item ids, but row() above registered just the first. The
  // second is recorded here, and only when the profile has a smallest net weight.
  if (profileHasSmallestNetWeight(*profile)) m_rows[Item_SmallestNetWeight] = State_AN;
}

void SCR_TestSettingTopLevelPresenter_C::createUseContainerItem() {
  auto* snapshot = testSnapshot("createUseContainerItem");
  if (snapshot == nullptr || containerFor("createUseContainerItem") == nullptr) return;
  // The member mirrors the snapshot for as long as the row is shown; updateTareContainerOnOff
  // flips the member and writes it back.
  m_tareContainerOn = snapshot->getTareContainerOnOff();
  createLabelValueCheckboxIconNewItem(row(Item_TareContainer, State_AE), Item_TareContainer, tr("Tare container"),
                                      activeText(m_tareContainerOn), m_tareContainerOn, State_AE);
}

void SCR_TestSettingTopLevelPresenter_C::updateTareContainerOnOff() {
  auto* snapshot = testSnapshot("updateTareContainerOnOff");
  if (snapshot == nullptr) return;
  // Flips the mirrored value, which relies on createUseContainerItem having loaded it. A click
  // guarantees that, because it is accepted only for a row that was built.
  m_tareContainerOn = !m_tareContainerOn;
  snapshot->setTareContainerOnOff(m_tareContainerOn);
  // Only the text is refreshed here, as the check box has already changed by itself. valueChanged
  // comes last, when the snapshot holds the new value.
  updateListItemValueText(m_container.data(), Item_TareContainer, activeText(m_tareContainerOn));
  valueChanged();
}

// Builds the rows of one test point under three consecutive ids starting at first: nominal weight,
// weight class and limits. The ids have to follow each other in that order for the route table to
// open the matching pages. The nominal text is returned for the caller's use and is empty when
// snapshot or container is absent.
QString SCR_TestSettingTopLevelPresenter_C::createTestPointItems(int point, int first, QML_ControlState_E state,
                                                                 const QString& notDefined) {
  auto* snapshot = testSnapshot("createTestPointItems");
  if (snapshot == nullptr || containerFor("createTestPointItems") == nullptr) return QString();
  std::string nominal;
  snapshot->getNominalWeight(point, nominal);
  // The caller's substitute text is used when the weight is empty and a substitute was given;
  // otherwise the weight is formatted with its unit, even if it is empty.
  const QString nominalText =
      nominal.empty() && !notDefined.isEmpty()
          ? notDefined
          : GUI_ScreenUtility_C::convertNominalWeightUnitToString(nominal.c_str(), snapshot->getNominalUnit(point));
  createLabelValueNewItem(row(first, state), first, tr("Nominal weight"), nominalText, state);
  createLabelValueNewItem(row(first + 1, state), first + 1, tr("Weight class"),
                          GUI_ScreenUtility_C::convertTestWeightClassToString(snapshot->getTestWeightClass(point)),
                          state);
  const auto unit = snapshot->getControlWarningUnit(point);
  // An invalid unit costs just the limits row: the two rows above are already built, and the
  // nominal text is still returned.
  if (unit > kHighestUnit) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "unit is invalid, fun: %s, unit: %d", "createTestPointItems",
                      static_cast<int>(unit));
    return nominalText;
  }
  std::string control;
  std::string warning;
  snapshot->getControlLimit(point, control);
  snapshot->getWarningLimit(point, warning);
  // A warning limit that is switched off reads "Inactive" whatever value is stored; the control
  // limit has no such switch here.
  const QString warningText = snapshot->getWarningLimitOnOff(point)
                                  ? GUI_ScreenUtility_C::toControlWarningLimitWeightString(unit, warning)
                                  : tr("Inactive");
  createContentPanelTopBarTwoCentersItem(row(first + 2, state), first + 2, tr("Control limit"),
                                         GUI_ScreenUtility_C::toControlWarningLimitWeightString(unit, control),
                                         tr("Warning limit"), warningText, state);
  return nominalText;
}

// ---------------------------------------------------------------- Management and Report tabs

void SCR_TestSettingTopLevelPresenter_C::setManagementContentItems() {
  auto* snapshot = testSnapshot("setManagementContentItems");
  if (snapshot == nullptr || containerFor("setManagementContentItems") == nullptr) return;
  auto* users = GUI_UserManagement_C::Instance();
  // Without the quality right the error management row is display-only, while the planning row
  // keeps its active state.
  const QML_ControlState_E state = users->canConfigureQualityManagement() ? State_AE : State_AN;
  QObject* container = row(Item_ErrorManagement, state);
  // User management is tested first, because without it failure handling is shown as not available
  // even if the snapshot has it switched on.
  if (!users->isActived()) {
    createLabelAndMainlineSublineItem(container, Item_ErrorManagement, tr("Error management"), tr("Inactive"),
                                      tr("Not available"), state);
  } else if (snapshot->getFailureHandlingOnOff()) {
    // The count goes in through %n, so a setting of 3 reads "After 3 test failure(s)" unless a
    // translation supplies its own plural form.
    createLabelAndMainlineSublineItem(container, Item_ErrorManagement, tr("Error management"), tr("Block balance"),
                                      tr("After %n test failure(s)", "", snapshot->getFailureHandlingTimes()), state);
  } else {
    createLabelValueNewItem(container, Item_ErrorManagement, tr("Error management"), tr("Inactive"), state);
  }
  createPlanningItem(*snapshot);
}

void SCR_TestSettingTopLevelPresenter_C::createPlanningItem(SCR_TestSettingSnapshot_C& snapshot) {
  if (!snapshot.isTestScheduleOn()) {
    createLabelValueRightIconNewItem(row(Item_Planning, State_AE), Item_Planning, tr("Planning"), tr("Inactive"),
                                     "drill_down_header", State_AE);
    return;
  }
  const QString start = GUI_ScreenUtility_C::formatTimeString(snapshot.getTestScheduleStartTime());
  const QString notice = GUI_ScreenUtility_C::getLeadTimeHourString(snapshot.getTestScheduleReminderTime());
  const QString preferred = tr("Preferred day");
  // The two lists are read in parallel further down, so each label needs its value appended in the
  // same branch and in the same order.
  QStringList labels;
  QStringList values;
  QString frequency;
  switch (snapshot.getTestScheduleFrequency()) {
    case BalanceBusiness::SCHEDULING_FREQUENCY_DAILY:
      frequency = tr("Daily");
      break;
    case BalanceBusiness::SCHEDULING_FREQUENCY_WEEKLY:
    case BalanceBusiness::SCHEDULING_FREQUENCY_TWO_WEEKS:
      frequency = snapshot.getTestScheduleFrequency() == BalanceBusiness::SCHEDULING_FREQUENCY_WEEKLY ? tr("Weekly")
                                                                                                      : tr("Biweekly");
      labels << preferred;
      // The selected weekdays are turned into a list text first and then shortened to fit the
      // line.
      values << SCR_ContextualSettingDataHandler_C::getAbbreviation(
          getTestScheduleWeekdaysList(snapshot.getTestScheduleWeekdaySelectedList()));
      break;
    case BalanceBusiness::SCHEDULING_FREQUENCY_MONTHLY:
    case BalanceBusiness::SCHEDULING_FREQUENCY_TWO_MONTHS: {
      frequency = snapshot.getTestScheduleFrequency() == BalanceBusiness::SCHEDULING_FREQUENCY_MONTHLY
                      ? tr("Monthly")
                      : tr("Bimonthly");
      const BalanceBusiness::WeekDayType day = snapshot.getTestSchedulePreferredDay();
      labels << preferred;
      values << getTestSchedulePreferDayString(day);
      // The occurrence applies to a preferred day from 1 to 7; for any other value its line is
      // left out.
      if (day >= 1 && day <= 7) {
        labels << tr("Occurrence of day");
        values << getTestScheduleDayOccurString(snapshot.getTestScheduleWeekdayOccurrence());
      }
      break;
    }
    case BalanceBusiness::SCHEDULING_FREQUENCY_QUARTERLY:
      frequency = tr("Quarterly");
      break;
    case BalanceBusiness::SCHEDULING_FREQUENCY_HALF_YEARLY:
      frequency = tr("Twice a year");
      break;
    case BalanceBusiness::SCHEDULING_FREQUENCY_YEARLY:
      frequency = tr("Yearly");
      break;
    // A frequency without a text of its own still shows that a schedule is on.
    default:
      frequency = tr("Active");
      break;
  }
  // These two lines close the panel for every frequency. Daily therefore has two lines and weekly
  // three, while monthly with preferred day 3 has four.
  labels << tr("Start time") << tr("Notification");
  values << start << notice;
  QObject* container = row(Item_Planning, State_AE);
  createLabelValueRightIconNewItem(container, Item_Planning, tr("Planning"), frequency, "drill_down_header", State_AE);
  createPanelItemTop(container, State_AN);
  // The lines take consecutive ids from Item_PlanLine1, so up to four ids have to be free there.
  // They are registered as display-only; the heading row above them carries the click.
  for (int i = 0; i < labels.size(); ++i)
    createPanelItemCenter(row(Item_PlanLine1 + i, State_AN), Item_PlanLine1 + i, labels[i], values[i], false, State_AN);
  createPanelItemBottom(container, State_AN);
}

// Needs no snapshot, since the rows are plain links without a value. The loop index serves as the
// item id that handleReportSettingItemClick maps to a page.
void SCR_TestSettingTopLevelPresenter_C::setReportContentItems() {
  if (containerFor("setReportContentItems") == nullptr) return;
  const QString labels[] = {tr("Header and Footer"), tr("Balance information"), tr("Quality information")};
  for (int i = 0; i < 3; ++i)
    createLableRightIconNewItem(row(i, State_AE), i, labels[i], "drill_down_header", State_AE);
}

// ---------------------------------------------------------------- schedule texts

// The schedule page's texts; a value it has no text for reads as its first.
QString SCR_TestSettingTopLevelPresenter_C::getTestSchedulePreferDayString(BalanceBusiness::WeekDayType day) {
  const QString text = SCR_TestScheduleSettingPresenter_C::preferredDayText(static_cast<int32_t>(day));
  return text.isEmpty() ? SCR_TestScheduleSettingPresenter_C::preferredDayText(0) : text;
}

QString SCR_TestSettingTopLevelPresenter_C::getTestScheduleDayOccurString(
    BalanceBusiness::WeekDayOccurrence occurrence) {
  const QString text = SCR_TestScheduleSettingPresenter_C::occurrenceText(static_cast<int32_t>(occurrence));
  return text.isEmpty() ? SCR_TestScheduleSettingPresenter_C::occurrenceText(0) : text;
}

QString SCR_TestSettingTopLevelPresenter_C::getTestScheduleWeekdaysList(unsigned char mask) {
  return GUI_ScreenUtility_C::getWeekdaysListString(mask);
}

}  // namespace HMI
