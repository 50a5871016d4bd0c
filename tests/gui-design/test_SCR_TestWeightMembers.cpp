// The members of a combined test weight (their nominal sum in grams, the tick that adds
// or removes one) and the rows of the deletion's messages, over catalogues made here.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "screens/settingscreens/snapshot/mainsettings/SCR_TestWeightList.h"

namespace {

namespace L = HMI::TestWeightList;
using L::MemberChoice_E;
using TestWeight = L::TestWeight;

constexpr uint32_t kGram = 0;
constexpr uint32_t kKilogram = 1;
constexpr uint32_t kCarat = 2;  // no decimal step to the gram
constexpr uint32_t kMilligram = 3;

TestWeight Single(const std::string& nominal, uint32_t unit = kGram, uint32_t weightClass = 4) {
  TestWeight entry{};
  entry.isUsed = 1;
  entry.isSingle = 1;
  std::memcpy(entry.weightName, nominal.data(), nominal.size());
  std::memcpy(entry.nominal, nominal.data(), nominal.size());
  entry.nominalUnit = unit;
  entry.weightClass = weightClass;
  return entry;
}

TestWeight Named(const std::string& name, const std::string& nominal) {
  TestWeight entry = Single(nominal);
  std::memset(entry.weightName, 0, sizeof entry.weightName);
  std::memcpy(entry.weightName, name.data(), name.size());
  return entry;
}

TestWeight Combined(const std::string& name, const std::string& nominal, uint16_t mask) {
  TestWeight entry{};
  entry.isUsed = 1;
  std::memcpy(entry.combinedName, name.data(), name.size());
  std::memcpy(entry.combinedNominal, nominal.data(), nominal.size());
  entry.memberMask = mask;
  return entry;
}

std::string WithGrams(const TestWeight& entry) { return L::NominalText(entry) + " g"; }

uint16_t Bits(std::initializer_list<int> slots) {
  uint16_t mask = 0;
  for (int slot : slots) mask = static_cast<uint16_t>(mask | (1u << slot));
  return mask;
}

TEST(TestWeightMembers, SumCarriesTheDecimalsOfTheFinestMemberInGrams) {
  struct Case {
    const char* what;
    L::List list;
    uint16_t mask;
    std::string sum;
  };
  const Case cases[] = {
      {"whole grams", {Single("100"), Single("200")}, Bits({0, 1}), "300"},
      {"one finer member", {Single("100"), Single("10.01")}, Bits({0, 1}), "110.01"},
      // 250 mg are "0.250" g: three decimals, as the gram text has them.
      {"kilograms and milligrams in grams",
       {Single("0.5", kKilogram), Single("250", kMilligram)},
       Bits({0, 1}),
       "500.250"},
      {"unused slot and bits beyond 9 ignored",
       {Single("1"), TestWeight{}, Single("2")},
       static_cast<uint16_t>(Bits({0, 1, 2}) | 0x8000),
       "3"},
      // Eleven decimals in grams: the sum keeps ten, rounded half up.
      {"more than ten decimals", {Single("0.00000000005", kGram), Single("1")}, Bits({0, 1}), "1.0000000001"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(L::NominalSumOfMembers(c.list, c.mask, {}).text, c.sum) << c.what;
  }
}

TEST(TestWeightMembers, UnconvertibleMemberIsLeftOutNotCountedTwice) {
  // The carat member between two gram members must not add the gram text before it again.
  const L::List list{Single("100"), Single("5", kCarat), Single("20")};
  const L::MemberSum_ST sum = L::NominalSumOfMembers(list, Bits({0, 1, 2}), {});
  EXPECT_EQ(sum.text, "120");
  EXPECT_EQ(sum.mask, Bits({0, 2}));
  EXPECT_EQ(sum.count, 2);

  const L::MemberSum_ST none = L::NominalSumOfMembers(list, Bits({1}), {});
  EXPECT_EQ(none.text, "");
  EXPECT_EQ(none.count, 0);
}

TEST(TestWeightMembers, IneligibleMemberDropsOut) {
  const L::List list{Single("100", kGram, 3), Single("50", kGram, 6)};
  const auto classAtMostFour = [](const TestWeight& entry) { return entry.weightClass <= 4; };
  const L::MemberSum_ST sum = L::NominalSumOfMembers(list, Bits({0, 1}), classAtMostFour);
  EXPECT_EQ(sum.text, "100");
  EXPECT_EQ(sum.mask, Bits({0}));
}

TEST(TestWeightMembers, TickTakesUpToThreeAndRefusesTheFourth) {
  const L::List list{Single("1"), Single("2"), Single("3"), Single("4")};
  L::MemberSum_ST sum;
  EXPECT_EQ(L::ToggleMember(list, Bits({0, 1}), 2, {}, sum), MemberChoice_E::Taken);
  EXPECT_EQ(sum.text, "6");
  EXPECT_EQ(sum.count, 3);

  L::MemberSum_ST kept = sum;
  EXPECT_EQ(L::ToggleMember(list, Bits({0, 1, 2}), 3, {}, kept), MemberChoice_E::TooMany);
  EXPECT_EQ(kept.text, "6") << "a refused tick leaves the sum alone";
  EXPECT_EQ(kept.mask, Bits({0, 1, 2}));

  // Unticking works from three members, and from four held by an older catalogue.
  EXPECT_EQ(L::ToggleMember(list, Bits({0, 1, 2}), 1, {}, sum), MemberChoice_E::Taken);
  EXPECT_EQ(sum.text, "4");
  EXPECT_EQ(L::ToggleMember(list, Bits({0, 1, 2, 3}), 3, {}, sum), MemberChoice_E::Taken);
  EXPECT_EQ(sum.text, "6");
}

TEST(TestWeightMembers, TickWhoseSumWouldNotFitIsRefused) {
  // 15 characters each; their sum has one more digit.
  const L::List list{Single("600000000000000"), Single("500000000000000"), Single("1")};
  L::MemberSum_ST sum;
  ASSERT_EQ(L::ToggleMember(list, 0, 0, {}, sum), MemberChoice_E::Taken);
  EXPECT_EQ(sum.text, "600000000000000");
  EXPECT_EQ(L::ToggleMember(list, Bits({0}), 1, {}, sum), MemberChoice_E::TooLong);
  EXPECT_EQ(sum.text, "600000000000000");
  EXPECT_EQ(sum.mask, Bits({0}));
  EXPECT_EQ(L::ToggleMember(list, Bits({0}), 2, {}, sum), MemberChoice_E::Taken);
  EXPECT_EQ(sum.text, "600000000000001");
}

TEST(TestWeightMembers, ChangedMemberRewritesEachHolderOverItsEligibleMembers) {
  // 0: 100 g, class 3; 1: 20 g, class 6; 2: C = 0 + 1 (minimum 6); 3: D = 0 + 1 (minimum 4);
  // 4: E = 1 alone; 5: F = 0 + 1 but freed.
  L::List list{Single("100", kGram, 3), Single("20", kGram, 6)};
  list[2] = Combined("C", "1", Bits({0, 1}));
  list[2].combinedWeightClass = 6;
  list[3] = Combined("D", "1", Bits({0, 1}));
  list[3].combinedWeightClass = 4;
  list[4] = Combined("E", "1", Bits({1}));
  list[5] = Combined("F", "1", Bits({0, 1}));
  list[5].isUsed = 0;
  const auto classSatisfies = [](const TestWeight& combined, const TestWeight& member) {
    return member.weightClass <= combined.combinedWeightClass;
  };
  const auto sums = L::HolderSums(list, 0, classSatisfies);
  ASSERT_EQ(sums.size(), 2u);
  EXPECT_EQ(sums[0].index, 2);
  EXPECT_EQ(sums[0].nominal, "120");
  EXPECT_EQ(sums[1].index, 3);
  EXPECT_EQ(sums[1].nominal, "100") << "the class 6 member no longer counts in D";

  // A sum that no longer fits the field is not cut into another number.
  const L::List wide{Single("600000000000000"), Single("500000000000000"), Combined("W", "1", Bits({0, 1}))};
  EXPECT_TRUE(L::HolderSums(wide, 0, {}).empty());
}

using Rows = std::vector<L::MessageRow_ST>;

std::string Show(const Rows& rows) {
  std::string text;
  for (const auto& row : rows) text += "(" + row.name + "|" + row.value + ")";
  return text;
}

TEST(TestWeightDeletion, InUseRowsNameEachHeldSingleWithItsHolders) {
  // 0: A, 1: B, 2: C = A + B, 3: D = A + B, 4: E (alone)
  const L::List list{Named("A", "10"), Named("B", "20"), Combined("C", "30", Bits({0, 1})),
                     Combined("D", "30", Bits({0, 1})), Named("E", "5")};
  struct Case {
    const char* what;
    uint16_t ticked;
    std::string rows;
  };
  const Case cases[] = {
      {"a single weight alone", Bits({4}), ""},
      {"a combined weight alone", Bits({2}), ""},
      {"A held by C and D", Bits({0}), "(A|)(C|30 g)(D|30 g)"},
      {"A with one holder ticked", Bits({0, 2}), "(A|)(D|30 g)"},
      {"A with both holders ticked", Bits({0, 2, 3}), ""},
      {"two held singles: two groups, an empty row between", Bits({0, 1, 2}), "(A|)(D|30 g)(|)(B|)(D|30 g)"},
  };
  for (const Case& c : cases) EXPECT_EQ(Show(L::InUseRows(list, c.ticked, WithGrams)), c.rows) << c.what;
}

TEST(TestWeightDeletion, FreedSlotOrStrayMaskBitsHoldNothing) {
  // A combined weight no longer in use, or a mask bit of a slot holding a combined
  // weight, does not keep anything from going.
  L::List list{Named("A", "10"), Combined("C", "30", Bits({0, 1})), Combined("F", "40", Bits({1}))};
  list[1].isUsed = 0;
  EXPECT_EQ(Show(L::InUseRows(list, Bits({0, 1}), WithGrams)), "");
  EXPECT_EQ(Show(L::InUseRows(list, Bits({1}), WithGrams)), "");
}

TEST(TestWeightDeletion, DeleteRowsListTickedWeightsInSlotOrder) {
  L::List list{Named("A", "10"), Named("B", "20"), Combined("C", "30", Bits({0, 1}))};
  list[1].isUsed = 0;
  EXPECT_EQ(Show(L::DeleteRows(list, Bits({0, 1, 2}), WithGrams)), "(A|10 g)(C|30 g)");
  EXPECT_EQ(Show(L::DeleteRows(list, 0, WithGrams)), "");
}

}  // namespace
