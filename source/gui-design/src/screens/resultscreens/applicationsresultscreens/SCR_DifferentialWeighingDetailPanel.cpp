/*
 * Builds the scrolling detail panel of one differential weighing sample and drives the detail
 * pages that show it. BuildPanel hands the work to a short-lived Panel, which appends rows in a
 * fixed order: result, identifications, differences, tare, then one section for the initial weight
 * and one per final weight. The page base class reads the sample list anew in each handler and
 * takes the position from SCR_ContextualSettingDataHandler_C, so that stored index is the state
 * shared by title, action bar, panel and taps. Stepping changes the index first and then rebuilds
 * what depends on it. Row numbers link the two halves: a tap is resolved through the same
 * EntryOfRow and OpensEditor that laid out the identification rows.
 */
#include "screens/resultscreens/applicationsresultscreens/SCR_DifferentialWeighingDetailPanel.h"

#include <QCoreApplication>
#include <vector>

#include "common/GUI_ScreenUtility.h"
#include "managers/GUI_ScreenManager.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/resultscreens/applicationsresultscreens/SCR_ResultSeriesView.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace DifferentialDetails {

namespace {

using ResultSeries::Text;
using namespace BalanceBusiness;

// Position of the sample identification inside ids.entries. It is stored after entries 0 to 2 but
// shown as the first identification row, see EntryOfRow.
constexpr int kSampleIdEntry = 3;
// Value of Sample::state from which the identifications can no longer be edited, see OpensEditor.
constexpr int32_t kCompleted = 30;
// Width from which an identification value counts as too long for its row. It is compared with a
// width measured at kIdFontSize, so the two constants have to change together.
constexpr int kFullTextWidth = 352;
constexpr int kIdFontSize = 23;
// Placeholder for a value that does not exist yet or is empty; it keeps the row in place instead
// of dropping it.
const QString kNone = QStringLiteral("---");
constexpr auto State_AN = GUI_QMLDefinitions_C::State_AN;
constexpr auto State_AE = GUI_QMLDefinitions_C::State_AE;
using QML_ControlState_E = GUI_QMLDefinitions_C::QML_ControlState_E;

// The panel texts as lupdate finds them, in the contexts of the pages that show them.
[[maybe_unused]] constexpr const char* kPanelTexts[] = {
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingResultSampleDetailsPresenter_C", "Excluded from statistics"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingResultSampleDetailsPresenter_C", "Result state"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingResultSampleDetailsPresenter_C", "Not OK"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingResultSampleDetailsPresenter_C", "OK"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingResultSampleDetailsPresenter_C", "Difference"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingResultSampleDetailsPresenter_C", "Difference %1"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingResultSampleDetailsPresenter_C", "Tare weight"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingResultSampleDetailsPresenter_C", "Initial weight"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingResultSampleDetailsPresenter_C", "Raw"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingResultSampleDetailsPresenter_C", "Corrected"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingResultSampleDetailsPresenter_C", "Final weight"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingResultSampleDetailsPresenter_C", "Final weight %1"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingResultSampleDetailsPresenter_C", "Net weight"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingResultSampleDetailsPresenter_C", "Gross weight"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingResultSampleDetailsPresenter_C", "Time stamp"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingResultSampleDetailsPresenter_C", "Level state"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingResultSampleDetailsPresenter_C", "Smallest net weight state"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingResultSampleDetailsPresenter_C", "Out of level"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingResultSampleDetailsPresenter_C", "Not defined"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingResultSampleDetailsPresenter_C", "Below smallest net weight"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingSearchSampleDetailsPresenter_C", "Excluded from statistics"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingSearchSampleDetailsPresenter_C", "Result state"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingSearchSampleDetailsPresenter_C", "Not OK"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingSearchSampleDetailsPresenter_C", "OK"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingSearchSampleDetailsPresenter_C", "Difference"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingSearchSampleDetailsPresenter_C", "Difference %1"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingSearchSampleDetailsPresenter_C", "Tare weight"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingSearchSampleDetailsPresenter_C", "Initial weight"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingSearchSampleDetailsPresenter_C", "Raw"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingSearchSampleDetailsPresenter_C", "Corrected"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingSearchSampleDetailsPresenter_C", "Final weight"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingSearchSampleDetailsPresenter_C", "Final weight %1"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingSearchSampleDetailsPresenter_C", "Net weight"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingSearchSampleDetailsPresenter_C", "Gross weight"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingSearchSampleDetailsPresenter_C", "Time stamp"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingSearchSampleDetailsPresenter_C", "Level state"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingSearchSampleDetailsPresenter_C", "Smallest net weight state"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingSearchSampleDetailsPresenter_C", "Out of level"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingSearchSampleDetailsPresenter_C", "Not defined"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingSearchSampleDetailsPresenter_C", "Below smallest net weight"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingIntermediateResultPresenter_C", "Excluded from statistics"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingIntermediateResultPresenter_C", "Result state"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingIntermediateResultPresenter_C", "Not OK"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingIntermediateResultPresenter_C", "OK"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingIntermediateResultPresenter_C", "Difference"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingIntermediateResultPresenter_C", "Difference %1"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingIntermediateResultPresenter_C", "Tare weight"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingIntermediateResultPresenter_C", "Initial weight"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingIntermediateResultPresenter_C", "Raw"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingIntermediateResultPresenter_C", "Corrected"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingIntermediateResultPresenter_C", "Final weight"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingIntermediateResultPresenter_C", "Final weight %1"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingIntermediateResultPresenter_C", "Net weight"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingIntermediateResultPresenter_C", "Gross weight"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingIntermediateResultPresenter_C", "Time stamp"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingIntermediateResultPresenter_C", "Level state"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingIntermediateResultPresenter_C", "Smallest net weight state"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingIntermediateResultPresenter_C", "Out of level"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingIntermediateResultPresenter_C", "Not defined"),
    QT_TRANSLATE_NOOP("HMI::SCR_DifferentialWeighingIntermediateResultPresenter_C", "Below smallest net weight"),
};

// Context and text arrive here as variables, so lupdate cannot pick them up from the calls. A new
// panel text therefore also needs an entry in kPanelTexts for each page context; without a
// translation, translate() returns the English source text.
QString Tr(const char* context, const char* text) { return QCoreApplication::translate(context, text); }

// Appends the rows of one sample to a container. It keeps a reference to the presenter and plain
// pointers to container and context without owning them, so it must not outlive the call that
// creates it. m_index runs on through all the private row methods, which makes their call order
// part of the numbering.
class Panel {
 public:
  Panel(SCR_RegularBasePresenter_C& p, QObject* c, const char* context, bool paired)
      : m_p(p), m_c(c), m_context(context), m_paired(paired) {}

