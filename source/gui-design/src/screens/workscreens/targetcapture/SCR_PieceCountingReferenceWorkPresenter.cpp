// The reference screen of piece counting.

#include "screens/workscreens/targetcapture/SCR_PieceCountingReferenceWorkPresenter.h"

#include <QCoreApplication>
#include <QPointer>
#include <cstring>

#include "balance/applications/APP_ApplicationRecords.h"
#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedure.h"
#include "balance/system/core/APP_WeighingInfo.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "common/GUI_ScreenUtility.h"
#include "common/UTL_Format.h"
#include "common/UTL_Math.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_ApplicationSettingSnapshot.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenRules.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/workscreens/targetcapture/SCR_PieceCountingReferenceWorkPresenter.cpp";
constexpr const char* kContext = "HMI::SCR_PieceCountingReferenceWorkPresenter_C";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;

constexpr int kSettingsPage = 42;
constexpr uint16_t kProfiles = 60032;
constexpr int kProfileCount = 3;
constexpr uint32_t kMostUnit = 31;
constexpr uint32_t kStatusNoWeight = 7;
constexpr int kTextBuffer = 20;

QString Translate(const char* text) { return QCoreApplication::translate(kContext, text); }
GUI_ScreenManager_C* Screens() { return GUI_ScreenManager_C::Instance(); }

// Takes the line from the caller, so that the log names the place of the failed check and not this
// helper.
void BadUnit(int line, const char* function, uint32_t unit) {
  SYS_DEBUG_Message(kSrc, line, SYS_DEBUG_FAIL, "weightUnit is invalid, fun: %s, unit: %d", function,
                    static_cast<int>(unit));
}

// The buffer holds 19 characters and the terminator. It starts zeroed, so a value that does not
// fit comes back as an empty string, not as leftover bytes.
QString Format(double value, int decimals) {
  char buffer[kTextBuffer] = {};
  (void)Utilities::UTL_FORMAT_Double(buffer, decimals, sizeof buffer, value);  // too long: empty
  return QString::fromLatin1(buffer);
}

// The readability of the active weighing profile the settings name; 1 without one.
uint16_t Readability(BalanceInterface::UI_SettingAccess_I& settings, int profileIndex) {
  BalanceBusiness::BALArrayTypes entries[kProfileCount];
  // Zeroed entries have a zero active flag and are skipped below, so a failed read ends with the
  // default readability.
  std::memset(entries, 0, sizeof entries);
  (void)settings.GetSettingDataByOffset(kProfiles, entries, 0, kProfileCount);  // unread: none matches
  uint16_t readability = 1;
  // The loop does not stop at a match: should two active entries carry the same index, the later
  // one decides.
  for (const auto& entry : entries) {
    const uint8_t* b = entry.bytes;
    if (b[BalanceBusiness::CFG_Tolerance_Profile_ST::kActive] == 0 || b[0] != profileIndex) continue;
    // Copied bytewise because the value lies inside a raw byte array, where its alignment for a
    // 16-bit read is not given.
    std::memcpy(&readability, b + BalanceBusiness::CFG_Tolerance_Profile_ST::kReadability, sizeof readability);
  }
  return readability;
}

}  // namespace

SCR_PieceCountingReferenceWorkPresenter_C::SCR_PieceCountingReferenceWorkPresenter_C(int page)
    : SCR_CaptureWorkPresenter_C(page, QML_KeyEvent_E_Green_Confirm, kSrc) {}

// Takes back an out-of-range display that a refused capture may have left in the screen data. The
// base destructor runs after this body and ends target capture mode.
SCR_PieceCountingReferenceWorkPresenter_C::~SCR_PieceCountingReferenceWorkPresenter_C() {
  data()->setOutOfPieceCountingRangeStatus(1, m_rangeText);
}

// The snapshot level this page works on: 2 when opened as the settings page, 1 otherwise.
// initializeData moves the manager to it and usableSnapshot later checks against it.
unsigned char SCR_PieceCountingReferenceWorkPresenter_C::level() const { return m_screenId == kSettingsPage ? 2 : 1; }

