// The report entry: each of the fifteen operations makes its application's builder and
// hands it the record through its setter, the back weighing flag, a save that fails,
// an exception inside a report, the reports not built yet, and a record reported while
// another application runs.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "AppBench.h"
#include "ReportRecords.h"
#include "balance/publish/formatter/pdf/PUB_PdfFormatApplication.h"
#include "balance/publish/formatter/pdf/applications/PDF_BasicWeighing_Builder.h"
#include "balance/publish/formatter/pdf/applications/PDF_CheckWeighing_Builder.h"

namespace PdfTest {
namespace {

using namespace BalanceBusiness;
using Entry = PUB_PdfFormatApplication_C;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// What a probe builder was given and saw.
struct Probe {
  // No row of the operations table expects this default. A ProbeBuilder replaces it in its
  // constructor with the type the factory was asked for.
  APP_ApplicationType_E type{APP_TYPE_NONE};
  // Setter names are appended here, not assigned. One call leaves "sample", while a second call to
  // the same setter would leave "samplesample" and fail the comparison.
  std::string setter;
  // Holds the address of the record, not its contents. The check on it passes when the operation
  // hands the caller's own object through to the setter; a copy made on the way would have another
  // address.
  const void* record{nullptr};
  std::string path;
  // Read while the builder runs, so it shows the flag a real builder would see during its build
  // and not what the operation leaves behind afterwards.
  bool intermediate{false};
  bool current{false};  // it was the entry's builder while it built
  // The count lives outside the builder because it is read after the builder is gone.
  int deleted{0};
};

// Stands in for the real builders: the setters and GeneratePdfFile write down what they receive,
// so no page is laid out and no file is written. It keeps a reference to the Probe and writes to
// it even in its destructor, so the Probe must outlive the builder.
class ProbeBuilder : public PDF_ApplicationBuilder_C {
 public:
  ProbeBuilder(APP_ApplicationType_E type, Probe& probe) : PDF_ApplicationBuilder_C(A4, type), m_probe(probe) {
    m_probe.type = type;
  }
  ~ProbeBuilder() override { ++m_probe.deleted; }
  void SetSingleSampleSeriesOff(const PUB_SingleSample_ST& r) override { Note("sample", &r); }
  void SetSingleSampleSeriesOff(const PUB_DensityResultData_ST& r) override { Note("density", &r); }
  void SetSingleSampleSeriesOff(const PUB_BackWeighingResultData_ST& r) override { Note("back weighing", &r); }
  void setResultsSamplesSeriesOn(const PUB_ApplicationResultData_ST& r) override { Note("result", &r); }
  void setResultsSamplesSeriesOn(const PUB_FormulationResultData_ST& r) override { Note("formulation", &r); }
  void setResultsSamplesSeriesOn(const PUB_TotalingResultData_ST& r) override { Note("totaling", &r); }
  bool GeneratePdfFile(const std::string& path) override {
    m_probe.path = path;
    m_probe.intermediate = Entry::GetIsInterMediate();
    // The entry publishes its current builder through a static pointer. Comparing it with this
    // proves that the pointer was set before the build began and to this very object.
    m_probe.current = Entry::m_pAppBuilder == this;
    // Runs after the notes are taken, so a hook that throws still leaves a filled probe. The
    // exception leaves through GeneratePdfFile into the operation under test.
    if (onGenerate) onGenerate();
    return true;
  }
  // The GeneratePdfFile above doesn't call this; the value has no effect on the tests.
  float AddPdfContent() override { return 0; }
  std::function<void()> onGenerate;

