/*
 * Edits a target and three tolerances on four tabs of one number keyboard, with the snapshot as
 * the single store. An event sets m_changeType and calls valueChanged(); saveInSnapshot() then
 * writes the matching part, and the titles, badges and validity marks are worked out from the
 * snapshot again. The tolerance maxima derive from the target, so they are renewed when a new
 * target is stored. Confirm commits only when the checks of all tabs pass. The quantity helpers
 * convert between typed text and stored grams.
 */
#include "screens/settingscreens/contextualsettings/weighinggeneric/SCR_TargetToleranceEditor.h"

#include <QCoreApplication>
#include <QVector>
#include <cmath>

#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "common/GUI_ScreenUtility.h"
#include "common/UTL_Format.h"
#include "common/UTL_Math.h"
#include "common/UTL_Parse.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardBase.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_ApplicationSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/contextualsettings/weighinggeneric/SCR_TargetToleranceEditor.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using K = SCR_KeyboardDataHandler_C;
using Snapshot = SCR_ApplicationSettingSnapshot_C;

K* Keys() { return K::Instance(); }
SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }

// The key codes that inputBarKeyHandle() accepts; it ignores other codes.
constexpr int kToggle = 0;
constexpr int kDelete = 1;
constexpr int kDeleteAll = 2;
// Content title layouts chosen by showTitleType(): no control, the switch alone, or the switch
// plus the warning sign.
constexpr int kTitleNormal = 0;
constexpr int kTitleOneControl = 6;
constexpr int kTitleTwoControls = 7;
constexpr int kControlOnOff = 1;
constexpr int kControlValueWarning = 2;
constexpr unsigned short kFirstRange = 1;
// Size of the character buffer in OneDecimal(), which is also passed on as the limit for the
// formatter.
constexpr int kFormatCapacity = 20;

// The source texts, translated in the context of the class that shows them.
const char* const kContext = "HMI::SCR_TargetAndToleranceSettingPresenter_C";
// QT_TRANSLATE_NOOP only marks the text for translation and yields it unchanged; text() translates
// it when shown, and setContentTitle() puts the unit in place of %1.
const char* const kTargetTitle =
    QT_TRANSLATE_NOOP("HMI::SCR_TargetAndToleranceSettingPresenter_C", "Target weight in %1");
// Indexed by Side(), so the order has to stay ±, +, −.
const char* const kTitles[3] = {
    QT_TRANSLATE_NOOP("HMI::SCR_TargetAndToleranceSettingPresenter_C", "± Tolerances in %1"),
    QT_TRANSLATE_NOOP("HMI::SCR_TargetAndToleranceSettingPresenter_C", "+ Tolerance in %1"),
    QT_TRANSLATE_NOOP("HMI::SCR_TargetAndToleranceSettingPresenter_C", "- Tolerance in %1"),
};

struct Tab {
  const char* text;
  const char* onIcon;
  const char* offIcon;
};
// Indexed by slot: target, ±, +, −. setTitleBar() picks the on or the off icon from the switch of
// the same slot.
const Tab kTabRow[4] = {
    {QT_TRANSLATE_NOOP("HMI::SCR_TargetAndToleranceSettingPresenter_C", "Target"), "target_value_tab",
     "target_value_OFF_tab"},
    {QT_TRANSLATE_NOOP("HMI::SCR_TargetAndToleranceSettingPresenter_C", "± Tol."), "tolerance_value_minus_plus_tab",
     "tolerance_value_minus_plus_OFF_tab"},
    {QT_TRANSLATE_NOOP("HMI::SCR_TargetAndToleranceSettingPresenter_C", "+ Tol."), "tolerance_value_plus_tab",
     "tolerance_value_plus_OFF_tab"},
    {QT_TRANSLATE_NOOP("HMI::SCR_TargetAndToleranceSettingPresenter_C", "- Tol."), "tolerance_value_minus_tab",
     "tolerance_value_minus_OFF_tab"},
};

using TabText = void (K::*)(const QString&);
// The setters of the four tabs as member pointers, in slot order, so that one loop can serve
// numbered functions that differ only in name.
constexpr TabText kTabText[4] = {&K::set_numberKeyBoardTabItem1Text, &K::set_numberKeyBoardTabItem2Text,
                                 &K::set_numberKeyBoardTabItem3Text, &K::set_numberKeyBoardTabItem4Text};
constexpr TabText kTabIcon[4] = {&K::set_numberKeyBoardTabItem1Icon, &K::set_numberKeyBoardTabItem2Icon,
                                 &K::set_numberKeyBoardTabItem3Icon, &K::set_numberKeyBoardTabItem4Icon};
constexpr TabText kTabBottomIcon[4] = {
    &K::set_numberKeyBoardTabItem1BottomIcon, &K::set_numberKeyBoardTabItem2BottomIcon,
    &K::set_numberKeyBoardTabItem3BottomIcon, &K::set_numberKeyBoardTabItem4BottomIcon};

