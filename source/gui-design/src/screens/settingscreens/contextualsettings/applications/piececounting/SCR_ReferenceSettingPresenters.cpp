/*
 * Edits the reference of piece counting in the current application snapshot: a piece count, an
 * average piece weight, or the unit of that weight. On both number pages setupScreen() loads the
 * stored value into a text member and hands text and limits to an SCR_NumberKeyboard_C; accepted
 * digits and deletions change the text and call valueChanged(), and saveInSnapshot() writes the
 * result back. The weight page also uses its page number to tell whether it was opened from the
 * settings or from the work screen, which decides the unit page it opens and how Confirm ends.
 */
#include "screens/settingscreens/contextualsettings/applications/piececounting/SCR_ReferenceSettingPresenters.h"

#include <QCoreApplication>

#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "common/GUI_ScreenUtility.h"
#include "common/UTL_Format.h"
#include "common/UTL_Math.h"
#include "common/UTL_Parse.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardBase.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_ApplicationSettingSnapshot.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/contextualsettings/applications/piececounting/"
    "SCR_ReferenceSettingPresenters.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;
using Snapshot = SCR_ApplicationSettingSnapshot_C;

SCR_KeyboardDataHandler_C* Keys() { return SCR_KeyboardDataHandler_C::Instance(); }
SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
SCR_SnapshotManager_C* Manager() { return SCR_SnapshotManager_C::Instance(); }

// Key codes that inputBarKeyHandle() receives. The count page reacts to the two deletions, the
// weight page also to the toggle, which opens the unit page.
constexpr int kToggle = 0;
constexpr int kDelete = 1;
constexpr int kDeleteAll = 2;
// Unit numbers 0 to 31 are accepted. A larger one stops the weight page and the unit page before
// it is used to look up limits, decimals or list items.
constexpr unsigned kHighestUnit = 31;
constexpr unsigned short kRestrictedMinimum = 10;
constexpr int kFormatCapacity = 20;
// What the snapshot keeps of the average weight text.
constexpr size_t kPieceWeightKept = 15;
constexpr uint16_t kReferenceUnitSelection = 2;
// Page numbers used for navigation, and 415 also for telling where the weight page was opened
// from: a weight page with another number counts as opened from the work screen.
constexpr int kSettingsWeightPage = 415;
constexpr int kSettingsUnitPage = 417;
constexpr int kWorkUnitPage = 418;
constexpr int kSettingsPage = 412;

// Turns a number into text with the given decimals. The formatter's result is ignored; as the
// buffer starts zero-filled, a formatter that writes nothing yields an empty string instead of
// stray characters.
QString Formatted(double value, int decimals) {
  char buffer[kFormatCapacity] = {};
  (void)Utilities::UTL_FORMAT_Double(buffer, decimals, kFormatCapacity, value);
  return QString::fromLatin1(buffer);
}

// false for a text that is no number yet ("", ".").
bool ParseNumber(const QString& text, double& value) {
  // The byte array has to be a named local, because cursor points into its buffer while the parser
  // moves along it.
  const QByteArray latin = text.toLatin1();
  const char* cursor = latin.constData();
  // The whole text must be a number: the parser has to stop at the terminating NUL, so a text with
  // anything left over is refused. Callers should use value only when this returns true, or set it
  // themselves as setupScreen() does.
  return !latin.isEmpty() && Utilities::UTL_PARSE_Double(&cursor, &value) == 1 && *cursor == '\0';
}

void SetTitleIcons() {
  auto* keys = Keys();
  keys->set_numberKeyBoardTabNumber(0);
  keys->set_NumberKeyboardTitleBarTopIcon(GUI_ScreenManager_C::getIconImagePath(QStringLiteral("methods_header_dark")));
  keys->set_NumberKeyboardTitleBarTopBottomIcon(
      GUI_ScreenManager_C::getIconImagePath(QStringLiteral("settings_modifier_header_dark")));
}

}  // namespace

// ---------------------------------------------------------------- reference pieces

SCR_ReferencePCSSettingPresenter_C::SCR_ReferencePCSSettingPresenter_C(int page, unsigned char level)
    : SCR_NumberKeyboardBase_C(page, level) {}

// Defined here because the header merely forward-declares SCR_NumberKeyboard_C, and the unique_ptr
// needs the complete type to delete it.
SCR_ReferencePCSSettingPresenter_C::~SCR_ReferencePCSSettingPresenter_C() = default;

