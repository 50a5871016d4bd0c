/*
 * Holds the tiles of the three activity tabs (applications, tests, adjustments) as parallel lists
 * for the view, and handles the presses on them. Initialize and UpdateAllApps rebuild the lists
 * from the selectable types, the user's rights and the adjustment strategy; index i in every list
 * of a tab describes the same tile. A press is checked against those same lists and rights before
 * an application is activated or a page opened. The lists are written directly, without signals,
 * so the counters and explicit emits tell the view to read them again.
 */
#include "screens/workscreens/SCR_ActivityAreaDataHandler.h"

#include <QCoreApplication>
#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_Models.h"
#include "models/GUI_UserManagement.h"
#include "screens/settingscreens/usermanagement/SCR_LoginGuard.h"
#include "screens/settingscreens/usermanagement/SCR_UserManagerDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

using AppType = BalanceBusiness::APP_ApplicationType_E;

constexpr const char* kSrc = "./source/gui-design/src/screens/workscreens/SCR_ActivityAreaDataHandler.cpp";
// Has to match the context in the QT_TRANSLATE_NOOP entries below, because Translated() looks the
// titles up under it; on a mismatch the English text would be shown.
constexpr const char* kContext = "HMI::SCR_ActivityAreaDataHandler_C";

constexpr int kApplicationsTab = 21;
constexpr int kAdjustmentsTab = 22;
constexpr int kTestsTab = 23;
// Not an application to activate: tiles with this key open the adjustment configuration page.
constexpr int kConfigurationKey = 39;
// 40 and 41 serve both as application types from the balance and as tile keys, so they can be
// compared directly.
constexpr int kExternal = 40;
constexpr int kInternal = 41;
// Stands for "none", both in the placeholder tiles and when no switch model exists.
constexpr int kNoApplication = 55;
constexpr int kAdjustmentConfigurationPage = 44;
constexpr unsigned short kAdjustmentStrategy = 61156;
constexpr const char* kPauseIcon = "qrc:///icons/pause_modifier_header";
constexpr const char* kSettingsIcon = "qrc:///icons/settings_modifier_header";

// A constant tile description; the title is the untranslated source text and goes through
// Translated() each time a tile is built.
struct TileRow {
  int key;
  const char* title;
  const char* icon;
};

// A lookup table by application type. The order on screen comes from the balance's list of
// selectable applications, not from here; a type without a row gets no tile.
constexpr TileRow kApplications[] = {
    {0, QT_TRANSLATE_NOOP("HMI::SCR_ActivityAreaDataHandler_C", "Weighing"), "qrc:///icons/weighing_header"},
    {1, QT_TRANSLATE_NOOP("HMI::SCR_ActivityAreaDataHandler_C", "Counting"), "qrc:///icons/counting_header"},
    {2, QT_TRANSLATE_NOOP("HMI::SCR_ActivityAreaDataHandler_C", "Percent\nweighing"),
     "qrc:///icons/percent_weighing_header"},
    {3, QT_TRANSLATE_NOOP("HMI::SCR_ActivityAreaDataHandler_C", "Formula-\ntion"), "qrc:///icons/formulation_header"},
    {4, QT_TRANSLATE_NOOP("HMI::SCR_ActivityAreaDataHandler_C", "Dynamic\nweighing"),
     "qrc:///icons/dynamic_weighing_header"},
    {7, QT_TRANSLATE_NOOP("HMI::SCR_ActivityAreaDataHandler_C", "Density"), "qrc:///icons/density_header"},
    {9, QT_TRANSLATE_NOOP("HMI::SCR_ActivityAreaDataHandler_C", "Differential\nweighing"),
     "qrc:///icons/differential_weighing_header"},
    {10, QT_TRANSLATE_NOOP("HMI::SCR_ActivityAreaDataHandler_C", "Pipette\ncheck"),
     "qrc:///icons/pipette_check_header"},
    {11, QT_TRANSLATE_NOOP("HMI::SCR_ActivityAreaDataHandler_C", "Check\nweighing"),
     "qrc:///icons/check_weighing_header"},
    {12, QT_TRANSLATE_NOOP("HMI::SCR_ActivityAreaDataHandler_C", "Factor\nweighing"),
     "qrc:///icons/factor_weighing_header"},
    {13, QT_TRANSLATE_NOOP("HMI::SCR_ActivityAreaDataHandler_C", "Factor\nweighing"),
     "qrc:///icons/factor_weighing_header"},
    {18, QT_TRANSLATE_NOOP("HMI::SCR_ActivityAreaDataHandler_C", "Statistic"), "qrc:///icons/statistics_header"},
    {19, QT_TRANSLATE_NOOP("HMI::SCR_ActivityAreaDataHandler_C", "Totaling"), "qrc:///icons/totaling_header"},
    {26, QT_TRANSLATE_NOOP("HMI::SCR_ActivityAreaDataHandler_C", "Back-\nweighing"),
     "qrc:///icons/back_weighing_header"},
};

