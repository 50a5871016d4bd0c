// The identifications of the application base: the counter of the sample
// identification, the prompts, the time stamp and the acceptance-range check.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "BasicWeighBench.h"

namespace BasicWeighTest {
namespace {
using namespace BalanceBusiness;

// The buffer holds 800 characters and the terminator. It is prefilled with 'x', so a short result
// that the counter did not terminate behind its last digit comes back with a tail of x and fails
// the comparison.
std::string Next(const std::string& current, const std::string& def) {
  char out[801];
  std::memset(out, 'x', sizeof out);
  APP_UserApplBase_C::AutoIncreaseIDString(out, current.c_str(), def.c_str());
  return out;
}

// One row of a counter table: the current value, the default and the value expected next. The
// addIDStringNum test leaves the default empty, since that call takes the current value alone.
struct CounterCase {
  const char* current;
  const char* def;
  const char* next;
};

// The carry grows the number while it can: "A99" becomes "A100", and five nines still become
// "100000". Text without a digit gets a 1 appended, and an empty current value starts from the
// default. The restart does not simply copy the default: "B1999999" with the default "B7" gives
// "B1".
TEST(IdCounter, CountsOnByTheTable) {
  const CounterCase cases[] = {
      {"Sample9", "Sample1", "Sample10"},
      {"ABC", "ABC", "ABC1"},
      {"999", "1", "1000"},
      {"A19", "A1", "A20"},
      {"A99", "A1", "A100"},
      {"A99", "X", "A100"},
      {"99999", "1", "100000"},
      {"", "1", "1"},
      {"Sample41", "Sample1", "Sample42"},
      // Restarts: six or more nines carry no further.
      {"A0999999", "A0050", "A001"},
      {"999999", "000000", "000001"},
      {"B1999999", "B7", "B1"},
  };
  // A failure in any row is reported at this one line, so the message names both inputs.
  for (const auto& c : cases) EXPECT_EQ(Next(c.current, c.def), c.next) << c.current << " / " << c.def;
}

TEST(IdCounter, AFullValueKeepsItsLength) {
  // 799 letters and the 'Z' fill all 800 characters. There is no room to append a digit, so the 1
  // replaces the 'Z' and the 799 characters before it stay.
  const std::string letter = std::string(799, 'a').append("Z");
  const std::string next = Next(letter, "a1");
  EXPECT_EQ(next.size(), 800U);
  EXPECT_EQ(next.back(), '1');
  EXPECT_EQ(next.substr(0, 799), letter.substr(0, 799));
  // A full value of nines after a letter: the letter takes the carry, nothing grows.
  const std::string nines = std::string(795, 'a').append("b9999");
  // 795 + 5 = 800 characters. Counting on "9999" would need a fifth digit, so the 'b' in front
  // turns into the 1 and the tail reads "10000".
  const std::string carried = Next(nines, "x");
  EXPECT_EQ(carried.size(), 800U);
  EXPECT_EQ(carried.substr(795), "10000");
  // A value over 800 bytes is read as its first 800.
  const std::string longer(900, 'q');
  EXPECT_EQ(Next(longer, "q").size(), 800U);
}

// Unlike the counter, addIDStringNum does not count: "AB7" already ends in a digit and comes back
// unchanged. A 1 is added only where the last character is no digit.
TEST(IdCounter, AddNumberEndsInADigit) {
  const CounterCase cases[] = {{"", "", "1"}, {"ABC", "", "ABC1"}, {"AB7", "", "AB7"}};
  for (const auto& c : cases) {
    char out[801];
    APP_UserApplBase_C::addIDStringNum(out, c.current);
    EXPECT_STREQ(out, c.next);
  }
  char out[801];
  // A full value is not lengthened here either: the 1 overwrites the last 'k' at index 799, and
  // the terminator keeps its place at index 800.
  const std::string full(800, 'k');
  APP_UserApplBase_C::addIDStringNum(out, full.c_str());
  EXPECT_EQ(std::strlen(out), 800U);
  EXPECT_EQ(out[799], '1');
}

// The position is the index of the last character in front of the trailing digits, of which at
// most six count. "Sample1" gives 5, the 'e'; "X12345678" gives 2, leaving "345678" free to
// change; -1 means that nothing is protected.
TEST(IdCounter, ProtectedPosition) {
  EXPECT_EQ(APP_UserApplBase_C::getIdNoChangePosition("Sample1"), 5);
  EXPECT_EQ(APP_UserApplBase_C::getIdNoChangePosition("12345"), -1);
  EXPECT_EQ(APP_UserApplBase_C::getIdNoChangePosition("1234567"), 0);
  EXPECT_EQ(APP_UserApplBase_C::getIdNoChangePosition("X12345678"), 2);
}

TEST(StatisticRange, OutsideAroundTheMean) {
  EXPECT_TRUE(APP_UserApplBase_C::checkStatisticIsOutOfRange(11.0, 10.0, 0.05f, 1));
  EXPECT_FALSE(APP_UserApplBase_C::checkStatisticIsOutOfRange(10.4, 10.0, 0.05f, 1));
  EXPECT_TRUE(APP_UserApplBase_C::checkStatisticIsOutOfRange(9.4, 10.0, 0.05f, 1));
  // A negative mean turns the limits round.
  EXPECT_TRUE(APP_UserApplBase_C::checkStatisticIsOutOfRange(-11.0, -10.0, 0.05f, 1));
  // For the mean -10 the product with 1.05 is -10.5 and is the lower limit, the one with 0.95 is
  // -9.5 and the upper. Unless the two are exchanged, -10.4 would count as outside.
  EXPECT_FALSE(APP_UserApplBase_C::checkStatisticIsOutOfRange(-10.4, -10.0, 0.05f, 1));
}

// The application is created in Start and not in a SetUp, so that each test can first put its own
// settings and identifications into the store.
class Identifications : public AppTest::AppBench {
 protected:
  // Series on or off in the weighing settings, and the identifications stored.
  void Start(bool series, const APP_AppIdentificationsData_ST& ids) {
    // The store is filled before the application exists, because InitIdentificationsData is
    // expected to bring up the stored values.
    EditItem(61102, [&](uint8_t* b) { b[143] = series ? 1 : 0; });
    StoreIdentifications(ids);
    app = std::make_shared<ProbeApplication>();
    app->Init(APP_START_NORMAL);
    app->InitIdentificationsData();
  }
  void TearDown() override {
    // A test that ends before Start has no application to release, hence the check. The release
    // comes before the bench is taken down.
    if (app) app->Release();
    app.reset();
    AppBench::TearDown();
  }
  std::shared_ptr<ProbeApplication> app;
};

TEST_F(Identifications, SeriesTasksAreAskedOnlyAtTheFirstSample) {
  APP_AppIdentificationsData_ST ids{};
  SetEntry(ids, 0, "Batch", "B-1", true, false, true, 0);  // series type
  SetEntry(ids, 1, "Tube", "T", true, false, true, 1);     // sample type
  SetEntry(ids, 2, "Off", "", false, false, true, 1);      // inactive
  SetEntry(ids, 3, "Sample ID", "S1", true, true, false, 0);
  Start(true, ids);
  // The argument counts the samples already taken, so 0 stands before the first one. The call also
  // sets the flags that GetNeedPrompt returns, so it has to come first.
  ASSERT_TRUE(app->checkIsNeedPrompt(0));
  auto flags = app->GetNeedPrompt();
  // The sample identification counts by itself here and is not marked for a prompt.
  EXPECT_EQ(flags.sample, 0);
  EXPECT_EQ(flags.task[0], 1);
  EXPECT_EQ(flags.task[1], 1);
  EXPECT_EQ(flags.task[2], 0);
  ASSERT_TRUE(app->checkIsNeedPrompt(3));
  // The flags are held as a copy and must be fetched again after the second check.
  flags = app->GetNeedPrompt();
  EXPECT_EQ(flags.task[0], 0);
  EXPECT_EQ(flags.task[1], 1);
}

TEST_F(Identifications, WithoutSeriesASeriesTaskIsNeverAsked) {
  APP_AppIdentificationsData_ST ids{};
  SetEntry(ids, 0, "Batch", "B-1", true, false, true, 0);
  SetEntry(ids, 3, "Sample ID", "S1", true, true, false, 0);
  Start(false, ids);
  // The only entry marked for a prompt is of the series type, so with the series off nothing is
  // left to ask, even before the first sample.
  EXPECT_FALSE(app->checkIsNeedPrompt(0));
}

TEST_F(Identifications, AnsweredPromptsReplaceOnlyFlaggedValues) {
  APP_AppIdentificationsData_ST ids{};
  SetEntry(ids, 0, "Batch", "B-1", true, false, false, 0);
  SetEntry(ids, 1, "Tube", "T", true, false, true, 1);
  SetEntry(ids, 3, "Sample ID", "S", true, false, true, 0);
  Start(true, ids);
  // This check flags entries 1 and 3. setPromptInfo goes by those flags, which is why the answer
  // "ignored" for entry 0 has no effect.
  ASSERT_TRUE(app->checkIsNeedPrompt(1));
  APP_AppIdentificationsData_ST answer{};
  SetEntry(answer, 0, "", "ignored", true, false, false, 0);
  SetEntry(answer, 1, "", "T-77", true, false, false, 0);
  SetEntry(answer, 3, "", "S-5", true, false, false, 0);
  app->setPromptInfo(answer);
  auto next = app->GetSampleIdData();
  EXPECT_STREQ(next.entries[0].value, "B-1");
  EXPECT_STREQ(next.entries[1].value, "T-77");
  EXPECT_STREQ(next.entries[3].value, "S-5");
  // After the sample: the prompted sample value and the sample-type task return.
  app->resetInputPromptValue();
  next = app->GetSampleIdData();
  EXPECT_STREQ(next.entries[1].value, "T");
  EXPECT_STREQ(next.entries[3].value, "S");
}

TEST_F(Identifications, CounterStartsFromADigitAndCounts) {
  APP_AppIdentificationsData_ST ids{};
  SetEntry(ids, 3, "Sample ID", "Sample", true, true, false, 0);
  Start(false, ids);
  // The stored "Sample" ends in no digit, so the 1 is added on initialisation, before the first
  // count.
  EXPECT_STREQ(app->GetSampleIdData().entries[3].value, "Sample1");
  app->AutoIncreaseId();
  EXPECT_STREQ(app->GetSampleIdData().entries[3].value, "Sample2");
  char designation[801];
  ASSERT_TRUE(app->setCurrentDefaultSample(designation));
  EXPECT_STREQ(designation, "Sample2");
}

TEST_F(Identifications, EditedValuesAreCutAtTheirFields) {
  APP_AppIdentificationsData_ST ids{};
  SetEntry(ids, 0, "Batch", "B", true, false, false, 0);
  SetEntry(ids, 3, "Sample ID", "S", true, true, false, 0);
  Start(false, ids);
  APP_AppIdentificationsData_ST edited{};
  // Neither text is terminated inside its field.
  std::memset(edited.entries[0].value, 'v', sizeof edited.entries[0].value);
  std::memset(edited.entries[3].value, 'w', sizeof edited.entries[3].value);
  std::memset(edited.entries[0].label, 'l', sizeof edited.entries[0].label);
  app->setIdentificationsInfo(edited);
  auto next = app->GetSampleIdData();
  // strnlen stops at 801, so a text without a terminator would give 801 instead of being read
  // beyond the bound; 800 proves the terminator is there.
  EXPECT_EQ(::strnlen(next.entries[0].value, 801), 800U);
  EXPECT_EQ(::strnlen(next.entries[3].value, 801), 800U);
  // The sample identification counts, so it must end in a digit: the 1 takes the place of the last
  // 'w'.
  EXPECT_EQ(next.entries[3].value[799], '1');
  char designation[801];
  ASSERT_TRUE(app->setCurrentDefaultSample(designation));
  EXPECT_EQ(std::strlen(designation), 800U);
  // All entries of the edit are inactive: no designation, nothing written.
  app->ChangeNextSampleIdData(edited);
  next = app->GetSampleIdData();
  EXPECT_EQ(::strnlen(next.entries[0].label, 101), 100U);
  // The fill makes a write visible: a refused call has to leave the first 'z' standing.
  std::memset(designation, 'z', sizeof designation);
  EXPECT_FALSE(app->setCurrentDefaultSample(designation));
  EXPECT_EQ(designation[0], 'z');
}

TEST_F(Identifications, TimeStampGoesToSeriesTasksWithTheTimeStampValue) {
  APP_AppIdentificationsData_ST ids{};
  SetEntry(ids, 0, "Start", "", true, true, false, 0);
  // This entry carries the same flags as the first but is of the sample type, so the stamp must
  // pass it by and leave "T".
  SetEntry(ids, 1, "Tube", "T", true, true, false, 1);
  Start(true, ids);
  Utilities::SYS_Clock_ST clock{};
  clock.date.day = 4;
  clock.date.month = 3;
  clock.date.year = 2025;
  clock.time.hour = 14;
  clock.time.minute = 5;
  clock.time.second = 9;
  const std::string stamp = app->FormatTimeStamp(clock);
  // Only the separator and the year are checked, so the order of day and month in the stamp stays
  // open.
  EXPECT_NE(stamp.find(" - "), std::string::npos);
  EXPECT_NE(stamp.find("2025"), std::string::npos);
  app->setTimeStamp(stamp);
  const auto next = app->GetSampleIdData();
  EXPECT_EQ(next.entries[0].value, stamp);
  EXPECT_STREQ(next.entries[1].value, "T");
}

}  // namespace
}  // namespace BasicWeighTest
