/*
 * Checks a group of helpers: export file names, weight tolerances, water density, static tables,
 * sample statistics and the balance clock. The ExportFiles fixture supplies a folder under the
 * test root, a fixed clock and a running application; the tolerance tests use it too. An export
 * test writes the serial number and the export settings first and then asks for a path, which also
 * creates the file. The helpers behind the static calls keep state between tests, so the tests set
 * or reset what they depend on. The statistics tests work on local series and need no fixture.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "BusinessFixture.h"
#include "WeighingFixture.h"
#include "balance/system/time/SYS_ClockSource.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balance/utils/UTL_SampleResult.h"
#include "balance/utils/UTL_StaticTables.h"
#include "balance/utils/UTL_Utilities.h"
#include "balance/utils/UTL_Weight.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "time/SYS_RealTimeClock_I.h"

using namespace BalanceBusiness;
using namespace BusinessTest;
namespace fs = std::filesystem;

namespace {

Utilities::SYS_Clock_ST At(uint16_t year, uint8_t month, uint8_t day, uint8_t hour, uint8_t minute, uint8_t second) {
  Utilities::SYS_Clock_ST clock{};
  // The date takes the day first, the reverse of the argument order: At(2001, 2, 3, ...) is 3
  // February 2001.
  clock.date = {day, month, year};
  clock.time.hour = hour;
  clock.time.minute = minute;
  clock.time.second = second;
  return clock;
}

// Unsigned bytes, so that a mark such as 0xFF compares equal even where plain char is signed.
std::vector<unsigned char> Bytes(const std::string& path) {
  const std::string text = TestSupport::readWholeFile(path);
  return {text.begin(), text.end()};
}

class ExportFiles : public BusinessFixture {
 protected:
  void SetUp() override {
    BusinessFixture::SetUp();
    m_folder = m_root->path("/media/dev/sda1/QUORBEL PRALDE/Results");
    SYS_ClockSource_C::SetSource([] { return At(2024, 3, 3, 14, 5, 9); });
    // Application 0 is the one that appears as "Weighing" in the file names.
    m_standIns.runningType.store(0);
    // The flag belongs to the singleton. Left false by an earlier test, it would let a CSV export
    // go on with the previous file.
    UTL_Utilities_C::Instance()->setIsToCreateNewExportFile(true);
  }
  void TearDown() override {
    SYS_ClockSource_C::SetSource(nullptr);
    BusinessFixture::TearDown();
  }
  // Byte 1 switches the export on and bytes 12 to 15 hold the format. The tests show 0 as pdf, 1
  // as xml, 2 as csv and 3 as txt; 7 gives no file.
  void Publish(uint8_t exportOn, uint32_t format) {
    auto value = std::make_unique<BALTypes>();
    std::memset(value->bytes, 0, sizeof value->bytes);
    value->bytes[0] = 1;
    value->bytes[1] = exportOn;
    std::memcpy(value->bytes + 12, &format, 4);
    ASSERT_EQ(UTL_DataOwner_C::Instance()->SetUserData(60240, value.get()), 1);
  }
  void Serial(const char* text) {
    char serial[13] = {};
    // At most 12 characters are copied into 13 zeroed bytes, so the text stays terminated even
    // when it is cut.
    std::strncpy(serial, text, 12);
    ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::WriteNVSystemData(304, serial, 0, "s12"), 0);
  }
  std::string Next() { return UTL_Utilities_C::Instance()->getExportFilepath(m_folder); }
  std::string m_folder;
};

// Reference for the sample statistics: the mean comes first, then the squared distances from it,
// so no two large sums are subtracted. It divides by n - 1 and so needs at least two values. For 2
// and 4 the mean is 3, the squares add up to 2 and the result is the square root of 2.
double TwoPass(const std::vector<double>& values) {
  double mean = 0;
  for (double v : values) mean += v;
  mean /= values.size();
  double squares = 0;
  for (double v : values) squares += (v - mean) * (v - mean);
  return std::sqrt(squares / (values.size() - 1));
}

}  // namespace

TEST_F(ExportFiles, ACsvFileIsNamedBySerialApplicationAndClock) {
  Serial("B123456789");
  Publish(1, 2);
  const std::string path = Next();
  EXPECT_EQ(path, m_folder + "/B123456789_Weighing_2024-03-03T140509.csv");
  // The new file already holds the UTF-16 little-endian byte order mark.
  EXPECT_EQ(Bytes(path), (std::vector<unsigned char>{0xFF, 0xFE}));
  EXPECT_EQ(Next(), path);  // appended until a new file is asked for
  UTL_Utilities_C::Instance()->setIsToCreateNewExportFile(true);
  // The clock stands still, so the new file would get the same name; the suffix -0 keeps the first
  // one from being reused.
  EXPECT_EQ(Next(), m_folder + "/B123456789_Weighing_2024-03-03T140509-0.csv");
}

TEST_F(ExportFiles, WithoutSerialTheNameStartsWithTheSeparator) {
  Publish(1, 3);
  const std::string path = Next();
  EXPECT_EQ(path, m_folder + "/_Weighing_2024-03-03T140509.txt");
  // Text files start with the UTF-8 byte order mark instead.
  EXPECT_EQ(Bytes(path), (std::vector<unsigned char>{0xEF, 0xBB, 0xBF}));
}

TEST_F(ExportFiles, PdfExportsInOneSecondGetTheirOwnFiles) {
  // The slashes and dots would otherwise lead out of the export folder; what remains is B1x9.
  Serial("B1/../x 9");  // only letters and digits reach the name
  Publish(1, 0);
  EXPECT_EQ(Next(), m_folder + "/B1x9_Weighing_2024-03-03T140509.pdf");
  // A PDF export gets a new file on each call without the flag being set again. The first has no
  // suffix, and counting starts at 0 with the second.
  EXPECT_EQ(Next(), m_folder + "/B1x9_Weighing_2024-03-03T140509-0.pdf");
  EXPECT_EQ(Next(), m_folder + "/B1x9_Weighing_2024-03-03T140509-1.pdf");
  EXPECT_TRUE(Bytes(m_folder + "/B1x9_Weighing_2024-03-03T140509.pdf").empty());
  for (const auto& entry : fs::directory_iterator(m_folder)) EXPECT_EQ(entry.path().parent_path().string(), m_folder);
}

TEST_F(ExportFiles, NoFileWithoutExportOrApplication) {
  Publish(0, 2);
  EXPECT_EQ(Next(), "");
  Publish(1, 7);
  EXPECT_EQ(Next(), "");
  // Format 1 is valid, so from here on an empty path can come only from the running application.
  Publish(1, 1);
  m_standIns.runningType.store(-1);
  EXPECT_EQ(Next(), "");
  m_standIns.runningType.store(2);  // an application without export name
  EXPECT_EQ(Next(), "");
  // The same settings now give a file, which shows that the application alone decided the two
  // cases before.
  m_standIns.runningType.store(26);
  EXPECT_EQ(Next(), m_folder + "/_BackWeighing_2024-03-03T140509.xml");
}

// Publishing threads and applications ask for export files at once: each gets a file
// of its own, and a CSV series keeps the one file it was given.
TEST_F(ExportFiles, ExportsFromSeveralThreadsNeverShareAFile) {
  Serial("B123456789");
  // In the PDF format each call has to make a new file, so the flag that the threads keep
  // switching below must not matter.
  Publish(1, 0);
  constexpr int kThreads = 4;
  constexpr int kEach = 10;
  // Sized before the threads start; each thread then appends only to its own list, so no lock is
  // needed.
  std::vector<std::vector<std::string>> paths(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < kEach; ++i) {
        paths[t].push_back(Next());
        UTL_Utilities_C::Instance()->setIsToCreateNewExportFile(i % 2 == 0);
      }
    });
  for (std::thread& thread : threads) thread.join();
  std::set<std::string> distinct;
  for (const auto& list : paths)
    for (const std::string& path : list) {
      EXPECT_FALSE(path.empty());
      EXPECT_TRUE(fs::exists(path)) << path;
      distinct.insert(path);
    }
  // The set folds equal paths together, so fewer than 4 * 10 = 40 entries would mean that two
  // calls shared a file.
  EXPECT_EQ(distinct.size(), static_cast<size_t>(kThreads * kEach));
  size_t files = 0;
  for (const auto& entry : fs::directory_iterator(m_folder)) files += entry.is_regular_file() ? 1 : 0;
  // The folder must hold those 40 files and no others, such as one created and then given up for
  // another name.
  EXPECT_EQ(files, distinct.size());
}

// The weight thread and the timer thread use the tolerances at once.
TEST_F(ExportFiles, TolerancesFromSeveralThreads) {
  UTL_Weight_C::Reset();
  std::vector<std::thread> threads;
  std::atomic<int> wrong{0};
  for (int t = 0; t < 3; ++t)
    threads.emplace_back([&, t] {
      // Each thread has its own reference weight because HandleDynamicWeight updates it.
      double last = 0;
      for (int i = 0; i < 200; ++i) {
        // Thread 0 resets at rounds 0, 50, 100 and 150, so the others may ask while the tolerances
        // are being set up again; they must still see 1.0.
        if (t == 0 && i % 50 == 0) UTL_Weight_C::Reset();
        if (std::fabs(UTL_Weight_C::GetAutoTolerance(0) - 1.0) > 1e-6 ||
            std::fabs(UTL_Weight_C::GetAutoToleranceForApp(0) - 1.0) > 1e-6)
          wrong.fetch_add(1);
        (void)UTL_Weight_C::HandleDynamicWeight(i * 0.5, 0, last);
      }
    });
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(wrong.load(), 0);
}

TEST(WaterDensity, TableAndLimits) {
  const struct {
    double temperature;
    // 9.99 and 31.0 lie outside the table and give the fallback 0.9982; 10.0 and 30.9 lie just
    // inside its limits.
    double density;
  } cases[] = {{9.99, 0.9982},  {31.0, 0.9982},  {10.0, 0.99970}, {10.05, 0.99969},
               {20.0, 0.99820}, {25.3, 0.99697}, {30.9, 0.99537}};
  for (const auto& c : cases)
    EXPECT_NEAR(UTL_Utilities_C::getWaterDensityValue(c.temperature), c.density, 1e-9) << c.temperature;
  // The text form has five decimals and keeps the trailing zero.
  EXPECT_EQ(UTL_Utilities_C::getWaterDensity(20.0), "0.99820");
}

TEST(StaticTables, UnitsErrorsAndModules) {
  EXPECT_STREQ(UTL_StaticTables::UnitName(0), "g");
  EXPECT_STREQ(UTL_StaticTables::UnitName(20), "lb:oz");
  // The two escapes are the UTF-8 bytes of the Greek letter mu; the second ends before the g,
  // which is not a hex digit.
  EXPECT_STREQ(UTL_StaticTables::UnitName(4), "\xce\xbcg");
  EXPECT_STREQ(UTL_StaticTables::UnitName(21), "ton");
  EXPECT_STREQ(UTL_StaticTables::UnitName(22), "none");
  EXPECT_STREQ(UTL_StaticTables::UnitName(25), "none");
  EXPECT_STREQ(UTL_StaticTables::UnitName(27), "percent");
  EXPECT_STREQ(UTL_StaticTables::UnitName(31), "currency_2");
  // A number past the last unit gives an empty string, not a null pointer.
  EXPECT_STREQ(UTL_StaticTables::UnitName(32), "");
  // Must stop the test on null, since the next line dereferences the result.
  ASSERT_NE(UTL_StaticTables::FindGeneralError(103), nullptr);
  EXPECT_EQ(UTL_StaticTables::FindGeneralError(103)->reply, 101u);
  EXPECT_EQ(UTL_StaticTables::FindGeneralError(1), nullptr);
  const auto modules = UTL_StaticTables::InitialModules();
  EXPECT_EQ(modules[2].name, "Leveling Module");
  EXPECT_EQ(modules[0].fields[4], "-1.-1.-1.-1.-1");
  EXPECT_EQ(modules[3].fields[4], "");
}

TEST_F(ExportFiles, TolerancesFollowTheReadability) {
  UTL_Weight_C::Reset();
  EXPECT_DOUBLE_EQ(UTL_Weight_C::GetAutoTolerance(0), 1.0);
  EXPECT_DOUBLE_EQ(UTL_Weight_C::GetAutoToleranceForApp(0), 1.0);
  TestSupport::Balance coarse;
  coarse.definitionDP = 0;
  TestSupport::LoadBalance(coarse);
  // The coarser balance raises the tolerance from 1.0 to 5.0 although the test does not call Reset
  // again.
  EXPECT_DOUBLE_EQ(UTL_Weight_C::GetAutoTolerance(0), 5.0);
  double last = 0;
  EXPECT_FALSE(UTL_Weight_C::HandleDynamicWeight(4.0, 0, last));
  // The limit is inclusive: 4.0 is less than 5.0 away from 0, while 5.0 just reaches it and
  // becomes the new reference in last.
  EXPECT_TRUE(UTL_Weight_C::HandleDynamicWeight(5.0, 0, last));
  EXPECT_DOUBLE_EQ(last, 5.0);
  Utilities::WP_WEIGHT_tWeight weight{};
  // Measured from the reference 5.0, this is a change of 4.0 and too small; 10.0 makes it 5.0.
  weight.netWeight = 9.0;
  EXPECT_FALSE(UTL_Weight_C::HandleDynamicWeight(weight, last));
  weight.netWeight = 10.0;
  EXPECT_TRUE(UTL_Weight_C::HandleDynamicWeight(weight, last));
  EXPECT_DOUBLE_EQ(last, 10.0);
  // This check uses the readability instead of the tolerance: half a step from 10.0 is ignored, a
  // full step to 11.0 counts.
  EXPECT_FALSE(UTL_Weight_C::HandleWeightChanged(10.5, last));  // d = 1
  EXPECT_TRUE(UTL_Weight_C::HandleWeightChanged(11.0, last));
  // Weight records are taken in the current unit, rounded to its readability.
  weight.netWeight = 11.4;
  EXPECT_FALSE(UTL_Weight_C::HandleWeightChanged(weight, last));
  weight.netWeight = 12.0;
  EXPECT_TRUE(UTL_Weight_C::HandleWeightChanged(weight, last));
  EXPECT_DOUBLE_EQ(last, 12.0);
  weight.netWeight = 100.0;
  EXPECT_TRUE(UTL_Weight_C::HandleDynamicWeightForApp(weight, last));
  EXPECT_DOUBLE_EQ(last, 100.0);
  // 16 - 11 = 5 reaches the tolerance, while 6 - 11 = -5 does not, although the distance is the
  // same.
  EXPECT_TRUE(UTL_Weight_C::HandleDynamicWeightForSpecialApp(16.0, 11.0));
  EXPECT_FALSE(UTL_Weight_C::HandleDynamicWeightForSpecialApp(6.0, 11.0));  // signed
}

TEST_F(ExportFiles, Parameter946OverridesTheDynamicTolerancesOnTheFirstRunOnly) {
  UTL_Weight_C::Reset();
  const float override946 = -0.25f;
  ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::WriteNVSystemData(946, &override946, 0, "f"), 0);
  // The sign is dropped, so -0.25 gives a tolerance of 0.25; the one for applications stays at
  // 1.0.
  EXPECT_DOUBLE_EQ(UTL_Weight_C::GetAutoTolerance(0), 0.25);
  EXPECT_DOUBLE_EQ(UTL_Weight_C::GetAutoToleranceForApp(0), 1.0);
  UTL_Weight_C::Reset();
  const float none = 0;
  ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::WriteNVSystemData(946, &none, 0, "f"), 0);
  // This first run after the Reset finds 0, which means no override, and settles the tolerances;
  // the -0.25 stored afterwards is no longer looked at.
  UTL_Weight_C::InitAutoTolerance();
  ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::WriteNVSystemData(946, &override946, 0, "f"), 0);
  EXPECT_DOUBLE_EQ(UTL_Weight_C::GetAutoTolerance(0), 1.0);  // read on the first run only
}

TEST(SampleStatistics, OneSampleHasNoSpread) {
  UTL_SampleResult_C series;
  // Starts at a value other than 0 to show that a failed call clears its output.
  double value = 7;
  EXPECT_FALSE(series.GetAverage(value));
  EXPECT_EQ(value, 0);
  ASSERT_TRUE(series.AddSample({12.5, 1}, 12.5));
  // With one sample the divisor n - 1 would be 0, so the call reports failure; the average needs
  // only one sample.
  EXPECT_FALSE(series.GetAbsoluteSTDEV(value));
  EXPECT_EQ(value, 0);
  EXPECT_FALSE(series.GetRelativeSTDEV(value));
  EXPECT_TRUE(series.GetAverage(value));
  EXPECT_DOUBLE_EQ(value, 12.5);
}

TEST(SampleStatistics, FullAfter999AndUndo) {
  UTL_SampleResult_C series;
  for (uint16_t i = 1; i <= 999; ++i) ASSERT_TRUE(series.AddSample({static_cast<double>(i), i}, 0));
  EXPECT_TRUE(series.IsMemoryFull());
  // The thousandth sample is refused, and the count and sum below show that it left no trace.
  EXPECT_FALSE(series.AddSample({1000, 1000}, 0));
  EXPECT_EQ(series.GetSamplesCount(), 999);
  double sum = 0;
  EXPECT_TRUE(series.GetSum(sum));
  // The sum of 1 to 999 is 499500.
  EXPECT_DOUBLE_EQ(sum, 999.0 * 1000 / 2);
  UTL_SampleResult_C small;
  ASSERT_TRUE(small.AddSample({2, 1}, 0));
  ASSERT_TRUE(small.AddSample({4, 2}, 0));
  ASSERT_TRUE(small.AddSample({9, 3}, 0));
  EXPECT_TRUE(small.IsSampleRemovable());
  small.RemoveLastSample();
  // Only one step can be undone: once 9 is gone, the series has no removable sample until another
  // is added.
  EXPECT_FALSE(small.IsSampleRemovable());
  EXPECT_EQ(small.GetSamplesCount(), 2);
  APP_AppStatisticWeight_ST maximum{};
  EXPECT_TRUE(small.GetMaximum(maximum));
  // With 9 removed the maximum has to fall back to 4, which is sample 2.
  EXPECT_EQ(maximum.number, 2);
  double deviation = 0;
  EXPECT_TRUE(small.GetAbsoluteSTDEV(deviation));
  EXPECT_NEAR(deviation, std::sqrt(2.0), 1e-12);
  small.RemoveLastSample();  // nothing more to undo
  EXPECT_EQ(small.GetSamplesCount(), 2);
}

// The weights differ by at most 0.00001 around 200. Their squares lie near 40000, where the
// rounding of a double is about as large as the variance, so a plain difference of sums of squares
// would lose the spread.
TEST(SampleStatistics, LargeNearlyEqualWeightsKeepTheirSpread) {
  std::vector<double> values;
  UTL_SampleResult_C series;
  for (uint16_t i = 0; i < 999; ++i) {
    // 37 and 101 have no common factor, so the remainders run through 0 to 100 in mixed order and
    // the weights lie between 200 and 200.00001.
    const double w = 200.0 + 1e-5 * ((i * 37) % 101) / 100.0;
    values.push_back(w);
    ASSERT_TRUE(series.AddSample({w, static_cast<uint16_t>(i + 1)}, w));
  }
  double deviation = 0;
  ASSERT_TRUE(series.GetAbsoluteSTDEV(deviation));
  const double expected = TwoPass(values);
  EXPECT_NEAR(deviation, expected, expected * 1e-3);
  // The value occurs several times in the series, as the remainders repeat every 101 samples.
  // Whichever copy goes, the remaining values match the reference list.
  series.RemoveGivingSample(values[500]);
  values.erase(values.begin() + 500);
  ASSERT_TRUE(series.GetAbsoluteSTDEV(deviation));
  EXPECT_NEAR(deviation, TwoPass(values), TwoPass(values) * 1e-3);
  double relative = 0;
  ASSERT_TRUE(series.GetRelativeSTDEV(relative));
  EXPECT_NEAR(relative, deviation * 100 / 200.0, 1e-9);
}

TEST(SampleStatistics, ExactResultsAndAZeroMean) {
  UTL_SampleResult_C series;
  for (double w : {-1.0, 1.0, -1.0, 1.0}) ASSERT_TRUE(series.AddSample({w, 1}, w));
  double deviation = 0;
  ASSERT_TRUE(series.GetAbsoluteSTDEV(deviation));
  // The mean is 0 and the four squares add up to 4, divided by n - 1 = 3.
  EXPECT_DOUBLE_EQ(deviation, std::sqrt(4.0 / 3.0));
  double relative = 5;
  EXPECT_FALSE(series.GetRelativeSTDEV(relative));  // mean 0
  EXPECT_EQ(relative, 0);
  UTL_SampleResult_C same;
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(same.AddSample({200.00001, 1}, 0));
  ASSERT_TRUE(same.GetAbsoluteSTDEV(deviation));
  // Exactly 0 is expected: 200.00001 has no exact binary form, and a tiny negative remainder under
  // the square root would give NaN.
  EXPECT_EQ(deviation, 0);
}

// The balance clock is the platform's, read through its clock source; a test's own
// source replaces it.
TEST(BalanceClock, ThePlatformClockUnlessATestSetsOne) {
  struct Fixed : PlatformCore::SYS_ClockSource_I {
    timespec Now() override { return {1709474709, 0}; }  // 2024-03-03 14:05:09 UTC
  } fixed;
  PlatformCore::SYS_RealTimeClock_I::SetClockSource(&fixed);
  Utilities::SYS_Clock_ST clock{};
  EXPECT_TRUE(SYS_ClockSource_C::GetActualClock(clock));
  // Date and hour depend on the time zone of the machine, so the expected values are worked out
  // with localtime_r.
  const std::time_t at = 1709474709;
  std::tm local{};
  ASSERT_NE(::localtime_r(&at, &local), nullptr);
  EXPECT_EQ(clock.date.year, local.tm_year + 1900);
  EXPECT_EQ(clock.date.month, local.tm_mon + 1);
  EXPECT_EQ(clock.date.day, local.tm_mday);
  EXPECT_EQ(clock.time.hour, local.tm_hour);
  EXPECT_EQ(clock.time.minute, 5);
  EXPECT_EQ(clock.time.second, 9);
  // The platform source is still set to 2024, so reading 2001 shows that the test's own source
  // comes first.
  SYS_ClockSource_C::SetSource([] { return At(2001, 2, 3, 4, 5, 6); });
  EXPECT_TRUE(SYS_ClockSource_C::GetActualClock(clock));
  EXPECT_EQ(clock.date.year, 2001);
  SYS_ClockSource_C::SetSource(nullptr);
  // The fixed source is a local object, so the platform must let go of it before the test returns.
  PlatformCore::SYS_RealTimeClock_I::SetClockSource(nullptr);
}
