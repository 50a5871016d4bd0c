/*
 * Keeps the values shown on the work pages and turns their changes into Qt signals. Plain setters
 * compare, store and then emit, so a slot that reads back gets the new value and a repeated value
 * stays silent. Status icons take two paths at once: a position signal for the panel and an
 * ordered list whose size gives the icon count. Range texts and computed values are fetched from
 * the balance interfaces, and the computed getters return 0 or false until Initialize has run. On
 * screen entry synchronizeStatus sends the stored icon states again, because a new page has missed
 * the earlier signals.
 */
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"

#include <QCoreApplication>
#include <cmath>
#include <cstring>
#include <memory>

#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balanceinterface/UI_BalanceAccess.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "common/GUI_ScreenUtility.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_UserManagement.h"
#include "system/SYS_Debug.h"

// Picks the SET or OWN form by pasting the row's kind onto the macro name, so one property list
// yields the setter bodies here and the declarations in the header.
#define SCR_WORK_DEFINE_WRITE(kind, type, name, def, notify, read) SCR_WORK_DEFINE_WRITE_##kind(type, name, notify)
// The comparison also ends a binding loop: a page that writes back the value it was just told
// about returns before the signal.
#define SCR_WORK_DEFINE_WRITE_SET(type, name, notify)               \
  void SCR_WorkScreenDataHandler_C::set_##name(const type& value) { \
    if (m_##name == value) return;                                  \
    m_##name = value;                                               \
    emit notify();                                                  \
  }
// OWN rows expand to nothing, as their values are computed or have named setters further down.
#define SCR_WORK_DEFINE_WRITE_OWN(type, name, notify)

