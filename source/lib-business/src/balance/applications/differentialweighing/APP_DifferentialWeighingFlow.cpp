// The sample flow of differential weighing: what one weight, the last event and the
// settings do to the current sample, the order in which the samples are visited, what a
// state change records, the weights taken, and the ends of the balance procedures.
// Every function runs inside an entry point of the application (the lock is held).

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "balance/applications/applicationbase/APP_ApplicationManager.h"
#include "balance/applications/applicationbase/APP_WeightValues.h"
#include "balance/applications/differentialweighing/APP_DifferentialWeighingAppl.h"
#include "balance/applications/differentialweighing/APP_DifferentialWeighingDefs.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedureMngr.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/utils/UTL_Weight.h"
#include "common/UTL_Math.h"
#include "morvanewrapper/ADP_WeighingParameter.h"
#include "system/SYS_Debug.h"
#include "system/timer/SYS_Timer.h"
#include "weighing/WP_BalanceMngr_C.h"
#include "weighing/WP_WeighingUnit_I.h"

namespace BalanceBusiness {
using namespace APP_DifferentialWeighingDefs;
using APP_WeightValues::GrossGrams;
using APP_WeightValues::NetGrams;
using APP_WeightValues::PutText;

namespace {
// Handler passes that "run again at once" for one weight; the table needs at most four.
constexpr int kMaxPasses = 8;

// Tare modes 1 and 2 both count as a tare. Mode 2 is the one that saveTareWeight and
// AdoptPresetTare treat as a preset tare.
bool HasTare(const Utilities::WP_WEIGHT_tWeight& weight) { return weight.tareMode == 1 || weight.tareMode == 2; }

// The round of a final-weighing state (14 to 28): 1, 2 or 3.
uint8_t RoundOf(int32_t state) { return static_cast<uint8_t>((state - APP_DIFF_SAMPLE_PLACE_TREATED_1) / 5 + 1); }
// The place state of round k: 14, 19, 24.
int32_t PlaceOf(uint8_t round) { return APP_DIFF_SAMPLE_PLACE_TREATED_1 + 5 * (round - 1); }
}  // namespace

// --- starting a sample ----------------------------------------------------------------------

bool APP_DifferentialWeighingAppl_C::StartWaiting() {
  // The start event goes out only when the procedure accepted the wait. The callers enter a
  // capture state or the spill state 12 only on true, because the end of this wait, reported to
  // On_BalanceProcedureFinish, is what moves those states on when no suitable weight comes.
  if (!SYS_BalanceProcedureMngr_C::Instance()->ExecuteWaitingForStability(this)) return false;
  Event(kEventWaitStarted);
  return true;
}

// Prepares the current sample and derives its first state from what lies on the pan, so that a
// container or sample already placed need not be taken off and put on again. A sample that already
// carries a tare skips the container states even with the container setting on.
void APP_DifferentialWeighingAppl_C::On_StartSample() {
  ADP_DifferentialWeighingSample_ST* sample = Current();
  if (sample == nullptr) return;
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "start new sample: %d",
                               static_cast<int>(sample->number));
  // The number of rounds is copied into the sample here. SampleStep decides with this copy whether
  // a round is the last one, while getNextSample and InitialFirstStep also read the setting
  // itself, so both matter when the number of back-weighings changes.
  sample->finalCount = BackWeighingsSetting();
  sample->round = 1;
  sample->ids = m_nextIds;
  if (!setCurrentDefaultSample(sample->sampleId)) std::memset(sample->sampleId, 0, sizeof sample->sampleId);
  m_presetTareAtStart = false;
  // The tare is already in the sample, so only its text and its value in the active unit are
  // refreshed, from the tare part of the last weight.
  if (sample->containerTare != 0) {
    const auto tare = APP_WeightValues::Active(LastWeight(), 0);
    PutText(sample->tareText, APP_WeightValues::ValueText(tare) + " " + APP_WeightValues::UnitText(tare));
    sample->tareValue = tare.value;
    sample->presetTare = m_appStateInfo.presetTare;
  }
  if (ContainerOn() && sample->containerTare == 0) {
    const Weight stable = LastStable();
    // The tare starts by itself only for a container above the threshold at a zero reading. The
    // conditions are evaluated in this order so that no tare is started for an empty pan. If the
    // procedure refuses, the sample goes to state 3, where the operator confirms the tare.
    const bool placed = UTL_CompGT(GrossGrams(stable), ContainerThreshold());
    if (placed && IsZero(stable) && SYS_BalanceProcedureMngr_C::Instance()->ExecuteTareProcess(this, false)) {
      ChangeState(*sample, APP_DIFF_SAMPLE_TARING, stable);
    } else {
      ChangeState(*sample, placed ? APP_DIFF_SAMPLE_CONTAINER_ON : APP_DIFF_SAMPLE_PLACE_CONTAINER, stable);
    }
  } else {
    const Weight last = LastWeight();
    const double net = NetGrams(last);
    const uint32_t mode = CaptureMode();
    // Mode 2 wants ten display digits on the pan, the other modes one. With d = 0.0001 g and a net
    // of 0.0005 g, mode 2 starts at PLACE because 0.0005 is below 0.001, while modes 0, 1 and 3 go
    // on to the next tests.
    if (UTL_CompLT(net, D()) || (mode == kModeAuto && UTL_CompLT(net, 10 * D()))) {
      ChangeState(*sample, APP_DIFF_SAMPLE_PLACE, last);
    } else if (IsAutomaticMode() && !ADP_WeighingParameter_I::IsWeightStable(last) && StartWaiting()) {
      ChangeState(*sample, APP_DIFF_SAMPLE_CAPTURE_INITIAL, last);
    } else {
      ChangeState(*sample, APP_DIFF_SAMPLE_ON, last);
    }
  }
  // Stored once more because ChangeState skips the write for states such as CONTAINER_ON, TARING
  // and CAPTURE_INITIAL, and for ON with spill correction. Without this the element would lack the
  // identifications and rounds set above.
  StoreSample(*sample);
}

// --- the handlers ---------------------------------------------------------------------------

void APP_DifferentialWeighingAppl_C::HandleSampleState(const Weight& weight) {
  ADP_DifferentialWeighingSample_ST* sample = Current();
  if (sample == nullptr) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                 "sample list is empty, func: HandleSampleState(), line: %d", __LINE__);
    return;
  }
  // The closing events are looked at before the tare and the sample table. Each returns at once,
  // so the weight that came with the event does not move the sample through the table as well.
  if (ConsumeEvent(kFinish, kFinish)) {
    On_StopSample();
    return;
  }
  if (ConsumeEvent(kComplete, kComplete)) {
    saveCurSampleData(weight);
    if (PublishResultsOn()) PrintResults();
    return;
  }
  (void)AdoptPresetTare(*sample, weight);
  // Cleared before the call, so the free choice of a state applies to one weight after navigating;
  // the following weights take the path of the set sequence.
  if (m_navigated) {
    m_navigated = false;
    HandleFree(weight);
    return;
  }
  switch (Sequence()) {
    case kSampleBySample:
      HandleSampleBySample(weight);
      return;
    case kInitialFirst:
      HandleInitialFirst(weight);
      return;
    default:
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "%s", "weigh sequence is incorrected.");
      return;
  }
}

void APP_DifferentialWeighingAppl_C::HandleSampleBySample(const Weight& weight) {
  // The current sample is fetched anew in each pass because a pass can make another one current.
  // Example in an automatic mode: pass 1 moves PLACE (6) to ON (7) and leaves a confirm, pass 2
  // consumes it, starts the wait, moves to CAPTURE_INITIAL (8) and returns false.
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    ADP_DifferentialWeighingSample_ST* sample = Current();
    if (sample == nullptr) {
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "%s",
                                   "sample list is empty, function: HandleSampleBySample.");
      return;
    }
    if (!SampleStep(*sample, weight)) return;
  }
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "%s",
                               "sample handler stopped after its passes");
}

