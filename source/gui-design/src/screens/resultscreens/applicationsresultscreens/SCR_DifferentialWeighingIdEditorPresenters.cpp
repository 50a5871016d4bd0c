/*
 * Edits one identification of a stored sample with the alphabetic keyboard and writes the sample's
 * whole identification set back on Confirm. initializeData copies the sample's identifications,
 * number and text into members; typing changes only the text, and ConfirmButtonHandler merges it
 * into the copy and stores it. The derived classes choose the entry, and the sample ID editor adds
 * a test against the IDs already used. A sample number of 0 marks that nothing was loaded, and
 * m_duplicate drives the warning in the title, the input line and the save button.
 */
#include "screens/resultscreens/applicationsresultscreens/SCR_DifferentialWeighingIdEditorPresenters.h"

#include <QCoreApplication>
#include <cstring>

#include "balance/applications/APP_StateData.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_Models.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_DifferentialWeighingRows.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/resultscreens/applicationsresultscreens/"
    "SCR_DifferentialWeighingIdEditorPresenters.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using namespace BalanceBusiness;
using namespace ResultIds;
using Sample = ADP_DifferentialWeighingSample_ST;

constexpr int kFullTextPage = 454;
constexpr int kAllSamples = 0;  // the search page over every sample of the series

SCR_KeyboardDataHandler_C* Keys() { return SCR_KeyboardDataHandler_C::Instance(); }
SCR_ContextualSettingDataHandler_C* Context() { return SCR_ContextualSettingDataHandler_C::Instance(); }
GUI_ScreenManager_C* Screens() { return GUI_ScreenManager_C::Instance(); }

void SetContentTitleType(int type) {
  if (Keys()->AlphaKeyboardContentTitleType() != type) Keys()->set_AlphaKeyboardContentTitleType(type);
}

}  // namespace

// The entry is fixed for the presenter's lifetime. It indexes the identification arrays without a
// range check, so it must be one of the ResultIds constants.
SCR_DifferentialWeighingIdEditorPresenter_C::SCR_DifferentialWeighingIdEditorPresenter_C(int page, int entry)
    : SCR_AlphaKeyboardBase_C(page, 1, SettingsType_E_None), m_entry(entry) {}

SCR_DifferentialWeighingIdEditorPresenter_C::~SCR_DifferentialWeighingIdEditorPresenter_C() = default;

// Reads the current identification settings, so initializeData must fetch them before the search
// passes this on.
bool SCR_DifferentialWeighingIdEditorPresenter_C::isSampleIDEnabled() const {
  return DifferentialRows::HasSampleTypeId(m_idsData);
}

// Hands the text to the free function SetPendingValue under this editor's entry.
// ConfirmButtonHandler calls it only when the edited sample is the one under measurement.
void SCR_DifferentialWeighingIdEditorPresenter_C::setPendingValue(const QString& value) const {
  SetPendingValue(m_entry, value);
}

// The label of the current identification settings, translated where a translation has it.
QString SCR_DifferentialWeighingIdEditorPresenter_C::label() const {
  // The translation is looked up under the run-time class name, so each derived editor uses its
  // own context; a label without a translation comes back unchanged. The byte array is a named
  // local because constData points into it and must stay valid during the call.
  const QByteArray text = Text(m_idsData.entries[m_entry].label).toUtf8();
  return QCoreApplication::translate(metaObject()->className(), text.constData());
}

// ---------------------------------------------------------------- opening

void SCR_DifferentialWeighingIdEditorPresenter_C::initializeData() {
  // The base is initialised first. If the balance access is missing, the method ends before any
  // sample is loaded and the sample number stays as it was, 0 on a new editor.
  SCR_AlphaKeyboardBase_C::initializeData();
  if (!balanceAccessReady("initializeData")) return;
  (void)m_balanceAccess->getNextSampleIdInfo(m_idsData);  // without an application: empty labels
  // Back from the full text: the text typed so far stays.
  if (!m_text.isEmpty()) return;
  // The opener must have set the origin before showing this page. Any other value loads no sample,
  // so on a new editor the number stays 0 and Confirm refuses to store.
  switch (Context()->clickIDFromWhichResultScreen()) {
    case 1:
      initializeResultData();
      return;
    case 2:
      initializeSearchedResultData();
      return;
    case 3:
      initializeIntermediateResultData();
      return;
    default:
      return;
  }
}

// Takes the complete identification set, not just the edited entry, because the store writes the
// set as a whole. The text lives apart in m_text, so leaving without Confirm has nothing to undo.
void SCR_DifferentialWeighingIdEditorPresenter_C::load(const Sample& sample) {
  m_text = Text(sample.ids.entries[m_entry].value);
  m_sampleIds = sample.ids;
  m_sampleNumber = sample.number;
}

