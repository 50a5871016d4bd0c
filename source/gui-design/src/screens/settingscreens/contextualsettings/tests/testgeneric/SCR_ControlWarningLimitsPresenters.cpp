/*
 * Runs a number keyboard with one tab for the control limit and one for the warning limit, and a
 * list to choose their unit. Loading takes the unit, ranges and texts from the snapshot; after
 * that m_texts holds what is typed on each tab, and one validator serves both. An edit updates
 * m_texts, then the ranges and tab state that depend on it, and notes in m_editedItem which value
 * saveInSnapshot has to write. The warning range hangs on the control limit, so a control edit
 * must be followed by a new range calculation before the warning limit is judged.
 */
#include "screens/settingscreens/contextualsettings/tests/testgeneric/SCR_ControlWarningLimitsPresenters.h"

#include <string>

#include "common/GUI_ScreenUtility.h"
#include "common/UTL_Math.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_TestSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/contextualsettings/tests/testgeneric/"
    "SCR_ControlWarningLimitsPresenters.cpp";
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

constexpr int kControlTab = GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Tab1;  // 21
constexpr int kWarningTab = GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Tab2;  // 22
constexpr int kUnitButton = 0;
constexpr int kDel = 1;
constexpr int kFastDel = 2;
constexpr Utilities::WP_UNIT_tUnit kPercent = 27;
constexpr Utilities::WP_UNIT_tUnit kLastWeightUnit = 21;
constexpr int kRepeatability = 30;
// Indexed by the number of decimals: three decimals give kSteps[3] = 0.001. The index must stay
// within 0 to 9.
constexpr double kSteps[] = {1, 0.1, 0.01, 0.001, 1e-4, 1e-5, 1e-6, 1e-7, 1e-8, 1e-9};

SCR_KeyboardDataHandler_C* Keys() { return SCR_KeyboardDataHandler_C::Instance(); }
SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
QString Icon(const char* name) { return GUI_ScreenManager_C::getIconImagePath(QString::fromLatin1(name)); }

int CurrentApplication() {
  const auto* model = GUI_ModelManager_C::Instance()->GetAppSwitchModel();
  // Without a model the result is 0, which differs from kRepeatability, so the ranges and the
  // percent choice then follow the other tests.
  return model != nullptr ? static_cast<int>(model->getCurrentApplication()) : 0;
}

bool Within(const QString& text, const QString& lower, const QString& upper) {
  if (text.isEmpty()) return false;
  const double value = text.toDouble();
  return Utilities::UTL_CompGE(value, lower.toDouble()) && Utilities::UTL_CompLE(value, upper.toDouble());
}

// The text as stored: fixed decimals, no closing point.
QString Formatted(const QString& text, int decimals) {
  // With three decimals "2.5" becomes "2.500", and empty text, which converts to 0, becomes
  // "0.000".
  QString formatted = QString::number(text.toDouble(), 'f', decimals);
  if (formatted.endsWith(u'.')) formatted.chop(1);
  return formatted;
}

}  // namespace

// ================================================================ limits (128, 129)

SCR_ControlWarningLimitsSettingPresenter_C::SCR_ControlWarningLimitsSettingPresenter_C(int page, unsigned char level)
    : SCR_NumberKeyboardBase_C(page, level, SettingsType_E_RoutineTest), m_testPoint(page - 127) {
  // These texts stand until the stored limits are loaded; they stay if initializeData finds no
  // snapshot. Page 128 gives test point 1 and page 129 gives test point 2.
  m_texts[kControlTab] = tr("default");
  m_texts[kWarningTab] = tr("default");
}

// The keyboard data handler is shared and outlives this presenter, so a marker left set would
// still be there for the next user of the tabs.
SCR_ControlWarningLimitsSettingPresenter_C::~SCR_ControlWarningLimitsSettingPresenter_C() {
  Keys()->set_numberKeyBoardTabItem1BottomIcon(QString());
  Keys()->set_numberKeyBoardTabItem2BottomIcon(QString());
}

int SCR_ControlWarningLimitsSettingPresenter_C::currentTab() const { return getCurrentTabIndex(); }
// Any index other than the warning tab counts as control, so an index that is neither tab still
// has a defined behaviour.
bool SCR_ControlWarningLimitsSettingPresenter_C::isControlTab() const { return currentTab() != kWarningTab; }

