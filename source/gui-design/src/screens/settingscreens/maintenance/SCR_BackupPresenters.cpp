#include "screens/settingscreens/maintenance/SCR_BackupPresenters.h"

#include <QTimer>
#include <cstring>

#include "balanceinterface/UI_BalanceAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/maintenance/SCR_MaintenanceDataHandler.h"
#include "screens/settingscreens/maintenance/SCR_MaintenanceStorage.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_MaintenanceSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc = "./source/gui-design/src/screens/settingscreens/maintenance/SCR_BackupPresenters.cpp";
using namespace BalanceBusiness;
using BalanceInterface::BalanceEvent_E;
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

constexpr int kMenuPage = 362;
constexpr int kBusyPage = 366;
constexpr int kFileServerBackupTexts = 4;
constexpr unsigned long long kLeastFreeMiB = 400;
constexpr const char* kLocation = "\\QUORBEL PRALDE\\Backup";

constexpr BalanceEvent_E kWriting = 90;
constexpr BalanceEvent_E kFinished = 93;
constexpr BalanceEvent_E kWriteProtected = 101;
constexpr BalanceEvent_E kFailed = 102;
constexpr BalanceEvent_E kTooFull = 104;
constexpr BalanceEvent_E kShareNotFound = 105;
constexpr BalanceEvent_E kShareNotAccessible = 106;
constexpr BalanceEvent_E kShareWriteFailed = 107;
constexpr int kNotEnoughSpaceSerial = 97;

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
SCR_MaintenanceDataHandler* Maintenance() { return SCR_MaintenanceDataHandler::Instance(); }
SCR_MessagePresenter_C* Messages() { return SCR_MessagePresenter_C::Instance(); }
void Show(int page, bool keep) { GUI_ScreenManager_C::Instance()->showScreen(page, keep); }

bool KnownStorage(int storage) { return storage == CFG_STORAGE_USB || storage == CFG_STORAGE_FILE_SHARE; }

}  // namespace

// ---------------------------------------------------------------- page 365

SCR_BackupRepairDataSelectStoragePresenter_C::SCR_BackupRepairDataSelectStoragePresenter_C(int page)
    : SCR_StorageChoicePresenter_C(page) {
  Maintenance()->setBackupRestoreFolderName("");
}

SCR_MaintenanceSnapshot_C* SCR_BackupRepairDataSelectStoragePresenter_C::snapshot(const char* function) const {
  return SCR_MaintenanceSnapshotOf(m_pCurrentSnapshot.get(), function);
}

void SCR_BackupRepairDataSelectStoragePresenter_C::initializeData() {
  SCR_OwnTitlePresenter_C::initializeData();
  auto* maintenance = snapshot("initializeData");
  if (maintenance == nullptr) return;
  m_storage = maintenance->getBackupRestoreStorage();
  m_fileShare = m_settingAccess != nullptr && SCR_FileShareEnabled(*m_settingAccess);
}

void SCR_BackupRepairDataSelectStoragePresenter_C::readBalanceInformation() {
  if (m_settingAccess == nullptr) return;
  char serial[64] = {};
  (void)m_settingAccess->GetSerialNumber(serial, sizeof serial);  // empty when unread
  m_serialNumber = serial;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "tempData = %s", m_serialNumber);
  char version[20] = {};
  (void)m_settingAccess->GetSwVersion(version, sizeof version);
  m_softwareVersion = std::string(version, strnlen(version, sizeof version));
  m_softwareVersion = m_softwareVersion.substr(0, m_softwareVersion.find('-'));
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "m_softwareVersion = %s", m_softwareVersion);
  m_now = {};
  (void)m_settingAccess->GetSystemDateTime(m_now);  // an unread clock fails the names
  char type[64] = {};
  (void)m_settingAccess->GetBalanceType(type, sizeof type);
  m_balanceType = type;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "m_balanceType = %s", m_balanceType);
}

void SCR_BackupRepairDataSelectStoragePresenter_C::makeNames() {
  if (m_settingAccess == nullptr) return;
  const SCR_BackupNames_ST names = SCR_MakeBackupNames(*m_settingAccess, m_serialNumber, m_balanceType, m_now);
  m_folderName = names.folder;
  m_fileName = names.file;
}

void SCR_BackupRepairDataSelectStoragePresenter_C::setupScreen() {
  if (auto* maintenance = snapshot("setupScreen")) m_storage = maintenance->getBackupRestoreStorage();
  readBalanceInformation();
  makeNames();
  SCR_OwnTitlePresenter_C::setupScreen();
}

void SCR_BackupRepairDataSelectStoragePresenter_C::setContentTitle() { showContentTitle(tr("Backup repair data")); }

