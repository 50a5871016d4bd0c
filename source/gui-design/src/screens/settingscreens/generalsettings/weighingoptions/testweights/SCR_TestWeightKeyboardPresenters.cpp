/*
 * Drives the keyboard screens on which a test weight's name, ID, set ID, nominal weight and actual
 * weight are typed. Three base presenters do the work and the small classes at the end fix page
 * level and field. initializeData takes the current slot from the settings snapshot, setupScreen
 * seeds a validator and the keyboard properties, key handlers keep m_text in step with the
 * validator, and saveInSnapshot writes m_text back. The keyboard data handler is one shared
 * instance, so each screen must set what it needs and undo a changed mandatory flag. Adding
 * screens walk through numbered steps, while editing screens leave confirm and cancel to their
 * base class.
 */
#include "screens/settingscreens/generalsettings/weighingoptions/testweights/SCR_TestWeightKeyboardPresenters.h"

#include <QMap>
#include <string>

#include "balanceinterface/UI_BalanceAccess.h"
#include "common/GUI_ScreenUtility.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/generalsettings/weighingoptions/testweights/SCR_TestWeightScreens.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_WeighingOptionsSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/generalsettings/weighingoptions/testweights/"
    "SCR_TestWeightKeyboardPresenters.cpp";
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
namespace TW = TestWeightScreens;
using K = SCR_KeyboardDataHandler_C;

K* Keys() { return K::Instance(); }
GUI_ScreenManager_C* Screens() { return GUI_ScreenManager_C::Instance(); }
SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }

// Default menu levels of the constructors that take just a page: 3 for a step of the adding
// sequence, 4 for a page that edits an existing weight.
constexpr unsigned char kStepLevel = 3;
constexpr unsigned char kEditLevel = 4;
// Key numbers the input bar passes to inputBarKeyHandle. The two text screens ignore anything but
// the delete keys; the weight screens also react to kUnitButton.
constexpr int kDel = 1;
constexpr int kFastDel = 2;
constexpr int kUnitButton = 0;

std::string Utf8(const QString& text) { return text.toStdString(); }

// The step number and the back stepper of an adding step, with the green Next.
template <void (K::*Top)(const int&), void (K::*Center)(const int&), void (K::*Colour)(const int&),
          void (K::*Bottom)(const int&), void (K::*Save)(const bool&)>
void StepBar(int step) {
  // The alpha and the number keyboard have separate setters for the same bar, so the setters come
  // in as template arguments and this body serves both. The name passes step 2 and the nominal
  // weight step 3 of a fixed total of 4. The last call enables the button whatever has been typed,
  // so each ConfirmButtonHandler has to test the value itself.
  Data()->setActionBarCenterTopNumber(step);
  Data()->setActionBarCenterTopTotalNum(4);
  (Keys()->*Top)(GUI_QMLDefinitions_C::QML_ActionBarTop_E_BlueXButton);
  (Keys()->*Center)(GUI_QMLDefinitions_C::QML_ActionBarCenter_E_OneTextOneIconCenter);
  (Keys()->*Colour)(GUI_QMLDefinitions_C::QML_ActionBarBottomColor_E_GreenButton);
  (Keys()->*Bottom)(GUI_QMLDefinitions_C::QML_ActionBarBottom_E_GreenNext);
  (Keys()->*Save)(true);
}

// Title and text are set before page 454 is shown, as that page gets them through the shared
// keyboard data and not through arguments.
void ShowFullText(const QString& title, const QString& text) {
  Keys()->set_inputControlMoreScreenCenterTitleStr(title);
  Keys()->set_inputControlMoreString(text);
  Screens()->showScreen(454, false);
}

}  // namespace

// ================================================================ the name

SCR_TestWeightNameBase_C::SCR_TestWeightNameBase_C(int page, unsigned char level, bool adding)
    : SCR_AlphaKeyboardBase_C(page, level, SettingsType_E_WeighingOptions), m_adding(adding) {}

SCR_TestWeightNameBase_C::~SCR_TestWeightNameBase_C() = default;

// The slot must be known before m_single, and both before setupScreen, which uses them to choose
// between the single and the combined name. When TW::Cast gives null the members keep their
// earlier values.
void SCR_TestWeightNameBase_C::initializeData() {
  SCR_AlphaKeyboardBase_C::initializeData();
  auto* snapshot = TW::Cast(m_pCurrentSnapshot, "initializeData");
  if (snapshot == nullptr) return;
  m_slot = snapshot->getCurrentTestWeightIndex();
  m_single = snapshot->getIsSimple(m_slot);
  if (m_adding) {
    Data()->setTabIndex(QML_KeyEvent_E_Regular_Tab1);
  } else {
    // Set for editing alone, since the name page of the adding sequence leads on to further steps.
    setLowestLevel(true);
  }
}

