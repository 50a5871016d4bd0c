/*
 * Edits the acceptance range of the statistics, a whole percentage under an on/off switch.
 * initializeData() loads the number into m_text and setupScreen() loads the switch into
 * m_contentOn, so they have to run in that order before keys are handled. Typing and deleting need
 * the switch on and permission from mayConfigure(). saveInSnapshot() writes number and switch back
 * together, and Confirm reaches the base handler only with a valid value.
 */
#include "screens/settingscreens/contextualsettings/applications/statisticsconfiguration/SCR_AcceptanceRangeSettingPresenter.h"

#include "managers/GUI_ScreenManager.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_ContextualSettingSnapshot.h"

namespace HMI {

namespace {

SCR_KeyboardDataHandler_C* Keys() { return SCR_KeyboardDataHandler_C::Instance(); }
SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }

constexpr unsigned char kRangeLevel = 2;
constexpr int kContentTitleWithOneControl = 6;
constexpr int kOnOffControl = 1;
constexpr int kRefresh = 0;
constexpr int kDel = 1;
constexpr int kFastDel = 2;

}  // namespace

SCR_AcceptanceRangeSettingPresenter_C::SCR_AcceptanceRangeSettingPresenter_C(int page)
    : SCR_SwitchedNumberEntryBase_C(page, kRangeLevel) {
  setLowestLevel(true);
}

// Passes on the calling function's name along with the typed lookup. The result can be null, and
// each caller tests it before use.
SCR_ContextualSettingSnapshot_C* SCR_AcceptanceRangeSettingPresenter_C::rangeSnapshot(const char* function) const {
  return currentSnapshotAs<SCR_ContextualSettingSnapshot_C>(function);
}

void SCR_AcceptanceRangeSettingPresenter_C::initializeData() {
  SCR_NumberKeyboardBase_C::initializeData();
  auto* snapshot = rangeSnapshot("initializeData");
  if (snapshot == nullptr) return;
  const unsigned short range = snapshot->getStatisticsAcceptanceRange();
  // A stored 0 means that no range is set and is shown as an empty input; saveInSnapshot() turns
  // an empty input back into 0.
  m_text = range != 0 ? QString::number(range) : QString();
  Keys()->set_NumberKeyboardActionBarBottomType(0);
}

void SCR_AcceptanceRangeSettingPresenter_C::setTabIndex() { Data()->setTabIndex(getCurrentTabIndex()); }

void SCR_AcceptanceRangeSettingPresenter_C::setContentTitle() {
  auto* keys = Keys();
  keys->set_NumberKeyboardContentTitleType(kContentTitleWithOneControl);
  keys->set_NumberKeyboardContentTitleMainText(tr("Acceptance range in ± %"));
  Data()->setContentTitleControl1Type(kOnOffControl);
  Data()->SetContentOnoffChanged(m_contentOn);
}

void SCR_AcceptanceRangeSettingPresenter_C::setTitleBar() {
  auto* keys = Keys();
  keys->set_numberKeyBoardTabNumber(0);
  keys->set_NumberKeyboardTitleBarTopIcon(
      GUI_ScreenManager_C::getIconImagePath(QStringLiteral("settings_weighing_general_header_dark")));
  keys->set_NumberKeyboardTitleBarTopBottomIcon(
      GUI_ScreenManager_C::getIconImagePath(QStringLiteral("settings_modifier_header_dark")));
}

void SCR_AcceptanceRangeSettingPresenter_C::setupScreen() {
  auto* snapshot = rangeSnapshot("setupScreen");
  if (snapshot == nullptr) return;
  // Read first because it decides whether the keys are enabled, and setContentTitle() passes it to
  // the switch.
  m_contentOn = snapshot->getStatisticsRangeOn();
  auto* keys = Keys();
  keys->set_numberKeyBoardIsActive(m_contentOn);
  keys->set_numberKeyBoardIsNumberActive(m_contentOn);
  setLimits(QStringLiteral("1"), QStringLiteral("100"), NumKeyBoardRangeType_E_Asymmetric);
  SCR_NumberKeyboardBase_C::setupScreen();
  // These input options are set after the base setup, so that they have the last word: whole
  // numbers only, without sign or capture.
  keys->set_numberKeyBoardWithDot(false);
  keys->set_numberKeyBoardWithCapture(false);
  keys->set_numberKeyBoardWithPlusMinus(false);
  keys->set_numberKeyBoardInputType(0);
  keys->set_numberKeyBoardInputHeadValue(m_text);
  showValidation();
  keys->setupScreen();
}

// m_contentOn changes only after mayConfigure() agrees. On a refusal the control has already moved
// on the screen, so the old state is sent back to it.
void SCR_AcceptanceRangeSettingPresenter_C::contentTitleOnOffSwitch(bool isOn) {
  if (rangeSnapshot("contentTitleOnOffSwitch") == nullptr) return;
  if (!mayConfigure("contentTitleOnOffSwitch")) {
    Data()->SetContentOnoffChanged(m_contentOn);  // the switch goes back
    return;
  }
  m_contentOn = isOn;
  showSwitchState();
}

void SCR_AcceptanceRangeSettingPresenter_C::numberKeyHandle(QChar key) {
  // With the switch off, digits are dropped silently, without asking for permission.
  if (!m_validator || !m_contentOn) return;
  if (!mayConfigure("numberKeyHandle")) return;
  typeKey(key);
}

void SCR_AcceptanceRangeSettingPresenter_C::inputBarKeyHandle(int key) {
  if (!m_validator) return;
  // A refresh reports the current value again without changing it, so it needs neither permission
  // nor the switch to be on.
  if (key == kRefresh) {
    valueChanged();
    return;
  }
  // The order matters: mayConfigure() is asked last, so an unknown key or a switched-off range
  // does not trigger it.
  if ((key != kDel && key != kFastDel) || !m_contentOn || !mayConfigure("inputBarKeyHandle")) return;
  if (key == kDel) {
    deleteLast(false);
  } else {
    deleteAll();
  }
  if (m_text.isEmpty()) Keys()->setNumberInputBlinking(true, m_hint);
}

void SCR_AcceptanceRangeSettingPresenter_C::ConfirmButtonHandler() {
  if (rangeSnapshot("ConfirmButtonHandler") == nullptr) return;
  // Switched on, an empty range would reach the statistics as "no range".
  if (!checkCurrentValueValid()) {
    Keys()->set_NumberKeyboardSaveButtonActive(false);
    Keys()->setNumberInputBlinking(true, m_hint);
    return;
  }
  SCR_NumberKeyboardBase_C::ConfirmButtonHandler();
}

void SCR_AcceptanceRangeSettingPresenter_C::saveInSnapshot() {
  auto* snapshot = rangeSnapshot("saveInSnapshot");
  if (snapshot == nullptr) return;
  bool ok = false;
  const unsigned value = m_text.toUInt(&ok, 10);
  // Anything but a whole number up to 100 is stored as 0: "40" gives 40, while an empty text or
  // "250" gives 0.
  snapshot->setStatisticsAcceptanceRange(ok && value <= 100 ? static_cast<unsigned short>(value) : 0);
  // The number is saved whatever the switch says, so 40 with the switch off is kept as 40 and off.
  snapshot->setStatisticsRangeOn(m_contentOn);
}

}  // namespace HMI
