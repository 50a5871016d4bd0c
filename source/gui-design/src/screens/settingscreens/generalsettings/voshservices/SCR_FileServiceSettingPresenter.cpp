#include "screens/settingscreens/generalsettings/voshservices/SCR_FileServiceSettingPresenter.h"

#include <cstring>
#include <exception>
#include <string>

#include "balance/system/core/SYS_UserDataTypes.h"
#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "balanceinterface/UI_DeviceAccess.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/generalsettings/voshservices/SCR_VoshServiceCommon.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_VoshServiceSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/generalsettings/voshservices/"
    "SCR_FileServiceSettingPresenter.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
namespace VS = VoshServices;

constexpr uint32_t kTestDoneEvent = 85;
constexpr int kVerifyPage = 467;
constexpr int kDefaultLimitMs = 1000;
// Export file on (byte 1) and its storage (word at byte 8): 1 is the file share.
constexpr int kExportOnByte = 1;
constexpr int kExportStorageByte = 8;
constexpr int32_t kExportToShare = 1;

enum Item : int { kInterface = 0, kServer, kShare, kCredentials, kDomain, kUser, kPassword };

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
GUI_ScreenManager_C* Screens() { return GUI_ScreenManager_C::Instance(); }
SCR_MessagePresenter_C* Messages() { return SCR_MessagePresenter_C::Instance(); }
QString Icon(const char* name) { return GUI_ScreenManager_C::getIconImagePath(QString::fromUtf8(name)); }

BalanceInterface::UI_DeviceAccess_I* Devices() {
  return BalanceInterface::UI_InterfaceProvider_C::Instance()->GetDeviceAccessIface();
}

std::string Text(const SCR_VoshServiceSettingSnapshot_C& snapshot,
                 void (SCR_VoshServiceSettingSnapshot_C::*get)(std::string&) const) {
  std::string text;
  (snapshot.*get)(text);
  return text;
}

}  // namespace

SCR_FileServiceSettingPresenter_C::SCR_FileServiceSettingPresenter_C(int page)
    : SCR_OwnTitlePresenter_C(page, 1, SettingsType_E_VoshService),
      PlatformCore::runnable("FileServiceSettingPresenter"),
      m_export(std::make_unique<BalanceBusiness::BALTypes>()),
      m_thread(this) {
  std::memset(m_export->bytes, 0, sizeof m_export->bytes);
  Data()->set_ActionBarOneCenterIconTimerInterval(kBusyLimitMs);
  // Read once: a network that comes up later counts when the page opens again.
  if (auto* devices = Devices()) {
    m_networkAvailable =
        devices->isInterfaceAvailable(static_cast<BalanceBusiness::CFG_DeviceInterfaceType_E>(VS::kNetwork));
  } else {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "the device access is null, function: %s", "constructor");
  }
  m_limit.setSingleShot(true);
  connect(&m_limit, &QTimer::timeout, this,
          &SCR_FileServiceSettingPresenter_C::updateInterfaceAndContentTitleOnOffState);
}

SCR_FileServiceSettingPresenter_C::~SCR_FileServiceSettingPresenter_C() {
  m_limit.stop();
  if (m_workerBusy.load() && m_settingAccess != nullptr) m_settingAccess->stopVerifyFileServer();
  m_thread.Stop();
  Data()->set_ActionBarOneCenterIconTimerInterval(kDefaultLimitMs);
  std::memset(m_export->bytes, 0, sizeof m_export->bytes);
}

void SCR_FileServiceSettingPresenter_C::setupScreen() {
  auto* snapshot = VS::Snapshot(m_pCurrentSnapshot, "setupScreen");
  if (snapshot == nullptr) return;
  m_contentOn = snapshot->getFileServerEnable();
  m_credentials = snapshot->getCredentialsEnable();
  m_exportRead = m_settingAccess != nullptr && m_settingAccess->GetUserSettingData(kExportItem, *m_export);
  // Unread, export file counts as off and nothing is written back.
  if (!m_exportRead) std::memset(m_export->bytes, 0, sizeof m_export->bytes);
  Data()->set_saveButtonActive(checkCurrentValueValid());
  SCR_SettingBasePresenter_C::setupScreen();
}

