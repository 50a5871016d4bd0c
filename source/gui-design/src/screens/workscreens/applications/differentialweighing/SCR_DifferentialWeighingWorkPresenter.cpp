// Differential weighing's state copies, work-flow flags, coaching line, value panel,
// keys and events.

#include "screens/workscreens/applications/differentialweighing/SCR_DifferentialWeighingWorkPresenter.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "balance/system/core/APP_WeighingInfo.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_Models.h"
#include "models/GUI_UserManagement.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"
#include "screens/workscreens/workscreen/SCR_SeriesKeys.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenRules.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/workscreens/applications/differentialweighing/"
    "SCR_DifferentialWeighingWorkPresenter.cpp";
// Has to equal the context literal in the QT_TRANSLATE_NOOP calls; otherwise the lookup in
// Translate finds nothing and the English text is shown.
constexpr const char* kContext = "HMI::SCR_DifferentialWeighingWorkPresenter_C";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

constexpr uint16_t kSettingsItem = 61112;
// Names the application in queued operations and in result requests, so both refer to differential
// weighing.
constexpr auto kApplication = BalanceBusiness::APP_TYPE_DIFFERENTIAL_WEIGHING;
// Handed to m_cancelCaptureTimer whenever a state begins that may take long. updateWorkFlowStatus
// stops the timer first, so the delay counts from the latest refresh.
constexpr int kCancelCaptureDelay = 2000;

constexpr int kPromptPage = 89;
constexpr int kIdentificationPage = 90;
constexpr int kSettingsPage = 510;
constexpr int kSamplesPage = 518;
constexpr int kSequencePage = 519;
constexpr int kResultPage = 520;
constexpr int kCompletePage = 522;
constexpr int kIntermediatePage = 527;
constexpr int kNavigationPage = 528;
constexpr int kAddSamplesPage = 529;
constexpr int kInitialWeightsPage = 531;
constexpr int kResultTab = 21;

// Operation events of the application.
enum Operation : uint32_t {
  kCancel = 2,
  kAccept = 27,
  kComplete = 33,
  kPause = 35,
  kContinue = 36,
  kProceed = 41,
  kNext = 44,
};

// The three panel backgrounds follow the stored columns: none while the first weight is still
// live, the left one once the initial weight is stored, both once the final weight is stored.
constexpr const char* kPlain = "qrc:///skins/value_panel_center_top_bw";
constexpr const char* kLeft = "qrc:///skins/value_panel_center_top_bw_l";
constexpr const char* kBoth = "qrc:///skins/value_panel_center_top_bw_lr";
// The placeholder for a column without a weight. WithUnit compares with it, so it must stay the
// one text used for this purpose.
constexpr const char* kNone = "---";

QString Translate(const char* text) { return QCoreApplication::translate(kContext, text); }
GUI_ScreenManager_C* Screens() { return GUI_ScreenManager_C::Instance(); }
SCR_MessagePresenter_C* Messages() { return SCR_MessagePresenter_C::Instance(); }

// Takes int because it is used with sample states, for which a whole group of numbers often shares
// one behaviour.
bool In(int value, std::initializer_list<int> values) {
  for (const int v : values) {
    if (v == value) return true;
  }
  return false;
}

void NullBalance(int line, const char* function) { SCR_LogNoBalanceAccess(kSrc, line, function); }

void Refused(int line, int key) { SCR_LogRefusedKey(kSrc, line, key); }

// A column shows its weight with its unit: a stored value's own, which need not be the
// live weight's; the live weight's value with the unit it comes in.
QString WithUnit(const QString& value, const QString& unit) {
  // "12.345" with "g" becomes "12.345 g", while an empty text and "---" stay as they are, so no
  // unit stands beside a missing weight.
  return value.isEmpty() || value == QLatin1String(kNone) ? value : value + QLatin1Char(' ') + unit;
}

// Sample states in which a weight is being captured. 16, 21 and 26 are also in PlaceTreated, so a
// test for capturing must come first wherever the two need different treatment, as the work flow
// does.
bool Capturing(int sample) { return In(sample, {8, 16, 21, 26}); }
// Sample states in which a final weight is stored. None of them is in PlaceTreated, so the order
// of these two tests does not matter.
bool FinalTaken(int sample) { return In(sample, {17, 18, 22, 23, 27, 28, 29}); }
bool PlaceTreated(int sample) { return In(sample, {14, 15, 16, 19, 20, 21, 24, 25, 26}); }

}  // namespace

SCR_DifferentialWeighingWorkPresenter_C::Settings SCR_DifferentialWeighingWorkPresenter_C::Settings::FromRecord(
    const BalanceBusiness::BALTypes& record) {
  // Two views of the same record: one for the settings common to the applications, one for those
  // of differential weighing. The result is a plain copy that no longer depends on the record.
  const auto view = SCR_GeneralSettingView_ST::FromRecord(record);
  const auto differential = SCR_RecordView<BalanceBusiness::APP_DifferentialWeighingData_ST>(record);
  Settings s;
  s.CaptureMode = view.CaptureMode;
  s.MeasurementSeriesOn = view.MeasurementSeriesOn;
  s.Samples = differential.sampleNumber;
  s.BackWeighings = differential.backWeighingNumber;
  s.Sequence = static_cast<uint32_t>(differential.weighSequence);
  s.TareContainer = differential.tareContainer != 0;
  return s;
}

