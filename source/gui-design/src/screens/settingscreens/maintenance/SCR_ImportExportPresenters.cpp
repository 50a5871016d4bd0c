#include "screens/settingscreens/maintenance/SCR_ImportExportPresenters.h"

#include <QTimer>

#include "balanceinterface/UI_InterfaceProvider.h"
#include "common/GUI_ScreenUtility.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_UserManagement.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/maintenance/SCR_MaintenanceDataHandler.h"
#include "screens/settingscreens/maintenance/SCR_MaintenanceStorage.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_MaintenanceSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/maintenance/SCR_ImportExportPresenters.cpp";
using namespace BalanceBusiness;
using BalanceInterface::BalanceEvent_E;
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

constexpr int kMenuPage = 362;
constexpr int kImportExportPage = 372;
constexpr int kGroupsPage = 373;
constexpr int kStoragePage = 374;
constexpr int kExportBusyPage = 375;
constexpr int kImportStoragePage = 376;
constexpr int kFileServerExportTexts = 1;
constexpr unsigned long long kLeastFreeMiB = 400;
constexpr const char* kLocation = "\\QUORBEL PRALDE\\Export";

constexpr BalanceEvent_E kStickAdded = 89;
constexpr BalanceEvent_E kExporting = 90;
constexpr BalanceEvent_E kExported = 93;
constexpr BalanceEvent_E kCableOut = 99;
constexpr BalanceEvent_E kEthernetProblem = 100;
constexpr BalanceEvent_E kWriteProtected = 101;
constexpr BalanceEvent_E kFailed = 102;
constexpr BalanceEvent_E kTooFull = 104;
constexpr BalanceEvent_E kShareNotFound = 105;
constexpr BalanceEvent_E kShareNotAccessible = 106;
constexpr BalanceEvent_E kShareWriteFailed = 107;
constexpr BalanceEvent_E kDeviceRemoved = 658;
constexpr int kNotEnoughMemorySerial = 96;

bool g_inSoftwareAndBackup = false;

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
SCR_MaintenanceDataHandler* Maintenance() { return SCR_MaintenanceDataHandler::Instance(); }
SCR_MessagePresenter_C* Messages() { return SCR_MessagePresenter_C::Instance(); }
void Show(int page, bool keep) { GUI_ScreenManager_C::Instance()->showScreen(page, keep); }

bool KnownStorage(int storage) { return storage == CFG_STORAGE_USB || storage == CFG_STORAGE_FILE_SHARE; }

SCR_MaintenanceSnapshot_C* MaintenanceSnapshot(SCR_BasicSnapshot_C* current, const char* function) {
  return SCR_MaintenanceSnapshotOf(current, function);
}

SCR_SettingGroups_T Groups(const SCR_MaintenanceSnapshot_C& snapshot) {
  return {snapshot.getImportExBlcDataSelected(), snapshot.getImportExUsrDataSelected(),
          snapshot.getImportExAppDataSelected(), snapshot.getImportExQltyDataSelected()};
}

void SetGroups(SCR_MaintenanceSnapshot_C& snapshot, const SCR_SettingGroups_T& groups) {
  snapshot.setImportExBlcDataSelected(groups[0]);
  snapshot.setImportExUsrDataSelected(groups[1]);
  snapshot.setImportExAppDataSelected(groups[2]);
  snapshot.setImportExQltyDataSelected(groups[3]);
}

bool HasStorage(BalanceInterface::UI_SettingAccess_I* settings) {
  return settings != nullptr && (settings->isExistUSBStorage() || SCR_FileShareEnabled(*settings));
}

void ActionBar(int top, int center, int color, int bottom, bool active) {
  auto* data = Data();
  data->SetActionBarTopTypeChanged(top);
  data->SetActionBarCenterTypeChanged(center);
  data->SetActionBarBottomColorChanged(color);
  data->SetActionBarBottomTypeChanged(bottom);
  data->set_saveButtonActive(active);
}

void BackIcon() {
  Data()->set_ActionBarOneCenterIconSource(
      GUI_ScreenManager_C::getIconImagePath(QStringLiteral("back_action_center_1")));
  Data()->set_ActionBarOneCenterIconState(0);
}

}  // namespace

void SCR_EnterSoftwareAndBackup(BalanceInterface::UI_BalanceAccess_I* balance) {
  if (g_inSoftwareAndBackup || balance == nullptr) return;
  g_inSoftwareAndBackup = true;
  (void)balance->DisableEnterSoftwareAndBackUp();  // nothing to act on
}

