/*
 * Builds an ordered list of typing steps when the page is initialised and then moves through it by
 * a step number that starts at 1. The key handlers change m_text, and showStep stores it in
 * m_edit, which is indexed by entry and not by step, so moving back and forth keeps what was
 * typed. Confirm tests the sample ID, goes one step on, and after the last step copies the four
 * texts into m_ids and sends them. State events then decide when the page is left. A flag and a
 * text in the keyboard data handler carry the typing across a visit to the full text page, so
 * initializeData has to run before setupScreen.
 */
#include "screens/resultscreens/applicationsresultscreens/SCR_ResultIDinputPromptPresenter.h"

#include <cstring>
#include <memory>

#include "balance/system/core/SYS_UserDataTypes.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_Models.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_ResultSeriesView.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardDataHandler.h"
#include "screens/settingscreens/snapshot/SCR_BasicSnapshot.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/resultscreens/applicationsresultscreens/SCR_ResultIDinputPromptPresenter.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using namespace BalanceBusiness;
using namespace ResultIds;

constexpr int kFullTextPage = 454;
constexpr int kDensityResultPage = 434;
constexpr int kDynamicResultPage = 32;
constexpr int kCancelPrompt = 37;

SCR_KeyboardDataHandler_C* Keys() { return SCR_KeyboardDataHandler_C::Instance(); }
SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
GUI_ScreenManager_C* Screens() { return GUI_ScreenManager_C::Instance(); }

// The general settings record that holds an application's series switch; 0: none read.
uint16_t GeneralSettingsItem(APP_ApplicationType_E type) {
  // Differential weighing and totaling have a number here, but initializeData does not read their
  // record, because AlwaysSeries has already answered for them. Piece counting, for example, is
  // not in that list, so record 61104 is read and its switch decides.
  switch (type) {
    case APP_TYPE_PIECE_COUNTING:
      return 61104;
    case APP_TYPE_DYNAMIC_WEIGHING:
      return 61107;
    case APP_TYPE_DENSITY:
      return 61109;
    case APP_TYPE_DIFFERENTIAL_WEIGHING:
      return 61112;
    case APP_TYPE_CHECK_WEIGHING:
      return 61100;
    case APP_TYPE_TOTALING:
      return 61103;
    case APP_TYPE_BACK_WEIGHING:
      return 61111;
    case APP_TYPE_FORMULATION:
      return 0;
    default:
      return 61102;
  }
}

// Formulation and differential weighing always run a series; totaling has no switch
// of its own and always runs one too.
bool AlwaysSeries(APP_ApplicationType_E type) {
  return type == APP_TYPE_FORMULATION || type == APP_TYPE_DIFFERENTIAL_WEIGHING || type == APP_TYPE_TOTALING;
}

void SetContentTitleType(int type) {
  // The handler is set only on a change, so repeated calls while typing do not set the same title
  // type again.
  if (Keys()->AlphaKeyboardContentTitleType() != type) Keys()->set_AlphaKeyboardContentTitleType(type);
}

void ShowValueWarning() {
  SetContentTitleType(GUI_QMLDefinitions_C::QML_ContentTitleType_E_WithOneControl);
  if (Data()->contentTitleControl1Type() != GUI_QMLDefinitions_C::QML_ContentTitleControlType_E_ValueWarning)
    Data()->setContentTitleControl1Type(GUI_QMLDefinitions_C::QML_ContentTitleControlType_E_ValueWarning);
}

}  // namespace

SCR_ResultIDinputPromptPresenter_C::SCR_ResultIDinputPromptPresenter_C(int page)
    : SCR_AlphaKeyboardBase_C(page, 1, SettingsType_E_None) {}

SCR_ResultIDinputPromptPresenter_C::~SCR_ResultIDinputPromptPresenter_C() {
  // The flag lives in a data handler shared with other screens and would outlast this page if it
  // were not cleared here.
  Data()->set_isNeedVemokActionTopGreenBackground(false);
}

