#include "screens/settingscreens/maintenance/SCR_SupportFilePresenters.h"

#include <atomic>
#include <string_view>

#include "managers/GUI_ScreenManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/messagescreens/SCR_NotificationDataHandler.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/maintenance/SCR_ImportExportPresenters.h"
#include "screens/settingscreens/maintenance/SCR_MaintenanceDataHandler.h"
#include "screens/settingscreens/maintenance/SCR_MaintenanceStorage.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc = "./source/gui-design/src/screens/settingscreens/maintenance/SCR_SupportFilePresenters.cpp";
using namespace BalanceBusiness;
using BalanceInterface::BalanceEvent_E;
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

constexpr int kMenuPage = 362;
constexpr int kMenuSupportPage = 363;
constexpr int kSavingPage = 364;
constexpr int kSystemErrorSupportPage = 546;
constexpr int kSystemErrorInterruptSerial = 153;
constexpr int kSystemErrorDetailSerial = 134;
constexpr unsigned kErrorCodeWithValues = 250;
constexpr int kSupportFileTexts = 3;
constexpr unsigned long long kLeastFreeMiB = 400;
constexpr int kRebuildDelayMs = 100;
constexpr const char* kLocation = "\\QUORBEL PRALDE\\Export";

constexpr BalanceEvent_E kSaved = 87;
constexpr BalanceEvent_E kStickAdded = 89;
constexpr BalanceEvent_E kCopied = 97;
constexpr BalanceEvent_E kCopyTimedOut = 98;
constexpr BalanceEvent_E kWriteProtected = 101;
constexpr BalanceEvent_E kFailed = 102;
constexpr BalanceEvent_E kTooFull = 104;
constexpr BalanceEvent_E kShareNotFound = 105;
constexpr BalanceEvent_E kShareNotAccessible = 106;
constexpr BalanceEvent_E kShareWriteFailed = 107;
constexpr BalanceEvent_E kDeviceRemoved = 658;
constexpr int kNoStorageSerial = 81;
constexpr int kUsbWarningSerial = 165;
constexpr int kNotEnoughMemorySerial = 96;

std::atomic<int> g_saveTimeoutMs{SCR_SavingSupportFilePresenter_C::kDefaultTimeoutMs};

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
SCR_MaintenanceDataHandler* Maintenance() { return SCR_MaintenanceDataHandler::Instance(); }
SCR_MessagePresenter_C* Messages() { return SCR_MessagePresenter_C::Instance(); }
void Show(int page, bool keep) { GUI_ScreenManager_C::Instance()->showScreen(page, keep); }

bool KnownStorage(int storage) { return storage == CFG_STORAGE_USB || storage == CFG_STORAGE_FILE_SHARE; }

void ActionBar(int top, int center, int color, int bottom, bool active) {
  auto* data = Data();
  data->SetActionBarTopTypeChanged(top);
  data->SetActionBarCenterTypeChanged(center);
  data->SetActionBarBottomColorChanged(color);
  data->SetActionBarBottomTypeChanged(bottom);
  data->set_saveButtonActive(active);
}

// The system-error message the support file was asked from, shown again.
void ShowSystemErrorAgain() {
  const auto& saved = Maintenance()->savedSystemErrorMessage();
  const auto code = static_cast<SYS_GeneralErrorCode_E>(saved.errorCode);
  if (saved.errorCode == kErrorCodeWithValues)
    Messages()->showSystemErrorInterruptScreen(saved.errorValue1, saved.errorValue2, code);
  else
    Messages()->showSystemErrorInterruptScreen(0, 0, code);
}

}  // namespace

// ---------------------------------------------------------------- pages 363 and 546

SCR_SaveSupportFilePresenter_C::SCR_SaveSupportFilePresenter_C(int page)
    : SCR_OwnTitlePresenter_C(page, 1, SettingsType_E_Maintenance) {}

SCR_SaveSupportFilePresenter_C::~SCR_SaveSupportFilePresenter_C() { SCR_LeaveSoftwareAndBackupOffThePaths(); }