bool APP_DifferentialWeighingAppl_C::SampleStep(ADP_DifferentialWeighingSample_ST& sample, const Weight& weight) {
  const uint32_t mode = CaptureMode();
  const bool automatic = IsAutomaticMode();
  const double d = D();
  const double net = NetGrams(weight);
  const double gross = GrossGrams(weight);
  const bool zero = IsZero(weight);
  const bool one = UTL_CompGE(net, d);
  const bool ten = UTL_CompGE(net, 10 * d);
  auto* procedures = SYS_BalanceProcedureMngr_C::Instance();
  // The cases below calculate with state numbers: place, on, capture, captured and remove follow
  // each other as 6 to 10, 14 to 18, 19 to 23 and 24 to 28. Thus state + 1 is the next step and
  // state - 2 leads from capture back to place. Renumbering the enumeration breaks these steps as
  // well as RoundOf and PlaceOf.
  const int32_t state = sample.state;
  switch (state) {
    case APP_DIFF_SAMPLE_NOT_STARTED:
      (void)startByIndex(sample.number, false);
      return false;
    case APP_DIFF_SAMPLE_PLACE_CONTAINER:
      // The tare procedure is the last condition, so it is started only for a changed load above
      // the threshold, and the state follows only when it was accepted. A refused start is tried
      // again with the next changed weight.
      if (Changed(weight) && UTL_CompGT(gross, ContainerThreshold()) && procedures->ExecuteTareProcess(this, false))
        ChangeState(sample, APP_DIFF_SAMPLE_TARING, weight);
      return false;
    case APP_DIFF_SAMPLE_CONTAINER_ON:
      if (ConsumeEvent(kConfirm, kAccept)) {
        if (procedures->ExecuteTareProcess(this, true) && ContainerOn())
          ChangeState(sample, APP_DIFF_SAMPLE_TARING, weight);
      } else if (!UTL_CompGT(gross, ContainerThreshold())) {
        ChangeState(sample, APP_DIFF_SAMPLE_PLACE_CONTAINER, weight);
      }
      return false;
    case APP_DIFF_SAMPLE_TARING:
      // Decides by the weight after the tare. A tare below the base resolution means there was no
      // container, so the sample asks for one again. Without any tare, the gross tells whether the
      // container is still there (state 3) or gone (state 2).
      if (HasTare(weight)) {
        const bool tooSmall =
            UTL_CompLT(APP_WeightValues::Grams(weight, 0), PlatformCore::WP_WeighingUnit_I::GetBaseResolution());
        ChangeState(sample, tooSmall ? APP_DIFF_SAMPLE_PLACE_CONTAINER : APP_DIFF_SAMPLE_TARE_STORED, weight);
      } else if (ContainerOn()) {
        ChangeState(sample, UTL_CompLT(gross, d) ? APP_DIFF_SAMPLE_PLACE_CONTAINER : APP_DIFF_SAMPLE_CONTAINER_ON,
                    weight);
      } else {
        ChangeState(sample, UTL_CompGT(net, 0.0) ? APP_DIFF_SAMPLE_CAPTURE_INITIAL : APP_DIFF_SAMPLE_TARE_STORED,
                    weight);
      }
      return false;
    case APP_DIFF_SAMPLE_TARE_STORED:
      // The tare was already recorded when state 5 was entered, through saveCurSampleData. The
      // state lasts until the next weight, which moves the sample on to placing.
      ChangeState(sample, APP_DIFF_SAMPLE_PLACE, weight);
      return false;
    case APP_DIFF_SAMPLE_PLACE:
    case APP_DIFF_SAMPLE_PLACE_TREATED_1:
    case APP_DIFF_SAMPLE_PLACE_TREATED_2:
    case APP_DIFF_SAMPLE_PLACE_TREATED_3: {
      const bool initial = state == APP_DIFF_SAMPLE_PLACE;
      // A treated sample may have lost all its mass: there a zero counts as placed.
      const bool placed = mode == kModeAuto ? ten : ((!initial && zero) || one);
      // In manual modes a placed load only moves the sample to the matching ON state. The weight
      // itself is taken after the operator's confirm there.
      if (!automatic) {
        if (placed) ChangeState(sample, state + 1, weight);
        return false;
      }
      // A change is required so that a load still lying there from the step before is not taken a
      // second time. The confirm set here stands in for the operator's, and returning true lets
      // the ON state consume it with the same weight.
      if (Changed(weight) && placed) {
        ChangeState(sample, state + 1, weight);
        m_lastEvent = kConfirm;
        return true;
      }
      // Started while a preset tare was being set: its net step counts as a change.
      if (m_presetTareAtStart && placed && UTL_CompGE(std::fabs(net - m_reference), d)) {
        // The flag is cleared on use, so a net step caused by the preset tare can pass for a
        // placed load once per start.
        m_presetTareAtStart = false;
        ChangeState(sample, state + 1, weight);
      }
      return false;
    }
    case APP_DIFF_SAMPLE_ON:
    case APP_DIFF_SAMPLE_TREATED_ON_1:
    case APP_DIFF_SAMPLE_TREATED_ON_2:
    case APP_DIFF_SAMPLE_TREATED_ON_3: {
      const bool initial = state == APP_DIFF_SAMPLE_ON;
      const int32_t place = state - 1;
      // Off the pan: the initial weighing below 1 d, a final one below 1 d but not zero.
      const bool off = initial ? !one : (!zero && !one);
      // Without a confirm the ON state only follows the load. With a net of 5 d, mode 2 falls back
      // to the place state because it wants 10 d, while the other modes stay.
      if (!ConsumeEvent(kConfirm, kAccept)) {
        if (mode == kModeAuto ? !ten : off) ChangeState(sample, place, weight);
        return false;
      }
      if (mode == kModeAuto) {
        if (!ten) {
          ChangeState(sample, place, weight);
        } else if (StartWaiting()) {
          ChangeState(sample, state + 1, weight);
        }
        return false;
      }
      // Mode 1 takes the weight without a stability wait and skips the capture state: 7 goes to 9,
      // 15 to 17. The record is checked first because entering the captured state already saves
      // it. The remaining modes start a wait and go to the capture state.
      if (off) {
        ChangeState(sample, place, weight);
      } else if (mode == kModeImmediate) {
        if (CanTake(weight)) ChangeState(sample, state + 2, weight);
      } else if (StartWaiting()) {
        ChangeState(sample, state + 1, weight);
      }
      return false;
    }
    case APP_DIFF_SAMPLE_CAPTURE_INITIAL:
    case APP_DIFF_SAMPLE_CAPTURE_FINAL_1:
    case APP_DIFF_SAMPLE_CAPTURE_FINAL_2:
    case APP_DIFF_SAMPLE_CAPTURE_FINAL_3: {
      // Outside mode 1, unstable weights are passed over while the wait runs. Mode 1 accepts them,
      // and TakeStep then marks the text with a leading D.
      if (mode != kModeImmediate && !ADP_WeighingParameter_I::IsWeightStable(weight)) return false;
      // The load dropped below 10 d during the wait, so nothing is captured and the sample goes
      // back to its place state: 8 to 6, 16 to 14, 21 to 19, 26 to 24.
      if (mode == kModeAuto && (zero || !ten)) {
        if (isApproveUnder20D(gross)) Event(kEventUnder20d);
        ChangeState(sample, state - 2, weight);
        return false;
      }
      if (!CanTake(weight)) return false;
      // For the last round the notification is left to the next change, to CHECK_RESULT or back to
      // the place state. With two rounds planned, entering 17 is notified (1 < 2) and entering 22
      // is not (2 >= 2).
      const bool lastRound = state != APP_DIFF_SAMPLE_CAPTURE_INITIAL && RoundOf(state) >= sample.finalCount;
      ChangeState(sample, state + 1, weight, !lastRound);
      return false;
    }
    case APP_DIFF_SAMPLE_INITIAL_CAPTURED:
    case APP_DIFF_SAMPLE_FINAL_CAPTURED_1:
    case APP_DIFF_SAMPLE_FINAL_CAPTURED_2:
    case APP_DIFF_SAMPLE_FINAL_CAPTURED_3: {
      const bool initial = state == APP_DIFF_SAMPLE_INITIAL_CAPTURED;
      // The weight that follows the capture must still show the sample, otherwise the step is
      // repeated from its place state: 9 to 6, 17 to 14. A zero passes for a final weighing only.
      const bool passed = (!initial && zero) || one;
      if (!passed) {
        ChangeState(sample, state - 3, weight);
        return false;
      }
      if (initial) {
        ChangeState(sample, SpillOn() ? APP_DIFF_SAMPLE_SPILL_REMOVE : APP_DIFF_SAMPLE_REMOVE, weight);
        return true;
      }
      const uint8_t round = RoundOf(state);
      // Round 3 ends here whatever number is planned, so the choice below needs just the remove
      // states of rounds 1 and 2. Example with three rounds: state 17 leads to 18, 22 to 23, and
      // 27 to CHECK_RESULT.
      if (round >= sample.finalCount || round >= kDifferentialMaxRounds) {
        ChangeState(sample, APP_DIFF_SAMPLE_CHECK_RESULT, weight);
        return false;
      }
      ChangeState(sample, round == 1 ? APP_DIFF_SAMPLE_REMOVE_1 : APP_DIFF_SAMPLE_REMOVE_2, weight);
      return true;
    }
    case APP_DIFF_SAMPLE_REMOVE:
      // This case serves the sample-by-sample sequence; with initial weights first,
      // InitialFirstStep handles state 10 before it gets here. Without spill correction an empty
      // pan is enough. Otherwise a change is needed, and in manual modes a load still present
      // counts as the treated sample, which skips the place state.
      if (!SpillOn() && !one) {
        ChangeState(sample, APP_DIFF_SAMPLE_PLACE_TREATED_1, weight);
      } else if (Changed(weight)) {
        if (automatic) {
          if (!ten) ChangeState(sample, APP_DIFF_SAMPLE_PLACE_TREATED_1, weight);
        } else {
          ChangeState(sample, one ? APP_DIFF_SAMPLE_TREATED_ON_1 : APP_DIFF_SAMPLE_PLACE_TREATED_1, weight);
        }
      }
      return false;
    case APP_DIFF_SAMPLE_SPILL_REMOVE:
    case APP_DIFF_SAMPLE_SPILL_RUNNING:
    case APP_DIFF_SAMPLE_SPILL_DONE:
      return SpillStep(sample, weight);
    case APP_DIFF_SAMPLE_REMOVE_1:
    case APP_DIFF_SAMPLE_REMOVE_2: {
      // The state after a remove state is the place state of the next round: 18 leads to 19, 23 to
      // 24. On a manual confirm with a load on the pan, the place state is skipped as well.
      const int32_t place = state + 1;
      if (!automatic) {
        if (ConsumeEvent(kConfirm, kAccept)) ChangeState(sample, one ? place + 1 : place, weight);
      } else if (Removed(weight)) {
        ChangeState(sample, place, weight);
      }
      return false;
    }
    case APP_DIFF_SAMPLE_CHECK_RESULT:
      if (automatic ? Removed(weight) : ConsumeEvent(kAcceptStable, kAccept)) StartNextOrEnd(sample, weight);
      return false;
    case APP_DIFF_SAMPLE_EXCLUDED:
      // The operator confirms an excluded result in the automatic modes too. Afterwards the sample
      // goes where the captured state would have sent it: to the next round's removal or, after
      // the last round, to CHECK_RESULT.
      if (!ConsumeEvent(kConfirm, kAccept)) return false;
      if (sample.round >= sample.finalCount) {
        ChangeState(sample, APP_DIFF_SAMPLE_CHECK_RESULT, weight);
      } else {
        ChangeState(sample, sample.round == 1 ? APP_DIFF_SAMPLE_REMOVE_1 : APP_DIFF_SAMPLE_REMOVE_2, weight);
      }
      return false;
    // States 1, 28, 30 and 31 do not react to a weight here. State 28 has its own handling in
    // InitialFirstStep, and 31 is left again when the procedure ends.
    default:
      return false;
  }
}

