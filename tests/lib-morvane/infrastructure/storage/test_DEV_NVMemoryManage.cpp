/*
 * Tests the parameter storage that keeps numbered entries in areas of an EEPROM, mostly through
 * the manager and by looking at the raw bytes. Entries, a checksum word followed by data padded to
 * an even length, grow upwards from the start of an area. The directory grows downwards from its
 * end: two 8-byte header copies come last, slots of ident and data offset lie below them, and a
 * terminator with ident 0 holds the next free offset. A test sets a configuration, initialises the
 * manager, reads and writes, and may stop and start again to imitate a restart. The last test
 * drives the area class directly over memory to cut its writes short.
 */
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "StorageFixture.h"
#include "device/storage/DEV_NVMemoryArea.h"
#include "device/storage/DEV_NVMemoryManage.h"

using namespace PlatformCore;
using StorageTest::AreaConfig;

namespace {

constexpr NVMEM_tStorageId kS = 9;
constexpr uint16_t kTag = 100;
constexpr NVMEM_tStorageId kNone = NVMEM_NO_STORAGE_ID;

// There is one instance for the whole program, so start() replaces whatever configuration is
// active.
DEV_NVMemoryManage_C& manager() { return *DEV_NVMemoryManage_C::Instance(); }

// Low byte first; at + 1 must lie within the vector.
uint16_t le16(const std::vector<uint8_t>& bytes, size_t at) {
  return static_cast<uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

// Builds the header expected in a little-endian area: tag, size, entry count and a checksum, which
// is their sum plus 0x515A, cut to 16 bits. Tag 100, size 2048 and count 1 give 22975 = 0x59BF, so
// the bytes are 64 00 00 08 01 00 BF 59.
std::vector<uint8_t> headerBytes(uint16_t tag, uint32_t size, uint16_t count) {
  uint16_t s = static_cast<uint16_t>(size);
  uint16_t words[4] = {tag, s, count, static_cast<uint16_t>(tag + s + count + 0x515A)};
  std::vector<uint8_t> out;
  for (uint16_t w : words) {
    out.push_back(static_cast<uint8_t>(w));
    out.push_back(static_cast<uint8_t>(w >> 8));
  }
  return out;
}

class DevNVMemoryManage : public StorageTest::StorageFixture {
 protected:
  void start(uint32_t base, uint32_t size, bool autoErase, bool bigEndian = false, uint16_t tag = kTag) {
    // The configuration must be set first, because Initialize() opens the areas that it describes.
    manager().SetStorageConfig(AreaConfig(kS, base, size, tag, autoErase, bigEndian));
    manager().Initialize();
  }
  void stop() { manager().Uninitialize(); }
  std::string read(uint16_t ident, uint32_t size, NVMEM_tError expected = NVMEM_OK) {
    // The buffer is returned on errors too, so that tests can look at data delivered together with
    // a checksum error.
    std::string value(size, '\0');
    EXPECT_EQ(manager().NVMEM_ReadParameter(kS, ident, value.data(), size), expected) << "ident " << ident;
    return value;
  }
  void write(uint16_t ident, const std::string& value, NVMEM_tError expected = NVMEM_OK) {
    EXPECT_EQ(manager().NVMEM_WriteParameter(kS, ident, value.data(), static_cast<uint32_t>(value.size()), false),
              expected)
        << "ident " << ident;
  }
};

// ---- Start-up of an area: one row per state the media can be in ----

constexpr uint32_t kBase = 1024;
// The area covers bytes 1024 to 3071 of the file, leaving foreign bytes on both sides.
constexpr uint32_t kSize = 2048;

// Describes the media before start-up and what must be seen afterwards. The plain numbers are the
// manager's codes: 9 for an area without a usable header, 10 for an entry not found, 11 for a
// wrong checksum.
struct StartRow {
  const char* name;
  uint32_t size;
  bool prepared;  // holds entry 5 = "hello" and entry 6 = "wxyz" before the damage
  std::function<void(std::vector<uint8_t>& area)> damage;
  bool autoErase;
  bool valid;
  NVMEM_tError read5;
  const char* value5;  // expected bytes when read5 is 0 or 11
  NVMEM_tError read6;
  bool headersAgree;  // both header copies valid and equal afterwards
  bool fileUnchanged;
};

// The test framework finds this function by its name and the argument's namespace; without it a
// failing row would be printed as raw bytes.
void PrintTo(const StartRow& row, std::ostream* out) { *out << row.name; }

void noDamage(std::vector<uint8_t>&) {}

// One damaged header copy is rewritten from the other, so the file changes and the copies agree
// again. With both damaged the area is refused and left as it is. A size of 16 or 70000 is refused
// even with auto-erase on, so auto-erase does not format an area of impossible size.
const StartRow kStartRows[] = {
    {"FreshAreaWithoutAutoErase", kSize, false, noDamage, false, false, 9, nullptr, 9, false, true},
    {"FreshAreaWithAutoErase", kSize, false, noDamage, true, true, 10, nullptr, 10, true, false},
    {"ValidArea", kSize, true, noDamage, false, true, 0, "hello", 0, true, true},
    {"HeaderCopy1Damaged", kSize, true, [](auto& a) { a[kSize - 8 + 6] ^= 0x01; }, false, true, 0, "hello", 0, true,
     false},
    {"HeaderCopy0Damaged", kSize, true, [](auto& a) { a[kSize - 16 + 2] ^= 0x40; }, false, true, 0, "hello", 0, true,
     false},
    {"BothHeadersDamaged", kSize, true,
     [](auto& a) {
       // One flipped bit in each tag is enough, since the checksum covers the tag.
       a[kSize - 16] ^= 0x01;
       a[kSize - 8] ^= 0x01;
     },
     false, false, 9, nullptr, 9, false, true},
    // Cut between the two header writes of a new entry: copy 0 (written last) wins.
    {"BothValidWithDifferentCounts", kSize, true,
     [](auto& a) {
       // Copy 0 now counts 1 entry and copy 1 still counts 2. Start-up believes copy 0, so entry 5
       // is readable and entry 6 is not found; the difference is left on the media.
       auto h = headerBytes(kTag, kSize, 1);
       std::copy(h.begin(), h.end(), a.begin() + (kSize - 16));
     },
     false, true, 0, "hello", 10, false, true},
    {"EntryChecksumDamaged", kSize, true, [](auto& a) { a[2] = 'j'; }, false, true, 11, "jello", 0, true, true},
    {"AreaTooSmall", 16, false, noDamage, true, false, 9, nullptr, 9, false, true},
    {"AreaTooBig", 70000, false, noDamage, true, false, 9, nullptr, 9, false, true},
};

class DevNVMemoryStart : public DevNVMemoryManage, public testing::WithParamInterface<StartRow> {};

TEST_P(DevNVMemoryStart, OpensRepairsOrRefusesTheArea) {
  const StartRow& row = GetParam();
  createEeprom(0xFF);
  if (row.prepared) {
    // Auto-erase is on here whatever the row says, because the blank area must be formatted before
    // it can take entries.
    start(kBase, row.size, true);
    write(5, "hello");
    write(6, "wxyz");
    stop();
  }
  std::vector<uint8_t> file = eepromBytes();
  // At most 3072 bytes follow the base in the 4096-byte file, so the row with size 70000 must not
  // take its full length.
  std::vector<uint8_t> area(file.begin() + kBase, file.begin() + kBase + std::min<uint32_t>(row.size, 3072));
  row.damage(area);
  patchEeprom(kBase, area);
  // Taken after the damage, so that any later difference is the work of the start-up.
  const std::vector<uint8_t> before = eepromBytes();

  start(kBase, row.size, row.autoErase);
  EXPECT_EQ(manager().NVMEM_IsValid(kS), row.valid);
  std::string value5 = read(5, 5, row.read5);
  // Rows without an expected value have no entry 5 to compare.
  if (row.value5 != nullptr) {
    EXPECT_EQ(value5, row.value5);
  }
  std::string value6 = read(6, 4, row.read6);
  if (row.read6 == 0) {
    EXPECT_EQ(value6, "wxyz");
  }
  // Entry 7 is new, so the refusal comes from the state of the area and not from a missing ident.
  // In these rows read5 is 9, and the write must give the same code.
  if (!row.valid) write(7, "no", row.read5);  // the state refuses writes too

  std::vector<uint8_t> after = eepromBytes();
  if (row.headersAgree) {
    std::vector<uint8_t> copy0(after.begin() + kBase + kSize - 16, after.begin() + kBase + kSize - 8);
    std::vector<uint8_t> copy1(after.begin() + kBase + kSize - 8, after.begin() + kBase + kSize);
    EXPECT_EQ(copy0, copy1);
    EXPECT_EQ(le16(copy0, 0), kTag);
    EXPECT_EQ(le16(copy0, 2), kSize);
  }
  if (row.fileUnchanged) {
    EXPECT_EQ(after, before);
  }
  // Whatever the area, the bytes around it are never touched.
  EXPECT_TRUE(std::equal(after.begin(), after.begin() + kBase, before.begin()));
}

// The row names become part of the test names, so they must be unique and free of blanks and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, DevNVMemoryStart, testing::ValuesIn(kStartRows),
                         [](const testing::TestParamInfo<StartRow>& info) { return info.param.name; });

TEST_F(DevNVMemoryManage, FreshAreaIsFormattedWithEmptyDirectory) {
  createEeprom(0xFF);
  // A blank area and auto-erase together make start-up write an empty directory. With no entries
  // the terminator sits where slot 0 will go, 16 header bytes and 4 slot bytes before the end.
  start(0, 4096, true);
  std::vector<uint8_t> bytes = eepromBytes();
  EXPECT_EQ(le16(bytes, 4076), 0);  // terminator {0, 0} at S - 20
  EXPECT_EQ(le16(bytes, 4078), 0);
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 4080, bytes.begin() + 4088), headerBytes(kTag, 4096, 0));
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 4088, bytes.end()), headerBytes(kTag, 4096, 0));
}

