// The steps the main-settings snapshots share, where no snapshot reaches them through
// the manager: a read that stops at the first refused item, a read without access, and
// a load or overwrite from a snapshot of another class or from none. The log lines name
// the calling snapshot's source and line.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "LogMessages.h"
#include "MainSettingSnapshotFixture.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_ItemSnapshot.h"

namespace SnapshotTest {
namespace {

namespace I = HMI::ItemSnapshot;
using BalanceBusiness::BALTypes;

constexpr I::Where kHere{"./source/caller/SCR_Caller.cpp", 42};

class Kept final : public HMI::SCR_BasicSnapshot_C {
 public:
  // Sets the flag directly, as the two classes have no setting to change.
  void edit() { m_isModified = true; }
};

// Built like Kept but unrelated to it, so a dynamic_cast from this class to Kept gives null.
class Other final : public HMI::SCR_BasicSnapshot_C {
 public:
  void edit() { m_isModified = true; }
};

class SCR_ItemSnapshot : public MainSettingSnapshots {};

TEST_F(SCR_ItemSnapshot, AReadStopsAtTheFirstRefusedItemAndNamesIt) {
  Answer(61001, Bytes{7});
  doubles.settings.refusedReads.insert(61002);
  Answer(61003, Bytes{9});
  BALTypes first{};
  BALTypes second{};
  BALTypes third{};
  // The 0xEE bytes tell a record that was not read from one that was read as zero.
  std::memset(third.bytes, 0xEE, sizeof third.bytes);
  // Starts as true, so the expected false has to come from the call.
  bool read = true;
  const std::string log = BusinessTest::Captured([&] {
    read = I::Read(&doubles.settings, {{61001, &first}, {61002, &second}, {61003, &third}}, "loadSnapshot", kHere);
  });
  EXPECT_FALSE(read);
  EXPECT_EQ(first.bytes[0], 7);
  EXPECT_EQ(third.bytes[0], 0xEE) << "an item after the refused one was read";
  EXPECT_NE(log.find("SCR_Caller.cpp:42"), std::string::npos) << log;
  EXPECT_NE(log.find("GetUserSettingData failed, function: loadSnapshot, id: 61002"), std::string::npos) << log;
  // Just the message texts are searched here, so digits elsewhere in a log line cannot pass for
  // the id 61003.
  EXPECT_EQ(TestSupport::LogMessages(log).find("61003"), std::string::npos) << log;
  doubles.settings.refusedReads.clear();
}

TEST_F(SCR_ItemSnapshot, AReadWithoutAccessReadsNothing) {
  BALTypes record{};
  std::memset(record.bytes, 0xEE, sizeof record.bytes);
  bool read = true;
  const std::string log = BusinessTest::Captured([&] {
    // The null access is reported with the function name the caller passes, and the record keeps
    // its 0xEE bytes.
    read = I::Read(nullptr, {{61001, &record}}, "restoreAfterDrop", kHere);
  });
  EXPECT_FALSE(read);
  EXPECT_EQ(record.bytes[0], 0xEE);
  EXPECT_NE(log.find("m_settingAccess is null, function: restoreAfterDrop"), std::string::npos) << log;
}

TEST_F(SCR_ItemSnapshot, OnlyASnapshotOfTheSameClassIsTakenOver) {
  struct Row {
    const char* what;
    bool overwrite;
    HMI::SCR_BasicSnapshot_C* from;
    int result;  // of a load
    bool taken;
    const char* logged;
  };
  Kept same;
  // Both sources are modified, so a flag taken over from the wrong class would show on the target.
  same.edit();
  Other other;
  other.edit();
  const Row rows[] = {
      {"load from the same class", false, &same, 2, true, nullptr},
      {"load from another class", false, &other, -1, false, "dynamic_cast result is null, function: loadSnapshot"},
      {"overwrite from the same class", true, &same, 0, true, nullptr},
      {"overwrite from another class", true, &other, 0, false,
       "dynamic_cast result is null, function: overwriteSnapshot"},
      {"overwrite from none", true, nullptr, 0, false, "orig is null, function: overwriteSnapshot"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Kept self;
    bool taken = false;
    // Stands in for the copying a snapshot does. It receives the source already cast to Kept, so
    // it must not run when the cast fails or the source is null.
    auto take = [&taken](const Kept&) { taken = true; };
    int result = 0;
    const std::string log = BusinessTest::Captured([&] {
      if (row.overwrite) {
        I::Overwrite(self, row.from, kHere, take);
      } else {
        result = I::LoadFrom<Kept>(row.from, kHere, take);
      }
    });
    EXPECT_EQ(taken, row.taken);
    // Overwrites leave result at 0, so that column is a filler in their rows. A load gives 2 when
    // taken and -1 when refused.
    if (!row.overwrite) EXPECT_EQ(result, row.result);
    // The changed flag follows only a snapshot that was taken over.
    if (row.overwrite) EXPECT_EQ(self.isModified(), row.taken);
    if (row.logged != nullptr) {
      EXPECT_NE(log.find(row.logged), std::string::npos) << log;
    } else {
      // A takeover that succeeds must leave no failure line.
      EXPECT_EQ(log.find("FAIL"), std::string::npos) << log;
    }
  }
}

}  // namespace
}  // namespace SnapshotTest
