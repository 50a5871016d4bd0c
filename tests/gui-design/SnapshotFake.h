#pragma once
// A settings area of one number for the tests of the snapshot manager and the setting
// screens: its snapshot reads the first byte of item kFakeItem through the setting
// access on a load from the business layer and writes it on apply. Every operation is
// recorded as "snap<n> <operation>", n counting the snapshots the manager made since
// the area was put in place. With splitJob set, the commit is handed out as a job over
// a copy of the number that runs splitJob(number) on the manager's worker.

#include <cstdint>
#include <functional>
#include <string>

#include "balance/system/core/SYS_CallRecorder.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "balanceinterface/UI_SettingAccess.h"
#include "screens/settingscreens/snapshot/SCR_BasicSnapshot.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"

namespace GuiTest {

inline constexpr uint16_t kFakeItem = 61990;

class FakeSnapshot : public HMI::SCR_BasicSnapshot_C {
 public:
  FakeSnapshot() : m_id(++Made()) { Note("new"); }
  ~FakeSnapshot() override { Note("delete"); }

  static int& Made() {
    static int made = 0;
    return made;
  }
  static std::function<int(int)>& SplitJob() {
    static std::function<int(int)> job;
    return job;
  }

  int value() const { return m_value; }
  int id() const { return m_id; }
  // The setter of the area: a change sets the modified flag.
  void setValue(int value) {
    if (value == m_value) return;
    m_value = value;
    m_isModified = true;
  }
  void setTimeSyncModified() { m_isTimeSyncModified = true; }

  void loadSnapshot() override {
    Note("load");
    BalanceBusiness::BALTypes item{};
    m_value =
        m_settingAccess != nullptr && m_settingAccess->GetUserSettingData(kFakeItem, item) != 0 ? item.bytes[0] : 0;
  }
  int loadSnapshot(HMI::SCR_BasicSnapshot_C* source) override {
    if (source == nullptr) {
      loadSnapshot();
      return 1;
    }
    auto* from = static_cast<FakeSnapshot*>(source);
    Note("load from " + std::to_string(from->m_id));
    m_value = from->m_value;
    m_isModified = false;
    m_isTimeSyncModified = false;
    return 1;
  }
  int applySnapshot() override {
    Note("apply " + std::to_string(m_value));
    return Write(m_settingAccess, m_value);
  }
  void overwriteSnapshot(HMI::SCR_BasicSnapshot_C* changed) override {
    if (changed != nullptr) {
      Note("overwrite from " + std::to_string(static_cast<FakeSnapshot*>(changed)->m_id));
      m_value = static_cast<FakeSnapshot*>(changed)->m_value;
    }
    SCR_BasicSnapshot_C::overwriteSnapshot(changed);
  }
  void restoreAfterDrop() override { Note("restore"); }
  void dropSnapshot() override {
    Note("drop");
    SCR_BasicSnapshot_C::dropSnapshot();
  }
  ApplyJob takeApplyJob() override {
    if (!SplitJob()) return {};
    Note("job " + std::to_string(m_value));
    return [job = SplitJob(), value = m_value] { return job(value); };
  }

  static int Write(BalanceInterface::UI_SettingAccess_I* access, int value) {
    if (access == nullptr) return 0;
    BalanceBusiness::BALTypes item{};
    item.bytes[0] = static_cast<uint8_t>(value);
    return access->SetUserSettingData(kFakeItem, &item);
  }

 private:
  void Note(const std::string& what) const {
    BalanceBusiness::SYS_CallRecorder::Record("snap" + std::to_string(m_id) + " " + what);
  }

  int m_id;
  int m_value{0};
};

// Puts the fake in the row of an area while it lives; the manager starts and ends
// empty.
class FakeArea {
 public:
  explicit FakeArea(HMI::SettingsType_E type = HMI::SettingsType_E_Application) : m_type(type) {
    Manager()->dropParameterSnapshotArray();
    FakeSnapshot::Made() = 0;
    FakeSnapshot::SplitJob() = {};
    m_previous = HMI::SCR_SnapshotManager_C::setSnapshotCreator(
        type, [] { return static_cast<HMI::SCR_BasicSnapshot_C*>(new FakeSnapshot); });
  }
  ~FakeArea() {
    Manager()->dropParameterSnapshotArray();
    HMI::SCR_SnapshotManager_C::setSnapshotCreator(m_type, m_previous);
    FakeSnapshot::SplitJob() = {};
  }
  FakeArea(const FakeArea&) = delete;
  FakeArea& operator=(const FakeArea&) = delete;

  static HMI::SCR_SnapshotManager_C* Manager() { return HMI::SCR_SnapshotManager_C::Instance(); }
  static FakeSnapshot* At(unsigned char level) { return static_cast<FakeSnapshot*>(Manager()->snapshotAt(level)); }
  // Level 1 of the area opened and, when modified, changed: what an edit in progress
  // leaves behind.
  void OpenLevelOne(bool modified) {
    Manager()->setParameterSnapshotType(m_type);
    Manager()->increaseSnapshotLevel();
    if (modified) At(1)->setValue(At(1)->value() + 1);
  }

 private:
  HMI::SettingsType_E m_type;
  HMI::SnapshotCreator_F m_previous{nullptr};
};

}  // namespace GuiTest
