/*
 * Drives the report layout pages 77 and 80 to 83 from constant tables: one row per heading or
 * switch, plus small functions for the stepper number, the total and the next or previous page.
 * Opening a page copies the snapshot's flags and the facts about the application into members, and
 * drawing, taps and steppers then work from those copies. An edit changes the copy and is reported
 * with valueChanged(), while saveInSnapshot() writes the copies back through the setters in the
 * table. The flags are kept by row index, so table and flags must stay in step. Leaving with Back
 * or Confirm first settles the snapshot level and then shows the calling top level.
 */
#include "screens/settingscreens/contextualsettings/reportconfiguration/SCR_ReportLayoutPresenters.h"

#include <QCoreApplication>
#include <algorithm>

#include "balanceinterface/UI_SettingAccess.h"
#include "managers/GUI_ScreenManager.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_Models.h"
#include "models/GUI_UserManagement.h"
#include "screens/messagescreens/SCR_MessagePresenter.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/settingscreens/contextualsettings/SCR_ContextualSettingDataHandler.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_ContextualSettingSnapshot.h"
#include "system/SYS_Debug.h"

namespace HMI {

namespace {

constexpr const char* kSrc =
    "./source/gui-design/src/screens/settingscreens/contextualsettings/reportconfiguration/"
    "SCR_ReportLayoutPresenters.cpp";
using Utilities::SYS_DEBUG_INFO;
using Utilities::SYS_DEBUG_Message;
using Utilities::SYS_DEBUG_WARN;
using Row = SCR_ReportRow_ST;
using Facts = SCR_ReportFacts_ST;
using Step = SCR_ReportStep_ST;
using Snapshot = SCR_ContextualSettingSnapshot_C;

// Handed to the base by the one sequence constructor, so a new page added as a table gets the same
// level without further work.
constexpr unsigned char kSequenceLevel = 2;
// The settings top levels whose Report tab opens the sequence.
constexpr int kTopLevels[] = {56, 115, 120, 125, 155, 169, 412, 424, 435, 439, 444, 445, 453, 510};

SCR_RegularScreenDataHandler_C* Data() { return SCR_RegularScreenDataHandler_C::Instance(); }
GUI_ScreenManager_C* Screens() { return GUI_ScreenManager_C::Instance(); }
SCR_SnapshotManager_C* Manager() { return SCR_SnapshotManager_C::Instance(); }

// Counts the pages the steppers can reach. Without a real application these are 77, 80 and 81, so
// 3, and taskInformation is not looked at. A real application adds page 83, which makes 4, and
// page 82 as well with task information, which makes 5. A page added to the sequence must be
// counted here too.
int Total(const Facts& f) {
  if (!f.realApplication) return 3;
  return f.taskInformation ? 5 : 4;
}
// Page 0 makes showStep() return at once, so the second value is never used.
constexpr Step kNowhere{0, true};

// ---------------------------------------------------------------- page 77

constexpr Row kHeaderFooterRows[] = {
    {0, Row::Heading, QT_TRANSLATE_NOOP("HMI::SCR_ReportHeaderFooterTopLevelPresenter_C", "Header"), nullptr, nullptr,
     Row::Always, false},
    {1, Row::TitleSwitch, QT_TRANSLATE_NOOP("HMI::SCR_ReportHeaderFooterTopLevelPresenter_C", "Title"),
     &Snapshot::getReportHeaderTitleOn, &Snapshot::setReportHeaderTitleOn, Row::Always, true},
    {2, Row::Switch, QT_TRANSLATE_NOOP("HMI::SCR_ReportHeaderFooterTopLevelPresenter_C", "Date/time"),
     &Snapshot::getReportHeaderDateTimeOn, &Snapshot::setReportHeaderDateTimeOn, Row::Always, true},
    // The stored flag stays as it is while user management is off.
    {4, Row::Switch, QT_TRANSLATE_NOOP("HMI::SCR_ReportHeaderFooterTopLevelPresenter_C", "User"),
     &Snapshot::getReportHeaderUserOn, &Snapshot::setReportHeaderUserOn, Row::UserManagement, false},
    {4, Row::Heading, QT_TRANSLATE_NOOP("HMI::SCR_ReportHeaderFooterTopLevelPresenter_C", "Footer"), nullptr, nullptr,
     Row::Always, false},
    {5, Row::Switch, QT_TRANSLATE_NOOP("HMI::SCR_ReportHeaderFooterTopLevelPresenter_C", "Date/time"),
     &Snapshot::getReportFooterDateTimeOn, &Snapshot::setReportFooterDateTimeOn, Row::Always, true},
    {6, Row::Switch, QT_TRANSLATE_NOOP("HMI::SCR_ReportHeaderFooterTopLevelPresenter_C", "Signature"),
     &Snapshot::getReportFooterSignatureOn, &Snapshot::setReportFooterSignatureOn, Row::Always, true},
    {7, Row::EmptyLinesSwitch, QT_TRANSLATE_NOOP("HMI::SCR_ReportHeaderFooterTopLevelPresenter_C", "Empty lines"),
     &Snapshot::getReportFooterEmptyLineOn, &Snapshot::setReportFooterEmptyLineOn, Row::Always, true},
};
// The tables have static storage, which the presenters rely on because they keep a reference and
// not a copy. The lambdas capture nothing, so they convert to the plain function pointers of the
// struct and must take what they need from the facts.
constexpr SCR_ReportPage_ST kHeaderFooter{
    77,
    "HMI::SCR_ReportHeaderFooterTopLevelPresenter_C",
    QT_TRANSLATE_NOOP("HMI::SCR_ReportHeaderFooterTopLevelPresenter_C", "Header and Footer"),
    kHeaderFooterRows,
    [](const Facts&) { return 1; },
    Total,
    [](const Facts&) {
      return Step{80, true};
    },
    [](const Facts&) { return kNowhere; },
};

// ---------------------------------------------------------------- page 80

constexpr Row kBalanceRows[] = {
    {0, Row::Switch, QT_TRANSLATE_NOOP("HMI::SCR_ReportBalanceInformationPresenter_C", "Balance type"),
     &Snapshot::getReportBalanceTypeOn, &Snapshot::setReportBalanceTypeOn, Row::Always, true},
    {1, Row::Switch, QT_TRANSLATE_NOOP("HMI::SCR_ReportBalanceInformationPresenter_C", "Balance ID"),
     &Snapshot::getReportBalanceIDOn, &Snapshot::setReportBalanceIDOn, Row::Always, true},
    {2, Row::Switch, QT_TRANSLATE_NOOP("HMI::SCR_ReportBalanceInformationPresenter_C", "Balance serial number"),
     &Snapshot::getReportBalanceSNROn, &Snapshot::setReportBalanceSNROn, Row::Always, true},
    {3, Row::Switch, QT_TRANSLATE_NOOP("HMI::SCR_ReportBalanceInformationPresenter_C", "Software version"),
     &Snapshot::getReportSoftwareVersionOn, &Snapshot::setReportSoftwareVersionOn, Row::Always, true},
};
// All four rows are shown for every application, so the facts change only the total here: the page
// is 2 of 3, 2 of 4 or 2 of 5.
constexpr SCR_ReportPage_ST kBalance{
    80,
    "HMI::SCR_ReportBalanceInformationPresenter_C",
    QT_TRANSLATE_NOOP("HMI::SCR_ReportBalanceInformationPresenter_C", "Balance information"),
    kBalanceRows,
    [](const Facts&) { return 2; },
    Total,
    [](const Facts&) {
      return Step{81, true};
    },
    [](const Facts&) {
      return Step{77, true};
    },
};

// ---------------------------------------------------------------- page 81

constexpr Row kQualityRows[] = {
    {0, Row::Heading, QT_TRANSLATE_NOOP("HMI::SCR_ReportQualityInformationPresenter_C", "Balance quality states"),
     nullptr, nullptr, Row::RealApplication, false},
    {1, Row::Switch, QT_TRANSLATE_NOOP("HMI::SCR_ReportQualityInformationPresenter_C", "Weighing profile"),
     &Snapshot::getReportWeighingProfileOn, &Snapshot::setReportWeighingProfileOn, Row::RealApplication, true},
    {2, Row::Switch, QT_TRANSLATE_NOOP("HMI::SCR_ReportQualityInformationPresenter_C", "Adjustment date/time"),
     &Snapshot::getReportAdjustDateTimeOn, &Snapshot::setReportAdjustDateTimeOn, Row::RealApplication, true},
    {3, Row::Switch, QT_TRANSLATE_NOOP("HMI::SCR_ReportQualityInformationPresenter_C", "Routine test information"),
     &Snapshot::getReportRoutineTestInfoOn, &Snapshot::setReportRoutineTestInfoOn, Row::RealApplication, true},
    {4, Row::Heading, QT_TRANSLATE_NOOP("HMI::SCR_ReportQualityInformationPresenter_C", "Sample quality states"),
     nullptr, nullptr, Row::RealApplication, false},
    {5, Row::Switch, QT_TRANSLATE_NOOP("HMI::SCR_ReportQualityInformationPresenter_C", "Result state"),
     &Snapshot::getReportResultStateOn, &Snapshot::setReportResultStateOn, Row::RealApplication, true},
    {7, Row::Switch, QT_TRANSLATE_NOOP("HMI::SCR_ReportQualityInformationPresenter_C", "Level state"),
     &Snapshot::getReportLevelStateOn, &Snapshot::setReportLevelStateOn, Row::Always, true},
    {8, Row::Switch, QT_TRANSLATE_NOOP("HMI::SCR_ReportQualityInformationPresenter_C", "Brevolt state"),
     &Snapshot::getReportBrevoltStateOn, &Snapshot::setReportBrevoltStateOn, Row::RealApplication, true},
    {9, Row::Switch, QT_TRANSLATE_NOOP("HMI::SCR_ReportQualityInformationPresenter_C", "Tolerance state"),
     &Snapshot::getReportToleranceStateOn, &Snapshot::setReportToleranceStateOn, Row::TargetTolerance, false},
};
// The level state is the one row shown without any condition. The other switches here depend on
// the application, and when hidden they are still written back with the value read, except the
// tolerance state, which is then left untouched in the snapshot.
constexpr SCR_ReportPage_ST kQuality{
    81,
    "HMI::SCR_ReportQualityInformationPresenter_C",
    QT_TRANSLATE_NOOP("HMI::SCR_ReportQualityInformationPresenter_C", "Quality information"),
    kQualityRows,
    [](const Facts&) { return 3; },
    Total,
    [](const Facts& f) {
      if (!f.realApplication) return kNowhere;  // the last page of a routine test or an adjustment
      // Either target is step 4: page 82 is 4 of 5, while page 83 is 4 of 4 when page 82 is left
      // out.
      return Step{f.taskInformation ? 82 : 83, true};
    },
    [](const Facts&) {
      return Step{80, true};
    },
};

// ---------------------------------------------------------------- page 82

constexpr Row kTaskRows[] = {
    {0, Row::Switch, QT_TRANSLATE_NOOP("HMI::SCR_ReportTaskInformationPresenter_C", "Application settings"),
     &Snapshot::getReportAppSettingsOn, &Snapshot::setReportAppSettingsOn, Row::Always, true},
    {1, Row::Switch, QT_TRANSLATE_NOOP("HMI::SCR_ReportTaskInformationPresenter_C", "Measurement details"),
     &Snapshot::getReportMeasurementDetailsOn, &Snapshot::setReportMeasurementDetailsOn, Row::Workflow, true},
};
// Number and total are constants because the steppers of pages 81 and 83 lead here only when
// taskInformation is set. The page is then step 4 of 5, which agrees with Total() for a real
// application.
constexpr SCR_ReportPage_ST kTask{
    82,
    "HMI::SCR_ReportTaskInformationPresenter_C",
    QT_TRANSLATE_NOOP("HMI::SCR_ReportTaskInformationPresenter_C", "Task information"),
    kTaskRows,
    [](const Facts&) { return 4; },
    [](const Facts&) { return 5; },
    [](const Facts&) {
      return Step{83, true};
    },
    [](const Facts&) {
      return Step{81, true};
    },
};

// ---------------------------------------------------------------- page 83

constexpr Row kResultRows[] = {
    {0, Row::Switch, QT_TRANSLATE_NOOP("HMI::SCR_ReportResultInformationPresenter_C", "Tare / Gross weight"),
     &Snapshot::getReportTareGrossWeightOn, &Snapshot::setReportTareGrossWeightOn, Row::TriplePrinting, true},
    {1, Row::Switch, QT_TRANSLATE_NOOP("HMI::SCR_ReportResultInformationPresenter_C", "Info weight"),
     &Snapshot::getReportInfoWeightOn, &Snapshot::setReportInfoWeightOn, Row::InfoWeightApplication, true},
    {2, Row::Switch, QT_TRANSLATE_NOOP("HMI::SCR_ReportResultInformationPresenter_C", "Date/time"),
     &Snapshot::getReportResultDateTimeOn, &Snapshot::setReportResultDateTimeOn, Row::Always, true},
};
// As the last page its number equals its total: 5 of 5 with task information, 4 of 4 without. Both
// functions must therefore change together.
constexpr SCR_ReportPage_ST kResult{
    83,
    "HMI::SCR_ReportResultInformationPresenter_C",
    QT_TRANSLATE_NOOP("HMI::SCR_ReportResultInformationPresenter_C", "Result detail information"),
    kResultRows,
    [](const Facts& f) { return f.taskInformation ? 5 : 4; },
    [](const Facts& f) { return f.taskInformation ? 5 : 4; },
    [](const Facts&) { return kNowhere; },
    [](const Facts& f) {
      // Mirrors the forward choice of page 81, so that walking back passes the same pages: 83, 82,
      // 81 with task information and 83, 81 without. The two conditions have to stay the same.
      return f.taskInformation ? Step{82, false} : Step{81, true};
    },
};

// Decides by the application number whether the info weight switch of page 83 is shown. For any
// other number the switch is hidden, but its stored flag is still written back unchanged.
bool InfoWeightApplication(uint32_t application) {
  return application == 0 || application == 1 || application == 4 || application == 11;
}

}  // namespace

// One flag is made for each row, headings included, although theirs is never used. That way a row
// and its flag share the same index. The table is kept by reference and must outlive the
// presenter.
SCR_ReportSequencePresenter_C::SCR_ReportSequencePresenter_C(const SCR_ReportPage_ST& table)
    : SCR_ContextualSettingPresenter_C(table.page, kSequenceLevel), m_table(table), m_flags(table.rows.size(), false) {}

// Used both to open the right page on leaving and to choose the page for the discard message. A
// new top level that opens the sequence must be in the list, or leaving falls back to the previous
// screen.
bool SCR_ReportSequencePresenter_C::isSettingsTopLevel(int page) {
  return std::find(std::begin(kTopLevels), std::end(kTopLevels), page) != std::end(kTopLevels);
}

// The result can be null, and each caller tests it before use. The function name is passed on so
// that the lookup knows who asked.
SCR_ContextualSettingSnapshot_C* SCR_ReportSequencePresenter_C::reportSnapshot(const char* function) const {
  return currentSnapshotAs<SCR_ContextualSettingSnapshot_C>(function);
}

// The context must be the one given to QT_TRANSLATE_NOOP for the same text. With another context
// Qt finds no translation and returns the source text.
QString SCR_ReportSequencePresenter_C::text(const char* source) const {
  return QCoreApplication::translate(m_table.context, source);
}

// Answers from the facts read in initializeData(); before that the member defaults count. Drawing,
// taps and saving all ask here, so a row that is not drawn cannot be switched either.
bool SCR_ReportSequencePresenter_C::shown(const SCR_ReportRow_ST& row) const {
  switch (row.shown) {
    case Row::Always:
      return true;
    case Row::RealApplication:
      return m_realApplication;
    case Row::TargetTolerance:
      return m_targetTolerance;
    case Row::Workflow:
      return m_workflow;
    case Row::TriplePrinting:
      return m_triplePrinting;
    case Row::InfoWeightApplication:
      return m_infoWeightApplication;
    case Row::UserManagement:
      return m_userManagement;
  }
  // Reached only by a value outside the enum, since each enumerator returns above. Such a row
  // stays hidden.
  return false;
}

// Finds the visible switch of an item and returns a pointer into the table, not a copy, because
// the callers work out the flag's index from its address.
const SCR_ReportRow_ST* SCR_ReportSequencePresenter_C::switchRow(int item) const {
  for (const Row& row : m_table.rows) {
    // A heading may carry the same item number as a switch: on page 77 number 4 belongs to the
    // user switch and to the footer heading. Skipping headings makes 4 mean the user switch, and
    // with user management off item 4 has no switch at all.
    if (row.item == item && row.kind != Row::Heading && shown(row)) return &row;
  }
  return nullptr;
}

// Applies the same test as switchRow() but needs the index, as the flags lie beside the table and
// not in it. A hidden switch gives false even when its stored flag is true.
bool SCR_ReportSequencePresenter_C::flag(int item) const {
  for (size_t i = 0; i < m_table.rows.size(); ++i) {
    const Row& row = m_table.rows[i];
    if (row.item == item && row.kind != Row::Heading && shown(row)) return m_flags[i];
  }
  return false;
}

// ---------------------------------------------------------------- opening

void SCR_ReportSequencePresenter_C::initializeData() {
  initSnapshotTypeWithApplication();
  SCR_ContextualSettingPresenter_C::initializeData();
  auto* snapshot = reportSnapshot("initializeData");
  // Without a snapshot the flags and facts keep the values they had, and none of the lookups below
  // run.
  if (snapshot == nullptr) return;
  for (size_t i = 0; i < m_table.rows.size(); ++i) {
    const Row& row = m_table.rows[i];
    // Hidden switches are read as well. saveInSnapshot() writes many of them back, and without
    // this read it would overwrite the stored value with the initial false. Headings have no
    // getter and are passed over.
    if (row.get != nullptr) m_flags[i] = (snapshot->*row.get)();
  }
  m_realApplication = snapshot->isRealApplication();
  m_taskInformation = snapshot->isAppsWithTaskInformation();
  m_targetTolerance = snapshot->isAppsWithTargetTolerance();
  m_workflow = snapshot->isWorkflowApps();
  // Only a real application has a title of its own to edit.
  m_title = m_realApplication ? snapshot->getReportHeaderTitle() : std::string();
  // The title and this number are only read for display. They are not written back by this class,
  // since the editors on pages 78 and 79 change them.
  m_emptyLines = snapshot->getReportFooterEmptyLineNumber();
  m_userManagement = GUI_UserManagement_C::Instance()->isActived();
  const auto* model = GUI_ModelManager_C::Instance()->GetAppSwitchModel();
  // With no model the application is unknown, and the info weight switch stays hidden.
  m_infoWeightApplication = model != nullptr && InfoWeightApplication(model->getCurrentApplication());
  // Only a page with a row that depends on triple printing asks the setting access for it, which
  // among these tables is page 83. On the other pages m_triplePrinting stays false and no row
  // looks at it.
  const bool asksTriplePrinting = std::any_of(m_table.rows.begin(), m_table.rows.end(),
                                              [](const Row& row) { return row.shown == Row::TriplePrinting; });
  if (asksTriplePrinting)
    m_triplePrinting = m_settingAccess != nullptr && m_settingAccess->IsTriplePrintingSelectable();
}

void SCR_ReportSequencePresenter_C::setContentTitle() {
  auto* data = Data();
  data->setContentTitleType(QML_ContentTitleType_E_Normal);
  data->setContentTitleMainText(text(m_table.contentTitle));
  data->setContentTitleSubText(QString());
}

void SCR_ReportSequencePresenter_C::setTitleBar() {
  auto* data = Data();
  data->set_titleBarTopIcon(GUI_ScreenManager_C::getIconImagePath(QStringLiteral("printer_header_dark")));
  data->set_titleBarTopBottomIcon(
      GUI_ScreenManager_C::getIconImagePath(QStringLiteral("settings_modifier_header_dark")));
}

// The base sets up the bar first and the calls below then replace parts of it, so the order
// matters. Without a snapshot only the center type is set, and the step numbers and the green
// button are left as the base made them.
void SCR_ReportSequencePresenter_C::setActionBar() {
  SCR_SettingBasePresenter_C::setActionBar();
  auto* data = Data();
  data->SetActionBarCenterTypeChanged(QML_ActionBarCenter_E_ThreeIconCenter);
  if (reportSnapshot("setActionBar") == nullptr) return;
  // Total and number come from the same facts and so fit together, for example 4 and 4 on page 83
  // without task information.
  data->setActionBarCenterTopTotalNum(m_table.total(facts()));
  data->setActionBarCenterTopNumber(m_table.number(facts()));
  data->SetActionBarBottomColorChanged(QML_ActionBarBottomColor_E_GreenButton);
  data->SetActionBarBottomTypeChanged(QML_ActionBarBottom_E_GreenOk);
}

// Keeps the same center type as setActionBar(), so the steppers remain while edits are pending.
// The numbers are not set again, because an edit does not change the facts they depend on.
void SCR_ReportSequencePresenter_C::showSaveMenu() {
  auto* data = Data();
  data->SetActionBarTopTypeChanged(QML_ActionBarTop_E_BlueXButton);
  data->SetActionBarCenterTypeChanged(QML_ActionBarCenter_E_ThreeIconCenter);
  data->SetActionBarBottomColorChanged(QML_ActionBarBottomColor_E_GreenButton);
  data->SetActionBarBottomTypeChanged(QML_ActionBarBottom_E_GreenOk);
}

void SCR_ReportSequencePresenter_C::createGenericContentItems(QObject* container) {
  // Kept because later edits and refused taps have to update the marks of the items built here.
  m_container = container;
  for (size_t i = 0; i < m_table.rows.size(); ++i) {
    const Row& row = m_table.rows[i];
    // The index still counts hidden rows, so m_flags[i] keeps belonging to row i even when rows
    // before it are left out.
    if (!shown(row)) continue;
    const QString label = text(row.text);
    switch (row.kind) {
      case Row::Heading:
        createContentTitleWithBottomLine(container, row.item, label, State_AN);
        break;
      case Row::TitleSwitch:
        // A real application gets the title text with a nested checkbox, so text and mark can be
        // tapped apart. The others get a plain checkbox, because they have no title to edit. The
        // click handlers test the same condition and must change with this one.
        if (m_realApplication) {
          createTwoValuesAndCheckboxControlNewItem(container, row.item, label, QString::fromStdString(m_title),
                                                   m_flags[i], State_AE);
        } else {
          createValueCheckboxIconNewItem(container, row.item, label, m_flags[i], State_AE);
        }
        break;
      case Row::EmptyLinesSwitch:
        // A stored number of 0 is shown as an empty text and not as "0".
        createTwoValuesAndCheckboxControlNewItem(container, row.item, label,
                                                 m_emptyLines == 0 ? QString() : QString::number(m_emptyLines),
                                                 m_flags[i], State_AE);
        break;
      case Row::Switch:
        createValueCheckboxIconNewItem(container, row.item, label, m_flags[i], State_AE);
        break;
    }
  }
}

// ---------------------------------------------------------------- edits

void SCR_ReportSequencePresenter_C::toggle(const SCR_ReportRow_ST& row) {
  // The index is the distance from the start of the table, so the row must be an element of
  // m_table.rows. A reference to a copy would give a meaningless index.
  const size_t i = static_cast<size_t>(&row - m_table.rows.data());
  if (!mayConfigure("contentItemClicked")) {
    updateListItemSelectedState(m_container, row.item, m_flags[i]);  // the mark goes back
    return;
  }
  // The flag changes before valueChanged() reports the edit, since saveInSnapshot() takes its
  // values from m_flags.
  m_flags[i] = !m_flags[i];
  updateListItemSelectedState(m_container, row.item, m_flags[i]);
  valueChanged();
}

void SCR_ReportSequencePresenter_C::contentItemClicked(int tab, int item) {
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_INFO, "func: %s, tabIndex: %d, itemIndex: %d", "contentItemClicked", tab,
                    item);
  // Null for a heading, for a hidden switch and for an unknown item; a tap there does nothing.
  const Row* row = switchRow(item);
  if (row == nullptr) return;
  // Tapping the title row opens its editor and leaves the switch alone. Without a real application
  // the row is a plain checkbox and goes on to toggle() below.
  if (row->kind == Row::TitleSwitch && m_realApplication) {
    if (mayConfigure("contentItemClicked")) Screens()->showScreen(78, true);
    return;
  }
  // Opens the editor for the number in every application. The switch itself changes only through
  // the nested checkbox.
  if (row->kind == Row::EmptyLinesSwitch) {
    if (mayConfigure("contentItemClicked")) Screens()->showScreen(79, false);
    return;
  }
  toggle(*row);
}

