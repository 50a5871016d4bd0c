/*
 * Leads through a software update from a USB stick: installed versions, package choice, bundle
 * analysis, version comparison, installation and finish. The pages share their state through the
 * SCR_MaintenanceDataHandler singleton, which holds the chosen package, the states of the three
 * installation phases and the completion flags. Page 386 must store the package name before pages
 * 383 and 385 use it, and page 384 must reset the phase states before page 385 can start. Long
 * work is started through m_balanceAccess and answers with balance events, with a timer as the
 * fallback. Pages switch the automatic sleep, trigger and logout off when shown, and the ways out
 * switch them on again.
 */
#include "screens/settingscreens/maintenance/SCR_SoftwareUpdatePresenters.h"

#include <QVariantList>
#include <atomic>
#include <cstring>

#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/utils/UTL_HistoryRecords.h"
#include "balanceinterface/IMP_MaintenanceUpdate.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/maintenance/SCR_MaintenanceDataHandler.h"
#include "screens/settingscreens/maintenance/SCR_SoftwareUpdateVersions.h"
#include "system/SYS_Debug.h"
#include "system/SYS_Diagnostics.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/maintenance/SCR_SoftwareUpdatePresenters.cpp";
using BalanceInterface::BalanceEvent_E;
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

// The numbers do not follow the order of the steps: the user sees 382, 386, 383, 384, 385 and then
// 387.
constexpr int kMenuPage = 362;
constexpr int kInfoPage = 382;
constexpr int kCheckingPage = 383;
constexpr int kCheckPage = 384;
constexpr int kSelectPage = 386;
constexpr int kFinishPage = 387;
// The total shown beside the step number. Pages 382, 386, 384, 385 and 387 are steps 1 to 5; the
// busy page 383 sets no number of its own.
constexpr int kSteps = 5;
// Kept as a stored user setting and not in the data handler, because the program can restart
// between page 386, which writes it, and page 387, which reads it.
constexpr unsigned short kUpdateDirection = 60126;
// The two serials identify the missing-stick warnings. They are compared with the message on the
// screen to decide whether a returning stick may close it.
constexpr int kNoStorageSerial = 81;
constexpr int kUsbWarningSerial = 165;
constexpr int kMainSystemFailSerial = 111;  // "Software update failed"
// A phase at 0 has not been started. kStateFinish is set after a failure as well, so it says that
// a phase is over and not that it succeeded.
constexpr int kStateUpdating = 1;
constexpr int kStateFinish = 2;

constexpr BalanceEvent_E kUsbListChanged = 69;
constexpr BalanceEvent_E kStickAdded = 89;
constexpr BalanceEvent_E kMainSystemDone = 615;
constexpr BalanceEvent_E kMainSystemFailed = 616;
constexpr BalanceEvent_E kSubsystemsDone = 629;
constexpr BalanceEvent_E kMigrationDone = 631;
constexpr BalanceEvent_E kMigrationFailed = 632;
constexpr BalanceEvent_E kRestoreFailed = 633;
constexpr BalanceEvent_E kAnalysisOk = 634;
constexpr BalanceEvent_E kNotSuitable = 635;
constexpr BalanceEvent_E kNotAllowed = 636;

// Both are read when a timer starts, so a change applies from the next start on.
std::atomic<int> g_checkingTimeoutMs{SCR_SoftwareUpdateCheckingPresenter_C::kDefaultTimeoutMs};
std::atomic<int> g_installTimeoutMs{SCR_SoftwareUpdateInstallationPresenter_C::kDefaultTimeoutMs};

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
SCR_MaintenanceDataHandler* Maintenance() { return SCR_MaintenanceDataHandler::Instance(); }
SCR_MessagePresenter_C* Messages() { return SCR_MessagePresenter_C::Instance(); }
void Show(int page, bool keep) { GUI_ScreenManager_C::Instance()->showScreen(page, keep); }
QString Icon(const char* name) { return GUI_ScreenManager_C::getIconImagePath(QString::fromLatin1(name)); }

// Passes the questions on to the maintenance update singleton. The pages ask through the
// interface, so a test can put its own answers in place without a device.
class RealPort final : public SCR_SoftwareUpdatePort_I {
 public:
  uint32_t operatingMode() override { return Update()->GetOperatingMode(); }
  bool needDataMigration() override { return Update()->isNeedDataMigration(); }
  bool fiveDecimals() override { return Update()->IsDigits5bitBalance(); }
  bool coolingVersion(std::string& version) override { return Update()->GetCoolingModuleSWVersion(version); }
  bool loadCellVersionFromFile(std::string& version) override {
    return Update()->GetLoadCellSWVersionFromFile(version);
  }
  bool levelingVersionFromFile(std::string& version) override { return Update()->GetLMSWVersionFromFile(version); }
  void deleteQmlCache() override { Utilities::deleteQmlCachePath(); }

 private:
  // Fetched at each call and not stored, so building the port does not create the singleton.
  static BalanceInterface::IMP_MaintenanceUpdate_C* Update() {
    return BalanceInterface::IMP_MaintenanceUpdate_C::Instance();
  }
};

// Null means that the real port is used. The pointer is not owned.
std::atomic<SCR_SoftwareUpdatePort_I*> g_port{nullptr};

// Goes through c_str(), so the text ends at the first zero byte.
QString Text(const std::string& text) { return QString::fromUtf8(text.c_str()); }
// An empty string stands for a version that could not be read. Callers leave or make the string
// empty on failure, and the wording for the user is put in here.
QString OrNotAvailable(const std::string& text) {
  return text.empty() ? QCoreApplication::translate("SCR_SoftwareUpdateStepPresenter_C", "Not available") : Text(text);
}

// Lists replace the stored ones only when they differ.
void SetLists(const QVariantList& lists, void (SCR_MaintenanceDataHandler::*set)(const QVariantList&)) {
  (Maintenance()->*set)(lists);
}

// The flag read tells a failed call from a version that is really empty; both return an empty
// string.
std::string BuildVersion(BalanceInterface::UI_SettingAccess_I* settings, bool& read) {
  char version[20] = {};
  read = settings != nullptr && settings->GetSwVersion(version, sizeof version);
  // strnlen stops at the end of the buffer, so a version that fills all 20 bytes without a closing
  // zero still gives a proper string of 20 characters.
  return read ? std::string(version, strnlen(version, sizeof version)) : std::string();
}

// Returns 1 for an upgrade and 0 for a downgrade. Missing access and a failed read both give 1,
// which matters because finish() clears the history and resets the balance on 0: an unknown
// direction must not delete data.
int UpdateDirection(BalanceInterface::UI_SettingAccess_I* settings) {
  if (settings == nullptr) return 1;
  auto item = std::make_unique<BalanceBusiness::BALTypes>();
  // This call reports failure with 0, unlike the restore calls, where 0 is success.
  if (settings->GetUserSettingData(kUpdateDirection, *item) == 0) return 1;  // the item's default
  return item->bytes[0] != 0 ? 1 : 0;
}

// The whole item is zeroed before the first byte is set, so no leftover bytes are stored with it.
// A failed store is logged, and the caller is not told.
void WriteUpdateDirection(BalanceInterface::UI_SettingAccess_I* settings, bool upgrade) {
  if (settings == nullptr) return;
  auto item = std::make_unique<BalanceBusiness::BALTypes>();
  std::memset(item->bytes, 0, sizeof item->bytes);
  item->bytes[0] = upgrade ? 1 : 0;
  if (settings->SetUserSettingData(kUpdateDirection, item.get()) == 0)
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "the update direction %d was not stored", upgrade ? 1 : 0);
}

}  // namespace