// Adding tells a combined weight from a single one in the title; editing uses the same title for
// both and shows the difference in the header icon instead.
QString SCR_TestWeightNameBase_C::titleText() const {
  if (!m_adding) return tr("Test weight name");
  return m_single ? tr("Test weight name") : tr("Combined weight name");
}

// Loads the stored name, but shows what the validator holds. On the first call the two come from
// the same source; on a later call the validator already exists, so the name just read from the
// snapshot is not used.
void SCR_TestWeightNameBase_C::setupScreen() {
  SCR_AlphaKeyboardBase_C::setupScreen();
  auto* snapshot = TW::Cast(m_pCurrentSnapshot, "setupScreen");
  if (snapshot == nullptr) return;
  auto* keys = Keys();
  keys->set_alphaKeyBoardContentOnOff(true);
  std::string name;
  if (m_single) {
    snapshot->getSimpleTestWeightName(m_slot, name);
  } else {
    snapshot->getCombinedTestWeightName(m_slot, name);
  }
  const char* icon =
      m_adding ? "plus_header_dark" : (m_single ? "weight_generic_header_dark" : "weight_combined_header_dark");
  keys->set_AlphaKeyboardTitleBarTopIcon(GUI_ScreenManager_C::getIconImagePath(QString::fromLatin1(icon)));
  keys->set_AlphaKeyboardTitleBarTopBottomIcon(GUI_ScreenManager_C::getIconImagePath(QString()));
  keys->set_alphaKeyBoardTabNumber(0);
  // The validator keeps what was typed when a later step comes back here.
  if (!m_validator) {
    // The first argument is 1 here and 0 on the ID screens, in line with the rule that a name may
    // not be empty while an ID may.
    m_validator = std::make_unique<SCR_AlphaKeyboard_C>(1, TW::kNameLength, TW::Text(name));
  }
  m_text = m_validator->getCurrentValue();
  keys->set_alphaKeyboardInputHeadValue(m_text);
  // The hint on what a name must look like takes the sub line just while the field is empty. With
  // text present the line is cleared, so a hint from an earlier state does not linger.
  keys->set_alphaKeyBoardInputSubValue(m_text.isEmpty() ? GUI_ScreenUtility_C::getUniqueTestWeightNameSubValue()
                                                        : QString());
  keys->set_alphaKeyBoardInputValidationStatus(!m_text.isEmpty());
  keys->set_alphaKeyBoardSelectionDisplay(false);
  keys->set_alphaKeyBoardValueChanaged(m_pCurrentSnapshot->isModified());
  keys->set_alphaKeyBoardInputButtonValue(QString());
  keys->set_AlphaKeyboardSaveButtonActive(!m_text.isEmpty());
  keys->set_alphaKeyBoardInputType(0);
  keys->setupScreen();
}

void SCR_TestWeightNameBase_C::setContentTitle() {
  Keys()->set_AlphaKeyboardContentTitleType(QML_ContentTitleType_E_Normal);
  Keys()->set_AlphaKeyboardContentTitleMainText(titleText());
}

void SCR_TestWeightNameBase_C::setActionBar() {
  if (!m_adding) {
    SCR_AlphaKeyboardBase_C::setActionBar();
    return;
  }
  StepBar<&K::set_AlphaKeyboardActionBarTopType, &K::set_AlphaKeyboardActionBarCenterType,
          &K::set_AlphaKeyboardActionBarBottomColor, &K::set_AlphaKeyboardActionBarBottomType,
          &K::set_AlphaKeyboardSaveButtonActive>(2);
}

void SCR_TestWeightNameBase_C::showSaveMenu() {
  if (!m_adding) SCR_AlphaKeyboardBase_C::showSaveMenu();
}

// Handles two keys itself and hands the rest to the base class. The warning key does something
// only after a confirm found a duplicate: m_clash then holds the slot of the other weight, and its
// kind goes into the message. With m_clash at kNoSlot or above there is no clash to report.
void SCR_TestWeightNameBase_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  auto* snapshot = TW::Cast(m_pCurrentSnapshot, "handleKeyEvent");
  if (key == QML_KeyEvent_E_WarningMessage) {
    if (snapshot == nullptr || m_clash >= TW::kNoSlot) return;
    SCR_MessagePresenter_C::Instance()->showTestWeightExistingNameMessageScreen(m_text, snapshot->getIsSimple(m_clash));
    return;
  }
  if (key == QML_KeyEvent_E_InputControlMore) {
    ShowFullText(titleText(), m_text);
    return;
  }
  SCR_AlphaKeyboardBase_C::handleKeyEvent(key);
}