// The one way to move a sample with recording. The sample passed in must be the current one,
// because saveCurSampleData works on Current(). Places that run inside saveCurSampleData set the
// state field directly instead, since calling this again would recurse.
void APP_DifferentialWeighingAppl_C::ChangeState(ADP_DifferentialWeighingSample_ST& sample, int32_t state,
                                                 const Weight& weight, bool notify) {
  // The spill timer belongs to state 12: an expiry after it would act on a later step.
  if (sample.state == APP_DIFF_SAMPLE_SPILL_RUNNING && state != APP_DIFF_SAMPLE_SPILL_RUNNING) StopSpillTimer();
  // Set before saving, because saveCurSampleData chooses by the new state what to record. It may
  // replace the state again, for example by PLACE for a refused initial weight or by EXCLUDED, so
  // callers must not assume that the requested state holds afterwards. The notification comes last
  // and shows the result.
  sample.state = state;
  saveCurSampleData(weight);
  if (notify) NotifierAppStateChanged();
}

// Chooses the sample to visit next and may also change it: its state can be raised to the start of
// a round and its stepCompleted cleared. With initial weights first the current sample is the
// fallback, so false is returned there only without a sample. Sample by sample, false means that
// no unfinished sample is left.
bool APP_DifferentialWeighingAppl_C::getNextSample(uint16_t& number) {
  m_previousNumber = m_currentNumber;
  const size_t count = m_samples.size();
  ADP_DifferentialWeighingSample_ST* current = Current();
  if (current == nullptr || count == 0) return false;
  ADP_DifferentialWeighingSample_ST* chosen = nullptr;
  // The first sample below the bound, from the one after the current (wrapping) or from
  // the list start.
  auto below = [&](int32_t bound, bool fromStart) -> ADP_DifferentialWeighingSample_ST* {
    // Starting after the current sample, the current one is examined last. With five samples and
    // the cursor at index 3 the order is 4, 0, 1, 2, 3.
    for (size_t step = 0; step < count; ++step) {
      ADP_DifferentialWeighingSample_ST& s = m_samples[fromStart ? step : (m_cursor + 1 + step) % count];
      if (s.state < bound) return &s;
    }
    return nullptr;
  };
  const uint32_t sequence = Sequence();
  if (sequence == kSampleBySample) {
    chosen = below(APP_DIFF_SAMPLE_FINISHED, false);
    if (chosen == nullptr) return false;
  } else if (sequence == kInitialFirst) {
    const bool automatic = IsAutomaticMode();
    const int32_t state = current->state;
    // Initial phase: go round until each sample has its initial weight. In automatic modes a
    // captured one (state 10 and up) is no longer a candidate; in manual modes it remains one
    // until it reaches 14.
    if (!AllInitialsTaken()) {
      chosen = below(automatic ? APP_DIFF_SAMPLE_REMOVE : APP_DIFF_SAMPLE_PLACE_TREATED_1, false);
    } else if (state == APP_DIFF_SAMPLE_PLACE_TREATED_1 && m_notification == ADP_DIFFERENTIAL_NOTIFY_NONE) {
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "%s", "initial weighing completed 1st.");
      // First step from the initial weights to the back-weighings: it begins again at the list
      // start with a sample not past state 15. One still waiting in 10 to 13 has its initial
      // weight and is raised to 14, so that it asks for the treated sample.
      chosen = below(APP_DIFF_SAMPLE_TREATED_ON_1 + 1, true);
      if (chosen != nullptr && chosen->state < APP_DIFF_SAMPLE_PLACE_TREATED_1)
        chosen->state = APP_DIFF_SAMPLE_PLACE_TREATED_1;
    } else if (automatic ? state < APP_DIFF_SAMPLE_PLACE_TREATED_1 : state == APP_DIFF_SAMPLE_PLACE_TREATED_1) {
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "%s", "initial weighing completed");
      chosen = below(automatic ? APP_DIFF_SAMPLE_REMOVE_1 : APP_DIFF_SAMPLE_PLACE_TREATED_1, true);
    } else {
      uint8_t round = current->round;
      // The round is used to calculate state bounds below, so a value outside 1 to 3 is replaced
      // by 1.
      if (round < 1 || round > kDifferentialMaxRounds) {
        Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "%s",
                                     "current back-weighing index is incorrect.");
        round = 1;
      }
      if (AllFinishedRound(round)) {
        Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "%d back-weighing completed",
                                     static_cast<int>(round));
        // The place state of the following round: 19 after round 1, 24 after round 2. After round
        // 3 the formula gives 29, CHECK_RESULT, but that round normally ends in the branch for
        // completed back-weighings.
        const int32_t place = PlaceOf(static_cast<uint8_t>(round + 1));
        if (round >= BackWeighingsSetting()) {
          Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "%s", "all back-weighings completed");
          chosen = below(APP_DIFF_SAMPLE_FINISHED, false);
        } else if (state == place && m_notification <= round) {
          chosen = below(place + 2, true);
          if (chosen != nullptr && chosen->state < place) chosen->state = place;
        } else {
          // The following round has begun. The bound is the state at which a sample counts as done
          // with it: after round 1, place is 19, which gives 23 (REMOVE_2) in automatic and 24 in
          // manual modes.
          chosen = below(automatic ? place + 4 : place + 5, true);
        }
      } else {
        // Some samples still lack this round, so the search goes on after the current one. For
        // round 1 the bound is 18 in automatic modes, where a captured sample is done, and 19 in
        // manual modes, where it must have left the remove state.
        chosen = below(automatic ? PlaceOf(round) + 4 : PlaceOf(round) + 5, false);
      }
    }
  } else {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "%s", "weigh sequence is incorrected.");
    return false;
  }
  // None found: the current sample stays.
  if (chosen == nullptr) chosen = current;
  // On_DeleteLastValue refuses a sample without stepCompleted, so after moving to another sample
  // its older values cannot be deleted by mistake.
  if (chosen->number != m_currentNumber) chosen->stepCompleted = 0;
  number = chosen->number;
  return true;
}

void APP_DifferentialWeighingAppl_C::StartNextSample() {
  uint16_t number = 0;
  if (getNextSample(number)) (void)startByIndex(number, false);
}

bool APP_DifferentialWeighingAppl_C::AllInitialsTaken() const {
  // The lowest state that proves a taken initial weight. Manual modes need 14. Automatic modes
  // accept 10, while the sample is still on the pan, or 13 with spill correction, because the
  // weight can still change before that.
  const int32_t low = !IsAutomaticMode() ? APP_DIFF_SAMPLE_PLACE_TREATED_1
                                         : (SpillOn() ? APP_DIFF_SAMPLE_SPILL_DONE : APP_DIFF_SAMPLE_REMOVE);
  return AllInStates(low, kDifferentialLastSampleState);
}