// One tolerance's accessors; "UpperLower" is the symmetric one.
struct Tolerance {
  bool (Snapshot::*on)() const;
  void (Snapshot::*setOn)(bool);
  // Emptiness is a flag of its own: clearing an entry sets it and leaves the stored number in
  // place, so the value means nothing while this answers true.
  bool (Snapshot::*empty)() const;
  void (Snapshot::*setEmpty)(bool);
  // In percent when byPercent answers true, otherwise in grams.
  double (Snapshot::*value)() const;
  void (Snapshot::*setValue)(double);
  bool (Snapshot::*byPercent)() const;
  void (Snapshot::*setByPercent)(bool);
};
// Indexed by Side(), like kTitles and the arrays in m_maxima. The eight members of a row have to
// belong to the same tolerance, or an edit on one tab would be checked or stored as another.
constexpr Tolerance kTolerances[3] = {
    {&Snapshot::isUpperLowerToleranceOn, &Snapshot::setUpperLowerToleranceOff, &Snapshot::isUpperLowerToleranceEmpty,
     &Snapshot::setUpperLowerToleranceEmptyOnOff, &Snapshot::getUpperLowerToleranceValue,
     &Snapshot::setUpperLowerToleranceValue, &Snapshot::isUpperLowerToleranceByPercent,
     &Snapshot::setUpperLowerToleranceByPercent},
    {&Snapshot::isUpperToleranceOn, &Snapshot::setUpperToleranceOnOff, &Snapshot::isUpperToleranceEmpty,
     &Snapshot::setUpperToleranceEmptyOnOff, &Snapshot::getUpperToleranceValue, &Snapshot::setUpperToleranceValue,
     &Snapshot::isUpperToleranceByPercent, &Snapshot::setUpperToleranceByPercent},
    {&Snapshot::isLowerToleranceOn, &Snapshot::setLowerToleranceOnOff, &Snapshot::isLowerToleranceEmpty,
     &Snapshot::setLowerToleranceEmptyOnOff, &Snapshot::getLowerToleranceValue, &Snapshot::setLowerToleranceValue,
     &Snapshot::isLowerToleranceByPercent, &Snapshot::setLowerToleranceByPercent},
};

// Slot() subtracts this value, so the key codes of Tab1 to Tab4 have to follow each other without
// gaps.
constexpr int kTargetTab = GUI_QMLDefinitions_C::QML_KeyEvent_E_Regular_Tab1;

// 0 target, 1 ±, 2 +, 3 −; -1 for any other key.
int Slot(int tab) {
  const int slot = tab - kTargetTab;
  return slot >= 0 && slot < 4 ? slot : -1;
}
// The tolerance side of a tab, -1 for the target tab and any other key.
int Side(int tab) {
  const int slot = Slot(tab);
  return slot > 0 ? slot - 1 : -1;
}

// DeleteSpace() works on two texts at once; the second one here is only a dummy.
QString TrimmedEnd(QString text) {
  QString unused;
  GUI_ScreenUtility_C::DeleteSpace(text, unused);
  return text;
}

QString OneDecimal(double value) {
  // Zeroed, so that the text reads as empty should the formatter write nothing.
  char buffer[kFormatCapacity] = {};
  (void)Utilities::UTL_FORMAT_Double(buffer, 1, kFormatCapacity, value);
  return QString::fromLatin1(buffer);
}

// false for a text that is no number yet ("", "-", ".").
bool ParseTyped(const QString& text, double& value) {
  // Kept in a variable because the cursor points into its bytes.
  const QByteArray latin = text.toLatin1();
  const char* cursor = latin.constData();
  // The cursor has to reach the end as well: in "5x" a number is found, but the rest makes the
  // text invalid.
  return !latin.isEmpty() && Utilities::UTL_PARSE_Double(&cursor, &value) == 1 && *cursor == '\0';
}

QString EmptyIcon() { return GUI_ScreenManager_C::getIconImagePath(QString()); }

}  // namespace

SCR_TargetToleranceEditor_C::SCR_TargetToleranceEditor_C(int page, unsigned char level, SCR_TargetTitleMode_E mode)
    : SCR_NumberKeyboardBase_C(page, level), m_mode(mode) {}

// The keyboard data is a singleton that outlives this presenter, so warning badges left on its
// tabs could show up on the next number page.
SCR_TargetToleranceEditor_C::~SCR_TargetToleranceEditor_C() {
  for (TabText set : kTabBottomIcon) (Keys()->*set)(EmptyIcon());
}

QString SCR_TargetToleranceEditor_C::text(const char* source) const {
  // The class's own context first: the check-weighing twin has its own entries.
  const QString own = QCoreApplication::translate(metaObject()->className(), source);
  // translate() returns the source text when it finds no entry, so an unchanged text means that
  // the class has none of its own and the shared context is tried.
  if (own != QLatin1String(source)) return own;
  return QCoreApplication::translate(kContext, source);
}

// The result may be null, so callers test it before use.
SCR_ApplicationSettingSnapshot_C* SCR_TargetToleranceEditor_C::editorSnapshot(const char* function) const {
  return currentSnapshotAs<SCR_ApplicationSettingSnapshot_C>(function);
}

bool SCR_TargetToleranceEditor_C::isTargetTab() const { return getCurrentTabIndex() == kTargetTab; }