// ---------------------------------------------------------------- the steps

void SCR_ResultIDinputPromptPresenter_C::initializeData() {
  if (Keys()->inputControlMoreButtonPressed()) {
    // Back from the full text: the steps and the typing stay as they were.
    m_fromFullText = true;
    // The base initialisation is skipped too. Running on from here would rebuild m_steps, go back
    // to step 1 and overwrite m_edit with the values of the application.
    return;
  }
  SCR_AlphaKeyboardBase_C::initializeData();
  if (!balanceAccessReady("initializeData") || !settingAccessReady("initializeData")) return;
  (void)m_balanceAccess->getNextSampleIdInfo(m_ids);  // without an application the record stays empty
  const APP_ApplicationType_E type = ResultSeries::CurrentApplication();
  // Starts with the applications that run a series whatever their settings say; for the others the
  // stored switch replaces this value below.
  bool series = AlwaysSeries(type);
  if (const uint16_t item = GeneralSettingsItem(type); item != 0 && !series) {
    auto settings = std::make_unique<BALTypes>();
    // The buffer is cleared before the read, so that a read that fails leaves a zero switch and
    // not leftover heap content.
    std::memset(settings->bytes, 0, sizeof settings->bytes);
    (void)m_settingAccess->GetUserSettingData(item, *settings);  // unread: series off
    APP_GeneralSetting_ST general{};
    // The record arrives as raw bytes and is copied into the typed struct, which avoids reading
    // the buffer through a pointer of another type.
    std::memcpy(&general, settings->bytes, sizeof general);
    series = general.measurementSeriesOn != 0;
  }
  if (auto* states = GUI_ModelManager_C::Instance()->GetAppStateModel(); states != nullptr)
    states->getSampleIdNeedPromptData(m_prompt);

  // Both are reset because this function can run again on the same object; old steps would
  // otherwise stay in front of the new ones.
  m_steps.clear();
  m_samplePosition = -1;
  // The sample position is taken after the push, so it counts from 1 like m_currentStep and the
  // two can be compared directly. With one task step already in the list, the sample gets position
  // 2.
  const auto add = [this](int entry) {
    const auto& id = m_ids.entries[entry];
    m_steps.push_back({Text(id.label), Text(id.value), entry});
    if (entry == kSample) m_samplePosition = static_cast<int>(m_steps.size());
  };
  // Adds the task IDs that need a prompt and whose type matches the argument: false takes type 0,
  // true takes the others. With a series running, tasks 1 and 3 asked, task 1 of type 0, task 3 of
  // another type and the sample asked, the order is task 1, sample, task 3. Without a series it is
  // sample, task 3.
  const auto tasks = [this, &add](bool sampleType) {
    for (int task = kTask1; task <= kTask3; ++task) {
      if (m_prompt.task[task] != 0 && (m_ids.entries[task].type != 0) == sampleType) add(task);
    }
  };
  // Task IDs of type series come first, and only while a series runs.
  if (series) tasks(false);
  if (m_prompt.sample != 0) add(kSample);
  tasks(true);
  // This can be 0. The current step is still set to 1 then, so current() gives null and the action
  // bar shows OK without a step counter.
  m_stepCount = static_cast<int>(m_steps.size());
  m_currentStep = 1;
  // The edit texts are filled for all four entries, not just for the asked ones, because handOver
  // writes the whole array back into the record.
  for (int entry = 0; entry < 4; ++entry) {
    m_start[entry] = Text(m_ids.entries[entry].value);
    m_edit[entry] = m_start[entry];
  }
  // A sample ID that is not asked is emptied here, and handOver then writes that empty text into
  // the record in place of the value read above.
  if (m_samplePosition < 0) m_edit[kSample].clear();
  // Nothing to ask: the values go to the application at once.
  if (m_steps.empty()) (void)handOver();
}

std::vector<int> SCR_ResultIDinputPromptPresenter_C::stepEntries() const {
  std::vector<int> entries;
  for (const Step& step : m_steps) entries.push_back(step.entry);
  return entries;
}

