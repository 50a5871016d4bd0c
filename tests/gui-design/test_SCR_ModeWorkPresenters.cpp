// The work screens of production mode (page 38), service mode (45) and the service tool
// connected in user mode (54) as the page table makes them, on the real screen manager
// with its QML root, against the recording balance access; the procedure displays they
// share, each display over its steps and weight-request states; and the touch self-test's
// introduction (page 50) that a requested service test opens from them, the test page
// (51) and its result pages (52 passed, 53 a touch outside the target), and the other
// self-tests' introduction (46), the test while it runs (47) and its result page (48).

#include <gtest/gtest.h>

#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTimer>
#include <QTranslator>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "WorkPresenterFixture.h"
#include "balance/applications/APP_StateData.h"
#include "balance/system/balanceprocedures/SYS_BalanceProcedure.h"
#include "balance/system/core/APP_WeighingInfo.h"
#include "balance/system/hardwaremanagement/SYS_PeripheralMngr.h"
#include "screens/messagescreens/SCR_NotificationDataHandler.h"
#include "screens/regularscreen/SCR_RegularScreenDataHandler.h"
#include "screens/servicetestscreens/SCR_ServiceTestProcessPresenter.h"
#include "screens/servicetestscreens/SCR_ServiceTestResultPresenter.h"
#include "screens/servicetestscreens/SCR_ServiceTestStartPresenter.h"
#include "screens/servicetestscreens/SCR_ServiceTestTouchProcessPresenter.h"
#include "screens/servicetestscreens/SCR_ServiceTestTouchResultPresenter.h"
#include "screens/servicetestscreens/SCR_ServiceTestTouchStartPresenter.h"
#include "screens/workscreens/SCR_LevelingAidPresenter.h"
#include "screens/workscreens/applications/production/SCR_ProductionWorkPresenter.h"
#include "screens/workscreens/applications/service/SCR_PiveConnectedInUserPresenter.h"
#include "screens/workscreens/applications/service/SCR_ServiceProcedureDisplays.h"
#include "screens/workscreens/applications/service/SCR_ServiceWorkPresenter.h"

namespace {

using GuiTest::Strings;
using HMI::SCR_ServiceDisplay_E;
using K = HMI::GUI_QMLDefinitions_C;

// Coaching text is held per layer. The shared procedure displays write the application layer and
// the base's adjustment display the procedure layer, so the tests can tell from the layer which of
// the two displays ran.
constexpr int kLayer1 = HMI::CoachingTextLayer_E_Application;
constexpr int kLayer4 = HMI::CoachingTextLayer_E_Procedure;

const char* const kOngoing = "Adjustment ongoing, please wait...";
const char* const kPlace = "Place test weight";
const char* const kEmptyPan = "Empty weighing pan to show result";
const char* const kZero = "Press on weighing pan to zero.";
const char* const kLoad = "Press on weighing pan to load.";
// What the title and coaching text held before the display ran.
const char* const kBefore = "before";

// One picture per family of displays: standard calibration shares the internal one, and the user
// variant of the external sensitivity shares the sensitivity one.
const QString kInternalIcon = QStringLiteral("qrc:///icons/weight_test_internal_header");
const QString kSensitivityIcon = QStringLiteral("qrc:///icons/weight_test_external_SE_header");
const QString kLinearizationIcon = QStringLiteral("qrc:///icons/weight_test_external_LI_header");

// Builds the load-cell record from plain numbers, so tables can list states and codes that have no
// named constant here. Procedure(4, 7, 56, 0) is an adjustment at step 7 started by command code
// 56 with no weight request. The weight text is cut to its field and terminated.
BalanceBusiness::SYS_LoadCellState_ST Procedure(int operating, int step, uint32_t method, uint32_t request,
                                                const char* weight = "200.00") {
  BalanceBusiness::SYS_LoadCellState_ST state{};
  state.procedureType = static_cast<Utilities::WP_STATE_tBalOperatingState>(operating);
  state.progressStep = step;
  state.adjustMethod = static_cast<Utilities::WP_STATE_tBalAdjustMethod>(method);
  state.weighingRequestState = static_cast<Utilities::WP_STATE_tBalWRequState>(request);
  std::snprintf(state.requestedWeight, sizeof state.requestedWeight, "%s", weight);
  return state;
}

// The one-line title, or the weight title with its right label, or as it was.
struct Title {
  // A type below 0 means that the display must leave the title alone. A null rightLabel means that
  // only the one-line title is checked for a new value, and the labels and right value must still
  // hold their earlier text.
  int type;
  const char* value;
  const char* rightLabel;  // the weight title's; nullptr: the one-line title
};
constexpr Title kKept{-1, nullptr, nullptr};

struct DisplayRow {
  SCR_ServiceDisplay_E display;
  int step;
  uint32_t request;
  Title title;
  const char* coaching;
};

// The two builders stand for the two title layouts the displays use. Line("") expects the one-line
// title emptied, which is different from kKept, where the earlier text has to stay.
Title Line(const char* value) { return {K::Work_Title_Center_TitleOnly, value, nullptr}; }
Title WeightTitle(const char* value, const char* rightLabel) {
  return {K::Work_Title_Center_RefMain_2, value, rightLabel};
}

class ProcedureDisplays : public GuiTest::WorkPresenter {
 protected:
  // A title and coaching text of some earlier state, for the rows that leave them.
  void Before() {
    // RefMain_1 is neither of the layouts the displays set, and the text "before" appears in none
    // of them. A field that a display did not touch can therefore be recognised afterwards.
    work->set_workTitleCenterType(K::Work_Title_Center_RefMain_1);
    work->set_workTitleLeftValue(QString::fromLatin1(kBefore));
    work->set_workTitleLeftLabel(QString::fromLatin1(kBefore));
    work->set_workTitleRightLabel(QString::fromLatin1(kBefore));
    work->set_workTitleRightValue(QString::fromLatin1(kBefore));
    work->set_workTitleLeftButtonIcon(QString::fromLatin1(kBefore));
    work->setCoachingText(QString::fromLatin1(kBefore), kLayer1);
  }
  void Check(const DisplayRow& row, const QString& icon) {
    // The earlier state is written before the spy is connected and the display runs, so what is
    // checked below comes from this one call.
    Before();
    QSignalSpy request(work, &HMI::SCR_WorkScreenDataHandler_C::weightRequestChanged);
    HMI::SCR_ShowServiceProcedure(*work, row.display, Procedure(4, row.step, 0, row.request, "12.5"));
    EXPECT_EQ(work->workTitleLeftButtonIcon(), icon);
    // The assertion has to stop the check here, as the lines below read the first recorded signal.
    // Its two arguments are the request text, which must be empty, and the flag that a request is
    // shown.
    ASSERT_EQ(request.size(), 1) << "the weight field shows the empty request";
    EXPECT_EQ(request.at(0).at(0).toString(), QString());
    EXPECT_TRUE(request.at(0).at(1).toBool());
    const QString before = QString::fromLatin1(kBefore);
    // For a row that keeps its title both the layout and the text are compared with the earlier
    // state; setting the same text in another layout would fail.
    if (row.title.type < 0) {
      EXPECT_EQ(work->workTitleCenterType(), K::Work_Title_Center_RefMain_1);
      EXPECT_EQ(work->workTitleLeftValue(), before);
    } else {
      EXPECT_EQ(work->workTitleCenterType(), row.title.type);
      EXPECT_EQ(work->workTitleLeftValue(), QString::fromUtf8(row.title.value));
    }
    // With the weight title the left label is emptied and the right value is the record's weight
    // plus the unit, "12.5" becoming "12.5 g". The one-line title must not touch these three
    // fields, even though its layout does not need them.
    if (row.title.rightLabel != nullptr) {
      EXPECT_EQ(work->workTitleLeftLabel(), QString());
      EXPECT_EQ(work->workTitleRightLabel(), QString::fromUtf8(row.title.rightLabel));
      EXPECT_EQ(work->workTitleRightValue(), QStringLiteral("12.5 g"));
    } else {
      EXPECT_EQ(work->workTitleLeftLabel(), before);
      EXPECT_EQ(work->workTitleRightLabel(), before);
      EXPECT_EQ(work->workTitleRightValue(), before);
    }
    EXPECT_EQ(work->coachingLayer(kLayer1), QString::fromUtf8(row.coaching));
  }
};

TEST_F(ProcedureDisplays, EachDisplayShowsItsStepsTitlesAndCoachingByTheWeightRequest) {
  using D = SCR_ServiceDisplay_E;
  // The weight titles differ only in their two texts, so they are put together once. The position
  // titles count the corners of a linearisation, and their right label names the total weight.
  const Title testWeight = WeightTitle("Test weight", "Nominal weight");
  const auto position = [](const char* value) { return WeightTitle(value, "Total nominal weight"); };
  // The columns are display, step, weight request, expected title and expected coaching. Where a
  // step asks for a weight, requests 3 and 4 switch to the waiting text: external sensitivity at
  // step 11 says to place the weight with request 2, but to wait with 3 or 4. Steps that ignore
  // the request, such as standard calibration's step 9, are listed with one of these values on
  // purpose.
  const DisplayRow rows[] = {
      // Internal sensitivity: the step text is emptied first, the coaching always set.
      {D::InternalSensitivity, 4, 0, Line("Step 1/5"), kOngoing},
      {D::InternalSensitivity, 5, 3, Line("Step 2/5"), kOngoing},
      {D::InternalSensitivity, 7, 4, Line("Step 3/5"), kOngoing},
      {D::InternalSensitivity, 11, 4, Line("Step 4/5"), kOngoing},
      {D::InternalSensitivity, 8, 0, Line("Step 5/5"), kOngoing},
      {D::InternalSensitivity, 6, 0, Line(""), kOngoing},  // a step it does not know
      // The 3-point internal linearisation keeps the text of a step it does not list.
      {D::InternalLinearization3, 4, 0, Line("Step 1/7"), kOngoing},
      {D::InternalLinearization3, 12, 4, Line("Step 5/7"), kOngoing},
      {D::InternalLinearization3, 13, 0, Line("Step 6/7"), kOngoing},
      {D::InternalLinearization3, 8, 3, Line("Step 7/7"), kOngoing},
      {D::InternalLinearization3, 6, 0, Line(kBefore), kOngoing},
      // Standard calibration: steps, then the weight title to place and to empty.
      {D::StandardCalibration, 0, 0, Line(""), kOngoing},
      {D::StandardCalibration, 7, 0, Line("Step 1/5"), kOngoing},
      {D::StandardCalibration, 11, 0, Line("Step 2/5"), kOngoing},
      {D::StandardCalibration, 8, 0, Line("Step 3/5"), kOngoing},
      {D::StandardCalibration, 13, 0, Line("Step 4/5"), kOngoing},
      {D::StandardCalibration, 10, 0, Line("Step 5/5"), kOngoing},
      {D::StandardCalibration, 9, 4, testWeight, kEmptyPan},
      {D::StandardCalibration, 12, 3, testWeight, kOngoing},
      {D::StandardCalibration, 12, 4, testWeight, kOngoing},
      {D::StandardCalibration, 12, 1, testWeight, kPlace},
      {D::StandardCalibration, 5, 0, kKept, kBefore},
      // External sensitivity: the weight title on every call.
      {D::ExternalSensitivity, 0, 0, testWeight, kOngoing},
      {D::ExternalSensitivity, 4, 0, testWeight, kZero},
      {D::ExternalSensitivity, 5, 0, testWeight, kLoad},
      {D::ExternalSensitivity, 7, 0, testWeight, kOngoing},
      {D::ExternalSensitivity, 8, 0, testWeight, kEmptyPan},
      {D::ExternalSensitivity, 11, 3, testWeight, kOngoing},
      {D::ExternalSensitivity, 11, 4, testWeight, kOngoing},
      {D::ExternalSensitivity, 11, 2, testWeight, kPlace},
      {D::ExternalSensitivity, 6, 0, testWeight, kBefore},
      // The user variant never shows the waiting text.
      {D::UserExternalSensitivity, 11, 4, testWeight, kPlace},
      {D::UserExternalSensitivity, 11, 3, testWeight, kPlace},
      {D::UserExternalSensitivity, 4, 0, testWeight, kZero},
      // 3-point external linearisation: the empty one-line title, then the positions.
      {D::ExternalLinearization3, 4, 0, Line(""), kZero},
      {D::ExternalLinearization3, 5, 0, Line(""), kLoad},
      {D::ExternalLinearization3, 7, 0, Line(""), kOngoing},
      {D::ExternalLinearization3, 11, 0, position("Position 1/2"), "Place test weight - Left"},
      {D::ExternalLinearization3, 11, 3, position("Position 1/2"), kOngoing},
      {D::ExternalLinearization3, 12, 1, position("Position 2/2"), "Place test weight - Right"},
      {D::ExternalLinearization3, 13, 4, position("Position 1/2"), kOngoing},
      {D::ExternalLinearization3, 13, 0, position("Position 1/2"), "Remove test weight - Left"},
      {D::ExternalLinearization3, 8, 0, position("Position 2/2"), "Remove test weight - Right"},
      {D::ExternalLinearization3, 14, 0, Line(""), kBefore},
      // 5-point external linearisation.
      {D::ExternalLinearization5, 4, 0, Line(""), kZero},
      {D::ExternalLinearization5, 11, 0, position("Position 1/4"), "Place test weight - Left top corner"},
      {D::ExternalLinearization5, 12, 0, position("Position 2/4"), "Place test weight - Right top corner"},
      {D::ExternalLinearization5, 13, 0, position("Position 3/4"), "Place test weight - Right bottom corner"},
      {D::ExternalLinearization5, 14, 0, position("Position 4/4"), "Place test weight - Left bottom corner"},
      {D::ExternalLinearization5, 14, 4, position("Position 4/4"), kOngoing},
      {D::ExternalLinearization5, 15, 0, position("Position 1/4"), "Remove weight - Left top corner"},
      {D::ExternalLinearization5, 16, 0, position("Position 2/4"), "Remove weight - Right top corner"},
      {D::ExternalLinearization5, 17, 0, position("Position 3/4"), "Remove test weight - Right bottom corner"},
      {D::ExternalLinearization5, 8, 3, position("Position 4/4"), kOngoing},
      {D::ExternalLinearization5, 8, 0, position("Position 4/4"), "Remove test weight - Left bottom corner"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << "display " << static_cast<int>(row.display) << " step " << row.step
                                    << " request " << row.request);
    // The internal picture is the default and covers the three internal and standard displays;
    // only the external ones replace it.
    QString icon = kInternalIcon;
    if (row.display == D::ExternalSensitivity || row.display == D::UserExternalSensitivity) icon = kSensitivityIcon;
    if (row.display == D::ExternalLinearization3 || row.display == D::ExternalLinearization5) icon = kLinearizationIcon;
    Check(row, icon);
  }
}

TEST_F(ProcedureDisplays, TheNominalValueIsTheRecordsTextFollowedByGramsEvenWhenItFillsItsField) {
  // 32 characters without a terminator: the text is read within its field.
  const std::string full(31, '9');
  // The builder cuts the 32 characters to 31 nines and a terminator. The next line overwrites that
  // terminator with a 7, so the field is full and has no end mark. The expected text is the 31
  // nines, the 7 and " g", with nothing read from the field behind it.
  auto state = Procedure(4, 9, 0, 0, (full + "1").c_str());
  state.requestedWeight[31] = '7';
  HMI::SCR_ShowServiceProcedure(*work, SCR_ServiceDisplay_E::StandardCalibration, state);
  EXPECT_EQ(work->workTitleRightValue(), QString::fromStdString(full + "7 g"));
  // The normal short text on another display, to show that reading by field length still stops at
  // the terminator.
  HMI::SCR_ShowServiceProcedure(*work, SCR_ServiceDisplay_E::ExternalSensitivity, Procedure(4, 0, 0, 0, "0.5"));
  EXPECT_EQ(work->workTitleRightValue(), QStringLiteral("0.5 g"));
}

// Translates the service-tool screen's step texts, as a language file would.
class StepTranslator : public QTranslator {
 public:
  // A translator with no file loaded counts as empty, and installTranslator returns false for an
  // empty one. Without this override the test's assertion on installing would fail.
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char*, int) const override {
    // A null string means "no translation here", so texts of other classes stay in their source
    // language. The test depends on this to show that the step texts are looked up in the context
    // of the service-tool screen.
    if (QLatin1String(context) != QLatin1String("HMI::SCR_PiveConnectedInUserPresenter_C")) return {};
    const QString text = QString::fromUtf8(source);
    // Cuts off the five characters of "Step " and keeps the counter, so "Step 1/5" becomes
    // "Schritt 1/5".
    if (text.startsWith(QStringLiteral("Step "))) return QStringLiteral("Schritt ") + text.mid(5);
    if (text == QLatin1String(kOngoing)) return QStringLiteral("Justierung läuft ...");
    return {};
  }
};