// Typing takes the duplicate warning off the title again, because the name is about to differ from
// the one that clashed.
void SCR_TestWeightNameBase_C::alphaKeyHandle(QChar key) {
  auto* keys = Keys();
  keys->set_AlphaKeyboardContentTitleType(QML_ContentTitleType_E_Normal);
  if (!m_validator) return;
  QString shown;
  // A refused character leaves m_text and the head value as they were; the user sees the hint and
  // a blinking field. valueChanged is not called, as nothing changed.
  if (!m_validator->AddOneCharacter(key, shown)) {
    keys->set_alphaKeyBoardInputValidationStatus(false);
    keys->set_alphaKeyBoardInputSubValue(GUI_ScreenUtility_C::getUniqueTestWeightNameSubValue());
    keys->setAlphaInputBlinking(true);
    return;
  }
  m_text = shown;
  keys->set_alphaKeyBoardInputValidationStatus(true);
  keys->set_alphaKeyboardInputHeadValue(m_text);
  keys->set_alphaKeyBoardInputSubValue(QString());
  valueChanged();
}

// Both delete keys end in the same two steps, showing m_text and reporting the change. They differ
// in how the status is found: a single delete asks the validator, while deleting everything leaves
// an empty name, which is invalid without asking.
void SCR_TestWeightNameBase_C::inputBarKeyHandle(int key) {
  auto* keys = Keys();
  keys->set_AlphaKeyboardContentTitleType(QML_ContentTitleType_E_Normal);
  if (!m_validator || (key != kDel && key != kFastDel)) return;
  const QString hint = GUI_ScreenUtility_C::getUniqueTestWeightNameSubValue();
  if (key == kDel) {
    keys->set_alphaKeyBoardInputValidationStatus(true);
    QString shown;
    // A false result means the remaining text is not acceptable as a name, so the status set just
    // above is taken back and the hint appears. The text is read from the validator afterwards in
    // either case, which keeps m_text equal to it even when the delete reports false.
    if (m_validator->DelOneCharacter(shown)) {
      keys->set_alphaKeyBoardInputSubValue(QString());
    } else {
      keys->set_alphaKeyBoardInputValidationStatus(false);
      keys->set_alphaKeyBoardInputSubValue(hint);
    }
    m_text = m_validator->getCurrentValue();
  } else {
    m_validator->DelAllCharacters();
    m_text.clear();
    keys->set_alphaKeyBoardInputValidationStatus(false);
    keys->set_alphaKeyBoardInputSubValue(hint);
  }
  keys->set_alphaKeyboardInputHeadValue(m_text);
  valueChanged();
}

void SCR_TestWeightNameBase_C::refuse() {
  Keys()->set_alphaKeyBoardInputValidationStatus(false);
  Keys()->setAlphaInputBlinking(true);
}

// Checks run from cheap to costly: first the syntax of the text alone, then its uniqueness among
// the stored weights. Nothing moves on until both hold. The adding sequence then opens its next
// step, while editing lets the base class finish.
void SCR_TestWeightNameBase_C::ConfirmButtonHandler() {
  auto* snapshot = TW::Cast(m_pCurrentSnapshot, "ConfirmButtonHandler");
  if (snapshot == nullptr) return;
  if (!m_validator || !m_validator->checkSyntaxValid(m_text)) {
    refuse();
    if (!m_adding) Keys()->set_AlphaKeyboardSaveButtonActive(false);
    return;
  }
  auto* keys = Keys();
  // The own slot goes in with the name so that keeping the present name while editing need not
  // count as a duplicate. m_clash receives the slot found, which handleKeyEvent needs later.
  if (!snapshot->checkNameIsUnique(m_slot, Utf8(m_text), m_clash)) {
    keys->set_alphaKeyBoardInputSubValue(GUI_ScreenUtility_C::getUniqueTestWeightNameSubValue());
    keys->set_AlphaKeyboardSaveButtonActive(false);
    refuse();
    // The title gets a warning control here. Pressing it comes back as
    // QML_KeyEvent_E_WarningMessage and opens the message on the existing name.
    keys->set_AlphaKeyboardContentTitleType(QML_ContentTitleType_E_WithOneControl);
    Data()->setContentTitleControl1Type(QML_ContentTitleControlType_E_ValueWarning);
    return;
  }
  // Forgets an earlier clash, so a late warning key cannot report a weight that no longer
  // conflicts.
  m_clash = TW::kNoSlot;
  keys->set_AlphaKeyboardContentTitleType(QML_ContentTitleType_E_Normal);
  if (m_adding) {
    // The sequence forks here: a single weight goes on to page 327, a combined one to page 326,
    // the minimum class. PageOfSet turns these numbers into the matching page of the set this
    // screen belongs to.
    Screens()->showScreen(TW::PageOfSet(getScreenId(), m_single ? 327 : 326), true);
  } else {
    SCR_AlphaKeyboardBase_C::ConfirmButtonHandler();
  }
}

void SCR_TestWeightNameBase_C::CancelButtonHandler() {
  if (!m_adding) {
    SCR_AlphaKeyboardBase_C::CancelButtonHandler();
    return;
  }
  // Cancelling an adding step drops the whole new weight and not just this name, so the user is
  // asked first; the list page of the same set is passed along as the target.
  SCR_MessagePresenter_C::Instance()->showConfirmDiscardMessageScreen(TW::ListPage(getScreenId()), true);
}