SCR_SoftwareUpdatePort_I& SCR_SoftwareUpdatePort() {
  // Built on the first call, which C++ guarantees to happen once even with several threads.
  static RealPort real;
  // Loaded once into a local, so the null test and the use see the same pointer even if it is
  // replaced in between.
  SCR_SoftwareUpdatePort_I* port = g_port.load();
  return port != nullptr ? *port : real;
}

// Null brings the real port back. Only the address is kept, so the object must live as long as it
// is set.
void SCR_SetSoftwareUpdatePortForTest(SCR_SoftwareUpdatePort_I* port) { g_port = port; }

// ---------------------------------------------------------------- common frame

SCR_SoftwareUpdateStepPresenter_C::SCR_SoftwareUpdateStepPresenter_C(int page, unsigned char level)
    : SCR_OwnTitlePresenter_C(page, level, SettingsType_E_Maintenance) {}

void SCR_SoftwareUpdateStepPresenter_C::initializeData() {
  SCR_OwnTitlePresenter_C::initializeData();
  if (logsFirstPage())
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO,
                      "--Software update first page, disable auto sleepmode and auto trigger and auto logout.");
  // Switches the automatics off at every showing of a step page. The counterpart is
  // EnableLeaveSoftwareAndBackUp(), which any way out of the update has to call.
  if (m_balanceAccess != nullptr) (void)m_balanceAccess->DisableEnterSoftwareAndBackUp();  // logged there
}

void SCR_SoftwareUpdateStepPresenter_C::setTitleBar() { showTitleBar("software_update_header_dark"); }

// Every value except the step numbers goes to the page's own properties as well as to the shared
// data handler, so a change has to be made in both halves or the two disagree.
void SCR_SoftwareUpdateStepPresenter_C::actionBar(int top, int center, int step, int bottom, bool active) {
  set_ActionBarTopType(top);
  set_ActionBarCenterType(center);
  set_ActionBarBottomColor(QML_ActionBarBottomColor_E_GreenButton);
  set_ActionBarBottomType(bottom);
  set_SaveButtonActive(active);
  auto* data = Data();
  data->SetActionBarTopTypeChanged(top);
  data->SetActionBarCenterTypeChanged(center);
  data->setActionBarCenterTopNumber(step);
  data->setActionBarCenterTopTotalNum(kSteps);
  data->SetActionBarBottomColorChanged(QML_ActionBarBottomColor_E_GreenButton);
  data->SetActionBarBottomTypeChanged(bottom);
  data->set_saveButtonActive(active);
}

// The buffer has 21 bytes and the call is told 20, so the last byte stays zero and up to 20
// characters are usable. Missing access or a failed read gives an empty string, which the pages
// show as not available or replace by dashes.
std::string SCR_SoftwareUpdateStepPresenter_C::loadCellVersion() {
  char version[21] = {};
  if (m_settingAccess == nullptr || !m_settingAccess->GetLoadCellVersion(version, sizeof version - 1)) return {};
  return std::string(version, strnlen(version, sizeof version));
}

// Works like loadCellVersion(), with the same 20 usable characters and the same empty string on
// failure.
std::string SCR_SoftwareUpdateStepPresenter_C::levelingVersion() {
  char version[21] = {};
  if (m_settingAccess == nullptr || !m_settingAccess->GetLevelingVersion(version, sizeof version - 1)) return {};
  return std::string(version, strnlen(version, sizeof version));
}

// For leaving the update altogether. Moves between its steps use Show() directly, so that the
// automatics stay off.
void SCR_SoftwareUpdateStepPresenter_C::leaveTo(int page, bool keep) {
  if (m_balanceAccess != nullptr) (void)m_balanceAccess->EnableLeaveSoftwareAndBackUp();  // logged there
  Show(page, keep);
}

// Acts only while one of the two missing-stick warnings is up; another message stays untouched.
// The update is not resumed: the warning closes and the menu opens, so the user starts again with
// a freshly read stick.
void SCR_SoftwareUpdateStepPresenter_C::stickBackWhileWarned() {
  if (!Messages()->isVisible()) return;
  const int serial = Messages()->getMsgScreenSerialNumber();
  if (serial != kUsbWarningSerial && serial != kNoStorageSerial) return;
  if (m_balanceAccess != nullptr) (void)m_balanceAccess->EnableLeaveSoftwareAndBackUp();
  Messages()->hide();
  Show(kMenuPage, false);
}

void SCR_SoftwareUpdateStepPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  // Must come before the base class, which handles Home and may leave the page.
  if (key == QML_KeyEvent_E_Home && m_balanceAccess != nullptr) (void)m_balanceAccess->EnableLeaveSoftwareAndBackUp();
  SCR_OwnTitlePresenter_C::handleKeyEvent(key);
}

void SCR_SoftwareUpdateStepPresenter_C::handleBalanceEvent(BalanceEvent_E event) {
  switch (event) {
    case kUsbListChanged:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "------Check U disk plug out------");
      // The event tells that the list of sticks changed, not in which direction, so the stick
      // itself is asked for. If one is still there, nothing happens.
      if (m_settingAccess == nullptr || !m_settingAccess->isExistUSBStorage()) {
        SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "USB_Storage remove!");
        Messages()->showSoftwareUpdateNoStorageDeviceWaning();
      }
      return;
    case kStickAdded:
      stickBackWhileWarned();
      return;
    // These five events are the ones passed on to the base class. Everything else is dropped here,
    // so an event the base class should also see has to be added to this list.
    case 112:
    case 113:
    case 114:
    case 117:
    case 118:
      SCR_OwnTitlePresenter_C::handleBalanceEvent(event);
      return;
    default:
      return;
  }
}

// ---------------------------------------------------------------- page 382

SCR_SoftwareUpdateInfoPresenter_C::SCR_SoftwareUpdateInfoPresenter_C(int page)
    : SCR_SoftwareUpdateStepPresenter_C(page, 1) {}

void SCR_SoftwareUpdateInfoPresenter_C::setContentTitle() { showContentTitle(tr("Software update – Information")); }

void SCR_SoftwareUpdateInfoPresenter_C::setActionBar() {
  actionBar(QML_ActionBarTop_E_BlueXButton, QML_ActionBarCenter_E_OneTextCenter, 1, QML_ActionBarBottom_E_GreenNext,
            true);
}

// Builds two lists that belong together by position: entry 0 of each is the system, 1 the load
// cell, 2 the leveling module. A row added to one must be added to the other.
void SCR_SoftwareUpdateInfoPresenter_C::setupScreen() {
  SCR_OwnTitlePresenter_C::setupScreen();
  QStringList names;
  QStringList versions;
  bool read = false;
  const std::string system = BuildVersion(m_settingAccess, read);
  if (read) SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Software update current version:%s", system);
  names << tr("System") << tr("Digital load cell") << tr("Leveling module");
  versions << OrNotAvailable(system) << OrNotAvailable(loadCellVersion()) << OrNotAvailable(levelingVersion());
  auto& port = SCR_SoftwareUpdatePort();
  // Balances without five decimals get no cooling module row at all, instead of a row that says
  // not available.
  if (port.fiveDecimals()) {
    std::string cooling;
    // A failed call may have left part of a text behind; clearing it makes the row read as not
    // available.
    if (!port.coolingVersion(cooling)) cooling.clear();
    names << tr("Cooling module");
    versions << OrNotAvailable(cooling);
  }
  SetLists({QVariant(names), QVariant(versions)}, &SCR_MaintenanceDataHandler::set_currentSwInfo);
}

void SCR_SoftwareUpdateInfoPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  switch (key) {
    case QML_KeyEvent_E_Regular_Cancel:
      // Cancel ends the update and so goes through leaveTo(), while Next stays in it with the
      // automatics still off.
      leaveTo(kMenuPage, true);
      return;
    case QML_KeyEvent_E_Regular_Confirm:
    case QML_KeyEvent_E_Green_Next:
      Show(kSelectPage, false);
      return;
    default:
      SCR_SoftwareUpdateStepPresenter_C::handleKeyEvent(key);
      return;
  }
}

// ---------------------------------------------------------------- page 386

SCR_SoftwareUpdateSelectSWPresenter_C::SCR_SoftwareUpdateSelectSWPresenter_C(int page)
    : SCR_SoftwareUpdateStepPresenter_C(page, 2) {}

void SCR_SoftwareUpdateSelectSWPresenter_C::setContentTitle() {
  showContentTitle(tr("Software update – Select software"));
}

// Next starts inactive, since there may be no valid package chosen yet.
void SCR_SoftwareUpdateSelectSWPresenter_C::setActionBar() {
  actionBar(QML_ActionBarTop_E_BlueXButton, QML_ActionBarCenter_E_OneTextOneIconCenter, 2,
            QML_ActionBarBottom_E_GreenNext, false);
}

void SCR_SoftwareUpdateSelectSWPresenter_C::showSaveMenu() { setActionBar(); }

// The index comes from an earlier showing and may not fit the present stick: 3 is no valid choice
// when two packages are listed. A negative index means that nothing is chosen.
bool SCR_SoftwareUpdateSelectSWPresenter_C::checkCurrentValueValid() {
  return m_selectedIndex >= 0 && static_cast<size_t>(m_selectedIndex) < m_packages.size();
}

// Reads the stick again and fills five lists that share one position per package: 0 the name up to
// the underscore, 1 the rest, 2 the icon, 3 whether it is selected, 4 whether it equals the
// installed version. Returns false when the names cannot be read; m_packages is then empty and
// Next inactive.
bool SCR_SoftwareUpdateSelectSWPresenter_C::setContentItems() {
  m_packages.clear();
  std::vector<std::string> names;
  if (m_balanceAccess == nullptr || !m_balanceAccess->getUpdateFileNameList(names)) {
    set_SaveButtonActive(false);
    Data()->set_saveButtonActive(false);
    return false;
  }
  m_packages = SCR_ListBundles(names);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "-------FileName list records:  %d",
                    static_cast<int>(m_packages.size()));
  bool read = false;
  const std::string build = BuildVersion(m_settingAccess, read);
  QStringList lists[5];
  const int chosen = Maintenance()->selectedInstallPackageIndex();
  for (size_t i = 0; i < m_packages.size(); ++i) {
    const std::string& name = m_packages[i];
    // For 100_2.bin the row shows 100 and 2.bin. Without an underscore, cut is npos and cut + 1
    // wraps to 0, so both columns show the whole name.
    const size_t cut = name.find('_');
    lists[0] << Text(name.substr(0, cut));
    lists[1] << Text(name.substr(cut + 1));
    // createGenericContentItems draws such a row as plain text without a radio button, so the
    // Selected entry here does not stand for the user's choice.
    if (SCR_IsSameVersionBundle(name, build)) {
      lists[2] << Icon("upgrade_header");
      lists[3] << QStringLiteral("Selected");
      lists[4] << QStringLiteral("Same");
    } else {
      // A package of another version that is not an upgrade is taken as a downgrade; there is no
      // third case.
      lists[2] << QString::fromLatin1(SCR_IsUpgradeBundle(name, build) ? "upgrade_header" : "downgrade_header");
      lists[3] << QString::fromLatin1(static_cast<int>(i) == chosen ? "Selected" : "Deselected");
      lists[4] << QStringLiteral("Diff");
    }
  }
  // The choice is taken back from the data handler, so it survives a rebuild of the page. Whether
  // it still fits the new list is left to checkCurrentValueValid().
  m_selectedIndex = chosen;
  SetLists({QVariant(lists[0]), QVariant(lists[1]), QVariant(lists[2]), QVariant(lists[3]), QVariant(lists[4])},
           &SCR_MaintenanceDataHandler::set_packagedataModel);
  return true;
}

void SCR_SoftwareUpdateSelectSWPresenter_C::createContentItems(QObject* container, QML_KeyEvent_E tab) {
  // The page has content on its first tab alone; calls for another tab build nothing.
  if (tab != QML_KeyEvent_E_Regular_Tab1) return;
  SCR_OwnTitlePresenter_C::createContentItems(container, tab);
}

void SCR_SoftwareUpdateSelectSWPresenter_C::createGenericContentItems(QObject* container) {
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "container is null, function: %s", "createGenericContentItems");
    return;
  }
  removeAllItems(container);
  (void)setContentItems();  // an unread stick lists nothing, Next inactive
  createLeftIconLabelNewItem(container, 0, "usb_storage_header", tr("USB storage"), State_AE);
  if (m_packages.empty()) {
    createPureTitleTextItem(container, tr("No software update files available."));
    createPureTitleTextItem(container, tr("Check the storage device."));
  } else {
    // The stick header is item 0 and this heading is item 1, so package 0 becomes item 2.
    // contentItemClicked takes the same 2 off again, and both must change together if a row is
    // added above.
    createContentTitleSectionItem(container, 1, tr("Available software packages"), QString(), "", State_AE);
    // Filled by setContentItems() just before, so its positions match m_packages. value() gives an
    // empty result for a missing entry instead of failing.
    const QVariantList model = Maintenance()->packagedataModel();
    for (size_t i = 0; i < m_packages.size(); ++i) {
      const int index = static_cast<int>(i);
      const QString serial = model.value(0).toStringList().value(index);
      const QString rest = model.value(1).toStringList().value(index);
      if (model.value(4).toStringList().value(index) == QLatin1String("Same")) {
        createLabelValueNewItem(container, index + 2, serial, rest, State_AN);
      } else {
        // Kept in a local because constData() points into it; the bytes must live until the row
        // has been created.
        const QByteArray icon = model.value(2).toStringList().value(index).toLatin1();
        createLeftIconLabelValueRightRadioNewItem(
            container, index + 2, icon.constData(), serial, rest,
            model.value(3).toStringList().value(index) == QLatin1String("Selected"), State_AE);
      }
    }
  }
  // Runs for an empty list too, so the page is told about the new state whatever the stick
  // offered.
  valueChanged();
}