namespace HMI {

namespace {

constexpr const char* kSrc = "./source/gui-design/src/screens/workscreens/workscreen/SCR_WorkScreenDataHandler.cpp";
// Must equal the context literal in the QT_TRANSLATE_NOOP calls below; with any other string the
// lookup finds no translation and returns the source text.
constexpr const char* kContext = "HMI::SCR_WorkScreenDataHandler_C";
using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;

constexpr int kCells = 10;
// The position constants are the second argument of iconPositionChanged.
constexpr int kStableIconPosition = 2;
constexpr int kNetIconPosition = 4;
constexpr int kBrevoltIconPosition = 6;
// Used by both the calculated and the total icon.
constexpr int kCalculatedIconPosition = 1;
constexpr int kCheckWeighingIconPosition = 7;
// An icon type, not a position: it goes out as the first argument of iconPositionChanged for the
// out-of-range icon that several ranges share.
constexpr int kGeneralRangeIcon = 0;
// The weight status that selects the inexact Brevolt icon; the normal and the fill-up status are
// both compared with it.
constexpr int kInexactStatus = 5;
constexpr uint32_t kCheckWeighingApplication = 11;
constexpr uint16_t kCheckWeighingSettings = 61100;
// The target of the check-weighing settings: the target-and-tolerance block at 152,
// its target (grams) at 8.
constexpr size_t kCheckWeighingTarget = 152 + 8;
// Byte offset of the 32-bit unit in the record that GetAPPGeneralSettingData fills.
constexpr size_t kSettingsMainUnit = 96;

// Looked up at every use rather than kept, and the result can be null, so callers test it first.
BalanceInterface::UI_BalanceAccess_I* Balance() {
  return BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface();
}
BalanceInterface::UI_SettingAccess_I* Settings() {
  return BalanceInterface::UI_InterfaceProvider_C::Instance()->GetSettingAccessIface();
}

// The text arrives as a variable, which Qt's string extraction cannot see; callers therefore wrap
// the literal in QT_TRANSLATE_NOOP.
QString Translate(const char* text) { return QCoreApplication::translate(kContext, text); }

// A text field that need not end in a NUL.
QString Field(const char* text, size_t size) { return QString::fromUtf8(text, static_cast<int>(strnlen(text, size))); }

// "0.0200" gives "0.02", "1.000" gives "1"; a text without a point after its first
// character stays.
QString CutTrailingZeros(QString text) {
  // Below 1 covers both no point (-1) and a leading point (0). Without this return "100" would
  // lose its zeros and become "1".
  if (text.indexOf(QLatin1Char('.')) < 1) return text;
  while (text.endsWith(QLatin1Char('0'))) text.chop(1);
  // "1.000" is "1." after the loop, so the bare point has to go too.
  if (text.endsWith(QLatin1Char('.'))) text.chop(1);
  return text;
}

}  // namespace

SCR_WorkScreenDataHandler_C* SCR_WorkScreenDataHandler_C::Instance() {
  // Created at the first call. Only the pointer is static, so no destructor runs at program exit
  // while other objects may still use the handler.
  static SCR_WorkScreenDataHandler_C* const instance = new SCR_WorkScreenDataHandler_C;
  return instance;
}

SCR_WorkScreenDataHandler_C::SCR_WorkScreenDataHandler_C() : GUI_QMLDefinitions_C(nullptr) {}

// Expands to one set_ function for each SET row. A new row in the list gets its declaration,
// member, signal and body without a change here.
SCR_WORK_SCREEN_PROPERTIES(SCR_WORK_DEFINE_WRITE)

void SCR_WorkScreenDataHandler_C::Initialize() {
  if (m_initialised) return;
  m_initialised = true;
  // Read before the flag is set. After clearInitStatus a later run rebuilds the range texts but
  // does not repeat the three signals, since m_businessUp stays true.
  const bool firstTime = !m_businessUp;
  // Has to be true before the signals below: their listeners read the getters again, and those
  // answer 0 or false while it is false.
  m_businessUp = true;
  setRangeInfo();
  if (firstTime) {
    // The computed values can be read from now on.
    emit notApprovalDigitChanged();
    emit isApprovalBalanceChanged();
    emit balanceDPChanged();
  }
}

// ---------------------------------------------------------------- computed values

int SCR_WorkScreenDataHandler_C::getNotApprovalDigit() const {
  if (!m_businessUp) return 0;
  auto* settings = Settings();
  auto* balance = Balance();
  if (settings == nullptr || balance == nullptr || settings->GetOperatingMode() != 0) return 0;
  // The modes 5, 8, 11, 14 and 17 lie three apart and give 1 to 5. A mode in between, such as 6,
  // gives 0.
  switch (balance->getBalanceLFTMode()) {
    case 5:
      return 1;
    case 8:
      return 2;
    case 11:
      return 3;
    case 14:
      return 4;
    case 17:
      return 5;
    default:
      return 0;
  }
}

bool SCR_WorkScreenDataHandler_C::getIsApprovalBalance() const {
  auto* balance = Balance();
  // The order of the tests matters: the balance is asked only after the flag and the pointer have
  // passed.
  return m_businessUp && balance != nullptr && balance->isApprovedBalance();
}

int SCR_WorkScreenDataHandler_C::getBalanceDecimalPoint() const {
  auto* settings = Settings();
  return m_businessUp && settings != nullptr ? settings->GetBalanceDecimalPlaces() : 0;
}

QString SCR_WorkScreenDataHandler_C::getCoachingText() const {
  // Searches from Leveling (5) down to Application (1). With texts in layers 1 and 4, layer 4
  // shows; storing an empty text in layer 4 brings layer 1 back.
  for (int layer = CoachingTextLayer_E_Leveling; layer > CoachingTextLayer_E_Base; --layer) {
    if (!m_coaching[static_cast<size_t>(layer)].isEmpty()) return m_coaching[static_cast<size_t>(layer)];
  }
  // The base layer is returned even when empty, so no text at all gives an empty string.
  return m_coaching[CoachingTextLayer_E_Base];
}

QString SCR_WorkScreenDataHandler_C::coachingLayer(int layer) const {
  // Valid layers are 0 to 5, the size of the array; any other number gives an empty string instead
  // of an access past the end.
  if (layer < 0 || layer >= static_cast<int>(m_coaching.size())) return {};
  return m_coaching[static_cast<size_t>(layer)];
}

// ---------------------------------------------------------------- named setters

#define SCR_WORK_ASSIGN(member, value, signal) \
  do {                                         \
    if ((member) == (value)) return;           \
    (member) = (value);                        \
    emit signal;                               \
  } while (false)

void SCR_WorkScreenDataHandler_C::setLastWeightUnit(const QString& unit) {
  // The return inside the macro leaves the whole setter, so anything added after it would run only
  // on a change.
  SCR_WORK_ASSIGN(m_lastWeightUnit, unit, lastWeightUnitChanged());
}
void SCR_WorkScreenDataHandler_C::setAppAndUserNameText(const QString& text) {
  SCR_WORK_ASSIGN(m_appAndUserNameText, text, appAndUserNameTextChanged());
}
void SCR_WorkScreenDataHandler_C::setLevelingState(bool level) {
  SCR_WORK_ASSIGN(m_levelingState, level, levelingStateChanged());
}
void SCR_WorkScreenDataHandler_C::setSystemDateTimeText(const QString& text) {
  SCR_WORK_ASSIGN(m_systemDateTimeText, text, systemDateTimeTextChanged());
}
// Does not touch the Brevolt icon. That icon reads this status when its own setter is called, so
// the status has to be set first for the look to match.
void SCR_WorkScreenDataHandler_C::setValuePanelWeightStatus(int status) {
  SCR_WORK_ASSIGN(m_weightValueStatus, status, valuePanelWeightStatusChanged(status));
}
void SCR_WorkScreenDataHandler_C::setInfoUnitOn(bool on) { SCR_WORK_ASSIGN(m_infoUnitOn, on, infoUnitChanged()); }
void SCR_WorkScreenDataHandler_C::setCaptureTargetMode(bool on) {
  SCR_WORK_ASSIGN(m_captureTargetMode, on, captureTargetModeChanged());
}
void SCR_WorkScreenDataHandler_C::setActionCenterLevel(int level) {
  SCR_WORK_ASSIGN(m_actionCenterLevel, level, actionCenterLevelChanged(level));
}
void SCR_WorkScreenDataHandler_C::setShowCancel(bool show) { SCR_WORK_ASSIGN(m_showCancel, show, showCancel(show)); }
void SCR_WorkScreenDataHandler_C::setIsWorkflowStart(bool started) {
  SCR_WORK_ASSIGN(m_isWorkflowStart, started, isWorkflowStartChanged());
}

#undef SCR_WORK_ASSIGN

// ---------------------------------------------------------------- coaching text

void SCR_WorkScreenDataHandler_C::setCoachingText(const QString& text, int layer) {
  // A layer outside 0 to 5 is ignored without a signal.
  if (layer < 0 || layer >= static_cast<int>(m_coaching.size())) return;
  QString& stored = m_coaching[static_cast<size_t>(layer)];
  if (stored == text) return;
  stored = text;
  // Sent even when a higher layer hides the changed one; the getter then simply returns the same
  // text as before.
  emit coachingTextChanged();
}

// ---------------------------------------------------------------- status icons

void SCR_WorkScreenDataHandler_C::saveCurrentDisplayIconType(int type, bool show) {
  if (show) {
    // Keeps each type in the list at most once, which the single removal below relies on.
    if (m_iconList.contains(type)) return;  // the markers among them
    // The two markers split the list into three groups: top icons, top marker, middle icons,
    // middle marker, the rest. With markers 30 and 45, type 12 goes in before 30, type 40 between
    // 30 and 45, and type 50 at the end.
    int marker = -1;
    if (type < StatusIconType_E_TopLevel) {
      marker = StatusIconType_E_TopLevel;
    } else if (type < StatusIconType_E_Middle) {
      marker = StatusIconType_E_Middle;
    }
    if (marker < 0) {
      m_iconList.append(type);
    } else if (const auto at = m_iconList.indexOf(marker); at >= 0) {
      // Inserting at the marker's index pushes the marker back by one, so the new icon stands last
      // in its group and a group keeps its order of arrival.
      m_iconList.insert(at, type);
    }
  } else {
    // Does nothing for a type not in the list. A marker value must not be passed here, as losing a
    // marker would break both the grouping and the count.
    m_iconList.removeOne(type);
  }
  // The two markers are not icons: a list of five entries reports three. The count is also sent
  // when a hide removed nothing.
  emit statusIconNumberChanged(static_cast<unsigned>(m_iconList.size() - 2));
}

void SCR_WorkScreenDataHandler_C::showIcon(int type, int position, bool visible) {
  // Sent even when the list already holds the icon. synchronizeStatus depends on this to fill a
  // newly entered page.
  emit iconPositionChanged(type, position, visible);
  saveCurrentDisplayIconType(type, visible);
}

void SCR_WorkScreenDataHandler_C::setStableStatus(bool stable) {
  if (m_stableStatus == stable) return;
  m_stableStatus = stable;
  // The icon stands for the unstable state, so it is shown when stable is false.
  showIcon(StatusIconType_E_Unstable, kStableIconPosition, !stable);
  emit stableStateChanged();
}

void SCR_WorkScreenDataHandler_C::setNetStatus(bool net) {
  if (m_netStatus == net) return;
  m_netStatus = net;
  showIcon(StatusIconType_E_Net, kNetIconPosition, net);
  emit netStateChanged();
}

void SCR_WorkScreenDataHandler_C::setCalculationIconStatus(bool on) {
  if (m_calculationIcon == on) return;
  // Remembered separately from the icon list so that synchronizeStatus can send the state again.
  m_calculationIcon = on;
  showIcon(StatusIconType_E_CalculatedValue, kCalculatedIconPosition, on);
}

void SCR_WorkScreenDataHandler_C::setTotalIconStatus(bool on) {
  if (m_totalIcon == on) return;
  m_totalIcon = on;
  // Goes to the same position as the calculated icon, but has its own flag and its own list entry;
  // switching one does not change the other's.
  showIcon(StatusIconType_E_TotalValue, kCalculatedIconPosition, on);
}

namespace {
// The Brevolt icon for the inexact look or the valid one.
int BrevoltIcon(bool inexact) {
  return inexact ? GUI_QMLDefinitions_C::StatusIconType_E_BrevoltInexact
                 : GUI_QMLDefinitions_C::StatusIconType_E_BrevoltValid;
}
}  // namespace

// Shared by the three public Brevolt setters, which differ only in how they decide on the inexact
// look.
void SCR_WorkScreenDataHandler_C::showBrevoltIcon(bool on, bool inexact) {
  set_isBrevoltOn(on);
  const int type = BrevoltIcon(inexact);
  // Both the look and the visibility must be unchanged to stop here, since a weight can turn
  // inexact while the icon stays on.
  if (type == m_brevoltIcon && on == m_brevoltShown) return;
  if (type != m_brevoltIcon) {
    // Takes the old look out of the list so the two never stand there together. If the valid icon
    // is shown and the status becomes 5, valid leaves the list and inexact goes to position 6.
    saveCurrentDisplayIconType(m_brevoltIcon, false);
    m_brevoltIcon = type;
  }
  m_brevoltShown = on;
  showIcon(type, kBrevoltIconPosition, on);
}

void SCR_WorkScreenDataHandler_C::setBrevoltIconStatus(bool on) {
  showBrevoltIcon(on, m_weightValueStatus == kInexactStatus);
}

void SCR_WorkScreenDataHandler_C::setBrevoltIconStatus_fillUp(bool on) {
  // Follows the status of the fill-up value in the work title, not that of the main weight value.
  showBrevoltIcon(on, m_workTitleFillupValueStatus == kInexactStatus);
}

void SCR_WorkScreenDataHandler_C::setBrevoltIconStatus_backweighing(bool on) {
  // Once the initial or final weight is collected the valid look is used, even while the live
  // weight has status 5.
  const bool collected = m_backWeighingDataCollectStep == QML_BackWeighing_InitialWeight_Collected ||
                         m_backWeighingDataCollectStep == QML_BackWeighing_FinalWeight_Collected;
  showBrevoltIcon(on, m_weightValueStatus == kInexactStatus && !collected);
}

// ---------------------------------------------------------------- range states

void SCR_WorkScreenDataHandler_C::setRangeState(Range range, int info, int aboveIcon, int belowIcon) {
  if (m_rangeInfo[range] == info) return;
  // Stored before the check below, which reads all three ranges including this one.
  m_rangeInfo[range] = info;
  // At most one of the two icons stays. Going from above (0) to below (2) removes the first and
  // adds the second; within (1) removes both.
  saveCurrentDisplayIconType(aboveIcon, info == OutOfRangeInfo_E_Above);
  saveCurrentDisplayIconType(belowIcon, info == OutOfRangeInfo_E_Below);
  // Three ranges share one general icon, so it disappears only when all three are within. A zero
  // range that recovers leaves it visible while tare is still outside.
  const bool outside = m_rangeInfo[kInitZero] != OutOfRangeInfo_E_Within ||
                       m_rangeInfo[kZero] != OutOfRangeInfo_E_Within || m_rangeInfo[kTare] != OutOfRangeInfo_E_Within;
  emit iconPositionChanged(kGeneralRangeIcon, outOfRangePosition(), outside);
}

void SCR_WorkScreenDataHandler_C::setOutOfInitZeroRangeStatus(int info) {
  setRangeState(kInitZero, info, StatusIconType_E_WeightAboveInitZeroRange, StatusIconType_E_WeightBelowInitZeroRange);
}

void SCR_WorkScreenDataHandler_C::setOutOfZeroRangeStatus(int info) {
  setRangeState(kZero, info, StatusIconType_E_WeightAboveZeroRange, StatusIconType_E_WeightBelowZeroRange);
}

void SCR_WorkScreenDataHandler_C::setOutOfTareRangeStatus(int info) {
  setRangeState(kTare, info, StatusIconType_E_WeightAboveTareRange, StatusIconType_E_WeightBelowTareRange);
}

// Has no check for an unchanged state, because the text can differ while the state stays the same.
// The text is stored before the signals so that getWeightRange already returns it to their
// listeners.
void SCR_WorkScreenDataHandler_C::setOutOfPresetTareRangeStatus(int info, const QString& text) {
  m_rangeInfo[kPresetTare] = info;
  m_outOfRangeText = text;
  saveCurrentDisplayIconType(StatusIconType_E_WeightOutOfPresetTareRange, info != OutOfRangeInfo_E_Within);
  emit iconPositionChanged(kGeneralRangeIcon, 10, info != OutOfRangeInfo_E_Within);
}

void SCR_WorkScreenDataHandler_C::setOutOfPieceCountingRangeStatus(int info, const QString& text) {
  m_rangeInfo[kPieceCounting] = info;
  // The same member that the preset-tare setter writes, so the text of the last call is the one
  // shown.
  m_outOfRangeText = text;
  saveCurrentDisplayIconType(StatusIconType_E_WeightOutOfPieceCountingRange, info != OutOfRangeInfo_E_Within);
  emit iconPositionChanged(kGeneralRangeIcon, 10, info != OutOfRangeInfo_E_Within);
}

void SCR_WorkScreenDataHandler_C::initOutofCheckWeighingRangeStatus() {
  // The panel hides an icon only when told; one not shown costs nothing, as this runs
  // for every weight below the threshold.
  for (const int icon :
       {StatusIconType_E_CheckWeighing_Value_In_Tolerance, StatusIconType_E_CheckWeighing_Value_Below_Above_Tolerance,
        StatusIconType_E_CheckWeighing_Value_Status_Undefined}) {
    if (m_iconList.contains(icon)) showIcon(icon, kCheckWeighingIconPosition, false);
  }
}

void SCR_WorkScreenDataHandler_C::setOutofCheckWeighingRangeStatus(int result) {
  set_checkWeighingRangeStatus(result);
  // Clears the previous result first, so at most one of the three check-weighing icons is on. From
  // 2 to 3, the in-tolerance icon goes before the below/above icon comes.
  initOutofCheckWeighingRangeStatus();
  int icon = -1;
  switch (result) {
    case 0:
      icon = StatusIconType_E_CheckWeighing_Value_Status_Undefined;
      break;
    // 1 and 3 share one icon; the exact value stays readable in the checkWeighingRangeStatus
    // property.
    case 1:
    case 3:
      icon = StatusIconType_E_CheckWeighing_Value_Below_Above_Tolerance;
      break;
    case 2:
      icon = StatusIconType_E_CheckWeighing_Value_In_Tolerance;
      break;
    default:
      // Any other result ends with all three icons hidden, and -1 never reaches showIcon.
      return;
  }
  showIcon(icon, kCheckWeighingIconPosition, true);
}

void SCR_WorkScreenDataHandler_C::setCheckWeighing_In_Below_Above_ToleranceIconStatus(bool on) {
  const auto* appSwitch = GUI_ModelManager_C::Instance()->GetAppSwitchModel();
  // Leaves the list alone while the check-weighing application is current. A missing switch model
  // does not count as that application, so the list is then changed.
  if (appSwitch != nullptr && appSwitch->getCurrentApplication() == kCheckWeighingApplication) return;
  // All three types enter or leave the list together, and only the count is signalled; no icon is
  // placed on the panel.
  saveCurrentDisplayIconType(StatusIconType_E_CheckWeighing_Value_In_Tolerance, on);
  saveCurrentDisplayIconType(StatusIconType_E_CheckWeighing_Value_Below_Above_Tolerance, on);
  saveCurrentDisplayIconType(StatusIconType_E_CheckWeighing_Value_Status_Undefined, on);
}

// ---------------------------------------------------------------- weight text

bool SCR_WorkScreenDataHandler_C::Cells(const QString& text, QStringList& cells) {
  // Tested before the clear, so a refused text leaves the caller's cells untouched. "12.5" gives
  // six blanks and then four characters.
  if (text.size() > kCells) return false;
  cells.clear();
  for (qsizetype i = text.size(); i < kCells; ++i) cells.append(QStringLiteral(" "));
  for (const QChar c : text) cells.append(QString(c));
  return true;
}

void SCR_WorkScreenDataHandler_C::setLastWeightToUserText(const QString& text) {
  if (text == m_lastWeightValue) return;
  // The full text is kept apart from the cells because the check-weighing difference is calculated
  // from it.
  m_lastWeightValue = text;
  emit lastWeightChanged();
  QStringList cells;
  // A text of more than ten characters has already changed the value and sent its signal, but
  // leaves the cell list as it was.
  if (Cells(text, cells)) set_lastWeightValueList(cells);
}

void SCR_WorkScreenDataHandler_C::setLastWeightValue(const QString& text) {
  // A blank text keeps the last weight. To blank the display, setLastWeightToUserText has to be
  // called directly.
  if (text.trimmed().isEmpty()) return;
  setLastWeightToUserText(text);
}

// A column's value longer than its ten cells (the marks of an unstable or preset-tare
// weight before a long value) gets a cell for each character, which the column fits in
// its width, rather than keeping the value before.
QStringList SCR_WorkScreenDataHandler_C::ColumnCells(const QString& text) {
  QStringList cells;
  if (Cells(text, cells)) return cells;
  // Reached with an empty list, since Cells refuses a long text before adding anything. Twelve
  // characters give twelve cells without leading blanks.
  for (const QChar c : text) cells.append(QString(c));
  return cells;
}

void SCR_WorkScreenDataHandler_C::setBackWeighingLeftValue(const QString& text) {
  if (text == m_backWeighingValuePanelLeftValueText) return;
  // Only exactly three dashes count; with a blank added the text is treated as a value.
  set_backWeighingLeftValueIsDash(text == QStringLiteral("---"));
  m_backWeighingValuePanelLeftValueText = text;  // the cells below are what QML shows
  set_backWeighingLeftValueList(ColumnCells(text));
}

void SCR_WorkScreenDataHandler_C::setBackWeighingRightValue(const QString& text) {
  if (text == m_backWeighingValuePanelRightValueText) return;
  set_backWeighingRightValueIsDash(text == QStringLiteral("---"));
  m_backWeighingValuePanelRightValueText = text;
  set_backWeighingRightValueList(ColumnCells(text));
}

// ---------------------------------------------------------------- range texts

namespace {
// While ok is false the balance could not be reached, and callers keep the texts they already
// show.
struct RangeTexts {
  QString min, max, d, e, unit;
  bool ok{false};
};

RangeTexts ReadRangeTexts(unsigned short range) {
  RangeTexts texts;
  auto* balance = Balance();
  if (balance == nullptr) return texts;
  // The buffers have one byte more than the size passed on and start as zeros, so a field that
  // uses all 20 characters still ends in a NUL.
  constexpr unsigned kSize = 20;
  char min[kSize + 1] = {};
  char max[kSize + 1] = {};
  char d[kSize + 1] = {};
  char e[kSize + 1] = {};
  // The result selects the unit for d and e only. Min and Max are always written with g by the
  // functions below.
  const bool grams = balance->BuildBalanceInfoString(min, max, d, e, kSize, range);
  texts.min = CutTrailingZeros(Field(min, kSize));
  texts.max = Field(max, kSize);
  texts.d = Field(d, kSize);
  texts.e = CutTrailingZeros(Field(e, kSize));
  texts.unit = grams ? QStringLiteral(" g") : QStringLiteral(" mg");
  texts.ok = true;
  return texts;
}

QString DAndMax(const RangeTexts& texts) {
  QString text;
  // The separator belongs to the d part and is left out with it. In grams, d "0.01" and max "220"
  // give "d=0.01 g | Max 220 g"; otherwise d carries mg.
  if (!texts.d.isEmpty()) text += QStringLiteral("d=") + texts.d + texts.unit + QStringLiteral(" | ");
  if (!texts.max.isEmpty()) text += QStringLiteral("Max ") + texts.max + QStringLiteral(" g");
  return text;
}
}  // namespace

void SCR_WorkScreenDataHandler_C::setRangeInfo() {
  const RangeTexts texts = ReadRangeTexts(m_rangeIndex);
  if (!texts.ok) return;
  QString minAndE;
  auto* balance = Balance();
  // On a balance that is not approved minAndE stays empty, and storing it below clears an earlier
  // text. On an approved one it reads like "Min 0.02 g | e=0.001 g".
  if (balance != nullptr && balance->isApprovedBalance()) {
    if (!texts.min.isEmpty()) minAndE += QStringLiteral("Min ") + texts.min + QStringLiteral(" g | ");
    if (!texts.e.isEmpty()) minAndE += QStringLiteral("e=") + texts.e + texts.unit;
  }
  set_minAndE(minAndE);
  set_dAndMax(DAndMax(texts));
}

void SCR_WorkScreenDataHandler_C::setDigitAndMaxInfo() {
  // Refreshes d and Max for the current range and leaves the Min and e text as setRangeInfo last
  // wrote it.
  const RangeTexts texts = ReadRangeTexts(m_rangeIndex);
  if (texts.ok) set_dAndMax(DAndMax(texts));
}

void SCR_WorkScreenDataHandler_C::updateRangeIndex(unsigned short index) {
  if (index == m_rangeIndex) return;
  // Must be stored before setDigitAndMaxInfo, which reads the range from this member.
  m_rangeIndex = index;
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "weight range changed, new range is %d", static_cast<int>(index));
  setDigitAndMaxInfo();
}

