/*
 * Takes a sample number from the number keyboard and opens the search with it. initializeData
 * reads the largest number allowed, setupScreen then restores the text and builds the validator
 * with that range, and the key handlers edit through the validator and copy its text to m_text.
 * WaitSampleNumberStringChanged shows the text and derives m_sampleNumber from it, while
 * checkCurrentValueValid judges the text itself for the search button and for confirm. The order
 * matters, as the validator takes its range and start text when it is made.
 */
#include "screens/resultscreens/applicationsresultscreens/SCR_DifferentialWeighingSearchSampleNumberPresenter.h"

#include <cstddef>
#include <memory>

#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_DifferentialWeighingRows.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/resultscreens/applicationsresultscreens/"
    "SCR_DifferentialWeighingSearchSampleNumberPresenter_C";
using Utilities::SYS_DEBUG_Message;

constexpr uint16_t kDifferentialSettings = 61112;
constexpr int kDelete = 1;
constexpr int kClear = 2;

SCR_KeyboardDataHandler_C* Keys() { return SCR_KeyboardDataHandler_C::Instance(); }
SCR_ContextualSettingDataHandler_C* Context() { return SCR_ContextualSettingDataHandler_C::Instance(); }

}  // namespace

SCR_DifferentialWeighingSearchSampleNumberPresenter_C::SCR_DifferentialWeighingSearchSampleNumberPresenter_C(int page)
    : SCR_NumberKeyboardBase_C(page) {}

SCR_DifferentialWeighingSearchSampleNumberPresenter_C::~SCR_DifferentialWeighingSearchSampleNumberPresenter_C() =
    default;

// With a largest number of 25 this reads "1...25".
QString SCR_DifferentialWeighingSearchSampleNumberPresenter_C::hint() const {
  return QStringLiteral("1...") + QString::number(m_largest);
}

void SCR_DifferentialWeighingSearchSampleNumberPresenter_C::initializeData() {
  SCR_NumberKeyboardBase_C::initializeData();
  if (!settingAccessReady("initializeData")) return;
  auto parameters = std::make_unique<BalanceBusiness::BALTypes>();
  (void)m_settingAccess->GetUserSettingData(kDifferentialSettings, *parameters);  // unread: no sample
  // The value is picked from the raw bytes at the offset of the field, so the structure must match
  // the stored layout of this setting. If it is 0, no number passes checkCurrentValueValid.
  m_largest = parameters->bytes[offsetof(BalanceBusiness::APP_DifferentialWeighingData_ST, sampleNumber)];
}

// Text that is not one to nine digits is logged and leaves m_sampleNumber at its former value.
void SCR_DifferentialWeighingSearchSampleNumberPresenter_C::parse() {
  // Nine digits are at most 999999999, which fits a 32-bit int; ten digits could overflow it.
  bool digits = !m_text.isEmpty() && m_text.size() <= 9;
  for (const QChar c : m_text) digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
  if (!digits) {
    SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "Invalid sample number value.");
    return;
  }
  m_sampleNumber = m_text.toInt();
}

void SCR_DifferentialWeighingSearchSampleNumberPresenter_C::setupScreen() {
  auto* keys = Keys();
  keys->set_numberKeyBoardIsActive(true);
  keys->set_numberKeyBoardIsNumberActive(true);
  keys->set_numberKeyBoardWithCapture(false);
  keys->set_numberKeyBoardWithPlusMinus(false);
  keys->set_numberKeyBoardWithDot(false);
  keys->set_numberKeyBoardInputType(0);
  keys->set_numberKeyBoardInputValidationStatus(true);
  m_text = Context()->resultSampleSearchValue();
  // An empty text is the normal start and is kept from parse, which would log a warning for it.
  if (!m_text.isEmpty()) parse();
  keys->set_numberKeyBoardInputHeadValue(m_text);
  // Without a text the input counts as not valid and the allowed range is shown in place of an
  // error.
  if (m_text.isEmpty()) {
    keys->set_numberKeyBoardInputValidationStatus(false);
    keys->set_numberKeyBoardInputSubValue(hint());
  } else {
    keys->set_numberKeyBoardInputSubValue(QString());
  }
  // m_largest and m_text must be set by now, since both are passed to the constructor. An existing
  // validator is kept.
  if (!m_validator)
    m_validator = std::make_unique<SCR_NumberKeyboard_C>(QStringLiteral("1"), QString::number(m_largest), m_text, 0,
                                                         NumKeyBoardRangeType_E_Asymmetric);
  SCR_NumberKeyboardBase_C::setupScreen();
  keys->setupScreen();
}

