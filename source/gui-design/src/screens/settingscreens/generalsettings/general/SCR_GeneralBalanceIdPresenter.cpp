/*
 * Edits the balance ID on the alpha keyboard, with the text held twice: in m_text, which is shown
 * and saved, and in the keyboard checker, which decides whether a key fits. The ID is read from
 * the snapshot first, and the first set-up seeds the checker with it. From then on each key goes
 * to the checker, its result is copied back to m_text and the display, and the change is reported.
 * Confirm checks the text again before the base class carries on.
 */
#include "screens/settingscreens/generalsettings/general/SCR_GeneralBalanceIdPresenter.h"

#include <string>

#include "managers/GUI_ScreenManager.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/generalsettings/general/SCR_GeneralPageSupport.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_GeneralSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/generalsettings/general/SCR_GeneralBalanceIdPresenter.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
namespace G = GeneralPages;

// The two limits use different units: the minimum counts characters, the maximum counts stored
// bytes. Eight "€" signs at three bytes each already fill the 24.
constexpr uint8_t kMinLength = 1;
constexpr uint8_t kMaxBytes = 24;
constexpr int kDelete = 1;
constexpr int kClear = 2;
constexpr int kFullTextPage = 454;

SCR_KeyboardDataHandler_C* Keys() { return SCR_KeyboardDataHandler_C::Instance(); }

}  // namespace

SCR_GeneralBalanceIdPresenter_C::SCR_GeneralBalanceIdPresenter_C(int page)
    : SCR_AlphaKeyboardBase_C(page, 2, SettingsType_E_General) {}

SCR_GeneralBalanceIdPresenter_C::~SCR_GeneralBalanceIdPresenter_C() = default;

QString SCR_GeneralBalanceIdPresenter_C::getBalanceIdSubValue() { return tr("1...24 characters"); }

// Must run before the first setupScreen, which seeds the checker from m_text.
void SCR_GeneralBalanceIdPresenter_C::initializeData() {
  SCR_AlphaKeyboardBase_C::initializeData();
  auto* snapshot = G::Snapshot(m_pCurrentSnapshot, "initializeData");
  if (snapshot == nullptr) return;
  std::string id;
  snapshot->getBalanceIdName(id);
  // The size is passed along, so the text is taken at its full length and not up to a first zero
  // byte.
  m_text = QString::fromUtf8(id.data(), static_cast<qsizetype>(id.size()));
  setLowestLevel(true);
}

void SCR_GeneralBalanceIdPresenter_C::setupScreen() {
  SCR_AlphaKeyboardBase_C::setupScreen();
  auto* keys = Keys();
  keys->set_AlphaKeyboardTitleBarTopIcon(
      GUI_ScreenManager_C::getIconImagePath(QStringLiteral("settings_general_header_dark")));
  keys->set_AlphaKeyboardTitleBarTopBottomIcon(GUI_ScreenManager_C::getIconImagePath(QString()));
  keys->set_alphaKeyBoardTabNumber(0);
  // Kept over the full-text view and back, as is what was typed.
  if (!m_alphaKeyboard) m_alphaKeyboard = std::make_unique<SCR_AlphaKeyboard_C>(kMinLength, kMaxBytes, m_text);
  // On the first set-up this returns the seed; on a later one the checker's text wins, so what was
  // typed survives even if m_text was loaded again in between.
  m_text = m_alphaKeyboard->getCurrentValue();
  keys->set_alphaKeyBoardContentOnOff(true);
  keys->set_alphaKeyboardInputHeadValue(m_text);
  // Status and hint go together: an empty text is marked invalid and shows the permitted length,
  // any other text is marked valid with no hint.
  keys->set_alphaKeyBoardInputValidationStatus(!m_text.isEmpty());
  keys->set_alphaKeyBoardInputSubValue(m_text.isEmpty() ? getBalanceIdSubValue() : QString());
  keys->set_alphaKeyBoardSelectionDisplay(false);
  keys->set_alphaKeyBoardValueChanaged(m_pCurrentSnapshot != nullptr && m_pCurrentSnapshot->isModified());
  keys->set_alphaKeyBoardInputButtonValue(QString());
  keys->set_alphaKeyBoardInputType(0);
  keys->setupScreen();
}

void SCR_GeneralBalanceIdPresenter_C::setContentTitle() {
  Keys()->set_AlphaKeyboardContentTitleType(QML_ContentTitleType_E_Normal);
  Keys()->set_AlphaKeyboardContentTitleMainText(tr("Balance ID"));
}

