// The target and preset-tare capture screens.

#include "screens/workscreens/targetcapture/SCR_TargetCaptureWorkPresenter.h"

#include <QCoreApplication>
#include <cmath>

#include "balance/system/balanceprocedures/SYS_BalanceProcedure.h"
#include "balance/system/core/APP_WeighingInfo.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "common/GUI_ScreenUtility.h"
#include "common/UTL_Math.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_ApplicationSettingSnapshot.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenRules.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/workscreens/targetcapture/SCR_TargetCaptureWorkPresenter.cpp";
constexpr const char* kContext = "HMI::SCR_TargetCaptureWorkPresenter_C";
constexpr const char* kPiecesContext = "HMI::SCR_PieceCountingTargetCaptureWorkPresenter_C";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;

// Of the pages this presenter serves, 36 is the one that captures a target; isPresetTare() treats
// every other page number as a preset tare, so a new page would take the tare paths unless that
// test changes too.
constexpr int kTargetPage = 36;
constexpr int kInfoUnitPresetTarePage = 422;
constexpr uint32_t kPiecesUnit = 26;
// Both unit limits are inclusive and guard the preset tare paths of capture(). Page 37 accepts 0
// to 31; the info unit page uses the lower limit below, so there 21 passes and 22 is logged and
// nothing is stored.
constexpr uint32_t kMostUnit = 31;
constexpr uint32_t kMostNamedUnit = 21;
// At this status updateWeightValue() stops after the status update, so the value, unit and net
// mark already on the panel are left as they are.
constexpr uint32_t kStatusNoWeight = 7;
constexpr uint32_t kAutomaticRecall = 613;
constexpr uint32_t kWaitForStable = 16;

// The context has to equal the one given to QT_TRANSLATE_NOOP at the call; with a different one Qt
// finds no entry and returns the English source text. The piece counting screen has its own
// context and so its own helper.
QString Translate(const char* text) { return QCoreApplication::translate(kContext, text); }
QString TranslatePieces(const char* text) { return QCoreApplication::translate(kPiecesContext, text); }
GUI_ScreenManager_C* Screens() { return GUI_ScreenManager_C::Instance(); }

QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

SCR_TargetCaptureWorkPresenter_C::SCR_TargetCaptureWorkPresenter_C(int page)
    : SCR_CaptureWorkPresenter_C(page, QML_KeyEvent_E_Blue_Confirm, kSrc) {}

// The range status is held by the data handler, not by this object, so an out-of-range mark would
// outlast the screen. Setting it to 1 (in range) on the way out clears the mark for whatever is
// shown next.
SCR_TargetCaptureWorkPresenter_C::~SCR_TargetCaptureWorkPresenter_C() {
  data()->setOutOfPresetTareRangeStatus(1, m_rangeText);
}

bool SCR_TargetCaptureWorkPresenter_C::isPresetTare() const { return m_screenId != kTargetPage; }
bool SCR_TargetCaptureWorkPresenter_C::isInfoUnitPresetTare() const { return m_screenId == kInfoUnitPresetTarePage; }

// ---------------------------------------------------------------- life cycle

void SCR_TargetCaptureWorkPresenter_C::initializeData() {
  SCR_WorkPresenter_C::initializeData();
  // Cancel first: a screen that cannot capture still leads back, and never shows the
  // centre buttons of the screen before it.
  listCancelButton(Translate(QT_TRANSLATE_NOOP("HMI::SCR_TargetCaptureWorkPresenter_C", "Cancel")));
  // Everything below needs the snapshot and both access objects. On an early return the limits
  // stay 0 to 0, the unit factor stays 1.0 and the balance is not switched to capture mode, but
  // Cancel is already listed.
  auto* snapshot = settingsSnapshot("initializeData");
  if (snapshot == nullptr || !balanceAccessReady("initializeData") || !settingAccessReady("initializeData")) return;
  const bool infoUnit = isInfoUnitPresetTare();
  m_captureUnit = infoUnit ? snapshot->getSecondaryUnit() : snapshot->getMainUnit();
  // The factor turns the balance's base weight into the displayed unit, so updateWeightValue()
  // divides by it to get back to the scale of the limits. With a factor of 0.001, a displayed
  // 0.250 stands for 250.
  m_unitFactor = m_balanceAccess->GetUnitFactor(m_captureUnit);
  const QString unitText = infoUnit ? snapshot->getSecondaryUnitString() : snapshot->getMainUnitString();
  // The balance shows the weight in that unit, automatic tare off, until the screen goes.
  (void)m_balanceAccess->ChangeToTargetCaptureMode(m_captureUnit, 1);  // refused: the weight shows as it is
  // Both start at zero because the reads below ignore their result; a failed read then gives the
  // range 0 to 0 instead of undefined limits.
  double lower = 0;
  double upper = 0;
  if (isPresetTare()) {
    (void)m_settingAccess->getPresetTareRange(lower, upper);  // unread: 0 to 0
    // A normal preset tare cannot be negative, so a range of -5 to 200 becomes 0 to 200. The info
    // unit page keeps the negative part, since capture() stores the absolute value there.
    if (!infoUnit && lower < 0) lower = 0;
  } else {
    (void)m_balanceAccess->GetBalanceWeightRange(lower, upper);  // unread: 0 to 0
  }
  m_lowerLimit = lower;
  m_upperLimit = upper;
  // The limits are kept unconverted in the members for comparing, and only these texts are in the
  // capture unit. Don't compare a displayed value with the members without dividing by the unit
  // factor first.
  QString low = Text(m_balanceAccess->WeightToString(lower, m_captureUnit, true));
  QString high = Text(m_balanceAccess->WeightToString(upper, m_captureUnit, true));
  if (!infoUnit) GUI_ScreenUtility_C::DeleteSpace(low, high);
  // Limits of "0.00" and "200.00" with the unit "g" give "0.00...200.00 g". The coaching text and
  // the range status both reuse this string, so it has to be built before setupScreen() shows the
  // range.
  m_rangeText = low + QStringLiteral("...") + high + QLatin1Char(' ') + unitText;
}