SCR_DifferentialWeighingWorkPresenter_C::SCR_DifferentialWeighingWorkPresenter_C(int page)
    : SCR_WorkPresenter_C(page), m_record(std::make_unique<BalanceBusiness::BALTypes>()) {
  // Until the first read the record holds zeros instead of undefined bytes.
  std::memset(m_record->bytes, 0, sizeof m_record->bytes);
  // Starts from "zeroing": updateCoachTextInProcess uses this flag to choose between "Taring..."
  // and "Zeroing...".
  data()->set_isTareOnOff(false);
}

SCR_DifferentialWeighingWorkPresenter_C::~SCR_DifferentialWeighingWorkPresenter_C() {
  m_state = {};
  m_ids = {};
}

// ---------------------------------------------------------------- copies

void SCR_DifferentialWeighingWorkPresenter_C::getAppStateData() {
  if (m_balanceAccess == nullptr) {
    NullBalance(__LINE__, "getAppStateData");
    return;
  }
  // Both accesses are checked before any copy is touched, so a failed check leaves the previous
  // state, identifications and settings together instead of a mixture of old and new.
  if (!settingAccessReady("getAppStateData")) return;
  // Cleared before the read: when there is no state model, the screen falls back to state 0 rather
  // than going on with an old state.
  m_state = {};
  if (auto* states = GUI_ModelManager_C::Instance()->GetAppStateModel())
    states->getDifferentialWeighingProcessInfoData(m_state);
  m_ids = {};
  (void)m_balanceAccess->getNextSampleIdInfo(m_ids);  // without an application: no identification
  // The buffer is reused for every read and showApplicationResult fills it too, so it is zeroed
  // each time. A failed read then gives settings that are all off.
  std::memset(m_record->bytes, 0, sizeof m_record->bytes);
  (void)m_settingAccess->GetUserSettingData(kSettingsItem, *m_record);  // unreadable: all off
  m_settings = Settings::FromRecord(*m_record);
  // Passes the series switch on to the shared work data, so it follows each new read of the
  // settings.
  data()->set_isCurrentApplicationSeriesOn(m_settings.MeasurementSeriesOn);
}

bool SCR_DifferentialWeighingWorkPresenter_C::isInBalanceProcedure() const {
  const auto procedure = SCR_BalanceProcedureRunning(kSrc, "isInBalanceProcedure");
  // An unknown balance procedure counts as none. Beyond that, application state 7 and the sample
  // states that zero, tare, capture or apply the spill correction count as a procedure themselves.
  return procedure.value_or(false) || appState() == 7 || In(sampleState(), {4, 8, 12, 16, 21, 26, 31});
}

// Tells whether the weight status matters in the present state. Outside state 3 it does, except in
// state 5. Within state 3 it depends on the sample state and, for stored weights, on manual
// capture: sample state 18 gives true in manual mode and false in automatic mode.
bool SCR_DifferentialWeighingWorkPresenter_C::isCheckWeightStatus() const {
  const int s = sampleState();
  if (appState() != 3) return appState() != 5;
  // After the initial weight, the status counts when the sample must be removed by hand, that is,
  // neither sample by sample nor with automatic capture.
  if (s == 10) return !m_settings.sampleBySample() && !isAutoCaptureMode();
  if (In(s, {18, 23, 28, 29})) return !isAutoCaptureMode();
  return In(s, {3, 7, 13, 15, 20, 25});
}

bool SCR_DifferentialWeighingWorkPresenter_C::outOfLevelRestricted() {
  // Refreshes the level flag before the restriction is tested. Without settings access the last
  // known flag is used.
  if (m_settingAccess != nullptr) m_levelingStatus = m_settingAccess->GetLevelingStatus() != 0;
  return isLevelRestrictionActive();
}

// ---------------------------------------------------------------- work-flow flags

void SCR_DifferentialWeighingWorkPresenter_C::updateWorkFlowStatus() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "updateWorkFlowStatus, state: %d, currentSampleState: %d",
                    static_cast<int>(appState()), sampleState());
  if (m_balanceAccess == nullptr) {
    NullBalance(__LINE__, "updateWorkFlowStatus");
    return;
  }
  auto* work = data();
  // The timer and the offer belong to the state being left. Clearing them first keeps a delay
  // started there from running out in the new state; states that need one start it again below.
  if (m_cancelCaptureTimer.isActive()) m_cancelCaptureTimer.stop();
  m_isCancelCaptureOffered = false;
  work->set_isBusying(false);
  work->setIsWorkflowStart(false);
  // The order is fly-in, contextual settings, identifications prompted, measurement running. The
  // four are set together so that none keeps its value from the previous state.
  const auto flags = [work](bool flyin, bool contextual, bool prompted, bool measuring) {
    work->set_isNeedInactiveFlyin(flyin);
    work->set_isNeedInactiveContextualsetting(contextual);
    work->set_backWeighingSeriesIDsPrompted(prompted);
    work->set_backWeighingDuringMeasurement(measuring);
  };
  switch (appState()) {
    case 0:
      flags(false, false, false, false);
      // The profile tag is refreshed in state 0, when no measurement is running.
      updateProfileTagData();
      break;
    case 1:
      flags(false, true, true, true);
      break;
    case 2:
      flags(false, true, true, false);
      break;
    case 3:
      updateWorkFlowStatusInProcess(sampleState());
      break;
    // State 5 uses the sample handling of state 3, which sets the measuring flag, and then takes
    // that flag back. The order of the two calls matters.
    case 5:
      updateWorkFlowStatusInProcess(sampleState());
      work->set_backWeighingDuringMeasurement(false);
      break;
    case 7:
      // State 7 blocks everything and starts the delay, but m_isCancelCaptureOffered stays false
      // here, unlike during a capture.
      flags(true, true, true, true);
      m_cancelCaptureTimer.start(kCancelCaptureDelay);
      break;
    default:
      SCR_WorkPresenter_C::updateWorkFlowStatus();
      break;
  }
}

