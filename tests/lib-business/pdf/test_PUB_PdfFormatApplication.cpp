// The report texts: the fixed table whole, the identifiers without a text, the
// measurement names and the series word of the running application and the report's
// builder, the quality states with their colours, and the temperature unit.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "AppBench.h"
#include "balance/publish/formatter/pdf/PUB_PdfFormatApplication.h"
#include "balance/publish/formatter/pdf/base/PDF_ApplicationBuilder.h"
#include "balance/publish/formatter/pdf/utilities/PDF_LineRecords.h"

namespace PdfTest {
namespace {
using namespace BalanceBusiness;
using Texts = PUB_PdfFormatApplication_C;

// A builder with only its application and series switch, as the report entry would
// hold it.
class SeriesBuilder : public PDF_ApplicationBuilder_C {
 public:
  // The series switch is a base class member, so the constructor sets it directly. Texts reads the
  // builder through a plain pointer, which means an instance must stay alive for as long as
  // m_pAppBuilder refers to it.
  SeriesBuilder(APP_ApplicationType_E type, bool series) : PDF_ApplicationBuilder_C(A4, type) { m_bSeriesOn = series; }
  // Both overrides produce nothing: the tests use a builder only for its application type and
  // series switch and never build a document with it.
  bool GeneratePdfFile(const std::string&) override { return false; }
  float AddPdfContent() override { return 0; }
};

// Fixture for the texts that depend on an application. It puts a TestApplication behind each
// listed type, so a test can make any of them the running one without the real application class,
// and it leaves the shared builder pointer empty between tests.
class PdfTexts : public AppTest::AppBench {
 protected:
  void SetUp() override {
    AppBench::SetUp();
    // A fatal assertion in the base SetUp only returns from that function, so the failure has to
    // be asked for here before the factories are registered on a half-built bench.
    if (HasFatalFailure()) return;
    for (const auto type :
         {APP_TYPE_WEIGHING, APP_TYPE_PIECE_COUNTING, APP_TYPE_FORMULATION, APP_TYPE_DYNAMIC_WEIGHING, APP_TYPE_DENSITY,
          APP_TYPE_DIFFERENTIAL_WEIGHING, APP_TYPE_CHECK_WEIGHING, APP_TYPE_TOTALING, APP_TYPE_BACK_WEIGHING,
          APP_TYPE_SERVICE, APP_TYPE_PRODUCTION, APP_TYPE_EXTERNAL_ADJUSTMENT, APP_TYPE_INTERNAL_ADJUSTMENT}) {
      // The factory runs later, when the type is activated, so the lambda holds the type by value;
      // a reference to the loop variable would dangle by then.
      ASSERT_TRUE(APP_ApplicationProvider_C::SetFactory(
          type, [type] { return std::make_shared<AppTest::TestApplication>(type); }));
    }
  }
  void TearDown() override {
    // The pointer is static and outlives each test, while the builders are locals of the test
    // bodies. Clearing it here keeps a following test from reading a destroyed builder and lets it
    // start with the running application as the source of the name.
    Texts::m_pAppBuilder = nullptr;
    AppBench::TearDown();
  }
  // Makes the type the running application. The assertion leaves only this helper, so a caller
  // carries on after a failure, and the type streamed into the message tells which activation
  // failed. It can't be used for APP_TYPE_NONE, which leaves no current application.
  void Run(APP_ApplicationType_E type) {
    manager()->ActivateApplication(type, APP_START_NORMAL);
    ASSERT_NE(manager()->CurrentApplication(), nullptr) << type;
  }
};

struct TextRow {
  uint16_t id;
  const char* text;
};

// Compares the fixed texts with a literal copy of the table and then walks the whole number range,
// so a text that is changed, added or dropped shows up. Adding a text means adding a row here and
// raising the expected count.
TEST_F(PdfTexts, EveryFixedTextAsTheTableGivesIt) {
  const TextRow rows[] = {
      {12001, "QUORBEL PRALDE"},
      {12002, "T_PDF_AVERAGE"},
      {12003, "Standard deviation"},
      {12004, "Relative standard deviation"},
      {12005, "T_PDF_LOWESTVALUE"},
      {12006, "T_PDF_HIGHESTVALUE"},
      {12007, "T_PDF_DIFFERENCEHIGHESTLOWEST"},
      {12008, "Density"},
      {12009, "T_PDF_TOTALWEIGHT"},
      {12010, "T_PDF_GAUSSCHART"},
      {12011, "T_PDF_STATISTICALSAMPLEDISTRIBUTION"},
      {12012, "T_PDF_SAMPLEPARENTHESESWILDCARDUWILDCARDU"},
      {12013, "T_PDF_NR"},
      {12015, "T_PDF_DIFFERENCE"},
      {12016, "T_PDF_DIFFERENCEPARENTHESESWILDCARDS"},
      {12017, "T_PDF_ABSPERCENT"},
      {12018, "T_PDF_FINAL"},
      {12019, "T_PDF_FINALWILDCARDD"},
      {12020, "T_PDF_ABBREVIATEDNET"},
      {12021, "T_PDF_INITIAL"},
      {12022, "T_PDF_ABBREVIATEDTARE"},
      {12023, "T_PDF_TARE"},
      {12024, "T_PDF_WEIGHT"},
      {12025, "T_PDF_ABSOLUTEPERCENT"},
      {12026, "T_PDF_REPETITIONSPARENTHESESWILDCARDUWILDCARDU"},
      {12027, "T_PDF_TESTABORTED"},
      {12028, "T_PDF_RINGCHART"},
      {12029, "T_PDF_RELEVANTSAMPLEPERCENTAGES"},
      {12030, "T_PDF_BARCHART"},
      {12031, "T_PDF_RELEVANTSAMPLEWEIGHTS"},
      {12032, "Signature"},
      {12033, "Document created"},
      {12034, "T_PDF_SAMPLESPARENTHESESWILDCARDUWILDCARDU"},
      {12035, "T_PDF_MEASUREDWEIGHT"},
      {12037, "Statistics"},
      {12038, "T_PDF_WILDCARDSSTATISTICS"},
      {12039, "T_PDF_SERIES"},
      {12040, "T_PDF_WILDCARDSSERIES"},
      {12041, "T_PDF_TASKIDENTIFICATIONS"},
      {12042, "T_PDF_MEASUREMENTDETAILS"},
      {12043, "T_PDF_MEASUREMENTPARAMETERS"},
      {12044, "T_PDF_ADDITIONALDATA"},
      {12046, "T_PDF_SAMPLEWILDCARDU"},
      {12047, "T_PDF_RESULTWILDCARDU"},
      {12048, "Gross weight"},
      {12049, "Tare weight"},
      {12050, "Target weight"},
      {12051, "T_PDF_UPPERTOLERANCE"},
      {12052, "T_PDF_LOWERTOLERANCE"},
      {12053, "T_PDF_BREVOLTMETHOD"},
      {12054, "T_PDF_MINIMUMWEIGHT"},
      {12055, "T_PDF_BREVOLTSTATUS"},
      {12056, "T_PDF_TOLERANCESSTATUS"},
      {12057, "Level state"},
      {12058, "Balance type"},
      {12059, "Balance ID"},
      {12060, "Software version"},
      {12061, "Balance serial number"},
      {12062, "T_PDF_KORBSTATUS"},
      {12065, "Below smallest net weight"},
      {12066, "T_PDF_VALUEINTOLERANCES"},
      {12067, "T_PDF_VALUEOUTOFTOLERANCES"},
      {12068, "T_PDF_TOLERANCESOFF"},
      {12069, "T_PDF_DUE"},
      {12070, "T_PDF_NOTDUE"},
      {12071, "Date/time of result"},
      {12072, "User"},
      {12073, "T_PDF_BALANCEINLEVEL"},
      {12074, "Out of level"},
      {12075, "Min"},
      {12076, "Max"},
      {12077, "Diff"},
      {12078, "Sum"},
      {12079, "Statistics details"},
      {12080, "Result"},
      {12081, "Balance"},
      {12082, "Weighing profile name"},
      {12083, "Last adjustment"},
      {12084, "Last routine tests"},
      {12085, "Name"},
      {12086, "Application settings"},
      {12087, "Tolerances"},
      {12088, "Net weight"},
      {12089, "Results - Statistics"},
      {12090, "Series identifications"},
      {12091, "Results - Samples"},
      {12092, "Result state"},
      {12093, "Smallest net weight state"},
      {12094, "Tolerance state"},
      {12095, "Not defined"},
      {12096, "OK"},
      {12097, "Not OK"},
      {12098, "N/A"},
      {12099, "Outside tolerance"},
      {12101, "Excluded from statistics"},
      {12102, "Auxiliary liquid"},
      {12103, "Temperature"},
      {12104, "Distilled water"},
      {12105, "Custom"},
      {12106, "Reference pieces"},
      {12107, "Reference average weight"},
      {12108, "Check threshold"},
      {12109, "In tolerance (On target)"},
      {12110, "Above tolerance"},
      {12111, "Below tolerance"},
      {12112, "Undefined tolerance"},
      {12113, "Below threshold"},
      {12114, "In tolerance"},
      {12115, "Sample volume"},
      {12116, "Weight in air"},
      {12117, "Weight in liquid"},
      {12118, "Net"},
      {12119, "Measurement duration"},
      {12120, "Start mode"},
      {12121, "Unit"},
      {12122, "Automatic"},
      {12123, "Manual"},
      {12124, "s"},
      {12125, "Results - Summary"},
      {12126, "Net total"},
      {12127, "Gross total"},
      {12128, "Tare total"},
      {12129, "Difference value"},
      {12130, "Unsigned"},
      {12131, "Signed"},
      {12132, "Difference weight"},
      {12133, "Percentage"},
      {12134, "Absolute percentage"},
      {12135, "ATRO moisture content"},
      {12136, "ATRO dry content"},
      {12137, "Initial weight"},
      {12138, "Final weight"},
      {12139, "Auxiliary liquid density"},
      {12140, "Samples"},
      {12141, "Back-weighings"},
      {12142, "Weighing sequence"},
      {12143, "Spill correction"},
      {12144, "Sample by sample"},
      {12145, "Initial weight first"},
      {12146, "Fill up weight"},
      {12147, "added"},
      {12148, "Intermediate result"},
      {13000, "Count"},
      {13001, "Minimum"},
      {13002, "Maximum"},
      {13003, "Range"},
      {13004, "Average x"},
      {13049, "Info weight"},
      {13050, "Inactive"},
      {13051, "Active"},
      {13052, "Sample ID"},
  };
  // Collects the numbers already compared. It serves both the duplicate check after the loop and
  // the search for numbers that must have no text.
  std::set<uint16_t> listed;
  for (const TextRow& row : rows) {
    SCOPED_TRACE(row.id);
    EXPECT_EQ(Texts::getText(row.id), row.text);
    listed.insert(row.id);
  }
  // A set keeps a repeated number once, so two rows with the same id would bring the size below
  // 151 although every comparison had passed.
  EXPECT_EQ(listed.size(), 151u);
  // Every other number of the range has no text, and neither has a number outside it.
  for (unsigned id = 12001; id <= 13052; ++id) {
    // 12036 and 12100 do have texts, but these are composed from the application and the series
    // switch, so they have no fixed row and are left to the tests below.
    if (listed.count(static_cast<uint16_t>(id)) != 0 || id == 12036 || id == 12100) continue;
    EXPECT_EQ(Texts::getText(static_cast<uint16_t>(id)), "") << id;
  }
  // The values next to the range, 12000 and 13053, catch a limit that is off by one; 0 and 65535
  // are the ends of what a uint16_t can hold.
  for (uint16_t id : {0, 1, 11999, 12000, 13053, 60000, 65535}) EXPECT_EQ(Texts::getText(id), "") << id;
}

// 12014 and 12045 are gaps inside the first block and 13005 follows directly on the last text
// before a larger gap. A lookup that took the nearest entry or counted positions instead of
// matching the number would return a neighbour's text here.
TEST_F(PdfTexts, NumbersBetweenTheTextsHaveNone) {
  for (uint16_t id : {12014, 12045, 13005, 11999}) EXPECT_EQ(Texts::getText(id), "") << id;
  EXPECT_EQ(Texts::getText(12002), "T_PDF_AVERAGE");
}

// With m_pAppBuilder null there is no series switch to ask, so the word falls back to the single
// form and the name comes from the running application.
TEST_F(PdfTexts, WithoutABuilderItIsAMeasurement) {
  Run(APP_TYPE_WEIGHING);
  EXPECT_EQ(Texts::getText(12100), "measurement");
  EXPECT_EQ(Texts::getText(12036), "Weighing measurement");
}

// The word depends on two things: the builder's series switch and whether the application counts
// as always series. For the latter the switch has no effect, which is why totaling appears with
// both settings and gives "measurement" each time.
TEST_F(PdfTexts, ASeriesReportIsAMeasurementSeriesButNotForTheAlwaysSeriesApplications) {
  struct Row {
    APP_ApplicationType_E type;
    bool series;
    const char* word;
    const char* name;
  };
  const Row rows[] = {
      {APP_TYPE_WEIGHING, true, "measurement series", "Weighing measurement series"},
      {APP_TYPE_WEIGHING, false, "measurement", "Weighing measurement"},
      {APP_TYPE_CHECK_WEIGHING, true, "measurement series", "Check weighing measurement series"},
      {APP_TYPE_BACK_WEIGHING, true, "measurement series", "Back weighing measurement series"},
      {APP_TYPE_FORMULATION, true, "measurement", "Formulation measurement"},
      {APP_TYPE_DIFFERENTIAL_WEIGHING, true, "measurement", "Differential weighing measurement"},
      {APP_TYPE_TOTALING, true, "measurement", "Totaling measurement"},
      {APP_TYPE_TOTALING, false, "measurement", "Totaling measurement"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.type) + (row.series ? " series" : " single"));
    Run(row.type);
    // The builder lives for one pass of the loop only, so the pointer is set after it is
    // constructed and cleared before the pass ends.
    SeriesBuilder builder(row.type, row.series);
    Texts::m_pAppBuilder = &builder;
    EXPECT_EQ(Texts::getText(12100), row.word);
    // The name is the application's text, a blank and the series word: "Check weighing" with the
    // switch on gives "Check weighing measurement series". Text 12036 must return the same string
    // as the direct call.
    EXPECT_EQ(Texts::getApplicationMeasurementName(), row.name);
    EXPECT_EQ(Texts::getText(12036), row.name);
    Texts::m_pAppBuilder = nullptr;
  }
}

// No builder is set, so each name comes from the running application and ends in the single word.
// The row holds only the first part, and the expected text is put together in the loop.
TEST_F(PdfTexts, EachApplicationHasItsMeasurementName) {
  struct Row {
    APP_ApplicationType_E type;
    const char* name;
  };
  const Row rows[] = {{APP_TYPE_WEIGHING, "Weighing"},
                      {APP_TYPE_PIECE_COUNTING, "Counting"},
                      {APP_TYPE_FORMULATION, "Formulation"},
                      {APP_TYPE_DYNAMIC_WEIGHING, "Dynamic weighing"},
                      {APP_TYPE_DENSITY, "Density"},
                      {APP_TYPE_DIFFERENTIAL_WEIGHING, "Differential weighing"},
                      {APP_TYPE_CHECK_WEIGHING, "Check weighing"},
                      {APP_TYPE_TOTALING, "Totaling"},
                      {APP_TYPE_BACK_WEIGHING, "Back weighing"},
                      {APP_TYPE_EXTERNAL_ADJUSTMENT, "External adjustment"},
                      {APP_TYPE_INTERNAL_ADJUSTMENT, "Internal adjustment"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Run(row.type);
    EXPECT_EQ(Texts::getApplicationMeasurementName(), std::string(row.name) + " measurement");
  }
}

// Two different ways to an empty name: an application that runs but has no name of its own, and no
// application at all. Each writes its own log message, and callers get an empty string in both
// cases.
TEST_F(PdfTexts, AnApplicationWithoutANameOrNoneRunningHasAnEmptyName) {
  Run(APP_TYPE_SERVICE);
  // Capturing starts after the activation, so the log holds only what the lookup itself writes.
  testing::internal::CaptureStdout();
  EXPECT_EQ(Texts::getApplicationMeasurementName(), "");
  std::string log = testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("unknow appType, function: getApplicationMeasurementName, appType: 28"), std::string::npos) << log;
  EXPECT_NE(log.find("FAIL"), std::string::npos) << log;
  // Activated directly because Run asserts that an application is current, which is not so after
  // APP_TYPE_NONE.
  manager()->ActivateApplication(APP_TYPE_NONE, APP_START_NORMAL);
  testing::internal::CaptureStdout();
  EXPECT_EQ(Texts::getApplicationMeasurementName(), "");
  EXPECT_EQ(Texts::getText(12036), "");
  // With neither a builder nor a running application the question must still be answered, and the
  // answer is false.
  EXPECT_FALSE(Texts::IsAlwasySeriesApplication());
  log = testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("nullptr == currentApp"), std::string::npos) << log;
}