void SCR_DifferentialWeighingIdEditorPresenter_C::initializeResultData() {
  // Cleared before the first check, so every early return below leaves the editor in the state
  // without a sample.
  m_sampleNumber = 0;
  if (!balanceAccessReady("initializeResultData")) return;
  BALApplicationResult result{};
  (void)m_balanceAccess->GetApplicationResult(result, APP_TYPE_DIFFERENTIAL_WEIGHING);  // else empty
  const int position = Context()->resultDetailsCurrentIndex();
  // The position is a zero-based index, while sample numbers count from 1. With 2 samples,
  // positions 0 and 1 load and position 2 returns with the number still 0.
  if (position < 0 || position >= result.sampleCount) return;
  const auto* list = static_cast<const Sample*>(result.sampleList);
  if (list == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "pResultList is null, function: %s", "initializeResultData");
    return;
  }
  // What is needed later is copied here, so the list is not used after this method.
  load(list[position]);
}

void SCR_DifferentialWeighingIdEditorPresenter_C::initializeSearchedResultData() {
  m_sampleNumber = 0;
  if (!balanceAccessReady("initializeSearchedResultData")) return;
  // Fetched before the search, which has to repeat the opener's query for the position to name the
  // same sample.
  m_searchText = Context()->resultSampleSearchValue();
  BALSearchResult found{};
  (void)m_balanceAccess->GetSearchResult(static_cast<Utilities::ADP_DifferentialWeighing_SearchPage_E>(kAllSamples),
                                         isSampleIDEnabled(), m_searchText.toStdString(), found);
  const int position = Context()->resultDetailsCurrentIndex();
  if (position < 0 || position >= static_cast<int>(found.count)) return;
  const auto* list = static_cast<const Sample*>(found.list);
  if (list == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "pResultList is null, function: %s",
                      "initializeSearchedResultData");
    return;
  }
  load(list[position]);
}

void SCR_DifferentialWeighingIdEditorPresenter_C::initializeIntermediateResultData() {
  m_sampleNumber = 0;
  if (!balanceAccessReady("initializeIntermediateResultData")) return;
  BALSingleSampleResult single{};
  (void)m_balanceAccess->GetSingleSampleResult(single);  // none running: a zeroed sample, number 0
  Sample sample{};
  // Turns the raw result bytes into a typed sample. The byte buffer must be at least as long as
  // Sample and share its layout.
  std::memcpy(static_cast<void*>(&sample), single.bytes, sizeof sample);
  // Number 0 marks the zeroed sample of an idle application. Returning here leaves the text and
  // the identification copy untouched.
  if (sample.number == 0) return;
  load(sample);
}

// ---------------------------------------------------------------- display

void SCR_DifferentialWeighingIdEditorPresenter_C::setTitleBar() {
  Keys()->set_AlphaKeyboardTitleBarTopIcon(
      GUI_ScreenManager_C::getIconImagePath(QStringLiteral("generic_ID_header_dark")));
  Keys()->set_AlphaKeyboardTitleBarTopBottomIcon(GUI_ScreenManager_C::getIconImagePath(QString()));
}

void SCR_DifferentialWeighingIdEditorPresenter_C::setContentTitle() {
  // Only the sample ID editor can show the warning control beside the title, and only after a
  // duplicate was found. In all other cases the type is set back to normal, which removes a
  // control left from before.
  if (unique() && m_duplicate) {
    SetContentTitleType(QML_ContentTitleType_E_WithOneControl);
    auto* data = SCR_RegularScreenDataHandler_C::Instance();
    if (data->contentTitleControl1Type() != QML_ContentTitleControlType_E_ValueWarning)
      data->setContentTitleControl1Type(QML_ContentTitleControlType_E_ValueWarning);
  } else {
    SetContentTitleType(QML_ContentTitleType_E_Normal);
  }
  Keys()->set_AlphaKeyboardContentTitleMainText(label());
}

void SCR_DifferentialWeighingIdEditorPresenter_C::setActionBar() {
  auto* keys = Keys();
  // m_changed selects the pair of buttons: X and confirm once a key was pressed, back and OK
  // before that. The bottom type is 0 while the colour is set and gets its final value last.
  keys->set_AlphaKeyboardActionBarTopType(m_changed ? QML_ActionBarTop_E_BlueXButton : QML_ActionBarTop_E_BackButton);
  keys->set_AlphaKeyboardActionBarCenterType(QML_ActionBarCenter_E_NoneIconCenter);
  keys->set_AlphaKeyboardActionBarBottomType(0);
  keys->set_AlphaKeyboardActionBarBottomColor(QML_ActionBarBottomColor_E_GreenButton);
  keys->set_AlphaKeyboardActionBarBottomType(m_changed ? QML_ActionBarBottom_E_GreenConfirm
                                                       : QML_ActionBarBottom_E_GreenOk);
  // A known duplicate blocks saving in the sample ID editor; the task ID editors keep the button
  // active.
  keys->set_AlphaKeyboardSaveButtonActive(!(unique() && m_duplicate));
}

