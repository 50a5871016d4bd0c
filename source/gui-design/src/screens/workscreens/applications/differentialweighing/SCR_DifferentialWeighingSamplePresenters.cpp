/*
 * Drives a number entry that enlarges a running differential weighing series, and the note shown
 * once its initial weights are collected. In the entry, each key goes through the validator into
 * the text, from there into the number, and then into the save button's state; Confirm writes the
 * new total into the settings snapshot and, after the save, leaveAfterSave hands that total to the
 * balance. The note reads the configured count once in initializeData and offers "+" while the
 * series is below the maximum, which opens the entry page. Confirming the note instead sends a
 * count of 0 and returns to the work screen. Both push their texts and button states into shared
 * screen data handlers.
 */
#include "screens/workscreens/applications/differentialweighing/SCR_DifferentialWeighingSamplePresenters.h"

#include <QPointer>
#include <algorithm>
#include <cstring>

#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_ApplicationSettingSnapshot.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenRules.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/workscreens/applications/differentialweighing/"
    "SCR_DifferentialWeighingSamplePresenters.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;
using K = GUI_QMLDefinitions_C;

// The user data item holding the differential weighing settings; initializeData of the note reads
// the sample count from it.
constexpr uint16_t kSettingsItem = 61112;
// Has to match the default page number of the additional samples presenter, since the note opens
// that screen by number.
constexpr int kAddSamplesPage = 529;
// Key codes that inputBarKeyHandle compares with: 1 removes the last digit, 2 empties the entry.
constexpr int kDel = 1;
constexpr int kDelAll = 2;

SCR_KeyboardDataHandler_C* Keys() { return SCR_KeyboardDataHandler_C::Instance(); }
SCR_RegularScreenDataHandler_C* Regular() { return SCR_RegularScreenDataHandler_C::Instance(); }

}  // namespace

// ================================================================ additional samples

SCR_DifferentialWeighingAdditionalSamplesPresenter_C::SCR_DifferentialWeighingAdditionalSamplesPresenter_C(int page)
    : SCR_NumberKeyboardBase_C(page, 1) {}

SCR_DifferentialWeighingAdditionalSamplesPresenter_C::~SCR_DifferentialWeighingAdditionalSamplesPresenter_C() = default;

// With 195 samples configured the limit is 5 and the hint reads "1...5". It depends on m_upper and
// so is meaningful after setupScreen.
QString SCR_DifferentialWeighingAdditionalSamplesPresenter_C::hint() const {
  return QStringLiteral("1...") + QString::number(m_upper);
}

void SCR_DifferentialWeighingAdditionalSamplesPresenter_C::setupScreen() {
  if (m_pCurrentSnapshot == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_pCurrentSnapshot is null, function: %s", "setupScreen");
    return;
  }
  // The snapshot is held through a more general type; the sample count needs the application
  // settings one. The cast gives null for another kind of snapshot, and the set-up then stops
  // before the keyboard is touched.
  auto* snapshot = dynamic_cast<SCR_ApplicationSettingSnapshot_C*>(m_pCurrentSnapshot.get());
  if (snapshot == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "dynamic_cast result is null, function: %s", "setupScreen");
    return;
  }
  auto* keys = Keys();
  keys->set_numberKeyBoardIsActive(true);
  keys->set_numberKeyBoardIsNumberActive(true);
  keys->set_numberKeyBoardWithCapture(false);
  keys->set_numberKeyBoardWithPlusMinus(false);
  keys->set_numberKeyBoardWithDot(false);
  keys->set_numberKeyBoardInputType(0);
  keys->set_numberKeyBoardInputValidationStatus(true);
  // Number and text are two views of one entry and must start equal: 1 and "1".
  m_value = 1;
  m_text = QStringLiteral("1");
  keys->set_numberKeyBoardInputHeadValue(m_text);
  // In int: a stored count above 200 leaves no room, it does not wrap to a large one.
  m_configured = snapshot->getDifferentialWeighingSampleNumber();
  // With 180 configured, 20 may be added. With 200 or more the limit is 0 and
  // checkCurrentValueValid refuses every number, the preset 1 included.
  m_upper = std::max(0, kMaxSamples - m_configured);
  if (!m_text.isEmpty()) {
    keys->set_numberKeyBoardInputSubValue(QString());
  } else {
    keys->set_numberKeyBoardInputValidationStatus(false);
    keys->set_numberKeyBoardInputSubValue(hint());
  }
  if (!m_validator) {
    // The validator receives the limit and the text, so m_upper and m_text have to be set before
    // this point.
    m_validator = std::make_unique<SCR_NumberKeyboard_C>(QStringLiteral("1"), QString::number(m_upper), m_text, 0,
                                                         NumKeyBoardRangeType_E_Asymmetric);
  }
  // The base set-up comes last, when text, value, limit and validator are already in place.
  SCR_NumberKeyboardBase_C::setupScreen();
}

