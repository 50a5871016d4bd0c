#include "screens/settingscreens/maintenance/SCR_ImportPresenters.h"

#include <QCoreApplication>
#include <QTimer>
#include <chrono>
#include <thread>

#include "balance/importexport/EXP_ImportExport.h"
#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "common/GUI_ScreenUtility.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/maintenance/SCR_ImportExportPresenters.h"
#include "screens/settingscreens/maintenance/SCR_MaintenanceDataHandler.h"
#include "screens/settingscreens/maintenance/SCR_MaintenanceStorage.h"
#include "screens/settingscreens/maintenance/SCR_RestoreFolderList.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_MaintenanceSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc = "./source/gui-design/src/screens/settingscreens/maintenance/SCR_ImportPresenters.cpp";
using namespace BalanceBusiness;
using BalanceInterface::BalanceEvent_E;
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

constexpr int kMenuPage = 362;
constexpr int kImportExportPage = 372;
constexpr int kStoragePage = 376;
constexpr int kFilePage = 377;
constexpr int kVerifyPage = 502;
constexpr int kGroupsPage = 378;
constexpr int kImportDonePage = 380;
constexpr int kFileServerImportTexts = 2;

constexpr BalanceEvent_E kImporting = 91;
constexpr BalanceEvent_E kUpdating = 92;
constexpr BalanceEvent_E kImported = 94;
constexpr BalanceEvent_E kFailed = 102;
constexpr BalanceEvent_E kUnreadable = 103;
constexpr BalanceEvent_E kShareNotFound = 105;
constexpr BalanceEvent_E kShareNotAccessible = 106;
constexpr BalanceEvent_E kShareWriteFailed = 107;

std::atomic<int> g_importTimeoutMs{SCR_ImportingDataSettingPresenter_C::kDefaultTimeoutMs};

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
SCR_MaintenanceDataHandler* Maintenance() { return SCR_MaintenanceDataHandler::Instance(); }
SCR_MessagePresenter_C* Messages() { return SCR_MessagePresenter_C::Instance(); }
void Show(int page, bool keep) { GUI_ScreenManager_C::Instance()->showScreen(page, keep); }

bool ShareEvent(BalanceEvent_E event) {
  return event == kShareNotFound || event == kShareNotAccessible || event == kShareWriteFailed;
}

void BackIcon() {
  Data()->set_ActionBarOneCenterIconSource(
      GUI_ScreenManager_C::getIconImagePath(QStringLiteral("back_action_center_1")));
  Data()->set_ActionBarOneCenterIconState(0);
}

void ActionBar(int top, int center, int color, int bottom, bool save) {
  auto* data = Data();
  data->SetActionBarTopTypeChanged(top);
  data->SetActionBarCenterTypeChanged(center);
  data->SetActionBarBottomColorChanged(color);
  data->SetActionBarBottomTypeChanged(bottom);
  data->set_saveButtonActive(save);
}

}  // namespace

// ---------------------------------------------------------------- page 376

SCR_ImportDataSelectStoragePresenter_C::SCR_ImportDataSelectStoragePresenter_C(int page)
    : SCR_StorageChoicePresenter_C(page) {}

SCR_ImportDataSelectStoragePresenter_C::~SCR_ImportDataSelectStoragePresenter_C() {
  SCR_LeaveSoftwareAndBackupOffThePaths();
}

void SCR_ImportDataSelectStoragePresenter_C::initializeData() {
  SCR_OwnTitlePresenter_C::initializeData();
  auto* maintenance = SCR_MaintenanceSnapshotOf(m_pCurrentSnapshot, "initializeData");
  if (maintenance == nullptr) return;
  m_storage = maintenance->getImportExportStorage();
  m_fileShare = m_settingAccess != nullptr && SCR_FileShareEnabled(*m_settingAccess);
}

void SCR_ImportDataSelectStoragePresenter_C::setContentTitle() { showContentTitle(tr("Import data and settings")); }

void SCR_ImportDataSelectStoragePresenter_C::setTitleBar() { showTitleBar("import_header_dark"); }