// Unlike the applications, all of these are shown, in this order, once the user may run tests.
constexpr TileRow kTests[] = {
    {29, QT_TRANSLATE_NOOP("HMI::SCR_ActivityAreaDataHandler_C", "Sensitivity"),
     "qrc:///icons/weight_test_external_SE_header"},
    {30, QT_TRANSLATE_NOOP("HMI::SCR_ActivityAreaDataHandler_C", "Repeat-\nability"),
     "qrc:///icons/weight_test_external_RP_header"},
    {31, QT_TRANSLATE_NOOP("HMI::SCR_ActivityAreaDataHandler_C", "Eccentricity"),
     "qrc:///icons/weight_test_external_EC_header"},
};

constexpr TileRow kPlainAdjustments[] = {
    {kExternal, QT_TRANSLATE_NOOP("HMI::SCR_ActivityAreaDataHandler_C", "External"),
     "qrc:///icons/weight_adjustment_external_header"},
    {kInternal, QT_TRANSLATE_NOOP("HMI::SCR_ActivityAreaDataHandler_C", "Internal"),
     "qrc:///icons/weight_adjustment_internal_header"},
};

// The keys here are used only to find the row. The tile made from it carries kConfigurationKey, so
// pressing it leads to the configuration instead of an adjustment.
constexpr TileRow kSwitchedOffAdjustments[] = {
    {kExternal, QT_TRANSLATE_NOOP("HMI::SCR_ActivityAreaDataHandler_C", "External\n(OFF)"),
     "qrc:///icons/weight_adjustment_external_OFF_header"},
    {kInternal, QT_TRANSLATE_NOOP("HMI::SCR_ActivityAreaDataHandler_C", "Internal\n(OFF)"),
     "qrc:///icons/weight_adjustment_internal_OFF_header"},
};

constexpr TileRow kAllOff = {kConfigurationKey, QT_TRANSLATE_NOOP("HMI::SCR_ActivityAreaDataHandler_C", "All OFF"),
                             "qrc:///icons/weight_adjustment_external_OFF_header"};

template <size_t N>
const TileRow* Find(const TileRow (&rows)[N], int key) {
  // A linear search that returns a pointer into the constant table, valid for the whole run, or
  // nullptr for an unknown key.
  const auto* row = std::find_if(std::begin(rows), std::end(rows), [key](const TileRow& r) { return r.key == key; });
  return row == std::end(rows) ? nullptr : row;
}

// Can be null, as the callers' checks show; the same holds for Settings() below.
BalanceInterface::UI_BalanceAccess_I* Balance() {
  return BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface();
}
BalanceInterface::UI_SettingAccess_I* Settings() {
  return BalanceInterface::UI_InterfaceProvider_C::Instance()->GetSettingAccessIface();
}
GUI_UserManagement_C* Users() { return GUI_UserManagement_C::Instance(); }

// Without a model it reports kNoApplication, so callers need no null check of their own.
uint32_t SwitchedApplication() {
  const auto* model = GUI_ModelManager_C::Instance()->GetAppSwitchModel();
  return model != nullptr ? model->getCurrentApplication() : kNoApplication;
}

QString Translated(const char* text) { return QCoreApplication::translate(kContext, text); }

// The user may use the application the switch model reports.
bool MayUse(uint32_t type) {
  // Tests and adjustments each have one right for the whole group; only ordinary applications are
  // checked by type.
  if (type >= 29 && type <= 31) return Users()->canRunRountineAndOtherTests();
  if (type == kExternal || type == kInternal) return Users()->canRunAdjustments();
  return Users()->canRunApplication(static_cast<BalanceBusiness::APP_ApplicationType_E>(type));
}

bool ShowsPause(int type) {
  auto* balance = Balance();
  return balance != nullptr && balance->isApplicationShowPauseIcon(static_cast<AppType>(type));
}

// The refills and tab selections others ask for, for tests that watch them.
void Note(const char* operation) {
  if (BalanceBusiness::SYS_CallRecorder::IsSet())
    BalanceBusiness::SYS_CallRecorder::Record(std::string("SCR_ActivityAreaDataHandler_C::") + operation);
}