void SCR_ControlWarningLimitsSettingPresenter_C::initializeData() {
  SCR_NumberKeyboardBase_C::initializeData();
  // A level-2 copy below the test settings: Cancel drops it without a question.
  setLowestLevel(true);
  // The running test and the limit unit must both be known before the ranges are calculated, since
  // the calculation branches on them.
  m_application = CurrentApplication();
  auto* snapshot = currentSnapshotAs<SCR_TestSettingSnapshot_C>("initializeData");
  if (snapshot == nullptr) return;
  m_limitUnit = snapshot->getControlWarningUnit(m_testPoint);
  calculateWarningLimitLowerRnage();
}

// Sets the lower limit, the control upper limit and the decimals for the unit, then loads both
// texts. The warning range comes last because it is derived from the control text and the
// decimals. Without a snapshot the previous values stay.
void SCR_ControlWarningLimitsSettingPresenter_C::calculateWarningLimitLowerRnage() {
  auto* snapshot = currentSnapshotAs<SCR_TestSettingSnapshot_C>("calculateWarningLimitLowerRnage");
  if (snapshot == nullptr) return;
  // Neither percent nor a weight unit: shown and bounded as percent.
  m_percent = m_limitUnit == kPercent || m_limitUnit > kLastWeightUnit;
  m_warningOn = snapshot->getWarningLimitOnOff(m_testPoint);
  if (m_percent) {
    m_lowerLimit = QStringLiteral("0.001");
    m_controlUpperLimit = QStringLiteral("100.000");
    m_decimals = 3;
  } else {
    GUI_ScreenUtility_C::getNorminalWeightRange(m_lowerLimit, m_controlUpperLimit, m_limitUnit);
    const qsizetype point = m_lowerLimit.indexOf(u'.');
    // The precision is read off the lower limit's text: "0.01" has size 4 and its point at index
    // 1, so 4 - 1 - 1 = 2 decimals. Without a point it is 0.
    m_decimals = point > 0 ? static_cast<int>(m_lowerLimit.size() - point - 1) : 0;
    // Repeatability lowers the minimum to 0.4 of the normal one, which needs one more decimal to
    // be written. A lower limit of "0.01" becomes "0.004" with three decimals; with two it would
    // round to "0.00".
    if (m_application == kRepeatability) {
      m_decimals += 1;
      const double lower = m_lowerLimit.toDouble() * 0.4;
      const double upper = m_controlUpperLimit.toDouble();
      // The cap comes before the formatting so that both limit texts have the same number of
      // decimals as m_decimals.
      if (m_decimals > 9) m_decimals = 9;
      m_lowerLimit = QString::number(lower, 'f', m_decimals);
      m_controlUpperLimit = QString::number(upper, 'f', m_decimals);
    }
    // Keeps m_decimals a valid index into kSteps when the other tests bring a finer lower limit.
    if (m_decimals > 9) m_decimals = 9;
  }
  std::string text;
  snapshot->getControlLimit(m_testPoint, text);
  m_texts[kControlTab] = QString::fromStdString(text);
  text.clear();
  snapshot->getWarningLimit(m_testPoint, text);
  m_texts[kWarningTab] = QString::fromStdString(text);
  calculateWarningLimitRangeInfo();
}

void SCR_ControlWarningLimitsSettingPresenter_C::calculateWarningLimitRangeInfo() {
  if (isCurrentControlLimitValid()) {
    m_warningUpperLimit = QString::number(m_texts.value(kControlTab).toDouble() - kSteps[m_decimals], 'f', m_decimals);
  } else {
    // An empty or out-of-range control limit gives no usable bound, so the warning limit is
    // measured against the full range until the control limit is valid again.
    m_warningUpperLimit = m_controlUpperLimit;
  }
}

bool SCR_ControlWarningLimitsSettingPresenter_C::isCurrentControlLimitValid() const {
  return Within(m_texts.value(kControlTab), m_lowerLimit, m_controlUpperLimit);
}

bool SCR_ControlWarningLimitsSettingPresenter_C::isCurrentWarningLimitValid() const {
  // A warning limit that is switched off counts as valid whatever its text, so an old or empty
  // value does not block Confirm.
  return !m_warningOn || Within(m_texts.value(kWarningTab), m_lowerLimit, m_warningUpperLimit);
}