// A record is built into its file on the channel's worker, seconds after it was
// published: the report names its own application, whatever runs by then.
TEST_F(PdfTexts, TheReportsApplicationNamesItWhateverRuns) {
  // Weighing keeps running while the builders below name other applications, so a lookup that
  // preferred the running one would return "Weighing" and fail.
  Run(APP_TYPE_WEIGHING);
  SeriesBuilder check(APP_TYPE_CHECK_WEIGHING, true);
  Texts::m_pAppBuilder = &check;
  EXPECT_EQ(Texts::getText(12036), "Check weighing measurement series");
  SeriesBuilder totaling(APP_TYPE_TOTALING, true);
  Texts::m_pAppBuilder = &totaling;
  // The always-series question follows the builder as well: weighing runs and would give false,
  // the totaling builder gives true.
  EXPECT_TRUE(Texts::IsAlwasySeriesApplication());
  EXPECT_EQ(Texts::getText(12036), "Totaling measurement");
  // With nothing running, the name can only come from the builder, and the lookup must not stop at
  // the missing application.
  manager()->ActivateApplication(APP_TYPE_NONE, APP_START_NORMAL);
  SeriesBuilder basic(APP_TYPE_WEIGHING, false);
  Texts::m_pAppBuilder = &basic;
  EXPECT_EQ(Texts::getText(12036), "Weighing measurement");
  Texts::m_pAppBuilder = nullptr;
}

