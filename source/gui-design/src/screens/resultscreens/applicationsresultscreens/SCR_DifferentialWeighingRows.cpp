/*
 * Turns a differential weighing sample and the state of its series into the texts and icon names
 * of one list row, and holds the rules the lists have in common. Compose is the main entry and
 * draws on the small label, letter and tag helpers; a process state of 0 makes it show the first
 * step still to be done instead of measured values. The control state of the icons is worked out
 * separately, from the weight and the levelling, because it is the same for all rows. The search
 * functions at the end choose the next page by the list the search was opened from.
 */
#include "screens/resultscreens/applicationsresultscreens/SCR_DifferentialWeighingRows.h"

#include <QCoreApplication>
#include <memory>

#include "balance/system/core/APP_WeighingInfo.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_Models.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_ResultSeriesView.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"

namespace HMI::DifferentialRows {

namespace {

using ResultSeries::Text;

constexpr uint16_t kLevelingRestrictions = 60123;
// Position of the sample ID in the identification entries; the three task IDs come before it at 0
// to 2.
constexpr int kSampleIdEntry = 3;

// The row texts as lupdate finds them, in the contexts of the lists that show them.
[[maybe_unused]] constexpr const char* kRowTexts[] = {
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingResultOverviewPresenter_C", "Tare weight"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingResultOverviewPresenter_C", "Initial weight"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingResultOverviewPresenter_C", "Initial"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingResultOverviewPresenter_C", "Raw"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingResultOverviewPresenter_C", "Corrected"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingResultOverviewPresenter_C", "Final weight"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingResultOverviewPresenter_C", "Final weight %1"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingResultOverviewSearchedPresenter_C", "Tare weight"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingResultOverviewSearchedPresenter_C", "Initial weight"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingResultOverviewSearchedPresenter_C", "Initial"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingResultOverviewSearchedPresenter_C", "Raw"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingResultOverviewSearchedPresenter_C", "Corrected"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingResultOverviewSearchedPresenter_C", "Final weight"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingResultOverviewSearchedPresenter_C", "Final weight %1"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingSampleResetAreaPresenter_C", "Tare weight"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingSampleResetAreaPresenter_C", "Initial weight"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingSampleResetAreaPresenter_C", "Initial"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingSampleResetAreaPresenter_C", "Raw"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingSampleResetAreaPresenter_C", "Corrected"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingSampleResetAreaPresenter_C", "Final weight"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingSampleResetAreaPresenter_C", "Final weight %1"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingSampleResetSearchedPresenter_C", "Tare weight"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingSampleResetSearchedPresenter_C", "Initial weight"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingSampleResetSearchedPresenter_C", "Initial"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingSampleResetSearchedPresenter_C", "Raw"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingSampleResetSearchedPresenter_C", "Corrected"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingSampleResetSearchedPresenter_C", "Final weight"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingSampleResetSearchedPresenter_C", "Final weight %1"),
};

// The context is known only at run time, so lupdate cannot collect texts from these calls. A new
// text or calling context also needs its entry in kRowTexts.
QString Tr(const char* context, const char* text) { return QCoreApplication::translate(context, text); }

const QString kNone = QStringLiteral("---");

// Whether a value exists is judged by its display text, so this works only while the application
// writes exactly "---" for a missing value.
bool NoValue(const Sample& sample) { return Text(sample.lastWeightText) == kNone; }
bool IsNet(const Sample& sample) { return sample.containerTare != 0; }

const char* TagBar(const Sample& sample) {
  // Tested before the exclusion: an excluded sample that has no initial weight yet still gets the
  // undefined tag.
  if (sample.progress == 0 || (sample.progress == 1 && NoValue(sample))) return "content_bar_tag_undefined";
  if (sample.excluded != 0) return "content_bar_tag_ex";
  switch (sample.resultState) {
    case 0:
      return "content_bar_tag_ok";
    case 1:
      return "content_bar_tag_no";
    default:
      return "content_bar_tag_undefined";
  }
}

// The letter tells what kind of weight the row shows. At progress 1 with a value it is N if a
// container tare is set, else G; with "---" it is empty. From progress 2 to 4 the letter stays
// even without a value.
QString Letter(const Sample& sample, uint32_t processState) {
  if (processState == 0) return {};
  const QString netOrGross = IsNet(sample) ? QStringLiteral("N") : QStringLiteral("G");
  switch (sample.progress) {
    case 0:
      return NoValue(sample) ? QString() : QStringLiteral("T");
    case 1:
      return NoValue(sample) ? QString() : netOrGross;
    case 2:
    case 3:
    case 4:
      return netOrGross;
    default:
      return {};
  }
}

// Values 0 and 1 name the raw or corrected weight, for example "Initial (Raw)"; any other value
// means the plain label.
QString InitialLabel(const char* context, const Sample& sample) {
  switch (sample.spillCorrection) {
    case 0:
      return Tr(context, "Initial") + QStringLiteral(" (") + Tr(context, "Raw") + QLatin1Char(')');
    case 1:
      return Tr(context, "Initial") + QStringLiteral(" (") + Tr(context, "Corrected") + QLatin1Char(')');
    default:
      return Tr(context, "Initial weight");
  }
}

QString StepLabel(const char* context, const Sample& sample) {
  switch (sample.progress) {
    case 0:
      return Tr(context, "Tare weight");
    case 1:
      return InitialLabel(context, sample);
    default:
      return FinalStepLabel(context, sample);
  }
}

}  // namespace