// Tests the upper bound alone and drives the out-of-range display. Unlike
// isCurrentWarningLimitValid it ignores the switch and the lower bound; empty text is not in
// range.
bool SCR_ControlWarningLimitsSettingPresenter_C::isCurrentWarningLimitInRange() const {
  const QString& text = m_texts[kWarningTab];
  return !text.isEmpty() && Utilities::UTL_CompLE(text.toDouble(), m_warningUpperLimit.toDouble());
}

bool SCR_ControlWarningLimitsSettingPresenter_C::checkCurrentValueValid() {
  return isCurrentWarningLimitValid() && isCurrentControlLimitValid();
}

void SCR_ControlWarningLimitsSettingPresenter_C::setupScreen() {
  SCR_NumberKeyboardBase_C::setupScreen();
  setKeyboard();
  // The refresh stands first in the condition so that the tab markers are set even when the other
  // values turn out invalid.
  Keys()->set_NumberKeyboardSaveButtonActive(refreshTableBottomIcon(currentTab()) && checkOthersValueValid());
  Keys()->setupScreen();
}

void SCR_ControlWarningLimitsSettingPresenter_C::setKeyboard() {
  // The validator is created once and kept when the screen is set up again; the update below gives
  // it the current bounds and text. The key handlers do nothing until it exists.
  if (!m_validator) {
    m_validator = std::make_unique<SCR_NumberKeyboard_C>(m_lowerLimit, m_controlUpperLimit, m_texts[kControlTab], 0,
                                                         NumKeyBoardRangeType_E_Asymmetric);
  }
  updateKeyboardItemsForControlLimitTab();
}

QString SCR_ControlWarningLimitsSettingPresenter_C::unitText() const {
  // Units above the last weight unit show as percent, which covers kPercent (27) and matches the
  // way the ranges are chosen.
  return m_limitUnit > kLastWeightUnit ? QStringLiteral("%") : GUI_ScreenUtility_C::getWeightUnitString(m_limitUnit);
}

void SCR_ControlWarningLimitsSettingPresenter_C::updateKeyboardItemsForControlLimitTab() {
  auto* keys = Keys();
  keys->set_numberKeyBoardWithCapture(false);
  keys->set_numberKeyBoardWithPlusMinus(false);
  keys->set_numberKeyBoardWithDot(true);
  keys->set_numberKeyBoardInputType(1);
  keys->set_numberKeyBoardInputButtonValue(m_percent ? QStringLiteral("%")
                                                     : GUI_ScreenUtility_C::getWeightUnitString(m_limitUnit));
  keys->set_numberKeyBoardInputValidationStatus(true);
  // m_rangeText always belongs to the tab last refreshed; the blinking hint and the out-of-range
  // message both use it.
  m_rangeText = m_lowerLimit + QStringLiteral("...") + m_controlUpperLimit;
  const QString& text = m_texts[kControlTab];
  keys->set_numberKeyBoardInputHeadValue(text);
  // An empty field is marked invalid and shows the allowed range in place of a value.
  if (text.isEmpty()) {
    keys->set_numberKeyBoardInputValidationStatus(false);
    keys->set_numberKeyBoardInputSubValue(m_rangeText);
  } else {
    keys->set_numberKeyBoardInputSubValue(QString());
  }
  // Both tabs share the validator, so it has to be reloaded with this tab's bounds and text;
  // otherwise the next key would be checked against the other limit.
  if (m_validator) m_validator->updateLowerUpperLimit(m_lowerLimit, m_controlUpperLimit, text);
  keys->set_numberKeyBoardIsActive(true);
  keys->set_numberKeyBoardIsNumberActive(true);
}

