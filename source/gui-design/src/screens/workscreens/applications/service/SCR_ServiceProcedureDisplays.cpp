/*
 * Turns a procedure record into title, icon and coaching text by table lookup.
 * SCR_ShowServiceProcedure picks a Display, writes its icon, clears the weight request, then lets
 * a Writer apply the row meant for every call, followed by the row whose step equals the record's
 * progress step. The second row overrides the first, so tables list only what differs. A new step
 * normally needs just a new row, while a new display also needs an enumerator, a table and a case
 * in DisplayOf.
 */
#include "screens/workscreens/applications/service/SCR_ServiceProcedureDisplays.h"

#include <QCoreApplication>
#include <QString>
#include <cstring>
#include <span>

#include "balance/system/balanceprocedures/SYS_BalanceProcedure.h"
#include "screens/workscreens/workscreen/SCR_WorkScreenDataHandler.h"

namespace HMI {

namespace {

// Selects how much of the title a row writes. Keep leaves whatever the everyCall row, or an
// earlier call, has put there.
enum class Title {
  Keep,
  TypeOnly,  // the one-line title, its text kept
  Line,      // the one-line title with the row's text
  Weight,    // the row's text over an empty label, the right label over the nominal value
};

// One table line. The step is compared with the record's progressStep; rows used as everyCall
// carry -1 because their step is never compared. The label and waiting fields matter only for the
// Weight title and for rows with a settling text.
struct Row {
  int step;
  Title title;
  const char* value;
  const char* rightLabel;
  const char* coaching;  // nullptr: left as it is
  const char* waiting;   // while the placed weight settles; nullptr: coaching
};

// The span does not own its rows; it points at the constexpr tables below, which live as long as
// the program.
struct Display {
  const char* icon;
  Row everyCall;
  std::span<const Row> steps;
};

// These texts stay English outside the service-tool screen: the production line and the
// service technician read them as written.
constexpr const char* kOngoing = "Adjustment ongoing, please wait...";
constexpr const char* kPlace = "Place test weight";
constexpr const char* kEmptyPan = "Empty weighing pan to show result";
constexpr const char* kZero = "Press on weighing pan to zero.";
constexpr const char* kLoad = "Press on weighing pan to load.";
constexpr const char* kTestWeight = "Test weight";
constexpr const char* kNominal = "Nominal weight";
constexpr const char* kTotalNominal = "Total nominal weight";

constexpr const char* kInternalIcon = "qrc:///icons/weight_test_internal_header";
constexpr const char* kSensitivityIcon = "qrc:///icons/weight_test_external_SE_header";
constexpr const char* kLinearizationIcon = "qrc:///icons/weight_test_external_LI_header";

// Rows follow the order shown to the user, not the numeric codes: code 11 is "Step 4/5" and code 8
// is "Step 5/5". Coaching is null throughout, so the ongoing text from the everyCall row stays.
constexpr Row kInternalSensitivity[] = {
    {4, Title::Line, "Step 1/5", nullptr, nullptr, nullptr}, {5, Title::Line, "Step 2/5", nullptr, nullptr, nullptr},
    {7, Title::Line, "Step 3/5", nullptr, nullptr, nullptr}, {11, Title::Line, "Step 4/5", nullptr, nullptr, nullptr},
    {8, Title::Line, "Step 5/5", nullptr, nullptr, nullptr},
};

constexpr Row kInternalLinearization3[] = {
    {4, Title::Line, "Step 1/7", nullptr, nullptr, nullptr},  {5, Title::Line, "Step 2/7", nullptr, nullptr, nullptr},
    {7, Title::Line, "Step 3/7", nullptr, nullptr, nullptr},  {11, Title::Line, "Step 4/7", nullptr, nullptr, nullptr},
    {12, Title::Line, "Step 5/7", nullptr, nullptr, nullptr}, {13, Title::Line, "Step 6/7", nullptr, nullptr, nullptr},
    {8, Title::Line, "Step 7/7", nullptr, nullptr, nullptr},
};

// This display has no everyCall content, so each row carries its own coaching text, and a step
// without a row leaves the previous title and text standing. Step 0 empties the title.
constexpr Row kStandardCalibration[] = {
    {0, Title::Line, "", nullptr, kOngoing, nullptr},
    {7, Title::Line, "Step 1/5", nullptr, kOngoing, nullptr},
    {11, Title::Line, "Step 2/5", nullptr, kOngoing, nullptr},
    {8, Title::Line, "Step 3/5", nullptr, kOngoing, nullptr},
    {13, Title::Line, "Step 4/5", nullptr, kOngoing, nullptr},
    {10, Title::Line, "Step 5/5", nullptr, kOngoing, nullptr},
    {9, Title::Weight, kTestWeight, kNominal, kEmptyPan, nullptr},
    {12, Title::Weight, kTestWeight, kNominal, kPlace, kOngoing},
};

// Titles are kept because the everyCall row has already written the test weight and its nominal
// value. At step 11 the text is "Place test weight", or the ongoing text while the request state
// is 3 or 4.
constexpr Row kExternalSensitivity[] = {
    {0, Title::Keep, nullptr, nullptr, kOngoing, nullptr},  {4, Title::Keep, nullptr, nullptr, kZero, nullptr},
    {5, Title::Keep, nullptr, nullptr, kLoad, nullptr},     {7, Title::Keep, nullptr, nullptr, kOngoing, nullptr},
    {8, Title::Keep, nullptr, nullptr, kEmptyPan, nullptr}, {11, Title::Keep, nullptr, nullptr, kPlace, kOngoing},
};

// Differs from the table above only at step 11, where the null waiting text lets "Place test
// weight" stand in request states 3 and 4 as well.
constexpr Row kUserExternalSensitivity[] = {
    {0, Title::Keep, nullptr, nullptr, kOngoing, nullptr},  {4, Title::Keep, nullptr, nullptr, kZero, nullptr},
    {5, Title::Keep, nullptr, nullptr, kLoad, nullptr},     {7, Title::Keep, nullptr, nullptr, kOngoing, nullptr},
    {8, Title::Keep, nullptr, nullptr, kEmptyPan, nullptr}, {11, Title::Keep, nullptr, nullptr, kPlace, nullptr},
};

// The everyCall row empties the title, so steps 4, 5 and 7 show none. Positions are counted twice,
// once for placing (11, 12) and once for removing (13, 8).
constexpr Row kExternalLinearization3[] = {
    {4, Title::Keep, nullptr, nullptr, kZero, nullptr},
    {5, Title::Keep, nullptr, nullptr, kLoad, nullptr},
    {7, Title::Keep, nullptr, nullptr, kOngoing, nullptr},
    {11, Title::Weight, "Position 1/2", kTotalNominal, "Place test weight - Left", kOngoing},
    {12, Title::Weight, "Position 2/2", kTotalNominal, "Place test weight - Right", kOngoing},
    {13, Title::Weight, "Position 1/2", kTotalNominal, "Remove test weight - Left", kOngoing},
    {8, Title::Weight, "Position 2/2", kTotalNominal, "Remove test weight - Right", kOngoing},
};

// Same pattern with four corners: steps 11 to 14 place the weights, steps 15 to 17 and finally 8
// remove them in the same order.
constexpr Row kExternalLinearization5[] = {
    {4, Title::Keep, nullptr, nullptr, kZero, nullptr},
    {5, Title::Keep, nullptr, nullptr, kLoad, nullptr},
    {7, Title::Keep, nullptr, nullptr, kOngoing, nullptr},
    {11, Title::Weight, "Position 1/4", kTotalNominal, "Place test weight - Left top corner", kOngoing},
    {12, Title::Weight, "Position 2/4", kTotalNominal, "Place test weight - Right top corner", kOngoing},
    {13, Title::Weight, "Position 3/4", kTotalNominal, "Place test weight - Right bottom corner", kOngoing},
    {14, Title::Weight, "Position 4/4", kTotalNominal, "Place test weight - Left bottom corner", kOngoing},
    {15, Title::Weight, "Position 1/4", kTotalNominal, "Remove weight - Left top corner", kOngoing},
    {16, Title::Weight, "Position 2/4", kTotalNominal, "Remove weight - Right top corner", kOngoing},
    {17, Title::Weight, "Position 3/4", kTotalNominal, "Remove test weight - Right bottom corner", kOngoing},
    {8, Title::Weight, "Position 4/4", kTotalNominal, "Remove test weight - Left bottom corner", kOngoing},
};

// Applying this row writes nothing: the title is kept and the null coaching text is skipped.
constexpr Row kNoChange{-1, Title::Keep, nullptr, nullptr, nullptr, nullptr};

// The displays are function-local statics, built once on first use, so the returned reference
// stays valid after the call.
const Display& DisplayOf(SCR_ServiceDisplay_E display) {
  static const Display kInternal{
      kInternalIcon, {-1, Title::Line, "", nullptr, kOngoing, nullptr}, kInternalSensitivity};
  static const Display kExternal{
      kSensitivityIcon, {-1, Title::Weight, kTestWeight, kNominal, nullptr, nullptr}, kExternalSensitivity};
  static const Display kUserExternal{
      kSensitivityIcon, {-1, Title::Weight, kTestWeight, kNominal, nullptr, nullptr}, kUserExternalSensitivity};
  static const Display kStandard{kInternalIcon, kNoChange, kStandardCalibration};
  static const Display kLinear3{
      kLinearizationIcon, {-1, Title::Line, "", nullptr, nullptr, nullptr}, kExternalLinearization3};
  static const Display kLinear5{
      kLinearizationIcon, {-1, Title::Line, "", nullptr, nullptr, nullptr}, kExternalLinearization5};
  // TypeOnly keeps the title text, so a step without a row goes on showing the last "Step n/7"
  // instead of an empty line.
  static const Display kInternalLinear3{
      kInternalIcon, {-1, Title::TypeOnly, nullptr, nullptr, kOngoing, nullptr}, kInternalLinearization3};
  switch (display) {
    case SCR_ServiceDisplay_E::InternalSensitivity:
      return kInternal;
    case SCR_ServiceDisplay_E::ExternalSensitivity:
      return kExternal;
    case SCR_ServiceDisplay_E::UserExternalSensitivity:
      return kUserExternal;
    case SCR_ServiceDisplay_E::StandardCalibration:
      return kStandard;
    case SCR_ServiceDisplay_E::ExternalLinearization3:
      return kLinear3;
    case SCR_ServiceDisplay_E::ExternalLinearization5:
      return kLinear5;
    // Leaves the switch for the return below, which also gives a value outside the enumerators a
    // display.
    case SCR_ServiceDisplay_E::InternalLinearization3:
      break;
  }
  return kInternalLinear3;
}

// Applies rows for one record. It holds a reference to the screen data and a bare pointer to the
// context, so it must not outlive the call that creates it. The nominal text and the waiting flag
// are worked out once and shared by both rows.
class Writer {
 public:
  Writer(SCR_WorkScreenDataHandler_C& work, const BalanceBusiness::SYS_LoadCellState_ST& state, const char* context)
      : m_work(work), m_context(context) {
    // The record's text need not end within its field.
    const QString weight = QString::fromUtf8(
        state.requestedWeight, static_cast<int>(strnlen(state.requestedWeight, sizeof state.requestedWeight)));
    // A requested weight of "200" gives "200 g"; an empty field gives just the unit with its
    // leading space.
    m_nominal = weight + QStringLiteral(" g");
    m_waiting = state.weighingRequestState == 3 || state.weighingRequestState == 4;
  }

