/*
 * Turns published weighing records into PDF reports and supplies the fixed texts and state labels
 * that go into them. Each Publish method passes an application type, a path and a setter to
 * Report, which creates the matching builder, hands it the record and lets it generate the file.
 * Meanwhile m_pAppBuilder points to that builder, and the text lookups consult it to word a title
 * for the application being reported. Report holds one lock for the builder's whole life, so
 * reports are built one after another. Failures, exceptions included, come back as false.
 */
#include "balance/publish/formatter/pdf/PUB_PdfFormatApplication.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <memory>
#include <mutex>

#include "balance/applications/applicationbase/APP_ApplicationManager.h"
#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "balance/publish/PUB_FormatUnion.h"
#include "balance/publish/formatter/pdf/applications/PDF_BackWeighing_Builder.h"
#include "balance/publish/formatter/pdf/applications/PDF_BasicWeighing_Builder.h"
#include "balance/publish/formatter/pdf/applications/PDF_CheckWeighing_Builder.h"
#include "balance/publish/formatter/pdf/applications/PDF_Counting_Builder.h"
#include "balance/publish/formatter/pdf/applications/PDF_Density_Builder.h"
#include "balance/publish/formatter/pdf/applications/PDF_DifferentialWeighing_Builder.h"
#include "balance/publish/formatter/pdf/applications/PDF_DynamicWeighing_Builder.h"
#include "balance/publish/formatter/pdf/applications/PDF_Formulation_Builder.h"
#include "balance/publish/formatter/pdf/applications/PDF_Totaling_Builder.h"
#include "balance/publish/formatter/pdf/base/PDF_ApplicationBuilder.h"
#include "balance/publish/formatter/pdf/utilities/PDF_LineRecords.h"
#include "system/SYS_Debug.h"

