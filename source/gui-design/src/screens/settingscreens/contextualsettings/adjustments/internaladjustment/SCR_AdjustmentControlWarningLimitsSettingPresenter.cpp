/*
 * Edits the control limit and the warning limit of the adjustment on a number keyboard with two
 * tabs. Both values are kept as text, because an input may be empty or half typed, and are
 * converted to numbers only for range checks and for storing. The upper bound of the warning limit
 * is derived from the control limit, so calculateWarningLimitRangeInfo has to run after a control
 * limit change and before the warning limit is judged. One validator serves both tabs and receives
 * the limits and text of the tab that is opened. Each edit records its kind in m_lastEdit before
 * valueChanged, since saveInSnapshot uses it to choose the field to write.
 */
#include "screens/settingscreens/contextualsettings/adjustments/internaladjustment/SCR_AdjustmentControlWarningLimitsSettingPresenter.h"

#include <string>

#include "common/UTL_Math.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_AdjustmentTestSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/contextualsettings/adjustments/internaladjustment/"
    "SCR_AdjustmentControlWarningLimitsSettingPresenter.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;
using K = SCR_KeyboardDataHandler_C;

constexpr auto kAdjustmentTests = static_cast<SettingsType_E>(8);
constexpr int kKindBase = 167;  // the accessors' kind is the page minus this: 1, internal
// Codes of the input bar keys that inputBarKeyHandle acts on: delete one character, and delete the
// whole input.
constexpr int kDel = 1;
constexpr int kFastDel = 2;

K* Keys() { return K::Instance(); }
SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
QString Icon(const char* name) { return GUI_ScreenManager_C::getIconImagePath(QString::fromLatin1(name)); }
// Text that is not a number, empty text included, converts to 0, so the validity checks test for
// empty text separately. The conversion expects a decimal dot whatever the system's locale.
double Value(const QString& text) { return text.toDouble(); }
// Gives stored limits one form: "5" becomes "5.000" and "12.5" becomes "12.500".
QString ThreeDecimals(const QString& text) { return QString::number(Value(text), 'f', 3); }

}  // namespace

// The zero bounds last until initializeData sets the real ones. The two "default" texts remain
// when no snapshot can be read; such a word converts to 0, below the lower bound of 0.001, so the
// control limit then counts as invalid.
SCR_AdjustmentControlWarningLimitsSettingPresenter_C::SCR_AdjustmentControlWarningLimitsSettingPresenter_C(
    int page, unsigned char level)
    : SCR_NumberKeyboardBase_C(page, level, kAdjustmentTests),
      m_lowerBound(QStringLiteral("0.0")),
      m_upperBound(QStringLiteral("0.0")),
      m_warningUpper(QStringLiteral("0.0")),
      m_controlText(tr("default")),
      m_warningText(tr("default")) {}

// The keyboard data handler is a shared instance that outlives this page, so the markers are
// cleared here; otherwise they would still be set when another page uses the keyboard tabs.
SCR_AdjustmentControlWarningLimitsSettingPresenter_C::~SCR_AdjustmentControlWarningLimitsSettingPresenter_C() {
  Keys()->set_numberKeyBoardTabItem1BottomIcon(QString());
  Keys()->set_numberKeyBoardTabItem2BottomIcon(QString());
}

// Gives the current snapshot as the adjustment type, or null after logging the caller's name. The
// pointer is borrowed from m_pCurrentSnapshot and must not be deleted or kept beyond it.
SCR_AdjustmentTestSettingSnapshot_C* SCR_AdjustmentControlWarningLimitsSettingPresenter_C::limitsSnapshot(
    const char* function) const {
  if (m_pCurrentSnapshot == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_pCurrentSnapshot is null, function: %s", function);
    return nullptr;
  }
  auto* snapshot = dynamic_cast<SCR_AdjustmentTestSettingSnapshot_C*>(m_pCurrentSnapshot.get());
  if (snapshot == nullptr)
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "dynamic_cast result is null, function: %s", function);
  return snapshot;
}

// Also decides which text currentText refers to, so the tab index must be set before any code that
// reads or edits the input.
bool SCR_AdjustmentControlWarningLimitsSettingPresenter_C::onWarningTab() const {
  return getCurrentTabIndex() == QML_KeyEvent_E_Regular_Tab2;
}

// ---------------------------------------------------------------- life cycle

