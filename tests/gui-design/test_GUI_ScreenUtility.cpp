// The display texts of the screens: weight and range texts through the balance access
// over the platform's units (3 decimals in grams, range-1 resolution 0.001), calendar
// and string helpers, the names of settings values in English and German, which of
// them pass through the translator, the English translation file, and the reset of
// the stored application states on sandbox storage. Runs with LANG=de_DE.UTF-8.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTranslator>
#include <QXmlStreamReader>
#include <atomic>
#include <clocale>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "BusinessFixture.h"
#include "GuiTestSupport.h"
#include "LocalClock.h"
#include "WeighingFixture.h"
#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "balance/publish/PUB_BaseProxy.h"
#include "balance/publish/PUB_DateTimeFormat.h"
#include "balance/publish/PUB_PublishManage.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balanceinterface/IMP_BalanceAccess.h"
#include "balanceinterface/IMP_SettingAccess.h"
#include "common/GUI_ScreenUtility.h"
#include "device/storage/DEV_DatabaseOperation.h"
#include "device/storage/DEV_NVMemoryParamTable.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "system/SYS_SandboxClock.h"
#include "weighing/WP_WeighingUnit_I.h"

namespace {

using HMI::GUI_ScreenUtility_C;
using Utilities::SYS_Date_ST;
using U = GUI_ScreenUtility_C;
using Storage = PlatformCore::DEV_NVMemoryStorage_I;

// The context under which Qt looks up the class's own texts. It is compared as exact text with the
// names in the translation file, so it must match the class name with its namespace.
const char* const kContext = "HMI::GUI_ScreenUtility_C";

// Answers every lookup with the source text in brackets and notes what it was asked.
class MarkingTranslator : public QTranslator {
 public:
  // A QTranslator without a loaded file counts as empty, and installTranslator returns false for
  // an empty one, which would fail the check in Installed.
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char* /*disambiguation*/, int /*n*/) const override {
    // Qt asks for its layout direction whenever a translator comes or goes.
    if (std::strcmp(context, "QGuiApplication") == 0) return {};
    // Qt may ask for a translation from several threads, and translate is const, so the lock and
    // the set are mutable.
    std::lock_guard<std::mutex> lock(m_mutex);
    // A set keeps a repeated question once, so sweeping a whole range of values over the same text
    // leaves a single entry.
    m_asked.emplace(context, source);
    return QStringLiteral("[") + QString::fromUtf8(source) + QStringLiteral("]");
  }
  // Returns a copy made under the lock, so the caller can walk through it while lookups go on.
  std::set<std::pair<std::string, std::string>> Asked() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_asked;
  }

 private:
  mutable std::mutex m_mutex;
  mutable std::set<std::pair<std::string, std::string>> m_asked;
};

// Installs a translator for the life of the object.
class Installed {
 public:
  // Keeps a reference, so the translator must outlive this object: declare it first in the same or
  // an outer scope. The destructor also removes it when an assertion leaves the test early, and
  // copying is deleted because a copy would remove it a second time.
  explicit Installed(QTranslator& translator) : m_translator(translator) {
    EXPECT_TRUE(QCoreApplication::installTranslator(&m_translator));
  }
  ~Installed() { QCoreApplication::removeTranslator(&m_translator); }
  Installed(const Installed&) = delete;
  Installed& operator=(const Installed&) = delete;

 private:
  QTranslator& m_translator;
};

// Gives UTF-8 as a std::string, which Googletest compares with literals and prints readably when a
// check fails.
std::string S(const QString& text) { return text.toStdString(); }

// Starts each test with the balance in grams and three decimals; a test that needs another
// resolution calls LoadGrams again in its middle.
class ScreenUtility : public BusinessTest::BusinessFixture {
 protected:
  void SetUp() override {
    BusinessFixture::SetUp();
    LoadGrams(3);
  }
  // The balance in grams with the given decimals and single steps.
  static void LoadGrams(int32_t decimals) {
    // Only the decimals are changed, the rest keeps the defaults of TestSupport::Balance. With
    // single steps the resolution follows from them: 3 gives 0.001 and 0 gives 1.
    TestSupport::Balance balance;
    balance.definitionDP = decimals;
    TestSupport::LoadBalance(balance);
  }
};

TEST_F(ScreenUtility, WeightTextsFollowTheUnitDecimalsAndTheReadability) {
  auto* balance = U::getBalanceAccessInstance();
  ASSERT_EQ(balance, BalanceInterface::IMP_BalanceAccess_C::Instance());
  // These conditions carry the table below. Should the load go wrong, the test stops here instead
  // of failing in one text after another.
  ASSERT_EQ(balance->GetUnitDP(0), 3);
  ASSERT_DOUBLE_EQ(balance->GetUnitRangeResolution(0, 1), 0.001);
  // The readability scales the step of 0.001: 10 makes it 0.01 and gives 12.35, 100 makes it 0.1
  // and gives 12.3, and 0 leaves no decimals at all. In mg the same weight is 12345.6 and is shown
  // as 12346. Several rows use an invalid unit and expect an empty text.
  const struct {
    const char* what;
    std::function<QString()> call;
    const char* text;
  } rows[] = {
      {"readability 10", [] { return U::convertWeightInGramToStringWithReadbility(12.3456, 0, 10); }, "12.35"},
      {"readability 1", [] { return U::convertWeightInGramToStringWithReadbility(12.3456, 0, 1); }, "12.346"},
      {"readability 100", [] { return U::convertWeightInGramToStringWithReadbility(12.3456, 0, 100); }, "12.3"},
      {"readability 0", [] { return U::convertWeightInGramToStringWithReadbility(12.3456, 0, 0); }, "12"},
      {"no reduction", [] { return U::convertWeightInGramToStringNoReduce(12.3456, 0); }, "12.346"},
      {"no reduction in mg", [] { return U::convertWeightInGramToStringNoReduce(12.3456, 3); }, "12346"},
      {"no reduction, unit 22", [] { return U::convertWeightInGramToStringNoReduce(12.3456, 22); }, ""},
      {"small net", [] { return U::convertSmallNetWeightRangeInfo(12.3456, 0, 10); }, "12.35"},
      {"small net, unit 27", [] { return U::convertSmallNetWeightRangeInfo(12.3456, 27, 1); }, ""},
      {"with unit", [] { return U::convertWeightUnitToStringWithReadbility(1234567.5, 0, 1); }, "1234567.500 g"},
      {"balance text", [] { return U::convertWeightUnitToString(12.3456, 0); }, "12.346 g"},
      {"balance text, unit 22", [] { return U::convertWeightUnitToString(12.3456, 22); }, ""},
      {"balance text in range", [] { return U::convertWeightUnitToStringWithRange(12.3456, 0, 1); }, "12.346 g"},
      {"nominal", [] { return U::convertNominalWeightUnitToString("5.0", 1); }, "5.0 kg"},
      {"limit in percent", [] { return U::toControlWarningLimitWeightString(27, "0.5"); }, "± 0.5 %"},
      {"limit in grams", [] { return U::toControlWarningLimitWeightString(0, "0.5"); }, "± 0.5 g"},
      {"unit name", [] { return U::getWeightUnitString(4); }, "\xce\xbcg"},
  };
  // Whatever the process and Qt locales say, numbers keep the point and no grouping.
  const QLocale before;
  // German writes a decimal comma and groups with points. Qt's default locale and the C library's
  // LC_NUMERIC can each bring that in, so both are switched; 1234567.500 is the row in which a
  // grouping would show.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  // setlocale returns null and changes nothing if the locale is not installed. The rows would then
  // pass without having tested anything, hence the hard stop.
  ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr) << "de_DE.UTF-8 is not generated";
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    QString text;
    const std::string log = BusinessTest::Captured([&] { text = row.call(); });
    EXPECT_EQ(S(text), row.text);
    // The invalid units in this table are those that give an empty text silently; the ones that
    // log are checked in the next test.
    EXPECT_EQ(log.find("unit is invalid"), std::string::npos) << log;
  }
  // Both locales are global to the process, so they are put back for the tests that follow.
  std::setlocale(LC_NUMERIC, "C");
  QLocale::setDefault(before);
}