  // A divider; after the result row paired dividers get their bottom part too.
  void Divider() {
    m_p.createPanelItemDividerTop(m_c, State_AN);
    if (m_paired) m_p.createPanelItemDividerBottom(m_c, State_AN);
  }
  QString T(const char* text) const { return Tr(m_context, text); }

  // The order of the calls is the order on the screen, since each call appends to the container.
  // The bars and dividers between the rows take no list index.
  void Build(const Sample& s) {
    m_p.createPanelItemTop(m_c, State_AN);
    ResultRow(s);
    // Called directly and not through Divider(), because the divider below the result row has no
    // bottom part even when paired dividers are on.
    m_p.createPanelItemDividerTop(m_c, State_AN);
    IdRows(s);
    // Limits both loops below to three finals. With finalCount 0 neither loop runs and the panel
    // ends after the initial weight section; with 2 there are two difference blocks and two final
    // sections.
    const int finals = std::min<int>(s.finalCount, 3);
    for (int n = 1; n <= finals; ++n) {
      if (n > 1) Divider();
      DifferenceRows(s, n);
    }
    // The tare row depends on the numeric tare, not on its text. The same test makes Section label
    // the weights as net instead of gross.
    if (s.containerTare != 0) {
      Divider();
      m_p.createPanelItemLabelValueCenterHeight2(m_c, m_index++, T("Tare weight"), Text(s.tareText), State_AN, false);
    }
    m_p.createPanelItemBottomBarGe(m_c, State_AN);
    Section(s, InitialTitle(s), s.initial);
    for (int n = 1; n <= finals; ++n) {
      m_p.createPanelItemBottomBarGe(m_c, State_AN);
      // n counts from 1 for the title while finals counts from 0. A single final carries no
      // number; with two, the titles are "Final weight 1" and "Final weight 2".
      Section(s, s.finalCount == 1 ? T("Final weight") : T("Final weight %1").arg(n), s.finals[n - 1].step);
    }
    m_p.createPanelItemBottom(m_c, State_AN);
  }