namespace BalanceBusiness {

namespace {
constexpr const char* kSrc = "source/lib-business/src/balance/publish/formatter/pdf/PUB_PdfFormatApplication";

// One row of the text table; the identifier is the search key, and the text is a literal that
// lives as long as the program.
struct ReportText {
  uint16_t id;
  const char* text;
};

// By identifier. The "T_PDF_" entries are placeholders: the name is the text, printed
// as it stands. 12036 and 12100 are computed; every other number has no text.
constexpr ReportText kTexts[] = {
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

// The type is compared with the number that ReportApplicationType delivers; the name is the first
// half of a report title.
struct MeasurementName {
  uint32_t type;
  const char* name;
};

// Searched from front to back, so the order is free and gaps do no harm. The wording of text 12100
// is added behind the name: type 0 gives "Weighing measurement" when no series is reported.
constexpr MeasurementName kMeasurementNames[] = {
    {0, "Weighing"},
    {1, "Counting"},
    {2, "Percent weighing"},
    {3, "Formulation"},
    {4, "Dynamic weighing"},
    {7, "Density"},
    {9, "Differential weighing"},
    {11, "Check weighing"},
    {12, "Free factor multiplication"},
    {17, "Routine test"},
    {19, "Totaling"},
    {26, "Back weighing"},
    {33, "KORB"},
    {40, "External adjustment"},
    {41, "Internal adjustment"},
    {43, "SrvExtCal"},
    {44, "SrvIntCal"},
};

// Runs at compile time. The comparison is strict, so a repeated identifier fails as well as a
// misplaced one, while gaps such as 12013 followed by 12015 are fine.
constexpr bool SortedById() {
  for (size_t i = 1; i < std::size(kTexts); ++i)
    if (kTexts[i - 1].id >= kTexts[i].id) return false;
  return true;
}
// A new text in the wrong place stops the build here, instead of making getText miss entries at
// run time.
static_assert(SortedById(), "the report texts are looked up by binary search");

// May return null, after logging a warning, so callers have to test the result. The shared pointer
// keeps the application alive while its type is read.
std::shared_ptr<APP_UserApplBase_C> RunningApplication() {
  auto application = APP_ApplicationManager_C::Instance()->GetCurrentApplication();
  if (application == nullptr)
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "nullptr == currentApp");
  return application;
}

// The application a report is about: the builder's while one is built (the record may
// come from an application that no longer runs), else the running one.
bool ReportApplicationType(uint32_t& type) {
  // The builder goes first and the running application is not asked at all while one exists. On a
  // false return the type is left as the caller set it.
  if (PUB_PdfFormatApplication_C::m_pAppBuilder != nullptr) {
    type = PUB_PdfFormatApplication_C::m_pAppBuilder->ApplicationType();
    return true;
  }
  const auto application = RunningApplication();
  if (application == nullptr) return false;
  type = application->GetApplicationType();
  return true;
}

// Held from a builder's creation to its deletion: the report state is process-wide, and
// both file channels may build at once while the export target changes.
std::mutex& ReportLock() {
  // Being local to the function, the mutex is created on first use, so it is ready even for a call
  // made during static initialization.
  static std::mutex lock;
  return lock;
}

// Holds the replacement for CreateBuilder. While it is empty, Report uses the built-in choice.
PUB_PdfFormatApplication_C::BuilderFactory& Factory() {
  static PUB_PdfFormatApplication_C::BuilderFactory factory;  // under ReportLock
  return factory;
}

using Setter = std::function<void(PDF_ApplicationBuilder_C&)>;

// Runs one report from start to end: create the builder, publish its pointer, hand over the
// record, generate the file, delete the builder. The result is true only if GeneratePdfFile says
// so; a type without a builder or an exception on the way gives false. The function name serves
// the log messages only, and timed adds a message before and after the work.
bool Report(const char* function, APP_ApplicationType_E type, const std::string& path, const Setter& set,
            bool timed = false) {
  using Entry = PUB_PdfFormatApplication_C;
  if (timed)
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                                 " start time =================================>>>, function: %s", function);
  bool ret = false;
  {
    // The mutex is not recursive. A setter, factory or builder that called a Publish method or
    // SetBuilderFactory from in here would block on its own thread. The block ends before the
    // closing messages, so those are logged without the lock.
    std::lock_guard<std::mutex> lock(ReportLock());
    std::unique_ptr<PDF_ApplicationBuilder_C> builder;
    try {
      // A factory that is set decides alone: if it returns null, there is no second try with
      // CreateBuilder, and the report ends with the warning below.
      builder = Factory() ? Factory()(type) : Entry::CreateBuilder(type);
      if (builder == nullptr) {
        Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN,
                                     "no PDF report for application %d, fun: %s", static_cast<int>(type), function);
      } else {
        // Set before the record is handed over, because text lookups made during the setter or the
        // generation need the builder's application type and series state.
        Entry::m_pAppBuilder = builder.get();
        set(*builder);
        ret = builder->GeneratePdfFile(path);
      }
    } catch (const std::exception& e) {
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "PDF report failed: %s, fun: %s",
                                   e.what(), function);
      ret = false;
    } catch (...) {
      // Catches whatever is not a std::exception, so that nothing thrown while building reaches
      // the publishing caller and the cleanup below still runs.
      Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "PDF report failed, fun: %s", function);
      ret = false;
    }
    // The builder is deleted first and the pointer cleared second, so a text lookup during
    // destruction still finds the builder's application. Leaving the deletion to the end of the
    // block would reverse that order. Both steps stay under the lock, so the next report starts
    // from a null pointer.
    builder.reset();
    Entry::m_pAppBuilder = nullptr;
  }
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO, "ret: %d, fun: %s", ret ? 1 : 0, function);
  if (timed)
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_INFO,
                                 " end time <<<=================================, function: %s", function);
  return ret;
}

// The returned function keeps a reference to the record, not a copy, so the record must outlive
// it. That holds for the Publish methods, since Report calls the setter before it returns.
template <typename Record>
Setter SingleSample(const Record& record) {
  return [&record](PDF_ApplicationBuilder_C& builder) { builder.SetSingleSampleSeriesOff(record); };
}
// Counterpart of SingleSample for series results, with the same rule for the record's lifetime.
// The record's type is fixed at compile time and selects the matching builder call.
template <typename Record>
Setter SeriesResult(const Record& record) {
  return [&record](PDF_ApplicationBuilder_C& builder) { builder.setResultsSamplesSeriesOn(record); };
}
}  // namespace

PUB_PdfFormatApplication_C::PUB_PdfFormatApplication_C() { m_pAppBuilder = nullptr; }