void SCR_TestWeightNameBase_C::BackwardStepperClicked() {
  if (m_adding) Screens()->goToPreviousScreen();
}

void SCR_TestWeightNameBase_C::saveInSnapshot() {
  auto* snapshot = TW::Cast(m_pCurrentSnapshot, "saveInSnapshot");
  if (snapshot == nullptr) return;
  if (m_single) {
    snapshot->setSimpleTestWeightName(m_slot, Utf8(m_text));
  } else {
    snapshot->setCombinedTestWeightName(m_slot, Utf8(m_text));
  }
}

// A weaker test than the one on confirm: it looks for emptiness only, and neither syntax nor
// uniqueness is covered.
bool SCR_TestWeightNameBase_C::checkCurrentValueValid() { return !m_text.isEmpty(); }

SCR_AddTestWeightNamePresenter_C::SCR_AddTestWeightNamePresenter_C(int page)
    : SCR_AddTestWeightNamePresenter_C(page, kStepLevel) {}
SCR_AddTestWeightNamePresenter_C::SCR_AddTestWeightNamePresenter_C(int page, unsigned char level)
    : SCR_TestWeightNameBase_C(page, level, true) {}

SCR_EditTestWeightNamePresenter_C::SCR_EditTestWeightNamePresenter_C(int page)
    : SCR_EditTestWeightNamePresenter_C(page, kEditLevel) {}
SCR_EditTestWeightNamePresenter_C::SCR_EditTestWeightNamePresenter_C(int page, unsigned char level)
    : SCR_TestWeightNameBase_C(page, level, false) {}

// ================================================================ ID and set ID

SCR_TestWeightTextBase_C::SCR_TestWeightTextBase_C(int page, unsigned char level, Field field)
    : SCR_AlphaKeyboardBase_C(page, level, SettingsType_E_WeighingOptions), m_field(field) {}

// initializeData declares the shared alpha keyboard optional for this screen. Without this signal
// the next screen on that keyboard, such as the name, would start as if an empty text were
// allowed.
SCR_TestWeightTextBase_C::~SCR_TestWeightTextBase_C() { emit Keys()->isAlphaKeyBoardMandatory(true); }

void SCR_TestWeightTextBase_C::initializeData() {
  SCR_AlphaKeyboardBase_C::initializeData();
  auto* snapshot = TW::Cast(m_pCurrentSnapshot, "initializeData");
  if (snapshot == nullptr) return;
  m_slot = snapshot->getCurrentTestWeightIndex();
  m_single = snapshot->getIsSimple(m_slot);
  emit Keys()->isAlphaKeyBoardMandatory(false);
  setLowestLevel(true);
}

QString SCR_TestWeightTextBase_C::titleText() const {
  return m_field == Field::Id ? tr("Test weight ID") : tr("Weight set ID");
}

// A combined weight has no ID or set ID here, so stored stays empty for it and saveInSnapshot
// writes nothing back. The validator is built once and then outlives later calls, as on the name
// screen.
void SCR_TestWeightTextBase_C::setupScreen() {
  SCR_AlphaKeyboardBase_C::setupScreen();
  auto* snapshot = TW::Cast(m_pCurrentSnapshot, "setupScreen");
  if (snapshot == nullptr) return;
  std::string stored;
  if (m_single) {
    if (m_field == Field::Id) {
      snapshot->getSimpleTestWeightId(m_slot, stored);
    } else {
      snapshot->getSimpleTestWeightSetId(m_slot, stored);
    }
  }
  if (!m_validator) m_validator = std::make_unique<SCR_AlphaKeyboard_C>(0, TW::kNameLength, TW::Text(stored));
  m_text = m_validator->getCurrentValue();
  auto* keys = Keys();
  keys->set_alphaKeyBoardContentOnOff(true);
  keys->set_AlphaKeyboardTitleBarTopIcon(
      GUI_ScreenManager_C::getIconImagePath(QStringLiteral("weight_generic_header_dark")));
  keys->set_AlphaKeyboardTitleBarTopBottomIcon(GUI_ScreenManager_C::getIconImagePath(QString()));
  keys->set_alphaKeyBoardTabNumber(0);
  keys->set_alphaKeyboardInputHeadValue(m_text);
  keys->set_alphaKeyBoardInputSubValue(QString());
  // Valid from the start, even when empty: both fields are optional, unlike the name.
  keys->set_alphaKeyBoardInputValidationStatus(true);
  keys->set_alphaKeyBoardSelectionDisplay(false);
  keys->set_alphaKeyBoardValueChanaged(m_pCurrentSnapshot->isModified());
  keys->set_alphaKeyBoardInputButtonValue(QString());
  keys->set_alphaKeyBoardInputType(0);
  keys->setupScreen();
}