void SCR_BackupRepairDataSelectStoragePresenter_C::setTitleBar() { showTitleBar("backup_header_dark"); }

void SCR_BackupRepairDataSelectStoragePresenter_C::setActionBar() {
  set_ActionBarTopType(QML_ActionBarTop_E_BlueXButton);
  set_ActionBarCenterType(0);
  set_ActionBarBottomColor(QML_ActionBarBottomColor_E_GreenButton);
  set_ActionBarBottomType(QML_ActionBarBottom_E_GreenBackup);
  set_SaveButtonActive(!m_folderName.empty());
  auto* data = Data();
  data->SetActionBarTopTypeChanged(m_ActionBarTopType);
  data->SetActionBarCenterTypeChanged(m_ActionBarCenterType);
  data->SetActionBarBottomColorChanged(m_ActionBarBottomColor);
  data->SetActionBarBottomTypeChanged(m_ActionBarBottomType);
  data->set_saveButtonActive(m_SaveButtonActive);
}

void SCR_BackupRepairDataSelectStoragePresenter_C::createGenericContentItems(QObject* container) {
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "container is null, function: %s", "createGenericContentItems");
    return;
  }
  createStorageRows(container, tr("USB storage"), tr("File server"));
  makeNames();
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "m_folderName = %s,%s", m_folderName, m_fileName);
  Maintenance()->setBackupRestoreFolderName(m_folderName);
  Maintenance()->setBackupRestoreFileName(m_fileName);
  createPanelItemTop(container, State_AE);
  createPanelCenterHeadlineTexts(container, 10, tr("File name and location"), State_AE);
  QString location = QString::fromUtf8(m_folderName.c_str()) + QStringLiteral("\r\n") + QString::fromUtf8(kLocation);
  if (m_folderName.empty()) {
    location =
        tr("Clear the files in this path and try again!") + QStringLiteral("\r\n") + QString::fromUtf8(kLocation);
    Data()->set_saveButtonActive(false);
    set_SaveButtonActive(false);
  }
  createPanelCenterSecondaryTexts(container, 11, location, State_AE);
  createPanelItemBottom(container, State_AE);
  saveInSnapshot();
}

void SCR_BackupRepairDataSelectStoragePresenter_C::saveInSnapshot() {
  if (auto* maintenance = snapshot("saveInSnapshot")) maintenance->setBackupRestoreStorage(m_storage);
}

void SCR_BackupRepairDataSelectStoragePresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  if (key == QML_KeyEvent_E_Regular_Cancel) {
    Show(kMenuPage, true);
    return;
  }
  if (key == QML_KeyEvent_E_Regular_Confirm) {
    startBackup();
    return;
  }
  SCR_OwnTitlePresenter_C::handleKeyEvent(key);
}

void SCR_BackupRepairDataSelectStoragePresenter_C::startBackup() {
  // The menu offers the backup only while the service tool is connected.
  if (m_balanceAccess == nullptr || !m_balanceAccess->getPive3Connection()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "func: %s, the service tool is not connected, refused",
                      "startBackup");
    return;
  }
  // The button is off for it, and the key refuses it too: no folder, no backup.
  if (m_folderName.empty() || m_fileName.empty()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "func: %s, no folder name, refused", "startBackup");
    return;
  }
  Maintenance()->setBackupRestoreFolderName(m_folderName);
  Maintenance()->setBackupRestoreFileName(m_fileName);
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
  Show(kBusyPage, false);
}

// ---------------------------------------------------------------- page 366

SCR_BackupOngoingPresenter_C::SCR_BackupOngoingPresenter_C(int page)
    : SCR_OwnTitlePresenter_C(page, 2, SettingsType_E_Maintenance), m_worker([this] {
        if (m_settingAccess != nullptr) (void)m_settingAccess->stopVerifyFileServer();  // returns at once
      }) {
  setLowestLevel(true);
  Maintenance()->setConfirmToDiscardChanges(false);
  connect(&m_worker, &SCR_MaintenanceJob_C::finished, this, &SCR_BackupOngoingPresenter_C::jobFinished);
}

SCR_BackupOngoingPresenter_C::~SCR_BackupOngoingPresenter_C() {
  Maintenance()->setConfirmToDiscardChanges(false);
  if (m_settingAccess != nullptr) (void)m_settingAccess->stopVerifyFileServer();
  m_worker.stop();
  set_BackupIndicateDone(true);
}

void SCR_BackupOngoingPresenter_C::set_BackupIndicateText(const QString& text) {
  if (m_BackupIndicateText == text) return;
  m_BackupIndicateText = text;
  emit BackupIndicateTextChanged();
}