// ---------------------------------------------------------------- procedure and track

void SCR_WorkScreenDataHandler_C::setProcedureState(bool running) {
  // Both flags are compared because setTrackInformation clears the pending one. A second call with
  // true after the bar has moved therefore passes, allows one more move and signals again.
  if (running == m_procedureStart && running == m_pendingTrack) return;
  m_procedureStart = running;
  m_pendingTrack = running;
  emit procedureStateChanged();
}

void SCR_WorkScreenDataHandler_C::sendWeightRequestChanged(const QString& weight, bool inRange) {
  // Also steers the weight track: together with a running procedure it limits the bar to one move.
  // The signal goes out on every call, as the weight may have changed alone.
  m_weightRequest = inRange;
  emit weightRequestChanged(weight, inRange);
}

void SCR_WorkScreenDataHandler_C::setTrackInformation(double capacityRatio, double aidRatio, int aidResult,
                                                      int aidLocation, int /*fifth: not shown*/) {
  // If either flag is false, every update passes and the pending move is not used up. After
  // setProcedureState(true) and a request in range, the first update passes and the next is
  // dropped.
  if (m_procedureStart && m_weightRequest) {
    // During a procedure that shows its own weight the bar moves once, then holds.
    if (!m_pendingTrack) return;
    m_pendingTrack = false;
  }
  emit weightTrackChanged(capacityRatio, aidRatio, aidResult, aidLocation);
}