// Tells whether the value really changed, which lets the generated setters emit only then.
template <class T>
bool Store(T& member, const T& value) {
  if (member == value) return false;
  member = value;
  return true;
}

}  // namespace

// Expands to one setter per entry of the property list. An entry called name needs a member m_name
// and a signal nameChanged, otherwise the expansion does not compile.
#define SCR_AAD_DEFINE_WRITE(type, name)                              \
  void SCR_ActivityAreaDataHandler_C::set_##name(const type& value) { \
    if (Store(m_##name, value)) emit name##Changed();                 \
  }
SCR_ACTIVITY_AREA_PROPERTIES(SCR_AAD_DEFINE_WRITE)
#undef SCR_AAD_DEFINE_WRITE

SCR_ActivityAreaDataHandler_C* SCR_ActivityAreaDataHandler_C::Instance() {
  // Created on first use and not deleted, so destructors that run late, such as that of the
  // selection area's presenter, can still reach it.
  static auto* const instance = new SCR_ActivityAreaDataHandler_C;
  return instance;
}

SCR_ActivityAreaDataHandler_C::SCR_ActivityAreaDataHandler_C() {
  // One placeholder tile per tab until Initialize fills them.
  for (QStringList* above : {&m_aboveText, &m_aboveTextTest, &m_aboveTextAdjustment}) *above = {"test1"};
  for (QStringList* below : {&m_belowText, &m_belowTextTest, &m_belowTextAdjustment}) *below = {"test2"};
  for (QStringList* icons : {&m_iconImage, &m_iconImageTest, &m_iconImageAdjustment, &m_bottomImage, &m_bottomImageTest,
                             &m_bottomImageAdjustment})
    *icons = {QString()};
  for (QList<int>* keys : {&m_keyId, &m_keyIdTest, &m_keyIdAdjustment}) *keys = {kNoApplication};
  // Must agree with the one-element lists above, since the count tells how many entries are valid.
  m_buttonCount = m_buttonCountTest = m_buttonCountAdjustment = 1;
  m_currentApplicationId = kNoApplication;
}

// The common gate for tab, tile and back presses. Without a key control interface the presses are
// allowed.
bool SCR_ActivityAreaDataHandler_C::keyControlAllows() {
  auto* keyControl = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetKeyControlAccessIface();
  return keyControl == nullptr ||
         keyControl->GetProcessIsExecutable(static_cast<BalanceInterface::APP_OperationEvent_E>(0));
}

// Empties the application and test tabs. The adjustment tab is left out because getAdjustmentApp
// clears its own lists, and only once it knows that it will refill them.
void SCR_ActivityAreaDataHandler_C::clearDisplay() {
  for (QStringList* list : {&m_aboveText, &m_belowText, &m_iconImage, &m_bottomImage, &m_aboveTextTest,
                            &m_belowTextTest, &m_iconImageTest, &m_bottomImageTest})
    list->clear();
  m_keyId.clear();
  m_keyIdTest.clear();
  // Passing through 0 makes the later setter emit even when the number of tiles stays the same: 8
  // to 0 to 8 sends two signals, a direct 8 to 8 none. The view would then keep old tiles.
  set_buttonCount(0);
  set_buttonCountTest(0);
}

// Appends one tile per selectable application that the user may run and that has a table row. It
// does not clear first: run after clearDisplay, or tiles appear twice.
void SCR_ActivityAreaDataHandler_C::fillApplications() {
  std::vector<AppType> selectable;
  if (auto* settings = Settings()) (void)settings->GetSelectableApplications(selectable);  // none when unreadable
  SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                    "SCR_ActivityAreaDataHandler_C::getWeighingApp, size: %d", static_cast<int>(selectable.size()));
  int count = 0;
  for (const AppType type : selectable) {
    const int key = static_cast<int>(type);
    if (!Users()->canRunApplication(static_cast<BalanceBusiness::APP_ApplicationType_E>(type))) {
      SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "current user has no access right for app(%d).",
                        key);
      continue;
    }
    const TileRow* row = Find(kApplications, key);
    // Both skips come before the first append. Skipping in between would shift the five lists
    // against each other, and a press would then start a neighbouring application.
    if (row == nullptr) continue;
    m_aboveText.append(Translated(row->title));
    m_belowText.append(QString());
    m_iconImage.append(QString::fromLatin1(row->icon));
    m_bottomImage.append(ShowsPause(key) ? QString::fromLatin1(kPauseIcon) : QString());
    m_keyId.append(key);
    ++count;
  }
  // Set last, when all five lists hold this many entries.
  set_buttonCount(count);
}

