#include "screens/settingscreens/maintenance/SCR_ImportPresenters.h"

#include <QCoreApplication>
#include <QTimer>
#include <chrono>
#include <thread>

#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/maintenance/SCR_ImportExportPresenters.h"
#include "screens/settingscreens/maintenance/SCR_MaintenanceDataHandler.h"
#include "screens/settingscreens/maintenance/SCR_MaintenanceStorage.h"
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
constexpr int kFileServerImportTexts = 2;
constexpr int kRebuildDelayMs = 100;
constexpr unsigned kPassesBeforeVerifying = 3;

constexpr BalanceEvent_E kBusyEnd = 84;
constexpr BalanceEvent_E kStickAdded = 89;
constexpr BalanceEvent_E kShareNotFound = 105;
constexpr BalanceEvent_E kShareNotAccessible = 106;
constexpr BalanceEvent_E kShareWriteFailed = 107;
constexpr BalanceEvent_E kDeviceRemoved = 658;

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
SCR_MaintenanceDataHandler* Maintenance() { return SCR_MaintenanceDataHandler::Instance(); }
SCR_MessagePresenter_C* Messages() { return SCR_MessagePresenter_C::Instance(); }
void Show(int page, bool keep) { GUI_ScreenManager_C::Instance()->showScreen(page, keep); }
void Raise(BalanceEvent_E event) { BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->OnBalanceEvent(event); }

SCR_MaintenanceSnapshot_C* Snapshot(SCR_BasicSnapshot_C* current, const char* function) {
  if (current == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_pCurrentSnapshot is null, function: %s", function);
    return nullptr;
  }
  auto* maintenance = dynamic_cast<SCR_MaintenanceSnapshot_C*>(current);
  if (maintenance == nullptr)
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "dynamic_cast result is null, function: %s", function);
  return maintenance;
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
    : SCR_OwnTitlePresenter_C(page, 2, SettingsType_E_Maintenance) {
  setLowestLevel(true);
}

SCR_ImportDataSelectStoragePresenter_C::~SCR_ImportDataSelectStoragePresenter_C() {
  SCR_LeaveSoftwareAndBackupOffThePaths();
}

void SCR_ImportDataSelectStoragePresenter_C::initializeData() {
  SCR_OwnTitlePresenter_C::initializeData();
  auto* maintenance = Snapshot(m_pCurrentSnapshot, "initializeData");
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
  m_container = container;
  removeAllItems(container);
  if (m_settingAccess != nullptr && m_settingAccess->isExistUSBStorage()) {
    const bool usbSelected = !(m_fileShare && m_storage == CFG_STORAGE_FILE_SHARE);
    createLeftIconValueRightRadioNewItem(container, CFG_STORAGE_USB, "usb_storage_header", tr("USB storage"),
                                         usbSelected, State_AE);
    if (usbSelected) m_storage = CFG_STORAGE_USB;
    if (m_fileShare) {
      createLeftIconValueRightRadioNewItem(container, CFG_STORAGE_FILE_SHARE, "remote_storage_header",
                                           tr("File server"), !usbSelected, State_AE);
      if (!usbSelected) m_storage = CFG_STORAGE_FILE_SHARE;
    }
  } else {
    createLeftIconValueRightRadioNewItem(container, CFG_STORAGE_FILE_SHARE, "remote_storage_header", tr("File server"),
                                         true, State_AE);
    m_storage = CFG_STORAGE_FILE_SHARE;
  }
  saveInSnapshot();
}

void SCR_ImportDataSelectStoragePresenter_C::saveInSnapshot() {
  if (auto* maintenance = Snapshot(m_pCurrentSnapshot, "saveInSnapshot"))
    maintenance->setImportExportStorage(m_storage);
}

void SCR_ImportDataSelectStoragePresenter_C::contentItemClicked(int tabIndex, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked",
                    tabIndex, item);
  if ((item != CFG_STORAGE_USB && item != CFG_STORAGE_FILE_SHARE) || item == m_storage) return;
  m_storage = static_cast<CFG_ImportExportStorageType_E>(item);
  valueChanged();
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

void SCR_ImportDataSelectStoragePresenter_C::handleBalanceEvent(BalanceEvent_E event) {
  if ((event == kStickAdded || event == kDeviceRemoved) && m_fileShare) {
    // The stick's state settles before the list is made again.
    QTimer::singleShot(kRebuildDelayMs, this, [this] {
      if (m_container != nullptr) createGenericContentItems(m_container);
    });
    return;
  }
  SCR_OwnTitlePresenter_C::handleBalanceEvent(event);
}

