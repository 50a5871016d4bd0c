// The CSV rows of density: the text pairs cut at blanks, the auxiliary liquid as the
// settings hold it at the export, the quality and result columns, and whole files
// against golden byte files written by hand (a sample, a stored series, an empty one).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CsvRowsFixture.h"
#include "HistoryFixture.h"
#include "balance/applications/APP_SettingsDefaults.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/core/SYS_UserDataDefaults.h"

namespace BusinessTest {
namespace {

using namespace BalanceBusiness;

class CsvDensityRows : public CsvRowsFixture {
 protected:
  // The English catalogue: its renderings of the fixed texts are part of the rows.
  void SetUp() override {
    CsvRowsFixture::SetUp();
    UseCatalogue(true);
  }
  static constexpr size_t kLiquidKind = 160;
  static constexpr size_t kLiquidName = 164;
  static constexpr size_t kWaterTemperature = 256;
  static constexpr size_t kLiquidTemperature = 272;
  static constexpr size_t kLiquidDensity = 280;

  static std::vector<size_t> Items() {
    return {PUB_REPORT_HEADER_TITLE_ON,     PUB_REPORT_APP_SETTINGS_ON,       PUB_REPORT_RESULT_STATE_ON,
            PUB_REPORT_BREVOLT_STATE_ON,    PUB_REPORT_LEVEL_STATE_ON,        PUB_REPORT_ZRT_STATE_ON,
            PUB_REPORT_RESULT_DATE_TIME_ON, PUB_REPORT_MEASUREMENT_DETAILS_ON};
  }
  // Distilled water at 20.0 degrees; a custom liquid that must not show then.
  void Liquid(int32_t kind, const std::vector<size_t>& items = Items()) {
    SetReport(items);
    Put<uint32_t>(kUnit, 0);
    Put<int32_t>(kLiquidKind, kind);
    std::memcpy(m_settings + kLiquidName, "Ethanol", 7);
    Put<double>(kWaterTemperature, 20.0);
    Put<double>(kLiquidTemperature, 22.46);
    Put<double>(kLiquidDensity, 0.789);
    Run(7, 61109);
  }
  static ADP_DensityStep_ST Step(double grams, int32_t level, int32_t brevolt) {
    ADP_DensityStep_ST step{};
    step.weight = Weight(grams, 0, 0);
    step.grams = grams;
    step.levelState = level;
    step.brevoltState = brevolt;
    return step;
  }
  static PUB_DensityResultData_ST Published() {
    auto sample = std::make_unique<PUB_DensityResultData_ST>();
    std::memset(static_cast<void*>(sample.get()), 0, sizeof *sample);
    SetId(sample->identifications.entries[3], "Sample", "S1", true, 1);
    sample->timeStamp = ClockOf(2026, 12, 17, 10, 0);
    PUB_PutRecordPart(sample->inAir, Step(2.7, 0, 1));
    PUB_PutRecordPart(sample->inLiquid, Step(1.7, 2, 2));
    std::strcpy(sample->volume, "1.00180 cm3");
    std::strcpy(sample->density, "2.6952 g/cm3");
    return *sample;
  }
  static std::vector<ADP_DensitySamples_ST> StoredSamples() {
    std::vector<ADP_DensitySamples_ST> samples(3);
    const double air[] = {2.7, 5.4, 10.25};
    const double liquid[] = {1.7, 3.4, 9.1};
    const char* volumes[] = {"1.00180 cm3", "2.00361 cm3", "1.15207 cm3"};
    const char* densities[] = {"2.6952 g/cm3", "2.6952 g/cm3", "8.8970 g/cm3"};
    for (size_t i = 0; i < samples.size(); ++i) {
      ADP_DensitySamples_ST& s = samples[i];
      std::memset(static_cast<void*>(&s), 0, sizeof s);
      SetId(s.ids.entries[0], "Lot", "own", true, 0);
      SetId(s.ids.entries[3], "Sample", "D" + std::to_string(i + 1), true, 1);
      s.resultState = i == 2 ? 1 : 0;
      s.clock = ClockOf(2026, 12, 17, 11, static_cast<uint8_t>(i));
      s.inAir = Step(air[i], 2, i == 1 ? 2 : 1);
      s.inLiquid = Step(liquid[i], i == 2 ? 0 : 2, 1);
      std::strcpy(s.volume, volumes[i]);
      std::strcpy(s.density, densities[i]);
    }
    return samples;
  }
  static void Store(const std::vector<ADP_DensitySamples_ST>& samples, uint8_t flag = 1) {
    auto entry = std::make_unique<uint8_t[]>(CsvApp::kStoredDensitySize);
    for (size_t i = 0; i < samples.size(); ++i) {
      CsvApp::EncodeStoredDensitySample(samples[i], entry.get());
      ASSERT_EQ(SYS_MemStorageMngr_C::Instance()->WriteNVUserData(51503, entry.get(), static_cast<uint16_t>(i), 1,
                                                                  CsvApp::kStoredDensitySize, false),
                1);
    }
    uint8_t bytes[3940] = {};
    bytes[0] = flag;
    const auto count = static_cast<uint16_t>(samples.size());
    std::memcpy(bytes + 2, &count, 2);
    CacheItem(51403, bytes, sizeof bytes);
  }
  static PUB_ApplicationResultData_ST Result() {
    auto result = std::make_unique<PUB_ApplicationResultData_ST>();
    std::memset(static_cast<void*>(result.get()), 0, sizeof *result);
    result->series.entries[0].present = 1;
    std::strcpy(result->series.entries[0].value, "L-7");
    return *result;
  }
  // A sample row of distilled water at 20.0 degrees, the table's density beside it.
  static void ExpectWaterAtTwentyDegrees(const std::vector<Cells>& rows) {
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(Under(rows, 1, "Auxiliary liquid"), "Distilled water");
    EXPECT_EQ(Under(rows, 1, "Liquid temperature value"), "20.0");
    EXPECT_EQ(Under(rows, 1, "Liquid temperature unit"),
              "\xC2\xB0"
              "C");
    EXPECT_EQ(Under(rows, 1, "Auxiliary liquid density value"), "0.99820");
    EXPECT_EQ(Under(rows, 1, "Auxiliary liquid density unit"), "g/cm3");
  }
  static std::string TitleRow(const std::string& golden) {
    const size_t end = golden.find(std::string("\r\0", 2));
    return end == std::string::npos ? std::string() : golden.substr(0, end + 2);
  }
};

// Number and unit land in two cells; a piece the text lacks is an empty cell.
TEST_F(CsvDensityRows, TextPairsAreCutAtBlanks) {
  struct Case {
    const char* text;
    const char* first;
    const char* second;
  } const cases[] = {
      {"1.25 g", "1.25", "g"},
      {"--- %", "---", "%"},
      {"12.5 %", "12.5", "%"},
      {"", "", ""},
      {"   ", "", ""},
      {"0.99820", "0.99820", ""},
      {"  2.5   g/cm3  x", "2.5", "g/cm3"},
  };
  for (const Case& c : cases) {
    char field[30] = {};
    std::strncpy(field, c.text, sizeof field - 1);
    EXPECT_EQ(Csv::TextPiece(field, sizeof field, 0), c.first) << '"' << c.text << '"';
    EXPECT_EQ(Csv::TextPiece(field, sizeof field, 1), c.second) << '"' << c.text << '"';
  }
  // A field filled to its end has no terminator: the text ends with the field.
  char full[8];
  std::memcpy(full, "12 g/cm3", 8);
  EXPECT_EQ(Csv::TextPiece(full, sizeof full, 1), "g/cm3");
  EXPECT_EQ(Csv::TextPiece(full, 4, 1), "g");
  EXPECT_EQ(Csv::TextPiece(nullptr, 0, 0), "");
}

TEST_F(CsvDensityRows, DistilledWaterAtTwentyDegrees) {
  Liquid(1);
  ASSERT_NE(CsvApp::PublishDensitySample(Published(), Path("water.csv")), 0);
  ExpectWaterAtTwentyDegrees(FileRows(Path("water.csv")));
  // A custom liquid: its own name, temperature and density.
  Liquid(2);
  ASSERT_NE(CsvApp::PublishDensitySample(Published(), Path("custom.csv")), 0);
  const std::vector<Cells> custom = FileRows(Path("custom.csv"));
  EXPECT_EQ(Under(custom, 1, "Auxiliary liquid"), "Ethanol");
  EXPECT_EQ(Under(custom, 1, "Liquid temperature value"), "22.5");
  EXPECT_EQ(Under(custom, 1, "Auxiliary liquid density value"), "0.78900");
}

// A new balance exports the liquid of its density settings: distilled water at 20.0
// degrees and the table's 0.99820 g/cm3.
TEST_F(CsvDensityRows, ANewBalanceExportsWaterAtTwentyDegrees) {
  APP_SettingsDefaults::Install();
  SetReport(Items());
  m_standIns.runningType.store(7);
  ASSERT_NE(CsvApp::PublishDensitySample(Published(), Path("new.csv")), 0);
  for (uint16_t id = 61100; id <= 61117; ++id) SYS_UserDataDefaults::SetSettingsDefault(id, nullptr);
  ExpectWaterAtTwentyDegrees(FileRows(Path("new.csv")));
}

// Measurement details off keep the density; application settings off drop the liquid,
// in the sample rows, the result rows and the title row of an empty series alike.
TEST_F(CsvDensityRows, ReportItemsSwitchTheirColumns) {
  const std::vector<std::string> details = {"Weight in air value",   "Weight in air unit",    "Weight in liquid value",
                                            "Weight in liquid unit", "Volume of solid value", "Volume of solid unit"};
  const std::vector<std::string> liquid = {"Auxiliary liquid", "Liquid temperature value", "Liquid temperature unit",
                                           "Auxiliary liquid density value", "Auxiliary liquid density unit"};
  struct Case {
    size_t off;
    const std::vector<std::string>* gone;
  } const cases[] = {{PUB_REPORT_MEASUREMENT_DETAILS_ON, &details}, {PUB_REPORT_APP_SETTINGS_ON, &liquid}};
  for (const Case& c : cases) {
    std::vector<size_t> items = Items();
    items.erase(std::remove(items.begin(), items.end(), c.off), items.end());
    Liquid(1, items);
    Store(StoredSamples());
    const std::string tag = std::to_string(c.off);
    ASSERT_NE(CsvApp::PublishDensitySample(Published(), Path("s" + tag + ".csv")), 0);
    ASSERT_NE(CsvApp::PublishDensityResult(Result(), Path("r" + tag + ".csv")), 0);
    Store({}, 0);
    ASSERT_NE(CsvApp::PublishDensityResult(Result(), Path("e" + tag + ".csv")), 0);
    for (const char* file : {"s", "r", "e"}) {
      const std::vector<Cells> rows = FileRows(Path(file + tag + ".csv"));
      ASSERT_FALSE(rows.empty());
      for (const std::string& title : *c.gone)
        EXPECT_EQ(std::count(rows[0].begin(), rows[0].end(), title), 0) << file << " " << title;
      EXPECT_EQ(std::count(rows[0].begin(), rows[0].end(), "Density value"), 1) << file;
      EXPECT_EQ(std::count(rows[0].begin(), rows[0].end(), "Density unit"), 1) << file;
      for (const Cells& row : rows) EXPECT_EQ(row.size(), rows[0].size()) << file;
    }
  }
}

TEST_F(CsvDensityRows, SampleFile) {
  Liquid(1);
  const std::string path = Path("density_sample.csv");
  ASSERT_NE(CsvApp::PublishDensitySample(Published(), path), 0);
  EXPECT_EQ(ReadFile(path), Golden("density_sample.csv"));
}

// Every row its own sample's values, the liquid of the settings now in force on each;
// a second publication appends the value rows once more without a title.
TEST_F(CsvDensityRows, ResultFileFromTheStoredSeries) {
  Liquid(1);
  Store(StoredSamples());
  const std::string path = Path("density_result.csv");
  ASSERT_NE(CsvApp::PublishDensityResult(Result(), path), 0);
  const std::string golden = Golden("density_result.csv");
  EXPECT_EQ(ReadFile(path), golden);
  ASSERT_NE(CsvApp::PublishDensityResult(Result(), path), 0);
  EXPECT_EQ(ReadFile(path), golden + golden.substr(TitleRow(golden).size()));
}

// An empty or finished series: the title row of the value rows on a new file, nothing
// on a file that has one.
TEST_F(CsvDensityRows, AnEmptySeriesWritesTheTitleOfItsValueRows) {
  Liquid(1);
  for (const uint8_t flag : {uint8_t{0}, uint8_t{1}}) {
    if (flag == 0)
      Store(StoredSamples(), 0);
    else
      Store({}, 1);
    const std::string path = Path("empty" + std::to_string(flag) + ".csv");
    ASSERT_NE(CsvApp::PublishDensityResult(Result(), path), 0);
    EXPECT_EQ(ReadFile(path), Golden("density_result_empty.csv")) << int(flag);
    EXPECT_EQ(ReadFile(path), TitleRow(Golden("density_result.csv"))) << int(flag);
    ASSERT_NE(CsvApp::PublishDensityResult(Result(), path), 0);
    EXPECT_EQ(ReadFile(path), Golden("density_result_empty.csv")) << int(flag);
  }
}

TEST_F(CsvDensityRows, AFileThatCannotBeOpened) {
  Liquid(1);
  Store(StoredSamples());
  const std::string path = Path("missing/folder.csv");
  EXPECT_EQ(CsvApp::PublishDensitySample(Published(), path), 0);
  EXPECT_EQ(CsvApp::PublishDensityResult(Result(), path), 0);
  EXPECT_TRUE(ReadFile(path).empty());
}

TEST_F(CsvDensityRows, StoredEntryRoundTrip) {
  const std::vector<ADP_DensitySamples_ST> samples = StoredSamples();
  auto entry = std::make_unique<uint8_t[]>(CsvApp::kStoredDensitySize);
  CsvApp::EncodeStoredDensitySample(samples[2], entry.get());
  // The places the application stores them at.
  double grams = 0;
  std::memcpy(&grams, entry.get() + 4472 + 96, sizeof grams);
  EXPECT_EQ(grams, 10.25);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(entry.get() + 4992)), "8.8970 g/cm3");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(entry.get() + 5022)), "1.15207 cm3");
  int32_t level = -1;
  std::memcpy(&level, entry.get() + 4728 + 240, sizeof level);
  EXPECT_EQ(level, 0);
  auto back = std::make_unique<ADP_DensitySamples_ST>();
  CsvApp::DecodeStoredDensitySample(entry.get(), *back);
  EXPECT_EQ(back->inAir.grams, 10.25);
  EXPECT_EQ(back->resultState, 1);
  EXPECT_EQ(std::string(back->ids.entries[3].value), "D3");
}

}  // namespace
}  // namespace BusinessTest