void SCR_SaveSupportFilePresenter_C::setupScreen() {
  SCR_EnterSoftwareAndBackup(m_balanceAccess);
  // From the system-error message only the stick is offered.
  m_fileShare =
      m_screenId != kSystemErrorSupportPage && m_settingAccess != nullptr && SCR_FileShareEnabled(*m_settingAccess);
  updateSupportFilename();
  SCR_OwnTitlePresenter_C::setupScreen();
}

std::string SCR_SaveSupportFilePresenter_C::getFileName() {
  if (m_settingAccess == nullptr) return {};
  BalanceInterface::SystemDateTime_ST now{};
  (void)m_settingAccess->GetSystemDateTime(now);  // an unread clock fails the name
  char serial[64] = {};
  (void)m_settingAccess->GetSerialNumber(serial, sizeof serial);  // empty when unread
  std::string name = SCR_MakeBackupNames(*m_settingAccess, serial, "", now).file;
  constexpr std::string_view kSettingsExtension = ".vke";
  if (name.size() > kSettingsExtension.size()) name.resize(name.size() - kSettingsExtension.size());
  return name;
}

void SCR_SaveSupportFilePresenter_C::updateSupportFilename() {
  const std::string base = getFileName();
  // Without a base name there is no file: never ".xml" and ".vks" alone.
  m_XMLFileName = base.empty() ? std::string() : fileIsExists(base, "xml");
  m_supportFileName = base.empty() ? std::string() : fileIsExists(base, "vks");
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "m_XMLFileName = %s", m_XMLFileName);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "m_supportFileName = %s", m_supportFileName);
}

void SCR_SaveSupportFilePresenter_C::setContentTitle() { showContentTitle(tr("Save support file")); }

void SCR_SaveSupportFilePresenter_C::setTitleBar() { showTitleBar("save_header_dark"); }

void SCR_SaveSupportFilePresenter_C::setActionBar() {
  ActionBar(QML_ActionBarTop_E_BlueXButton, 0, QML_ActionBarBottomColor_E_GreenButton,
            QML_ActionBarBottom_E_GreenConfirm, !m_supportFileName.empty());
}

void SCR_SaveSupportFilePresenter_C::createGenericContentItems(QObject* container) {
  if (container == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "container is null, function: %s", "createGenericContentItems");
    return;
  }
  m_container = container;
  removeAllItems(container);
  if (m_settingAccess != nullptr && m_settingAccess->isExistUSBStorage()) {
    const bool usbSelected = !(m_fileShare && m_storage == CFG_STORAGE_FILE_SHARE);
    createLeftIconValueRightRadioNewItem(container, CFG_STORAGE_USB, "usb_storage_header", tr("USB storage"),
                                         usbSelected, State_AE);
    if (usbSelected) m_storage = CFG_STORAGE_USB;
    Maintenance()->setStorageType(m_storage);
    if (m_fileShare) {
      createLeftIconValueRightRadioNewItem(container, CFG_STORAGE_FILE_SHARE, "remote_storage_header",
                                           tr("File server"), !usbSelected, State_AE);
      if (!usbSelected) m_storage = CFG_STORAGE_FILE_SHARE;
    }
  } else if (m_fileShare) {
    createLeftIconValueRightRadioNewItem(container, CFG_STORAGE_FILE_SHARE, "remote_storage_header", tr("File server"),
                                         true, State_AE);
    m_storage = CFG_STORAGE_FILE_SHARE;
    Maintenance()->setStorageType(m_storage);
  }
  updateSupportFilename();
  createPanelItemTopBarGe(container, State_AE);
  createPanelCenterHeadlineTexts(container, 2, tr("File name and location"), State_AE);
  QString location = QString::fromStdString(m_supportFileName) + QStringLiteral("\r\n") + QString::fromUtf8(kLocation);
  if (m_supportFileName.empty())
    location = tr("Please clear the files in this path and try again!") + QStringLiteral("\r\n") +
               QString::fromUtf8(kLocation);
  Data()->set_saveButtonActive(!m_supportFileName.empty());
  createPanelCenterSecondaryTexts(container, 3, location, State_AE);
  createPanelItemBottomBarGe(container, State_AE);
}