// Expects updateWorkFlowStatus to have stopped the timer and cleared the busy and offer flags, as
// it sets them but never clears them.
void SCR_DifferentialWeighingWorkPresenter_C::updateWorkFlowStatusInProcess(int sample) {
  auto* work = data();
  work->set_isNeedInactiveFlyin(true);
  work->set_isNeedInactiveContextualsetting(true);
  work->set_backWeighingSeriesIDsPrompted(true);
  work->set_backWeighingDuringMeasurement(true);
  if (Capturing(sample)) {
    // The delayed cancel button then cancels the capture (key 62).
    m_isCancelCaptureOffered = true;
    work->set_isBusying(true);
    m_cancelCaptureTimer.start(kCancelCaptureDelay);
    return;
  }
  // Zeroing and taring start the delay too, but without the busy mark or the capture offer.
  if (sample == 4 || sample == 31) {
    m_cancelCaptureTimer.start(kCancelCaptureDelay);
    return;
  }
  // Sample states 11 and 12 belong to the spill correction and count as a procedure; 12 alone is
  // shown as capturing. All other states that get this far clear both marks, which ends them after
  // the correction.
  const bool procedure = sample == 11 || sample == 12;
  work->set_isCaptureWeight(sample == 12);
  work->setProcedureState(procedure);
  // Emitted here explicitly, after the new value is set, so that listeners read the current one.
  emit work->procedureStateChanged();
}

// ---------------------------------------------------------------- coaching line

void SCR_DifferentialWeighingWorkPresenter_C::updateWorkCoachText() {
  auto* work = data();
  const auto set = [work](const char* text) {
    work->setCoachingText(Translate(text), CoachingTextLayer_E_Application);
  };
  // A state without a case leaves the coaching line as it is.
  switch (appState()) {
    case 0:
      set(QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingWorkPresenter_C",
                            "Prepare samples and start differential weighing"));
      break;
    case 1:
    case 2:
      set(QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingWorkPresenter_C", "Continue differential weighing"));
      break;
    case 3:
      updateCoachTextInProcess(sampleState());
      break;
    case 5:
      set(QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingWorkPresenter_C",
                            "Check results and complete differential weighing"));
      break;
    default:
      break;
  }
}