// The gate for each later use of the snapshot: right level, right kind, and a piece weight unit no
// greater than 31. Callers may use a non-null result at once, but must ask again the next time and
// not keep the pointer.
SCR_ApplicationSettingSnapshot_C* SCR_PieceCountingReferenceWorkPresenter_C::usableSnapshot(
    const char* function) const {
  // A logout or a Home elsewhere drops the levels under the page: then there is none.
  if (SCR_SnapshotManager_C::Instance()->getCurrentSnapshotLevel() != level()) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "dynamic_cast result is null, function: %s", function);
    return nullptr;
  }
  auto* snapshot = settingsSnapshot(function);
  if (snapshot == nullptr) return nullptr;
  if (snapshot->getPieceWeightUnit() > kMostUnit) {
    BadUnit(__LINE__, function, snapshot->getPieceWeightUnit());
    return nullptr;
  }
  return snapshot;
}

// ---------------------------------------------------------------- life cycle

void SCR_PieceCountingReferenceWorkPresenter_C::initializeData() {
  SCR_WorkPresenter_C::initializeData();
  // Cancel first: a screen that cannot capture still leads back.
  listCancelButton(Translate(QT_TRANSLATE_NOOP("HMI::SCR_PieceCountingReferenceWorkPresenter_C", "Cancel")));
  auto* snapshots = SCR_SnapshotManager_C::Instance();
  snapshots->setParameterSnapshotType(SettingsType_E_Application);
  const unsigned char target = level();
  // Moves the manager by at most one level: coming from level 0 to a page of level 1 it goes up
  // once, coming back from 2 it goes down once, and on an equal level it stays. This has to happen
  // before the snapshot is fetched, which belongs to the current level.
  if (snapshots->getCurrentSnapshotLevel() > target) {
    snapshots->decreaseSnapshotLevel();
  } else if (snapshots->getCurrentSnapshotLevel() < target) {
    snapshots->increaseSnapshotLevel();
  }
  auto* snapshot = settingsSnapshot("initializeData");
  if (snapshot == nullptr) return;
  // Checked before the unit goes to the balance access, for the factor and for the capture mode.
  // Returning here leaves the capture values unset, but the Cancel button is already listed.
  if (snapshot->getPieceWeightUnit() > kMostUnit) {
    BadUnit(__LINE__, "initializeData", snapshot->getPieceWeightUnit());
    return;
  }
  if (!balanceAccessReady("initializeData") || !settingAccessReady("initializeData")) return;
  m_pieceWeightUnit = snapshot->getPieceWeightUnit();
  m_unitFactor = m_balanceAccess->GetUnitFactor(m_pieceWeightUnit);
  m_unitText = snapshot->getPieceWeightUnitString();
  m_isPieceWeightEmpty = snapshot->getPieceWeightEmpty();
  BalanceBusiness::APP_WeighingInfo_ST record{};
  auto* weights = GUI_ModelManager_C::Instance()->GetWeighingModle();
  // The record counts only when the model exists, the read succeeded and the display flag is set;
  // the order of the tests keeps an unread record from being judged.
  const bool stable = weights != nullptr && weights->GetCurrentWeight(record) && record.displayFlag != 0;
  data()->set_workTitleRightValueNotDefine(m_isPieceWeightEmpty && stable);

  (void)m_balanceAccess->ChangeToTargetCaptureMode(
      m_pieceWeightUnit, Readability(*m_settingAccess, snapshot->getWeighingProfileIndex()));  // refused: as shown
  double lower = 0;
  double upper = 0;
  (void)m_balanceAccess->GetBalanceWeightRange(lower, upper);  // unread: 0, no capture lies in range
  // Kept in the balance's base unit, not in the piece weight unit; capture divides the shown
  // weight by the unit factor before it compares.
  m_maxWeight = static_cast<float>(upper);
  m_referencePieces = snapshot->getPieceCountingNumber();

  const float d = static_cast<float>(m_settingAccess->GetD(3));
  const float n = m_referencePieces;
  m_approvalRestriction = 0;
  (void)m_settingAccess->getApprovalRestrictionsBehavior(m_approvalRestriction);  // unread: none
  // Without approval restrictions the smallest reference load is the piece number times d: 10
  // pieces and a d of 0.001 give 0.01.
  float smallest = n * d;
  if (m_approvalRestriction != 0) {
    const uint16_t brackets = m_balanceAccess->getApprovalBracketsSettings();
    // With restrictions and a setting of 1 to 6, the limit becomes 10^(brackets - 1) * base
    // resolution * 3 * pieces. For brackets 3, resolution 0.01 and 10 pieces that is 100 * 0.01 *
    // 3 * 10 = 30. Any other setting keeps pieces times d.
    if (brackets >= 1 && brackets <= 6) {
      float factor = 1;
      for (uint16_t i = 1; i < brackets; ++i) factor *= 10;
      smallest = factor * static_cast<float>(GUI_ScreenUtility_C::getBaseResolution()) * 3 * n;
    }
  }
  m_minReferenceWeight = smallest;
  // Rounded to the same decimal places as the captured weight in capture(), so that a load right
  // at the limit is not refused for digits the balance does not show.
  m_minReferenceWeight = static_cast<float>(
      Utilities::UTL_RoundDouble(m_settingAccess->GetBalanceDecimalPlaces(), static_cast<double>(smallest)));
  // Built once here, after both limits are known, and used again by each range status and by the
  // out-of-range coaching text. The limits are turned into the piece weight unit for display only.
  m_rangeText =
      QString::fromStdString(m_balanceAccess->WeightToString(m_minReferenceWeight, m_pieceWeightUnit, false)) +
      QStringLiteral("...") +
      QString::fromStdString(m_balanceAccess->WeightToString(m_maxWeight, m_pieceWeightUnit, false)) +
      QLatin1Char(' ') + m_unitText;
}

