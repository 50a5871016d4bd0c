/*
 * Gives each storage test its own sandbox root and exception queue, and lets the test decide when
 * storage starts, so that files can be prepared or damaged beforehand. Connection opens the same
 * files through SQLite directly, which lets a test check them independently of the manager. The
 * free functions build a database file or spoil one.
 */
#include "DatabaseFixture.h"

#include <filesystem>
#include <fstream>

#include "device/storage/DEV_BlockDeviceManage.h"
#include "device/storage/DEV_DatabaseManage.h"
#include "device/storage/DEV_NVFileOperation.h"
#include "device/storage/DEV_NVMemoryManage.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "system/exception/SYS_Exception.h"

namespace DatabaseTest {

void DatabaseFixture::SetUp() {
  m_root = std::make_unique<TestSupport::SandboxRoot>();
  ASSERT_TRUE(PlatformCore::SYS_Exception_C::Instance()->Init());
}

// Storage stops before the managers are released, and the root goes last, after everything that
// works on paths below it.
void DatabaseFixture::TearDown() {
  stopStorage();
  PlatformCore::DEV_DatabaseManage_C::Release();
  PlatformCore::DEV_NVMemoryManage_C::Release();
  PlatformCore::DEV_BlockDeviceManage_C::Release();
  PlatformCore::DEV_NVFileOperation_C::Release();
  PlatformCore::SYS_Exception_C::Uninit();
  m_root.reset();
}

bool DatabaseFixture::startStorage() {
  // Set before Init, so that a start that returns false is still followed by Uninit; some
  // databases may be open even then.
  m_started = true;
  return PlatformCore::DEV_NVMemoryStorage_I::Init();
}

// Clearing the flag makes a second call do nothing, as when a test stops storage itself and
// TearDown follows.
void DatabaseFixture::stopStorage() {
  if (m_started) PlatformCore::DEV_NVMemoryStorage_I::Uninit();
  m_started = false;
}

bool DatabaseFixture::fileExists(const char* devicePath) const {
  std::error_code ec;
  // The error_code overload returns false for a missing path instead of throwing; a folder also
  // gives false.
  return std::filesystem::is_regular_file(path(devicePath), ec);
}

std::vector<std::pair<unsigned, unsigned>> DatabaseFixture::takeExceptions() {
  std::vector<std::pair<unsigned, unsigned>> reports;
  auto* queue = PlatformCore::SYS_Exception_C::Instance();
  // The count says how many wait, so GetException never blocks here.
  for (uint16_t n = queue->GetExceptionCount(); n > 0; --n) {
    PlatformCore::OS_Message_ST message{};
    if (queue->GetException(&message) != PlatformCore::SYS_Exception_C::kDone) break;
    reports.emplace_back(message.id, message.parameter);
  }
  return reports;
}

Connection::Connection(const std::string& file, int flags) {
  // Without SQLITE_OPEN_CREATE in flags a missing file is a test failure, not a new empty
  // database.
  if (sqlite3_open_v2(file.c_str(), &m_db, flags, nullptr) != SQLITE_OK) ADD_FAILURE() << "cannot open " << file;
}

Connection::~Connection() { sqlite3_close_v2(m_db); }

int Connection::exec(const std::string& sql) const {
  return sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, nullptr);
}

// Prepare and step errors go into the text, so a file too broken to be checked can never compare
// equal to "ok".
std::string Connection::integrity() const {
  std::string joined;
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(m_db, "PRAGMA integrity_check", -1, &statement, nullptr);
  if (rc != SQLITE_OK) return "prepare failed: " + std::string(sqlite3_errstr(rc));
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(statement, 0);
    if (!joined.empty()) joined += "; ";
    joined += text ? reinterpret_cast<const char*>(text) : "(null)";
  }
  if (rc != SQLITE_DONE) joined += " step failed: " + std::string(sqlite3_errstr(rc));
  sqlite3_finalize(statement);
  return joined;
}

std::vector<std::string> Connection::tables() const {
  std::vector<std::string> names;
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(m_db, "select name from sqlite_master where type = 'table' order by name", -1, &statement,
                         nullptr) != SQLITE_OK)
    return names;
  while (sqlite3_step(statement) == SQLITE_ROW)
    names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
  sqlite3_finalize(statement);
  return names;
}

// Gives the first column of the first row, or -1 if the statement fails or has no row.
int64_t Connection::scalar(const std::string& sql) const {
  sqlite3_stmt* statement = nullptr;
  int64_t value = -1;
  if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
      sqlite3_step(statement) == SQLITE_ROW)
    value = sqlite3_column_int64(statement, 0);
  sqlite3_finalize(statement);
  return value;
}

void createFilledDatabase(const std::string& file, int rows) {
  std::filesystem::create_directories(std::filesystem::path(file).parent_path());
  Connection db(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  ASSERT_EQ(db.exec("create table filler (n INT, text TEXT)"), SQLITE_OK);
  // One transaction spans all the inserts, which saves a commit to disk for every row.
  ASSERT_EQ(db.exec("begin"), SQLITE_OK);
  for (int i = 0; i < rows; ++i)
    ASSERT_EQ(db.exec("insert into filler values (" + std::to_string(i) + ", '" + std::string(200, 'x') + "')"),
              SQLITE_OK);
  ASSERT_EQ(db.exec("commit"), SQLITE_OK);
}

void damageFile(const std::string& file, long offset, size_t length) {
  // Opening with in and out together keeps the existing content; out alone would truncate the
  // file.
  std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
  out.seekp(offset);
  for (size_t i = 0; i < length; ++i) out.put(static_cast<char>(0xA5 ^ (i * 37)));
}

void writeGarbage(const std::string& file) {
  std::filesystem::create_directories(std::filesystem::path(file).parent_path());
  // An existing file is truncated and refilled in place, so a connection that already has it open
  // meets the garbage too. The bytes start 00 83 06 89, which is not an SQLite header.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  for (int i = 0; i < 8192; ++i) out.put(static_cast<char>((i * 131) & 0xFF));
}

}  // namespace DatabaseTest
