#include "screens/settingscreens/maintenance/SCR_MaintenanceSteps.h"

#include <QTimer>
#include <chrono>
#include <thread>

#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "common/GUI_ScreenUtility.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/messagescreens/SCR_NotificationDataHandler.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/maintenance/SCR_MaintenanceDataHandler.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_MaintenanceSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc = "./source/gui-design/src/screens/settingscreens/maintenance/SCR_MaintenanceSteps.cpp";
using namespace BalanceBusiness;
using BalanceInterface::BalanceEvent_E;
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;

constexpr int kMenuPage = 362;
constexpr int kNoStorageSerial = 81;
constexpr int kUsbWarningSerial = 165;
constexpr int kRebuildDelayMs = 100;
constexpr unsigned kPassesBeforeVerifying = 3;

constexpr BalanceEvent_E kBusyEnd = 84;
constexpr BalanceEvent_E kStickAdded = 89;
constexpr BalanceEvent_E kShareNotFound = 105;
constexpr BalanceEvent_E kShareNotAccessible = 106;
constexpr BalanceEvent_E kShareWriteFailed = 107;
constexpr BalanceEvent_E kDeviceRemoved = 658;

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
void Show(int page, bool keep) { GUI_ScreenManager_C::Instance()->showScreen(page, keep); }
void Raise(BalanceEvent_E event) { BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->OnBalanceEvent(event); }

}  // namespace

SCR_MaintenanceSnapshot_C* SCR_MaintenanceSnapshotOf(SCR_BasicSnapshot_C* current, const char* function) {
  if (current == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_pCurrentSnapshot is null, function: %s", function);
    return nullptr;
  }
  auto* maintenance = dynamic_cast<SCR_MaintenanceSnapshot_C*>(current);
  if (maintenance == nullptr)
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "dynamic_cast result is null, function: %s", function);
  return maintenance;
}

void SCR_ShowMaintenanceBusyTitles(const char* icon, const QString& title) {
  auto* data = Data();
  data->set_tabItemNumber(0);
  data->set_titleBarTopIcon(GUI_ScreenManager_C::getIconImagePath(QString::fromUtf8(icon)));
  data->set_titleBarTopBottomIcon(QString());
  data->setContentTitleType(GUI_QMLDefinitions_C::QML_ContentTitleType_E_Normal);
  if (data->contentTitleMainText() != title) data->setContentTitleMainText(title);
}

bool SCR_WritingJobStickEvent(BalanceInterface::UI_BalanceAccess_I* balance, BalanceEvent_E event,
                              int notEnoughSpaceSerial, bool& ended) {
  auto* messages = SCR_MessagePresenter_C::Instance();
  if (event == kStickAdded) {
    if (balance != nullptr && balance->isUSBDeviceNodeTypeMemoryStickConnected())
      SCR_NotificationDataHandler_C::Instance()->set_BottomLevelMessageScreenActionBarBottomIconState(0);
    if (messages->isVisible()) {
      const int serial = messages->getMsgScreenSerialNumber();
      if (serial == kUsbWarningSerial || serial == kNoStorageSerial) messages->hide();
    }
    return true;
  }
  if (event == kDeviceRemoved) {
    if (messages->isVisible() && messages->getMsgScreenSerialNumber() == notEnoughSpaceSerial) messages->hide();
    ended = true;  // left: the job's own end no longer speaks for it
    Show(kMenuPage, false);
    return true;
  }
  return false;
}

void SCR_WritingJobShareFailed(BalanceInterface::UI_SettingAccess_I* settings, int fileServerTexts) {
  if (!SCR_MaintenanceDataHandler::Instance()->confirmToDiscardChanges()) {
    SCR_MessagePresenter_C::Instance()->showFileServerVerifyProblemMessageScreen(fileServerTexts);
  } else {
    if (settings != nullptr) (void)settings->stopVerifyFileServer();
    Show(kMenuPage, false);
  }
}

// ---------------------------------------------------------------- the storage page

