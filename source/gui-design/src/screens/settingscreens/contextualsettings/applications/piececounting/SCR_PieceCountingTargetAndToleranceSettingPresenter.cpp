/*
 * Supplies the piece-counting side of the shared target and tolerance editor: the target limits
 * and the conversion between typed numbers, stored values and texts. readTargetLimits divides the
 * weighing range by the average weight of one piece, and m_averageKnown records whether that was
 * possible. Targets depend on this flag, so the limits have to be read before a target is typed.
 * Every piece count made here goes through wholePieces, which keeps shown and stored numbers
 * alike.
 */
#include "screens/settingscreens/contextualsettings/applications/piececounting/SCR_PieceCountingTargetAndToleranceSettingPresenter.h"

#include <climits>
#include <cmath>

#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "common/UTL_Math.h"
#include "common/UTL_Parse.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_ApplicationSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/contextualsettings/applications/piececounting/"
    "SCR_PieceCountingTargetAndToleranceSettingPresenter.cpp";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;

constexpr int kCaptureKey = 31;
constexpr int kCapturePage = 421;
constexpr unsigned kHighestUnit = 31;

// The editor's texts in this class's own translation context; the editor looks them up
// here first.
[[maybe_unused]] const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("HMI::SCR_PieceCountingTargetAndToleranceSettingPresenter_C", "Target weight in %1"),
    QT_TRANSLATE_NOOP("HMI::SCR_PieceCountingTargetAndToleranceSettingPresenter_C", "± Tolerances in %1"),
    QT_TRANSLATE_NOOP("HMI::SCR_PieceCountingTargetAndToleranceSettingPresenter_C", "+ Tolerance in %1"),
    QT_TRANSLATE_NOOP("HMI::SCR_PieceCountingTargetAndToleranceSettingPresenter_C", "- Tolerance in %1"),
    QT_TRANSLATE_NOOP("HMI::SCR_PieceCountingTargetAndToleranceSettingPresenter_C", "Target"),
    QT_TRANSLATE_NOOP("HMI::SCR_PieceCountingTargetAndToleranceSettingPresenter_C", "± Tol."),
    QT_TRANSLATE_NOOP("HMI::SCR_PieceCountingTargetAndToleranceSettingPresenter_C", "+ Tol."),
    QT_TRANSLATE_NOOP("HMI::SCR_PieceCountingTargetAndToleranceSettingPresenter_C", "- Tol."),
};

// Returns 0 for an empty or unreadable text. In readTargetLimits this leads to an average of 0,
// which is refused there.
double ParseLatin1(const std::string& text) {
  double value = 0;
  const char* cursor = text.c_str();
  if (text.empty() || Utilities::UTL_PARSE_Double(&cursor, &value) != 1) return 0;
  return value;
}

}  // namespace

SCR_PieceCountingTargetAndToleranceSettingPresenter_C::SCR_PieceCountingTargetAndToleranceSettingPresenter_C(
    int page, unsigned char level)
    : SCR_TargetToleranceEditor_C(page, level, SCR_TargetTitleMode_E_WithSwitch) {}

int SCR_PieceCountingTargetAndToleranceSettingPresenter_C::wholePieces(double value) {
  // Has to come first: NaN fails both comparisons below and would reach the cast, which is
  // undefined for it.
  if (std::isnan(value)) return 0;
  // The bounds are compared as doubles before the cast, since casting a double outside the int
  // range is undefined. So 1e12 gives INT_MAX, 12.9 gives 12 and -12.9 gives -12.
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(std::trunc(value));
}