// ---------------------------------------------------------------- the mode screens

class ModeScreen : public GuiTest::WorkPresenter {
 protected:
  void Use(BalanceBusiness::APP_ApplicationType_E application, uint32_t mode) {
    // The operating mode is set before the application is switched, so the two agree by the time a
    // page is opened.
    doubles.settings.operatingMode = mode;
    UseApplication(application);
    doubles.balance.script.recordAnswers = true;
    // The titles show the raw load plus this zero. The value 10 makes the shift visible in each
    // expected number, for instance 90.25 as 100.25 g.
    doubles.balance.script.productionZero = 10.0;
    doubles.balance.script.capture = GuiTest::RecordingBalanceAccess::Script::Capture{};
    doubles.settings.recordPeripherals = true;
  }
  void TearDown() override {
    // Messages, levelling aid, notification icons and the service-test model are singletons that
    // outlive the fixture, so each is put back here. The base's clean-up comes last, since the
    // lines before it still use the doubles.
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    HMI::SCR_LevelingAidPresenter_C::Instance()->hideScreen();
    auto* notifications = HMI::SCR_NotificationDataHandler_C::Instance();
    for (const int icon : {61, 121, 122}) notifications->saveNotificationIconType(icon, false);
    // An empty record replaces the last requested test; otherwise the next test could find an old
    // request in the model.
    HMI::GUI_ModelManager_C::Instance()->GetAppStateModel()->On_ServiceTestStateChanged({});
    doubles.settings.recordPeripherals = false;
    DropPosted();
    WorkPresenter::TearDown();
  }
  // The procedure state both models hold, handed to the screen as the operating state.
  void Operating(HMI::SCR_WorkPresenter_C* presenter, const BalanceBusiness::SYS_LoadCellState_ST& state) {
    // The operating state and the load-cell state have separate notifications. Both get the same
    // record, so a screen that reads either one sees the same step. The screen then receives its
    // update by a direct call and has reacted when this method returns.
    auto* cells = HMI::GUI_ModelManager_C::Instance()->GetLoadCellStateModle();
    cells->On_BalanceOperatingStateChanged(state);
    cells->On_LoadcellStateChanged(state);
    DropPosted();
    presenter->handleCustomEvent(HMI::UpdateMessage_E_OperatingState);
    GuiTest::Flush();
  }
  // Operating state 1 stands for "no procedure". Tests call this first so that the next Operating
  // call is a real start and values are allowed to update.
  void Idle(HMI::SCR_WorkPresenter_C* presenter) { Operating(presenter, Procedure(1, 0, 0, 0)); }
  // A weight record with the cell's raw load and temperature.
  void Weigh(HMI::SCR_WorkPresenter_C* presenter, double raw, double temperature, uint32_t status = 5) {
    // The raw load is written both as the displayed text and as the first platform value, the
    // temperature as the second. The production and service titles are checked against the
    // platform values, so the shown weight alone would not be enough.
    BalanceBusiness::APP_WeighingInfo_ST record{};
    record.weightStatus = static_cast<Utilities::WP_WEIGHT_tWgtStatus>(status);
    std::snprintf(record.mainValue, sizeof record.mainValue, "%.2f", raw);
    std::snprintf(record.mainUnit, sizeof record.mainUnit, "%s", "g");
    record.mainDecimals = 2;
    record.displayFlag = 1;
    record.platformValue1 = raw;
    record.platformValue2 = temperature;
    BalanceBusiness::APP_WeighingInfo_Seal(record);
    HMI::GUI_ModelManager_C::Instance()->GetWeighingModle()->On_WeightUpdate(record);
    DropPosted();
    // Without a presenter only the model gets the record. Tests use this to have a weight waiting
    // before a page is opened, so the page must find it by itself.
    if (presenter != nullptr) presenter->handleCustomEvent(HMI::UpdateMessage_E_Weight);
  }
  void ServiceTest(HMI::SCR_WorkPresenter_C* presenter, const char* command, uint32_t state) {
    // States used by the tests are 1 for a requested test, 3 for a running one and 7 for a stopped
    // one. The command text is cut to its field, which matters for the case whose name is longer
    // than the usual six characters.
    BalanceBusiness::ServiceTest_ST test{};
    std::snprintf(test.command, sizeof test.command, "%s", command);
    test.state = state;
    HMI::GUI_ModelManager_C::Instance()->GetAppStateModel()->On_ServiceTestStateChanged(test);
    DropPosted();
    presenter->handleCustomEvent(HMI::UpdateMessage_E_ServiceTest);
    GuiTest::Flush();
  }
  void Event(HMI::SCR_WorkPresenter_C* presenter, int event) {
    // Event numbers are offsets from a base in the update messages; the tables can list the plain
    // balance event, such as 135 for the connected tool.
    presenter->handleCustomEvent(HMI::UpdateMessage_E_BalanceEventBase + event);
    GuiTest::Flush();
  }
  Strings Effects() {
    // Picks the calls that leave the screen by the beginning of their text and keeps their order.
    // Light and brightness calls are left out, as pages make them whenever they open and they
    // would clutter each expected list.
    return calls.StartingWithAny({"ExecuteProcessing", "SCR_MessagePresenter_C::", "restartBalance", "SetTriggerPause",
                                  "exitServiceMode", "EULAAccepted",
                                  "SCR_NotificationDataHandler_C::handleWeighingProfileOK"});
  }
  static QList<int> Icons() { return HMI::SCR_NotificationDataHandler_C::Instance()->getNotificationIconList(); }
  // The cancel offer the base arms for 2 s when a procedure starts.
  static bool CancelOfferArmed(QObject* presenter) {
    // The timer has no name to ask for, so it is recognised by being active with 2000 ms. Another
    // active timer of the same length below the presenter would be taken for it.
    for (const QTimer* timer : presenter->findChildren<QTimer*>()) {
      if (timer->isActive() && timer->interval() == 2000) return true;
    }
    return false;
  }
  // The texts are read from the middle level, so a warning raised on another level would show up
  // as a wrong text.
  QString MessageText() const {
    return HMI::SCR_NotificationDataHandler_C::Instance()
        ->levelProperty(HMI::kMsgLevelMiddle, "MessageTextTop")
        .toString();
  }
};

// ---------------------------------------------------------------- production mode

class Production : public ModeScreen {
 protected:
  void SetUp() override {
    ModeScreen::SetUp();
    // A fatal assertion in the base's SetUp returns only from that function. Without this check
    // the page would be opened on a half-built environment.
    if (HasFatalFailure()) return;
    Use(BalanceBusiness::APP_TYPE_PRODUCTION, 1);
    ASSERT_TRUE(Open());
  }
  // Fetches the presenter anew on each call. Tests call it again after a page change, because the
  // pointer kept from the earlier page must not be used any longer.
  bool Open() {
    presenter = ShowKept<HMI::SCR_ProductionWorkPresenter_C>(38);
    return presenter != nullptr;
  }
  HMI::SCR_ProductionWorkPresenter_C* presenter = nullptr;
};

TEST_F(Production, TheSetUpReadsTheProductionZeroAndSetsTheLightsAndTheScreen) {
  // SetUp has already opened the page once. Clearing the calls and opening it again leaves exactly
  // one opening in the record.
  calls.Clear();
  ASSERT_TRUE(Open());
  EXPECT_EQ(calls.StartingWithAny({"SetScreenBrightness", "SetGlimbar"}),
            (Strings{"SetScreenBrightness 4", "SetGlimbarOnOff 1", "SetGlimbarBrightness 5"}));
}

TEST_F(Production, TheValuesShowDashesUntilAWeightComesWhileNoProcedureRuns) {
  EXPECT_EQ(work->workTitleCenterType(), K::Work_Title_Center_RefMain_2);
  EXPECT_EQ(work->workTitleLeftLabel(), QStringLiteral("dead load"));
  EXPECT_EQ(work->workTitleRightLabel(), QStringLiteral("cell temperature"));
  EXPECT_EQ(work->workTitleLeftValue(), QStringLiteral("---"));
  EXPECT_EQ(work->workTitleRightValue(), QStringLiteral("---"));
  // Values are taken over only while no procedure runs, so the idle state has to be reported
  // before the first weight counts.
  Idle(presenter);
  Weigh(presenter, 90.25, 22.46);
  // The raw load shifted by the production zero (10 g).
  EXPECT_EQ(work->workTitleLeftValue(), QStringLiteral("100.25 g"));
  EXPECT_EQ(work->workTitleRightValue(), QStringLiteral("22.5 °C"));
  // During an adjustment the values hold.
  Operating(presenter, Procedure(4, 4, 56, 0));
  // This weight arrives during the adjustment and must be dropped; otherwise the temperature would
  // read 30.0.
  Weigh(presenter, 50.0, 30.0);
  EXPECT_EQ(work->workTitleRightValue(), QStringLiteral("22.5 °C"));
  // A refresh shows dashes again until the next weight.
  Idle(presenter);
  // The weight that came during the adjustment is not shown later either. The next one is, shifted
  // as before: 50.00 plus 10 gives 60.00 g.
  EXPECT_EQ(work->workTitleLeftValue(), QStringLiteral("---"));
  Weigh(presenter, 50.0, 30.0);
  EXPECT_EQ(work->workTitleLeftValue(), QStringLiteral("60.00 g"));
}