void SCR_TestWeightTextBase_C::setContentTitle() {
  Keys()->set_AlphaKeyboardContentTitleType(QML_ContentTitleType_E_Normal);
  Keys()->set_AlphaKeyboardContentTitleMainText(titleText());
}

void SCR_TestWeightTextBase_C::handleKeyEvent(QML_KeyEvent_E key) {
  if (key == QML_KeyEvent_E_InputControlMore) {
    ShowFullText(titleText(), m_text);
    return;
  }
  SCR_AlphaKeyboardBase_C::handleKeyEvent(key);
}

void SCR_TestWeightTextBase_C::alphaKeyHandle(QChar key) {
  if (!m_validator) return;
  auto* keys = Keys();
  QString shown;
  // The hint gives the permitted length, beginning at 0 because an empty text is accepted. m_text
  // keeps its last accepted value.
  if (!m_validator->AddOneCharacter(key, shown)) {
    keys->set_alphaKeyBoardInputValidationStatus(false);
    keys->set_alphaKeyBoardInputSubValue(tr("0...22 characters"));
    keys->setAlphaInputBlinking(true);
    return;
  }
  m_text = shown;
  keys->set_alphaKeyBoardInputValidationStatus(true);
  keys->set_alphaKeyboardInputHeadValue(m_text);
  keys->set_alphaKeyBoardInputSubValue(QString());
  valueChanged();
}

void SCR_TestWeightTextBase_C::inputBarKeyHandle(int key) {
  if (!m_validator || (key != kDel && key != kFastDel)) return;
  auto* keys = Keys();
  if (key == kDel) {
    if (m_field == Field::SetId) keys->set_alphaKeyBoardInputValidationStatus(true);
    QString shown;
    (void)m_validator->DelOneCharacter(shown);  // any length down to empty is valid here
  } else {
    m_validator->DelAllCharacters();
  }
  // One read from the validator serves both delete keys, so m_text cannot drift from it whichever
  // branch ran.
  m_text = m_validator->getCurrentValue();
  keys->set_alphaKeyBoardInputSubValue(QString());
  keys->set_alphaKeyboardInputHeadValue(m_text);
  valueChanged();
}

void SCR_TestWeightTextBase_C::ConfirmButtonHandler() {
  if (!checkCurrentValueValid()) {
    Keys()->set_alphaKeyBoardInputValidationStatus(false);
    Keys()->setAlphaInputBlinking(true);
    return;
  }
  SCR_AlphaKeyboardBase_C::ConfirmButtonHandler();
}

void SCR_TestWeightTextBase_C::saveInSnapshot() {
  auto* snapshot = TW::Cast(m_pCurrentSnapshot, "saveInSnapshot");
  if (snapshot == nullptr || !m_single) return;
  if (m_field == Field::Id) {
    snapshot->setSimpleTestWeightId(m_slot, Utf8(m_text));
  } else {
    snapshot->setSimpleTestWeightSetId(m_slot, Utf8(m_text));
  }
}

// The limit applies to stored bytes and not to characters. The setters receive UTF-8, where a text
// such as μg has two characters but three bytes, so a check on the QString length would let
// overlong texts through.
bool SCR_TestWeightTextBase_C::checkCurrentValueValid() {
  return SCR_AlphaKeyboard_C::StoredBytes(m_text) <= TW::kNameLength;
}

SCR_EditTestWeightIDPresenter_C::SCR_EditTestWeightIDPresenter_C(int page)
    : SCR_EditTestWeightIDPresenter_C(page, kEditLevel) {}
SCR_EditTestWeightIDPresenter_C::SCR_EditTestWeightIDPresenter_C(int page, unsigned char level)
    : SCR_TestWeightTextBase_C(page, level, Field::Id) {}

SCR_EditTestWeightSetNumberPresenter_C::SCR_EditTestWeightSetNumberPresenter_C(int page)
    : SCR_EditTestWeightSetNumberPresenter_C(page, kEditLevel) {}
SCR_EditTestWeightSetNumberPresenter_C::SCR_EditTestWeightSetNumberPresenter_C(int page, unsigned char level)
    : SCR_TestWeightTextBase_C(page, level, Field::SetId) {}

// ================================================================ nominal and actual weight

SCR_TestWeightValueBase_C::SCR_TestWeightValueBase_C(int page, unsigned char level, Kind kind)
    : SCR_NumberKeyboardBase_C(page, level, SettingsType_E_WeighingOptions), m_kind(kind) {}

// Mirrors initializeData, where the actual weight alone switches the shared number keyboard to
// optional. The nominal screens never change the flag and so have nothing to restore.
SCR_TestWeightValueBase_C::~SCR_TestWeightValueBase_C() {
  if (m_kind == Kind::Actual) emit Keys()->isNumberKeyBoardMandatory(true);
}