// False on the target tab, which has no percent form, and also when there is no snapshot.
bool SCR_TargetToleranceEditor_C::currentByPercent() const {
  const int side = Side(getCurrentTabIndex());
  const auto* snapshot = editorSnapshot("currentByPercent");
  return side >= 0 && snapshot != nullptr && (snapshot->*kTolerances[side].byPercent)();
}

// Hands out a plain pointer that m_keyboards still owns. Null means either a key that is no tab or
// a keyboard that setKeyboard() has not made yet; only the latter is logged.
SCR_NumberKeyboard_C* SCR_TargetToleranceEditor_C::currentKeyboard(const char* function) const {
  static const char* const kNames[4] = {"m_targetNumKey is null, function: %s",
                                        "m_upperLowerNumKey is null, function: %s",
                                        "m_upperNumKey is null, function: %s", "m_lowerNumKey is null, function: %s"};
  const int slot = Slot(getCurrentTabIndex());
  if (slot < 0) return nullptr;
  if (!m_keyboards[slot]) SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, kNames[slot], function);
  return m_keyboards[slot].get();
}

// ---------------------------------------------------------------- quantity hooks

void SCR_TargetToleranceEditor_C::readTargetLimits() {
  // Without balance access both limits stay 0 and the range shown is 0 to 0.
  m_minTarget = 0;
  m_maxTarget = 0;
  if (balanceAccessReady("initializeData")) (void)m_balanceAccess->GetBalanceWeightRange(m_minTarget, m_maxTarget);
  m_readability =
      settingAccessReady("initializeData") ? m_settingAccess->GetCurrentReadbility() : static_cast<unsigned short>(1);
  // The texts are made in m_unit, so the unit has to be known by now; initializeData() sees to
  // that.
  m_minText = GUI_ScreenUtility_C::convertWeightInGramToStringWithReadbility(m_minTarget, m_unit, m_readability);
  m_maxText = GUI_ScreenUtility_C::convertWeightInGramToStringWithReadbility(m_maxTarget, m_unit, m_readability);
  GUI_ScreenUtility_C::DeleteSpace(m_minText, m_maxText);
}

QString SCR_TargetToleranceEditor_C::quantityText(double stored) {
  if (!balanceAccessReady("quantityText")) return QString();
  return TrimmedEnd(QString::fromStdString(m_balanceAccess->WeightToString(stored, m_unit, true)));
}

QString SCR_TargetToleranceEditor_C::limitText(double stored) {
  return TrimmedEnd(GUI_ScreenUtility_C::convertWeightInGramToStringWithReadbility(stored, m_unit, m_readability));
}

// Turns a typed number in the shown unit into grams, rounded to the resolution of the unit's first
// range. With a factor of 1000 and a resolution of 1, a typed 1500 is stored as 1.5. On false,
// stored keeps its old value and the caller must not write it.
bool SCR_TargetToleranceEditor_C::typedToStored(double typed, double& stored) {
  if (!balanceAccessReady("SaveValueChange")) return false;
  const double resolution = m_balanceAccess->GetUnitRangeResolution(m_unit, kFirstRange);
  const double factor = m_balanceAccess->GetUnitFactor(m_unit);
  // A unit without a counterpart answers 0: dividing by it would store inf or nan.
  const double grams = Utilities::UTL_MATH_Round(typed, resolution) / factor;
  if (factor == 0.0 || !std::isfinite(grams)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "The unit %u has no factor, nothing stored, function: %s",
                      static_cast<unsigned>(m_unit), "SaveValueChange");
    return false;
  }
  stored = grams;
  return true;
}

QString SCR_TargetToleranceEditor_C::quantityUnitText() {
  const auto* snapshot = editorSnapshot("quantityUnitText");
  return snapshot != nullptr ? snapshot->getMainUnitString() : QString();
}

// ---------------------------------------------------------------- opening

void SCR_TargetToleranceEditor_C::initializeData() {
  // The order matters: the unit is needed for the limit texts, and the upper target limit for the
  // tolerance maxima.
  SCR_NumberKeyboardBase_C::initializeData();
  if (const auto* snapshot = editorSnapshot("initializeData"); snapshot != nullptr) m_unit = snapshot->getMainUnit();
  readTargetLimits();
  Keys()->set_NumberKeyboardActionBarBottomType(0);
  updateToleranceRangeInfo();
}

// Works out the largest tolerances from the stored target and the upper target limit. Range checks
// and range texts both read m_maxima, so it has to run after a new target is stored.
void SCR_TargetToleranceEditor_C::updateToleranceRangeInfo() {
  const auto* snapshot = editorSnapshot("updateToleranceRangeInfo");
  if (snapshot == nullptr) return;
  m_maxima = SCR_ToleranceMaxima(targetValue(snapshot->getTargetWeight()), m_maxTarget);
}

void SCR_TargetToleranceEditor_C::setupScreen() {
  SCR_NumberKeyboardBase_C::setupScreen();
  // The keyboards have to exist before updateKeyboardItems() gives them their limits, so they are
  // made here and not on the first key.
  setKeyboard();
  Keys()->setupScreen();
}

