// The class rules that tie single test weights to combined ones, with the screens' own
// class comparison, over catalogues made here.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/GUI_ScreenUtility.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_TestWeightList.h"

namespace {

namespace L = HMI::TestWeightList;
using TestWeight = L::TestWeight;

// Within E1 to F2 a smaller number is the stricter class, but numbers do not compare across
// systems: kOwn is 0 and yet meets no OIML minimum below.
enum : int32_t { kOwn = 0, kE1 = 1, kE2 = 2, kF1 = 3, kF2 = 4, kAstm1 = 11, kAstm4 = 14 };

// The minimum goes first and the weight's class second. An equal class has to pass: an E1 weight
// counts for an E1 minimum in the second test.
bool Satisfies(int32_t minimum, int32_t weightClass) {
  return HMI::GUI_ScreenUtility_C::compareWeightClassIsBetter(
      static_cast<Utilities::WP_WEIGHT_SYSTEM_CLASS>(minimum),
      static_cast<Utilities::WP_WEIGHT_SYSTEM_CLASS>(weightClass));
}

// The copy brings no terminator. The end of the name comes from the zeroed entry, so the name must
// be shorter than the field.
TestWeight Single(const std::string& name, int32_t weightClass) {
  TestWeight entry{};
  entry.isUsed = 1;
  entry.isSingle = 1;
  std::memcpy(entry.weightName, name.data(), name.size());
  entry.weightClass = weightClass;
  return entry;
}

// Bit n of the mask stands for slot n, so 0b10 holds slot 1 alone. The minimum goes into
// combinedWeightClass, a field apart from a single weight's weightClass.
TestWeight Combined(const std::string& name, int32_t minimum, uint16_t mask) {
  TestWeight entry{};
  entry.isUsed = 1;
  std::memcpy(entry.combinedName, name.data(), name.size());
  entry.combinedWeightClass = minimum;
  entry.memberMask = mask;
  return entry;
}

TEST(TestWeightClasses, MemberMayNotFallBelowItsCombinedWeightsMinimum) {
  // 0: F1 single in Z (F1 minimum), Q (ASTM4) and P (F2); 1: ASTM1 single in R (ASTM4).
  L::List list{Single("a", kF1),
               Single("b", kAstm1),
               Combined("Z", kF1, 0b01),
               Combined("Q", kAstm4, 0b01),
               Combined("R", kAstm4, 0b10),
               Combined("P", kF2, 0b01)};
  struct Case {
    const char* what;
    int slot;
    int32_t weightClass;
    std::vector<int> refusing;
  };
  // The refusing slots come in the order of the names, not of the slots: 5, 3, 2 are P, Q, Z.
  const Case cases[] = {
      {"F1 lowered to F2: the F1 combined weight and the ASTM one refuse", 0, kF2, {3, 2}},
      {"E2 meets F1 and F2, not ASTM4", 0, kE2, {3}},
      {"Own meets no OIML minimum", 0, kOwn, {5, 3, 2}},
      {"ASTM1 meets ASTM4", 1, kAstm1, {}},
      {"a slot in no combined weight takes any class", 6, kOwn, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(L::HoldersRefusingClass(list, c.slot, c.weightClass, Satisfies), c.refusing) << c.what;
}

TEST(TestWeightClasses, MinimumClassNeedsTwoSingleWeightsMeetingIt) {
  L::List list{Single("a", kE1), Single("b", kE2), Single("c", kF1), Combined("C", kE1, 0b011)};
  EXPECT_EQ(L::WeightsMeetingClass(list, kE1, Satisfies), 1) << "E1 refused with one E1 weight";
  list[4] = Single("d", kE1);
  EXPECT_EQ(L::WeightsMeetingClass(list, kE1, Satisfies), 2) << "accepted with two";
  list[4].isUsed = 0;
  EXPECT_EQ(L::WeightsMeetingClass(list, kE1, Satisfies), 1) << "a freed slot does not count";
  // Singles a, b and c count although C's mask holds just a and b: the count covers the whole
  // catalogue, and C itself adds nothing.
  EXPECT_EQ(L::WeightsMeetingClass(list, kF1, Satisfies), 3);
}

}  // namespace