 private:
  void Note(const char* setter, const void* record) {
    m_probe.setter += setter;
    m_probe.record = record;
  }
  Probe& m_probe;
};

// The builder factory and the intermediate flag are static state of the entry, shared by all tests
// in the process. The fixture therefore puts both back after each test.
class ReportEntry : public AppTest::AppBench {
 protected:
  void SetUp() override {
    AppBench::SetUp();
    // A fatal assertion in the base SetUp returns from that function alone. Without this check the
    // applications would be installed on a bench that is half set up.
    if (HasFatalFailure()) return;
    InstallTestApplications();
  }
  void TearDown() override {
    // The factories set in these tests capture the fixture or local variables by reference. One
    // left in place would point at dead objects when the next test makes a report.
    Entry::SetBuilderFactory({});
    Entry::SetIsInterMediate(false);
    AppBench::TearDown();
  }
  // Installs a factory that makes a new ProbeBuilder for each report. The optional hook runs
  // inside the build, which is how a test makes a report throw.
  void Probing(std::function<void()> onGenerate = {}) {
    // The hook is captured by value because the factory is called long after this function has
    // returned.
    Entry::SetBuilderFactory([this, onGenerate](APP_ApplicationType_E type) {
      // Starting afresh here keeps one report's notes out of the next. It relies on the previous
      // builder being deleted already: a late deletion would be counted in the new probe.
      probe = Probe{};
      auto builder = std::make_unique<ProbeBuilder>(type, probe);
      builder->onGenerate = onGenerate;
      return builder;
    });
  }
  // Gives a path below the bench's folder but creates nothing, so a name with subfolders points
  // into folders that don't exist.
  std::string Path(const std::string& name) const { return m_root->folder() + "/" + name; }

