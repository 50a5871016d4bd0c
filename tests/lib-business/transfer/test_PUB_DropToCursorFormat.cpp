// The texts the keyboard output types for a sample: the fields the switches select,
// delimiters, the sign rule, the decimal delimiter and the end of line.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "TransferFixture.h"
#include "balance/publish/transfer/PUB_DropToCursorFormatApplication.h"

namespace BusinessTest {
namespace {

using namespace BalanceBusiness;
using Format = PUB_DropToCursorFormatApplication_C;
using Texts = std::vector<std::string>;

void SetValue(char* field, size_t size, const std::string& value) {
  std::memset(field, 0, size);
  std::memcpy(field, value.data(), std::min(value.size(), size - 1));
}

class DropToCursorFormat : public TransferFixture {
 protected:
  static PUB_SingleSample_ST Sample(double net, bool stable = true, uint32_t status = 5, uint32_t tareKind = 0) {
    PUB_SingleSample_ST sample{};
    sample.weight = Weight(net, stable, status, tareKind);
    sample.timeStamp.date = {5, 3, 2024};
    sample.timeStamp.time.hour = 9;
    sample.timeStamp.time.minute = 7;
    sample.timeStamp.time.second = 3;
    return sample;
  }
  static void SetId(PUB_SingleSample_ST& sample, size_t n, const std::string& value, bool enabled = true,
                    uint8_t type = 1) {
    auto& id = sample.identifications.entries[n];
    SetValue(id.value, sizeof id.value, value);
    id.enabled = enabled ? 1 : 0;
    id.type = type;
  }
  static Texts Typed(const PUB_SingleSample_ST& sample, const PUB_TransferSettings_ST& settings) {
    Texts texts;
    Format::PrintingNormalWeight(sample, settings, texts);
    return texts;
  }
  // The example's switches: sample ID, date, weight status, unit; TAB, point, Enter.
  static PUB_TransferSettings_ST Example() {
    PUB_TransferSettings_ST s;
    s.transferOn = true;
    s.sampleId = true;
    s.date = true;
    s.weightStatus = true;
    s.unit = true;
    s.fieldDelimiter = BAL_FIELD_TAB;
    s.decimalDelimiter = BAL_DECIMAL_POINT;
    s.signAlways = false;
    s.endOfLine = BAL_END_ENTER;
    return s;
  }
};

TEST_F(DropToCursorFormat, ExampleSample) {
  LoadBalance(4);
  PUB_SingleSample_ST sample = Sample(12.3456);
  SetId(sample, 3, "A17");
  EXPECT_EQ(Typed(sample, Example()), (Texts{"A17", "\t", "2024-03-05", "\t", "S 12.3456", "\t", "g", "\n"}));
}

TEST_F(DropToCursorFormat, EdgeCases) {
  struct Case {
    const char* name;
    PUB_SingleSample_ST sample;
    PUB_TransferSettings_ST settings;
    Texts texts;
  };
  PUB_TransferSettings_ST bare;  // every switch off
  bare.endOfLine = BAL_END_CRLF;
  PUB_TransferSettings_ST always = bare;
  always.signAlways = true;
  PUB_TransferSettings_ST comma = Example();
  comma.sampleId = false;
  comma.date = false;
  comma.decimalDelimiter = BAL_DECIMAL_COMMA;
  PUB_TransferSettings_ST none = Example();
  none.fieldDelimiter = BAL_FIELD_NONE;
  none.endOfLine = BAL_END_NONE;
  PUB_TransferSettings_ST fields = Example();
  fields.descriptionId[0] = fields.descriptionId[1] = fields.descriptionId[2] = true;
  fields.time = true;
  fields.netIndicator = true;
  fields.fieldDelimiter = BAL_FIELD_SEMICOLON;
  fields.endOfLine = BAL_END_TAB;

  PUB_SingleSample_ST withIds = Sample(1.5, true, 5, 1);
  SetId(withIds, 3, "S9");
  SetId(withIds, 0, "own");                  // belongs to the sample
  SetId(withIds, 1, "series-off", true, 0);  // a series identification: its series value
  withIds.series.entries[1].present = 1;
  SetValue(withIds.series.entries[1].value, sizeof withIds.series.entries[1].value, "lot 7");
  SetId(withIds, 2, "inactive", false);

  const Case cases[] = {
      {"all off, unit off", Sample(1.5), bare, {"1.500", "\r\n"}},
      {"no sample ID keeps the column", Sample(1.5), Example(), {"\t", "2024-03-05", "\t", "S 1.500", "\t", "g", "\n"}},
      {"sign always on zero", Sample(0), always, {"+0.000", "\r\n"}},
      {"sign always on a negative value", Sample(-2), always, {"-2.000", "\r\n"}},
      {"comma", Sample(12.345), comma, {"S 12,345", "\t", "g", "\n"}},
      {"comma, no point", Sample(12.345, false), comma, {"D 12,345", "\t", "g", "\n"}},
      {"underload types no weight", Sample(-300, true, 1), Example(), {"\t", "2024-03-05", "\t", "\n"}},
      {"overload types no weight", Sample(300, true, 4), Example(), {"\t", "2024-03-05", "\t", "\n"}},
      {"delimiter none, end none", Sample(1.5), none, {"2024-03-05", "S 1.500", "g"}},
      {"identifications, time, net",
       withIds,
       fields,
       {"S9", ";", "own", ";", "lot 7", ";", ";", "2024-03-05", ";", "09:07:03", ";", "N", ";", "S 1.500", ";", "g",
        "\t"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Typed(c.sample, c.settings), c.texts);
  }
}

TEST_F(DropToCursorFormat, ValueWithoutPointIsUnchanged) {
  EXPECT_EQ(Format::ParseSubstitutionCharacter("12", ","), "12");
  EXPECT_EQ(Format::ParseSubstitutionCharacter("1.2.3", ","), "1,2.3");
}

// Identification values can be set over a host line: a line feed or tab in them must not
// become an Enter or Tab key in the PC's window.
TEST_F(DropToCursorFormat, ControlsInFieldValuesAreDropped) {
  PUB_SingleSample_ST sample = Sample(1.5);
  SetId(sample, 3, "A\n17\t\r\x1b\x7f");
  PUB_TransferSettings_ST s = Example();
  s.date = false;
  s.endOfLine = BAL_END_NONE;
  EXPECT_EQ(Typed(sample, s), (Texts{"A17", "\t", "S 1.500", "\t", "g"}));
}

TEST_F(DropToCursorFormat, FullLengthValueIsTypedWhole) {
  PUB_SingleSample_ST sample = Sample(1.5);
  auto& id = sample.identifications.entries[3];
  std::memset(id.value, 'x', sizeof id.value);  // no terminator: the field's end bounds it
  id.enabled = 1;
  PUB_TransferSettings_ST s;
  s.sampleId = true;
  const Texts texts = Typed(sample, s);
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.front(), std::string(sizeof id.value, 'x'));
}

}  // namespace
}  // namespace BusinessTest