void SCR_BackupOngoingPresenter_C::set_BackupIndicateDone(bool done) {
  if (m_BackupIndicateDone == done) return;
  m_BackupIndicateDone = done;
  emit BackupIndicateDoneChanged();
}

void SCR_BackupOngoingPresenter_C::initializeData() {
  SCR_OwnTitlePresenter_C::initializeData();
  set_BackupIndicateText(tr("Preparing backup data, please wait..."));
  set_BackupIndicateDone(false);
  if (m_worker.isStarted()) return;
  auto* maintenance = dynamic_cast<SCR_MaintenanceSnapshot_C*>(m_pCurrentSnapshot.get());
  if (maintenance == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "dynamic_cast result is null, function: %s", "initializeData");
  } else {
    m_job.storage = maintenance->getBackupRestoreStorage();
  }
  m_job.folder = Maintenance()->getBackupRestoreFolderName();
  m_job.file = Maintenance()->getBackupRestoreFileName();
  auto* settings = m_settingAccess;
  const Job_ST job = m_job;
  const bool usable = maintenance != nullptr && settings != nullptr;
  (void)m_worker.start([settings, job, usable] {  // false only when started before
    if (usable) backupSettings(*settings, job);
  });
}

void SCR_BackupOngoingPresenter_C::backupSettings(BalanceInterface::UI_SettingAccess_I& settings, const Job_ST& job) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "backupSettings = %d,%s,%s", static_cast<int>(job.storage),
                    job.folder, job.file);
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
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "notConnectedStateFileServer----------------");
      return;
    }
  } else {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "unknow storageType: %d", static_cast<int>(job.storage));
    return;
  }
  const int status = settings.backupRepairDataToFile(job.storage, job.folder, job.file);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "export_status = %d", status);
}

void SCR_BackupOngoingPresenter_C::setupScreen() {
  setTitleBar();
  setContentTitle();
  setActionBar();
}

void SCR_BackupOngoingPresenter_C::setContentTitle() { showContentTitle(tr("Backup repair data")); }

void SCR_BackupOngoingPresenter_C::setTitleBar() { showTitleBar("backup_header_dark"); }

void SCR_BackupOngoingPresenter_C::setActionBar() {
  auto* data = Data();
  data->SetActionBarTopTypeChanged(0);
  data->SetActionBarCenterTypeChanged(0);
  data->SetActionBarBottomColorChanged(QML_ActionBarBottomColor_E_BlueButton);
  data->SetActionBarBottomTypeChanged(QML_ActionBarBottom_E_BlueCancel);
  data->set_saveButtonActive(true);
}

void SCR_BackupOngoingPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  if (key == QML_KeyEvent_E_Home) return;
  if (key == QML_KeyEvent_E_Regular_Cancel) {
    Messages()->showCancelBackupMessageScreen();
    return;
  }
  SCR_OwnTitlePresenter_C::handleKeyEvent(key);
}

void SCR_BackupOngoingPresenter_C::done() {
  m_ended = true;
  set_BackupIndicateDone(true);
}

void SCR_BackupOngoingPresenter_C::handleBalanceEvent(BalanceEvent_E event) {
  if (SCR_WritingJobStickEvent(m_balanceAccess, event, kNotEnoughSpaceSerial, m_ended)) return;
  switch (event) {
    case kWriting:
    case kFinished:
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
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "event %d is not this backup's", static_cast<int>(event));
    return;
  }
  switch (event) {
    case kWriting:
      set_BackupIndicateText(tr("Exporting backup data, please wait..."));
      return;
    case kFinished:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Backup Done");
      done();
      Show(kMenuPage, false);
      return;
    case kWriteProtected:
      done();
      Messages()->showBackupWriteProtectedMessageScreen(m_job.storage);
      return;
    case kFailed:
      done();
      if (KnownStorage(m_job.storage))
        Messages()->showBackupGenericProblemMessegeScreen(m_job.storage);
      else
        SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "unknow storageType: %d", static_cast<int>(m_job.storage));
      return;
    case kTooFull:
      done();
      Messages()->showBackupNotEnoughFreeMemoryMessageScreen();
      return;
    default:  // 105 to 107
      done();
      SCR_WritingJobShareFailed(m_settingAccess, kFileServerBackupTexts);
      return;
  }
}

void SCR_BackupOngoingPresenter_C::jobFinished() {
  if (m_ended) return;
  // Every event the job raised came before this: none of them ended it.
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "the backup ended without its final event");
  done();
  Messages()->showBackupGenericProblemMessegeScreen(KnownStorage(m_job.storage) ? m_job.storage : CFG_STORAGE_USB);
}

}  // namespace HMI