void SCR_SoftwareUpdateSelectSWPresenter_C::contentItemClicked(int tab, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    item);
  // Clicking item 4 means package 2. Items 0 and 1 become negative and are refused below, as are a
  // position past the end and the package already chosen.
  const int position = item - 2;
  if (position < 0 || static_cast<size_t>(position) >= m_packages.size() || position == m_selectedIndex) return;
  // A same-version row cannot be chosen.
  if (Maintenance()->packagedataModel().value(4).toStringList().value(position) == QLatin1String("Same")) return;
  m_selectedIndex = position;
  // Has to come before the rebuild. createGenericContentItems() reads the index back from the data
  // handler, so a choice that saveInSnapshot() has not stored there by then would be lost.
  valueChanged();
  if (auto* container = tabContainer(QML_KeyEvent_E_Regular_Tab1)) createGenericContentItems(container);
}

// The index is stored even when it fits no package, so an invalid choice is remembered as such.
// The package name changes with a valid choice only, so the stored name alone does not prove that
// something is selected.
void SCR_SoftwareUpdateSelectSWPresenter_C::saveInSnapshot() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "-------Save in snapshot");
  Maintenance()->set_selectedInstallPackageIndex(m_selectedIndex);
  if (!checkCurrentValueValid()) return;
  const std::string& name = m_packages[static_cast<size_t>(m_selectedIndex)];
  Maintenance()->set_selectedInstallPackageName(Text(name));
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "=>selected Install Package Name<%s>", name);
}

void SCR_SoftwareUpdateSelectSWPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  switch (key) {
    case QML_KeyEvent_E_Regular_Confirm:
    case QML_KeyEvent_E_Green_Next: {
      if (!checkCurrentValueValid()) return;  // Next is inactive
      // Read from the data handler and not from m_packages, so the direction is judged on the same
      // name that pages 383 and 385 will use.
      const std::string name = Maintenance()->selectedInstallPackageName().toStdString();
      bool read = false;
      const std::string build = BuildVersion(m_settingAccess, read);
      // An upgrade goes straight on to the analysis. Anything else brings up the downgrade warning
      // and no page is opened from here. The stored direction decides on page 387 whether the
      // history is cleared and the balance reset.
      if (SCR_IsUpgradeBundle(name, build)) {
        WriteUpdateDirection(m_settingAccess, true);
        Show(kCheckingPage, false);
      } else {
        Messages()->showSoftwareDowngradeWarning();
        WriteUpdateDirection(m_settingAccess, false);
      }
      return;
    }
    case QML_KeyEvent_E_Regular_PageBackward:
    case QML_KeyEvent_E_ActionBarCenter1:
      Show(kInfoPage, false);
      return;
    case QML_KeyEvent_E_Regular_Cancel:
      leaveTo(kMenuPage, false);
      return;
    default:
      SCR_SoftwareUpdateStepPresenter_C::handleKeyEvent(key);
      return;
  }
}

// ---------------------------------------------------------------- page 383

SCR_SoftwareUpdateCheckingPresenter_C::SCR_SoftwareUpdateCheckingPresenter_C(int page)
    : SCR_OwnTitlePresenter_C(page, 3, SettingsType_E_Maintenance) {
  // Assumes for each new check that the modules need no update. versionCheck() on page 384 turns
  // this to false at the first module whose version differs, and mainSystemDone() uses it to
  // decide whether the installation is complete after the main system.
  Maintenance()->set_IsSoftwareMainSystemOnly(true);
  m_timeout.setSingleShot(true);
  connect(&m_timeout, &QTimer::timeout, this, [this] {
    if (m_ended) return;
    // No analysis result came: the page gives up rather than stay busy for good, and
    // says the check did not finish; whether the file suits is not known.
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "------Update bundle file analyze time out------");
    ended();
    Messages()->showSoftwareUpdateCheckNotFinishedMessageScreen();
  });
}

// Zero and negative values put back the default. The value takes effect at the next
// initializeData().
void SCR_SoftwareUpdateCheckingPresenter_C::SetTimeoutMsForTest(int ms) {
  g_checkingTimeoutMs = ms > 0 ? ms : kDefaultTimeoutMs;
}

void SCR_SoftwareUpdateCheckingPresenter_C::setContentTitle() { showContentTitle(tr("Software update – Check")); }

void SCR_SoftwareUpdateCheckingPresenter_C::setTitleBar() { showTitleBar("software_update_header_dark"); }

void SCR_SoftwareUpdateCheckingPresenter_C::setActionBar() {
  auto* data = Data();
  data->SetActionBarTopTypeChanged(0);
  data->SetActionBarCenterTypeChanged(0);
  data->SetActionBarBottomColorChanged(0);
  data->SetActionBarBottomTypeChanged(0);
}

void SCR_SoftwareUpdateCheckingPresenter_C::initializeData() {
  SCR_OwnTitlePresenter_C::initializeData();
  std::string name = Maintenance()->selectedInstallPackageName().toStdString();
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "-- Software checking package name: [%s]", name);
  auto* data = Data();
  data->set_busyIndicatorStop(false);
  data->set_busyIndicatorText(tr("Checking software package, please wait..."));
  const int timeout = g_checkingTimeoutMs.load();
  // The busy indicator gets the same time as the timer below, so the two do not run out at
  // different times.
  data->set_busyIndicatorTimeout(timeout);
  // Every showing starts an analysis of its own, and its own wait for the result.
  m_ended = false;
  // The page is marked as waiting and the timer runs before the analysis is started, so an answer
  // that comes at once is not taken for one that is too late. Starting the timer again also
  // restarts a wait left from an earlier showing.
  m_timeout.start(timeout);
  // Without balance access no analysis starts and no event follows; the time-out then ends the
  // page.
  if (m_balanceAccess != nullptr) {
    (void)m_balanceAccess->startAnalyzeBundleProcess(name);  // answers by event
    (void)m_balanceAccess->DisableEnterSoftwareAndBackUp();
  }
}

// Called before every outcome is shown. From here on analysis results are logged and otherwise
// ignored, until initializeData() starts a new wait.
void SCR_SoftwareUpdateCheckingPresenter_C::ended() {
  m_ended = true;
  m_timeout.stop();
  Data()->set_busyIndicatorStop(true);
}

// Home is logged and nothing more, since the analysis has to run to its end. handleKeyEvent sends
// the Home key here instead of to the base class.
void SCR_SoftwareUpdateCheckingPresenter_C::handleHomeKey() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "------NO Exit !------");
}

void SCR_SoftwareUpdateCheckingPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  if (key == QML_KeyEvent_E_Home) {
    handleHomeKey();
    return;
  }
  SCR_OwnTitlePresenter_C::handleKeyEvent(key);
}

