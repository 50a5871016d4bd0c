// The input checkers of the on-screen keyboards: one table of key sequences per
// checker, each step with the answer and the text to show; the range information; the
// warning lines of missing or mismatched limits.

#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "SecretScan.h"
#include "screens/settingscreens/keyboard/SCR_KeyboardBase.h"

namespace {

using HMI::NumKeyBoardRangeType_E;
using HMI::SCR_AlphaKeyboard_C;
using HMI::SCR_IPKeyboard_C;
using HMI::SCR_KeyboardBase_C;
using HMI::SCR_NumberKeyboard_C;
constexpr NumKeyBoardRangeType_E kSymmetric = HMI::NumKeyBoardRangeType_E_Symmetric;
constexpr NumKeyBoardRangeType_E kHalf = HMI::NumKeyBoardRangeType_E_HalfSymmetric;
constexpr NumKeyBoardRangeType_E kAsymmetric = HMI::NumKeyBoardRangeType_E_Asymmetric;

// One step: a key (or kDel, kDelNoCheck, kDelAll), the answer and the text shown after.
constexpr char16_t kDel = 1;
constexpr char16_t kDelNoCheck = 2;
constexpr char16_t kDelAll = 3;
struct Step {
  char16_t key;
  bool accepted;
  const char16_t* shown;
};

struct Sequence {
  const char* name;
  QString lower;
  QString upper;
  NumKeyBoardRangeType_E kind;
  QString start;
  std::vector<Step> steps;
};

void Play(SCR_KeyboardBase_C& checker, const std::vector<Step>& steps, const char* name) {
  for (size_t i = 0; i < steps.size(); ++i) {
    const Step& step = steps[i];
    QString shown = QStringLiteral("untouched");
    bool answer = true;
    if (step.key == kDel) {
      answer = checker.DelOneCharacter(shown);
    } else if (step.key == kDelNoCheck) {
      checker.DelOneCharacterWithoutCheck(shown);
    } else if (step.key == kDelAll) {
      checker.DelAllCharacters();
      shown = checker.getCurrentValue();
    } else {
      answer = checker.AddOneCharacter(QChar(step.key), shown);
    }
    EXPECT_EQ(answer, step.accepted) << name << " step " << i;
    EXPECT_EQ(shown.toStdString(), QString::fromUtf16(step.shown).toStdString()) << name << " step " << i;
  }
}

std::string Captured(const std::function<void()>& run) {
  ::testing::internal::CaptureStdout();
  run();
  return ::testing::internal::GetCapturedStdout();
}

TEST(KeyboardCheckers, NumberKeySequences) {
  const std::vector<Sequence> sequences = {
      {"integer 50 to 200",
       "50",
       "200",
       kAsymmetric,
       "",
       {{u'0', false, u""},         {kDel, false, u""},   {u'1', true, u"1"},         {kDelAll, true, u""},
        {u'3', false, u""},         {u'5', true, u"5"},   {kDelNoCheck, true, u""},   {u'1', true, u"1"},
        {u'5', true, u"15"},        {u'0', true, u"150"}, {kDelNoCheck, true, u"15"}, {kDelNoCheck, true, u"1"},
        {u'2', true, u"12"},        {u'0', true, u"120"}, {kDelNoCheck, true, u"12"}, {kDelNoCheck, true, u"1"},
        {kDelNoCheck, true, u""},   {u'2', true, u"2"},   {u'0', true, u"20"},        {u'1', false, u"20"},
        {u'a', false, u"untouched"}}},
      {"decimals 0.005 to 10.000",
       "0.005",
       "10.000",
       kAsymmetric,
       "",
       {{u'.', true, u"0."},
        {u'0', true, u"0.0"},
        {u'0', true, u"0.00"},
        {u'0', false, u"0.00"},
        {u'.', false, u"0.00"},
        {kDel, true, u"0.0"},
        {u'1', true, u"0.01"},
        {u'0', true, u"0.010"},
        {u'5', false, u"0.010"},
        {kDelAll, true, u""},
        {u'1', true, u"1"},
        {u'0', true, u"10"},
        {u'1', false, u"10"},
        {u'.', true, u"10."},
        {u'0', true, u"10.0"},
        {u'1', false, u"10.0"}}},
      {"symmetric -10 to 10",
       "-10",
       "10",
       kSymmetric,
       "",
       {{u'~', true, u"-"},
        {u'5', true, u"-5"},
        {u'~', true, u"5"},
        {u'~', true, u"-5"},
        {u'0', false, u"-5"},
        {kDelNoCheck, true, u"-"},
        {u'1', true, u"-1"},
        {u'0', true, u"-10"},
        {u'1', false, u"-10"}}},
      {"dot and leading zeros",
       "-100.00",
       "100.00",
       kSymmetric,
       "",
       {{u'.', true, u"0."},
        {u'.', false, u"0."},
        {kDelAll, true, u""},
        {u'~', true, u"-"},
        {u'.', true, u"-0."},
        {kDelAll, true, u""},
        {u'0', true, u"0"},
        {u'7', true, u"7"},
        {kDelAll, true, u""},
        {u'~', true, u"-"},
        {u'0', true, u"-0"},
        {u'7', true, u"-7"}}},
      {"half-symmetric 1 to 100",
       "1",
       "100",
       kHalf,
       "",
       {{u'0', true, u"0"},
        {u'.', false, u"0"},
        {kDelAll, true, u""},
        {u'1', true, u"1"},
        {u'0', true, u"10"},
        {u'1', false, u"10"},
        {u'0', true, u"100"}}},
      // The lone sign deleted: invalid once, then the empty text is valid again.
      {"delete the lone sign",
       "-10",
       "10",
       kSymmetric,
       "",
       {{u'~', true, u"-"}, {kDel, false, u""}, {kDel, false, u""}, {u'3', true, u"3"}}},
      // The range holds 0: "0" stands for itself.
      {"integer -100 to 50", "-100", "50", kAsymmetric, "", {{u'0', true, u"0"}, {u'~', true, u"-0"}}},
      // A negative value below the lower limit is refused at once, without a search.
      {"decimals -100.0 to 50.0",
       "-100.0",
       "50.0",
       kAsymmetric,
       "",
       {{u'~', true, u"-"},
        {u'5', true, u"-5"},
        {u'0', true, u"-50"},
        {u'0', false, u"-50"},
        {u'.', true, u"-50."},
        {u'5', true, u"-50.5"}}},
  };
  for (const Sequence& s : sequences) {
    SCR_NumberKeyboard_C checker(s.lower, s.upper, s.start, 0, s.kind);
    Play(checker, s.steps, s.name);
  }
}

// A field that opens on a zero written out (a preset tare's "0.00") takes the first
// digit or point in its place; after that first change, and after a delete, the keys
// append as ever.
TEST(KeyboardCheckers, AZeroTheFieldOpensOnGivesWayToTheFirstKey) {
  const std::vector<Sequence> sequences = {
      {"a value typed",
       "0.00",
       "220.00",
       kHalf,
       "0.00",
       {{u'5', true, u"5"}, {u'0', true, u"50"}, {u'.', true, u"50."}}},
      {"its point", "0.00", "220.00", kHalf, "0.00", {{u'.', true, u"0."}, {u'5', true, u"0.5"}}},
      {"a zero typed grows as typed",
       "0.00",
       "220.00",
       kHalf,
       "0.00",
       {{u'0', true, u"0"}, {u'.', true, u"0."}, {u'0', true, u"0.0"}, {u'5', true, u"0.05"}}},
      {"deleted first", "0.00", "220.00", kHalf, "0.00", {{kDelNoCheck, true, u"0.0"}, {u'5', true, u"0.05"}}},
      {"the sign keeps it", "-10.00", "10.00", kSymmetric, "0.00", {{u'~', true, u"-0.00"}, {u'3', true, u"-3"}}},
      {"a refused first digit keeps it", "0.00", "3.00", kHalf, "0.00", {{u'5', false, u"0.00"}, {u'2', true, u"2"}}},
      {"a lone zero as before", "0", "200", kHalf, "0", {{u'5', true, u"5"}, {u'0', true, u"50"}}},
      {"another value appends", "0.00", "220.00", kHalf, "1.5", {{u'5', true, u"1.55"}, {u'1', false, u"1.55"}}},
  };
  for (const Sequence& s : sequences) {
    SCR_NumberKeyboard_C checker(s.lower, s.upper, s.start, 0, s.kind);
    Play(checker, s.steps, s.name);
  }
  // The limits and value given again, as a page does when it shows again.
  SCR_NumberKeyboard_C again("0.00", "220.00", "12", 0, kHalf);
  again.updateLowerUpperLimit("0.00", "220.00", "0.00 ");
  Play(again, {{u'7', true, u"7"}}, "given again");
  // A screen that refuses what the key made of the value puts the value back.
  SCR_NumberKeyboard_C restored("0.00", "220.00", "0.00", 0, kHalf);
  Play(restored, {{u'9', true, u"9"}}, "before the screen refused");
  restored.setCurrentValue(QStringLiteral("0.00"));
  Play(restored, {{u'4', true, u"4"}}, "put back");
}

struct Validity {
  const char* text;
  bool valid;
};

TEST(KeyboardCheckers, NumberValidityOfWholeTexts) {
  struct Case {
    QString lower;
    QString upper;
    NumKeyBoardRangeType_E kind;
    std::vector<Validity> texts;
  };
  const std::vector<Case> cases = {
      {"50", "200", kAsymmetric, {{"0", false}, {"1", true}, {"3", false}, {"5", true}, {"201", false}, {"", true}}},
      {"0.005", "10.000", kAsymmetric, {{"0.000", false}, {"0.01", true}, {"0.0101", false}, {"0", true}}},
      {"1", "100", kHalf, {{"0", true}, {"0.5", false}, {"101", false}, {"100", true}}},
      // The range holds 0, so "0" is a value; negative texts below the range are refused
      // at once instead of searching without end.
      {"-100", "50", kAsymmetric, {{"0", true}, {"-500", false}, {"-5", true}}},
      {"-100.0", "50.0", kAsymmetric, {{"-500", false}, {"-100.0", true}, {"-100.1", false}}},
      // An integer keyboard takes no "."; an integer upper limit written with decimals
      // keeps the integers below it.
      {"0", "10.5", kAsymmetric, {{"3.", false}, {"10", true}, {"11", false}}},
      {"0", "10.5", kSymmetric, {{"10", true}, {"11", false}}},
  };
  for (const Case& c : cases) {
    SCR_NumberKeyboard_C checker(c.lower, c.upper, "", 0, c.kind);
    for (const Validity& v : c.texts) {
      EXPECT_EQ(checker.checkSyntaxValid(QString::fromUtf8(v.text)), v.valid)
          << c.lower.toStdString() << ".." << c.upper.toStdString() << " " << v.text;
    }
  }
}

TEST(KeyboardCheckers, RangeInformationAndWarnings) {
  SCR_NumberKeyboard_C decimals("0.005", "10.000", "", 0, kAsymmetric);
  EXPECT_EQ(decimals.getMaxTotalLength(), 6);
  EXPECT_EQ(decimals.getMaxIntegerDigits(), 2);
  EXPECT_EQ(decimals.getMaxDecimalDigits(), 3);
  EXPECT_FALSE(decimals.isIntegerOnly());
  EXPECT_EQ(decimals.getLowerFractionKey(), 1005);
  SCR_NumberKeyboard_C tenCharacters("1", "500", "", 1, kAsymmetric);
  EXPECT_EQ(tenCharacters.getMaxTotalLength(), 10);
  EXPECT_EQ(tenCharacters.getMaxIntegerDigits(), 10);
  EXPECT_TRUE(tenCharacters.isIntegerOnly());

  // A lower limit with a "." and an upper one without: warned, and a new checker has
  // no digit counts to keep, so they are 0; an update keeps the previous ones.
  SCR_NumberKeyboard_C mismatched("0", "0", "", 0, kAsymmetric);
  std::string log = Captured([&] { mismatched.updateLowerUpperLimit("0.5  ", "10 ", "3 "); });
  EXPECT_NE(log.find("if keyboard lower limit has '.' , the upper limit must has the '.' also!"), std::string::npos)
      << log;
  EXPECT_EQ(mismatched.getMaxIntegerDigits(), 1);
  EXPECT_EQ(mismatched.getLowerLimit().toStdString(), "0.5");
  EXPECT_EQ(mismatched.getCurrentValue().toStdString(), "3");
  log = Captured([] {
    SCR_NumberKeyboard_C fresh("0.5", "10", "", 0, kAsymmetric);
    EXPECT_EQ(fresh.getMaxIntegerDigits(), 0);
    EXPECT_EQ(fresh.getMaxDecimalDigits(), 0);
  });
  EXPECT_NE(log.find("upper limit must has the '.' also!"), std::string::npos) << log;

  SCR_NumberKeyboard_C missing("", "", "", 0, kAsymmetric);
  log = Captured([&] { EXPECT_FALSE(missing.checkSematicsOnly("5")); });
  EXPECT_NE(log.find("number keyboard lower limit is empty, must set it before using!"), std::string::npos) << log;
  EXPECT_NE(log.find("number keyboard upper limit is empty, must set it before using!"), std::string::npos) << log;
}

// The remembered sign belongs to one checker: another input's lone "-" leaves this
// one's empty text valid.
TEST(KeyboardCheckers, RememberedSignIsPerChecker) {
  SCR_NumberKeyboard_C target("-10", "10", "", 0, kSymmetric);
  SCR_NumberKeyboard_C tolerance("-10", "10", "", 0, kHalf);
  QString shown;
  ASSERT_TRUE(target.AddOneCharacter(u'~', shown));
  EXPECT_TRUE(tolerance.checkSyntaxValid(QString()));
  EXPECT_FALSE(target.checkSyntaxValid(QString()));
  EXPECT_TRUE(target.checkSyntaxValid(QString()));
}

TEST(KeyboardCheckers, TextKeySequences) {
  SCR_AlphaKeyboard_C text(1, 20, "");
  EXPECT_FALSE(text.checkSyntaxValid(""));
  QString shown;
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(text.AddOneCharacter(QChar(u'a' + i % 26), shown)) << i;
  EXPECT_TRUE(text.checkSyntaxValid(text.getCurrentValue()));
  EXPECT_FALSE(text.AddOneCharacter(u'z', shown));
  EXPECT_EQ(shown.size(), 20);
  EXPECT_EQ(text.getCurrentValue(), shown);

  // A 12-byte field takes four 3-byte characters and refuses a fifth.
  HMI::SCR_PasswordAlphaKeyboard_C wide(1, 12, "");
  const QString fourBytes = QString::fromUtf8("\xe4\xb8\xad\xe6\x96\x87\xe5\xad\x97\xe7\xac\xa6");
  TestSupport::RegisterUserPassword(fourBytes.toStdString());  // typed on a password keyboard
  for (QChar c : fourBytes) ASSERT_TRUE(wide.AddOneCharacter(c, shown));
  EXPECT_FALSE(wide.AddOneCharacter(QChar(0x4e00), shown));
  EXPECT_EQ(shown, fourBytes);
  EXPECT_FALSE(wide.AddOneCharacter(u'a', shown));

  // The minimum counts characters: one emoji is one character of four bytes; deleting
  // takes the pair at once.
  HMI::SCR_SpecialAlphaKeyboard_C emoji(2, 8, "a");
  const QString face = QString::fromUtf8("\xf0\x9f\x98\x80");
  ASSERT_EQ(face.size(), 2);
  ASSERT_TRUE(emoji.AddOneCharacter(face.at(0), shown));
  ASSERT_TRUE(emoji.AddOneCharacter(face.at(1), shown));
  EXPECT_TRUE(emoji.checkSyntaxValid(emoji.getCurrentValue()));
  EXPECT_TRUE(emoji.AddOneCharacter(u'b', shown));
  EXPECT_TRUE(emoji.AddOneCharacter(u'c', shown));
  // 1 + 4 + 2 bytes: a second emoji would need four more.
  EXPECT_FALSE(emoji.AddOneCharacter(face.at(0), shown));
  emoji.DelOneCharacterWithoutCheck(shown);
  emoji.DelOneCharacterWithoutCheck(shown);
  EXPECT_TRUE(emoji.DelOneCharacter(shown) == false);
  EXPECT_EQ(shown.toStdString(), "a");
  emoji.DelOneCharacterWithoutCheck(shown);
  emoji.DelOneCharacterWithoutCheck(shown);
  EXPECT_EQ(shown.toStdString(), "");
  EXPECT_FALSE(emoji.DelOneCharacter(shown));
}

TEST(KeyboardCheckers, IpSegments) {
  SCR_IPKeyboard_C ip("0", "255", "192", "168", "", "1");
  ip.setCurrentIPsegment(2);
  Play(ip,
       {{kDel, true, u""},
        {u'2', true, u"2"},
        {u'5', true, u"25"},
        {u'6', false, u"25"},
        {u'5', true, u"255"},
        {u'0', false, u"255"},
        {u'x', false, u"untouched"},
        {kDelNoCheck, true, u"25"},
        {kDel, true, u"2"},
        {kDel, true, u""},
        {kDel, true, u""}},
       "segment 0 to 255");
  EXPECT_EQ(ip.getIPsegment(0).toStdString(), "192");
  ip.setCurrentIPsegment(7);
  EXPECT_EQ(ip.getCurrentIPsegment(), 2);
  ip.DelAllCharacters();
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(ip.getIPsegment(i).isEmpty()) << i;
  for (const Validity& v : std::vector<Validity>{{"256", false}, {"-", true}, {"1.2", false}, {"0", true}})
    EXPECT_EQ(ip.checkSyntaxValid(v.text), v.valid) << v.text;

  // A positive range keeps the prefixes of its values; a range below 0 the mirrored ones.
  SCR_IPKeyboard_C positive("100", "255", "", "", "", "");
  for (const Validity& v : std::vector<Validity>{{"1", true}, {"2", true}, {"3", false}, {"99", false}})
    EXPECT_EQ(positive.checkSyntaxValid(v.text), v.valid) << v.text;
  SCR_IPKeyboard_C negative("-255", "-100", "", "", "", "");
  for (const Validity& v : std::vector<Validity>{{"-1", true}, {"-3", false}, {"5", false}})
    EXPECT_EQ(negative.checkSyntaxValid(v.text), v.valid) << v.text;
}

}  // namespace