void SCR_FileServiceSettingPresenter_C::setContentTitle() {
  const QString title = tr("File server");
  set_ContentTitleType(QML_ContentTitleType_E_WithOneControl);
  set_ContentTitleMainText(title);
  auto* data = Data();
  data->setContentTitleType(QML_ContentTitleType_E_WithOneControl);
  data->setContentTitleMainText(title);
  data->setContentTitleControl1Type(QML_ContentTitleControlType_E_OnOff);
  data->SetContentOnoffChanged(m_contentOn);
}

void SCR_FileServiceSettingPresenter_C::setTitleBar() {
  showTitleBar("remote_storage_header_dark");
  set_TitleBarTopBottomIcon(Icon(""));
}

void SCR_FileServiceSettingPresenter_C::setActionBar() {
  auto* data = Data();
  if (m_pCurrentSnapshot != nullptr && m_pCurrentSnapshot->isModified()) {
    showSaveMenu();
  } else {
    data->SetActionBarTopTypeChanged(QML_ActionBarTop_E_BackButton);
    data->SetActionBarBottomColorChanged(QML_ActionBarBottomColor_E_GreenButton);
    data->SetActionBarBottomTypeChanged(QML_ActionBarBottom_E_GreenOk);
    data->set_saveButtonActive(true);
  }
  setCenterActionBar();
}

void SCR_FileServiceSettingPresenter_C::setCenterActionBar() {
  auto* data = Data();
  data->SetActionBarCenterTypeChanged(QML_ActionBarCenter_E_OneIconCenter);
  data->set_ActionBarOneCenterIconSource(Icon("remote_storage_test_action_center_1"));
  // Only saved settings with the service on are tested, one test at a time.
  const bool modified = m_pCurrentSnapshot != nullptr && m_pCurrentSnapshot->isModified();
  const bool idle = !m_workerBusy.load() && m_testEnded;
  data->set_ActionBarOneCenterIconState(m_networkAvailable && m_contentOn && !modified && idle ? State_AE : State_IN);
}

void SCR_FileServiceSettingPresenter_C::showSaveMenu() {
  auto* data = Data();
  const int level = SCR_SnapshotManager_C::Instance()->getCurrentSnapshotLevel();
  if (level == 0) return;
  data->SetActionBarTopTypeChanged(QML_ActionBarTop_E_BlueXButton);
  if (level == 1) {
    data->SetActionBarBottomColorChanged(QML_ActionBarBottomColor_E_GreenButton);
    data->SetActionBarBottomTypeChanged(QML_ActionBarBottom_E_GreenConfirm);
    return;
  }
  data->SetActionBarCenterTypeChanged(QML_ActionBarCenter_E_NoneIconCenter);
  if (getLowestLevel()) {
    data->SetActionBarBottomColorChanged(QML_ActionBarBottomColor_E_BlueButton);
    data->SetActionBarBottomTypeChanged(QML_ActionBarBottom_E_BlueConfirm);
  } else {
    data->SetActionBarBottomColorChanged(QML_ActionBarBottomColor_E_GreenButton);
    data->SetActionBarBottomTypeChanged(QML_ActionBarBottom_E_GreenOk);
  }
}