 private:
  // Fills list index 0 with one of four variants, and the order of the tests is the priority. An
  // excluded sample with resultState 1 shows the exclusion and not "Not OK", and a sample without
  // an initial weight shows "---" whatever its resultState holds.
  void ResultRow(const Sample& s) {
    if (s.excluded != 0) {
      m_p.createPanelItemCenterHeight2(m_c, 0, T("Excluded from statistics"), "message_excluded_header_bright",
                                       State_AN);
    } else if (s.initial.done == 0) {
      m_p.createPanelItemCenterIconLabelValue(m_c, 0, T("Result state"), kNone, "", false, State_AN);
    } else if (s.resultState == 1) {
      m_p.createPanelItemCenterIconLabelValue(m_c, 0, T("Result state"), T("Not OK"), "message_critical_header_bright",
                                              true, State_AN);
    } else {
      m_p.createPanelItemCenterIconLabelValue(m_c, 0, T("Result state"), T("OK"), "message_confirmation_header_bright",
                                              false, State_AN);
    }
  }

  // Uses the fixed row number as list index rather than m_index. A hidden identification leaves a
  // gap in the numbers, so the remaining rows keep the index that contentItemClicked translates
  // back into an entry.
  void IdRows(const Sample& s) {
    for (int row = kFirstIdRow; row <= kLastIdRow; ++row) {
      const int entry = EntryOfRow(row);
      const auto& id = s.ids.entries[entry];
      // An inactive entry is hidden. An active one also needs a type other than 0, except the
      // sample identification, which is shown whatever its type.
      const bool shown = id.active != 0 && (entry == kSampleIdEntry || id.type != 0);
      if (!shown) continue;
      const QString stored = Text(id.value);
      QML_ControlState_E state = State_AE;
      // An editable row gets State_AE straight away. For the others the width of the stored text
      // decides: at 352 or more the row gets State_AE as well, at 351 State_AN. An empty value
      // counts as width 0 and is not measured, so its "---" gets State_AN.
      if (!OpensEditor(s, entry)) {
        const int width = stored.isEmpty() ? 0
                                           : GUI_ScreenManager_C::Instance()->contentWidthOfString(
                                                 stored, QStringLiteral("Noto Sans"), kIdFontSize);
        state = width >= kFullTextWidth ? State_AE : State_AN;
      }
      m_p.createLabelValueNewItem(m_c, row, Text(id.label), stored.isEmpty() ? kNone : stored, state);
    }
  }

  // Shows the difference of final n, counted from 1, together with the optional values derived
  // from it. Their presence flags decide which of them appear, always in the order percent,
  // absolute percent, moisture, dry.
  void DifferenceRows(const Sample& s, int n) {
    const ADP_DifferentialFinal_ST& f = s.finals[n - 1];
    const QString label = s.finalCount == 1 ? T("Difference") : T("Difference %1").arg(n);
    std::vector<QString> extras;
    if (f.differencePercentPresent != 0) extras.push_back(Text(f.differencePercent));
    if (f.absolutePercentPresent != 0) extras.push_back(Text(f.absolutePercent) + QStringLiteral(" Abs."));
    if (f.atroMoisturePresent != 0) extras.push_back(Text(f.atroMoisture) + QStringLiteral("AM"));
    if (f.atroDryPresent != 0) extras.push_back(Text(f.atroDry) + QStringLiteral("AD"));
    const bool valid = f.differenceComputed != 0;
    // Without optional values the difference gets the row type of the weight rows, with "---" when
    // it has not been computed.
    if (extras.empty()) {
      m_p.createPanelItemLabelValueCenterHeight2(m_c, m_index++, label, valid ? Text(f.difference) : kNone, State_AN,
                                                 false);
      return;
    }
    if (valid) m_p.createPanelItemCenter(m_c, m_index++, label, Text(f.difference), false, State_AN);
    // The optional values follow under a blank label, so they read as further values of the
    // difference above. A computed difference with percent and dry value takes three indices: one
    // labelled row and two blank ones.
    for (const QString& extra : extras)
      m_p.createPanelItemCenter(m_c, m_index++, QStringLiteral(" "), extra, false, State_AN);
  }

