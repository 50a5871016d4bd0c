// XM0033, XM0061 and XM0062: one golden line per layout from records stored through
// the history manager, the filters of each command, and the value rules.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "AdjustmentRecord.h"
#include "CommandFixture.h"
#include "balance/usercommands/CHT_AdjustmentLines.h"
#include "weighing/WP_WeighingUnit_I.h"

using namespace BalanceBusiness;
using namespace HistoryTest;
using L = CHT_AdjustmentLines_C;

namespace {

// Fixture for the commands that read stored adjustments, with the simulator's balance behind them.
class AdjustmentCommands : public CommandFixture {
 protected:
  void SetUp() override {
    CommandFixture::SetUp();
    // The golden lines carry weights with two decimals, such as 200.00, so they hold only for a
    // balance with this setting.
    ASSERT_EQ(PlatformCore::WP_WeighingUnit_I::GetDefinitionDP(), 2);  // the simulator's 220 g balance
  }
  // Hands over the adjustment view of the union; a return of 1 is taken as stored.
  void Store(const Record& r) { ASSERT_EQ(History()->StoreAdjustmentHistory(r.get().adjustment), 1); }
};

TEST_F(AdjustmentCommands, AnEmptyHistory) {
  EXPECT_EQ(Send("XM0033"), Lines{"XM0033 A"});
  EXPECT_EQ(Send("XM0061"), Lines{"XM0061 A"});
  EXPECT_EQ(Send("XM0062"), Lines{"XM0062 A"});
  // Asking for one record of none is refused by XM0061, while XM0062 below accepts a count above
  // the number stored.
  EXPECT_EQ(Send("XM0061 1"), Lines{"XM0061 I"});
  EXPECT_EQ(Send("XM0062 3"), Lines{"XM0062 A"});
}

TEST_F(AdjustmentCommands, OneGoldenLinePerLayoutNewestFirst) {
  // Stored oldest first, so the replies start with Internal(). Kind3() is the oldest and has a
  // line in XM0061 only.
  Store(Kind3());
  Store(External());
  Store(Internal());
  EXPECT_EQ(Send("XM0033"), (Lines{kInternal033, kExternal033, "XM0033 A"}));
  EXPECT_EQ(Send("XM0061"), (Lines{kLine061, "XM0061 A"}));
  EXPECT_EQ(Send("XM0062"), (Lines{kInternal062, kExternal062, "XM0062 A"}));
  // The newest n records only.
  EXPECT_EQ(Send("XM0062 1"), (Lines{kInternal062, "XM0062 A"}));
  EXPECT_EQ(Send("XM0062 0"), Lines{"XM0062 A"});
  EXPECT_EQ(Send("XM0062 5"), (Lines{kInternal062, kExternal062, "XM0062 A"}));  // all three treated
  // The limit is the number of stored records, not of matching ones: 3 is accepted although a
  // single record has kind 3.
  EXPECT_EQ(Send("XM0061 3"), (Lines{kLine061, "XM0061 A"}));
  EXPECT_EQ(Send("XM0061 4"), Lines{"XM0061 I"});  // more than stored
  EXPECT_EQ(Send("XM0061 0"), Lines{"XM0061 I"});  // no line sent
  // XM0033 takes no count, so even a valid number is refused.
  EXPECT_EQ(Send("XM0033 1"), Lines{"XM0033 L"});
  EXPECT_EQ(Send("XM0061 x"), Lines{"XM0061 L"});
  EXPECT_EQ(Send("XM0062 x"), Lines{"XM0062 L"});
  // One more than the largest 16-bit number. It must be refused, not wrapped to 0, which would be
  // answered with A.
  EXPECT_EQ(Send("XM0062 65536"), Lines{"XM0062 L"});
}

TEST_F(AdjustmentCommands, EachCommandFiltersByKindOrMethod) {
  // Newest last: 2/2, 3/56, 3/44, 3/35, 2/58, 1/7.
  Store(Adjustment(1, 7));
  Store(Adjustment(2, 58));
  Store(Adjustment(3, 35));
  Store(Adjustment(3, 44));
  Store(Adjustment(3, 56));
  Store(Adjustment(2, 2));
  auto heads = [](const Lines& lines) {
    std::string out;
    // Position 9 is the start of the type code, so the cut falls on the space behind it. The
    // closing "XM0033 A" has just 8 characters; find() then returns npos and the whole line is
    // taken.
    for (const auto& line : lines) out += line.substr(0, line.find(' ', 9)) + "|";  // word, letter, type code
    return out;
  };
  // XM0033 by kind: 2 internal, 1 external; kind 3 skipped.
  EXPECT_EQ(heads(Send("XM0033")), "XM0033 B 7|XM0033 B 1|XM0033 B 5|XM0033 A|");
  // XM0061: kind 3 with methods 30, 34, 35, 56, 58, 60.
  EXPECT_EQ(heads(Send("XM0061")), "XM0061 B 3|XM0061 B 1|XM0061 A|");
  // XM0062 by method: 2 external (whatever the kind), 44, 56, 58, 60 internal.
  const Lines lines = Send("XM0062");
  // In order these are 2/2, 3/56, 3/44 and 2/58. 3/35 and 1/7 drop out by their method, so both a
  // kind 3 and a kind 2 record can appear.
  EXPECT_EQ(heads(lines), "XM0062 B 7|XM0062 B 3|XM0062 B 7|XM0062 B 1|XM0062 A|");
  ASSERT_EQ(lines.size(), 5u);
  auto endsWith = [](const std::string& line, const std::string& tail) {
    // The size is compared first, since the unsigned subtraction would wrap for a line shorter
    // than the tail.
    return line.size() >= tail.size() && line.compare(line.size() - tail.size(), tail.size(), tail) == 0;
  };
  EXPECT_TRUE(endsWith(lines[0], " 0 00 00 \"\"")) << lines[0];  // the external layout: second date, text
  EXPECT_TRUE(endsWith(lines[1], " 0 0 0 \"\"")) << lines[1];
  // XM0061 n counts the qualifying records from the newest on.
  EXPECT_EQ(heads(Send("XM0061 1")), "XM0061 B 3|XM0061 A|");
}

TEST_F(AdjustmentCommands, XM0061WithoutKind3IsI) {
  Store(Internal());
  // The count 1 is within the number stored, but no record qualifies. With a count that is
  // answered by I, without one by a plain A.
  EXPECT_EQ(Send("XM0061 1"), Lines{"XM0061 I"});
  EXPECT_EQ(Send("XM0061"), Lines{"XM0061 A"});
}

TEST_F(AdjustmentCommands, AnUnreadableHistory) {
  Store(Internal());
  // Each command reports the refused read in its own way, so a maintainer must not unify the
  // letters below.
  enterPowerSave(true);  // the storage refuses every read
  EXPECT_EQ(Send("XM0062"), Lines{"XM0062 I"});
  EXPECT_EQ(Send("XM0062 1"), Lines{"XM0062 I"});
  EXPECT_EQ(Send("XM0033"), Lines{"XM0033 A"});  // what the failed load delivered: nothing
  EXPECT_EQ(Send("XM0061 1"), Lines{"XM0061 I"});
  enterPowerSave(false);
  // The same line is back once reading works again, so the refused reads neither changed the
  // record nor left an empty history behind.
  EXPECT_EQ(Send("XM0062"), (Lines{kInternal062, "XM0062 A"}));
}

TEST_F(AdjustmentCommands, ALongLineKeepsEveryFieldInPlace) {
  Record r = External();
  const std::string t132(89, 'a');
  // The lengths stop one byte before the next field used: 132 + 89 = 221 before the flag at 222,
  // 365 + 88 = 453 before the text at 454, and 454 + 109 = 563 before the number at 564.
  r.text(132, t132).text(365, std::string(88, 'b')).text(454, std::string(109, 'c'));
  Store(r);
  const Lines lines = Send("XM0062");
  ASSERT_EQ(lines.size(), 2u);
  const std::string& line = lines[0];
  // The reply limit is met exactly, so no more text is dropped than needed.
  EXPECT_EQ(line.size(), 255u);
  // The last text goes first, then the one before is shortened: every field and
  // number stays, every quote is closed.
  const std::string head = "XM0062 B 7 2 0 2025 01 09 08 00 00 1 0.50 0 0.00 200.0000 E2 200g 0 0 0 0 -30 \"\" \"" +
                           t132 + "\" 2 0 0 1 0.00 0.00 0 0.00 0 0.00 1 4 \"";
  const std::string tail = "\" 2024 06 01 \"\"";
  ASSERT_EQ(line.substr(0, head.size()), head);
  ASSERT_EQ(line.substr(line.size() - tail.size()), tail);
  // The head takes 82 + 89 + 39 = 210 bytes and the tail 15. Of the 255 bytes 30 are left, so 30
  // of the 88 letters stay, and the text behind them is already empty.
  EXPECT_EQ(line.substr(head.size(), line.size() - head.size() - tail.size()), std::string(30, 'b'));
}

// Tests the line builder alone, without records or a balance. Lengths are counted in bytes, and a
// cut has to fall between UTF-8 characters.
TEST(AdjustmentLines, LongTextsAreShortenedLastFirstAndNotInsideACharacter) {
  CHT_HistoryLine_C line("XM0062 B");
  line.Add("1.25");
  line.Quoted(std::string(161, 'a'));
  line.Add("-30");
  // The fixed part is 8 bytes of head, 5 for the first number, 164 for the first text with its
  // quotes and space, 4 for -30 and 3 for the framing of this text: 184 of 255. Behind 70 letters
  // one byte is free, but each umlaut needs two, so the line ends at 254 bytes.
  line.Quoted(std::string(70, 'x') + "\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4");  // four umlauts
  const std::string text = line.Compose();
  // 71 bytes are left for the last text: the umlaut that would be split goes whole.
  EXPECT_EQ(text, "XM0062 B 1.25 \"" + std::string(161, 'a') + "\" -30 \"" + std::string(70, 'x') + "\"");
  // Short lines are left as they are.
  CHT_HistoryLine_C shortLine("XM0033 B");
  shortLine.Add(-1);
  // An empty text still gives a pair of quotes, so that the fields behind it would keep their
  // position.
  shortLine.Quoted("");
  EXPECT_EQ(shortLine.Compose(), "XM0033 B -1 \"\"");
}

// Records at the far ends of every field: texts that fill their field without an end,
// the widest numbers, dates far apart. Each layout stays within the reply with every
// number whole and every quote closed.
TEST(AdjustmentLines, ExtremeRecordsStayWithinTheReply) {
  Record wide;
  // Fills the record with digits and no zero byte, so reading a text has to stop at the end of its
  // field.
  wide.fill('9');
  wide.date(4, 255, 255, 65535).time(8, 255, 255, 255).date(12, 0, 0, 0).time(16, 0, 0, 0);
  // Written out in full, these doubles have about 300 digits, more than a whole reply. Compose()
  // may shorten quoted texts only, so the layouts have to keep such numbers short themselves.
  wide.f64(224, -1.7e308).f64(240, -1e300).u32(116, 2).u32(120, 7).u32(128, 0xFFFFFFFF).u32(1648, 0);
  Record negative = wide;
  // Turns the case round: an internal method, and the start at the far end instead of the record,
  // so the duration changes its sign. text() writes no end, so the 9s of the fill run on behind
  // -1e308.
  negative.u32(116, 56).u32(120, 1).u32(1648, 3).text(1632, "-1e308").date(4, 0, 0, 0).date(12, 255, 255, 65535);
  for (const Record* r : {&wide, &negative}) {
    for (int32_t decimals : {0, 6, 10}) {
      // Each record goes through each layout, also those its method would not select, since a
      // layout must hold for any content.
      const CHT_HistoryLine_C lines[] = {L::XM0033Internal(r->get(), decimals), L::XM0033External(r->get(), decimals),
                                         L::XM0061(r->get(), decimals), L::XM0062Internal(r->get(), decimals),
                                         L::XM0062External(r->get(), decimals)};
      for (const auto& line : lines) {
        std::vector<size_t> kept;
        // kept receives, per field, the number of bytes that stayed in the line.
        const std::string text = line.Compose(&kept);
        EXPECT_LE(text.size(), 255u) << text;
        ASSERT_EQ(kept.size(), line.Fields().size());
        std::string rebuilt = line.Head();
        for (size_t i = 0; i < kept.size(); ++i) {
          const auto& field = line.Fields()[i];
          if (!field.quoted) {
            // An unquoted field is a number and must come through whole; a shortened one would
            // still look valid to the host.
            EXPECT_EQ(kept[i], field.text.size()) << i << " of " << text;
          }
          // The line is built again from the kept lengths. If it equals the composed one, texts
          // were cut at their end only, and order, spaces and quotes are as expected.
          rebuilt += field.quoted ? " \"" + field.text.substr(0, kept[i]) + "\"" : " " + field.text;
        }
        EXPECT_EQ(rebuilt, text);
      }
    }
  }
}

TEST(AdjustmentLines, TypeMethodAndTriggerCodes) {
  struct {
    uint32_t method;
    int type;
    int code;
  } methods[] = {{1, 13, 2}, {2, 7, 2},   {5, -1, -1}, {30, 3, 2},   {44, 7, 1},          {56, 3, 1},
                 {60, 2, 1}, {69, 15, 6}, {0, -1, -1}, {70, -1, -1}, {0xFFFFFFFF, -1, -1}};
  for (const auto& m : methods) {
    EXPECT_EQ(L::TypeCode(m.method), m.type) << m.method;
    EXPECT_EQ(L::MethodCode(m.method), m.code) << m.method;
  }
  // The position is the start mode: mode 7, as stored by Internal(), gives trigger 3.
  const int triggers[] = {0, 0, 0, 0, 0, 0, 1, 3, 4, 5, 0};  // start modes 0 to 10
  for (uint32_t mode = 0; mode < std::size(triggers); ++mode) EXPECT_EQ(L::GetTrigValue(mode), triggers[mode]) << mode;
}

TEST(AdjustmentLines, StatusReasonAndWeightClassByResult) {
  // Each array is indexed by the result. The commands disagree on purpose of the test: result 1 is
  // status 0 for XM0062 but 2 for XM0061. Results 8 and 9 give reason 0.
  const int status62[] = {0, 0, 2, 1, 1, 1, 2, 1, 2, 2};
  const int status61[] = {0, 2, 2, 1, 2, 2, 2, 2, 2, 2};
  const int reason61[] = {0, 7, 5, 4, 3, 2, 5, 1, 0, 0};
  const int external[] = {0, 1, 6, 4, 3, 2, 1, 5, 0, 0};
  for (uint32_t r = 0; r < 10; ++r) {
    EXPECT_EQ(L::GetStatusValue(r), status62[r]) << r;
    EXPECT_EQ(L::StatusXM0061(r), status61[r]) << r;
    EXPECT_EQ(L::ReasonXM0061(r), reason61[r]) << r;
    EXPECT_EQ(L::GetExternalReasonValue(r), external[r]) << r;
  }
  EXPECT_EQ(L::GetWeightClassValue(0), 1);
  EXPECT_EQ(L::GetWeightClassValue(8), 12);
  EXPECT_EQ(L::GetWeightClassValue(17), 21);
  // 17 is the last class with a code; anything from 18 on must not read past the table, and 18
  // gives 0.
  EXPECT_EQ(L::GetWeightClassValue(18), 0);
}

// One row of the reason test. a to d are the flags at offsets 248, 265, 320 and 356; stateC and
// stateD belong to the last two.
struct ReasonCase {
  const char* name;
  uint32_t result;
  bool a, b, c, d;
  uint32_t stateC, stateD;
  const char* v;  // the number at the start of the text at 282; limits B 1.0 and A 3.0
  int reason;
};

// The result gives a base reason, which flags, states and the measured value may replace. Rows
// that keep it agree with reason61 above: 2 gives 5, 3 gives 4, 5 gives 2 and 6 gives 5. The rows
// that escalate give 6.
TEST(AdjustmentLines, InternalReason) {
  const ReasonCase cases[] = {
      {"result 5 stands whatever the flags", 5, true, true, true, true, 1, 1, "2", 2},
      {"result 7, A and C, state C 1, D clear", 7, true, false, true, false, 1, 0, "2", 7},
      {"no flags: the base reason", 3, false, false, false, false, 0, 0, "2", 4},
      {"no flags, unknown result", 9, false, false, false, false, 0, 0, "2", 0},
      {"A clear, state C non-zero escalates", 2, false, false, true, false, 1, 0, "2", 6},
      {"A clear, state C 0, D non-zero escalates", 2, false, false, true, true, 0, 3, "2", 6},
      {"A clear, only D non-zero escalates", 4, false, false, false, true, 0, 1, "2", 6},
      {"A set, state C 2 escalates and D clear leaves", 2, true, false, true, false, 2, 0, "2", 6},
      {"A set, C clear, D state 1 gives 8", 2, true, false, false, true, 0, 1, "2", 8},
      {"A set, C clear, D state 0, v inside gives 8", 2, true, true, false, true, 0, 0, "2", 8},
      {"A set, C clear, D state 0, v outside stands", 2, true, true, false, true, 0, 0, "5", 5},
      {"A set, C clear, D state 2 escalates to 6", 2, true, false, false, true, 0, 2, "2", 6},
      {"A set, state C 2, D state 1 gives 8", 6, true, false, true, true, 2, 1, "2", 8},
      {"A set, state C 0, B clear, D state 1 gives 8", 6, true, false, true, true, 0, 1, "2", 8},
      {"A set, state C 0, B clear, D clear stands", 6, true, false, true, false, 0, 0, "2", 5},
      {"A set, state C 0, v outside, D state 1 gives 8", 6, true, true, true, true, 0, 1, "9", 8},
      {"A set, state C 0, v inside, D clear gives 7", 6, true, true, true, false, 0, 0, "2", 7},
      {"A set, state C 0, v inside, D state 0 gives 9", 6, true, true, true, true, 0, 0, "2", 9},
      {"A set, state C 1, D state 1 gives 9", 3, true, false, true, true, 1, 1, "2", 9},
      {"A set, state C 1, D state 0, B clear gives 7", 3, true, false, true, true, 1, 0, "2", 7},
      {"v on the limit is not inside", 2, true, true, false, true, 0, 0, "1", 5},
  };
  for (const auto& c : cases) {
    Record r = Adjustment(2, 56, c.result);
    // Both limit texts are written even when their flag is clear, so the flag alone has to decide
    // whether a limit counts. The unit behind the value checks that only the leading number is
    // read.
    r.u8(248, c.a).text(249, "3.0").u8(265, c.b).text(266, "1.0").text(282, std::string(c.v) + " g");
    r.u8(320, c.c).u32(352, c.stateC).u8(356, c.d).u32(388, c.stateD);
    EXPECT_EQ(L::GetInternalReasonValue(r.get()), c.reason) << c.name;
  }
}

// The same record is put to both stage functions, as they judge differently. For XM0062 the amount
// is compared with the limit at 266, without its sign. For XM0061 each row with C set gives 1,
// whatever B and the texts hold; with D alone, state 2 gives 2 and state 0 gives 0.
TEST(AdjustmentLines, Stages) {
  struct {
    bool b, c, d;
    uint32_t stateC, stateD;
    const char *textC, *textD;
    int stage62, stage61;
  } cases[] = {
      {false, true, true, 2, 2, "5", "5", 0, 1},     // B clear: 0
      {true, true, false, 2, 0, "-1.5", "0", 2, 1},  // |C| above the limit 1.0
      {true, true, false, 2, 0, "1.0", "0", 0, 1},   // on the limit: not above
      {true, true, true, 2, 2, "2", "2", 1, 1},      // D wins
      {true, false, true, 0, 2, "0", "-2", 1, 2},    // D alone
      {true, true, true, 1, 2, "5", "0.5", 0, 1},    // C not state 2, D not above
      {false, false, true, 0, 0, "0", "0", 0, 0},    // XM0061: D set, state 0
      {false, false, false, 0, 0, "0", "0", 0, 0},
  };
  for (const auto& c : cases) {
    Record r = Adjustment(2, 56);
    // The limit text is there in each row, so a clear B must be enough to switch the comparison
    // off, as in the first row.
    r.u8(265, c.b).text(266, "1.0").u8(320, c.c).text(321, c.textC).u32(352, c.stateC);
    r.u8(356, c.d).text(357, c.textD).u32(388, c.stateD);
    EXPECT_EQ(L::GetStageValue(r.get()), c.stage62) << c.textC << " " << c.textD;
    EXPECT_EQ(L::StageXM0061(r.get()), c.stage61) << c.textC << " " << c.textD;
  }
}

// The durations are calendar seconds of local time, with daylight saving.
class Durations : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tz = std::getenv("TZ");
    m_hadTz = tz != nullptr;
    // Copied, because the pointer from getenv() may no longer hold the old value once setenv() has
    // run.
    if (m_hadTz) m_tz = tz;
  }
  void TearDown() override {
    // A variable that was not set is removed again instead of being left empty, which would be a
    // different setting for later tests.
    if (m_hadTz)
      ::setenv("TZ", m_tz.c_str(), 1);
    else
      ::unsetenv("TZ");
    ::tzset();
  }
  // tzset() has to follow the change, so that the C library takes over the new zone for the
  // conversions after it.
  static void Zone(const char* tz) {
    ::setenv("TZ", tz, 1);
    ::tzset();
  }
  bool m_hadTz{false};
  std::string m_tz;
};