  // A member of the fixture, so it is still there when an operation deletes its builder and when
  // the test then reads the count.
  Probe probe;
};

TEST_F(ReportEntry, EachOperationMakesItsApplicationsBuilderAndHandsItTheRecord) {
  Probing();
  PUB_FormatUnion r;
  // The operations take different record types, so each call is wrapped in a function of the path
  // alone and the record is kept as a plain address for comparison.
  struct Row {
    const char* name;
    std::function<bool(const std::string&)> publish;
    const void* record;
    APP_ApplicationType_E type;
    const char* setter;
  };
  // Six applications appear twice, once with their weight record and once with a result;
  // differential weighing, formulation and totaling appear once. The type alone can't tell such a
  // pair apart, the setter can: weighing comes with "sample" in one row and with "result" in
  // another.
  const Row rows[] = {
      {"PublishBasicWeighingWeight", [&](auto& p) { return Entry::PublishBasicWeighingWeight(r.singleSample, p); },
       &r.singleSample, APP_TYPE_WEIGHING, "sample"},
      {"PublishCheckWeighingWeight", [&](auto& p) { return Entry::PublishCheckWeighingWeight(r.singleSample, p); },
       &r.singleSample, APP_TYPE_CHECK_WEIGHING, "sample"},
      {"PublishPieceCountingWeight", [&](auto& p) { return Entry::PublishPieceCountingWeight(r.singleSample, p); },
       &r.singleSample, APP_TYPE_PIECE_COUNTING, "sample"},
      {"PublishDynamicWeight", [&](auto& p) { return Entry::PublishDynamicWeight(r.singleSample, p); }, &r.singleSample,
       APP_TYPE_DYNAMIC_WEIGHING, "sample"},
      {"PublishDensityWeight", [&](auto& p) { return Entry::PublishDensityWeight(r.densityResult, p); },
       &r.densityResult, APP_TYPE_DENSITY, "density"},
      {"PublishBackweighingWeight", [&](auto& p) { return Entry::PublishBackweighingWeight(r.backWeighingResult, p); },
       &r.backWeighingResult, APP_TYPE_BACK_WEIGHING, "back weighing"},
      {"PublishBasicWeighResult", [&](auto& p) { return Entry::PublishBasicWeighResult(r.applicationResult, p); },
       &r.applicationResult, APP_TYPE_WEIGHING, "result"},
      {"PublishCheckWeighingResult", [&](auto& p) { return Entry::PublishCheckWeighingResult(r.applicationResult, p); },
       &r.applicationResult, APP_TYPE_CHECK_WEIGHING, "result"},
      {"PublishPieceCountingResult", [&](auto& p) { return Entry::PublishPieceCountingResult(r.applicationResult, p); },
       &r.applicationResult, APP_TYPE_PIECE_COUNTING, "result"},
      {"PublishDynamicResult", [&](auto& p) { return Entry::PublishDynamicResult(r.applicationResult, p); },
       &r.applicationResult, APP_TYPE_DYNAMIC_WEIGHING, "result"},
      {"PublishDensityResult", [&](auto& p) { return Entry::PublishDensityResult(r.applicationResult, p); },
       &r.applicationResult, APP_TYPE_DENSITY, "result"},
      {"PublishDiffWeighResult", [&](auto& p) { return Entry::PublishDiffWeighResult(r.applicationResult, p); },
       &r.applicationResult, APP_TYPE_DIFFERENTIAL_WEIGHING, "result"},
      {"PublishBackweighingResult", [&](auto& p) { return Entry::PublishBackweighingResult(r.applicationResult, p); },
       &r.applicationResult, APP_TYPE_BACK_WEIGHING, "result"},
      {"PublishFormulationResult", [&](auto& p) { return Entry::PublishFormulationResult(r.formulationResult, p); },
       &r.formulationResult, APP_TYPE_FORMULATION, "formulation"},
      {"PublishTotalingResult", [&](auto& p) { return Entry::PublishTotalingResult(r.totalingResult, p); },
       &r.totalingResult, APP_TYPE_TOTALING, "totaling"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string path = Path(std::string(row.name) + ".pdf");
    bool ok = false;
    // Captured returns the log text, so the operation's own result has to leave the lambda through
    // ok.
    const std::string log = BusinessTest::Captured([&] { ok = row.publish(path); });
    EXPECT_TRUE(ok);
    EXPECT_EQ(probe.type, row.type);
    EXPECT_EQ(probe.setter, row.setter);
    EXPECT_EQ(probe.record, row.record);
    EXPECT_EQ(probe.path, path);
    EXPECT_TRUE(probe.current);
    // Exactly one deletion by the time the operation has returned: 0 would mean the builder is
    // still alive.
    EXPECT_EQ(probe.deleted, 1);
    // The static pointer must be cleared along with the builder, or it would go on pointing at a
    // deleted object.
    EXPECT_EQ(Entry::m_pAppBuilder, nullptr);
    EXPECT_THAT(log, HasSubstr(std::string("ret: 1, fun: ") + row.name));
    // True for names that begin with the prefix, which are PublishBasicWeighingWeight and
    // PublishBasicWeighResult. The two checks below compare against this value, so they also fail
    // when one of the other thirteen operations writes the timing lines.
    const bool timed = std::string(row.name).rfind("PublishBasicWeigh", 0) == 0;
    EXPECT_EQ(log.find(" start time =================================>>>, function: " + std::string(row.name)) !=
                  std::string::npos,
              timed);
    EXPECT_EQ(log.find(" end time <<<=================================, function: " + std::string(row.name)) !=
                  std::string::npos,
              timed);
  }
}

TEST_F(ReportEntry, AFinalBackWeighingResultAfterAnIntermediateOneIsNotIntermediate) {
  Probing();
  PUB_FormatUnion intermediate;
  intermediate.backWeighingResult.intermediate = 1;
  PUB_FormatUnion final;
  ASSERT_TRUE(Entry::PublishBackweighingWeight(intermediate.backWeighingResult, Path("1.pdf")));
  EXPECT_TRUE(probe.intermediate);
  // This operation takes an application result, and the flag raised by the call before must not
  // carry over into it.
  ASSERT_TRUE(Entry::PublishBackweighingResult(final.applicationResult, Path("2.pdf")));
  EXPECT_FALSE(probe.intermediate);
  EXPECT_FALSE(Entry::GetIsInterMediate());
  // Raises the flag again, so that the fourth call has something to clear. That one goes through
  // the same operation, with a record whose own flag decides.
  ASSERT_TRUE(Entry::PublishBackweighingWeight(intermediate.backWeighingResult, Path("3.pdf")));
  ASSERT_TRUE(Entry::PublishBackweighingWeight(final.backWeighingResult, Path("4.pdf")));
  EXPECT_FALSE(probe.intermediate);
}

// A report that cannot be saved fails, and its builder goes all the same (a leak would
// end the run under AddressSanitizer).
TEST_F(ReportEntry, ASaveIntoAMissingFolderFailsAndTheBuilderIsDeleted) {
  int deleted = 0;
  // Derives from the real basic weighing builder, not from the probe, so the actual save runs and
  // fails; the destructor is all it adds.
  struct Counted : PDF_BasicWeighing_Builder_C {
    explicit Counted(int& count) : PDF_BasicWeighing_Builder_C(A4), m_count(count) {}
    ~Counted() override { ++m_count; }
    int& m_count;
  };
  Entry::SetBuilderFactory([&deleted](APP_ApplicationType_E) { return std::make_unique<Counted>(deleted); });
  PUB_FormatUnion record;
  const std::string path = Path("missing/folder/report.pdf");
  // Starts as the opposite of the expected result, so the check can't pass on the initial value.
  bool ok = true;
  const std::string log =
      BusinessTest::Captured([&] { ok = Entry::PublishBasicWeighingWeight(record.singleSample, path); });
  EXPECT_FALSE(ok);
  EXPECT_EQ(deleted, 1);
  EXPECT_EQ(Entry::m_pAppBuilder, nullptr);
  EXPECT_THAT(log, HasSubstr("SaveToFile failed, file: " + path));
  EXPECT_THAT(log, HasSubstr("ret: 0, fun: PublishBasicWeighingWeight"));
}

TEST_F(ReportEntry, AnExceptionInsideAReportFailsIt) {
  struct Case {
    const char* name;
    std::function<void()> fail;
    const char* logged;
  };
  // The cases differ in what can be logged: the first two carry a what() text, while the thrown
  // int has none and the log names the operation instead.
  const Case cases[] = {
      {"a logic error", [] { throw std::logic_error("text area without a text"); }, "text area without a text"},
      {"no memory", [] { throw std::bad_alloc(); }, "PDF report failed: std::bad_alloc"},
      {"something else", [] { throw 7; }, "PDF report failed, fun: PublishCheckWeighingWeight"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Probing(c.fail);
    PUB_FormatUnion record;
    bool ok = true;
    const std::string log =
        BusinessTest::Captured([&] { ok = Entry::PublishCheckWeighingWeight(record.singleSample, Path("x.pdf")); });
    EXPECT_FALSE(ok);
    // The builder must be deleted although the build was left by an exception.
    EXPECT_EQ(probe.deleted, 1);
    EXPECT_EQ(Entry::m_pAppBuilder, nullptr);
    EXPECT_THAT(log, HasSubstr(c.logged));
    EXPECT_THAT(log, HasSubstr("ret: 0, fun: PublishCheckWeighingWeight"));
  }
  // Here the factory itself throws, before there is any builder to delete. The return type is
  // spelled out because a body that merely throws would make the lambda return void.
  Entry::SetBuilderFactory(
      [](APP_ApplicationType_E) -> std::unique_ptr<PDF_ApplicationBuilder_C> { throw std::bad_alloc(); });
  PUB_FormatUnion record;
  EXPECT_FALSE(Entry::PublishBasicWeighResult(record.applicationResult, Path("y.pdf")));
}

TEST_F(ReportEntry, EveryApplicationOfTheTableWritesItsReport) {
  for (const auto type : {APP_TYPE_WEIGHING, APP_TYPE_CHECK_WEIGHING, APP_TYPE_PIECE_COUNTING,
                          APP_TYPE_DYNAMIC_WEIGHING, APP_TYPE_FORMULATION, APP_TYPE_TOTALING, APP_TYPE_DENSITY,
                          APP_TYPE_DIFFERENTIAL_WEIGHING, APP_TYPE_BACK_WEIGHING}) {
    // No factory was set in this test, so the entry's own table is used.
    const auto builder = Entry::CreateBuilder(type);
    ASSERT_NE(builder, nullptr) << type;
    EXPECT_EQ(builder->ApplicationType(), type);
  }
  // A number without a table entry gives a null pointer, not an exception.
  EXPECT_EQ(Entry::CreateBuilder(static_cast<APP_ApplicationType_E>(12)), nullptr);
  // The three last ones save a file of an empty record too.
  PUB_FormatUnion record;
  // Zeroes the whole record, so counts are 0 and texts are empty. The cast to void* keeps the
  // compiler from warning about a memset over a class type.
  std::memset(static_cast<void*>(&record), 0, sizeof record);
  const std::string density = Path("density.pdf");
  const std::string back = Path("back.pdf");
  const std::string differential = Path("differential.pdf");
  EXPECT_TRUE(Entry::PublishDensityWeight(record.densityResult, density));
  EXPECT_TRUE(Entry::PublishBackweighingWeight(record.backWeighingResult, back));
  EXPECT_TRUE(Entry::PublishDiffWeighResult(record.applicationResult, differential));
  for (const auto& path : {density, back, differential}) EXPECT_TRUE(std::filesystem::exists(path)) << path;

  // A type without a builder fails with its warning and leaves no file.
  Entry::SetBuilderFactory([](APP_ApplicationType_E) { return std::unique_ptr<PDF_ApplicationBuilder_C>(); });
  const std::string none = Path("none.pdf");
  bool ok = true;
  // The factory now returns null even for density, which has a builder in the table. The warning
  // prints the type as a number, 7 for density.
  const std::string log = BusinessTest::Captured([&] { ok = Entry::PublishDensityWeight(record.densityResult, none); });
  EXPECT_FALSE(ok);
  EXPECT_THAT(log, HasSubstr("no PDF report for application 7, fun: PublishDensityWeight"));
  EXPECT_FALSE(std::filesystem::exists(none));
}

// The channel builds a file seconds after the record was published: the application
// that runs by then does not make the report.
TEST_F(ReportEntry, ACheckWeighingRecordBuiltWhileBasicWeighingRunsKeepsItsNameAndSettings) {
  manager()->ActivateApplication(APP_TYPE_WEIGHING, APP_START_NORMAL);
  ASSERT_NE(manager()->CurrentApplication(), nullptr);
  ASSERT_EQ(manager()->CurrentApplication()->GetApplicationType(), APP_TYPE_WEIGHING);
  // The two settings differ in both printed lines. If the running application's were used, the
  // target line would show the 100 set here instead of "Inactive", and the 10 % threshold would be
  // missing.
  ReportData::Settings basic = ReportData::DefaultSettings();
  basic.target.targetWeightOn = true;
  basic.target.targetWeight = 100;
  ReportData::StoreSettings(APP_TYPE_WEIGHING, basic);
  ReportData::Settings check = ReportData::DefaultSettings();
  check.thresholdOn = true;
  check.threshold = 10;
  ReportData::StoreSettings(APP_TYPE_CHECK_WEIGHING, check);
  ReportData::SetReport({PUB_REPORT_APP_SETTINGS_ON});

  BlockLog blocks;
  Entry::SetBuilderFactory(
      [&blocks](APP_ApplicationType_E) { return std::make_unique<Recorded<PDF_CheckWeighing_Builder_C>>(blocks); });
  PUB_FormatUnion record;
  record.singleSample = ReportData::Published(7.5);
  // State 4 prints as "Above tolerance", bold and in colour 1, the line expected at the end of the
  // test.
  record.singleSample.toleranceState = 4;
  ASSERT_TRUE(Entry::PublishCheckWeighingWeight(record.singleSample, Path("check.pdf")));
  EXPECT_THAT(blocks.Block("header"), Contains("line2: Check weighing measurement"));
  EXPECT_THAT(blocks.Block("settings"), ElementsAre("Target weight: Inactive", "Check threshold: 10 %"));
  EXPECT_THAT(blocks.Block("result"), Contains("tolerance Above tolerance [bold] [1]"));
}

}  // namespace
}  // namespace PdfTest