// The frame comes last, as its coaching text and button state depend on what initializeData
// prepared.
void SCR_PieceCountingReferenceWorkPresenter_C::setupScreen() {
  SCR_WorkPresenter_C::setupScreen();
  data()->setCaptureTargetMode(true);
  data()->setOutOfPieceCountingRangeStatus(m_isInRange ? 1 : 0, m_rangeText);
  showCaptureFrame();
}

// Asked by updateActionBarRightButtonState on top of the shared rule. The zero flag follows the
// last weight that updateWeightValue took in, so an empty pan keeps OK closed.
bool SCR_PieceCountingReferenceWorkPresenter_C::captureAllowed() const {
  // Without pieces or a factor of the unit no average can be computed.
  return !m_isWeightZero && m_referencePieces > 0 && m_unitFactor > 0;
}

// ---------------------------------------------------------------- keys

void SCR_PieceCountingReferenceWorkPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  const bool settings = m_screenId == kSettingsPage;
  switch (key) {
    case QML_KeyEvent_E_Confirm:
      // Only starts the wait. The weight is taken later, when updateWaitingForStabilityState
      // reports progress step 1.
      waitForStableWeight("handleKeyEvent");
      return;
    case QML_KeyEvent_E_Regular_Back:
      // This is also what the Cancel button sends. The edits of the current level are discarded
      // before the screen is left, so that the previous screen does not find a half-made
      // reference.
      data()->set_isReturnFromReference(true);
      SCR_SnapshotManager_C::Instance()->discardCurrentParameterData();
      Screens()->goToPreviousScreen();
      return;
    case QML_KeyEvent_E_WorkTileBarCenter:
    case QML_KeyEvent_E_WorkTileBarCenterLeft:
      // The settings page and the work page each lead to a screen of their own, here and for the
      // right-hand title field below.
      Screens()->showScreen(settings ? 413 : 414, true);
      return;
    case QML_KeyEvent_E_WorkTileBarCenterRight:
      // With approval restrictions the average is measured only, never typed.
      if (m_approvalRestriction != 0) return;
      Screens()->showScreen(settings ? 415 : 416, true);
      return;
    default:
      SCR_WorkPresenter_C::handleKeyEvent(key);
      return;
  }
}

