// The check of a firmware file before any of it is sent.

#include <gtest/gtest.h>

#include <cctype>

#include "SRecords.h"
#include "utilities/PLX_SRecordCheck.h"

namespace submodule_test {
namespace {

using PlatformCore::utilities::PLX_CheckSRecordFile;

const std::vector<uint8_t> kData = {0x7C, 0x08, 0x02, 0xA6, 0x90, 0x01, 0x00, 0x04};

struct Case {
  const char* name;
  std::string text;
  size_t line;
  const char* reason;  // empty: the file is sound
};

std::string Replace(std::string text, size_t at, char c) {
  text[at] = c;
  return text;
}

// The hexadecimal digits in lower case.
std::string Lower(std::string record) {
  for (size_t i = 2; i < record.size(); ++i) record[i] = static_cast<char>(std::tolower(record[i]));
  return record;
}

std::vector<Case> Cases() {
  const std::string s0 = Record(0, 0, {'f', 'w'});
  const std::string s1 = Record(1, 0x1000, kData);
  const std::string s1b = Record(1, 0x1008, kData);
  const std::string s9 = Record(9, 0x1000);
  return {
      // Records written by another tool, not by the builder above.
      {"foreign",
       "S00F000068656C6C6F202020202000003C\nS11F00007C0802A6900100049421FFF07C6C1B787C8C23783C6000003863000026\n"
       "S9030000FC\n",
       0, ""},
      {"s1 s9", Join({s0, s1, s1b, s9}), 0, ""},
      {"no header", Join({s1, s9}), 0, ""},
      {"s2 s8 with count", Join({Record(2, 0x12000, kData), Record(5, 1), Record(8, 0x12000)}), 0, ""},
      {"s3 s7", Join({Record(3, 0x8000000, kData), Record(6, 1), Record(7, 0x8000000)}), 0, ""},
      {"crlf and blank lines", Join({s0, "", s1, "", s9}, "\r\n") + "\r\n", 0, ""},
      {"lower-case digits", Join({Lower(s1), Lower(s9)}), 0, ""},
      {"last line without line end", Join({s1}) + s9, 0, ""},
      {"empty file", "", 0, "no data record"},
      {"only blank lines", "\n\r\n", 2, "no data record"},
      {"checksum", Join({s0, Replace(s1, s1.size() - 1, s1.back() == '0' ? '1' : '0'), s9}), 2,
       "checksum does not match"},
      {"data byte changed", Join({s0, Replace(s1, 10, s1[10] == '0' ? '1' : '0'), s9}), 2, "checksum does not match"},
      {"count too big", Join({s0, "S1" + std::string("14") + s1.substr(4), s9}), 2,
       "byte count does not match the line"},
      {"line cut short", Join({s0, s1.substr(0, s1.size() - 2), s9}), 2, "byte count does not match the line"},
      {"odd digits", Join({s1.substr(0, s1.size() - 1), s9}), 1, "odd number of hexadecimal digits"},
      {"not hex", Join({s1, Replace(s9, 5, 'G')}), 2, "not a hexadecimal digit"},
      {"trailing blank", Join({s1 + " ", s9}), 1, "not a hexadecimal digit"},
      {"s4", Join({s1, "S4030000FC", s9}), 2, "unknown record type"},
      {"not a record", Join({s1, "hello", s9}), 2, "not an S-record"},
      {"lower-case s", Join({"s" + s1.substr(1), s9}), 1, "not an S-record"},
      {"too short for address", Join({s1, "S2030000FC", s9}), 2, "record too short for its address"},
      {"termination with data", Join({s1, Record(9, 0, {1})}), 2, "record carries data it must not have"},
      {"header twice", Join({s0, s0, s1, s9}), 2, "header record not at the start"},
      {"header after data", Join({s1, s0, s9}), 2, "header record not at the start"},
      {"mixed widths", Join({s1, Record(2, 0x10000, kData), s9}), 2, "mixed address widths"},
      {"termination width", Join({s1, Record(8, 0)}), 2, "termination record does not match the address width"},
      {"termination not last", Join({s1, s9, s1b}), 3, "record after the termination record"},
      {"two terminations", Join({s1, s9, s9}), 3, "record after the termination record"},
      {"no termination", Join({s0, s1, s1b}), 3, "no termination record"},
      {"no data", Join({s0, s9}), 2, "no data record"},
  };
}

TEST(SubmoduleSRecordCheck, GoodAndDamagedFiles) {
  for (const Case& c : Cases()) {
    const auto problem = PLX_CheckSRecordFile(c.text, 99);
    if (std::string(c.reason).empty()) {
      EXPECT_FALSE(problem.has_value()) << c.name << ": line " << problem->line << " " << problem->reason;
    } else {
      ASSERT_TRUE(problem.has_value()) << c.name;
      EXPECT_EQ(problem->line, c.line) << c.name;
      EXPECT_EQ(problem->reason, c.reason) << c.name;
    }
  }
}

TEST(SubmoduleSRecordCheck, TheLineLimitIsTheDownloadsOwn) {
  const std::string fits = Record(1, 0, std::vector<uint8_t>(44, 0x11));
  const std::string longer = Record(1, 0, std::vector<uint8_t>(45, 0x11));
  ASSERT_EQ(fits.size(), 98u);
  ASSERT_EQ(longer.size(), 100u);
  EXPECT_FALSE(PLX_CheckSRecordFile(Join({fits, Record(9, 0)}), 99).has_value());
  const auto problem = PLX_CheckSRecordFile(Join({Record(0, 0), longer, Record(9, 0)}), 99);
  ASSERT_TRUE(problem.has_value());
  EXPECT_EQ(problem->line, 2u);
  EXPECT_EQ(problem->reason, "line too long");
  EXPECT_FALSE(PLX_CheckSRecordFile(Join({longer, Record(9, 0)}), 199).has_value());
}

}  // namespace
}  // namespace submodule_test