void SCR_DifferentialWeighingWorkPresenter_C::updateCoachTextInProcess(int sample) {
  auto* work = data();
  const bool automatic = isAutoCaptureMode();
  const QString number = QString::number(m_state.sampleNumber);
  const QString round = QString::number(m_state.round);
  const auto show = [work](const QString& text) { work->setCoachingText(text, CoachingTextLayer_E_Application); };
  // Chooses between the wording for manual and automatic capture. The text is translated before
  // the numbers go in, so %1 and %2 have to remain in the translations.
  const auto pick = [automatic](const char* manual, const char* automated) {
    return Translate(automatic ? automated : manual);
  };
  const auto placeSample = [&] {
    show(pick(QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingWorkPresenter_C", "Place sample %1 and accept"),
              QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingWorkPresenter_C", "Place sample %1 to accept"))
             .arg(number));
  };
  const auto placeTreated = [&] {
    // With two or more back weighings the round is named too: sample 3 in round 2 reads "Place
    // treated sample 3 (2) and accept". With a single one the round would tell nothing.
    if (m_state.backWeighings >= 2) {
      // Both numbers go in with one arg call, so %1 is the sample and %2 the round wherever a
      // translation places them.
      show(pick(QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingWorkPresenter_C",
                                  "Place treated sample %1 (%2) and accept"),
                QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingWorkPresenter_C",
                                  "Place treated sample %1 (%2) to accept"))
               .arg(number, round));
    } else {
      show(pick(QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingWorkPresenter_C", "Place treated sample %1 and accept"),
                QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingWorkPresenter_C", "Place treated sample %1 to accept"))
               .arg(number));
    }
  };
  const auto removeSample = [&] {
    show(pick(QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingWorkPresenter_C", "Remove sample and proceed"),
              QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingWorkPresenter_C", "Remove sample to proceed")));
  };
  const auto tareContainer = [&] {
    show(Translate(QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingWorkPresenter_C", "Place tare container")));
  };
  const auto zeroOrTare = [&] {
    // The sample state is the same for both actions; the flag in the work data tells which one is
    // running.
    show(work->isTareOnOff()
             ? Translate(QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingWorkPresenter_C", "Taring..."))
             : Translate(QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingWorkPresenter_C", "Zeroing...")));
  };
  const auto capturing = [&] {
    show(Translate(QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingWorkPresenter_C", "Capturing weight...")));
  };
  switch (sample) {
    case 0:
    case 1:
      // A new sample starts with its container when the setting asks for one, otherwise directly
      // with the sample.
      if (m_settings.TareContainer) {
        tareContainer();
      } else {
        placeSample();
      }
      break;
    case 2:
    case 3:
      tareContainer();
      break;
    case 4:
    case 31:
      zeroOrTare();
      break;
    case 6:
    case 7:
      placeSample();
      break;
    case 8:
    case 16:
    case 21:
    case 26:
      capturing();
      break;
    case 9:
    case 10:
      // In sample-by-sample order the same sample comes back treated straight after its initial
      // weight. In the other orders it is removed to make room for the next.
      if (m_settings.sampleBySample()) {
        placeTreated();
      } else {
        removeSample();
      }
      break;
    case 11:
      // The Part's pair, as given: the manual text without "and proceed".
      show(pick(
          QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingWorkPresenter_C", "Remove sample to apply spill correction"),
          QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingWorkPresenter_C",
                            "Remove sample to apply spill correction and proceed")));
      break;
    case 12:
      show(
          Translate(QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingWorkPresenter_C", "Applying spill correction...")));
      break;
    case 13:
      // Any value other than 0 counts as applied. updateWorkValuePanelInProcess is stricter and
      // labels the weight as corrected for the value 1.
      show(m_state.spillCorrection != 0 ? Translate(QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingWorkPresenter_C",
                                                                      "Spill correction applied \u2013 Proceed"))
                                        : Translate(QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingWorkPresenter_C",
                                                                      "Spill correction failed \u2013 Proceed")));
      break;
    case 14:
    case 15:
    case 19:
    case 20:
    case 24:
    case 25:
      placeTreated();
      break;
    case 17:
    case 18:
    case 22:
    case 23:
    case 27:
    case 28:
      removeSample();
      break;
    case 29:
      show(pick(QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingWorkPresenter_C",
                                  "Check result \u2013 Remove sample and proceed"),
                QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingWorkPresenter_C",
                                  "Check result \u2013 Remove sample to proceed")));
      break;
    default:  // 5 and 30 (a finished sample) keep the line
      break;
  }
}

// ---------------------------------------------------------------- value panel

QString SCR_DifferentialWeighingWorkPresenter_C::liveWeight() const {
  // Over- and underload and no weight show no digits, in a column neither.
  const int panel = SCR_ValuePanelStatus(m_weightStatus);
  if (panel == 1 || panel == 2 || panel == 3) return QString::fromLatin1(kNone);
  // Trimmed because the stored text can be padded, and the comparison with "---" in WithUnit needs
  // the bare text.
  return data()->getLastWeightValue().trimmed();
}

void SCR_DifferentialWeighingWorkPresenter_C::updateWorkValuePanel() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "m_differentialWeighingState.state= %d, currentSampleState = %d",
                    static_cast<int>(appState()), sampleState());
  updateWeightValueExecution();
  auto* work = data();
  // Both are remembered before the panel changes: the step to notice a change at the end, the icon
  // state so that it can be set again after that change has reset the icons.
  const bool brevolt = work->isBrevoltOn();
  const int step = work->backWeighingDataCollectStep();
  switch (appState()) {
    case 0:
    case 2:
    case 5:
      // Without a sample in progress the panel returns to its plain layout with state 0 and step
      // 0.
      work->set_backWeighingValuePanelBackgroundSrc(QString::fromLatin1(kPlain));
      work->set_backWeighingValuePanelState(0);
      work->set_backWeighingDataCollectStep(0);
      break;
    case 1:
    case 3:
      updateWorkValuePanelInProcess(sampleState());
      // The columns follow the new state at once, not only with the next weight.
      updateWeightValueInProcess(sampleState(), liveWeight());
      break;
    default:
      break;
  }
  // The icons describe the weight of the step just left, so a new step starts with them reset.
  // Refreshes within the same step leave them alone.
  if (work->backWeighingDataCollectStep() != step) {
    work->setNetStatus(false);
    work->setBrevoltIconStatus_backweighing(false);
    work->setCalculationIconStatus(false);
    work->setStableStatus(true);
  }
  // Repeats the mark that was on at entry, since the reset above may have removed it.
  if (brevolt) work->setBrevoltIconStatus_backweighing(true);
}

void SCR_DifferentialWeighingWorkPresenter_C::updateWorkValuePanelInProcess(int sample) {
  auto* work = data();
  const auto panel = [work](const char* background, int step) {
    work->set_backWeighingValuePanelBackgroundSrc(QString::fromLatin1(background));
    work->set_backWeighingDataCollectStep(step);
  };
  // The container layout applies to sample states 0 to 5 with the container setting on; otherwise
  // these states already belong to the initial weight.
  const bool container = m_settings.TareContainer && sample >= 0 && sample <= 5;
  if (sample >= 0 && sample <= 5) {
    // The steps run from 1 for the container and 2 for the initial weight through 3 for the stored
    // initial weight and 4 for the treated sample to 5 for the stored final weight. Sample state
    // 30 matches no branch and keeps the layout it finds.
    panel(kPlain, container ? 1 : 2);
  } else if (In(sample, {6, 7, 8, 31})) {
    panel(kPlain, 2);
  } else if (sample >= 9 && sample <= 13) {
    panel(kLeft, 3);
  } else if (PlaceTreated(sample)) {
    panel(kLeft, 4);
  } else if (FinalTaken(sample)) {
    panel(kBoth, 5);
  }
  work->set_backWeighingValuePanelState(1);
  if (container) {
    // While the container is tared there is one column, on the right, and its label names the
    // tare. The return keeps the labels for initial and final weight from replacing it.
    work->set_backWeighingValuePanelLeftLabelText(QString());
    work->set_backWeighingValuePanelRightLabelText(
        Translate(QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingWorkPresenter_C", "Tare weight")));
    return;
  }
  const char* left = QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingWorkPresenter_C", "Initial weight");
  // From state 11 on the spill correction can be known: 0 labels the weight as raw, 1 as
  // corrected. Any other value, like the states up to 10, keeps the plain label.
  if (sample > 10 && m_state.spillCorrection == 0) {
    left = QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingWorkPresenter_C", "Initial weight (Raw)");
  } else if (sample > 10 && m_state.spillCorrection == 1) {
    left = QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingWorkPresenter_C", "Initial weight (Corrected)");
  }
  work->set_backWeighingValuePanelLeftLabelText(Translate(left));
  // With several back weighings the label carries the round: in round 2 of 3 it reads "Final
  // weight 2". With one or none the number is left out.
  work->set_backWeighingValuePanelRightLabelText(
      m_state.backWeighings <= 1
          ? Translate(QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingWorkPresenter_C", "Final weight"))
          : Translate(QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingWorkPresenter_C", "Final weight %1"))
                .arg(m_state.round));
}

void SCR_DifferentialWeighingWorkPresenter_C::updateWeightValue() {
  SCR_WorkPresenter_C::updateWeightValue();
  // The base goes first, then the columns are filled from the last weight in the work data. States
  // other than 1 and 3 have no columns to fill.
  if (appState() == 1 || appState() == 3) updateWeightValueInProcess(sampleState(), liveWeight());
}

void SCR_DifferentialWeighingWorkPresenter_C::updateWeightValueInProcess(int sample, const QString& live) {
  auto* work = data();
  // The stored texts are fixed-size fields; passing the field size bounds the read even when the
  // text fills it completely. They get no unit added here, unlike the live weight.
  const QString initial = SCR_BoundedText(m_state.initialStr, sizeof m_state.initialStr).trimmed();
  const QString final = SCR_BoundedText(m_state.finalStr, sizeof m_state.finalStr).trimmed();
  const QString none = QString::fromLatin1(kNone);
  const QString shown = WithUnit(live.trimmed(), work->getLastWeightUnit().trimmed());
  const auto columns = [work](const QString& left, const QString& right) {
    work->setBackWeighingLeftValue(left);
    work->setBackWeighingRightValue(right);
  };
  if (In(sample, {0, 1})) {
    // With a container the live weight is its tare and stands alone on the right. Without one it
    // is already the initial weight and stands on the left, beside an empty final weight.
    if (m_settings.TareContainer) {
      columns(QString(), shown);
    } else {
      columns(shown, none);
    }
  } else if (In(sample, {2, 3, 4})) {
    columns(QString(), shown);
  } else if (sample == 5 || sample == 30 || PlaceTreated(sample)) {
    // The initial weight is stored and the live weight runs in the column for the final one. This
    // covers the captures 16, 21 and 26 too, because PlaceTreated contains them.
    columns(initial, shown);
  } else if (In(sample, {6, 7, 8, 31})) {
    columns(shown, none);
  } else if (In(sample, {9, 10, 11, 13})) {
    columns(initial, none);
  } else if (sample == 12) {
    // During the spill correction the initial weight is about to change, so neither column shows a
    // number.
    columns(none, none);
  } else if (FinalTaken(sample)) {
    // Both columns come from stored texts, so from here on the live weight no longer changes what
    // is shown.
    columns(initial, final);
    BalanceBusiness::APP_WeighingInfo_ST record{};
    GUI_WeighingModel_C::ReadInfo read;
    auto* weights = GUI_ModelManager_C::Instance()->GetWeighingModle();
    if (weights == nullptr || !weights->GetCurrentWeight(record, read)) {
      // The columns are already filled at this point; without a weight record it is just the icons
      // that keep their state.
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "info is null, function: %s", "updateWeightValueInProcess");
      return;
    }
    // spare75: the calculated-value flag.
    work->setNetStatus(record.spare75 != 0 || record.tared != 0);
    // The columns hold stored weights, so the icons are set to match: stable and calculated,
    // without the mark for the live weight.
    work->setStableStatus(true);
    work->setCalculationIconStatus(true);
    work->setBrevoltIconStatus_backweighing(false);
  }
}

void SCR_DifferentialWeighingWorkPresenter_C::updateValuePanelWeightStatus(WeightStatus status, bool brevolt) {
  auto* work = data();
  // The bars are refreshed on a change of status, not with each weight. The new status is stored
  // before the refreshes so that they run with it. The mark in the last line can change without
  // the status and is therefore set on every call.
  if (status != m_weightStatus) {
    m_weightStatus = status;
    work->setValuePanelWeightStatus(SCR_ValuePanelStatus(status));
    updateActionBarRightButtonState();
    updateActionBarCenterButtonForWeightStatus();
    updateWorkTitleStateForWeightStatus();
    updateActionBarCenterButton();
  }
  work->setBrevoltIconStatus_backweighing(brevolt);
}

// Differential weighing has no weighing aid.
void SCR_DifferentialWeighingWorkPresenter_C::updateWeigtAidConfigData() { data()->set_targetWeightOn(false); }

// ---------------------------------------------------------------- keys

void SCR_DifferentialWeighingWorkPresenter_C::execute(uint32_t event, const char* function) {
  // The result of the request is not used. Nothing on the screen changes here; the next state
  // event from the application does that.
  if (m_balanceAccess == nullptr) {
    NullBalance(__LINE__, function);
    return;
  }
  // Queued for differential weighing; its answer comes back as a new state.
  (void)m_balanceAccess->ExecuteProcessing(kApplication, static_cast<BalanceBusiness::APP_OperationEvent_E>(event));
}

bool SCR_DifferentialWeighingWorkPresenter_C::mayConfigure(int key) const {
  // The refusal is logged with the key that caused it, so callers need no message of their own and
  // can just return.
  if (GUI_UserManagement_C::Instance()->canConfigureApplications()) return true;
  Refused(__LINE__, key);
  return false;
}

bool SCR_DifferentialWeighingWorkPresenter_C::mayExclude(int key) const {
  if (GUI_UserManagement_C::Instance()->canExclueOverwriteResults()) return true;
  Refused(__LINE__, key);
  return false;
}

void SCR_DifferentialWeighingWorkPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  if (m_balanceAccess == nullptr) {
    NullBalance(__LINE__, "handleKeyEvent");
    return;
  }
  switch (key) {
    // Both keys send the same cancel event, here without naming an application, unlike execute.
    case QML_KeyEvent_E_Cancel:
    case QML_KeyEvent_E_CancelCapture:
      (void)m_balanceAccess->ExecuteProcessing(static_cast<BalanceBusiness::APP_OperationEvent_E>(kCancel));
      return;
    case QML_KeyEvent_E_ContextualSetting:
      // The right is checked before the base sees the key. The two title shortcuts below are
      // guarded in the same way.
      if (mayConfigure(key)) SCR_WorkPresenter_C::handleKeyEvent(key);
      return;
    case QML_KeyEvent_E_SampleNumber_Shortcut:
      if (mayConfigure(key)) Screens()->showScreen(kSamplesPage, false);
      return;
    case QML_KeyEvent_E_WeighingSequence_Shortcut:
      if (mayConfigure(key)) Screens()->showScreen(kSequencePage, false);
      return;
    case QML_KeyEvent_E_Green_Next:
      (void)m_balanceAccess->ExecuteProcessing(static_cast<BalanceBusiness::APP_OperationEvent_E>(kNext));
      return;
    case QML_KeyEvent_E_AddSample:
      Screens()->showScreen(kAddSamplesPage, false);
      return;
    case QML_KeyEvent_E_Samples_Complete:
      Messages()->showDifferentialWeighingSamplesCompletedScreen();
      return;
    case QML_KeyEvent_E_Sample_Navigation:
      Screens()->showScreen(kNavigationPage, true);
      return;
    default:
      // The keys shared by series applications are tried first; the base receives what that helper
      // does not handle.
      if (!SCR_HandleSeriesKey(*this, key)) SCR_WorkPresenter_C::handleKeyEvent(key);
      return;
  }
}

void SCR_DifferentialWeighingWorkPresenter_C::handleStartButton() {
  if (m_balanceAccess == nullptr) {
    NullBalance(__LINE__, "handleStartButton");
    return;
  }
  (void)m_balanceAccess->StartByIndex(1, true);  // the answer comes as a new state
}

void SCR_DifferentialWeighingWorkPresenter_C::handlePauseButton() { execute(kPause, "handlePauseButton"); }

void SCR_DifferentialWeighingWorkPresenter_C::handleContinueButton() { execute(kContinue, "handleContinueButton"); }

void SCR_DifferentialWeighingWorkPresenter_C::handleConfirmButton() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "handleConfirmButton, state: %d", static_cast<int>(appState()));
  // Sent in every state. The presenter does not judge whether accepting fits the moment; the
  // answer comes back as a state.
  execute(kAccept, "handleConfirmButton");
}

void SCR_DifferentialWeighingWorkPresenter_C::handleStopButton() {
  // Stopping asks first; no event is sent from here.
  Messages()->showDifferentialWeighingStopMeasurementWarning();
}

void SCR_DifferentialWeighingWorkPresenter_C::handleResultView() { Screens()->showScreen(kIntermediatePage, true); }

void SCR_DifferentialWeighingWorkPresenter_C::handleCompleteButton() {
  if (m_balanceAccess == nullptr) {
    NullBalance(__LINE__, "handleCompleteButton");
    return;
  }
  BalanceBusiness::BALApplicationResult result;
  // Without a result the counts below would mean nothing, so neither the warning nor the
  // completion follows.
  if (!m_balanceAccess->GetApplicationResult(result, kApplication)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "GetApplicationResult failed, function: %s",
                      "handleCompleteButton");
    return;
  }
  // With 4 of 5 samples finished the user is warned and nothing is completed here. Equal counts go
  // straight on.
  if (result.finishedCount != result.sampleCount) {
    Messages()->showDifferentialWeighingCompleteMeasurementWarning();
    return;
  }
  // The completion page is opened before the event is sent, so it is already requested when the
  // application's new state arrives.
  Screens()->showScreen(kCompletePage, true);
  execute(kComplete, "handleCompleteButton");
}

void SCR_DifferentialWeighingWorkPresenter_C::handleDeleteLastValueButton() {
  if (m_balanceAccess == nullptr) {
    NullBalance(__LINE__, "handleDeleteLastValueButton");
    return;
  }
  BalanceBusiness::BALSingleSampleResult result;
  if (!m_balanceAccess->GetSingleSampleResult(result)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "GetSingleSampleResult failed, function: %s",
                      "handleDeleteLastValueButton");
    return;
  }
  BalanceBusiness::ADP_DifferentialWeighingSample_ST sample;
  // The result arrives as raw bytes. Copying them into the typed record avoids reading through a
  // cast pointer, whose alignment would not be assured; the byte field has to be at least as large
  // as the record.
  std::memcpy(&sample, result.bytes, sizeof sample);
  // 0 stands for a single final weight at most, where no round needs naming. Otherwise it is the
  // round before the current one: two final weights and round 3 give 2, while round 1 is held at
  // 1.
  const int number = sample.finalCount <= 1 ? 0 : std::max(1, static_cast<int>(sample.round) - 1);
  const auto text = [](const BalanceBusiness::ADP_BackWeighingStep_ST& step) {
    const QString t = SCR_BoundedText(step.text, sizeof step.text);
    // A step that is not done shows "---" even if its text still holds something, and so does a
    // done step with an empty text.
    return step.done == 0 || t.isEmpty() ? QString::fromLatin1(kNone) : t;
  };
  // The numbers start at 1 and the array at 0: number 2 reads finals[1]. Number 0 is raised to 1
  // first, so it reads finals[0] instead of index -1.
  const auto& final = sample.finals[std::max(number, 1) - 1];
  Messages()->showDifferentialWeighingDeleteLastValueWarning(
      sample.containerTare != 0, SCR_BoundedText(sample.tareText, sizeof sample.tareText), text(sample.initial),
      text(final.step), static_cast<unsigned char>(number));
}

void SCR_DifferentialWeighingWorkPresenter_C::showOutofRangeMessage() {
  if (m_balanceAccess == nullptr) {
    NullBalance(__LINE__, "showOutofRangeMessage");
    return;
  }
  BalanceBusiness::BALApplicationResult result;
  (void)m_balanceAccess->GetApplicationResult(result, kApplication);  // unread: no sample yet
  // The flag tells the message whether the statistics still hold no sample.
  Messages()->showWeighingWithIDOutOfRangeConfirm(result.statisticsCount == 0);
}

// ---------------------------------------------------------------- events

void SCR_DifferentialWeighingWorkPresenter_C::handleCustomEvent(int type) {
  if (type == UpdateMessage_E_SampleIdNeedPrompt) {
    Screens()->showScreen(kPromptPage, true);
    return;
  }
  if (type == UpdateMessage_E_DifferentialWeighing) {
    // The event carries no data of its own; the refresh fetches the current state.
    updateAppState();
    return;
  }
  SCR_WorkPresenter_C::handleCustomEvent(type);
}

void SCR_DifferentialWeighingWorkPresenter_C::handleBalanceEvent(BalanceInterface::BalanceEvent_E event) {
  const auto number = static_cast<int>(event);
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO,
                    "handleBalanceEvent, event:%d, m_oneSecondReached:%d, captureMode:%d", number,
                    m_oneSecondReached ? 1 : 0, static_cast<int>(m_settings.CaptureMode));
  auto* messages = Messages();
  // Cases that end with break reach the status bar update at the end of the function; those that
  // return have either done it themselves, left it to the base or want none.
  switch (number) {
    case 22:
      // During and right after the spill correction this event updates the status bar and nothing
      // else, so the base's handling does not run in those two states.
      if (sampleState() == 12 || sampleState() == 13) {
        updateStatusInfoBar(event);
        return;
      }
      SCR_WorkPresenter_C::handleBalanceEvent(event);
      return;
    case 30:
    case 31:
    case 644:
    case 645:
    case 646:
    case 647:
      // The base sets the level flags, the notifications, the coaching line and the
      // right button; the centre and the title follow here.
      SCR_WorkPresenter_C::handleBalanceEvent(event);
      updateActionBarCenterButtonForLevelStatus();
      updateWorkTitleStateForWeightStatus();
      return;
    case 109:
      showOutofRangeMessage();
      break;
    case 659:
      // Passed on as a global key press, so this event and the next take the same path as the
      // keys.
      Screens()->onGlobalKeyPress(QML_KeyEvent_E_Tare);
      break;
    case 660:
      Screens()->onGlobalKeyPress(QML_KeyEvent_E_Zero);
      break;
    case 661:
      // Ignored while a message is open or the right button is inactive, so the event cannot start
      // or complete what the button would not allow at that moment.
      if (messages->isVisible() || data()->weighingActionButtonRState() == State_IN) return;
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "handleBalanceEvent 661, state: %d, sampleState: %d",
                        static_cast<int>(appState()), sampleState());
      // One event stands for three actions: it starts in state 0, completes in state 5 and
      // proceeds in the others. In 0 and 5 it calls the button handlers, so their checks apply
      // here as well.
      if (appState() == 0) {
        handleStartButton();
        return;
      }
      if (appState() == 5) {
        handleCompleteButton();
        return;
      }
      if (m_balanceAccess == nullptr) {
        NullBalance(__LINE__, "handleBalanceEvent");
        return;
      }
      (void)m_balanceAccess->ExecuteProcessing(static_cast<BalanceBusiness::APP_OperationEvent_E>(kProceed));
      break;
    case 664:
      messages->showDifferentialWeighingSpillFailedScreen();
      break;
    case 665:
      Screens()->showScreen(kInitialWeightsPage, true);
      break;
    case 666:
      messages->showDifferentialWeighingBackWeighingsCompletedScreen(1);
      break;
    case 667:
      messages->showDifferentialWeighingBackWeighingsCompletedScreen(2);
      break;
    case 668:
      messages->showDifferentialWeighingSamplesCompletedScreen();
      break;
    default:
      SCR_WorkPresenter_C::handleBalanceEvent(event);
      return;
  }
  // Reached by the cases that end with break. In the default case the base has the event to
  // itself.
  updateStatusInfoBar(event);
}

