// The CSV rows of formulation from the stored series: one row per component with the
// running tare and totals, no row for a tare, the totals switched by the report item,
// and whole files against golden byte files written by hand.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CsvRowsFixture.h"
#include "HistoryFixture.h"
#include "balance/system/core/SYS_MemStorageMngr.h"

namespace BusinessTest {
namespace {

using namespace BalanceBusiness;

// Each test runs the same steps: Setting chooses the report items, Store puts the encoded samples
// and their state record in place, and PublishFormulationResult writes a file that is then
// compared by cells or by bytes. The result passed to the call is all zero, so the samples have to
// come from the store. Setting and Store must therefore run before the publish call, and Store
// again whenever a test wants another series.
class CsvFormulationRows : public CsvRowsFixture {
 protected:
  // The English catalogue: its renderings of the fixed texts are part of the rows.
  void SetUp() override {
    CsvRowsFixture::SetUp();
    UseCatalogue(true);
  }
  static std::vector<size_t> Items() {
    return {PUB_REPORT_HEADER_TITLE_ON,     PUB_REPORT_RESULT_STATE_ON,  PUB_REPORT_ZRT_STATE_ON,
            PUB_REPORT_LEVEL_STATE_ON,      PUB_REPORT_BREVOLT_STATE_ON, PUB_REPORT_RESULT_DATE_TIME_ON,
            PUB_REPORT_TARE_GROSS_WEIGHT_ON};
  }
  void Setting(const std::vector<size_t>& items = Items()) {
    SetReport(items);
    Put<uint32_t>(kUnit, 0);
    Run(3, 61108);
  }
  struct Spec {
    int32_t kind;
    double value;  // the net, gross or tare by kind
    uint8_t netValid;
    uint8_t tareValid;
    uint8_t grossValid;
  };
  // The index i counts the tares too, so in Mixed the first component row belongs to the sample
  // with the ID C2 although its sample number is 1. The index also varies the states: index 4 gets
  // resultState 1, index 5 gets levelState 0, brevoltState cycles through 0, 1 and 2, and the
  // minute of the clock is i.
  static ADP_FormulationSamples_ST Component(const Spec& spec, size_t i) {
    ADP_FormulationSamples_ST s;
    std::memset(static_cast<void*>(&s), 0, sizeof s);
    s.weight = Weight(spec.value, 0, 0, false);
    s.weight.grossRange = 1;
    s.weight.tareRange = 1;
    s.weight.stable = i % 3 != 1 ? 1 : 0;  // every third component moving
    Utilities::WP_WEIGHT_Seal(s.weight);   // sealed after the ranges
    // The value goes into a single field by kind, and the other two keep the zero of the memset.
    // The valid flags come straight from the spec, so a net component can have tareValid set while
    // its own tare field is 0.
    s.kind = spec.kind;
    (spec.kind == 3 ? s.tare : spec.kind == 1 ? s.gross : s.net) = spec.value;
    s.netValid = spec.netValid;
    s.tareValid = spec.tareValid;
    s.grossValid = spec.grossValid;
    SetId(s.ids.entries[3], "Sample", "C" + std::to_string(i), true, 1);
    s.resultState = i == 4 ? 1 : 0;
    s.levelState = i == 5 ? 0 : 2;
    s.brevoltState = static_cast<int32_t>(i % 3);
    s.clock = ClockOf(2026, 12, 17, 9, static_cast<uint8_t>(i));
    return s;
  }
  static std::vector<ADP_FormulationSamples_ST> Series(const std::vector<Spec>& specs) {
    std::vector<ADP_FormulationSamples_ST> samples;
    for (size_t i = 0; i < specs.size(); ++i) samples.push_back(Component(specs[i], i));
    return samples;
  }
  // Two tares, two net components, a gross one, a fill-up without a tare, a net one
  // after it, and a sample of no known kind.
  static std::vector<Spec> Mixed() {
    return {{3, 0.5, 0, 1, 0}, {3, 0.25, 0, 1, 0}, {0, 10, 1, 1, 1}, {0, 5, 1, 1, 0},
            {1, 20, 0, 1, 1},  {2, 2, 1, 0, 0},    {0, 1, 1, 1, 0},  {7, 100, 1, 1, 1}};
  }
  // The state record holds the flag in byte 0 and the sample count in bytes 2 and 3. With no
  // samples the loop writes nothing, so Store leaves the entries of an earlier call alone and just
  // the flag and the count describe the empty series. ASSERT_EQ needs a void function, and a
  // failure there leaves Store but not the calling test.
  static void Store(const std::vector<ADP_FormulationSamples_ST>& samples, uint8_t flag = 1) {
    auto entry = std::make_unique<uint8_t[]>(CsvApp::kStoredFormulationSize);
    for (size_t i = 0; i < samples.size(); ++i) {
      CsvApp::EncodeStoredFormulationSample(samples[i], entry.get());
      ASSERT_EQ(SYS_MemStorageMngr_C::Instance()->WriteNVUserData(51504, entry.get(), static_cast<uint16_t>(i), 1,
                                                                  CsvApp::kStoredFormulationSize, false),
                1);
    }
    uint8_t bytes[3940] = {};
    bytes[0] = flag;
    const auto count = static_cast<uint16_t>(samples.size());
    std::memcpy(bytes + 2, &count, 2);
    CacheItem(51404, bytes, sizeof bytes);
  }
  static PUB_FormulationResultData_ST Result() {
    auto result = std::make_unique<PUB_FormulationResultData_ST>();
    std::memset(static_cast<void*>(result.get()), 0, sizeof *result);
    return *result;
  }
  // A row ends with the bytes 0D 00, the carriage return in little-endian UTF-16, and they count
  // as part of the title. The explicit length 2 is needed because a string built from the bare
  // literal would stop at its zero byte. Text without such an ending gives an empty string.
  static std::string TitleRow(const std::string& golden) {
    const size_t end = golden.find(std::string("\r\0", 2));
    return end == std::string::npos ? std::string() : golden.substr(0, end + 2);
  }
};

TEST_F(CsvFormulationRows, RunningTareAndTotals) {
  Setting();
  Store(Series(Mixed()));
  const std::string path = Path("mixed.csv");
  ASSERT_NE(CsvApp::PublishFormulationResult(Result(), path), 0);
  const std::vector<Cells> rows = FileRows(path);
  ASSERT_EQ(rows.size(), 7u);  // the title and six components
  struct Row {
    const char* type;
    const char* weight;
    const char* tareNumber;
    const char* tare;
    const char* netTotal;
  } const expected[] = {
      {"N", "10.00", "2", "0.75", "10.00"},  // the tares before the first component
      {"N", "5.00", "2", "0.75", "15.00"},   // a net component repeats the tare number
      {"G", "20.00", "0", "0.75", "35.00"},  // a gross component: 0
      {"F", "2.00", "0", "0.00", "37.00"},   // no tare: 0, and the running tare emptied
      {"N", "1.00", "0", "0.00", "38.00"},  {"N/A", "0.00", "0", "0.00", "38.00"},  // an other kind adds nothing
  };
  for (size_t i = 0; i < 6; ++i) {
    const Row& e = expected[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(Under(rows, i + 1, "Sample number"), std::to_string(i + 1));
    // This is a running count that equals the sample number of the row: the first row says 1, not
    // the 6 components of the series.
    EXPECT_EQ(Under(rows, i + 1, "Number of components"), std::to_string(i + 1));
    EXPECT_EQ(Under(rows, i + 1, "Sample type"), e.type);
    EXPECT_EQ(Under(rows, i + 1, "Sample weight value"), e.weight);
    EXPECT_EQ(Under(rows, i + 1, "Tare number"), e.tareNumber);
    EXPECT_EQ(Under(rows, i + 1, "Tare value"), e.tare);
    EXPECT_EQ(Under(rows, i + 1, "N Total value"), e.netTotal);
    // The tare total is the sum over the series, 0.5 + 0.25, and stays at 0.75 even in the rows
    // where the fill-up has set the running tare back to 0.00.
    EXPECT_EQ(Under(rows, i + 1, "T Total value"), "0.75");
    EXPECT_EQ(rows[i + 1].size(), rows[0].size());
  }
}

// A later run of tares counts from 1 again; a fill-up with a tare keeps the number.
TEST_F(CsvFormulationRows, ALaterRunOfTaresStartsAgain) {
  Setting();
  Store(Series(
      {{3, 1, 0, 1, 0}, {0, 3, 1, 1, 0}, {3, 0.5, 0, 1, 0}, {3, 0.5, 0, 1, 0}, {3, 0.5, 0, 1, 0}, {2, 4, 1, 1, 0}}));
  const std::string path = Path("runs.csv");
  ASSERT_NE(CsvApp::PublishFormulationResult(Result(), path), 0);
  const std::vector<Cells> rows = FileRows(path);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(Under(rows, 1, "Tare number"), "1");
  EXPECT_EQ(Under(rows, 1, "Tare value"), "1.00");
  // The second run replaces the first instead of adding to it: three tares of 0.5 give number 3
  // and value 1.50, not 4 and 2.50.
  EXPECT_EQ(Under(rows, 2, "Tare number"), "3");
  EXPECT_EQ(Under(rows, 2, "Tare value"), "1.50");
  EXPECT_EQ(Under(rows, 2, "T Total value"), "2.50");
  // The gross total is both runs of tares and both components: 1 + 1.50 + 3 + 4 = 9.50.
  EXPECT_EQ(Under(rows, 2, "G Total value"), "9.50");
}

// The state record counts two samples here, so the series is not empty, and yet not even a title
// is written. A series that is really empty does get its title.
TEST_F(CsvFormulationRows, TaresOnlyWriteNothing) {
  Setting();
  Store(Series({{3, 0.5, 0, 1, 0}, {3, 0.25, 0, 1, 0}}));
  const std::string path = Path("tares.csv");
  ASSERT_NE(CsvApp::PublishFormulationResult(Result(), path), 0);
  EXPECT_EQ(access(path.c_str(), F_OK), 0);
  EXPECT_TRUE(ReadFile(path).empty());
}

TEST_F(CsvFormulationRows, TareAndGrossOffDropTheTotalsOnly) {
  std::vector<size_t> items = Items();
  items.erase(std::remove(items.begin(), items.end(), PUB_REPORT_TARE_GROSS_WEIGHT_ON), items.end());
  Setting(items);
  Store(Series(Mixed()));
  const std::string path = Path("no-totals.csv");
  ASSERT_NE(CsvApp::PublishFormulationResult(Result(), path), 0);
  // The flag and the count are now 0, so the second file takes its title from the path for an
  // empty series. Both paths have to drop the same four columns, or a file begun empty would not
  // match rows added later.
  Store({}, 0);
  const std::string empty = Path("no-totals-empty.csv");
  ASSERT_NE(CsvApp::PublishFormulationResult(Result(), empty), 0);
  for (const std::string& file : {path, empty}) {
    const Cells titles = FileRows(file).at(0);
    for (const char* gone : {"T Total value", "T Total unit", "G Total value", "G Total unit"})
      EXPECT_EQ(std::count(titles.begin(), titles.end(), gone), 0) << file << " " << gone;
    for (const char* kept : {"Tare number", "Tare value", "Tare unit", "N Total value", "N Total unit"})
      EXPECT_EQ(std::count(titles.begin(), titles.end(), kept), 1) << file << " " << kept;
  }
}

TEST_F(CsvFormulationRows, ResultFile) {
  Setting();
  Store(Series(Mixed()));
  const std::string path = Path("formulation_result.csv");
  ASSERT_NE(CsvApp::PublishFormulationResult(Result(), path), 0);
  const std::string golden = Golden("formulation_result.csv");
  EXPECT_EQ(ReadFile(path), golden);
  // Each call re-reads the whole series: the rows once more, no second title.
  ASSERT_NE(CsvApp::PublishFormulationResult(Result(), path), 0);
  // The file is appended to, so the expected text is the golden file followed by the same bytes
  // from the end of its title on.
  EXPECT_EQ(ReadFile(path), golden + golden.substr(TitleRow(golden).size()));
}

TEST_F(CsvFormulationRows, AnEmptySeriesWritesTheTitleOfItsValueRows) {
  Setting();
  for (const uint8_t flag : {uint8_t{0}, uint8_t{1}}) {
    // Either sign alone makes the series empty: flag 0 with a count of eight samples, or flag 1
    // with a count of 0.
    if (flag == 0)
      Store(Series(Mixed()), 0);
    else
      Store({}, 1);
    const std::string path = Path("empty" + std::to_string(flag) + ".csv");
    ASSERT_NE(CsvApp::PublishFormulationResult(Result(), path), 0);
    EXPECT_EQ(ReadFile(path), Golden("formulation_result_empty.csv")) << int(flag);
    // This ties the two golden files together: a change of the title columns has to be made in
    // both.
    EXPECT_EQ(ReadFile(path), TitleRow(Golden("formulation_result.csv"))) << int(flag);
    ASSERT_NE(CsvApp::PublishFormulationResult(Result(), path), 0);
    EXPECT_EQ(ReadFile(path), Golden("formulation_result_empty.csv")) << int(flag);
  }
}

TEST_F(CsvFormulationRows, AFileThatCannotBeOpened) {
  Setting();
  // The series has rows to write, so the 0 returned comes from the missing directory and not from
  // a lack of data.
  Store(Series(Mixed()));
  EXPECT_EQ(CsvApp::PublishFormulationResult(Result(), Path("missing/f.csv")), 0);
}

}  // namespace
}  // namespace BusinessTest