TEST_F(Production, CancelAsksDuringAnAdjustmentAndIsSentAtOnceOtherwise) {
  // Only operating state 4, the adjustment, asks first, since cancelling would lose the work done
  // so far. For 1, 3 and 6 the command goes out at once without a message.
  const struct {
    int procedure;
    Strings effects;
  } cases[] = {
      {4, {"SCR_MessagePresenter_C::showConfirmCancelAdjustmentMessageScreen 0"}},
      {1, {"ExecuteProcessing 2"}},
      {3, {"ExecuteProcessing 2"}},
      {6, {"ExecuteProcessing 2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.procedure);
    Operating(presenter, Procedure(c.procedure, 4, 56, 0));
    // Message and call record are cleared between reporting the state and pressing the key, so the
    // effects are those of the key alone.
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    calls.Clear();
    Key(presenter, K::QML_KeyEvent_E_Cancel);
    EXPECT_EQ(Effects(), c.effects);
  }
}

TEST_F(Production, OnlyItsFourKeysActAndTheBasesKeysDoNothing) {
  // Each row lists the calls a key may cause and the page afterwards. An empty list with page 38
  // is the important result: production mode must not pass such a key to the base, which would
  // open menus or start adjustments.
  const struct {
    K::QML_KeyEvent_E key;
    Strings effects;
    int page;
  } cases[] = {
      {K::QML_KeyEvent_E_ContextualSetting, {"SCR_MessagePresenter_C::showProductionSoftwareUpdateWaning"}, 38},
      {K::QML_KeyEvent_E_WorkTitleRightButton, {}, 55},
      // Keys the base would act on: none here.
      {K::QML_KeyEvent_E_QuickAdjustmentInternal, {}, 38},
      {K::QML_KeyEvent_E_BalanceMenu, {}, 38},
      {K::QML_KeyEvent_E_MainUnit_ShortCut, {}, 38},
      {K::QML_KeyEvent_E_QuickAdjustmentExternal, {}, 38},
      {K::QML_KeyEvent_E_StatusList_ShortCut, {}, 38},
      {K::QML_KeyEvent_E_Home, {}, 38},
      {K::QML_KeyEvent_E_Start, {}, 38},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.key));
    // The page is opened again for each key, because the title's right button leaves for page 55.
    ASSERT_TRUE(Open());
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    calls.Clear();
    Key(presenter, c.key);
    EXPECT_EQ(Effects(), c.effects);
    EXPECT_EQ(manager->getCurrentScreenID(), c.page);
  }
  ASSERT_TRUE(Open());
  // The levelling shortcut is checked apart from the table, since it opens an aid over the page
  // and sets a flag instead of causing a listed call. The flag is cleared first, so finding it set
  // is the key's work.
  HMI::SCR_RegularScreenDataHandler_C::Instance()->set_isLevelAidScreenFromShortcut(false);
  Key(presenter, K::QML_KeyEvent_E_Leveling_ShortCut);
  EXPECT_TRUE(HMI::SCR_RegularScreenDataHandler_C::Instance()->isLevelAidScreenFromShortcut());
  EXPECT_TRUE(HMI::SCR_LevelingAidPresenter_C::Instance()->getLevelingScreenIsVisible());
}

TEST_F(Production, ARequestedServiceTestOpensItsStartPageOrGoesToTheApplicationUnderTheLevellingAid) {
  // The touch test has its own introduction on page 50, other tests share page 46. The name that
  // fills its field begins with the touch test's code but is another command, so comparing only
  // the beginning would open the wrong page. State 3 is not a request and opens nothing.
  const struct {
    const char* name;
    const char* command;
    uint32_t state;
    bool aid;
    Strings effects;
    int page;
  } cases[] = {
      {"the touch test", "XU0015", 1, false, {}, 50},
      {"another test", "XU0010", 1, false, {}, 46},
      {"a name filling its field", "XU00150A", 1, false, {}, 46},
      {"under the levelling aid", "XU0015", 1, true, {"ExecuteProcessing 27 26"}, 38},
      {"a test not requested", "XU0015", 3, false, {}, 38},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Open());
    // With the levelling aid shown the request must not change the page. It is answered to the
    // running application instead, whose number comes first in the command: 27 for production,
    // then 26.
    if (c.aid) manager->showLevelingAidScreen();
    GuiTest::Flush();
    calls.Clear();
    ServiceTest(presenter, c.command, c.state);
    EXPECT_EQ(Effects(), c.effects);
    EXPECT_EQ(manager->getCurrentScreenID(), c.page);
    // The aid lies over the page and would still be shown in the next case.
    HMI::SCR_LevelingAidPresenter_C::Instance()->hideScreen();
  }
}

TEST_F(Production, RemovingTheStickWarnsOnlyWhileTheUpgradeQuestionOrProgressShows) {
  auto* messages = HMI::SCR_MessagePresenter_C::Instance();
  const std::string warning = "SCR_MessagePresenter_C::showProductionSoftwareUpdateWaning 1";
  // The event alone is no reason to warn. A message of the update has to be showing and the stick
  // has to be gone; the last two rows each break one of these conditions.
  const struct {
    const char* name;
    bool stick;
    int shown;  // 0 none, 1 the question, 2 the progress, 3 another message
    bool warned;
  } cases[] = {
      {"no message", false, 0, false},          {"the upgrade question", false, 1, true},
      {"the upgrade progress", false, 2, true}, {"another message", false, 3, false},
      {"a stick still there", true, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    messages->hideAll();
    doubles.settings.usbStorage = c.stick;
    if (c.shown == 1) messages->showProductionSoftwareUpdateWaning();
    if (c.shown == 2) messages->showProductionSoftwareUpdateProcessing();
    if (c.shown == 3) messages->showSluvorTestMessageScreen();
    // Raising the upgrade question is recorded under the same function name as the warning. The
    // record is cleared after the message is set up, so only a warning caused by the event is
    // counted.
    calls.Clear();
    Event(presenter, 69);
    EXPECT_EQ(calls.Starting(warning).size(), c.warned ? 1u : 0u);
    if (c.warned) EXPECT_EQ(MessageText(), QStringLiteral("请连接USB存储设备。\nPlease connect a USB storage device."));
  }
  // Empties the scripted answer, so that the last row's "stick is there" does not go on applying.
  doubles.settings.usbStorage.reset();
}

TEST_F(Production, TheUpdateEventsRaiseTheirBilingualWarningsAndTheMainSystemOutcome) {
  // A null text means that no message text is checked. The submodule events come in pairs, a first
  // failure and a failure again: 627 and 628, 619 and 620, 623 and 624. The main system's failure
  // 616 is the one that also releases the trigger pause, and 615 restarts the balance without a
  // message.
  const struct {
    int event;
    Strings effects;
    const char* text;
  } cases[] = {
      {615, {"restartBalance 0"}, nullptr},
      {616,
       {"SCR_MessagePresenter_C::showProductionSoftwareUpdateWaning 1", "SetTriggerPause 0"},
       "生产模式软件升级主系统失败。\nThe software update has failed."},
      {627,
       {"SCR_MessagePresenter_C::showProductionSoftwareUpdateWaning 1"},
       "Cooling模块升级失败。\nThe Cooling Module has failed."},
      {619,
       {"SCR_MessagePresenter_C::showProductionSoftwareUpdateWaning 1"},
       "数字称重传感器出现故障。\nThe Digital load cell has failed."},
      {623,
       {"SCR_MessagePresenter_C::showProductionSoftwareUpdateWaning 1"},
       "水平模块失败。\nThe leveling module has failed."},
      {628,
       {"SCR_MessagePresenter_C::showProductionSoftwareUpdateWaning 1"},
       "Cooling模块升级再次失败。\nThe Cooling Module has failed again."},
      {620,
       {"SCR_MessagePresenter_C::showProductionSoftwareUpdateWaning 1"},
       "数字称重传感器再次出现故障。\nThe Digital load cell has failed again."},
      {624,
       {"SCR_MessagePresenter_C::showProductionSoftwareUpdateWaning 1"},
       "水平模块再次失败。\nThe leveling module has failed again."},
      {633,
       {"SCR_MessagePresenter_C::showProductionSoftwareUpdateWaning 1"},
       "生产软件更新恢复失败。\nProduction software update recovery failed."},
      {637, {"SCR_MessagePresenter_C::showProductionSoftwareUpdateProcessing"}, nullptr},
      {629, {}, nullptr},
      {621, {}, nullptr},
      {626, {}, nullptr},
      // Not production mode's: the base's reactions stay off.
      {123, {}, nullptr},
      {613, {}, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.event);
    // Each event starts without a message; text left by the row before could otherwise pass for
    // the new one.
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    calls.Clear();
    Event(presenter, c.event);
    EXPECT_EQ(Effects(), c.effects);
    if (c.text != nullptr) EXPECT_EQ(MessageText(), QString::fromUtf8(c.text));
    EXPECT_EQ(manager->getCurrentScreenID(), 38);
  }
}

TEST_F(Production, ASubmoduleFailureClosesTheMessagesShownBeforeItsWarning) {
  auto* messages = HMI::SCR_MessagePresenter_C::Instance();
  messages->showProductionSoftwareUpdateProcessing();
  messages->showSluvorTestMessageScreen();
  Event(presenter, 619);
  // The warning has replaced the two earlier messages and is the highest one. A single hide must
  // therefore leave nothing visible; if the earlier ones had stayed below, one of them would show
  // again.
  EXPECT_EQ(messages->getMsgScreenSerialNumber(), 149);
  messages->hide();
  EXPECT_FALSE(messages->isVisible()) << "the messages below the warning were closed";
}

TEST_F(Production, AProcedureEmptiesTheBarAndShowsTheProductionDisplays) {
  // The step is chosen so that the text reveals the display. Step 7 is "Step 1/5" in standard
  // calibration but "Step 3/5" in internal sensitivity, so code 49 getting "Step 1/5" proves the
  // first.
  const struct {
    uint32_t method;
    int step;
    QString icon;
    const char* left;
  } cases[] = {
      {56, 4, kInternalIcon, "Step 1/5"},
      {30, 4, kSensitivityIcon, "Test weight"},
      {49, 7, kInternalIcon, "Step 1/5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.method);
    ASSERT_TRUE(Open());
    // The idle state in between makes the next report the start of a procedure, which is when the
    // cancel offer is armed.
    Idle(presenter);
    Operating(presenter, Procedure(4, c.step, c.method, 0));
    EXPECT_EQ(work->workTitleLeftButtonIcon(), c.icon);
    EXPECT_EQ(work->workTitleLeftValue(), QString::fromUtf8(c.left));
    // While the procedure runs the bar has no centre button and its side buttons take no touch, so
    // cancelling through the offer is the way left to the operator.
    EXPECT_EQ(work->weighingActionButtonCenterLevel(), K::Work_Action_Level_0);
    EXPECT_FALSE(work->weighingActionButtonLMouseAreaEnable());
    EXPECT_FALSE(work->weighingActionButtonRMouseAreaEnable());
    EXPECT_TRUE(CancelOfferArmed(presenter));
  }
  // Another procedure: the base's adjustment display.
  Operating(presenter, Procedure(4, 3, 41, 1));
  // A code without a production display writes the waiting text to the procedure layer, which the
  // shared displays leave alone.
  EXPECT_EQ(work->coachingLayer(kLayer4), QString::fromLatin1(kOngoing));
  // Operating state 5 is the initial zero. The offer left from the adjustment before it must be
  // stopped as well, not just not started.
  Operating(presenter, Procedure(5, 1, 0, 3));
  EXPECT_FALSE(CancelOfferArmed(presenter)) << "the initial zero offers no cancel";
}

// For review: production mode with its values, and during an internal sensitivity.
TEST_F(Production, ThePageShowsTheDeadLoadAndTheTemperature) {
  Idle(presenter);
  Weigh(presenter, 90.25, 22.46);
  Picture("production-38");
  Operating(presenter, Procedure(4, 7, 56, 0));
  Picture("production-38-internal-sensitivity");
}

// ---------------------------------------------------------------- service mode

class Service : public ModeScreen {
 protected:
  void SetUp() override {
    ModeScreen::SetUp();
    if (HasFatalFailure()) return;
    Use(BalanceBusiness::APP_TYPE_SERVICE, 2);
    ASSERT_TRUE(Open());
  }
  bool Open() {
    // The page and presenter class differ from production mode, the rule is the same: after a page
    // change the test has to call this again before using the pointer.
    presenter = ShowKept<HMI::SCR_ServiceWorkPresenter_C>(45);
    return presenter != nullptr;
  }
  HMI::SCR_ServiceWorkPresenter_C* presenter = nullptr;
};

TEST_F(Service, TheBarOffersLeavingServiceModeAndTheMenu) {
  EXPECT_EQ(work->workTitleLeftButtonIcon(), QStringLiteral("qrc:///icons/service_header"));
  EXPECT_EQ(work->workTitleLeftLabel(), QStringLiteral("Dead load"));
  EXPECT_EQ(work->workTitleRightLabel(), QStringLiteral("Temperature"));
  EXPECT_EQ(work->minAndE(), QString());
  EXPECT_EQ(work->weighingActionButtonCenterLevel(), K::Work_Action_Level_1);
  EXPECT_EQ(work->weighingActionButtonC1Text(), QStringLiteral("Exit service mode"));
  EXPECT_EQ(work->weighingActionButtonC1KeyId(), K::QML_KeyEvent_E_ServiceModeExit);
  EXPECT_EQ(work->weighingActionButtonLKeyId(), K::QML_KeyEvent_E_BalanceMenu);
  EXPECT_TRUE(work->weighingActionButtonLMouseAreaEnable());
  EXPECT_EQ(work->weighingActionButtonRState(), K::State_IN);
  EXPECT_EQ(work->statusInfoBarType(), K::StatusInfoBar_PiveDisconnected);
  // Icons 121 and 122 stand for the connected and the disconnected service tool and exclude each
  // other, so each change of the state has to add one and remove the other.
  EXPECT_TRUE(Icons().contains(122));
  EXPECT_FALSE(Icons().contains(121));
  Idle(presenter);
  // The same shift and rounding as in production mode: 5.0 plus 10 gives 15.00 g, and 21.04 is
  // rounded to 21.0 °C.
  Weigh(presenter, 5.0, 21.04);
  EXPECT_EQ(work->workTitleLeftValue(), QStringLiteral("15.00 g"));
  EXPECT_EQ(work->workTitleRightValue(), QStringLiteral("21.0 °C"));
}

TEST_F(Service, ThePiveEventsGrowAndShrinkTheBarAndSwapTheStatusIcons) {
  // Event 135 reports the tool as connected, 136 as disconnected. The second button is added
  // behind the exit button, which keeps its place and key in both states.
  Event(presenter, 135);
  EXPECT_EQ(work->weighingActionButtonCenterLevel(), K::Work_Action_Level_2);
  EXPECT_EQ(work->weighingActionButtonC1KeyId(), K::QML_KeyEvent_E_ServiceModeExit);
  EXPECT_EQ(work->weighingActionButtonC2KeyId(), K::QML_KeyEvent_E_DisConnectPive3);
  EXPECT_EQ(work->weighingActionButtonC2Text(), QStringLiteral("Disconnect PIVE"));
  EXPECT_TRUE(work->weighingActionButtonC2MouseAreaEnable());
  EXPECT_TRUE(Icons().contains(121));
  EXPECT_FALSE(Icons().contains(122));
  EXPECT_EQ(work->statusInfoBarType(), K::StatusInfoBar_PiveConnected);
  // Going back is checked as well, as an icon or a button left from the connected state would
  // offer to disconnect a tool that is gone.
  Event(presenter, 136);
  EXPECT_EQ(work->weighingActionButtonCenterLevel(), K::Work_Action_Level_1);
  EXPECT_TRUE(Icons().contains(122));
  EXPECT_FALSE(Icons().contains(121));
  EXPECT_EQ(work->statusInfoBarType(), K::StatusInfoBar_PiveDisconnected);
  // A tool already connected when the page is built.
  doubles.balance.script.pive3 = true;
  // No event is sent here. The page has to ask for the connection itself while it is built, or it
  // would show the tool as missing until the next event.
  ASSERT_TRUE(Open());
  EXPECT_EQ(work->weighingActionButtonCenterLevel(), K::Work_Action_Level_2);
  EXPECT_EQ(work->statusInfoBarType(), K::StatusInfoBar_PiveConnected);
}

TEST_F(Service, ItsKeysActAndTheOthersReachTheBase) {
  // In contrast to production mode, keys the screen does not handle go on to the base. The last
  // row shows this with the external quick adjustment; the menu key leaves for page 22.
  const struct {
    K::QML_KeyEvent_E key;
    Strings effects;
    int page;
  } cases[] = {
      {K::QML_KeyEvent_E_ServiceModeExit, {"exitServiceMode"}, 45},
      {K::QML_KeyEvent_E_DisConnectPive3, {"SCR_MessagePresenter_C::showConfirmDisconnectPiveMessageScreen"}, 45},
      {K::QML_KeyEvent_E_WorkTitleRightButton, {}, 45},
      {K::QML_KeyEvent_E_Cancel, {"ExecuteProcessing 2"}, 45},
      {K::QML_KeyEvent_E_BalanceMenu, {}, 22},
      // The base's: the external quick adjustment goes to the running application.
      {K::QML_KeyEvent_E_QuickAdjustmentExternal, {"ExecuteProcessing 12"}, 45},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.key));
    ASSERT_TRUE(Open());
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    calls.Clear();
    Key(presenter, c.key);
    EXPECT_EQ(Effects(), c.effects);
    EXPECT_EQ(manager->getCurrentScreenID(), c.page);
  }
  // The same Cancel key once more, now during an adjustment: it asks for confirmation instead of
  // sending the command at once.
  ASSERT_TRUE(Open());
  Operating(presenter, Procedure(4, 4, 56, 0));
  calls.Clear();
  Key(presenter, K::QML_KeyEvent_E_Cancel);
  EXPECT_EQ(Effects(), Strings{"SCR_MessagePresenter_C::showConfirmCancelAdjustmentMessageScreen 0"});
}