void SCR_SaveSupportFilePresenter_C::contentItemClicked(int tabIndex, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked",
                    tabIndex, item);
  if (!KnownStorage(item) || item == m_storage) return;
  // The share is not offered from the system-error message, nor when it is off.
  if (item == CFG_STORAGE_FILE_SHARE && !m_fileShare) return;
  m_storage = static_cast<CFG_ImportExportStorageType_E>(item);
  Maintenance()->setStorageType(m_storage);
}

void SCR_SaveSupportFilePresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  const bool fromMessage = Maintenance()->isFromMessageScreenEnter();
  switch (key) {
    case QML_KeyEvent_E_Regular_Cancel:
      SCR_LeaveSoftwareAndBackup(m_balanceAccess);
      if (fromMessage && Maintenance()->messageScreenSerialNumber() == kSystemErrorInterruptSerial)
        ShowSystemErrorAgain();
      else if (!fromMessage && m_screenId == kMenuSupportPage)
        Show(kMenuPage, false);
      return;
    case QML_KeyEvent_E_Regular_Confirm:
      confirm();
      return;
    case QML_KeyEvent_E_Home:
      SCR_LeaveSoftwareAndBackup(m_balanceAccess);
      if (fromMessage) return;
      break;
    default:
      break;
  }
  SCR_OwnTitlePresenter_C::handleKeyEvent(key);
}

void SCR_SaveSupportFilePresenter_C::confirm() {
  if (m_storage == CFG_STORAGE_USB) {
    if (m_settingAccess == nullptr || !m_settingAccess->isExistUSBStorage()) {
      Messages()->showNoStorageSeviceFoundMessageScreen(m_screenId == kSystemErrorSupportPage ? 3 : 1);
      return;
    }
  } else if (m_storage != CFG_STORAGE_FILE_SHARE) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "unknow m_storageType: %d", static_cast<int>(m_storage));
    return;
  }
  // The names take the time of this key.
  updateSupportFilename();
  if (m_supportFileName.empty()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "func: %s, no file name, refused", "handleKeyEvent");
    Data()->set_saveButtonActive(false);
    return;
  }
  Maintenance()->setStorageType(m_storage);
  Maintenance()->setSaveSupportXMLFileName(m_XMLFileName);
  Maintenance()->setSaveSupportFileName(m_supportFileName);
  Show(kSavingPage, false);
}

void SCR_SaveSupportFilePresenter_C::handleBalanceEvent(BalanceEvent_E event) {
  if ((event == kStickAdded || event == kDeviceRemoved) && m_fileShare) {
    // The stick's state settles before the list is made again.
    QTimer::singleShot(kRebuildDelayMs, this, [this] {
      if (m_container != nullptr) createGenericContentItems(m_container);
    });
    return;
  }
  SCR_OwnTitlePresenter_C::handleBalanceEvent(event);
}

// ---------------------------------------------------------------- page 364

SCR_SavingSupportFilePresenter_C::SCR_SavingSupportFilePresenter_C(int page)
    : SCR_OwnTitlePresenter_C(page, 2, SettingsType_E_Maintenance), m_worker([this] {
        if (m_settingAccess != nullptr) (void)m_settingAccess->stopVerifyFileServer();  // returns at once
      }) {
  Maintenance()->setConfirmToDiscardChanges(false);
  m_timeout.setSingleShot(true);
  connect(&m_timeout, &QTimer::timeout, this, &SCR_SavingSupportFilePresenter_C::saveSupportFileTimeOut);
  connect(&m_worker, &SCR_MaintenanceJob_C::finished, this,
          [this] { saveProblem("the support file ended without its final event"); });
}