const SCR_ResultIDinputPromptPresenter_C::Step* SCR_ResultIDinputPromptPresenter_C::current() const {
  // Null when there is no step, so callers that may run with an empty list have to test the
  // result. The pointer leads into m_steps and is valid until initializeData rebuilds the list.
  if (m_currentStep < 1 || m_currentStep > static_cast<int>(m_steps.size())) return nullptr;
  return &m_steps[static_cast<size_t>(m_currentStep - 1)];
}

// ---------------------------------------------------------------- display

void SCR_ResultIDinputPromptPresenter_C::setTitleBar() {
  Keys()->set_AlphaKeyboardTitleBarTopIcon(
      GUI_ScreenManager_C::getIconImagePath(QStringLiteral("generic_ID_header_dark")));
  Keys()->set_AlphaKeyboardTitleBarTopBottomIcon(GUI_ScreenManager_C::getIconImagePath(QString()));
}

void SCR_ResultIDinputPromptPresenter_C::setContentTitle() {
  // m_duplicate stays set when the user steps back to a task ID. The test for the sample step
  // hides the warning there and brings it back on return to the sample ID.
  if (m_duplicate && isSampleStep()) {
    ShowValueWarning();
  } else {
    SetContentTitleType(QML_ContentTitleType_E_Normal);
  }
  const Step* step = current();
  Keys()->set_AlphaKeyboardContentTitleMainText(step != nullptr ? step->label : QString());
}

void SCR_ResultIDinputPromptPresenter_C::setActionBar() {
  auto* keys = Keys();
  keys->set_AlphaKeyboardActionBarTopType(QML_ActionBarTop_E_BlueXButton);
  // A single step needs no counter. From two steps on, the first uses the centre type with text
  // alone, and later steps use the one with an additional icon, as there is then an earlier step
  // to go back to.
  if (m_stepCount <= 1) {
    keys->set_AlphaKeyboardActionBarCenterType(QML_ActionBarCenter_E_NoneIconCenter);
  } else {
    keys->set_AlphaKeyboardActionBarCenterType(m_currentStep == 1 ? QML_ActionBarCenter_E_OneTextCenter
                                                                  : QML_ActionBarCenter_E_OneTextOneIconCenter);
    // Number and total are set only when they differ from what the shared handler holds, since
    // this function runs after each handled key.
    if (Data()->actionBarCenterTopNumber() != m_currentStep) Data()->setActionBarCenterTopNumber(m_currentStep);
    if (Data()->actionBarCenterTopTotalNum() != m_stepCount) Data()->setActionBarCenterTopTotalNum(m_stepCount);
  }
  keys->set_AlphaKeyboardActionBarBottomColor(QML_ActionBarBottomColor_E_GreenButton);
  // With three steps, steps 1 and 2 show Next and step 3 shows OK. A step count of 0 gives OK as
  // well, because 1 >= 0.
  keys->set_AlphaKeyboardActionBarBottomType(m_currentStep >= m_stepCount ? QML_ActionBarBottom_E_GreenOk
                                                                          : QML_ActionBarBottom_E_GreenNext);
  // Confirm stays off while a refused sample ID is on display. Other steps are not blocked by it.
  keys->set_AlphaKeyboardSaveButtonActive(!(m_duplicate && isSampleStep()));
}