void SCR_PieceCountingTargetAndToleranceSettingPresenter_C::readTargetLimits() {
  // Everything is reset before the first check, so each early return below leaves limits of 0 and
  // no known average rather than values from an earlier reading.
  m_minPcs = 0;
  m_maxPcs = 0;
  m_averageWeight = 0;
  m_averageKnown = false;
  m_minTarget = 0;
  m_maxTarget = 0;
  m_minText = QStringLiteral("0");
  m_maxText = QStringLiteral("0");
  if (!balanceAccessReady("initializeData")) return;
  // Both start at 0 because the call's result is ignored; if they stay untouched, the limits
  // become 0 pieces.
  double lower = 0;
  double upper = 0;
  (void)m_balanceAccess->GetBalanceWeightRange(lower, upper);
  const auto* snapshot = editorSnapshot("initializeData");
  if (snapshot == nullptr) return;
  m_unit = snapshot->getPieceWeightUnit();
  if (m_unit > kHighestUnit) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_mainUnit is invalid, fun: %s, unit: %d", "initializeData",
                      static_cast<int>(m_unit));
    return;
  }
  if (!settingAccessReady("initializeData")) return;
  // Dividing by the factor converts the stored weight from its own unit before it is compared with
  // the weighing range. The rounding follows the balance's decimal places and can make a very
  // light piece 0: a weight of 2 with a factor of 1000 is 0.002, which is 0 at two places and is
  // refused below.
  const double factor = m_balanceAccess->GetUnitFactor(m_unit);
  const double average = Utilities::UTL_RoundDouble(m_settingAccess->GetBalanceDecimalPlaces(),
                                                    ParseLatin1(snapshot->getPieceWeight()) / factor);
  // A missing or zero average has no piece limits: every target is refused.
  if (!std::isfinite(average) || average <= 0) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN,
                      "The reference average weight is not usable, no target is possible, function: %s",
                      "initializeData");
    return;
  }
  // Set only after the check above, so a known average is finite and above 0 and the divisions
  // below are defined.
  m_averageWeight = average;
  m_averageKnown = true;
  // The clamped count is at most INT_MAX: its negation cannot overflow.
  m_minPcs = -wholePieces(std::fabs(lower) / average + 0.5);
  // Adding 0.5 before the cut rounds to the nearest piece: an upper range of 200 with an average
  // of 3 gives 67.17 and so 67 pieces. The lower limit is made the same way from the magnitude and
  // then negated, so -10 gives -3.
  m_maxPcs = wholePieces(std::fabs(upper) / average + 0.5);
  m_minTarget = m_minPcs;
  m_maxTarget = m_maxPcs;
  m_minText = QString::number(m_minPcs);
  m_maxText = QString::number(m_maxPcs);
}

QString SCR_PieceCountingTargetAndToleranceSettingPresenter_C::quantityText(double stored) {
  return QString::number(wholePieces(stored));
}

QString SCR_PieceCountingTargetAndToleranceSettingPresenter_C::limitText(double stored) {
  return QString::number(wholePieces(stored));
}

bool SCR_PieceCountingTargetAndToleranceSettingPresenter_C::typedToStored(double typed, double& stored) {
  // A target is refused while no average is known, and stored is then left untouched. Tolerances
  // need no average and are still converted.
  if (isTargetTab() && !m_averageKnown) return false;
  // A typed fraction is dropped, not rounded: 7.8 is stored as 7.
  stored = wholePieces(typed);
  return true;
}

QString SCR_PieceCountingTargetAndToleranceSettingPresenter_C::quantityUnitText() { return QStringLiteral("PCS"); }

double SCR_PieceCountingTargetAndToleranceSettingPresenter_C::targetValue(double stored) { return wholePieces(stored); }

void SCR_PieceCountingTargetAndToleranceSettingPresenter_C::handleKeyEvent(QML_KeyEvent_E key) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
  // The capture key ends here in both cases: it opens the capture page, or does nothing more when
  // the user lacks the right. Other keys go to the shared editor.
  if (key == kCaptureKey) {
    if (!mayConfigure("handleKeyEvent")) return;
    GUI_ScreenManager_C::Instance()->showScreen(kCapturePage, true);
    return;
  }
  SCR_TargetToleranceEditor_C::handleKeyEvent(key);
}

}  // namespace HMI