void SCR_ReferencePCSSettingPresenter_C::initializeData() {
  SCR_NumberKeyboardBase_C::initializeData();
  setLowestLevel(true);
}

// Loads the stored count and prepares a whole-number keyboard. When the setting access or the
// snapshot is not available it returns early and may leave m_valueKeyboard null, which is why both
// key handlers test that pointer first.
void SCR_ReferencePCSSettingPresenter_C::setupScreen() {
  auto* keys = Keys();
  keys->set_numberKeyBoardIsActive(true);
  keys->set_numberKeyBoardIsNumberActive(true);
  keys->set_numberKeyBoardWithCapture(false);
  keys->set_numberKeyBoardWithPlusMinus(false);
  keys->set_numberKeyBoardWithDot(false);
  keys->set_numberKeyBoardInputType(0);
  if (!settingAccessReady("setupScreen")) return;
  const auto* snapshot = currentSnapshotAs<Snapshot>("setupScreen");
  if (snapshot == nullptr) return;
  // Cleared before the query because the result of the query is ignored: if nothing is written,
  // the restriction is 0 and the minimum 1, not a value left from an earlier visit.
  m_approvalRestrictions = 0;
  (void)m_settingAccess->getApprovalRestrictionsBehavior(m_approvalRestrictions);
  m_pieceCount = snapshot->getPieceCountingNumber();
  // Any restriction other than 0 raises the smallest count from 1 to 10, so the range text reads
  // "10...999" instead of "1...999".
  m_minPieceCount = m_approvalRestrictions != 0 ? kRestrictedMinimum : 1;
  const QString minimum = QString::number(m_minPieceCount);
  const QString maximum = QString::number(m_maxPieceCount);
  m_rangeText = minimum + QStringLiteral("...") + maximum;
  m_pieceText = QString::number(m_pieceCount);
  keys->set_numberKeyBoardInputHeadValue(m_pieceText);
  keys->set_numberKeyBoardInputValidationStatus(true);
  keys->set_numberKeyBoardInputSubValue(QString());
  // The keyboard object is created on the first visit and kept. Later visits must pass the limits
  // again, since the restriction, and with it the minimum, may have changed in between.
  if (!m_valueKeyboard) {
    m_valueKeyboard =
        std::make_unique<SCR_NumberKeyboard_C>(minimum, maximum, m_pieceText, 0, NumKeyBoardRangeType_E_Asymmetric);
  } else {
    m_valueKeyboard->updateLowerUpperLimit(minimum, maximum, m_pieceText);
  }
  SCR_NumberKeyboardBase_C::setupScreen();
}

void SCR_ReferencePCSSettingPresenter_C::setContentTitle() {
  Keys()->set_NumberKeyboardContentTitleType(QML_ContentTitleType_E_Normal);
  Keys()->set_NumberKeyboardContentTitleMainText(tr("Reference PCS"));
}

void SCR_ReferencePCSSettingPresenter_C::setTitleBar() { SetTitleIcons(); }

void SCR_ReferencePCSSettingPresenter_C::showText() { Keys()->set_numberKeyBoardInputHeadValue(m_pieceText); }

// Shows the text and derives m_pieceCount from it. An empty or unreadable text leaves the previous
// count in place: deleting "12" digit by digit gives 1 and then keeps 1 with nothing shown. That
// is why validity is judged from m_pieceText and not from m_pieceCount.
void SCR_ReferencePCSSettingPresenter_C::PieceNumberStringChanged() {
  showText();
  if (m_pieceText.isEmpty()) return;
  bool number = false;
  const uint value = m_pieceText.toUInt(&number, 10);
  // The count is stored in 16 bits; without this bound the cast below would wrap, turning 70000
  // into 4464.
  if (!number || value > 0xFFFF) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Invalid piece value.");
    return;
  }
  m_pieceCount = static_cast<unsigned short>(value);
}