void SCR_TargetCaptureWorkPresenter_C::setupScreen() {
  SCR_WorkPresenter_C::setupScreen();
  data()->setCaptureTargetMode(true);
  // This publishes the starting range state even if it is in range, because updateWeightValue()
  // publishes it only when it changes.
  showRangeState();
  showCaptureFrame();
}

void SCR_TargetCaptureWorkPresenter_C::showRangeState() {
  // The first argument is 1 for in range and 0 for out of range; the range text goes along in both
  // cases.
  data()->setOutOfPresetTareRangeStatus(m_isInRange ? 1 : 0, m_rangeText);
}

// ---------------------------------------------------------------- keys and events

void SCR_TargetCaptureWorkPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  // The capture keys shared by these screens come first; a true result means the key is used up
  // and must not reach the general work screen as well.
  if (handleCaptureKey(key)) return;
  SCR_WorkPresenter_C::handleKeyEvent(key);
}

void SCR_TargetCaptureWorkPresenter_C::handleBalanceEvent(BalanceInterface::BalanceEvent_E event) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, event: %d", "handleBalanceEvent",
                    static_cast<int>(event));
  const auto number = static_cast<uint32_t>(event);
  if (number == kAutomaticRecall) return;  // no recall view over a capture
  // The foot switch's 661 acts as OK, and like OK only while the OK button is active.
  if (!isInfoUnitPresetTare() && SCR_HandleFootSwitch(number, m_balanceAccess, *data(), kWaitForStable, kSrc)) return;
  SCR_WorkPresenter_C::handleBalanceEvent(event);
}

void SCR_TargetCaptureWorkPresenter_C::updateZeroingState(const BalanceBusiness::SYS_LoadCellState_ST* state) {
  if (!isInfoUnitPresetTare()) {
    // Zeroing changes the reference of the reading, so the old range verdict no longer holds. It
    // goes back to in range here, and updateWeightValue() judges again once no procedure is
    // running. Taring below does the same.
    m_isInRange = true;
    data()->setOutOfPresetTareRangeStatus(1, m_rangeText);
  }
  setWorkActionBarCenterRight(State_IN);
  SCR_WorkPresenter_C::updateZeroingState(state);
}

void SCR_TargetCaptureWorkPresenter_C::updateTaringState(const BalanceBusiness::SYS_LoadCellState_ST* state) {
  if (!isInfoUnitPresetTare()) {
    m_isInRange = true;
    data()->setOutOfPresetTareRangeStatus(1, m_rangeText);
  }
  setWorkActionBarCenterRight(State_IN);
  SCR_WorkPresenter_C::updateTaringState(state);
}

// ---------------------------------------------------------------- capture

void SCR_TargetCaptureWorkPresenter_C::updateWaitingForStabilityState(
    const BalanceBusiness::SYS_LoadCellState_ST* state) {
  // A false result means there is nothing to do for this state. After that, progress step 1 is the
  // one that carries the weight to store; every other step just shows the waiting text.
  if (!beginWaiting(state)) return;
  if (state->progressStep != 1) {
    showWaiting(Translate(QT_TRANSLATE_NOOP("HMI::SCR_TargetCaptureWorkPresenter_C", "Capturing weight...")));
    return;
  }
  capture(*state);
}