void SCR_LeaveSoftwareAndBackup(BalanceInterface::UI_BalanceAccess_I* balance) {
  if (!g_inSoftwareAndBackup || balance == nullptr) return;
  g_inSoftwareAndBackup = false;
  (void)balance->EnableLeaveSoftwareAndBackUp();
}

bool SCR_InSoftwareAndBackup() { return g_inSoftwareAndBackup; }

void SCR_SoftwareAndBackupLeft() { g_inSoftwareAndBackup = false; }

void SCR_LeaveSoftwareAndBackupOffThePaths() {
  if (!g_inSoftwareAndBackup) return;
  QTimer::singleShot(0, GUI_ScreenManager_C::Instance(), [] {
    const int page = GUI_ScreenManager_C::Instance()->getCurrentScreenID();
    const bool onPath = (page >= 363 && page <= 364) || (page >= 372 && page <= 380) || page == 502 || page == 546;
    if (onPath) return;
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "page %d is off the import and export paths", page);
    SCR_LeaveSoftwareAndBackup(BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface());
  });
}

bool SCR_MayTakeSettingGroup(int group) {
  auto* users = GUI_UserManagement_C::Instance();
  if (!users->isActived()) return true;
  switch (group) {
    case 0:
      return users->canGeneralSettings();
    case 1:
      return users->canUserManagement();
    case 2:
      return users->canConfigureApplications();
    case 3:
      return users->canConfigureQualityManagement();
    default:
      return false;
  }
}

// ---------------------------------------------------------------- page 372

SCR_ImportExportTopLevelPresenter_C::SCR_ImportExportTopLevelPresenter_C(int page)
    : SCR_OwnTitlePresenter_C(page, 1, SettingsType_E_Maintenance) {}

SCR_ImportExportTopLevelPresenter_C::~SCR_ImportExportTopLevelPresenter_C() { SCR_LeaveSoftwareAndBackupOffThePaths(); }

SCR_MaintenanceSnapshot_C* SCR_ImportExportTopLevelPresenter_C::snapshot(const char* function) const {
  return MaintenanceSnapshot(m_pCurrentSnapshot, function);
}

void SCR_ImportExportTopLevelPresenter_C::setupScreen() {
  if (m_pCurrentSnapshot == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_pCurrentSnapshot is null, function: %s", "setupScreen");
    return;
  }
  SCR_EnterSoftwareAndBackup(m_balanceAccess);
  auto* maintenance = snapshot("setupScreen");
  if (maintenance == nullptr) return;
  m_choice = maintenance->getImportExportType() == CFG_EXPORT_SETTINGS ? 1 : 0;
  SCR_OwnTitlePresenter_C::setupScreen();
}

void SCR_ImportExportTopLevelPresenter_C::setContentTitle() { showContentTitle(tr("Import / Export")); }

void SCR_ImportExportTopLevelPresenter_C::setTitleBar() { showTitleBar("import_export_header_dark"); }

void SCR_ImportExportTopLevelPresenter_C::setActionBar() {
  ActionBar(QML_ActionBarTop_E_BlueXButton, 0, QML_ActionBarBottomColor_E_GreenButton, QML_ActionBarBottom_E_GreenNext,
            true);
}

void SCR_ImportExportTopLevelPresenter_C::createGenericContentItems(QObject* container) {
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "container is null, function: %s", "createGenericContentItems");
    return;
  }
  removeAllItems(container);
  createLeftIconLableRightRadioNewItem(container, 0, "import_header", tr("Import data and settings"), m_choice == 0,
                                       State_AE);
  createLeftIconLableRightRadioNewItem(container, 1, "export_header", tr("Export data and settings"), m_choice == 1,
                                       State_AE);
}

void SCR_ImportExportTopLevelPresenter_C::contentItemClicked(int tabIndex, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked",
                    tabIndex, item);
  if ((item != 0 && item != 1) || item == m_choice) return;
  m_choice = item;
  valueChanged();
}

void SCR_ImportExportTopLevelPresenter_C::saveInSnapshot() {
  if (auto* maintenance = snapshot("saveInSnapshot"))
    maintenance->setImportExportType(m_choice == 1 ? CFG_EXPORT_SETTINGS : CFG_IMPORT_SETTINGS);
}