// Adds one digit if the keyboard object accepts it. A refused key makes the input blink with the
// allowed range and leaves text, count and snapshot as they were.
void SCR_ReferencePCSSettingPresenter_C::numberKeyHandle(QChar key) {
  if (!m_valueKeyboard) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_valueKeyboard is null, function: %s", "numberKeyHandle");
    return;
  }
  if (!mayConfigure("numberKeyHandle")) return;
  // Works on a copy, so that m_pieceText changes only once AddOneCharacter() has accepted the key.
  QString shown = m_pieceText;
  if (!m_valueKeyboard->AddOneCharacter(key, shown)) {
    Keys()->setNumberInputBlinking(true, m_rangeText);
    return;
  }
  m_pieceText = shown;
  PieceNumberStringChanged();
  auto* keys = Keys();
  keys->set_numberKeyBoardInputValidationStatus(true);
  keys->set_numberKeyBoardInputSubValue(QString());
  valueChanged();
}

void SCR_ReferencePCSSettingPresenter_C::inputBarKeyHandle(int key) {
  if (key != kDelete && key != kDeleteAll) return;
  if (!m_valueKeyboard) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_valueKeyboard is null, function: %s", "inputBarKeyHandle");
    return;
  }
  if (!mayConfigure("inputBarKeyHandle")) return;
  if (key == kDelete) {
    QString shown;
    // The new text is taken from the keyboard object rather than from shown, so that the page and
    // the object agree on the value that the next key extends.
    m_valueKeyboard->DelOneCharacterWithoutCheck(shown);
    m_pieceText = m_valueKeyboard->getCurrentValue();
  } else {
    m_valueKeyboard->DelAllCharacters();
    m_pieceText.clear();
  }
  // The count is brought up to date before valueChanged(), so that a save it leads to finds the
  // new m_pieceCount.
  PieceNumberStringChanged();
  valueChanged();
  auto* keys = Keys();
  // Only an empty text is marked invalid here, with the range as a hint. A text below the minimum,
  // such as "5" when 10 is required, shows no error yet and is caught when the range is checked.
  keys->set_numberKeyBoardInputValidationStatus(!m_pieceText.isEmpty());
  keys->set_numberKeyBoardInputSubValue(m_pieceText.isEmpty() ? m_rangeText : QString());
}

// Tests the typed text against the limits, both included: with a minimum of 10, "9" fails while
// "10" and "999" pass. With the content switched off there is nothing to judge, so the result is
// true.
bool SCR_ReferencePCSSettingPresenter_C::checkCurrentValueValid() {
  if (!m_contentOn) return true;
  if (m_pieceText.isEmpty()) return false;
  bool number = false;
  const uint value = m_pieceText.toUInt(&number, 10);
  return number && value >= m_minPieceCount && value <= m_maxPieceCount;
}

// A count outside the range never reaches the level below, whatever sends Confirm.
int SCR_ReferencePCSSettingPresenter_C::checkAllValuesValid() { return checkCurrentValueValid() ? 0 : 1; }

// Checks permission and range only when the snapshot was modified. A missing or unmodified
// snapshot goes directly to the base handler, as there is no edit to hold back.
void SCR_ReferencePCSSettingPresenter_C::ConfirmButtonHandler() {
  if (m_pCurrentSnapshot != nullptr && m_pCurrentSnapshot->isModified()) {
    if (!mayConfigure("ConfirmButtonHandler")) return;
    if (checkAllValuesValid() != 0) {
      Keys()->set_NumberKeyboardSaveButtonActive(false);
      Keys()->setNumberInputBlinking(true, m_rangeText);
      return;
    }
  }
  SCR_NumberKeyboardBase_C::ConfirmButtonHandler();
}

void SCR_ReferencePCSSettingPresenter_C::saveInSnapshot() {
  auto* snapshot = currentSnapshotAs<Snapshot>("saveInSnapshot");
  if (snapshot == nullptr) return;
  // Marking the weight empty is enough to hide it: the weight page tests getPieceWeightEmpty()
  // before it reads the stored text.
  snapshot->setPieceCountingNumber(m_pieceCount);
  // A new count asks for a new weighing: the stored average weight no longer holds.
  snapshot->setPieceWeightEmpty(true);
}

// ---------------------------------------------------------------- reference average weight

SCR_ReferenceAverageWeightSettingPresenter_C::SCR_ReferenceAverageWeightSettingPresenter_C(int page,
                                                                                           unsigned char level)
    : SCR_NumberKeyboardBase_C(page, level) {}

SCR_ReferenceAverageWeightSettingPresenter_C::~SCR_ReferenceAverageWeightSettingPresenter_C() = default;

