#pragma once
// The main-settings snapshots as the setting screens drive them: through the snapshot
// manager, on a sandbox's store (the default answer of item 60027 from the access
// doubles is taken away), with items that can be answered from the doubles instead and
// their writes recorded ("SetUserSettingData <id> <first byte>").

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "BusinessFixture.h"
#include "ContextualSnapshotFixture.h"
#include "GuiAccessDoubles.h"
#include "GuiTestSupport.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balance/utils/UTL_DataOwner.h"
#include "models/GUI_ModelManager.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"

namespace SnapshotTest {

class MainSettingSnapshots : public BusinessTest::BusinessFixture {
 public:
  void SetUp() override {
    BusinessFixture::SetUp();
    if (HasFatalFailure()) return;
    doubles.Reset();
    doubles.settings.items.erase(60027);
    HMI::GUI_ModelManager_C::Instance()->Initialize();
    Manager()->dropParameterSnapshotArray();
  }
  void TearDown() override {
    Manager()->dropParameterSnapshotArray();
    Manager()->setCommitObserver({});
    BusinessFixture::TearDown();
  }

  static HMI::SCR_SnapshotManager_C* Manager() { return HMI::SCR_SnapshotManager_C::Instance(); }
  // The area opened afresh and its levels entered up to top, one step at a time as the
  // setting screens do; the snapshot of the top level.
  template <typename Snapshot>
  static Snapshot* Open(HMI::SettingsType_E area, unsigned char top = 1) {
    Manager()->dropParameterSnapshotArray();
    Manager()->setParameterSnapshotType(area);
    while (Manager()->getCurrentSnapshotLevel() < top) Manager()->increaseSnapshotLevel();
    return dynamic_cast<Snapshot*>(Manager()->getCurrentParameterSnapshot());
  }
  template <typename Snapshot>
  static Snapshot* At(unsigned char level) {
    return dynamic_cast<Snapshot*>(Manager()->snapshotAt(level));
  }
  // Confirm on the current level and each one below it down to level 1, which
  // commits; the result of the last save (a commit on a worker is waited for).
  int SaveDown() {
    for (;;) {
      const unsigned char level = Manager()->getCurrentSnapshotLevel();
      if (level <= 1) return Commit();
      (void)Manager()->saveCurrentParameterData();
      Manager()->decreaseSnapshotLevel();
    }
  }
  // The level-1 save, and for a commit handed to a worker its result once it is back
  // on this thread.
  int Commit() {
    int finished = -1;
    Manager()->setCommitObserver([&finished](int result) { finished = result; });
    const int result = Manager()->saveCurrentParameterData();
    if (result != HMI::SaveResult_E_Pending) {
      Manager()->setCommitObserver({});
      return result;
    }
    QDeadlineTimer deadline(60000);
    while (finished < 0 && !deadline.hasExpired()) GuiTest::AwaitEvents(50);
    EXPECT_GE(finished, 0) << "the commit never came back";
    return finished;
  }

  // An item answered from the doubles, its writes recorded.
  void Answer(uint16_t id, Bytes bytes) {
    doubles.settings.items[id] = std::move(bytes);
    doubles.settings.recordedWrites.insert(id);
  }
  Bytes& Item(uint16_t id) { return doubles.settings.items[id]; }
  Strings Writes() { return calls.Starting("SetUserSettingData"); }

  // The sandbox store: an item written whole, and read back as the storage keeps it
  // once the write-behind has run.
  static void Store(uint16_t id, const Bytes& bytes) {
    auto value = std::make_unique<BalanceBusiness::BALTypes>();
    std::memset(value->bytes, 0, sizeof value->bytes);
    std::memcpy(value->bytes, bytes.data(), bytes.size());
    ASSERT_EQ(BalanceBusiness::UTL_DataOwner_C::Instance()->SetUserData(id, value.get()), 1);
  }
  static Bytes Stored(uint16_t id, size_t size) {
    EXPECT_TRUE(BalanceBusiness::SYS_BalanceExecute_C::Instance()->Flush());
    auto value = std::make_unique<BalanceBusiness::BALTypes>();
    std::memset(value->bytes, 0, sizeof value->bytes);
    EXPECT_EQ(BalanceBusiness::SYS_MemStorageMngr_C::Instance()->ReadItem(id, value.get()),
              BalanceBusiness::SYS_MemStorageMngr_C::Result::kDone);
    return Bytes(value->bytes, value->bytes + size);
  }

  GuiTest::AccessDoubles& doubles = GuiTest::Doubles();
  GuiTest::Calls calls;
};

}  // namespace SnapshotTest