// ---------------------------------------------------------------- settings and results

void SCR_DifferentialWeighingWorkPresenter_C::showContextualSetting() {
  // handleKeyEvent already checks this right for the key, but the function is public to the base
  // and can be called another way, so it checks again.
  if (!mayConfigure(QML_KeyEvent_E_ContextualSetting)) return;
  Screens()->showScreen(kSettingsPage, true);
}

void SCR_DifferentialWeighingWorkPresenter_C::showApplicationResult() {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "-----differential Weighing show application result.");
  if (m_balanceAccess == nullptr) {
    NullBalance(__LINE__, "showApplicationResult");
    return;
  }
  // Uses the settings buffer for another record. m_settings is a separate copy and is not
  // affected; the next getAppStateData fills the buffer anew.
  std::memset(m_record->bytes, 0, sizeof m_record->bytes);
  if (!m_balanceAccess->GetAPPGeneralSettingData(*m_record)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "contextualData is null, function: %s", "showApplicationResult");
    return;
  }
  // Differential weighing has no series switch of its own: a running series that holds a
  // sample has results to show.
  BalanceBusiness::BALApplicationResult result;
  // The count is read after the request has succeeded, so a failed request counts as no samples
  // held.
  const bool held = m_balanceAccess->GetApplicationResult(result, kApplication) && result.sampleCount > 0;
  const bool series = SCR_GeneralSettingView_ST::FromRecord(*m_record).MeasurementSeriesOn || held;
  BalanceBusiness::APP_AppIdentificationsData_ST ids{};
  (void)m_balanceAccess->getNextSampleIdInfo(ids);  // unread: no identification
  // The tab is chosen before any page is opened. It is set even when the function then ends
  // without showing one.
  SCR_RegularScreenDataHandler_C::Instance()->setTabIndex(kResultTab);
  const bool anyActive = SCR_AnyIdentificationActive(ids);
  // With neither a series nor an active identification there is no page to open, so just the title
  // is brought up to date.
  if (!series && !anyActive) {
    updateWorkTitleStateAfterPublish();
    return;
  }
  // The values are copied before the page opens, so that it finds them ready.
  copyIdentificationValues(ids);
  // Needed for the series page alone: it asks the list to open at the current sample instead of
  // wherever it stood before.
  if (series) SCR_ContextualSettingDataHandler_C::Instance()->set_resultScrollToCurrentSample(true);
  // A series takes precedence: when identifications are active as well, the result page opens and
  // not the identification page.
  Screens()->showScreen(series ? kResultPage : kIdentificationPage, true);
}

}  // namespace HMI
