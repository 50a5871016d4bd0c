/*
 * Turns a failed routine test into either another attempt or a blocked balance. The constructor
 * maps the page to an application type through kTests, initializeData reads the retries left for
 * that test, and this one count then decides the title, the action bar, the text and what the
 * confirm key does. handleKeyEvent either restarts the test application in retry mode or calls
 * blockBalance, which passes the stored reason to the notification handler.
 */
#include "screens/resultscreens/testresultscreens/SCR_RoutineTestFailRetryPresenter.h"

#include <cstring>
#include <memory>

#include "balance/system/core/SYS_UserDataTypes.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/messagescreens/SCR_NotificationDataHandler.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_ResultSeriesView.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/resultscreens/testresultscreens/SCR_RoutineTestFailRetryPresenter.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using K = GUI_QMLDefinitions_C;

constexpr uint16_t kBlockRecord = 50224;  // blocked flag, reason, time
constexpr uint32_t kStartModeRetry = 3;

// The page's test: its application type and routine test type.
struct Test {
  int page;
  uint32_t application;
  uint32_t routineTestType;
  const char* failed;  // untranslated
};
// One row ties a page to its test: page 457 gives application 30 and routine test type 2. The
// types do not follow the page order (0, 2, 1), so they cannot be worked out from the page number.
// The texts are only marked for translation here, under the class's own context, so that tr()
// finds them when the page is built.
constexpr Test kTests[] = {
    {456, 29, 0, QT_TRANSLATE_NOOP("HMI::SCR_RoutineTestFailRetryPresenter_C", "The \"Sensitivity test\" has failed.")},
    {457, 30, 2,
     QT_TRANSLATE_NOOP("HMI::SCR_RoutineTestFailRetryPresenter_C", "The \"Repeatability test\" has failed.")},
    {458, 31, 1,
     QT_TRANSLATE_NOOP("HMI::SCR_RoutineTestFailRetryPresenter_C", "The \"Eccentricity test\" has failed.")},
};

// Finds the row by application type and returns null when there is none, as for the 0 that
// m_application keeps on a page outside the table; callers check for that.
const Test* TestOf(uint32_t application) {
  for (const Test& test : kTests)
    if (test.application == application) return &test;
  return nullptr;
}

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }

}  // namespace

SCR_RoutineTestFailRetryPresenter_C::SCR_RoutineTestFailRetryPresenter_C(int page)
    : SCR_SettingBasePresenter_C(page, 0, static_cast<SettingsType_E>(0), false) {
  for (const Test& test : kTests)
    if (test.page == page) m_application = test.application;
}

void SCR_RoutineTestFailRetryPresenter_C::initializeData() {
  SCR_SettingBasePresenter_C::initializeData();
  // Cleared before the read, so a count from an earlier showing cannot survive. If the test is
  // unknown or the balance access is missing, retriesLeft stays 0 and the page takes its blocking
  // form.
  m_retry = {};
  const Test* test = TestOf(m_application);
  auto* balance = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface();
  if (test != nullptr && balance != nullptr)
    (void)balance->getTestRetryInfo(static_cast<BalanceBusiness::CFG_RoutineTestType_E>(test->routineTestType),
                                    m_retry);  // unread: no retries left
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "initializeData, retryTimes:%d",
                    static_cast<int>(m_retry.retriesLeft));
}

void SCR_RoutineTestFailRetryPresenter_C::setContentTitle() {
  auto* data = Data();
  data->setContentTitleType(K::QML_ContentTitleType_E_Normal);
  // With 2 retries left the title reads "Test failed - Possible retries: 2"; with 0 it announces
  // the block.
  data->setContentTitleMainText(
      m_retry.retriesLeft > 0 ? tr("Test failed - Possible retries: %1").arg(static_cast<int>(m_retry.retriesLeft))
                              : tr("Test failed - Balance will be blocked"));
}

void SCR_RoutineTestFailRetryPresenter_C::setTitleBar() {
  auto* data = Data();
  data->set_tabItemNumber(0);
  data->set_titleBarTopIcon(GUI_ScreenManager_C::getIconImagePath(QStringLiteral("message_critical_header_dark")));
  data->set_titleBarTopBottomIcon(GUI_ScreenManager_C::getIconImagePath(QString()));
}

