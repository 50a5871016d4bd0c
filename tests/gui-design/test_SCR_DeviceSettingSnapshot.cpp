// The device snapshot through the snapshot manager against a recording setting access:
// the free entry, deleting entries by index and by type, taking over the settings of
// a device of the same type, the texts at the edge of their fields, the defaults of
// inactive entries, every per-entry operation refusing a bad index, and the item
// round-tripping on the sandbox's store.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "LogMessages.h"
#include "MainSettingSnapshotFixture.h"
#include "screens/settingscreens/snapshot/mainsettings/SCR_DeviceSettingSnapshot.h"

namespace SnapshotTest {
namespace {

using HMI::SCR_DeviceSettingSnapshot_C;
using Snapshot = SCR_DeviceSettingSnapshot_C;
using namespace BalanceBusiness;

// The number names the record in each answer, write log line and store access of these tests. A
// record is an eight-byte head followed by the device table.
constexpr uint16_t kItem = 60025;
// 8 bytes of head and four entries of 248 bytes make 8 + 4 * 248 = 1000, so the last entry ends
// with the record and there is no room for a fifth.
constexpr size_t kSize = 1000;
constexpr size_t kEntry = 248;

// Entries start at 8, 256, 504 and 752. The index is not checked: 4 gives 1000, the end of the
// record, which works as the end of a range but not as a place to write.
size_t EntryAt(int i) { return 8 + static_cast<size_t>(i) * kEntry; }

// The width written is that of T. A bare literal such as 9100 is an int and would overwrite four
// bytes, so two-byte fields need PutAt<uint16_t>. The copy by memcpy works at any alignment; the
// caller keeps at + sizeof value inside the record.
template <typename T>
void PutAt(Bytes& bytes, size_t at, T value) {
  std::memcpy(bytes.data() + at, &value, sizeof value);
}

// Entry i of the record: its active flag, type, connection and model; its other bytes
// stay as they are.
void Device(Bytes& record, int i, bool active, int32_t type, int32_t connection = CFG_INTERFACE_NETWORK,
            int32_t model = CFG_PRINTER_MODEL_RX10) {
  // The flag takes one byte at offset 0. The bytes between it and the connection at 4, and those
  // between the type at 8 and the model at 16, keep what the record held before, so comparing
  // whole entries also notices a lost byte there.
  record[EntryAt(i)] = active ? 1 : 0;
  PutAt(record, EntryAt(i) + 4, connection);
  PutAt(record, EntryAt(i) + 8, type);
  PutAt(record, EntryAt(i) + 16, model);
}

// The raw slice of one entry, the expected side of the comparisons with EntryOf: entry 1 is the
// bytes 256 up to, not including, 504.
Bytes EntryBytes(const Bytes& record, int i) {
  return Bytes(record.begin() + static_cast<long>(EntryAt(i)), record.begin() + static_cast<long>(EntryAt(i) + kEntry));
}

// The entry is read through the public getter and turned back into its 248 raw bytes, so a
// comparison with EntryBytes holds only when getDeviceInfo hands over each byte as stored, fields
// without a getter included. A refused index fails the test but does not stop it.
Bytes EntryOf(const Snapshot& snapshot, int i) {
  SCR_DeviceSettingSnapshot_C::DeviceInfo info{};
  EXPECT_TRUE(snapshot.getDeviceInfo(i, info));
  Bytes bytes(kEntry);
  std::memcpy(bytes.data(), &info, kEntry);
  return bytes;
}

class SCR_DeviceSettingSnapshot : public MainSettingSnapshots {
 protected:
  // Calling it again gives a snapshot filled from the record once more: edits that were not
  // committed are gone. The table tests rely on this to start each row from the same state.
  Snapshot* OpenDevices(unsigned char top = 1) { return Open<Snapshot>(HMI::SettingsType_E_Device, top); }
  // The pattern record with four active entries of four types.
  static Bytes FourDevices() {
    // The pattern goes in first and the four calls then overwrite the fields they know; the other
    // way round the pattern would wipe out the flags and types.
    Bytes record = Pattern(kItem, kSize);
    Device(record, 0, true, CFG_DEVICE_PRINTER);
    Device(record, 1, true, CFG_DEVICE_SECOND_DISPLAY);
    Device(record, 2, true, CFG_DEVICE_BARCODE_READER);
    Device(record, 3, true, CFG_DEVICE_FOOT_SWITCH);
    return record;
  }
};

// Deleting by index closes the gap: the entries behind the deleted one each move one place down
// and the last place is filled with zeros. The test follows this in the snapshot first and then in
// the bytes written at the commit.
TEST_F(SCR_DeviceSettingSnapshot, FourActiveEntriesLeaveNoFreeIndexAndDeletingEntryZeroMovesTheRestUp) {
  const Bytes record = FourDevices();
  Answer(kItem, record);
  auto* snapshot = OpenDevices();
  ASSERT_NE(snapshot, nullptr);
  EXPECT_EQ(snapshot->getValidDevicesNumber(), 4);
  // 4 is the size of the table and means that nothing was found. getFreeIndex and
  // getIndexFromDeviceType share this answer, so a caller must compare it with the size before
  // using it as an index.
  EXPECT_EQ(snapshot->getFreeIndex(), 4);
  EXPECT_EQ(snapshot->getIndexFromDeviceType(CFG_DEVICE_BARCODE_READER), 2);
  EXPECT_EQ(snapshot->getIndexFromDeviceType(CFG_DEVICE_USB_STORAGE), 4);
  std::vector<Snapshot::DeviceInfo> list(1);  // appended to, not emptied
  snapshot->getDevicesList(list);
  // One element was there before and four active entries were appended, so entry 3 ends up at
  // position 4.
  ASSERT_EQ(list.size(), 5u);
  EXPECT_EQ(list[4].deviceType, CFG_DEVICE_FOOT_SWITCH);

  // Choosing the current entry is no edit: the snapshot stays unmodified until the deletion.
  snapshot->setCurrentIndex(2);
  EXPECT_FALSE(snapshot->isModified());
  snapshot->deleteDeviceData(0);
  EXPECT_TRUE(snapshot->isModified());
  // Deletion by index leaves the current index alone, so index 2 now names the device that was at
  // 3. Deletion by type behaves differently, as the next test shows.
  EXPECT_EQ(snapshot->getCurrentIndex(), 2);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(EntryOf(*snapshot, i), EntryBytes(record, i + 1)) << i;
  EXPECT_EQ(EntryOf(*snapshot, 3), Bytes(kEntry, 0));
  EXPECT_EQ(snapshot->getFreeIndex(), 3);
  EXPECT_EQ(snapshot->getValidDevicesNumber(), 3);

  EXPECT_EQ(Commit(), HMI::SaveResult_E_Saved);
  EXPECT_EQ(Writes(), Strings{"SetUserSettingData 60025 " + std::to_string(record[0])});
  // The 744 bytes from 256 to the end move to 8, then everything from 752 on becomes zero. The
  // head in the first eight bytes stays as it was read.
  Bytes expected = record;
  std::copy(record.begin() + static_cast<long>(EntryAt(1)), record.end(),
            expected.begin() + static_cast<long>(EntryAt(0)));
  std::fill(expected.begin() + static_cast<long>(EntryAt(3)), expected.end(), 0);
  EXPECT_EQ(Bytes(Item(kItem).begin(), Item(kItem).begin() + kSize), expected);
}

// The current index drops by one only when the deleted entry lies before it: with 2 current and
// entry 1 deleted it becomes 1, still the barcode reader. When the current entry itself goes, the
// index stays and names the entry that moved into its place.
TEST_F(SCR_DeviceSettingSnapshot, DeletingByTypeKeepsTheCurrentIndexOnTheSameDevice) {
  struct Row {
    const char* what;
    int current;
    CFG_DeviceType_E deleted;
    int currentAfter;
    CFG_DeviceType_E currentType;
    bool changed;
  };
  const Row rows[] = {
      {"before the current entry", 2, CFG_DEVICE_SECOND_DISPLAY, 1, CFG_DEVICE_BARCODE_READER, true},
      {"after the current entry", 0, CFG_DEVICE_SECOND_DISPLAY, 0, CFG_DEVICE_PRINTER, true},
      {"the current entry itself", 1, CFG_DEVICE_SECOND_DISPLAY, 1, CFG_DEVICE_BARCODE_READER, true},
      {"no active entry of the type", 2, CFG_DEVICE_USB_STORAGE, 2, CFG_DEVICE_BARCODE_READER, false},
  };
  Bytes record = Pattern(kItem, kSize);
  Device(record, 0, true, CFG_DEVICE_PRINTER);
  Device(record, 1, true, CFG_DEVICE_SECOND_DISPLAY);
  Device(record, 2, true, CFG_DEVICE_BARCODE_READER);
  Device(record, 3, false, CFG_DEVICE_USB_STORAGE);  // inactive: never found
  Answer(kItem, record);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    auto* snapshot = OpenDevices();
    ASSERT_NE(snapshot, nullptr);
    snapshot->setCurrentIndex(row.current);
    snapshot->deleteDeviceDataByType(row.deleted);
    EXPECT_EQ(snapshot->getCurrentIndex(), row.currentAfter);
    EXPECT_EQ(snapshot->getDevicesType(snapshot->getCurrentIndex()), row.currentType);
    EXPECT_EQ(snapshot->isModified(), row.changed);
    // With nothing deleted the last place still holds the inactive storage entry with its pattern
    // bytes, so zeros are expected only in the rows that change something.
    if (row.changed) EXPECT_EQ(EntryOf(*snapshot, 3), Bytes(kEntry, 0));
  }
}

// Entry 0 is the possible lender and entry 1 the current device that borrows. Both groups of
// settings need an active entry of the same type; then an equal connection hands over address,
// port and line parameters, and an equal model hands over line end and character set, each
// independently of the other.
TEST_F(SCR_DeviceSettingSnapshot,
       AnotherDeviceOfTheTypeLendsItsConnectionOnTheSameLineAndItsTextSettingsWithTheSameModel) {
  struct Row {
    const char* what;
    bool otherActive;
    int32_t otherType;
    int32_t connection;
    int32_t model;
    bool takesConnection;
    bool takesText;
  };
  const Row rows[] = {
      {"same connection and model", true, CFG_DEVICE_PRINTER, CFG_INTERFACE_NETWORK, CFG_PRINTER_MODEL_RX10, true,
       true},
      {"same connection, other model", true, CFG_DEVICE_PRINTER, CFG_INTERFACE_NETWORK, CFG_PRINTER_MODEL_RX20, true,
       false},
      {"other connection, same model", true, CFG_DEVICE_PRINTER, CFG_INTERFACE_BLUETOOTH, CFG_PRINTER_MODEL_RX10, false,
       true},
      {"other connection and model", true, CFG_DEVICE_PRINTER, CFG_INTERFACE_BLUETOOTH, CFG_PRINTER_MODEL_RX20, false,
       false},
      {"the other printer inactive", false, CFG_DEVICE_PRINTER, CFG_INTERFACE_NETWORK, CFG_PRINTER_MODEL_RX10, false,
       false},
      {"no other printer", true, CFG_DEVICE_SECOND_DISPLAY, CFG_INTERFACE_NETWORK, CFG_PRINTER_MODEL_RX10, false,
       false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Zeros in place of the pattern make an untouched field of entry 1 read as an empty text, 0 or
    // the enumerator of value 0. These are the values expected below wherever nothing is taken
    // over.
    Bytes record(kSize, 0);
    Device(record, 0, row.otherActive, row.otherType, CFG_INTERFACE_NETWORK, CFG_PRINTER_MODEL_RX10);
    // Eight characters are copied without a terminator; the zero bytes already behind them end the
    // text.
    std::memcpy(record.data() + EntryAt(0) + 20, "10.0.0.7", 8);
    PutAt<uint16_t>(record, EntryAt(0) + 36, 9100);
    PutAt<int32_t>(record, EntryAt(0) + 40, CFG_BAUD_115200);
    PutAt<int32_t>(record, EntryAt(0) + 44, CFG_BITS_7_ODD);
    PutAt<int32_t>(record, EntryAt(0) + 48, CFG_FLOW_RTSCTS);
    PutAt<int32_t>(record, EntryAt(0) + 52, CFG_STOPBIT_2);
    PutAt<int32_t>(record, EntryAt(0) + 56, CFG_LINEEND_LF);
    PutAt<int32_t>(record, EntryAt(0) + 60, CFG_CHARACTER_ANSI);
    Device(record, 1, true, CFG_DEVICE_PRINTER, row.connection, row.model);
    // The borrower gets a baud rate of its own, so a row that takes nothing proves that the old
    // value was kept and not cleared.
    PutAt<int32_t>(record, EntryAt(1) + 40, CFG_BAUD_9600);
    Answer(kItem, record);
    auto* snapshot = OpenDevices();
    ASSERT_NE(snapshot, nullptr);
    snapshot->setCurrentIndex(1);
    snapshot->updateExistDevicesInfo();
    // Taking over settings does not count as a change, so on its own it gives a commit nothing to
    // write.
    EXPECT_FALSE(snapshot->isModified());
    std::string ip;
    snapshot->getDeviceIpAddress(1, ip);
    EXPECT_EQ(ip, row.takesConnection ? "10.0.0.7" : "");
    EXPECT_EQ(snapshot->getDevicePort(1), row.takesConnection ? 9100 : 0);
    EXPECT_EQ(snapshot->getDeviceBaudrate(1), row.takesConnection ? CFG_BAUD_115200 : CFG_BAUD_9600);
    EXPECT_EQ(snapshot->getDeviceBitParity(1), row.takesConnection ? CFG_BITS_7_ODD : CFG_BITS_7_EVEN);
    EXPECT_EQ(snapshot->getDeviceDataflow(1), row.takesConnection ? CFG_FLOW_RTSCTS : CFG_FLOW_NONE);
    EXPECT_EQ(snapshot->getDeviceStopBit(1), row.takesConnection ? CFG_STOPBIT_2 : CFG_STOPBIT_1);
    EXPECT_EQ(snapshot->getDeviceLineEnd(1), row.takesText ? CFG_LINEEND_LF : CFG_LINEEND_CRLF);
    EXPECT_EQ(snapshot->getDeviceCharacterSet(1), row.takesText ? CFG_CHARACTER_ANSI : CFG_CHARACTER_UTF8);
    EXPECT_EQ(snapshot->getPhysicalConnectionType(1), row.connection);
    EXPECT_EQ(snapshot->getDeviceModel(1), row.model);
  }
}

// Each field has one byte more than the text it keeps: an address of 15 characters fills the 16
// bytes from 20 to 35. One character more is refused as a whole, not cut. The logged size counts
// the terminator, so 16 characters are reported as 17.
TEST_F(SCR_DeviceSettingSnapshot, TheTextsFillTheirFieldsAndOneMoreByteIsRefused) {
  struct Row {
    const char* what;
    std::function<void(Snapshot&, const std::string&)> set;
    std::function<std::string(const Snapshot&)> get;
    size_t at;  // in the entry
    size_t kept;
    const char* oversize;
  };
  const Row rows[] = {
      {"IP address", [](auto& s, auto& t) { s.setDeviceIpAddress(1, t); },
       [](auto& s) {
         std::string t;
         s.getDeviceIpAddress(1, t);
         return t;
       },
       20, 15, "setDeviceIpAddress is oversize = 17"},
      {"Bluetooth identification", [](auto& s, auto& t) { s.setBluetoothDeviceIdentification(1, t); },
       [](auto& s) {
         std::string t;
         s.getBluetoothDeviceIdentification(1, t);
         return t;
       },
       64, 31, "setBluetoothDeviceIdentification is oversize = 33"},
      {"Bluetooth address", [](auto& s, auto& t) { s.setBluetoothDeviceAddress(1, t); },
       [](auto& s) {
         std::string t;
         s.getBluetoothDeviceAddress(1, t);
         return t;
       },
       96, 17, "setBluetoothDeviceAddress is oversize = 19"},
      {"pairing code", [](auto& s, auto& t) { s.setBluetoothDevicePairingCode(1, t); },
       [](auto& s) {
         std::string t;
         s.getBluetoothDevicePairingCode(1, t);
         return t;
       },
       114, 15, "setBluetoothDevicePairingCode is oversize = 17"},
  };
  Answer(kItem, Pattern(kItem, kSize));  // no terminator anywhere in the stored fields
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    auto* snapshot = OpenDevices();
    ASSERT_NE(snapshot, nullptr);
    const Bytes before = EntryOf(*snapshot, 1);
    // The first character differs from the rest, so a text stored one byte off would show in the
    // comparison.
    const std::string full = "1" + std::string(row.kept - 1, '2');
    row.set(*snapshot, full);
    EXPECT_TRUE(snapshot->isModified());
    EXPECT_EQ(row.get(*snapshot), full);
    // Only the field changed, and its last byte is the terminator.
    Bytes expected = before;
    std::copy(full.begin(), full.end(), expected.begin() + static_cast<long>(row.at));
    expected[row.at + row.kept] = 0;
    EXPECT_EQ(EntryOf(*snapshot, 1), expected);

    auto* fresh = OpenDevices();
    ASSERT_NE(fresh, nullptr);
    // A short value goes in first, to tell a refused text, which leaves "7", from one that clears
    // or truncates the field.
    row.set(*fresh, "7");
    const std::string log = BusinessTest::Captured([&] { row.set(*fresh, std::string(row.kept + 1, '8')); });
    EXPECT_NE(log.find(row.oversize), std::string::npos) << log;
    // The refused value must stay out of the log messages. Five eights in a row are enough to
    // recognise it, as the shortest text tried has 16 of them.
    EXPECT_EQ(TestSupport::LogMessages(log).find("88888"), std::string::npos) << log;
    EXPECT_EQ(row.get(*fresh), "7");
  }
}

// Clearing happens only in an unmodified snapshot. Entries 1 and 3 are inactive but full of
// pattern bytes, so their zeros can come only from setDeviceDefaultValues; once the foot switch
// has been edited the same call leaves them as read.
TEST_F(SCR_DeviceSettingSnapshot, DefaultValuesClearTheInactiveEntriesOnlyWhileNothingIsChanged) {
  Bytes record = Pattern(kItem, kSize);
  Device(record, 0, true, CFG_DEVICE_PRINTER);
  record[EntryAt(1)] = 0;
  Device(record, 2, true, CFG_DEVICE_BARCODE_READER);
  record[EntryAt(3)] = 0;
  Answer(kItem, record);

  auto* snapshot = OpenDevices();
  ASSERT_NE(snapshot, nullptr);
  snapshot->setDeviceDefaultValues();
  EXPECT_EQ(EntryOf(*snapshot, 0), EntryBytes(record, 0));
  EXPECT_EQ(EntryOf(*snapshot, 1), Bytes(kEntry, 0));
  EXPECT_EQ(EntryOf(*snapshot, 2), EntryBytes(record, 2));
  EXPECT_EQ(EntryOf(*snapshot, 3), Bytes(kEntry, 0));
  EXPECT_EQ(snapshot->getFreeIndex(), 1);

  auto* edited = OpenDevices();
  ASSERT_NE(edited, nullptr);
  edited->setFootswitchFeature(CFG_FOOTSWITCH_TARE);
  edited->setDeviceDefaultValues();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(EntryOf(*edited, i), EntryBytes(record, i)) << i;
  EXPECT_EQ(edited->getFootswitchFeature(), CFG_FOOTSWITCH_TARE);
}

TEST_F(SCR_DeviceSettingSnapshot, EveryPerEntryOperationRefusesAnIndexOutsideTheTable) {
  using Operation = std::function<void(Snapshot&, int)>;
  // Each operation carries its name for the trace. Getters must answer 0, false or an empty text,
  // and the texts and the port start with another value, so an output that is merely left alone
  // fails too.
  const std::pair<const char*, Operation> operations[] = {
      {"getDeviceInfo",
       [](Snapshot& s, int i) {
         Snapshot::DeviceInfo info{};
         info.port = 7;
         EXPECT_FALSE(s.getDeviceInfo(i, info));
         EXPECT_EQ(info.port, 0);
       }},
      {"getDeviceData",
       [](Snapshot& s, int i) {
         Snapshot::DeviceInfo info{};
         EXPECT_FALSE(s.getDeviceData(i, info));
       }},
      {"updateDeviceIsActive", [](Snapshot& s, int i) { s.updateDeviceIsActive(i, false); }},
      {"setDeviceModel", [](Snapshot& s, int i) { s.setDeviceModel(i, CFG_PRINTER_MODEL_RX30); }},
      {"getDeviceModel", [](Snapshot& s, int i) { EXPECT_EQ(s.getDeviceModel(i), 0); }},
      {"setPhysicalConnectionType", [](Snapshot& s, int i) { s.setPhysicalConnectionType(i, CFG_INTERFACE_USB); }},
      {"getPhysicalConnectionType", [](Snapshot& s, int i) { EXPECT_EQ(s.getPhysicalConnectionType(i), 0); }},
      {"setDevicesType", [](Snapshot& s, int i) { s.setDevicesType(i, CFG_DEVICE_NONE); }},
      {"getDevicesType", [](Snapshot& s, int i) { EXPECT_EQ(s.getDevicesType(i), CFG_DEVICE_NONE); }},
      {"setDeviceLineEnd", [](Snapshot& s, int i) { s.setDeviceLineEnd(i, CFG_LINEEND_TAB); }},
      {"getDeviceLineEnd", [](Snapshot& s, int i) { EXPECT_EQ(s.getDeviceLineEnd(i), 0); }},
      {"setDeviceCharacterSet", [](Snapshot& s, int i) { s.setDeviceCharacterSet(i, CFG_CHARACTER_ANSI); }},
      {"getDeviceCharacterSet", [](Snapshot& s, int i) { EXPECT_EQ(s.getDeviceCharacterSet(i), 0); }},
      {"setDeviceBaudrate", [](Snapshot& s, int i) { s.setDeviceBaudrate(i, CFG_BAUD_600); }},
      {"getDeviceBaudrate", [](Snapshot& s, int i) { EXPECT_EQ(s.getDeviceBaudrate(i), 0); }},
      {"setDeviceBitParity", [](Snapshot& s, int i) { s.setDeviceBitParity(i, CFG_BITS_8_NO); }},
      {"getDeviceBitParity", [](Snapshot& s, int i) { EXPECT_EQ(s.getDeviceBitParity(i), 0); }},
      {"setDeviceDataflow", [](Snapshot& s, int i) { s.setDeviceDataflow(i, CFG_FLOW_XONXOFF); }},
      {"getDeviceDataflow", [](Snapshot& s, int i) { EXPECT_EQ(s.getDeviceDataflow(i), 0); }},
      {"setDeviceStopBit", [](Snapshot& s, int i) { s.setDeviceStopBit(i, CFG_STOPBIT_2); }},
      {"getDeviceStopBit", [](Snapshot& s, int i) { EXPECT_EQ(s.getDeviceStopBit(i), 0); }},
      {"setDevicePort", [](Snapshot& s, int i) { s.setDevicePort(i, 1); }},
      {"getDevicePort", [](Snapshot& s, int i) { EXPECT_EQ(s.getDevicePort(i), 0); }},
      {"setDeviceIpAddress", [](Snapshot& s, int i) { s.setDeviceIpAddress(i, "1.2.3.4"); }},
      {"getDeviceIpAddress",
       [](Snapshot& s, int i) {
         std::string t = "old";
         s.getDeviceIpAddress(i, t);
         EXPECT_EQ(t, "");
       }},
      {"setBluetoothDeviceIdentification", [](Snapshot& s, int i) { s.setBluetoothDeviceIdentification(i, "id"); }},
      {"getBluetoothDeviceIdentification",
       [](Snapshot& s, int i) {
         std::string t = "old";
         s.getBluetoothDeviceIdentification(i, t);
         EXPECT_EQ(t, "");
       }},
      {"setBluetoothDeviceAddress", [](Snapshot& s, int i) { s.setBluetoothDeviceAddress(i, "00:11"); }},
      {"getBluetoothDeviceAddress",
       [](Snapshot& s, int i) {
         std::string t = "old";
         s.getBluetoothDeviceAddress(i, t);
         EXPECT_EQ(t, "");
       }},
      {"setBluetoothDevicePairingCode", [](Snapshot& s, int i) { s.setBluetoothDevicePairingCode(i, "0000"); }},
      {"getBluetoothDevicePairingCode",
       [](Snapshot& s, int i) {
         std::string t = "old";
         s.getBluetoothDevicePairingCode(i, t);
         EXPECT_EQ(t, "");
       }},
      {"deleteDeviceData", [](Snapshot& s, int i) { s.deleteDeviceData(i); }},
      {"updateExistDevicesInfo",
       [](Snapshot& s, int i) {
         // The bad index reaches updateExistDevicesInfo by way of the current index. It is set
         // back to 0 so that the next round starts from a valid one.
         s.setCurrentIndex(i);
         s.updateExistDevicesInfo();
         s.setCurrentIndex(0);
       }},
  };
  Bytes record = FourDevices();
  record[4] = 1;  // the foot switch on, as a switch is written
  Answer(kItem, record);
  auto* snapshot = OpenDevices();
  ASSERT_NE(snapshot, nullptr);
  for (const auto& named : operations) {
    // One below the table, one past its last entry, and one far outside.
    for (const int index : {-1, 4, 200}) {
      SCOPED_TRACE(std::string(named.first) + " " + std::to_string(index));
      const std::string log = BusinessTest::Captured([&] { named.second(*snapshot, index); });
      EXPECT_NE(log.find("FAIL"), std::string::npos) << log;
      EXPECT_NE(log.find("Device index error " + std::to_string(index)), std::string::npos) << log;
      EXPECT_FALSE(snapshot->isModified());
    }
  }
  // Nothing of the record changed: a commit of the same foot switch writes it as read.
  snapshot->setFootswitchSwitchOn(snapshot->getFootswitchSwitchOn());
  EXPECT_EQ(Commit(), HMI::SaveResult_E_Saved);
  EXPECT_EQ(Bytes(Item(kItem).begin(), Item(kItem).begin() + kSize), record);
}

// Saving level 2 hands its data to level 1, the current index included, and does not write the
// record. Leaving both levels and entering level 1 again reads the record anew, which drops the
// edits and puts the index back to 0.
TEST_F(SCR_DeviceSettingSnapshot, TheCurrentIndexTravelsWithTheEditsBetweenLevels) {
  Answer(kItem, FourDevices());
  auto* one = OpenDevices();
  ASSERT_NE(one, nullptr);
  one->setCurrentIndex(2);
  Manager()->increaseSnapshotLevel();
  auto* two = At<Snapshot>(2);
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(two->getCurrentIndex(), 2);
  two->setCurrentIndex(3);
  two->setDevicePort(3, 4711);
  EXPECT_EQ(Manager()->saveCurrentParameterData(), HMI::SaveResult_E_Saved);
  EXPECT_EQ(one->getCurrentIndex(), 3);
  EXPECT_EQ(one->getDevicePort(3), 4711);
  EXPECT_TRUE(one->isModified());
  Manager()->decreaseSnapshotLevel();
  Manager()->decreaseSnapshotLevel();
  Manager()->increaseSnapshotLevel();  // level 1 read again from the business layer
  EXPECT_EQ(one->getCurrentIndex(), 0);
  EXPECT_FALSE(one->isModified());
}

TEST_F(SCR_DeviceSettingSnapshot, ARefusedStoreKeepsTheEditsAndAnUnreadRecordIsNeverWritten) {
  Answer(kItem, FourDevices());
  doubles.settings.refusedWrites.insert(kItem);
  auto* snapshot = OpenDevices();
  ASSERT_NE(snapshot, nullptr);
  snapshot->setFootswitchSwitchOn(true);
  EXPECT_EQ(Commit(), HMI::SaveResult_E_Failed);
  ASSERT_NE(Manager()->snapshotAt(1), nullptr);
  EXPECT_TRUE(Manager()->snapshotAt(1)->isModified());
  // The refused write is still recorded, so exactly one attempt was made.
  EXPECT_EQ(Writes().size(), 1u);

  doubles.settings.refusedWrites.clear();
  doubles.settings.refusedReads.insert(kItem);
  calls.Clear();
  auto* unread = OpenDevices();
  ASSERT_NE(unread, nullptr);
  // An edit on a snapshot whose read failed must not be stored: the rest of the record was never
  // filled and would overwrite good data. The commit fails before a write is tried.
  unread->setFootswitchSwitchOn(true);
  EXPECT_EQ(Commit(), HMI::SaveResult_E_Failed);
  EXPECT_EQ(Writes(), Strings{});

  doubles.settings.refusedReads.clear();
  auto* untouched = OpenDevices();
  ASSERT_NE(untouched, nullptr);
  // With nothing modified the commit reports success and writes nothing, unlike the edited
  // snapshot above.
  EXPECT_EQ(Commit(), HMI::SaveResult_E_Saved);
  EXPECT_EQ(Writes(), Strings{});
}

TEST_F(SCR_DeviceSettingSnapshot, TheItemRoundTripsOnTheStoreWithOneFieldEdited) {
  Bytes before = Pattern(kItem, kSize);
  for (int i = 0; i < 4; ++i) before[EntryAt(i)] = 0;  // no device for the device manager to start
  Store(kItem, before);
  auto* snapshot = OpenDevices();
  ASSERT_NE(snapshot, nullptr);
  // The two bytes of 0x1234 differ, so a swapped or half-written port would show. The other 998
  // bytes must come back as stored.
  snapshot->setDevicePort(2, 0x1234);
  EXPECT_EQ(Commit(), HMI::SaveResult_E_Saved);
  Bytes expected = before;
  PutAt<uint16_t>(expected, EntryAt(2) + 36, 0x1234);
  EXPECT_EQ(Stored(kItem, kSize), expected);
}

}  // namespace
}  // namespace SnapshotTest
