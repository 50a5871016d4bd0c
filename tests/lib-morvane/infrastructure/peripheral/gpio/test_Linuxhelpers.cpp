// The sysfs attribute helpers on plain files below the sandbox root.

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "PeripheralSupport.h"
#include "SandboxRoot.h"
#include "device/peripheral/linux/DEV_Linuxhelpers.h"

namespace peripheral_test {
namespace {

using namespace PlatformCore::device;
constexpr const char* kFile = "/sys/class/test/attr";

class Sysfs : public testing::Test {
 protected:
  void SetUp() override { root.writeFile(kFile, ""); }
  TestSupport::SandboxRoot root;
};

TEST_F(Sysfs, SetIntValueWritesDecimalText) {
  for (int value : {-5, 0, 255, 2147483647}) {
    int error = 77;
    ASSERT_TRUE(SetIntValue(kFile, value, &error));
    EXPECT_EQ(error, 0);
    EXPECT_EQ(root.readFile(kFile), std::to_string(value)) << value;
  }
  EXPECT_EQ((SetIntValue(kFile, -5), root.readFile(kFile)), "-5");
}

TEST_F(Sysfs, GetIntValueTable) {
  struct Row {
    const char* content;
    bool ok;
    int value;
  };
  const Row rows[] = {
      {"255\n", true, 255}, {"  -12x", true, -12}, {"0", true, 0},
      {"", false, 42},      {"abc", false, 42},    {"99999999999", false, 42},
  };
  for (const Row& row : rows) {
    root.writeFile(kFile, row.content);
    int value = 42;
    EXPECT_EQ(GetIntValue(kFile, value), row.ok) << row.content;
    EXPECT_EQ(value, row.value) << row.content;
  }
}

TEST_F(Sysfs, StringsKeepTheirNewlineAndStopAt64Bytes) {
  std::string text;
  ASSERT_TRUE(SetStringValue(kFile, "on\n"));
  ASSERT_TRUE(GetStringValue(kFile, text));
  EXPECT_EQ(text, "on\n");
  root.writeFile(kFile, std::string(100, 'a'));
  ASSERT_TRUE(GetStringValue(kFile, text));
  EXPECT_EQ(text, std::string(64, 'a'));
  root.writeFile(kFile, std::string("ab\0cd", 5));
  ASSERT_TRUE(GetStringValue(kFile, text));
  EXPECT_EQ(text, "ab");
  root.writeFile(kFile, "");
  text = "old";
  EXPECT_TRUE(GetStringValue(kFile, text));
  EXPECT_EQ(text, "");
}

TEST_F(Sysfs, MissingFileGivesFalseWithTheOpenLine) {
  const std::string missing = "/sys/class/test/missing";
  int value = 7;
  int error = 0;
  {
    LogCapture log;
    EXPECT_FALSE(GetIntValue(missing, value, &error));
    const std::string lines = log.Take();
    EXPECT_TRUE(Contains(lines, "GetStringValue:Open() open " + missing + " failed")) << lines;
  }
  EXPECT_EQ(value, 7);
  EXPECT_EQ(error, ENOENT);
  {
    LogCapture log;
    EXPECT_FALSE(SetIntValue(missing, 1, &error));
    EXPECT_TRUE(Contains(log.Take(), "SetStringValue() open " + missing + " failed"));
  }
  EXPECT_EQ(error, ENOENT);
  // Never created on the way: sysfs attributes exist or they do not.
  EXPECT_FALSE(std::filesystem::exists(root.path(missing)));
}

TEST_F(Sysfs, AFolderInPlaceOfTheFileFailsTheRead) {
  std::filesystem::create_directories(root.path("/sys/class/test/folder"));
  std::string text;
  int error = 0;
  LogCapture log;
  EXPECT_FALSE(GetStringValue("/sys/class/test/folder", text, &error));
  EXPECT_EQ(error, EISDIR);
  EXPECT_TRUE(Contains(log.Take(), "GetStringValue() read /sys/class/test/folder failed"));
}

}  // namespace
}  // namespace peripheral_test