  void apply(const Row& row) {
    switch (row.title) {
      case Title::Keep:
        break;
      case Title::TypeOnly:
        m_work.set_workTitleCenterType(GUI_QMLDefinitions_C::Work_Title_Center_TitleOnly);
        break;
      case Title::Line:
        m_work.set_workTitleCenterType(GUI_QMLDefinitions_C::Work_Title_Center_TitleOnly);
        m_work.set_workTitleLeftValue(text(row.value));
        break;
      case Title::Weight:
        m_work.set_workTitleCenterType(GUI_QMLDefinitions_C::Work_Title_Center_RefMain_2);
        m_work.set_workTitleLeftValue(text(row.value));
        // The label is emptied explicitly, as the title fields keep their values between calls and
        // an old label would otherwise stay beside the new value.
        m_work.set_workTitleLeftLabel(QString());
        m_work.set_workTitleRightLabel(text(row.rightLabel));
        m_work.set_workTitleRightValue(m_nominal);
        break;
    }
    // The waiting text wins only if the weight is settling and the row has one; otherwise the
    // row's coaching applies. If that is null too, the text already shown remains, which is how a
    // step row inherits the everyCall text.
    const char* coaching = m_waiting && row.waiting != nullptr ? row.waiting : row.coaching;
    if (coaching != nullptr) m_work.setCoachingText(text(coaching), CoachingTextLayer_E_Application);
  }