void SCR_AdjustmentControlWarningLimitsSettingPresenter_C::initializeData() {
  SCR_NumberKeyboardBase_C::initializeData();
  // The page opens on the control limit tab, and setKeyboard later relies on this index to pick
  // the keyboard items.
  setCurrentTabIndex(QML_KeyEvent_E_Regular_Tab1);
  m_lowerBound = QStringLiteral("0.001");
  m_upperBound = QStringLiteral("100.000");
  if (auto* snapshot = limitsSnapshot("initializeData")) {
    const int kind = m_screenId - kKindBase;
    m_warningOn = snapshot->getWarningLimitOnOff(kind);
    std::string control;
    std::string warning;
    snapshot->getControlLimit(kind, control);
    snapshot->getWarningLimit(kind, warning);
    m_controlText = QString::fromStdString(control);
    m_warningText = QString::fromStdString(warning);
  }
  Keys()->set_NumberKeyboardActionBarBottomType(0);
  // Needs the control limit loaded above: a stored "5.000" gives a warning limit maximum of 4.999.
  calculateWarningLimitRangeInfo();
}

void SCR_AdjustmentControlWarningLimitsSettingPresenter_C::setupScreen() {
  SCR_NumberKeyboardBase_C::setupScreen();
  setKeyboard();
}

// The validator is created once, with the control limit's range. The update call that follows
// hands it the range and text of the open tab, so a later call needs no new validator.
void SCR_AdjustmentControlWarningLimitsSettingPresenter_C::setKeyboard() {
  if (!m_validator) {
    m_validator = std::make_unique<SCR_NumberKeyboard_C>(m_lowerBound, m_upperBound, m_controlText, 0,
                                                         NumKeyBoardRangeType_E_Asymmetric);
  }
  if (onWarningTab()) {
    updateKeyboardItemsForWarningLimitTab();
  } else {
    updateKeyboardItemsForControlLimitTab();
  }
}

// ---------------------------------------------------------------- validity

bool SCR_AdjustmentControlWarningLimitsSettingPresenter_C::isCurrentControlLimitValid() const {
  if (m_controlText.isEmpty()) return false;
  const double value = Value(m_controlText);
  // Both bounds are included: 0.001 and 100.000 are valid control limits.
  return Utilities::UTL_CompGE(value, Value(m_lowerBound)) && Utilities::UTL_CompLE(value, Value(m_upperBound));
}

// A warning limit that is switched off counts as valid whatever its text, so an empty or too large
// value does not block Confirm while the switch is off.
bool SCR_AdjustmentControlWarningLimitsSettingPresenter_C::isCurrentWarningLimitValid() const {
  if (!m_warningOn) return true;
  if (m_warningText.isEmpty()) return false;
  const double value = Value(m_warningText);
  return Utilities::UTL_CompGE(value, Value(m_lowerBound)) && Utilities::UTL_CompLE(value, Value(m_warningUpper));
}

// Tests the upper bound only and ignores the switch. With the switch on, "0.000" passes here but
// fails isCurrentWarningLimitValid; the display uses this check, Confirm uses the stricter one.
bool SCR_AdjustmentControlWarningLimitsSettingPresenter_C::isCurrentWarningLimitInRange() const {
  return !m_warningText.isEmpty() && Utilities::UTL_CompLE(Value(m_warningText), Value(m_warningUpper));
}

// Covers both tabs, not just the open one, because the two limits depend on each other.
bool SCR_AdjustmentControlWarningLimitsSettingPresenter_C::checkCurrentValueValid() {
  return isCurrentWarningLimitValid() && isCurrentControlLimitValid();
}

void SCR_AdjustmentControlWarningLimitsSettingPresenter_C::calculateWarningLimitRangeInfo() {
  // A control limit of 5.000 gives 4.999; 0.001 gives 0.000, which is below the lower bound and
  // leaves no valid warning limit. With an empty or out-of-range control limit the general maximum
  // of 100.000 applies.
  m_warningUpper = isCurrentControlLimitValid() ? QString::number(Value(m_controlText) - 0.001, 'f', 3) : m_upperBound;
}

// ---------------------------------------------------------------- titles

void SCR_AdjustmentControlWarningLimitsSettingPresenter_C::setTabIndex() {
  // Two shared data handlers each hold a tab index, and both must follow the page's own.
  Data()->setTabIndex(getCurrentTabIndex());
  Keys()->set_numberKeyBoardTabIndex(getCurrentTabIndex());
}

