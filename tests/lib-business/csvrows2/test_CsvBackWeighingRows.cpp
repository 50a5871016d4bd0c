// The CSV rows of back weighing: a published sample's row with its two weighing blocks
// and the difference columns, a result from the published list or the stored series,
// the row layout that stays the same with and without a difference, and whole files
// against golden byte files.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CsvRowsFixture.h"
#include "balance/system/core/SYS_MemStorageMngr.h"

namespace BusinessTest {
namespace {

using namespace BalanceBusiness;

// Publishes back weighing samples and results into CSV files and reads them back as rows of cells
// or as raw bytes. Setting puts the report items, unit and difference mode in place and has to run
// before a publication. A sample comes from a record built in memory; a result comes from the list
// attached to it or, without one, from the series StoreSeries has written. Publishing to an
// existing file appends, so tests use a fresh path or remove the old file unless appending is the
// point.
class CsvBackWeighingRows : public CsvRowsFixture {
 protected:
  // Where the mode sits in the settings, as Put expects it. Setting stores a 32-bit 1 or 2 there,
  // which the rows show as "Unsigned" or "Signed".
  static constexpr size_t kDifferenceMode = 160;

  void SetUp() override {
    CsvRowsFixture::SetUp();
    UseCatalogue(true);
  }
  // The default items fix the width of a weighing block at 11 cells, from the sample type to
  // Pretared. Adding or dropping a state or weight item here shifts the widths the tests pass to
  // From, and the golden files with them.
  static std::vector<size_t> Items() {
    return {PUB_REPORT_HEADER_TITLE_ON,        PUB_REPORT_APP_SETTINGS_ON,      PUB_REPORT_RESULT_STATE_ON,
            PUB_REPORT_MEASUREMENT_DETAILS_ON, PUB_REPORT_TARE_GROSS_WEIGHT_ON, PUB_REPORT_LEVEL_STATE_ON};
  }
  // Back weighing runs in grams with the difference-value mode (1 unsigned, 2 signed).
  void Setting(const std::vector<size_t>& items = Items(), int32_t mode = 1) {
    SetReport(items);
    Put<uint32_t>(kUnit, 0);
    Put<int32_t>(kDifferenceMode, mode);
    Run(26, 61111);
  }
  static ADP_BackWeighingStep_ST Made(double grams, int32_t result = 0) {
    ADP_BackWeighingStep_ST step{};
    // Result state 0 and level state 2 both read "OK". The weight has no tare of its own, so a
    // block made from it shows a tare of 0.00 even when the container was tared.
    step.done = 1;
    step.resultState = result;
    step.weight = Weight(grams, 0, 0);
    step.levelState = 2;
    return step;
  }
  static void SetPercent(ADP_BackWeighingPercent_ST& entry, const char* text) {
    entry.valid = 1;
    // strncpy adds no terminator when it fills its limit. The last byte is left alone and is zero
    // because Stored clears the whole record first.
    std::strncpy(entry.text, text, sizeof entry.text - 1);
  }
  // A stored sample: both weighings and every difference text, or the initial one only.
  static ADP_BackWeighingSamples_ST Stored(const std::string& id, double initial, double final) {
    auto s = std::make_unique<ADP_BackWeighingSamples_ST>();
    // Clears everything, padding included, since StoreSeries writes the record to storage byte for
    // byte. The text fields and the valid flags also count on starting at zero.
    std::memset(static_cast<void*>(s.get()), 0, sizeof *s);
    SetId(s->ids.entries[3], "Sample", id, true, 1);
    s->initialWeight = Made(initial);
    // A final weight of 0 stands for a weighing not made: the final step, the difference and all
    // percentages stay cleared, as in Stored("S3", 30, 0).
    if (final > 0) {
      s->finalWeight = Made(final);
      s->differenceValid = 1;
      // The difference is final minus initial, so 10 and 9 give "-1.00 g". The percentages below
      // are fixed texts unrelated to the weights, so the expected cells are the same for each
      // complete sample.
      std::snprintf(s->differenceValueText, sizeof s->differenceValueText, "%.2f g", final - initial);
      SetPercent(s->percent, "-5.00 %");
      SetPercent(s->absolutePercent, "95.00 %");
      SetPercent(s->atroMoisture, "--- %");
      SetPercent(s->atroDry, "12.5 %");
    }
    return *s;
  }
  static void StoreSeries(const std::vector<ADP_BackWeighingSamples_ST>& samples, uint8_t flag = 1) {
    // The loop index is the entry number, which sets the order of the result rows. A failed ASSERT
    // leaves just this helper, not the calling test.
    for (size_t i = 0; i < samples.size(); ++i)
      ASSERT_EQ(SYS_MemStorageMngr_C::Instance()->WriteNVUserData(51506, &samples[i], static_cast<uint16_t>(i), 1,
                                                                  sizeof samples[i], false),
                1);
    uint8_t state[3940] = {};
    // Byte 0 says whether the series is open and bytes 2 and 3 hold the sample count. Tests pass
    // flag 0 with no samples for a series that has been closed.
    state[0] = flag;
    const auto count = static_cast<uint16_t>(samples.size());
    std::memcpy(state + 2, &count, 2);
    CacheItem(51406, state, sizeof state);
  }
  // The published sample: its initial weighing made, the final one not, in a container
  // tared with a preset tare.
  static std::unique_ptr<PUB_BackWeighingResultData_ST> InitialOnly() {
    auto r = std::make_unique<PUB_BackWeighingResultData_ST>();
    std::memset(static_cast<void*>(r.get()), 0, sizeof *r);
    SetId(r->identifications.entries[3], "Sample", "B1", true, 1);
    PUB_PutRecordPart(r->initialStep, Made(10));
    // Marks the container as tared; the tare itself, 0.5 g of the preset kind, is in block. The
    // final step stays zeroed, so its done flag is 0 and its columns have no weighing to show.
    r->stepFlag = 1;
    r->block = Weight(0, 0.5, 2);
    return r;
  }
  static std::unique_ptr<PUB_BackWeighingResultData_ST> BothMade() {
    // Starts from the initial-only record and then clears the container flag, as both weighings
    // now exist. The difference texts deliberately do not match 9.5 minus 10, so the cells must
    // come from the texts. The two ATRO texts stay empty and read "N/A".
    auto r = InitialOnly();
    PUB_PutRecordPart(r->finalStep, Made(9.5));
    r->stepFlag = 0;
    r->differencePresent = 1;
    std::strcpy(r->difference, "1.25 g");
    std::strcpy(r->differencePercent, "12.5 %");
    std::strcpy(r->absolutePercent, "--- %");
    return r;
  }
  static PUB_ApplicationResultData_ST Result(const std::vector<ADP_BackWeighingSamples_ST>* listed) {
    auto result = std::make_unique<PUB_ApplicationResultData_ST>();
    std::memset(static_cast<void*>(result.get()), 0, sizeof *result);
    if (listed != nullptr && !listed->empty()) {
      // Just the pointer is stored, so the caller's vector has to outlive the publication. For a
      // null or empty list the pointer stays null and the publication turns to the stored series.
      result->samples = listed->data();
      result->resultNumber = static_cast<uint16_t>(listed->size());
    }
    return *result;
  }
  static long Count(const Cells& cells, const std::string& text) {
    return std::count(cells.begin(), cells.end(), text);
  }
  // The cells of row r from the n-th cell titled title on, width of them.
  static Cells From(const std::vector<Cells>& rows, size_t r, const std::string& title, int n, size_t width) {
    // Counting starts at 0, so n = 1 picks the second column of that title. For "Difference value"
    // with the settings on, that is the difference itself, behind the mode column.
    int seen = -1;
    for (size_t i = 0; i < rows[0].size(); ++i)
      if (rows[0][i] == title && ++seen == n)
        return Cells(rows[r].begin() + static_cast<long>(i),
                     rows[r].begin() + static_cast<long>(std::min(i + width, rows[r].size())));
    // Too few columns with that title: the empty result fails the comparison with the expected
    // cells.
    return {};
  }
};

TEST_F(CsvBackWeighingRows, AnInitialWeighingMadeAndTheFinalOneNot) {
  Setting();
  const std::string path = Path("initial.csv");
  // A nonzero return means the row was written; the test for files that cannot be opened expects
  // 0.
  ASSERT_NE(CsvApp::PublishBackWeight(*InitialOnly(), path), 0);
  const std::vector<Cells> rows = FileRows(path);
  ASSERT_EQ(rows.size(), 2u);
  ASSERT_EQ(rows[1].size(), rows[0].size());
  // The mode and the difference bear the same title.
  EXPECT_EQ(Count(rows[0], "Difference value"), 2);
  EXPECT_EQ(Under(rows, 1, "Difference value"), "Unsigned");
  // Sample type, result, level, net, net unit, tare, tare unit, gross, gross unit, stable, pretared.
  EXPECT_EQ(From(rows, 1, "Sample type", 0, 11),
            (Cells{"Initial", "OK", "OK", "10.00", "g", "0.00", "g", "10.00", "g", "TRUE", "FALSE"}));
  // The block of the missing weighing keeps all 11 cells. Just the tare and Pretared are known
  // already, from the container: 0.50 g and "TRUE". The initial block shows the tare of its own
  // weight, 0.00.
  EXPECT_EQ(From(rows, 1, "Sample type", 1, 11),
            (Cells{"Final", "N/A", "N/A", "N/A", "N/A", "0.50", "g", "N/A", "N/A", "N/A", "TRUE"}));
  // No difference: every difference column "N/A", the unit column too.
  EXPECT_EQ(From(rows, 1, "Difference value", 1, 6), (Cells{"N/A", "N/A", "N/A", "N/A", "N/A", "N/A"}));
  EXPECT_EQ(Count(rows[0], "Difference unit"), 1);
}

TEST_F(CsvBackWeighingRows, DifferenceTextsAreCutAtBlanks) {
  // With just the settings item on, the mode is the first cell of the row, which is why column 0
  // is checked below. Row 0 is still the title row.
  Setting({PUB_REPORT_APP_SETTINGS_ON}, 2);
  const std::string path = Path("difference.csv");
  ASSERT_NE(CsvApp::PublishBackWeight(*BothMade(), path), 0);
  const std::vector<Cells> rows = FileRows(path);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1][0], "Signed");
  EXPECT_EQ(From(rows, 0, "Difference value", 1, 6),
            (Cells{"Difference value", "Difference unit", "Difference %", "Absolute %", "ATRO moisture content (%AM)",
                   "ATRO dry content (%AD)"}));
  // The record flags the difference; a percentage is valid when it is there.
  EXPECT_EQ(From(rows, 1, "Difference value", 1, 6), (Cells{"1.25", "g", "12.5", "---", "N/A", "N/A"}));
}