// ---- Entries ----

TEST_F(DevNVMemoryManage, FirstEntryOfA4096ByteAreaSitsAtOffset0WithItsSlotAt4076) {
  createEeprom(0xFF);
  start(0, 4096, true);
  // The length is passed explicitly because the value is binary and not text.
  write(7, std::string("\x01\x02\x03\x04", 4));
  std::vector<uint8_t> bytes = eepromBytes();
  // The checksum is 0x504D plus the sum of the data bytes.
  EXPECT_EQ(le16(bytes, 0), 0x504D + 1 + 2 + 3 + 4);  // checksum word, then the data
  EXPECT_EQ(bytes[2], 1);
  EXPECT_EQ(le16(bytes, 4076), 7);  // slot 0: ident, data offset 0
  EXPECT_EQ(le16(bytes, 4078), 0);
  // The entry takes 2 + 4 = 6 bytes, which is why 6 is the next free offset.
  EXPECT_EQ(le16(bytes, 4072), 0);  // terminator moved down, next free offset 6
  EXPECT_EQ(le16(bytes, 4074), 6);
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 4080, bytes.begin() + 4088), headerBytes(kTag, 4096, 1));

  uint16_t ident = 0, offset = 0;
  EXPECT_EQ(manager().NVMEM_GetStorageEntry(kS, 0, ident, offset), NVMEM_OK);
  EXPECT_EQ(ident, 7);
  // The terminator can be read as the entry after the last one. A caller recognises it by ident 0,
  // not by the return code; the index after it is not found.
  EXPECT_EQ(manager().NVMEM_GetStorageEntry(kS, 1, ident, offset), NVMEM_OK);
  EXPECT_EQ(ident, 0);
  EXPECT_EQ(offset, 6);
  EXPECT_EQ(manager().NVMEM_GetStorageEntry(kS, 2, ident, offset), NVMEM_ERR_NOT_FOUND);
}