// ---------------------------------------------------------------- simple action bar

void SCR_WorkScreenDataHandler_C::setActionCenterButton(int index, const QString& icon, const QString& upperIcon,
                                                        const QString& bottomIcon, const QString& text, int keyId) {
  switch (index) {
// Each button has its own numbered properties, so the number is pasted into the setter names. The
// five values signal separately, and only those that changed.
#define SCR_WORK_SIMPLE_BUTTON_CASE(n)               \
  case n:                                            \
    set_actionCenterButtonIcon##n(icon);             \
    set_actionCenterButtonUpperIcon##n(upperIcon);   \
    set_actionCenterButtonBottomIcon##n(bottomIcon); \
    set_actionCenterButtonText##n(text);             \
    set_actionCenterButtonKeyID##n(keyId);           \
    break;
    SCR_WORK_SIMPLE_BUTTON_CASE(1)
    SCR_WORK_SIMPLE_BUTTON_CASE(2)
    SCR_WORK_SIMPLE_BUTTON_CASE(3)
    SCR_WORK_SIMPLE_BUTTON_CASE(4)
#undef SCR_WORK_SIMPLE_BUTTON_CASE
    default:
      // Only buttons 1 to 4 exist; another index changes nothing.
      break;
  }
}

// ---------------------------------------------------------------- weigh aid and rights