void SCR_ResultIDinputPromptPresenter_C::setupScreen() {
  auto* keys = Keys();
  setTitleBar();
  keys->set_alphaKeyBoardContentOnOff(true);
  keys->set_alphaKeyBoardTabNumber(0);
  // The text comes back through the keyboard handler. Both flags are cleared once it is taken,
  // otherwise the next initializeData would take a new prompt for a return from the full text and
  // keep the old steps.
  if (m_fromFullText) {
    m_text = keys->inputControlMoreString();
    keys->set_inputControlMoreButtonPressed(false);
    m_fromFullText = false;
  } else {
    m_text = m_steps.empty() ? QString() : m_steps.front().start;
  }
  // Created at the first setup and kept after that, so a return from the full text goes on with
  // the same object. The key handlers test it for null because they depend on this setup having
  // run.
  if (!m_validator) m_validator = std::make_unique<SCR_IdentificationKeyboard_C>(m_text);
  keys->set_alphaKeyboardInputHeadValue(m_text);
  keys->set_alphaKeyBoardInputSubValue(QString());
  keys->set_alphaKeyBoardInputValidationStatus(true);
  keys->set_alphaKeyBoardSelectionDisplay(false);
  if (m_pCurrentSnapshot != nullptr) keys->set_alphaKeyBoardValueChanaged(m_pCurrentSnapshot->isModified());
  keys->set_alphaKeyBoardInputButtonValue(QString());
  keys->set_alphaKeyBoardInputType(0);
  keys->setupScreen();
  setContentTitle();
  setActionBar();
  // The lines above have emptied the hint and marked the input as valid. A sample ID refused
  // before a visit to the full text page therefore gets its hint and blinking back here.
  if (m_duplicate && isSampleStep()) {
    keys->set_alphaKeyBoardInputSubValue(tr("0...200 characters - Unique value"));
    keys->setAlphaInputBlinking(true);
  } else {
    keys->setAlphaInputBlinking(false);
  }
}

// ---------------------------------------------------------------- typing

void SCR_ResultIDinputPromptPresenter_C::alphaKeyHandle(QChar key) {
  if (!m_validator) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_alphaKeyboard is null, function: %s", "alphaKeyHandle");
    return;
  }
  // The helper works on m_text and m_duplicate, and showStep reads both of them, so it has to come
  // second.
  ResultIds::TypeKey(*m_validator, m_text, key, tr("0...200 characters"), m_duplicate);
  showStep();
}

void SCR_ResultIDinputPromptPresenter_C::inputBarKeyHandle(int key) {
  if (!m_validator) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_alphaKeyboard is null, function: %s", "inputBarKeyHandle");
    return;
  }
  ResultIds::InputBarKey(*m_validator, m_text, key, m_duplicate);
  showStep();
}

// The typed text kept for the step's identification, the bar and the title again.
void SCR_ResultIDinputPromptPresenter_C::showStep() {
  // Stores the text under the entry of the step, from where Confirm, the uniqueness test and the
  // back stepper take it. Without this, a step change would lose the typing.
  if (const Step* step = current(); step != nullptr) m_edit[step->entry] = m_text;
  setActionBar();
  SetContentTitleType(QML_ContentTitleType_E_Normal);
}

// ---------------------------------------------------------------- keys

void SCR_ResultIDinputPromptPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  switch (key) {
    case QML_KeyEvent_E_InputControlMore: {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
      // Label, flag and text are stored before the page changes. The flag makes the next
      // initializeData keep the steps, and the text is what setupScreen puts back into the input.
      const Step* step = current();
      auto* keys = Keys();
      keys->set_inputControlMoreScreenCenterTitleStr(step != nullptr ? step->label : QString());
      keys->set_inputControlMoreButtonPressed(true);
      keys->set_inputControlMoreString(m_text);
      Screens()->showScreen(kFullTextPage, false);
      return;
    }
    case QML_KeyEvent_E_WarningMessage:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
      SCR_MessagePresenter_C::Instance()->showIDvalueAlreadyExistWarningScreen(m_duplicateText);
      return;
    case QML_KeyEvent_E_Publish:
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
      ConfirmButtonHandler();
      return;
    default:
      SCR_AlphaKeyboardBase_C::handleKeyEvent(key);  // logs the key itself
      return;
  }
}

