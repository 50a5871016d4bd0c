#pragma once
// A fresh sandbox root per test with the exception queue running; the storage is
// started by the test (so it can prepare files first) and torn down afterwards.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "SandboxRoot.h"

namespace DatabaseTest {

inline constexpr const char* kFolder = "/mnt/data/app-data";
inline constexpr const char* kBalance = "/mnt/data/app-data/balance.db";
inline constexpr const char* kTdnr = "/mnt/data/app-data/tdnr.db";
inline constexpr const char* kHistory = "/mnt/data/app-data/history.db";
inline constexpr const char* kJam = "/mnt/data/app-data/jam.db";

class DatabaseFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // DEV_NVMemoryStorage_I::Init and its result.
  bool startStorage();
  void stopStorage();

  std::string path(const char* devicePath) const { return m_root->path(devicePath); }
  bool fileExists(const char* devicePath) const;
  // Every exception report posted so far, oldest first.
  std::vector<std::pair<unsigned, unsigned>> takeExceptions();

  std::unique_ptr<TestSupport::SandboxRoot> m_root;
  bool m_started{false};
};

// A connection of the test's own; closed by the destructor.
class Connection {
 public:
  explicit Connection(const std::string& file, int flags = SQLITE_OPEN_READWRITE);
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  sqlite3* get() const { return m_db; }
  int exec(const std::string& sql) const;
  // The rows of PRAGMA integrity_check, joined ("ok" for a sound file).
  std::string integrity() const;
  // The names of the tables, sorted.
  std::vector<std::string> tables() const;
  int64_t scalar(const std::string& sql) const;

 private:
  sqlite3* m_db{nullptr};
};

// Fills a database file with rows in a table "filler" (so it has several pages) and
// closes it.
void createFilledDatabase(const std::string& file, int rows);
// Overwrites length bytes at offset of a file with a pattern.
void damageFile(const std::string& file, long offset, size_t length);
void writeGarbage(const std::string& file);

}  // namespace DatabaseTest