// For round 1 the lowest accepted state is 19 in manual and 18 in automatic modes; for round 3 it
// is 29 and 28. Samples that are already further on count as finished too.
bool APP_DifferentialWeighingAppl_C::AllFinishedRound(uint8_t round) const {
  // Manual modes: the sample is on its way to the next round; automatic: it was taken.
  const int32_t low = PlaceOf(static_cast<uint8_t>(round + 1)) - (IsAutomaticMode() ? 1 : 0);
  return AllInStates(low, kDifferentialLastSampleState);
}

bool APP_DifferentialWeighingAppl_C::SetNotifyState(uint32_t state) {
  // The level reached keeps InitialFirstStep from announcing the same phase again with the next
  // weight. The series record is written together with the change.
  m_notification = state;
  return WriteBackup("SetNotifyState");
}

// --- initial weights first ----------------------------------------------------------------

void APP_DifferentialWeighingAppl_C::HandleInitialFirst(const Weight& weight) {
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    ADP_DifferentialWeighingSample_ST* sample = Current();
    if (sample == nullptr) {
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "%s",
                                   "sample list is empty, function: HandleInitialFirst.");
      return;
    }
    // After a change to another sample the step returns false, so the new sample starts with the
    // next weight and not with the one that ended its predecessor.
    if (!InitialFirstStep(*sample, weight)) return;
  }
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "%s",
                               "sample handler stopped after its passes");
}

// Adds the visiting order to the common table. It handles the states in which a sample is handed
// over (10, 13, 18, 23, 28) itself, announces completed phases before the place and ON states, and
// leaves the rest to SampleStep.
bool APP_DifferentialWeighingAppl_C::InitialFirstStep(ADP_DifferentialWeighingSample_ST& sample, const Weight& weight) {
  const bool automatic = IsAutomaticMode();
  const int32_t state = sample.state;
  switch (state) {
    case APP_DIFF_SAMPLE_REMOVE:
    case APP_DIFF_SAMPLE_SPILL_DONE: {
      if (!(automatic ? Removed(weight) : ConsumeEvent(kAcceptStable, kAccept))) return false;
      // With spill correction the same sample first goes through states 11 to 13 and comes back to
      // this case in state 13. Only then is the next sample visited.
      if (state == APP_DIFF_SAMPLE_REMOVE && SpillOn()) {
        ChangeState(sample, APP_DIFF_SAMPLE_SPILL_REMOVE, weight);
        return false;
      }
      // The change has to come before the next sample is chosen: it records the current sample,
      // and getNextSample judges the phase by this new state. The sample then rests at 14 until
      // its treated weighing.
      ChangeState(sample, APP_DIFF_SAMPLE_PLACE_TREATED_1, weight);
      StartNextSample();
      return false;
    }
    case APP_DIFF_SAMPLE_PLACE_TREATED_1:
    case APP_DIFF_SAMPLE_TREATED_ON_1:
      if (AllInitialsTaken()) {
        // The first weight after the last initial weight announces the phase and sets the wait
        // value to 1. The following weights are held back by the check below until that value
        // changes.
        if (m_notification == ADP_DIFFERENTIAL_NOTIFY_NONE) {
          (void)SetNotifyState(ADP_DIFFERENTIAL_NOTIFY_INITIALS);
          Event(kEventInitialsTaken);
          m_waitValue = 1;
          return false;
        }
        // The operator adds samples or goes on first.
        if (m_waitValue == 1) return false;
      }
      return SampleStep(sample, weight);
    case APP_DIFF_SAMPLE_FINAL_CAPTURED_1:
    case APP_DIFF_SAMPLE_FINAL_CAPTURED_2:
    case APP_DIFF_SAMPLE_FINAL_CAPTURED_3: {
      // After the last round SampleStep stops at CHECK_RESULT with false. Returning true lets the
      // result check run with the same weight.
      const bool again = SampleStep(sample, weight);
      return again || sample.state == APP_DIFF_SAMPLE_CHECK_RESULT;
    }
    case APP_DIFF_SAMPLE_REMOVE_1:
    case APP_DIFF_SAMPLE_REMOVE_2:
    case APP_DIFF_SAMPLE_REMOVE_3: {
      if (!(automatic ? Removed(weight) : ConsumeEvent(kAcceptStable, kAccept))) return false;
      const uint8_t round = RoundOf(state);
      // As long as a sample lacks this round or further rounds are set, the sample is parked and
      // the next one visited. With two rounds, a sample in 18 is parked at 19; in 23, after its
      // last round, at CHECK_RESULT.
      if (!AllFinishedRound(round) || round < BackWeighingsSetting()) {
        // In automatic modes a remaining load of 10 d or more is not accepted as a cleared pan,
        // even when the weight counted as removed.
        if (automatic && !UTL_CompLT(NetGrams(weight), 10 * D())) return false;
        ChangeState(sample,
                    round < sample.finalCount ? PlaceOf(static_cast<uint8_t>(round + 1)) : APP_DIFF_SAMPLE_CHECK_RESULT,
                    weight);
        StartNextSample();
        return false;
      }
      ChangeState(sample, APP_DIFF_SAMPLE_CHECK_RESULT, weight);
      return true;
    }
    case APP_DIFF_SAMPLE_PLACE_TREATED_2:
    case APP_DIFF_SAMPLE_TREATED_ON_2:
      // Announced once the last sample has finished round 1. Unlike after the initial weights,
      // nothing is held back: the same weight goes on into the table.
      if (AllFinishedRound(1) && m_notification <= ADP_DIFFERENTIAL_NOTIFY_INITIALS) {
        (void)SetNotifyState(ADP_DIFFERENTIAL_NOTIFY_ROUND1);
        Event(kEventRound1Taken);
      }
      return SampleStep(sample, weight);
    case APP_DIFF_SAMPLE_PLACE_TREATED_3:
    case APP_DIFF_SAMPLE_TREATED_ON_3:
      if (AllFinishedRound(2) && m_notification < ADP_DIFFERENTIAL_NOTIFY_ROUND2) {
        (void)SetNotifyState(ADP_DIFFERENTIAL_NOTIFY_ROUND2);
        Event(kEventRound2Taken);
      }
      return SampleStep(sample, weight);
    default:
      return SampleStep(sample, weight);
  }
}

// --- after navigating ------------------------------------------------------------------------

void APP_DifferentialWeighingAppl_C::HandleFree(const Weight& weight) {
  ADP_DifferentialWeighingSample_ST* sample = Current();
  if (sample == nullptr) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "%s",
                                 "sample list is empty, function: HandleFree.");
    return;
  }
  // After navigating, the state is chosen from the load alone, without asking for a change,
  // because the sample may already lie on the pan. States without a rule of their own keep next at
  // -1 and go to the handler of the sequence.
  const bool modeTwo = CaptureMode() == kModeAuto;
  const double net = NetGrams(weight);
  // The treated sample is on the pan (or lost all its mass).
  const bool on = modeTwo ? UTL_CompGE(net, 10 * D()) : (IsZero(weight) || UTL_CompGE(net, D()));
  const int32_t state = sample->state;
  int32_t next = -1;  // the usual handler
  switch (state) {
    case APP_DIFF_SAMPLE_PLACE:
      next = UTL_CompGE(net, (modeTwo ? 10 : 1) * D()) ? APP_DIFF_SAMPLE_ON : state;
      break;
    case APP_DIFF_SAMPLE_PLACE_TREATED_1:
    case APP_DIFF_SAMPLE_PLACE_TREATED_2:
    case APP_DIFF_SAMPLE_PLACE_TREATED_3:
      next = on ? state + 1 : state;
      break;
    case APP_DIFF_SAMPLE_REMOVE_1:
    case APP_DIFF_SAMPLE_REMOVE_2:
      // The treated sample of the next round may already be there: 18 leads to 20 with a load and
      // to 19 without one, 23 to 25 or 24.
      next = on ? state + 2 : state + 1;
      break;
    case APP_DIFF_SAMPLE_REMOVE:
      // With spill correction on, next stays at -1, so the usual handler takes the sample through
      // the correction instead of skipping it.
      if (!SpillOn()) next = on ? APP_DIFF_SAMPLE_TREATED_ON_1 : APP_DIFF_SAMPLE_PLACE_TREATED_1;
      break;
    case APP_DIFF_SAMPLE_SPILL_DONE:
      next = on ? APP_DIFF_SAMPLE_TREATED_ON_1 : APP_DIFF_SAMPLE_PLACE_TREATED_1;
      break;
    default:
      break;
  }
  if (next < 0) {
    if (Sequence() == kInitialFirst) {
      HandleInitialFirst(weight);
    } else {
      HandleSampleBySample(weight);
    }
    return;
  }
  // A state that already fits is not entered again, which saves a second recording and
  // notification.
  if (next != state) ChangeState(*sample, next, weight);
}

// --- spill correction ------------------------------------------------------------------------

