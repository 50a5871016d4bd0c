/*
 * Provides two number-entry pages, one for the repetitions of a test and one for the number of
 * failures before the balance is blocked. In both, storedText turns the snapshot's count into the
 * starting text, textChanged reads the edited text back into a member, and store writes that
 * member to the snapshot. The member therefore has to be up to date before store runs. The failure
 * page adds an on/off switch, which writes its flag at once and turns the number keys on or off.
 */
#include "screens/settingscreens/contextualsettings/tests/testgeneric/SCR_TestCountPresenters.h"

#include "managers/GUI_ScreenManager.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_TestSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/contextualsettings/tests/testgeneric/SCR_TestCountPresenters.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

SCR_KeyboardDataHandler_C* Keys() { return SCR_KeyboardDataHandler_C::Instance(); }

// The function name serves only the log message. Callers have to test for null, which means that
// the snapshot is of another type.
SCR_TestSettingSnapshot_C* AsTestSnapshot(SCR_ContextualSettingSnapshot_C& snapshot, const char* function) {
  auto* test = dynamic_cast<SCR_TestSettingSnapshot_C*>(&snapshot);
  if (test == nullptr)
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "dynamic_cast result is null, function: %s", function);
  return test;
}

// The count a text reads as; false, after the warning, for an empty or foreign text.
bool ReadCount(const QString& text, unsigned char& count, const char* warning) {
  bool ok = false;
  const int value = text.toInt(&ok, 10);
  if (!ok) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "%s", warning);
    return false;
  }
  // Only the low eight bits are kept, so 300 would become 44. The upper limits of the two pages,
  // 20 and 9, fit without loss.
  count = static_cast<unsigned char>(value & 0xff);
  return true;
}

}  // namespace

// ---------------------------------------------------------------- repetitions

SCR_RepetitionsSettingPresenter_C::SCR_RepetitionsSettingPresenter_C(int page, unsigned char level)
    : SCR_RangeNumberEntryBase_C(page, level, SettingsType_E_RoutineTest, "4", "20", false) {}

void SCR_RepetitionsSettingPresenter_C::setContentTitle() {
  Keys()->set_NumberKeyboardContentTitleType(QML_ContentTitleType_E_Normal);
  Keys()->set_NumberKeyboardContentTitleMainText(tr("Number of repetitions"));
}

// Also fills m_repetitions, so that store has the stored number to write even if no key was
// pressed. With a foreign snapshot the text is empty and the member is left alone.
QString SCR_RepetitionsSettingPresenter_C::storedText(SCR_ContextualSettingSnapshot_C& snapshot) {
  auto* test = AsTestSnapshot(snapshot, "setupScreen");
  if (test == nullptr) return QString();
  m_repetitions = test->getNumberOfRepetitions();
  return QString::number(m_repetitions);
}

// The value argument is ignored; what is written is the number last read by textChanged or
// storedText.
void SCR_RepetitionsSettingPresenter_C::store(SCR_ContextualSettingSnapshot_C& snapshot, double /*value*/) {
  auto* test = AsTestSnapshot(snapshot, "saveInSnapshot");
  if (test != nullptr) test->setNumberOfRepetitions(m_repetitions);
}

// Typing 1 and then 2 gives 1 and then 12. Deleting both digits ends with 1, because the empty
// text does not convert.
void SCR_RepetitionsSettingPresenter_C::textChanged() {
  (void)ReadCount(text(), m_repetitions, "Invalid repetitions times value.");  // the number stays on failure
}

// ---------------------------------------------------------------- failure handling

SCR_FailureHandlingSettingPresenter_C::SCR_FailureHandlingSettingPresenter_C(int page)
    : SCR_RangeNumberEntryBase_C(page, 2, SettingsType_E_RoutineTest, "1", "9", false) {}

void SCR_FailureHandlingSettingPresenter_C::setupScreen() {
  auto* test = currentSnapshotAs<SCR_TestSettingSnapshot_C>("setupScreen");
  if (test == nullptr) return;
  // Read before the base sets up the page, because setContentTitle passes m_contentOn on to the
  // switch.
  m_contentOn = test->getFailureHandlingOnOff();
  SCR_RangeNumberEntryBase_C::setupScreen();
  // Done after the base's setup, so that the stored switch position has the last word on the keys.
  activateKeys(m_contentOn);
  // The stored count always has a text: the hint waits for the first edit.
  Keys()->set_numberKeyBoardInputValidationStatus(true);
  Keys()->set_numberKeyBoardInputSubValue(QString());
}

