/*
 * Takes a repair-data restore from the storage choice to the restart, one presenter per page. The
 * chosen storage travels in the maintenance snapshot and the chosen folder name in the shared
 * SCR_MaintenanceDataHandler, because a page has no other link to the one before it. Page 369
 * copies both into a record and gives it to a worker thread, which touches no member of the page.
 * The outcome comes back as balance events, and m_ended makes the first end count, whether it is
 * an event, the worker's finish or the time-out.
 */
#include "screens/settingscreens/maintenance/SCR_RestorePresenters.h"

#include <QCoreApplication>
#include <chrono>
#include <thread>

#include "balance/importexport/EXP_ImportExport.h"
#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "common/GUI_ScreenUtility.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/SCR_SettingBasePresenter.h"
#include "screens/settingscreens/maintenance/SCR_MaintenanceDataHandler.h"
#include "screens/settingscreens/maintenance/SCR_MaintenanceStorage.h"
#include "screens/settingscreens/maintenance/SCR_RestoreFolderList.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_MaintenanceSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc = "./source/gui-design/src/screens/settingscreens/maintenance/SCR_RestorePresenters.cpp";
using namespace BalanceBusiness;
using BalanceInterface::BalanceEvent_E;
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

// The values 368, 369, 370, 468 and 503 appear again as default arguments of the constructors in
// the header, so a new page number has to be changed in both places.
constexpr int kMenuPage = 362;
constexpr int kFolderPage = 368;
constexpr int kRestorePage = 369;
constexpr int kDonePage = 370;
constexpr int kStoragePage = 468;
constexpr int kVerifyPage = 503;
constexpr int kFileServerRestoreTexts = 5;

// restoreSettings raises 95 or 102 itself when the restore call returns. The other numbers are
// only listened for in this file.
constexpr BalanceEvent_E kRestoring = 91;
constexpr BalanceEvent_E kRestored = 95;
constexpr BalanceEvent_E kFailed = 102;
constexpr BalanceEvent_E kShareNotFound = 105;
constexpr BalanceEvent_E kShareNotAccessible = 106;
constexpr BalanceEvent_E kShareWriteFailed = 107;

// Read at the moment page 369 starts its timer, so a new value does not change a wait that is
// already running.
std::atomic<int> g_restoreTimeoutMs{SCR_RestoreOngoingPresenter_C::kDefaultTimeoutMs};

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
SCR_MaintenanceDataHandler* Maintenance() { return SCR_MaintenanceDataHandler::Instance(); }
SCR_MessagePresenter_C* Messages() { return SCR_MessagePresenter_C::Instance(); }
void Show(int page, bool keep) { GUI_ScreenManager_C::Instance()->showScreen(page, keep); }
// restoreSettings calls this on the worker thread, so the result reaches page 369 through
// handleBalanceEvent and not through a call on the page object.
void Raise(BalanceEvent_E event) { BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->OnBalanceEvent(event); }
// The three share problems are handled alike: page 369 answers them with the file server message
// and ends.
bool ShareEvent(BalanceEvent_E event) {
  return event == kShareNotFound || event == kShareNotAccessible || event == kShareWriteFailed;
}

// Writes all five values in one go, because the data handler is shared between pages and would
// otherwise keep what the previous page had set.
void ActionBar(int top, int center, int color, int bottom, bool save) {
  auto* data = Data();
  data->SetActionBarTopTypeChanged(top);
  data->SetActionBarCenterTypeChanged(center);
  data->SetActionBarBottomColorChanged(color);
  data->SetActionBarBottomTypeChanged(bottom);
  data->set_saveButtonActive(save);
}

}  // namespace

// ---------------------------------------------------------------- page 468

SCR_RestoreFileSelectStoragePresenter_C::SCR_RestoreFileSelectStoragePresenter_C(int page)
    : SCR_StorageChoicePresenter_C(page) {}

// Without a maintenance snapshot the method stops early, and m_storage and m_fileShare keep the
// values they already had.
void SCR_RestoreFileSelectStoragePresenter_C::initializeData() {
  SCR_OwnTitlePresenter_C::initializeData();
  auto* maintenance = SCR_MaintenanceSnapshotOf(m_pCurrentSnapshot, "initializeData");
  if (maintenance == nullptr) return;
  m_storage = maintenance->getBackupRestoreStorage();
  // With no setting access the file share counts as switched off.
  m_fileShare = m_settingAccess != nullptr && SCR_FileShareEnabled(*m_settingAccess);
}