void SCR_DifferentialWeighingSearchSampleNumberPresenter_C::setTitleBar() {
  auto* keys = Keys();
  keys->set_numberKeyBoardTabNumber(0);
  keys->set_NumberKeyboardTitleBarTopIcon(GUI_ScreenManager_C::getIconImagePath(QStringLiteral("search_header_dark")));
  keys->set_NumberKeyboardTitleBarTopBottomIcon(GUI_ScreenManager_C::getIconImagePath(QString()));
}

void SCR_DifferentialWeighingSearchSampleNumberPresenter_C::setContentTitle() {
  Keys()->set_NumberKeyboardContentTitleType(QML_ContentTitleType_E_Normal);
  Keys()->set_NumberKeyboardContentTitleMainText(tr("Search in sample number"));
}

void SCR_DifferentialWeighingSearchSampleNumberPresenter_C::setActionBar() {
  auto* keys = Keys();
  keys->set_NumberKeyboardActionBarTopType(QML_ActionBarTop_E_BlueXButton);
  keys->set_NumberKeyboardActionBarCenterType(QML_ActionBarCenter_E_NoneIconCenter);
  keys->set_NumberKeyboardActionBarBottomColor(QML_ActionBarBottomColor_E_GreenButton);
  keys->set_NumberKeyboardActionBarBottomType(QML_ActionBarBottom_E_GreenSearch);
  // The search button depends on the text at the time of the call, so it is inactive while the
  // field is empty.
  keys->set_NumberKeyboardSaveButtonActive(checkCurrentValueValid());
}

// Reads m_text, so callers must store the new text first. An empty text means number 0, which lies
// below the allowed range.
void SCR_DifferentialWeighingSearchSampleNumberPresenter_C::WaitSampleNumberStringChanged() {
  Keys()->set_numberKeyBoardInputHeadValue(m_text);
  if (m_text.isEmpty()) {
    m_sampleNumber = 0;
    return;
  }
  parse();
}

void SCR_DifferentialWeighingSearchSampleNumberPresenter_C::numberKeyHandle(QChar key) {
  if (!m_validator) return;
  QString shown;
  // A refused key changes neither m_text nor the number; the range blinks as the answer and
  // valueChanged is not called.
  if (!m_validator->AddOneCharacter(key, shown)) {
    Keys()->setNumberInputBlinking(true, hint());
    return;
  }
  m_text = shown;
  WaitSampleNumberStringChanged();
  Keys()->set_numberKeyBoardInputSubValue(QString());
  Keys()->set_numberKeyBoardInputValidationStatus(true);
  valueChanged();
}

void SCR_DifferentialWeighingSearchSampleNumberPresenter_C::inputBarKeyHandle(int type) {
  if (!m_validator) return;
  auto* keys = Keys();
  if (type == kDelete) {
    QString shown;
    m_validator->DelOneCharacterWithoutCheck(shown);
    // The text is taken from the validator itself, so shown is not needed after the deletion.
    m_text = m_validator->getCurrentValue();
    WaitSampleNumberStringChanged();
    // Deleting the last digit brings the range hint back, as after a clear.
    if (m_text.isEmpty()) {
      keys->set_numberKeyBoardInputSubValue(hint());
    } else {
      keys->set_numberKeyBoardInputValidationStatus(true);
      keys->set_numberKeyBoardInputSubValue(QString());
    }
    valueChanged();
  } else if (type == kClear) {
    // Validator and m_text are emptied together, so the next digit starts a new number.
    m_validator->DelAllCharacters();
    m_text.clear();
    WaitSampleNumberStringChanged();
    valueChanged();
    keys->set_numberKeyBoardInputSubValue(hint());
  }
}

// With a largest number of 25, "1", "25" and "007" pass, while "0", "26" and an empty text fail.
// The length is tested before toInt, so the conversion cannot overflow.
bool SCR_DifferentialWeighingSearchSampleNumberPresenter_C::checkCurrentValueValid() {
  if (m_text.isEmpty()) return false;
  bool digits = m_text.size() <= 9;
  for (const QChar c : m_text) digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
  // The whole text must be the number checked: "300" is 300, never its low byte.
  return digits && m_text.toInt() >= 1 && m_text.toInt() <= m_largest;
}

// Stores the text as typed, without the range check; setupScreen reads it from there.
void SCR_DifferentialWeighingSearchSampleNumberPresenter_C::saveInSnapshot() {
  Context()->set_resultSampleSearchValue(m_text);
}

void SCR_DifferentialWeighingSearchSampleNumberPresenter_C::ConfirmButtonHandler() {
  // Checked here as well, so a confirm with an empty or out-of-range text does nothing, whatever
  // state the button has.
  if (!checkCurrentValueValid()) return;
  DifferentialRows::OpenSearchResult(m_text);
}

void SCR_DifferentialWeighingSearchSampleNumberPresenter_C::CancelButtonHandler() { DifferentialRows::LeaveSearch(); }

}  // namespace HMI