// ---------------------------------------------------------------- procedures

void SCR_PieceCountingReferenceWorkPresenter_C::updateZeroingState(const BalanceBusiness::SYS_LoadCellState_ST* state) {
  // Zeroing makes the load unfit for capture, so OK is closed before the base handles the state.
  // The State_IN form then also closes Cancel and starts its two-second delay.
  updateWeighingActionBarRightButtonState(State_IN, false);
  setWorkActionBarCenterRight(State_IN);
  SCR_WorkPresenter_C::updateZeroingState(state);
}

void SCR_PieceCountingReferenceWorkPresenter_C::updateTaringState(const BalanceBusiness::SYS_LoadCellState_ST* state) {
  // The same closing as for zeroing: no capture may start while the tare is changing.
  updateWeighingActionBarRightButtonState(State_IN, false);
  setWorkActionBarCenterRight(State_IN);
  SCR_WorkPresenter_C::updateTaringState(state);
}

void SCR_PieceCountingReferenceWorkPresenter_C::updateWaitingForStabilityState(
    const BalanceBusiness::SYS_LoadCellState_ST* state) {
  if (!beginWaiting(state)) return;
  // Step 1 means that the stable weight is there; every other step keeps the dashes and the
  // capturing text.
  if (state->progressStep != 1) {
    showWaiting(Translate(QT_TRANSLATE_NOOP("HMI::SCR_PieceCountingReferenceWorkPresenter_C", "Capturing weight...")));
    return;
  }
  capture();
}

// Reads the shown weight, converts it to the base unit for the range check, and stores the average
// per piece in the snapshot before commit saves it. A missing snapshot, access or number ends the
// capture without writing anything.
void SCR_PieceCountingReferenceWorkPresenter_C::capture() {
  constexpr const char* kFunction = "updateWaitingForStabilityState";
  BalanceBusiness::APP_WeighingInfo_ST record{};
  auto* weights = GUI_ModelManager_C::Instance()->GetWeighingModle();
  if (weights != nullptr) (void)weights->GetCurrentWeight(record);  // none: an empty text, refused below
  const QString text = SCR_BoundedText(record.mainValue, sizeof record.mainValue).trimmed();
  // Stored before any check, because after a refusal updateWeightValue compares new weights with
  // this text to see whether the load has changed.
  m_lastCapturedText = text;
  auto* snapshot = usableSnapshot(kFunction);
  if (snapshot == nullptr || !balanceAccessReady(kFunction) || !settingAccessReady(kFunction)) return;
  const Utilities::WP_UNIT_tUnit unit = snapshot->getPieceWeightUnit();
  // Unit, factor and pieces are taken again from the live snapshot rather than from the members
  // set in initializeData, so that they belong to the snapshot that is written below.
  const double factor = m_balanceAccess->GetUnitFactor(unit);
  const uint16_t pieces = snapshot->getPieceCountingNumber();
  bool number = false;
  const double w = text.toDouble(&number);
  if (factor <= 0 || pieces == 0 || !number) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL,
                      "capture refused, unit factor: %f, pieces: %d, weight: %s, function: %s", factor,
                      static_cast<int>(pieces), record.mainValue[0] != '\0' ? "read" : "none", kFunction);
    return;
  }
  // The factor is units per base unit, hence the division: 0.05 with a factor of 0.001 gives 50.
  const double grams = Utilities::UTL_RoundDouble(m_settingAccess->GetBalanceDecimalPlaces(), w / factor);
  if (Utilities::UTL_CompGE(grams, m_minReferenceWeight) && Utilities::UTL_CompLE(grams, m_maxWeight)) {
    // The average stays in the piece weight unit, with two decimals more than that unit shows:
    // 12.34 for 10 pieces in a unit of 2 decimals is 1.234, written with 4 decimals. The range
    // check alone uses the converted weight.
    const QString average = Format(w / pieces, m_balanceAccess->GetUnitDP(unit) + 2);
    snapshot->setPieceWeight(average.toStdString());
    snapshot->setPieceWeightEmpty(false);
    snapshot->setPieceWeightModeType(BalanceBusiness::APP_REFERENCE_PIECE_WEIGHT);
    commit();
    return;
  }
  data()->setOutOfPieceCountingRangeStatus(2, m_rangeText);
  // Keeps OK closed through the shared rule and selects the out-of-range coaching text, until
  // updateWeightValue sees a different weight text.
  m_isInRange = false;
  data()->set_weighingActionButtonC1State(State_AE);
}

