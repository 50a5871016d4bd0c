#include "screens/settingscreens/generalsettings/voshservices/SCR_HostServiceApplyPresenters.h"

#include <algorithm>
#include <exception>

#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/generalsettings/voshservices/SCR_VoshServiceCommon.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/generalsettings/voshservices/"
    "SCR_HostServiceApplyPresenters.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;
namespace VS = VoshServices;

std::atomic<SCR_ServiceApplyClock_I*> g_clock{nullptr};

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }

}  // namespace

SCR_HostServiceApplyBase_C::SCR_HostServiceApplyBase_C(int page, const char* icon, int timeoutMs,
                                                       bool pollDeviceSetting)
    : SCR_RegularBasePresenter_C(page),
      PlatformCore::runnable("EthernetApply"),
      m_icon(icon),
      m_timeoutMs(timeoutMs),
      m_pollDeviceSetting(pollDeviceSetting),
      m_thread(this) {}

SCR_HostServiceApplyBase_C::~SCR_HostServiceApplyBase_C() {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stopping = true;
  }
  m_wake.notify_all();
  m_thread.Stop();
}

void SCR_HostServiceApplyBase_C::SetClockForTest(SCR_ServiceApplyClock_I* clock) { g_clock.store(clock); }

void SCR_HostServiceApplyBase_C::setTimeoutsecond(int value) {
  if (m_timeoutsecond == value) return;
  m_timeoutsecond = value;
  emit timeoutsecondChanged();
}

void SCR_HostServiceApplyBase_C::initializeData() {
  SCR_RegularBasePresenter_C::initializeData();
  auto* data = Data();
  data->set_busyIndicatorStop(false);
  data->set_busyIndicatorText(tr("Applying settings, please wait..."));
  data->set_busyIndicatorTimeout(0);
  setTimeoutsecond(m_timeoutMs);
  if (!m_commitTried) startCommit();
}

void SCR_HostServiceApplyBase_C::startCommit() {
  m_commitTried = true;
  if (!VS::MayChangeServices("saveCurrentParameterData")) {
    returnToServicePage(false);
    return;
  }
  // On the GUI thread, as the snapshot manager requires; the worker only paces.
  const int result = SCR_SnapshotManager_C::Instance()->saveCurrentParameterData();
  if (result != SaveResult_E_Saved) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "%s: the host services were not saved: %d", m_name.c_str(),
                      result);
    returnToServicePage(true);
    return;
  }
  PlatformCore::ThreadAttributes_ST attributes;
  attributes.priority = PlatformCore::THREAD_PRIORITY_3;
  attributes.loopInterval = 20;
  if (!m_thread.Start(attributes)) {
    // Saved all the same: the page ends without its pause.
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "%s: the worker thread did not start", m_name.c_str());
    finish(false);
  }
}

void SCR_HostServiceApplyBase_C::returnToServicePage(bool saveFailed) {
  // Not from inside the showing of this page: once it is up.
  QMetaObject::invokeMethod(
      this,
      [saveFailed] {
        Data()->set_busyIndicatorStop(true);
        GUI_ScreenManager_C::Instance()->goToPreviousScreen();
        if (saveFailed) SCR_MessagePresenter_C::Instance()->showSettingsNotSavedMessageScreen();
      },
      Qt::QueuedConnection);
}

void SCR_HostServiceApplyBase_C::setupScreen() {
  setTitleBar();
  setContentTitle();
  setActionBar();
}

void SCR_HostServiceApplyBase_C::setTitleBar() {
  auto* data = Data();
  data->set_tabItemNumber(0);
  data->set_titleBarTopIcon(GUI_ScreenManager_C::getIconImagePath(QString::fromUtf8(m_icon)));
  data->set_titleBarTopBottomIcon(GUI_ScreenManager_C::getIconImagePath(QString()));
}