  // Adds to the title how the initial weight was obtained: spillCorrection 0 gives "Initial weight
  // (Raw)", 1 gives "Initial weight (Corrected)", and other values leave the plain title. The
  // words are translated separately and the brackets added here, so the translations must not
  // contain them.
  QString InitialTitle(const Sample& s) const {
    switch (s.spillCorrection) {
      case 0:
        return T("Initial weight") + QStringLiteral(" (") + T("Raw") + QLatin1Char(')');
      case 1:
        return T("Initial weight") + QStringLiteral(" (") + T("Corrected") + QLatin1Char(')');
      default:
        return T("Initial weight");
    }
  }

  // Appends the title and rows of one weighing step, used alike for the initial and the final
  // weights. A step not done yet keeps its rows, with "---" for time stamp, level state and
  // smallest net weight state; the weight depends only on whether its text is empty.
  void Section(const Sample& s, const QString& title, const ADP_BackWeighingStep_ST& step) {
    const bool data = step.done != 0;
    m_p.createContentTitleSectionItem(m_c, m_index++, title, QString(), "", State_AN);
    m_p.createPanelItemTopBarGe(m_c, State_AN);
    const QString weight = Text(step.text);
    m_p.createPanelItemLabelValueCenterHeight2(m_c, m_index++,
                                               s.containerTare != 0 ? T("Net weight") : T("Gross weight"),
                                               weight.isEmpty() ? kNone : weight, State_AN, false);
    Divider();
    m_p.createPanelItemLabelValueCenterHeight2(m_c, m_index++, T("Time stamp"),
                                               data ? GUI_ScreenUtility_C::formatClockString(step.clock) : kNone,
                                               State_AN, false);
    m_p.createPanelItemDividerTop(m_c, State_AN);
    m_p.createPanelItemDividerBottom(m_c, State_AN);
    if (!data) {
      m_p.createPanelItemCenter(m_c, m_index++, T("Level state"), kNone, false, State_AN);
      m_p.createPanelItemCenterValueAutoWrapNarrow(m_c, m_index++, T("Smallest net weight state"), kNone, false,
                                                   State_AN);
      return;
    }
    // The flag after the text is set only when the level option is on and the level state is not
    // 2. With the option off, the state text is still shown but not flagged.
    m_p.createPanelItemCenter(m_c, m_index++, T("Level state"),
                              ResultSeries::LevelStateText(m_context, step.levelState),
                              step.levelOption != 0 && step.levelState != 2, State_AN);
    // States outside 0 to 2 get no row, and m_index does not advance for them. The sections that
    // follow then start one index lower, so no code may count on a fixed index for a row behind
    // the identifications.
    if (step.brevoltState >= 0 && step.brevoltState <= 2) {
      m_p.createPanelItemCenterValueAutoWrapNarrow(
          m_c, m_index++, T("Smallest net weight state"),
          ResultSeries::SmallestNetWeightStateText(m_context, step.brevoltState), step.brevoltState == 2, State_AN);
    }
  }

  SCR_RegularBasePresenter_C& m_p;
  QObject* m_c;
  const char* m_context;
  bool m_paired;
  // Example with one final, no optional values and no tare: the difference takes kLastIdRow + 1,
  // the initial section + 2 to + 6 (title, weight, time stamp, level, smallest net weight) and the
  // final section starts at + 7.
  int m_index{kLastIdRow + 1};  // rows after the identifications are not tapped
};

}  // namespace

// Maps a list row to its place in ids.entries. The first identification row is the sample
// identification, entry 3; the rows after it are shifted by two, so row 4 gives entry 2. Expects a
// row from kFirstIdRow to kLastIdRow and does not check it.
int EntryOfRow(int row) { return row == kFirstIdRow ? kSampleIdEntry : row - 2; }

// Tells whether a tap on this identification leads to editing. Both the sample's state and the
// entry's timeStampDefault can rule that out. IdRows and contentItemClicked both ask here, so a
// row's look and the page it opens follow one rule. The entry is used as an index unchecked and
// should come from EntryOfRow.
bool OpensEditor(const Sample& sample, int entry) {
  return sample.ids.entries[entry].timeStampDefault == 0 && sample.state != kCompleted;
}