void SCR_SoftwareUpdateCheckingPresenter_C::handleBalanceEvent(BalanceEvent_E event) {
  // Asked for at each event, because this page does not react to the stick being pulled. The loss
  // shows when the result arrives.
  const bool stick = m_settingAccess != nullptr && m_settingAccess->isExistUSBStorage();
  switch (event) {
    case kAnalysisOk:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "------Update bundle file analyze OK ------");
      // The time-out may already have told the user that the check did not finish; a result after
      // that must not open another page.
      if (m_ended) return;
      ended();
      // A good result is of no use without the stick, since the installation still needs the
      // bundle, so the missing stick is reported instead.
      if (stick) {
        SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "USB_Storage Exist...");
        Show(kCheckPage, false);
      } else {
        Messages()->showSoftwareUpdateNoStorageDeviceWaning();
      }
      return;
    case kNotSuitable:
    case kNotAllowed:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN,
                        event == kNotSuitable ? "------Update bundle file analyze not suitable fail !------"
                                              : "------Update bundle file analyze not allowed fail !------");
      if (m_ended) return;
      ended();
      // A missing stick outranks the verdict here as well: pulling it may be the very reason why
      // the analysis failed.
      if (!stick)
        Messages()->showSoftwareUpdateNoStorageDeviceWaning();
      else if (event == kNotSuitable)
        Messages()->showSoftwareUpdateFileNotSuitedMessageScreen();
      else
        Messages()->showSoftwareUpdateFileNotAllowedMessageScreen();
      return;
    case kStickAdded:
      // Does the same as stickBackWhileWarned(). That method belongs to the common step class,
      // from which this page is not derived.
      if (Messages()->isVisible()) {
        const int serial = Messages()->getMsgScreenSerialNumber();
        if (serial == kUsbWarningSerial || serial == kNoStorageSerial) {
          if (m_balanceAccess != nullptr) (void)m_balanceAccess->EnableLeaveSoftwareAndBackUp();
          Messages()->hide();
          Show(kMenuPage, false);
        }
      }
      return;
    case 114:
      SCR_OwnTitlePresenter_C::handleBalanceEvent(event);
      return;
    default:
      return;
  }
}

// ---------------------------------------------------------------- page 384

SCR_SoftwareUpdateCheckPresenter_C::SCR_SoftwareUpdateCheckPresenter_C(int page)
    : SCR_SoftwareUpdateStepPresenter_C(page, 3) {}

void SCR_SoftwareUpdateCheckPresenter_C::setContentTitle() { showContentTitle(tr("Software update – Check")); }

void SCR_SoftwareUpdateCheckPresenter_C::setActionBar() {
  actionBar(QML_ActionBarTop_E_BlueXButton, QML_ActionBarCenter_E_OneTextOneIconCenter, 3,
            QML_ActionBarBottom_E_GreenNext, true);
}

// Returns the arrow icon for a difference, or an empty string when the versions give no direction.
// It also has a side effect: a difference in any module, up or down, clears the main-system-only
// flag, so calling it merely to get an icon changes how the installation ends.
QString SCR_SoftwareUpdateCheckPresenter_C::versionCheck(const std::string& installed, const std::string& offered,
                                                         CheckTarget_E target) {
  const SCR_VersionDirection_E direction = SCR_CompareVersions(installed, offered);
  if (direction == SCR_VersionDirection_E::kNone) return {};
  if (target != kMainSystem) Maintenance()->set_IsSoftwareMainSystemOnly(false);
  return Icon(direction == SCR_VersionDirection_E::kUp ? "upgrade_modifier_header_bright"
                                                       : "downgrade_modifier_header_bright");
}

// Fills three lists that go together by position: names, versions in the bundle, and arrow icons.
// The versionCheck() calls made on the way also settle whether the modules take part in the
// update.
void SCR_SoftwareUpdateCheckPresenter_C::setupScreen() {
  SCR_OwnTitlePresenter_C::setupScreen();
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "-- Software checked package name: [%s]",
                    Maintenance()->selectedInstallPackageName().toStdString());
  QStringList names;
  QStringList versions;
  QStringList icons;
  std::string system;
  if (m_balanceAccess == nullptr || !m_balanceAccess->getVersionAPPFromBundle(system)) system.clear();
  names << tr("System");
  versions << OrNotAvailable(system);
  // The installed side comes from SCR_BuildVersion() here, not from the setting access that pages
  // 382 and 386 ask.
  icons << versionCheck(std::string(SCR_BuildVersion()), system, kMainSystem);
  std::string weighing;
  std::string leveling;
  std::string cooling;
  // One call fills the versions of all three modules. Its result is not tested; strings it leaves
  // untouched stay empty and are shown empty.
  if (m_balanceAccess != nullptr) (void)m_balanceAccess->getVersionSubFromBundle(weighing, leveling, cooling);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "weighing module version <%s>", weighing);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "levelling module version <%s>", leveling);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "cooling module version <%s>", cooling);
  // An installed version that could not be read is compared as three dashes, so the comparison
  // gets a text and not an empty string.
  const auto installedOrDashes = [](std::string text) { return text.empty() ? std::string("---") : text; };
  names << tr("Digital load cell");
  versions << Text(weighing);
  icons << versionCheck(installedOrDashes(loadCellVersion()), weighing, kLoadCell);
  names << tr("Leveling module");
  versions << Text(leveling);
  icons << versionCheck(installedOrDashes(levelingVersion()), leveling, kLeveling);
  auto& port = SCR_SoftwareUpdatePort();
  if (port.fiveDecimals()) {
    std::string installed;
    names << tr("Cooling Module");
    versions << Text(cooling);
    // If the installed cooling version cannot be read there is no comparison, so the row has no
    // arrow and the main-system-only flag stays as it is. The load cell and the leveling module
    // are compared with dashes in that case.
    icons << (port.coolingVersion(installed) ? versionCheck(installed, cooling, kCooling) : QString());
  }
  SetLists({QVariant(names), QVariant(versions), QVariant(icons)},
           &SCR_MaintenanceDataHandler::set_canInstallSoftwareInfo);
}

void SCR_SoftwareUpdateCheckPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  switch (key) {
    case QML_KeyEvent_E_Regular_Confirm:
    case QML_KeyEvent_E_Green_Next: {
      // Clears what an earlier update left behind. On page 385 a system state other than 0 makes
      // Update do nothing, and a completion flag still set would turn the first Confirm into a
      // jump to page 387.
      auto* maintenance = Maintenance();
      maintenance->set_subSysUpdateState(0);
      maintenance->set_systemUpdateState(0);
      maintenance->set_migrationDataState(0);
      maintenance->set_IsSoftwareUpdateInstallationCompeleted(false);
      maintenance->set_IsSoftwareMainSystemCompeleted(false);
      // The installation page is not opened from here; the warning comes first. The argument is
      // true for this use and false when page 385 shows the same warning again.
      Messages()->showSoftwareUpdateInstallWarningMessageScreen(true);
      return;
    }
    case QML_KeyEvent_E_Regular_PageBackward:
      Show(kSelectPage, false);
      return;
    case QML_KeyEvent_E_Regular_Cancel:
      leaveTo(kMenuPage, false);
      return;
    default:
      SCR_SoftwareUpdateStepPresenter_C::handleKeyEvent(key);
      return;
  }
}

// ---------------------------------------------------------------- page 385

SCR_SoftwareUpdateInstallationPresenter_C::SCR_SoftwareUpdateInstallationPresenter_C(int page)
    : SCR_OwnTitlePresenter_C(page, 4, SettingsType_E_Maintenance) {}

SCR_SoftwareUpdateInstallationPresenter_C::~SCR_SoftwareUpdateInstallationPresenter_C() {
  if (m_timer != nullptr && m_timer->isActive()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "QTimer stop function: %s",
                      "~SCR_SoftwareUpdateInstallationPresenter_C");
    m_timer->stop();
  }
  m_timer.reset();
  // Switches the automatics on again whichever way the presenter comes to its end.
  if (m_balanceAccess != nullptr) (void)m_balanceAccess->EnableLeaveSoftwareAndBackUp();
}