void SCR_DifferentialWeighingIdEditorPresenter_C::setupScreen() {
  auto* keys = Keys();
  setTitleBar();
  setContentTitle();
  setActionBar();
  keys->set_alphaKeyBoardContentOnOff(true);
  keys->set_alphaKeyBoardTabNumber(0);
  // Created once, from the text loaded by initializeData, so that method must have run before.
  // Later setups keep the same object and with it the state of the input.
  if (!m_validator) m_validator = std::make_unique<SCR_IdentificationKeyboard_C>(m_text);
  keys->set_alphaKeyboardInputHeadValue(m_text);
  keys->set_alphaKeyBoardInputSubValue(QString());
  keys->set_alphaKeyBoardInputValidationStatus(true);
  keys->set_alphaKeyBoardSelectionDisplay(false);
  keys->set_alphaKeyBoardValueChanaged(m_changed);
  keys->set_alphaKeyBoardInputButtonValue(QString());
  keys->set_alphaKeyBoardInputType(0);
  keys->setupScreen();
  if (!unique()) return;
  // Brings the duplicate hint back when the page is set up again while the duplicate still stands.
  // It comes after the general setup, which cleared the line below the input.
  if (m_duplicate) {
    keys->set_alphaKeyBoardInputSubValue(tr("0...200 characters - Unique value"));
    keys->setAlphaInputBlinking(true);
  } else {
    keys->setAlphaInputBlinking(false);
  }
}

// ---------------------------------------------------------------- typing

void SCR_DifferentialWeighingIdEditorPresenter_C::alphaKeyHandle(QChar key) {
  // The validator exists only after setupScreen; a key that arrives earlier is logged and dropped.
  if (!m_validator) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_alphaKeyboard is null, function: %s", "alphaKeyHandle");
    return;
  }
  TypeKey(*m_validator, m_text, key, tr("0...200 characters"), m_duplicate);
  // Runs after the key is processed, because the action bar it redraws depends on m_duplicate,
  // which TypeKey is given.
  afterKey();
}

void SCR_DifferentialWeighingIdEditorPresenter_C::inputBarKeyHandle(int key) {
  if (!m_validator) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_alphaKeyboard is null, function: %s", "inputBarKeyHandle");
    return;
  }
  InputBarKey(*m_validator, m_text, key, m_duplicate);
  afterKey();
}

// Any key, the toggle too, counts as a change.
void SCR_DifferentialWeighingIdEditorPresenter_C::afterKey() {
  // Must be set before setActionBar, which reads it to choose the buttons.
  m_changed = true;
  setActionBar();
  // The first key after a refused Confirm takes the warning out of the title, since the text it
  // referred to has been touched. Uniqueness is tested again at the next Confirm.
  if (unique() && Keys()->AlphaKeyboardContentTitleType() == QML_ContentTitleType_E_WithOneControl)
    SetContentTitleType(QML_ContentTitleType_E_Normal);
}

// ---------------------------------------------------------------- keys

void SCR_DifferentialWeighingIdEditorPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  // The full text page gets its title and text through the keyboard data handler, so both are
  // written before the page is shown.
  if (key == QML_KeyEvent_E_InputControlMore) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
    auto* keys = Keys();
    keys->set_inputControlMoreScreenCenterTitleStr(Text(m_idsData.entries[m_entry].label));
    keys->set_inputControlMoreString(m_text);
    Screens()->showScreen(kFullTextPage, false);
    return;
  }
  // In the task ID editors this key falls through to the base. The sample ID editor passes on
  // m_duplicateText, which its uniqueness test works with.
  if (key == QML_KeyEvent_E_WarningMessage && unique()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
    SCR_MessagePresenter_C::Instance()->showIDvalueAlreadyExistWarningScreen(m_duplicateText);
    return;
  }
  SCR_AlphaKeyboardBase_C::handleKeyEvent(key);  // logs the key itself; Home reaches the setting base
}