TEST_F(ScreenUtility, InvalidUnitsLogWhereTheyShouldAndFallBack) {
  // The fallback differs by function: a unit name becomes "g", the nominal weight gets "g" without
  // a blank, the limit keeps its sign alone and the others are empty. The range text logs the
  // negative unit, printed as -1 although the parameter is unsigned, but stays silent for 22.
  const struct {
    const char* what;
    std::function<QString()> call;
    const char* text;
    const char* log;  // nullptr: no line
  } rows[] = {
      {"unit name 25", [] { return U::getWeightUnitString(25); }, "g", "fun: getWeightUnitString, unit: 25"},
      {"unit name 27", [] { return U::getWeightUnitString(27); }, "g", "fun: getWeightUnitString, unit: 27"},
      {"with readability", [] { return U::convertWeightUnitToStringWithReadbility(1.0, 22, 1); }, "",
       "fun: convertWeightUnitToStringWithReadbility, unit: 22"},
      {"nominal", [] { return U::convertNominalWeightUnitToString("5.0", 30); }, "5.0g",
       "fun: convertNominalWeightUnitToString, unit: 30"},
      {"limit", [] { return U::toControlWarningLimitWeightString(22, "0.5"); }, "± ",
       "fun: toControlWarningLimitWeightString, unit: 22"},
      {"range, negative unit", [] { return U::convertWeightUnitToStringWithRange(1.0, static_cast<uint32_t>(-1), 1); },
       "", "fun: convertWeightUnitToStringWithRange, unit: -1"},
      {"range, unit 22", [] { return U::convertWeightUnitToStringWithRange(1.0, 22, 1); }, "", nullptr},
      {"balance text, unit 27", [] { return U::convertWeightUnitToString(1.0, 27); }, "", nullptr},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    QString text;
    const std::string log = BusinessTest::Captured([&] { text = row.call(); });
    EXPECT_EQ(S(text), row.text);
    if (row.log != nullptr) {
      // The common start of the line is joined here, so the table holds just the function and the
      // unit.
      EXPECT_NE(log.find(std::string("unit is invalid, ") + row.log), std::string::npos) << log;
    } else {
      EXPECT_EQ(log.find("unit is invalid"), std::string::npos) << log;
    }
  }
}

TEST(ScreenUtilityUnitNames, AreThePlatformsTwentyTwoNames) {
  // Compares the screens' own table with the platform's, index by index. The position in the table
  // is the unit's number, so a name that is added or moved on one side alone fails here.
  for (uint32_t unit = 0; unit < HMI::kWeightUnitNameCount; ++unit) {
    SCOPED_TRACE(unit);
    EXPECT_STREQ(HMI::kWeightUnitNames[unit], PlatformCore::WP_WeighingUnit_I::GetUnitText(unit));
  }
  EXPECT_EQ(S(U::getWeightUnitString(4)).size(), 3u);  // U+03BC in two bytes, then g
}

TEST_F(ScreenUtility, ResolutionsAndRangesOfTheBalance) {
  // The step of 0.001 g expressed in other units: 0.000001 kg for unit 1, 1 mg for unit 3 and 1000
  // micrograms for unit 4.
  EXPECT_EQ(S(U::getBalanceBaseResolution(0)), "0.001");
  EXPECT_EQ(S(U::getBalanceBaseResolution(1)), "0.000001");
  EXPECT_EQ(S(U::getBalanceBaseResolution(3)), "1");
  EXPECT_EQ(S(U::getBalanceBaseResolution(4)), "1000");
  EXPECT_EQ(S(U::getBalanceBaseResolution(7)), "0.001");
  EXPECT_DOUBLE_EQ(U::getBaseResolution(), 0.001);

  // The start value shows whether both outputs are really written.
  QString lower = QStringLiteral("stale");
  QString upper = QStringLiteral("stale");
  U::getNorminalWeightRange(lower, upper, 0);
  EXPECT_EQ(S(lower), "0.001");
  EXPECT_EQ(S(upper), "220.000");
  // The test-weight range pads with zeros to ten characters, so the two ends are equally long:
  // 0.001 becomes 0.00100000 and 220.000 becomes 220.000000.
  U::getTestWeightRange(lower, upper, 0);
  EXPECT_EQ(S(lower), "0.00100000");
  EXPECT_EQ(S(upper), "220.000000");

  // Loading without decimals makes the step 1 g, which shows that the helpers ask for the current
  // resolution and do not keep the earlier 0.001.
  LoadGrams(0);
  EXPECT_DOUBLE_EQ(U::getBaseResolution(), 1.0);
  U::getTestWeightRange(lower, upper, 0);
  EXPECT_EQ(S(lower), "1");
  EXPECT_EQ(S(upper), "220");  // no decimal point, not padded

  // Seven decimals lie outside what the text function accepts; it logs the number and falls back
  // to "1".
  LoadGrams(7);
  QString text;
  const std::string log = BusinessTest::Captured([&] { text = U::getBalanceBaseResolution(0); });
  EXPECT_EQ(S(text), "1");
  EXPECT_NE(log.find("decimalPlaces is invalid, fun: getBalanceBaseResolution, decimalPlaces: 7"), std::string::npos)
      << log;
}

