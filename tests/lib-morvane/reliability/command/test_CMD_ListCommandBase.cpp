// The list command base: index parsing, range walking and board-information tags.
#include <cstring>
#include <string>
#include <vector>

#include "CommandFixture.h"
#include "command/CMD_ListCommandBase.h"

namespace ReliabilityTest {
namespace {

using namespace SecurityCore;

// Records one call of the read hook. The defaulted comparison lets a test compare whole vectors,
// so a missing, extra or reordered call fails as surely as a wrong index.
struct Query {
  unsigned index;
  bool isLast;
  bool operator==(const Query&) const = default;
};
struct Write {
  unsigned index;
  std::string value;
  bool operator==(const Write&) const = default;
};

// Replaces the two hooks of the base and records each call in order, which makes the dispatching
// inside Process visible. The hooks answer with different codes, NONE for a read and A for a
// write, so the result also tells which path a line took.
class ProbeList : public CMD_ListCommandBase_C {
 public:
  ProbeList(int first, int last, bool writesAsQueries = false) {
    m_commandName = "XP0301";
    m_firstIndex = first;
    m_lastIndex = last;
    m_writesAsQueries = writesAsQueries;
  }
  int Query_SubCommand_Data(unsigned index, bool isLast) override {
    queries.push_back({index, isLast});
    // The call is recorded before the code is chosen, so a failing index still appears as the last
    // entry of the queries.
    return index == failAt ? CMD_REPLY_E : CMD_REPLY_NONE;
  }
  int Write_SubCommand_Data(unsigned index, const char* value) override {
    writes.push_back({index, value});
    return CMD_REPLY_A;
  }