// Takes the weight in one of three ways: page 36 stores it as the target without a range check,
// page 422 stores its absolute value as text, and page 37 stores it as text only within the
// limits. Returning before goToPreviousScreen() leaves the screen open with the snapshot
// unchanged. The log lines carry the caller's name.
void SCR_TargetCaptureWorkPresenter_C::capture(const BalanceBusiness::SYS_LoadCellState_ST& state) {
  constexpr const char* kFunction = "updateWaitingForStabilityState";
  auto* snapshot = settingsSnapshot(kFunction);
  if (snapshot == nullptr || !balanceAccessReady(kFunction)) return;
  const double w = state.weightValue;
  if (!isPresetTare()) {
    snapshot->setTargetWeight(w);
    snapshot->setTargetWeightEmptyOnOff(false);
    data()->set_isCaptureWeight(false);
    // Leaving comes last in each successful path: the screen manager deletes presenters, so no
    // member should be used after this call.
    Screens()->goToPreviousScreen();
    return;
  }
  const uint32_t unit = snapshot->getPresetTareUnit();
  if (isInfoUnitPresetTare()) {
    if (unit > kMostNamedUnit) {
      SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "weightUnit is invalid, fun: %s, unit: %d", kFunction,
                        static_cast<int>(unit));
      return;
    }
    // The sign is dropped, so -12.5 is stored as 12.5. The text is made in the snapshot's preset
    // tare unit, which is read separately from the capture unit set in initializeData().
    snapshot->setPresetTareValue(m_balanceAccess->WeightToString(std::fabs(w), unit, true));
    snapshot->setPresetTareEmpty(false);
    data()->set_isCaptureWeight(false);
    Screens()->goToPreviousScreen();
    return;
  }
  if (unit > kMostUnit) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "unit is invalid, fun: %s, unit: %d", kFunction,
                      static_cast<int>(unit));
    return;
  }
  // Both limits belong to the range: with 0 to 200, a weight of 200 is accepted. The weight is
  // compared directly, without the unit factor, because it does not come from the display text.
  const bool inRange = !Utilities::UTL_CompLT(w, m_lowerLimit) && !Utilities::UTL_CompGT(w, m_upperLimit);
  if (inRange != m_isInRange) {
    // The range state the screen showed was stale: show it, write nothing.
    m_isInRange = inRange;
    updateWorkCoachText();
    updateActionBarRightButtonState();
    showRangeState();
    return;
  }
  // Reached with false when the screen already says out of range; there is nothing to redraw and
  // nothing to store.
  if (!inRange) return;
  snapshot->setPresetTareValue(m_balanceAccess->WeightToString(w, unit, true));
  snapshot->setPresetTareEmpty(false);
  data()->set_isCaptureWeight(false);
  Screens()->goToPreviousScreen();
}

// ---------------------------------------------------------------- title, weight, coaching

void SCR_TargetCaptureWorkPresenter_C::updateWorkTitle() {
  auto* snapshot = settingsSnapshot("updateWorkTitle");
  if (snapshot == nullptr) return;
  const QString unit = isInfoUnitPresetTare() ? snapshot->getSecondaryUnitString() : snapshot->getMainUnitString();
  const QString text =
      isPresetTare() ? Translate(QT_TRANSLATE_NOOP("HMI::SCR_TargetCaptureWorkPresenter_C", "Preset tare in %1"))
                     : Translate(QT_TRANSLATE_NOOP("HMI::SCR_TargetCaptureWorkPresenter_C", "Target weight in %1"));
  data()->set_workTitleLeftValue(text.arg(unit));
  data()->set_workTitleCenterType(Work_Title_Center_TitleOnly);
}

void SCR_TargetCaptureWorkPresenter_C::updateWorkTitleLeftButton() {
  setTitleLeftIcons(isPresetTare() ? "automation_header" : "target_value_header");
}

