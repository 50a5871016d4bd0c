/*
 * Drives the on-screen keyboard for editing one identification of the next sample, with one base
 * class doing the work and a constant row per page setting the differences. initializeData reads
 * the identification record and the pending text; setupScreen then shows that text, so it has to
 * run second. Each key goes through the shared key functions, which change m_text, and afterKey
 * copies the result to m_edited. Confirm checks m_edited for a duplicate, puts it into the record
 * and commits the whole record. The pending text lives outside the presenter, which lets it
 * outlast a visit to the full-text page.
 */
#include "screens/resultscreens/applicationsresultscreens/SCR_ResultIdEditorPresenters.h"

#include <QCoreApplication>

#include "balanceinterface/UI_BalanceAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_ResultSeriesView.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/resultscreens/applicationsresultscreens/SCR_ResultIdEditorPresenters.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using namespace ResultIds;
using Q = GUI_QMLDefinitions_C;

constexpr int kFullTextPage = 454;

// The members of the family (pages 91 to 98).
constexpr SCR_ResultIdEditorKind_ST kSampleFromResults{kSample, Q::QML_ActionBarTop_E_BackButton, true, false, true};
// Differs from the row above only in the top button. Its shortcut flag is false, so Confirm,
// Cancel and Home take the same branches on both sample pages.
constexpr SCR_ResultIdEditorKind_ST kSampleShortcut{kSample, Q::QML_ActionBarTop_E_CloseBackButton, true, false, true};
// The three flags are backDiscards, shortcut and unique. All are false here: Back simply leaves
// and no uniqueness check runs.
constexpr SCR_ResultIdEditorKind_ST kTaskFromResults[3] = {
    {kTask1, Q::QML_ActionBarTop_E_BackButton, false, false, false},
    {kTask2, Q::QML_ActionBarTop_E_BackButton, false, false, false},
    {kTask3, Q::QML_ActionBarTop_E_BackButton, false, false, false},
};
// The index is the task number minus one, as the constructors at the end rely on.
constexpr SCR_ResultIdEditorKind_ST kTaskShortcut[3] = {
    {kTask1, Q::QML_ActionBarTop_E_CloseBackButton, false, true, false},
    {kTask2, Q::QML_ActionBarTop_E_CloseBackButton, false, true, false},
    {kTask3, Q::QML_ActionBarTop_E_CloseBackButton, false, true, false},
};
constexpr int kSampleShortcutPage = 95;

SCR_KeyboardDataHandler_C* Keys() { return SCR_KeyboardDataHandler_C::Instance(); }
GUI_ScreenManager_C* Screens() { return GUI_ScreenManager_C::Instance(); }

// Writes the type only when it differs, so repeated calls leave a title that is already right
// untouched.
void SetContentTitleType(int type) {
  if (Keys()->AlphaKeyboardContentTitleType() != type) Keys()->set_AlphaKeyboardContentTitleType(type);
}

}  // namespace

SCR_ResultIdEditorPresenter_C::SCR_ResultIdEditorPresenter_C(int page, const SCR_ResultIdEditorKind_ST& kind)
    : SCR_AlphaKeyboardBase_C(page, 1, SettingsType_E_None), m_kind(kind) {}

SCR_ResultIdEditorPresenter_C::~SCR_ResultIdEditorPresenter_C() = default;

QString SCR_ResultIdEditorPresenter_C::temporaryValue() const { return PendingValue(m_kind.entry); }

void SCR_ResultIdEditorPresenter_C::setTemporaryValue(const QString& value) const {
  SetPendingValue(m_kind.entry, value);
}

// The configured label, translated in the presenter's context where a translation has it.
QString SCR_ResultIdEditorPresenter_C::label() const {
  // The named byte array keeps the UTF-8 bytes alive while translate reads them through a plain
  // pointer. The context is the class name of the actual page, not of this base, so each member
  // can have its own translation; without one the label comes back unchanged.
  const QByteArray text = Text(m_ids.entries[m_kind.entry].label).toUtf8();
  return QCoreApplication::translate(metaObject()->className(), text.constData());
}

// ---------------------------------------------------------------- opening and display