void SCR_TargetToleranceEditor_C::setKeyboard() {
  // Each keyboard is made only once; a later call keeps the existing ones and just refreshes the
  // current tab.
  if (!m_keyboards[0]) {
    m_keyboards[0] =
        std::make_unique<SCR_NumberKeyboard_C>(m_minText, m_maxText, QString(), 0, NumKeyBoardRangeType_E_Symmetric);
  }
  for (size_t i = 1; i < m_keyboards.size(); ++i) {
    if (!m_keyboards[i]) {
      // These limits only serve until the tab is shown: updateToleranceItems() then replaces them
      // with the real ones for percent or weight.
      m_keyboards[i] = std::make_unique<SCR_NumberKeyboard_C>(QStringLiteral("0"), QStringLiteral("100.0"), QString(),
                                                              0, NumKeyBoardRangeType_E_HalfSymmetric);
    }
  }
  updateKeyboardItems(getCurrentTabIndex());
}

// ---------------------------------------------------------------- showing a tab

void SCR_TargetToleranceEditor_C::updateKeyboardItems(QML_KeyEvent_E tab) {
  auto* snapshot = editorSnapshot("updateKeyboardItems");
  if (snapshot == nullptr) return;
  auto* keys = Keys();
  if (tab == kTargetTab) {
    keys->set_numberKeyBoardWithCapture(true);
    keys->set_numberKeyBoardWithPlusMinus(true);
    keys->set_numberKeyBoardWithDot(withDot(true, false));
    keys->set_numberKeyBoardInputType(0);
    m_rangeText = m_minText + QStringLiteral("...") + m_maxText;
    QString head;
    if (snapshot->isTargetWeightEmpty()) {
      keys->set_numberKeyBoardInputSubValue(m_rangeText);
      // An empty target is an error only while the group is switched on.
      keys->set_numberKeyBoardInputValidationStatus(!m_currentOn);
    } else {
      head = quantityText(snapshot->getTargetWeight());
      keys->set_numberKeyBoardInputSubValue(QString());
      // The switch is already covered by m_currentOn, so the check is asked to look at the value
      // alone.
      keys->set_numberKeyBoardInputValidationStatus(m_currentOn ? isCurrentTargetValid(false) : true);
    }
    keys->set_numberKeyBoardInputHeadValue(head);
    if (m_keyboards[0]) {
      m_keyboards[0]->updateLowerUpperLimit(m_minText, m_maxText, head);
    } else {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_targetNumKey is null, function: %s", "updateKeyboardItems");
    }
  } else if (const int side = Side(tab); side >= 0) {
    const Tolerance& t = kTolerances[side];
    updateToleranceItems((snapshot->*t.empty)(), isToleranceInRange(tab), (snapshot->*t.byPercent)(),
                         (snapshot->*t.value)(), m_keyboards[side + 1].get());
  }
  keys->set_numberKeyBoardIsActive(m_currentOn);
  keys->set_numberKeyBoardIsNumberActive(m_currentOn);
}

void SCR_TargetToleranceEditor_C::updateToleranceItems(bool empty, bool inRange, bool byPercent, double value,
                                                       SCR_NumberKeyboard_C* keyboard) {
  if (keyboard == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "keyboard is null, function: %s", "updateToleranceItems");
    return;
  }
  auto* keys = Keys();
  keys->set_numberKeyBoardWithCapture(false);
  keys->set_numberKeyBoardWithPlusMinus(false);
  keys->set_numberKeyBoardWithDot(withDot(false, byPercent));
  keys->set_numberKeyBoardInputType(1);
  QString valueText;
  QString lower;
  QString upper;
  // Sets m_rangeText too, which the blinking hint and the out of range message use later.
  buildToleranceRange(byPercent, value, m_rangeText, valueText, lower, upper);
  keys->set_numberKeyBoardInputButtonValue(byPercent ? QStringLiteral("%") : quantityUnitText());
  const QString head = empty ? QString() : valueText;
  keys->set_numberKeyBoardInputHeadValue(head);
  // An empty tolerance never counts as in range, so the range shows here as a hint even while the
  // tolerance is switched off.
  keys->set_numberKeyBoardInputSubValue(inRange ? QString() : m_rangeText);
  // Switched off, nothing is marked invalid; switched on, both an empty and an out of range value
  // are.
  keys->set_numberKeyBoardInputValidationStatus(!m_currentOn ? true : (empty ? false : inRange));
  keyboard->updateLowerUpperLimit(lower, upper, head);
}

// Makes the texts for the current tab's side, whatever tab the caller has in mind. With a percent
// maximum of 100 and a value of 2.5 it gives "2.5" and "0.0...100.0"; for a weight, the same steps
// run in the current unit. On the target tab the output texts stay as they were.
void SCR_TargetToleranceEditor_C::buildToleranceRange(bool byPercent, double value, QString& rangeText,
                                                      QString& valueText, QString& lowerText, QString& upperText) {
  const int side = Side(getCurrentTabIndex());
  if (side < 0) return;
  if (byPercent) {
    lowerText = QStringLiteral("0.0");
    upperText = OneDecimal(m_maxima.percent[side]);
    valueText = OneDecimal(value);
  } else {
    valueText = quantityText(value);
    lowerText = limitText(0);
    upperText = limitText(m_maxima.weight[side]);
  }
  rangeText = lowerText + QStringLiteral("...") + upperText;
}