void SCR_ReportSequencePresenter_C::contentNestCheckBoxClicked(int item, bool checked) {
  const Row* row = switchRow(item);
  if (row == nullptr) return;
  // These are exactly the rows built with two values and a checkbox. For a plain row the call is
  // ignored, because contentItemClicked() already toggles it and a second change could undo the
  // first.
  const bool nested = (row->kind == Row::TitleSwitch && m_realApplication) || row->kind == Row::EmptyLinesSwitch;
  if (!nested) return;
  const size_t i = static_cast<size_t>(row - m_table.rows.data());
  if (!mayConfigure("contentNestCheckBoxClicked")) {
    // Without the right to configure, the mark is set back to the stored flag, so that the screen
    // does not show a change that was not taken.
    updateListItemSelectedState(m_container, item, m_flags[i]);
    return;
  }
  // Takes the state reported by the checkbox instead of inverting the flag, so a repeated report
  // of the same state does no harm.
  m_flags[i] = checked;
  valueChanged();
}

void SCR_ReportSequencePresenter_C::saveInSnapshot() {
  auto* snapshot = reportSnapshot("saveInSnapshot");
  if (snapshot == nullptr) return;
  // Writes all rows and not only the changed one. This is harmless for the rest, because their
  // flags still hold what initializeData() read.
  for (size_t i = 0; i < m_table.rows.size(); ++i) {
    const Row& row = m_table.rows[i];
    // Headings have no setter. A hidden row is written only if its table entry says so: with user
    // management off, the user flag of page 77 is left alone, while a hidden weighing profile on
    // page 81 gets back the value it was read with.
    if (row.set == nullptr || !(shown(row) || row.savedWhenHidden)) continue;
    (snapshot->*row.set)(m_flags[i]);
  }
}