TEST_F(CsvBackWeighingRows, MeasurementDetailsOffWriteNoWeighingBlocks) {
  Setting({PUB_REPORT_HEADER_TITLE_ON});
  const std::string sample = Path("sample.csv");
  ASSERT_NE(CsvApp::PublishBackWeight(*BothMade(), sample), 0);
  std::vector<Cells> rows = FileRows(sample);
  EXPECT_EQ(Count(rows[0], "Sample type"), 0);
  // With the settings item off the mode column is gone, so the one column left with this title is
  // the difference.
  EXPECT_EQ(Count(rows[0], "Difference value"), 1);
  StoreSeries({Stored("S1", 10, 9), Stored("S2", 20, 18)});
  const std::string result = Path("result.csv");
  ASSERT_NE(CsvApp::PublishBackResult(Result(nullptr), result), 0);
  rows = FileRows(result);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(Count(rows[0], "Sample type"), 0);
}

TEST_F(CsvBackWeighingRows, ContainerTareInTheColumnsOfAMissingWeighing) {
  Setting({PUB_REPORT_MEASUREMENT_DETAILS_ON});
  struct Case {
    const char* name;
    uint8_t tared;
    uint32_t tareKind;
    const char* pretared;
  } const cases[] = {{"preset tare", 1, 2, "TRUE"}, {"pan tare", 1, 1, "FALSE"}, {"no container tare", 0, 2, "N/A"}};
  // Gives each case a file of its own; in a shared file row 1 would always be the first case's
  // row.
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto record = InitialOnly();
    record->stepFlag = c.tared;
    record->block = Weight(0, 0.5, c.tareKind);
    const std::string path = Path("tare" + std::to_string(n++) + ".csv");
    ASSERT_NE(CsvApp::PublishBackWeight(*record, path), 0);
    const std::vector<Cells> rows = FileRows(path);
    // The second Pretared column belongs to the final weighing, which has not been made. Tare kind
    // 2 counts just while the container flag is set; without the flag the cell is "N/A".
    EXPECT_EQ(From(rows, 1, "Pretared", 1, 1), Cells{c.pretared});
  }
}