// Derived from the page number alone, so a further weight page under the settings would have to be
// added here, or its Confirm would commit and go to the home screen.
bool SCR_ReferenceAverageWeightSettingPresenter_C::fromWorkScreen() const {
  return getScreenId() != kSettingsWeightPage;
}

void SCR_ReferenceAverageWeightSettingPresenter_C::initializeData() {
  SCR_NumberKeyboardBase_C::initializeData();
  setLowestLevel(true);
}

// Loads the unit, the weight and the limits of that unit. The unit is checked first because
// limits, decimals and the title text depend on it.
void SCR_ReferenceAverageWeightSettingPresenter_C::setupScreen() {
  auto* keys = Keys();
  const auto* snapshot = currentSnapshotAs<Snapshot>("setupScreen");
  if (snapshot == nullptr) return;
  keys->set_numberKeyBoardIsActive(true);
  keys->set_numberKeyBoardIsNumberActive(true);
  keys->set_numberKeyBoardWithCapture(false);
  keys->set_numberKeyBoardWithPlusMinus(false);
  keys->set_numberKeyBoardWithDot(true);
  keys->set_numberKeyBoardInputType(1);
  keys->set_numberKeyBoardInputValidationStatus(true);
  // Stays false until both limits are set. If this method returns early, checkCurrentValueValid()
  // then refuses any text instead of comparing it with limits that belong to another unit or an
  // earlier visit.
  m_limitsKnown = false;
  m_weightUnit = snapshot->getPieceWeightUnit();
  if (m_weightUnit > kHighestUnit) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_weightUnit is invalid, fun: %s, unit: %d", "setupScreen",
                      static_cast<int>(m_weightUnit));
    return;
  }
  const bool notDefined = SCR_WorkScreenDataHandler_C::Instance()->workTitleRightValueNotDefine();
  // Either condition alone gives an empty text, because || binds tighter than the conditional
  // operator: a value not defined on the work screen hides a stored weight too.
  m_weightText =
      notDefined || snapshot->getPieceWeightEmpty() ? QString() : QString::fromStdString(snapshot->getPieceWeight());
  keys->set_numberKeyBoardInputHeadValue(m_weightText);
  if (!balanceAccessReady("setupScreen")) return;
  QString lower;
  QString upper;
  GUI_ScreenUtility_C::getNorminalWeightRange(lower, upper, m_weightUnit);
  // The limits arrive as text. One that cannot be read becomes 0, so no limit from a previously
  // selected unit survives.
  if (!ParseNumber(lower.trimmed(), m_weightLowerLimit)) m_weightLowerLimit = 0;
  if (!ParseNumber(upper.trimmed(), m_weightUpperLimit)) m_weightUpperLimit = 0;
  // Two decimals more than the balance shows for this unit: with 3 decimals the limits get 5.
  // storedText() uses the same sum, so limits and stored weights have the same resolution.
  const int decimals = m_balanceAccess->GetUnitDP(m_weightUnit) + 2;
  const QString lowerText = Formatted(m_weightLowerLimit, decimals);
  const QString upperText = Formatted(m_weightUpperLimit, decimals);
  m_rangeText = lowerText + QStringLiteral("...") + upperText;
  // Must be set before the validity check for the save button below, which would otherwise fail
  // for any text.
  m_limitsKnown = true;
  keys->set_numberKeyBoardInputButtonValue(GUI_ScreenUtility_C::getWeightUnitString(m_weightUnit));
  Data()->set_saveButtonActive(checkCurrentValueValid());
  if (!m_valueKeyboard) {
    m_valueKeyboard = std::make_unique<SCR_NumberKeyboard_C>(lowerText, upperText, m_weightText, 0,
                                                             NumKeyBoardRangeType_E_Asymmetric);
  } else {
    m_valueKeyboard->updateLowerUpperLimit(lowerText, upperText, m_weightText);
  }
  showValidity();
  SCR_NumberKeyboardBase_C::setupScreen();
}

// Shows the range as a hint under the input while the text is empty or out of range, and clears
// the hint once it is valid.
void SCR_ReferenceAverageWeightSettingPresenter_C::showValidity() {
  const bool valid = checkCurrentValueValid();
  Keys()->set_numberKeyBoardInputSubValue(valid ? QString() : m_rangeText);
  Keys()->set_numberKeyBoardInputValidationStatus(valid);
}