QString FinalStepLabel(const char* context, const Sample& sample) {
  switch (sample.progress) {
    case 2:
      // Progress 2, 3 and 4 stand for final weighing 1, 2 and 3. A number is added to the first
      // only if there are several: "Final weight" for a count of 1, "Final weight 1" for a count
      // of 3.
      return sample.finalCount == 1 ? Tr(context, "Final weight") : Tr(context, "Final weight %1").arg(1);
    case 3:
      return Tr(context, "Final weight %1").arg(2);
    case 4:
      return Tr(context, "Final weight %1").arg(3);
    default:
      return {};
  }
}

QString DifferenceLine(const Sample& sample, uint32_t processState) {
  if (processState == 0) return sample.finalCount == 1 ? QStringLiteral("δ = ---") : QStringLiteral("δ 1 = ---");
  QString prefix = QStringLiteral("δ 1 = ");
  // A single final weighing is tested first, so it never gets a number. With a count of 3,
  // progress 4 gives "δ 3 = ", and progress 2 or lower gives "δ 1 = ".
  if (sample.finalCount == 1) {
    prefix = QStringLiteral("δ = ");
  } else if (sample.progress == 3) {
    prefix = QStringLiteral("δ 2 = ");
  } else if (sample.progress == 4) {
    prefix = QStringLiteral("δ 3 = ");
  }
  return prefix + Text(sample.differenceText);
}

const char* RunningIcon(const Sample& sample, uint32_t processState) {
  // Completion goes before the process state, so a finished sample keeps its accept icon while the
  // series is in state 1 or 2.
  if (sample.state == kSampleCompleted) return "accept_header";
  if (processState == 1 || processState == 2) return "continue_header";
  return "weight_capture_header";
}

Row Compose(const char* context, const Sample& sample, int position, const Series& series) {
  Row row;
  row.tagBar = TagBar(sample);
  row.number = QString::number(sample.number);
  row.letter = Letter(sample, series.processState);
  QString name = Text(sample.sampleId);
  // The placeholder appears only if a sample identification is in use; otherwise the name stays
  // empty.
  if (name.isEmpty() && series.sampleTypeIdActive) name = kNone;
  row.main = QStringList{name, DifferenceLine(sample, series.processState)};
  if (series.processState == 0) {
    // Nothing is weighed in state 0, so the row names the first step, tare or initial weight, with
    // no value.
    row.sub = QStringList{series.tareContainer ? Tr(context, "Tare weight") : Tr(context, "Initial weight"), kNone};
    row.icon = "start_header";
  } else {
    row.sub = QStringList{StepLabel(context, sample), Text(sample.lastWeightText)};
    row.icon = RunningIcon(sample, series.processState);
  }
  const uint32_t state = series.processState;
  // The position counts from 0 and the current number from 1, so number 5 marks position 4. Number
  // 0 gives -1 and marks no row.
  row.isCurrent = series.highlightCurrent && state != 0 && state != 2 && state != 5 &&
                  position == static_cast<int>(series.currentSampleNumber) - 1;
  return row;
}