void SCR_ImportDataSelectStoragePresenter_C::setActionBar() {
  Data()->set_ActionBarOneCenterIconSource(
      GUI_ScreenManager_C::getIconImagePath(QStringLiteral("back_action_center_1")));
  Data()->set_ActionBarOneCenterIconState(State_AE);
  ActionBar(QML_ActionBarTop_E_BlueXButton, QML_ActionBarCenter_E_OneIconCenter, QML_ActionBarBottomColor_E_GreenButton,
            QML_ActionBarBottom_E_GreenNext, true);
}

void SCR_ImportDataSelectStoragePresenter_C::createGenericContentItems(QObject* container) {
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "container is null, function: %s", "createGenericContentItems");
    return;
  }
  createStorageRows(container, tr("USB storage"), tr("File server"));
  saveInSnapshot();
}

void SCR_ImportDataSelectStoragePresenter_C::saveInSnapshot() {
  if (auto* maintenance = SCR_MaintenanceSnapshotOf(m_pCurrentSnapshot, "saveInSnapshot"))
    maintenance->setImportExportStorage(m_storage);
}

void SCR_ImportDataSelectStoragePresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  const bool stick = m_settingAccess != nullptr && m_settingAccess->isExistUSBStorage();
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d, usbStorage: %d", "handleKeyEvent",
                    static_cast<int>(key), stick ? 1 : 0);
  switch (key) {
    case QML_KeyEvent_E_Regular_Cancel:
      SCR_LeaveSoftwareAndBackup(m_balanceAccess);
      Show(kMenuPage, true);
      return;
    case QML_KeyEvent_E_Home:
      SCR_LeaveSoftwareAndBackup(m_balanceAccess);
      break;
    case QML_KeyEvent_E_ActionBarCenter1:
      Show(kImportExportPage, false);
      return;
    case QML_KeyEvent_E_Green_Next:  // what the Next button sends
    case QML_KeyEvent_E_Regular_Confirm:
      Maintenance()->setStorageType(m_storage);
      if (m_storage == CFG_STORAGE_USB) {
        if (stick)
          Show(kFilePage, false);
        else
          Messages()->showNoStorageSeviceFoundMessageScreen(1);
      } else if (m_storage == CFG_STORAGE_FILE_SHARE) {
        Show(kVerifyPage, false);
      } else {
        SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "unknow m_storageType: %d", static_cast<int>(m_storage));
      }
      return;
    default:
      break;
  }
  SCR_OwnTitlePresenter_C::handleKeyEvent(key);
}

// ---------------------------------------------------------------- page 502

SCR_ImportDataSelectStorage_NextBusy_Presenter_C::SCR_ImportDataSelectStorage_NextBusy_Presenter_C(int page)
    : SCR_FileShareVerifyPresenter_C(page, {kStoragePage, kFilePage, 1000, kFileServerImportTexts}) {}

SCR_ImportDataSelectStorage_NextBusy_Presenter_C::~SCR_ImportDataSelectStorage_NextBusy_Presenter_C() {
  m_closeBusyScreen = true;
  stopVerifying();
  SCR_LeaveSoftwareAndBackupOffThePaths();
}

void SCR_ImportDataSelectStorage_NextBusy_Presenter_C::initializeData() {
  startVerifying(tr("Verifying connection, please wait..."));
}

void SCR_ImportDataSelectStorage_NextBusy_Presenter_C::setupScreen() {
  SCR_ShowMaintenanceBusyTitles("import_header_dark", tr("Import data and settings"));
  ActionBar(0, 0, QML_ActionBarBottomColor_E_BlueButton, QML_ActionBarBottom_E_BlueCancel, true);
}

// ---------------------------------------------------------------- page 377

SCR_ImportFileSelectionPresenter_C::SCR_ImportFileSelectionPresenter_C(int page) : SCR_StorageListPresenter_C(page) {
  Maintenance()->setImportExportFileName("");
}

SCR_ImportFileSelectionPresenter_C::~SCR_ImportFileSelectionPresenter_C() { SCR_LeaveSoftwareAndBackupOffThePaths(); }