void SCR_DifferentialWeighingAdditionalSamplesPresenter_C::setTitleBar() {
  auto* keys = Keys();
  keys->set_numberKeyBoardTabNumber(0);
  keys->set_NumberKeyboardTitleBarTopIcon(GUI_ScreenManager_C::getIconImagePath(QStringLiteral("methods_header_dark")));
  keys->set_NumberKeyboardTitleBarTopBottomIcon(
      GUI_ScreenManager_C::getIconImagePath(QStringLiteral("settings_modifier_header_dark")));
}

void SCR_DifferentialWeighingAdditionalSamplesPresenter_C::setContentTitle() {
  auto* keys = Keys();
  keys->set_NumberKeyboardContentTitleType(0);
  keys->set_NumberKeyboardContentTitleMainText(tr("Additional samples"));
}

void SCR_DifferentialWeighingAdditionalSamplesPresenter_C::setActionBar() {
  if (m_pCurrentSnapshot == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_pCurrentSnapshot is null, function: %s", "setActionBar");
    return;
  }
  auto* keys = Keys();
  keys->set_NumberKeyboardActionBarTopType(2);
  keys->set_NumberKeyboardActionBarCenterType(0);
  showSaveMenu();
  // Active when this entry is valid and the other values are too. In a full series the preset 1
  // exceeds the limit 0, so the button starts inactive.
  keys->set_NumberKeyboardSaveButtonActive(checkCurrentValueValid() && m_othersValueValid);
}

// Brings the shown text and m_value in line with m_text. The key handlers call it before
// valueChanged, so that whatever reacts there finds the new number.
void SCR_DifferentialWeighingAdditionalSamplesPresenter_C::WaitSampleNumberStringChanged() {
  Keys()->set_numberKeyBoardInputHeadValue(m_text);
  if (m_text.isEmpty()) {
    // An empty entry becomes 0, which lies below the smallest valid number, so it cannot be saved.
    m_value = 0;
    return;
  }
  bool ok = false;
  const int parsed = m_text.toInt(&ok, 10);
  // This is just the range of one byte, not the range allowed for the entry. A 0 passes here and
  // is refused later by checkCurrentValueValid.
  if (!ok || parsed < 0 || parsed > 255) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "Invalid sample number value.");
    return;
  }
  m_value = parsed;
}

void SCR_DifferentialWeighingAdditionalSamplesPresenter_C::numberKeyHandle(QChar key) {
  if (!m_validator) return;
  // The validator works on a copy. When it refuses the key, m_text is unchanged and the permitted
  // range blinks instead.
  QString shown = m_text;
  if (!m_validator->AddOneCharacter(key, shown)) {
    Keys()->setNumberInputBlinking(true, hint());
    return;
  }
  m_text = shown;
  WaitSampleNumberStringChanged();
  auto* keys = Keys();
  // An accepted digit removes the range hint and the error mark that emptying the entry may have
  // left.
  keys->set_numberKeyBoardInputSubValue(QString());
  keys->set_numberKeyBoardInputValidationStatus(true);
  valueChanged();
}

void SCR_DifferentialWeighingAdditionalSamplesPresenter_C::inputBarKeyHandle(int key) {
  if (!m_validator) return;
  auto* keys = Keys();
  if (key == kDel) {
    QString shown;
    // The output argument is not used; the text is taken from the validator itself, so entry and
    // validator hold the same characters.
    m_validator->DelOneCharacterWithoutCheck(shown);
    m_text = m_validator->getCurrentValue();
    WaitSampleNumberStringChanged();
    // Deleting the last remaining digit marks the entry invalid and brings the range hint back, as
    // clearing everything does.
    keys->set_numberKeyBoardInputValidationStatus(!m_text.isEmpty());
    keys->set_numberKeyBoardInputSubValue(m_text.isEmpty() ? hint() : QString());
    valueChanged();
  } else if (key == kDelAll) {
    // The validator keeps its own text, so it has to be emptied along with m_text. Otherwise the
    // next digit would be appended to the old number.
    m_validator->DelAllCharacters();
    m_text.clear();
    WaitSampleNumberStringChanged();
    valueChanged();
    keys->set_numberKeyBoardInputValidationStatus(false);
    keys->set_numberKeyBoardInputSubValue(hint());
  }
}

