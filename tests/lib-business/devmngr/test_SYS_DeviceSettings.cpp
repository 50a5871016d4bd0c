// The decoders of the device, service and interface settings records.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "balance/system/device/SYS_DeviceSettings.h"

namespace {
using namespace BalanceBusiness;

// Offsets are written as plain numbers, so a field that moves in the decoder fails here instead of
// moving along with the test.
TEST(DeviceSettings, ServiceRecordFieldsAtTheirOffsets) {
  std::vector<uint8_t> b(SYS_ServiceSettings_ST::kSize, 0);
  b[0] = 1;
  // Ports are stored low byte first: 0x23 * 256 + 0x29 = 8960 + 41 = 9001.
  b[2] = 0x29, b[3] = 0x23;  // 9001
  b[4] = 2;
  b[28] = 1;
  b[36] = 1;
  // Copied without a terminator; the zero-filled buffer ends the text.
  std::memcpy(&b[37], "server", 6);
  std::memcpy(&b[126], "\\share", 6);
  b[304] = 1;
  std::memcpy(&b[394], "user", 4);
  // The second service starts at 572 and repeats the first one's offsets: port at +2, interface
  // type at +4.
  b[572] = 1;
  b[574] = 0x32, b[575] = 0x23;  // 9010
  b[576] = 2;
  b[604] = 1;
  b[612] = 1;
  const SYS_ServiceSettings_ST s = SYS_DecodeServiceSettings(b.data(), b.size());
  EXPECT_TRUE(s.kvel.enabled);
  EXPECT_EQ(s.kvel.port, 9001);
  EXPECT_EQ(s.kvel.interfaceType, 2);
  EXPECT_EQ(s.kvel.lineEnd, 1);
  EXPECT_TRUE(s.fileShareEnabled);
  EXPECT_EQ(s.serverName, "server");
  EXPECT_EQ(s.shareName, "\\share");
  EXPECT_TRUE(s.credentials);
  EXPECT_EQ(s.userName, "user");
  EXPECT_EQ(s.trovanelle.port, 9010);
  EXPECT_TRUE(s.voshEnabled);
  EXPECT_TRUE(s.dropToCursorEnabled);
}

TEST(DeviceSettings, TextsWithoutTerminatorStopAtTheirField) {
  // No byte is zero, so only the field width can end a text.
  std::vector<uint8_t> b(SYS_ServiceSettings_ST::kSize, 'A');
  const SYS_ServiceSettings_ST s = SYS_DecodeServiceSettings(b.data(), b.size());
  // The name runs from 37 up to the share name at 126, 126 - 37 = 89 bytes, all of them text.
  EXPECT_EQ(s.serverName.size(), 89u);
  EXPECT_EQ(s.password.size(), 89u);
  std::vector<uint8_t> i(SYS_InterfaceSettings_ST::kSize, '1');
  const SYS_InterfaceSettings_ST n = SYS_DecodeInterfaceSettings(i.data(), i.size());
  EXPECT_EQ(n.ipAddress.size(), 16u);
  EXPECT_EQ(n.hostName.size(), 53u);
  std::vector<uint8_t> d(SYS_DeviceSettings_ST::kSize, 'B');
  const SYS_DeviceSettings_ST devices = SYS_DecodeDeviceSettings(d.data(), d.size());
  // Here the address is a char array: of its 16 bytes (20 to 35 of the entry) the last is kept for
  // the terminator, leaving 15.
  EXPECT_EQ(std::strlen(devices.entries[3].ipAddress), 15u);
  // The stored 'B' is 0x42, yet the flag reads as 1: any such nonzero value is normalised.
  EXPECT_EQ(devices.entries[3].active, 1);
}

TEST(DeviceSettings, AShortRecordReadsAsZerosPastItsEnd) {
  // The record ends right after the interface type at offset 4, far before the second service at
  // 572.
  std::vector<uint8_t> b = {1, 0, 0x29, 0x23, 2};
  const SYS_ServiceSettings_ST s = SYS_DecodeServiceSettings(b.data(), b.size());
  EXPECT_TRUE(s.kvel.enabled);
  EXPECT_EQ(s.kvel.port, 9001);
  EXPECT_EQ(s.kvel.interfaceType, 2);
  EXPECT_FALSE(s.trovanelle.enabled);
}

TEST(DeviceSettings, DeviceEntryLayout) {
  std::vector<uint8_t> b(SYS_DeviceSettings_ST::kSize, 0);
  b[0] = 7;
  b[4] = 1;
  // An 8-byte header precedes entries of 248 bytes, so entry n starts at 8 + n * 248, here 256.
  uint8_t* e = &b[8 + 248];  // second entry
  e[0] = 1;
  e[4] = 2;
  e[8] = 1;
  e[16] = 3;
  std::memcpy(e + 20, "192.168.0.9", 11);
  e[36] = 0x8C, e[37] = 0x23;  // 9100
  e[56] = 2;
  const SYS_DeviceSettings_ST s = SYS_DecodeDeviceSettings(b.data(), b.size());
  EXPECT_EQ(s.footSwitchFeature, 7);
  EXPECT_EQ(s.footSwitchOn, 1);
  // The first entry stays zero, so a wrong entry size would show up here or in the values below.
  EXPECT_EQ(s.entries[0].active, 0);
  EXPECT_EQ(s.entries[1].interfaceType, 2);
  EXPECT_EQ(s.entries[1].printerModel, 3);
  EXPECT_STREQ(s.entries[1].ipAddress, "192.168.0.9");
  EXPECT_EQ(s.entries[1].port, 9100);
  EXPECT_EQ(s.entries[1].lineEnd, 2);
}

}  // namespace