// Asks the snapshot each time, because the unit page opened from this screen can change the
// nominal unit while the screen waits. The nominal and the actual weight have separate getters.
// The cached m_unit is just the fallback when the snapshot is not of the expected type.
uint32_t SCR_TestWeightValueBase_C::unit() const {
  auto* snapshot = dynamic_cast<TW::Snapshot*>(m_pCurrentSnapshot.get());
  if (snapshot == nullptr) return m_unit;
  return m_kind == Kind::Actual ? snapshot->getSimpleActualUnit(m_slot) : snapshot->getSimpleNominalUnit(m_slot);
}

// m_slot comes first, since unit() reads the unit of that slot.
void SCR_TestWeightValueBase_C::initializeData() {
  SCR_NumberKeyboardBase_C::initializeData();
  auto* snapshot = TW::Cast(m_pCurrentSnapshot, "initializeData");
  if (snapshot == nullptr) return;
  m_slot = snapshot->getCurrentTestWeightIndex();
  double low = 0;
  double high = m_upper;
  // Without a balance, or when the range cannot be read, m_upper keeps the value it had. The low
  // end reported by the balance is not used: m_lower comes from the base resolution instead.
  if (auto* balance = GUI_ScreenUtility_C::getBalanceAccessInstance(); balance != nullptr) {
    if (balance->GetBalanceWeightRange(low, high)) m_upper = high;
  }
  m_lower = GUI_ScreenUtility_C::getBaseResolution();
  m_unit = unit();
  if (m_kind == Kind::Actual) emit Keys()->isNumberKeyBoardMandatory(false);
  if (m_kind != Kind::AddNominal) setLowestLevel(true);
}

// The order matters: the unit decides the range, the range makes up the hint and the validator
// limits, and m_text must be loaded before checkCurrentValueValid sets the save button. Unlike the
// text screens, this one reloads m_text from the snapshot on every call.
void SCR_TestWeightValueBase_C::setupScreen() {
  SCR_NumberKeyboardBase_C::setupScreen();
  auto* snapshot = TW::Cast(m_pCurrentSnapshot, "setupScreen");
  if (snapshot == nullptr) return;
  auto* keys = Keys();
  const bool nominal = m_kind != Kind::Actual;
  keys->set_numberKeyBoardIsActive(true);
  keys->set_numberKeyBoardIsNumberActive(true);
  keys->set_numberKeyBoardWithCapture(false);
  keys->set_numberKeyBoardWithPlusMinus(false);
  keys->set_numberKeyBoardWithDot(true);
  keys->set_numberKeyBoardInputType(nominal ? 1 : 0);
  keys->set_numberKeyBoardInputValidationStatus(true);
  m_unit = unit();
  QString lower;
  QString upper;
  GUI_ScreenUtility_C::getTestWeightRange(lower, upper, m_unit);
  // With limits of 1 and 200, for example, the hint reads 1...200. It is kept because the key
  // handlers show it again when a key is refused or a nominal weight is emptied.
  m_hint = lower + QStringLiteral("...") + upper;
  std::string stored;
  if (nominal) {
    snapshot->getSimpleNominalWeight(m_slot, stored);
  } else {
    snapshot->getSimpleActualWeight(m_slot, stored);
  }
  m_text = TW::Text(stored);
  keys->set_numberKeyBoardInputHeadValue(m_text);
  // An empty nominal weight is invalid and shows the range at once; an empty actual weight simply
  // means that none is given.
  if (nominal && m_text.isEmpty()) {
    keys->set_numberKeyBoardInputValidationStatus(false);
    keys->set_numberKeyBoardInputSubValue(m_hint);
  } else {
    keys->set_numberKeyBoardInputSubValue(QString());
  }
  keys->set_numberKeyBoardInputButtonValue(nominal ? GUI_ScreenUtility_C::getWeightUnitString(m_unit) : QString());
  keys->set_NumberKeyboardSaveButtonActive(checkCurrentValueValid());
  // The limits are texts in the current unit, so an existing validator has to get new ones after a
  // change of unit. Going from g to mg, an upper limit of 200 would become 200000.
  if (!m_validator) {
    m_validator = std::make_unique<SCR_NumberKeyboard_C>(lower, upper, m_text, 1, NumKeyBoardRangeType_E_Asymmetric);
  } else {
    m_validator->updateLowerUpperLimit(lower, upper, m_text);
  }
  keys->setupScreen();
}

void SCR_TestWeightValueBase_C::setContentTitle() {
  const QString unitText = GUI_ScreenUtility_C::getWeightUnitString(unit());
  Keys()->set_NumberKeyboardContentTitleType(QML_ContentTitleType_E_Normal);
  Keys()->set_NumberKeyboardContentTitleMainText(m_kind == Kind::Actual ? tr("Actual weight in %1").arg(unitText)
                                                                        : tr("Nominal weight in %1").arg(unitText));
}