// Only adds rows, so a caller that rebuilds the panel has to empty the container first, as
// setDetailsInfo does. A null container builds nothing.
void BuildPanel(SCR_RegularBasePresenter_C& presenter, QObject* container, const char* context, const Sample& sample,
                bool pairedDividers) {
  if (container == nullptr) return;
  Panel(presenter, container, context, pairedDividers).Build(sample);
}

}  // namespace DifferentialDetails

// ---------------------------------------------------------------- the detail pages

namespace {

using Utilities::SYS_DEBUG_FAIL;
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
SCR_ContextualSettingDataHandler_C* Context() { return SCR_ContextualSettingDataHandler_C::Instance(); }
QString Icon(const char* name) { return GUI_ScreenManager_C::getIconImagePath(QString::fromUtf8(name)); }

}  // namespace

SCR_DifferentialWeighingDetailsBase_C::SCR_DifferentialWeighingDetailsBase_C(int page)
    : SCR_SettingBasePresenter_C(page, 0, static_cast<SettingsType_E>(0), false) {}

// Goes through the same ResultSeries function and page context as the "Level state" row of the
// panel, so both show the same wording.
QString SCR_DifferentialWeighingDetailsBase_C::convertLevelStateToString(int state) const {
  return ResultSeries::LevelStateText(context(), state);
}

QString SCR_DifferentialWeighingDetailsBase_C::convertSmallestNetWeightStateToString(int state) const {
  return ResultSeries::SmallestNetWeightStateText(context(), state);
}

void SCR_DifferentialWeighingDetailsBase_C::setTitleBar() {
  Data()->set_tabItemNumber(0);  // no tabs; the overview below may have left its own
  Data()->set_titleBarTopIcon(Icon("list_numbered_samples_header_dark"));
  Data()->set_titleBarTopBottomIcon(GUI_ScreenManager_C::getIconImagePath(QString()));
}

// Takes the position from the shared context, so after a step it has to run again once the new
// index is stored. If the list cannot be read or holds no samples, the previous title stays.
void SCR_DifferentialWeighingDetailsBase_C::setContentTitle() {
  List list;
  if (!readList(list, "setContentTitle")) return;
  const int position = Context()->resultDetailsCurrentIndex();
  const auto* sample = ResultSeries::SampleAt(list.samples, list.count, position);
  if (list.samples == nullptr) {
    SYS_DEBUG_Message(src(), __LINE__, SYS_DEBUG_FAIL, "resultList is null, function: %s", "setContentTitle");
    return;
  }
  auto* data = Data();
  if (data->contentTitleType() != QML_ContentTitleType_E_Normal)
    data->setContentTitleType(QML_ContentTitleType_E_Normal);
  const QString text = title(sample, position);
  if (data->contentTitleMainText() != text) data->setContentTitleMainText(text);
}

void SCR_DifferentialWeighingDetailsBase_C::setActionBar() {
  List list;
  if (!readList(list, "setActionBar")) return;
  auto* data = Data();
  data->set_ActionBarTwoCenter21IconSource(Icon("left_action_center_32_s"));
  data->set_ActionBarTwoCenter22IconSource(Icon("right_action_center_33_s"));
  ResultSeries::SetActionBar(QML_ActionBarTop_E_BackButton, QML_ActionBarCenter_E_ThreeIconCenter,
                             QML_ActionBarBottomColor_E_GreenButton, QML_ActionBarBottom_E_GreenOk);
  // The stored index counts from 0 and the display from 1: index 0 in a list of five is shown as 1
  // of 5.
  const int number = Context()->resultDetailsCurrentIndex() + 1;
  if (data->actionBarCenterTopNumber() != number) data->setActionBarCenterTopNumber(number);
  if (data->actionBarCenterTopTotalNum() != list.count) data->setActionBarCenterTopTotalNum(list.count);
  data->set_saveButtonActive(true);
}

// The explicit call goes to SCR_RegularBasePresenter_C, past the direct base class, so an override
// in SCR_SettingBasePresenter_C would not run here. The panel is added afterwards by
// setDetailsInfo, which looks up the container of the current tab itself and does not use the one
// passed in.
void SCR_DifferentialWeighingDetailsBase_C::createContentItems(QObject* container, QML_KeyEvent_E tab) {
  SCR_RegularBasePresenter_C::createContentItems(container, tab);
  setDetailsInfo();
}

