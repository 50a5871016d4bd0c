/*
 * Lets the user type a weight threshold, switch the function on or off, and pick the threshold's
 * unit on a second page. The number page loads unit and switch state first, then derives text and
 * limits from them; keys change the text, and saving writes it together with a separate empty
 * flag. The switch bypasses the text path and writes straight to the snapshot, after a check
 * against spill correction that may hand the decision to a message. The unit page meets the number
 * page only through the snapshot, where a changed unit sets the empty flag.
 */
#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_AutomaticZeroPresenters.h"

#include <string>

#include "balanceinterface/UI_BalanceAccess.h"
#include "common/GUI_ScreenUtility.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_Models.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardBase.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_ApplicationSettingSnapshot.h"

namespace HMI {

namespace {

using K = SCR_KeyboardDataHandler_C;
K* Keys() { return K::Instance(); }
SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }

constexpr unsigned char kThresholdLevel = 2;
constexpr int kContentTitleWithOneControl = 6;
constexpr int kOnOffControl = 1;
constexpr int kInputBarWithKey = 1;
// Key numbers of the input bar: 0 opens the unit page, 1 deletes the last character, 2 deletes
// all.
constexpr int kUnitKey = 0;
constexpr int kDel = 1;
constexpr int kFastDel = 2;
constexpr int kUnitPage = 70;
constexpr uint32_t kDifferentialWeighing = 9;
constexpr uint16_t kMainUnitSelection = 2;

// Without a model the result is 0, which differs from kDifferentialWeighing, so the spill
// correction question is then not asked.
uint32_t CurrentApplication() {
  const auto* apps = GUI_ModelManager_C::Instance()->GetAppSwitchModel();
  return apps != nullptr ? apps->getCurrentApplication() : 0;
}

}  // namespace

// ---------------------------------------------------------------- the threshold (69)

SCR_AutomaticZeroPresenter_C::SCR_AutomaticZeroPresenter_C(int page)
    : SCR_SwitchedNumberEntryBase_C(page, kThresholdLevel) {
  setLowestLevel(true);
}

SCR_ApplicationSettingSnapshot_C* SCR_AutomaticZeroPresenter_C::zeroSnapshot(const char* function) const {
  return currentSnapshotAs<SCR_ApplicationSettingSnapshot_C>(function);
}

// Unit and switch state must be loaded before the title, the keyboard state and the limits are
// built, as all of these use them. Without a snapshot the members keep their earlier values.
void SCR_AutomaticZeroPresenter_C::initializeData() {
  SCR_NumberKeyboardBase_C::initializeData();
  if (auto* snapshot = zeroSnapshot("initializeData"); snapshot != nullptr) {
    m_unit = snapshot->getAutomaticZeroUnit();
    m_contentOn = snapshot->getAutomaticZeroOnOff();
  }
  Keys()->set_NumberKeyboardActionBarBottomType(0);
}

void SCR_AutomaticZeroPresenter_C::setTitleBar() {
  auto* keys = Keys();
  keys->set_numberKeyBoardTabNumber(0);
  keys->set_NumberKeyboardTitleBarTopIcon(
      GUI_ScreenManager_C::getIconImagePath(QStringLiteral("automation_header_dark")));
  keys->set_NumberKeyboardTitleBarTopBottomIcon(
      GUI_ScreenManager_C::getIconImagePath(QStringLiteral("settings_modifier_header_dark")));
}

// The title names the unit, so it depends on m_unit. The switch belongs to the regular screen's
// handler although the text goes to the keyboard's.
void SCR_AutomaticZeroPresenter_C::setContentTitle() {
  auto* keys = Keys();
  keys->set_NumberKeyboardContentTitleType(kContentTitleWithOneControl);
  keys->set_NumberKeyboardContentTitleMainText(
      tr("Automatic zero - Threshold in %1").arg(GUI_ScreenUtility_C::getWeightUnitString(m_unit)));
  Data()->setContentTitleControl1Type(kOnOffControl);
  Data()->SetContentOnoffChanged(m_contentOn);
}

// Text and limits are both set before showValidation() and the base setup run. Without a snapshot
// the method stops after the general keyboard properties.
void SCR_AutomaticZeroPresenter_C::setupScreen() {
  auto* keys = Keys();
  keys->set_numberKeyBoardIsActive(m_contentOn);
  keys->set_numberKeyBoardIsNumberActive(m_contentOn);
  keys->set_numberKeyBoardWithCapture(false);
  keys->set_numberKeyBoardWithPlusMinus(false);
  keys->set_numberKeyBoardWithDot(true);
  keys->set_numberKeyBoardInputType(kInputBarWithKey);
  keys->set_numberKeyBoardInputButtonValue(GUI_ScreenUtility_C::getWeightUnitString(m_unit));
  // Falls back to a readability of 1 when the settings cannot be reached, so the lower limit is
  // still one base step.
  const unsigned short readability =
      settingAccessReady("setupScreen") ? m_settingAccess->GetCurrentReadbility() : static_cast<unsigned short>(1);
  auto* snapshot = zeroSnapshot("setupScreen");
  if (snapshot == nullptr) return;
  // The empty flag decides, not the value: the snapshot may still hold an old number, which must
  // not reappear.
  m_text = snapshot->getAutomaticZeroEmpty() ? QString() : QString::fromStdString(snapshot->getAutomaticZeroValue());
  keys->set_numberKeyBoardInputHeadValue(m_text);
  double rangeLower = 0;
  double rangeUpper = 0;
  if (auto* balance = GUI_ScreenUtility_C::getBalanceAccessInstance(); balance != nullptr)
    (void)balance->GetBalanceWeightRange(rangeLower, rangeUpper);
  // The lower limit is one display step in grams, converted to the chosen unit. For example, a
  // readability of 10 and a base resolution of 0.0001 g give 0.001 g. Both limits use the same
  // unit and readability as the entry.
  setLimits(GUI_ScreenUtility_C::convertWeightInGramToStringWithReadbility(
                readability * GUI_ScreenUtility_C::getBaseResolution(), m_unit, readability),
            GUI_ScreenUtility_C::convertWeightInGramToStringWithReadbility(rangeUpper, m_unit, readability),
            NumKeyBoardRangeType_E_Asymmetric);
  showValidation();
  SCR_NumberKeyboardBase_C::setupScreen();
  keys->setupScreen();
}