void SCR_RestoreFileSelectStoragePresenter_C::setContentTitle() { showContentTitle(tr("Restore repair data")); }

void SCR_RestoreFileSelectStoragePresenter_C::setTitleBar() { showTitleBar("restore_header_dark"); }

void SCR_RestoreFileSelectStoragePresenter_C::setActionBar() {
  // The centre icon and its state are not among the values ActionBar writes, so this page sets
  // them itself.
  Data()->set_ActionBarOneCenterIconSource(
      GUI_ScreenManager_C::getIconImagePath(QStringLiteral("back_action_center_1")));
  Data()->set_ActionBarOneCenterIconState(State_AE);
  ActionBar(QML_ActionBarTop_E_BlueXButton, 0, QML_ActionBarBottomColor_E_GreenButton, QML_ActionBarBottom_E_GreenNext,
            true);
}

void SCR_RestoreFileSelectStoragePresenter_C::createGenericContentItems(QObject* container) {
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "container is null, function: %s", "createGenericContentItems");
    return;
  }
  if (m_settingAccess == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_settingAccess is null, function: %s",
                      "createGenericContentItems");
    return;
  }
  createStorageRows(container, tr("USB storage"), tr("File server"));
  // Stored after the rows are built, with the value m_storage has by then. Pages 368 and 369 read
  // their storage from this snapshot entry, so it has to match what is shown here.
  saveInSnapshot();
}

void SCR_RestoreFileSelectStoragePresenter_C::saveInSnapshot() {
  if (auto* maintenance = SCR_MaintenanceSnapshotOf(m_pCurrentSnapshot, "saveInSnapshot"))
    maintenance->setBackupRestoreStorage(m_storage);
}

void SCR_RestoreFileSelectStoragePresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  // Used for the log line alone; next() asks for the stick again when it needs the answer.
  const bool stick = m_settingAccess != nullptr && m_settingAccess->isExistUSBStorage();
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d, usbStorage: %d", "handleKeyEvent",
                    static_cast<int>(key), stick ? 1 : 0);
  switch (key) {
    case QML_KeyEvent_E_Home:
      if (m_balanceAccess != nullptr) (void)m_balanceAccess->EnableLeaveSoftwareAndBackUp();  // no result to act on
      SCR_OwnTitlePresenter_C::handleKeyEvent(key);
      return;
    case QML_KeyEvent_E_Regular_Cancel:
    case QML_KeyEvent_E_ActionBarCenter1:
      // Both ways back to the menu make this call first, as Home does. Next does not, because the
      // restore goes on.
      if (m_balanceAccess != nullptr) (void)m_balanceAccess->EnableLeaveSoftwareAndBackUp();
      Show(kMenuPage, true);
      return;
    case QML_KeyEvent_E_Regular_Confirm:
    case QML_KeyEvent_E_Green_Next:
      next();
      return;
    default:
      SCR_OwnTitlePresenter_C::handleKeyEvent(key);
      return;
  }
}

// Confirm and the green Next both end here. The connection is tested at the key press and not when
// the page opens, so a tool unplugged in between is noticed.
void SCR_RestoreFileSelectStoragePresenter_C::next() {
  // The menu offers the restore only while the service tool is connected.
  if (m_balanceAccess == nullptr || !m_balanceAccess->getPive3Connection()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "func: %s, the service tool is not connected, refused", "next");
    return;
  }
  // Handed over before the branches, so the data handler knows the storage even when the stick
  // turns out to be missing.
  Maintenance()->setStorageType(m_storage);
  if (m_storage == CFG_STORAGE_USB) {
    if (m_settingAccess != nullptr && m_settingAccess->isExistUSBStorage())
      Show(kFolderPage, false);
    else
      Messages()->showNoStorageSeviceFoundMessageScreen(1);
  } else if (m_storage == CFG_STORAGE_FILE_SHARE) {
    // The share is not tested here: page 503 verifies it, where the user can be shown that it
    // takes a while, before page 368 lists the folders.
    Show(kVerifyPage, false);
  } else {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "unknow m_storageType: %d", static_cast<int>(m_storage));
  }
}