void SCR_TestWeightValueBase_C::setActionBar() {
  if (m_kind != Kind::AddNominal) {
    SCR_NumberKeyboardBase_C::setActionBar();
    return;
  }
  StepBar<&K::set_NumberKeyboardActionBarTopType, &K::set_NumberKeyboardActionBarCenterType,
          &K::set_NumberKeyboardActionBarBottomColor, &K::set_NumberKeyboardActionBarBottomType,
          &K::set_NumberKeyboardSaveButtonActive>(3);
}

void SCR_TestWeightValueBase_C::showSaveMenu() {
  if (m_kind != Kind::AddNominal) SCR_NumberKeyboardBase_C::showSaveMenu();
}

void SCR_TestWeightValueBase_C::setTitleBar() {
  auto* keys = Keys();
  keys->set_numberKeyBoardTabNumber(0);
  keys->set_NumberKeyboardTitleBarTopIcon(GUI_ScreenManager_C::getIconImagePath(
      m_kind == Kind::AddNominal ? QStringLiteral("plus_header_dark") : QStringLiteral("weight_generic_header_dark")));
  keys->set_NumberKeyboardTitleBarTopBottomIcon(GUI_ScreenManager_C::getIconImagePath(QString()));
}

void SCR_TestWeightValueBase_C::WeightValueStringChanged() { Keys()->set_numberKeyBoardInputHeadValue(m_text); }

// A refused key changes neither m_text nor the validation status; the field blinks with the range
// as hint, and valueChanged is not called.
void SCR_TestWeightValueBase_C::numberKeyHandle(QChar key) {
  if (!m_validator) return;
  QString shown;
  if (!m_validator->AddOneCharacter(key, shown)) {
    Keys()->setNumberInputBlinking(true, m_hint);
    return;
  }
  m_text = shown;
  WeightValueStringChanged();
  if (m_kind != Kind::Actual) Keys()->set_numberKeyBoardInputValidationStatus(true);
  Keys()->set_numberKeyBoardInputSubValue(QString());
  valueChanged();
}

void SCR_TestWeightValueBase_C::inputBarKeyHandle(int key) {
  if (!m_validator) return;
  auto* keys = Keys();
  const bool nominal = m_kind != Kind::Actual;
  // The unit can be changed for a nominal weight alone: page 328 while adding, page 334 while
  // editing. The actual weight shows an empty unit button and ignores the key.
  if (key == kUnitButton) {
    if (nominal) Screens()->showScreen(TW::PageOfSet(getScreenId(), m_kind == Kind::AddNominal ? 328 : 334), false);
    return;
  }
  if (key == kDel) {
    QString shown;
    // Deleting has to pass through values outside the range. With a lower limit of 10, going from
    // 15 to 20 leads over 1, so the range is left to checkCurrentValueValid.
    m_validator->DelOneCharacterWithoutCheck(shown);
    m_text = m_validator->getCurrentValue();
    WeightValueStringChanged();
    if (!nominal || !m_text.isEmpty()) {
      keys->set_numberKeyBoardInputSubValue(QString());
    } else {
      keys->set_numberKeyBoardInputValidationStatus(false);
      keys->set_numberKeyBoardInputSubValue(m_hint);
    }
    valueChanged();
    return;
  }
  if (key == kFastDel) {
    m_validator->DelAllCharacters();
    m_text.clear();
    WeightValueStringChanged();
    valueChanged();
    if (nominal) {
      keys->set_numberKeyBoardInputValidationStatus(false);
      keys->set_numberKeyBoardInputSubValue(m_hint);
    } else {
      keys->set_numberKeyBoardInputSubValue(QString());
    }
  }
}

// Emptiness is settled first, so WithinRange never gets an empty text. The unit is passed along
// with the number because the same digits mean different weights: 500 in mg is half of 1 in g.
bool SCR_TestWeightValueBase_C::checkCurrentValueValid() {
  if (m_text.isEmpty()) return m_kind == Kind::Actual;
  return TW::WithinRange(unit(), Utf8(m_text), m_lower, m_upper);
}

void SCR_TestWeightValueBase_C::saveInSnapshot() {
  auto* snapshot = TW::Cast(m_pCurrentSnapshot, "saveInSnapshot");
  if (snapshot == nullptr) return;
  if (m_kind == Kind::EditNominal) {
    snapshot->setSimpleNominalWeight(m_slot, Utf8(m_text));
    return;
  }
  const std::string text = Utf8(TW::WithoutClosingPoint(m_text));
  if (m_kind == Kind::AddNominal) {
    snapshot->setSimpleNominalWeight(m_slot, text);
    return;
  }
  snapshot->setSimpleActualWeight(m_slot, text);
  // Clearing the actual weight skips this block, so a calibration date that is switched on stays
  // on.
  if (!text.empty()) {
    // An actual weight makes the next calibration date compulsory.
    snapshot->setSimpleCalibrationDateOnOff(m_slot, true);
    SCR_WeighingOptionsSettingSnapshot_C::Date date{};
    snapshot->getSimpleCalibrationDate(m_slot, date);
    snapshot->setSimpleCalibrationDate(m_slot, date);
  }
  (void)handleUsedInCombinedWeight();
}