TEST_F(DevNVMemoryManage, OddSizedValueIsPaddedAndReadsBackWithEitherSize) {
  createEeprom(0xFF);
  start(0, 512, true);
  // Five characters are stored as six with a zero at the end. The directory keeps no exact length,
  // so sizes 5 and 6 both fit this entry, while 4 and 8 do not.
  write(3, "abcde");
  EXPECT_EQ(read(3, 5), "abcde");
  EXPECT_EQ(read(3, 6), std::string("abcde\0", 6));  // the pad byte counts in the checksum
  (void)read(3, 4, NVMEM_ERR_LENGTH);
  write(3, "vwxyz!");  // same entry length
  EXPECT_EQ(read(3, 6), "vwxyz!");
  write(3, "12345678", NVMEM_ERR_LENGTH);

  stop();
  // Auto-erase is off, so the value can only come from what was stored before.
  start(0, 512, false);
  EXPECT_EQ(read(3, 6), "vwxyz!") << "kept across a restart";
}

TEST_F(DevNVMemoryManage, ChangedDataByteAndCorruptFlagReadBackAsDamaged) {
  createEeprom(0xFF);
  start(0, 512, true);
  write(3, "abcd");
  // The range is the whole entry: 2 bytes of checksum and 4 of data.
  EXPECT_EQ(manager().NVMEM_IsBlockChecksumValid(kS, 0, 6), NVMEM_OK);
  // Byte 3 is the second data byte, after the checksum word. It is changed in the file behind the
  // running manager, and the next read must notice it.
  patchEeprom(3, {'X'});
  EXPECT_EQ(read(3, 4, NVMEM_ERR_CHECKSUM), "aXcd") << "the data is copied out anyway";
  EXPECT_EQ(manager().NVMEM_IsBlockChecksumValid(kS, 0, 6), NVMEM_ERR_CHECKSUM);

  // With the last argument set, the write itself succeeds but the entry is stored so that its
  // check fails.
  EXPECT_EQ(manager().NVMEM_WriteParameter(kS, 4, "efgh", 4, true), NVMEM_OK);
  (void)read(4, 4, NVMEM_ERR_CHECKSUM);
  EXPECT_EQ(manager().NVMEM_IsBlockChecksumValid(kNone, 0, 6), NVMEM_ERR_STORAGE_ID);
}