void SCR_ReferenceAverageWeightSettingPresenter_C::setContentTitle() {
  Keys()->set_NumberKeyboardContentTitleType(QML_ContentTitleType_E_Normal);
  Keys()->set_NumberKeyboardContentTitleMainText(
      tr("Reference average weight in %1", "Belsora").arg(GUI_ScreenUtility_C::getWeightUnitString(m_weightUnit)));
}

void SCR_ReferenceAverageWeightSettingPresenter_C::setTitleBar() { SetTitleIcons(); }

void SCR_ReferenceAverageWeightSettingPresenter_C::setActionBar() {
  // The buttons follow the modified state, while the save button follows validity in both cases,
  // so a modified but unusable weight shows the save menu with its button disabled.
  if (m_pCurrentSnapshot != nullptr && m_pCurrentSnapshot->isModified()) {
    showSaveMenu();
  } else {
    setBar(QML_ActionBarTop_E_BackButton, QML_ActionBarBottomColor_E_GreenButton, QML_ActionBarBottom_E_GreenOk);
  }
  Keys()->set_NumberKeyboardSaveButtonActive(checkCurrentValueValid());
}

// The bottom button differs because Confirm does: from the work screen it commits to the balance
// settings, from the settings it hands the value to a higher snapshot level and shows OK.
void SCR_ReferenceAverageWeightSettingPresenter_C::showSaveMenu() {
  setBar(QML_ActionBarTop_E_BlueXButton, QML_ActionBarBottomColor_E_GreenButton,
         fromWorkScreen() ? QML_ActionBarBottom_E_GreenConfirm : QML_ActionBarBottom_E_GreenOk);
}

bool SCR_ReferenceAverageWeightSettingPresenter_C::storedText(const QString& typed, std::string& stored) {
  QString text = typed;
  // A point typed last is legal while typing: "12." is stored as "12". A lone "." becomes an empty
  // text, which ParseNumber() refuses.
  if (text.endsWith(QLatin1Char('.'))) text.chop(1);
  double value = 0;
  if (!ParseNumber(text, value) || !balanceAccessReady("saveInSnapshot")) return false;
  // The length check has to use the formatted text, not the typed one: with 5 decimals "1.5" grows
  // to "1.50000". Of the 15 characters, the point and 5 decimals then leave 9 for the digits in
  // front.
  const QString formatted = Formatted(value, m_balanceAccess->GetUnitDP(m_weightUnit) + 2);
  // The snapshot keeps 15 characters: a longer text would be stored cut, as another value.
  if (static_cast<size_t>(formatted.size()) > kPieceWeightKept) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "The average weight %s is too long to be stored.",
                      formatted.toLatin1().constData());
    return false;
  }
  stored = formatted.toStdString();
  return true;
}

// Accepts a key only if the keyboard object takes it and the resulting weight could also be stored
// whole, so the user never sees a weight that the snapshot would cut.
void SCR_ReferenceAverageWeightSettingPresenter_C::numberKeyHandle(QChar key) {
  if (!m_valueKeyboard) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_valueKeyboard is null, function: %s", "numberKeyHandle");
    return;
  }
  if (!mayConfigure("numberKeyHandle")) return;
  // Remembered because AddOneCharacter() may already have changed the object's own value when
  // storedText() turns the new text down; the refusal path puts it back.
  const QString before = m_valueKeyboard->getCurrentValue();
  QString shown = m_weightText;
  std::string stored;
  bool taken = m_valueKeyboard->AddOneCharacter(key, shown);
  // A lone point is let through as the start of a number such as ".5", although it cannot be
  // stored yet. The call is a trial here, and its output is not used further.
  if (taken && shown != QStringLiteral(".")) taken = storedText(shown, stored);
  if (!taken) {
    m_valueKeyboard->setCurrentValue(before);
    Keys()->setNumberInputBlinking(true, m_rangeText);
    return;
  }
  m_weightText = shown;
  auto* keys = Keys();
  keys->set_numberKeyBoardInputValidationStatus(true);
  keys->set_numberKeyBoardInputHeadValue(m_weightText);
  keys->set_numberKeyBoardInputSubValue(QString());
  valueChanged();
}