int APP_DifferentialWeighingAppl_C::ZeroImmediately() {
  Utilities::WP_STATE_tBalAbortCode code{};
  SYS_CallRecorder::Record("DoZeroImmediate");
  return PlatformCore::WP_BalanceMngr_C::Instance()->DoZeroImmediate(code);
}

void APP_DifferentialWeighingAppl_C::StartSpillTimer(const ADP_DifferentialWeighingSample_ST& sample) {
  if (m_spillTimer == nullptr) return;
  // The module's time to wait for stability, as its stability waits use it.
  const unsigned seconds = std::max<unsigned>(1, PlatformCore::WP_BalanceMngr_C::Instance()->GetWeigtRequestTimeout());
  m_spillSample = sample.number;
  m_spillTimer->Start(seconds * 1000u, false);
}

void APP_DifferentialWeighingAppl_C::StopSpillTimer() {
  // Cleared along with the timer: an expiry already waiting for the lock finds no sample number in
  // On_Timer and does nothing.
  m_spillSample = 0;
  if (m_spillTimer != nullptr) m_spillTimer->Stop();
}

bool APP_DifferentialWeighingAppl_C::SpillStep(ADP_DifferentialWeighingSample_ST& sample, const Weight& weight) {
  const double d = D();
  const double gross = GrossGrams(weight);
  switch (sample.state) {
    case APP_DIFF_SAMPLE_SPILL_REMOVE: {
      if (!Changed(weight)) return false;
      // Off the pan: its net left the initial weight with its tare by the automatic
      // tolerance, or the gross fell to half of that sum (rose, for a negative one).
      const double tare = sample.containerTare != 0 ? sample.containerTareWeight.tareWeight : 0.0;
      // The expected gross with the sample still on the pan. With a net of 20 g and a tare of 10 g
      // it is 30 g, so a gross below 15 g counts as taken off.
      const double sum = NetGrams(sample.initial.weight) + tare;
      double last = sum;
      const bool off = UTL_Weight_C::HandleDynamicWeightForApp(NetGrams(weight), last) ||
                       (sum >= 0 ? UTL_CompLT(gross, sum / 2) : UTL_CompGT(gross, sum / 2));
      if (!off) return false;
      // The timer runs before the wait is requested and is stopped again if the request is
      // refused. The sample then stays in state 11 and the next changed weight tries again.
      StartSpillTimer(sample);
      if (StartWaiting()) {
        ChangeState(sample, APP_DIFF_SAMPLE_SPILL_RUNNING, weight);
      } else {
        StopSpillTimer();
      }
      return false;
    }
    case APP_DIFF_SAMPLE_SPILL_RUNNING: {
      if (!ADP_WeighingParameter_I::IsWeightStable(weight)) return false;
      // A residue that falls under the 20 d approval check is not used for a correction: the
      // initial weight stays as it was and spillCorrection remains 0.
      if (isApproveUnder20D(gross)) {
        StopSpillTimer();
        Event(kEventUnder20d);
        sample.spillCorrection = 0;
      } else if (UTL_CompGE(std::fabs(gross), d)) {
        // The material left on the pan comes off the initial weight.
        sample.initial.weight.netWeight -= gross;
        // The weight record carries a checksum, so it has to be sealed again after the change;
        // otherwise saveInitialSample would refuse it in CanTake. Example: 20.0000 g with 0.0150 g
        // left on the pan becomes 19.9850 g.
        Utilities::WP_WEIGHT_Seal(sample.initial.weight);
        sample.spillCorrection = 1;
        // The spilled material stays on the pan and is zeroed away so that it does not add to the
        // back-weighings. The sample's tare is then set again. If zeroing fails, the corrected
        // initial weight is kept and the failure is logged.
        if (ZeroImmediately() == 0) {
          if (sample.containerTare != 0 || sample.presetTare != 0) setTare(sample);
        } else {
          Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "%s",
                                       "DoZeroImmediate failed. func: HandleSampleState()");
        }
        StopSpillTimer();
      } else {
        // Less than one digit is left on the pan: the correction counts as done with an unchanged
        // initial weight.
        sample.spillCorrection = 1;
        StopSpillTimer();
      }
      const Weight corrected = sample.initial.weight;
      const bool automatic = IsAutomaticMode();
      // The corrected initial weight is passed, not the weight on the pan, because entering state
      // 13 records the passed weight as the initial one. In automatic modes the step then runs
      // again with the pan's weight.
      ChangeState(sample, APP_DIFF_SAMPLE_SPILL_DONE, corrected, !automatic);
      return automatic;
    }
    case APP_DIFF_SAMPLE_SPILL_DONE:
      if (IsAutomaticMode() || ConsumeEvent(kConfirm, kAccept))
        ChangeState(sample, APP_DIFF_SAMPLE_PLACE_TREATED_1, weight);
      return false;
    default:
      return false;
  }
}

void APP_DifferentialWeighingAppl_C::On_Timer(const PlatformCore::SYS_Timer_C* timer) {
  Entry entry(*this);
  if (HaveBeenDestructed() || m_released || timer != m_spillTimer) return;
  ADP_DifferentialWeighingSample_ST* sample = Current();
  // A late expiry acts only on the sample that started the timer, still correcting.
  if (m_appState != APP_DIFFERENTIAL_RUNNING || sample == nullptr || m_spillSample == 0 ||
      sample->number != m_spillSample || sample->state != APP_DIFF_SAMPLE_SPILL_RUNNING)
    return;
  m_spillSample = 0;
  Event(kEventSpillFailed);
  // The weighing goes on without a correction. The unchanged initial weight is passed so that
  // entering state 13 records it as final.
  sample->spillCorrection = 0;
  ChangeState(*sample, APP_DIFF_SAMPLE_SPILL_DONE, sample->initial.weight);
}

// --- delete last value -----------------------------------------------------------------------

void APP_DifferentialWeighingAppl_C::ClearSampleTare(ADP_DifferentialWeighingSample_ST& sample) {
  sample.containerTare = 0;
  sample.presetTare = 0;
  sample.tareValue = 0;
  std::memset(sample.tareText, 0, sizeof sample.tareText);
  std::memset(static_cast<void*>(&sample.containerTareWeight), 0, sizeof sample.containerTareWeight);
  if (!ContainerOn()) sample.progress = 1;
  PutText(sample.lastWeightText, kNone);
  // The module's tare goes with the sample's.
  ClearTare();
}

void APP_DifferentialWeighingAppl_C::ClearSampleInitialWeight(ADP_DifferentialWeighingSample_ST& sample) {
  std::memset(static_cast<void*>(&sample.initial), 0, sizeof sample.initial);
  // The last value shown becomes the one before the deleted weight: the tare if the sample has
  // one, otherwise none. The progress returns to the value that belongs to it, 0 after a tare.
  if (sample.containerTare != 0) {
    std::memcpy(sample.lastWeightText, sample.tareText, sizeof sample.lastWeightText);
    sample.progress = 0;
  } else {
    PutText(sample.lastWeightText, kNone);
    sample.progress = 1;
  }
  sample.resultState = 0;
  PutText(m_appStateInfo.initialStr, kNone);
}

// Undoes one back-weighing so that it can be weighed again. The round must be 1 to 3, since it
// indexes the finals directly; the caller passes constants or a checked value.
void APP_DifferentialWeighingAppl_C::ClearSampleFinalWeight(ADP_DifferentialWeighingSample_ST& sample, uint8_t round) {
  // The round's difference leaves the statistic; the previous round's comes back.
  DeleteSampleFromStatistic(sample);
  if (round > 1) {
    const ADP_DifferentialFinal_ST& previous = sample.finals[round - 2];
    // Restores what saveFinalSample left after the previous round. When round 2 is deleted, the
    // progress becomes 2, the difference of round 1 enters the statistic again and the texts come
    // from finals[0].
    sample.progress = round;
    AddSampleToStatistic(sample, previous.differenceValue, previous.differenceRange);
    const std::string text = StepWeightText(previous.step);
    PutText(sample.lastWeightText, text);
    PutText(sample.finalText, text);
    std::memcpy(sample.differenceText, previous.difference, sizeof sample.differenceText);
    sample.resultState = sample.initial.resultState == 1 || previous.step.resultState == 1 ? 1 : 0;
  } else {
    sample.progress = 1;
    PutText(sample.lastWeightText, StepWeightText(sample.initial));
    PutText(sample.finalText, kNone);
    PutText(sample.differenceText, kNone);
    sample.resultState = sample.initial.resultState;
  }
  std::memset(static_cast<void*>(&sample.finals[round - 1]), 0, sizeof sample.finals[round - 1]);
  sample.round = round;
}