void SCR_SoftwareUpdateInstallationPresenter_C::SetTimeoutMsForTest(int ms) {
  g_installTimeoutMs = ms > 0 ? ms : kDefaultTimeoutMs;
}

void SCR_SoftwareUpdateInstallationPresenter_C::initializeData() {
  SCR_OwnTitlePresenter_C::initializeData();
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO,
                    "--Software update first page, disable auto sleepmode and auto trigger and auto logout.");
  if (m_balanceAccess != nullptr) (void)m_balanceAccess->DisableEnterSoftwareAndBackUp();
  Maintenance()->set_softwareUpdateInstallationWarningItem(tr("Do not remove the USB storage device..."));
  // Made once per presenter and started only when Update is pressed. A second showing keeps a
  // running timer, and a second connection, which would call timedOut() twice, is avoided.
  if (m_timer == nullptr) {
    m_timer = std::make_unique<QTimer>();
    m_timer->setSingleShot(true);
    connect(m_timer.get(), &QTimer::timeout, this, [this] { timedOut(); });
  }
}

void SCR_SoftwareUpdateInstallationPresenter_C::setContentTitle() {
  showContentTitle(tr("Software update – Installation"));
}

void SCR_SoftwareUpdateInstallationPresenter_C::setTitleBar() { showTitleBar("software_update_header_dark"); }

// True while one of the three phases is at 1. With the system at 2 and the modules at 1 the
// installation is running; with states 0 or 2 throughout it is not, be it unstarted, done or
// failed.
bool SCR_SoftwareUpdateInstallationPresenter_C::phaseRunning() const {
  const auto* maintenance = Maintenance();
  return maintenance->migrationDataState() == kStateUpdating || maintenance->systemUpdateState() == kStateUpdating ||
         maintenance->subSysUpdateState() == kStateUpdating;
}

void SCR_SoftwareUpdateInstallationPresenter_C::setupScreen() {
  m_packageName = Maintenance()->selectedInstallPackageName().toStdString();
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "-------------- Software installation package name:[%s]",
                    m_packageName);
  // Puts the phase states right first, because the action bar set up afterwards is chosen from
  // them.
  setSoftwareInstallationContentItems();
  SCR_OwnTitlePresenter_C::setupScreen();
  // Comes after the base class setup, so that the finished bar with Next replaces the usual one
  // with Update and not the other way round.
  if (Maintenance()->IsSoftwareUpdateInstallationCompeleted()) updateActionBarWhenSoftwareUpdateFinished();
}

// The phases run in the order main system, modules, data migration, so a running phase proves the
// earlier ones are over. With the migration at 1, system and modules are both set to 2; with the
// modules at 1, the system is set to 2.
void SCR_SoftwareUpdateInstallationPresenter_C::setSoftwareInstallationContentItems() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "-------------- Software installation content initial.");
  auto* maintenance = Maintenance();
  if (maintenance->subSysUpdateState() == kStateUpdating) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "-------------- Software installation content initial....");
    maintenance->set_systemUpdateState(kStateFinish);
  } else if (maintenance->migrationDataState() == kStateUpdating) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "-------------- data migration content initial....");
    maintenance->set_systemUpdateState(kStateFinish);
    maintenance->set_subSysUpdateState(kStateFinish);
  } else if (!maintenance->IsSoftwareUpdateInstallationCompeleted()) {
    // A completed main-system-only installation keeps its state when the page is shown
    // again (after the installation warning, say).
    maintenance->set_systemUpdateState(0);
  }
}

void SCR_SoftwareUpdateInstallationPresenter_C::setActionBar() {
  auto* maintenance = Maintenance();
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "-- ----------------updating: %d , %d",
                    maintenance->systemUpdateState(), maintenance->subSysUpdateState());
  // While a phase runs there is no X, no back icon and no active Update button. Otherwise all
  // three are offered.
  const bool running = phaseRunning();
  auto* data = Data();
  data->SetActionBarTopTypeChanged(running ? 0 : QML_ActionBarTop_E_BlueXButton);
  data->SetActionBarCenterTypeChanged(running ? QML_ActionBarCenter_E_OneTextCenter
                                              : QML_ActionBarCenter_E_OneTextOneIconCenter);
  data->setActionBarCenterTopNumber(4);
  data->setActionBarCenterTopTotalNum(kSteps);
  data->SetActionBarBottomColorChanged(QML_ActionBarBottomColor_E_GreenButton);
  data->SetActionBarBottomTypeChanged(QML_ActionBarBottom_E_GreenUpdate);
  data->set_saveButtonActive(!running);
}

// Shows at once what setActionBar() would choose for a running phase. Step number and colour are
// left as that method set them.
void SCR_SoftwareUpdateInstallationPresenter_C::updateActionBarWhenInstallating() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "-------------- Software installation updating set action bar.");
  auto* data = Data();
  data->SetActionBarTopTypeChanged(0);
  data->SetActionBarCenterTypeChanged(QML_ActionBarCenter_E_OneTextCenter);
  data->SetActionBarBottomTypeChanged(QML_ActionBarBottom_E_GreenUpdate);
  data->set_saveButtonActive(false);
}

// Besides changing the bar this stops the installation timer. mainSystemDone() has no stop of its
// own and relies on this one when the page stays open; otherwise a finished installation could
// still be reported as timed out.
void SCR_SoftwareUpdateInstallationPresenter_C::updateActionBarWhenSoftwareUpdateFinished() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "-------------- Software installation finished update action bar.");
  auto* data = Data();
  data->SetActionBarTopTypeChanged(0);
  data->SetActionBarCenterTypeChanged(QML_ActionBarCenter_E_OneTextCenter);
  data->SetActionBarBottomColorChanged(QML_ActionBarBottomColor_E_GreenButton);
  data->SetActionBarBottomTypeChanged(QML_ActionBarBottom_E_GreenNext);
  data->set_saveButtonActive(true);
  if (m_timer != nullptr && m_timer->isActive()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "QTimer stopfunction: %s",
                      "updateActionBarWhenSoftwareUpdateFinished");
    m_timer->stop();
  }
}

// Called after the modules and after the migration, but judged by the module state alone. With
// that at 2 the installation counts as complete and Next appears; with any other value the flag is
// cleared and the bar stays.
void SCR_SoftwareUpdateInstallationPresenter_C::setSoftwareInstallationCompeletedContentItems() {
  auto* maintenance = Maintenance();
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "----------------subSysUpdateState = %d",
                    maintenance->subSysUpdateState());
  if (maintenance->subSysUpdateState() == kStateFinish) {
    updateActionBarWhenSoftwareUpdateFinished();
    maintenance->set_IsSoftwareUpdateInstallationCompeleted(true);
  } else {
    maintenance->set_IsSoftwareUpdateInstallationCompeleted(false);
  }
}

void SCR_SoftwareUpdateInstallationPresenter_C::contentItemClicked(int tab, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    item);
  // Item 0 opens the installation warning again; other items do nothing.
  if (item == 0) Messages()->showSoftwareUpdateInstallWarningMessageScreen(false);
}

void SCR_SoftwareUpdateInstallationPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  // mainSystemDone() leaves the system state at 1, so phaseRunning() is still true after a
  // completed main-system-only installation. The two completion flags in the test below are what
  // lets Next through then.
  auto* maintenance = Maintenance();
  // A running phase offers no key: the bar is off, and a key that still comes is refused.
  if (phaseRunning() && !maintenance->IsSoftwareUpdateInstallationCompeleted() &&
      !maintenance->IsSoftwareMainSystemCompeleted()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "func: %s, key %d refused while installing", "handleKeyEvent",
                      static_cast<int>(key));
    return;
  }
  switch (key) {
    case QML_KeyEvent_E_Regular_Confirm:
    case QML_KeyEvent_E_Green_Next:
      // The same key has two meanings: after completion it opens the finish page, before that it
      // starts the installation. Main system done is enough when no module differed.
      if ((maintenance->IsSoftwareMainSystemCompeleted() && maintenance->IsSoftwareMainSystemOnly()) ||
          maintenance->IsSoftwareUpdateInstallationCompeleted()) {
        Show(kFinishPage, true);
        return;
      }
      if (maintenance->systemUpdateState() != 0) return;  // a failed phase is not started again here
      // Set before the installation is started, because handleBalanceEvent() drops a main system
      // result unless this state is 1. It also turns a second press away.
      maintenance->set_systemUpdateState(kStateUpdating);
      // A new run starts with a clean mark, so its result is not treated as a late one of the run
      // before.
      m_gaveUp = false;
      updateActionBarWhenInstallating();
      if (m_balanceAccess != nullptr) (void)m_balanceAccess->startUpgradeDowngradeProcess(m_packageName);
      if (m_timer != nullptr) {
        // Runs even when there is no balance access to start anything; the time-out then reports
        // the failure.
        m_timer->start(g_installTimeoutMs.load());
        SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "QTimer startfunction: %s", "handleKeyEvent");
      }
      return;
    case QML_KeyEvent_E_Regular_PageBackward:
    case QML_KeyEvent_E_Regular_Cancel:
      // Also here, not only when the presenter goes: a page kept on the screen stack
      // would leave the automatics off.
      if (m_balanceAccess != nullptr) (void)m_balanceAccess->EnableLeaveSoftwareAndBackUp();
      Show(key == QML_KeyEvent_E_Regular_Cancel ? kMenuPage : kCheckPage, false);
      return;
    case QML_KeyEvent_E_Home:
      handleHomeKey();
      return;
    default:
      SCR_OwnTitlePresenter_C::handleKeyEvent(key);
      return;
  }
}

void SCR_SoftwareUpdateInstallationPresenter_C::handleHomeKey() {
  // Home works only before the installation has been started. From then on, also after a failure,
  // the state is no longer 0 and the key does nothing.
  if (Maintenance()->systemUpdateState() != 0) return;
  SCR_OwnTitlePresenter_C::handleHomeKey();
}

void SCR_SoftwareUpdateInstallationPresenter_C::restart() {
  if (m_balanceAccess != nullptr) (void)m_balanceAccess->restartBalance(false);  // ends the program
}

void SCR_SoftwareUpdateInstallationPresenter_C::mainSystemDone() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "----------software upgarde main system ok------");
  // Comes first, because restart() can end the program further down. The cached QML belongs to the
  // software that has just been replaced.
  SCR_SoftwareUpdatePort().deleteQmlCache();
  auto* maintenance = Maintenance();
  // At least one module differs, so the update is not over: the program restarts here, and the
  // completion flags stay unset.
  if (!maintenance->IsSoftwareMainSystemOnly()) {
    restart();
    return;
  }
  // Only the main system was due, so the installation is complete and Next leads to page 387. In
  // operating mode 1 the program restarts at once instead of waiting for the user.
  maintenance->set_IsSoftwareMainSystemCompeleted(true);
  updateActionBarWhenSoftwareUpdateFinished();
  maintenance->set_IsSoftwareUpdateInstallationCompeleted(true);
  if (SCR_SoftwareUpdatePort().operatingMode() == 1) restart();
}

void SCR_SoftwareUpdateInstallationPresenter_C::mainSystemFailed() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "----------software upgarde main system fail------");
  // Stopped first, or the time-out could report the same failure a second time.
  if (m_timer != nullptr) m_timer->stop();
  Maintenance()->set_systemUpdateState(kStateFinish);
  Messages()->showSoftwAreUpdateMainSystemFail();
}

// Gives up waiting, not the installation, which is not cancelled here. m_gaveUp remembers that its
// true result may still arrive, and lateMainSystemResult() then corrects what the user was told.
void SCR_SoftwareUpdateInstallationPresenter_C::timedOut() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "----------software upgarde main system time out------");
  m_gaveUp = true;
  Maintenance()->set_systemUpdateState(kStateFinish);
  Messages()->showSoftwAreUpdateMainSystemFail();
}

void SCR_SoftwareUpdateInstallationPresenter_C::lateMainSystemResult(BalanceEvent_E event) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN,
                    "----------software upgarde main system event %d after the time out------",
                    static_cast<int>(event));
  // One late result is accepted per time-out. A second one finds the mark cleared and goes through
  // the normal state test.
  m_gaveUp = false;
  if (event == kMainSystemFailed) {
    // The failure the time-out told stands; only its message is not raised twice.
    Maintenance()->set_systemUpdateState(kStateFinish);
    // The time-out has raised this very message. It is shown again only if the user has closed it
    // or another message has taken its place.
    if (!Messages()->isVisible() || Messages()->getMsgScreenSerialNumber() != kMainSystemFailSerial)
      Messages()->showSoftwAreUpdateMainSystemFail();
    return;
  }
  // The bundle was installed after all: the failure shown is no longer true.
  if (Messages()->isVisible() && Messages()->getMsgScreenSerialNumber() == kMainSystemFailSerial) Messages()->hide();
  // Puts the state back to what a success in time would find, so mainSystemDone() runs under the
  // same conditions.
  Maintenance()->set_systemUpdateState(kStateUpdating);
  mainSystemDone();
}