PUB_PdfFormatApplication_C::~PUB_PdfFormatApplication_C() { m_pAppBuilder = nullptr; }

// Two identifiers are worked out on each call, the others come from the table. An unknown
// identifier gives an empty string without a log message, so a missing text shows only as a gap in
// the report.
std::string PUB_PdfFormatApplication_C::getText(uint16_t id) {
  if (id == 12036) return getApplicationMeasurementName();
  if (id == 12100) {
    // Says "measurement series" only for a builder with its series on whose application can also
    // be reported without one. Applications that are always a series keep the plain "measurement",
    // as does a call made while no builder exists.
    const bool series = m_pAppBuilder != nullptr && m_pAppBuilder->IsSeriesOn() && !IsAlwasySeriesApplication();
    return series ? "measurement series" : "measurement";
  }
  const auto* end = std::end(kTexts);
  // Finds the first entry whose identifier is not below the wanted one, which need not be a match.
  const auto* found = std::lower_bound(std::begin(kTexts), end, id,
                                       [](const ReportText& entry, uint16_t key) { return entry.id < key; });
  // For 12014 the search stops at 12015, the identifiers differ, and the result is empty. Anything
  // above 13052 reaches the end, which has to be tested before the entry is read.
  return found != end && found->id == id ? found->text : "";
}

// Joins the application's name with text 12100. The two functions call each other, but not
// endlessly: getText comes here for 12036 only, and this asks for 12100, which does not lead back.
// Without a known application the result is empty.
std::string PUB_PdfFormatApplication_C::getApplicationMeasurementName() {
  uint32_t type = 0;
  if (!ReportApplicationType(type)) return "";
  for (const MeasurementName& entry : kMeasurementNames)
    if (entry.type == type) return std::string(entry.name) + " " + getText(12100);
  // Reached when the type has no entry in kMeasurementNames; the title is then empty and the log
  // holds the number.
  Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_FAIL, "unknow appType, function: %s, appType: %d",
                               "getApplicationMeasurementName", static_cast<int>(type));
  return "";
}

// These three types have only a result method among the Publish methods below and none for a
// single weight. With no application to ask, the answer is false.
bool PUB_PdfFormatApplication_C::IsAlwasySeriesApplication() {
  uint32_t type = 0;
  if (!ReportApplicationType(type)) return false;
  return type == APP_TYPE_FORMULATION || type == APP_TYPE_DIFFERENTIAL_WEIGHING || type == APP_TYPE_TOTALING;
}

std::string PUB_PdfFormatApplication_C::convertLevelStateToString(APP_LevelingStatus_E state,
                                                                  LabelValueRichLine_ST& line) {
  // Reset first, so a line used before does not keep its highlight; index 1 is set only for the
  // states that need attention.
  line.fontColorIndex = 0;
  switch (state) {
    // A failed level check and a balance that is not level share one text, so the report does not
    // tell them apart.
    case APP_LevelingStatus_Fail:
    case APP_LevelingStatus_NotLevel:
      line.fontColorIndex = 1;
      return getText(12074);
    case APP_LevelingStatus_Level:
      return getText(12096);
  }
  // Reached only by a value outside the cases above, for example a number cast to the enum. The
  // label is then empty and the colour index stays 0.
  return "";
}

std::string PUB_PdfFormatApplication_C::convertToleranceStateToString(APP_ToleranceResultState_E state,
                                                                      LabelValueRichLine_ST& line) {
  // The wording is coarser than the state: at target and within both print "OK", and above and
  // below both print "Outside tolerance", which does not say in which direction. Only that last
  // text gets colour index 1.
  line.fontColorIndex = 0;
  switch (state) {
    case APP_TOLERANCE_AT_TARGET:
    case APP_TOLERANCE_WITHIN:
      return getText(12096);
    case APP_TOLERANCE_ABOVE:
    case APP_TOLERANCE_BELOW:
      line.fontColorIndex = 1;
      return getText(12099);
    case APP_TOLERANCE_OFF:
    // A tolerance that is switched off reads the same as one that was not defined, without
    // highlight.
    case APP_TOLERANCE_NOT_DEFINED:
      return getText(12095);
  }
  return "";
}