TEST_F(DevNVMemoryManage, EntryThatWouldReachTheDirectoryIsRefusedAndNothingIsWritten) {
  createEeprom(0xFF);
  // Entries may use the bytes up to the terminator at 64 - 20 = 44, which has to move down by 4
  // for a new slot.
  start(0, 64, true);  // terminator at 44
  const std::vector<uint8_t> before = eepromBytes();
  write(1, std::string(39, 'a'), NVMEM_ERR_FULL);  // 40 bytes with the pad: 0 + 40 + 1 >= 40
  EXPECT_EQ(eepromBytes(), before);
  // 0 + 38 + 1 = 39 is just below 40. The entry then fills bytes 0 to 39 and the terminator moves
  // to 40, so data and directory touch and even one more byte does not fit.
  write(1, std::string(38, 'b'));
  write(2, "c", NVMEM_ERR_FULL);
  EXPECT_EQ(read(1, 38), std::string(38, 'b'));
  // An entry of 70000 elements exceeds what a 16-bit offset can reach and must not wrap round to a
  // small length.
  EXPECT_EQ(manager().NVMEM_WriteParameterByOffset(kS, 2, "c", 0, 1, 1, 70000), NVMEM_ERR_FULL);
}

TEST_F(DevNVMemoryManage, BigEndianAreaStoresWordsHighByteFirst) {
  createEeprom(0xFF);
  // The tag 4 makes the byte order visible, as its two bytes differ.
  start(0, 512, true, true, 4);
  write(0x0102, "ab");
  std::vector<uint8_t> bytes = eepromBytes();
  EXPECT_EQ(bytes[512 - 16], 0x00);  // tag 4 reads as 00 04
  EXPECT_EQ(bytes[512 - 15], 0x04);
  EXPECT_EQ(bytes[512 - 20], 0x01);  // slot ident 0x0102
  EXPECT_EQ(bytes[512 - 19], 0x02);
  uint16_t sum = 0x504D + 'a' + 'b';
  // 0x504D + 97 + 98 = 0x5110, so the first byte is 0x51.
  EXPECT_EQ(bytes[0], sum >> 8);
  EXPECT_EQ(bytes[2], 'a');  // data bytes unchanged
  stop();
  // The byte order is part of the configuration and has to be the same when the area is opened
  // again.
  start(0, 512, false, true, 4);
  EXPECT_EQ(read(0x0102, 2), "ab");
}

TEST_F(DevNVMemoryManage, InvalidatedEntryKeepsItsSlotAndIsNoLongerFound) {
  createEeprom(0xFF);
  start(0, 512, true);
  write(3, "abcd");
  write(4, "efgh");
  EXPECT_EQ(manager().NVMEM_InvalidateParameter(kS, 3), NVMEM_OK);
  (void)read(3, 4, NVMEM_ERR_NOT_FOUND);
  EXPECT_EQ(read(4, 4), "efgh");
  std::vector<uint8_t> bytes = eepromBytes();
  // The slot's ident is overwritten with 0xFFFE while the slot itself remains, so the slots after
  // it keep their places and entry 4 is still found.
  EXPECT_EQ(le16(bytes, 512 - 20), 0xFFFE);
  EXPECT_EQ(manager().NVMEM_InvalidateParameter(kS, 3), NVMEM_ERR_NOT_FOUND);
}