// A sample without a difference and one with it: one layout for both rows.
TEST_F(CsvBackWeighingRows, RowsWithAndWithoutADifferenceKeepTheTitleRowsCells) {
  Setting();
  const std::string path = Path("both.csv");
  ASSERT_NE(CsvApp::PublishBackWeight(*InitialOnly(), path), 0);
  // The second call finds the title row in place and adds just a value row, so the file holds one
  // title row and two samples.
  ASSERT_NE(CsvApp::PublishBackWeight(*BothMade(), path), 0);
  const std::vector<Cells> rows = FileRows(path);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1].size(), rows[0].size());
  EXPECT_EQ(rows[2].size(), rows[0].size());
  EXPECT_EQ(Under(rows, 1, "Difference unit"), "N/A");
  EXPECT_EQ(Under(rows, 2, "Difference unit"), "g");
}

TEST_F(CsvBackWeighingRows, AResultListsTheStoredSamplesInOrder) {
  Setting();
  // S3 has no final weighing, so the series mixes rows with and without a difference.
  StoreSeries({Stored("S1", 10, 9), Stored("S2", 20, 18), Stored("S3", 30, 0)});
  const std::string path = Path("stored.csv");
  ASSERT_NE(CsvApp::PublishBackResult(Result(nullptr), path), 0);
  std::vector<Cells> rows = FileRows(path);
  ASSERT_EQ(rows.size(), 4u);
  for (size_t r = 1; r < 4; ++r) {
    EXPECT_EQ(rows[r].size(), rows[0].size());
    EXPECT_EQ(Under(rows, r, "Sample ID value"), "S" + std::to_string(r));
  }
  // S1 traced through: 9 - 10 gives "-1.00" and "g", followed by the four percentage texts of the
  // record without their signs.
  EXPECT_EQ(From(rows, 1, "Difference value", 1, 6), (Cells{"-1.00", "g", "-5.00", "95.00", "---", "12.5"}));
  EXPECT_EQ(Under(rows, 3, "Difference unit"), "N/A");
  // Into a file that has its title row: three value rows.
  ASSERT_NE(CsvApp::PublishBackResult(Result(nullptr), path), 0);
  rows = FileRows(path);
  EXPECT_EQ(rows.size(), 7u);
  EXPECT_EQ(Under(rows, 4, "Sample ID value"), "S1");
}