// Has two roles. For the actual weight it brings every combined weight holding the slot up to date
// and refuses nothing; saveInSnapshot ignores the result. For the nominal weight it changes
// nothing, shows the affected combined weights in a message and returns true, which stops the
// confirm.
bool SCR_TestWeightValueBase_C::handleUsedInCombinedWeight() {
  auto* snapshot = TW::Cast(m_pCurrentSnapshot, "handleUsedInCombinedWeight");
  if (snapshot == nullptr) return false;
  const auto holders = TW::Holders(*snapshot, m_slot);
  if (m_kind == Kind::Actual) {
    for (const auto& holder : holders) {
      std::string actual;
      // Works from the list of single weights in the holder, so the new actual weight must already
      // be in the snapshot; saveInSnapshot stores it before calling this method.
      snapshot->updateSeclectedActualWeight(snapshot->getCombinedSimpleWeightList(holder.slot), actual);
      snapshot->setCombinedActualWeight(holder.slot, actual);
    }
    return !holders.empty();
  }
  if (holders.empty()) return false;
  // The map is sorted by name and holds one entry per name, so two holders of the same name would
  // show up as one.
  QMap<QString, QString> combined;
  for (const auto& holder : holders) combined.insert(holder.name, holder.nominal);
  SCR_MessagePresenter_C::Instance()->showTestWeightNominalInUseMessageScreen(combined, getScreenId() == 353);
  return true;
}

// An invalid value ends the method silently. Adding moves on to page 329, the actual weight goes
// straight to the base class, and editing the nominal weight first has to pass the check for
// combined weights.
void SCR_TestWeightValueBase_C::ConfirmButtonHandler() {
  auto* snapshot = TW::Cast(m_pCurrentSnapshot, "ConfirmButtonHandler");
  if (snapshot == nullptr || !checkCurrentValueValid()) return;
  switch (m_kind) {
    case Kind::AddNominal:
      Screens()->showScreen(TW::PageOfSet(getScreenId(), 329), true);
      return;
    case Kind::EditNominal:
      // The new value is in the snapshot before the holders are looked up, so it is already there
      // while the in-use message is open and the base confirm has not run.
      snapshot->setSimpleNominalWeight(m_slot, Utf8(TW::WithoutClosingPoint(m_text)));
      if (handleUsedInCombinedWeight()) return;
      SCR_NumberKeyboardBase_C::ConfirmButtonHandler();
      return;
    case Kind::Actual:
      SCR_NumberKeyboardBase_C::ConfirmButtonHandler();
      return;
  }
}

void SCR_TestWeightValueBase_C::CancelButtonHandler() {
  if (m_kind != Kind::AddNominal) {
    SCR_NumberKeyboardBase_C::CancelButtonHandler();
    return;
  }
  SCR_MessagePresenter_C::Instance()->showConfirmDiscardMessageScreen(TW::ListPage(getScreenId()), true);
}

// Only the adding step has a back stepper; on the editing screens the call does nothing.
void SCR_TestWeightValueBase_C::BackwardStepperClicked() {
  if (m_kind == Kind::AddNominal) Screens()->goToPreviousScreen();
}

SCR_AddTestWeightNominalWeightPresenter_C::SCR_AddTestWeightNominalWeightPresenter_C(int page)
    : SCR_AddTestWeightNominalWeightPresenter_C(page, kStepLevel) {}
SCR_AddTestWeightNominalWeightPresenter_C::SCR_AddTestWeightNominalWeightPresenter_C(int page, unsigned char level)
    : SCR_TestWeightValueBase_C(page, level, Kind::AddNominal) {}

SCR_EditTestWeightNominalWeightPresenter_C::SCR_EditTestWeightNominalWeightPresenter_C(int page)
    : SCR_EditTestWeightNominalWeightPresenter_C(page, kEditLevel) {}
SCR_EditTestWeightNominalWeightPresenter_C::SCR_EditTestWeightNominalWeightPresenter_C(int page, unsigned char level)
    : SCR_TestWeightValueBase_C(page, level, Kind::EditNominal) {}

// The actual weight is reached by editing alone, so it has no adding counterpart and takes the
// editing level.
SCR_EditTestWeightActualWeightPresenter_C::SCR_EditTestWeightActualWeightPresenter_C(int page)
    : SCR_EditTestWeightActualWeightPresenter_C(page, kEditLevel) {}
SCR_EditTestWeightActualWeightPresenter_C::SCR_EditTestWeightActualWeightPresenter_C(int page, unsigned char level)
    : SCR_TestWeightValueBase_C(page, level, Kind::Actual) {}

}  // namespace HMI