TEST_F(DevNVMemoryManage, ElementRangesAreCreatedWithTheWholeLengthAndBoundedByIt) {
  createEeprom(0xFF);
  start(0, 512, true);
  const uint16_t elements[3] = {0x1111, 0x2222, 0x3333};
  // Writes elements 2 to 4 of an entry that does not exist yet. It is created with all 10
  // elements: 10 * 2 data bytes and 2 of checksum make 22, the offset checked below.
  EXPECT_EQ(manager().NVMEM_WriteParameterByOffset(kS, 20, elements, 2, 3, 2, 10), NVMEM_OK);
  uint16_t ident = 0, offset = 0;
  EXPECT_EQ(manager().NVMEM_GetStorageEntry(kS, 1, ident, offset), NVMEM_OK);
  EXPECT_EQ(offset, 22) << "entry of 10 elements of 2 bytes";
  uint16_t back[2] = {};
  // Elements 3 and 4 hold the second and third value written above.
  EXPECT_EQ(manager().NVMEM_ReadParameterByOffset(kS, 20, back, 3, 2, 2), NVMEM_OK);
  EXPECT_EQ(back[0], 0x2222);
  EXPECT_EQ(back[1], 0x3333);

  const std::vector<uint8_t> before = eepromBytes();
  // 9 + 2 = 11 elements is one too many for the entry. The last argument does not enlarge an
  // existing entry.
  EXPECT_EQ(manager().NVMEM_WriteParameterByOffset(kS, 20, elements, 9, 2, 2, 10), NVMEM_ERR_LENGTH);
  EXPECT_EQ(manager().NVMEM_ReadParameterByOffset(kS, 20, back, 10, 1, 2), NVMEM_ERR_LENGTH);
  EXPECT_EQ(eepromBytes(), before);
  EXPECT_EQ(manager().NVMEM_ReadParameterByOffset(kS, 21, back, 0, 1, 2), NVMEM_ERR_NOT_FOUND);
}

// A cut after a new slot was written over the terminator but before the headers
// counted it: the slot stays invisible and the next entry takes its place cleanly.
TEST_F(DevNVMemoryManage, UncountedSlotLeftByACutDoesNotCostLaterEntries) {
  createEeprom(0xFF);
  start(0, 512, true);
  write(1, "aaaa");  // data 0..5, slot 0 at 492, terminator at 488 {0, 6}
  stop();
  patchEeprom(484, {0, 0, 12, 0});  // the new terminator {0, 12}
  patchEeprom(488, {2, 0, 6, 0});   // slot {2, 6} over the old terminator, headers still count 1

  // The headers decide how many slots count, so ident 2 must stay unknown although its slot is on
  // the media.
  start(0, 512, false);
  ASSERT_TRUE(manager().NVMEM_IsValid(kS));
  (void)read(2, 4, NVMEM_ERR_NOT_FOUND);
  // The leftover slot still carries offset 6, like the terminator it replaced. Entry 2 therefore
  // goes to offset 6 and entry 3 to offset 12, and neither may land on the data of entry 1.
  write(2, "bbbb");
  write(3, "cccccc");
  EXPECT_EQ(read(1, 4), "aaaa");
  EXPECT_EQ(read(2, 4), "bbbb");
  EXPECT_EQ(read(3, 6), "cccccc");
  // A second restart shows that the headers now count the new entries.
  stop();
  start(0, 512, false);
  EXPECT_EQ(read(2, 4), "bbbb");
  EXPECT_EQ(read(3, 6), "cccccc");
}