TEST_F(CsvBackWeighingRows, TheListPublishedWithTheResultDecidesFirst) {
  Setting();
  // Kept in a local variable because Result stores a pointer into it.
  const std::vector<ADP_BackWeighingSamples_ST> listed{Stored("L1", 10, 9), Stored("L2", 20, 18)};
  StoreSeries({}, 0);  // the application has closed its series since
  const std::string path = Path("listed.csv");
  ASSERT_NE(CsvApp::PublishBackResult(Result(&listed), path), 0);
  const std::vector<Cells> rows = FileRows(path);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(Under(rows, 1, "Sample ID value"), "L1");
  EXPECT_EQ(Under(rows, 2, "Sample ID value"), "L2");
  // The stored path gives the same file.
  StoreSeries(listed);
  // The comparison is byte for byte, so both sources have to format equal samples in exactly the
  // same way.
  const std::string stored = Path("fromstore.csv");
  ASSERT_NE(CsvApp::PublishBackResult(Result(nullptr), stored), 0);
  EXPECT_EQ(ReadFile(stored), ReadFile(path));
}

// An empty series writes the title row of the value rows later results append.
TEST_F(CsvBackWeighingRows, AnEmptySeriesWritesTheTitleOfItsValueRows) {
  // Runs once with the full items and once with the header alone, as the title row of an empty
  // series has to follow the report items just like that of a filled one.
  for (const auto& items : {Items(), std::vector<size_t>{PUB_REPORT_HEADER_TITLE_ON}}) {
    Setting(items);
    StoreSeries({}, 0);
    const std::string empty = Path("empty.csv");
    // The second pass uses the same path. A file left from the first would keep its old title row
    // and get no new one.
    std::remove(empty.c_str());
    ASSERT_NE(CsvApp::PublishBackResult(Result(nullptr), empty), 0);
    const std::vector<Cells> title = FileRows(empty);
    ASSERT_EQ(title.size(), 1u);
    // Nothing more into a file that has its title row.
    ASSERT_NE(CsvApp::PublishBackResult(Result(nullptr), empty), 0);
    EXPECT_EQ(FileRows(empty).size(), 1u);
    StoreSeries({Stored("S1", 10, 9)});
    const std::string full = Path("full.csv");
    std::remove(full.c_str());
    ASSERT_NE(CsvApp::PublishBackResult(Result(nullptr), full), 0);
    // at(0) throws if the file has no rows, so the test fails instead of reading past the end.
    EXPECT_EQ(title[0], FileRows(full).at(0));
  }
}