// The tab display is set to off in every case, but the snapshot is written only if the warning
// limit was on, so repeated calls do not write again. m_warningOn changes only after the snapshot
// was reached; with a null snapshot it stays on.
void SCR_AdjustmentControlWarningLimitsSettingPresenter_C::forceWarningOff(const char* function) {
  auto* keys = Keys();
  keys->set_numberKeyBoardTabItem2Icon(Icon("limit_warning_OFF_tab"));
  keys->set_numberKeyBoardTabItem2BottomIcon(QString());
  keys->set_numberKeyBoardTabActive(false);
  if (!m_warningOn) return;
  auto* snapshot = limitsSnapshot(function);
  if (snapshot == nullptr) return;
  snapshot->setWarningLimitOnOff(m_screenId - kKindBase, false);
  m_warningOn = false;
}

void SCR_AdjustmentControlWarningLimitsSettingPresenter_C::followControlLimit(const char* function) {
  // Compared as text: "0.0010" leaves the warning limit as it is.
  if (m_controlText == m_lowerBound) {
    forceWarningOff(function);
  } else {
    // Any other text, an empty one included, makes the warning tab selectable again. The switch
    // itself is not restored: once forced off, it stays off until the user turns it on.
    Keys()->set_numberKeyBoardTabActive(true);
  }
}

// Not a pure display step: with a control limit of "0.001" it goes through forceWarningOff and can
// switch the warning limit off in the snapshot, even when the page is merely being set up.
void SCR_AdjustmentControlWarningLimitsSettingPresenter_C::setTitleBar() {
  auto* keys = Keys();
  keys->set_NumberKeyboardTitleBarTopIcon(Icon("methods_header_dark"));
  keys->set_NumberKeyboardTitleBarTopBottomIcon(Icon("settings_modifier_header_dark"));
  keys->set_numberKeyBoardTabNumber(2);
  keys->set_numberKeyBoardTabItem1Icon(Icon("limit_critical_tab"));
  keys->set_numberKeyBoardTabItem1Text(tr("± Control"));
  if (m_controlText != m_lowerBound) {
    keys->set_numberKeyBoardTabActive(true);
    keys->set_numberKeyBoardTabItem2Icon(Icon(m_warningOn ? "limit_warning_tab" : "limit_warning_OFF_tab"));
  } else {
    forceWarningOff("setTitleBar");
  }
  keys->set_numberKeyBoardTabItem2Text(tr("± Warning"));
  (void)refreshTableBottomIcon(getCurrentTabIndex());
}

void SCR_AdjustmentControlWarningLimitsSettingPresenter_C::setContentTitle() {
  auto* keys = Keys();
  if (!onWarningTab()) {
    keys->set_NumberKeyboardContentTitleType(QML_ContentTitleType_E_Normal);
    keys->set_NumberKeyboardContentTitleMainText(tr("± Control limit in %"));
    return;
  }
  Data()->SetContentOnoffChanged(m_warningOn);
  // The second title control appears only for a warning limit that is on, not empty and above its
  // maximum, for example 3.000 when the control limit is 2.000. An empty input gets no such
  // control.
  const bool warning = m_warningOn && !m_warningText.isEmpty() && !isCurrentWarningLimitInRange();
  keys->set_NumberKeyboardContentTitleType(warning ? QML_ContentTitleType_E_WithTwoControls
                                                   : QML_ContentTitleType_E_WithOneControl);
  Data()->setContentTitleControl1Type(QML_ContentTitleControlType_E_OnOff);
  if (warning) Data()->setContentTitleControl2Type(QML_ContentTitleControlType_E_ValueWarning);
  keys->set_NumberKeyboardContentTitleMainText(tr("± Warning limit in %"));
}

// The marker goes only to the tab that is not open, since the open one shows its state in the
// input field. The return value covers both limits regardless of the tab, so it can decide about
// the save button: an empty control limit gives false on either tab.
bool SCR_AdjustmentControlWarningLimitsSettingPresenter_C::refreshTableBottomIcon(int tab) {
  auto* keys = Keys();
  const bool control = isCurrentControlLimitValid();
  const bool warning = isCurrentWarningLimitValid();
  const QString marker = Icon("warning_modifier_tab");
  keys->set_numberKeyBoardTabItem1BottomIcon(tab == QML_KeyEvent_E_Regular_Tab1 || control ? QString() : marker);
  keys->set_numberKeyBoardTabItem2BottomIcon(tab == QML_KeyEvent_E_Regular_Tab2 || warning ? QString() : marker);
  return control && warning;
}

