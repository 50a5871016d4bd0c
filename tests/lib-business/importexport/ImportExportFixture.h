#pragma once
// The business fixture with what the settings file needs on top: a balance of the
// series with its identity, a fixed clock and logged-in user, a storage the test scripts
// (there, or gone after so many checks), the balance events as they come, the
// user-management items to set and compare, and files to edit and checksum again.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "BalanceEventRecorder.h"
#include "BusinessFixture.h"
#include "SecretScan.h"
#include "balance/importexport/EXP_ImportExport.h"
#include "balance/importexport/EXP_ImportExportCommonHandlers.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "balance/system/core/SYS_CurrentUser.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/system/time/SYS_ClockSource.h"
#include "balance/utils/UTL_DataOwner.h"
#include "balanceinterface/IMP_BalanceEventNotifier.h"
#include "balanceinterface/IMP_SettingAccess.h"
#include "balanceinterface/UI_InterfaceProvider.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "xml/UTL_XmlDoc.h"

namespace BusinessTest {

// The storage checks of the settings file: present for the next presentChecks checks
// (-1: always), then gone. The balance clock is the fixture's.
class ScriptedStorage final : public BalanceInterface::IMP_SettingAccess_C {
 public:
  bool isExistUSBStorage() override { return Check(); }
  bool isAvailableFileServer() override { return Check(); }
  bool GetSystemDateTime(BalanceInterface::SystemDateTime_ST& dateTime) override {
    (void)IMP_SettingAccess_C::GetSystemDateTime(dateTime);
    return BalanceBusiness::SYS_ClockSource_C::GetActualClock(dateTime.clock);
  }
  std::atomic<int> presentChecks{-1};
  std::atomic<int> checks{0};

 private:
  bool Check() {
    ++checks;
    int left = presentChecks.load();
    while (left > 0 && !presentChecks.compare_exchange_weak(left, left - 1)) {
    }
    return left != 0;
  }
};

class ImportExportFixture : public BusinessFixture {
 protected:
  using IE = BalanceBusiness::EXP_ImportExport_C;
  using Handlers = BalanceBusiness::EXP_ImportExportCommonHandlers_C;
  static constexpr BalanceBusiness::CFG_ImportExportStorageType_E kUsb = BalanceBusiness::CFG_STORAGE_USB;
  static constexpr uint16_t kGeneral = 60027;
  static constexpr uint16_t kLogout = 60220;
  static constexpr uint16_t kGroups = 60221;
  static constexpr uint16_t kUsers = 60222;

  void SetUp() override {
    BusinessFixture::SetUp();
    SetIdentity("Zelvo ZB 220i", "0123456789");
    BalanceBusiness::SYS_ClockSource_C::SetSource([] {
      Utilities::SYS_Clock_ST clock{};
      clock.date.year = 2024;
      clock.date.month = 3;
      clock.date.day = 7;
      clock.time.hour = 9;
      clock.time.minute = 5;
      clock.time.second = 41;
      return clock;
    });
    BalanceBusiness::SYS_CurrentUser_C::SetCurrentUserName("Supervisor");
    BalanceInterface::UI_InterfaceProvider_C::SetSettingAccessForTest(&m_storage);
    BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->SubscribeBalanceEventList(&m_events);
    Handlers::SetDecimalPlaces(0);
    std::filesystem::create_directories(Folder());
  }
  void TearDown() override {
    IE::SetDrainForTest({});
    BalanceInterface::IMP_BalanceEventNotifier_C::Instance()->UnSubscribeBalanceEventList(&m_events);
    BalanceInterface::UI_InterfaceProvider_C::SetSettingAccessForTest(nullptr);
    BalanceBusiness::SYS_ClockSource_C::SetSource({});
    BalanceBusiness::SYS_CurrentUser_C::SetCurrentUserName("");
    Handlers::SetDecimalPlaces(0);
    BusinessFixture::TearDown();
  }

  static void SetIdentity(const std::string& type, const std::string& serial) {
    char typeField[19] = {};
    char serialField[13] = {};
    std::strncpy(typeField, type.c_str(), 18);
    std::strncpy(serialField, serial.c_str(), 12);
    ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::WriteNVSystemData(301, typeField, 0, "s18"), 0);
    ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::WriteNVSystemData(304, serialField, 0, "s12"), 0);
  }

  std::string Folder() const { return m_root->folder() + "/stick/QUORBEL PRALDE/Export"; }
  std::string File(const std::string& name) const { return Folder() + "/" + name; }

  // Exports into name with the groups given; fails the test when the export does.
  std::string Export(const std::string& name, bool balance, bool users, bool applications, bool quality) {
    const std::string path = File(name);
    EXPECT_FALSE(IE::exportSettings(kUsb, balance, users, applications, quality, path));
    return path;
  }

  // An item's bytes as the store holds them now.
  static std::vector<uint8_t> Item(uint16_t id) {
    auto value = std::make_unique<BalanceBusiness::BALTypes>();
    uint32_t length = 0;
    (void)BalanceBusiness::UTL_DataOwner_C::Instance()->GetUserData(id, *value, length);
    return std::vector<uint8_t>(value->bytes, value->bytes + length);
  }
  // The item as a record of its size (its default when nothing is stored).
  template <typename T>
  static T Record(uint16_t id) {
    T record{};
    const std::vector<uint8_t> bytes = Item(id);
    EXPECT_EQ(bytes.size(), sizeof record) << id;
    std::memcpy(&record, bytes.data(), std::min(bytes.size(), sizeof record));
    return record;
  }
  template <typename T>
  static void Store(uint16_t id, const T& record) {
    ASSERT_TRUE(BalanceBusiness::UTL_DataOwner_C::Instance()->SetUserDataAs(id, record));
  }
  static void Flush() { ASSERT_TRUE(BalanceBusiness::SYS_BalanceExecute_C::Instance()->Flush(10000)); }

  // The user-management and balance-settings items and every file of the store's
  // folder, after the write-behind.
  std::map<std::string, std::string> Snapshot() {
    Flush();
    std::map<std::string, std::string> snapshot;
    for (uint16_t id : {kGeneral, kLogout, kGroups, kUsers, uint16_t{60240}, uint16_t{60241}, uint16_t{60024},
                        uint16_t{60023}, uint16_t{60230}, uint16_t{60025}, uint16_t{50110}}) {
      const std::vector<uint8_t> bytes = Item(id);
      snapshot["item " + std::to_string(id)] = std::string(bytes.begin(), bytes.end());
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_root->path("/mnt/data/app-data"))) {
      if (!entry.is_regular_file() || entry.path().string().find("/logs/") != std::string::npos) continue;
      snapshot[entry.path().string()] = TestSupport::readWholeFile(entry.path().string());
    }
    return snapshot;
  }

  // Applies edit to the file's text and saves it again with a valid checksum.
  static void Rewrite(const std::string& path, const std::function<void(std::string&)>& edit, bool checksum = true) {
    std::string text = TestSupport::readWholeFile(path);
    edit(text);
    WriteText(path, text);
    if (!checksum) return;
    Utilities::UTL_XmlDoc_C doc;
    ASSERT_TRUE(doc.loadFile(path, false));
    ASSERT_TRUE(doc.saveFile(path, true));
  }
  static void WriteText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
  }
  static void Replace(std::string& text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
  }

  ScriptedStorage m_storage;
  EventRecorder m_events;
};

}  // namespace BusinessTest