// ---------------------------------------------------------------- steppers and leaving

void SCR_ReportSequencePresenter_C::showStep(SCR_ReportStep_ST step, const char* function) {
  // Tested first, so that a stepper without a target neither fetches the snapshot nor asks for the
  // right.
  if (step.page == 0) return;
  // The right is asked only when there is a snapshot. If either is missing, the page stays open
  // and nothing is changed.
  if (reportSnapshot(function) == nullptr || !mayConfigure(function)) return;
  Screens()->showScreen(step.page, step.stack);
}

// The target is worked out at each press. On page 81, for example, a real application without task
// information gives page 83, and an adjustment gives page 0, which showStep() ignores.
void SCR_ReportSequencePresenter_C::ForwardStepperClicked() {
  showStep(m_table.forward(facts()), "ForwardStepperClicked");
}

void SCR_ReportSequencePresenter_C::BackwardStepperClicked() {
  showStep(m_table.backward(facts()), "BackwardStepperClicked");
}

void SCR_ReportSequencePresenter_C::showTopLevel(const char* function) {
  // The page number is looked up on leaving and not remembered from opening, because several top
  // levels share the sequence.
  const int page = SCR_ContextualSettingDataHandler_C::Instance()->currentSettingTopLevelScreenId();
  if (isSettingsTopLevel(page)) {
    Screens()->showScreen(page, true);
    return;
  }
  SYS_DEBUG_Message(kSrc, __LINE__, SYS_DEBUG_WARN, "%s: page %d is no settings top level, back to the previous screen",
                    function, page);
  Screens()->goToPreviousScreen();
}