// ---------------------------------------------------------------- titles

void SCR_TargetToleranceEditor_C::setTabIndex() {
  // The number keyboard's tab bar marks its own index; the list data's is kept alike.
  Data()->setTabIndex(getCurrentTabIndex());
  Keys()->set_numberKeyBoardTabIndex(getCurrentTabIndex());
}

// In plain mode the target tab gets neither switch nor warning, so the method returns before it
// sets a control. Elsewhere the warning sign sits beside the switch as the second control.
void SCR_TargetToleranceEditor_C::showTitleType(bool warning) {
  auto* keys = Keys();
  if (isTargetTab() && m_mode == SCR_TargetTitleMode_E_Plain) {
    keys->set_NumberKeyboardContentTitleType(kTitleNormal);
    return;
  }
  keys->set_NumberKeyboardContentTitleType(warning ? kTitleTwoControls : kTitleOneControl);
  Data()->setContentTitleControl1Type(kControlOnOff);
  if (warning) Data()->setContentTitleControl2Type(kControlValueWarning);
}

// Besides the title, this loads m_currentOn from the snapshot for the tab just shown. Keyboard
// state and validity marks rely on it, so it runs before updateKeyboardItems().
void SCR_TargetToleranceEditor_C::setContentTitle() {
  const auto* snapshot = editorSnapshot("setContentTitle");
  if (snapshot == nullptr) return;
  const QML_KeyEvent_E tab = getCurrentTabIndex();
  QString title;
  bool warning = false;
  if (tab == kTargetTab) {
    title = text(kTargetTitle).arg(quantityUnitText());
    m_currentOn = snapshot->isTargetAndTolerancesOn();
    // Nothing typed is not the same as out of range: an empty entry gets no warning sign here.
    warning = !snapshot->isTargetWeightEmpty() && !isCurrentTargetValid(true);
  } else if (const int side = Side(tab); side >= 0) {
    const Tolerance& t = kTolerances[side];
    title = text(kTitles[side]).arg((snapshot->*t.byPercent)() ? QStringLiteral("%") : quantityUnitText());
    m_currentOn = (snapshot->*t.on)();
    warning = !(snapshot->*t.empty)() && !isToleranceInRange(tab);
  } else {
    return;
  }
  Data()->SetContentOnoffChanged(m_currentOn);
  // With a maximum of 100, a tolerance of 120 shows the sign while switched on and only the switch
  // while off.
  showTitleType(m_currentOn && warning);
  Keys()->set_NumberKeyboardContentTitleMainText(title);
}

void SCR_TargetToleranceEditor_C::setTitleBar() {
  const auto* snapshot = editorSnapshot("setTitleBar");
  if (snapshot == nullptr) return;
  auto* keys = Keys();
  keys->set_numberKeyBoardTabNumber(4);
  keys->set_NumberKeyboardTitleBarTopIcon(GUI_ScreenManager_C::getIconImagePath(QStringLiteral("methods_header_dark")));
  keys->set_NumberKeyboardTitleBarTopBottomIcon(
      GUI_ScreenManager_C::getIconImagePath(QStringLiteral("settings_modifier_header_dark")));
  // In slot order. The tolerance icons follow their own switches, while the tab bar as a whole is
  // active only with the group switch, on[0].
  const bool on[4] = {snapshot->isTargetAndTolerancesOn(), snapshot->isUpperLowerToleranceOn(),
                      snapshot->isUpperToleranceOn(), snapshot->isLowerToleranceOn()};
  for (int i = 0; i < 4; ++i) {
    (keys->*kTabText[i])(text(kTabRow[i].text));
    (keys->*kTabIcon[i])(
        GUI_ScreenManager_C::getIconImagePath(QString::fromLatin1(on[i] ? kTabRow[i].onIcon : kTabRow[i].offIcon)));
  }
  keys->set_numberKeyBoardTabActive(on[0]);
  refreshTableBottomIcon(getCurrentTabIndex());
}

// Puts a warning badge on each tab with an invalid value, except the selected one, whose title and
// input already show it. Returns whether all four are valid, the selected tab included, so the
// result can be false with no badge visible. With the group switched off, the badges are cleared
// and the answer is true.
bool SCR_TargetToleranceEditor_C::refreshTableBottomIcon(int tab) {
  auto* keys = Keys();
  const auto* snapshot = editorSnapshot("refreshTableBottomIcon");
  if (snapshot == nullptr) return false;
  if (!snapshot->isTargetAndTolerancesOn()) {
    for (TabText set : kTabBottomIcon) (keys->*set)(EmptyIcon());
    return true;
  }
  // A tolerance that is switched off counts as valid here, whatever value it holds.
  const bool valid[4] = {isCurrentTargetValid(true), isCurrentToleranceLimitValid(QML_KeyEvent_E_Regular_Tab2),
                         isCurrentToleranceLimitValid(QML_KeyEvent_E_Regular_Tab3),
                         isCurrentToleranceLimitValid(QML_KeyEvent_E_Regular_Tab4)};
  bool all = true;
  // No early exit at the first invalid value: the remaining badges still have to be set or
  // cleared.
  for (int i = 0; i < 4; ++i) {
    all = all && valid[i];
    const bool plain = valid[i] || Slot(tab) == i;
    (keys->*kTabBottomIcon[i])(plain ? EmptyIcon()
                                     : GUI_ScreenManager_C::getIconImagePath(QStringLiteral("warning_modifier_tab")));
  }
  return all;
}