void SCR_FailureHandlingSettingPresenter_C::activateKeys(bool on) {
  Keys()->set_numberKeyBoardIsActive(on);
  Keys()->set_numberKeyBoardIsNumberActive(on);
}

// The title goes to the keyboard handler, but the subline and the switch go to the regular screen
// handler, so both have to be set.
void SCR_FailureHandlingSettingPresenter_C::setContentTitle() {
  Keys()->set_NumberKeyboardContentTitleType(QML_ContentTitleType_E_WithSublineOneControl);
  Keys()->set_NumberKeyboardContentTitleMainText(tr("Error management"));
  auto* data = SCR_RegularScreenDataHandler_C::Instance();
  data->setContentTitleSubText(tr("Block balance after ... test failures"));
  data->setContentTitleControl1Type(QML_ContentTitleControlType_E_OnOff);
  data->SetContentOnoffChanged(m_contentOn);
}

void SCR_FailureHandlingSettingPresenter_C::setTitleBar() {
  auto* keys = Keys();
  keys->set_numberKeyBoardTabNumber(0);
  keys->set_NumberKeyboardTitleBarTopIcon(
      GUI_ScreenManager_C::getIconImagePath(QStringLiteral("management_header_dark")));
  keys->set_NumberKeyboardTitleBarTopBottomIcon(
      GUI_ScreenManager_C::getIconImagePath(QStringLiteral("settings_modifier_header_dark")));
}

// The right is checked before anything changes, so a refusal leaves the flag, the snapshot and the
// keys as they were.
void SCR_FailureHandlingSettingPresenter_C::contentTitleOnOffSwitch(bool isOn) {
  auto* data = SCR_RegularScreenDataHandler_C::Instance();
  if (!mayConfigure("contentTitleOnOffSwitch")) {
    // The switch in QML has moved already: put it back.
    data->SetContentOnoffChanged(m_contentOn);
    return;
  }
  m_contentOn = isOn;
  auto* test = currentSnapshotAs<SCR_TestSettingSnapshot_C>("contentTitleOnOffSwitch");
  if (test == nullptr) return;
  test->setFailureHandlingOnOff(isOn);
  // The base's state change without its list rows: this page has none to grey.
  data->SetContentOnoffChanged(m_contentOn);
  data->set_titleBarActive(m_contentOn);
  valueChanged();
  activateKeys(isOn);
  const bool hasText = !text().isEmpty();
  // Switched off, any text passes. Switched on, "3" passes without a hint, while an empty text is
  // marked invalid and shows the permitted range.
  Keys()->set_numberKeyBoardInputValidationStatus(!isOn || hasText);
  Keys()->set_numberKeyBoardInputSubValue(isOn && !hasText ? rangeHint() : QString());
}

// The flag and the count are separate values in the snapshot. Switching writes only the flag, so
// the count is still shown while the keys are off.
QString SCR_FailureHandlingSettingPresenter_C::storedText(SCR_ContextualSettingSnapshot_C& snapshot) {
  auto* test = AsTestSnapshot(snapshot, "setupScreen");
  if (test == nullptr) return QString();
  m_times = test->getFailureHandlingTimes();
  return QString::number(m_times);
}

// Writes m_times whatever the position of the switch, and ignores the value argument as the
// repetitions page does.
void SCR_FailureHandlingSettingPresenter_C::store(SCR_ContextualSettingSnapshot_C& snapshot, double /*value*/) {
  auto* test = AsTestSnapshot(snapshot, "saveInSnapshot");
  if (test != nullptr) test->setFailureHandlingTimes(m_times);
}

// Deleting a "3" leaves m_times at 3 until another digit is typed.
void SCR_FailureHandlingSettingPresenter_C::textChanged() {
  (void)ReadCount(text(), m_times, "Invalid retry times value.");  // the times stay on failure
}

}  // namespace HMI