void SCR_ReportSequencePresenter_C::BackButtonHandler() {
  // Level 2 would stay filled below the top level and count as unsaved changes.
  Manager()->discardCurrentParameterData();
  // Cleared before the next screen opens, so that this presenter does not go on using the level it
  // has just given up.
  m_pCurrentSnapshot = nullptr;
  showTopLevel("BackButtonHandler");
}

void SCR_ReportSequencePresenter_C::CancelButtonHandler() {
  // Nothing is discarded here and the snapshot pointer stays, as the user can still decline in the
  // message.
  const int page = SCR_ContextualSettingDataHandler_C::Instance()->currentSettingTopLevelScreenId();
  // Without a top level to return to, the answer leads back to the previous screen.
  SCR_MessagePresenter_C::Instance()->showConfirmDiscardMessageScreen(isSettingsTopLevel(page) ? page : 0, true);
}

void SCR_ReportSequencePresenter_C::ConfirmButtonHandler() {
  // Without a snapshot Confirm does nothing and the page stays open.
  if (reportSnapshot("ConfirmButtonHandler") == nullptr) return;
  // Only a changed level needs the right to configure. Someone without it can still confirm an
  // unchanged page and leave.
  if (m_pCurrentSnapshot->isModified()) {
    // On a refusal the page stays open with its edits, and the level is neither saved nor
    // discarded.
    if (!mayConfigure("ConfirmButtonHandler")) return;
    // Level 2 into level 1: no commit yet, the top level saves.
    if (Manager()->saveCurrentParameterData() != SaveResult_E_Saved) {
      SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "%s: level %d not taken over",
                        "ConfirmButtonHandler", Manager()->getCurrentSnapshotLevel());
      // A failed takeover also keeps the page and its snapshot pointer, so the edits are still
      // there and Confirm can be pressed again.
      return;
    }
  } else {
    // Nothing has changed, so the level is dropped in the same way as with Back, and level 1 stays
    // as it was.
    Manager()->discardCurrentParameterData();
  }
  m_pCurrentSnapshot = nullptr;
  showTopLevel("ConfirmButtonHandler");
}