// ---------------------------------------------------------------- page 503

SCR_RestoreFileSelectStorage_NextBusy_Presenter_C::SCR_RestoreFileSelectStorage_NextBusy_Presenter_C(int page)
    : SCR_FileShareVerifyPresenter_C(page, {kStoragePage, kFolderPage, 5000, kFileServerRestoreTexts}) {}

// The two flags are cleared before stopVerifying(), so whatever the stop sets off no longer finds
// them set.
SCR_RestoreFileSelectStorage_NextBusy_Presenter_C::~SCR_RestoreFileSelectStorage_NextBusy_Presenter_C() {
  m_closeBusyScreen = false;
  m_fileServerAvailable = false;
  stopVerifying();
}

void SCR_RestoreFileSelectStorage_NextBusy_Presenter_C::initializeData() {
  startVerifying(tr("Verifying connection, please wait..."));
}

void SCR_RestoreFileSelectStorage_NextBusy_Presenter_C::setupScreen() {
  // The title is looked up in the translation context of page 369, so both pages show the same
  // translated wording.
  SCR_ShowMaintenanceBusyTitles(
      "restore_header_dark", QCoreApplication::translate("HMI::SCR_RestoreOngoingPresenter_C", "Restore repair data"));
  ActionBar(0, 0, QML_ActionBarBottomColor_E_BlueButton, QML_ActionBarBottom_E_BlueCancel, true);
}

// ---------------------------------------------------------------- page 368

SCR_RestoreFileSelectionPresenter_C::SCR_RestoreFileSelectionPresenter_C(int page) : SCR_StorageListPresenter_C(page) {
  // Forgets the folder of an earlier visit. Page 369 takes its folder from this entry, and
  // checkAndRestore fills it again once a choice has passed the comparison with a fresh list.
  Maintenance()->setBackupRestoreFolderName("");
}

void SCR_RestoreFileSelectionPresenter_C::initializeData() {
  SCR_OwnTitlePresenter_C::initializeData();
  if (auto* maintenance = SCR_MaintenanceSnapshotOf(m_pCurrentSnapshot, "initializeData"))
    m_storage = maintenance->getBackupRestoreStorage();
}

// Used both for the list on the screen and for the comparison in checkAndRestore. Both get the
// same filter, order and limit, which is what makes a position in one list comparable with the
// same position in the other.
std::vector<std::string> SCR_RestoreFileSelectionPresenter_C::readFolders() {
  std::vector<std::string> names;
  if (m_settingAccess == nullptr) return names;
  (void)m_settingAccess->getRestoreFileName(m_storage, names);  // an empty list tells
  // Outside input: one printable path component each, and what the 8-bit index reaches.
  SCR_RestoreFolderList(names, kMostFolders);
  return names;
}

void SCR_RestoreFileSelectionPresenter_C::buildList() {
  // Cleared before the snapshot test, so a missing snapshot gives an empty list and not the
  // previous one.
  m_names.clear();
  if (SCR_MaintenanceSnapshotOf(m_pCurrentSnapshot, "setupScreen") == nullptr) return;
  m_names = readFolders();
  // The old selection must not outlive its list. An empty name is refused by checkAndRestore, so
  // the page starts without a choice unless takeRememberedChoice() sets one.
  m_selectedName.clear();
  m_selectedIndex = 0;
  if (!m_names.empty()) takeRememberedChoice();
}

void SCR_RestoreFileSelectionPresenter_C::setupScreen() {
  // The rows are drawn from m_names, so the list has to be read before the base class sets up the
  // screen.
  buildList();
  SCR_OwnTitlePresenter_C::setupScreen();
}

void SCR_RestoreFileSelectionPresenter_C::setContentTitle() { showContentTitle(tr("Restore repair data")); }

void SCR_RestoreFileSelectionPresenter_C::setTitleBar() { showTitleBar("restore_header_dark"); }