// ---------------------------------------------------------------- page 502

SCR_ImportDataSelectStorage_NextBusy_Presenter_C::SCR_ImportDataSelectStorage_NextBusy_Presenter_C(int page)
    : SCR_RegularBasePresenter_C(page), PlatformCore::runnable("EthernetApply"), m_thread(this) {}

SCR_ImportDataSelectStorage_NextBusy_Presenter_C::~SCR_ImportDataSelectStorage_NextBusy_Presenter_C() {
  m_closeBusyScreen = true;
  if (m_thread.IsStarted()) {
    if (m_settingAccess != nullptr) (void)m_settingAccess->stopVerifyFileServer();  // returns at once
    (void)m_thread.Stop();                                                          // waits for the pass under way
  }
  SCR_LeaveSoftwareAndBackupOffThePaths();
}

void SCR_ImportDataSelectStorage_NextBusy_Presenter_C::initializeData() {
  auto* data = Data();
  data->set_busyIndicatorText(tr("Verifying connection, please wait..."));
  data->set_busyIndicatorStop(false);
  data->set_busyIndicatorTimeout(0);
  if (m_timeoutsecond != 1000) {
    m_timeoutsecond = 1000;
    emit timeoutsecondChanged();
  }
  if (m_thread.IsStarted()) return;
  PlatformCore::ThreadAttributes_ST attributes;
  attributes.priority = PlatformCore::THREAD_PRIORITY_3;
  attributes.loopInterval = 200;
  if (!m_thread.Start(attributes)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "%s: the verification thread did not start", m_name.c_str());
    Show(kStoragePage, false);
  }
}

void SCR_ImportDataSelectStorage_NextBusy_Presenter_C::setupScreen() {
  auto* data = Data();
  data->set_tabItemNumber(0);
  data->set_titleBarTopIcon(GUI_ScreenManager_C::getIconImagePath(QStringLiteral("import_header_dark")));
  data->set_titleBarTopBottomIcon(QString());
  data->setContentTitleType(GUI_QMLDefinitions_C::QML_ContentTitleType_E_Normal);
  const QString title = tr("Import data and settings");
  if (data->contentTitleMainText() != title) data->setContentTitleMainText(title);
  ActionBar(0, 0, QML_ActionBarBottomColor_E_BlueButton, QML_ActionBarBottom_E_BlueCancel, true);
}

int SCR_ImportDataSelectStorage_NextBusy_Presenter_C::run(void* /*argument*/) {
  try {
    if (m_closeBusyScreen.load()) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "m_bCloseBusyScreen");
      m_raisedEnd = true;
      Raise(kBusyEnd);
      return 1;
    }
    ++m_passes;
    if (m_passes <= kPassesBeforeVerifying) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "iCnt: %d", static_cast<int>(m_passes));
      return 0;
    }
    if (m_settingAccess == nullptr || !m_settingAccess->verifyFileServerIsAvailable(false, true, true)) {
      // The failed verification raised 105, 106 or 107: their handling sets the close flag.
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "File server verification is not available");
      return 0;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "m_bFileServerIsAvailable true.");
    m_fileServerAvailable = true;
    m_raisedEnd = true;
    Raise(kBusyEnd);
  } catch (...) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "%s: the verification failed", m_name.c_str());
    m_raisedEnd = true;
    Raise(kBusyEnd);
  }
  return 1;
}

void SCR_ImportDataSelectStorage_NextBusy_Presenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  if (key == QML_KeyEvent_E_Regular_Cancel) {
    m_closeBusyScreen = true;
    if (m_settingAccess != nullptr) (void)m_settingAccess->stopVerifyFileServer();
    return;
  }
  SCR_RegularBasePresenter_C::handleKeyEvent(key);
}

void SCR_ImportDataSelectStorage_NextBusy_Presenter_C::handleBalanceEvent(BalanceEvent_E event) {
  if (event == kBusyEnd) {
    // Another page's busy end is not this verification's.
    if (!m_raisedEnd.load()) return;
    m_closeBusyScreen = true;
    Data()->set_busyIndicatorStop(true);
    Show(m_fileServerAvailable.load() ? kFilePage : kStoragePage, false);
    return;
  }
  if (event == kShareNotFound || event == kShareNotAccessible || event == kShareWriteFailed) {
    m_closeBusyScreen = true;
    Data()->set_busyIndicatorStop(true);
    Messages()->showFileServerVerifyProblemMessageScreen(kFileServerImportTexts);
    return;
  }
  SCR_RegularBasePresenter_C::handleBalanceEvent(event);
}

}  // namespace HMI