TEST_F(Service, InitialZeroingNeitherGreysTheBarNorArmsTheCancelOffer) {
  // An idle state first, so that the initial zero that follows is seen as a new procedure.
  Idle(presenter);
  // Out of the initial zero range, where the base's display itself leaves the bar open.
  Operating(presenter, Procedure(5, 1, 0, 0));
  EXPECT_TRUE(work->weighingActionButtonC1MouseAreaEnable());
  EXPECT_FALSE(CancelOfferArmed(presenter));
  // The base's text for a weight outside the range still appears. Service mode changes the bar and
  // the cancel offer for the initial zero, not the message.
  EXPECT_EQ(work->coachingLayer(kLayer4), QStringLiteral("Weight out of initial zero range"));
  Idle(presenter);
  // Operating state 2 is the contrast to the initial zero: here the button is blocked and the
  // offer armed. Both checks together show that state 5 is a real exception and not the general
  // rule.
  Operating(presenter, Procedure(2, 1, 0, 3));
  EXPECT_FALSE(work->weighingActionButtonC1MouseAreaEnable());
  EXPECT_TRUE(CancelOfferArmed(presenter));
  // The values hold and the menu waits while the procedure runs.
  Weigh(presenter, 70.0, 25.0);
  EXPECT_EQ(work->weighingActionButtonLState(), K::State_IN);
}

TEST_F(Service, IdleReportedAgainStillResetsTheProcedureTraces) {
  Idle(presenter);
  // Each value planted here is a trace that a procedure could leave: a coaching text, both range
  // states and an emptied button text. The second idle report is equal to the first, so a screen
  // that ignored unchanged states would keep them.
  work->setCoachingText(QStringLiteral("left over"), kLayer4);
  work->setOutOfZeroRangeStatus(HMI::OutOfRangeInfo_E_Above);
  work->setOutOfTareRangeStatus(HMI::OutOfRangeInfo_E_Below);
  work->set_weighingActionButtonC1Text(QString());
  // Connected after the first idle report, so the single expected signal is from the second one.
  // Its flag is false, which ends the weight request; the displays send true.
  QSignalSpy request(work, &HMI::SCR_WorkScreenDataHandler_C::weightRequestChanged);
  Idle(presenter);
  EXPECT_EQ(work->coachingLayer(kLayer4), QString());
  EXPECT_EQ(work->outOfZeroRangeStatus(), HMI::OutOfRangeInfo_E_Within);
  EXPECT_EQ(work->outOfTareRangeStatus(), HMI::OutOfRangeInfo_E_Within);
  ASSERT_EQ(request.size(), 1);
  EXPECT_FALSE(request.at(0).at(1).toBool());
  EXPECT_EQ(work->weighingActionButtonC1Text(), QStringLiteral("Exit service mode")) << "the screen is rebuilt";
}

TEST_F(Service, EachCommandCodeChoosesItsDisplayAndTheUserVariantAlwaysAsksForTheWeight) {
  // Maps command codes to displays, told apart by picture and text. Codes 2 and 30 are both
  // external sensitivity, but at step 11 with request 4 code 2 still asks for the weight while 30
  // shows the waiting text. Code 60 at step 9 asks for an empty pan, which is standard
  // calibration.
  const struct {
    uint32_t method;
    int step;
    uint32_t request;
    QString icon;
    const char* coaching;  // layer 1
  } cases[] = {
      {2, 11, 4, kSensitivityIcon, kPlace},
      {30, 11, 4, kSensitivityIcon, kOngoing},
      {30, 11, 0, kSensitivityIcon, kPlace},
      {34, 11, 0, kLinearizationIcon, "Place test weight - Left"},
      {35, 17, 0, kLinearizationIcon, "Remove test weight - Right bottom corner"},
      {44, 4, 0, kInternalIcon, kOngoing},
      {56, 4, 0, kInternalIcon, kOngoing},
      {58, 12, 0, kInternalIcon, kOngoing},
      {60, 9, 0, kInternalIcon, kEmptyPan},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.method);
    // Without a new page the title button would keep the picture of the case before, and a code
    // that set no picture could pass.
    ASSERT_TRUE(Open());
    Idle(presenter);
    Operating(presenter, Procedure(4, c.step, c.method, c.request));
    EXPECT_EQ(work->workTitleLeftButtonIcon(), c.icon);
    EXPECT_EQ(work->coachingLayer(kLayer1), QString::fromUtf8(c.coaching));
  }
  // Any other code: the base's display, the title button as it was.
  ASSERT_TRUE(Open());
  Idle(presenter);
  // Code 41 has no service display. The title button keeps the service picture, and the text comes
  // on the procedure layer from the base.
  Operating(presenter, Procedure(4, 3, 41, 1));
  EXPECT_EQ(work->workTitleLeftButtonIcon(), QStringLiteral("qrc:///icons/service_header"));
  EXPECT_EQ(work->coachingLayer(kLayer4), QString::fromLatin1(kOngoing));
}

TEST_F(Service, ARequestedServiceTestGoesToTheServiceApplicationUnderTheLevellingAid) {
  manager->showLevelingAidScreen();
  GuiTest::Flush();
  calls.Clear();
  // With the aid showing, the request is refused at application 28 with 26 and the page stays. The
  // same request after the aid is hidden opens the introduction, so the aid is what made the
  // difference.
  ServiceTest(presenter, "XU0015", 1);
  EXPECT_EQ(Effects(), Strings{"ExecuteProcessing 28 26"});
  HMI::SCR_LevelingAidPresenter_C::Instance()->hideScreen();
  ServiceTest(presenter, "XU0015", 1);
  EXPECT_EQ(manager->getCurrentScreenID(), 50);
}

TEST_F(Service, TheSluvorTestFreezesTheValueAndSaysSo) {
  // The record is cleared once before both events, so the single message expected below is counted
  // over the start and the end of the test together.
  calls.Clear();
  Event(presenter, 143);
  EXPECT_EQ(work->getValuePanelWeightStatus(), 3);
  EXPECT_EQ(work->coachingLayer(kLayer1), QStringLiteral("Sluvor test ongoing, please wait..."));
  Event(presenter, 144);
  // The status of the value panel goes from 3 during the test to 4 after it, and the coaching text
  // is emptied again. No message may be left over the page by then.
  EXPECT_EQ(work->getValuePanelWeightStatus(), 4);
  EXPECT_EQ(work->coachingLayer(kLayer1), QString());
  EXPECT_EQ(Effects(), Strings{"SCR_MessagePresenter_C::showSluvorTestMessageScreen"});
  EXPECT_FALSE(HMI::SCR_MessagePresenter_C::Instance()->isVisible());
}

// The touch test's introduction, opened from service mode as a host command asks.
TEST_F(Service, TheTouchTestsIntroductionStartsOrCancelsTheTestOfTheRunningApplication) {
  auto* regular = HMI::SCR_RegularScreenDataHandler_C::Instance();
  // Confirm starts the test, Cancel gives it up, and each tells the running application before the
  // page changes. Home must do neither, or the application would go on waiting for a test that no
  // page shows.
  const struct {
    K::QML_KeyEvent_E key;
    Strings effects;
    int page;
  } cases[] = {
      {K::QML_KeyEvent_E_Regular_Confirm, {"ExecuteProcessing 28 13"}, 51},
      {K::QML_KeyEvent_E_Regular_Cancel, {"ExecuteProcessing 28 1"}, 45},
      {K::QML_KeyEvent_E_Home, {}, 50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.key));
    ASSERT_TRUE(Open());
    ServiceTest(presenter, "XU0015", 1);
    ASSERT_EQ(manager->getCurrentScreenID(), 50);
    // The cast checks the page's class as well as its number: a page table that made another
    // presenter for page 50 gives null here.
    auto* start = dynamic_cast<HMI::SCR_ServiceTestTouchStartPresenter_C*>(manager->getCurrentScreenPresenter());
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->ContentTitleMainText(), QStringLiteral("Touch test introduction"));
    EXPECT_EQ(regular->titleBarTopIcon(), QStringLiteral("qrc:///icons/display_test_touch_header_dark"));
    EXPECT_EQ(regular->GetActionBarTopTypeChanged(), K::QML_ActionBarTop_E_BlueXButton);
    EXPECT_EQ(regular->GetActionBarBottomTypeChanged(), K::QML_ActionBarBottom_E_GreenStart);
    // The start button is usable at once, unlike on the result pages, where it waits for a choice.
    EXPECT_TRUE(regular->saveButtonActive());
    calls.Clear();
    start->handleQMLKeyPress(c.key);
    GuiTest::Flush();
    EXPECT_EQ(Effects(), c.effects);
    EXPECT_EQ(manager->getCurrentScreenID(), c.page);
  }
  ASSERT_TRUE(Open());
  ServiceTest(presenter, "XU0015", 1);
  Picture("service-test-touch-start-50");
}