void SCR_ResultIdEditorPresenter_C::initializeData() {
  SCR_AlphaKeyboardBase_C::initializeData();
  // Without access the record and both texts keep what they held before.
  if (!balanceAccessReady("initializeData")) return;
  (void)m_balanceAccess->getNextSampleIdInfo(m_ids);  // without an application the record stays empty
  // Also after the full text: the text typed so far is the new initial text.
  m_initial = temporaryValue();
  // m_changed is left alone here, so a text typed before a visit to the full-text page still shows
  // the Confirm button afterwards.
  m_edited = m_initial;
}

void SCR_ResultIdEditorPresenter_C::setTitleBar() {
  Keys()->set_AlphaKeyboardTitleBarTopIcon(
      GUI_ScreenManager_C::getIconImagePath(QStringLiteral("generic_ID_header_dark")));
  Keys()->set_AlphaKeyboardTitleBarTopBottomIcon(GUI_ScreenManager_C::getIconImagePath(QString()));
}

void SCR_ResultIdEditorPresenter_C::setContentTitle() {
  // m_duplicate is set only by a refused Confirm, so the title with the warning control cannot
  // appear before one.
  if (m_kind.unique && m_duplicate) {
    SetContentTitleType(QML_ContentTitleType_E_WithOneControl);
    auto* data = SCR_RegularScreenDataHandler_C::Instance();
    if (data->contentTitleControl1Type() != QML_ContentTitleControlType_E_ValueWarning)
      data->setContentTitleControl1Type(QML_ContentTitleControlType_E_ValueWarning);
  } else {
    SetContentTitleType(QML_ContentTitleType_E_Normal);
  }
  Keys()->set_AlphaKeyboardContentTitleMainText(label());
}

// The look follows m_changed, not a text comparison: typing a character and deleting it again
// still leaves the blue X and Confirm. The bottom type goes through 0 first, so its setter is
// given a different value even when the final type repeats.
void SCR_ResultIdEditorPresenter_C::setActionBar() {
  auto* keys = Keys();
  keys->set_AlphaKeyboardActionBarTopType(m_changed ? static_cast<int>(QML_ActionBarTop_E_BlueXButton)
                                                    : m_kind.unchangedTop);
  keys->set_AlphaKeyboardActionBarCenterType(QML_ActionBarCenter_E_NoneIconCenter);
  keys->set_AlphaKeyboardActionBarBottomType(0);
  keys->set_AlphaKeyboardActionBarBottomColor(QML_ActionBarBottomColor_E_GreenButton);
  keys->set_AlphaKeyboardActionBarBottomType(m_changed ? QML_ActionBarBottom_E_GreenConfirm
                                                       : QML_ActionBarBottom_E_GreenOk);
  // Save stays off until m_duplicate is cleared by an accepted character or a deletion. Task
  // editors have unique false, so theirs is always active here.
  keys->set_AlphaKeyboardSaveButtonActive(!(m_kind.unique && m_duplicate));
}

void SCR_ResultIdEditorPresenter_C::setupScreen() {
  auto* keys = Keys();
  setTitleBar();
  setContentTitle();
  setActionBar();
  // Typing restarts from the text that initializeData fetched.
  m_text = m_initial;
  keys->set_alphaKeyBoardContentOnOff(true);
  keys->set_alphaKeyBoardTabNumber(0);
  // Created once and kept for later openings. Its own stored value may be stale, which does no
  // harm because the key functions load m_text into it before every key.
  if (!m_validator) m_validator = std::make_unique<SCR_IdentificationKeyboard_C>(m_text);
  keys->set_alphaKeyboardInputHeadValue(m_text);
  keys->set_alphaKeyBoardInputSubValue(QString());
  keys->set_alphaKeyBoardInputValidationStatus(true);
  keys->set_alphaKeyBoardSelectionDisplay(false);
  keys->set_alphaKeyBoardValueChanaged(m_changed);
  keys->set_alphaKeyBoardInputButtonValue(QString());
  keys->set_alphaKeyBoardInputType(0);
  keys->setupScreen();
  if (!m_kind.unique) return;
  // The sub value was emptied above, so a duplicate that is still pending needs its hint and
  // blinking put back when the page is set up again.
  if (m_duplicate) {
    keys->set_alphaKeyBoardInputSubValue(tr("0...200 characters - Unique value"));
    keys->setAlphaInputBlinking(true);
  } else {
    keys->setAlphaInputBlinking(false);
  }
}

// ---------------------------------------------------------------- typing