void SCR_FileServiceSettingPresenter_C::createGenericContentItems(QObject* container) {
  auto* snapshot = VS::Snapshot(m_pCurrentSnapshot, "createGenericContentItems");
  if (snapshot == nullptr) return;
  const QML_ControlState_E on = m_contentOn ? State_AE : State_IN;
  const QML_ControlState_E credentials = m_contentOn && m_credentials ? State_AE : State_IN;
  const QString network = tr("Network");
  if (m_networkAvailable) {
    createLabelValueNewItem(container, kInterface, tr("Interface"), network, m_contentOn ? State_AN : State_IN);
  } else {
    createLabelValueRightControlNewItem(container, kInterface, tr("Interface"), network, "message_warning_header",
                                        m_contentOn ? State_AN : State_IN, on);
  }
  const QString enter = tr("Enter");
  auto row = [&](int index, const QString& label, const std::string& value, const QString& empty,
                 QML_ControlState_E state) {
    const bool real = !value.empty();
    createLabelBicolourableValueNewItem(container, index, label, real ? QString::fromStdString(value) : empty, real,
                                        state);
  };
  using S = SCR_VoshServiceSettingSnapshot_C;
  row(kServer, tr("Server name"), Text(*snapshot, &S::getFileServerName), enter, on);
  row(kShare, tr("Share name"), Text(*snapshot, &S::getFileShareName), enter, on);
  createContentTitleSectionWithOnoff_LeftIcon_Item(container, kCredentials, "key_header", "key_OFF_header",
                                                   tr("Credentials"), on, m_credentials);
  row(kDomain, tr("Domain name"), Text(*snapshot, &S::getFileDomainName), tr("Not defined"), credentials);
  row(kUser, tr("User name"), Text(*snapshot, &S::getFileUserName), enter, credentials);
  // The password itself never reaches the page.
  const bool stored = !Text(*snapshot, &S::getFilePassword).empty();
  createLabelBicolourableValueNewItem(container, kPassword, tr("Password"), stored ? tr("Active") : enter, stored,
                                      credentials);
}

void SCR_FileServiceSettingPresenter_C::contentItemClicked(int tab, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    item);
  // The rows of a service that is off, and the credential rows without credentials, are inactive.
  if (!m_contentOn) return;
  switch (item) {
    case kServer:
      Screens()->showScreen(462, true);
      break;
    case kShare:
      Screens()->showScreen(463, true);
      break;
    case kCredentials:
      m_credentials = !m_credentials;
      update_Credentials_OnOff();
      setCenterActionBar();
      break;
    case kDomain:
      if (m_credentials) Screens()->showScreen(464, false);
      break;
    case kUser:
      if (m_credentials) Screens()->showScreen(465, true);
      break;
    case kPassword:
      if (m_credentials) Screens()->showScreen(466, true);
      break;
    default:
      break;
  }
}

void SCR_FileServiceSettingPresenter_C::contentNestIconClicked(int /*index*/) {
  if (!m_networkAvailable) Messages()->showFileServerNetworkInactive();
}

bool SCR_FileServiceSettingPresenter_C::exportUsesShare() const {
  if (!m_exportRead) return false;
  int32_t storage = 0;
  std::memcpy(&storage, m_export->bytes + kExportStorageByte, sizeof storage);
  return m_export->bytes[kExportOnByte] != 0 && storage == kExportToShare;
}

void SCR_FileServiceSettingPresenter_C::contentTitleOnOffSwitch(bool on) {
  // Locked while a test runs.
  if (!m_testEnded) {
    Data()->SetContentOnoffChanged(m_contentOn);
    return;
  }
  if (on && !m_networkAvailable) Messages()->showFileServerNetworkInactive();
  if (!on && m_contentOn && exportUsesShare()) {
    // The switch stays on until the question is confirmed.
    Data()->SetContentOnoffChanged(true);
    Messages()->showServiceInUseMessageScreen(static_cast<VS::Item>(VS::kFileShare));
    return;
  }
  m_contentOn = on;
  Data()->SetContentOnoffChanged(on);
  valueChanged();
  setCenterActionBar();
  updateContentListItems();
  // Switching off is saved even without a network.
  if (!on && !m_networkAvailable) Data()->set_saveButtonActive(true);
}