void SCR_WorkScreenDataHandler_C::setWeighAidTargetToleranceConfig(
    const BalanceBusiness::APP_TargetTolerancesInfo_ST& record) {
  // One switch for target and tolerances; a tolerance shows when it has a text.
  const QString target = Field(record.target, sizeof record.target);
  // The sizeof is the field's full length only while the record's members are arrays; with
  // pointers it would cut the text to the pointer's size.
  const QString upper = Field(record.upper, sizeof record.upper);
  const QString lower = Field(record.lower, sizeof record.lower);
  set_targetWeightOn(record.on);
  set_targetWeight(target);
  // With the switch on, upper "0.5" and an empty lower, only the upper tolerance shows. The texts
  // are stored even when the switch is off.
  set_toleranceUpperOn(record.on && !upper.isEmpty());
  set_toleranceUpper(upper);
  set_toleranceLowOn(record.on && !lower.isEmpty());
  set_toleranceLow(lower);
  // Sent last and on every call, so a listener finds the whole record already in the properties.
  emit weighAidTargetToleranceChanged(record.on);
}

bool SCR_WorkScreenDataHandler_C::updateUserManagementAccess() {
  // For tests that watch the pages refresh the rights.
  if (BalanceBusiness::SYS_CallRecorder::IsSet())
    BalanceBusiness::SYS_CallRecorder::Record("SCR_WorkScreenDataHandler_C::updateUserManagementAccess");
  auto* users = GUI_UserManagement_C::Instance();
  // Reads every right anew; the generated setters signal only those that differ, so frequent calls
  // do not disturb the pages.
  set_isUserMgmtActive(users->isActived());
  set_isRunApplicationsAccessOn(users->canRunApplications());
  set_isRunAdjustmentAccessOn(users->canRunAdjustments());
  set_isRunTestAccessOn(users->canRunRountineAndOtherTests());
  set_isConfigureApplicationAccessOn(users->canConfigureApplications());
  set_isExclueOverwriteResultsAccessOn(users->canExclueOverwriteResults());
  set_isShowActivityLogAccessOn(users->canShowActivityLog());
  set_isConfigureQualityManagementAccessOn(users->canConfigureQualityManagement());
  set_isUserManagementAccessOn(users->canUserManagement());
  set_isGeneralSettingAccessOn(users->canGeneralSettings());
  return true;
}