 private:
  // Without a context the source text is used directly. With one, Qt returns the source text
  // itself when it has no translation, so the display still shows English.
  QString text(const char* source) const {
    return m_context != nullptr ? QCoreApplication::translate(m_context, source) : QString::fromUtf8(source);
  }

  SCR_WorkScreenDataHandler_C& m_work;
  const char* m_context;
  QString m_nominal;
  bool m_waiting{false};
};

}  // namespace

void SCR_ShowServiceProcedure(SCR_WorkScreenDataHandler_C& work, SCR_ServiceDisplay_E display,
                              const BalanceBusiness::SYS_LoadCellState_ST& state, const char* translationContext) {
  const Display& shown = DisplayOf(display);
  work.set_workTitleLeftButtonIcon(QString::fromLatin1(shown.icon));
  work.sendWeightRequestChanged(QString(), true);
  Writer writer(work, state, translationContext);
  // Must come before the step row, which overwrites it. For internal sensitivity at step 7 the
  // title is emptied here, then set to "Step 3/5", while the ongoing text stays.
  writer.apply(shown.everyCall);
  for (const Row& row : shown.steps) {
    // The first match ends the search, so a step may appear only once per table. Without a match,
    // such as step 9 in internal sensitivity, the everyCall result stands: an empty title with the
    // ongoing text.
    if (row.step == state.progressStep) {
      writer.apply(row);
      return;
    }
  }
}

}  // namespace HMI