// The state tells which value was taken last: the tare in 5 to 7, the initial weight in 10 to 15,
// round 1 in 18 to 20, round 2 in 23 to 25, round 3 in 28. During a capture and in an excluded
// sample nothing is deleted.
bool APP_DifferentialWeighingAppl_C::On_DeleteLastValue() {
  ADP_DifferentialWeighingSample_ST* sample = Current();
  if (m_appState != APP_DIFFERENTIAL_RUNNING || sample == nullptr || sample->stepCompleted == 0) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "%s", "There is no value can be deleted.");
    return false;
  }
  const int32_t state = sample->state;
  int32_t next = -1;
  if (state >= APP_DIFF_SAMPLE_TARE_STORED && state <= APP_DIFF_SAMPLE_ON) {
    ClearSampleTare(*sample);
    // Without the container step the sample goes to ON; if nothing is on the pan, the next weight
    // moves it back to PLACE. With it, the last stable gross decides whether the container is
    // still there to be tared or has to be placed.
    next = !ContainerOn()                                               ? APP_DIFF_SAMPLE_ON
           : UTL_CompGT(GrossGrams(LastStable()), ContainerThreshold()) ? APP_DIFF_SAMPLE_CONTAINER_ON
                                                                        : APP_DIFF_SAMPLE_PLACE_CONTAINER;
  } else if (state >= APP_DIFF_SAMPLE_REMOVE && state <= APP_DIFF_SAMPLE_TREATED_ON_1) {
    ClearSampleInitialWeight(*sample);
    next = APP_DIFF_SAMPLE_ON;
  } else if (state >= APP_DIFF_SAMPLE_REMOVE_1 && state <= APP_DIFF_SAMPLE_TREATED_ON_2) {
    ClearSampleFinalWeight(*sample, 1);
    next = APP_DIFF_SAMPLE_TREATED_ON_1;
  } else if (state >= APP_DIFF_SAMPLE_REMOVE_2 && state <= APP_DIFF_SAMPLE_TREATED_ON_3) {
    ClearSampleFinalWeight(*sample, 2);
    next = APP_DIFF_SAMPLE_TREATED_ON_2;
  } else if (state == APP_DIFF_SAMPLE_REMOVE_3) {
    ClearSampleFinalWeight(*sample, 3);
    next = APP_DIFF_SAMPLE_TREATED_ON_3;
  } else if (state == APP_DIFF_SAMPLE_CHECK_RESULT || state == APP_DIFF_SAMPLE_FINISHED) {
    const uint8_t round = sample->round;
    if (round < 1 || round > kDifferentialMaxRounds) {
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "%s",
                                   "There is no value can be deleted in sample end.");
      return false;
    }
    ClearSampleFinalWeight(*sample, round);
    // The finished sample returns to the ON state of the deleted round: for round 2 that is 19 + 1
    // = 20.
    next = PlaceOf(round) + 1;
  } else {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "%s", "There is no value can be deleted.");
    return false;
  }
  // One value can be deleted at a time: the states entered here do not set the flag again, so a
  // second call is refused until another step is completed.
  sample->stepCompleted = 0;
  ChangeState(*sample, next, LastStable());
  return true;
}

void APP_DifferentialWeighingAppl_C::StartNextOrEnd(ADP_DifferentialWeighingSample_ST& sample, const Weight& weight) {
  ChangeState(sample, APP_DIFF_SAMPLE_FINISHED, weight);
  // Automatic modes finish the samples that only wait to be taken off.
  if (IsAutomaticMode() && AllInStates(APP_DIFF_SAMPLE_CHECK_RESULT, APP_DIFF_SAMPLE_FINISHED)) {
    // The other samples are stored directly, since ChangeState and saveCurSampleData record the
    // current sample only.
    for (auto& s : m_samples) {
      if (s.state != APP_DIFF_SAMPLE_CHECK_RESULT) continue;
      s.state = APP_DIFF_SAMPLE_FINISHED;
      StoreSample(s);
    }
  }
  uint16_t number = 0;
  // The series ends when every sample stands at FINISHED, or when the sequence offers no further
  // one. Asking for the next sample comes second because getNextSample changes the remembered
  // numbers.
  if (AllInStates(APP_DIFF_SAMPLE_FINISHED, APP_DIFF_SAMPLE_FINISHED) || !getNextSample(number)) {
    EndSeries(sample, weight);
    return;
  }
  (void)startByIndex(number, false);
}

void APP_DifferentialWeighingAppl_C::EndSeries(ADP_DifferentialWeighingSample_ST& sample, const Weight& weight) {
  m_waitValue = 1;
  ClearTare();
  // Set before the sample is saved: saveCurSampleData still records in the FINISHED state and then
  // also prepares the identifications of the next series.
  m_appState = APP_DIFFERENTIAL_FINISHED;
  Event(kEventAllFinished);
  StoreSample(sample);
  saveCurSampleData(weight);
  NotifierAppStateChanged();
}

// --- recording a state ------------------------------------------------------------------------

void APP_DifferentialWeighingAppl_C::saveCurSampleData(const Weight& weight) {
  ADP_DifferentialWeighingSample_ST* current = Current();
  // Outside a running or just finished series nothing is recorded, so a state change while paused
  // leaves the stored data as it is.
  if (current == nullptr || (m_appState != APP_DIFFERENTIAL_RUNNING && m_appState != APP_DIFFERENTIAL_FINISHED)) return;
  ADP_DifferentialWeighingSample_ST& sample = *current;
  sample.changed = APP_WeightValues::Now();
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                               "sample index = %d, sample state = %d, function: saveCurSampleData",
                               static_cast<int>(sample.number), static_cast<int>(sample.state));
  const bool initialFirst = Sequence() == kInitialFirst;
  switch (sample.state) {
    case APP_DIFF_SAMPLE_PLACE_CONTAINER:
      sample.containerTare = 0;
      sample.presetTare = 0;
      sample.tareValue = 0;
      break;
    case APP_DIFF_SAMPLE_TARE_STORED:
      saveTareWeight(sample, weight);
      break;
    case APP_DIFF_SAMPLE_PLACE:
      sample.round = 1;
      break;
    case APP_DIFF_SAMPLE_INITIAL_CAPTURED:
      (void)saveInitialSample(sample, weight);
      break;
    case APP_DIFF_SAMPLE_SPILL_DONE:
      // The initial weight is taken a second time here, now as final. That is why the places that
      // enter state 13 pass the initial weight and not the weight on the pan.
      sample.stepCompleted = 1;
      (void)saveInitialSample(sample, weight);
      break;
    case APP_DIFF_SAMPLE_REMOVE:
      sample.stepCompleted = 1;
      break;
    case APP_DIFF_SAMPLE_SPILL_REMOVE:
      sample.stepCompleted = 1;
      sample.spillCorrection = 0;
      break;
    case APP_DIFF_SAMPLE_PLACE_TREATED_1:
    case APP_DIFF_SAMPLE_TREATED_ON_1:
    case APP_DIFF_SAMPLE_PLACE_TREATED_2:
    case APP_DIFF_SAMPLE_TREATED_ON_2:
    case APP_DIFF_SAMPLE_PLACE_TREATED_3:
    case APP_DIFF_SAMPLE_TREATED_ON_3:
      sample.round = RoundOf(sample.state);
      // With initial weights first the sample was left after its last step, so the earlier value
      // can no longer be deleted. Sample by sample the flag stays and deleting remains possible
      // until the next weight is taken.
      if (initialFirst) sample.stepCompleted = 0;
      break;
    case APP_DIFF_SAMPLE_FINAL_CAPTURED_1:
    case APP_DIFF_SAMPLE_FINAL_CAPTURED_2:
    case APP_DIFF_SAMPLE_FINAL_CAPTURED_3:
      sample.round = RoundOf(sample.state);
      (void)saveFinalSample(sample, weight, sample.round);
      break;
    case APP_DIFF_SAMPLE_REMOVE_1:
    case APP_DIFF_SAMPLE_REMOVE_2:
    case APP_DIFF_SAMPLE_REMOVE_3:
      sample.round = RoundOf(sample.state);
      sample.stepCompleted = 1;
      break;
    case APP_DIFF_SAMPLE_CHECK_RESULT:
    case APP_DIFF_SAMPLE_EXCLUDED:
      sample.stepCompleted = 1;
      break;
    default:
      break;
  }
  // Judged after the first switch, since saving may have replaced the state. A final weight out of
  // range turns 17 into 32, which is not written here, while an initial weight refused by the 20 d
  // check ends in PLACE, which is.
  bool write = true;
  switch (sample.state) {
    // These states depend on a running procedure or on the load of the moment. They are not
    // written here, so the stored element keeps the state written before them.
    case APP_DIFF_SAMPLE_PROMPT:
    case APP_DIFF_SAMPLE_CONTAINER_ON:
    case APP_DIFF_SAMPLE_TARING:
    case APP_DIFF_SAMPLE_CAPTURE_INITIAL:
    case APP_DIFF_SAMPLE_SPILL_RUNNING:
    case APP_DIFF_SAMPLE_CAPTURE_FINAL_1:
    case APP_DIFF_SAMPLE_CAPTURE_FINAL_2:
    case APP_DIFF_SAMPLE_CAPTURE_FINAL_3:
    case APP_DIFF_SAMPLE_PROCEDURE:
    case APP_DIFF_SAMPLE_EXCLUDED:
      write = false;
      break;
    case APP_DIFF_SAMPLE_ON:
    case APP_DIFF_SAMPLE_INITIAL_CAPTURED:
    case APP_DIFF_SAMPLE_REMOVE:
    case APP_DIFF_SAMPLE_SPILL_REMOVE:
      // With spill correction the initial weight becomes final only after it.
      write = !SpillOn();
      break;
    default:
      break;
  }
  if (write) {
    StoreSample(sample);
    (void)WriteBackup("saveCurSampleData");
  }
  RefreshTexts(sample);
  if (m_appState == APP_DIFFERENTIAL_FINISHED) PrepareNextSeriesIds();
}

