#pragma once
// A prepared statement that finalises itself: for the database sources only (it
// brings in sqlite3.h, which no other header of this layer includes).

#include <sqlite3.h>

#include <cstdint>
#include <string>

namespace PlatformCore {

class DB_Statement_C {
 public:
  DB_Statement_C(sqlite3* db, const std::string& sql) {
    m_result = db == nullptr ? SQLITE_MISUSE : sqlite3_prepare_v2(db, sql.c_str(), -1, &m_stmt, nullptr);
    if (m_result == SQLITE_OK && m_stmt == nullptr) m_result = SQLITE_MISUSE;
  }
  ~DB_Statement_C() { Finalize(); }
  DB_Statement_C(const DB_Statement_C&) = delete;
  DB_Statement_C& operator=(const DB_Statement_C&) = delete;

  [[nodiscard]] bool Prepared() const { return m_stmt != nullptr && m_result == SQLITE_OK; }
  // The result of the last call that failed (SQLITE_OK while none has).
  [[nodiscard]] int Result() const { return m_result; }

  // Parameters are numbered from 1. Each returns false on failure and keeps the result.
  bool BindText(int i, const char* text) { return keep(sqlite3_bind_text(m_stmt, i, text, -1, SQLITE_TRANSIENT)); }
  bool BindText(int i, const std::string& text) {
    return keep(sqlite3_bind_text(m_stmt, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
  }
  bool BindInt(int i, int64_t value) { return keep(sqlite3_bind_int64(m_stmt, i, value)); }
  // The bytes stay the caller's until the statement has run.
  bool BindBlob(int i, const void* data, int size) {
    return keep(sqlite3_bind_blob(m_stmt, i, size == 0 ? "" : data, size, SQLITE_STATIC));
  }

  // SQLITE_ROW, SQLITE_DONE or the error.
  int Step() {
    int rc = sqlite3_step(m_stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) m_result = rc;
    return rc;
  }
  // Steps a statement that returns no rows; false unless it ran to its end.
  bool Run() { return Step() == SQLITE_DONE; }

  [[nodiscard]] int64_t ColumnInt(int c) const { return sqlite3_column_int64(m_stmt, c); }
  [[nodiscard]] const void* ColumnBlob(int c) const { return sqlite3_column_blob(m_stmt, c); }
  [[nodiscard]] int ColumnBytes(int c) const { return sqlite3_column_bytes(m_stmt, c); }
  [[nodiscard]] const char* ColumnText(int c) const {
    return reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, c));
  }

  // Makes the statement ready to run again with new bindings.
  void Reset() {
    if (m_stmt == nullptr) return;  // keeps the preparation failure
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
    m_result = SQLITE_OK;
  }

  void Finalize() {
    if (m_stmt != nullptr) sqlite3_finalize(m_stmt);
    m_stmt = nullptr;
  }

 private:
  bool keep(int rc) {
    if (rc != SQLITE_OK) m_result = rc;
    return rc == SQLITE_OK;
  }

  sqlite3_stmt* m_stmt{nullptr};
  int m_result{SQLITE_OK};
};

// Runs a statement without parameters or rows; the SQLite result.
inline int DB_Exec(sqlite3* db, const std::string& sql) {
  DB_Statement_C statement(db, sql);
  if (!statement.Prepared()) return statement.Result();
  return statement.Run() ? SQLITE_OK : statement.Result();
}

// SQLite says the file is damaged (the primary code, whatever the extended one).
inline bool DB_IsCorruption(int sqliteResult) {
  int primary = sqliteResult & 0xFF;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

}  // namespace PlatformCore