TEST(ScreenUtilityStorageCapacity, KilobytesMegabytesGigabytes) {
  // The unit changes at exact powers of 1024 and is chosen before rounding. 1048575 bytes are one
  // short of a megabyte, so they stay in KB and round up to 1024.0KB. KB has one decimal, the
  // others two. The last value does not fit in 32 bits.
  const struct {
    unsigned long long bytes;
    const char* text;
  } rows[] = {
      {0, "0.0KB"},           {512, "0.5KB"},
      {1048575, "1024.0KB"},  {1048576, "1.00MB"},
      {1572864, "1.50MB"},    {1073741823, "1024.00MB"},
      {1073741824, "1.00GB"}, {5368709120ULL, "5.00GB"},
  };
  for (const auto& row : rows) EXPECT_EQ(S(U::getStorageCapacity(row.bytes)), row.text) << row.bytes;
}

TEST(ScreenUtilityCalendar, DaysAddedAcrossOneMonthBoundaryWithTheGregorianRule) {
  // Dates are day, month, year. 30 December plus 3 gives day 33, less 31 is 2 January of the next
  // year. 2000 has a 29 February and 2100 has none, since a full century is a leap year only if
  // 400 divides it. Month 13 counts 30 days: 29 plus 2 less 30 is day 1 of month 14, with the year
  // unchanged.
  const struct {
    SYS_Date_ST from;
    unsigned char days;
    SYS_Date_ST to;
  } rows[] = {
      {{28, 2, 2024}, 2, {1, 3, 2024}},  {{30, 12, 2023}, 3, {2, 1, 2024}},  {{28, 2, 2100}, 1, {1, 3, 2100}},
      {{28, 2, 2000}, 1, {29, 2, 2000}}, {{28, 2, 2023}, 1, {1, 3, 2023}},   {{10, 4, 2025}, 20, {30, 4, 2025}},
      {{31, 1, 2025}, 1, {1, 2, 2025}},  {{29, 13, 2025}, 2, {1, 14, 2025}},
  };
  for (const auto& row : rows) {
    // The function changes its argument, so it works on a copy of the row.
    SYS_Date_ST date = row.from;
    SYS_Date_ST& result = U::IncreaseSeveralDays(date, row.days);
    // The address is compared because the result must be the very object passed in, not a copy of
    // it.
    EXPECT_EQ(&result, &date);
    EXPECT_EQ(date.day, row.to.day) << int(row.from.day) << "." << int(row.from.month) << "." << row.from.year;
    EXPECT_EQ(date.month, row.to.month) << int(row.from.day) << "." << int(row.from.month) << "." << row.from.year;
    EXPECT_EQ(date.year, row.to.year) << int(row.from.day) << "." << int(row.from.month) << "." << row.from.year;
  }
  EXPECT_EQ(U::getMonthLength(2, 2100), 28);
  EXPECT_EQ(U::getMonthLength(2, 2000), 29);
  EXPECT_EQ(U::getMonthLength(2, 2024), 29);
  // A month outside 1 to 12 gets a length of 30 instead of an error; the row with month 13 above
  // depends on it.
  EXPECT_EQ(U::getMonthLength(0, 2024), 30);
  EXPECT_EQ(U::getMonthLength(13, 2024), 30);
}

TEST(ScreenUtilityWeightClasses, AFinerOrEqualClassOfTheSameFamilyIsBetter) {
  // The first class must have an equal or higher number and belong to the same family as the
  // second. 3 against 1 and 17 against 8 hold; 9 against 2 and 18 against 8 do not, although the
  // first number is higher, because the families differ. Class 0 compares only with itself.
  const struct {
    int first;
    int second;
    bool better;
  } rows[] = {{3, 1, true},  {1, 3, false}, {9, 2, false}, {0, 0, true},  {3, 3, true},
              {17, 8, true}, {8, 9, false}, {0, 1, false}, {1, 0, false}, {18, 8, false}};
  for (const auto& row : rows) {
    EXPECT_EQ(U::compareWeightClassIsBetter(static_cast<Utilities::WP_WEIGHT_SYSTEM_CLASS>(row.first),
                                            static_cast<Utilities::WP_WEIGHT_SYSTEM_CLASS>(row.second)),
              row.better)
        << row.first << " " << row.second;
  }
}

TEST(ScreenUtilityStrings, SplitDropsEmptyPiecesAndTrimOnlyTakesTrailingBlanks) {
  using Pieces = std::vector<std::string>;
  // Delimiters at the start, at the end and side by side leave no empty pieces, so a caller cannot
  // tell from the result where a field was empty.
  EXPECT_EQ(U::splitstr(";a;;b;", ';'), (Pieces{"a", "b"}));
  EXPECT_EQ(U::splitstr("", ';'), Pieces{});
  EXPECT_EQ(U::splitstr(";;;", ';'), Pieces{});
  EXPECT_EQ(U::splitstr("abc", ';'), Pieces{"abc"});
  EXPECT_EQ(U::splitstr("a b", ' '), (Pieces{"a", "b"}));

  // Trimming stops at the first character from the right that is not a space. The tab stops it
  // here, so the tab, the space before it and the leading spaces stay. A text of spaces alone
  // becomes empty.
  QString first = QStringLiteral("  name \t  ");
  QString second = QStringLiteral("   ");
  U::DeleteSpace(first, second);
  EXPECT_EQ(S(first), "  name \t");
  EXPECT_EQ(S(second), "");
}

TEST(ScreenUtilityTestWeights, TheLastWeightInUseNamesTheChoice) {
  auto weight = [](const char* name, bool single, bool inUse) {
    BalanceBusiness::APP_TestSupportTestWeightData_ST entry{};
    // The entry starts zeroed and the copy leaves out the last byte, so the name stays terminated
    // even if it is cut.
    std::strncpy(entry.name, name, sizeof entry.name - 1);
    entry.single = single;
    entry.selected = inUse;
    return entry;
  };
  QString name = QStringLiteral("before");
  bool single = true;
  // No weight is in use here, so both outputs must keep what the caller put in.
  U::getTestWeightName({weight("A", true, false), weight("B", false, false)}, name, single);
  EXPECT_EQ(S(name), "before");
  EXPECT_TRUE(single);
  // Two weights are in use and the later one wins, for the name as well as for the single flag.
  // The entry after it is not in use and has no influence. The name also checks that bytes outside
  // ASCII are read as UTF-8.
  U::getTestWeightName({weight("A", true, true), weight("Gewicht \xc3\xa4", false, true), weight("C", true, false)},
                       name, single);
  EXPECT_EQ(S(name), "Gewicht \xc3\xa4");
  EXPECT_FALSE(single);
}