void SCR_ResultIDinputPromptPresenter_C::markDuplicate() {
  auto* keys = Keys();
  // Set before the display is changed, because setContentTitle and setActionBar look at this flag
  // when they run later. The step number is left alone, so the user stays on the sample ID.
  m_duplicate = true;
  keys->set_alphaKeyBoardInputSubValue(tr("0...200 characters - Unique value"));
  keys->set_alphaKeyBoardInputValidationStatus(false);
  keys->setAlphaInputBlinking(true);
  keys->set_alphaKeyBoardValueValid(false);
  keys->set_AlphaKeyboardSaveButtonActive(false);
  ShowValueWarning();
}

void SCR_ResultIDinputPromptPresenter_C::ConfirmButtonHandler() {
  // Removes an old hint before the test; if the ID is refused again, markDuplicate writes the hint
  // anew.
  Keys()->set_alphaKeyBoardInputSubValue(QString());
  if (isSampleIDAlreadyExists()) {
    markDuplicate();
    return;
  }
  if (m_currentStep < m_stepCount) {
    // current() cannot be null after this, since the step was below m_stepCount, which is the size
    // of m_steps. Bar and title are set after the increment because they read the new step number.
    ++m_currentStep;
    m_text = m_edit[current()->entry];
    Keys()->set_inputControlMoreButtonPressed(false);
    Keys()->set_alphaKeyboardInputHeadValue(m_text);
    setActionBar();
    setContentTitle();
    return;
  }
  (void)handOver();  // the page closes on the application's next state
}

bool SCR_ResultIDinputPromptPresenter_C::handOver() {
  if (!balanceAccessReady("ConfirmButtonHandler")) return false;
  // All four are written, also those not asked: the application takes the asked ones.
  for (int entry = 0; entry < 4; ++entry) CopyValue(m_ids.entries[entry].value, m_edit[entry]);
  // On failure the user gets a message and the page keeps its steps and texts, so Confirm can be
  // pressed again. Both callers ignore the returned value.
  if (!m_balanceAccess->setSampleIdPromptValue(m_ids)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "setSampleIdPromptValue failed, function: %s",
                      "ConfirmButtonHandler");
    SCR_MessagePresenter_C::Instance()->showSettingsNotSavedMessageScreen();
    return false;
  }
  return true;
}

void SCR_ResultIDinputPromptPresenter_C::BackwardStepperClicked() {
  // Goes back without testing the text for uniqueness; that happens on Confirm. The text of the
  // step being left is already in m_edit and shows again when the user returns to it.
  if (m_currentStep <= 1) return;
  --m_currentStep;
  m_text = m_edit[current()->entry];
  auto* keys = Keys();
  keys->set_inputControlMoreButtonPressed(false);
  keys->set_alphaKeyboardInputHeadValue(m_text);
  keys->set_alphaKeyBoardInputSubValue(QString());
  setActionBar();
  setContentTitle();
}

void SCR_ResultIDinputPromptPresenter_C::CancelButtonHandler() {
  // Only asks the question. Cancelling the prompt and leaving the page is done in
  // BackButtonHandler.
  SCR_MessagePresenter_C::Instance()->showConfirmDiscardIDPromptMessageScreen();
}

void SCR_ResultIDinputPromptPresenter_C::BackButtonHandler() {
  // Without access to the balance the prompt cannot be cancelled, so the page stays open.
  if (!balanceAccessReady("BackButtonHandler")) return;
  (void)m_balanceAccess->ExecuteProcessing(
      static_cast<APP_OperationEvent_E>(kCancelPrompt));  // none running: nothing to cancel
  Screens()->goToPreviousScreen();
}

// ---------------------------------------------------------------- the application's states

