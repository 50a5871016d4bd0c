#pragma once
// The settings-file fixture with the history manager started: the history database of
// the sandbox with its records, backup folders on the sandbox stick, the CRC of a file
// computed without the code under test, and the history copies named as a backup
// names them.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "ImportExportFixture.h"
#include "balance/importexport/EXP_BackupRestore.h"
#include "balance/utils/UTL_HistoryMngr.h"
#include "device/storage/DEV_DatabaseManage.h"

namespace BusinessTest {

class BackupRestoreFixture : public ImportExportFixture {
 protected:
  using BR = BalanceBusiness::EXP_BackupRestore_C;

  void SetUp() override {
    ImportExportFixture::SetUp();
    if (HasFatalFailure()) return;
    History()->SetRecordWriter({});
    History()->Init();
    std::filesystem::create_directories(Backups());
    (void)m_events.Take();
  }
  void TearDown() override {
    BR::SetCopyForTest({});
    History()->Release();
    ImportExportFixture::TearDown();
  }

  static BalanceBusiness::UTL_HistoryMngr_C* History() { return BalanceBusiness::UTL_HistoryMngr_C::Instance(); }
  static bool HistoryOpen() {
    return PlatformCore::DEV_DatabaseManage_C::Instance()->IsDatabaseOpen(PlatformCore::DB_HISTORY);
  }

  std::string Live() const { return m_root->path(BR::kHistoryDatabase); }
  std::string Backups() const { return m_root->folder() + "/stick/QUORBEL PRALDE/Backup"; }
  std::string Backup(const std::string& name) const { return Backups() + "/" + name; }

  // An error-log record carrying n, stored; the store's result.
  static int StoreError(uint32_t n) {
    BalanceBusiness::CFG_ErrorLog_ST record{};
    record.category = 4;
    record.errorNumber = 7;
    record.detail1 = n;
    return History()->StoreErrorLog(record);
  }
  // The numbers of the error-log records the history holds now.
  static std::set<uint32_t> StoredErrors() {
    std::vector<BalanceBusiness::CFG_HistoryUnions_U> list;
    EXPECT_EQ(History()->LoadAllHistoryList(list, BalanceBusiness::CFG_HISTORY_ERROR), 1);
    std::set<uint32_t> numbers;
    for (const auto& record : list) numbers.insert(record.error.detail1);
    return numbers;
  }
  static uint16_t ErrorCount() {
    BalanceBusiness::CFG_HistoryNumberData_ST info{};
    (void)History()->GetHistoryInfo(BalanceBusiness::CFG_HISTORY_ERROR, info);
    return info.count;
  }

  // The checksum of a backup: the CRC-32 of the whole 512-byte blocks, not complemented.
  static uint32_t Crc(const std::string& bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    const size_t whole = bytes.size() - bytes.size() % 512;
    for (size_t i = 0; i < whole; ++i) {
      crc ^= static_cast<unsigned char>(bytes[i]);
      for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc;
  }
  static std::string CopyName(const std::string& bytes) {
    char name[32];
    std::snprintf(name, sizeof name, "history_%08X.db", static_cast<unsigned>(Crc(bytes)));
    return name;
  }
  static std::string Read(const std::string& path) { return TestSupport::readWholeFile(path); }
  // The files of a folder by name.
  static std::vector<std::string> Files(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

}  // namespace BusinessTest