  // The default is the largest unsigned value, which no test here uses as an index, so reads
  // succeed unless a test sets it.
  unsigned failAt{~0u};
  std::vector<Query> queries;
  std::vector<Write> writes;
};

TEST(AListCommand, QueriesTheDefaultRangeAsTwoCalls) {
  ProbeList list(0, 1);
  EXPECT_EQ(list.Process(1, ""), CMD_REPLY_NONE);
  EXPECT_EQ(list.queries, (std::vector<Query>{{0, false}, {1, true}}));
}

// With the range 2 to 6 and a failure at 4, the indices 5 and 6 are not asked for. No call carries
// the last flag then, because 6 would have been the one to get it.
TEST(AListCommand, StopsTheRangeAtTheFirstNonZeroCode) {
  ProbeList list(2, 6);
  list.failAt = 4;
  EXPECT_EQ(list.Process(1, "  "), CMD_REPLY_E);
  EXPECT_EQ(list.queries, (std::vector<Query>{{2, false}, {3, false}, {4, false}}));
}

// The limit is met while walking, not checked beforehand: 998 and 999 are already queried when
// 1000 ends the walk with L.
TEST(AListCommand, RefusesRangeIndicesOfFourDigits) {
  ProbeList list(998, 1005);
  EXPECT_EQ(list.Process(1, ""), CMD_REPLY_L);
  EXPECT_EQ(list.queries, (std::vector<Query>{{998, false}, {999, false}}));
}

// A single index counts as the last of its range, so "2" arrives as {2, true}. Blanks before a
// value are skipped but those behind it are kept. 4294967296 is one more than 32 bits hold and
// must give L instead of wrapping round to index 0.
TEST(AListCommand, DispatchesIndexAndValue) {
  const struct {
    const char* parameters;
    bool writesAsQueries;
    int result;
    std::vector<Query> queries;
    std::vector<Write> writes;
  } rows[] = {
      {"2", false, CMD_REPLY_NONE, {{2, true}}, {}},
      {"5", false, CMD_REPLY_L, {}, {}},
      {"2 abc", false, CMD_REPLY_A, {}, {{2, "abc"}}},
      {"2   abc def ", false, CMD_REPLY_A, {}, {{2, "abc def "}}},
      {"2 abc", true, CMD_REPLY_NONE, {{2, true}}, {}},
      {"7 abc", false, CMD_REPLY_A, {}, {{7, "abc"}}},  // writes leave the range to the class
      {"+3", false, CMD_REPLY_NONE, {{3, true}}, {}},
      {"x", false, CMD_REPLY_L, {}, {}},
      {"-1", false, CMD_REPLY_L, {}, {}},
      {"1x 5", false, CMD_REPLY_L, {}, {}},
      {"4294967296 5", false, CMD_REPLY_L, {}, {}},
      {"000000000003", false, CMD_REPLY_NONE, {{3, true}}, {}},  // 12 characters
      {"0000000000003", false, CMD_REPLY_NONE, {}, {}},          // 13: dropped
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.parameters);
    // A new list for each row keeps the recorded calls of one row out of the next.
    ProbeList list(0, 3, row.writesAsQueries);
    EXPECT_EQ(list.Process(1, row.parameters), row.result);
    EXPECT_EQ(list.queries, row.queries);
    EXPECT_EQ(list.writes, row.writes);
  }
}

TEST(AListCommand, AnswersLByDefault) {
  CMD_ListCommandBase_C list;
  EXPECT_STREQ(list.GetCommandName(), "");
  EXPECT_EQ(list.Process(1, ""), CMD_REPLY_L);
  EXPECT_EQ(list.Process(1, "1 2"), CMD_REPLY_L);
}

// Each tag is a name, a decimal number and a quoted text, separated by blanks.
constexpr const char* kTwoTags = "ABC 12 \"first\" DEF 7 \"second\"";

// The length is bounded by the array, so a field filled to its last byte without a terminating
// zero is still read correctly.
std::string name(const BOARDINFO_tTag& tag) { return std::string(tag.name, strnlen(tag.name, sizeof tag.name)); }
std::string text(const BOARDINFO_tTag& tag) { return std::string(tag.text, strnlen(tag.text, sizeof tag.text)); }

TEST(BoardInfoTags, AreCountedAndFetchedByNumber) {
  CMD_ListCommandBase_C list;
  EXPECT_EQ(list.GetTagCount(kTwoTags), 2);
  EXPECT_EQ(list.GetTagCount(""), 0);
  EXPECT_EQ(list.GetTagCount(nullptr), 0);
  // Counting stops at the first malformed tag and keeps the complete ones before it.
  EXPECT_EQ(list.GetTagCount("ABC 12 \"first\" DEF x"), 1);

  BOARDINFO_tTag tag{};
  ASSERT_TRUE(list.GetTagByNum(kTwoTags, 0, &tag));
  EXPECT_EQ(name(tag), "ABC");
  EXPECT_EQ(tag.number, 12u);
  EXPECT_EQ(text(tag), "first");
  // The rest begins right behind the closing quote, so it still has the separating blank. Behind
  // the last tag it points at the terminating zero.
  EXPECT_STREQ(tag.rest, " DEF 7 \"second\"");
  ASSERT_TRUE(list.GetTagByNum(kTwoTags, 1, &tag));
  EXPECT_EQ(name(tag), "DEF");
  EXPECT_EQ(*tag.rest, '\0');
}

TEST(BoardInfoTags, ReportANumberPastTheEndAsFailure) {
  CMD_ListCommandBase_C list;
  BOARDINFO_tTag tag{};
  EXPECT_FALSE(list.GetTagByNum(kTwoTags, 2, &tag));
  EXPECT_FALSE(list.GetTagByNum(kTwoTags, 100, &tag));
  EXPECT_FALSE(list.GetTagByNum("", 0, &tag));
  EXPECT_FALSE(list.GetTagByNum(nullptr, 0, &tag));
  EXPECT_FALSE(list.GetTagByNum("ABC x", 0, &tag));
  EXPECT_FALSE(list.GetTagByNum(kTwoTags, 0, nullptr));
}

TEST(BoardInfoTags, KeepTheirFieldLimits) {
  CMD_ListCommandBase_C list;
  BOARDINFO_tTag tag{};
  // Eight name characters and the largest 32-bit number are still accepted. In the text only the
  // escaped quotes lose their backslash; a backslash followed by n stays as two characters.
  ASSERT_TRUE(list.GetTagByNum("A_b%-.@8 4294967295 \"say \\\"hi\\\" \\n\"", 0, &tag));
  EXPECT_EQ(name(tag), "A_b%-.@8");
  EXPECT_EQ(tag.number, 4294967295u);
  EXPECT_EQ(text(tag), "say \"hi\" \\n");
  EXPECT_FALSE(list.GetTagByNum("ABCDEFGHI 1 \"x\"", 0, &tag)) << "9-character name";
  EXPECT_FALSE(list.GetTagByNum("A 4294967296 \"x\"", 0, &tag));
  EXPECT_FALSE(list.GetTagByNum("A 1 \"unclosed", 0, &tag));
  EXPECT_FALSE(list.GetTagByNum("A 1 \"x\"B", 0, &tag));
  const std::string full = "A 1 \"" + std::string(64, 't') + "\"";
  ASSERT_TRUE(list.GetTagByNum(full.c_str(), 0, &tag));
  EXPECT_EQ(text(tag), std::string(64, 't'));
  const std::string over = "A 1 \"" + std::string(65, 't') + "\"";
  // A text of 65 characters makes the fetch fail; it is not cut to 64.
  EXPECT_FALSE(list.GetTagByNum(over.c_str(), 0, &tag));
}

TEST(BoardInfoTags, AreFoundByName) {
  CMD_ListCommandBase_C list;
  BOARDINFO_tTag tag{};
  ASSERT_TRUE(list.SearchTagByName(kTwoTags, "DEF", &tag));
  EXPECT_EQ(name(tag), "DEF");
  EXPECT_EQ(tag.number, 7u);
  EXPECT_EQ(text(tag), "second");
  // Names must match as a whole and in case, so neither a prefix nor lower case finds DEF.
  EXPECT_FALSE(list.SearchTagByName(kTwoTags, "DE", &tag));
  EXPECT_FALSE(list.SearchTagByName(kTwoTags, "def", &tag));
  EXPECT_FALSE(list.SearchTagByName("", "DEF", &tag));
  EXPECT_FALSE(list.SearchTagByName("", "", &tag));
  EXPECT_FALSE(list.SearchTagByName(nullptr, "DEF", &tag));
}

}  // namespace
}  // namespace ReliabilityTest