void SCR_ImportFileSelectionPresenter_C::initializeData() {
  SCR_OwnTitlePresenter_C::initializeData();
  if (auto* maintenance = SCR_MaintenanceSnapshotOf(m_pCurrentSnapshot, "initializeData"))
    m_storage = maintenance->getImportExportStorage();
}

std::vector<std::string> SCR_ImportFileSelectionPresenter_C::readFiles() {
  std::vector<std::string> names;
  if (m_settingAccess == nullptr) return names;
  (void)m_settingAccess->getImportFileName(m_storage, names);  // an empty list tells
  // Outside input: one plain path component ending in ".vke", and what the 8-bit index reaches.
  SCR_ImportFileList(names, kMostFiles);
  return names;
}

void SCR_ImportFileSelectionPresenter_C::setupScreen() {
  m_names.clear();
  m_selectedName.clear();
  m_selectedIndex = 0;
  if (auto* maintenance = SCR_MaintenanceSnapshotOf(m_pCurrentSnapshot, "setupScreen")) {
    m_storage = maintenance->getImportExportStorage();
    m_names = readFiles();
  }
  if (m_names.empty())
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "is empty!");
  else
    takeRememberedChoice();
  SCR_OwnTitlePresenter_C::setupScreen();
}

void SCR_ImportFileSelectionPresenter_C::setContentTitle() { showContentTitle(tr("Import data and settings")); }

void SCR_ImportFileSelectionPresenter_C::setTitleBar() { showTitleBar("import_header_dark"); }

void SCR_ImportFileSelectionPresenter_C::setActionBar() { showListActionBar(QML_ActionBarBottom_E_GreenNext); }

void SCR_ImportFileSelectionPresenter_C::createGenericContentItems(QObject* container) {
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "container is null, function: %s", "createGenericContentItems");
    return;
  }
  removeAllItems(container);
  createStorageSection(container, 0);
  if (m_names.empty()) {
    createPureTitleTextItem(container, tr("No import files available."));
    createPureTitleTextItem(container, QString());
    createMultiLinePureTextItem(container, tr("Please check storage and file location."), 1);
    createMultiLinePureTextItem(container, QStringLiteral("(\\QUORBEL PRALDE\\Export)"), 1);
    return;
  }
  createNameRows(container, tr("Available import files"));
}

void SCR_ImportFileSelectionPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  switch (key) {
    case QML_KeyEvent_E_Green_Next:  // what the Next button sends
    case QML_KeyEvent_E_Regular_Confirm:
      next();
      return;
    case QML_KeyEvent_E_ActionBarCenter1:
      Show(kStoragePage, false);
      return;
    case QML_KeyEvent_E_Regular_Cancel:
      SCR_LeaveSoftwareAndBackup(m_balanceAccess);
      Show(kMenuPage, true);
      return;
    case QML_KeyEvent_E_Home:
      SCR_LeaveSoftwareAndBackup(m_balanceAccess);
      break;
    default:
      break;
  }
  SCR_OwnTitlePresenter_C::handleKeyEvent(key);
}