void SCR_ActivityAreaDataHandler_C::fillTests() {
  if (!Users()->canRunRountineAndOtherTests()) {
    set_isTestShow(false);
  } else {
    set_isTestShow(true);
    for (const TileRow& row : kTests) {
      m_aboveTextTest.append(Translated(row.title));
      m_belowTextTest.append(QString());
      m_iconImageTest.append(QString::fromLatin1(row.icon));
      m_bottomImageTest.append(QString());
      m_keyIdTest.append(row.key);
    }
    set_buttonCountTest(static_cast<int>(std::size(kTests)));
  }
  // Emitted even when the flag is unchanged, because the lists were filled without a signal. The
  // setter's own signal, if any, went out before the tiles existed.
  emit isTestShowChanged();
}

// Appends to all five adjustment lists so that they stay aligned. The count is not touched;
// getAdjustmentApp sets it at the end.
void SCR_ActivityAreaDataHandler_C::addAdjustment(const Tile& tile) {
  m_aboveTextAdjustment.append(Translated(tile.title));
  m_belowTextAdjustment.append(QString());
  m_iconImageAdjustment.append(QString::fromLatin1(tile.icon));
  m_bottomImageAdjustment.append(QString::fromLatin1(tile.bottom));
  m_keyIdAdjustment.append(tile.key);
}

void SCR_ActivityAreaDataHandler_C::addStrategyTile(int type, uint8_t strategy) {
  // Strategy 1 switches on the internal and 2 the external adjustment. With strategy 1, type 41
  // gets its plain tile while type 40 becomes "External (OFF)" with key 39. For any other value
  // both are shown as off.
  const bool on = (type == kExternal && strategy == 2) || (type == kInternal && strategy == 1);
  if (on) {
    if (const TileRow* row = Find(kPlainAdjustments, type)) addAdjustment({row->title, row->icon, "", row->key});
    return;
  }
  if (const TileRow* row = Find(kSwitchedOffAdjustments, type))
    addAdjustment({row->title, row->icon, kSettingsIcon, kConfigurationKey});
}

// Rebuilds the adjustment tab or hides it. Rights and selectable types are checked first, then an
// approved balance gets plain tiles, and any other balance gets tiles that follow the strategy
// setting.
void SCR_ActivityAreaDataHandler_C::getAdjustmentApp() {
  if (!Users()->canRunAdjustments()) {
    set_isAdjustmentShow(false);
    emit isAdjustmentShowChanged();
    return;
  }
  std::vector<AppType> selectable;
  if (auto* settings = Settings()) (void)settings->GetSelectableAdjustments(selectable);  // none when unreadable
  if (selectable.empty()) {
    set_isAdjustmentShow(false);
    return;
  }
  // On the early returns above the old tiles stay in the lists, but the cleared show flag makes
  // isOfferedAndAllowed ignore them.
  for (QStringList* list :
       {&m_aboveTextAdjustment, &m_belowTextAdjustment, &m_iconImageAdjustment, &m_bottomImageAdjustment})
    list->clear();
  m_keyIdAdjustment.clear();
  set_buttonCountAdjustment(0);
  set_isAdjustmentShow(true);
  emit isAdjustmentShowChanged();

  auto* balance = Balance();
  // An approved balance shows every selectable adjustment; the strategy is not read and no
  // configuration tile is offered.
  if (balance != nullptr && balance->isApprovedBalance()) {
    for (const AppType type : selectable) {
      if (const TileRow* row = Find(kPlainAdjustments, static_cast<int>(type)))
        addAdjustment({row->title, row->icon, "", row->key});
    }
  } else {
    // Stays 0 when the setting cannot be read, which is then treated like all adjustments switched
    // off.
    uint8_t strategy = 0;
    if (auto* settings = Settings()) {
      auto value = std::make_unique<BalanceBusiness::BALTypes>();
      if (settings->GetUserSettingData(kAdjustmentStrategy, *value) != 0) strategy = value->bytes[0];
    }
    const bool qualityManagement = Users()->canConfigureQualityManagement();
    if (strategy == 0) {
      // With nothing switched on, only a user who may change the configuration gets a tile, the
      // one leading there; for others the whole tab disappears.
      if (qualityManagement)
        addAdjustment({kAllOff.title, kAllOff.icon, kSettingsIcon, kAllOff.key});
      else
        set_isAdjustmentShow(false);
    } else if (qualityManagement) {
      // With a single selectable type its plain tile is joined by the configuration tile, which
      // keeps the configuration reachable. With several types the switched-off tile takes that
      // role.
      if (selectable.size() == 1) {
        if (const TileRow* row = Find(kPlainAdjustments, static_cast<int>(selectable.front())))
          addAdjustment({row->title, row->icon, "", row->key});
        addAdjustment({kAllOff.title, kAllOff.icon, kSettingsIcon, kAllOff.key});
      } else {
        for (const AppType type : selectable) addStrategyTile(static_cast<int>(type), strategy);
      }
    } else {
      // A user without the configuration right sees only the active adjustment: strategy 1 gives
      // internal, any other non-zero value external. Both keys are in the table, so row cannot be
      // null; removing either row would break the next line.
      const TileRow* row = Find(kPlainAdjustments, strategy == 1 ? kInternal : kExternal);
      addAdjustment({row->title, row->icon, "", row->key});
    }
  }
  // Taken from the key list rather than counted, since the branches above add different numbers of
  // tiles.
  set_buttonCountAdjustment(static_cast<int>(m_keyIdAdjustment.size()));
}

