/*
 * Exercises the static storage interface from the parameter table down to the databases behind it.
 * An ident is looked up in the table, whose row gives the storage id and key that decide where a
 * value lives; storage ids 3 to 8 are log tables addressed by sequence number, the others hold
 * key-value data. Values travel raw, or typed through a type string that packs them before
 * storage. The helpers derive a distinct value from each ident, so that the tests can write a
 * whole set first and read it back afterwards, which exposes idents that overwrite each other.
 * Messages on stdout serve as evidence for flushes and refusals.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "DatabaseFixture.h"
#include "common/UTL_Type.h"
#include "device/storage/DEV_DatabaseManage.h"
#include "device/storage/DEV_NVMemoryStorage.h"

using namespace PlatformCore;
using namespace DatabaseTest;
using Storage = DEV_NVMemoryStorage_I;

namespace {

// These tables need the 11-byte record header and have no per-ident key, so the tests treat them
// apart from the key-value ones.
bool isLogStorageId(NVMEM_tStorageId s) { return s >= 3 && s <= 8; }

// Every ident once, in table order (later rows of an ident are never reached).
std::vector<const NVMEM_tParamEntry*> reachableRows() {
  std::vector<const NVMEM_tParamEntry*> rows;
  std::set<uint16_t> seen;
  // insert reports true only for the first row of an ident, which is also the row the lookup
  // returns. The pointers refer to the table itself, not to copies.
  for (const NVMEM_tParamEntry& entry : NVMEM_ParamTable())
    if (seen.insert(entry.ident).second) rows.push_back(&entry);
  return rows;
}

// Even positions start from the ident's low byte, odd ones from its high byte, and each adds 13
// times its index modulo 256. Ident 315 = 0x013B gives 3B, 0E, 55 and so on. From two bytes up,
// different idents therefore give different values.
std::vector<uint8_t> valueOf(uint16_t ident, size_t size) {
  std::vector<uint8_t> v(size);
  for (size_t i = 0; i < size; ++i) v[i] = static_cast<uint8_t>((ident >> (8 * (i % 2))) + i * 13);
  return v;
}

// A log record: the 11-byte header, then the ident's bytes.
std::vector<uint8_t> logRecordOf(uint16_t ident) {
  // The header overwrites the first 11 of 24 bytes with type 3 and 2024-03-09 14:05:00. Bytes 11
  // and 12 still carry the ident's high and low byte, so records of different idents stay
  // distinct.
  std::vector<uint8_t> r = valueOf(ident, 24);
  const uint8_t header[11] = {3, 0, 0, 0, 9, 3, 0xE8, 0x07, 14, 5, 0};
  std::memcpy(r.data(), header, sizeof header);
  return r;
}

// A record with gaps between its fields: S{k;n;m} is 8 bytes native, 7 packed.
struct Padded {
  uint8_t k;
  uint16_t n;
  uint32_t m;
};
constexpr const char* kPaddedType = "S{k;n;m}";
// Pins the gap at offset 1. On a platform with another layout the packing tests would prove
// nothing, so the build stops instead.
static_assert(sizeof(Padded) == 8 && offsetof(Padded, n) == 2 && offsetof(Padded, m) == 4);

// n alone is already unique for each ident, and the factor for m runs from 1 to 50, so the product
// stays within 32 bits. Ident 40001 = 0x9C41 gives k = 0x41, n = 0x39E4 and m = 0x02040608.
Padded paddedOf(uint16_t ident) {
  return Padded{static_cast<uint8_t>(ident), static_cast<uint16_t>(ident ^ 0xA5A5),
                0x01020304u * (static_cast<uint32_t>(ident % 50) + 1)};
}

// Compares field by field because the padding byte of a native record has no defined value and is
// not stored.
bool operator==(const Padded& a, const Padded& b) { return a.k == b.k && a.n == b.n && a.m == b.m; }

// Returns everything run prints to stdout. Failure text of an expectation inside run lands in this
// string too, and GoogleTest allows only one stdout capture at a time, so calls must not be
// nested.
std::string captured(const std::function<void()>& run) {
  ::testing::internal::CaptureStdout();
  run();
  return ::testing::internal::GetCapturedStdout();
}

}  // namespace

class NVMemoryStorage : public DatabaseFixture {
 protected:
  void SetUp() override {
    DatabaseFixture::SetUp();
    ASSERT_TRUE(startStorage());
  }
};

TEST_F(NVMemoryStorage, TableHasItsRowsAndFirstMatchWins) {
  const auto& table = NVMEM_ParamTable();
  EXPECT_EQ(table.size(), 339u);
  const NVMEM_tParamEntry* zero = Storage::PARAM_FindTableEntry(0);
  EXPECT_EQ(zero, &table.front());
  EXPECT_EQ(zero->storageId, 0);
  // This ident has two rows; the lookup must stop at the first, whose key is checked below.
  const NVMEM_tParamEntry* twice = Storage::PARAM_FindTableEntry(11080);
  ASSERT_NE(twice, nullptr);
  size_t rows = 0;
  for (const NVMEM_tParamEntry& entry : table) rows += entry.ident == 11080;
  EXPECT_EQ(rows, 2u);
  EXPECT_EQ(std::string(twice->key), "XM1080");
  // 55000 is in no row and serves as the unknown ident in the other tests as well.
  EXPECT_FALSE(Storage::IsIdInParamTable(55000));
  EXPECT_EQ(std::string(Storage::PARAM_FindTableEntry(5574)->key), "XM1110");
  EXPECT_EQ(std::string(Storage::PARAM_FindTableEntry(50029)->key), "USB RS232 adapater SN");
  EXPECT_EQ(Storage::PARAM_FindTableEntry(19963)->storageId, 9);
}

// Idents reached by one key in one table would overwrite each other.
TEST_F(NVMemoryStorage, EverySimpleTableIdentHasAKeyOfItsOwn) {
  // The pair is what identifies a row, so the same key may appear again under another storage id.
  // Log tables are left out because their rows are told apart by sequence number.
  std::set<std::pair<NVMEM_tStorageId, std::string>> keys;
  for (const NVMEM_tParamEntry* entry : reachableRows()) {
    if (isLogStorageId(entry->storageId)) continue;
    EXPECT_TRUE(keys.insert({entry->storageId, entry->key}).second)
        << "ident " << entry->ident << " shares key '" << entry->key << "'";
  }
}

TEST_F(NVMemoryStorage, EveryIdentIsWrittenAndReadBackRaw) {
  const auto rows = reachableRows();
  for (const NVMEM_tParamEntry* entry : rows) {
    SCOPED_TRACE(entry->ident);
    if (isLogStorageId(entry->storageId)) {
      const auto r = logRecordOf(entry->ident);
      // Sequence number 1, one record; the length is that of the whole record, header included.
      ASSERT_EQ(Storage::WriteNVUserData(entry->ident, r.data(), 1, 1, static_cast<uint16_t>(r.size()), 1), NVMEM_OK);
    } else {
      const auto v = valueOf(entry->ident, 12);
      ASSERT_EQ(Storage::WriteNVUserData(entry->ident, v.data(), static_cast<uint32_t>(v.size())), NVMEM_OK);
    }
  }
  // Read only after every write, so that any two idents sharing a row would show.
  for (const NVMEM_tParamEntry* entry : rows) {
    SCOPED_TRACE(entry->ident);
    if (isLogStorageId(entry->storageId)) {
      const auto r = logRecordOf(entry->ident);
      std::vector<uint8_t> back(r.size());
      uint16_t readCount = 0;
      // The overload with readCount skips records of another size, so a count of 1 also confirms
      // the stored length.
      ASSERT_EQ(Storage::ReadNVUserData(entry->ident, back.data(), 1, 1, static_cast<uint16_t>(r.size()), readCount),
                NVMEM_OK);
      EXPECT_EQ(readCount, 1);
      EXPECT_EQ(back, r);
    } else {
      std::vector<uint8_t> back(12);
      ASSERT_EQ(Storage::ReadNVUserData(entry->ident, back.data(), 12), NVMEM_OK);
      EXPECT_EQ(back, valueOf(entry->ident, 12));
      EXPECT_TRUE(Storage::NVMEM_IsIdentInDb(entry->ident));
      EXPECT_EQ(Storage::GetParameterStoredCount(entry->ident), 1);
    }
  }
}

TEST_F(NVMemoryStorage, EveryKeyValueIdentIsWrittenAndReadBackTyped) {
  const auto rows = reachableRows();
  for (const NVMEM_tParamEntry* entry : rows) {
    if (isLogStorageId(entry->storageId)) continue;
    SCOPED_TRACE(entry->ident);
    const Padded value = paddedOf(entry->ident);
    // The size argument is 0 because the type string alone determines the length: 7 packed bytes
    // from 8 native ones.
    ASSERT_EQ(Storage::SetParameter(entry->ident, 0, &value, 0, kPaddedType), NVMEM_OK);
  }
  // Reading starts only after the last write, so a value overwritten by a later ident is noticed.
  for (const NVMEM_tParamEntry* entry : rows) {
    if (isLogStorageId(entry->storageId)) continue;
    SCOPED_TRACE(entry->ident);
    Padded back{};
    ASSERT_EQ(Storage::GetParameter(entry->ident, 0, &back, 0, kPaddedType), NVMEM_OK);
    EXPECT_TRUE(back == paddedOf(entry->ident));
  }
}

TEST_F(NVMemoryStorage, KeylessIdentsOfOneStorageIdKeepSeparateValues) {
  const std::array<uint16_t, 6> idents{315, 317, 0, 11004, 40005, 40006};
  for (uint16_t ident : idents) {
    const auto v = valueOf(ident, 8);
    ASSERT_EQ(Storage::WriteNVUserData(ident, v.data(), 8), NVMEM_OK);
  }
  for (uint16_t ident : idents) {
    SCOPED_TRACE(ident);
    std::vector<uint8_t> back(8);
    ASSERT_EQ(Storage::ReadNVUserData(ident, back.data(), 8), NVMEM_OK);
    EXPECT_EQ(back, valueOf(ident, 8));
  }
  // Erasing 315 must leave 317 alone, which fails if the two share a row.
  ASSERT_EQ(Storage::EraseParameter(315), NVMEM_OK);
  std::vector<uint8_t> back(8);
  EXPECT_EQ(Storage::ReadNVUserData(315, back.data(), 8), DB_ERR_NO_ROW);
  EXPECT_EQ(Storage::ReadNVUserData(317, back.data(), 8), NVMEM_OK);
}

// The packed form is what is stored: every field of a record with gaps survives.
TEST_F(NVMemoryStorage, TypedValuesAreStoredPackedWhole) {
  const Padded value{0x11, 0x2233, 0x44556677};
  ASSERT_EQ(Storage::WriteNVSystemData(40001, &value, 0, kPaddedType), NVMEM_OK);
  std::array<uint8_t, 7> stored{};
  // Reads the 7 bytes raw, past the type conversion, so a pack and unpack that were wrong in
  // matching ways could not hide an error.
  ASSERT_EQ(Storage::ReadNVUserData(40001, stored.data(), 7), NVMEM_OK);
  std::array<uint8_t, 7> packed{};
  // Produces the expected bytes independently of the storage; 0 means success.
  ASSERT_EQ(UTL_TYPE_Pack(kPaddedType, packed.data(), &value, false), 0);
  EXPECT_EQ(stored, packed);
  Padded back{};
  ASSERT_EQ(Storage::ReadNVSystemData(40001, &back, 0, kPaddedType), NVMEM_OK);
  EXPECT_TRUE(back == value);

  // The same for arrays: native stride 8, packed stride 7.
  const std::array<Padded, 3> elements{Padded{1, 0x0102, 0x03040506}, Padded{7, 0x0809, 0x0A0B0C0D},
                                       Padded{0xFF, 0xFFFE, 0xFFFFFFFD}};
  ASSERT_EQ(Storage::PARAM_SetArray(40004, elements.data(), 3, kPaddedType), NVMEM_OK);
  // The stored count is the number of elements, not of bytes.
  EXPECT_EQ(Storage::GetParameterStoredCount(40004), 3);
  std::array<Padded, 3> backs{};
  ASSERT_EQ(Storage::ReadNVSystemArray(40004, backs.data(), 3, kPaddedType), NVMEM_OK);
  for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(backs[i] == elements[i]) << i;
  ASSERT_EQ(Storage::ReadNVSystemData(40004, backs.data(), 3, kPaddedType), NVMEM_OK);
  EXPECT_TRUE(backs[2] == elements[2]);
}

TEST_F(NVMemoryStorage, ArgumentChecks) {
  // 404 bytes are 101 elements of 4, so even the array calls that must be refused stay inside the
  // buffer.
  std::array<uint8_t, 404> buffer{};
  EXPECT_EQ(Storage::ReadNVSystemData(40001, buffer.data(), 0, nullptr), NVMEM_ERR_SIZE);
  EXPECT_EQ(Storage::WriteNVSystemData(40001, buffer.data(), 0, nullptr), NVMEM_ERR_SIZE);
  EXPECT_EQ(Storage::WriteNVSystemData(40001, buffer.data(), 4, "m"), NVMEM_ERR_WRITE_BUFFER);
  EXPECT_EQ(Storage::ReadNVUserData(40001, buffer.data(), 0), NVMEM_ERR_SIZE);
  EXPECT_EQ(Storage::WriteNVUserData(40001, buffer.data(), 0), NVMEM_ERR_SIZE);
  EXPECT_EQ(Storage::PARAM_GetBufferByOffset(40001, buffer.data(), 1, 1, 0), NVMEM_ERR_SIZE);
  EXPECT_EQ(Storage::PARAM_SetBufferByOffset(40001, buffer.data(), 1, 1, 0, 1), NVMEM_ERR_SIZE);

  // Typed access without a usable type: keys are no type names.
  EXPECT_EQ(Storage::GetParameter(40001, 0, buffer.data(), 0, nullptr), NVMEM_ERR_SIZE);
  EXPECT_EQ(Storage::SetParameter(40001, 0, buffer.data(), 0, ""), NVMEM_ERR_SIZE);
  EXPECT_EQ(Storage::SetParameter(50351, 0, buffer.data(), 0, nullptr), NVMEM_ERR_TYPE);  // no key
  // An unusable type name is reported by direction: a write buffer error when setting, a read
  // buffer error when getting.
  EXPECT_EQ(Storage::SetParameter(40001, 0, buffer.data(), 0, "a401"), NVMEM_ERR_WRITE_BUFFER);
  EXPECT_EQ(Storage::GetParameter(40001, 0, buffer.data(), 0, "a401"), NVMEM_ERR_READ_BUFFER);

  // Arrays: 100 elements of 4 packed bytes fill the copy buffer, 101 do not fit.
  EXPECT_EQ(Storage::PARAM_SetArray(40004, buffer.data(), 101, "m"), NVMEM_ERR_WRITE_BUFFER);
  EXPECT_EQ(Storage::PARAM_SetArray(40004, buffer.data(), 100, "m"), NVMEM_OK);
  EXPECT_EQ(Storage::PARAM_GetArray(40004, buffer.data(), 101, "m"), NVMEM_ERR_READ_BUFFER);
  EXPECT_EQ(Storage::PARAM_GetArray(40004, buffer.data(), 100, "m"), NVMEM_OK);

  // The unknown ident gives two different codes: typed, array and invalidate calls report a
  // missing configuration, while offset access and deletion report not found.
  EXPECT_EQ(Storage::GetParameter(55000, 0, buffer.data(), 4, nullptr), NVMEM_ERR_NO_CONFIG);
  EXPECT_EQ(Storage::PARAM_SetArray(55000, buffer.data(), 1, "m"), NVMEM_ERR_NO_CONFIG);
  EXPECT_EQ(Storage::PARAM_SetBufferByOffset(55000, buffer.data(), 1, 1, 4, 1), NVMEM_ERR_NOT_FOUND);
  EXPECT_EQ(Storage::DelNVUserData(55000), NVMEM_ERR_NOT_FOUND);
  EXPECT_EQ(Storage::PARAM_Invalidate(55000), NVMEM_ERR_NO_CONFIG);
  // A value a table row cannot hold.
  std::vector<uint8_t> huge(70000);
  // 70000 exceeds what 16 bits can hold; cut to 16 bits it would become 4464, so the check has to
  // see the full length.
  EXPECT_EQ(Storage::WriteNVUserData(40001, huge.data(), static_cast<uint32_t>(huge.size())), NVMEM_ERR_SIZE);
}

// Ident 250 is refused by every call here, but not with one common code, and the stored count is
// simply 0. The literal numbers pin the values callers receive. The typed calls and the erase also
// print a message, which is why they run inside captured.
TEST_F(NVMemoryStorage, WeighingModuleIdentsAreRefused) {
  std::array<uint8_t, 4> buffer{};
  std::string out = captured([&] { EXPECT_EQ(Storage::GetParameter(250, 0, buffer.data(), 4, nullptr), 17); });
  EXPECT_NE(out.find("GetParameter(2xx): Use SP function to get SP params"), std::string::npos);
  out = captured([&] { EXPECT_EQ(Storage::SetParameter(250, 0, buffer.data(), 4, nullptr), 17); });
  EXPECT_NE(out.find("SetParameter(2xx): Use SP function to set SP params"), std::string::npos);
  EXPECT_EQ(Storage::PARAM_GetBufferByOffset(250, buffer.data(), 1, 1, 4), 10);
  EXPECT_EQ(Storage::PARAM_SetBufferByOffset(250, buffer.data(), 1, 1, 4, 1), 15);
  EXPECT_EQ(Storage::DelNVUserData(250), 10);
  EXPECT_EQ(Storage::GetParameterStoredCount(250), 0);
  out = captured([&] { EXPECT_EQ(Storage::EraseParameter(250), 17); });
  EXPECT_NE(out.find("EraseParameter: Parameter ID (250) missing in config"), std::string::npos);
}

// The file system is flushed after database writes of some ident ranges only.
struct FlushRow {
  // Also becomes the test's name suffix, so it must be unique among the rows and contain only
  // letters, digits and underscores.
  const char* name;
  uint16_t ident;
  // Selects which write call the test makes; the same ident can flush on one path and not on
  // another.
  enum { Raw, Typed, Array, Range } path;
  bool flushes;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FlushRow. Without it, failures would show the row as a dump of bytes.
void PrintTo(const FlushRow& row, std::ostream* os) { *os << row.name; }

class NVMemoryStorageFlush : public NVMemoryStorage, public ::testing::WithParamInterface<FlushRow> {};

TEST_P(NVMemoryStorageFlush, FlushesAfterTheWritesOfItsRange) {
  const FlushRow& row = GetParam();
  // With an ident missing from the table the write would fail before any flush, and a row
  // expecting none would say nothing about its range.
  ASSERT_TRUE(Storage::IsIdInParamTable(row.ident));
  std::array<uint8_t, 16> value{1, 2, 3, 4};
  std::string out = captured([&] {
    NVMEM_tError result = NVMEM_OK;
    switch (row.path) {
      case FlushRow::Raw:
        result = Storage::WriteNVUserData(row.ident, value.data(), 4);
        break;
      case FlushRow::Typed:
        result = Storage::WriteNVSystemData(row.ident, value.data(), 0, "m");
        break;
      case FlushRow::Array:
        result = Storage::WriteNVSystemArray(row.ident, value.data(), 2, "m");
        break;
      case FlushRow::Range:
        result = Storage::WriteNVUserData(row.ident, value.data(), 1, 1, 4, 1);
        break;
    }
    EXPECT_EQ(result, NVMEM_OK);
  });
  // The printed message is the only sign of a flush visible here, so its text must match the
  // storage's output exactly.
  EXPECT_EQ(out.find("flush cached data to flash.") != std::string::npos, row.flushes) << out;
}

// Raw, array and range writes flush for the idents above 60000 and not for the lower ones. Typed
// writes flush for those above 60000 and also below 50000: 40001 flushes when written typed but
// not when written raw, and 51701 flushes on neither path.
INSTANTIATE_TEST_SUITE_P(Idents, NVMemoryStorageFlush,
                         ::testing::Values(FlushRow{"RawBelow60001", 51701, FlushRow::Raw, false},
                                           FlushRow{"RawAt60127", 60127, FlushRow::Raw, true},
                                           FlushRow{"RawBelow50000", 40001, FlushRow::Raw, false},
                                           FlushRow{"TypedBelow50000", 40001, FlushRow::Typed, true},
                                           FlushRow{"TypedBetween50000And60000", 51701, FlushRow::Typed, false},
                                           FlushRow{"TypedAbove60000", 60362, FlushRow::Typed, true},
                                           FlushRow{"ArrayBelow60001", 40004, FlushRow::Array, false},
                                           FlushRow{"ArrayAbove60000", 60024, FlushRow::Array, true},
                                           FlushRow{"RangeBelow60001", 51700, FlushRow::Range, false},
                                           FlushRow{"RangeAbove60000", 60025, FlushRow::Range, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NVMemoryStorage, UserPartitionsAreErasedAndSystemPartitionsKept) {
  // One ident of each storage id.
  std::vector<const NVMEM_tParamEntry*> one(NVMEM_NUM_OF_STORAGE_IDS, nullptr);
  // Keeps the first reachable row of each storage id. Every storage id needs at least one row,
  // because the loops below dereference each entry.
  for (const NVMEM_tParamEntry* entry : reachableRows())
    if (one[entry->storageId] == nullptr) one[entry->storageId] = entry;
  for (const NVMEM_tParamEntry* entry : one) {
    const auto r = logRecordOf(entry->ident);
    // The range call with sequence number 1 and one record is accepted by log and key-value tables
    // alike, so one form serves every storage id; the header is needed for the log tables.
    ASSERT_EQ(Storage::WriteNVUserData(entry->ident, r.data(), 1, 1, static_cast<uint16_t>(r.size()), 1), NVMEM_OK);
  }
  EXPECT_EQ(Storage::EraseUserPartitions(), NVMEM_OK);
  for (const NVMEM_tParamEntry* entry : one) {
    SCOPED_TRACE(entry->ident);
    std::vector<uint8_t> back(24);
    // Storage ids 0 to 8 survive the erase, those from 9 on lose their rows.
    const NVMEM_tError expected = entry->storageId <= 8 ? NVMEM_OK : DB_ERR_NO_ROW;
    EXPECT_EQ(Storage::ReadNVUserData(entry->ident, back.data(), 1, 1, 24), expected);
  }
  // A kept partition can still be erased when named directly. The valid ids end at 22, so 23 is
  // the first one refused.
  EXPECT_EQ(Storage::ErasePartition(0), NVMEM_OK);
  std::vector<uint8_t> back(24);
  EXPECT_EQ(Storage::ReadNVUserData(one[0]->ident, back.data(), 1, 1, 24), DB_ERR_NO_ROW);
  EXPECT_EQ(Storage::ErasePartition(23), NVMEM_ERR_STORAGE_ID);
}

TEST_F(NVMemoryStorage, PartitionQueries) {
  EXPECT_EQ(Storage::NVMEM_GetNumOfDevices(), 23);
  EXPECT_EQ(Storage::NVMEM_GetDeviceIdent(9), 100);
  EXPECT_EQ(Storage::NVMEM_GetDeviceIdent(NVMEM_NO_STORAGE_ID), 0);
  EXPECT_EQ(Storage::PARAM_FindItemTable(0), BLOCKDEV_TYPE_DATABASE);
  // 23 storage ids are numbered 0 to 22; one past the end and a negative id both give -1.
  EXPECT_EQ(Storage::PARAM_FindItemTable(23), -1);
  EXPECT_EQ(Storage::GetDeviceType(-1), -1);
  EXPECT_EQ(Storage::GetDeviceType(22), BLOCKDEV_TYPE_DATABASE);
  EXPECT_FALSE(Storage::NVMEM_IsValid(NVMEM_NO_STORAGE_ID));
  EXPECT_TRUE(Storage::NVMEM_IsValid(9));
  EXPECT_FALSE(Storage::NVMEM_IsIdentInDb(40001));
  EXPECT_EQ(Storage::GetParameterStoredCount(40001), 0);
  // A known ident without a value and an unknown one both count 0; only the message tells them
  // apart.
  std::string out = captured([] { EXPECT_EQ(Storage::GetParameterStoredCount(55000), 0); });
  EXPECT_NE(out.find("GetParameterStoredCount: Parameter ID missing in config"), std::string::npos);
}
