// The key records of an event device as the keys of a US keyboard: what a barcode reader
// played below a sandbox root types through the program's window.

#include <gtest/gtest.h>
#include <linux/input.h>

#include <QString>
#include <string>
#include <vector>

#include "common/GUI_KeyRecords.h"

namespace {

using HMI::GUI_Key_ST;
using HMI::GUI_KeyRecords_C;

std::string Record(unsigned short type, unsigned short code, int value) {
  input_event record{};
  record.type = type;
  record.code = code;
  record.value = value;
  return std::string(reinterpret_cast<const char*>(&record), sizeof record);
}

// A key pressed and released, each followed by its report, as the kernel sends them.
std::string Stroke(unsigned short code) {
  return Record(EV_KEY, code, 1) + Record(EV_SYN, SYN_REPORT, 0) + Record(EV_KEY, code, 0) +
         Record(EV_SYN, SYN_REPORT, 0);
}

// Each key as "+" or "-" (press, release), "^" for a repeat, the key's code in hex, "S"
// when shifted, and its text.
std::vector<std::string> Shown(const std::vector<GUI_Key_ST>& keys) {
  std::vector<std::string> shown;
  for (const GUI_Key_ST& key : keys) {
    shown.push_back(std::string(key.autoRepeat ? "^"
                                : key.press    ? "+"
                                               : "-") +
                    QString::number(key.key, 16).toStdString() + (key.shift ? "S" : "") + " " + key.text.toStdString());
  }
  return shown;
}

TEST(GuiKeyRecords, AScanIsItsCharactersShiftedAsTypedThenReturn) {
  const std::string scan = Record(EV_KEY, KEY_LEFTSHIFT, 1) + Stroke(KEY_S) + Record(EV_KEY, KEY_LEFTSHIFT, 0) +
                           Stroke(KEY_MINUS) + Stroke(KEY_4) + Record(EV_KEY, KEY_RIGHTSHIFT, 1) + Stroke(KEY_1) +
                           Stroke(KEY_SLASH) + Record(EV_KEY, KEY_RIGHTSHIFT, 0) + Stroke(KEY_A) + Stroke(KEY_ENTER);
  GUI_KeyRecords_C records;
  EXPECT_EQ(Shown(records.feed(scan.data(), scan.size())),
            (std::vector<std::string>{"+53S S", "-53S S", "+2d -", "-2d -", "+34 4", "-34 4", "+21S !", "-21S !",
                                      "+3fS ?", "-3fS ?", "+41 a", "-41 a", "+1000004 \r", "-1000004 \r"}));
}

// A read may end inside a record: its rest comes with the next.
TEST(GuiKeyRecords, ARecordCutByAReadWaitsForItsRest) {
  const std::string press = Record(EV_KEY, KEY_7, 1);
  GUI_KeyRecords_C records;
  EXPECT_TRUE(records.feed(press.data(), 5).empty());
  EXPECT_TRUE(records.feed(press.data() + 5, 10).empty());
  EXPECT_EQ(Shown(records.feed(press.data() + 15, press.size() - 15)), std::vector<std::string>{"+37 7"});
}

TEST(GuiKeyRecords, OtherRecordsAndKeysGiveNothingAndAHeldKeyRepeats) {
  const std::string records = Record(EV_MSC, MSC_SCAN, 0x70004) + Stroke(KEY_F1) + Record(EV_KEY, KEY_B, 7) +
                              Record(EV_KEY, KEY_B, 1) + Record(EV_KEY, KEY_B, 2) + Record(EV_KEY, KEY_KPENTER, 1);
  GUI_KeyRecords_C decoder;
  EXPECT_EQ(Shown(decoder.feed(records.data(), records.size())),
            (std::vector<std::string>{"+42 b", "^42 b", "+1000005 \r"}));
}

}  // namespace