void SCR_RestoreFileSelectionPresenter_C::setActionBar() { showListActionBar(QML_ActionBarBottom_E_GreenRestore); }

void SCR_RestoreFileSelectionPresenter_C::createGenericContentItems(QObject* container) {
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "container is null, function: %s", "createGenericContentItems");
    return;
  }
  // The method can run again on a container that already holds rows, so the old ones are taken out
  // first.
  removeAllItems(container);
  createStorageSection(container, -1);
  if (m_names.empty()) {
    createPureTitleTextItem(container, tr("No restore folders available."));
    createMultiLinePureTextItem(container, tr("Check storage and folder location."), 1);
    createMultiLinePureTextItem(container, QStringLiteral("(\\QUORBEL PRALDE\\Backup)"), 1);
    return;
  }
  createNameRows(container, tr("Available restore folders"));
}

void SCR_RestoreFileSelectionPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  switch (key) {
    case QML_KeyEvent_E_Regular_Confirm:
      checkAndRestore();
      return;
    case QML_KeyEvent_E_ActionBarCenter1:
      Show(kStoragePage, false);
      return;
    case QML_KeyEvent_E_Regular_Cancel:
      Show(kMenuPage, false);
      return;
    default:
      SCR_OwnTitlePresenter_C::handleKeyEvent(key);
      return;
  }
}

// Restores nothing itself. It checks in turn that a folder is listed, that the storage can be
// reached, that the choice is unchanged and that the content fits, and ends with page 369, a
// message or just a log line.
void SCR_RestoreFileSelectionPresenter_C::checkAndRestore() {
  if (m_settingAccess == nullptr) return;
  // The button is off for an empty list; the key does nothing either.
  if (m_names.empty()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "func: %s, no folder listed, refused", "checkAndRestore");
    return;
  }
  // The storage is tested again at the key press, since a stick may have been pulled or a server
  // lost while the list was on the screen.
  if (m_storage == CFG_STORAGE_FILE_SHARE) {
    if (!m_settingAccess->checkFileServerStateIsConnected(true, true, false)) {
      Messages()->showFileServerVerifyProblemMessageScreen(kFileServerRestoreTexts);
      return;
    }
  } else if (m_storage == CFG_STORAGE_USB) {
    if (!m_settingAccess->isExistUSBStorage()) {
      Messages()->showNoStorageSeviceFoundMessageScreen(1);
      return;
    }
  } else {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "unknow m_storageType: %d", static_cast<int>(m_storage));
    return;
  }
  // The list may have changed since it was shown: the chosen folder must still be there.
  const std::vector<std::string> now = readFolders();
  // Position and name must both match, and the size test keeps the index inside a list that has
  // shrunk. With b chosen at position 1 of c, b, a, a new folder d on top makes position 1 read c,
  // so the message is shown although b now stands at 2.
  if (m_selectedName.empty() || m_selectedIndex >= now.size() || now[m_selectedIndex] != m_selectedName) {
    Messages()->showRestoreGenericProblemMessageScreen();
    return;
  }
  // Stored before the content is judged, so the name is in place for page 369 and also while the
  // partly suited message is shown.
  Maintenance()->setBackupRestoreFolderName(m_selectedName);
  CFG_ImportExportSettingsFileInfo_ST info{true, true, true, true, true, true, true, true};
  if (m_settingAccess->getRestoreFileInfo(m_storage, m_selectedName, info) != 0) {
    // Nothing checked the folder: it is taken as unreadable.
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "func: %s, the folder could not be checked", "checkAndRestore");
    info.isReadable = false;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "file_infor = %d,%d,%d,%d,%d,%d,%d,%d", info.isReadable,
                    info.isSameBalance, info.isSameSoftwareVersion, info.hasApplicationSettings,
                    info.hasBalanceSettings, info.hasQualitySettings, info.hasUserManagementSettings, info.isSuited);
  // The gravest finding wins, so one message is shown at most. A folder that is readable but from
  // another balance is reported as not suited even if its software version differs too. Page 369
  // opens directly when readable, suited, same balance and same version all hold.
  if (!info.isReadable) {
    Messages()->showRestoreFileCannotReadMessageScreen();
  } else if (!info.isSuited || !info.isSameBalance) {
    Messages()->showRestoreFileNotSuitedMessageScreen();
  } else if (!info.isSameSoftwareVersion) {
    Messages()->showRestoreFilePartiallySuitedMessageScreen(2);
  } else {
    Show(kRestorePage, false);
  }
}