TEST_F(DevNVMemoryManage, EraseEmptiesAnAreaAndMakesADamagedOneUsable) {
  createEeprom(0xFF);
  start(0, 512, false);
  // Blank media without auto-erase has no valid header, so writing is refused until the area is
  // erased explicitly.
  write(1, "aa", NVMEM_ERR_HEADER);
  EXPECT_EQ(manager().NVMEM_Erase(kS), NVMEM_OK);
  EXPECT_TRUE(manager().NVMEM_IsValid(kS));
  write(1, "aa");
  EXPECT_EQ(manager().NVMEM_Erase(kS), NVMEM_OK);
  (void)read(1, 2, NVMEM_ERR_NOT_FOUND);
  // Having no storage id is accepted as nothing to do; an id beyond the table is an error.
  EXPECT_EQ(manager().NVMEM_Erase(kNone), NVMEM_OK);
  EXPECT_EQ(manager().NVMEM_Erase(23), NVMEM_ERR_STORAGE_ID);
}

TEST_F(DevNVMemoryManage, RawBlocksAreTransferredAtTheAreaBase) {
  createEeprom(0x00);
  start(1024, 512, true);
  // Raw blocks are addressed from the area base, 1024 + 10 = 1034, and go around the directory, so
  // a block can overwrite entries.
  EXPECT_EQ(manager().NVMEM_WriteBlock(kS, 10, "xy", 2), NVMEM_OK);
  EXPECT_EQ(eepromBytes()[1034], 'x');
  char back[2] = {};
  EXPECT_EQ(manager().NVMEM_ReadBlock(kS, 10, back, 2), NVMEM_OK);
  EXPECT_EQ(std::string(back, 2), "xy");
  // Without a storage id a write counts as done, but a read has nothing to deliver and fails.
  EXPECT_EQ(manager().NVMEM_WriteBlock(kNone, 0, "z", 1), NVMEM_OK);
  EXPECT_EQ(manager().NVMEM_ReadBlock(kNone, 0, back, 1), NVMEM_ERR_STORAGE_ID);
  EXPECT_EQ(manager().NVMEM_ReadBlock(23, 0, back, 1), NVMEM_ERR_STORAGE_ID);
}

// ---- Guards and queries on a table of several storage ids ----

class DevNVMemoryGuards : public DevNVMemoryManage {
 protected:
  static constexpr NVMEM_tStorageId kUsable = 9, kDamaged = 10, kNoDevice = 5, kDatabase = 11;
  void SetUp() override {
    DevNVMemoryManage::SetUp();
    createEeprom(0xFF);
    NVMEM_tStorageConfig config = AreaConfig(kUsable, 0, 512, kTag, true);
    // This partition uses device 1 and has no auto-erase. Its area holds blank bytes, so it has no
    // valid header and stays unusable.
    config.partitions[kDamaged] = {1, 101, 0, 0};
    config.devices[1] = {1024, 512, BLOCKDEV_TYPE_BLOCK_DEVICE, 0};
    // A database partition has neither base nor size in the EEPROM, and the parameter calls treat
    // it like one without a device.
    config.partitions[kDatabase] = {2, 40, 0, 0};
    config.devices[2] = {0, 0, BLOCKDEV_TYPE_DATABASE, 0};
    manager().SetStorageConfig(config);
    manager().Initialize();
  }
};

TEST_F(DevNVMemoryGuards, ParameterOperationsAnswerTheGuardCodesAndWriteNothing) {
  const std::vector<uint8_t> before = eepromBytes();
  char buf[4] = {};
  using Op = std::function<NVMEM_tError(NVMEM_tStorageId, uint16_t)>;
  // Expected codes for no storage id, an id beyond the table, a partition without an area, an area
  // without a valid header, and ident 0.
  struct Row {
    const char* name;
    Op op;
    NVMEM_tError none, above, noDevice, state, ident0;
  };
  // The codes differ between the calls on purpose of this table: without an area, whole-parameter
  // writes report success and reads report 10, but the two ByOffset calls report 1. Ident 0 is
  // refused with 10 throughout, as it marks the terminator.
  const Row rows[] = {
      {"WriteParameter", [&](auto s, auto i) { return manager().NVMEM_WriteParameter(s, i, buf, 4, false); }, 0, 8, 0,
       9, 10},
      {"ReadParameter", [&](auto s, auto i) { return manager().NVMEM_ReadParameter(s, i, buf, 4); }, 10, 8, 10, 9, 10},
      {"ReadParameterByOffset",
       [&](auto s, auto i) { return manager().NVMEM_ReadParameterByOffset(s, i, buf, 0, 2, 2); }, 8, 8, 1, 9, 10},
      {"WriteParameterByOffset",
       [&](auto s, auto i) { return manager().NVMEM_WriteParameterByOffset(s, i, buf, 0, 2, 2, 2); }, 0, 8, 1, 9, 10},
      {"InvalidateParameter", [&](auto s, auto i) { return manager().NVMEM_InvalidateParameter(s, i); }, 0, 8, 0, 9,
       10},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.op(kNone, 1), row.none);
    EXPECT_EQ(row.op(23, 1), row.above);
    EXPECT_EQ(row.op(kNoDevice, 1), row.noDevice);
    EXPECT_EQ(row.op(kDatabase, 1), row.noDevice) << "a database partition has no area";
    EXPECT_EQ(row.op(kDamaged, 1), row.state);
    EXPECT_EQ(row.op(kUsable, 0), row.ident0);
  }
  // Several calls above return 0, so this comparison is what shows that they stored nothing.
  EXPECT_EQ(eepromBytes(), before);
}