// Shows the warning text with its own, narrower range. It relies on m_warningUpperLimit being up
// to date, so a changed control limit must have gone through calculateWarningLimitRangeInfo first.
void SCR_ControlWarningLimitsSettingPresenter_C::updateKeyboardItemsForWarningLimitTab() {
  auto* keys = Keys();
  keys->set_numberKeyBoardWithCapture(false);
  keys->set_numberKeyBoardWithDot(true);
  keys->set_numberKeyBoardInputType(0);
  m_rangeText = m_lowerLimit + QStringLiteral("...") + m_warningUpperLimit;
  const QString& text = m_texts[kWarningTab];
  const bool inRange = isCurrentWarningLimitInRange();
  keys->set_numberKeyBoardInputHeadValue(text);
  keys->set_numberKeyBoardInputSubValue(inRange ? QString() : m_rangeText);
  // With the switch off the field is never marked invalid; with it on, empty text and text above
  // the upper limit are.
  keys->set_numberKeyBoardInputValidationStatus(!m_warningOn || (!text.isEmpty() && inRange));
  if (m_validator) m_validator->updateLowerUpperLimit(m_lowerLimit, m_warningUpperLimit, text);
  // Digits can be entered only while the warning limit is on.
  keys->set_numberKeyBoardIsActive(m_warningOn);
  keys->set_numberKeyBoardIsNumberActive(m_warningOn);
}

void SCR_ControlWarningLimitsSettingPresenter_C::setTabIndex() {
  Data()->setTabIndex(currentTab());
  Keys()->set_numberKeyBoardTabIndex(currentTab());
}

// Switches between the limits and ignores other tab events. The new index must be stored first,
// because the title and setTabIndex read it back through currentTab.
void SCR_ControlWarningLimitsSettingPresenter_C::handleTabItemClick(QML_KeyEvent_E tab) {
  if (tab != kControlTab && tab != kWarningTab) return;
  setCurrentTabIndex(tab);
  Keys()->setNumberInputBlinking(false, QString());
  // The control limit may have changed on the other tab, so the bound is renewed before the title
  // and the input field judge the warning text.
  if (tab == kWarningTab) calculateWarningLimitRangeInfo();
  setContentTitle();
  if (tab == kWarningTab) {
    updateKeyboardItemsForWarningLimitTab();
  } else {
    updateKeyboardItemsForControlLimitTab();
  }
  setTabIndex();
  Keys()->set_NumberKeyboardSaveButtonActive(refreshTableBottomIcon(tab));
}

// Marks a tab only when its limit is invalid and the tab is not the open one, since the open tab
// shows the problem in its input field. The result covers both limits whichever tab is open.
bool SCR_ControlWarningLimitsSettingPresenter_C::refreshTableBottomIcon(int tab) {
  const bool control = isCurrentControlLimitValid();
  const bool warning = isCurrentWarningLimitValid();
  Keys()->set_numberKeyBoardTabItem1BottomIcon(tab == kControlTab || control ? QString()
                                                                             : Icon("warning_modifier_tab"));
  Keys()->set_numberKeyBoardTabItem2BottomIcon(tab == kWarningTab || warning ? QString()
                                                                             : Icon("warning_modifier_tab"));
  return control && warning;
}

void SCR_ControlWarningLimitsSettingPresenter_C::updateWarningTab() {
  auto* keys = Keys();
  // A control limit at the lowest value leaves no room beneath it: in percent, 0.001 - 0.001 gives
  // an upper bound of 0.000, under the lower limit of 0.001. The tab is then made inactive and the
  // warning limit switched off.
  if (m_texts.value(kControlTab) != m_lowerLimit) {
    keys->set_numberKeyBoardTabActive(true);
    keys->set_numberKeyBoardTabItem2Icon(Icon(m_warningOn ? "limit_warning_tab" : "limit_warning_OFF_tab"));
    return;
  }
  keys->set_numberKeyBoardTabItem2Icon(Icon("limit_warning_OFF_tab"));
  keys->set_numberKeyBoardTabItem2BottomIcon(QString());
  keys->set_numberKeyBoardTabActive(false);
  if (m_warningOn) {
    m_warningOn = false;
    // The switch is written directly here because m_editedItem may name the control limit just
    // typed, and saveInSnapshot would then write that value and not the switch.
    if (auto* snapshot = currentSnapshotAs<SCR_TestSettingSnapshot_C>("updateWarningTab"))
      snapshot->setWarningLimitOnOff(false, m_testPoint);
  }
}