TEST_F(Durations, FollowTheZonesDaylightSaving) {
  struct {
    int startDay, startHour, startMinute, startSecond, day, hour, minute, second;
    long long utc, cet;
  } cases[] = {
      {4, 14, 5, 9, 4, 14, 5, 9, 0, 0},          // record equals start
      {4, 14, 0, 0, 4, 14, 5, 9, 309, 309},      //
      {4, 14, 10, 0, 4, 14, 5, 9, -291, -291},   // a start after the record
      {30, 1, 30, 0, 30, 3, 30, 0, 7200, 3600},  // across the spring change of 30 March 2025
      {26, 1, 30, 0, 26, 3, 30, 0, 7200, 7200},  // a day without a change
  };
  for (const auto& c : cases) {
    Record r = Adjustment(2, 56);
    // Offsets 12 and 16 take the start, 4 and 8 the record; the duration is record minus start.
    // The month is March 2025 in each case.
    r.date(12, c.startDay, 3, 2025).time(16, c.startHour, c.startMinute, c.startSecond);
    r.date(4, c.day, 3, 2025).time(8, c.hour, c.minute, c.second);
    Zone("UTC0");
    EXPECT_EQ(L::ReplyRSPValue(r.get()), c.utc) << c.day << " " << c.hour;
    // Summer time starts on the last Sunday of March at 02:00. On the 30th the clock jumps to
    // 03:00, so 01:30 to 03:30 lasts one hour, 3600 s, against 7200 s in UTC.
    Zone("CET-1CEST,M3.5.0,M10.5.0/3");
    EXPECT_EQ(L::ReplyRSPValue(r.get()), c.cet) << c.day << " " << c.hour;
  }
}

}  // namespace