void SCR_ResultIdEditorPresenter_C::alphaKeyHandle(QChar key) {
  // The validator exists only after the first setupScreen; a key arriving earlier is logged and
  // dropped.
  if (!m_validator) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_alphaKeyboard is null, function: %s", "alphaKeyHandle");
    return;
  }
  // Has to come before afterKey, which copies m_text and redraws the action bar from m_duplicate,
  // and both are updated here.
  ResultIds::TypeKey(*m_validator, m_text, key, tr("0...200 characters"), m_duplicate);
  afterKey();
}

void SCR_ResultIdEditorPresenter_C::inputBarKeyHandle(int key) {
  if (!m_validator) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_alphaKeyboard is null, function: %s", "inputBarKeyHandle");
    return;
  }
  ResultIds::InputBarKey(*m_validator, m_text, key, m_duplicate);
  afterKey();
}

// Any key, the toggle too, counts as a change.
void SCR_ResultIdEditorPresenter_C::afterKey() {
  // Confirm, the duplicate check and the full-text page all read m_edited, so it must follow
  // m_text after each key.
  m_edited = m_text;
  m_changed = true;
  setActionBar();
  if (m_kind.unique && Keys()->AlphaKeyboardContentTitleType() == QML_ContentTitleType_E_WithOneControl)
    SetContentTitleType(QML_ContentTitleType_E_Normal);
}

// ---------------------------------------------------------------- keys

void SCR_ResultIdEditorPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  if (key == QML_KeyEvent_E_InputControlMore) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
    // Stored before the page changes, because initializeData reads the pending value when the
    // editor is opened again.
    setTemporaryValue(m_edited);
    auto* keys = Keys();
    keys->set_inputControlMoreScreenCenterTitleStr(label());
    keys->set_inputControlMoreString(m_edited);
    Screens()->showScreen(kFullTextPage, false);
    return;
  }
  // For a task editor the condition fails and the event goes on to the base class.
  if (key == QML_KeyEvent_E_WarningMessage && m_kind.unique) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
    SCR_MessagePresenter_C::Instance()->showIDvalueAlreadyExistWarningScreen(m_duplicateText);
    return;
  }
  SCR_AlphaKeyboardBase_C::handleKeyEvent(key);  // logs the key itself
}

bool SCR_ResultIdEditorPresenter_C::isSampleIDAlreadyExists() {
  if (!m_kind.unique) return false;
  // On a match the stored ID is copied into m_duplicateText for the warning screen; without one
  // the old text there stays.
  return IsUsedSampleId(m_balanceAccess, ResultSeries::CurrentApplication(), m_edited, m_duplicateText);
}

void SCR_ResultIdEditorPresenter_C::ConfirmButtonHandler() {
  auto* keys = Keys();
  keys->set_alphaKeyBoardInputSubValue(QString());
  // The check comes before anything is stored, so a duplicate changes neither the pending value
  // nor the record.
  if (isSampleIDAlreadyExists()) {
    m_duplicate = true;
    keys->set_alphaKeyBoardInputSubValue(tr("0...200 characters - Unique value"));
    keys->set_alphaKeyBoardInputValidationStatus(false);
    keys->setAlphaInputBlinking(true);
    keys->set_alphaKeyBoardValueValid(false);
    keys->set_AlphaKeyboardSaveButtonActive(false);
    // Called after m_duplicate is set, since the title type is chosen from that flag.
    setContentTitle();
    return;
  }
  if (!balanceAccessReady("ConfirmButtonHandler")) return;
  // Stored ahead of the commit, so the typed text is still pending if the commit fails and the
  // page stays open.
  setTemporaryValue(m_edited);
  // A reference into m_ids, so the copy below changes the record that is committed. Example: an
  // inactive entry holds "S1" and "S2" was typed; a task shortcut writes "S2", while the other
  // editors leave "S1" in the record.
  auto& entry = m_ids.entries[m_kind.entry];
  // A normal editor leaves an inactive identification alone; a shortcut writes it.
  if (m_kind.shortcut || (entry.active != 0 && DiffersFrom(m_edited, entry.value))) CopyValue(entry.value, m_edited);
  // The whole record goes back, with the other entries as initializeData read them, even if this
  // entry did not change.
  if (!m_balanceAccess->setSampleIdShortCut(m_ids)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "setSampleIdShortCut failed, function: %s",
                      "ConfirmButtonHandler");
    SCR_MessagePresenter_C::Instance()->showSettingsNotSavedMessageScreen();
    return;
  }
  Screens()->goToPreviousScreen();
}