void SCR_ImportFileSelectionPresenter_C::next() {
  if (m_settingAccess == nullptr) return;
  if (m_storage == CFG_STORAGE_USB) {
    if (!m_settingAccess->isExistUSBStorage()) {
      Messages()->showNoStorageSeviceFoundMessageScreen(1);
      return;
    }
  } else if (m_storage != CFG_STORAGE_FILE_SHARE) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "unknow m_storageType: %d", static_cast<int>(m_storage));
    return;
  }
  if (m_selectedName.empty()) {
    Messages()->showImportFileCannotReadMessageScreen();
    return;
  }
  const std::vector<std::string> now = readFiles();
  if (now.empty()) {
    Messages()->showImportFileCannotReadMessageScreen();
    return;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "getSortedFileName successful");
  // The list may have changed since it was shown: the chosen file must still be there.
  if (m_selectedIndex >= now.size() || now[m_selectedIndex] != m_selectedName) {
    Messages()->showImportGenericProblemMessageScreen();
    return;
  }
  Maintenance()->setImportExportFileName(m_selectedName);
  CFG_ImportExportSettingsFileInfo_ST info{};  // a failed request reads as unreadable
  (void)m_settingAccess->getImportFileInfo(m_storage, m_selectedName, info);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "getImportFileInfo successful");
  if (!info.isReadable) {
    Messages()->showImportFileCannotReadMessageScreen();
    return;
  }
  if (!info.isSuited) {
    Messages()->showImportFileNotSuitedMessageScreen();
    return;
  }
  if (info.isSameSoftwareVersion && info.isSameBalance) {
    Show(kGroupsPage, false);
    return;
  }
  const int difference = !info.isSameSoftwareVersion ? (info.isSameBalance ? 2 : 3) : 1;
  const int groups = (info.hasApplicationSettings ? 1 : 0) + (info.hasQualitySettings ? 2 : 0);
  Messages()->showImportFilePartiallySuitedMessageScreen(difference, groups);
}

// ---------------------------------------------------------------- page 378

SCR_ImportDataSettingTypePresenter_C::SCR_ImportDataSettingTypePresenter_C(int page)
    : SCR_OwnTitlePresenter_C(page, 2, SettingsType_E_Maintenance) {
  setLowestLevel(true);
}

SCR_ImportDataSettingTypePresenter_C::~SCR_ImportDataSettingTypePresenter_C() {
  SCR_LeaveSoftwareAndBackupOffThePaths();
}

void SCR_ImportDataSettingTypePresenter_C::initializeData() {
  SCR_OwnTitlePresenter_C::initializeData();
  if (auto* maintenance = SCR_MaintenanceSnapshotOf(m_pCurrentSnapshot, "initializeData"))
    m_storage = maintenance->getImportExportStorage();
}

bool SCR_ImportDataSettingTypePresenter_C::offered(int group) const {
  return group >= 0 && group < 4 && m_held[static_cast<size_t>(group)] && SCR_MayTakeSettingGroup(group);
}

void SCR_ImportDataSettingTypePresenter_C::setupScreen() {
  if (auto* maintenance = SCR_MaintenanceSnapshotOf(m_pCurrentSnapshot, "setupScreen"))
    m_storage = maintenance->getImportExportStorage();
  m_shownName = Maintenance()->getImportExportFileName();
  m_compareName = m_shownName;
  CFG_ImportExportDataSettingsType_ST held{};  // a failed request offers nothing
  if (m_settingAccess != nullptr && !m_shownName.empty())
    (void)m_settingAccess->getImportDataInfo(m_storage, m_shownName, held);
  m_held = {held.hasBalanceSettings, held.hasUserManagementSettings, held.hasApplicationSettings,
            held.hasQualitySettings};
  // Every group the file holds and the user may take starts selected.
  for (int group = 0; group < 4; ++group) m_selected[static_cast<size_t>(group)] = offered(group);
  saveInSnapshot();
  SCR_OwnTitlePresenter_C::setupScreen();
}

void SCR_ImportDataSettingTypePresenter_C::setContentTitle() { showContentTitle(tr("Import data and settings")); }

void SCR_ImportDataSettingTypePresenter_C::setTitleBar() { showTitleBar("import_header_dark"); }

void SCR_ImportDataSettingTypePresenter_C::setActionBar() {
  BackIcon();
  ActionBar(QML_ActionBarTop_E_BlueXButton, QML_ActionBarCenter_E_OneIconCenter, QML_ActionBarBottomColor_E_GreenButton,
            QML_ActionBarBottom_E_GreenImport, checkCurrentValueValid());
}

