/*
 * Checks the manager of the balance's numbered user data items: the size table, the factory
 * defaults that stand in for values not stored, and the write path with its notifications to
 * observers. Items are read into plain byte buffers and compared at fixed offsets, so a shifted
 * record field fails here. For user data a result of 1 means stored or written, while 0 means that
 * a default was used or access was refused; the system data calls instead return 0 for success.
 * Some tests write system parameters directly to storage first, because several defaults are
 * derived from them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "BusinessFixture.h"
#include "RecordingObserver.h"
#include "StateFixture.h"
#include "WeighingFixture.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/core/SYS_UserDataDefaults.h"
#include "device/storage/DEV_NVMemoryStorage.h"

using namespace BalanceBusiness;
using namespace BusinessTest;
using Mem = SYS_MemStorageMngr_C;

namespace {

std::unique_ptr<BALTypes> Blank() {
  auto value = std::make_unique<BALTypes>();
  std::memset(value->bytes, 0, sizeof value->bytes);
  return value;
}

// The optional result tells a stored value (1) from a default (0), which the returned bytes alone
// cannot show.
std::unique_ptr<BALTypes> Read(uint16_t id, int* result = nullptr) {
  auto value = Blank();
  const int r = Mem::Instance()->ReadNVUserData(id, value.get());
  if (result != nullptr) *result = r;
  return value;
}

// Copying instead of casting works at any offset of a byte buffer, whatever its alignment. The
// value is taken in the machine's own byte order.
uint32_t U32(const uint8_t* b, size_t at) {
  uint32_t v;
  std::memcpy(&v, b + at, 4);
  return v;
}

uint16_t U16(const uint8_t* b, size_t at) {
  uint16_t v;
  std::memcpy(&v, b + at, 2);
  return v;
}

// Reads up to the first zero byte, so the field must be terminated inside the buffer.
std::string Text(const uint8_t* b, size_t at) { return reinterpret_cast<const char*>(b + at); }

// Reads count entries starting at index. The first one read lies at offset 0 of the result, the
// next one item size further on, for example at 288 for item 60032. The buffer starts zeroed, and
// the result of the read is not passed on.
std::vector<uint8_t> Entries(uint16_t id, uint16_t index, uint16_t count) {
  std::vector<uint8_t> buffer(Mem::GetNVUserDataSize(id) * count);
  (void)Mem::Instance()->ReadNVUserData(id, buffer.data(), index, count);
  return buffer;
}

class MemStorage : public BusinessFixture {};

}  // namespace

TEST(UserDataTable, EveryItemHasItsSizeAndNoOtherIdHasOne) {
  std::set<uint16_t> sized;
  // The counter is wider than an identifier on purpose: a 16-bit one would wrap from 0xFFFF to 0
  // and the loop would not end.
  for (uint32_t id = 0; id <= 0xFFFF; ++id)
    if (Mem::GetNVUserDataSize(static_cast<uint16_t>(id)) != 0) sized.insert(static_cast<uint16_t>(id));
  EXPECT_EQ(sized.size(), 128u);
  for (uint16_t i = 0; i < Mem::kItemCount; ++i) EXPECT_TRUE(sized.count(Mem::SizedIdentifiers()[i]));
  for (uint16_t id : {61604, 61605, 61613, 61614, 61616, 61101, 61105, 61106, 61110, 61309, 61599, 0, 62499})
    EXPECT_EQ(Mem::GetNVUserDataSize(id), 0u) << id;
  // For array items the size is that of one entry. Item 60221, for instance, has 452 bytes: four
  // groups of 112 bytes make 448, followed by a check word of 4.
  const std::pair<uint16_t, uint32_t> sizes[] = {
      {60222, 9076}, {60221, 452},  {60031, 1360}, {60032, 288},  {51404, 4000},  {51406, 3952},
      {51400, 3940}, {51503, 5208}, {51508, 5936}, {51500, 4864}, {60353, 18752}, {60230, 119},
      {60027, 14},   {61000, 1},    {61618, 126},  {61308, 3624}, {61157, 8},     {50400, 3}};
  for (const auto& [id, size] : sizes) EXPECT_EQ(Mem::GetNVUserDataSize(id), size) << id;
  EXPECT_TRUE(Mem::IsArrayItem(60031));
  EXPECT_TRUE(Mem::IsArrayItem(51530));
  EXPECT_FALSE(Mem::IsArrayItem(60027));
  // An identifier can have a default report title without having a size; 61604 is in the list of
  // unsized ones above.
  EXPECT_EQ(Mem::GetDefaultReportTitle(61604), "PERCENT WEIGHING");
}

// With the first argument true the result is 1 whatever the index. Otherwise indexes 1 to 9 select
// from the table, so 1 gives 10 and 4 gives 2, and an index outside that range falls back to 1.
TEST(UserDataTable, ProfileReadabilityTable) {
  EXPECT_EQ(Mem::GetWeighingProfileReadability(true, 3), 1);
  EXPECT_EQ(Mem::GetWeighingProfileReadability(false, 0), 1);
  EXPECT_EQ(Mem::GetWeighingProfileReadability(false, 10), 1);
  const uint16_t expected[9] = {10, 100, 1000, 2, 5, 20, 50, 200, 500};
  for (uint16_t i = 1; i <= 9; ++i) EXPECT_EQ(Mem::GetWeighingProfileReadability(false, i), expected[i - 1]);
}

TEST_F(MemStorage, FreshStorageGivesTheFactoryDefaults) {
  // Starts at -1, which is neither of the expected results, so the 0 below must come from the
  // read.
  int result = -1;
  auto publish = Read(60240, &result);
  EXPECT_EQ(result, 0);  // the default was used
  EXPECT_EQ(publish->bytes[0], 1);
  EXPECT_EQ(publish->bytes[1], 0);
  EXPECT_EQ(publish->bytes[2], 1);
  EXPECT_EQ(U32(publish->bytes, 12), 2u);
  EXPECT_EQ(U32(publish->bytes, 20), 1u);
  auto transfer = Read(60241);
  EXPECT_EQ(transfer->bytes[0], 0);
  EXPECT_EQ(transfer->bytes[2], 5);
  EXPECT_EQ(U32(transfer->bytes, 32), 4u);
  auto general = Read(60027);
  // Covers all 14 bytes of the item, so a change to any of its defaults shows.
  const uint8_t table[14] = {1, 10, 0, 6, 0, 0, 0, 18, 0, 0, 0, 31, 1, 0};
  EXPECT_EQ(std::memcmp(general->bytes, table, 14), 0);
  auto peltier = Read(50028);
  EXPECT_EQ(peltier->bytes[0], 30);
  auto strategy = Read(61156);
  EXPECT_EQ(strategy->bytes[0], 2);  // neither approved nor with internal adjustment
  auto dates = Read(60023);
  EXPECT_EQ(U16(dates->bytes, 0), 0);  // fall-back date format: mask 1, value 0
  EXPECT_EQ(U16(dates->bytes, 4), 2);  // fall-back time format: mask 4, value 2
  EXPECT_EQ(dates->bytes[8], 1);
  EXPECT_FALSE(Text(dates->bytes, 21).empty());
  auto ids = Read(61300);
  EXPECT_EQ(Text(ids->bytes, 2718), "Sample ID");
  EXPECT_EQ(ids->bytes[3623], 1);
}

TEST_F(MemStorage, AnItemWithoutDefaultReadsZeroAfterTheWarning) {
  int result = -1;
  std::unique_ptr<BALTypes> value;
  const std::string log = Captured([&] { value = Read(61000, &result); });
  EXPECT_NE(log.find("PARAM ID (61000): No default data!"), std::string::npos) << log;
  EXPECT_EQ(result, 0);
  EXPECT_EQ(value->bytes[0], 0);
}

// The default for this item comes from a function that its owner installs; the call returns 0
// without one and 1 with one.
TEST_F(MemStorage, ApplicationSettingsGetTheDefaultTheirOwnerInstalls) {
  EXPECT_EQ(Mem::GetDefaultNVUserData(61102, Blank().get()), 0);
  SYS_UserDataDefaults::SetSettingsDefault(61102, [](uint16_t, BALTypes* v) {
    v->bytes[0] = 7;
    return true;
  });
  auto value = Blank();
  EXPECT_EQ(Mem::GetDefaultNVUserData(61102, value.get()), 1);
  EXPECT_EQ(value->bytes[0], 7);
  // The registration is static and would outlive the test, so it is taken back; the last check
  // shows that the item then has no default again.
  SYS_UserDataDefaults::SetSettingsDefault(61102, nullptr);
  EXPECT_EQ(Mem::GetDefaultNVUserData(61102, value.get()), 0);
}

// An entry holds its own index in byte 0, an in-use flag in byte 1, its name at 4 and the weight
// as text at 271. Ten entries exist, but only the first three are in use. The fixture's own
// balance gives 10, 50 and 200.
TEST_F(MemStorage, TestWeightsFollowTheCapacity) {
  auto weights = Entries(60031, 0, 10);
  const char* expected[3] = {"10", "50", "200"};
  for (uint16_t i = 0; i < 10; ++i) {
    const uint8_t* e = weights.data() + 1360 * i;
    EXPECT_EQ(e[0], i);
    EXPECT_EQ(e[1], i < 3 ? 1 : 0) << i;
    if (i < 3) {
      EXPECT_EQ(Text(e, 4), "Weight " + std::to_string(i + 1));
      EXPECT_EQ(Text(e, 271), expected[i]) << i;
    }
  }
  // A capacity below 20: the weighing range of 15 g reaches 10 g.
  TestSupport::Balance small;
  small.upper0 = 15.f;
  TestSupport::LoadBalance(small);
  auto few = Entries(60031, 0, 3);
  EXPECT_EQ(Text(few.data(), 271), "1");
  EXPECT_EQ(Text(few.data() + 1360, 271), "2");
  EXPECT_EQ(Text(few.data() + 2720, 271), "10");
  TestSupport::Balance large;
  // With a very large range the first and the third weight both end at 50000.
  large.upper0 = 6100000.f;
  TestSupport::LoadBalance(large);
  auto heavy = Entries(60031, 0, 3);
  EXPECT_EQ(Text(heavy.data(), 271), "50000");
  EXPECT_EQ(Text(heavy.data() + 2720, 271), "50000");
}

// Without selectable readabilities only the first profile is in use, and the others carry numbered
// names. Entries are 288 bytes long, so the third starts at 576.
TEST_F(MemStorage, ProfilesDependOnTheSelectableReadabilities) {
  auto profiles = Entries(60032, 0, 3);
  EXPECT_EQ(Text(profiles.data(), 28), "General");
  EXPECT_EQ(Text(profiles.data(), 272), "Gen");
  EXPECT_EQ(profiles[1], 1);
  EXPECT_EQ(profiles[117], 1);
  EXPECT_EQ(Text(profiles.data() + 288, 28), "Profile 2");
  EXPECT_EQ(profiles[288 + 1], 0);
  EXPECT_EQ(Text(profiles.data() + 576, 28), "Profile 3");
  EXPECT_EQ(profiles[576 + 1], 0);

  // Each bit number is an index into the readability table: bit 1 stands for 10 and bit 3 for
  // 1000, which makes the value 10. The second profile then comes into use with the first of them,
  // as "10d".
  const uint16_t flags = (1u << 1) | (1u << 3);  // 10 and 1000 digits
  TestSupport::PutSimple(931, 0, &flags, 2);
  auto switched = Entries(60032, 1, 1);
  EXPECT_EQ(Text(switched.data(), 28), "10d");
  EXPECT_EQ(switched[0], 1);
  EXPECT_EQ(switched[1], 1);
  EXPECT_EQ(U16(switched.data(), 122), 10);
  EXPECT_EQ(U32(switched.data(), 268), 1u);
}

// Profiles that 40063 marks as defined and taken from the module get their values from
// the module's copies 11110 and 11111; the others keep the plain default.
TEST_F(MemStorage, ProfilesTakenFromTheModuleUseItsCopies) {
  using Storage = PlatformCore::DEV_NVMemoryStorage_I;
  const uint8_t flags[6] = {0, 1, 1, 1, 1, 1};  // profile 0 only defined, 1 and 2 from the module
  ASSERT_EQ(Storage::WriteNVSystemData(40063, flags, sizeof flags, nullptr), 0);
  CFG_ModuleProfileSettings_ST settings{};
  settings.weighingMode = 3;
  settings.environment = 4;
  settings.valueRelease = 2;
  settings.autoZero = 1;
  settings.readability = 100;
  // Starting from zeros also ends the texts: the copies below bring 3 and 11 characters without a
  // terminator.
  CFG_ModuleProfileTag_ST tag{};
  tag.smallestWeightSet = 1;
  std::memcpy(tag.smallestWeight, "0.5", 3);
  std::memcpy(tag.tag, "Lab scale 7", 11);
  // Day, month, then the year with its low byte first: 0xEA and 0x07 give 7 * 256 + 234 = 2026.
  const uint8_t dates[10] = {17, 12, 0xEA, 0x07, 17, 6, 0xEB, 0x07, 0, 0};  // 2026-12-17, 2027-06-17
  std::memcpy(tag.dates, dates, sizeof dates);
  // Only entry 1 is written. Profile 2 is flagged in the same way but has no copy, which leads to
  // its read failure below.
  ASSERT_EQ(Storage::WriteNVUserData(11110, &settings, 1, 1, sizeof settings, 3), 0);
  ASSERT_EQ(Storage::WriteNVUserData(11111, &tag, 1, 1, sizeof tag, 3), 0);

  std::vector<uint8_t> profiles;
  const std::string log = Captured([&] { profiles = Entries(60032, 0, 3); });
  EXPECT_EQ(Text(profiles.data(), 28), "General");  // flags of profile 0 not both set
  EXPECT_EQ(U16(profiles.data(), 122), 1);
  const uint8_t* module = profiles.data() + 288;
  EXPECT_EQ(Text(module, 28), "Profile 2");  // the name stays the default's
  EXPECT_EQ(module[3], 1);
  EXPECT_EQ(Text(module, 4), "0.5");
  EXPECT_EQ(Text(module, 125), "Lab scale 7");
  EXPECT_EQ(std::memcmp(module + 254, dates, sizeof dates), 0);
  const uint8_t moduleSettings[4] = {3, 4, 1, 2};  // mode, environment, automatic zero, value release
  EXPECT_EQ(std::memcmp(module + 118, moduleSettings, 4), 0);
  EXPECT_EQ(U16(module, 122), 100);
  // The last byte of the profile marks the copy as valid. It is 1 as long as the copy carries
  // dates and becomes 0 once they are zeroed further down.
  EXPECT_EQ(module[287], 1);
  // Profile 2 has no copy: the plain default, with the read failure logged.
  EXPECT_EQ(Text(profiles.data() + 576, 28), "Profile 3");
  EXPECT_EQ(profiles[576 + 3], 0);
  EXPECT_NE(log.find("index = 2 read XM1111 error"), std::string::npos) << log;

  // A smallest weight of 0 clears its flag; an undated copy is not valid; a text that
  // is no number is logged.
  std::memcpy(tag.smallestWeight, "0.0\0", 4);
  std::memset(tag.dates, 0, sizeof tag.dates);
  ASSERT_EQ(Storage::WriteNVUserData(11111, &tag, 1, 1, sizeof tag, 3), 0);
  auto cleared = Entries(60032, 1, 1);
  EXPECT_EQ(cleared[3], 0);
  EXPECT_EQ(cleared[287], 0);
  // Four bytes include the terminator, so nothing of the previous text is left behind it.
  std::memcpy(tag.smallestWeight, "abc", 4);
  ASSERT_EQ(Storage::WriteNVUserData(11111, &tag, 1, 1, sizeof tag, 3), 0);
  // A text that is no number does not clear the flag of the smallest weight; the problem shows
  // only in the log.
  const std::string bad = Captured([&] { EXPECT_EQ(Entries(60032, 1, 1)[3], 1); });
  EXPECT_NE(bad.find("XM1110's smallest weight is error abc !"), std::string::npos) << bad;
}

TEST_F(MemStorage, UserManagementListsCarryTheirCheckWords) {
  // Groups are 112 bytes apart, with the name at the start and 22 rights from byte 89 on. The
  // rights of the third group therefore begin at 2 * 112 + 89 = 313 and those of the fourth at
  // 425.
  auto groups = Read(60221);
  EXPECT_EQ(U32(groups->bytes, 448), 0x12345678u);
  const char* names[4] = {"Administrator", "Lab manager", "Quality manager", "Operator"};
  for (int g = 0; g < 4; ++g) EXPECT_EQ(Text(groups->bytes, 112 * g), names[g]);
  const uint8_t* quality = groups->bytes + 2 * 112 + 89;
  const uint8_t* operatorRights = groups->bytes + 3 * 112 + 89;
  for (int f = 0; f < 22; ++f) {
    EXPECT_EQ(groups->bytes[89 + f], 1);
    // The quality manager lacks rights 1 to 3 and 6 to 8, the operator lacks 4 to 8, and the
    // administrator above has them all.
    EXPECT_EQ(quality[f], (f >= 1 && f <= 3) || (f >= 6 && f <= 8) ? 0 : 1) << f;
    EXPECT_EQ(operatorRights[f], f >= 4 && f <= 8 ? 0 : 1) << f;
  }
  auto users = Read(60222);
  EXPECT_EQ(U32(users->bytes, 9072), 0x12345678u);
  EXPECT_EQ(users->bytes[0], 1);
  EXPECT_EQ(Text(users->bytes, 2), "Administrator");
  EXPECT_EQ(users->bytes[432], 0);
}

// The observer is called during the write itself and on the same thread, so the change list can be
// compared without waiting.
TEST_F(MemStorage, WriteStoresAndNotifiesOnTheWritingThread) {
  RecordingObserver observer;
  Mem::Instance()->Subscribe(&observer);
  auto value = Blank();
  value->bytes[0] = 1;
  EXPECT_EQ(Mem::Instance()->WriteNVUserData(60127, value.get(), false), 1);
  int result = 0;
  EXPECT_EQ(Read(60127, &result)->bytes[0], 1);
  EXPECT_EQ(result, 1);
  ASSERT_EQ(observer.Changes(), std::vector<std::string>{"item 60127"});
  EXPECT_EQ(observer.Threads()[0], std::this_thread::get_id());
  // The manager keeps the subscription beyond this test while the observer is a local object, so
  // it has to be removed before the function ends.
  Mem::Instance()->Unsubscribe(&observer);
}

// The first observer writes item 60124 while 60125 is still being announced. That second change
// has to wait until both observers have heard of the first; announced at once, it would reach the
// second observer before 60125.
TEST_F(MemStorage, AChangeWrittenInsideAnObserverIsDeliveredAfterIt) {
  RecordingObserver first;
  RecordingObserver second;
  first.then = [](const std::string& change) {
    // Without this condition the announcement of 60124 would trigger another write of 60124, and
    // so on without end.
    if (change != "item 60125") return;
    auto value = Blank();
    value->bytes[0] = 1;
    EXPECT_EQ(Mem::Instance()->WriteNVUserData(60124, value.get(), false), 1);
  };
  Mem::Instance()->Subscribe(&first);
  Mem::Instance()->Subscribe(&second);
  auto value = Blank();
  EXPECT_EQ(Mem::Instance()->WriteNVUserData(60125, value.get(), false), 1);
  const std::vector<std::string> expected{"item 60125", "item 60124"};
  EXPECT_EQ(first.Changes(), expected);
  EXPECT_EQ(second.Changes(), expected);
  Mem::Instance()->Unsubscribe(&first);
  Mem::Instance()->Unsubscribe(&second);
}

TEST_F(MemStorage, AfterTheImportStartedWritesStoreWithoutNotifying) {
  RecordingObserver observer;
  Mem::Instance()->Subscribe(&observer);
  // Despite its name this call sets the import state. From then on a write still reaches storage
  // and returns 1, but no observer is told.
  Mem::Instance()->isImportStart(true);
  auto value = Blank();
  value->bytes[0] = 1;
  EXPECT_EQ(Mem::Instance()->WriteNVUserData(60127, value.get(), false), 1);
  EXPECT_EQ(Read(60127)->bytes[0], 1);
  EXPECT_TRUE(observer.Changes().empty());
  Mem::Instance()->Unsubscribe(&observer);
}

TEST_F(MemStorage, PowerSaveRefusalsAreFailuresAndTouchNothing) {
  RecordingObserver observer;
  Mem::Instance()->Subscribe(&observer);
  auto value = Blank();
  value->bytes[0] = 1;
  enterPowerSave(true);
  EXPECT_EQ(Mem::Instance()->WriteNVUserData(60127, value.get(), false), 0);
  EXPECT_EQ(Mem::Instance()->ReadNVUserData(60027, value.get()), 0);
  EXPECT_EQ(value->bytes[0], 1);  // buffer untouched
  uint8_t byte = 1;
  // Refusal looks different here: system data calls report it with a non-zero result, the user
  // data calls with 0.
  EXPECT_NE(Mem::Instance()->WriteNVSystemData(11112, &byte, 1, nullptr), 0);
  std::vector<uint8_t> entry(1360, 0xAB);
  EXPECT_EQ(Mem::Instance()->WriteNVUserData(60031, entry.data(), 0, 1, 0, false), 0);
  // Power save has to end before the storage is checked. A refused read would leave the zeroed
  // buffer as it is and look like a value that was never stored.
  enterPowerSave(false);
  EXPECT_EQ(Read(60127)->bytes[0], 0);  // nothing was stored
  EXPECT_NE(PlatformCore::DEV_NVMemoryStorage_I::ReadNVSystemData(11112, &byte, 1, nullptr), 0);
  EXPECT_TRUE(observer.Changes().empty());
  Mem::Instance()->Unsubscribe(&observer);
}

// The array form of the write takes an index and a count. Observers receive the item together with
// the entry number, 2 here, instead of the item alone.
TEST_F(MemStorage, ArrayWritesNotifyWithTheEntry) {
  RecordingObserver observer;
  Mem::Instance()->Subscribe(&observer);
  std::vector<uint8_t> entry(288, 0);
  entry[0] = 2;
  entry[1] = 1;
  EXPECT_EQ(Mem::Instance()->WriteNVUserData(60032, entry.data(), 2, 1, 0, true), 1);
  EXPECT_EQ(Entries(60032, 2, 1)[1], 1);
  EXPECT_EQ(observer.Changes(), std::vector<std::string>{"entry 60032/2"});
  Mem::Instance()->Unsubscribe(&observer);
}

// The size of the C++ type must equal that of the item: 4 bytes are refused for an item of 14 in
// both directions, while an array of 14 bytes is accepted.
TEST_F(MemStorage, TypedRecordsMustHaveTheItemsSize) {
  uint32_t small = 0;
  EXPECT_FALSE(Mem::Instance()->WriteItemAs(60027, small));
  EXPECT_FALSE(Mem::Instance()->ReadItemAs(60027, small));
  uint8_t general[14] = {};
  general[13] = 1;
  EXPECT_TRUE(Mem::Instance()->WriteItemAs(60027, general));
  uint8_t back[14] = {};
  EXPECT_TRUE(Mem::Instance()->ReadItemAs(60027, back));
  EXPECT_EQ(back[13], 1);
  CFG_UserGroupList_ST groups{};
  // On fresh storage the record holds the default, so the return value is not insisted on; the
  // check word has to be there in either case.
  EXPECT_TRUE(Mem::Instance()->ReadItemAs(60221, groups) || groups.check == Mem::kUserListCheck);
  EXPECT_EQ(groups.check, Mem::kUserListCheck);
}

TEST_F(MemStorage, IdentityAndLanguageDefaultsReadTheSystemParameters) {
  using Storage = PlatformCore::DEV_NVMemoryStorage_I;
  char type[19] = "XPR205DU/M";
  char serial[13] = "B123456789";
  ASSERT_EQ(Storage::WriteNVSystemData(301, type, 0, "s18"), 0);
  ASSERT_EQ(Storage::WriteNVSystemData(304, serial, 0, "s12"), 0);
  struct {
    uint16_t factory;
    uint16_t language;
  } const languages[] = {{3, 3}, {7, 0}, {20, 0}, {21, 21}};
  // Nothing is stored under 60023, so every read builds its default anew from the factory language
  // just written. Languages 3 and 21 are taken over, 7 and 20 are replaced by 0.
  for (const auto& l : languages) {
    ASSERT_EQ(Storage::WriteNVSystemData(31000, &l.factory, 2, nullptr), 0);
    EXPECT_EQ(U16(Read(60023)->bytes, 12), l.language) << l.factory;
  }
  auto interfaces = Read(60230);
  EXPECT_EQ(interfaces->bytes[1], 1);
  EXPECT_EQ(Text(interfaces->bytes, 2), "192.168.2.150");
  EXPECT_EQ(Text(interfaces->bytes, 18), "255.255.255.0");
  EXPECT_EQ(Text(interfaces->bytes, 34), "");
  EXPECT_EQ(Text(interfaces->bytes, 50), "192.168.2.1");
  EXPECT_EQ(Text(interfaces->bytes, 66), "XPR205DU/M-B123456789");
  // This field uses the type only up to the slash, unlike the one at 66, which keeps it whole.
  EXPECT_EQ(Text(interfaces->bytes, 94), "XPR205DU-B123456789");
  // A long type is cut to the 24 characters of the field.
  char longType[19] = "ABCDEFGHIJKLMNOPQR";
  ASSERT_EQ(Storage::WriteNVSystemData(301, longType, 0, "s18"), 0);
  interfaces = Read(60230);
  // 18 characters of type, the hyphen and 5 of the serial number fill the 24, so the terminator
  // sits at 66 + 24 = 90.
  EXPECT_EQ(Text(interfaces->bytes, 66), "ABCDEFGHIJKLMNOPQR-B1234");
  EXPECT_EQ(interfaces->bytes[90], 0);
  EXPECT_EQ(Text(interfaces->bytes, 94), "ABCDEFGHIJKLMNOPQR-B1234");
}

TEST_F(MemStorage, FurtherDefaultsOfTheTable) {
  auto host = Read(50110);
  EXPECT_EQ(U16(host->bytes, 2), 9001);
  EXPECT_EQ(U16(host->bytes, 606), 9001);
  EXPECT_EQ(U16(host->bytes, 574), 9010);
  EXPECT_EQ(U32(host->bytes, 12), 6u);
  EXPECT_EQ(U32(host->bytes, 584), 3u);
  EXPECT_EQ(U32(host->bytes, 588), 1u);
  auto quick = Read(60024);
  const uint8_t quickStart[5] = {5, 60, 1, 0, 2};
  EXPECT_EQ(std::memcmp(quick->bytes, quickStart, 5), 0);
  EXPECT_EQ(quick->bytes[16], 3);
  auto selection = Read(60035);
  EXPECT_EQ(U32(selection->bytes, 0), 0xE0000001u);  // fall-back mask 1 and the top three bits
  EXPECT_EQ(U32(selection->bytes, 4), 768u);
  EXPECT_EQ(Read(60120)->bytes[0], 1);
  auto level = Read(60123);
  EXPECT_EQ(level->bytes[0], 0);
  EXPECT_EQ(level->bytes[1], 1);
  EXPECT_EQ(Read(60220)->bytes[1], 10);
  double temperature = 0;
  // This item is a double, copied out of the byte buffer because the buffer need not be aligned
  // for one.
  std::memcpy(&temperature, Read(61157)->bytes, 8);
  EXPECT_EQ(temperature, 100.0);
  auto tare = Read(61203);
  EXPECT_EQ(U32(tare->bytes, 4), 0u);
  // Only the beginning of the text is fixed; whatever follows the zero value is left open.
  EXPECT_EQ(Text(tare->bytes, 8).find("0.00"), 0u) << Text(tare->bytes, 8);
  auto due = Read(51702);
  EXPECT_EQ(due->bytes[2], 1);
  EXPECT_EQ(due->bytes[3], 1);
  EXPECT_EQ(U16(due->bytes, 4), 2021);
  EXPECT_EQ(Read(51706)->bytes[0], 5);
  auto report = Read(61600);
  EXPECT_EQ(Text(report->bytes, 0), "WEIGHING");
  EXPECT_EQ(report->bytes[106], 1);
  auto adjustment = Read(61611);
  // This report has no default title, yet the byte at 106 is set just as in the weighing report.
  EXPECT_EQ(Text(adjustment->bytes, 0), "");
  EXPECT_EQ(adjustment->bytes[106], 1);
  auto service = Entries(60036, 0, 1);
  EXPECT_EQ(service[1], 1);
  EXPECT_EQ(U16(service.data(), 122), 1);
  EXPECT_EQ(service[119], 2);
  EXPECT_EQ(service[121], 2);
}

TEST_F(MemStorage, ObserversOfAnotherKindAreSkipped) {
  // Shares only the observer base class, so the cast made on delivery yields null for it.
  // SubscribeImpl accepts the base type and lets such an object in.
  struct Other : Utilities::UTL_ObserverBase_C {};
  Other other;
  RecordingObserver observer;
  Mem::Instance()->SubscribeImpl(&other);
  Mem::Instance()->Subscribe(&observer);
  auto value = Blank();
  // The odd observer was subscribed first, so this also shows that skipping it does not keep the
  // change from the next one.
  const std::string log = Captured([&] { EXPECT_EQ(Mem::Instance()->WriteNVUserData(60125, value.get(), true), 1); });
  EXPECT_NE(log.find("dynamic_cast result is null"), std::string::npos) << log;
  EXPECT_EQ(observer.Changes(), std::vector<std::string>{"item 60125"});
  Mem::Instance()->UnsubscribeImpl(&other);
  Mem::Instance()->Unsubscribe(&observer);
}

namespace {
// Uses the state fixture because the test below drives the real state machine instead of the
// fixture's power save switch.
class MemStorageStates : public StateFixture {};
}  // namespace

// The program installs no state port: the system state machine's power save refuses.
TEST_F(MemStorageStates, ThePowerSaveOfTheSystemStateMachineRefusesAccess) {
  // With the port removed, a refusal can only come from the state machine. The same write is then
  // tried in power save, where it must leave no trace, and again in the working state, where it
  // must succeed.
  SYS_BusinessPorts::SetSystemState(nullptr);
  SYS_StateMachine_C* machine = SYS_StateMachine_C::Instance();
  auto value = Blank();
  value->bytes[0] = 1;
  ASSERT_TRUE(machine->ChangeSystemState(SYS_STATE_POWERSAVE));
  EXPECT_EQ(Mem::Instance()->WriteNVUserData(60127, value.get(), false), 0);
  uint8_t byte = 1;
  EXPECT_NE(Mem::Instance()->WriteNVSystemData(11112, &byte, 1, nullptr), 0);
  // Back to working before the read, since a refused read would also show 0.
  ASSERT_TRUE(machine->ChangeSystemState(SYS_STATE_WORKING));
  EXPECT_EQ(Read(60127)->bytes[0], 0);  // nothing was stored
  EXPECT_EQ(Mem::Instance()->WriteNVUserData(60127, value.get(), false), 1);
  EXPECT_EQ(Read(60127)->bytes[0], 1);
}