// Digits are ignored while the switch is off, whatever the keyboard shows.
void SCR_AutomaticZeroPresenter_C::numberKeyHandle(QChar key) {
  if (!m_validator || !m_contentOn) return;
  if (!mayConfigure("numberKeyHandle")) return;
  typeKey(key);
}

void SCR_AutomaticZeroPresenter_C::inputBarKeyHandle(int key) {
  if (!m_validator) return;
  // Handled before the test of m_contentOn, so the unit can be changed while automatic zero is
  // off; deleting cannot.
  if (key == kUnitKey) {
    if (mayConfigure("inputBarKeyHandle")) GUI_ScreenManager_C::Instance()->showScreen(kUnitPage, false);
    return;
  }
  if (key != kDel && key != kFastDel) return;
  if (!m_contentOn || !mayConfigure("inputBarKeyHandle")) return;
  if (key == kDel) {
    deleteLast(false);
  } else {
    deleteAll();
  }
}

// An empty text sets only the flag and leaves the old value in place. A typed text must clear the
// flag as well, or setupScreen() would show an empty field.
void SCR_AutomaticZeroPresenter_C::saveInSnapshot() {
  auto* snapshot = zeroSnapshot("saveInSnapshot");
  if (snapshot == nullptr) return;
  if (m_text.isEmpty()) {
    snapshot->setAutomaticZeroEmpty(true);
    return;
  }
  snapshot->setAutomaticZeroEmpty(false);
  snapshot->setAutomaticZeroValue(m_text.toStdString());
}

// m_contentOn changes only after all checks pass, so it can be used to put the visible switch
// back. Switching off never raises the spill correction question.
void SCR_AutomaticZeroPresenter_C::contentTitleOnOffSwitch(bool isOn) {
  auto* snapshot = zeroSnapshot("contentTitleOnOffSwitch");
  if (snapshot == nullptr) return;
  if (!mayConfigure("contentTitleOnOffSwitch")) {
    Data()->SetContentOnoffChanged(m_contentOn);  // the switch goes back
    return;
  }
  if (isOn && CurrentApplication() == kDifferentialWeighing && snapshot->getDifferentialWeighingSpillCorrection()) {
    Data()->SetContentOnoffChanged(m_contentOn);  // stays off until the message is confirmed
    SCR_MessagePresenter_C::Instance()->showSpillCorrectionActiveMessageScreen();
    return;
  }
  m_contentOn = isOn;
  snapshot->setAutomaticZeroOnOff(isOn);
  showSwitchState();
}

// Repeats the snapshot and permission checks because it is entered separately from the switch.
// Both settings are written together, so the snapshot does not hold automatic zero and spill
// correction as on at the same time.
void SCR_AutomaticZeroPresenter_C::turnOnAutomaticZero() {
  auto* snapshot = zeroSnapshot("turnOnAutomaticZero");
  if (snapshot == nullptr) return;
  if (!mayConfigure("turnOnAutomaticZero")) return;
  m_contentOn = true;
  snapshot->setAutomaticZeroOnOff(true);
  snapshot->setDifferentialWeighingSpillCorrection(false);
  showSwitchState();
}

// ---------------------------------------------------------------- the unit (70)

SCR_AutomaticZeroUnitPresenter_C::SCR_AutomaticZeroUnitPresenter_C(int page)
    : SCR_UnitSelectionPresenter_C(page, 3, kMainUnitSelection) {}

void SCR_AutomaticZeroUnitPresenter_C::setTitleBar() { setIcons("settings_weighing_profile_header_dark", ""); }

void SCR_AutomaticZeroUnitPresenter_C::setContentTitle() {
  setTitle(QML_ContentTitleType_E_Normal, tr("Automatic zero unit"));
}

// The stored unit is read before the items are created, so that the list is built with the current
// selection.
void SCR_AutomaticZeroUnitPresenter_C::createGenericContentItems(QObject* container) {
  auto* snapshot = unitSnapshot("createGenericContentItems");
  if (snapshot == nullptr) return;
  m_selectedUnit = snapshot->getAutomaticZeroUnit();
  createUnitItems(container, State_AE);
}

void SCR_AutomaticZeroUnitPresenter_C::saveInSnapshot() {
  auto* snapshot = unitSnapshot("saveInSnapshot");
  if (snapshot == nullptr) return;
  // A threshold typed in the old unit is dropped.
  if (snapshot->getAutomaticZeroUnit() != m_selectedUnit) snapshot->setAutomaticZeroEmpty(true);
  // Written after the comparison above; the other way round the units would always match and a
  // threshold of 0.5 g would turn into 0.5 mg.
  snapshot->setAutomaticZeroUnit(m_selectedUnit);
}

}  // namespace HMI