void SCR_TargetCaptureWorkPresenter_C::updateWeightValue() {
  BalanceBusiness::APP_WeighingInfo_ST record{};
  auto* weights = GUI_ModelManager_C::Instance()->GetWeighingModle();
  if (weights == nullptr || !weights->GetCurrentWeight(record)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "info is null, function: %s", "updateWeightValue");
    return;
  }
  auto* work = data();
  work->updateRangeIndex(record.weighingRange);
  work->setInfoUnitOn(false);
  SCR_WorkPresenter_C::updateValuePanelWeightStatus(record.weightStatus, record.furtherData[0] != 0);
  if (m_weightStatus == kStatusNoWeight) return;
  // The record's text fields have a fixed size, so the size is passed along to keep the read
  // inside the field.
  const QString text = SCR_BoundedText(record.mainValue, sizeof record.mainValue);
  work->setLastWeightValue(text);
  work->setLastWeightUnit(SCR_BoundedText(record.mainUnit, sizeof record.mainUnit));
  work->setStableStatus(record.displayFlag != 0);
  const bool infoUnit = isInfoUnitPresetTare();
  // An active preset tare always shows as net; otherwise the tared flag decides. The info unit
  // page leaves the calculation icon alone in both branches.
  if (record.presetTare != 0) {
    work->setNetStatus(true);
    if (!infoUnit) work->setCalculationIconStatus(true);
  } else {
    work->setNetStatus(record.tared != 0);
    if (!infoUnit) work->setCalculationIconStatus(record.spare75 != 0);
  }
  work->setTrackInformation(record.indicatorFraction, record.targetPosition, static_cast<int>(record.toleranceZone),
                            static_cast<int>(record.toleranceData1), static_cast<int>(record.toleranceData2));
  work->set_workTitleRightLabel(QString());
  if (m_procedureState > 1) return;  // 0: not yet told, as good as no procedure
  const uint32_t status = record.weightStatus;
  // Status 1 to 4 counts as out of range without looking at the value. For the target page this is
  // the whole test; the preset tare pages go on to compare the value with their limits.
  bool inRange = !(status >= 1 && status <= 4);
  if (inRange && isPresetTare() && m_unitFactor > 0) {
    // With factor 0.001 and limits 0 to 200, the text "0.250" gives 250 and is out of range. Text
    // that is not a number converts to 0. The check for a positive factor above prevents a
    // division by zero.
    const double grams = text.trimmed().toDouble() / m_unitFactor;
    inRange = !Utilities::UTL_CompLT(grams, m_lowerLimit) && !Utilities::UTL_CompGT(grams, m_upperLimit);
  }
  // Weights arrive continually, so text, button and range mark are redrawn only when the verdict
  // changes.
  if (inRange == m_isInRange) return;
  m_isInRange = inRange;
  updateWorkCoachText();
  updateActionBarRightButtonState();
  showRangeState();
}

void SCR_TargetCaptureWorkPresenter_C::updateWorkCoachText() {
  QString text;
  // Out of range outranks the normal instruction on all pages of this class, and names the range
  // so that the operator sees what would be accepted.
  if (!m_isInRange) {
    text = Translate(QT_TRANSLATE_NOOP("HMI::SCR_TargetCaptureWorkPresenter_C", "Weight out of range (%1)"))
               .arg(m_rangeText);
  } else if (isPresetTare()) {
    text =
        Translate(QT_TRANSLATE_NOOP("HMI::SCR_TargetCaptureWorkPresenter_C", "Place tare container and accept weight"));
  } else {
    text = Translate(
        QT_TRANSLATE_NOOP("HMI::SCR_TargetCaptureWorkPresenter_C", "Place reference sample and accept weight"));
  }
  data()->setCoachingText(text, CoachingTextLayer_E_Application);
}

// ================================================================ page 421

SCR_PieceCountingTargetCaptureWorkPresenter_C::SCR_PieceCountingTargetCaptureWorkPresenter_C(int page)
    : SCR_CaptureWorkPresenter_C(page, QML_KeyEvent_E_Blue_Confirm, kSrc) {}

void SCR_PieceCountingTargetCaptureWorkPresenter_C::initializeData() {
  SCR_WorkPresenter_C::initializeData();
  listCancelButton(TranslatePieces(QT_TRANSLATE_NOOP("HMI::SCR_PieceCountingTargetCaptureWorkPresenter_C", "Cancel")));
  // Without a current parameter snapshot the screen stays usable only for leaving: Cancel is
  // already listed, and the balance is not switched to pieces.
  if (SCR_SnapshotManager_C::Instance()->getCurrentParameterSnapshot() == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "snapshot == nullptr");
    return;
  }
  if (settingsSnapshot("initializeData") == nullptr || !balanceAccessReady("initializeData")) return;
  (void)m_balanceAccess->ChangeToTargetCaptureMode(kPiecesUnit, 1);  // refused: the weight shows as it is
}

void SCR_PieceCountingTargetCaptureWorkPresenter_C::setupScreen() {
  SCR_WorkPresenter_C::setupScreen();
  data()->setCaptureTargetMode(true);
  showCaptureFrame();
}

void SCR_PieceCountingTargetCaptureWorkPresenter_C::setIgnoreApprovalBracketsFlag() {
  data()->set_ignoreApprovalText(true);
}