TEST_F(DevNVMemoryGuards, QueriesDescribeTheConfiguration) {
  // Valid here means that nothing stands in the way: no storage id and no device also count as
  // valid.
  EXPECT_TRUE(manager().NVMEM_IsValid(kNone));
  EXPECT_TRUE(manager().NVMEM_IsValid(kNoDevice));
  EXPECT_TRUE(manager().NVMEM_IsValid(kUsable));
  EXPECT_FALSE(manager().NVMEM_IsValid(kDamaged));
  EXPECT_FALSE(manager().NVMEM_IsValid(23));
  EXPECT_FALSE(manager().NVMEM_GetEndianness(kNone));
  EXPECT_TRUE(manager().NVMEM_IsAutoEraseConfigured(kNone));
  EXPECT_TRUE(manager().NVMEM_IsAutoEraseConfigured(kUsable));
  EXPECT_FALSE(manager().NVMEM_IsAutoEraseConfigured(kDamaged));
  // 0 stands for no storage id, -1 for a partition without a device.
  EXPECT_EQ(manager().NVMEM_GetDeviceSize(kNone), 0);
  EXPECT_EQ(manager().NVMEM_GetDeviceSize(kNoDevice), -1);
  EXPECT_EQ(manager().NVMEM_GetDeviceSize(kUsable), 512);
  EXPECT_EQ(manager().NVMEM_GetDeviceBaseAddress(kDamaged), 1024u);
  EXPECT_EQ(manager().NVMEM_GetDeviceBaseAddress(kNoDevice), 0u);
  // These calls take a device index, not a storage id, and -1 is the index of no device.
  EXPECT_EQ(manager().GetDeviceSize(-1), -1);
  EXPECT_EQ(manager().GetDeviceSize(1), 512);
  EXPECT_EQ(manager().GetBaseAddress(-1), 0u);
  EXPECT_EQ(manager().GetBaseAddress(1), 1024u);
  EXPECT_EQ(manager().GetDeviceIndex(-1), -1);
  EXPECT_EQ(manager().GetDeviceIndex(1), 0);

  // Starting from 1 shows that a refused call sets the ident to 0.
  uint16_t ident = 1, offset = 1;
  EXPECT_EQ(manager().NVMEM_GetStorageEntry(kNone, 0, ident, offset), NVMEM_ERR_STORAGE_ID);
  EXPECT_EQ(ident, 0);
  EXPECT_EQ(manager().NVMEM_GetStorageEntry(23, 0, ident, offset), NVMEM_ERR_STORAGE_ID);
  EXPECT_EQ(manager().NVMEM_GetStorageEntry(kNoDevice, 0, ident, offset), NVMEM_ERR_NOT_FOUND);
  // The area is empty, so its terminator is at index 0 and index 1 is already past the end.
  EXPECT_EQ(manager().NVMEM_GetStorageEntry(kUsable, 1, ident, offset), NVMEM_ERR_NOT_FOUND);
  EXPECT_EQ(manager().NVMEM_GetStorageEntry(kUsable, 0, ident, offset), NVMEM_OK);
  EXPECT_EQ(ident, 0);
  EXPECT_EQ(offset, 0);
}