void SCR_PieceCountingReferenceWorkPresenter_C::commit() {
  auto* snapshots = SCR_SnapshotManager_C::Instance();
  // Captures nothing and gets the presenter as an argument, so the same code serves a save that
  // finishes at once and one that finishes later, when the page may be gone.
  const auto done = [](SCR_PieceCountingReferenceWorkPresenter_C* self, int result) {
    if (result == SaveResult_E_Failed) {
      // Level 1 keeps the edits; the screen stays for another try or Cancel.
      SCR_MessagePresenter_C::Instance()->showSettingsNotSavedMessageScreen();
      return;
    }
    // The capture mark set by beginWaiting is cleared only after a save that did not fail, just
    // before the screen is left.
    self->data()->set_isCaptureWeight(false);
    Screens()->goToPreviousScreen();
  };
  const int result = snapshots->saveCurrentParameterData();
  if (result != SaveResult_E_Pending) {
    done(this, result);
    return;
  }
  // The page can be deleted while the save is pending. The guarded pointer then turns null and the
  // observer does nothing, where a plain this would dangle.
  QPointer<SCR_PieceCountingReferenceWorkPresenter_C> self(this);
  snapshots->setCommitObserver([self, done](int finished) {
    if (self) done(self, finished);
  });
}

// ---------------------------------------------------------------- title

void SCR_PieceCountingReferenceWorkPresenter_C::updateWorkTitle() {
  auto* snapshot = usableSnapshot("updateWorkTitle");
  if (snapshot == nullptr) return;
  auto* work = data();
  const QString pieces = QString::number(m_referencePieces) + QStringLiteral(" PCS");
  // Under restrictions the title shows the piece number alone; the average field goes, as its key
  // is ignored in handleKeyEvent as well.
  if (m_approvalRestriction != 0) {
    work->set_workTitleCenterType(Work_Title_Center_TitleOnly_CanClick);
    work->set_workTitleLeftValue(pieces);
    return;
  }
  const Utilities::WP_UNIT_tUnit unit = snapshot->getPieceWeightUnit();
  QString average;
  const bool empty = snapshot->getPieceWeightEmpty();
  if (empty) {
    average = Translate(QT_TRANSLATE_NOOP("HMI::SCR_PieceCountingReferenceWorkPresenter_C", "Not defined"));
  } else {
    const double value = QString::fromStdString(snapshot->getPieceWeight()).trimmed().toDouble();
    // The same two extra decimals as in capture, so a stored average is shown without losing
    // digits. Without the balance access, 2 decimals are used.
    const int decimals = m_balanceAccess != nullptr ? m_balanceAccess->GetUnitDP(unit) + 2 : 2;
    average = Format(value, decimals) + QLatin1Char(' ') +
              GUI_ScreenUtility_C::getWeightUnitString(static_cast<GUI_ScreenUtility_C::Unit>(unit));
  }
  work->set_workTitleRightValueNotDefine(empty);
  work->set_workTitleLeftLabel(QString());
  work->set_workTitleLeftValue(pieces);
  work->set_workTitleRightLabel(
      Translate(QT_TRANSLATE_NOOP("HMI::SCR_PieceCountingReferenceWorkPresenter_C", "Average")));
  work->set_workTitleRightValue(average);
  work->set_workTitleCenterType(Work_Title_Center_RefMain_2_CanClick);
}

void SCR_PieceCountingReferenceWorkPresenter_C::updateWorkTitleLeftButton() { setTitleLeftIcons("methods_header"); }