// Both ends count: with a limit of 5, the numbers 1 and 5 pass while 0 and 6 fail. The text is
// tested as well as the number.
bool SCR_DifferentialWeighingAdditionalSamplesPresenter_C::checkCurrentValueValid() {
  return !m_text.isEmpty() && m_value >= 1 && m_value <= m_upper;
}

void SCR_DifferentialWeighingAdditionalSamplesPresenter_C::ConfirmButtonHandler() {
  if (m_pCurrentSnapshot == nullptr) {
    // Without a snapshot there is nothing to write, so Confirm just goes back.
    GUI_ScreenManager_C::Instance()->goToPreviousScreen();
    return;
  }
  // The own value too: the others' check alone lets an empty entry or a full series through.
  if (checkAllValuesValid() != 0 || !checkCurrentValueValid()) {
    // There are two save button flags, one in the regular screen's handler and one in the
    // keyboard's; both are cleared so that they agree.
    Regular()->set_saveButtonActive(false);
    Keys()->set_NumberKeyboardSaveButtonActive(false);
    return;
  }
  auto* snapshot = dynamic_cast<SCR_ApplicationSettingSnapshot_C*>(m_pCurrentSnapshot.get());
  if (snapshot == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "dynamic_cast result is null, function: %s",
                      "ConfirmButtonHandler");
    return;
  }
  // From the count at set-up, so a Confirm repeated after a failed save adds once.
  m_total = m_configured + m_value;
  // The narrowing keeps the number intact: a valid entry is at most 200 minus the configured
  // count, so 180 plus 20 gives 200, which fits in a byte. This holds because the validity check
  // came first.
  snapshot->setDifferentialWeighingSampleNumber(static_cast<unsigned char>(m_total));
  commitAndLeave();
}

// Takes over from ConfirmButtonHandler once the commit has succeeded, which is why its messages
// carry that function's name.
void SCR_DifferentialWeighingAdditionalSamplesPresenter_C::leaveAfterSave() {
  if (m_balanceAccess == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_balanceAccess is null, function: %s", "ConfirmButtonHandler");
    return;
  }
  // The balance receives the new total, not the increase: 5 more on 180 is sent as 185. If it
  // refuses, the page stays open and a warning is logged.
  if (!m_balanceAccess->AddSamples(static_cast<unsigned char>(m_total))) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "AddSamples(%d) refused, function: %s", m_total,
                      "ConfirmButtonHandler");
    return;
  }
  GUI_ScreenManager_C::Instance()->goToWorkScreen();
}

void SCR_DifferentialWeighingAdditionalSamplesPresenter_C::CancelButtonHandler() {
  SCR_MessagePresenter_C::Instance()->showConfirmDiscardMessageScreen(1, false);
}

// Home is treated like Cancel, so leaving this way also goes through the question about discarding
// the entry.
void SCR_DifferentialWeighingAdditionalSamplesPresenter_C::handleHomeKey() { CancelButtonHandler(); }

// ================================================================ initial weights completed

SCR_DifferentialWeighingInitialWeightCompletePresenter_C::SCR_DifferentialWeighingInitialWeightCompletePresenter_C(
    int page)
    : SCR_RegularBasePresenter_C(page) {}

void SCR_DifferentialWeighingInitialWeightCompletePresenter_C::initializeData() {
  SCR_RegularBasePresenter_C::initializeData();
  if (m_settingAccess == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_settingAccess is null, function: %s", "initializeData");
    return;
  }
  auto record = std::make_unique<BalanceBusiness::BALTypes>();
  // Zeroed before the read so that a failed read yields a count of 0 instead of whatever the
  // memory held.
  std::memset(record->bytes, 0, sizeof record->bytes);
  (void)m_settingAccess->GetUserSettingData(kSettingsItem, *record);  // unreadable: no sample, "+" offered
  // Just the count is kept. The record itself is released at the end of the function, so the count
  // stays that of the moment the page was initialised.
  m_samples = SCR_RecordView<BalanceBusiness::APP_DifferentialWeighingData_ST>(*record).sampleNumber;
}

void SCR_DifferentialWeighingInitialWeightCompletePresenter_C::setupScreen() {
  setTabIndex();
  setContentTitle();
  setTitleBar();
  setActionBar();
}

