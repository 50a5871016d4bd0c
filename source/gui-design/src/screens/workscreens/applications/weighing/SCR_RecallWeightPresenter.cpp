#include "screens/workscreens/applications/weighing/SCR_RecallWeightPresenter.h"

#include <cstring>

#include "balance/utils/UTL_DataOwner.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {
namespace {
constexpr const char* kSrc = "SCR_RecallWeightPresenter.cpp";
// value1 of the recall record: bit 0 taken against a tare (a net weight), bit 1 below
// the minimum weight.
constexpr uint16_t kRecallNet = 1;
constexpr uint16_t kRecallBelowMinimum = 2;

int g_shownMs = SCR_RecallWeightPresenter_C::kShownMs;

// A text field of the record, up to its terminator or its end.
QString FieldText(const char* field, size_t size) {
  return QString::fromUtf8(field, static_cast<qsizetype>(strnlen(field, size)));
}
}  // namespace

SCR_RecallWeightPresenter_C::SCR_RecallWeightPresenter_C(int page) : SCR_WorkPresenter_C(page) {
  m_closeTimer.setSingleShot(true);
  m_closeTimer.setInterval(g_shownMs);
  connect(&m_closeTimer, &QTimer::timeout, this, &SCR_RecallWeightPresenter_C::CloseScreen);
}

void SCR_RecallWeightPresenter_C::SetShownMsForTest(int ms) { g_shownMs = ms > 0 ? ms : kShownMs; }

SCR_RecallWeightPresenter_C::~SCR_RecallWeightPresenter_C() { data()->set_isRecallViewScreen(false); }

void SCR_RecallWeightPresenter_C::initializeData() {
  SCR_WorkPresenter_C::initializeData();
  auto* work = data();
  work->setIsWorkflowStart(true);
  work->set_isNeedInactiveFlyin(true);
  work->set_isRecallViewScreen(true);
  m_closed = false;
  m_closeTimer.start();
  if (m_balanceAccess == nullptr)
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "m_balanceAccess is null, function: %s",
                                 "initializeData");
  setRecallDataToView();
}

void SCR_RecallWeightPresenter_C::setupScreen() {
  SCR_WorkPresenter_C::setupScreen();
  // The base's refresh takes the flag from the application's state; the view is a
  // flow of its own while it shows.
  data()->setIsWorkflowStart(true);
  // The base builds the bar only once a weight is there; Cancel must be there anyway.
  updateWorkActionBar();
}

void SCR_RecallWeightPresenter_C::updateWorkActionBar() {
  auto* work = data();
  work->setActionCenterLevel(1);
  work->setActionCenterButton(1, GUI_ScreenManager_C::getIconImagePath(QStringLiteral("cancel_workaction")), QString(),
                              QString(), tr("Cancel"), QML_KeyEvent_E_Cancel);
  work->set_actionCenterButtonState1(State_AE);
}

void SCR_RecallWeightPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent",
                               static_cast<int>(key));
  if (key == QML_KeyEvent_E_Cancel) {
    CloseScreen();
    return;
  }
  SCR_WorkPresenter_C::handleKeyEvent(key);
}

void SCR_RecallWeightPresenter_C::CloseScreen() {
  // Cancel and the timer may both come; the second would go back from another page.
  if (m_closed) return;
  m_closed = true;
  m_closeTimer.stop();
  if (m_settingAccess != nullptr) (void)m_settingAccess->SetInRecallFor2ndDisplay(false);
  GUI_ScreenManager_C::Instance()->goToPreviousScreen();
}

void SCR_RecallWeightPresenter_C::setRecallDataToView() {
  if (m_settingAccess == nullptr) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "m_settingAccess is null, function: %s",
                                 "setRecallDataToView");
    return;
  }
  // The store always holds a record (its valid flag is already cleared when the
  // automatic recall opens this view), so there is no missing one to refuse.
  const BalanceBusiness::APP_RecallValue_ST record = m_settingAccess->GetRecallData();
  // The second display shows the same value, with the net flag.
  BalanceBusiness::APP_RecallWeight_ST display{};
  static_assert(sizeof display.first == sizeof record.weight && sizeof display.second == sizeof record.unit);
  std::memcpy(display.first, record.weight, sizeof display.first);
  std::memcpy(display.second, record.unit, sizeof display.second);
  display.first[sizeof display.first - 1] = 0;
  display.second[sizeof display.second - 1] = 0;
  display.flag = (record.value1 & kRecallNet) != 0 ? 1 : 0;
  (void)m_settingAccess->SetInRecallFor2ndDisplay(true);
  (void)m_settingAccess->SetRecallDataFor2ndDisplay(display);
  auto* work = data();
  work->set_isRecallTare((record.value1 & kRecallNet) != 0);
  work->set_isRecallBrevolt((record.value1 & kRecallBelowMinimum) != 0);
  work->set_recallValue(FieldText(record.weight, sizeof record.weight - 1));
  work->set_recallUnit(FieldText(record.unit, sizeof record.unit - 1));
}

}  // namespace HMI