// ---------------------------------------------------------------- weight

void SCR_PieceCountingReferenceWorkPresenter_C::updateWeightValue() {
  constexpr const char* kFunction = "updateWeightValue";
  BalanceBusiness::APP_WeighingInfo_ST record{};
  auto* weights = GUI_ModelManager_C::Instance()->GetWeighingModle();
  if (weights == nullptr || !weights->GetCurrentWeight(record)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "info is null, function: %s", kFunction);
    return;
  }
  auto* work = data();
  work->updateRangeIndex(record.weighingRange);
  work->setInfoUnitOn(false);
  updateValuePanelWeightStatus(record.weightStatus, record.furtherData[0] != 0);
  // The status is already passed on at this point; the value, unit and flags below are left as
  // they were, since there is no weight to show.
  if (m_weightStatus == kStatusNoWeight) return;
  auto* snapshot = usableSnapshot(kFunction);
  if (snapshot == nullptr) return;
  const QString text = SCR_BoundedText(record.mainValue, sizeof record.mainValue);
  work->set_mainWeightValueDP(static_cast<int>(record.mainDecimals));
  work->setLastWeightValue(text);
  work->setLastWeightUnit(
      GUI_ScreenUtility_C::getWeightUnitString(static_cast<GUI_ScreenUtility_C::Unit>(snapshot->getPieceWeightUnit())));
  work->setStableStatus(record.displayFlag != 0);
  work->setNetStatus(record.presetTare != 0 || record.tared != 0);
  work->setTrackInformation(record.indicatorFraction, record.targetPosition, static_cast<int>(record.toleranceZone),
                            static_cast<int>(record.toleranceData1), static_cast<int>(record.toleranceData2));
  if (m_procedureState > 1) return;  // 0: not yet told, as good as no procedure
  const QString trimmed = text.trimmed();
  // Both texts are trimmed, so a change of padding alone does not count as a new load. While the
  // same refused weight stays on the pan, the message remains and OK stays closed.
  if (!m_isInRange && trimmed != m_lastCapturedText) {
    // The load changed since the refused capture.
    m_isInRange = true;
    work->setOutOfPieceCountingRangeStatus(1, m_rangeText);
    updateWorkCoachText();
  }
  // Set before the button is updated, because captureAllowed reads it. A text that is not a number
  // converts to 0 and therefore closes OK as well.
  m_isWeightZero = Utilities::UTL_CompEQ(trimmed.toDouble(), 0.0);
  updateActionBarRightButtonState();
}

void SCR_PieceCountingReferenceWorkPresenter_C::updateValuePanelWeightStatus(WeightStatus status, bool brevolt) {
  if (status != m_weightStatus) {
    // Stored before the button update, which judges the new status. An unchanged status skips
    // both, while the Brevolt icon is passed on with every record.
    m_weightStatus = status;
    // A weight not yet valid (8) still shows as available here.
    data()->setValuePanelWeightStatus(status == 8 ? WeightStates_E_Available : SCR_ValuePanelStatus(status));
    updateActionBarRightButtonState();
  }
  data()->setBrevoltIconStatus(brevolt);
}

void SCR_PieceCountingReferenceWorkPresenter_C::updateWorkCoachText() {
  auto* work = data();
  if (m_isInRange) {
    // Clears the out-of-range message, which is written to this layer; otherwise it would outlast
    // the refused load. The out-of-range case leaves the prompt in the application layer as it is.
    work->setCoachingText(QString(), CoachingTextLayer_E_Procedure);
    work->setCoachingText(Translate(QT_TRANSLATE_NOOP("HMI::SCR_PieceCountingReferenceWorkPresenter_C",
                                                      "Place reference sample or enter average weight")),
                          CoachingTextLayer_E_Application);
    return;
  }
  work->setCoachingText(
      Translate(QT_TRANSLATE_NOOP("HMI::SCR_PieceCountingReferenceWorkPresenter_C", "Weight out of range (%1)"))
          .arg(m_rangeText),
      CoachingTextLayer_E_Procedure);
}

}  // namespace HMI