// ---------------------------------------------------------------- screen entry

void SCR_WorkScreenDataHandler_C::synchronizeStatus() {
  // The order sets the priority: initial zero, then zero, then tare, with one text at most. When
  // all three are within, the procedure layer keeps what it holds.
  if (m_rangeInfo[kInitZero] != OutOfRangeInfo_E_Within) {
    setCoachingText(
        Translate(QT_TRANSLATE_NOOP("HMI::SCR_WorkScreenDataHandler_C", "Weight out of initial zero range")),
        CoachingTextLayer_E_Procedure);
  } else if (m_rangeInfo[kZero] != OutOfRangeInfo_E_Within) {
    setCoachingText(Translate(QT_TRANSLATE_NOOP("HMI::SCR_WorkScreenDataHandler_C", "Weight out of zero range")),
                    CoachingTextLayer_E_Procedure);
  } else if (m_rangeInfo[kTare] != OutOfRangeInfo_E_Within) {
    setCoachingText(Translate(QT_TRANSLATE_NOOP("HMI::SCR_WorkScreenDataHandler_C", "Weight out of tare range")),
                    CoachingTextLayer_E_Procedure);
  }
  // Calls showIcon directly, as the public setters would return early on an unchanged state.
  // Hidden icons are sent too, so the page drops any it still shows.
  showIcon(StatusIconType_E_Unstable, kStableIconPosition, !m_stableStatus);
  showIcon(StatusIconType_E_Net, kNetIconPosition, m_netStatus);
  showIcon(m_brevoltIcon, kBrevoltIconPosition, m_isBrevoltOn);
  showIcon(StatusIconType_E_CalculatedValue, kCalculatedIconPosition, m_calculationIcon);
  showIcon(StatusIconType_E_TotalValue, kCalculatedIconPosition, m_totalIcon);
  // Comes after all icon signals, so a listener can take the panel as complete.
  emit synchronizeStatusDone();
}