// --- taking weights ---------------------------------------------------------------------------

bool APP_DifferentialWeighingAppl_C::CanTake(const Weight& weight) {
  if (IsTakeableWeight(weight)) return true;
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "%s",
                               "weight refused, weight record check failed");
  return false;
}

// Returns 1 when a condition speaks against the result: a weight below the minimum, a balance not
// level where that is restricted, routine tests failed or due, or a failed last adjustment. It
// reads the minimum-weight and level fields of the step, so these must be filled first.
uint32_t APP_DifferentialWeighingAppl_C::getSingleResultState(const ADP_BackWeighingStep_ST& step) {
  auto* manager = APP_ApplicationManager_C::Instance();
  if (m_minWeightOn && step.brevoltState == 2) return 1;
  if (IsLevelingRestricted() && step.levelState != APP_LevelingStatus_Level) return 1;
  if (!manager->isRoutineTestAllPass() || !manager->isRoutineTestNoDue()) return 1;
  if (!manager->isLastAdjustmentSuccess() && !manager->isAdjustmentStrategyNone()) return 1;
  return 0;
}

void APP_DifferentialWeighingAppl_C::saveTareWeight(ADP_DifferentialWeighingSample_ST& sample, const Weight& weight) {
  const auto tare = APP_WeightValues::Active(weight, 0);
  (void)APP_DifferentialPutText(
      sample.tareText, APP_WeightValues::ValueText(tare) + " " + APP_WeightValues::UnitText(tare), "saveTareWeight");
  sample.presetTare = weight.tareMode == 2 ? 1 : 0;
  sample.containerTare = 1;
  sample.stepCompleted = 1;
  // The whole weight record is kept besides the text and value, because the spill correction later
  // needs the tare weight itself, independent of the display unit.
  sample.containerTareWeight = weight;
  sample.tareValue = tare.value;
  sample.progress = 0;
  std::memcpy(sample.lastWeightText, sample.tareText, sizeof sample.lastWeightText);
  PutText(sample.differenceText, kNone);
  m_appStateInfo.containerTare = 1;
}

bool APP_DifferentialWeighingAppl_C::TakeStep(ADP_BackWeighingStep_ST& step,
                                              const ADP_DifferentialWeighingSample_ST& sample, const Weight& weight,
                                              const char* function) {
  // The weight may be the step's own record (taken again after a spill correction).
  const Weight taken = weight;
  // Cleared completely so that a step taken again keeps nothing of the earlier one, including its
  // done flag, which the callers set afterwards.
  std::memset(static_cast<void*>(&step), 0, sizeof step);
  step.clock = APP_WeightValues::Now();
  step.weight = taken;
  step.levelState = static_cast<int32_t>(CheckLevelingState());
  step.levelOption = static_cast<uint8_t>(CheckLevelingHardwareErrorState());
  const auto rounded = APP_WeightValues::Active(taken, 1);
  step.value = rounded.value;
  // The marks precede the value: D for an unstable weight, then an asterisk for a preset tare. An
  // unstable 12.3456 g with a preset tare reads "D * 12.3456 g".
  std::string text = ADP_WeighingParameter_I::IsWeightStable(taken) ? "" : "D ";
  if (sample.presetTare != 0) text += "* ";
  text += APP_WeightValues::ValueText(rounded) + " " + APP_WeightValues::UnitText(rounded);
  (void)APP_DifferentialPutText(step.text, text, function);
  // 0 stands for a switched-off minimum-weight check, 1 for a passed one and 2 for a weight with
  // status 6. It has to be set before the result state, which depends on it.
  step.brevoltState = !m_minWeightOn ? 0 : (taken.status == 6 ? 2 : 1);
  step.resultState = static_cast<int32_t>(getSingleResultState(step));
  return true;
}

bool APP_DifferentialWeighingAppl_C::saveInitialSample(ADP_DifferentialWeighingSample_ST& sample,
                                                       const Weight& weight) {
  // A record that fails its own check is never taken.
  if (!CanTake(weight)) return false;
  // The state is set directly because this runs inside saveCurSampleData. In automatic modes the
  // gross is noted as the last handled weight.
  if (isApproveUnder20D(GrossGrams(weight))) {
    Event(kEventUnder20d);
    if (IsAutomaticMode()) m_reference = GrossGrams(weight);
    sample.state = APP_DIFF_SAMPLE_PLACE;
    NotifierAppStateChanged();
    return false;
  }
  const bool fromSpill = sample.state == APP_DIFF_SAMPLE_SPILL_DONE && SpillOn();
  const auto rounded = APP_WeightValues::Active(weight, 1);
  // Both sides are in the active unit. A weight coming from the spill correction is exempt, since
  // subtracting the residue may bring it below one digit.
  if (!fromSpill && UTL_CompLT(rounded.value, DInAppUnit())) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "%s",
                                 "Cannot save: initial weight value is less than 1d");
    return false;
  }
  (void)TakeStep(sample.initial, sample, weight, "saveInitialSample");
  // The weight is final once the state is past this bound. Without spill correction 9 > 8 sets
  // done at the first capture. With it, 9 is not above 12, so the weight stays provisional until
  // state 13 takes it again.
  const int32_t final = SpillOn() ? APP_DIFF_SAMPLE_SPILL_RUNNING : APP_DIFF_SAMPLE_CAPTURE_INITIAL;
  sample.initial.done = sample.state > final ? 1 : 0;
  sample.resultState = sample.initial.resultState;
  sample.progress = 1;
  m_reference = GrossGrams(weight);
  const std::string text = StepWeightText(sample.initial);
  PutText(m_appStateInfo.initialStr, text);
  PutText(sample.lastWeightText, text);
  PutText(sample.differenceText, kNone);
  PutText(sample.finalText, kNone);
  PrintOneSample(sample, sample.initial);
  return true;
}

bool APP_DifferentialWeighingAppl_C::saveFinalSample(ADP_DifferentialWeighingSample_ST& sample, const Weight& weight,
                                                     uint8_t round) {
  if (round < 1 || round > kDifferentialMaxRounds) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "%s",
                                 "current back-weighing index is incorrect.");
    return false;
  }
  if (!CanTake(weight)) return false;
  if (isApproveUnder20D(GrossGrams(weight))) {
    Event(kEventUnder20d);
    sample.state = PlaceOf(round);
    NotifierAppStateChanged();
    return false;
  }
  const auto rounded = APP_WeightValues::Active(weight, 1);
  // An exact zero is accepted, since the treatment may have consumed the whole sample. Other
  // values below one digit are refused, negative ones included: with d = 0.0001 g, 0.0000 passes
  // and -0.0003 does not.
  if (!UTL_CompEQ(rounded.value, 0.0) && UTL_CompLT(rounded.value, DInAppUnit())) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "%s",
                                 "Cannot save: finial weight value is not zero and less than 1d");
    return false;
  }
  ADP_DifferentialFinal_ST& final = sample.finals[round - 1];
  std::memset(static_cast<void*>(&final), 0, sizeof final);
  (void)TakeStep(final.step, sample, weight, "saveFinalSample");
  final.step.done = 1;
  APP_DifferentialComputeFinal(final, sample.initial.value, DiffSettings(final, sample.initial));
  const std::string text = StepWeightText(final.step);
  PutText(sample.lastWeightText, text);
  PutText(sample.finalText, text);
  std::memcpy(sample.differenceText, final.difference, sizeof sample.differenceText);
  PutText(m_appStateInfo.finalStr, text);
  std::memcpy(m_appStateInfo.diffStr, final.difference, sizeof m_appStateInfo.diffStr);
  m_appStateInfo.differenceRound = round;
  sample.resultState = sample.initial.resultState == 1 || final.step.resultState == 1 ? 1 : 0;
  // The statistic holds the sample's latest difference only.
  if (round > 1) DeleteSampleFromStatistic(sample);
  sample.progress = round + 1;
  AddSampleToStatistic(sample, final.differenceValue, final.differenceRange);
  // Looked at after the difference went to the statistic. The state is set directly, and the
  // sample then waits in EXCLUDED for the operator's confirm.
  if (sample.excluded != 0 && StatisticsOn() && AcceptanceRangeOn()) {
    sample.state = APP_DIFF_SAMPLE_EXCLUDED;
    Event(kEventExcluded);
  }
  PrintOneSample(sample, final.step);
  return true;
}