std::string PUB_PdfFormatApplication_C::convertSmallestNetWeightStateToString(APP_SmallestResultState_E state,
                                                                              LabelValueRichLine_ST& line) {
  // Same pattern as the two conversions above: only a weight below the smallest net weight sets
  // colour index 1, and an unlisted value gives an empty text.
  line.fontColorIndex = 0;
  switch (state) {
    case APP_SmallestResultState_NotDefined:
      return getText(12095);
    case APP_SmallestResultState_OK:
      return getText(12096);
    case APP_SmallestResultState_Below:
      line.fontColorIndex = 1;
      return getText(12065);
  }
  return "";
}

std::string PUB_PdfFormatApplication_C::getTemperatureUnit() {
  // The degree sign is written as its two UTF-8 bytes. The literal is split because C is a
  // hexadecimal digit: in one piece, the escape would swallow it and no longer stand for a single
  // byte. The leading space lets the unit be appended straight to a number.
  return " \xC2\xB0"
         "C";
}

// ---- The report entry ----

std::unique_ptr<PDF_ApplicationBuilder_C> PUB_PdfFormatApplication_C::CreateBuilder(APP_ApplicationType_E type) {
  // The types listed here are the ones that can be reported; for others the null result makes
  // Report log a warning and return false. A new application needs a case here and, for its title,
  // an entry in kMeasurementNames.
  switch (type) {
    case APP_TYPE_WEIGHING:
      return std::make_unique<PDF_BasicWeighing_Builder_C>(PDF_BuilderBase_C::A4);
    case APP_TYPE_CHECK_WEIGHING:
      return std::make_unique<PDF_CheckWeighing_Builder_C>(PDF_BuilderBase_C::A4);
    case APP_TYPE_PIECE_COUNTING:
      return std::make_unique<PDF_Counting_Builder_C>(PDF_BuilderBase_C::A4);
    case APP_TYPE_DYNAMIC_WEIGHING:
      return std::make_unique<PDF_DynamicWeighing_Builder_C>(PDF_BuilderBase_C::A4);
    case APP_TYPE_FORMULATION:
      return std::make_unique<PDF_Formulation_Builder_C>(PDF_BuilderBase_C::A4);
    case APP_TYPE_TOTALING:
      return std::make_unique<PDF_Totaling_Builder_C>(PDF_BuilderBase_C::A4);
    case APP_TYPE_DENSITY:
      return std::make_unique<PDF_Density_Builder_C>(PDF_BuilderBase_C::A4);
    case APP_TYPE_BACK_WEIGHING:
      return std::make_unique<PDF_BackWeighing_Builder_C>(PDF_BuilderBase_C::A4);
    case APP_TYPE_DIFFERENTIAL_WEIGHING:
      return std::make_unique<PDF_DifferentialWeighing_Builder_C>(PDF_BuilderBase_C::A4);
    default:
      return nullptr;
  }
}

// Waits for a report in progress, so the factory is not exchanged while Report is using it.
// Passing an empty function brings CreateBuilder back.
void PUB_PdfFormatApplication_C::SetBuilderFactory(BuilderFactory factory) {
  std::lock_guard<std::mutex> lock(ReportLock());
  Factory() = std::move(factory);
}

// The final true turns on the start and end messages, which only this method and
// PublishBasicWeighResult ask for.
bool PUB_PdfFormatApplication_C::PublishBasicWeighingWeight(const PUB_SingleSample_ST& record,
                                                            const std::string& path) {
  return Report("PublishBasicWeighingWeight", APP_TYPE_WEIGHING, path, SingleSample(record), true);
}

// Basic weighing, check weighing, counting and dynamic weighing share one record type for a single
// weight, so the application type passed here is what selects the builder.
bool PUB_PdfFormatApplication_C::PublishCheckWeighingWeight(const PUB_SingleSample_ST& record,
                                                            const std::string& path) {
  return Report("PublishCheckWeighingWeight", APP_TYPE_CHECK_WEIGHING, path, SingleSample(record));
}

bool PUB_PdfFormatApplication_C::PublishPieceCountingWeight(const PUB_SingleSample_ST& record,
                                                            const std::string& path) {
  return Report("PublishPieceCountingWeight", APP_TYPE_PIECE_COUNTING, path, SingleSample(record));
}