// ---------------------------------------------------------------- the pages

SCR_ReportHeaderFooterTopLevelPresenter_C::SCR_ReportHeaderFooterTopLevelPresenter_C(int /*page*/)
    : SCR_ReportSequencePresenter_C(kHeaderFooter) {}

// The page argument is not used here or in the other page classes. The number comes from the
// table, so passing another value has no effect.
SCR_ReportBalanceInformationPresenter_C::SCR_ReportBalanceInformationPresenter_C(int /*page*/)
    : SCR_ReportSequencePresenter_C(kBalance) {}

// Apart from the table there is no code of its own: the shorter form for routine tests and
// adjustments comes from the row conditions and the facts.
SCR_ReportQualityInformationPresenter_C::SCR_ReportQualityInformationPresenter_C(int /*page*/)
    : SCR_ReportSequencePresenter_C(kQuality) {}

SCR_ReportTaskInformationPresenter_C::SCR_ReportTaskInformationPresenter_C(int /*page*/)
    : SCR_ReportSequencePresenter_C(kTask) {}

// A row added to kResult gets its flag without a change here, since the base sizes the flags from
// the table.
SCR_ReportResultInformationPresenter_C::SCR_ReportResultInformationPresenter_C(int /*page*/)
    : SCR_ReportSequencePresenter_C(kResult) {}

}  // namespace HMI