TEST_F(ScreenUtility, ClockTextsJoinDateAndTimeAndShowSecondsOnlyWhenAsked) {
  using BalanceBusiness::PUB_DateTimeFormat_C;
  const Utilities::SYS_Clock_ST clock{{4, 3, 2025}, {14, 5, 9, 0}};
  std::string date;
  std::string withSeconds;
  std::string withoutSeconds;
  // The expected texts come from the formatter with the formats selected at the moment, so the
  // test does not depend on which formats those are.
  PUB_DateTimeFormat_C::FormatDateToString(date, clock.date, PUB_DateTimeFormat_C::SelectedDateFormat());
  PUB_DateTimeFormat_C::FormatTimeToString(withSeconds, clock.time, PUB_DateTimeFormat_C::SelectedTimeFormat(), true);
  PUB_DateTimeFormat_C::FormatTimeToString(withoutSeconds, clock.time, PUB_DateTimeFormat_C::SelectedTimeFormat(),
                                           false);
  // Empty dates, or times that look alike with and without seconds, would let the comparisons
  // below pass without proving anything.
  ASSERT_FALSE(date.empty());
  ASSERT_NE(withSeconds, withoutSeconds);
  EXPECT_EQ(S(U::formatDateString(clock.date)), date);
  EXPECT_EQ(S(U::formatTimeString(clock.time)), withoutSeconds);
  EXPECT_EQ(S(U::formatDateTimeString(clock, false)), date + " - " + withoutSeconds);
  EXPECT_EQ(S(U::formatDateTimeString(clock, true)), date + " - " + withSeconds);
  EXPECT_EQ(S(U::formatClockString(clock)), date + " - " + withSeconds);
  // The current clock, one reading a text: a clock that moves a second at each reading
  // passes a midnight between the first two.
  const Utilities::SYS_Clock_ST lastSecond{{31, 12, 2027}, {23, 59, 59, 0}};
  const Utilities::SYS_Clock_ST newYear{{1, 1, 2028}, {0, 0, 0, 0}};
  const Utilities::SYS_Clock_ST newYearAndOne{{1, 1, 2028}, {0, 0, 1, 0}};
  // Worked out from explicit clock values before the ticking clock is installed, so these calls
  // use up none of its readings.
  const std::string expected[] = {S(U::formatDateTimeString(lastSecond, false)),
                                  S(U::formatDateTimeString(newYear, true)), S(U::formatDateString(newYearAndOne.date)),
                                  S(U::formatTimeString({0, 0, 2, 0}))};
  std::time_t start = 0;
  ASSERT_TRUE(Utilities::ParseLocalClock("2027-12-31T23:59:59", start));
  GuiTest::TickingClock ticking(start);
  // The order of the four calls is part of the test, as each reading moves the clock: 23:59:59,
  // then 00:00:00, 00:00:01 and 00:00:02. A text that read the date and the time separately would
  // take two readings and shift every later one.
  EXPECT_EQ(S(U::formatCurrentClockString(false)), expected[0]);
  EXPECT_EQ(S(U::formatCurrentClockString(true)), expected[1]);
  EXPECT_EQ(S(U::formatCurrentDateString()), expected[2]);
  EXPECT_EQ(S(U::formatCurrentTimeString()), expected[3]);
}

// The clock the screens show is the second it stands in: its last seconds of a day, a
// month and a year still show that date, never the next one rounded to.
TEST_F(ScreenUtility, TheCurrentClockShownIsTheSecondItStandsInAtTheEdges) {
  // The second row stands one nanosecond before 1 May. Rounded to the nearest second it would show
  // the first day of the next month at midnight.
  const struct {
    Utilities::SYS_Clock_ST clock;
    long nanoseconds;
  } rows[] = {
      {{{14, 6, 2026}, {23, 59, 30, 0}}, 0},
      {{{30, 4, 2026}, {23, 59, 59, 0}}, 999999999},
      {{{31, 12, 2026}, {23, 59, 30, 0}}, 500000000},
      {{{1, 1, 2027}, {0, 0, 0, 0}}, 0},
  };
  for (const auto& row : rows) {
    TestSupport::LocalClock source(row.clock, row.nanoseconds);
    PlatformCore::SYS_RealTimeClock_I::SetClockSource(&source);
    const std::string shown = S(U::formatCurrentClockString(true));
    const std::string date = S(U::formatCurrentDateString());
    // The source is a local of this pass and was handed over as a pointer, so it is taken out
    // before the checks and before it is destroyed.
    PlatformCore::SYS_RealTimeClock_I::SetClockSource(nullptr);
    EXPECT_EQ(shown, S(U::formatClockString(row.clock))) << row.nanoseconds << " ns into the second";
    EXPECT_EQ(date, S(U::formatDateString(row.clock.date))) << row.nanoseconds << " ns into the second";
  }
}

// --- names of settings values ------------------------------------------------------------

struct NameRow {
  const char* what;
  // A function and not a finished text, because the same row is asked once without and once with a
  // translator.
  std::function<QString()> call;
  const char* english;
  // True if the text goes through the translator; false for fixed texts and for the empty results
  // of unknown values.
  bool translated;
};