// ---------------------------------------------------------------- keyboard items

void SCR_AdjustmentControlWarningLimitsSettingPresenter_C::updateKeyboardItemsForControlLimitTab() {
  auto* keys = Keys();
  keys->set_numberKeyBoardWithCapture(false);
  keys->set_numberKeyBoardWithPlusMinus(false);
  keys->set_numberKeyBoardWithDot(true);
  keys->set_numberKeyBoardInputType(0);
  keys->set_numberKeyBoardInputValidationStatus(true);
  // Kept in a member because the rejected-key blink, the delete handlers and the out-of-range
  // message show the same text later. It must therefore belong to the open tab.
  m_rangeText = m_lowerBound + QStringLiteral("...") + m_upperBound;
  keys->set_numberKeyBoardInputHeadValue(m_controlText);
  // Only an empty input is shown as invalid here; the bounds are tested by
  // isCurrentControlLimitValid.
  if (m_controlText.isEmpty()) {
    keys->set_numberKeyBoardInputValidationStatus(false);
    keys->set_numberKeyBoardInputSubValue(m_rangeText);
  } else {
    keys->set_numberKeyBoardInputSubValue(QString());
  }
  // The validator edits a value of its own, so it needs this tab's text as well as its limits.
  // Without this, the next key would continue the other tab's number.
  if (m_validator) m_validator->updateLowerUpperLimit(m_lowerBound, m_upperBound, m_controlText);
  keys->set_numberKeyBoardIsActive(true);
  keys->set_numberKeyBoardIsNumberActive(true);
}

void SCR_AdjustmentControlWarningLimitsSettingPresenter_C::updateKeyboardItemsForWarningLimitTab() {
  auto* keys = Keys();
  keys->set_numberKeyBoardWithCapture(false);
  keys->set_numberKeyBoardWithDot(true);
  keys->set_numberKeyBoardInputType(0);
  m_rangeText = m_lowerBound + QStringLiteral("...") + m_warningUpper;
  keys->set_numberKeyBoardInputHeadValue(m_warningText);
  const bool inRange = isCurrentWarningLimitInRange();
  keys->set_numberKeyBoardInputSubValue(inRange ? QString() : m_rangeText);
  // The input is never marked invalid while the switch is off, though the range below it still
  // appears for an empty or too large value.
  keys->set_numberKeyBoardInputValidationStatus(!m_warningOn || (!m_warningText.isEmpty() && inRange));
  if (m_validator) m_validator->updateLowerUpperLimit(m_lowerBound, m_warningUpper, m_warningText);
  // Switching off disables the keys but keeps the text, so the former limit is there again when
  // the switch is turned on.
  keys->set_numberKeyBoardIsActive(m_warningOn);
  keys->set_numberKeyBoardIsNumberActive(m_warningOn);
}

// ---------------------------------------------------------------- events

void SCR_AdjustmentControlWarningLimitsSettingPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  if (key == QML_KeyEvent_E_WarningMessage) {
    // Shows the range of the tab whose keyboard items were set last, for example "0.001...4.999"
    // on the warning tab with a control limit of 5.000.
    SCR_MessagePresenter_C::Instance()->showValueOutOfRangeMessageScreen(m_rangeText);
    return;
  }
  SCR_NumberKeyboardBase_C::handleKeyEvent(key);
}

// The order matters: the tab index comes first because the title depends on it, and the warning
// limit's maximum is renewed before the title and the input are judged against it. The save button
// comes last and needs both limits to be valid.
void SCR_AdjustmentControlWarningLimitsSettingPresenter_C::handleTabItemClick(QML_KeyEvent_E tab) {
  if (tab != QML_KeyEvent_E_Regular_Tab1 && tab != QML_KeyEvent_E_Regular_Tab2) return;
  setCurrentTabIndex(tab);
  Keys()->setNumberInputBlinking(false, QString());
  if (tab == QML_KeyEvent_E_Regular_Tab2) calculateWarningLimitRangeInfo();
  setContentTitle();
  if (tab == QML_KeyEvent_E_Regular_Tab2) {
    updateKeyboardItemsForWarningLimitTab();
  } else {
    updateKeyboardItemsForControlLimitTab();
  }
  setTabIndex();
  Keys()->set_NumberKeyboardSaveButtonActive(refreshTableBottomIcon(tab));
}