// The test page ends the sequence at the running application and opens the outcome's page.
TEST_F(Service, TheTouchTestPageEndsTheSequenceWithItsOutcome) {
  // Both outcomes end the sequence with the same command, 28 7; the outcome itself is told only by
  // the page that opens. Sending it is what lets the application leave the running state.
  const struct {
    K::QML_KeyEvent_E key;
    Strings effects;
    int page;
  } cases[] = {
      {K::QML_KeyEvent_E_Confirm, {"ExecuteProcessing 28 7"}, 52},
      {K::QML_KeyEvent_E_Fail, {"ExecuteProcessing 28 7"}, 53},
      {K::QML_KeyEvent_E_Home, {}, 51},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.key));
    ASSERT_TRUE(Open());
    ServiceTest(presenter, "XU0015", 1);
    // The test page is reached through the introduction, as in use, because that is where the
    // sequence is started at the application.
    manager->getCurrentScreenPresenter()->handleQMLKeyPress(K::QML_KeyEvent_E_Regular_Confirm);  // Start
    GuiTest::Flush();
    auto* test = dynamic_cast<HMI::SCR_ServiceTestTouchProcessPresenter_C*>(manager->getCurrentScreenPresenter());
    ASSERT_NE(test, nullptr);
    EXPECT_EQ(HMI::SCR_RegularScreenDataHandler_C::Instance()->titleBarTopIcon(), QString());
    calls.Clear();
    test->handleQMLKeyPress(c.key);
    GuiTest::Flush();
    EXPECT_EQ(Effects(), c.effects);
    EXPECT_EQ(manager->getCurrentScreenID(), c.page);
  }
}

// The touch test's outcome as the operator reports it, on both result pages and from
// service and production mode.
TEST_F(Service, TheTouchTestsResultNeedsAChoiceAndReportsItToTheRunningApplication) {
  auto* regular = HMI::SCR_RegularScreenDataHandler_C::Instance();
  // Choice 0 is passed, 1 failed and 2 retry. A passed touch test reports nothing yet and goes on
  // to the introduction on page 46. Page 53 offers no pass, so choice 0 there must count as no
  // choice at all.
  const struct {
    const char* name;
    int page;
    BalanceBusiness::APP_ApplicationType_E application;
    int choice;  // -1 none
    Strings effects;
    int next;
  } cases[] = {
      {"passed: the display test follows", 52, BalanceBusiness::APP_TYPE_SERVICE, 0, {}, 46},
      {"failed", 52, BalanceBusiness::APP_TYPE_SERVICE, 1, {"ExecuteProcessing 28 5"}, 45},
      {"retry", 52, BalanceBusiness::APP_TYPE_SERVICE, 2, {"ExecuteProcessing 28 25"}, 45},
      {"nothing chosen", 52, BalanceBusiness::APP_TYPE_SERVICE, -1, {}, 52},
      {"outside: no pass to report", 53, BalanceBusiness::APP_TYPE_SERVICE, 0, {}, 53},
      {"outside, failed", 53, BalanceBusiness::APP_TYPE_SERVICE, 1, {"ExecuteProcessing 28 5"}, 45},
      {"outside, retry in production", 53, BalanceBusiness::APP_TYPE_PRODUCTION, 2, {"ExecuteProcessing 27 25"}, 38},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The first number of the command and the page returned to both follow the running
    // application: 28 and page 45 for service, 27 and 38 for production.
    HMI::GUI_ModelManager_C::Instance()->GetAppSwitchModel()->On_ApplicationSwitched(c.application);
    DropPosted();
    manager->showScreen(c.page, false);
    GuiTest::Flush();
    auto* result = dynamic_cast<HMI::SCR_ServiceTestTouchResultPresenter_C*>(manager->getCurrentScreenPresenter());
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->ContentTitleMainText(), c.page == 52 ? QStringLiteral("Touch test - Result options")
                                                           : QStringLiteral("Touch outside expected area"));
    EXPECT_EQ(regular->GetActionBarBottomTypeChanged(),
              c.page == 52 ? K::QML_ActionBarBottom_E_GreenNext : K::QML_ActionBarBottom_E_BlueConfirm);
    EXPECT_FALSE(regular->saveButtonActive()) << "closed until a choice";
    if (c.choice >= 0) result->contentItemClicked(0, c.choice);
    // The button opens only for a choice the page offers. On page 53 clicking 0 leaves it closed,
    // and the key sent below must then have no effect either.
    EXPECT_EQ(regular->saveButtonActive(), c.choice >= 0 && !(c.page == 53 && c.choice == 0));
    calls.Clear();
    // The key each page's bottom button sends.
    result->handleQMLKeyPress(c.page == 52 ? K::QML_KeyEvent_E_Green_Next : K::QML_KeyEvent_E_Regular_Confirm);
    GuiTest::Flush();
    EXPECT_EQ(Effects(), c.effects);
    EXPECT_EQ(manager->getCurrentScreenID(), c.next);
    // Leaves the result page between the cases, so the next one is opened anew even when it has
    // the same number, and no earlier choice is carried over.
    manager->showScreen(20, false);
    GuiTest::Flush();
  }
  // The last row switched to production mode; the lines below and the clean-up expect service mode
  // again.
  HMI::GUI_ModelManager_C::Instance()->GetAppSwitchModel()->On_ApplicationSwitched(BalanceBusiness::APP_TYPE_SERVICE);
  DropPosted();
  // Home stays on the page.
  manager->showScreen(53, false);
  GuiTest::Flush();
  manager->getCurrentScreenPresenter()->handleQMLKeyPress(K::QML_KeyEvent_E_Home);
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 53);
  Picture("service-test-touch-failed-53");
}

// The other self-tests' introduction, by the requested test's code.
TEST_F(Service, TheSelfTestIntroductionNamesItsTestAndStartsItOnItsPage) {
  auto* regular = HMI::SCR_RegularScreenDataHandler_C::Instance();
  // The backlight and both light tests share a picture, so the title is what tells them apart. The
  // display test is the only one that runs on page 49 instead of 47.
  const struct {
    const char* code;
    const char* title;
    const char* icon;
    int testPage;
  } cases[] = {
      {"XU0014", "Status light test introduction", "brightness_medium_header_dark", 47},
      {"XU0016", "Backlight test introduction", "brightness_medium_header_dark", 47},
      {"XU0017", "Sound test introduction", "sound_medium_header_dark", 47},
      {"XU0020", "Weighing chamber light test introduction", "brightness_medium_header_dark", 47},
      // The display test after a passed touch test: the name the host command stores.
      {"XU0015", "Display test introduction", "display_test_color_header_dark", 49},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    // Each code is tried with start and with cancel: start sends 28 13 and opens the test page,
    // cancel sends 28 1 and returns to page 45.
    for (const bool start : {true, false}) {
      ASSERT_TRUE(Open());
      ServiceTest(presenter, c.code, 1);
      // A request with this code opens the touch test's page 50, since both tests share the stored
      // name. Page 46 is therefore opened directly, with the name still in the model.
      if (std::string(c.code) == "XU0015") manager->showScreen(46, false);  // from the touch test's pass
      GuiTest::Flush();
      auto* intro = dynamic_cast<HMI::SCR_ServiceTestStartPresenter_C*>(manager->getCurrentScreenPresenter());
      ASSERT_NE(intro, nullptr);
      EXPECT_EQ(intro->ContentTitleMainText(), QString::fromUtf8(c.title));
      EXPECT_EQ(regular->titleBarTopIcon(), QStringLiteral("qrc:///icons/") + QString::fromUtf8(c.icon));
      EXPECT_EQ(regular->GetActionBarBottomTypeChanged(), K::QML_ActionBarBottom_E_GreenStart);
      calls.Clear();
      intro->handleQMLKeyPress(start ? K::QML_KeyEvent_E_Regular_Confirm : K::QML_KeyEvent_E_Regular_Cancel);
      GuiTest::Flush();
      EXPECT_EQ(Effects(), Strings{start ? "ExecuteProcessing 28 13" : "ExecuteProcessing 28 1"});
      EXPECT_EQ(manager->getCurrentScreenID(), start ? c.testPage : 45);
    }
  }
  ASSERT_TRUE(Open());
  ServiceTest(presenter, "XU0017", 1);
  manager->getCurrentScreenPresenter()->handleQMLKeyPress(K::QML_KeyEvent_E_Home);
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 46);
  Picture("service-test-start-46-sound");
}

// A self-test's outcome as the operator reports it, by code and running application.
TEST_F(Service, TheSelfTestResultReportsTheChoiceOrStartsTheDisplayTestAgain) {
  auto* regular = HMI::SCR_RegularScreenDataHandler_C::Instance();
  // The column "back" is true for the sound and the status-light test only; there the page offers
  // the test again by its back button. Retry sends 28 25 for the backlight, but for the display
  // test it opens page 46 without a command.
  const struct {
    const char* code;
    BalanceBusiness::APP_ApplicationType_E application;
    int choice;  // -1 none
    const char* title;
    bool back;
    Strings effects;
    int next;
  } cases[] = {
      {"XU0017",
       BalanceBusiness::APP_TYPE_SERVICE,
       0,
       "Sound test - Result options",
       true,
       {"ExecuteProcessing 28 14"},
       45},
      {"XU0014",
       BalanceBusiness::APP_TYPE_SERVICE,
       1,
       "Status light test - Result options",
       true,
       {"ExecuteProcessing 28 5"},
       45},
      {"XU0016",
       BalanceBusiness::APP_TYPE_SERVICE,
       2,
       "Backlight test - Result options",
       false,
       {"ExecuteProcessing 28 25"},
       45},
      {"XU0015", BalanceBusiness::APP_TYPE_SERVICE, 2, "Display test - Result options", false, {}, 46},
      {"XU0020", BalanceBusiness::APP_TYPE_SERVICE, -1, "Weighing chamber light test - Result options", false, {}, 48},
      {"XU0016",
       BalanceBusiness::APP_TYPE_PRODUCTION,
       0,
       "Backlight test - Result options",
       false,
       {"ExecuteProcessing 27 14"},
       38},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    HMI::GUI_ModelManager_C::Instance()->GetAppSwitchModel()->On_ApplicationSwitched(c.application);
    DropPosted();
    // State 3 puts the code into the model without opening an introduction, so the result page
    // finds the name it needs for its title.
    ServiceTest(presenter, c.code, 3);  // running: the work page stays
    manager->showScreen(48, false);
    GuiTest::Flush();
    auto* result = dynamic_cast<HMI::SCR_ServiceTestResultPresenter_C*>(manager->getCurrentScreenPresenter());
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->ContentTitleMainText(), QString::fromUtf8(c.title));
    EXPECT_EQ(regular->GetActionBarTopTypeChanged(),
              c.back ? K::QML_ActionBarTop_E_BackButton : K::QML_ActionBarTop_E_NoneIconTop);
    EXPECT_FALSE(regular->saveButtonActive()) << "closed until a choice";
    if (c.choice >= 0) result->contentItemClicked(0, c.choice);
    // Any of the three choices opens the button here, unlike on the touch test's page 53. With no
    // choice the finish key must leave the page on 48 and send nothing.
    EXPECT_EQ(regular->saveButtonActive(), c.choice >= 0);
    calls.Clear();
    result->handleQMLKeyPress(K::QML_KeyEvent_E_GreenFinish);
    GuiTest::Flush();
    EXPECT_EQ(Effects(), c.effects);
    EXPECT_EQ(manager->getCurrentScreenID(), c.next);
    // The work page's presenter was replaced by the result page's, so it is fetched again before
    // the next row hands it an event.
    ASSERT_TRUE(Open());
  }
  HMI::GUI_ModelManager_C::Instance()->GetAppSwitchModel()->On_ApplicationSwitched(BalanceBusiness::APP_TYPE_SERVICE);
  DropPosted();
  // Back runs the test again.
  ServiceTest(presenter, "XU0017", 3);
  manager->showScreen(48, false);
  GuiTest::Flush();
  Picture("service-test-result-48-sound");
  // Back leads straight to the test page 47 and not to the introduction.
  manager->getCurrentScreenPresenter()->handleQMLKeyPress(K::QML_KeyEvent_E_Regular_Back);
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 47);
}