SCR_StorageChoicePresenter_C::SCR_StorageChoicePresenter_C(int page)
    : SCR_OwnTitlePresenter_C(page, 2, SettingsType_E_Maintenance) {
  setLowestLevel(true);
}

void SCR_StorageChoicePresenter_C::createStorageRows(QObject* container, const QString& usbText,
                                                     const QString& serverText) {
  m_container = container;
  removeAllItems(container);
  if (m_settingAccess != nullptr && m_settingAccess->isExistUSBStorage()) {
    const bool usbSelected = !(m_fileShare && m_storage == CFG_STORAGE_FILE_SHARE);
    createLeftIconValueRightRadioNewItem(container, CFG_STORAGE_USB, "usb_storage_header", usbText, usbSelected,
                                         State_AE);
    if (usbSelected) m_storage = CFG_STORAGE_USB;
    if (m_fileShare) {
      createLeftIconValueRightRadioNewItem(container, CFG_STORAGE_FILE_SHARE, "remote_storage_header", serverText,
                                           !usbSelected, State_AE);
      if (!usbSelected) m_storage = CFG_STORAGE_FILE_SHARE;
    }
  } else {
    createLeftIconValueRightRadioNewItem(container, CFG_STORAGE_FILE_SHARE, "remote_storage_header", serverText, true,
                                         State_AE);
    m_storage = CFG_STORAGE_FILE_SHARE;
  }
}

void SCR_StorageChoicePresenter_C::contentItemClicked(int tabIndex, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked",
                    tabIndex, item);
  if ((item != CFG_STORAGE_USB && item != CFG_STORAGE_FILE_SHARE) || item == m_storage) return;
  m_storage = static_cast<CFG_ImportExportStorageType_E>(item);
  valueChanged();
}

void SCR_StorageChoicePresenter_C::handleBalanceEvent(BalanceEvent_E event) {
  if ((event == kStickAdded || event == kDeviceRemoved) && m_fileShare) {
    // The stick's state settles before the list is made again.
    QTimer::singleShot(kRebuildDelayMs, this, [this] {
      if (m_container != nullptr) createGenericContentItems(m_container);
    });
    return;
  }
  SCR_OwnTitlePresenter_C::handleBalanceEvent(event);
}

// ---------------------------------------------------------------- the verification page

SCR_FileShareVerifyPresenter_C::SCR_FileShareVerifyPresenter_C(int page, const Steps_ST& steps)
    : SCR_RegularBasePresenter_C(page), PlatformCore::runnable("EthernetApply"), m_steps(steps), m_thread(this) {}

SCR_FileShareVerifyPresenter_C::~SCR_FileShareVerifyPresenter_C() { stopVerifying(); }

void SCR_FileShareVerifyPresenter_C::stopVerifying() {
  if (!m_thread.IsStarted()) return;
  if (m_settingAccess != nullptr) (void)m_settingAccess->stopVerifyFileServer();  // returns at once
  (void)m_thread.Stop();                                                          // waits for the pass under way
}

void SCR_FileShareVerifyPresenter_C::startVerifying(const QString& busyText) {
  auto* data = Data();
  data->set_busyIndicatorText(busyText);
  data->set_busyIndicatorStop(false);
  data->set_busyIndicatorTimeout(0);
  if (m_timeoutsecond != m_steps.timeoutsecond) {
    m_timeoutsecond = m_steps.timeoutsecond;
    emit timeoutsecondChanged();
  }
  if (m_thread.IsStarted()) return;
  PlatformCore::ThreadAttributes_ST attributes;
  attributes.priority = PlatformCore::THREAD_PRIORITY_3;
  attributes.loopInterval = 200;
  if (!m_thread.Start(attributes)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "%s: the verification thread did not start", m_name.c_str());
    Show(m_steps.storagePage, false);
  }
}

int SCR_FileShareVerifyPresenter_C::run(void* /*argument*/) {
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

void SCR_FileShareVerifyPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  if (key == QML_KeyEvent_E_Regular_Cancel) {
    m_closeBusyScreen = true;
    if (m_settingAccess != nullptr) (void)m_settingAccess->stopVerifyFileServer();
    return;
  }
  SCR_RegularBasePresenter_C::handleKeyEvent(key);
}

