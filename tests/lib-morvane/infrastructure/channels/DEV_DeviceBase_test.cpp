#include "device/communication/DEV_DeviceBase.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

using PlatformCore::DEV_DeviceBase_C;

namespace {

// A device whose reads hand out scripted chunks.
class ScriptedDevice : public DEV_DeviceBase_C {
 public:
  ScriptedDevice() : DEV_DeviceBase_C("scripted") {}
  bool Init() override { return InitializeRxQueue(300); }
  bool OpenDevice() override {
    SetState(PlatformCore::DEV_STATE_CONNECTED);
    return true;
  }
  bool CloseDevice() override {
    SetState(PlatformCore::DEV_STATE_NOT_CONNECTED);
    return true;
  }
  bool SetDeviceParam(const void*) override { return true; }
  bool setTimeouts(unsigned, unsigned, unsigned, unsigned) override { return true; }
  bool SendData(const std::string&) override { return true; }
  int ReceiveData(char* buffer, unsigned size) override {
    ++reads;
    if (chunks.empty()) return 0;
    std::string chunk = chunks.front();
    chunks.pop_front();
    if (claim >= 0) return claim;  // a broken device that claims more than it was asked
    EXPECT_LE(chunk.size(), size);
    chunk.copy(buffer, size);
    return static_cast<int>(chunk.size() < size ? chunk.size() : size);
  }

  std::deque<std::string> chunks;
  int reads{0};
  int claim{-1};
};

std::vector<std::string> takeLines(DEV_DeviceBase_C& device) {
  std::vector<std::string> lines;
  char buffer[256];
  int waiting = device.GetAvailableCommandData();
  for (int i = 0; i < waiting; ++i) {
    bool whole = device.GetCommand(buffer, sizeof buffer);
    lines.push_back(whole ? std::string(buffer) : "<cut:" + std::string(buffer).substr(0, 4) + ">");
  }
  return lines;
}

TEST(ChannelDeviceBase, StartsNotConnectedWithCrLfAndReadsNothingWithoutQueue) {
  ScriptedDevice device;
  EXPECT_EQ(device.GetCurrentState(), PlatformCore::DEV_STATE_NOT_CONNECTED);
  EXPECT_EQ(device.GetLineEnd(), PlatformCore::QZ_DEVICE_EOL_CRLF);
  (void)device.OpenDevice();
  device.chunks = {"S\r\n"};
  EXPECT_EQ(device.GetAvailableCommandData(), 0);
  EXPECT_EQ(device.GetAvailableFootSwitchCommandData(), 0);
  char buffer[8];
  EXPECT_FALSE(device.GetCommand(buffer, sizeof buffer));
  EXPECT_EQ(device.reads, 0);
}

TEST(ChannelDeviceBase, ParsesOnlyWhenConnected) {
  ScriptedDevice device;
  ASSERT_TRUE(device.Init());
  device.chunks = {"S\r\n"};
  EXPECT_EQ(device.GetAvailableCommandData(), 0);
  EXPECT_EQ(device.reads, 0);
  (void)device.OpenDevice();
  EXPECT_EQ(takeLines(device), (std::vector<std::string>{"S"}));
}

TEST(ChannelDeviceBase, LinesAcrossReadsAndRefusedBytes) {
  ScriptedDevice device;
  ASSERT_TRUE(device.Init());
  (void)device.OpenDevice();
  device.chunks = {"S\r", "\nSI\r\n", "S\x02I\r",
                   "\x1b"
                   "ABC\r\n"};
  std::vector<std::string> lines;
  for (int i = 0; i < 4; ++i)
    for (auto& line : takeLines(device)) lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{"S", "SI", "I",
                                             "\x1b"
                                             "ABC"}));
}

TEST(ChannelDeviceBase, OverlongLineOverManyReadsKeepsOnlyTheRest) {
  ScriptedDevice device;
  ASSERT_TRUE(device.Init());
  (void)device.OpenDevice();
  device.chunks = {std::string(200, 'a'), std::string(200, 'a'), std::string(200, 'a'), "\r"};
  std::vector<std::string> lines;
  for (int i = 0; i < 4; ++i)
    for (auto& line : takeLines(device)) lines.push_back(line);
  ASSERT_EQ(lines.size(), 1u);  // 600 characters: the 512th is refused, 88 remain
  EXPECT_EQ(lines[0], std::string(88, 'a'));
}

TEST(ChannelDeviceBase, HandsOverLinesOfUpTo254Characters) {
  ScriptedDevice device;
  ASSERT_TRUE(device.Init());
  (void)device.OpenDevice();
  device.chunks = {std::string(180, 'b'), std::string(74, 'b') + "\r", std::string(180, 'c'),
                   std::string(75, 'c') + "\r"};
  std::vector<std::string> lines;
  for (int i = 0; i < 4; ++i)
    for (auto& line : takeLines(device)) lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{std::string(254, 'b'), "<cut:cccc>"}));
}

TEST(ChannelDeviceBase, DeviceClaimingMoreThanAskedCannotOverrun) {
  ScriptedDevice device;
  ASSERT_TRUE(device.Init());
  (void)device.OpenDevice();
  device.chunks = {"x"};
  device.claim = 100000;
  EXPECT_EQ(device.GetAvailableCommandData(), 0);
  device.chunks = {"x"};
  EXPECT_EQ(device.GetAvailableFootSwitchCommandData(), 0);
}

TEST(ChannelDeviceBase, FootSwitchPressAfterIdlePattern) {
  ScriptedDevice device;
  ASSERT_TRUE(device.Init());
  (void)device.OpenDevice();
  device.chunks = {"\x01"};  // settles the process-wide flags
  (void)device.GetAvailableFootSwitchCommandData();
  device.chunks = {"``", "\x01", "\x01", "`", "`", "\x01", "``\x01"};
  std::vector<int> presses;
  for (int i = 0; i < 7; ++i) presses.push_back(device.GetAvailableFootSwitchCommandData());
  EXPECT_EQ(presses, (std::vector<int>{0, 1, 0, 0, 0, 1, 0}));
}

}  // namespace