// The folder in the path does not exist, for the sample and for the result alike.
TEST_F(CsvBackWeighingRows, FilesThatCannotBeOpened) {
  Setting();
  EXPECT_EQ(CsvApp::PublishBackWeight(*InitialOnly(), Path("missing/b.csv")), 0);
  EXPECT_EQ(CsvApp::PublishBackResult(Result(nullptr), Path("missing/r.csv")), 0);
}

// Compares whole files byte by byte, so separators, line ends and column order count as well. A
// deliberate change of the layout needs new golden files.
TEST_F(CsvBackWeighingRows, GoldenFiles) {
  Setting();
  const std::string sample = Path("back_sample.csv");
  ASSERT_NE(CsvApp::PublishBackWeight(*InitialOnly(), sample), 0);
  // Appends to the same file, so one golden file covers a row without a difference and a row with
  // one.
  ASSERT_NE(CsvApp::PublishBackWeight(*BothMade(), sample), 0);
  EXPECT_EQ(ReadFile(sample), Golden("back_sample.csv"));
  StoreSeries({Stored("S1", 10, 9), Stored("S2", 20, 18), Stored("S3", 30, 0)});
  const std::string result = Path("back_result.csv");
  ASSERT_NE(CsvApp::PublishBackResult(Result(nullptr), result), 0);
  EXPECT_EQ(ReadFile(result), Golden("back_result.csv"));
  // Closes the series again; otherwise the third file would list S1 to S3 instead of the title row
  // alone.
  StoreSeries({}, 0);
  const std::string empty = Path("back_result_empty.csv");
  ASSERT_NE(CsvApp::PublishBackResult(Result(nullptr), empty), 0);
  EXPECT_EQ(ReadFile(empty), Golden("back_result_empty.csv"));
}

}  // namespace
}  // namespace BusinessTest
