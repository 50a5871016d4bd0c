/*
 * Lets the user type a search text on the letter keyboard and opens the search with it. The text
 * lives twice, in m_text and in the keyboard object that edits it, and each key handler brings the
 * two back in line before it publishes the text to the shared keyboard data. setupScreen creates
 * the keyboard object and loads the shared search value, so it must run before keys arrive; until
 * then the key handlers log a failure and return.
 */
#include "screens/resultscreens/applicationsresultscreens/SCR_DifferentialWeighingSearchSampleIDPresenter.h"

#include "managers/GUI_ScreenManager.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_DifferentialWeighingRows.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/resultscreens/applicationsresultscreens/"
    "SCR_DifferentialWeighingSearchSampleIDPresenter_C";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;

constexpr int kDelete = 1;
constexpr int kClear = 2;
constexpr int kFullTextPage = 454;
// Four UTF-8 bytes a unit at most: the unit count is what limits the text.
constexpr uint16_t kValidatorBytes = 4 * SCR_DifferentialWeighingSearchSampleIDPresenter_C::kMaxUnits;

SCR_KeyboardDataHandler_C* Keys() { return SCR_KeyboardDataHandler_C::Instance(); }
SCR_ContextualSettingDataHandler_C* Context() { return SCR_ContextualSettingDataHandler_C::Instance(); }
GUI_ScreenManager_C* Screens() { return GUI_ScreenManager_C::Instance(); }

}  // namespace

SCR_DifferentialWeighingSearchSampleIDPresenter_C::SCR_DifferentialWeighingSearchSampleIDPresenter_C(int page)
    : SCR_AlphaKeyboardBase_C(page, 0, SettingsType_E_None) {}

SCR_DifferentialWeighingSearchSampleIDPresenter_C::~SCR_DifferentialWeighingSearchSampleIDPresenter_C() = default;

void SCR_DifferentialWeighingSearchSampleIDPresenter_C::setupScreen() {
  SCR_AlphaKeyboardBase_C::setupScreen();
  auto* keys = Keys();
  keys->set_alphaKeyBoardContentOnOff(true);
  keys->set_alphaKeyBoardTabNumber(0);
  // The shared value can be set from elsewhere, so it is cut to the limit that alphaKeyHandle
  // keeps for typed text.
  m_text = Context()->resultSampleSearchValue().left(kMaxUnits);
  // Created once and kept for later visits; the current text is therefore loaded separately on the
  // next line each time.
  if (!m_alphaKeyboard) m_alphaKeyboard = std::make_unique<SCR_AlphaKeyboard_C>(0, kValidatorBytes);
  m_alphaKeyboard->setCurrentValue(m_text);
  keys->set_alphaKeyboardInputHeadValue(m_text);
  keys->set_alphaKeyBoardInputSubValue(QString());
  keys->set_alphaKeyBoardInputValidationStatus(true);
  keys->set_alphaKeyBoardSelectionDisplay(false);
  keys->set_alphaKeyBoardValueChanaged(false);
  keys->set_alphaKeyBoardInputType(0);
  keys->set_alphaKeyBoardGreenNext(false);
  keys->setupScreen();
}

void SCR_DifferentialWeighingSearchSampleIDPresenter_C::setTitleBar() {
  Keys()->set_AlphaKeyboardTitleBarTopIcon(GUI_ScreenManager_C::getIconImagePath(QStringLiteral("search_header_dark")));
  Keys()->set_AlphaKeyboardTitleBarTopBottomIcon(GUI_ScreenManager_C::getIconImagePath(QString()));
}

void SCR_DifferentialWeighingSearchSampleIDPresenter_C::setContentTitle() {
  Keys()->set_AlphaKeyboardContentTitleType(QML_ContentTitleType_E_Normal);
  Keys()->set_AlphaKeyboardContentTitleMainText(tr("Search in sample ID or number"));
}

void SCR_DifferentialWeighingSearchSampleIDPresenter_C::setActionBar() {
  auto* keys = Keys();
  keys->set_AlphaKeyboardActionBarTopType(QML_ActionBarTop_E_BlueXButton);
  keys->set_AlphaKeyboardActionBarCenterType(QML_ActionBarCenter_E_NoneIconCenter);
  keys->set_AlphaKeyboardActionBarBottomColor(QML_ActionBarBottomColor_E_GreenButton);
  keys->set_AlphaKeyboardActionBarBottomType(QML_ActionBarBottom_E_GreenSearch);
  keys->set_AlphaKeyboardSaveButtonActive(true);
}