void SCR_ResultIDinputPromptPresenter_C::handleCustomEvent(int type) {
  auto* states = GUI_ModelManager_C::Instance()->GetAppStateModel();
  // The test relies on the application messages lying together in the enum, with basic weighing
  // first and differential weighing last. A message added between them needs a case of its own
  // below, or it is read as differential weighing.
  if (states == nullptr || type < UpdateMessage_E_BasicWeighing || type > UpdateMessage_E_DifferentialWeighing) {
    SCR_AlphaKeyboardBase_C::handleCustomEvent(type);
    return;
  }
  // Stay while the application awaits the identifications, else back.
  const auto stayIn = [](uint32_t state, uint32_t prompting) {
    // The number of the prompting state depends on the application: for example 10 for basic
    // weighing, 6 for formulation and 3 for back weighing. A formulation event with state 6 keeps
    // the page, and any other state leaves it.
    if (state != prompting) Screens()->goToPreviousScreen();
  };
  switch (type) {
    case UpdateMessage_E_BasicWeighing: {
      APP_ApplicationStateData_ST data{};
      states->getBasicWeighingProcessInfoData(data);
      stayIn(data.state, 10);
      break;
    }
    case UpdateMessage_E_PieceCounting: {
      APP_ApplicationStateData_ST data{};
      states->getPieceCountingProcessInfoData(data);
      stayIn(data.state, 10);
      break;
    }
    case UpdateMessage_E_CheckWeighing: {
      APP_ApplicationStateData_ST data{};
      states->getCheckWeightingProcessInfoData(data);
      stayIn(data.state, 10);
      break;
    }
    case UpdateMessage_E_Density: {
      APP_DensityStateData_ST data{};
      states->getDensityProcessInfoData(data);
      // Density does not go back to the previous page: state 11 leads on to its result page, and
      // other states leave the prompt standing. Dynamic weighing below works the same way with
      // state 5.
      if (data.state == 11) Screens()->showScreen(kDensityResultPage, true);
      break;
    }
    case UpdateMessage_E_Formulation: {
      APP_FormulationStateData_ST data{};
      states->getFormulationProcessInfoData(data);
      stayIn(data.state, 6);
      break;
    }
    case UpdateMessage_E_Dynamic: {
      APP_DynamicStateData_ST data{};
      states->getDynamicProcessInfoData(data);
      if (data.state == 5) Screens()->showScreen(kDynamicResultPage, true);
      break;
    }
    case UpdateMessage_E_BackWeighing: {
      APP_BackWeighingStateData_ST data{};
      states->getBackWeighingProcessInfoData(data);
      stayIn(data.state, 3);
      break;
    }
    case UpdateMessage_E_Totaling: {
      APP_TotalingStateData_ST data{};
      states->getTotalingProcessInfoData(data);
      stayIn(data.state, 10);
      break;
    }
    default: {
      APP_DifferentialStateData_ST data{};
      states->getDifferentialWeighingProcessInfoData(data);
      stayIn(static_cast<uint32_t>(data.sampleState), 1);
      break;
    }
  }
}

// ---------------------------------------------------------------- uniqueness

bool SCR_ResultIDinputPromptPresenter_C::isSampleIDAlreadyExists() {
  // Only the sample step's text is tested; the series switch is looked at first.
  const QString text = isSampleStep() ? m_edit[kSample] : QString();
  // m_duplicateText is handed over here and later shown by the warning screen that handleKeyEvent
  // opens.
  return IsUsedSampleId(m_balanceAccess, ResultSeries::CurrentApplication(), text, m_duplicateText);
}

QStringList SCR_ResultIDinputPromptPresenter_C::getAlreadyUsedSampleIDvalue() {
  return UsedIds(m_balanceAccess, ResultSeries::CurrentApplication());
}
QStringList SCR_ResultIDinputPromptPresenter_C::getFormulationAlreadyUsedSampleIDvalue() {
  return FormulationUsedIds(m_balanceAccess);
}
QStringList SCR_ResultIDinputPromptPresenter_C::getDensityAlreadyUsedSampleIDvalue() {
  return DensityUsedIds(m_balanceAccess);
}
QStringList SCR_ResultIDinputPromptPresenter_C::getBackWeighingAlreadyUsedSampleIDvalue() {
  return BackWeighingUsedIds(m_balanceAccess);
}
QStringList SCR_ResultIDinputPromptPresenter_C::getDifferentialWeighingAlreadyUsedSampleIDvalue() {
  return DifferentialWeighingUsedIds(m_balanceAccess);
}

}  // namespace HMI