QString SCR_WorkScreenDataHandler_C::getCheckWeighing_ValueInTolerance_DifferenceValue(int type,
                                                                                       unsigned short rangeIndex) {
  // Type 1 is the text alone: nothing to compute (it comes with every weight in tolerance).
  if (type == 1) return Translate(QT_TRANSLATE_NOOP("HMI::SCR_WorkScreenDataHandler_C", "Value in tolerance"));
  auto* settings = Settings();
  if (settings == nullptr) return {};
  // The settings records live on the heap and are freed on each early return below.
  auto checkWeighing = std::make_unique<BalanceBusiness::BALTypes>();
  (void)settings->GetUserSettingData(kCheckWeighingSettings, *checkWeighing);  // zeros when unreadable
  auto* balance = Balance();
  if (balance == nullptr) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "m_balanceAccess is null, function: %s",
                      "getCheckWeighing_ValueInTolerance_DifferenceValue");
    return {};
  }
  auto running = std::make_unique<BalanceBusiness::BALTypes>();
  if (!balance->GetAPPGeneralSettingData(*running)) {
    SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_FAIL, "contextualData is null, function: %s",
                      "getCheckWeighing_ValueInTolerance_DifferenceValue");
    return {};
  }
  double target = 0;
  // Copied bytewise because the record is a raw byte block: an offset need not be aligned for a
  // double, and a cast pointer would break the aliasing rules.
  std::memcpy(&target, checkWeighing->bytes + kCheckWeighingTarget, sizeof target);
  uint32_t unit = 0;
  std::memcpy(&unit, running->bytes + kSettingsMainUnit, sizeof unit);
  // The stored text is in the displayed unit, so dividing by the unit's factor brings it to the
  // grams of the target. With a factor of 1000, "5000" becomes 5. A text that is not a number
  // counts as 0.
  const double weight = m_lastWeightValue.trimmed().toDouble() / balance->GetUnitFactor(unit);
  const double difference = weight - target;
  double low = 0;
  double high = 0;
  (void)balance->GetBalanceWeightRange(low, high);
  // 1 needs both a target inside the balance's range, limits included, and a rangeIndex other than
  // 0; otherwise it is 0.
  const unsigned short range = target >= low && target <= high && rangeIndex != 0 ? 1 : 0;
  // The sign is written here with a blank after it, so the converter gets the absolute value.
  // Weight 102 against target 100 gives "+ " and the text for 2; weight 98 gives "- " and the same
  // text.
  const QString text = (difference > 0 ? QStringLiteral("+ ") : QStringLiteral("- ")) +
                       GUI_ScreenUtility_C::convertWeightUnitToStringWithRange(std::abs(difference), unit, range);
  if (type == 2) return text;
  // Types other than 1 and 2 have no text.
  return {};
}