int ControlState(bool haveWeight, uint32_t weightStatus, bool level, uint8_t warningOn, uint8_t allowedOutOfLevel) {
  // Has to come first: without a record the status is not a real reading, and its 0 would pass the
  // next test.
  if (!haveWeight) return kControlInactive;
  if (weightStatus >= 1 && weightStatus <= 4) return kControlInactive;
  // Not level with the flags 1 and 0 gives inactive; flags 1 and 1, or a warning flag of 0, leave
  // the icon active.
  if (!level && warningOn != 0 && allowedOutOfLevel == 0) return kControlInactive;
  return kControlActive;
}

int CurrentControlState(BalanceInterface::UI_SettingAccess_I& settings, bool& haveWeight) {
  BalanceBusiness::APP_WeighingInfo_ST weight{};
  auto* model = GUI_ModelManager_C::Instance()->GetWeighingModle();
  // Also handed back to the caller, which can then tell a missing weight from the other reasons
  // for an inactive icon.
  haveWeight = model != nullptr && model->GetCurrentWeight(weight);
  auto restriction = std::make_unique<BalanceBusiness::BALTypes>();
  (void)settings.GetUserSettingData(kLevelingRestrictions, *restriction);  // unread: no restriction
  return ControlState(haveWeight, static_cast<uint32_t>(weight.weightStatus), settings.GetLevelingStatus() != 0,
                      restriction->bytes[0], restriction->bytes[1]);
}

bool HasSampleTypeId(const BalanceBusiness::APP_AppIdentificationsData_ST& ids) {
  if (ids.entries[kSampleIdEntry].active != 0) return true;
  for (int task = 0; task < 3; ++task) {
    // A task ID must be active and have a non-zero type; an active one of type 0 does not count,
    // though IdsInUse would accept it.
    if (ids.entries[task].active != 0 && ids.entries[task].type != 0) return true;
  }
  return false;
}

bool IdsInUse(const BalanceBusiness::APP_AppIdentificationsData_ST& ids) {
  for (const auto& entry : ids.entries)
    if (entry.active != 0) return true;
  return false;
}

void OpenSearchResult(const QString& text) {
  auto* context = SCR_ContextualSettingDataHandler_C::Instance();
  // Stored before the page changes, since the found samples page reads its search text from here.
  // With an unknown origin the text is stored but the screen stays.
  context->set_resultSampleSearchValue(text);
  switch (context->searchFromWhichResultScreen()) {
    case 0:
      GUI_ScreenManager_C::Instance()->showScreen(524, false);
      return;
    case 1:
      GUI_ScreenManager_C::Instance()->showScreen(526, false);
      return;
    case 2:
      GUI_ScreenManager_C::Instance()->showScreen(533, false);
      return;
    default:
      return;
  }
}

// Counterpart of OpenSearchResult with the same origins: 0 returns to page 528, 1 to 520 and 2 to
// 530. The text is cleared even for an unknown origin, where no page is shown.
void LeaveSearch() {
  auto* context = SCR_ContextualSettingDataHandler_C::Instance();
  context->set_resultSampleSearchValue(QString());
  switch (context->searchFromWhichResultScreen()) {
    case 0:
      GUI_ScreenManager_C::Instance()->showScreen(528, true);
      return;
    case 1:
      // Only the result overview gets this request, which must be set before its page is shown.
      context->set_resultScrollToCurrentSample(true);
      GUI_ScreenManager_C::Instance()->showScreen(520, true);
      return;
    case 2:
      GUI_ScreenManager_C::Instance()->showScreen(530, true);
      return;
    default:
      return;
  }
}

}  // namespace HMI::DifferentialRows