void SCR_HostServiceApplyBase_C::setContentTitle() {
  Data()->setContentTitleType(QML_ContentTitleType_E_Normal);
  Data()->setContentTitleMainText(title());
}

void SCR_HostServiceApplyBase_C::setActionBar() {
  auto* data = Data();
  data->SetActionBarTopTypeChanged(0);
  data->SetActionBarCenterTypeChanged(0);
  data->SetActionBarBottomColorChanged(0);
  data->SetActionBarBottomTypeChanged(0);
}

void SCR_HostServiceApplyBase_C::handleBalanceEvent(BalanceInterface::BalanceEvent_E event) {
  if (static_cast<uint32_t>(event) != kDoneEvent) {
    SCR_BasePresenter_C::handleBalanceEvent(event);
    return;
  }
  // Another page's worker, or this one still pacing.
  if (m_ended || !m_done.load()) return;
  m_ended = true;
  const bool late = m_timedOut.load();
  Data()->set_busyIndicatorStop(true);
  // This page goes with the stack in front of 172; nothing of it is used after.
  GUI_ScreenManager_C::Instance()->showScreen(VS::kGeneralSettingsPage, true);
  if (late) SCR_MessagePresenter_C::Instance()->showSettingsStillApplyingMessageScreen();
}

std::chrono::steady_clock::time_point SCR_HostServiceApplyBase_C::now() {
  if (auto* clock = g_clock.load()) return clock->now();
  return std::chrono::steady_clock::now();
}

bool SCR_HostServiceApplyBase_C::pause(std::chrono::milliseconds duration) {
  if (auto* clock = g_clock.load()) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return !m_stopping && clock->pause(duration);
  }
  std::unique_lock<std::mutex> lock(m_mutex);
  return !m_wake.wait_for(lock, duration, [this] { return m_stopping; });
}

void SCR_HostServiceApplyBase_C::finish(bool timedOut) {
  m_timedOut.store(timedOut);
  m_done.store(true);
  BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->OnBalanceEvent(
      static_cast<BalanceInterface::BalanceEvent_E>(kDoneEvent));
}

int SCR_HostServiceApplyBase_C::run(void* /*argument*/) {
  try {
    if (m_firstPass) {
      m_firstPass = false;
      m_begin = now();
      if (!pause(kPace)) return 1;
      if (!m_pollDeviceSetting) {
        finish(false);
        return 1;
      }
    }
    // One poll per pass, so that a stop ends the wait between two polls.
    const bool finished = m_settingAccess == nullptr || m_settingAccess->IsDeviceSettingFinished();
    if (finished) {
      finish(false);
      return 1;
    }
    const auto bound = std::chrono::milliseconds(m_timeoutMs);
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now() - m_begin);
    if (elapsed >= bound) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "%s: the device setting is not finished after %d ms",
                        m_name.c_str(), m_timeoutMs);
      finish(true);
      return 1;
    }
    return pause(std::min(kPace, bound - elapsed)) ? 0 : 1;
  } catch (const std::exception& error) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "%s: %s", m_name.c_str(), error.what());
  } catch (...) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "%s: the pacing failed", m_name.c_str());
  }
  finish(true);
  return 1;
}

SCR_QZKVELServiceSettingApplyPresenter_C::SCR_QZKVELServiceSettingApplyPresenter_C(int page)
    : SCR_HostServiceApplyBase_C(page, "remote_command_header_dark", 5000, false) {}

QString SCR_QZKVELServiceSettingApplyPresenter_C::title() const { return tr("QZ-KVEL service"); }

SCR_TrovanelleServiceSettingApplyPresenter_C::SCR_TrovanelleServiceSettingApplyPresenter_C(int page)
    : SCR_HostServiceApplyBase_C(page, "remote_client_connection_header_dark", 20000, true) {}

QString SCR_TrovanelleServiceSettingApplyPresenter_C::title() const { return tr("Trovanelle Balance"); }

}  // namespace HMI