void SCR_ImportDataSettingTypePresenter_C::createGenericContentItems(QObject* container) {
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "container is null, function: %s", "createGenericContentItems");
    return;
  }
  removeAllItems(container);
  createContentTitleSectionItem(container, 0, QString::fromStdString(m_shownName), QString(), "file_header", State_AE);
  bool any = false;
  for (int group = 0; group < 4; ++group) any = any || offered(group);
  if (!any) {
    Data()->set_saveButtonActive(false);
    createPureTitleTextItem(container, tr("No import selection available."));
    return;
  }
  createContentTitleSectionItem(container, 1, tr("Import selection"), QString(), "", State_AE);
  for (int group = 0; group < 4; ++group) {
    if (!offered(group)) continue;
    const auto type = static_cast<CFG_BackupDataType_E>(group);
    const QByteArray icon = GUI_ScreenUtility_C::getBackupDataTypeIcon(type).toUtf8();
    createLeftIconLabelCheckboxIconNewItem(container, 2 + group, icon.constData(),
                                           GUI_ScreenUtility_C::getBackupDataTypeName(type),
                                           m_selected[static_cast<size_t>(group)], State_AE);
  }
}

void SCR_ImportDataSettingTypePresenter_C::contentItemClicked(int tabIndex, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked",
                    tabIndex, item);
  const int group = item - 2;
  // A row not shown (not in the file, or no right) cannot be ticked by its index either.
  if (!offered(group)) return;
  m_selected[static_cast<size_t>(group)] = !m_selected[static_cast<size_t>(group)];
  valueChanged();
}

void SCR_ImportDataSettingTypePresenter_C::saveInSnapshot() {
  auto* maintenance = SCR_MaintenanceSnapshotOf(m_pCurrentSnapshot, "saveInSnapshot");
  if (maintenance == nullptr) return;
  maintenance->setImportExBlcDataSelected(m_selected[0]);
  maintenance->setImportExUsrDataSelected(m_selected[1]);
  maintenance->setImportExAppDataSelected(m_selected[2]);
  maintenance->setImportExQltyDataSelected(m_selected[3]);
}

bool SCR_ImportDataSettingTypePresenter_C::checkCurrentValueValid() {
  return m_selected[0] || m_selected[1] || m_selected[2] || m_selected[3];
}

void SCR_ImportDataSettingTypePresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  switch (key) {
    case QML_KeyEvent_E_Regular_Confirm:
      import();
      return;
    case QML_KeyEvent_E_ActionBarCenter1:
      if (m_settingAccess != nullptr &&
          (m_settingAccess->isExistUSBStorage() || m_settingAccess->isAvailableFileServer()))
        Show(kFilePage, false);
      else
        Show(kMenuPage, true);
      return;
    case QML_KeyEvent_E_Regular_Cancel:
      SCR_LeaveSoftwareAndBackup(m_balanceAccess);
      Show(kMenuPage, true);
      return;
    case QML_KeyEvent_E_Home:
      SCR_LeaveSoftwareAndBackup(m_balanceAccess);
      break;
    default:
      break;
  }
  SCR_OwnTitlePresenter_C::handleKeyEvent(key);
}

void SCR_ImportDataSettingTypePresenter_C::import() {
  // The import may replace users and password hashes: the rights as they are now, not as
  // they were when the list was made.
  for (int group = 0; group < 4; ++group)
    m_selected[static_cast<size_t>(group)] = m_selected[static_cast<size_t>(group)] && offered(group);
  if (!checkCurrentValueValid()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "func: %s, no group selected, refused", "handleKeyEvent");
    saveInSnapshot();
    updateSaveButton();
    return;
  }
  saveInSnapshot();
  std::vector<std::string> names;
  if (m_settingAccess != nullptr) (void)m_settingAccess->getImportFileName(m_storage, names);  // empty tells
  SCR_ImportFileList(names, SCR_ImportFileSelectionPresenter_C::kMostFiles);
  bool listed = false;
  for (const std::string& name : names) listed = listed || (!m_compareName.empty() && name == m_compareName);
  if (!listed) {
    Messages()->showImportGenericProblemMessageScreen();
    return;
  }
  if (m_selected[1])
    Messages()->showUserManagementSelectedMessageScreen();
  else
    Messages()->showNoUserManagementSelectedMessageScreen();
}

// ---------------------------------------------------------------- page 379