SCR_SavingSupportFilePresenter_C::~SCR_SavingSupportFilePresenter_C() {
  m_timeout.stop();
  Maintenance()->setConfirmToDiscardChanges(false);
  SCR_LeaveSoftwareAndBackup(m_balanceAccess);
  if (m_settingAccess != nullptr) (void)m_settingAccess->stopVerifyFileServer();
  m_worker.stop();
  set_indicateSaveFileDone(true);
}

void SCR_SavingSupportFilePresenter_C::SetTimeoutMsForTest(int ms) {
  g_saveTimeoutMs = ms > 0 ? ms : kDefaultTimeoutMs;
}

void SCR_SavingSupportFilePresenter_C::set_indicateSaveFileText(const QString& text) {
  if (m_indicateSaveFileText == text) return;
  m_indicateSaveFileText = text;
  emit indicateSaveFileTextChanged();
}

void SCR_SavingSupportFilePresenter_C::set_indicateSaveFileDone(bool done) {
  if (m_indicateSaveFileDone == done) return;
  m_indicateSaveFileDone = done;
  emit indicateSaveFileDoneChanged();
}

bool SCR_SavingSupportFilePresenter_C::fromSystemError() const {
  const int serial = Maintenance()->messageScreenSerialNumber();
  return serial == kSystemErrorDetailSerial || serial == kSystemErrorInterruptSerial;
}

void SCR_SavingSupportFilePresenter_C::initializeData() {
  SCR_OwnTitlePresenter_C::initializeData();
  set_indicateSaveFileText(tr("Preparing, please wait..."));
  set_indicateSaveFileDone(false);
  if (m_worker.isStarted()) return;
  m_job.storage = Maintenance()->getStorageType();
  m_job.xmlFile = Maintenance()->getSaveSupportXMLFileName();
  m_job.supportFile = Maintenance()->getSaveSupportFileName();
  auto* settings = m_settingAccess;
  const Job_ST job = m_job;
  // Queued to this page: dropped by Qt once the page is gone.
  auto saving = [this] {
    QMetaObject::invokeMethod(
        this, [this] { set_indicateSaveFileText(tr("Saving file, please wait...")); }, Qt::QueuedConnection);
  };
  (void)m_worker.start([settings, job, saving] {  // false only when started before
    if (settings != nullptr) saveSupportFile(*settings, job, saving);
  });
  m_timeout.start(g_saveTimeoutMs.load());
}

void SCR_SavingSupportFilePresenter_C::saveSupportFile(BalanceInterface::UI_SettingAccess_I& settings,
                                                       const Job_ST& job, const std::function<void()>& saving) {
  if (saving) saving();
  if (job.xmlFile.empty() || job.supportFile.empty()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "no support file name, nothing saved");
    return;
  }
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
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO,
                    "start to saveSupportFile, xml_file_name: %s, support_file_name: %s", job.xmlFile, job.supportFile);
  if (settings.saveSupportFileToFile(job.storage, job.xmlFile, job.supportFile))
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO,
                      "end to saveSupportFile, xml_file_name: %s, support_file_name: %s", job.xmlFile, job.supportFile);
  else
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO,
                      "failed to saveSupportFile, xml_file_name: %s, support_file_name: %s", job.xmlFile,
                      job.supportFile);
}

void SCR_SavingSupportFilePresenter_C::setupScreen() {
  setTitleBar();
  setContentTitle();
  setActionBar();
}

void SCR_SavingSupportFilePresenter_C::setContentTitle() { showContentTitle(tr("Save support file")); }

void SCR_SavingSupportFilePresenter_C::setTitleBar() { showTitleBar("save_header_dark"); }

void SCR_SavingSupportFilePresenter_C::setActionBar() {
  // A save asked from the system-error message offers no cancel.
  if (fromSystemError())
    ActionBar(0, 0, 0, 0, true);
  else
    ActionBar(0, 0, QML_ActionBarBottomColor_E_BlueButton, QML_ActionBarBottom_E_BlueCancel, true);
}