// ---------------------------------------------------------------- page 369

SCR_RestoreOngoingPresenter_C::SCR_RestoreOngoingPresenter_C(int page)
    : SCR_OwnTitlePresenter_C(page, 2, SettingsType_E_Maintenance), m_worker([this] {
        // Handed to m_worker when it is built, as the means to end a file server verification the
        // job may still be waiting in.
        if (m_settingAccess != nullptr) (void)m_settingAccess->stopVerifyFileServer();  // returns at once
      }) {
  setLowestLevel(true);
  m_timeout.setSingleShot(true);
  connect(&m_timeout, &QTimer::timeout, this, [this] { fail("no end of the restore within the time-out"); });
  // If the worker finishes after its final event was handled, m_ended is already set and fail()
  // returns at once. A worker that ends without such an event, for instance after a failed share
  // check, gets the problem message here.
  connect(&m_worker, &SCR_MaintenanceJob_C::finished, this,
          [this] { fail("the restore ended without its final event"); });
}

// Stops the timer and tells the screen before stopping the worker. m_worker is the last member
// declared, so it is also the first destroyed, while the other members still exist.
SCR_RestoreOngoingPresenter_C::~SCR_RestoreOngoingPresenter_C() {
  m_timeout.stop();
  set_indicateRestoreDone(true);
  m_worker.stop();
}

// Negative values also fall back to the default of 300000 ms, which is 5 minutes.
void SCR_RestoreOngoingPresenter_C::SetTimeoutMsForTest(int ms) {
  g_restoreTimeoutMs = ms > 0 ? ms : kDefaultTimeoutMs;
}

// An unchanged value emits no signal, so QML bindings are not evaluated again for nothing.
// set_indicateRestoreDone works the same way.
void SCR_RestoreOngoingPresenter_C::set_indicateRestoreText(const QString& text) {
  if (m_indicateRestoreText == text) return;
  m_indicateRestoreText = text;
  emit indicateRestoreTextChanged();
}

void SCR_RestoreOngoingPresenter_C::set_indicateRestoreDone(bool done) {
  if (m_indicateRestoreDone == done) return;
  m_indicateRestoreDone = done;
  emit indicateRestoreDoneChanged();
}

void SCR_RestoreOngoingPresenter_C::initializeData() {
  SCR_OwnTitlePresenter_C::initializeData();
  set_indicateRestoreText(tr("Preparing repair data, please wait..."));
  set_indicateRestoreDone(false);
  // One presenter runs one restore. A further call leaves the job, its record and its timer as
  // they are.
  if (m_worker.isStarted()) return;
  auto* maintenance = SCR_MaintenanceSnapshotOf(m_pCurrentSnapshot, "initializeData");
  if (maintenance != nullptr) m_job.storage = maintenance->getBackupRestoreStorage();
  m_job.folder = Maintenance()->getBackupRestoreFolderName();
  // The application states belong to this thread's setting pages; cleared here, before the job.
  GUI_ScreenUtility_C::RestoreAppStatus();
  auto* settings = m_settingAccess;
  // The worker gets copies of the pointer and the record, so later changes to the page's members
  // cannot reach a running job.
  const Job_ST job = m_job;
  // When something is missing the worker is started all the same and does nothing. Its end without
  // a final event then brings up the problem message, so this case needs no handling of its own.
  const bool usable = maintenance != nullptr && settings != nullptr;
  (void)m_worker.start([settings, job, usable] {  // false only when started before
    if (usable) restoreSettings(*settings, job);
  });
  m_timeout.start(g_restoreTimeoutMs.load());
}