// The steps run from check to effect: uniqueness, a loaded sample, the store, the pending value
// and then leaving. Each failed step returns early, so the page stays open with the typed text and
// the steps after it do not run.
void SCR_DifferentialWeighingIdEditorPresenter_C::ConfirmButtonHandler() {
  if (!balanceAccessReady("ConfirmButtonHandler")) return;
  BALSingleSampleResult single{};
  if (!m_balanceAccess->GetSingleSampleResult(single)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "GetSingleSampleResult failed, function: %s",
                      "ConfirmButtonHandler");
    return;
  }
  auto* keys = Keys();
  if (unique()) {
    keys->set_alphaKeyBoardInputSubValue(QString());
    // Tested here and not per key, so the list of used IDs is needed only on Confirm. The edited
    // sample is left out of that list, so confirming an unchanged ID does not collide with itself.
    if (isDuplicate()) {
      m_duplicate = true;
      keys->set_alphaKeyBoardInputSubValue(tr("0...200 characters - Unique value"));
      keys->set_alphaKeyBoardInputValidationStatus(false);
      keys->setAlphaInputBlinking(true);
      keys->set_alphaKeyBoardValueValid(false);
      keys->set_AlphaKeyboardSaveButtonActive(false);
      setContentTitle();
      return;
    }
  }
  // Samples count from 1: no sample was found when the editor opened, so nothing is
  // stored (the business layer would look for a sample 0).
  if (m_sampleNumber == 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "no sample loaded, function: %s", "ConfirmButtonHandler");
    SCR_MessagePresenter_C::Instance()->showSettingsNotSavedMessageScreen();
    return;
  }
  auto& entry = m_sampleIds.entries[m_entry];
  // Changes only this entry of the copy taken on opening; the others go back as they were read. An
  // inactive entry or an equal text leaves the copy alone, yet the set is still stored.
  if (entry.active != 0 && DiffersFrom(m_text, entry.value)) CopyValue(entry.value, m_text);
  if (!m_balanceAccess->SetIdsInfoByIndex(m_sampleIds, static_cast<unsigned short>(m_sampleNumber))) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "SetIdsInfoByIndex failed, function: %s, sample: %u",
                      "ConfirmButtonHandler", static_cast<unsigned>(m_sampleNumber));
    SCR_MessagePresenter_C::Instance()->showSettingsNotSavedMessageScreen();
    return;
  }
  APP_DifferentialStateData_ST state{};
  // The edited number cannot be 0 at this point, so a state that the model does not fill never
  // matches it. Editing sample 2 while sample 5 is being measured leaves the pending value alone.
  state.sampleNumber = 0;  // a model that has nothing yet names no sample
  GUI_ModelManager_C::Instance()->GetAppStateModel()->getDifferentialWeighingProcessInfoData(state);
  // Only the sample under measurement feeds the work screen's pending value.
  if (state.sampleNumber == m_sampleNumber) setPendingValue(m_text);
  Screens()->goToPreviousScreen();
}

void SCR_DifferentialWeighingIdEditorPresenter_C::CancelButtonHandler() { Screens()->goToPreviousScreen(); }

// ---------------------------------------------------------------- the members

SCR_DifferentialWeighingSampleIDSettingPresenter_C::SCR_DifferentialWeighingSampleIDSettingPresenter_C(int page)
    : SCR_DifferentialWeighingIdEditorPresenter_C(page, kSample) {}

// Passes a callable instead of a finished list, so IsUsedSampleIdIn decides when the used IDs are
// read. m_duplicateText goes along and later feeds the warning message.
bool SCR_DifferentialWeighingSampleIDSettingPresenter_C::isSampleIDAlreadyExists() {
  return IsUsedSampleIdIn([this] { return getDifferentialWeighingAlreadyUsedSampleIDvalue(); }, m_text,
                          m_duplicateText);
}

QStringList SCR_DifferentialWeighingSampleIDSettingPresenter_C::getDifferentialWeighingAlreadyUsedSampleIDvalue() {
  // Depends on the loaded sample number: with 0, which no stored sample has, there is no edited
  // sample to leave out.
  return DifferentialWeighingUsedIdsBesides(m_balanceAccess, static_cast<uint16_t>(m_sampleNumber));
}

SCR_DifferentialWeighingTaskID1SettingPresenter_C::SCR_DifferentialWeighingTaskID1SettingPresenter_C(int page)
    : SCR_DifferentialWeighingIdEditorPresenter_C(page, kTask1) {}

// Only this editor replaces the Back handling; the other three keep the inherited one.
void SCR_DifferentialWeighingTaskID1SettingPresenter_C::BackButtonHandler() { CancelButtonHandler(); }

SCR_DifferentialWeighingTaskID2SettingPresenter_C::SCR_DifferentialWeighingTaskID2SettingPresenter_C(int page)
    : SCR_DifferentialWeighingIdEditorPresenter_C(page, kTask2) {}

SCR_DifferentialWeighingTaskID3SettingPresenter_C::SCR_DifferentialWeighingTaskID3SettingPresenter_C(int page)
    : SCR_DifferentialWeighingIdEditorPresenter_C(page, kTask3) {}

}  // namespace HMI