// ---------------------------------------------------------------- events

void SCR_TargetToleranceEditor_C::handleKeyEvent(QML_KeyEvent_E key) {
  if (key == QML_KeyEvent_E_WarningMessage) {
    // Shows the range last built for the screen, so m_rangeText has to match the current tab.
    SCR_MessagePresenter_C::Instance()->showValueOutOfRangeMessageScreen(m_rangeText);
    return;
  }
  SCR_NumberKeyboardBase_C::handleKeyEvent(key);
}

void SCR_TargetToleranceEditor_C::handleTabItemClick(QML_KeyEvent_E tab) {
  if (Slot(tab) < 0) return;
  // Comes first because the title, the badges and the range all ask for the current tab index.
  setCurrentTabIndex(tab);
  // A hint still blinking from the previous tab would show the wrong range.
  Keys()->setNumberInputBlinking(false, QString());
  setTabIndex();
  setContentTitle();
  // Only switches the save button off; a valid set of values does not switch it on here.
  if (!refreshTableBottomIcon(tab)) Keys()->set_NumberKeyboardSaveButtonActive(false);
  updateKeyboardItems(tab);
}

// Offers the character to the tab's validator first. A weight must also convert to grams, or the
// key is refused as well, so that no text is shown that could not be stored. Percent values skip
// this test, and so does an unfinished text such as "-", which is no number yet.
void SCR_TargetToleranceEditor_C::numberKeyHandle(QChar key) {
  if (!mayConfigure("numberKeyHandle")) return;
  auto* keyboard = currentKeyboard("numberKeyHandle");
  if (keyboard == nullptr) return;
  // Taken before the key is added, since a failed conversion has to undo what the validator
  // already accepted.
  const QString before = keyboard->getCurrentValue();
  QString shown;
  bool taken = keyboard->AddOneCharacter(key, shown);
  double typed = 0;
  if (taken && !currentByPercent() && ParseTyped(shown, typed)) {
    double stored = 0;
    taken = typedToStored(typed, stored);
  }
  if (!taken) {
    keyboard->setCurrentValue(before);
    Keys()->setNumberInputBlinking(true, m_rangeText);
    return;
  }
  auto* keys = Keys();
  // Set before valueChanged(), because SaveValueChange() reads the typed text back from the
  // keyboard data.
  keys->set_numberKeyBoardInputHeadValue(shown);
  keys->set_numberKeyBoardInputSubValue(QString());
  m_changeType = Change_Value;
  keys->set_numberKeyBoardInputValidationStatus(true);
  valueChanged();
}

void SCR_TargetToleranceEditor_C::inputBarKeyHandle(int key) {
  // Unknown codes drop out before mayConfigure() is asked.
  if (key != kToggle && key != kDelete && key != kDeleteAll) return;
  if (!mayConfigure("inputBarKeyHandle")) return;
  if (key == kToggle) {
    toggleIsPercentState();
  } else if (key == kDelete) {
    DelTargetTolOneCharacter();
  } else {
    DelTargetTolAllValue();
  }
}

// Deleting is never refused for the range: with a lower limit of 10, "12" may become "1" and is
// then marked invalid. This lets the user clear digits on the way to another value.
void SCR_TargetToleranceEditor_C::DelTargetTolOneCharacter() {
  auto* keyboard = currentKeyboard("DelTargetTolOneCharacter");
  if (keyboard == nullptr) return;
  QString shown;
  keyboard->DelOneCharacterWithoutCheck(shown);
  auto* keys = Keys();
  keys->set_numberKeyBoardInputHeadValue(shown);
  m_changeType = Change_Value;
  valueChanged();
  const QML_KeyEvent_E tab = getCurrentTabIndex();
  // Read only after valueChanged(), because the check looks at the snapshot and not at the text on
  // the screen.
  const bool valid = tab == kTargetTab ? isCurrentTargetValid(false) : isToleranceInRange(tab);
  if (shown.isEmpty()) {
    keys->set_numberKeyBoardInputValidationStatus(false);
    keys->set_numberKeyBoardInputSubValue(m_rangeText);
    // An empty entry shows the range but no warning sign, the same rule as in setContentTitle().
    showTitleType(false);
    return;
  }
  keys->set_numberKeyBoardInputValidationStatus(valid);
  keys->set_numberKeyBoardInputSubValue(valid ? QString() : m_rangeText);
  showTitleType(!valid);
}

void SCR_TargetToleranceEditor_C::DelTargetTolAllValue() {
  auto* keyboard = currentKeyboard("DelTargetTolAllValue");
  if (keyboard == nullptr) return;
  keyboard->DelAllCharacters();
  auto* keys = Keys();
  // The empty text has to be in place before valueChanged(): SaveValueChange() takes it as the
  // sign to set the empty flag.
  keys->set_numberKeyBoardInputHeadValue(QString());
  keys->set_numberKeyBoardInputValidationStatus(false);
  m_changeType = Change_Value;
  valueChanged();
  keys->set_numberKeyBoardInputSubValue(m_rangeText);
  showTitleType(false);
}