// ---------------------------------------------------------------- the self-test while it runs

// The buzzer's driver, its beeps recorded.
class RecordingBuzzer final : public BalanceBusiness::SYS_PeripheralDrivers_I {
 public:
  // Each driver call but the key beep just answers that it worked, so the code under test runs on
  // without hardware.
  bool BacklightSetBrightness(unsigned) override { return true; }
  bool BuzzerInit(unsigned) override { return true; }
  bool BeepOnKey() override {
    // The beep goes into the same record as the setting calls. This makes the order visible: each
    // volume has to be set before its beep is heard.
    BalanceBusiness::SYS_CallRecorder::Record("BeepOnKey");
    return true;
  }
  bool BeepOnStability() override { return true; }
  bool BeepOnFeedback() override { return true; }
  bool LedOpen() override { return true; }
  bool LedSetEnabled(bool) override { return true; }
  bool LedSetGreenEnabled(bool) override { return true; }
  bool LedSetBrightness(unsigned) override { return true; }
  bool LedSetColor(unsigned, bool) override { return true; }
  bool CoolingOpen() override { return true; }
  bool CoolingSetPeltierKind(unsigned) override { return true; }
  bool CoolingStart(unsigned, unsigned) override { return true; }
};

using Process = HMI::SCR_ServiceTestProcessPresenter_C;

// Service mode with a self-test requested and its values held by the setting access:
// brightness 6, chamber light 30 %, volume 2, status light on.
class SelfTest : public Service {
 protected:
  void SetUp() override {
    Service::SetUp();
    if (HasFatalFailure()) return;
    // Fresh values from here on, after the page has been opened, so each test begins with the same
    // four settings whatever the opening wrote.
    doubles.settings.peripherals = GuiTest::ScriptedSettingAccess::Peripherals{};
    doubles.balance.script.recordNotifications = true;
    BalanceBusiness::SYS_PeripheralMngr_C::SetDrivers(&buzzer);
  }
  void TearDown() override {
    // The peripheral manager keeps a plain pointer to the fixture's buzzer. It must be taken back
    // before the fixture is destroyed, and before the base's clean-up runs code that might beep.
    BalanceBusiness::SYS_PeripheralMngr_C::SetDrivers(nullptr);
    Service::TearDown();
  }
  // Page 47 (49 for the display test) after Start on the introduction; its step timer
  // checked and then driven by the test alone.
  Process* Run(const char* code, int interval = 1000) {
    ServiceTest(presenter, code, 1);
    // The stored name of the display test is the touch test's, so its request opens page 50; the
    // introduction is brought up by hand.
    if (std::string(code) == "XU0015") {
      manager->showScreen(46, false);  // from the touch test's pass
      GuiTest::Flush();
    }
    if (manager->getCurrentScreenID() != 46) {
      // ASSERT macros need a function without a return value, so the failure is added by hand and
      // null returned. Callers have to check the result before they use it.
      ADD_FAILURE() << "no introduction";
      return nullptr;
    }
    calls.Clear();
    // The test page is fetched straight after the key, before events are processed, so the timer
    // can be checked while none of its own ticks has been handled.
    manager->getCurrentScreenPresenter()->handleQMLKeyPress(K::QML_KeyEvent_E_Regular_Confirm);
    auto* test = dynamic_cast<Process*>(manager->getCurrentScreenPresenter());
    if (test == nullptr || test->stepTimer() == nullptr) {
      ADD_FAILURE() << "no test page";
      return nullptr;
    }
    QTimer* timer = test->stepTimer();
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), interval);
    // A coarse timer may be a few percent off, which is enough for steps of one or two seconds.
    EXPECT_EQ(timer->timerType(), Qt::CoarseTimer);
    // From here only the test's ticks count.
    timer->setInterval(24 * 3600 * 1000);
    // Events are processed only after the interval was stretched to a day, so a slow run cannot
    // sneak in a real tick.
    GuiTest::Flush();
    return test;
  }
  static void Tick(Process* test) {
    QTimer* timer = test->stepTimer();
    // QTimer ignores timer events with an id that is not its own, and changing the interval of an
    // active timer can give it a new one. The id is therefore read for each tick and not kept.
    QTimerEvent tick(timer->timerId());
    QCoreApplication::sendEvent(timer, &tick);
    GuiTest::Flush();
  }
  Strings TestEffects() {
    // A wider filter than Effects: reading and writing the settings is what a self-test does, so
    // these calls count here. The filter keeps their order, and the tests compare it.
    return calls.StartingWithAny(
        {"ExecuteProcessing", "restartServiceTestIdleTimer", "GetScreenBrightness", "SetScreenBrightness",
         "GetWeighingChamberLightBrightness", "SetWeighingChamberLightBrightness", "GetBeepsVolume", "SetBeepsVolume",
         "GetGlimbarOnOff", "SetGlimbarOnOff", "SetGlimbarGreenOnOff", "ShowSolidGlimbar", "BeepOnKey"});
  }
  Strings Take() {
    // Reads and clears in one go, so each call returns just what happened since the one before.
    Strings effects = TestEffects();
    calls.Clear();
    return effects;
  }
  // The right icons of the list's rows, in order.
  static QStringList RightIcons(Process* test) {
    QStringList icons;
    QObject* list = test->tabContainer(K::QML_KeyEvent_E_Regular_Tab1);
    // The list is asked row by row until it returns no item, so the number of rows need not be
    // known. A test without a list gives an empty result.
    for (int i = 0; list != nullptr; ++i) {
      QVariant row;
      // Functions written in QML take and return QVariant when they are called from C++, so both
      // the index and the row are passed that way.
      QMetaObject::invokeMethod(list, "rowAt", Q_RETURN_ARG(QVariant, row), Q_ARG(QVariant, i));
      auto* item = row.value<QObject*>();
      if (item == nullptr) break;
      icons << item->property("rightIconSource").toString().remove(QStringLiteral("qrc:///icons/"));
    }
    return icons;
  }
  static QString PureText() { return HMI::SCR_RegularScreenDataHandler_C::Instance()->pureText(); }
  // Searches the whole QML tree by object name and gives null if nothing matches, so the names
  // used here must stay the same in the QML files.
  QQuickItem* Part(const char* name) {
    return engine.rootObjects().first()->findChild<QQuickItem*>(QString::fromLatin1(name));
  }
  const GuiTest::ScriptedSettingAccess::Peripherals& Values() { return *doubles.settings.peripherals; }

  RecordingBuzzer buzzer;
};