// A refused key leaves m_text as it was and returns before valueChanged, so only the hint and the
// blinking show it.
void SCR_DifferentialWeighingSearchSampleIDPresenter_C::alphaKeyHandle(QChar key) {
  auto* keys = Keys();
  keys->set_AlphaKeyboardContentTitleType(QML_ContentTitleType_E_Normal);
  if (!m_alphaKeyboard) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_alphaKeyboard is null, function: %s", "alphaKeyHandle");
    return;
  }
  QString shown;
  // The length is tested first, so at the limit the keyboard object never sees the key and stays
  // equal to m_text. With 199 units one more is taken, with 200 the next is refused.
  if (m_text.size() >= kMaxUnits || !m_alphaKeyboard->AddOneCharacter(key, shown)) {
    keys->set_alphaKeyBoardInputValidationStatus(false);
    keys->set_alphaKeyBoardInputSubValue(tr("0...200 characters"));
    keys->setAlphaInputBlinking(true);
    return;
  }
  m_text = shown;
  keys->set_alphaKeyBoardInputValidationStatus(true);
  keys->set_alphaKeyboardInputHeadValue(m_text);
  keys->set_alphaKeyBoardInputSubValue(QString());
  valueChanged();
}

void SCR_DifferentialWeighingSearchSampleIDPresenter_C::inputBarKeyHandle(int type) {
  if (!m_alphaKeyboard) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_alphaKeyboard is null, function: %s", "inputBarKeyHandle");
    return;
  }
  auto* keys = Keys();
  if (type == kDelete) {
    keys->set_AlphaKeyboardContentTitleType(QML_ContentTitleType_E_Normal);
    keys->set_alphaKeyBoardInputValidationStatus(true);
    QString shown;
    // Deleting fails when the keyboard object has nothing to give up; the hint and the blinking
    // then answer the key.
    if (m_alphaKeyboard->DelOneCharacter(shown)) {
      keys->set_alphaKeyBoardInputSubValue(QString());
    } else {
      keys->setAlphaInputBlinking(true);
      keys->set_alphaKeyBoardInputSubValue(tr("0...200 characters"));
    }
    // Read back from the keyboard object instead of from shown, so m_text is right whether or not
    // the deletion worked.
    m_text = m_alphaKeyboard->getCurrentValue();
    keys->set_alphaKeyboardInputHeadValue(m_text);
  } else if (type == kClear) {
    keys->set_AlphaKeyboardContentTitleType(QML_ContentTitleType_E_Normal);
    // Both copies are emptied together, or the next typed key would bring the old text back.
    m_alphaKeyboard->DelAllCharacters();
    m_text.clear();
    keys->set_alphaKeyboardInputHeadValue(m_text);
    keys->setAlphaInputBlinking(false);
    keys->set_alphaKeyBoardInputSubValue(QString());
  }
  valueChanged();
}

// Every text may be searched for, the empty one included; the length is already limited while
// typing.
bool SCR_DifferentialWeighingSearchSampleIDPresenter_C::checkCurrentValueValid() { return true; }

// setupScreen reads this same value, which is how the text is there again when the page is set up
// anew.
void SCR_DifferentialWeighingSearchSampleIDPresenter_C::saveInSnapshot() {
  Context()->set_resultSampleSearchValue(m_text);
}

// The text goes along as an argument, exactly as it stands in m_text.
void SCR_DifferentialWeighingSearchSampleIDPresenter_C::ConfirmButtonHandler() {
  DifferentialRows::OpenSearchResult(m_text);
}

void SCR_DifferentialWeighingSearchSampleIDPresenter_C::CancelButtonHandler() { DifferentialRows::LeaveSearch(); }

void SCR_DifferentialWeighingSearchSampleIDPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  switch (key) {
    case QML_KeyEvent_E_Home:
      return;  // the search is left by its own buttons
    // The full text page gets its heading and text through the shared keyboard data, so both are
    // set before it is shown.
    case QML_KeyEvent_E_InputControlMore:
      Keys()->set_inputControlMoreScreenCenterTitleStr(tr("Search in sample ID or number"));
      Keys()->set_inputControlMoreString(m_text);
      Screens()->showScreen(kFullTextPage, false);
      return;
    case QML_KeyEvent_E_Regular_Cancel:
      CancelButtonHandler();
      return;
    case QML_KeyEvent_E_Regular_Confirm:
      ConfirmButtonHandler();
      return;
    // Keys not treated above go to the base class; cancel and confirm are caught before it and
    // call this class's handlers directly.
    default:
      SCR_AlphaKeyboardBase_C::handleKeyEvent(key);
      return;
  }
}

}  // namespace HMI
