// The CSV rows of differential weighing from the list published with the result: four
// weighing slots on every row whatever the sample holds, the difference texts cut at
// blanks, the unit selection, and a whole file against a golden byte file.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTranslator>
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CsvRowsFixture.h"
#include "HistoryFixture.h"

namespace BusinessTest {
namespace {

using namespace BalanceBusiness;

class CsvDiffWeighingRows : public CsvRowsFixture {
 protected:
  static constexpr size_t kDifferenceUnits = 162;
  static constexpr size_t kDifferenceSigned = 168;

  void SetUp() override {
    CsvRowsFixture::SetUp();
    UseCatalogue(true);
  }
  static std::vector<size_t> Items() {
    return {PUB_REPORT_HEADER_TITLE_ON, PUB_REPORT_APP_SETTINGS_ON, PUB_REPORT_RESULT_STATE_ON,
            PUB_REPORT_MEASUREMENT_DETAILS_ON};
  }
  void Setting(uint8_t units, const std::vector<size_t>& items = Items()) {
    SetReport(items);
    Put<uint32_t>(kUnit, 0);
    m_settings[kDifferenceUnits] = units;
    m_settings[kDifferenceSigned] = 1;
    Run(9, 61112);
  }
  static ADP_BackWeighingStep_ST Made(double grams, int32_t result = 0) {
    ADP_BackWeighingStep_ST step{};
    step.done = 1;
    step.resultState = result;
    step.weight = Weight(grams, 0, 0);
    return step;
  }
  // One final weighing made of one; two due and the second not made, in a tared container.
  static std::vector<ADP_DifferentialWeighingSample_ST> Samples() {
    std::vector<ADP_DifferentialWeighingSample_ST> samples(2);
    for (auto& s : samples) std::memset(static_cast<void*>(&s), 0, sizeof s);
    samples[0].finalCount = 1;
    SetId(samples[0].ids.entries[3], "Sample", "W1", true, 1);
    samples[0].initial = Made(10);
    samples[0].finals[0].step = Made(9.5);
    std::strcpy(samples[0].finals[0].difference, "-0.50 g");
    std::strcpy(samples[0].finals[0].differencePercent, "-5.00 %");
    samples[1].finalCount = 2;
    SetId(samples[1].ids.entries[3], "Sample", "W2", true, 1);
    samples[1].initial = Made(20);
    samples[1].finals[0].step = Made(19, 1);
    std::strcpy(samples[1].finals[0].difference, "1.25 g");
    std::strcpy(samples[1].finals[0].differencePercent, "--- %");
    samples[1].containerTare = 1;
    samples[1].containerTareWeight = Weight(0, 0.5, 2);
    return samples;
  }
  static PUB_ApplicationResultData_ST Result(const std::vector<ADP_DifferentialWeighingSample_ST>& samples) {
    auto result = std::make_unique<PUB_ApplicationResultData_ST>();
    std::memset(static_cast<void*>(result.get()), 0, sizeof *result);
    result->samples = samples.empty() ? nullptr : samples.data();
    result->resultNumber = static_cast<uint16_t>(samples.size());
    return *result;
  }
  static std::vector<Cells> Publish(const std::string& path,
                                    const std::vector<ADP_DifferentialWeighingSample_ST>& samples) {
    EXPECT_NE(CsvApp::PublishDiffWeighResult(Result(samples), path), 0);
    return FileRows(path);
  }
  static long Count(const Cells& cells, const std::string& text) {
    return std::count(cells.begin(), cells.end(), text);
  }
  // The cells of row r after the n-th "Sample type" title.
  static Cells SlotCells(const std::vector<Cells>& rows, size_t r, int n, size_t width) {
    int seen = -1;
    for (size_t i = 0; i < rows[0].size(); ++i)
      if (rows[0][i] == "Sample type" && ++seen == n)
        return Cells(rows[r].begin() + static_cast<long>(i), rows[r].begin() + static_cast<long>(i + width));
    return {};
  }
};

TEST_F(CsvDiffWeighingRows, FourSlotsWhateverTheSampleHolds) {
  Setting(0x03, {PUB_REPORT_MEASUREMENT_DETAILS_ON, PUB_REPORT_RESULT_STATE_ON, PUB_REPORT_TARE_GROSS_WEIGHT_ON});
  const std::vector<Cells> rows = Publish(Path("slots.csv"), Samples());
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(Count(rows[0], "Sample type"), 4);
  for (size_t r = 1; r < 3; ++r) ASSERT_EQ(rows[r].size(), rows[0].size());
  // Sample type, result, net, net unit, tare, tare unit, gross, gross unit, stable, pretared,
  // then the difference value, unit and percent of a final slot.
  EXPECT_EQ(SlotCells(rows, 1, 0, 3), (Cells{"Initial", "OK", "10.00"}));
  EXPECT_EQ(SlotCells(rows, 1, 1, 13),
            (Cells{"Final 1", "OK", "9.50", "g", "0.00", "g", "9.50", "g", "TRUE", "FALSE", "-0.50", "g", "-5.00"}));
  const Cells empty{"N/A", "N/A", "N/A", "N/A", "N/A", "N/A", "N/A", "N/A", "N/A", "N/A", "N/A", "N/A"};
  for (int n : {2, 3}) {
    Cells slot = SlotCells(rows, 1, n, 13);
    ASSERT_EQ(slot.size(), 13u);
    EXPECT_EQ(slot[0], "Final " + std::to_string(n));
    EXPECT_EQ(Cells(slot.begin() + 1, slot.end()), empty) << n;
  }
  // The second final weighing of the second sample is due but not made: the container
  // tare in the weight columns.
  EXPECT_EQ(SlotCells(rows, 2, 2, 13),
            (Cells{"Final 2", "N/A", "N/A", "N/A", "0.50", "g", "N/A", "N/A", "N/A", "TRUE", "N/A", "N/A", "N/A"}));
  EXPECT_EQ(SlotCells(rows, 2, 1, 13).at(1), "NOK");
  EXPECT_EQ(SlotCells(rows, 2, 1, 13).at(10), "1.25");
  EXPECT_EQ(SlotCells(rows, 2, 1, 13).at(11), "g");
  EXPECT_EQ(SlotCells(rows, 2, 1, 13).at(12), "---");
}

// A translation that shows which titles are translated: a slot's difference title is the
// translated text when its weighing is made, the plain text when it is not.
TEST_F(CsvDiffWeighingRows, ASlotNotMadeKeepsThePlainDifferenceTitle) {
  class Marking final : public QTranslator {
   public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
      if (std::strcmp(context, "PUB_CsvFormatApplication_C") == 0 && std::strcmp(source, "Difference value") == 0)
        return QStringLiteral("Translated difference");
      return {};
    }
  } marking;
  ASSERT_TRUE(QCoreApplication::installTranslator(&marking));
  Setting(0x01, {PUB_REPORT_HEADER_TITLE_ON});
  const std::vector<Cells> rows = Publish(Path("plain.csv"), Samples());
  QCoreApplication::removeTranslator(&marking);
  ASSERT_EQ(rows.size(), 3u);
  // The title row is the first sample's: its one final weighing made, slots 2 and 3 not.
  EXPECT_EQ(Count(rows[0], "Translated difference"), 1);
  EXPECT_EQ(Count(rows[0], "Difference value"), 2);
}

TEST_F(CsvDiffWeighingRows, DetailsOffLeaveThreeDifferenceGroups) {
  struct Case {
    uint8_t units;
    long columns;  // per difference group
  } const cases[] = {{0x01, 2}, {0x1F, 6}, {0x03, 3}};
  for (const Case& c : cases) {
    Setting(c.units, {PUB_REPORT_HEADER_TITLE_ON});
    const std::vector<Cells> rows = Publish(Path("off" + std::to_string(c.units) + ".csv"), Samples());
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(Count(rows[0], "Sample type"), 0);
    EXPECT_EQ(Count(rows[0], "Difference value"), 3);
    // Application, four descriptions and the sample ID, then the three groups.
    EXPECT_EQ(static_cast<long>(rows[0].size()), 9 + 3 * c.columns) << int(c.units);
    EXPECT_EQ(rows[1].size(), rows[0].size());
  }
  // Application settings on: the mode column bears the same title.
  Setting(0x01, {PUB_REPORT_APP_SETTINGS_ON});
  const std::vector<Cells> rows = Publish(Path("mode.csv"), Samples());
  EXPECT_EQ(Count(rows[0], "Difference value"), 4);
  EXPECT_EQ(rows[1][0], "Signed");
}

TEST_F(CsvDiffWeighingRows, TheListAloneDecides) {
  Setting(0x01);
  // A state record that the application has already cleared does not matter.
  uint8_t state[3940] = {};
  CacheItem(51408, state, sizeof state);
  std::vector<ADP_DifferentialWeighingSample_ST> three = Samples();
  three.push_back(three[0]);
  SetId(three[2].ids.entries[3], "Sample", "W3", true, 1);
  const std::vector<Cells> rows = Publish(Path("three.csv"), three);
  ASSERT_EQ(rows.size(), 4u);
  for (size_t r = 1; r < 4; ++r) EXPECT_EQ(Under(rows, r, "Sample ID value"), "W" + std::to_string(r));
  // An empty list: nothing written, the file created.
  const std::string path = Path("none.csv");
  ASSERT_NE(CsvApp::PublishDiffWeighResult(Result({}), path), 0);
  EXPECT_EQ(access(path.c_str(), F_OK), 0);
  EXPECT_TRUE(ReadFile(path).empty());
  EXPECT_EQ(CsvApp::PublishDiffWeighResult(Result(three), Path("missing/d.csv")), 0);
}

TEST_F(CsvDiffWeighingRows, ResultFile) {
  Setting(0x03);
  const std::string path = Path("diff_result.csv");
  ASSERT_NE(CsvApp::PublishDiffWeighResult(Result(Samples()), path), 0);
  const std::string golden = Golden("diff_result.csv");
  EXPECT_EQ(ReadFile(path), golden);
}

}  // namespace
}  // namespace BusinessTest