TEST_F(DevNVMemoryManage, ShippedConfigurationIsDormant) {
  // No EEPROM stand-in at all: nothing of the areas is read.
  manager().Initialize();
  for (NVMEM_tStorageId s = 0; s < NVMEM_NUM_OF_STORAGE_IDS; ++s) {
    SCOPED_TRACE(s);
    EXPECT_TRUE(manager().NVMEM_IsValid(s));
    char buf[2] = {};
    // In the shipped state a read finds nothing, while a write reports success without storing
    // anything; callers cannot tell from the write's code that the value was dropped.
    EXPECT_EQ(manager().NVMEM_ReadParameter(s, 1, buf, 2), NVMEM_ERR_NOT_FOUND);
    EXPECT_EQ(manager().NVMEM_WriteParameter(s, 1, buf, 2, false), NVMEM_OK);
  }
  EXPECT_EQ(manager().GetStorageConfig().partitions[9].partitionIdent, 100);
  EXPECT_EQ(manager().GetStorageConfig().partitions[9].autoErase, 1);
  EXPECT_EQ(manager().GetStorageConfig().partitions[22].partitionIdent, 200);
}

}  // namespace

namespace {

// An area in memory that records every write and can stop taking them, as a power
// cut would.
class RecordingAreaIo : public NVMEM_AreaIo_I {
 public:
  // Starts out blank, like erased media.
  explicit RecordingAreaIo(size_t size) : bytes(size, 0xFF) {}
  NVMEM_tError ReadArea(uint16_t offset, void* buf, uint32_t len) override {
    std::memcpy(buf, bytes.data() + offset, len);
    return NVMEM_OK;
  }
  NVMEM_tError WriteArea(uint16_t offset, const void* buf, uint32_t len) override {
    // Recorded before the cut is applied, so the list shows the full order even when the bytes are
    // lost.
    writes.emplace_back(offset, len);
    // The loss is reported as success, so the area carries on with its remaining writes and the
    // order can be checked for any cut.
    if (writes.size() > writesBeforeCut) return NVMEM_OK;  // lost in the cut
    std::memcpy(bytes.data() + offset, buf, len);
    return NVMEM_OK;
  }
  std::vector<uint8_t> bytes;
  std::vector<std::pair<uint16_t, uint32_t>> writes;
  // By default no write is lost.
  size_t writesBeforeCut{SIZE_MAX};
};

}  // namespace

// Terminator, slot, then header copy 1 before copy 0: start-up trusts copy 0, so a cut
// between the two header writes must leave copy 0 with the old count.
TEST(DevNVMemoryArea, AddEntryWritesTheHeaderCopiesOneThenZero) {
  constexpr uint32_t kSize = 256;
  // AddEntry makes four writes, so 0 to 4 covers a cut before the first, between any two, and none
  // at all.
  for (size_t cut = 0; cut <= 4; ++cut) {
    SCOPED_TRACE("writes before the cut: " + std::to_string(cut));
    RecordingAreaIo io(kSize);
    DEV_NVMemoryArea_C area(io, kSize, kTag, false, 0);
    ASSERT_EQ(area.Erase(), NVMEM_OK);
    // Erase() has written too. Clearing the list makes the cut count from the first write of
    // AddEntry.
    io.writes.clear();
    io.writesBeforeCut = cut;
    tNVResults results{42, 0, 6};
    ASSERT_EQ(area.AddEntry(results), NVMEM_OK);
    // For 256 bytes: the terminator at 232, the slot at 236, copy 1 at 248 and copy 0 at 240. The
    // slot and the new terminator must be on the media before a header counts them.
    const std::vector<std::pair<uint16_t, uint32_t>> order = {
        {kSize - 24, 4}, {kSize - 20, 4}, {kSize - 8, 8}, {kSize - 16, 8}};
    EXPECT_EQ(io.writes, order);

    // A new object has no memory of the entry and sees what a restart would see.
    DEV_NVMemoryArea_C reopened(io, kSize, kTag, false, 0);
    uint16_t count0 = 0xFFFF, count1 = 0xFFFF;
    ASSERT_EQ(reopened.VerifyHeader(0, count0), NVMEM_OK);
    // Copy 0 is the fourth write, so the entry counts only when all four arrived. After three,
    // copy 1 says 1 and copy 0 still says 0, and the old state holds.
    EXPECT_EQ(count0, cut >= 4 ? 1 : 0);
    if (reopened.VerifyHeader(1, count1) == NVMEM_OK) {
      EXPECT_EQ(count1, cut >= 3 ? 1 : 0);
    }
  }
}