void SCR_RoutineTestFailRetryPresenter_C::setActionBar() {
  auto* data = Data();
  // The buttons must match handleKeyEvent, which tests the same count: with retries left, green
  // retries and the centre icon blocks; with none, the blue confirm button blocks and no centre
  // icon is shown.
  if (m_retry.retriesLeft > 0) {
    data->set_ActionBarOneCenterIconSource(
        GUI_ScreenManager_C::getIconImagePath(QStringLiteral("block_action_center_1")));
    data->set_ActionBarOneCenterIconState(K::State_AE);
    ResultSeries::SetActionBar(K::QML_ActionBarTop_E_NoneIconTop, K::QML_ActionBarCenter_E_OneIconCenter,
                               K::QML_ActionBarBottomColor_E_GreenButton, K::QML_ActionBarBottom_E_GreenRetry);
  } else {
    ResultSeries::SetActionBar(K::QML_ActionBarTop_E_NoneIconTop, K::QML_ActionBarCenter_E_NoneIconCenter,
                               K::QML_ActionBarBottomColor_E_BlueButton, K::QML_ActionBarBottom_E_BlueConfirm);
  }
  data->set_saveButtonActive(true);
}

void SCR_RoutineTestFailRetryPresenter_C::createGenericContentItems(QObject* container) {
  if (container == nullptr) return;
  removeAllItems(container);
  const QString gap = QStringLiteral("<br></br><br></br>");
  const Test* test = TestOf(m_application);
  // The stored literal is translated here, at build time, so the text follows the language then in
  // use. For a page without a test the opening sentence is left out and only the part about the
  // block remains.
  QString text = test != nullptr ? tr(test->failed) + gap : QString();
  if (m_retry.retriesLeft > 0) {
    text += tr("When all retries have failed you will be logged out\n\nand the balance will be blocked.");
  } else {
    text += tr("You will be logged out and the balance will be blocked.") + gap +
            tr("User with access right \"Quality management\" can log in and unblock the balance. All other user "
               "cannot access the balance.");
  }
  createPureTitleTextItem(container, text);
}

// Reads the reason from the block record and hands it to the notification handler, which takes
// over from there. Without a setting access nothing is blocked and the scheduler list is left
// untouched.
void SCR_RoutineTestFailRetryPresenter_C::blockBalance() {
  auto* settings = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetSettingAccessIface();
  if (settings == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_settingAccess is null, function: %s", "handleKeyEvent");
    return;
  }
  auto* notifications = SCR_NotificationDataHandler_C::Instance();
  // The scheduler list is emptied before the block is handed over, so its entries are gone by the
  // time handleBlockBalance runs.
  notifications->clearSchedulerList();
  auto record = std::make_unique<BalanceBusiness::BALTypes>();
  // Zeroed first, so that bytes the read does not fill are 0 and not leftover memory; a read that
  // returns 0 is logged and the reason is still taken from this buffer.
  std::memset(record->bytes, 0, sizeof record->bytes);
  if (settings->GetUserSettingData(kBlockRecord, *record) == 0)
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "GetUserSettingData failed, function: %s, id: %d",
                      "handleKeyEvent", static_cast<int>(kBlockRecord));
  // The reason follows the 32-bit blocked flag, so it sits in bytes 4 to 7 of the record. Copying
  // it out with memcpy avoids reading the byte array through an int32_t pointer, with its
  // alignment and aliasing limits.
  int32_t reason = 0;
  std::memcpy(&reason, record->bytes + sizeof(uint32_t), sizeof reason);
  notifications->handleBlockBalance(static_cast<BalanceInterface::BalanceBlockReason_E>(reason));
}

void SCR_RoutineTestFailRetryPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "----SS---func: %s, key: %d", "handleKeyEvent",
                    static_cast<int>(key));
  // The confirm key has two meanings: with 1 retry left it restarts the test, with 0 it falls
  // through to the block below. The returns inside this branch keep a retry, even one that could
  // not be started, from also blocking the balance.
  if (key == K::QML_KeyEvent_E_Regular_Confirm && m_retry.retriesLeft > 0) {
    auto* balance = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface();
    if (balance == nullptr || TestOf(m_application) == nullptr) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_balanceAccess is null, function: %s", "handleKeyEvent");
      return;
    }
    (void)balance->EnforceExecuteApplication(static_cast<BalanceInterface::UI_BalanceAccess_I::AppType>(m_application),
                                             static_cast<BalanceBusiness::APP_StartMode_E>(kStartModeRetry));
    return;
  }
  // The centre key blocks whatever the count is, while confirm gets here only with no retries
  // left. Other keys are logged above and otherwise ignored.
  if (key == K::QML_KeyEvent_E_Regular_Confirm || key == K::QML_KeyEvent_E_ActionBarCenter1) blockBalance();
}

// The page stays until the test is retried or the balance blocked.
void SCR_RoutineTestFailRetryPresenter_C::handleHomeKey() {
  // The key is only logged and the base handler is not called, so Home cannot be used to get round
  // the choice between retry and block.
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "----SS---func: %s, key: %d", "handleHomeKey",
                    static_cast<int>(K::QML_KeyEvent_E_Home));
}

}  // namespace HMI