// Rebuilds the panel for the stored position from a newly read list. It can be called repeatedly,
// since the old rows are removed first.
void SCR_DifferentialWeighingDetailsBase_C::setDetailsInfo() {
  List list;
  if (!readList(list, "setDetailsInfo")) return;
  QObject* container = tabContainer(getCurrentTabIndex());
  if (container == nullptr) return;
  const int position = Context()->resultDetailsCurrentIndex();
  if (position < 0 || position >= list.count) return;  // no sample at that position
  if (list.samples == nullptr) {
    SYS_DEBUG_Message(src(), __LINE__, SYS_DEBUG_FAIL, "pResultList is null, function: %s", "setDetailsInfo");
    return;
  }
  // Comes after all the checks, so a failed read or a position outside the list leaves the
  // existing rows standing instead of an empty page. Without it, each rebuild would append a
  // second panel below the first.
  removeAllItems(container);
  DifferentialDetails::BuildPanel(*this, container, context(), list.samples[position], pairedDividers());
}

// Reacts to taps on identification rows; the result row and everything behind the identifications
// fall outside the range check. The list is read again here, so the decision to edit rests on the
// sample's state at the time of the tap.
void SCR_DifferentialWeighingDetailsBase_C::contentItemClicked(int /*tab*/, int itemIndex) {
  List list;
  if (!readList(list, "contentItemClicked")) return;
  const int position = Context()->resultDetailsCurrentIndex();
  if (position < 0 || position >= list.count) return;
  if (list.samples == nullptr) {
    SYS_DEBUG_Message(src(), __LINE__, SYS_DEBUG_FAIL, "pResultList is null, function: %s", "contentItemClicked");
    return;
  }
  // Records which page the tap came from before another page is shown.
  if (Context()->clickIDFromWhichResultScreen() != idOrigin()) Context()->set_clickIDFromWhichResultScreen(idOrigin());
  if (itemIndex < DifferentialDetails::kFirstIdRow || itemIndex > DifferentialDetails::kLastIdRow) return;
  // The target page follows from the row's offset, not from the entry. The third identification
  // row has offset 2 and opens 540 for editing or 536 otherwise; the sample identification, though
  // entry 3, has offset 0 and opens 538 or 534. Reordering the rows would therefore also change
  // which page belongs to which identification.
  const int offset = itemIndex - DifferentialDetails::kFirstIdRow;
  if (DifferentialDetails::OpensEditor(list.samples[position], DifferentialDetails::EntryOfRow(itemIndex))) {
    GUI_ScreenManager_C::Instance()->showScreen(538 + offset, true);
  } else {
    GUI_ScreenManager_C::Instance()->showScreen(534 + offset, false);
  }
}

// Moves by one sample without wrapping around: with five samples, a step forward from index 4
// gives 5 and is ignored, as is a step back from 0.
void SCR_DifferentialWeighingDetailsBase_C::step(int by) {
  List list;
  if (!readList(list, "handleKeyEvent")) return;
  const int next = Context()->resultDetailsCurrentIndex() + by;
  if (next < 0 || next >= list.count) return;  // the first or the last sample: nothing
  // Has to come before the rebuild, because createContentItems and setContentTitle both read the
  // position from the context and would otherwise show the old sample again.
  Context()->set_resultDetailsCurrentIndex(next);
  createContentItems(tabContainer(getCurrentTabIndex()),
                     by > 0 ? QML_KeyEvent_E_Regular_PageForward : QML_KeyEvent_E_Regular_PageBackward);
  setContentTitle();
  // Updates just the running number. The total is written by setActionBar, which is not called on
  // a step.
  Data()->setActionBarCenterTopNumber(next + 1);
}

// The two page keys are used up here for stepping through the samples and do not reach the base
// class; other keys are passed on.
void SCR_DifferentialWeighingDetailsBase_C::handleKeyEvent(QML_KeyEvent_E key) {
  switch (key) {
    case QML_KeyEvent_E_Regular_PageForward:
    case QML_KeyEvent_E_Regular_PageBackward:
      SYS_DEBUG_Message(src(), __LINE__, SYS_DEBUG_INFO, "func: %s, key: %d", "handleKeyEvent", static_cast<int>(key));
      step(key == QML_KeyEvent_E_Regular_PageForward ? 1 : -1);
      return;
    default:
      SCR_SettingBasePresenter_C::handleKeyEvent(key);  // logs the key itself
      return;
  }
}

}  // namespace HMI