void SCR_SoftwareUpdateInstallationPresenter_C::handleBalanceEvent(BalanceEvent_E event) {
  auto* maintenance = Maintenance();
  auto& port = SCR_SoftwareUpdatePort();
  switch (event) {
    case kMainSystemDone:
    case kMainSystemFailed:
      // Must be tested before the state: timedOut() has set that to 2, so the test below would
      // throw the late result away.
      if (m_gaveUp) {
        // Still this page's installation: told as the event says, however late.
        lateMainSystemResult(event);
        return;
      }
      if (maintenance->systemUpdateState() != kStateUpdating) return;  // no installation of this page's
      if (event == kMainSystemDone)
        mainSystemDone();
      else
        mainSystemFailed();
      return;
    // A first module failure. The event number is passed on, so the message can tell which of the
    // three modules it was. The numbers 620, 624 and 628 further down report a repeated failure
    // and get a message of their own.
    case 619:
    case 623:
    case 627:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "----------software update subsys model fail-------");
      maintenance->set_subSysUpdateState(kStateFinish);
      Messages()->showSoftwareUpdateSubSystemFail(event);
      return;
    case 620:
    case 624:
    case 628:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "----------software update subsys model fail again-------");
      maintenance->set_subSysUpdateState(kStateFinish);
      Messages()->showSoftwareUpdateSubSystemFailAgain(event);
      return;
    case kSubsystemsDone:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "----------software update subsys model ok------");
      // Operating mode 1 and a pending data migration both need a restart, so the completion is
      // not shown here. In the remaining case the modules are marked as over and the page offers
      // Next.
      if (port.operatingMode() == 1 || port.needDataMigration()) {
        restart();
        return;
      }
      maintenance->set_subSysUpdateState(kStateFinish);
      setSoftwareInstallationCompeletedContentItems();
      return;
    case kMigrationDone:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "----------software update data migration model ok------");
      if (port.operatingMode() == 1) {
        restart();
        return;
      }
      // Marked as over before the completion test, which looks at the module state and shows Next
      // if that is 2.
      maintenance->set_migrationDataState(kStateFinish);
      setSoftwareInstallationCompeletedContentItems();
      return;
    case kMigrationFailed:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "----------software update data migration fail-------");
      maintenance->set_migrationDataState(kStateFinish);
      Messages()->showSoftwAreUpdateDataMigrationFail();
      return;
    case kRestoreFailed:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "----------software update restore fail-------");
      // A failed restore closes the module phase, not the migration, so the action bar no longer
      // counts it as running.
      maintenance->set_subSysUpdateState(kStateFinish);
      Messages()->showSoftwareUpdateRestoreFail();
      return;
    case kUsbListChanged:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "------Check U disk plug out------");
      // Once the main system is completed the stick is no longer needed, so pulling it brings no
      // warning. Before that, the event is ignored if a stick is still there.
      if (maintenance->IsSoftwareMainSystemCompeleted() ||
          (m_settingAccess != nullptr && m_settingAccess->isExistUSBStorage()))
        return;
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "USB_Storage remove!");
      Messages()->showSoftwareUpdateNoStorageDeviceWaning();
      return;
    case kStickAdded:
      if (Messages()->isVisible()) {
        const int serial = Messages()->getMsgScreenSerialNumber();
        if (serial == kUsbWarningSerial || serial == kNoStorageSerial) {
          Messages()->hide();
          Show(kMenuPage, false);
        }
      }
      return;
    default:
      return;  // 617, 618, 621, 622, 625, 626 and the rest
  }
}

// ---------------------------------------------------------------- page 387

SCR_SoftwareUpdateFinishPresenter_C::SCR_SoftwareUpdateFinishPresenter_C(int page)
    : SCR_OwnTitlePresenter_C(page, 5, SettingsType_E_Maintenance) {}

void SCR_SoftwareUpdateFinishPresenter_C::initializeData() {
  SCR_OwnTitlePresenter_C::initializeData();
  // The automatics stay off on the last page too, until finish() switches them on.
  if (m_balanceAccess != nullptr) (void)m_balanceAccess->DisableEnterSoftwareAndBackUp();
}

void SCR_SoftwareUpdateFinishPresenter_C::setContentTitle() { showContentTitle(tr("Software update – Finish")); }

void SCR_SoftwareUpdateFinishPresenter_C::setTitleBar() { showTitleBar("software_update_header_dark"); }

void SCR_SoftwareUpdateFinishPresenter_C::setActionBar() {
  auto* data = Data();
  data->SetActionBarTopTypeChanged(0);
  data->SetActionBarCenterTypeChanged(QML_ActionBarCenter_E_OneTextCenter);
  data->setActionBarCenterTopNumber(5);
  data->setActionBarCenterTopTotalNum(kSteps);
  data->SetActionBarBottomColorChanged(QML_ActionBarBottomColor_E_GreenButton);
  data->SetActionBarBottomTypeChanged(QML_ActionBarBottom_E_GreenFinish);
  data->set_saveButtonActive(true);
}

// Shows the result in one of two ways, depending on whether the program has been restarted since
// the installation.
void SCR_SoftwareUpdateFinishPresenter_C::setupScreen() {
  SCR_OwnTitlePresenter_C::setupScreen();
  QStringList names;
  QStringList versions;
  auto& port = SCR_SoftwareUpdatePort();
  // The flag is set when the main system alone was updated, and in that case the old program may
  // still be running. The new version is therefore taken from the bundle, and the unchanged
  // modules are not listed.
  if (Maintenance()->IsSoftwareMainSystemCompeleted()) {
    std::string bundle;
    if (m_balanceAccess == nullptr || !m_balanceAccess->getVersionAPPFromBundle(bundle)) bundle.clear();
    names << tr("System");
    versions << OrNotAvailable(bundle);
  } else {
    bool read = false;
    // Here the new software is already running, so its own version is the right one. The load cell
    // and leveling versions come from the file through the port, not from the setting access as on
    // page 382.
    const std::string system = BuildVersion(m_settingAccess, read);
    std::string loadCell;
    std::string leveling;
    if (!port.loadCellVersionFromFile(loadCell)) loadCell.clear();
    if (!port.levelingVersionFromFile(leveling)) leveling.clear();
    names << tr("System") << tr("Digital load cell") << tr("Leveling module");
    versions << OrNotAvailable(system) << OrNotAvailable(loadCell) << OrNotAvailable(leveling);
    if (port.fiveDecimals()) {
      std::string cooling;
      if (!port.coolingVersion(cooling)) cooling.clear();
      names << tr("Cooling module");
      versions << OrNotAvailable(cooling);
    }
  }
  // Page 384 stores three lists in the same place, with the arrow icons as the third. This page
  // stores two, so a reader must not count on the icons.
  Maintenance()->set_canInstallSoftwareInfo({QVariant(names), QVariant(versions)});
}

void SCR_SoftwareUpdateFinishPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  if (key == QML_KeyEvent_E_Regular_Confirm || key == QML_KeyEvent_E_GreenFinish) {
    finish();
    return;
  }
  // Home is swallowed, so the update can be left through Finish only as far as this page's own
  // keys go, and finish() is not skipped.
  if (key == QML_KeyEvent_E_Home) return;
  SCR_OwnTitlePresenter_C::handleKeyEvent(key);
}

// Ends the update in one of two ways, by the direction page 386 stored: an upgrade restarts the
// program and keeps the data, a downgrade clears the activity history and resets the balance.
// Without balance access only the QML cache is deleted.
void SCR_SoftwareUpdateFinishPresenter_C::finish() {
  SCR_SoftwareUpdatePort().deleteQmlCache();
  if (m_balanceAccess == nullptr) return;
  (void)m_balanceAccess->EnableLeaveSoftwareAndBackUp();
  (void)m_balanceAccess->EULAReset();  // logged there
  auto* maintenance = Maintenance();
  if (UpdateDirection(m_settingAccess) == 1) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN,
                      "Software update upgrade and will migrate configuration and hsitroy log.");
    // A second press while the program is ending must not ask for another restart.
    if (maintenance->softwareUpdateFinishClicked()) return;
    maintenance->set_softwareUpdateFinishClicked(true);
    (void)m_balanceAccess->restartBalance(false);
    return;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN,
                    "Software update downgrade and will clear configuration and history log.");
  // A failed clearing is logged and does not hold up the reset that follows.
  if (!m_balanceAccess->ClearHistory(BalanceBusiness::CFG_HISTORY_ACTIVITY))
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "Clear history fail.");
  if (maintenance->softwareUpdateFinishClicked()) return;
  maintenance->set_softwareUpdateFinishClicked(true);
  // If the reset is refused the mark is taken back, so that pressing Finish again can try once
  // more. Left set, it would block every further attempt.
  if (!m_balanceAccess->ResetBalance()) maintenance->set_softwareUpdateFinishClicked(false);
}

}  // namespace HMI