// Brings the whole area to its starting state: applications tab, no test due, no logout offered.
// UpdateAllApps refills the same tiles but keeps the tab, the test-due flag and the current
// application id where possible.
void SCR_ActivityAreaDataHandler_C::Initialize() {
  Note("Initialize");
  clearDisplay();
  set_tabIndex(kApplicationsTab);
  fillApplications();
  set_testDue(false);
  set_isLogoutShow(false);
  getAdjustmentApp();
  fillTests();
  if (auto* balance = Balance()) set_currentApplicationId(static_cast<int>(balance->GetLastRealApplication()));
}

void SCR_ActivityAreaDataHandler_C::UpdateAllApps() {
  Note("UpdateAllApps");
  clearDisplay();
  fillApplications();
  set_isLogoutShow(Users()->isActived());
  getAdjustmentApp();
  fillTests();
  // After a change of user the running application may no longer be permitted; weighing is then
  // requested in its place.
  if (!MayUse(SwitchedApplication())) {
    if (auto* balance = Balance())
      (void)balance->ActiveApplication(BalanceBusiness::APP_TYPE_WEIGHING);  // reported by the switch
  }
  // The selected tab may have just vanished for this user. The setter is used instead of
  // tabItemClicked so that key control cannot block the correction.
  if ((m_tabIndex == kAdjustmentsTab && !Users()->canRunAdjustments()) ||
      (m_tabIndex == kTestsTab && !Users()->canRunRountineAndOtherTests()))
    set_tabIndex(kApplicationsTab);
}

// Refreshes only the pause icons. It repeats the filter and order of fillApplications, because
// entry i must belong to m_keyId[i]; a change to the conditions there has to be made here too.
void SCR_ActivityAreaDataHandler_C::UpdateApplicationPauseInfo() {
  m_bottomImage.clear();
  std::vector<AppType> selectable;
  if (auto* settings = Settings()) (void)settings->GetSelectableApplications(selectable);  // none when unreadable
  for (const AppType type : selectable) {
    const int key = static_cast<int>(type);
    if (!Users()->canRunApplication(static_cast<BalanceBusiness::APP_ApplicationType_E>(type))) continue;
    if (Find(kApplications, key) != nullptr)
      m_bottomImage.append(ShowsPause(key) ? QString::fromLatin1(kPauseIcon) : QString());
    else
      SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "Application %d isn't supported by Vuko", key);
  }
  // The list was changed directly, so without this signal the view would keep the old icons.
  emit bottomImageChanged();
}

void SCR_ActivityAreaDataHandler_C::tabItemClicked(int index) {
  if (BalanceBusiness::SYS_CallRecorder::IsSet())
    BalanceBusiness::SYS_CallRecorder::Record("SCR_ActivityAreaDataHandler_C::tabItemClicked", index);
  if (!keyControlAllows()) return;
  if (index == m_tabIndex) return;
  m_tabIndex = index;
  emit tabIndexChanged();
  // The adjustment tiles are rebuilt at every tab change, so a strategy changed since the last
  // fill shows up.
  getAdjustmentApp();
}