void SCR_PieceCountingTargetCaptureWorkPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  if (handleCaptureKey(key)) return;
  SCR_WorkPresenter_C::handleKeyEvent(key);
}

void SCR_PieceCountingTargetCaptureWorkPresenter_C::handleBalanceEvent(BalanceInterface::BalanceEvent_E event) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, event: %d", "handleBalanceEvent",
                    static_cast<int>(event));
  // The foot switch gets no special handling here, unlike on the weight capture screens; its event
  // goes on to the base like the others.
  if (static_cast<uint32_t>(event) == kAutomaticRecall) return;  // no recall view over a capture
  SCR_WorkPresenter_C::handleBalanceEvent(event);
}

void SCR_PieceCountingTargetCaptureWorkPresenter_C::updateZeroingState(
    const BalanceBusiness::SYS_LoadCellState_ST* state) {
  // OK is switched off as well as the centre buttons, so that no capture starts while the balance
  // is zeroing. Taring does the same.
  updateWeighingActionBarRightButtonState(State_IN, false);
  setWorkActionBarCenterRight(State_IN);
  SCR_WorkPresenter_C::updateZeroingState(state);
}

void SCR_PieceCountingTargetCaptureWorkPresenter_C::updateTaringState(
    const BalanceBusiness::SYS_LoadCellState_ST* state) {
  updateWeighingActionBarRightButtonState(State_IN, false);
  setWorkActionBarCenterRight(State_IN);
  SCR_WorkPresenter_C::updateTaringState(state);
}

void SCR_PieceCountingTargetCaptureWorkPresenter_C::updateWaitingForStabilityState(
    const BalanceBusiness::SYS_LoadCellState_ST* state) {
  if (!beginWaiting(state)) return;
  if (state->progressStep != 1) {
    showWaiting(TranslatePieces(
        QT_TRANSLATE_NOOP("HMI::SCR_PieceCountingTargetCaptureWorkPresenter_C", "Capturing weight...")));
    return;
  }
  auto* snapshot = settingsSnapshot("updateWaitingForStabilityState");
  if (snapshot == nullptr) return;
  // The balance was switched to pieces, so the displayed value of the last stable record is the
  // piece count. The state's own weightValue is not used for that reason.
  const BalanceBusiness::APP_WeighingInfo_ST stable =
      GUI_ModelManager_C::Instance()->GetWeighingModle() != nullptr
          ? GUI_ModelManager_C::Instance()->GetWeighingModle()->GetLastStableWeight()
          : BalanceBusiness::APP_WeighingInfo_ST{};
  // The count arrives as padded display text: "   25" is trimmed and stored as 25.0.
  const double value = SCR_BoundedText(stable.mainValue, sizeof stable.mainValue).trimmed().toDouble();
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "weightvalue: %lf", value);
  snapshot->setTargetWeight(value);
  snapshot->setTargetWeightEmptyOnOff(false);
  data()->set_isCaptureWeight(false);
  Screens()->goToPreviousScreen();
}

void SCR_PieceCountingTargetCaptureWorkPresenter_C::updateWorkTitle() {
  auto* work = data();
  const QString text =
      TranslatePieces(QT_TRANSLATE_NOOP("HMI::SCR_PieceCountingTargetCaptureWorkPresenter_C", "Target weight in PCS"));
  auto* snapshot = settingsSnapshot("updateWorkTitle");
  // With the info unit on, the title takes the layout with a reference and an info unit field, in
  // the variant that cannot be clicked, so that the operator cannot leave for an editor during the
  // capture.
  if (snapshot != nullptr && snapshot->getSecondaryUnitOnOffStates()) {
    work->set_workTitleCenterType(Work_Title_Center_LeftRefAndInfoUnit_CannotClick);
    work->set_workTitleLeftLabel(QString());
    work->set_workTitleLeftValue(text);
    work->set_workTitleCenterLeftCurrentState(State_AN);
    work->set_workTitleCenterRightCurrentState(State_AN);
    return;
  }
  work->set_workTitleCenterType(Work_Title_Center_TitleOnly);
  work->set_workTitleLeftValue(text);
}

void SCR_PieceCountingTargetCaptureWorkPresenter_C::updateWorkTitleLeftButton() {
  setTitleLeftIcons("target_value_header");
}

void SCR_PieceCountingTargetCaptureWorkPresenter_C::updateWorkCoachText() {
  data()->setCoachingText(TranslatePieces(QT_TRANSLATE_NOOP("HMI::SCR_PieceCountingTargetCaptureWorkPresenter_C",
                                                            "Place reference sample and accept weight")),
                          CoachingTextLayer_E_Application);
}

}  // namespace HMI