std::vector<NameRow> NameRows() {
  using namespace BalanceBusiness;
  // Values at and beyond the ends of the enums are included on purpose, through casts. Character
  // set 7 gives "----", baud rates 0 and 11 give an empty text, and application 54 gives a
  // translated "Unknown".
  return {
      {"getCharacterSet(7)", [] { return U::getCharacterSet(static_cast<CFG_DeviceCharacter_E>(7)); }, "----", false},
      {"getCharacterSet(1)", [] { return U::getCharacterSet(CFG_CHARACTER_ANSI); }, "ANSI/WIN", false},
      {"getBaudrateStr(0)", [] { return U::getBaudrateStr(static_cast<CFG_DeviceBaudrate_E>(0)); }, "", false},
      {"getBaudrateStr(11)", [] { return U::getBaudrateStr(static_cast<CFG_DeviceBaudrate_E>(11)); }, "", false},
      {"getBaudrateStr(10)", [] { return U::getBaudrateStr(CFG_BAUD_115200); }, "115200 bps", true},
      {"getApplicationName(54)", [] { return U::getApplicationName(static_cast<APP_ApplicationType_E>(54)); },
       "Unknown", true},
      {"getApplicationName(53)", [] { return U::getApplicationName(static_cast<APP_ApplicationType_E>(53)); },
       "Pive In User Mode", true},
      {"getApplicationName(26)", [] { return U::getApplicationName(APP_TYPE_BACK_WEIGHING); }, "Back weighing", true},
      {"getDeviceTypeName(1)", [] { return U::getDeviceTypeName(CFG_DEVICE_PRINTER); }, "Printer", true},
      {"getDeviceTypeName(0)", [] { return U::getDeviceTypeName(CFG_DEVICE_NONE); }, "", false},
      {"getDeviceAndServiceTypeName(8)",
       [] { return U::getDeviceAndServiceTypeName(static_cast<CFG_DeviceAndServiceType_E>(8)); }, "", false},
      {"getDeviceAndServiceTypeName(9)",
       [] { return U::getDeviceAndServiceTypeName(static_cast<CFG_DeviceAndServiceType_E>(9)); }, "Trovanelle Balance",
       true},
      {"getLanguageName(1)", [] { return U::getLanguageName(static_cast<SYS_MUTIL_LANGUAGE_TYPE_E>(1)); }, "Deutsch",
       false},
      {"getLanguageName(5)", [] { return U::getLanguageName(static_cast<SYS_MUTIL_LANGUAGE_TYPE_E>(5)); },
       "Pycck\xd0\xb8\xd0\xb9", false},
      {"getLanguageName(6)", [] { return U::getLanguageName(static_cast<SYS_MUTIL_LANGUAGE_TYPE_E>(6)); }, "", false},
      {"getStorageTypeName(0)", [] { return U::getStorageTypeName(CFG_STORAGE_USB); }, "USB storage", true},
      {"getCaptureModeLabelString(4)", [] { return U::getCaptureModeLabelString(APP_CAPTURE_MODE_CONTINUOUS); }, "",
       false},
      {"getCaptureModeMainString(4)", [] { return U::getCaptureModeMainString(APP_CAPTURE_MODE_CONTINUOUS); },
       "Continuous", true},
      {"getCaptureModeSubString(3)", [] { return U::getCaptureModeSubString(APP_CAPTURE_MODE_AUTO_STABLE_WITH_ZERO); },
       "Zero included", true},
      {"getCaptureModeValueString(0)", [] { return U::getCaptureModeValueString(APP_CAPTURE_MODE_STABLE); }, "", false},
      {"getCommandSetStr(0)", [] { return U::getCommandSetStr(SERVICES_COMMANDSET_KVEL); }, "QZ-KVEL", false},
      {"getCommandSetStr(1)", [] { return U::getCommandSetStr(SERVICES_COMMANDSET_DAZUDOREZ_22); },
       "Dazudorez commands 22", true},
      {"getPublishFieldDelimiterName(2)",
       [] { return U::getPublishFieldDelimiterName(static_cast<BAL_PublishFieldDelimiterType_E>(2)); }, ",", false},
      {"getPublishFieldDelimiterName(4)",
       [] { return U::getPublishFieldDelimiterName(static_cast<BAL_PublishFieldDelimiterType_E>(4)); }, "SPACE", true},
      {"getDateFormatString(6)", [] { return U::getDateFormatString(static_cast<BalanceInterface::DateFormat_E>(6)); },
       "YYYY\xe5\xb9\xb4MM\xe6\x9c\x88"
       "DD\xe6\x97\xa5",
       false},
      {"convertTestWeightClassToString(0)",
       [] { return U::convertTestWeightClassToString(static_cast<Utilities::WP_WEIGHT_SYSTEM_CLASS>(0)); }, "Own",
       true},
      {"convertTestWeightClassToString(8)",
       [] { return U::convertTestWeightClassToString(static_cast<Utilities::WP_WEIGHT_SYSTEM_CLASS>(8)); }, "ASTM000",
       false},
      {"getServiceStatusName(3)",
       [] {
         const CFG_ServiceStatus_E status = CFG_SERVICE_STATUS_CABLE_DISCONNECTED;
         return U::getServiceStatusName(status);
       },
       "Cable disconnected", true},
      {"getStableStatusString(5)", [] { return HMI::getStableStatusString(HMI::STABLE_STATUS_AUTOMATIC); },
       "Automatic / Adaptive", true},
      {"getStableStatusString(6)", [] { return HMI::getStableStatusString(static_cast<HMI::StableStatusId>(6)); }, "",
       false},
  };
}

TEST(ScreenUtilitySettingNames, EnglishTextsAndWhichOfThemAreTranslated) {
  for (const NameRow& row : NameRows()) {
    SCOPED_TRACE(row.what);
    QString plain;
    // Asked first without a translator, which gives the source text. The second call below runs
    // under the marking one, where "Printer" turns into "[Printer]" and "Deutsch" stays bare
    // because it is not looked up.
    const std::string log = BusinessTest::Captured([&] { plain = row.call(); });
    EXPECT_EQ(S(plain), row.english);
    EXPECT_EQ(log.find("out of range"), std::string::npos) << log;
    // Declared before the object that installs it, so that it is removed from the application
    // before it is destroyed.
    MarkingTranslator marking;
    Installed installed(marking);
    const std::string marked = S(row.call());
    EXPECT_EQ(marked, row.translated ? std::string("[") + row.english + "]" : std::string(row.english));
  }
}

TEST(ScreenUtilitySettingNames, AnApplicationAbove54LogsAndIsEmpty) {
  QString text = QStringLiteral("stale");
  // 54 is the last number answered without a log line; 55 is the first that is reported and gives
  // an empty text.
  const std::string log = BusinessTest::Captured(
      [&] { text = U::getApplicationName(static_cast<BalanceBusiness::APP_ApplicationType_E>(55)); });
  EXPECT_TRUE(text.isEmpty());
  EXPECT_NE(log.find("###Application index 55 is out of range"), std::string::npos) << log;
}