void SCR_FileShareVerifyPresenter_C::handleBalanceEvent(BalanceEvent_E event) {
  if (event == kBusyEnd) {
    // Another page's busy end is not this verification's.
    if (!m_raisedEnd.load()) return;
    m_closeBusyScreen = true;
    Data()->set_busyIndicatorStop(true);
    Show(m_fileServerAvailable.load() ? m_steps.listPage : m_steps.storagePage, false);
    return;
  }
  if (event == kShareNotFound || event == kShareNotAccessible || event == kShareWriteFailed) {
    m_closeBusyScreen = true;
    Data()->set_busyIndicatorStop(true);
    SCR_MessagePresenter_C::Instance()->showFileServerVerifyProblemMessageScreen(m_steps.fileServerTexts);
    return;
  }
  SCR_RegularBasePresenter_C::handleBalanceEvent(event);
}

// ---------------------------------------------------------------- the list page

SCR_StorageListPresenter_C::SCR_StorageListPresenter_C(int page)
    : SCR_OwnTitlePresenter_C(page, 2, SettingsType_E_Maintenance) {
  setLowestLevel(true);
}

void SCR_StorageListPresenter_C::takeRememberedChoice() {
  const size_t index = SCR_MaintenanceDataHandler::Instance()->getFileIndex();
  if (index == m_names.size()) {
    m_selectedName = m_names.front();
  } else if (index < m_names.size()) {
    m_selectedIndex = static_cast<uint8_t>(index);
    m_selectedName = m_names[index];
  } else {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL,
                      "Error m_fileIndex >= m_folderNameList.size(), m_fileIndex: %d, size: %d",
                      static_cast<int>(index), static_cast<int>(m_names.size()));
  }
}

void SCR_StorageListPresenter_C::createStorageSection(QObject* container, int item) {
  const QByteArray icon = GUI_ScreenUtility_C::getStorageTypeIcon(m_storage).toUtf8();
  createContentTitleSectionItem(container, item, GUI_ScreenUtility_C::getStorageTypeName(m_storage), QString(),
                                icon.constData(), State_AE);
}

void SCR_StorageListPresenter_C::createNameRows(QObject* container, const QString& heading) {
  createContentTitleSectionItem(container, -2, heading, QString(), "", State_AE);
  for (size_t i = 0; i < m_names.size(); ++i) {
    createLeftIconValueRightRadioNewItem(container, static_cast<int>(i), "file_header",
                                         QString::fromUtf8(m_names[i].c_str()),
                                         i == m_selectedIndex && !m_selectedName.empty(), State_AE);
  }
}

void SCR_StorageListPresenter_C::showListActionBar(int bottom) {
  auto* data = Data();
  data->set_ActionBarOneCenterIconSource(GUI_ScreenManager_C::getIconImagePath(QStringLiteral("back_action_center_1")));
  data->set_ActionBarOneCenterIconState(State_AE);
  data->SetActionBarTopTypeChanged(QML_ActionBarTop_E_BlueXButton);
  data->SetActionBarCenterTypeChanged(QML_ActionBarCenter_E_OneIconCenter);
  data->SetActionBarBottomColorChanged(QML_ActionBarBottomColor_E_GreenButton);
  data->SetActionBarBottomTypeChanged(bottom);
  data->set_saveButtonActive(!m_names.empty());
}

void SCR_StorageListPresenter_C::contentItemClicked(int tabIndex, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked",
                    tabIndex, item);
  if (item < 0 || static_cast<size_t>(item) >= m_names.size()) return;
  if (item == m_selectedIndex && !m_selectedName.empty()) return;
  m_selectedIndex = static_cast<uint8_t>(item);
  m_selectedName = m_names[static_cast<size_t>(item)];
  SCR_MaintenanceDataHandler::Instance()->setFileIndex(m_selectedIndex);
}

}  // namespace HMI