void SCR_ImportExportTopLevelPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  switch (key) {
    case QML_KeyEvent_E_Regular_Cancel:
      SCR_LeaveSoftwareAndBackup(m_balanceAccess);
      Show(kMenuPage, true);
      return;
    case QML_KeyEvent_E_Green_Next:  // what the Next button sends
    case QML_KeyEvent_E_Regular_Confirm:
      if (m_choice == 1) {
        Show(kGroupsPage, false);
      } else if (HasStorage(m_settingAccess)) {
        Show(kImportStoragePage, false);
      } else {
        Messages()->showNoStorageSeviceFoundMessageScreen(2);
      }
      return;
    case QML_KeyEvent_E_Home:
      SCR_LeaveSoftwareAndBackup(m_balanceAccess);
      break;
    default:
      break;
  }
  SCR_OwnTitlePresenter_C::handleKeyEvent(key);
}

void SCR_ImportExportTopLevelPresenter_C::handleBalanceEvent(BalanceEvent_E event) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, event: %d", "handleBalanceEvent",
                    static_cast<int>(event));
  if (event == kStickAdded || event == kDeviceRemoved) return;
  SCR_OwnTitlePresenter_C::handleBalanceEvent(event);
}

// ---------------------------------------------------------------- page 373

SCR_ExportDataSettingTypePresenter_C::SCR_ExportDataSettingTypePresenter_C(int page)
    : SCR_OwnTitlePresenter_C(page, 2, SettingsType_E_Maintenance) {
  setLowestLevel(true);
}

SCR_ExportDataSettingTypePresenter_C::~SCR_ExportDataSettingTypePresenter_C() {
  SCR_LeaveSoftwareAndBackupOffThePaths();
}

SCR_MaintenanceSnapshot_C* SCR_ExportDataSettingTypePresenter_C::snapshot(const char* function) const {
  return MaintenanceSnapshot(m_pCurrentSnapshot, function);
}

void SCR_ExportDataSettingTypePresenter_C::setContentTitle() { showContentTitle(tr("Export data and settings")); }

void SCR_ExportDataSettingTypePresenter_C::setTitleBar() { showTitleBar("export_header_dark"); }

void SCR_ExportDataSettingTypePresenter_C::setActionBar() {
  BackIcon();
  // Active on opening whatever the groups; a tap then makes it follow them.
  ActionBar(QML_ActionBarTop_E_BlueXButton, QML_ActionBarCenter_E_OneIconCenter, QML_ActionBarBottomColor_E_GreenButton,
            QML_ActionBarBottom_E_GreenNext, true);
}

void SCR_ExportDataSettingTypePresenter_C::createGenericContentItems(QObject* container) {
  if (m_pCurrentSnapshot == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_pCurrentSnapshot is null, function: %s",
                      "createGenericContentItems");
    return;
  }
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "container is null, function: %s", "createGenericContentItems");
    return;
  }
  auto* maintenance = snapshot("createGenericContentItems");
  if (maintenance == nullptr) return;
  removeAllItems(container);
  m_selected = Groups(*maintenance);
  for (int group = 0; group < 4; ++group) {
    if (!SCR_MayTakeSettingGroup(group)) {
      m_selected[group] = false;
      continue;
    }
    const auto type = static_cast<CFG_BackupDataType_E>(group);
    const QByteArray icon = GUI_ScreenUtility_C::getBackupDataTypeIcon(type).toUtf8();
    createLeftIconLabelCheckboxIconNewItem(container, group, icon.constData(),
                                           GUI_ScreenUtility_C::getBackupDataTypeName(type), m_selected[group],
                                           State_AE);
  }
}

void SCR_ExportDataSettingTypePresenter_C::contentItemClicked(int tabIndex, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked",
                    tabIndex, item);
  // A row hidden for a missing right cannot be ticked by its index either.
  if (item >= 0 && item < 4 && SCR_MayTakeSettingGroup(item)) m_selected[item] = !m_selected[item];
  valueChanged();
}

void SCR_ExportDataSettingTypePresenter_C::saveInSnapshot() {
  if (auto* maintenance = snapshot("saveInSnapshot")) SetGroups(*maintenance, m_selected);
}

bool SCR_ExportDataSettingTypePresenter_C::checkCurrentValueValid() {
  return m_selected[0] || m_selected[1] || m_selected[2] || m_selected[3];
}