// Each test's steps on its timer, tick by tick, until it finishes on the result page.
TEST_F(SelfTest, EachTestStepsOnItsTimerAndFinishesOnTheResultPage) {
  struct Step {
    // The effects of one tick, then the page after it. In "ticked" each character is a row: "1100"
    // means four rows with the first two ticked, and an empty text means the test shows no list.
    Strings effects;
    const char* text;    // the page's level text
    const char* ticked;  // the rows' right icons, "1" ticked, "0" not
  };
  // The status-light test has steps of 2000 ms, the others 1000 ms. The idle timer is restarted on
  // the first tick only. The last step of each row puts the old value back before it reports 28 7,
  // for instance brightness 6 after the levels 0, 4 and 9, which the page shows as 10, 50 and 100
  // %.
  const struct {
    const char* code;
    int interval;
    const char* title;
    Strings setUp;
    const char* text;
    std::vector<Step> steps;  // the last one finishes
  } cases[] = {
      {"XU0014",
       2000,
       "Status light test",
       {"ExecuteProcessing 28 13", "GetGlimbarOnOff"},
       "",
       {{{"restartServiceTestIdleTimer", "SetGlimbarOnOff 1", "ShowSolidGlimbar 1"}, "", "1000"},
        {{"SetGlimbarOnOff 1", "SetGlimbarGreenOnOff 1", "ShowSolidGlimbar 2"}, "", "1100"},
        {{"SetGlimbarOnOff 1", "ShowSolidGlimbar 0"}, "", "1110"},
        // The fourth tick switches the light off; only the fifth finishes.
        {{"SetGlimbarOnOff 0"}, "", "1111"},
        {{"ShowSolidGlimbar 0", "SetGlimbarOnOff 1", "ExecuteProcessing 28 7"}, "", ""}}},
      {"XU0016",
       1000,
       "Backlight test",
       {"ExecuteProcessing 28 13", "GetScreenBrightness", "SetScreenBrightness 0"},
       "10 %",
       {{{"restartServiceTestIdleTimer", "SetScreenBrightness 4"}, "50 %", ""},
        {{"SetScreenBrightness 9"}, "100 %", ""},
        {{"SetScreenBrightness 6", "ExecuteProcessing 28 7"}, "", ""}}},
      {"XU0017",
       1000,
       "Sound test",
       {"ExecuteProcessing 28 13", "GetBeepsVolume"},
       "",
       {{{"restartServiceTestIdleTimer", "SetBeepsVolume 1", "BeepOnKey"}, "", "100"},
        {{"SetBeepsVolume 2", "BeepOnKey"}, "", "110"},
        {{"SetBeepsVolume 3", "BeepOnKey"}, "", "111"},
        {{"SetBeepsVolume 2", "ExecuteProcessing 28 7"}, "", ""}}},
      {"XU0020",
       1000,
       "Weighing chamber light test",
       {"ExecuteProcessing 28 13", "GetWeighingChamberLightBrightness", "SetWeighingChamberLightBrightness 0"},
       "0 %",
       {{{"restartServiceTestIdleTimer", "SetWeighingChamberLightBrightness 10"}, "10 %", ""},
        {{"SetWeighingChamberLightBrightness 50"}, "50 %", ""},
        {{"SetWeighingChamberLightBrightness 100"}, "100 %", ""},
        {{"SetWeighingChamberLightBrightness 30", "ExecuteProcessing 28 7"}, "", ""}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    ASSERT_TRUE(Open());
    QPointer<Process> test = Run(c.code, c.interval);
    ASSERT_FALSE(test.isNull());
    EXPECT_EQ(test->ContentTitleMainText(), QString::fromUtf8(c.title));
    // What happens before the first tick: the start is sent, the old value is read, and the tests
    // with levels set their lowest one. Reading must come before setting, or the test would later
    // restore its own level.
    EXPECT_EQ(Take(), c.setUp);
    EXPECT_EQ(PureText(), QString::fromUtf8(c.text));
    auto* regular = HMI::SCR_RegularScreenDataHandler_C::Instance();
    EXPECT_EQ(regular->GetActionBarTopTypeChanged(), K::QML_ActionBarTop_E_NoneIconTop);
    EXPECT_EQ(regular->GetActionBarBottomTypeChanged(), K::QML_ActionBarBottom_E_NoneBottom);
    for (size_t i = 0; i < c.steps.size(); ++i) {
      SCOPED_TRACE(i);
      const Step& step = c.steps[i];
      const bool last = i + 1 == c.steps.size();
      // Taken before the second tick, so the picture shows the page after its first step.
      if (i == 1) Picture(("service-test-process-47-" + std::string(c.code)).c_str());
      Tick(test);
      EXPECT_EQ(Take(), step.effects);
      // The last tick leaves the page, so its text and list are no longer there to compare.
      if (last) break;
      EXPECT_EQ(manager->getCurrentScreenID(), 47);
      EXPECT_EQ(PureText(), QString::fromUtf8(step.text));
      QStringList expected;
      // Turns the string into the expected icons: "110" becomes two accept pictures and one empty
      // source. Comparing the whole list also checks the number of rows.
      for (const char* t = step.ticked; *t != '\0'; ++t)
        expected << (*t == '1' ? QStringLiteral("accept_header") : QString());
      EXPECT_EQ(RightIcons(test), expected);
    }
    EXPECT_EQ(manager->getCurrentScreenID(), 48);
    GuiTest::Flush();
    // The guarded pointer becomes null when the presenter is destroyed. The check after it shows
    // that the destruction did not write the value back a second time.
    EXPECT_TRUE(test.isNull()) << "the test page's presenter is gone";
    EXPECT_EQ(Take(), Strings{}) << "written back once";
  }
}

// Every way out of the test page leaves the value as it was read before the test, written
// back once; a Retry (Back on the result page) reads it again as it was.
TEST_F(SelfTest, EveryWayOutLeavesTheValueReadBeforeTheTest) {
  // The six ways to leave: the confirm key, the timer's last step, the cancel key, a stop reported
  // by the model, another page shown over it, and a second run from the result page.
  enum Way { Confirm8, TimerFinish, Cancel, StoppedOutside, PageGone, Retry };
  const struct {
    const char* code;
    Way way;
    int page;
    // The expected text holds the value from before the test, so a write of any other level does
    // not count.
    const char* restore;  // the write-back
    int writes;           // of that value after the way out
  } cases[] = {
      {"XU0016", Confirm8, 48, "SetScreenBrightness 6", 1},
      {"XU0016", TimerFinish, 48, "SetScreenBrightness 6", 1},
      {"XU0016", Cancel, 45, "SetScreenBrightness 6", 1},
      {"XU0016", StoppedOutside, 45, "SetScreenBrightness 6", 1},
      {"XU0016", PageGone, 20, "SetScreenBrightness 6", 1},
      {"XU0016", Retry, 48, "SetScreenBrightness 6", 2},
      {"XU0017", Confirm8, 48, "SetBeepsVolume 2", 1},
      {"XU0017", Cancel, 45, "SetBeepsVolume 2", 1},
      {"XU0017", Retry, 48, "SetBeepsVolume 2", 2},
      {"XU0020", Confirm8, 48, "SetWeighingChamberLightBrightness 30", 1},
      {"XU0020", StoppedOutside, 45, "SetWeighingChamberLightBrightness 30", 1},
      {"XU0014", Confirm8, 48, "SetGlimbarOnOff 1", 1},
      {"XU0014", Cancel, 45, "SetGlimbarOnOff 1", 1},
      {"XU0014", PageGone, 20, "SetGlimbarOnOff 1", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << " way " << c.way);
    doubles.settings.peripherals = GuiTest::ScriptedSettingAccess::Peripherals{};
    // Removes the code of the case before, so that the next request is a new one even when the
    // code is the same.
    HMI::GUI_ModelManager_C::Instance()->GetAppStateModel()->On_ServiceTestStateChanged({});
    ASSERT_TRUE(Open());
    QPointer<Process> test = Run(c.code, std::string(c.code) == "XU0014" ? 2000 : 1000);
    ASSERT_FALSE(test.isNull());
    Tick(test);
    // Two ticks bring the backlight from 0 over 4 to 9, so a write-back is really needed. One more
    // tick would finish the test, which is what the timer case does.
    Tick(test);  // the value changed twice
    // The steps can write the same text as the write-back: the status-light test sends
    // SetGlimbarOnOff 1 on its first ticks. Clearing here leaves only the calls of the way out to
    // be counted.
    calls.Clear();
    switch (c.way) {
      case Confirm8:
        test->handleQMLKeyPress(K::QML_KeyEvent_E_Confirm);
        break;
      case TimerFinish:
        Tick(test);
        break;
      case Cancel:
        test->handleQMLKeyPress(K::QML_KeyEvent_E_Regular_Cancel);
        break;
      case StoppedOutside: {
        BalanceBusiness::ServiceTest_ST stopped{};
        std::snprintf(stopped.command, sizeof stopped.command, "%s", c.code);
        // State 7 says that the test was stopped elsewhere. The presenter hears of it through the
        // model and an event, without a key on its page.
        stopped.state = 7;
        HMI::GUI_ModelManager_C::Instance()->GetAppStateModel()->On_ServiceTestStateChanged(stopped);
        DropPosted();
        test->handleCustomEvent(HMI::UpdateMessage_E_ServiceTest);
        break;
      }
      case PageGone:
        manager->showScreen(20, false);
        break;
      case Retry:
        // The first confirm restores the value and the second run has to read that value, not a
        // level of the first run. This is why two equal writes are expected for Retry.
        test->handleQMLKeyPress(K::QML_KeyEvent_E_Confirm);
        GuiTest::Flush();
        ASSERT_EQ(manager->getCurrentScreenID(), 48);
        manager->getCurrentScreenPresenter()->handleQMLKeyPress(K::QML_KeyEvent_E_Regular_Back);
        GuiTest::Flush();
        ASSERT_EQ(manager->getCurrentScreenID(), 47);
        test = dynamic_cast<Process*>(manager->getCurrentScreenPresenter());
        ASSERT_FALSE(test.isNull());
        // The second run has a new presenter with a timer of its own, which would tick by itself
        // if it were not stretched as well.
        test->stepTimer()->setInterval(24 * 3600 * 1000);
        Tick(test);  // changes it again
        test->handleQMLKeyPress(K::QML_KeyEvent_E_Confirm);
        break;
    }
    GuiTest::Flush();
    EXPECT_EQ(manager->getCurrentScreenID(), c.page);
    EXPECT_TRUE(test.isNull());
    Strings effects = TestEffects();
    // The work page sets the status light itself once it shows.
    if (c.way == Cancel)
      effects.resize(std::find(effects.begin(), effects.end(), "ExecuteProcessing 28 1") - effects.begin());
    // Exactly the expected number: none would leave the test's level in place, and one too many
    // could overwrite a change made after the test.
    EXPECT_EQ(std::count(effects.begin(), effects.end(), std::string(c.restore)), c.writes)
        << testing::PrintToString(effects);
    // The values held by the double are checked besides the calls, and all four of them, so a test
    // that changed a setting of another test would be found.
    EXPECT_EQ(Values().brightness, 6u);
    EXPECT_EQ(Values().volume, 2u);
    EXPECT_EQ(Values().chamberLight, 30u);
    EXPECT_TRUE(Values().lightOn);
  }
}

// A value that cannot be read is not written back with a guess.
TEST_F(SelfTest, AValueThatCouldNotBeReadIsNotWrittenBack) {
  // The setting access now fails to give values. The page must still open and the test still step,
  // as Run and the tick below show.
  doubles.settings.peripherals->readable = false;
  QPointer<Process> test = Run("XU0016");
  ASSERT_FALSE(test.isNull());
  Tick(test);
  // The tick's own brightness call is allowed and is removed from the record. After the cancel no
  // such call may follow, whatever its number, so the search below compares only the beginning of
  // the text.
  calls.Clear();
  test->handleQMLKeyPress(K::QML_KeyEvent_E_Regular_Cancel);
  GuiTest::Flush();
  const Strings effects = TestEffects();
  EXPECT_EQ(std::count_if(effects.begin(), effects.end(),
                          [](const std::string& call) { return call.rfind("SetScreenBrightness", 0) == 0; }),
            0)
      << testing::PrintToString(effects);
  EXPECT_EQ(manager->getCurrentScreenID(), 45);
}

// A test stopped from outside (state 7) leaves for the mode's work page; another start
// request while it runs is refused at the running application and the test goes on.
TEST_F(SelfTest, ATestStoppedFromOutsideLeavesForItsModesPageAndAnotherStartIsRefused) {
  // With state 7 the page to return to follows from mode and tool: 45, 38 or 54. User mode without
  // the tool has no such page, so the test is stopped and the page stays on 47. States 1 and 3
  // arriving during a run are refused with 26 at the application in the first number.
  const struct {
    const char* name;
    BalanceBusiness::APP_ApplicationType_E application;
    uint32_t mode;
    bool tool;
    uint32_t state;
    Strings effects;
    int page;
  } cases[] = {
      {"service mode", BalanceBusiness::APP_TYPE_SERVICE, 2, false, 7, {"ShowSolidGlimbar 0", "SetBeepsVolume 2"}, 45},
      {"production mode",
       BalanceBusiness::APP_TYPE_PRODUCTION,
       1,
       false,
       7,
       {"ShowSolidGlimbar 0", "SetBeepsVolume 2"},
       38},
      {"the service tool in user mode",
       BalanceBusiness::APP_TYPE_SERVICE_TOOL_USER_MODE,
       0,
       true,
       7,
       {"ShowSolidGlimbar 0", "SetBeepsVolume 2"},
       54},
      {"user mode without the tool",
       BalanceBusiness::APP_TYPE_SERVICE_TOOL_USER_MODE,
       0,
       false,
       7,
       {"ShowSolidGlimbar 0", "SetBeepsVolume 2"},
       47},
      // Refused at the application that runs the test, not always at service mode's.
      {"a second start in production mode",
       BalanceBusiness::APP_TYPE_PRODUCTION,
       1,
       false,
       1,
       {"ExecuteProcessing 27 26"},
       47},
      {"a second start in service mode",
       BalanceBusiness::APP_TYPE_SERVICE,
       2,
       false,
       3,
       {"ExecuteProcessing 28 26"},
       47},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    doubles.settings.peripherals = GuiTest::ScriptedSettingAccess::Peripherals{};
    ASSERT_TRUE(Open());
    QPointer<Process> test = Run("XU0017");
    ASSERT_FALSE(test.isNull());
    Tick(test);
    // The application is switched only after the test has started, because Run goes through the
    // service page. From here on the running application, the mode and the tool flag describe the
    // case.
    HMI::GUI_ModelManager_C::Instance()->GetAppSwitchModel()->On_ApplicationSwitched(c.application);
    DropPosted();
    doubles.settings.operatingMode = c.mode;
    doubles.balance.script.pive3 = c.tool;
    BalanceBusiness::ServiceTest_ST record{};
    std::snprintf(record.command, sizeof record.command, "%s", "XU0017");
    record.state = c.state;
    HMI::GUI_ModelManager_C::Instance()->GetAppStateModel()->On_ServiceTestStateChanged(record);
    DropPosted();
    calls.Clear();
    // The log is captured around the event alone; the message about a wrong mode must come from
    // this reaction.
    const std::string log = BusinessTest::Captured([&] {
      test->handleCustomEvent(HMI::UpdateMessage_E_ServiceTest);
      GuiTest::Flush();
    });
    Strings effects = TestEffects();
    // Then the work page sets the lights and the screen itself.
    if (c.page != 47) effects.resize(std::min(effects.size(), c.effects.size()));
    EXPECT_EQ(effects, c.effects);
    EXPECT_EQ(manager->getCurrentScreenID(), c.page);
    // The log line is expected in one row only, the stop that finds no page to return to.
    // Comparing both conditions also makes sure that the other rows do not log it.
    EXPECT_EQ(
        log.find("Such test should only in service or production mode or piveIII in user mode!") != std::string::npos,
        c.page == 47 && c.state == 7)
        << log;
    if (c.state != 7) {
      ASSERT_FALSE(test.isNull());
      calls.Clear();
      Tick(test);
      // The first tick set volume 1, so the next one has to set 2: the refused request neither
      // restarted nor skipped a step.
      EXPECT_EQ(TestEffects(), (Strings{"SetBeepsVolume 2", "BeepOnKey"})) << "the test goes on";
    } else if (!test.isNull()) {
      // Here the presenter is still alive because no page replaced it. Its timer may still deliver
      // a tick, which must not change the volume that was just restored.
      calls.Clear();
      Tick(test);
      EXPECT_EQ(TestEffects(), Strings{}) << "a stopped test makes no further step";
    }
    // Back to service mode without the tool, as the next row opens page 45 again and starts its
    // test there.
    doubles.settings.operatingMode = 2;
    doubles.balance.script.pive3 = false;
    HMI::GUI_ModelManager_C::Instance()->GetAppSwitchModel()->On_ApplicationSwitched(BalanceBusiness::APP_TYPE_SERVICE);
    DropPosted();
  }
}

// A touch on the level area steps the backlight and chamber-light tests by hand, with a
// count of its own; the sound and status-light tests end at once.
TEST_F(SelfTest, TheOperatorStepsTheLevelsByHandAndTheLastTouchFinishes) {
  // Each inner list is one touch. A touch restarts the idle timer each time, while the timer's own
  // steps do so only at the first tick. For the sound and status-light tests a single touch
  // restores the value and finishes.
  const struct {
    const char* code;
    std::vector<Strings> touches;  // the last one finishes
  } cases[] = {
      {"XU0016",
       {{"restartServiceTestIdleTimer", "SetScreenBrightness 4"},
        {"restartServiceTestIdleTimer", "SetScreenBrightness 9"},
        {"restartServiceTestIdleTimer", "SetScreenBrightness 6", "ExecuteProcessing 28 7"}}},
      {"XU0020",
       {{"restartServiceTestIdleTimer", "SetWeighingChamberLightBrightness 10"},
        {"restartServiceTestIdleTimer", "SetWeighingChamberLightBrightness 50"},
        {"restartServiceTestIdleTimer", "SetWeighingChamberLightBrightness 100"},
        {"restartServiceTestIdleTimer", "SetWeighingChamberLightBrightness 30", "ExecuteProcessing 28 7"}}},
      {"XU0017", {{"SetBeepsVolume 2", "ExecuteProcessing 28 7"}}},
      {"XU0014", {{"ShowSolidGlimbar 0", "SetGlimbarOnOff 1", "ExecuteProcessing 28 7"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    ASSERT_TRUE(Open());
    QPointer<Process> test = Run(c.code, std::string(c.code) == "XU0014" ? 2000 : 1000);
    ASSERT_FALSE(test.isNull());
    calls.Clear();
    for (const Strings& touch : c.touches) {
      // A touch that finished too early would destroy the presenter; this stops the loop before
      // the pointer is used again.
      ASSERT_FALSE(test.isNull());
      test->handleQMLKeyPress(K::QML_KeyEvent_E_Regular_Confirm);
      GuiTest::Flush();
      EXPECT_EQ(Take(), touch);
    }
    EXPECT_EQ(manager->getCurrentScreenID(), 48);
  }
  // The timer keeps its own count: after a touch its first tick is still its step 0.
  ASSERT_TRUE(Open());
  QPointer<Process> test = Run("XU0016");
  ASSERT_FALSE(test.isNull());
  // The touch has already set level 4. The tick afterwards sets 4 again and not 9, since the two
  // counters are independent of each other.
  test->handleQMLKeyPress(K::QML_KeyEvent_E_Regular_Confirm);
  GuiTest::Flush();
  calls.Clear();
  Tick(test);
  EXPECT_EQ(TestEffects(), (Strings{"restartServiceTestIdleTimer", "SetScreenBrightness 4"}));
}

// Home and the fail key leave a running test alone (the fail key is the display test's).
TEST_F(SelfTest, HomeAndTheFailKeyLeaveTheTestRunning) {
  QPointer<Process> test = Run("XU0020");
  ASSERT_FALSE(test.isNull());
  // Starting the test has been recorded up to here; the empty list below must cover the two keys
  // only.
  calls.Clear();
  for (const auto key : {K::QML_KeyEvent_E_Home, K::QML_KeyEvent_E_Fail}) {
    test->handleQMLKeyPress(key);
    GuiTest::Flush();
  }
  EXPECT_EQ(manager->getCurrentScreenID(), 47);
  EXPECT_EQ(TestEffects(), Strings{});
  // The timer still running shows that the test was not silently paused by one of the keys.
  EXPECT_TRUE(test->stepTimer()->isActive());
  Picture("service-test-process-47-XU0020-start");
}

// The display test (page 49): the page changes its frames itself, the presenter's timer
// steps nothing; the page's confirm key ends the sequence on the result page.
TEST_F(SelfTest, TheDisplayTestEndsOnItsPagesKeyAndChangesNothing) {
  const struct {
    // Confirm and fail send the same 28 7 and differ in the page, 48 or 53. Cancel switches the
    // status light's display off and returns to page 45, although this test had nothing to
    // restore.
    K::QML_KeyEvent_E key;
    Strings effects;
    int page;
  } cases[] = {
      {K::QML_KeyEvent_E_Confirm, {"ExecuteProcessing 28 7"}, 48},
      {K::QML_KeyEvent_E_Fail, {"ExecuteProcessing 28 7"}, 53},
      {K::QML_KeyEvent_E_Regular_Cancel, {"ShowSolidGlimbar 0", "ExecuteProcessing 28 1"}, 45},
      {K::QML_KeyEvent_E_Home, {}, 49},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.key));
    ASSERT_TRUE(Open());
    QPointer<Process> test = Run("XU0015");
    ASSERT_FALSE(test.isNull());
    ASSERT_EQ(manager->getCurrentScreenID(), 49);
    EXPECT_EQ(Take(), Strings{"ExecuteProcessing 28 13"}) << "nothing read, nothing set";
    EXPECT_EQ(test->ContentTitleMainText(), QString());
    EXPECT_EQ(PureText(), QString());
    // The page's own frames would end the test after five seconds.
    auto* page = Part("pageLoader")->property("item").value<QQuickItem*>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->objectName(), QStringLiteral("displayTest"));
    auto* frames = page->findChild<QObject*>(QStringLiteral("frameTimer"));
    ASSERT_NE(frames, nullptr);
    EXPECT_TRUE(frames->property("running").toBool());
    // Stopped right after it was seen running, so the page cannot end the test by itself while the
    // presenter's ticks are tried.
    frames->setProperty("running", false);
    // Six ticks are more than the five that the longest of the timed tests needs, so a step table
    // used here by mistake would have shown some effect.
    for (int i = 0; i < 6; ++i) Tick(test);
    EXPECT_EQ(Take(), Strings{}) << "the presenter's ticks do nothing here";
    test->handleQMLKeyPress(c.key);
    GuiTest::Flush();
    Strings effects = Take();
    // Only the work page adds calls of its own after the expected ones; on the other pages the
    // whole list is compared.
    if (c.page == 45) effects.resize(std::min(effects.size(), c.effects.size()));  // then the work page's lights
    EXPECT_EQ(effects, c.effects);
    EXPECT_EQ(manager->getCurrentScreenID(), c.page);
  }
}

// For review: service mode with the service tool connected.
TEST_F(Service, ThePageShowsTheValuesAndBothButtons) {
  Idle(presenter);
  Weigh(presenter, 5.0, 21.04);
  Event(presenter, 135);
  Picture("service-45-pive");
}

// ---------------------------------------------------------------- service tool in user mode

class ServiceTool : public ModeScreen {
 protected:
  void SetUp() override {
    ModeScreen::SetUp();
    if (HasFatalFailure()) return;
    Use(BalanceBusiness::APP_TYPE_SERVICE_TOOL_USER_MODE, 0);
    // Set before the page is opened, because the page asks for the connection while it is built
    // and the tests expect it to show the tool as connected.
    doubles.balance.script.pive3 = true;
    ASSERT_TRUE(Open());
  }
  bool Open() {
    presenter = ShowKept<HMI::SCR_PiveConnectedInUserPresenter_C>(54);
    return presenter != nullptr;
  }
  HMI::SCR_PiveConnectedInUserPresenter_C* presenter = nullptr;
};

TEST_F(ServiceTool, TheScreenShowsTheConnectionAndOnlyDisconnecting) {
  EXPECT_EQ(work->workTitleLeftButtonIcon(), QStringLiteral("qrc:///icons/user_header"));
  EXPECT_EQ(work->workTitleCenterType(), K::Work_Title_Center_RefMain_1);
  EXPECT_EQ(work->workTitleCenterLeftCurrentState(), K::State_AN);
  EXPECT_EQ(work->weighingActionButtonCenterLevel(), K::Work_Action_Level_1);
  // Disconnecting is the first and only centre button here. In service mode the first one leaves
  // the mode and disconnecting comes second.
  EXPECT_EQ(work->weighingActionButtonC1KeyId(), K::QML_KeyEvent_E_DisConnectPive3);
  EXPECT_EQ(work->weighingActionButtonC1Text(), QStringLiteral("Disconnect PIVE"));
  EXPECT_EQ(work->statusInfoBarType(), K::StatusInfoBar_PiveConnected);
  EXPECT_TRUE(Icons().contains(121));
  EXPECT_FALSE(Icons().contains(122));
}

TEST_F(ServiceTool, HomeDoesNothingAndTheMenuButtonOpensTheServiceMenu) {
  // The menu key leads to the same page 22 as in service mode. Home stays on page 54 with no
  // effect, since the page must remain as long as the tool is connected.
  const struct {
    K::QML_KeyEvent_E key;
    Strings effects;
    int page;
  } cases[] = {
      {K::QML_KeyEvent_E_Home, {}, 54},
      {K::QML_KeyEvent_E_BalanceMenu, {}, 22},
      {K::QML_KeyEvent_E_DisConnectPive3, {"SCR_MessagePresenter_C::showConfirmDisconnectPiveMessageScreen"}, 54},
      {K::QML_KeyEvent_E_Cancel, {"ExecuteProcessing 2"}, 54},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.key));
    ASSERT_TRUE(Open());
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    calls.Clear();
    Key(presenter, c.key);
    EXPECT_EQ(Effects(), c.effects);
    EXPECT_EQ(manager->getCurrentScreenID(), c.page);
  }
  // The screen manager's own home key stays on the page too.
  ASSERT_TRUE(Open());
  // Home can also arrive through the screen manager and not through the page's presenter. Both
  // ways have to end on the same page.
  manager->onGlobalKeyPress(K::QML_KeyEvent_E_Home);
  GuiTest::Flush();
  EXPECT_EQ(manager->getCurrentScreenID(), 54);
}