bool APP_DifferentialWeighingAppl_C::AdoptPresetTare(ADP_DifferentialWeighingSample_ST& sample, const Weight& weight) {
  // A preset tare is adopted once, and no later than the ON state: from the capture on, the
  // initial weight is being taken with the tare it had.
  if (weight.tareMode != 2 || sample.state > APP_DIFF_SAMPLE_ON || sample.presetTare != 0) return false;
  saveTareWeight(sample, weight);
  sample.containerTare = 1;
  sample.presetTare = 1;
  // With a preset tare no container has to be tared, so the earlier states are skipped. The ON
  // state checks the load itself and returns to PLACE when the pan is empty.
  if (sample.state < APP_DIFF_SAMPLE_ON) sample.state = APP_DIFF_SAMPLE_ON;
  StoreSample(sample);
  (void)WriteBackup("HandleSampleState");
  NotifierAppStateChanged();
  return true;
}

// --- procedures -----------------------------------------------------------------------------

void APP_DifferentialWeighingAppl_C::On_BalanceProcedureStart(Utilities::WP_STATE_tBalOperatingState type) {
  Entry entry(*this);
  if (HaveBeenDestructed() || (type != kProcedureTare && type != kProcedureZero)) return;
  ADP_DifferentialWeighingSample_ST* sample = Current();
  if (m_appState != APP_DIFFERENTIAL_RUNNING || sample == nullptr) {
    // A second start during a procedure must not save the state again: it would store PROCEDURE
    // itself, and the end could not restore the real one.
    if (m_appState != APP_DIFFERENTIAL_PROCEDURE) {
      m_savedAppState = m_appState;
      m_appState = APP_DIFFERENTIAL_PROCEDURE;
    }
    NotifierAppStateChanged();
    return;
  }
  const int32_t state = sample->state;
  // From the removal of the initial weight up to FINISHED, a tare does not change the sample's
  // state. The same goes for a sample already marked as in a procedure, whose saved state is kept.
  if (type == kProcedureTare && state >= APP_DIFF_SAMPLE_REMOVE && state <= APP_DIFF_SAMPLE_FINISHED) return;
  if (state == APP_DIFF_SAMPLE_PROCEDURE) return;
  m_savedSampleState = state;
  if (state == APP_DIFF_SAMPLE_SPILL_RUNNING) StopSpillTimer();
  // Without the container step a procedure shows as state 31 from wherever the sample stands. With
  // it, a procedure in 2 or 3 counts as the container's tare, a tare in 6 or 7 shows as 31, and
  // the other states remain.
  if (!ContainerOn()) {
    sample->state = APP_DIFF_SAMPLE_PROCEDURE;
  } else if (state == APP_DIFF_SAMPLE_PLACE_CONTAINER || state == APP_DIFF_SAMPLE_CONTAINER_ON) {
    sample->state = APP_DIFF_SAMPLE_TARING;
  } else if (type == kProcedureTare && (state == APP_DIFF_SAMPLE_PLACE || state == APP_DIFF_SAMPLE_ON)) {
    sample->state = APP_DIFF_SAMPLE_PROCEDURE;
  }
  NotifierAppStateChanged();
}

void APP_DifferentialWeighingAppl_C::On_BalanceProcedureByCommandStart(Utilities::WP_STATE_tBalOperatingState type) {
  On_BalanceProcedureStart(type);
}

void APP_DifferentialWeighingAppl_C::On_BalanceProcedureFinish(Utilities::WP_STATE_tBalOperatingState type,
                                                               SYS_BalanceProcedureState_E status) {
  APP_UserApplBase_C::On_BalanceProcedureFinish(type, status);
  Entry entry(*this);
  if (HaveBeenDestructed()) return;
  ADP_DifferentialWeighingSample_ST* sample = Current();
  // First the state from before the procedure is restored, so that the decisions below see where
  // the sample really stood: a container tare started in 3 comes back as 3, for example.
  if (m_appState == APP_DIFFERENTIAL_PROCEDURE) {
    m_appState = m_savedAppState;
  } else if (sample != nullptr &&
             (sample->state == APP_DIFF_SAMPLE_PROCEDURE || sample->state == APP_DIFF_SAMPLE_TARING)) {
    sample->state = m_savedSampleState;
  }
  NotifierAppStateChanged();
  const bool running = m_appState == APP_DIFFERENTIAL_RUNNING && sample != nullptr;
  const bool done = status == SYS_PROCEDURE_STATE_DONE;
  if (type == kProcedureWait) {
    Event(kEventWaitEnded);
    if (done) {
      // The last stable weight goes through the normal handler, where the capture state takes it.
      RunHandler(LastStable());
      return;
    }
    if (!running || sample->state == APP_DIFF_SAMPLE_SPILL_DONE) return;
    if (sample->state == APP_DIFF_SAMPLE_SPILL_RUNNING && status == SYS_PROCEDURE_STATE_CANCELLED) {
      // Cancelled by the operator: no correction, the weighing goes on.
      sample->spillCorrection = 0;
      // Two changes in a row: entering 13 records the unchanged initial weight as final, and
      // entering 14 asks for the treated sample with the weight now on the pan.
      ChangeState(*sample, APP_DIFF_SAMPLE_SPILL_DONE, sample->initial.weight);
      ChangeState(*sample, APP_DIFF_SAMPLE_PLACE_TREATED_1, LastWeight());
      // Set again because entering 14 clears the flag with initial weights first. The initial
      // weight just taken thus remains deletable, and the sample is stored again to keep that.
      sample->stepCompleted = 1;
      StoreSample(*sample);
      return;
    }
    if (status == SYS_PROCEDURE_STATE_NOT_COMPLETED && sample->spillCorrection == 0) {
      // A correction under way or failed: the spill timer decides.
      if (IsAutomaticMode()) RunHandler(LastWeight());
      return;
    }
    // The capture did not see a stable weight: back to where the sample is placed.
    int32_t back = -1;
    switch (sample->state) {
      case APP_DIFF_SAMPLE_CAPTURE_INITIAL:
      case APP_DIFF_SAMPLE_CAPTURE_FINAL_1:
      case APP_DIFF_SAMPLE_CAPTURE_FINAL_2:
      case APP_DIFF_SAMPLE_CAPTURE_FINAL_3:
      case APP_DIFF_SAMPLE_SPILL_RUNNING:
        // Two states back is the place state of the same weighing: 8 to 6, 16 to 14, 21 to 19, 26
        // to 24. From the spill state 12 it leads to 10, the removal.
        back = sample->state - 2;
        break;
      default:
        break;
    }
    if (back >= 0) ChangeState(*sample, back, LastWeight());
    return;
  }
  // The end of a zero needs nothing more than the state restored above; the rest concerns the
  // tare.
  if (type != kProcedureTare) return;
  if (!running) {
    if (done) RunHandler(LastStable());
    return;
  }
  // The container's tare: a failed one leaves the container to be confirmed in state 3. A
  // successful one enters TARING, and the handler called at once reads the tare from the stable
  // weight and decides whether it is large enough.
  if (sample->state <= APP_DIFF_SAMPLE_TARING) {
    if (!done) {
      ChangeState(*sample, APP_DIFF_SAMPLE_CONTAINER_ON, LastStable());
      return;
    }
    ChangeState(*sample, APP_DIFF_SAMPLE_TARING, LastStable());
    RunHandler(LastStable());
    return;
  }
  // A tare while the sample is being placed or lies on the pan replaces the recorded one without
  // changing the state. If the stable weight carries no tare, the sample goes back to placing the
  // container, or the sample where no container is used.
  if (done && (sample->state == APP_DIFF_SAMPLE_PLACE || sample->state == APP_DIFF_SAMPLE_ON)) {
    const Weight stable = LastStable();
    if (HasTare(stable)) {
      saveTareWeight(*sample, stable);
      StoreSample(*sample);
      (void)WriteBackup("On_BalanceProcedureFinish");
      NotifierAppStateChanged();
    } else {
      ChangeState(*sample, ContainerOn() ? APP_DIFF_SAMPLE_PLACE_CONTAINER : APP_DIFF_SAMPLE_PLACE, stable);
    }
  }
}

void APP_DifferentialWeighingAppl_C::On_BalanceProcedureByCommandFinish(Utilities::WP_STATE_tBalOperatingState type,
                                                                        SYS_BalanceProcedureState_E status) {
  // A tare or zero by command changes the sample just like one started here. A wait by command
  // only has its end reported, so its weight is not captured for the sample.
  if (type == kProcedureTare || type == kProcedureZero) {
    On_BalanceProcedureFinish(type, status);
    return;
  }
  Entry entry(*this);
  if (HaveBeenDestructed() || type != kProcedureWait) return;
  Event(kEventWaitEnded);
  NotifierAppStateChanged();
}

}  // namespace BalanceBusiness