void SCR_ReferenceAverageWeightSettingPresenter_C::inputBarKeyHandle(int key) {
  if (key != kToggle && key != kDelete && key != kDeleteAll) return;
  if (!mayConfigure("inputBarKeyHandle")) return;
  // The toggle is served before the null test, so the unit page can be opened even when
  // setupScreen() gave up before creating the keyboard object, for example because of an invalid
  // unit.
  if (key == kToggle) {
    GUI_ScreenManager_C::Instance()->showScreen(fromWorkScreen() ? kWorkUnitPage : kSettingsUnitPage, false);
    return;
  }
  if (!m_valueKeyboard) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_valueKeyboard is null, function: %s", "inputBarKeyHandle");
    return;
  }
  auto* keys = Keys();
  if (key == kDelete) {
    QString shown;
    m_valueKeyboard->DelOneCharacterWithoutCheck(shown);
    m_weightText = m_valueKeyboard->getCurrentValue();
  } else {
    m_valueKeyboard->DelAllCharacters();
    m_weightText.clear();
  }
  keys->set_numberKeyBoardInputHeadValue(m_weightText);
  // As on the count page, only emptiness is flagged after a deletion; the limits are applied by
  // checkCurrentValueValid().
  keys->set_numberKeyBoardInputValidationStatus(!m_weightText.isEmpty());
  keys->set_numberKeyBoardInputSubValue(m_weightText.isEmpty() ? m_rangeText : QString());
  valueChanged();
}

// True for a readable weight within the limits, both included. A trailing point is ignored, so
// "5." counts as 5, while "." alone is no number and fails.
bool SCR_ReferenceAverageWeightSettingPresenter_C::checkCurrentValueValid() {
  if (!m_contentOn) return true;
  if (m_weightText.isEmpty() || !m_limitsKnown) return false;
  QString text = m_weightText;
  if (text.endsWith(QLatin1Char('.'))) text.chop(1);
  double value = 0;
  return ParseNumber(text, value) && Utilities::UTL_CompGE(value, m_weightLowerLimit) &&
         Utilities::UTL_CompLE(value, m_weightUpperLimit);
}

int SCR_ReferenceAverageWeightSettingPresenter_C::checkAllValuesValid() { return checkCurrentValueValid() ? 0 : 1; }

void SCR_ReferenceAverageWeightSettingPresenter_C::saveInSnapshot() {
  auto* snapshot = currentSnapshotAs<Snapshot>("saveInSnapshot");
  if (snapshot == nullptr) return;
  // A typed average weight is the weight of one piece.
  snapshot->setPieceCountingNumber(1);
  // An empty input is saved as "no weight" and leaves the stored text and mode alone; readers have
  // to test the empty flag first.
  if (m_weightText.isEmpty()) {
    snapshot->setPieceWeightEmpty(true);
    return;
  }
  std::string stored;
  // A text that cannot be stored, such as ".", leaves the previous weight, flag and mode
  // unchanged. Confirm refuses that text as well.
  if (!storedText(m_weightText, stored)) return;
  snapshot->setPieceWeightEmpty(false);
  snapshot->setPieceWeightModeType(BalanceBusiness::APP_REFERENCE_MANUAL_PIECE_WEIGHT);
  snapshot->setPieceWeight(stored);
}

// Ends the page in one of three ways: without edits it discards its level and goes back, from the
// settings it passes the edits to level 1 and shows the settings page, and from the work screen it
// commits level 1.
void SCR_ReferenceAverageWeightSettingPresenter_C::ConfirmButtonHandler() {
  auto* manager = Manager();
  if (m_pCurrentSnapshot == nullptr) {
    GUI_ScreenManager_C::Instance()->goToPreviousScreen();
    return;
  }
  // From the work screen a commit that failed keeps its edits on level 1.
  const auto* kept = manager->snapshotAt(1);
  // After a failed commit this page works on a fresh copy that may itself be unmodified. Without
  // this test a second Confirm would take the branch for no edits, discarding and leaving instead
  // of trying the commit again.
  const bool keptEdits = fromWorkScreen() && kept != nullptr && kept->isModified();
  const bool modified = m_pCurrentSnapshot->isModified();
  if (!modified && !keptEdits) {
    manager->discardCurrentParameterData();
    GUI_ScreenManager_C::Instance()->goToPreviousScreen();
    return;
  }
  if (!mayConfigure("ConfirmButtonHandler")) return;
  if (checkAllValuesValid() != 0) {
    Data()->set_saveButtonActive(false);
    Keys()->set_NumberKeyboardSaveButtonActive(false);
    return;
  }
  if (!fromWorkScreen()) {
    // Straight into the level of the piece counting settings; the copies between hold
    // nothing that may be taken over later.
    manager->saveCurrentParameterDataToHigherLevel(1);
    manager->dropLevelsAbove(1);
    // The level this pointer belonged to has just been dropped. Clearing it makes later handlers
    // take their null path.
    m_pCurrentSnapshot = nullptr;
    GUI_ScreenManager_C::Instance()->showScreen(kSettingsPage, true);
    return;
  }
  // With nothing new typed since a failed commit, level 1 already holds the edits and no copy is
  // needed.
  if (modified) (void)manager->saveCurrentParameterData();
  // The level has to be 1 before commitAndLeave(), because that is where the edits to be committed
  // now are.
  manager->setCurrentSnapshotLevel(1);
  commitAndLeave();
}

