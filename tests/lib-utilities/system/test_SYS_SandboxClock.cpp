#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

#include "system/SYS_Path.h"
#include "system/SYS_SandboxClock.h"

namespace {

// The zone a test asks for, the caller's given back after it.
class Zone {
 public:
  explicit Zone(const char* zone) {
    if (const char* old = std::getenv("TZ")) m_old = old, m_had = true;
    ::setenv("TZ", zone, 1);
    ::tzset();
  }
  ~Zone() {
    if (m_had)
      ::setenv("TZ", m_old.c_str(), 1);
    else
      ::unsetenv("TZ");
    ::tzset();
  }

 private:
  std::string m_old;
  bool m_had{false};
};

struct ClockText {
  const char* text;
  bool valid;
  long long utc;  // seconds since 1970 in Europe/Berlin when valid
};

TEST(SandboxClock, LocalTimesParseAndImpossibleOnesAreRefused) {
  Zone zone("Europe/Berlin");
  const ClockText cases[] = {
      {"2027-01-01T09:00:00", true, 1798790400},  // winter: UTC+1
      {"2028-02-29T00:00:01", true, 1835391601},  // a leap day
      {"2027-07-01T12:00:00", true, 1814436000},  // summer: UTC+2
      {"2027-03-28T01:59:58", true, 1806195598},  // two seconds before the change
      {"2027-03-28T02:30:00", false, 0},          // the hour the change skips
      {"2027-02-29T12:00:00", false, 0},          // no leap year
      {"2027-13-01T12:00:00", false, 0},
      {"2027-01-01 09:00:00", false, 0},
      {"2027-01-01T09:00:00Z", false, 0},
      {"", false, 0},
      // The hour an autumn change shows twice: named by its offset, or refused.
      {"2027-10-31T02:30:00", false, 0},
      {"2027-10-31T02:30:00+02:00", true, 1824942600},  // the first: summer time
      {"2027-10-31T02:30:00+01:00", true, 1824946200},  // the second: winter time
      {"2027-10-31T02:59:58+02:00", true, 1824944398},
      {"2027-01-01T09:00:00+01:00", true, 1798790400},
      {"2027-01-01T09:00:00+02:00", false, 0},  // not the zone's offset then
      {"2027-03-28T02:30:00+01:00", false, 0},  // skipped, offset or not
      {"2027-01-01T09:00:00+1:00", false, 0},
      {"2027-01-01T09:00:00+0100", false, 0},
      {"2027-01-01T09:00:00+01:00 ", false, 0},
  };
  for (const ClockText& c : cases) {
    std::time_t when = 0;
    std::string error;
    EXPECT_EQ(Utilities::ParseLocalClock(c.text, when, &error), c.valid) << c.text;
    if (c.valid) {
      EXPECT_EQ(static_cast<long long>(when), c.utc) << c.text;
    } else {
      EXPECT_NE(error.find(c.text), std::string::npos) << c.text << ": " << error;
    }
  }
  // The refusal says what to write instead.
  std::time_t when = 0;
  std::string error;
  ASSERT_FALSE(Utilities::ParseLocalClock("2027-10-31T02:30:00", when, &error));
  EXPECT_NE(error.find("twice"), std::string::npos) << error;
  EXPECT_NE(error.find("+02:00 for the first, +01:00 for the second"), std::string::npos) << error;
  ASSERT_FALSE(Utilities::ParseLocalClock("2027-03-28T02:30:00", when, &error));
  EXPECT_NE(error.find("skips"), std::string::npos) << error;
  // An edge two seconds before the autumn change crosses it: the clock goes back an hour.
  ASSERT_TRUE(Utilities::ParseLocalClock("2027-10-31T02:59:58+02:00", when));
  when += 2;
  std::tm local{};
  ASSERT_NE(::localtime_r(&when, &local), nullptr);
  EXPECT_EQ(local.tm_hour * 10000 + local.tm_min * 100 + local.tm_sec, 20000);
}

// A zone west of UTC repeats its hour too: the offsets are named with their sign.
TEST(SandboxClock, TheRepeatedHourWestOfUtcIsNamedByItsOffset) {
  Zone zone("America/New_York");
  std::time_t when = 0;
  std::string error;
  EXPECT_FALSE(Utilities::ParseLocalClock("2027-11-07T01:30:00", when, &error));
  EXPECT_NE(error.find("-04:00 for the first, -05:00 for the second"), std::string::npos) << error;
  ASSERT_TRUE(Utilities::ParseLocalClock("2027-11-07T01:30:00-05:00", when));
  std::tm local{};
  ASSERT_NE(::localtime_r(&when, &local), nullptr);
  EXPECT_EQ(local.tm_isdst, 0);
  EXPECT_EQ(local.tm_hour, 1);
}

TEST(SandboxClock, TheTestClockStartsTheRootsClockThereAtItsFirstReading) {
  const std::string file = Utilities::root_path(Utilities::kSandboxClockOffsetFile);
  const auto offset = [&file] {
    std::ifstream in(file);
    long long value = 0;
    return in >> value ? value : -1;
  };
  ASSERT_TRUE(Utilities::SetSandboxClockTo(std::time(nullptr) + 3600));  // a clock set before
  ::setenv("BELSORA_TEST_CLOCK", "2030-06-15T12:00:00", 1);
  std::string error;
  const bool applied = Utilities::ApplyTestClock(&error);
  ::unsetenv("BELSORA_TEST_CLOCK");
  ASSERT_TRUE(applied) << error;
  EXPECT_FALSE(std::ifstream(file).good()) << "no offset before the first reading";
  ASSERT_TRUE(Utilities::StartSandboxClock());
  std::time_t target = 0;
  ASSERT_TRUE(Utilities::ParseLocalClock("2030-06-15T12:00:00", target));
  // The offset is the distance to that moment from now, within a generous minute.
  const long long first = offset();
  const long long now = static_cast<long long>(std::time(nullptr));
  EXPECT_NEAR(static_cast<double>(now + first / 1000000), static_cast<double>(target), 60.0);
  // Whoever reads next keeps the first reader's start.
  ASSERT_TRUE(Utilities::StartSandboxClock());
  EXPECT_EQ(offset(), first);

  ::setenv("BELSORA_TEST_CLOCK", "tomorrow", 1);
  EXPECT_FALSE(Utilities::ApplyTestClock(&error));
  ::unsetenv("BELSORA_TEST_CLOCK");
  EXPECT_NE(error.find("BELSORA_TEST_CLOCK"), std::string::npos);
  EXPECT_TRUE(Utilities::ApplyTestClock());  // unset: nothing to do
}

}  // namespace