void SCR_ControlWarningLimitsSettingPresenter_C::setTitleBar() {
  auto* keys = Keys();
  keys->set_NumberKeyboardTitleBarTopIcon(Icon("methods_header_dark"));
  keys->set_NumberKeyboardTitleBarTopBottomIcon(Icon("settings_modifier_header_dark"));
  keys->set_numberKeyBoardTabNumber(2);
  keys->set_numberKeyBoardTabItem1Icon(Icon("limit_critical_tab"));
  keys->set_numberKeyBoardTabItem1Text(tr("± Control"));
  keys->set_numberKeyBoardTabItem2Text(tr("± Warning"));
  // This has to precede the marker refresh: it can turn m_warningOn off, and the warning limit's
  // validity depends on that flag.
  updateWarningTab();
  refreshTableBottomIcon(currentTab());
}

void SCR_ControlWarningLimitsSettingPresenter_C::setContentTitle() {
  auto* keys = Keys();
  if (isControlTab()) {
    keys->set_NumberKeyboardContentTitleType(QML_ContentTitleType_E_Normal);
    keys->set_NumberKeyboardContentTitleMainText(QStringLiteral("± ") + tr("Control limit in ") + unitText());
    return;
  }
  // The on/off control in the title takes its position from m_warningOn, so the flag must be
  // current before the title is drawn.
  Data()->SetContentOnoffChanged(m_warningOn);
  // The second title control appears only for a value that is switched on, present and above the
  // upper limit. Empty text gets no such control, as the range in the input field already points
  // to it.
  const bool outOfRange = m_warningOn && !m_texts.value(kWarningTab).isEmpty() && !isCurrentWarningLimitInRange();
  keys->set_NumberKeyboardContentTitleType(outOfRange ? QML_ContentTitleType_E_WithTwoControls
                                                      : QML_ContentTitleType_E_WithOneControl);
  Data()->setContentTitleControl1Type(QML_ContentTitleControlType_E_OnOff);
  if (outOfRange) Data()->setContentTitleControl2Type(QML_ContentTitleControlType_E_ValueWarning);
  keys->set_NumberKeyboardContentTitleMainText(QStringLiteral("± ") + tr("Warning limit in ") + unitText());
}

void SCR_ControlWarningLimitsSettingPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  if (key == QML_KeyEvent_E_WarningMessage) {
    // The message names the range of the tab on display, as left in m_rangeText by the last
    // keyboard update.
    SCR_MessagePresenter_C::Instance()->showValueOutOfRangeMessageScreen(m_rangeText);
    return;
  }
  SCR_NumberKeyboardBase_C::handleKeyEvent(key);
}

// Adds a digit or point to the open tab's limit. The validator decides; a refused key leaves the
// stored text as it was and makes the field blink with the range.
void SCR_ControlWarningLimitsSettingPresenter_C::numberKeyHandle(QChar key) {
  if (!m_validator || !mayConfigure("numberKeyHandle")) return;
  QString shown;
  if (!m_validator->AddOneCharacter(key, shown)) {
    Keys()->setNumberInputBlinking(true, m_rangeText);
    return;
  }
  const int tab = isControlTab() ? kControlTab : kWarningTab;
  m_texts[tab] = shown;
  Keys()->set_numberKeyBoardInputValidationStatus(true);
  Keys()->set_numberKeyBoardInputHeadValue(shown);
  Keys()->set_numberKeyBoardInputSubValue(QString());
  if (tab == kControlTab) {
    m_editedItem = 0;
    // The upper bound is renewed first, then the warning tab is enabled or disabled to suit the
    // new control limit.
    calculateWarningLimitRangeInfo();
    updateWarningTab();
  } else {
    m_editedItem = 1;
  }
  // Comes after m_editedItem is set, so that a save caused by the change writes the limit that was
  // edited.
  valueChanged();
}

// Needs an existing validator, which inputBarKeyHandle checks before calling. The text is taken
// from the validator's current value, and the warning bound and tab follow it as they do after a
// typed key.
void SCR_ControlWarningLimitsSettingPresenter_C::DelelteOneCharForControlLimitTab() {
  QString shown;
  m_validator->DelOneCharacterWithoutCheck(shown);
  m_texts[kControlTab] = m_validator->getCurrentValue();
  const QString& text = m_texts[kControlTab];
  Keys()->set_numberKeyBoardInputHeadValue(text);
  Keys()->set_numberKeyBoardInputValidationStatus(!text.isEmpty());
  Keys()->set_numberKeyBoardInputSubValue(text.isEmpty() ? m_rangeText : QString());
  m_editedItem = 0;
  calculateWarningLimitRangeInfo();
  updateWarningTab();
  valueChanged();
}