// Accepts a key only if it is on a tile currently shown and the user holds the right for its
// group. The rights are asked again here because they may have changed since the tiles were built.
bool SCR_ActivityAreaDataHandler_C::isOfferedAndAllowed(int key) {
  const auto offered = [key](const QList<int>& keys, int count) {
    // Count and list are separate members, so the range is limited to the list: with 3 keys a
    // count of 5 searches 3 entries and a count of -1 none.
    const auto end = keys.begin() + std::clamp<qsizetype>(count, 0, keys.size());
    return std::find(keys.begin(), end, key) != end;
  };
  bool allowed = false;
  if (offered(m_keyId, m_buttonCount)) {
    allowed = Users()->canRunApplication(static_cast<BalanceBusiness::APP_ApplicationType_E>(key));
  } else if (m_isTestShow && offered(m_keyIdTest, m_buttonCountTest)) {
    allowed = Users()->canRunRountineAndOtherTests();
  } else if (m_isAdjustmentShow && offered(m_keyIdAdjustment, m_buttonCountAdjustment)) {
    // The configuration tile sits among the adjustments but needs the right to configure quality
    // management.
    allowed = key == kConfigurationKey ? Users()->canConfigureQualityManagement() : Users()->canRunAdjustments();
  }
  if (!allowed)
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                      "appSelectionKeyPress: key %d not offered or not allowed", key);
  return allowed;
}

// Runs a tile press through its checks in turn: key control, balance interface, running
// adjustment, capture, then offer and rights. Only after these does it open the configuration
// page, close the area or activate the application.
void SCR_ActivityAreaDataHandler_C::appSelectionKeyPress(int key) {
  if (!keyControlAllows()) return;
  auto* balance = Balance();
  if (balance == nullptr) return;
  BalanceInterface::OngoingProcessType_E kind = BalanceInterface::ONGOING_PROCESS_NONE;
  // A press is dropped silently while an adjustment is running, so it cannot switch the
  // application underneath it.
  if (balance->GetOngoingProcessInfo(kind) && (kind == BalanceInterface::ONGOING_PROCESS_EXTERNAL_ADJUSTMENT ||
                                               kind == BalanceInterface::ONGOING_PROCESS_INTERNAL_ADJUSTMENT))
    return;
  if (GUI_ScreenManager_C::Instance()->refusedDuringCapture("appSelectionKeyPress")) return;
  if (!isOfferedAndAllowed(key)) return;
  if (key == kConfigurationKey) {
    // Without a model the key is not recorded, but the page below still opens.
    if (auto* model = GUI_ModelManager_C::Instance()->GetAppSwitchModel())
      model->saveCurrentAppSwitch(kConfigurationKey);
    GUI_ScreenManager_C::Instance()->showNewScreen(kAdjustmentConfigurationPage, false);
    return;
  }
  // The application is already the current one, so the area is closed without another activation.
  if (static_cast<uint32_t>(key) == SwitchedApplication()) {
    GUI_ScreenManager_C::Instance()->hideActivitySelectionScreen();
    return;
  }
  (void)balance->ActiveApplication(static_cast<AppType>(key));  // the switch reports the outcome
}

// Leaves the area by its back button. With a real application current, the work screen is simply
// shown again; from the configuration page, or with no application, the last real one is selected
// as if its tile had been pressed.
void SCR_ActivityAreaDataHandler_C::flyinTabBackButtonClicked() {
  if (!keyControlAllows()) return;
  const uint32_t current = SwitchedApplication();
  if (current != kConfigurationKey && current != kNoApplication) {
    GUI_ScreenManager_C::Instance()->goToWorkScreen_OnlyForActivityScreen();
    return;
  }
  auto* balance = Balance();
  if (balance == nullptr) return;
  const int last = static_cast<int>(balance->GetLastRealApplication());
  appSelectionKeyPress(last);
  set_currentApplicationId(last);
}

void SCR_ActivityAreaDataHandler_C::flyinTabLogoutButtonClicked() {
  // The handler can be called even while the button is hidden, so the flag is checked here as
  // well.
  if (!m_isLogoutShow) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "flyinTabLogoutButtonClicked: no logout offered");
    return;
  }
  auto* users = SCR_UserManagerDataHandler_C::Instance();
  // The login entries and the reset grant are dropped before LogOut is requested, and also when
  // there is no balance interface to log out from.
  users->set_userName(QString());
  users->set_passWord(QString());
  users->clearSecrets();
  users->set_userLoginButtonState(false);
  SCR_LoginGuard_C::Instance().dropResetGrant();
  if (auto* balance = Balance()) (void)balance->LogOut();  // the user state change reports it
}

}  // namespace HMI