TEST(ScreenUtilitySettingNames, TheRussianNameIsNotItsCyrillicOnlySpelling) {
  const QString name = U::getLanguageName(static_cast<BalanceBusiness::SYS_MUTIL_LANGUAGE_TYPE_E>(5));
  // The first five letters are Latin and only the last two are Cyrillic. On the screen it looks
  // like the all-Cyrillic word, but the bytes differ, so a comparison with that word fails.
  EXPECT_EQ(name.toUtf8(), QByteArray("Pycck\xd0\xb8\xd0\xb9"));
  EXPECT_NE(name, QString::fromUtf8("\xd0\xa0\xd1\x83\xd1\x81\xd1\x81\xd0\xba\xd0\xb8\xd0\xb9"));  // Русский
}

TEST(ScreenUtilitySettingNames, InGermanOnlyTheTranslatedRowsChange) {
  QTranslator german;
  // The compiled file is taken from the build folder, so the translations must have been built
  // before this test runs.
  ASSERT_TRUE(german.load((QString::fromUtf8(BELSORA_GUI_BINARY_DIR) + QStringLiteral("/belsora_de.qm"))));
  Installed installed(german);
  using namespace BalanceBusiness;
  EXPECT_EQ(S(U::getDeviceTypeName(CFG_DEVICE_PRINTER)), "Drucker");
  // A language is named in its own language whatever the current one is, so this text must not
  // change.
  EXPECT_EQ(S(U::getLanguageName(static_cast<SYS_MUTIL_LANGUAGE_TYPE_E>(1))), "Deutsch");
  EXPECT_EQ(S(U::getStorageTypeName(CFG_STORAGE_USB)), "USB-Speicher");
  EXPECT_EQ(S(U::getApplicationName(static_cast<APP_ApplicationType_E>(54))), "Unbekannt");
  EXPECT_EQ(S(HMI::getStableStatusString(HMI::STABLE_STATUS_VERY_STABLE)), "Sehr stabil");
  // The hour text has a singular and a plural form, so 1 and 3 are both needed.
  EXPECT_EQ(S(U::getLeadTimeHourString(1)), "1 Stunde vor dem Test");
  EXPECT_EQ(S(U::getLeadTimeHourString(3)), "3 Stunden vor dem Test");
}

// Every (context, source) pair of a context in the English translation file.
std::set<std::pair<std::string, std::string>> EnglishRows() {
  std::set<std::pair<std::string, std::string>> rows;
  QFile file((QString::fromUtf8(BELSORA_SOURCE_DIR) + QStringLiteral("/source/gui-design/translations/belsora_en.ts")));
  // An EXPECT because Googletest's ASSERT returns without a value and cannot be used in a function
  // that returns one.
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&file);
  std::string context;
  while (!xml.atEnd()) {
    // In a translation file the name of a context stands before its messages, so the name read
    // last belongs to each source text that follows. Reading the element text also moves the
    // reader on to the end of that element.
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QLatin1String("name")) context = xml.readElementText().toStdString();
    if (xml.name() == QLatin1String("source")) rows.emplace(context, xml.readElementText().toStdString());
  }
  // The reader also reports the end after a parse error, so without this check a damaged file
  // would look like one with fewer rows.
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return rows;
}

TEST(ScreenUtilitySettingNames, TheEnglishFileHoldsExactlyTheTranslatedRows) {
  using namespace BalanceBusiness;
  // Lives outside the block below, so that its notes can still be read after it has been
  // uninstalled.
  MarkingTranslator marking;
  {
    Installed installed(marking);
    // The range runs past both ends of the enums, so that fallback texts are asked for as well. A
    // new helper with translated texts has to be called in this block; otherwise its rows stand in
    // the file without being asked for, and the comparison fails.
    for (int32_t v = -1; v <= 60; ++v) {
      (void)HMI::getStableStatusString(static_cast<HMI::StableStatusId>(v));
      (void)U::getCaptureModeLabelString(static_cast<APP_CaptureMode_E>(v));
      (void)U::getCaptureModeMainString(static_cast<APP_CaptureMode_E>(v));
      (void)U::getCaptureModeSubString(static_cast<APP_CaptureMode_E>(v));
      (void)U::getCaptureModeValueString(static_cast<APP_CaptureMode_E>(v));
      const auto status = static_cast<CFG_ServiceStatus_E>(v);
      (void)U::getServiceStatusName(status);
      (void)U::getLanguageName(static_cast<SYS_MUTIL_LANGUAGE_TYPE_E>(v));
      (void)U::getDateFormatString(static_cast<BalanceInterface::DateFormat_E>(v));
      (void)U::getTimeFormatString(static_cast<BalanceInterface::TimeFormat_E>(v));
      (void)U::getDeviceTypeName(static_cast<CFG_DeviceType_E>(v));
      (void)U::getDeviceAndServiceTypeName(static_cast<CFG_DeviceAndServiceType_E>(v));
      (void)U::getTitleIcon(static_cast<CFG_DeviceType_E>(v));
      (void)U::getDeviceInterfaceName(static_cast<CFG_DeviceInterfaceType_E>(v));
      (void)U::getDeviceInterfaceNameServices(static_cast<CFG_DeviceInterfaceType_E>(v));
      (void)U::getPrinterModel(static_cast<CFG_DevicePrinterModel_E>(v));
      (void)U::getLineEnd(static_cast<CFG_DeviceLineEnd_E>(v));
      (void)U::getCharacterSet(static_cast<CFG_DeviceCharacter_E>(v));
      (void)U::getBaudrateStr(static_cast<CFG_DeviceBaudrate_E>(v));
      (void)U::getBitParityStr(static_cast<CFG_DeviceBitsParity_E>(v));
      (void)U::getDataflowStr(static_cast<CFG_DeviceDataFlow_E>(v));
      (void)U::getStopBitStr(static_cast<CFG_DeviceStopBit_E>(v));
      (void)U::getCommandSetStr(static_cast<ServicesCommandSet_E>(v));
      (void)U::getStorageFileSystem(static_cast<CFG_DeviceFileSystem_E>(v));
      (void)U::getPublishFileTypeName(static_cast<BAL_PublishFileType_E>(v));
      (void)U::getPublishTransferServiceName(static_cast<BAL_PublishTransferServiceType_E>(v));
      (void)U::getPublishFieldDelimiterName(static_cast<BAL_PublishFieldDelimiterType_E>(v));
      (void)U::getPublishEndOfCharacterName(static_cast<BAL_PublishEndCharacterType_E>(v));
      (void)U::getPublishTransferOutputFormatName(static_cast<BAL_PublishTransferOutputFormat_E>(v));
      (void)U::getBackupDataTypeName(static_cast<CFG_BackupDataType_E>(v));
      (void)U::getBackupDataTypeIcon(static_cast<CFG_BackupDataType_E>(v));
      (void)U::getStorageTypeName(static_cast<CFG_ImportExportStorageType_E>(v));
      (void)U::getStorageTypeIcon(static_cast<CFG_ImportExportStorageType_E>(v));
      (void)U::convertTestWeightClassToString(static_cast<Utilities::WP_WEIGHT_SYSTEM_CLASS>(v));
      (void)BusinessTest::Captured([&] { (void)U::getApplicationName(static_cast<APP_ApplicationType_E>(v)); });
    }
    (void)U::getUniqueTestWeightNameSubValue();
    (void)U::getLeadTimeHourString(2);
    (void)U::getWeekdaysListString(0x7F);
  }
  const auto asked = marking.Asked();
  const auto file = EnglishRows();
  std::set<std::pair<std::string, std::string>> mine;
  std::set<std::pair<std::string, std::string>> askedHere;
  for (const auto& row : file)
    if (row.first == kContext) mine.insert(row);
  for (const auto& row : asked) {
    // A lookup under any other context fails, as its text would escape the comparison. Texts under
    // QObject are checked in one direction only: what is asked for must be in the file, while the
    // file may hold more of them.
    EXPECT_TRUE(row.first == kContext || row.first == "QObject") << row.first << ": " << row.second;
    if (row.first == kContext) askedHere.insert(row);
    if (row.first == "QObject") {
      EXPECT_EQ(file.count(row), 1u) << "QObject: " << row.second;
    }
  }
  // No fixed row is ever asked for, so none can be in the file either.
  EXPECT_EQ(mine, askedHere);
  for (const char* fixed : {"UTF-8", "Deutsch", "FAT32", "pdf", "E1", "<CR><LF>", "printer_header_dark"})
    EXPECT_EQ(file.count({kContext, fixed}), 0u) << fixed;
  // Two empty sets would also be equal, so at least one text must have been asked for.
  EXPECT_FALSE(askedHere.empty());
}