void SCR_DifferentialWeighingInitialWeightCompletePresenter_C::setContentTitle() {
  set_ContentTitleType(0);
  set_ContentTitleMainText(tr("Initial weighings completed"));
  // The handler is given the members, so the two property setters above have to run first.
  Regular()->setContentTitleType(m_ContentTitleType);
  Regular()->setContentTitleMainText(m_ContentTitleMainText);
}

void SCR_DifferentialWeighingInitialWeightCompletePresenter_C::setTitleBar() {
  set_TitleBarTopIcon(GUI_ScreenManager_C::getIconImagePath(QStringLiteral("message_information_header_dark")));
  auto* regular = Regular();
  regular->set_tabItemNumber(0);
  regular->set_titleBarTopIcon(m_TitleBarTopIcon);
  regular->set_titleBarTopBottomIcon(GUI_ScreenManager_C::getIconImagePath(QString()));
}

void SCR_DifferentialWeighingInitialWeightCompletePresenter_C::setActionBar() {
  auto* regular = Regular();
  regular->SetActionBarTopTypeChanged(K::QML_ActionBarTop_E_NoneIconTop);
  // The same test decides the button here, the sentence in createGenericContentItems and the key
  // in handleKeyEvent. At 199 samples "+" is offered, at 200 it is not.
  if (mayAdd()) {
    regular->set_ActionBarOneCenterIconSource(
        GUI_ScreenManager_C::getIconImagePath(QStringLiteral("plus_action_center_1")));
    regular->set_ActionBarOneCenterIconState(K::State_AE);
    regular->SetActionBarCenterTypeChanged(K::QML_ActionBarCenter_E_OneIconCenter);
  } else {
    regular->SetActionBarCenterTypeChanged(K::QML_ActionBarCenter_E_NoneIconCenter);
  }
  regular->SetActionBarBottomColorChanged(K::QML_ActionBarBottomColor_E_GreenButton);
  regular->SetActionBarBottomTypeChanged(K::QML_ActionBarBottom_E_GreenOk);
  regular->set_saveButtonActive(true);
}

void SCR_DifferentialWeighingInitialWeightCompletePresenter_C::createGenericContentItems(QObject* container) {
  if (container == nullptr) return;
  m_container = container;
  // Old items are removed first, so building the content again does not show the text twice.
  removeAllItems(container);
  const QString gap = QStringLiteral("<br/><br/>");
  QString text = tr("All initial weights values have been collected.") + gap + tr("Proceed with the final weighings.");
  if (mayAdd()) text += gap + tr("If needed, tap \" + \" to add additional samples.");
  createPureTitleTextItem(container, text);
}

void SCR_DifferentialWeighingInitialWeightCompletePresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  if (key == K::QML_KeyEvent_E_ActionBarCenter1) {
    // The "+" is not offered to a full series.
    if (mayAdd()) GUI_ScreenManager_C::Instance()->showScreen(kAddSamplesPage, false);
    // The key counts as handled even when the series is full, so the base does not see it.
    return;
  }
  SCR_RegularBasePresenter_C::handleKeyEvent(key);
}

void SCR_DifferentialWeighingInitialWeightCompletePresenter_C::ConfirmButtonHandler() {
  if (m_balanceAccess == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_balanceAccess is null, function: %s", "ConfirmButtonHandler");
    return;
  }
  // 0 lets the application go on with the final weighings; it adds nothing.
  (void)m_balanceAccess->AddSamples(0);
  // The work screen is shown whatever AddSamples returned.
  GUI_ScreenManager_C::Instance()->goToWorkScreen();
}

// Makes one property setter per use. Each name needs a member m_name and a signal nameChanged. An
// equal value returns early, so the signal is sent on a real change and a QML binding that writes
// the value back does not go round in circles.
#define SCR_INITIAL_COMPLETE_SETTER(type, name)                                           \
  void SCR_DifferentialWeighingInitialWeightCompletePresenter_C::set_##name(type value) { \
    if (m_##name == value) return;                                                        \
    m_##name = value;                                                                     \
    emit name##Changed();                                                                 \
  }
SCR_INITIAL_COMPLETE_SETTER(int, ContentTitleType)
SCR_INITIAL_COMPLETE_SETTER(const QString&, ContentTitleMainText)
SCR_INITIAL_COMPLETE_SETTER(const QString&, TitleBarTopIcon)
SCR_INITIAL_COMPLETE_SETTER(const QString&, TitleBarTopBottomIcon)
#undef SCR_INITIAL_COMPLETE_SETTER

}  // namespace HMI