void SCR_FileServiceSettingPresenter_C::handleContentTitleSwitchOff() {
  m_contentOn = false;
  Data()->SetContentOnoffChanged(false);
  valueChanged();
  updateContentListItems();
  setCenterActionBar();
  if (!m_networkAvailable) Data()->set_saveButtonActive(true);
}

void SCR_FileServiceSettingPresenter_C::update_Credentials_OnOff() {
  const QML_ControlState_E state = m_credentials ? State_AE : State_IN;
  for (int item : {kDomain, kUser, kPassword}) updateSelectedItemStatus(item, state);
  auto* snapshot = VS::Snapshot(m_pCurrentSnapshot, "update_Credentials_OnOff");
  if (snapshot == nullptr || snapshot->getCredentialsEnable() == m_credentials) return;
  snapshot->setCredentialsEnable(m_credentials);
  valueChanged();
}

void SCR_FileServiceSettingPresenter_C::updateContentListItems() {
  if (!m_contentOn) {
    updateAllListItemStatus(State_IN);
    return;
  }
  updateAllListItemStatus(State_AE);
  updateSelectedItemStatus(kInterface, State_AN);
  update_Credentials_OnOff();
}

void SCR_FileServiceSettingPresenter_C::saveInSnapshot() {
  if (auto* snapshot = VS::Snapshot(m_pCurrentSnapshot, "saveInSnapshot")) snapshot->setFileServerEnable(m_contentOn);
}

bool SCR_FileServiceSettingPresenter_C::checkCurrentValueValid() {
  if (!m_networkAvailable) return false;
  auto* snapshot = dynamic_cast<SCR_VoshServiceSettingSnapshot_C*>(m_pCurrentSnapshot.get());
  if (snapshot == nullptr) return false;
  using S = SCR_VoshServiceSettingSnapshot_C;
  if (Text(*snapshot, &S::getFileServerName).empty() || Text(*snapshot, &S::getFileShareName).empty()) return false;
  if (!m_credentials) return true;
  return !Text(*snapshot, &S::getFileUserName).empty() && !Text(*snapshot, &S::getFilePassword).empty();
}

void SCR_FileServiceSettingPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  if (key == QML_KeyEvent_E_ActionBarCenter1) {
    QTimer::singleShot(100, this, &SCR_FileServiceSettingPresenter_C::start_publishStatusChanged);
    return;
  }
  if (key == QML_KeyEvent_E_Regular_Confirm) {
    const bool exportOff = !m_contentOn && exportUsesShare();
    const bool modified = m_pCurrentSnapshot != nullptr && m_pCurrentSnapshot->isModified();
    if ((exportOff || modified) && !VS::MayChangeServices("handleKeyEvent")) return;
    if (exportOff) {
      // Outside the snapshot: it takes effect now, before the commit.
      m_export->bytes[kExportOnByte] = 0;
      if (m_settingAccess == nullptr || m_settingAccess->SetUserSettingData(kExportItem, m_export.get()) == 0) {
        SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "user data %u was not written, function: %s",
                          unsigned{kExportItem}, "handleKeyEvent");
        m_export->bytes[kExportOnByte] = 1;
        Messages()->showSettingsNotSavedMessageScreen();
        return;
      }
    }
  }
  SCR_RegularBasePresenter_C::handleKeyEvent(key);
}

void SCR_FileServiceSettingPresenter_C::ConfirmButtonHandler() {
  if (m_pCurrentSnapshot == nullptr) {
    Screens()->goToPreviousScreen();
    return;
  }
  if (!m_pCurrentSnapshot->isModified()) {
    SCR_SnapshotManager_C::Instance()->discardCurrentParameterData();
    m_pCurrentSnapshot = nullptr;
    Screens()->goToPreviousScreen();
    return;
  }
  if (checkAllValuesValid() != 0) {
    Data()->set_saveButtonActive(false);
    return;
  }
  // A failed commit keeps the page, its edits and its save menu, and says so.
  commitAndLeave();
}