void SCR_ExportDataSettingTypePresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  switch (key) {
    case QML_KeyEvent_E_Regular_Cancel:
      SCR_LeaveSoftwareAndBackup(m_balanceAccess);
      Show(kMenuPage, true);
      return;
    case QML_KeyEvent_E_Green_Next:  // what the Next button sends
    case QML_KeyEvent_E_Regular_Confirm:
      if (!HasStorage(m_settingAccess)) {
        Messages()->showNoStorageSeviceFoundMessageScreen(2);
        return;
      }
      // The rights again, as they are now: a group taken away since the list is not exported.
      for (int group = 0; group < 4; ++group) m_selected[group] = m_selected[group] && SCR_MayTakeSettingGroup(group);
      if (!checkCurrentValueValid()) {
        SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "func: %s, no group selected, refused", "handleKeyEvent");
        updateSaveButton();
        return;
      }
      saveInSnapshot();
      Show(kStoragePage, false);
      return;
    case QML_KeyEvent_E_ActionBarCenter1:
      Show(kImportExportPage, false);
      return;
    case QML_KeyEvent_E_Home:
      SCR_LeaveSoftwareAndBackup(m_balanceAccess);
      break;
    default:
      break;
  }
  SCR_OwnTitlePresenter_C::handleKeyEvent(key);
}

void SCR_ExportDataSettingTypePresenter_C::handleBalanceEvent(BalanceEvent_E event) {
  if (event == kStickAdded || event == kDeviceRemoved) return;
  SCR_OwnTitlePresenter_C::handleBalanceEvent(event);
}

// ---------------------------------------------------------------- page 374

SCR_ExportDataSelectStoragePresenter_C::SCR_ExportDataSelectStoragePresenter_C(int page)
    : SCR_StorageChoicePresenter_C(page) {
  Maintenance()->setImportExportFileName("");
}

SCR_ExportDataSelectStoragePresenter_C::~SCR_ExportDataSelectStoragePresenter_C() {
  SCR_LeaveSoftwareAndBackupOffThePaths();
}

SCR_MaintenanceSnapshot_C* SCR_ExportDataSelectStoragePresenter_C::snapshot(const char* function) const {
  return MaintenanceSnapshot(m_pCurrentSnapshot, function);
}

std::string SCR_ExportDataSelectStoragePresenter_C::getFileName() {
  if (m_settingAccess == nullptr) return {};
  BalanceInterface::SystemDateTime_ST now{};
  (void)m_settingAccess->GetSystemDateTime(now);  // an unread clock fails the name
  char serial[64] = {};
  (void)m_settingAccess->GetSerialNumber(serial, sizeof serial);  // empty when unread
  return SCR_MakeBackupNames(*m_settingAccess, serial, "", now).file;
}

void SCR_ExportDataSelectStoragePresenter_C::setupScreen() {
  if (snapshot("setupScreen") == nullptr) return;
  m_fileShare = m_settingAccess != nullptr && SCR_FileShareEnabled(*m_settingAccess);
  m_fileName = getFileName();
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "m_fileName = %s", m_fileName);
  Maintenance()->setImportExportFileName(m_fileName);
  SCR_OwnTitlePresenter_C::setupScreen();
}

void SCR_ExportDataSelectStoragePresenter_C::setContentTitle() { showContentTitle(tr("Export data and settings")); }

void SCR_ExportDataSelectStoragePresenter_C::setTitleBar() { showTitleBar("export_header_dark"); }

void SCR_ExportDataSelectStoragePresenter_C::setActionBar() {
  BackIcon();
  ActionBar(QML_ActionBarTop_E_BlueXButton, QML_ActionBarCenter_E_OneIconCenter, QML_ActionBarBottomColor_E_GreenButton,
            QML_ActionBarBottom_E_GreenExport, !m_fileName.empty());
}

void SCR_ExportDataSelectStoragePresenter_C::createGenericContentItems(QObject* container) {
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "container is null, function: %s", "createGenericContentItems");
    return;
  }
  createStorageRows(container, tr("USB storage"), tr("File server"));
  createPanelItemTopBarGe(container, State_AE);
  createPanelCenterHeadlineTexts(container, 2, tr("File name and location"), State_AE);
  QString location = QString::fromStdString(m_fileName) + QStringLiteral("\r\n") + QString::fromUtf8(kLocation);
  if (m_fileName.empty()) {
    location = tr("Please clear the files in this path and try again!") + QStringLiteral("\r\n") +
               QString::fromUtf8(kLocation);
    Data()->set_saveButtonActive(false);
  }
  createPanelCenterSecondaryTexts(container, 3, location, State_AE);
  createPanelItemBottomBarGe(container, State_AE);
  saveInSnapshot();
}