// A key changes the text only if the checker exists, the right is held and the character fits.
// With 23 bytes used, "a" is accepted, while "ä" needs two and is refused: the hint appears, the
// input blinks and m_text stays as it was, with no change reported.
void SCR_GeneralBalanceIdPresenter_C::alphaKeyHandle(QChar key) {
  auto* keys = Keys();
  keys->set_AlphaKeyboardContentTitleType(QML_ContentTitleType_E_Normal);
  if (!m_alphaKeyboard) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_alphaKeyboard is null, function: %s", "alphaKeyHandle");
    return;
  }
  if (!G::Granted(G::MayEditGeneral(), "alphaKeyHandle")) return;
  QString shown;
  if (!m_alphaKeyboard->AddOneCharacter(key, shown)) {
    keys->set_alphaKeyBoardInputValidationStatus(false);
    keys->set_alphaKeyBoardInputSubValue(getBalanceIdSubValue());
    keys->setAlphaInputBlinking(true);
    return;
  }
  m_text = shown;
  keys->set_alphaKeyBoardInputValidationStatus(true);
  keys->set_alphaKeyboardInputHeadValue(m_text);
  keys->set_alphaKeyBoardInputSubValue(QString());
  valueChanged();
}

void SCR_GeneralBalanceIdPresenter_C::inputBarKeyHandle(int type) {
  if (!m_alphaKeyboard) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_alphaKeyboard is null, function: %s", "inputBarKeyHandle");
    return;
  }
  auto* keys = Keys();
  if (type == kDelete) {
    keys->set_AlphaKeyboardContentTitleType(QML_ContentTitleType_E_Normal);
    keys->set_alphaKeyBoardInputValidationStatus(true);
    QString shown;
    if (m_alphaKeyboard->DelOneCharacter(shown)) {
      keys->set_alphaKeyBoardInputSubValue(QString());
    } else {
      keys->set_alphaKeyBoardInputValidationStatus(false);
      keys->set_alphaKeyBoardInputSubValue(getBalanceIdSubValue());
    }
    // Read from the checker and not from the deletion's output, so m_text matches it whether or
    // not the deletion succeeded.
    m_text = m_alphaKeyboard->getCurrentValue();
    keys->set_alphaKeyboardInputHeadValue(m_text);
  } else if (type == kClear) {
    keys->set_AlphaKeyboardContentTitleType(QML_ContentTitleType_E_Normal);
    // Checker and m_text have to be emptied together; if the checker kept its text, the next key
    // would bring the old characters back.
    m_alphaKeyboard->DelAllCharacters();
    m_text.clear();
    keys->set_alphaKeyboardInputHeadValue(m_text);
    keys->set_alphaKeyBoardInputValidationStatus(false);
    keys->set_alphaKeyBoardInputSubValue(getBalanceIdSubValue());
  }
  valueChanged();
}

void SCR_GeneralBalanceIdPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  if (key == QML_KeyEvent_E_InputControlMore) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
    // The full-text page gets its title and text through the shared keyboard data, so both are set
    // before it is shown.
    Keys()->set_inputControlMoreScreenCenterTitleStr(tr("Balance ID"));
    Keys()->set_inputControlMoreString(m_text);
    GUI_ScreenManager_C::Instance()->showScreen(kFullTextPage, false);
    return;
  }
  SCR_AlphaKeyboardBase_C::handleKeyEvent(key);
}

// Both limits are tested, each in its own unit: 24 plain letters pass, whereas nine "€" signs fail
// with 27 bytes despite being only nine characters.
bool SCR_GeneralBalanceIdPresenter_C::checkCurrentValueValid() {
  const int characters = SCR_AlphaKeyboard_C::Characters(m_text);
  return characters >= kMinLength && SCR_AlphaKeyboard_C::StoredBytes(m_text) <= kMaxBytes;
}

void SCR_GeneralBalanceIdPresenter_C::saveInSnapshot() {
  auto* snapshot = G::Snapshot(m_pCurrentSnapshot, "saveInSnapshot");
  if (snapshot == nullptr) return;
  // toStdString yields UTF-8, the counterpart of fromUtf8 in initializeData. The length is not
  // tested here; that is left to the checker and to Confirm.
  snapshot->setBalanceIdName(m_text.toStdString());
}

// An invalid text is handled before the right is considered: the input blinks, Confirm goes
// inactive and the page stays. A valid text without the right returns with the display unchanged.
void SCR_GeneralBalanceIdPresenter_C::ConfirmButtonHandler() {
  if (checkCurrentValueValid()) {
    if (!G::Granted(G::MayEditGeneral(), "ConfirmButtonHandler")) return;
    SCR_AlphaKeyboardBase_C::ConfirmButtonHandler();
    Keys()->set_AlphaKeyboardContentTitleType(QML_ContentTitleType_E_Normal);
    return;
  }
  Keys()->set_alphaKeyBoardInputValidationStatus(false);
  Keys()->setAlphaInputBlinking(true);
  SCR_RegularScreenDataHandler_C::Instance()->set_saveButtonActive(false);
}

}  // namespace HMI