TEST(ScreenUtilityCachedInterfaces, EveryThreadGetsTheProvidersObjects) {
  std::vector<std::thread> threads;
  // Sized before the threads start, so the vectors do not move and each thread writes only its own
  // element without a lock.
  std::vector<BalanceInterface::UI_BalanceAccess_I*> balances(4, nullptr);
  std::vector<BalanceInterface::UI_SettingAccess_I*> settings(4, nullptr);
  for (size_t i = 0; i < balances.size(); ++i) {
    // The index is captured by value because the loop changes it while the threads run.
    threads.emplace_back([&, i] {
      balances[i] = U::getBalanceAccessInstance();
      settings[i] = U::getSettingAccessInstance();
    });
  }
  // The results may be read only after every thread has finished.
  for (auto& thread : threads) thread.join();
  for (size_t i = 0; i < balances.size(); ++i) {
    EXPECT_EQ(balances[i], BalanceInterface::UI_InterfaceProvider_C::Instance()->GetBalanceAccessIface());
    EXPECT_EQ(settings[i], BalanceInterface::UI_InterfaceProvider_C::Instance()->GetSettingAccessIface());
  }
}

TEST_F(ScreenUtility, RestoringTheApplicationStatesZeroesThemAndErasesTheirSamples) {
  auto* owner = BalanceBusiness::UTL_DataOwner_C::Instance();
  auto filled = std::make_unique<BalanceBusiness::BALTypes>();
  // A pattern other than zero, so that zeros found later can only come from the restore.
  std::memset(filled.get(), 0x5A, sizeof *filled);
  const std::vector<uint8_t> sample(24, 0x42);
  for (uint16_t item = 51400; item <= 51408; ++item) ASSERT_EQ(owner->SetUserData(item, filled.get()), 1) << item;
  for (uint16_t samples = 51500; samples <= 51508; ++samples) {
    ASSERT_EQ(Storage::WriteNVUserData(samples, sample.data(), 1, 1, static_cast<uint16_t>(sample.size()), 1),
              PlatformCore::NVMEM_OK)
        << samples;
  }
  // Lets the work handed to the executor finish before the restore starts; the second flush does
  // the same for the restore before storage is read directly.
  ASSERT_TRUE(BalanceBusiness::SYS_BalanceExecute_C::Instance()->Flush());

  U::RestoreAppStatus();
  ASSERT_TRUE(BalanceBusiness::SYS_BalanceExecute_C::Instance()->Flush());

  auto stored = std::make_unique<BalanceBusiness::BALTypes>();
  for (uint16_t item = 51400; item <= 51408; ++item) {
    SCOPED_TRACE(item);
    uint32_t length = 0;
    // Filled with a third pattern, so that a read that delivers nothing can be mistaken neither
    // for a zeroed state nor for a kept one.
    std::memset(stored.get(), 0xFF, sizeof *stored);
    ASSERT_EQ(owner->GetUserData(item, *stored, length), 1);
    ASSERT_GT(length, 0u);
    std::vector<uint8_t> onDisk(length, 0xFF);
    // Read past the data owner as well, because both its own copy and the stored bytes must be
    // zero.
    ASSERT_EQ(Storage::ReadNVUserData(item, onDisk.data(), length), PlatformCore::NVMEM_OK);
    const uint8_t expected = item == 51408 ? 0x5A : 0;  // the differential weighing keeps its state
    EXPECT_EQ(onDisk, std::vector<uint8_t>(length, expected));
    EXPECT_EQ(std::vector<uint8_t>(stored->bytes, stored->bytes + length), std::vector<uint8_t>(length, expected));
  }
  for (uint16_t samples = 51500; samples <= 51508; ++samples) {
    SCOPED_TRACE(samples);
    std::vector<uint8_t> back(sample.size());
    // The samples are deleted rather than zeroed: reading them finds no row. Only 51508, which
    // belongs to the state that is kept, is still there.
    const auto expected = samples == 51508 ? PlatformCore::NVMEM_OK : PlatformCore::DB_ERR_NO_ROW;
    EXPECT_EQ(Storage::ReadNVUserData(samples, back.data(), 1, 1, static_cast<uint16_t>(back.size())), expected);
  }
}