void SCR_TargetToleranceEditor_C::toggleIsPercentState() {
  // The toggle control shows on the tolerance tabs only.
  if (isTargetTab()) return;
  m_changeType = Change_Percent;
  // Stores the new kind first, since the title, the range and the button text are then rebuilt
  // from the snapshot. A tolerance of 5 in weight turns into an empty percent entry, not into 5 %.
  valueChanged();
  setContentTitle();
  updateKeyboardItems(getCurrentTabIndex());
}

void SCR_TargetToleranceEditor_C::contentTitleOnOffSwitch(bool isOn) {
  // The group cannot be switched where the target tab has no switch.
  const bool refused = isTargetTab() && m_mode == SCR_TargetTitleMode_E_Plain;
  if (refused || !mayConfigure("contentTitleOnOffSwitch")) {
    // The switch in QML has moved already: put it back.
    Data()->SetContentOnoffChanged(m_currentOn);
    return;
  }
  m_currentOn = isOn;
  // SaveOnOffChange() reads the state from the list data, so it has to be there before
  // valueChanged().
  Data()->SetContentOnoffChanged(isOn);
  m_changeType = Change_OnOff;
  valueChanged();
  setContentTitle();
  // Switching one tolerance on can switch others off, so the icons of all tabs are set again.
  setTitleBar();
  updateKeyboardItems(getCurrentTabIndex());
}

// ---------------------------------------------------------------- storing

void SCR_TargetToleranceEditor_C::saveInSnapshot() {
  switch (m_changeType) {
    case Change_Value:
      SaveValueChange();
      return;
    case Change_OnOff:
      SaveOnOffChange();
      return;
    case Change_Percent:
      SavePercentChange();
      return;
    default:
      return;
  }
}

// Stores the text of the current tab. An empty text only raises the empty flag; a text that is no
// number yet, or cannot be converted, changes nothing.
void SCR_TargetToleranceEditor_C::SaveValueChange() {
  auto* snapshot = editorSnapshot("SaveValueChange");
  if (snapshot == nullptr) return;
  const QString typed = Keys()->numberKeyBoardInputHeadValue();
  const QML_KeyEvent_E tab = getCurrentTabIndex();
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "tab: %d, value: %s", static_cast<int>(tab),
                    typed.toLatin1().constData());
  if (tab == kTargetTab) {
    if (typed.isEmpty()) {
      snapshot->setTargetWeightEmptyOnOff(true);
      return;
    }
    double value = 0;
    double stored = 0;
    if (!ParseTyped(typed, value)) return;
    if (!typedToStored(value, stored)) return;
    snapshot->setTargetWeight(stored);
    // The flag is cleared only after a number has been stored, so an entry that failed to convert
    // is not shown as filled.
    snapshot->setTargetWeightEmptyOnOff(false);
    // The tolerance maxima still belong to the old target until this runs.
    updateToleranceRangeInfo();
    return;
  }
  const int side = Side(tab);
  if (side < 0) return;
  const Tolerance& t = kTolerances[side];
  if (typed.isEmpty()) {
    (snapshot->*t.setEmpty)(true);
    return;
  }
  double value = 0;
  double stored = 0;
  if (!ParseTyped(typed, value)) return;
  if ((snapshot->*t.byPercent)()) {
    // A percentage is kept as typed; unit factor and resolution apply to weights only.
    stored = value;
  } else if (!typedToStored(value, stored)) {
    return;
  }
  (snapshot->*t.setValue)(stored);
  (snapshot->*t.setEmpty)(false);
}

// Keeps the symmetric tolerance and the single ones apart: switching ± on switches + and − off,
// and switching + or − on switches ± off. + and − may be on together, so with − on, switching + on
// leaves − alone. Switching a tolerance off touches no other.
void SCR_TargetToleranceEditor_C::SaveOnOffChange() {
  auto* snapshot = editorSnapshot("SaveOnOffChange");
  if (snapshot == nullptr) return;
  const bool on = Data()->GetContentOnoffChanged();
  switch (Slot(getCurrentTabIndex())) {
    case 0:
      snapshot->setTargetAndTolerancesOnOff(on);
      return;
    case 1:
      // Despite its name this setter takes the on state: true switches the ± tolerance on.
      snapshot->setUpperLowerToleranceOff(on);
      if (on) {
        snapshot->setUpperToleranceOnOff(false);
        snapshot->setLowerToleranceOnOff(false);
      }
      return;
    case 2:
      snapshot->setUpperToleranceOnOff(on);
      if (on) snapshot->setUpperLowerToleranceOff(false);
      return;
    case 3:
      snapshot->setLowerToleranceOnOff(on);
      if (on) snapshot->setUpperLowerToleranceOff(false);
      return;
    default:
      return;
  }
}