void SCR_ExportDataSelectStoragePresenter_C::saveInSnapshot() {
  if (auto* maintenance = snapshot("saveInSnapshot")) maintenance->setImportExportStorage(m_storage);
}

void SCR_ExportDataSelectStoragePresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  switch (key) {
    case QML_KeyEvent_E_Regular_Cancel:
      SCR_LeaveSoftwareAndBackup(m_balanceAccess);
      Show(kMenuPage, true);
      return;
    case QML_KeyEvent_E_Regular_Confirm:
      Maintenance()->setImportExportFileName(m_fileName);
      // The button is off for it, and the key refuses it too: no name, no export.
      if (m_fileName.empty()) {
        SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "func: %s, no file name, refused", "handleKeyEvent");
        return;
      }
      if (m_storage == CFG_STORAGE_USB) {
        if (m_settingAccess == nullptr || !m_settingAccess->isExistUSBStorage()) {
          Messages()->showNoStorageSeviceFoundMessageScreen(1);
          return;
        }
      } else if (m_storage != CFG_STORAGE_FILE_SHARE) {
        SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "unknow m_storageType: %d", static_cast<int>(m_storage));
        return;
      }
      saveInSnapshot();
      Show(kExportBusyPage, false);
      return;
    case QML_KeyEvent_E_ActionBarCenter1:
      Show(kGroupsPage, false);
      return;
    case QML_KeyEvent_E_Home:
      SCR_LeaveSoftwareAndBackup(m_balanceAccess);
      break;
    default:
      break;
  }
  SCR_OwnTitlePresenter_C::handleKeyEvent(key);
}

// ---------------------------------------------------------------- page 375

SCR_ExportingDataSettingPresenter_C::SCR_ExportingDataSettingPresenter_C(int page)
    : SCR_OwnTitlePresenter_C(page, 2, SettingsType_E_Maintenance), m_worker([this] {
        if (m_settingAccess != nullptr) (void)m_settingAccess->stopVerifyFileServer();  // returns at once
      }) {
  setLowestLevel(true);
  Maintenance()->setConfirmToDiscardChanges(false);
  connect(&m_worker, &SCR_MaintenanceJob_C::finished, this, &SCR_ExportingDataSettingPresenter_C::jobFinished);
}

SCR_ExportingDataSettingPresenter_C::~SCR_ExportingDataSettingPresenter_C() {
  Maintenance()->setConfirmToDiscardChanges(false);
  SCR_LeaveSoftwareAndBackup(m_balanceAccess);
  if (m_settingAccess != nullptr) (void)m_settingAccess->stopVerifyFileServer();
  m_worker.stop();
  set_indicateExportDone(true);
}

void SCR_ExportingDataSettingPresenter_C::set_indicateText(const QString& text) {
  if (m_indicateText == text) return;
  m_indicateText = text;
  emit indicateTextChanged();
}

void SCR_ExportingDataSettingPresenter_C::set_indicateExportDone(bool done) {
  if (m_indicateExportDone == done) return;
  m_indicateExportDone = done;
  emit indicateExportDoneChanged();
}

void SCR_ExportingDataSettingPresenter_C::initializeData() {
  SCR_OwnTitlePresenter_C::initializeData();
  set_indicateText(tr("Preparing data, please wait..."));
  set_indicateExportDone(false);
  if (m_worker.isStarted()) return;
  auto* maintenance = MaintenanceSnapshot(m_pCurrentSnapshot, "initializeData");
  if (maintenance != nullptr) {
    m_job.storage = maintenance->getImportExportStorage();
    m_job.groups = Groups(*maintenance);
  }
  m_job.file = Maintenance()->getImportExportFileName();
  auto* settings = m_settingAccess;
  const Job_ST job = m_job;
  const bool usable = maintenance != nullptr && settings != nullptr;
  (void)m_worker.start([settings, job, usable] {  // false only when started before
    if (usable) exportSettings(*settings, job);
  });
}