// Besides the text, this resets the title, because a deletion can change whether the value is
// above the upper limit. Like its control counterpart it needs an existing validator.
void SCR_ControlWarningLimitsSettingPresenter_C::DelelteOneCharForWarningLimitTab() {
  QString shown;
  m_validator->DelOneCharacterWithoutCheck(shown);
  m_texts[kWarningTab] = m_validator->getCurrentValue();
  const QString& text = m_texts[kWarningTab];
  auto* keys = Keys();
  keys->set_numberKeyBoardInputHeadValue(text);
  bool twoControls = false;
  if (text.isEmpty()) {
    keys->set_numberKeyBoardInputValidationStatus(false);
    keys->set_numberKeyBoardInputSubValue(m_rangeText);
  } else {
    const bool inRange = isCurrentWarningLimitInRange();
    keys->set_numberKeyBoardInputValidationStatus(inRange);
    keys->set_numberKeyBoardInputSubValue(inRange ? QString() : m_rangeText);
    // Only text that remains and is too high asks for the value warning; empty text shows the
    // range instead.
    twoControls = !inRange;
  }
  keys->set_NumberKeyboardContentTitleType(twoControls ? QML_ContentTitleType_E_WithTwoControls
                                                       : QML_ContentTitleType_E_WithOneControl);
  Data()->setContentTitleControl1Type(QML_ContentTitleControlType_E_OnOff);
  if (twoControls) Data()->setContentTitleControl2Type(QML_ContentTitleControlType_E_ValueWarning);
  m_editedItem = 1;
  valueChanged();
}

void SCR_ControlWarningLimitsSettingPresenter_C::inputBarKeyHandle(int key) {
  if (!m_validator) return;
  if (key == kUnitButton) {
    // The unit page lies two above the limit page of the same test point: 128 opens 130 and 129
    // opens 131.
    if (mayConfigure("inputBarKeyHandle")) GUI_ScreenManager_C::Instance()->showScreen(getScreenId() + 2, true);
    return;
  }
  // Unknown keys are dropped before mayConfigure is asked, so they cause no permission check.
  if ((key != kDel && key != kFastDel) || !mayConfigure("inputBarKeyHandle")) return;
  if (key == kDel) {
    if (isControlTab()) {
      DelelteOneCharForControlLimitTab();
    } else {
      DelelteOneCharForWarningLimitTab();
    }
    return;
  }
  // The validator and m_texts must be emptied together, or the next digit would be added to the
  // text just removed.
  m_validator->DelAllCharacters();
  const int tab = isControlTab() ? kControlTab : kWarningTab;
  m_texts[tab].clear();
  Keys()->set_numberKeyBoardInputHeadValue(QString());
  m_editedItem = tab == kControlTab ? 0 : 1;
  // Only the control limit affects the other tab; clearing the warning limit leaves the ranges
  // unchanged.
  if (tab == kControlTab) {
    calculateWarningLimitRangeInfo();
    updateWarningTab();
  }
  valueChanged();
  Keys()->set_numberKeyBoardInputValidationStatus(false);
  Keys()->set_numberKeyBoardInputSubValue(m_rangeText);
}

void SCR_ControlWarningLimitsSettingPresenter_C::contentTitleOnOffSwitch(bool isOn) {
  if (isControlTab()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "###Only support warning limit on/off, others not");
    return;
  }
  if (!mayConfigure("contentTitleOnOffSwitch")) {
    Data()->SetContentOnoffChanged(m_warningOn);  // the switch in QML has moved already
    return;
  }
  m_editedItem = 2;
  // Set before the refreshes below, since the title, the tab icon and the input field all read
  // this flag.
  m_warningOn = isOn;
  Data()->SetContentOnoffChanged(isOn);
  setContentTitle();
  setTitleBar();
  updateKeyboardItemsForWarningLimitTab();
  Keys()->set_numberKeyBoardIsActive(isOn);
  Keys()->set_numberKeyBoardIsNumberActive(isOn);
  valueChanged();
}

