#pragma once
// The contextual setting snapshots as the setting screens drive them: through the
// snapshot manager, for the application the application-switch model reports, on a
// sandbox's store. Records can be answered from the access doubles instead and their
// writes recorded ("SetUserSettingData <id> <first byte>").

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "BusinessFixture.h"
#include "GuiAccessDoubles.h"
#include "GuiTestSupport.h"
#include "balance/system/core/SYS_UserDataTypes.h"
#include "models/GUI_ModelManager.h"
#include "models/GUI_Models.h"
#include "screens/settingscreens/snapshot/SCR_SnapshotManager.h"
#include "screens/settingscreens/snapshot/contextualsetting/SCR_ContextualSettingSnapshot.h"

namespace SnapshotTest {

using Bytes = std::vector<uint8_t>;
using Strings = std::vector<std::string>;

// Where an application keeps its records (0: none of that kind).
struct Storage {
  uint32_t application;
  uint16_t main;
  uint16_t length;
  uint16_t report;
  uint16_t presetTare;
  uint16_t identification;
};
inline constexpr Storage kStorage[] = {
    {1, 61104, 264, 61603, 61202, 61302},  {3, 61108, 152, 61607, 0, 61304},      {4, 61107, 164, 61606, 61204, 61305},
    {7, 61109, 288, 61608, 0, 61303},      {9, 61112, 172, 61610, 61207, 61308},  {11, 61100, 232, 61601, 61201, 61301},
    {19, 61103, 152, 61602, 61206, 61307}, {26, 61111, 164, 61609, 61205, 61306}, {29, 61113, 316, 61617, 61200, 0},
    {30, 61115, 252, 61615, 61200, 0},     {31, 61114, 248, 61618, 61200, 0},     {40, 61117, 176, 61612, 61200, 0},
    {41, 61116, 212, 61611, 61200, 0},     {0, 61102, 232, 61600, 61200, 61300},
};
inline const Storage& StorageOf(uint32_t application) {
  for (const Storage& row : kStorage) {
    if (row.application == application) return row;
  }
  return kStorage[std::size(kStorage) - 1];
}

// A byte pattern of no zero bytes, different for every item.
inline Bytes Pattern(uint16_t id, size_t length) {
  Bytes bytes(length);
  for (size_t i = 0; i < length; ++i) bytes[i] = static_cast<uint8_t>((i * 7 + id) % 251 + 1);
  return bytes;
}

template <typename T>
Bytes BytesOf(T value) {
  Bytes bytes(sizeof value);
  std::memcpy(bytes.data(), &value, sizeof value);
  return bytes;
}

class ContextualSnapshots : public BusinessTest::BusinessFixture {
 public:
  void SetUp() override {
    BusinessFixture::SetUp();
    doubles.Reset();
    HMI::GUI_ModelManager_C::Instance()->Initialize();
    Manager()->dropParameterSnapshotArray();
  }
  void TearDown() override {
    Manager()->dropParameterSnapshotArray();
    BusinessFixture::TearDown();
  }

  static HMI::SCR_SnapshotManager_C* Manager() { return HMI::SCR_SnapshotManager_C::Instance(); }
  static void Running(uint32_t application) {
    HMI::GUI_ModelManager_C::Instance()->GetAppSwitchModel()->On_ApplicationSwitched(
        static_cast<BalanceBusiness::APP_ApplicationType_E>(application));
    GuiTest::Flush();
  }
  // The area opened for the application and its levels entered up to top, one step at
  // a time as the setting screens do; the snapshot of the top level.
  template <typename Snapshot = HMI::SCR_ContextualSettingSnapshot_C>
  static Snapshot* Open(HMI::SettingsType_E area, uint32_t application, unsigned char top = 1) {
    Running(application);
    Manager()->dropParameterSnapshotArray();
    Manager()->setParameterSnapshotType(area);
    while (Manager()->getCurrentSnapshotLevel() < top) Manager()->increaseSnapshotLevel();
    return dynamic_cast<Snapshot*>(Manager()->getCurrentParameterSnapshot());
  }
  template <typename Snapshot = HMI::SCR_ContextualSettingSnapshot_C>
  static Snapshot* At(unsigned char level) {
    return dynamic_cast<Snapshot*>(Manager()->snapshotAt(level));
  }
  // Confirm on the current level and on each one below it, down to level 1, which
  // commits; the result of the last save.
  static int SaveDown() {
    for (;;) {
      const unsigned char level = Manager()->getCurrentSnapshotLevel();
      const int result = Manager()->saveCurrentParameterData();
      if (level <= 1) return result;
      Manager()->decreaseSnapshotLevel();
    }
  }

  // The application's records and the profile assignment answered from the doubles
  // (each its pattern, with the given changes) and their writes recorded; the profile
  // list entries store the profile numbers 0, 1 and 2.
  void Record(uint32_t application) {
    const Storage& storage = StorageOf(application);
    for (uint16_t id : {storage.main, storage.report, storage.presetTare, storage.identification, uint16_t{60035}}) {
      if (id == 0) continue;
      doubles.settings.items[id] = Pattern(id, BalanceBusiness::BALTypes::kSize);
      doubles.settings.recordedWrites.insert(id);
    }
    doubles.settings.arrays[60032] = {{0}, {1}, {2}};
  }
  Bytes& Item(uint16_t id) { return doubles.settings.items[id]; }
  Strings Writes() { return calls.Starting("SetUserSettingData"); }

  GuiTest::AccessDoubles& doubles = GuiTest::Doubles();
  GuiTest::Calls calls;
};

}  // namespace SnapshotTest