bool PUB_PdfFormatApplication_C::PublishDynamicWeight(const PUB_SingleSample_ST& record, const std::string& path) {
  return Report("PublishDynamicWeight", APP_TYPE_DYNAMIC_WEIGHING, path, SingleSample(record));
}

// A density sample has a record type of its own, while a density series uses the common result
// record.
bool PUB_PdfFormatApplication_C::PublishDensityWeight(const PUB_DensityResultData_ST& record, const std::string& path) {
  return Report("PublishDensityWeight", APP_TYPE_DENSITY, path, SingleSample(record));
}

bool PUB_PdfFormatApplication_C::PublishBackweighingWeight(const PUB_BackWeighingResultData_ST& record,
                                                           const std::string& path) {
  return Report("PublishBackweighingWeight", APP_TYPE_BACK_WEIGHING, path,
                [&record](PDF_ApplicationBuilder_C& builder) {
                  // Set inside the setter, so it changes under the report lock and is in place
                  // before the builder receives the record.
                  m_isInterMediate = record.intermediate != 0;
                  builder.SetSingleSampleSeriesOff(record);
                });
}

bool PUB_PdfFormatApplication_C::PublishBasicWeighResult(const PUB_ApplicationResultData_ST& record,
                                                         const std::string& path) {
  return Report("PublishBasicWeighResult", APP_TYPE_WEIGHING, path, SeriesResult(record), true);
}

// The result methods with the common record differ only in the type and name they pass. A
// mismatched type would still compile and produce the report of another application.
bool PUB_PdfFormatApplication_C::PublishCheckWeighingResult(const PUB_ApplicationResultData_ST& record,
                                                            const std::string& path) {
  return Report("PublishCheckWeighingResult", APP_TYPE_CHECK_WEIGHING, path, SeriesResult(record));
}

bool PUB_PdfFormatApplication_C::PublishPieceCountingResult(const PUB_ApplicationResultData_ST& record,
                                                            const std::string& path) {
  return Report("PublishPieceCountingResult", APP_TYPE_PIECE_COUNTING, path, SeriesResult(record));
}

bool PUB_PdfFormatApplication_C::PublishDynamicResult(const PUB_ApplicationResultData_ST& record,
                                                      const std::string& path) {
  return Report("PublishDynamicResult", APP_TYPE_DYNAMIC_WEIGHING, path, SeriesResult(record));
}

bool PUB_PdfFormatApplication_C::PublishDensityResult(const PUB_ApplicationResultData_ST& record,
                                                      const std::string& path) {
  return Report("PublishDensityResult", APP_TYPE_DENSITY, path, SeriesResult(record));
}

bool PUB_PdfFormatApplication_C::PublishDiffWeighResult(const PUB_ApplicationResultData_ST& record,
                                                        const std::string& path) {
  return Report("PublishDiffWeighResult", APP_TYPE_DIFFERENTIAL_WEIGHING, path, SeriesResult(record));
}

bool PUB_PdfFormatApplication_C::PublishBackweighingResult(const PUB_ApplicationResultData_ST& record,
                                                           const std::string& path) {
  return Report("PublishBackweighingResult", APP_TYPE_BACK_WEIGHING, path,
                [&record](PDF_ApplicationBuilder_C& builder) {
                  // The flag is shared by all reports and would otherwise still hold the value of
                  // the last single back-weighing, so a series result clears it first.
                  m_isInterMediate = false;
                  builder.setResultsSamplesSeriesOn(record);
                });
}

// Formulation brings its own record type, which carries the component list along with the series
// data.
bool PUB_PdfFormatApplication_C::PublishFormulationResult(const PUB_FormulationResultData_ST& record,
                                                          const std::string& path) {
  return Report("PublishFormulationResult", APP_TYPE_FORMULATION, path, SeriesResult(record));
}

// Totaling also has its own record type and goes through the same series setter, so the builder
// must accept that type.
bool PUB_PdfFormatApplication_C::PublishTotalingResult(const PUB_TotalingResultData_ST& record,
                                                       const std::string& path) {
  return Report("PublishTotalingResult", APP_TYPE_TOTALING, path, SeriesResult(record));
}

}  // namespace BalanceBusiness
