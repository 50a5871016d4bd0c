// The weighing-options snapshot through the snapshot manager on the sandbox's store:
// the test-weight catalogue's counts, names, order, decimals and sums, the order in
// which a commit writes the catalogue so that the store (which refuses a name another
// entry in use holds) keeps every entry, refused writes failing the commit, the
// profiles written one by one, the dates from the time manager, and bad indices on
// every accessor.

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TestWeightCatalogueFixture.h"
#include "balance/applications/applicationbase/APP_UserApplBase.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_WeighingOptionsSettingSnapshot.h"
#include "time/SYS_RealTimeClock_I.h"

namespace SnapshotTest {
namespace {

// Adds direct access to the stored weighing profiles; the helpers for test weights, the commit and
// the call log come from the base fixture. Tests that need entries put them in the store before
// OpenOptions(), edit through the snapshot it returns, and then compare the store or the logged
// writes. Seeding and reading back bypass the snapshot, so an error in its accessors can't hide
// itself.
class SCR_WeighingOptionsSettingSnapshot : public TestWeightCatalogue {
 protected:
  // Reads element k into a heap buffer that fits any array item and returns its first
  // sizeof(Profile) bytes. The check is an EXPECT because gtest's ASSERT macros return without a
  // value and so can't be used in a function that returns one.
  static Bytes StoredProfile(int k) {
    auto entry = std::make_unique<BALArrayTypes>();
    uint32_t length = 0;
    EXPECT_EQ(UTL_DataOwner_C::Instance()->GetUserDataByOffset(kProfiles, entry.get(), length, k, 1), 1);
    return Bytes(entry->bytes, entry->bytes + sizeof(Profile));
  }
  // Clears the whole buffer first, so the part behind the profile's bytes has a defined content
  // when the element is written. The bytes must fit into the entry, since memcpy checks nothing. A
  // failed ASSERT leaves this helper but not the calling test.
  static void StoreProfile(int k, const Bytes& bytes) {
    auto entry = std::make_unique<BALArrayTypes>();
    std::memset(entry->bytes, 0, sizeof entry->bytes);
    std::memcpy(entry->bytes, bytes.data(), bytes.size());
    ASSERT_EQ(UTL_DataOwner_C::Instance()->UpdateArrayUserData(kProfiles, k, entry.get()), 1) << k;
  }
};

// ---- The catalogue's list logic ----

TEST_F(SCR_WeighingOptionsSettingSnapshot, TenActiveWeightsLeaveNoFreeSlotAndTheCountsFollowTheKinds) {
  // W0 to W7 take slots 0 to 7, and the two combinations below take 8 and 9, so all ten slots are
  // in use.
  for (int i = 0; i < 8; ++i) StoreWeight(i, Single("W" + std::to_string(i), "10"));
  StoreWeight(8, Combined("C8", "20", 0x3));
  StoreWeight(9, Combined("C9", "", 0x3));  // no combined nominal weight: not counted as a combination
  auto* snapshot = OpenOptions();
  ASSERT_NE(snapshot, nullptr);
  // With no slot free the result is 10, one past the last index, so a caller must compare it with
  // the slot count before using it as an index. The kinds add up to 8 + 1 = 9 and not to the 10
  // valid entries, because slot 9 lacks its combined nominal weight.
  EXPECT_EQ(snapshot->getFreeTestWeight(), 10);
  EXPECT_EQ(snapshot->getValidTestWeightNumber(), 10);
  EXPECT_EQ(snapshot->getValidSimpleWeightNumber(), 8);
  EXPECT_EQ(snapshot->getValidCombineWeightNumber(), 1);
  // Deactivating a single weight is enough to free its slot: the search then gives index 4 instead
  // of 10.
  snapshot->setTestWeightActivated(4, false);
  EXPECT_EQ(snapshot->getFreeTestWeight(), 4);
  // The combination without its nominal weight keeps its state.
  snapshot->setTestWeightActivated(9, false);
  EXPECT_TRUE(snapshot->isTestWeightActivated(9));
}

TEST_F(SCR_WeighingOptionsSettingSnapshot, NamesDifferingInCaseAreUniqueAndTheUpperCaseOneSortsFirst) {
  StoreWeight(0, Single("weight", "100"));
  // 100000 mg equals the 100 g of slot 0, so the weights tie and the names must decide between the
  // two.
  StoreWeight(1, Single("Weight", "100000", kMilligram));  // the same 100 g
  StoreWeight(2, Single("aaa", "200"));
  StoreWeight(3, Single("zzz", "50"));
  auto* snapshot = OpenOptions();
  ASSERT_NE(snapshot, nullptr);
  int conflict = -1;
  // A unique name sets the conflict to 10, which is no slot. The entry's own slot is left out of
  // the comparison: slot 0 already bears "weight" and still passes, while "Weight" collides with
  // slot 1 and reports that index.
  EXPECT_TRUE(snapshot->checkNameIsUnique(0, "weight", conflict));
  EXPECT_EQ(conflict, 10);
  EXPECT_TRUE(snapshot->checkNameIsUnique(1, "Weight", conflict));
  EXPECT_FALSE(snapshot->checkNameIsUnique(0, "Weight", conflict));
  EXPECT_EQ(conflict, 1);
  std::vector<Snapshot::TestWeightWithIndex_ST> sorted;
  snapshot->getSortedTestWeightList(sorted);
  std::vector<int> order;
  for (const auto& row : sorted) order.push_back(row.index);
  // Value comes before name: 50 g in slot 3, the two 100 g entries, then 200 g in slot 2, although
  // "aaa" would be first by name. Within the tie 'W' has a lower character code than 'w', which
  // puts slot 1 before slot 0.
  EXPECT_EQ(order, (std::vector<int>{3, 1, 0, 2}));
}

TEST_F(SCR_WeighingOptionsSettingSnapshot, EqualEntriesKeepTheirIndexOrderAndNoActiveEntryGivesAnEmptyList) {
  StoreWeight(0, Single("same", "5"));
  StoreWeight(2, Single("small", "1"));
  StoreWeight(4, Single("other", "5000", kMilligram));
  auto* snapshot = OpenOptions();
  ASSERT_NE(snapshot, nullptr);
  // Slots 0 and 4 now agree in name and in value, 5 g against 5000 mg, so the comparison can't
  // separate them and the slot index has to keep the order stable.
  snapshot->setSimpleTestWeightName(4, "same");  // the same entry as slot 0 but for its unit
  // The list starts with three default rows, so a call that appended instead of replacing would
  // return six.
  std::vector<Snapshot::TestWeightWithIndex_ST> sorted(3);
  snapshot->getSortedTestWeightList(sorted);
  std::vector<int> order;
  for (const auto& row : sorted) order.push_back(row.index);
  EXPECT_EQ(order, (std::vector<int>{2, 0, 4}));
  EXPECT_EQ(NameOf(sorted[2].weight), "same");
  // After the resets the vector still holds the three rows of the previous call; finding it empty
  // shows that the list is cleared even when there is nothing to put in.
  for (int i = 0; i < 10; ++i) snapshot->reset(i);
  snapshot->getSortedTestWeightList(sorted);
  EXPECT_TRUE(sorted.empty());
}

// Values in grams, milligrams, kilograms and carats (which do not convert to grams and
// take part with their own value).
TEST_F(SCR_WeighingOptionsSettingSnapshot, CompareResolutionAndSumOverUnits) {
  struct CompareRow {
    TestWeight a;
    TestWeight b;
    int expected;
  };
  // The value in grams decides first and the name only on a tie. For example 0.5 kg is 500 g and
  // so less than 600 g, whatever the names are, while 300 g and 0.3 kg are equal and leave it to
  // "c" and "s". The results are exactly -1, 0 or 1, not just a sign.
  const CompareRow compares[] = {
      {Single("a", "1"), Single("b", "2"), -1},
      {Single("a", "2"), Single("b", "1"), 1},
      {Single("a", "1"), Single("b", "1000", kMilligram), -1},  // equal value, then names
      {Single("b", "1"), Single("a", "1000", kMilligram), 1},
      {Single("x", "0.5", kKilogram), Single("y", "600"), -1},
      {Single("x", "1", kKilogram), Single("y", "999.9"), 1},
      {Single("Abc", "3"), Single("abc", "3"), -1},
      {Single("abc", "3"), Single("abc", "3"), 0},
      {Single("ct", "5", kCarat), Single("g", "4"), 1},  // 5 by its own value
      {Single("ct", "5", kCarat), Single("g", "6"), -1},
      {Combined("c", "300", 0), Single("s", "0.3", kKilogram), -1},  // "c" before "s"
  };
  for (const CompareRow& row : compares) {
    SCOPED_TRACE(NameOf(row.a) + " vs " + NameOf(row.b));
    EXPECT_EQ(Snapshot::compareTestWeight(row.a, row.b), row.expected);
  }

  // Nominal and actual weights differ in their number of decimals on purpose. Slot 0 has one
  // decimal in 10.5 but two in 10.51, which shows which of the two texts each function below takes
  // its decimals from.
  StoreWeight(0, Single("g1", "10.5", kGram, "10.51"));
  StoreWeight(1, Single("g2", "2.25", kGram, "2.2"));
  StoreWeight(2, Single("mg", "500", kMilligram, "500.1", kMilligram));  // 0.5001 g
  StoreWeight(3, Single("kg", "1.2", kKilogram, "1.2", kKilogram));      // 1200 g
  StoreWeight(4, Single("ct", "7.125", kCarat, "7.1", kCarat));
  StoreWeight(5, Single("none", "1", kGram, ""));
  StoreWeight(6, Combined("comb", "12.75", 0x3));
  auto* snapshot = OpenOptions();
  ASSERT_NE(snapshot, nullptr);
  // Bit i of the mask selects slot i. The resolution is the largest number of decimals among the
  // selected nominal weights, and the sum adds up the actual weights.
  struct MaskRow {
    uint16_t mask;
    int resolution;
    std::string sum;
  };
  // Mask 0x5 selects slots 0 and 2. Their nominal weights 10.5 g and 0.500 g give three decimals,
  // and the actual weights add up to 10.51 + 0.5001 = 11.0101, so the sum keeps four. Mask 0x21
  // adds slot 5, whose actual weight is empty: the sum is then empty and not a partial 10.51,
  // while the resolution is still found.
  const MaskRow masks[] = {
      {0x0, 0, ""},
      {0x1, 1, "10.51"},
      {0x3, 2, "12.71"},   // one and two decimals: two
      {0x4, 3, "0.5001"},  // in grams: 0.500 and 0.5001
      {0x5, 3, "11.0101"},
      {0x8, 0, "1200"},           // the kilogram's point moves right
      {0x10, 3, "7.1"},           // unconverted, with its own decimals
      {0x21, 1, ""},              // one member without an actual weight
      {0x40, 0, "0"},             // the combination itself is no single weight
      {0x1 | 0x400, 1, "10.51"},  // bits 10 to 15 name nothing
  };
  for (const MaskRow& row : masks) {
    SCOPED_TRACE(row.mask);
    EXPECT_EQ(snapshot->getSelectedNominalWeightMaxResolution(row.mask), row.resolution);
    // The preset text shows that the function also assigns its result when the sum is empty.
    std::string sum = "unset";
    snapshot->updateSeclectedActualWeight(row.mask, sum);
    EXPECT_EQ(sum, row.sum);
  }
  // The value is padded or rounded to the requested decimals: 12.75 gains a zero at three and
  // becomes 13 at none.
  EXPECT_EQ(snapshot->normalizeCombinedNominalWeight(12.75, 3), "12.750");
  EXPECT_EQ(snapshot->normalizeCombinedNominalWeight(12.75, 0), "13");
}

TEST_F(SCR_WeighingOptionsSettingSnapshot, TextsAreKeptWithinTheirFieldsAndCutOnlyAtACharacter) {
  StoreWeight(0, Single("w", "1"));
  auto* snapshot = OpenOptions();
  ASSERT_NE(snapshot, nullptr);
  std::string text;
  // The reported size counts the terminating zero, so 89 characters are logged as 90. A name that
  // is too long is refused as a whole: the old one stays and the snapshot isn't marked as
  // modified.
  std::string log = BusinessTest::Captured([&] { snapshot->setSimpleTestWeightName(0, std::string(89, 'n')); });
  EXPECT_NE(log.find("###the test weight name is oversize = 90"), std::string::npos) << log;
  snapshot->getSimpleTestWeightName(0, text);
  EXPECT_EQ(text, "w");
  EXPECT_FALSE(snapshot->isModified());
  // 88 characters is the longest name that fits; byte 88 of the field is then the terminating
  // zero.
  snapshot->setSimpleTestWeightName(0, std::string(88, 'n'));
  snapshot->getSimpleTestWeightName(0, text);
  EXPECT_EQ(text, std::string(88, 'n'));
  EXPECT_EQ(snapshot->getTestWeightData(0)->weightName[88], 0);

  // These 16 characters need 17 bytes with the terminating zero. The nominal weight of a single
  // entry is refused like a name, unlike the combined weights below, which are shortened.
  log = BusinessTest::Captured([&] { snapshot->setSimpleNominalWeight(0, "1234567890.12345"); });
  EXPECT_NE(log.find("= 17"), std::string::npos) << log;
  snapshot->getSimpleNominalWeight(0, text);
  EXPECT_EQ(text, "1");

  // The combined weight keeps its first 15 bytes, never half a character.
  snapshot->setCombinedNominalWeight(0,
                                     "12345678901234\xC2\xB5"
                                     "6");
  // Fourteen digits and the two bytes of the last but one character make 16. A cut at 15 would
  // split that character, so both of its bytes go and 14 remain. The literal is written in two
  // parts because a hex escape would otherwise swallow the "6" that follows it.
  snapshot->getCombinedNominalWeight(0, text);
  EXPECT_EQ(text, "12345678901234");
  // With one byte per character nothing has to be given up at the limit: 19 digits become exactly
  // 15.
  snapshot->setCombinedActualWeight(0, "1234567890123456789");
  snapshot->getCombinedActualWeight(0, text);
  EXPECT_EQ(text, "123456789012345");

  // The profile's tag name keeps 13 bytes; the name refuses more than 88.
  snapshot->setTagName(0,
                       "\xC3\xA4"
                       "bcdefghijklmno");
  // The first character takes two bytes, and the eleven letters from b to l fill up the 13.
  snapshot->getTagName(0, text);
  EXPECT_EQ(text,
            "\xC3\xA4"
            "bcdefghijkl");
  log = BusinessTest::Captured([&] { snapshot->setProfileName(0, std::string(89, 'p')); });
  EXPECT_NE(log.find("###the profile name is oversize = 90"), std::string::npos) << log;
  log = BusinessTest::Captured([&] { snapshot->setSmallestNetWeightValue(0, std::string(20, '1')); });
  EXPECT_NE(log.find("###the smallest net weight is oversize = 21"), std::string::npos) << log;
}

// ---- Profiles, reminders and dates ----

TEST_F(SCR_WeighingOptionsSettingSnapshot, OnlyProfile2ChangedWritesOnlyItsElementAndTheRestOfItAsStored) {
  // Each profile gets a pattern with its own seed, so a write to the wrong element, or of the
  // wrong bytes, shows in the comparison at the end.
  for (int k = 0; k < 3; ++k) {
    Bytes profile = Pattern(static_cast<uint16_t>(kProfiles + k), sizeof(Profile));
    profile[117] = 0;  // not the default profile, which the store allows once
    StoreProfile(k, profile);
  }
  const Bytes before = StoredProfile(1);
  const TestWeight weight = Single("kept", "1");
  StoreWeight(0, weight);
  auto* deep = OpenOptions(2);
  ASSERT_NE(deep, nullptr);
  // The accessors count from 0 and the modified flags from 1: index 1 is the profile that
  // isWeighingProfile2Modified() reports.
  deep->setReadability(1, 10);
  EXPECT_TRUE(deep->isWeighingProfile2Modified());
  EXPECT_FALSE(deep->isWeighingProfile1Modified());
  // Drops what was logged while seeding and opening, so the lists below hold only the calls made
  // by the save.
  calls.Clear();
  EXPECT_EQ(SaveDown(), HMI::SaveResult_E_Saved);
  // One array write is expected, for element 1. The last number in the log is the stored profile's
  // byte at offset 1, which the edit doesn't touch.
  EXPECT_EQ(ArrayWrites(), Strings{"UpdateArraySettingData 60032 1 " + std::to_string(before[1])});
  EXPECT_EQ(Writes(), Strings{});
  // The expected element is the stored one with just the two bytes of the readability replaced.
  // Comparing all bytes shows that the save carries the other fields over instead of rebuilding
  // them with defaults. The memcpy writes the number in the machine's byte order without needing
  // an aligned address.
  Bytes expected = before;
  const uint16_t readability = 10;
  std::memcpy(expected.data() + Profile::kReadability, &readability, sizeof readability);
  EXPECT_EQ(StoredProfile(1), expected);
}

TEST_F(SCR_WeighingOptionsSettingSnapshot, ANewSmallestNetWeightUnitEmptiesItsValue) {
  auto* snapshot = OpenOptions();
  ASSERT_NE(snapshot, nullptr);
  std::string value;
  snapshot->setSmallestNetWeightValue(2, "0.82");
  // Relies on a fresh profile already having grams as its unit, so this call is no change and must
  // leave the value alone.
  snapshot->setSmallestNetWeightUnit(2, kGram);  // the same unit keeps it
  snapshot->getSmallestNetWeightValue(2, value);
  EXPECT_EQ(value, "0.82");
  // A real change of unit drops the number, as 0.82 would mean something else in milligrams.
  // Callers therefore have to set the unit first and the value after it, as the next step does
  // with "820".
  snapshot->setSmallestNetWeightUnit(2, kMilligram);
  snapshot->getSmallestNetWeightValue(2, value);
  EXPECT_EQ(value, "");
  EXPECT_EQ(snapshot->getSmallestNetWeightUnit(2), kMilligram);
  snapshot->setSmallestNetWeightValue(2, "820");
  // A refused unit must change nothing: had the value been emptied before the unit was checked,
  // "820" would be lost although the unit stayed the same.
  const std::string log = BusinessTest::Captured([&] { snapshot->setSmallestNetWeightUnit(2, 32); });
  EXPECT_NE(log.find("unit is invalid, fun: setSmallestNetWeightUnit, unit: 32"), std::string::npos) << log;
  snapshot->getSmallestNetWeightValue(2, value);
  EXPECT_EQ(value, "820");
  EXPECT_EQ(snapshot->getSmallestNetWeightUnit(2), kMilligram);
}

TEST_F(SCR_WeighingOptionsSettingSnapshot, UnsetDatesReadAsTodayOrTodayOneYearAhead) {
  // The clock stands on a leap day, which the following year doesn't have: one year ahead has to
  // become 28 February 2029, neither an invalid 29 February nor 1 March.
  clock.seconds = k29February2028;
  StoreWeight(0, Single("w", "1"));
  auto* snapshot = OpenOptions();
  ASSERT_NE(snapshot, nullptr);
  Utilities::SYS_Date_ST date{};
  snapshot->getWeighingProfileNextCalibrationDate(0, date);
  EXPECT_EQ(date.day, 28);
  EXPECT_EQ(date.month, 2);
  EXPECT_EQ(date.year, 2029);
  // The calibration date of a single test weight has the same default as a profile's next
  // calibration, one year ahead. The profile's own calibration date, read afterwards, defaults to
  // today and so keeps the 29th.
  snapshot->getSimpleCalibrationDate(0, date);
  EXPECT_EQ(date.day, 28);
  EXPECT_EQ(date.year, 2029);
  snapshot->getWeighingProfileCalibrationDate(0, date);
  EXPECT_EQ(date.day, 29);
  EXPECT_EQ(date.month, 2);
  EXPECT_EQ(date.year, 2028);

  // The clock moves while the snapshot is open. The default follows it, so it is worked out on
  // each read of an unset date and not fixed when the snapshot is opened.
  clock.seconds = k15June2027;
  snapshot->getWeighingProfileNextCalibrationDate(1, date);
  EXPECT_EQ(date.day, 15);
  EXPECT_EQ(date.month, 6);
  EXPECT_EQ(date.year, 2028);
  // The fields are day, month and year. Once a date is set, it is returned as it is and the clock
  // no longer matters.
  const Utilities::SYS_Date_ST set{3, 9, 2030};
  snapshot->setWeighingProfileNextCalibrationDate(1, set);
  snapshot->getWeighingProfileNextCalibrationDate(1, date);
  EXPECT_EQ(date.day, 3);
  EXPECT_EQ(date.year, 2030);
}

TEST_F(SCR_WeighingOptionsSettingSnapshot, RemindersAndLevellingAreWrittenOnlyWhenChanged) {
  doubles.settings.autoZeroSwitchable = true;
  auto* snapshot = OpenOptions(2);
  ASSERT_NE(snapshot, nullptr);
  EXPECT_TRUE(snapshot->isWeighingProfileZeroDriftCompensationEnabled());
  EXPECT_TRUE(snapshot->getCalibrationReminderOnOff());
  snapshot->setCalibrationReminderOnOff(true);  // as stored: nothing changes
  EXPECT_FALSE(snapshot->isModified());
  snapshot->setServiceReminderOnOff(false);
  BalanceBusiness::CFG_LevelingRestrictions_ST option{1, 1};
  snapshot->setLevelingRestrictionsOption(option);
  calls.Clear();
  EXPECT_EQ(SaveDown(), HMI::SaveResult_E_Saved);
  // The items are written in the commit's own order, levelling before the service reminder,
  // although they were edited the other way round. The calibration reminder was set to the value
  // it already had and so causes no write.
  EXPECT_EQ(Writes(), (Strings{"SetUserSettingData 60123 1", "SetUserSettingData 60120 0"}));
  // The log shows just one number of the entry, so the option's second field is checked in the
  // stored item itself.
  EXPECT_EQ(Item(60123)[1], 1);
  EXPECT_EQ(ArrayWrites(), Strings{});
}

// ---- The commit of the catalogue on the real store ----

TEST_F(SCR_WeighingOptionsSettingSnapshot, TheCatalogueIsWrittenInAnOrderTheStoreTakes) {
  // One case of the table: store seeds the catalogue, edit changes it through the snapshot, and
  // expected lists the entries in use afterwards as "slot:name".
  struct Row {
    const char* what;
    std::function<void()> store;
    std::function<void(Snapshot&)> edit;
    Strings expected;
  };
  // In these cases a name moves from one slot to another. In the first, slot 1 takes "A" from slot
  // 3; written in slot order, slot 1 would claim it while slot 3 still holds it in use, and the
  // store would refuse. The slot that gives a name up has to be written before the one that takes
  // it.
  const Row rows[] = {
      {"A deleted in slot 3 and added in slot 1",
       [] { StoreWeight(3, Single("A", "1")); },
       [](Snapshot& s) {
         s.setTestWeightActivated(3, false);  // keeps its name while inactive
         s.reset(1);
         s.setSimpleTestWeightName(1, "A");
         s.setSimpleNominalWeight(1, "2");
         s.setTestWeightActivated(1, true);
       },
       {"1:A"}},
      {"A reset in slot 3 and added in slot 1",
       [] { StoreWeight(3, Single("A", "1")); },
       [](Snapshot& s) {
         s.reset(3);
         s.setSimpleTestWeightName(1, "A");
         s.setIsSimple(1, true);
         s.setTestWeightActivated(1, true);
       },
       {"1:A"}},
      {"A and B swapped between slots 0 and 1",
       [] {
         // No order of two plain writes can do a swap: whichever slot goes first takes a name the
         // other still holds. One entry has to give up its name, or its place in use, in between.
         StoreWeight(0, Single("A", "1"));
         StoreWeight(1, Single("B", "2"));
       },
       [](Snapshot& s) {
         s.setSimpleTestWeightName(0, "B");
         s.setSimpleTestWeightName(1, "A");
       },
       {"0:B", "1:A"}},
      {"three names going round",
       [] {
         // Slot 0 wants the name of slot 1, slot 1 that of slot 2, and slot 2 that of slot 0. The
         // same deadlock as in a swap, but a solution that looks only at pairs wouldn't find it.
         StoreWeight(0, Single("A", "1"));
         StoreWeight(1, Single("B", "2"));
         StoreWeight(2, Single("C", "3"));
       },
       [](Snapshot& s) {
         s.setSimpleTestWeightName(0, "B");
         s.setSimpleTestWeightName(1, "C");
         s.setSimpleTestWeightName(2, "A");
       },
       {"0:B", "1:C", "2:A"}},
      {"a rename to the name a deleted slot gave up",
       [] {
         // A chain without a cycle: once slot 2 is out of use, "C" is free and slot 0 can take it.
         StoreWeight(0, Single("B", "1"));
         StoreWeight(2, Single("C", "3"));
       },
       [](Snapshot& s) {
         s.setTestWeightActivated(2, false);
         s.setSimpleTestWeightName(0, "C");
       },
       {"0:C"}},
      {"a combination taking the name a later single weight gives up",
       [] {
         // Names must be unique across both kinds, so the combination in slot 4 has to wait for
         // the single weight in slot 5. That entry stays in use under its new name; it is also the
         // combination's member, as bit 5 of 0x20 selects slot 5.
         StoreWeight(4, Combined("K", "2", 0x20));
         StoreWeight(5, Single("S", "1"));
       },
       [](Snapshot& s) {
         s.setCombinedTestWeightName(4, "S");
         s.setSimpleTestWeightName(5, "T");
       },
       {"4:S", "5:T"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Every row starts from an empty catalogue; an entry left in use could hold a name the next
    // row wants to store. The snapshot is opened after the seeding, once per row.
    for (int i = 0; i < Snapshot::kTestWeights; ++i) StoreWeight(i, Unused());  // the row before's
    row.store();
    auto* snapshot = OpenOptions();
    ASSERT_NE(snapshot, nullptr);
    row.edit(*snapshot);
    EXPECT_EQ(Commit(), HMI::SaveResult_E_Saved);
    EXPECT_EQ(StoredNames(), row.expected);
  }
}

TEST_F(SCR_WeighingOptionsSettingSnapshot, AnInactiveEntryKeepingATakenNameLeavesItsHolderInUse) {
  // Slot 3 is written in use and then again as inactive, which leaves an entry that still carries
  // its name. This has to come before slot 5 is stored, since the store refuses a name that
  // another entry in use holds.
  TestWeight deleted = Single("A", "1");
  StoreWeight(3, deleted);
  deleted.isUsed = 0;
  StoreWeight(3, deleted);
  StoreWeight(5, Single("A", "2"));  // slot 3 still names it, inactive
  auto* snapshot = OpenOptions();
  ASSERT_NE(snapshot, nullptr);
  snapshot->setSimpleNominalWeight(5, "2.5");
  calls.Clear();
  EXPECT_EQ(Commit(), HMI::SaveResult_E_Saved);
  EXPECT_EQ(StoredNames(), Strings{"5:A"});
  // An inactive entry doesn't hold its name, so there is no conflict to resolve: slot 5 must not
  // be taken out of use for a moment, and slot 3 isn't written at all. Calling rfind with position
  // 0 tests whether the text begins with the given prefix.
  for (const std::string& write : ArrayWrites()) {
    EXPECT_NE(write, "UpdateArraySettingData 60031 5 0");
    EXPECT_NE(write.rfind("UpdateArraySettingData 60031 3 ", 0), 0u) << write;
  }
}

TEST_F(SCR_WeighingOptionsSettingSnapshot, ARefusedWriteFailsTheCommitAndKeepsTheEdits) {
  StoreWeight(0, Single("A", "1"));
  StoreWeight(4, Single("E", "5"));
  // The store will refuse writes to slot 4, an entry the test doesn't edit. The commit fails all
  // the same, because it writes the catalogue as a whole and not just the changed slot 0.
  doubles.settings.refusedArrayWrites = {{kWeights, 4}};
  auto* snapshot = OpenOptions();
  ASSERT_NE(snapshot, nullptr);
  snapshot->setSimpleNominalWeight(0, "1.5");
  snapshot->setServiceReminderOnOff(false);
  calls.Clear();
  EXPECT_EQ(Commit(), HMI::SaveResult_E_Failed);
  // The level stays at 1: a failed commit doesn't close the snapshot, so the edits remain
  // available to the user.
  EXPECT_EQ(Manager()->getCurrentSnapshotLevel(), 1);
  // Every write was tried: the other entries and the reminder are stored.
  EXPECT_EQ(ArrayWrites().size(), 10u);
  EXPECT_EQ(Writes(), Strings{"SetUserSettingData 60120 0"});
  std::string text;
  // Fetches the snapshot from the manager again instead of trusting the earlier pointer to be the
  // one that was kept.
  auto* kept = At<Snapshot>(1);
  ASSERT_NE(kept, nullptr);
  kept->getSimpleNominalWeight(0, text);
  EXPECT_EQ(text, "1.5");
  EXPECT_TRUE(kept->isModified());
}

TEST_F(SCR_WeighingOptionsSettingSnapshot, TwoEntriesInUseOfOneNameFailTheCommitBeforeAnyWrite) {
  StoreWeight(0, Single("A", "1"));
  StoreWeight(1, Single("B", "2"));
  // Collects the raw bytes of all ten stored entries, so the comparison at the end covers every
  // field and not just the names.
  Bytes before;
  for (int i = 0; i < Snapshot::kTestWeights; ++i) {
    const TestWeight weight = StoredWeight(i);
    const auto* bytes = reinterpret_cast<const uint8_t*>(&weight);
    before.insert(before.end(), bytes, bytes + sizeof weight);
  }
  auto* snapshot = OpenOptions();
  ASSERT_NE(snapshot, nullptr);
  // The setter itself accepts a name that is taken; the duplicate is detected at the commit.
  snapshot->setSimpleTestWeightName(1, "A");
  // A second, harmless change outside the catalogue. It must not reach the store either, which
  // shows that the names are checked before anything is written.
  snapshot->setCalibrationReminderOnOff(false);
  calls.Clear();
  const std::string log = BusinessTest::Captured([&] { EXPECT_EQ(Commit(), HMI::SaveResult_E_Failed); });
  EXPECT_NE(log.find("test weights 0 and 1 bear one name"), std::string::npos) << log;
  EXPECT_EQ(ArrayWrites(), Strings{});
  EXPECT_EQ(Writes(), Strings{});
  Bytes after;
  for (int i = 0; i < Snapshot::kTestWeights; ++i) {
    const TestWeight weight = StoredWeight(i);
    const auto* bytes = reinterpret_cast<const uint8_t*>(&weight);
    after.insert(after.end(), bytes, bytes + sizeof weight);
  }
  EXPECT_EQ(after, before);
}

// ---- Bad indices ----

TEST_F(SCR_WeighingOptionsSettingSnapshot, BadIndicesAreRefusedOnEveryAccessor) {
  StoreWeight(0, Single("A", "1"));
  auto* snapshot = OpenOptions();
  ASSERT_NE(snapshot, nullptr);
  using Op = std::function<void(Snapshot&, int)>;
  // Each operation calls one accessor with the given index and, for a getter, also checks the
  // fallback it returns. The warning is the text that this accessor has to log.
  struct Row {
    const char* what;
    const char* warning;
    Op operation;
  };
  // Two wordings are in use: the profile accessors and the first three catalogue accessors log the
  // second one, the remaining catalogue accessors the first.
  constexpr const char* kIndex = "Index error";
  constexpr const char* kInvalid = "Invalid snapshot index.";
  // Builds the operation for a getter that fills a string. The member pointer is captured by value
  // because the returned lambda outlives this call. The preset text makes sure that the getter
  // empties its output and doesn't just return early.
  auto text = [](void (Snapshot::*get)(int, std::string&) const) {
    return [get](Snapshot& s, int i) {
      std::string t = "unset";
      (s.*get)(i, t);
      EXPECT_EQ(t, "");
    };
  };
  Utilities::SYS_Date_ST date{1, 1, 2020};
  // The fallbacks aren't all zero: getIsSimple() answers true and the weight classes 4. Callers
  // can meet these values, so they are fixed here too.
  const Row weights[] = {
      {"getTestWeightData", kInvalid, [](Snapshot& s, int i) { EXPECT_EQ(s.getTestWeightData(i), nullptr); }},
      {"isTestWeightActivated", kInvalid, [](Snapshot& s, int i) { EXPECT_FALSE(s.isTestWeightActivated(i)); }},
      {"setTestWeightActivated", kInvalid, [](Snapshot& s, int i) { s.setTestWeightActivated(i, true); }},
      {"getIsSimple", kIndex, [](Snapshot& s, int i) { EXPECT_TRUE(s.getIsSimple(i)); }},
      {"setIsSimple", kIndex, [](Snapshot& s, int i) { s.setIsSimple(i, false); }},
      {"checkNameIsUnique", kIndex,
       [](Snapshot& s, int i) {
         // For a bad index the name counts as not unique, so a caller that ignores the warning
         // won't accept it.
         int conflict = -1;
         EXPECT_FALSE(s.checkNameIsUnique(i, "new", conflict));
       }},
      {"getSimpleTestWeightName", kIndex, text(&Snapshot::getSimpleTestWeightName)},
      {"setSimpleTestWeightName", kIndex, [](Snapshot& s, int i) { s.setSimpleTestWeightName(i, "n"); }},
      {"getSimpleTestWeightId", kIndex, text(&Snapshot::getSimpleTestWeightId)},
      {"setSimpleTestWeightId", kIndex, [](Snapshot& s, int i) { s.setSimpleTestWeightId(i, "n"); }},
      {"getSimpleTestWeightSetId", kIndex, text(&Snapshot::getSimpleTestWeightSetId)},
      {"setSimpleTestWeightSetId", kIndex, [](Snapshot& s, int i) { s.setSimpleTestWeightSetId(i, "n"); }},
      {"getSimpleNominalWeight", kIndex,
       [](Snapshot& s, int i) {
         std::string t = "unset";
         // Both overloads are covered; the preset 7 shows that the number is really set to 0.
         double v = 7;
         s.getSimpleNominalWeight(i, t);
         s.getSimpleNominalWeight(i, v);
         EXPECT_EQ(t, "");
         EXPECT_EQ(v, 0);
       }},
      {"setSimpleNominalWeight", kIndex, [](Snapshot& s, int i) { s.setSimpleNominalWeight(i, "1"); }},
      {"getSimpleActualWeight", kIndex, text(&Snapshot::getSimpleActualWeight)},
      {"setSimpleActualWeight", kIndex, [](Snapshot& s, int i) { s.setSimpleActualWeight(i, "1"); }},
      {"getSimpleNominalUnit", kIndex, [](Snapshot& s, int i) { EXPECT_EQ(s.getSimpleNominalUnit(i), 0u); }},
      {"setSimpleNominalUnit", kIndex, [](Snapshot& s, int i) { s.setSimpleNominalUnit(i, 3); }},
      {"getSimpleActualUnit", kIndex, [](Snapshot& s, int i) { EXPECT_EQ(s.getSimpleActualUnit(i), 0u); }},
      {"setSimpleActualUnit", kIndex, [](Snapshot& s, int i) { s.setSimpleActualUnit(i, 3); }},
      {"getSimpleWeightClass", kIndex, [](Snapshot& s, int i) { EXPECT_EQ(s.getSimpleWeightClass(i), 4); }},
      {"setSimpleWeightClass", kIndex,
       [](Snapshot& s, int i) { s.setSimpleWeightClass(i, static_cast<Snapshot::WeightClass>(1)); }},
      {"getSimpleCalibrationDateOnOff", kIndex,
       [](Snapshot& s, int i) { EXPECT_FALSE(s.getSimpleCalibrationDateOnOff(i)); }},
      {"setSimpleCalibrationDateOnOff", kIndex, [](Snapshot& s, int i) { s.setSimpleCalibrationDateOnOff(i, true); }},
      {"getSimpleCalibrationDate", kIndex,
       [](Snapshot& s, int i) {
         Utilities::SYS_Date_ST d{1, 1, 2000};
         s.getSimpleCalibrationDate(i, d);
         EXPECT_EQ(d.year, 0);
       }},
      {"setSimpleCalibrationDate", kIndex, [date](Snapshot& s, int i) { s.setSimpleCalibrationDate(i, date); }},
      {"getCombinedTestWeightName", kIndex, text(&Snapshot::getCombinedTestWeightName)},
      {"setCombinedTestWeightName", kIndex, [](Snapshot& s, int i) { s.setCombinedTestWeightName(i, "c"); }},
      {"getCombinedNominalWeight", kIndex,
       [](Snapshot& s, int i) {
         std::string t = "unset";
         double v = 7;
         s.getCombinedNominalWeight(i, t);
         s.getCombinedNominalWeight(i, v);
         EXPECT_EQ(t, "");
         EXPECT_EQ(v, 0);
       }},
      {"setCombinedNominalWeight", kIndex, [](Snapshot& s, int i) { s.setCombinedNominalWeight(i, "1"); }},
      {"getCombinedActualWeight", kIndex, text(&Snapshot::getCombinedActualWeight)},
      {"setCombinedActualWeight", kIndex, [](Snapshot& s, int i) { s.setCombinedActualWeight(i, "1"); }},
      {"getCombinedNominalUnit", kIndex, [](Snapshot& s, int i) { EXPECT_EQ(s.getCombinedNominalUnit(i), 0u); }},
      {"setCombinedNominalUnit", kIndex, [](Snapshot& s, int i) { s.setCombinedNominalUnit(i, 3); }},
      {"getCombinedWeightClass", kIndex, [](Snapshot& s, int i) { EXPECT_EQ(s.getCombinedWeightClass(i), 4); }},
      {"setCombinedWeightClass", kIndex,
       [](Snapshot& s, int i) { s.setCombinedWeightClass(i, static_cast<Snapshot::WeightClass>(1)); }},
      {"getCombinedSimpleWeightList", kIndex,
       [](Snapshot& s, int i) { EXPECT_EQ(s.getCombinedSimpleWeightList(i), 0); }},
      {"setCombinedSimpleWeightList", kIndex, [](Snapshot& s, int i) { s.setCombinedSimpleWeightList(i, 3); }},
      {"reset", kIndex, [](Snapshot& s, int i) { s.reset(i); }},
  };
  // Here getReadability() is the exception, with 1 as its fallback where the other numbers give 0.
  const Row profiles[] = {
      {"getWeighingProfileData", kInvalid, [](Snapshot& s, int k) { EXPECT_EQ(s.getWeighingProfileData(k), nullptr); }},
      {"isWeighingProfileActivated", kInvalid,
       [](Snapshot& s, int k) { EXPECT_FALSE(s.isWeighingProfileActivated(k)); }},
      {"setWeighingProfileActivated", kInvalid, [](Snapshot& s, int k) { s.setWeighingProfileActivated(k, true); }},
      {"getProfileName", kInvalid, text(&Snapshot::getProfileName)},
      {"setProfileName", kInvalid, [](Snapshot& s, int k) { s.setProfileName(k, "p"); }},
      {"getReadability", kInvalid, [](Snapshot& s, int k) { EXPECT_EQ(s.getReadability(k), 1); }},
      {"setReadability", kInvalid, [](Snapshot& s, int k) { s.setReadability(k, 10); }},
      {"getTagColor", kInvalid, [](Snapshot& s, int k) { EXPECT_EQ(static_cast<int>(s.getTagColor(k)), 0); }},
      {"setTagColor", kInvalid, [](Snapshot& s, int k) { s.setTagColor(k, static_cast<Snapshot::TagColor>(2)); }},
      {"getTagName", kInvalid, text(&Snapshot::getTagName)},
      {"setTagName", kInvalid, [](Snapshot& s, int k) { s.setTagName(k, "t"); }},
      {"isTagOn", kInvalid, [](Snapshot& s, int k) { EXPECT_FALSE(s.isTagOn(k)); }},
      {"setTagOnOffState", kInvalid, [](Snapshot& s, int k) { s.setTagOnOffState(k, true); }},
      {"getWeighingMode", kInvalid, [](Snapshot& s, int k) { EXPECT_EQ(s.getWeighingMode(k), 0); }},
      {"setWeighingMode", kInvalid, [](Snapshot& s, int k) { s.setWeighingMode(k, 2); }},
      {"getEnvironmentMode", kInvalid, [](Snapshot& s, int k) { EXPECT_EQ(s.getEnvironmentMode(k), 0); }},
      {"setEnvironmentMode", kInvalid, [](Snapshot& s, int k) { s.setEnvironmentMode(k, 2); }},
      {"getValueReleaseMode", kInvalid, [](Snapshot& s, int k) { EXPECT_EQ(s.getValueReleaseMode(k), 0); }},
      {"setValueReleaseMode", kInvalid, [](Snapshot& s, int k) { s.setValueReleaseMode(k, 2); }},
      {"getZeroDriftCompensation", kInvalid, [](Snapshot& s, int k) { EXPECT_FALSE(s.getZeroDriftCompensation(k)); }},
      {"setZeroDriftCompensation", kInvalid, [](Snapshot& s, int k) { s.setZeroDriftCompensation(k, true); }},
      {"isSmallestNetWeightOn", kInvalid, [](Snapshot& s, int k) { EXPECT_FALSE(s.isSmallestNetWeightOn(k)); }},
      {"setSmallestNetWeightOn", kInvalid, [](Snapshot& s, int k) { s.setSmallestNetWeightOn(k, true); }},
      {"getSmallestNetWeightValue", kInvalid, text(&Snapshot::getSmallestNetWeightValue)},
      {"setSmallestNetWeightValue", kInvalid, [](Snapshot& s, int k) { s.setSmallestNetWeightValue(k, "1"); }},
      {"getSmallestNetWeightUnit", kInvalid, [](Snapshot& s, int k) { EXPECT_EQ(s.getSmallestNetWeightUnit(k), 0u); }},
      {"setSmallestNetWeightUnit", kInvalid, [](Snapshot& s, int k) { s.setSmallestNetWeightUnit(k, 3); }},
      {"isWeighingProfileCalibrationOnOff", kInvalid,
       [](Snapshot& s, int k) { EXPECT_FALSE(s.isWeighingProfileCalibrationOnOff(k)); }},
      {"setWeighingProfileCalibrationOnOff", kInvalid,
       [](Snapshot& s, int k) { s.setWeighingProfileCalibrationOnOff(k, true); }},
      {"getWeighingProfileCalibrationID", kInvalid, text(&Snapshot::getWeighingProfileCalibrationID)},
      {"setWeighingProfileCalibrationID", kInvalid,
       [](Snapshot& s, int k) { s.setWeighingProfileCalibrationID(k, "id"); }},
      {"getWeighingProfileCalibrationDate", kInvalid,
       [](Snapshot& s, int k) {
         // A bad index gives a date with year 0 and not today's date, which is the default of an
         // unset date in a valid profile.
         Utilities::SYS_Date_ST d{1, 1, 2000};
         s.getWeighingProfileCalibrationDate(k, d);
         EXPECT_EQ(d.year, 0);
       }},
      {"setWeighingProfileCalibrationDate", kInvalid,
       [date](Snapshot& s, int k) { s.setWeighingProfileCalibrationDate(k, date); }},
      {"getWeighingProfileNextCalibrationDate", kInvalid,
       [](Snapshot& s, int k) {
         Utilities::SYS_Date_ST d{1, 1, 2000};
         s.getWeighingProfileNextCalibrationDate(k, d);
         EXPECT_EQ(d.year, 0);
       }},
      {"setWeighingProfileNextCalibrationDate", kInvalid,
       [date](Snapshot& s, int k) { s.setWeighingProfileNextCalibrationDate(k, date); }},
  };
  // Runs one operation with its log captured and expects the accessor's text at warning level. All
  // rows share one snapshot, so a setter that changed something in spite of the bad index would
  // show up at once in isModified().
  auto check = [&](const Row& row, int index) {
    SCOPED_TRACE(std::string(row.what) + " " + std::to_string(index));
    const std::string log = BusinessTest::Captured([&] { row.operation(*snapshot, index); });
    EXPECT_NE(log.find(row.warning), std::string::npos) << log;
    EXPECT_NE(log.find("WARN"), std::string::npos) << log;
    EXPECT_FALSE(snapshot->isModified());
  };
  // Tests the values next to the valid range on both sides: 0 to 9 for test weights here, 0 to 2
  // for profiles below.
  for (const Row& row : weights)
    for (const int index : {-1, 10}) check(row, index);
  for (const Row& row : profiles)
    for (const int index : {-1, 3}) check(row, index);
  // The profiles have modified flags of their own, which have to stay clear as well.
  EXPECT_FALSE(snapshot->isWeighingProfile1Modified() || snapshot->isWeighingProfile2Modified() ||
               snapshot->isWeighingProfile3Modified());
  calls.Clear();
  // With nothing modified the commit still reports success, but it writes no array element and the
  // seeded entry stays as it was.
  EXPECT_EQ(Commit(), HMI::SaveResult_E_Saved);
  EXPECT_EQ(ArrayWrites(), Strings{});
  EXPECT_EQ(StoredNames(), Strings{"0:A"});
}

}  // namespace
}  // namespace SnapshotTest