// ---------------------------------------------------------------- pressed looks

void SCR_WorkScreenDataHandler_C::setPressedState(int& state, int value, void (SCR_WorkScreenDataHandler_C::*notify)(),
                                                  const char* name) {
  // Logged before the comparison, so a press that does not change the look still leaves a trace.
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "%s", name);
  if (state == value) return;
  state = value;
  // Calls the signal through the member pointer, which lets one function serve every button.
  emit(this->*notify)();
}

// Pastes the button's letters into both the member and its signal, and passes the function's own
// name on for the log.
#define SCR_WORK_PRESSED(function, button, value)                                                         \
  void SCR_WorkScreenDataHandler_C::function() {                                                          \
    setPressedState(m_weighingActionButton##button##State, value,                                         \
                    &SCR_WorkScreenDataHandler_C::weighingActionButton##button##StateChanged, #function); \
  }
// Each button gets a pair: pressed stores State_HI, released State_AE. These functions change only
// the look and trigger no action.
SCR_WORK_PRESSED(weighingActionLeftButtonPressed, L, State_HI)
SCR_WORK_PRESSED(weighingActionLeftButtonReleased, L, State_AE)
SCR_WORK_PRESSED(weighingActionRightButtonPressed, R, State_HI)
SCR_WORK_PRESSED(weighingActionRightButtonReleased, R, State_AE)
SCR_WORK_PRESSED(weighingActionCen1ButtonPressed, C1, State_HI)
SCR_WORK_PRESSED(weighingActionCen1ButtonReleased, C1, State_AE)
SCR_WORK_PRESSED(weighingActionCen2ButtonPressed, C2, State_HI)
SCR_WORK_PRESSED(weighingActionCen2ButtonReleased, C2, State_AE)
SCR_WORK_PRESSED(weighingActionCen3ButtonPressed, C3, State_HI)
SCR_WORK_PRESSED(weighingActionCen3ButtonReleased, C3, State_AE)
SCR_WORK_PRESSED(weighingActionCen4ButtonPressed, C4, State_HI)
SCR_WORK_PRESSED(weighingActionCen4ButtonReleased, C4, State_AE)
#undef SCR_WORK_PRESSED

}  // namespace HMI