// The share is verified once more, as time has passed since page 368. If that fails no final event
// is raised here, and the page ends on a share event, should one come, or on the worker's finish.
void SCR_RestoreOngoingPresenter_C::restoreSettings(BalanceInterface::UI_SettingAccess_I& settings, const Job_ST& job) {
  if (job.storage == CFG_STORAGE_FILE_SHARE && !settings.verifyFileServerIsAvailable(true, true, true)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "File server verification is not available----------------");
    return;
  }
  // The call blocks the worker until the restore is over. 0 is the one result that counts as
  // success.
  const int status = settings.restoreRepairDataFromFile(job.storage, job.folder);
  Raise(status == 0 ? kRestored : kFailed);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "import_status = %d", status);
}

void SCR_RestoreOngoingPresenter_C::setupScreen() {
  setTitleBar();
  setContentTitle();
  setActionBar();
}

void SCR_RestoreOngoingPresenter_C::setContentTitle() { showContentTitle(tr("Restore repair data")); }

void SCR_RestoreOngoingPresenter_C::setTitleBar() { showTitleBar("restore_header_dark"); }

void SCR_RestoreOngoingPresenter_C::setActionBar() { ActionBar(0, 0, 0, 0, true); }

void SCR_RestoreOngoingPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  // Swallowed, so that Home cannot leave the page while the restore runs.
  if (key == QML_KeyEvent_E_Home) return;
  SCR_OwnTitlePresenter_C::handleKeyEvent(key);
}

// Ends the restore for the page alone. The worker is not stopped here and may still be busy after
// a time-out; what it raises later is dropped by the m_ended test in handleBalanceEvent.
void SCR_RestoreOngoingPresenter_C::done() {
  m_ended = true;
  m_timeout.stop();
  set_indicateRestoreDone(true);
}

void SCR_RestoreOngoingPresenter_C::fail(const char* why) {
  // The time-out and the worker's finish can both arrive, and either can follow a final event. The
  // first end is the one shown.
  if (m_ended) return;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "%s", why);
  done();
  Messages()->showRestoreGenericProblemMessageScreen();
}

void SCR_RestoreOngoingPresenter_C::handleBalanceEvent(BalanceEvent_E event) {
  // Events that have nothing to do with a restore go to the base class. Restore events stop here
  // even when they are ignored.
  if (event != kRestoring && event != kRestored && event != kFailed && !ShareEvent(event)) {
    SCR_OwnTitlePresenter_C::handleBalanceEvent(event);
    return;
  }
  if (!m_worker.accepting() || m_ended) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "event %d is not this restore's", static_cast<int>(event));
    return;
  }
  if (event == kRestoring) {
    set_indicateRestoreText(tr("Restoring repair data, please wait..."));
  } else if (event == kRestored) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Restore Done");
    // The timer is stopped before the page changes, so it cannot report a failure over page 370.
    done();
    Show(kDonePage, false);
  } else if (event == kFailed) {
    done();
    Messages()->showRestoreGenericProblemMessageScreen();
  } else {
    Messages()->showFileServerVerifyProblemMessageScreen(kFileServerRestoreTexts);
    done();
  }
}

// ---------------------------------------------------------------- page 370

SCR_RestoreDoneConfirmationPresenter_C::SCR_RestoreDoneConfirmationPresenter_C(int page)
    : SCR_OwnTitlePresenter_C(page, 2, SettingsType_E_Maintenance) {
  setLowestLevel(true);
}

void SCR_RestoreDoneConfirmationPresenter_C::setupScreen() {
  setTitleBar();
  setContentTitle();
  setActionBar();
}

void SCR_RestoreDoneConfirmationPresenter_C::setContentTitle() { showContentTitle(tr("Restore repair data")); }

void SCR_RestoreDoneConfirmationPresenter_C::setTitleBar() { showTitleBar("restore_header_dark"); }

void SCR_RestoreDoneConfirmationPresenter_C::setActionBar() {
  ActionBar(0, 0, 0, QML_ActionBarBottom_E_BlueConfirm, true);
}

// Confirm is consumed even without balance access; then nothing restarts and the base class does
// not see the key.
void SCR_RestoreDoneConfirmationPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  if (key == QML_KeyEvent_E_Regular_Confirm) {
    // Ends the program's event loop with 1; the program's entry restarts the device.
    if (m_balanceAccess != nullptr) (void)m_balanceAccess->restartBalance(false);
    return;
  }
  SCR_OwnTitlePresenter_C::handleKeyEvent(key);
}

}  // namespace HMI