// Writes one value per call, chosen by m_editedItem: 0 for the control limit, 1 for the warning
// limit, anything else for the warning switch. Each edit must therefore set it before the save.
void SCR_ControlWarningLimitsSettingPresenter_C::saveInSnapshot() {
  auto* snapshot = currentSnapshotAs<SCR_TestSettingSnapshot_C>("saveInSnapshot");
  if (snapshot == nullptr) return;
  switch (m_editedItem) {
    case 0:
      // An emptied control limit is kept as zero; Confirm stays refused until a limit is typed.
      snapshot->setControlLimit(Formatted(m_texts.value(kControlTab), m_decimals).toStdString(), m_testPoint);
      return;
    case 1: {
      const QString& text = m_texts[kWarningTab];
      // An emptied warning limit is stored as empty text, not as zero, so it still reads as
      // undefined when loaded again.
      snapshot->setWarningLimit(text.isEmpty() ? std::string() : Formatted(text, m_decimals).toStdString(),
                                m_testPoint);
      return;
    }
    default:
      snapshot->setWarningLimitOnOff(m_warningOn, m_testPoint);
      return;
  }
}

void SCR_ControlWarningLimitsSettingPresenter_C::ConfirmButtonHandler() {
  if (m_pCurrentSnapshot == nullptr) {
    (void)currentSnapshotAs<SCR_TestSettingSnapshot_C>("ConfirmButtonHandler");
    return;
  }
  // The bound is renewed so that the final check compares the warning limit with the control limit
  // as it now stands.
  calculateWarningLimitRangeInfo();
  if (!refreshTableBottomIcon(currentTab())) {
    Keys()->set_NumberKeyboardSaveButtonActive(false);
    return;
  }
  // Permission is asked for only when something was modified; leaving with unchanged values goes
  // straight on to the base class.
  if (m_pCurrentSnapshot->isModified() && !mayConfigure("ConfirmButtonHandler")) return;
  SCR_NumberKeyboardBase_C::ConfirmButtonHandler();
}

// ================================================================ limit unit (130, 131)

SCR_ControlWarningLimitsUnitSettingPresenter_C::SCR_ControlWarningLimitsUnitSettingPresenter_C(int page,
                                                                                               unsigned char level)
    : SCR_TestPointUnitListBase_C(page, level, page - 129) {}

// The selection is set after the base class has run, so the list opens on the unit of the limits.
// Page 130 gives test point 1 and page 131 gives test point 2.
void SCR_ControlWarningLimitsUnitSettingPresenter_C::initializeData() {
  SCR_TestPointUnitListBase_C::initializeData();
  m_application = CurrentApplication();
  if (auto* snapshot = currentSnapshotAs<SCR_TestSettingSnapshot_C>("initializeData"))
    m_selectedUnit = snapshot->getControlWarningUnit(m_testPoint);
}

void SCR_ControlWarningLimitsUnitSettingPresenter_C::setContentTitle() {
  setTitle(QML_ContentTitleType_E_Normal, tr("± Control / Warning limit unit"));
}

// Percent is decided here from the running test, and the base class answers for the weight units.
// It must agree with createGenericContentItems, which uses the same condition for the percent row.
bool SCR_ControlWarningLimitsUnitSettingPresenter_C::offered(int unit) const {
  if (unit == static_cast<int>(kPercent)) return offersPercent();
  return SCR_TestPointUnitListBase_C::offered(unit);
}

void SCR_ControlWarningLimitsUnitSettingPresenter_C::createGenericContentItems(QObject* container) {
  // Percent comes before the weight units and is left out for repeatability, where limits are
  // given as weights.
  if (offersPercent())
    createValueRightRadioNewItem(container, static_cast<int>(kPercent), QStringLiteral("%"), m_selectedUnit == kPercent,
                                 State_AE);
  createUnitItems(container, State_AE);
}

void SCR_ControlWarningLimitsUnitSettingPresenter_C::saveInSnapshot() {
  // The snapshot empties both limits when the unit changes.
  if (auto* snapshot = currentSnapshotAs<SCR_TestSettingSnapshot_C>("saveInSnapshot"))
    snapshot->setControlWarningUnit(m_selectedUnit, m_testPoint);
}

}  // namespace HMI