void SCR_AdjustmentControlWarningLimitsSettingPresenter_C::numberKeyHandle(QChar key) {
  if (!m_validator) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_validator is null, function: %s", "numberKeyHandle");
    return;
  }
  if (!mayConfigure("numberKeyHandle")) return;
  if (onWarningTab() && !m_warningOn) return;  // the keys are inactive while the switch is off
  QString shown;
  // A refused key leaves the accepted text as it was. The validator is set back to that text, so
  // that both agree before the next key, and the field blinks with the allowed range.
  if (!m_validator->AddOneCharacter(key, shown)) {
    m_validator->setCurrentValue(currentText());
    Keys()->setNumberInputBlinking(true, m_rangeText);
    return;
  }
  // currentText returns a reference, so this changes the member that belongs to the open tab.
  currentText() = shown;
  auto* keys = Keys();
  keys->set_numberKeyBoardInputValidationStatus(true);
  keys->set_numberKeyBoardInputHeadValue(shown);
  keys->set_numberKeyBoardInputSubValue(QString());
  if (onWarningTab()) {
    m_lastEdit = LastEdit_WarningLimit;
  } else {
    m_lastEdit = LastEdit_ControlLimit;
    // A new control limit can close the warning tab and moves the warning limit's maximum, so both
    // are brought up to date before valueChanged.
    followControlLimit("numberKeyHandle");
    calculateWarningLimitRangeInfo();
  }
  valueChanged();
}

void SCR_AdjustmentControlWarningLimitsSettingPresenter_C::inputBarKeyHandle(int key) {
  if (key != kDel && key != kFastDel) return;  // the toggle key does nothing here
  if (!m_validator) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_validator is null, function: %s", "inputBarKeyHandle");
    return;
  }
  if (!mayConfigure("inputBarKeyHandle")) return;
  if (onWarningTab() && !m_warningOn) return;
  if (key == kFastDel) {
    deleteAll();
  } else if (onWarningTab()) {
    DelelteOneCharForWarningLimitTab();
  } else {
    DelelteOneCharForControlLimitTab();
  }
}

// Deletion is done without a range check, so the text left over may be invalid. The result is
// taken from the validator's current value rather than from the output argument. If 12 turns into
// 1, the warning limit's maximum falls from 11.999 to 0.999, and a warning limit of 5.000 that was
// valid before no longer is.
void SCR_AdjustmentControlWarningLimitsSettingPresenter_C::DelelteOneCharForControlLimitTab() {
  QString shown;
  m_validator->DelOneCharacterWithoutCheck(shown);
  m_controlText = m_validator->getCurrentValue();
  auto* keys = Keys();
  keys->set_numberKeyBoardInputHeadValue(m_controlText);
  keys->set_numberKeyBoardInputValidationStatus(!m_controlText.isEmpty());
  keys->set_numberKeyBoardInputSubValue(m_controlText.isEmpty() ? m_rangeText : QString());
  m_lastEdit = LastEdit_ControlLimit;
  followControlLimit("DelelteOneCharForControlLimitTab");
  calculateWarningLimitRangeInfo();
  valueChanged();
}

// The shortened text is judged again, since it can still be above the maximum: with a control
// limit of 1, a warning limit cut from 12.5 to 12 exceeds 0.999 and keeps the title's warning
// control. An empty text is marked invalid and shows the range, but without that control.
void SCR_AdjustmentControlWarningLimitsSettingPresenter_C::DelelteOneCharForWarningLimitTab() {
  QString shown;
  m_validator->DelOneCharacterWithoutCheck(shown);
  m_warningText = m_validator->getCurrentValue();
  auto* keys = Keys();
  keys->set_numberKeyBoardInputHeadValue(m_warningText);
  const bool inRange = isCurrentWarningLimitInRange();
  const bool warning = !m_warningText.isEmpty() && !inRange;
  keys->set_numberKeyBoardInputValidationStatus(!m_warningText.isEmpty() && inRange);
  keys->set_numberKeyBoardInputSubValue(!m_warningText.isEmpty() && inRange ? QString() : m_rangeText);
  keys->set_NumberKeyboardContentTitleType(warning ? QML_ContentTitleType_E_WithTwoControls
                                                   : QML_ContentTitleType_E_WithOneControl);
  Data()->setContentTitleControl1Type(QML_ContentTitleControlType_E_OnOff);
  if (warning) Data()->setContentTitleControl2Type(QML_ContentTitleControlType_E_ValueWarning);
  m_lastEdit = LastEdit_WarningLimit;
  valueChanged();
}