void SCR_FileServiceSettingPresenter_C::leaveAfterSave() {
  if (m_contentOn) {
    Screens()->showScreen(kVerifyPage, false);
  } else {
    Screens()->showScreen(VS::kGeneralSettingsPage, true);
  }
}

void SCR_FileServiceSettingPresenter_C::handleBalanceEvent(BalanceInterface::BalanceEvent_E event) {
  const auto number = static_cast<uint32_t>(event);
  if (number == kTestDoneEvent) {
    // The worker is done: the test button follows; only this test's event ends it.
    setCenterActionBar();
    const int test = m_testNumber;
    if (!m_testEnded && m_finishedTest.load() == test) {
      QTimer::singleShot(500, this, [this, test] {
        if (test == m_testNumber) stop_publishStatusChanged();
      });
    }
    return;
  }
  // The test reports through "Export test failed" instead.
  if (number == 105 || number == 106 || number == 107) return;
  SCR_BasePresenter_C::handleBalanceEvent(event);
}

void SCR_FileServiceSettingPresenter_C::start_publishStatusChanged() {
  if (m_workerBusy.load() || !m_testEnded) return;
  if (!m_contentOn || !m_networkAvailable || (m_pCurrentSnapshot != nullptr && m_pCurrentSnapshot->isModified())) {
    return;
  }
  ++m_testNumber;
  m_testEnded = false;
  m_result.store(false);
  m_workerTest.store(m_testNumber);
  updateSelectedItemStatus(kInterface, State_IN);
  Data()->set_contentOnOffInactive(State_IN);
  Data()->setPublishStatus(true);
  // A worker that ended on its own is released before the next start.
  m_thread.Stop();
  m_workerBusy.store(true);
  PlatformCore::ThreadAttributes_ST attributes;
  attributes.priority = PlatformCore::THREAD_PRIORITY_3;
  if (!m_thread.Start(attributes)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "the test worker did not start");
    m_workerBusy.store(false);
    stop_publishStatusChanged();
    return;
  }
  setCenterActionBar();
  m_limit.start(std::max(1, Data()->ActionBarOneCenterIconTimerInterval()));
}

void SCR_FileServiceSettingPresenter_C::stop_publishStatusChanged() {
  Data()->setPublishStatus(false);
  // The centre button's end of the busy indication; it is handled once per test.
  updateInterfaceAndContentTitleOnOffState();
}

void SCR_FileServiceSettingPresenter_C::updateInterfaceAndContentTitleOnOffState() {
  if (m_testEnded) return;
  m_testEnded = true;
  m_limit.stop();
  // A worker still running past the limit counts as failed whatever it reports later.
  const bool passed = m_result.load() && m_finishedTest.load() == m_testNumber;
  auto* data = Data();
  if (data->isPublishStatusStarted()) data->setPublishStatus(false);
  data->set_contentOnOffInactive(0);
  updateSelectedItemStatus(kInterface, State_AN);
  if (m_settingAccess != nullptr) m_settingAccess->stopVerifyFileServer();
  if (!passed) Messages()->showFileServerExportTestFailedScreen();
  update_Credentials_OnOff();
  setCenterActionBar();
}

int SCR_FileServiceSettingPresenter_C::run(void* /*argument*/) {
  const int test = m_workerTest.load();
  bool passed = false;
  try {
    auto* settings = m_settingAccess;
    auto* devices = Devices();
    if (settings != nullptr && devices != nullptr && settings->verifyFileServerIsAvailable(true, true, false)) {
      passed = devices->fileServerTest(false);
    }
  } catch (const std::exception& error) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "the export test failed: %s", error.what());
  } catch (...) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "the export test failed");
  }
  m_result.store(passed);
  m_finishedTest.store(test);
  m_workerBusy.store(false);
  BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->OnBalanceEvent(
      static_cast<BalanceInterface::BalanceEvent_E>(kTestDoneEvent));
  return 1;
}

}  // namespace HMI