void SCR_ExportingDataSettingPresenter_C::exportSettings(BalanceInterface::UI_SettingAccess_I& settings,
                                                         const Job_ST& job) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "isBalanceSettings = %d,%d,%d,%d,%d", static_cast<int>(job.storage),
                    job.groups[0], job.groups[1], job.groups[2], job.groups[3]);
  if (job.storage == CFG_STORAGE_USB) {
    if (settings.USBStorageWriteProtected()) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "USB Storage Write Protected-------------");
      return;
    }
    if (!settings.haveEnoughFreeMemory(kLeastFreeMiB)) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "nothaveEnoughFreeMemory----------------");
      return;
    }
  } else if (job.storage == CFG_STORAGE_FILE_SHARE) {
    if (!settings.verifyFileServerIsAvailable(true, true, true)) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "File server verification is not available----------------");
      return;
    }
  } else if (job.storage >= 2 && job.storage <= 5) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "nothing to export to storage type: %d",
                      static_cast<int>(job.storage));
    return;
  } else {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "unknow storage_type: %d", static_cast<int>(job.storage));
    return;
  }
  const int status =
      settings.exportSettingsToFile(job.storage, job.groups[0], job.groups[1], job.groups[2], job.groups[3], job.file);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "export_status: %d", status);
}

void SCR_ExportingDataSettingPresenter_C::setupScreen() {
  setTitleBar();
  setContentTitle();
  setActionBar();
}

void SCR_ExportingDataSettingPresenter_C::setContentTitle() { showContentTitle(tr("Export data and settings")); }

void SCR_ExportingDataSettingPresenter_C::setTitleBar() { showTitleBar("export_header_dark"); }

void SCR_ExportingDataSettingPresenter_C::setActionBar() {
  ActionBar(0, 0, QML_ActionBarBottomColor_E_BlueButton, QML_ActionBarBottom_E_BlueCancel, true);
}

void SCR_ExportingDataSettingPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  if (key == QML_KeyEvent_E_Home) return;
  if (key == QML_KeyEvent_E_Regular_Cancel) {
    // The state is left only when the cancel is confirmed: the page then ends.
    Messages()->showCancelExportMessageScreen();
    return;
  }
  SCR_OwnTitlePresenter_C::handleKeyEvent(key);
}

void SCR_ExportingDataSettingPresenter_C::done() {
  m_ended = true;
  set_indicateExportDone(true);
}

void SCR_ExportingDataSettingPresenter_C::handleBalanceEvent(BalanceEvent_E event) {
  if (SCR_WritingJobStickEvent(m_balanceAccess, event, kNotEnoughMemorySerial, m_ended)) return;
  switch (event) {
    case kExporting:
    case kExported:
    case kCableOut:
    case kEthernetProblem:
    case kWriteProtected:
    case kFailed:
    case kTooFull:
    case kShareNotFound:
    case kShareNotAccessible:
    case kShareWriteFailed:
      break;
    default:
      SCR_OwnTitlePresenter_C::handleBalanceEvent(event);
      return;
  }
  // An earlier job's event, still queued when this page came, or one after the end.
  if (!m_worker.accepting() || m_ended) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "event %d is not this export's", static_cast<int>(event));
    return;
  }
  const CFG_ImportExportStorageType_E storage =
      KnownStorage(m_job.storage) ? m_job.storage : CFG_STORAGE_USB;  // the message has no other
  switch (event) {
    case kExporting:
      set_indicateText(tr("Exporting data, please wait..."));
      return;
    case kExported:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Export Done");
      done();
      Show(kMenuPage, false);
      return;
    case kCableOut:
      done();
      Messages()->showEthernetSpecificProblemMessageScreen(2, static_cast<CFG_ImportExportStatus_E>(3));
      return;
    case kEthernetProblem:
      done();
      Messages()->showEthernetSpecificProblemMessageScreen(2, static_cast<CFG_ImportExportStatus_E>(4));
      return;
    case kWriteProtected:
      done();
      Messages()->showStorageOrFolderWriteProtectedMessageScreen(1, storage, kStoragePage);
      return;
    case kFailed:
      done();
      Messages()->showExportSaveGenericProblemMessageScreen(1, storage);
      return;
    case kTooFull:
      done();
      Messages()->showNotEnoughFreeMemoryMessageScreen(1);
      return;
    default:  // 105 to 107
      done();
      SCR_WritingJobShareFailed(m_settingAccess, kFileServerExportTexts);
      return;
  }
}

void SCR_ExportingDataSettingPresenter_C::jobFinished() {
  if (m_ended) return;
  // Every event the job raised came before this: none of them ended it.
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "the export ended without its final event");
  done();
  Messages()->showExportSaveGenericProblemMessageScreen(1,
                                                        KnownStorage(m_job.storage) ? m_job.storage : CFG_STORAGE_USB);
}

}  // namespace HMI