void SCR_ResultIdEditorPresenter_C::CancelButtonHandler() {
  // The typing leaves the temporary value at once, whatever the answer to the question.
  setTemporaryValue(Text(m_ids.entries[m_kind.entry].value));
  if (m_kind.shortcut) {
    SCR_MessagePresenter_C::Instance()->showConfirmDiscardToHomeMessageScreen();
  } else {
    SCR_MessagePresenter_C::Instance()->showConfirmDiscardMessageScreen(1, false);
  }
}

// Both sample pages leave Back to the base class. The task pages go straight back, asking nothing
// and storing nothing.
void SCR_ResultIdEditorPresenter_C::BackButtonHandler() {
  if (m_kind.backDiscards) {
    SCR_AlphaKeyboardBase_C::BackButtonHandler();
  } else {
    Screens()->goToPreviousScreen();
  }
}

void SCR_ResultIdEditorPresenter_C::handleHomeKey() {
  if (m_kind.shortcut) {
    if (m_changed) {
      SCR_MessagePresenter_C::Instance()->showConfirmDiscardToHomeMessageScreen();
    } else {
      SCR_AlphaKeyboardBase_C::handleHomeKey();
    }
    return;
  }
  // Compares texts instead of m_changed. Starting from "A1", typing 2 and deleting it gives "A1"
  // again, so Home leaves without a question here, whereas a shortcut would still ask.
  if (m_edited != m_initial) {
    SCR_MessagePresenter_C::Instance()->showConfirmDiscardToHomeMessageScreen();
  } else {
    Screens()->goToHomeScreen();
  }
}

// ---------------------------------------------------------------- the members

SCR_ResultSampleIDSettingPresenter_C::SCR_ResultSampleIDSettingPresenter_C(int page)
    : SCR_ResultIdEditorPresenter_C(page, page == kSampleShortcutPage ? kSampleShortcut : kSampleFromResults) {}

// Fits the applications whose samples come in the common sample list; the four readers below exist
// because their applications use other record types.
QStringList SCR_ResultSampleIDSettingPresenter_C::getAlreadyUsedSampleIDvalue() {
  return UsedIds(m_balanceAccess, ResultSeries::CurrentApplication());
}
QStringList SCR_ResultSampleIDSettingPresenter_C::getFormulationAlreadyUsedSampleIDvalue() {
  return FormulationUsedIds(m_balanceAccess);
}
QStringList SCR_ResultSampleIDSettingPresenter_C::getDensityAlreadyUsedSampleIDvalue() {
  return DensityUsedIds(m_balanceAccess);
}
QStringList SCR_ResultSampleIDSettingPresenter_C::getBackWeighingAlreadyUsedSampleIDvalue() {
  return BackWeighingUsedIds(m_balanceAccess);
}
QStringList SCR_ResultSampleIDSettingPresenter_C::getDifferentialWeighingAlreadyUsedSampleIDvalue() {
  return DifferentialWeighingUsedIds(m_balanceAccess);
}

// The page number goes only to the base class; the row alone decides which task ID is edited, so
// page and row have to be kept in step by hand.
SCR_ResultTaskID1SettingPresenter_C::SCR_ResultTaskID1SettingPresenter_C(int page)
    : SCR_ResultIdEditorPresenter_C(page, kTaskFromResults[0]) {}
SCR_ResultTaskID2SettingPresenter_C::SCR_ResultTaskID2SettingPresenter_C(int page)
    : SCR_ResultIdEditorPresenter_C(page, kTaskFromResults[1]) {}
SCR_ResultTaskID3SettingPresenter_C::SCR_ResultTaskID3SettingPresenter_C(int page)
    : SCR_ResultIdEditorPresenter_C(page, kTaskFromResults[2]) {}
SCR_ResultTaskID1SettingShortcutPresenter_C::SCR_ResultTaskID1SettingShortcutPresenter_C(int page)
    : SCR_ResultIdEditorPresenter_C(page, kTaskShortcut[0]) {}
SCR_ResultTaskID2SettingShortcutPresenter_C::SCR_ResultTaskID2SettingShortcutPresenter_C(int page)
    : SCR_ResultIdEditorPresenter_C(page, kTaskShortcut[1]) {}
SCR_ResultTaskID3SettingShortcutPresenter_C::SCR_ResultTaskID3SettingShortcutPresenter_C(int page)
    : SCR_ResultIdEditorPresenter_C(page, kTaskShortcut[2]) {}

}  // namespace HMI
