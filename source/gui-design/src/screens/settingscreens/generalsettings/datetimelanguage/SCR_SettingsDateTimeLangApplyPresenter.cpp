/*
 * Commits the edited date, time and language settings while a busy page is shown, then moves on
 * according to the outcome. Showing the page starts the commit once; the snapshot manager either
 * answers at once or hands back work for the busy job to run. The result is only noted when it
 * arrives, and the job's done event decides which page follows. The watchdog is the other way out,
 * and m_ended lets only the first of the two act. A negative m_result means that no result has
 * come yet.
 */
#include "screens/settingscreens/generalsettings/datetimelanguage/SCR_SettingsDateTimeLangApplyPresenter.h"

#include <QPointer>
#include <utility>

#include "managers/GUI_ScreenManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/generalsettings/datetimelanguage/SCR_SettingsDateTimePresenters.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/generalsettings/datetimelanguage/"
    "SCR_SettingsDateTimeLangApplyPresenter.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_Message;

constexpr int kGeneralSettingsPage = 172;
constexpr int kListPage = 290;
constexpr std::chrono::milliseconds kPause{1000};

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
SCR_SnapshotManager_C* Manager() { return SCR_SnapshotManager_C::Instance(); }

}  // namespace

SCR_SettingsDateTimeLangApplyPresenter_C::SCR_SettingsDateTimeLangApplyPresenter_C(int page)
    : SCR_RegularBasePresenter_C(page), m_job(kPause) {
  connect(&m_job, &SCR_BusyApplyJob_C::watchdogExpired, this,
          &SCR_SettingsDateTimeLangApplyPresenter_C::watchdogExpired);
}

SCR_SettingsDateTimeLangApplyPresenter_C::~SCR_SettingsDateTimeLangApplyPresenter_C() {
  // The observer is taken back only while this page still waits for a result. A page that has
  // finished leaves it alone, as it may by then belong to someone else.
  m_job.stop();
  // A commit still out ends without this page.
  if (m_result < 0 && !m_ended) Manager()->setCommitObserver({});
}

void SCR_SettingsDateTimeLangApplyPresenter_C::setTimeoutsecond(int value) {
  if (m_timeoutsecond == value) return;
  m_timeoutsecond = value;
  emit timeoutsecondChanged();
}

void SCR_SettingsDateTimeLangApplyPresenter_C::initializeData() {
  SCR_RegularBasePresenter_C::initializeData();
  auto* data = Data();
  data->set_busyIndicatorText(tr("Applying settings, please wait..."));
  data->set_busyIndicatorStop(false);
  data->set_busyIndicatorTimeout(0);
  setTimeoutsecond(5000);
  // The busy texts may be set again on a repeated call, but the commit must not run twice.
  if (!m_job.isStarted()) startCommit();
}

void SCR_SettingsDateTimeLangApplyPresenter_C::startCommit() {
  auto* manager = Manager();
  // The manager holds the observer and may call it after the page is gone; the guarded pointer is
  // null by then and the result is ignored.
  QPointer<SCR_SettingsDateTimeLangApplyPresenter_C> self(this);
  manager->setCommitObserver([self](int result) {
    if (self) self->commitFinished(result);
  });
  // Only the work over copies goes to the worker; the manager stays on this thread.
  std::function<void()> work;
  // The lambda keeps the work for the job instead of running it. It refers to a local variable, so
  // it may be called only during this call.
  const int result =
      manager->saveCurrentParameterData([&work](std::function<void()> commit) { work = std::move(commit); });
  // Any other answer is already final, so no observer is needed. The job is started all the same,
  // and the page then leaves through the same done event.
  if (result != SaveResult_E_Pending) {
    manager->setCommitObserver({});
    m_result = result;
  }
  if (!m_job.start(std::move(work))) {
    // Without a worker the commit's work runs here; its result still comes back queued.
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "%s: committing without the worker", "initializeData");
    if (work) work();
    m_result = m_result < 0 ? SaveResult_E_Failed : m_result;
  }
}

void SCR_SettingsDateTimeLangApplyPresenter_C::commitFinished(int result) { m_result = result; }

void SCR_SettingsDateTimeLangApplyPresenter_C::setupScreen() {
  setTitleBar();
  setContentTitle();
  setActionBar();
}

void SCR_SettingsDateTimeLangApplyPresenter_C::setTitleBar() { SetDateTimeLanguageTitleBar(); }

void SCR_SettingsDateTimeLangApplyPresenter_C::setContentTitle() {
  Data()->setContentTitleType(QML_ContentTitleType_E_Normal);
  Data()->setContentTitleMainText(tr("Date/Time/Language"));
}

void SCR_SettingsDateTimeLangApplyPresenter_C::setActionBar() {
  auto* data = Data();
  data->SetActionBarTopTypeChanged(0);
  data->SetActionBarCenterTypeChanged(0);
  data->SetActionBarBottomTypeChanged(0);
  data->SetActionBarBottomColorChanged(0);
}

void SCR_SettingsDateTimeLangApplyPresenter_C::handleBalanceEvent(BalanceInterface::BalanceEvent_E event) {
  if (event != SCR_BusyApplyJob_C::kDoneEvent) {
    // Goes straight to SCR_BasePresenter_C, passing over the direct base class.
    SCR_BasePresenter_C::handleBalanceEvent(event);
    return;
  }
  // Another page's job, or this one given up by the watchdog.
  if (m_ended || !m_job.isDone()) return;
  // Set before leaving, so a watchdog signal arriving later does nothing.
  m_ended = true;
  m_job.finish();
  Data()->set_busyIndicatorStop(true);
  if (m_result == SaveResult_E_Saved) {
    GUI_ScreenManager_C::Instance()->showScreen(kGeneralSettingsPage, true);
    return;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "the date, time and language settings were not saved: %d",
                    m_result);
  // The job is done but no result was noted, which counts as not saved; a late one must no longer
  // reach this page.
  if (m_result < 0) Manager()->setCommitObserver({});
  GUI_ScreenManager_C::Instance()->showScreen(kListPage, true);
  SCR_MessagePresenter_C::Instance()->showSettingsNotSavedMessageScreen();
}

void SCR_SettingsDateTimeLangApplyPresenter_C::watchdogExpired() {
  if (m_ended) return;
  m_ended = true;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "%s: no answer within the time-out, the settings are dropped",
                    m_job.GetName().c_str());
  Data()->set_busyIndicatorStop(true);
  auto* manager = Manager();
  // The observer goes first, so that dropping the levels cannot report back to a page that has
  // already ended.
  manager->setCommitObserver({});
  // A commit still out drops every level once it is back.
  manager->dropParameterSnapshotArray();
  // Leads to the general settings page, not back to the list as after a failed save, since the
  // edited levels have been dropped.
  GUI_ScreenManager_C::Instance()->showScreen(kGeneralSettingsPage, true);
  SCR_MessagePresenter_C::Instance()->showSettingsNotSavedMessageScreen();
}

}  // namespace HMI
