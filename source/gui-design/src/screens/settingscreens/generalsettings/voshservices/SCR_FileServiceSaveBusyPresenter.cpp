#include "screens/settingscreens/generalsettings/voshservices/SCR_FileServiceSaveBusyPresenter.h"

#include <exception>

#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "balanceinterface/UI_DeviceAccess.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/generalsettings/voshservices/SCR_VoshServiceCommon.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/generalsettings/voshservices/"
    "SCR_FileServiceSaveBusyPresenter.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_Message;

std::atomic<SCR_FileService_SaveBusy_Presenter_C::Pause> g_pause{nullptr};

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }

}  // namespace

SCR_FileService_SaveBusy_Presenter_C::SCR_FileService_SaveBusy_Presenter_C(int page)
    : SCR_RegularBasePresenter_C(page), PlatformCore::runnable("EthernetApply"), m_thread(this) {}

SCR_FileService_SaveBusy_Presenter_C::~SCR_FileService_SaveBusy_Presenter_C() {
  Data()->SetActionBarBottomTypeChanged(0);
  m_cancel.store(true);
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stopping = true;
  }
  m_wake.notify_all();
  m_thread.Stop();
}

void SCR_FileService_SaveBusy_Presenter_C::SetPauseForTest(Pause pause) { g_pause.store(pause); }

void SCR_FileService_SaveBusy_Presenter_C::initializeData() {
  SCR_RegularBasePresenter_C::initializeData();
  auto* data = Data();
  data->set_busyIndicatorText(tr("Verifying settings, please wait..."));
  data->set_busyIndicatorStop(false);
  data->set_busyIndicatorTimeout(0);
  if (m_thread.IsStarted() || m_done.load()) return;
  PlatformCore::ThreadAttributes_ST attributes;
  attributes.priority = PlatformCore::THREAD_PRIORITY_3;
  attributes.loopInterval = 20;
  if (!m_thread.Start(attributes)) {
    // The settings are saved all the same: the page ends without its checks.
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "%s: the worker thread did not start", m_name.c_str());
    m_done.store(true);
    BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->OnBalanceEvent(
        static_cast<BalanceInterface::BalanceEvent_E>(kDoneEvent));
  }
}

void SCR_FileService_SaveBusy_Presenter_C::setupScreen() {
  setTitleBar();
  setContentTitle();
  setActionBar();
}

void SCR_FileService_SaveBusy_Presenter_C::setTitleBar() {
  auto* data = Data();
  data->set_tabItemNumber(0);
  data->set_titleBarTopIcon(GUI_ScreenManager_C::getIconImagePath(QStringLiteral("remote_storage_header_dark")));
  data->set_titleBarTopBottomIcon(GUI_ScreenManager_C::getIconImagePath(QString()));
}

void SCR_FileService_SaveBusy_Presenter_C::setContentTitle() {
  Data()->setContentTitleType(QML_ContentTitleType_E_Normal);
  Data()->setContentTitleMainText(tr("File server"));
}

void SCR_FileService_SaveBusy_Presenter_C::setActionBar() {
  auto* data = Data();
  data->SetActionBarTopTypeChanged(QML_ActionBarTop_E_NoneIconTop);
  data->SetActionBarCenterTypeChanged(QML_ActionBarCenter_E_NoneIconCenter);
  data->SetActionBarBottomColorChanged(QML_ActionBarBottomColor_E_BlueButton);
  data->SetActionBarBottomTypeChanged(QML_ActionBarBottom_E_BlueCancel);
}

void SCR_FileService_SaveBusy_Presenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  if (key == QML_KeyEvent_E_Regular_Cancel) {
    m_cancel.store(true);
    return;
  }
  SCR_RegularBasePresenter_C::handleKeyEvent(key);
}

void SCR_FileService_SaveBusy_Presenter_C::handleBalanceEvent(BalanceInterface::BalanceEvent_E event) {
  if (static_cast<uint32_t>(event) != kDoneEvent) {
    SCR_BasePresenter_C::handleBalanceEvent(event);
    return;
  }
  // Another page's worker, or this one still checking.
  if (m_ended || !m_done.load()) return;
  m_ended = true;
  Data()->set_busyIndicatorStop(true);
  const bool problem = !m_cancel.load() && m_status.load() != BalanceBusiness::CFG_SERVICE_STATUS_CONNECTED;
  if (problem) SCR_MessagePresenter_C::Instance()->showFileServer_Verification_Problem_MessageScreen();
  GUI_ScreenManager_C::Instance()->showScreen(VoshServices::kGeneralSettingsPage, true);
}

void SCR_FileService_SaveBusy_Presenter_C::pause() {
  if (auto* injected = g_pause.load()) {
    injected(kPause);
    return;
  }
  std::unique_lock<std::mutex> lock(m_mutex);
  m_wake.wait_for(lock, kPause, [this] { return m_stopping; });
}

int SCR_FileService_SaveBusy_Presenter_C::run(void* /*argument*/) {
  auto finish = [this] {
    m_done.store(true);
    BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->OnBalanceEvent(
        static_cast<BalanceInterface::BalanceEvent_E>(kDoneEvent));
    return 1;
  };
  try {
    if (m_cancel.load()) return finish();
    pause();
    auto* settings = m_settingAccess;
    auto* devices = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetDeviceAccessIface();
    if (settings == nullptr || devices == nullptr) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "%s: the business access is null", m_name.c_str());
      return finish();
    }
    // Still applying: wait without counting a retry.
    if (!settings->IsDeviceSettingFinished()) return 0;
    if (!settings->checkFileServerStateIsConnected(false, true, false) && m_retries > 0) {
      --m_retries;
      return 0;
    }
    BalanceBusiness::CFG_ServiceStatus_E status = BalanceBusiness::CFG_SERVICE_STATUS_ERROR;
    if (!devices->getServiceStatus(BalanceBusiness::CFG_SERVICE_FILE_SHARE, status))
      status = BalanceBusiness::CFG_SERVICE_STATUS_ERROR;
    m_status.store(status);
  } catch (const std::exception& error) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "%s: %s", m_name.c_str(), error.what());
  } catch (...) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "%s: the verification failed", m_name.c_str());
  }
  return finish();
}

}  // namespace HMI