// Clears the validator and the member together, so that the next key starts a new number.
void SCR_AdjustmentControlWarningLimitsSettingPresenter_C::deleteAll() {
  m_validator->DelAllCharacters();
  currentText().clear();
  auto* keys = Keys();
  keys->set_numberKeyBoardInputHeadValue(QString());
  if (onWarningTab()) {
    m_lastEdit = LastEdit_WarningLimit;
  } else {
    m_lastEdit = LastEdit_ControlLimit;
    // With the control limit empty, the warning limit's maximum goes back to 100.000.
    calculateWarningLimitRangeInfo();
  }
  valueChanged();
  // Set after valueChanged, so that the emptied input ends up marked invalid with its range below
  // it.
  keys->set_numberKeyBoardInputValidationStatus(false);
  keys->set_numberKeyBoardInputSubValue(m_rangeText);
}

void SCR_AdjustmentControlWarningLimitsSettingPresenter_C::contentTitleOnOffSwitch(bool on) {
  if (!onWarningTab()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "###Only support warning limit on/off, others not");
    return;
  }
  if (!mayConfigure("contentTitleOnOffSwitch")) {
    // The change is refused, so the old state is sent to the display again; otherwise the switch
    // could show a state that m_warningOn does not have.
    Data()->SetContentOnoffChanged(m_warningOn);
    return;
  }
  m_lastEdit = LastEdit_WarningSwitch;
  m_warningOn = on;
  Data()->SetContentOnoffChanged(on);
  setContentTitle();
  setTitleBar();
  // Comes after setTitleBar, which can turn m_warningOn off again for a control limit of "0.001";
  // the keys must follow the final state.
  updateKeyboardItemsForWarningLimitTab();
  valueChanged();
}

// Writes only the field that was edited last, plus the control limit's switch. A new kind of edit
// needs its own LastEdit value and must set it before valueChanged, or the change would be stored
// under the previous kind.
void SCR_AdjustmentControlWarningLimitsSettingPresenter_C::saveInSnapshot() {
  auto* snapshot = limitsSnapshot("saveInSnapshot");
  if (snapshot == nullptr) return;
  const int kind = m_screenId - kKindBase;
  switch (m_lastEdit) {
    case LastEdit_ControlLimit:
      snapshot->setControlLimit(kind, ThreeDecimals(m_controlText).toStdString());
      break;
    case LastEdit_WarningLimit:
      // An empty warning limit is stored as an empty string, because the conversion would turn it
      // into "0.000".
      snapshot->setWarningLimit(kind,
                                m_warningText.isEmpty() ? std::string() : ThreeDecimals(m_warningText).toStdString());
      break;
    case LastEdit_WarningSwitch:
      snapshot->setWarningLimitOnOff(kind, m_warningOn);
      break;
  }
  // The internal adjustment always checks its control limit.
  snapshot->setControlLimitOnOff(kind, true);
}

void SCR_AdjustmentControlWarningLimitsSettingPresenter_C::ConfirmButtonHandler() {
  if (m_pCurrentSnapshot == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_pCurrentSnapshot is null, function: %s",
                      "ConfirmButtonHandler");
    return;
  }
  // Both limits are judged against each other once more. With a control limit of 2.000 and an
  // active warning limit of 3.000 the maximum is 1.999, so Confirm is refused and, from the
  // control tab, the warning tab gets the marker.
  calculateWarningLimitRangeInfo();
  if (!refreshTableBottomIcon(getCurrentTabIndex())) {
    Keys()->set_NumberKeyboardSaveButtonActive(false);
    // On the warning tab the title and the input are refreshed too, so that the reason for the
    // refusal can be seen.
    if (onWarningTab()) {
      setContentTitle();
      updateKeyboardItemsForWarningLimitTab();
    }
    return;
  }
  // The right to configure is asked for only when there is something to save; an unmodified page
  // can be confirmed without it.
  if (m_pCurrentSnapshot->isModified() && !mayConfigure("ConfirmButtonHandler")) return;
  SCR_NumberKeyboardBase_C::ConfirmButtonHandler();
}

}  // namespace HMI