// Each application's state goes with the partition that holds its samples (the state
// item plus 100), in the order the restore runs through them.
TEST_F(ScreenUtility, RestoringPairsEachApplicationStateWithThePartitionOfItsSamples) {
  struct Recorder : BalanceBusiness::SYS_CallRecorder_I {
    std::mutex mutex;
    std::vector<std::string> calls;
    void Record(const std::string& call) override {
      // Calls may be recorded from other threads during the restore, hence the lock; records of
      // other functions are left out, so only the pairs remain.
      std::lock_guard<std::mutex> lock(mutex);
      if (call.rfind("RestoreAppStatus", 0) == 0) calls.push_back(call);
    }
  } recorder;
  BalanceBusiness::SYS_CallRecorder::Set(&recorder);
  U::RestoreAppStatus();
  // The recorder is a local object, so it is withdrawn before the test can end.
  BalanceBusiness::SYS_CallRecorder::Set(nullptr);
  ASSERT_TRUE(BalanceBusiness::SYS_BalanceExecute_C::Instance()->Flush());

  // Looks the partition up in the platform's parameter table, for example under 51500 for state
  // 51400. An item without an entry gives -1, which shows up as a mismatch.
  const auto samplesPartition = [](uint16_t item) {
    for (const auto& entry : PlatformCore::NVMEM_ParamTable()) {
      if (entry.ident == item + 100) return static_cast<int>(entry.storageId);
    }
    return -1;
  };
  // 51407 comes before 51406, and 51408 is absent because its state is kept.
  const std::vector<uint16_t> order{51400, 51401, 51402, 51403, 51404, 51405, 51407, 51406};
  std::vector<std::string> expected;
  for (const uint16_t item : order) {
    expected.push_back("RestoreAppStatus " + std::to_string(item) + " " + std::to_string(samplesPartition(item)));
  }
  EXPECT_EQ(recorder.calls, expected);
  // The expected list is built from the table and would follow a change in it, so the first and
  // last pairs are also fixed as numbers.
  EXPECT_EQ(expected.front(), "RestoreAppStatus 51400 12");
  EXPECT_EQ(expected.back(), "RestoreAppStatus 51406 18");
}

// A printer channel that reports an error until it is cleared.
class FailingPrinter : public BalanceBusiness::PUB_BaseProxy_C {
 public:
  void On_NVDataChange(uint16_t) override {}
  PlatformCore::QZ_DEVICE_LogicalType_E GetLogicType() const override {
    return PlatformCore::QZ_DEVICE_LOGICAL_PRINTER;
  }
  void EmptyQueue() override {}
  void On_ProxyCreated(int, PlatformCore::QZ_DEVICE_Type_E) override {}
  void On_ProxyConnected() override {}
  void On_ProxyDestroyed() override {}
  // A valid channel that publishes nothing: the error code is all it contributes to the test.
  bool CanPublish() override { return false; }
  bool IsPublishing() override { return false; }
  bool IsValidProxy() override { return true; }
  PlatformCore::QZ_Publish_ErrorCode_E GetErrorCode() override { return error.load(); }
  // Sets the code back to none, which is what lets the check after CleanError report no error.
  bool CleanErrorCode() override {
    error.store(PlatformCore::QZ_PUBLISH_ERROR_NONE);
    return true;
  }
  bool PublishData(BalanceBusiness::PUB_PublishType_E, const BalanceBusiness::PUB_FormatUnion&,
                   BalanceBusiness::PUB_RecordOwner) override {
    return false;
  }
  void UpdateBehavior() override {}
  std::atomic<PlatformCore::QZ_Publish_ErrorCode_E> error{PlatformCore::QZ_PUBLISH_ERROR_PRINTER};
};

class EventLog : public BalanceInterface::UI_BalanceEventObserver_I {
 public:
  void On_BalanceEvent(BalanceInterface::BalanceEvent_E event) override {
    // Notifications may come from another thread than the test's, so the list is guarded here and
    // handed out as a copy in Events.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_events.push_back(event);
  }
  void On_SquishBalanceEvent(BalanceInterface::SquishAutoTest_E) override {}
  std::vector<uint32_t> Events() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_events;
  }

 private:
  std::mutex m_mutex;
  std::vector<uint32_t> m_events;
};

TEST_F(ScreenUtility, PublishingErrorsReachThePublishManager) {
  using BalanceBusiness::PUB_PublishManage_C;
  auto printer = std::make_shared<FailingPrinter>();
  // The factory holds its own share of the printer, so the object lives as long as the manager may
  // ask for it. Other device types get no proxy, which leaves the printer as the one possible
  // source of an error.
  PUB_PublishManage_C::SetProxyFactory([printer](PlatformCore::QZ_DEVICE_LogicalType_E type) {
    return type == PlatformCore::QZ_DEVICE_LOGICAL_PRINTER ? PUB_PublishManage_C::ProxyPtr(printer) : nullptr;
  });
  // Follows the factory, so that the manager already finds it when it sets up its channels.
  PUB_PublishManage_C::Instance()->Init();
  EventLog events;
  auto* subscriptions = BalanceInterface::UI_InterfaceProvider_C::Instance()->GetSubscriptionsIface();
  ASSERT_TRUE(subscriptions->SubscribeForBalanceEvent(events));

  // Both outputs start at none, so the values read below must come from the call.
  auto type = PlatformCore::QZ_DEVICE_LOGICAL_NONE;
  auto code = PlatformCore::QZ_PUBLISH_ERROR_NONE;
  EXPECT_TRUE(U::CheckErrorCode(type, code));
  EXPECT_EQ(type, PlatformCore::QZ_DEVICE_LOGICAL_PRINTER);
  EXPECT_EQ(code, PlatformCore::QZ_PUBLISH_ERROR_PRINTER);
  // The result is true with an error and without one, so only the number of events tells whether
  // something was reported.
  EXPECT_TRUE(U::TriggerPublishProblemEvent());
  EXPECT_EQ(events.Events(), std::vector<uint32_t>{PUB_PublishManage_C::kEventProblem});
  EXPECT_TRUE(U::CleanError(type));
  EXPECT_FALSE(U::CheckErrorCode(type, code));
  EXPECT_TRUE(U::TriggerPublishProblemEvent());
  EXPECT_EQ(events.Events().size(), 1u);  // no error, no second event

  // The observer is a local passed by reference, so it is unsubscribed before it goes out of
  // scope. The manager is released next, and the empty factory drops its share of the printer for
  // the tests that follow.
  EXPECT_TRUE(subscriptions->UnsubscribeForBalanceEvent(events));
  PUB_PublishManage_C::Instance()->Release();
  PUB_PublishManage_C::SetProxyFactory({});
}

}  // namespace
