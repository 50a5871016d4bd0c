#pragma once
// The test-weight catalogue (user data 60031) on the sandbox's store for the tests of
// the weighing-options snapshot and of the catalogue's screens: records made up as the
// screens leave them, the store's entries written and read whole, a clock held still,
// the other weighing options answered from the access doubles.

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>

#include "MainSettingSnapshotFixture.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_WeighingOptionsSettingSnapshot.h"
#include "time/SYS_RealTimeClock_I.h"

namespace SnapshotTest {

using HMI::SCR_WeighingOptionsSettingSnapshot_C;
using Snapshot = SCR_WeighingOptionsSettingSnapshot_C;
using TestWeight = BalanceBusiness::CFG_Test_Weight_ST;
using Profile = BalanceBusiness::CFG_Tolerance_Profile_ST;
using BalanceBusiness::BALArrayTypes;
using BalanceBusiness::UTL_DataOwner_C;

inline constexpr uint16_t kWeights = 60031;
inline constexpr uint16_t kProfiles = 60032;
inline constexpr uint32_t kGram = 0;
inline constexpr uint32_t kKilogram = 1;
inline constexpr uint32_t kCarat = 2;  // no decimal step to the gram
inline constexpr uint32_t kMilligram = 3;
inline constexpr time_t k29February2028 = 1835438400;  // 12:00 UTC
inline constexpr time_t k15June2027 = 1813060800;

class FixedClock final : public PlatformCore::SYS_ClockSource_I {
 public:
  timespec Now() override { return {seconds.load(), 0}; }
  std::atomic<time_t> seconds{k15June2027};
};

inline TestWeight Single(const std::string& name, const std::string& nominal, uint32_t unit = kGram,
                         const std::string& actual = "", uint32_t actualUnit = kGram) {
  TestWeight entry{};
  entry.isUsed = 1;
  entry.isSingle = 1;
  std::memcpy(entry.weightName, name.data(), name.size());
  std::memcpy(entry.nominal, nominal.data(), nominal.size());
  entry.nominalUnit = unit;
  entry.weightClass = 4;
  std::memcpy(entry.actual, actual.data(), actual.size());
  entry.actualUnit = actualUnit;
  return entry;
}

inline TestWeight Combined(const std::string& name, const std::string& nominal, uint16_t mask) {
  TestWeight entry{};
  entry.isUsed = 1;
  entry.isSingle = 0;
  std::memcpy(entry.combinedName, name.data(), name.size());
  std::memcpy(entry.combinedNominal, nominal.data(), nominal.size());
  entry.combinedWeightClass = 4;
  entry.memberMask = mask;
  return entry;
}

inline TestWeight Unused() {
  TestWeight entry{};
  entry.isSingle = 1;
  entry.weightClass = 4;
  return entry;
}

inline std::string NameOf(const TestWeight& entry) {
  const char* field = entry.isSingle != 0 ? entry.weightName : entry.combinedName;
  return std::string(field, strnlen(field, sizeof entry.weightName));
}

class TestWeightCatalogue : public MainSettingSnapshots {
 protected:
  void SetUp() override {
    MainSettingSnapshots::SetUp();
    if (HasFatalFailure()) return;
    PlatformCore::SYS_RealTimeClock_I::SetClockSource(&clock);
    doubles.settings.recordedArrayWrites = {kWeights, kProfiles};
    // The reminders and the levelling restriction answered here, their writes recorded.
    for (const uint16_t id : {60120, 60122, 60124}) Answer(id, {1});
    Answer(60123, {1, 0});
    // The sandbox's store starts with sample weights; each case stores its own.
    for (int i = 0; i < Snapshot::kTestWeights; ++i) StoreWeight(i, Unused());
  }
  void TearDown() override {
    PlatformCore::SYS_RealTimeClock_I::SetClockSource(nullptr);
    MainSettingSnapshots::TearDown();
  }

  static Snapshot* OpenOptions(unsigned char top = 1) {
    return Open<Snapshot>(HMI::SettingsType_E_WeighingOptions, top);
  }

  // The store's entry i, as the data owner holds it.
  static TestWeight StoredWeight(int i) {
    auto entry = std::make_unique<BALArrayTypes>();
    uint32_t length = 0;
    EXPECT_EQ(UTL_DataOwner_C::Instance()->GetUserDataByOffset(kWeights, entry.get(), length, i, 1), 1);
    TestWeight weight{};
    std::memcpy(&weight, entry->bytes, sizeof weight);
    return weight;
  }
  static void StoreWeight(int i, const TestWeight& weight) {
    auto entry = std::make_unique<BALArrayTypes>();
    std::memset(entry->bytes, 0, sizeof entry->bytes);
    std::memcpy(entry->bytes, &weight, sizeof weight);
    ASSERT_EQ(UTL_DataOwner_C::Instance()->UpdateArrayUserData(kWeights, i, entry.get()), 1) << i;
  }
  // "<slot>:<name>" of every entry in use in the store.
  static Strings StoredNames() {
    Strings names;
    for (int i = 0; i < Snapshot::kTestWeights; ++i) {
      const TestWeight weight = StoredWeight(i);
      if (weight.isUsed != 0) names.push_back(std::to_string(i) + ":" + NameOf(weight));
    }
    return names;
  }
  // The whole catalogue as stored.
  static Bytes StoredCatalogue() {
    Bytes bytes;
    for (int i = 0; i < Snapshot::kTestWeights; ++i) {
      const TestWeight weight = StoredWeight(i);
      const auto* first = reinterpret_cast<const uint8_t*>(&weight);
      bytes.insert(bytes.end(), first, first + sizeof weight);
    }
    return bytes;
  }
  Strings ArrayWrites() { return calls.Starting("UpdateArraySettingData"); }

  FixedClock clock;
};

}  // namespace SnapshotTest