TEST_F(ServiceTool, AFailedInitialZeroSaysSoAndSkipsTheAutomaticTare) {
  // Status 7 is the failed initial zero. The record is placed in the model before the page opens,
  // so the page has to read it during its set-up.
  Weigh(nullptr, 0.0, 22.0, 7);
  AutoTare(1);
  doubles.settings.automaticTareVisible = true;
  ASSERT_TRUE(Open());
  EXPECT_EQ(work->coachingLayer(kLayer4), QStringLiteral("Init zero has failed!"));
  // The automatic tare is switched on and visible, and still its text must not appear: after a
  // failed zero there is no basis for taring.
  EXPECT_EQ(work->coachingLayer(HMI::CoachingTextLayer_E_AutoTare), QString());
  // Only the status changes to 5, all settings stay. The tare text appearing now proves that the
  // failed zero had held it back.
  Weigh(nullptr, 0.0, 22.0, 5);
  ASSERT_TRUE(Open());
  EXPECT_EQ(work->coachingLayer(kLayer4), QString());
  EXPECT_EQ(work->coachingLayer(HMI::CoachingTextLayer_E_AutoTare), QStringLiteral("Place tare container"));
  // Switched off again, so that other pages do not open with the automatic tare.
  AutoTare(0);
}

TEST_F(ServiceTool, TheInternalSensitivityShowsInTheUsersLanguageAndOtherCodesUseTheBase) {
  StepTranslator translator;
  ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
  // Idle first, so that the adjustment is reported as a new start.
  Idle(presenter);
  Operating(presenter, Procedure(4, 4, 44, 0));
  EXPECT_EQ(work->workTitleLeftValue(), QStringLiteral("Schritt 1/5"));
  EXPECT_EQ(work->coachingLayer(kLayer1), QStringLiteral("Justierung läuft ..."));
  EXPECT_EQ(work->workTitleLeftButtonIcon(), kInternalIcon);
  EXPECT_FALSE(work->weighingActionButtonC1MouseAreaEnable()) << "disconnecting waits for the procedure's end";
  // The next report of the same procedure: the text has to be looked up in the translation at each
  // step and not just at the start.
  Operating(presenter, Procedure(4, 8, 44, 0));
  EXPECT_EQ(work->workTitleLeftValue(), QStringLiteral("Schritt 5/5"));
  // Taken out before the second half, which compares with the English text.
  QCoreApplication::removeTranslator(&translator);
  // Code 56 on this screen: the base's adjustment display, not the service one.
  ASSERT_TRUE(Open());
  Idle(presenter);
  // The application layer is emptied by hand, so finding it empty afterwards shows that the shared
  // display did not write there.
  work->setCoachingText(QString(), kLayer1);
  Operating(presenter, Procedure(4, 3, 56, 1));
  EXPECT_EQ(work->workTitleLeftButtonIcon(), QStringLiteral("qrc:///icons/user_header"));
  EXPECT_EQ(work->coachingLayer(kLayer1), QString());
  EXPECT_EQ(work->coachingLayer(kLayer4), QString::fromLatin1(kOngoing));
}

TEST_F(ServiceTool, ItsEventsClearTheirIconsAndTheRestIsIgnored) {
  auto* notifications = HMI::SCR_NotificationDataHandler_C::Instance();
  // The icon has to be in the list beforehand, or the check that event 36 removed it would pass by
  // itself.
  notifications->saveNotificationIconType(61, true);
  // Events 55, 58 and 61 are handed on as 66, 67 and 68; the numbers differ, so passing the event
  // on unchanged would fail. Empty rows are events without a recorded call: 36 removes its icon,
  // which is checked after the loop, and the last two must not reach the base.
  const struct {
    int event;
    Strings effects;
  } cases[] = {
      {36, {}},
      {55, {"SCR_NotificationDataHandler_C::handleWeighingProfileOK 66"}},
      {58, {"SCR_NotificationDataHandler_C::handleWeighingProfileOK 67"}},
      {61, {"SCR_NotificationDataHandler_C::handleWeighingProfileOK 68"}},
      {657, {"SCR_MessagePresenter_C::showProductionSoftwareUpdateProcessing"}},
      {613, {}},  // the base would show the recall view
      {123, {}},  // the base would warn of the storage limit
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.event);
    HMI::SCR_MessagePresenter_C::Instance()->hideAll();
    calls.Clear();
    Event(presenter, c.event);
    EXPECT_EQ(Effects(), c.effects);
    // None of the events may change the page, not even the one that shows the update's progress.
    EXPECT_EQ(manager->getCurrentScreenID(), 54);
  }
  EXPECT_FALSE(Icons().contains(61)) << "event 36 clears the service-due icon";
  Event(presenter, 136);
  // The icon is expected to go at once, although the page itself stays open after the
  // disconnection.
  EXPECT_FALSE(Icons().contains(121)) << "the disconnection clears the connected icon";
  EXPECT_EQ(manager->getCurrentScreenID(), 54) << "leaving is the business layer's";
}

TEST_F(ServiceTool, ARequestedServiceTestGoesToTheToolsApplicationUnderTheLevellingAid) {
  manager->showLevelingAidScreen();
  GuiTest::Flush();
  calls.Clear();
  ServiceTest(presenter, "XU0010", 1);
  // The tool's application has the number 53, where production sends 27 and service mode 28 with
  // the same 26. This test's code belongs to the shared introduction, so once the aid is hidden
  // page 46 opens.
  EXPECT_EQ(Effects(), Strings{"ExecuteProcessing 53 26"});
  HMI::SCR_LevelingAidPresenter_C::Instance()->hideScreen();
  ServiceTest(presenter, "XU0010", 1);
  EXPECT_EQ(manager->getCurrentScreenID(), 46);
}

// For review: the service tool connected in user mode.
TEST_F(ServiceTool, ThePageShowsTheConnectedTool) { Picture("service-tool-54"); }

}  // namespace
