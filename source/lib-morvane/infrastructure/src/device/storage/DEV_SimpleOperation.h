#pragma once
// The key-value tables: a parameter is the set of rows of one key, a plain value the
// row with index 0, an array the rows of its indexes, each row one element as a blob
// with its size. Table layout: key CHAR(20), size INT, seq INT, value BLOB, without
// uniqueness; every write first looks for the key's rows and then updates or inserts,
// so there is one row per key and index. Called by the manager, from any thread.

#include "device/storage/DEV_DatabaseOperation.h"

namespace PlatformCore {

class DEV_SimpleOperation_C final : public DEV_DatabaseOperation_I {
 public:
  using DEV_DatabaseOperation_I::DEV_DatabaseOperation_I;

  [[nodiscard]] NVMEM_tError ReadParameter(const char* table, const char* key, void* dst, uint16_t size) override;
  [[nodiscard]] NVMEM_tError ReadParameterArray(const char* table, const char* key, void* dst, uint16_t size,
                                                uint16_t start, uint16_t count) override;
  // Not supported by key-value tables: 6.
  [[nodiscard]] NVMEM_tError ReadActualParameterArray(const char* table, const char* key, void* dst, uint16_t size,
                                                      uint16_t start, uint16_t count, uint16_t& readCount) override;
  // Rewrites every row of the key, array rows included.
  [[nodiscard]] NVMEM_tError WriteParameter(const char* table, const char* key, const void* src,
                                            uint16_t size) override;
  // All elements of one call are one transaction: a power cut keeps all or none.
  [[nodiscard]] NVMEM_tError WriteParameterArray(const char* table, const char* key, const void* src, uint16_t size,
                                                 uint16_t start, uint16_t count) override;
  [[nodiscard]] uint16_t GetParameterStoredCount(const char* table, const char* key) override;
  [[nodiscard]] NVMEM_tError DelParameter(const char* table, const char* key) override;
  [[nodiscard]] NVMEM_tError DelParameterArray(const char* table, const char* key, uint16_t start,
                                               uint16_t count) override;
  [[nodiscard]] bool CreateTable(const char* table) override;
  [[nodiscard]] bool DeleteTable(const char* table) override;
  [[nodiscard]] bool EmptyTable(const char* table) override;
  [[nodiscard]] bool isIdentInDb(const char* table, const char* key) override;

 private:
  // One upsert of (key, seq) with the mutex held; plain (seq 0) rewrites all rows of the key.
  [[nodiscard]] NVMEM_tError upsertLocked(const char* table, const char* key, const void* src, uint16_t size,
                                          uint32_t seq, bool plain);
};

}  // namespace PlatformCore