// Flips the current tolerance between percent and weight and marks it empty, so the old number
// cannot be taken for one of the other kind.
void SCR_TargetToleranceEditor_C::SavePercentChange() {
  auto* snapshot = editorSnapshot("SavePercentChange");
  if (snapshot == nullptr) return;
  const int side = Side(getCurrentTabIndex());
  if (side < 0) return;
  const Tolerance& t = kTolerances[side];
  // A value is never converted between weight and percent.
  (snapshot->*t.setByPercent)(!(snapshot->*t.byPercent)());
  (snapshot->*t.setEmpty)(true);
}

// ---------------------------------------------------------------- validity

bool SCR_TargetToleranceEditor_C::isCurrentTargetValid(const bool& checkSwitch) {
  const auto* snapshot = editorSnapshot("isCurrentTargetValid");
  if (snapshot == nullptr) return false;
  if (checkSwitch && !snapshot->isTargetAndTolerancesOn()) return true;
  if (snapshot->isTargetWeightEmpty() || !targetsAllowed()) return false;
  const double target = targetValue(snapshot->getTargetWeight());
  return Utilities::UTL_CompGE(target, m_minTarget) && Utilities::UTL_CompLE(target, m_maxTarget);
}

// Looks at the value alone and ignores the switch. Empty is not in range, and 0 up to the maximum
// is, both ends included. The maximum is the percent or the weight one, depending on how the value
// was entered.
bool SCR_TargetToleranceEditor_C::isToleranceInRange(const QML_KeyEvent_E& tab) {
  const int side = Side(tab);
  if (side < 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "The tabId is invalid!!!");
    return true;
  }
  const auto* snapshot = editorSnapshot("isToleranceInRange");
  if (snapshot == nullptr) return false;
  const Tolerance& t = kTolerances[side];
  if ((snapshot->*t.empty)()) return false;
  const double value = (snapshot->*t.value)();
  const double maximum = (snapshot->*t.byPercent)() ? m_maxima.percent[side] : m_maxima.weight[side];
  return Utilities::UTL_CompGE(value, 0.0) && Utilities::UTL_CompLE(value, maximum);
}

// The check that counts for saving: a tolerance that is switched off passes, one that is on needs
// a value in range.
bool SCR_TargetToleranceEditor_C::isCurrentToleranceLimitValid(const QML_KeyEvent_E& tab) {
  const int side = Side(tab);
  if (side < 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "The tab index is invalid!!!");
    return false;
  }
  const auto* snapshot = editorSnapshot("isCurrentToleranceLimitValid");
  if (snapshot == nullptr) return false;
  const Tolerance& t = kTolerances[side];
  if (!(snapshot->*t.on)()) return true;
  return isToleranceInRange(tab);
}

bool SCR_TargetToleranceEditor_C::checkCurrentValueValid() {
  const QML_KeyEvent_E tab = getCurrentTabIndex();
  if (tab == kTargetTab) return isCurrentTargetValid(true);
  if (Side(tab) >= 0) return isCurrentToleranceLimitValid(tab);
  return false;
}

// Returns 0 when the values may be saved, 1 when the current tab is at fault and 2 when another
// tab is. The current tab is tested first, so 1 wins when both are. With a valid target shown and
// a + tolerance that is on but empty, the result is 2 while the group is on and 0 while it is off.
int SCR_TargetToleranceEditor_C::checkAllValuesValid() {
  const QML_KeyEvent_E tab = getCurrentTabIndex();
  const QML_KeyEvent_E tolerances[3] = {QML_KeyEvent_E_Regular_Tab2, QML_KeyEvent_E_Regular_Tab3,
                                        QML_KeyEvent_E_Regular_Tab4};
  if (tab == kTargetTab) {
    if (!isCurrentTargetValid(true)) return 1;
    for (QML_KeyEvent_E other : tolerances) {
      if (!isCurrentToleranceLimitValid(other)) return m_currentOn ? 2 : 0;
    }
    return 0;
  }
  if (!isCurrentToleranceLimitValid(tab)) return 1;
  if (!isCurrentTargetValid(true)) return 2;
  for (QML_KeyEvent_E other : tolerances) {
    if (other != tab && !isCurrentToleranceLimitValid(other)) return 2;
  }
  return 0;
}

// ---------------------------------------------------------------- confirmation

void SCR_TargetToleranceEditor_C::ConfirmButtonHandler() {
  if (!mayConfigure("ConfirmButtonHandler")) return;
  if (m_pCurrentSnapshot == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_pCurrentSnapshot is null, function: %s",
                      "ConfirmButtonHandler");
    GUI_ScreenManager_C::Instance()->goToPreviousScreen();
    return;
  }
  // Nothing edited means nothing to check: the page closes even if a stored value is out of range.
  if (!m_pCurrentSnapshot->isModified()) {
    SCR_SnapshotManager_C::Instance()->discardCurrentParameterData();
    GUI_ScreenManager_C::Instance()->goToPreviousScreen();
    return;
  }
  const int result = checkAllValuesValid();
  if (result == 0) {
    // Leaves only when saved; a failed commit keeps the edits and the save menu.
    commitAndLeave();
    return;
  }
  Keys()->set_NumberKeyboardSaveButtonActive(false);
  // The badges lead the user to faults on other tabs; the title shows the warning sign only for a
  // fault on this one, result 1.
  refreshTableBottomIcon(getCurrentTabIndex());
  showTitleType(result == 1);
}

}  // namespace HMI