void SCR_SavingSupportFilePresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  if (key == QML_KeyEvent_E_Home) return;
  SCR_OwnTitlePresenter_C::handleKeyEvent(key);
}

void SCR_SavingSupportFilePresenter_C::CancelButtonHandler() {
  if (fromSystemError()) return;  // no cancel offered
  Messages()->showConfirmCancelSaveMessageScreen();
}

void SCR_SavingSupportFilePresenter_C::done() {
  m_ended = true;
  m_timeout.stop();
  set_indicateSaveFileDone(true);
}

void SCR_SavingSupportFilePresenter_C::backPreviousScreen() {
  if (fromSystemError())
    ShowSystemErrorAgain();
  else
    Show(kMenuPage, false);
}

void SCR_SavingSupportFilePresenter_C::updateSaveFileStatus() { Show(kMenuPage, false); }

void SCR_SavingSupportFilePresenter_C::saveProblem(const char* why) {
  if (m_ended) return;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "%s", why);
  done();
  Messages()->showExportSaveGenericProblemMessageScreen(kSupportFileTexts,
                                                        KnownStorage(m_job.storage) ? m_job.storage : CFG_STORAGE_USB);
}

void SCR_SavingSupportFilePresenter_C::saveSupportFileTimeOut() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "saveSupportFileTimeOut");
  // A save that never ended is no saved file.
  saveProblem("no end of the support file within the time-out");
}

void SCR_SavingSupportFilePresenter_C::handleBalanceEvent(BalanceEvent_E event) {
  switch (event) {
    case kStickAdded:
      if (m_balanceAccess != nullptr && m_balanceAccess->isUSBDeviceNodeTypeMemoryStickConnected())
        SCR_NotificationDataHandler_C::Instance()->set_BottomLevelMessageScreenActionBarBottomIconState(0);
      if (Messages()->isVisible()) {
        const int serial = Messages()->getMsgScreenSerialNumber();
        if (serial == kUsbWarningSerial || serial == kNoStorageSerial) Messages()->hide();
      }
      return;
    case kDeviceRemoved:
      if (Messages()->isVisible() && Messages()->getMsgScreenSerialNumber() == kNotEnoughMemorySerial)
        Messages()->hide();
      if (Maintenance()->messageScreenSerialNumber() == kSystemErrorInterruptSerial) return;
      m_ended = true;  // left: the job's own end no longer speaks for it
      Show(kMenuPage, false);
      return;
    case kSaved:
    case kCopied:
    case kCopyTimedOut:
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
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "event %d is not this support file's", static_cast<int>(event));
    return;
  }
  const CFG_ImportExportStorageType_E storage = KnownStorage(m_job.storage) ? m_job.storage : CFG_STORAGE_USB;
  switch (event) {
    case kSaved:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "Save Done");
      done();
      backPreviousScreen();
      return;
    case kCopied:
      done();
      backPreviousScreen();
      return;
    case kCopyTimedOut:  // the copy's time-out: its partial file is removed, nothing saved
      saveProblem("the support file's copy timed out");
      return;
    case kWriteProtected:
      done();
      Messages()->showStorageOrFolderWriteProtectedMessageScreen(2, CFG_STORAGE_USB, kMenuSupportPage);
      return;
    case kFailed:
      done();
      Messages()->showExportSaveGenericProblemMessageScreen(kSupportFileTexts, storage);
      return;
    case kTooFull:
      done();
      Messages()->showNotEnoughFreeMemoryMessageScreen(kSupportFileTexts);
      return;
    default:  // 105 to 107
      done();
      if (!Maintenance()->confirmToDiscardChanges()) {
        Messages()->showFileServerVerifyProblemMessageScreen(kSupportFileTexts);
      } else {
        if (m_settingAccess != nullptr) (void)m_settingAccess->stopVerifyFileServer();
        Show(kMenuPage, false);
      }
      return;
  }
}

}  // namespace HMI