void SCR_ReferenceAverageWeightSettingPresenter_C::leaveAfterSave() {
  GUI_ScreenManager_C::Instance()->goToHomeScreen();
}

void SCR_ReferenceAverageWeightSettingPresenter_C::stayAfterFailedCommit() {
  // Level 1 keeps the edits; this page works on a fresh copy of it, with the value
  // typed, and Confirm tries again.
  auto* manager = Manager();
  // ConfirmButtonHandler() moved the manager to level 1, so the level is raised again and the
  // pointer fetched anew; further typing then changes the copy and not level 1.
  manager->increaseSnapshotLevel();
  m_pCurrentSnapshot = manager->getCurrentParameterSnapshot();
  // Called directly because setActionBar() decides by the modified state of the new copy and could
  // offer Back although uncommitted edits remain on level 1.
  showSaveMenu();
  Keys()->set_NumberKeyboardSaveButtonActive(checkCurrentValueValid());
}

// ---------------------------------------------------------------- reference average weight unit

SCR_ReferenceAverageWeightUnitSettingPresenter_C::SCR_ReferenceAverageWeightUnitSettingPresenter_C(int page)
    : SCR_ReferenceAverageWeightUnitSettingPresenter_C(page, 2) {}

// The one-argument constructor comes here with level 2; a caller whose page lies deeper has to
// pass its level itself.
SCR_ReferenceAverageWeightUnitSettingPresenter_C::SCR_ReferenceAverageWeightUnitSettingPresenter_C(int page,
                                                                                                   unsigned char level)
    : SCR_UnitSelectionPresenter_C(page, level, kReferenceUnitSelection) {}

void SCR_ReferenceAverageWeightUnitSettingPresenter_C::setContentTitle() {
  setTitle(QML_ContentTitleType_E_Normal, tr("Reference average weight unit", "Belsora"));
}

void SCR_ReferenceAverageWeightUnitSettingPresenter_C::setTitleBar() { setIcons("methods_header_dark"); }

// Builds the unit list from the stored unit. Without a snapshot or with a unit above 31 no items
// are created and m_selectedUnit keeps its value.
void SCR_ReferenceAverageWeightUnitSettingPresenter_C::createGenericContentItems(QObject* container) {
  const auto* snapshot = currentSnapshotAs<Snapshot>("createGenericContentItems");
  if (snapshot == nullptr) return;
  const auto unit = snapshot->getPieceWeightUnit();
  if (unit > kHighestUnit) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_selectedUnit is invalid, fun: %s, unit: %d",
                      "createGenericContentItems", static_cast<int>(unit));
    return;
  }
  // Set before the items are created, so that the selection matches the snapshot when the list is
  // built.
  m_selectedUnit = unit;
  createUnitItems(container, State_AE);
}

void SCR_ReferenceAverageWeightUnitSettingPresenter_C::saveInSnapshot() {
  auto* snapshot = currentSnapshotAs<Snapshot>("saveInSnapshot");
  if (snapshot == nullptr) return;
  // A weight in another unit means another number: the stored text goes.
  if (snapshot->getPieceWeightUnit() != m_selectedUnit) snapshot->setPieceWeight(std::string());
  // Has to follow the comparison above: written first, the units would always match and a weight
  // typed in the old unit would survive. Choosing the same unit again keeps the weight.
  snapshot->setPieceWeightUnit(m_selectedUnit);
}

}  // namespace HMI