SCR_ImportingDataSettingPresenter_C::SCR_ImportingDataSettingPresenter_C(int page)
    : SCR_OwnTitlePresenter_C(page, 2, SettingsType_E_Maintenance), m_worker([this] {
        if (m_settingAccess != nullptr) (void)m_settingAccess->stopVerifyFileServer();  // returns at once
      }) {
  setLowestLevel(true);
  m_timeout.setSingleShot(true);
  connect(&m_timeout, &QTimer::timeout, this, [this] { fail("no end of the import within the time-out"); });
  connect(&m_worker, &SCR_MaintenanceJob_C::finished, this,
          [this] { fail("the import ended without its final event"); });
}

SCR_ImportingDataSettingPresenter_C::~SCR_ImportingDataSettingPresenter_C() {
  m_timeout.stop();
  set_indicateImportDone(true);
  m_worker.stop();
  SCR_LeaveSoftwareAndBackupOffThePaths();
}

void SCR_ImportingDataSettingPresenter_C::SetTimeoutMsForTest(int ms) {
  g_importTimeoutMs = ms > 0 ? ms : kDefaultTimeoutMs;
}

void SCR_ImportingDataSettingPresenter_C::set_indicateImportText(const QString& text) {
  if (m_indicateImportText == text) return;
  m_indicateImportText = text;
  emit indicateImportTextChanged();
}

void SCR_ImportingDataSettingPresenter_C::set_indicateImportDone(bool done) {
  if (m_indicateImportDone == done) return;
  m_indicateImportDone = done;
  emit indicateImportDoneChanged();
}

void SCR_ImportingDataSettingPresenter_C::initializeData() {
  SCR_OwnTitlePresenter_C::initializeData();
  set_indicateImportText(tr("Preparing data, please wait..."));
  set_indicateImportDone(false);
  if (m_worker.isStarted()) return;
  auto* maintenance = SCR_MaintenanceSnapshotOf(m_pCurrentSnapshot, "initializeData");
  if (maintenance != nullptr) {
    m_job.storage = maintenance->getImportExportStorage();
    m_job.groups = {maintenance->getImportExBlcDataSelected(), maintenance->getImportExUsrDataSelected(),
                    maintenance->getImportExAppDataSelected(), maintenance->getImportExQltyDataSelected()};
  }
  // The rights once more, as the job starts: no group the user may not take is imported.
  for (int group = 0; group < 4; ++group)
    m_job.groups[static_cast<size_t>(group)] =
        m_job.groups[static_cast<size_t>(group)] && SCR_MayTakeSettingGroup(group);
  m_job.file = Maintenance()->getImportExportFileName();
  auto* settings = m_settingAccess;
  const Job_ST job = m_job;
  const bool usable = maintenance != nullptr && settings != nullptr;
  (void)m_worker.start([settings, job, usable] {  // false only when started before
    if (usable) importSettings(*settings, job);
  });
  m_timeout.start(g_importTimeoutMs.load());
}

void SCR_ImportingDataSettingPresenter_C::importSettings(BalanceInterface::UI_SettingAccess_I& settings,
                                                         const Job_ST& job) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "isBalanceSettings = %d,%d,%d,%d,%d", static_cast<int>(job.storage),
                    job.groups[0], job.groups[1], job.groups[2], job.groups[3]);
  if (job.file.empty()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "no settings file name, nothing imported");
    return;
  }
  if (job.storage == CFG_STORAGE_FILE_SHARE && !settings.verifyFileServerIsAvailable(false, true, true)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "File server verification is not available----------------");
    return;
  }
  if (job.storage == CFG_STORAGE_USB || job.storage == CFG_STORAGE_FILE_SHARE) {
    const int status = settings.importSettingsFromFile(job.storage, job.groups[0], job.groups[1], job.groups[2],
                                                       job.groups[3], job.file);
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "import_status = %d", status);
  } else if (job.storage >= 2 && job.storage <= 5) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "nothing to import from storage type: %d",
                      static_cast<int>(job.storage));
  } else {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "unknow storage_type: %d", static_cast<int>(job.storage));
  }
}