// No builder is set here, so the running application decides. The two loops cover both answers; a
// new always-series application belongs in the first list.
TEST_F(PdfTexts, FormulationDifferentialWeighingAndTotalingAreAlwaysSeries) {
  for (const auto type : {APP_TYPE_FORMULATION, APP_TYPE_DIFFERENTIAL_WEIGHING, APP_TYPE_TOTALING}) {
    Run(type);
    EXPECT_TRUE(Texts::IsAlwasySeriesApplication()) << type;
  }
  for (const auto type : {APP_TYPE_WEIGHING, APP_TYPE_PIECE_COUNTING, APP_TYPE_DENSITY, APP_TYPE_BACK_WEIGHING,
                          APP_TYPE_CHECK_WEIGHING, APP_TYPE_DYNAMIC_WEIGHING}) {
    Run(type);
    EXPECT_FALSE(Texts::IsAlwasySeriesApplication()) << type;
  }
}

// The conversions are static and need only the value and the line they colour, so no bench is set
// up. Each returns the text and writes the colour index into the line: 1 for a fault, 0 otherwise.
TEST(PdfTextStates, QualityStatesBecomeTextsAndFaultsRed) {
  struct Row {
    int kind;  // 0 level, 1 tolerance, 2 smallest net weight
    uint32_t state;
    const char* text;
    int32_t colour;
  };
  // The last row of each kind is a value past the known states. It gives an empty text and colour
  // 0, so an unknown state is not shown as a fault.
  const Row rows[] = {
      {0, 0, "Out of level", 1},
      {0, 1, "Out of level", 1},
      {0, 2, "OK", 0},
      {0, 3, "", 0},
      {1, 0, "Not defined", 0},
      {1, 1, "OK", 0},
      {1, 2, "Not defined", 0},
      {1, 3, "OK", 0},
      {1, 4, "Outside tolerance", 1},
      {1, 5, "Outside tolerance", 1},
      {1, 6, "", 0},
      {2, 0, "Not defined", 0},
      {2, 1, "OK", 0},
      {2, 2, "Below smallest net weight", 1},
      {2, 3, "", 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.kind) + " " + std::to_string(row.state));
    LabelValueRichLine_ST line;
    // No row expects 4, so a conversion that returned its text without setting the colour would
    // fail the comparison below.
    line.fontColorIndex = 4;  // every conversion starts from black
    std::string text;
    if (row.kind == 0) text = Texts::convertLevelStateToString(static_cast<APP_LevelingStatus_E>(row.state), line);
    if (row.kind == 1)
      text = Texts::convertToleranceStateToString(static_cast<APP_ToleranceResultState_E>(row.state), line);
    if (row.kind == 2)
      text = Texts::convertSmallestNetWeightStateToString(static_cast<APP_SmallestResultState_E>(row.state), line);
    EXPECT_EQ(text, row.text);
    EXPECT_EQ(line.fontColorIndex, row.colour);
  }
}

// The degree sign is expected as its two UTF-8 bytes, C2 B0. The letter is written as \x43 because
// a plain C directly after \xB0 would be read as another hex digit of that escape.
TEST(PdfTextStates, TheTemperatureUnitIsABlankTheDegreeSignAndC) {
  EXPECT_EQ(Texts::getTemperatureUnit(), std::string("\x20\xC2\xB0\x43"));
  // The flag is static, so it is put back to false for whatever runs afterwards.
  Texts::SetIsInterMediate(true);
  EXPECT_TRUE(Texts::GetIsInterMediate());
  Texts::SetIsInterMediate(false);
  EXPECT_FALSE(Texts::GetIsInterMediate());
}

}  // namespace
}  // namespace PdfTest