void SCR_ImportingDataSettingPresenter_C::setupScreen() {
  setTitleBar();
  setContentTitle();
  setActionBar();
}

void SCR_ImportingDataSettingPresenter_C::setContentTitle() { showContentTitle(tr("Import data and settings")); }

void SCR_ImportingDataSettingPresenter_C::setTitleBar() { showTitleBar("import_header_dark"); }

void SCR_ImportingDataSettingPresenter_C::setActionBar() { ActionBar(0, 0, 0, 0, true); }

void SCR_ImportingDataSettingPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  // No cancel: the import cannot be stopped half-way.
  if (key == QML_KeyEvent_E_Home || key == QML_KeyEvent_E_Regular_Cancel) return;
  SCR_OwnTitlePresenter_C::handleKeyEvent(key);
}

void SCR_ImportingDataSettingPresenter_C::done() {
  m_ended = true;
  m_timeout.stop();
  set_indicateImportDone(true);
}

void SCR_ImportingDataSettingPresenter_C::fail(const char* why) {
  if (m_ended) return;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "%s", why);
  done();
  Messages()->showImportGenericProblemMessageScreen();
}

void SCR_ImportingDataSettingPresenter_C::handleBalanceEvent(BalanceEvent_E event) {
  if (event != kImporting && event != kUpdating && event != kImported && event != kFailed && event != kUnreadable &&
      !ShareEvent(event)) {
    SCR_OwnTitlePresenter_C::handleBalanceEvent(event);
    return;
  }
  // An earlier job's event, still queued when this page came, or one after the end.
  if (!m_worker.accepting() || m_ended) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "event %d is not this import's", static_cast<int>(event));
    return;
  }
  switch (event) {
    case kImporting:
      set_indicateImportText(tr("Importing data, please wait..."));
      return;
    case kUpdating:
      set_indicateImportText(tr("Updating data, please wait..."));
      return;
    case kImported:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Import Done");
      done();
      Show(kImportDonePage, false);
      return;
    case kFailed:
      done();
      Messages()->showImportGenericProblemMessageScreen();
      return;
    case kUnreadable:
      done();
      Messages()->showImportFileCannotReadMessageScreen();
      return;
    default:  // 105 to 107: the job ends without importing; the busy image keeps turning
      m_ended = true;
      m_timeout.stop();
      Messages()->showFileServerVerifyProblemMessageScreen(kFileServerImportTexts);
      return;
  }
}

// ---------------------------------------------------------------- page 380

SCR_ImportConfirmationPresenter_C::SCR_ImportConfirmationPresenter_C(int page)
    : SCR_OwnTitlePresenter_C(page, 2, SettingsType_E_Maintenance) {
  setLowestLevel(true);
}

SCR_ImportConfirmationPresenter_C::~SCR_ImportConfirmationPresenter_C() { SCR_LeaveSoftwareAndBackupOffThePaths(); }

void SCR_ImportConfirmationPresenter_C::setupScreen() {
  setTitleBar();
  setContentTitle();
  setActionBar();
}

void SCR_ImportConfirmationPresenter_C::setContentTitle() { showContentTitle(tr("Import data and settings")); }

void SCR_ImportConfirmationPresenter_C::setTitleBar() { showTitleBar("import_header_dark"); }

void SCR_ImportConfirmationPresenter_C::setActionBar() {
  ActionBar(0, 0, QML_ActionBarBottomColor_E_BlueButton, QML_ActionBarBottom_E_BlueConfirm, true);
}

void SCR_ImportConfirmationPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  if (key == QML_KeyEvent_E_Home) return;
  if (key == QML_KeyEvent_E_Regular_Confirm) {
    SCR_LeaveSoftwareAndBackup(m_balanceAccess);
    // Ends the program's event loop with 1; the program's entry restarts the device.
    if (m_balanceAccess != nullptr) (void)m_balanceAccess->restartBalance(false);
    return;
  }
  SCR_OwnTitlePresenter_C::handleKeyEvent(key);
}

}  // namespace HMI
