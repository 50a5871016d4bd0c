// The soft keys' configuration file: its reading rules and where it is looked for.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "Config.h"

namespace fs = std::filesystem;
using Glimtap::ScreenDefinition;

namespace {

ScreenDefinition readText(const std::string& text) {
  ScreenDefinition screen;
  std::string copy = text;
  std::FILE* file = ::fmemopen(copy.data(), copy.size(), "r");
  EXPECT_NE(file, nullptr);
  if (file == nullptr) return screen;
  Glimtap::readConfig(file, screen);
  std::fclose(file);
  return screen;
}

std::string manyKeys(int count) {
  std::string text = "[SCREEN_1]\nscreen_key_count=32\n";
  for (int i = 1; i <= count; ++i) text += "[KEY_" + std::to_string(i) + "]\nkey_code=" + std::to_string(i) + "\n";
  return text;
}

// A value line padded with blanks before its number to `length` characters.
std::string paddedLine(const std::string& name, int value, size_t length) {
  const std::string number = std::to_string(value);
  return name + "=" + std::string(length - name.size() - 1 - number.size(), ' ') + number;
}

struct Row {
  const char* name;
  std::string text;
  std::function<void(const ScreenDefinition&)> check;
};

const Row kRows[] = {
    {"a 33rd key section ends the reading, the keys before it stay", manyKeys(33) + "[SCREEN_2]\nscreen_left=7\n",
     [](const ScreenDefinition& s) {
       for (int i = 0; i < 32; ++i) EXPECT_EQ(s.keys[static_cast<size_t>(i)].key_code, i + 1) << i;
       EXPECT_EQ(s.screen_left, 0);
       EXPECT_EQ(s.screen_key_count, 32);
     }},
    {"32 key sections are all read", manyKeys(32) + "[SCREEN_2]\nscreen_left=7\n",
     [](const ScreenDefinition& s) {
       EXPECT_EQ(s.keys[31].key_code, 32);
       EXPECT_EQ(s.screen_left, 7);
     }},
    {"a space before the equals sign makes the line unknown", "[KEY_1]\nkey_code = 5\nkey_delay =6\n",
     [](const ScreenDefinition& s) {
       EXPECT_EQ(s.keys[0].key_code, 0);
       EXPECT_EQ(s.keys[0].key_delay, 0);
     }},
    {"names are compared without regard to case", "[SCREEN_1]\nSCREEN_Left=3\n[KEY_1]\nKEY_CODE=5\nKey_Repeat=9\n",
     [](const ScreenDefinition& s) {
       EXPECT_EQ(s.screen_left, 3);
       EXPECT_EQ(s.keys[0].key_code, 5);
       EXPECT_EQ(s.keys[0].key_repeat, 9);
     }},
    {"a comment holding the key marker opens a key section", "[KEY_1]\nkey_code=1\n# [KEY_2] unused\nkey_code=2\n",
     [](const ScreenDefinition& s) {
       EXPECT_EQ(s.keys[0].key_code, 1);
       EXPECT_EQ(s.keys[1].key_code, 2);
     }},
    {"a commented value line is skipped", "[KEY_1]\nkey_code=1\n#key_code=9\n",
     [](const ScreenDefinition& s) { EXPECT_EQ(s.keys[0].key_code, 1); }},
    {"a line of 1022 characters is read",
     "[SCREEN_1]\nscreen_left=1\n" + paddedLine("screen_right", 800, 1022) + "\nscreen_top=2\n",
     [](const ScreenDefinition& s) {
       EXPECT_EQ(s.screen_right, 800);
       EXPECT_EQ(s.screen_top, 2);
     }},
    {"a line of 1023 characters ends the reading",
     "[SCREEN_1]\nscreen_left=1\n" + paddedLine("screen_right", 800, 1023) + "\nscreen_top=2\n",
     [](const ScreenDefinition& s) {
       EXPECT_EQ(s.screen_left, 1);
       EXPECT_EQ(s.screen_right, 0);
       EXPECT_EQ(s.screen_top, 0);
     }},
    {"a key count below 0 is 0", "[SCREEN_1]\nscreen_key_count=-1\n",
     [](const ScreenDefinition& s) { EXPECT_EQ(s.screen_key_count, 0); }},
    {"a key count above 32 is 32", "[SCREEN_1]\nscreen_key_count=40\n",
     [](const ScreenDefinition& s) { EXPECT_EQ(s.screen_key_count, 32); }},
    {"values: blanks before, text after, none, signs and the 32-bit limits",
     "[KEY_1]\nkey_code= 12abc\nkey_left=abc\nkey_top=-3\nkey_right=+4\nkey_bottom=99999999999\n"
     "key_delay=-99999999999\n",
     [](const ScreenDefinition& s) {
       EXPECT_EQ(s.keys[0].key_code, 12);
       EXPECT_EQ(s.keys[0].key_left, 0);
       EXPECT_EQ(s.keys[0].key_top, -3);
       EXPECT_EQ(s.keys[0].key_right, 4);
       EXPECT_EQ(s.keys[0].key_bottom, INT32_MAX);
       EXPECT_EQ(s.keys[0].key_delay, INT32_MIN);
     }},
    {"lines before the first section are ignored", "screen_left=5\nkey_code=6\n[SCREEN_1]\n",
     [](const ScreenDefinition& s) {
       EXPECT_EQ(s.screen_left, 0);
       EXPECT_EQ(s.keys[0].key_code, 0);
     }},
    {"each section takes only its own names", "[SCREEN_1]\nkey_code=5\n[KEY_1]\nscreen_left=5\n",
     [](const ScreenDefinition& s) {
       EXPECT_EQ(s.screen_left, 0);
       EXPECT_EQ(s.keys[0].key_code, 0);
     }},
    {"a second screen section overwrites and numbers the keys from 1 again",
     "[SCREEN_1]\nscreen_left=1\nscreen_top=2\n[KEY_1]\nkey_code=1\n[KEY_2]\nkey_code=2\n"
     "[SCREEN_2]\nscreen_left=9\n[KEY_1]\nkey_code=7\n",
     [](const ScreenDefinition& s) {
       EXPECT_EQ(s.screen_left, 9);
       EXPECT_EQ(s.screen_top, 2);
       EXPECT_EQ(s.keys[0].key_code, 7);
       EXPECT_EQ(s.keys[1].key_code, 2);
     }},
    {"a last line without a line feed is read", "[SCREEN_1]\nscreen_map_id=1\nscreen_bottom=479",
     [](const ScreenDefinition& s) {
       EXPECT_EQ(s.screen_map_id, 1);
       EXPECT_EQ(s.screen_bottom, 479);
     }},
};

TEST(GlimtapConfig, ReadsTheFileByItsRules) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    row.check(readText(row.text));
  }
}

TEST(GlimtapConfig, KeysExcludeTheirBordersAndCompareUnsigned) {
  Glimtap::KeyDefinition key;
  key.key_left = 10;
  key.key_top = 20;
  key.key_right = 30;
  key.key_bottom = 40;
  EXPECT_TRUE(key.contains(11, 21));
  EXPECT_TRUE(key.contains(29, 39));
  EXPECT_FALSE(key.contains(10, 30));
  EXPECT_FALSE(key.contains(30, 30));
  EXPECT_FALSE(key.contains(20, 20));
  EXPECT_FALSE(key.contains(20, 40));
  // As unsigned numbers a negative bound lies beyond every positive coordinate: a key
  // from -5 to 30 holds no point, one from 0 to -1 holds the negative x -2.
  key.key_left = -5;
  EXPECT_FALSE(key.contains(0, 30));
  key.key_left = 0;
  key.key_right = -1;
  EXPECT_TRUE(key.contains(-2, 30));
}

TEST(GlimtapConfig, TheScreenIncludesItsBorders) {
  ScreenDefinition screen;
  screen.screen_left = 0;
  screen.screen_top = 0;
  screen.screen_right = 799;
  screen.screen_bottom = 479;
  EXPECT_TRUE(screen.contains(0, 0));
  EXPECT_TRUE(screen.contains(799, 479));
  EXPECT_FALSE(screen.contains(800, 0));
  EXPECT_FALSE(screen.contains(0, 480));
  EXPECT_FALSE(screen.contains(-1, 0));
}

class GlimtapConfigFile : public ::testing::Test {
 protected:
  void SetUp() override {
    m_root = std::getenv("BELSORA_ROOT");
    ::unsetenv("TSLIB_GLIMTAP_CONFFILE");
  }
  void TearDown() override { ::unsetenv("TSLIB_GLIMTAP_CONFFILE"); }
  void write(const std::string& devicePath, int left) {
    const fs::path path = m_root + devicePath;
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "[SCREEN_1]\nscreen_left=" << left << "\n";
  }
  // The screen's left as read, or the result and the message of a failure.
  std::string load() {
    ScreenDefinition screen;
    ::testing::internal::CaptureStderr();
    const int result = Glimtap::loadConfig(screen);
    const std::string errors = ::testing::internal::GetCapturedStderr();
    if (result != 0) return std::to_string(result) + " " + errors;
    return std::to_string(screen.screen_left) + errors;
  }
  std::string m_root;
};

TEST_F(GlimtapConfigFile, PrefersTheRunFolderBelowTheRoot) {
  write("/run/ovet/etc/ts_glimtap.conf", 1);
  write("/etc/ts_glimtap.conf", 2);
  EXPECT_EQ(load(), "1");
}

TEST_F(GlimtapConfigFile, FallsBackToEtcBelowTheRoot) {
  write("/etc/ts_glimtap.conf", 2);
  EXPECT_EQ(load(), "2");
}

TEST_F(GlimtapConfigFile, NamesTheLastPathTriedWhenNoneOpens) {
  EXPECT_EQ(load(), "-1 Couldn't open tslib glimtap config file " + m_root +
                        "/etc/ts_glimtap.conf: No such file or directory\n");
}

TEST_F(GlimtapConfigFile, TheEnvironmentsFileIsTheOnlyOneTried) {
  write("/run/ovet/etc/ts_glimtap.conf", 1);
  write("/own.conf", 3);
  ::setenv("TSLIB_GLIMTAP_CONFFILE", (m_root + "/own.conf").c_str(), 1);
  EXPECT_EQ(load(), "3");
  ::setenv("TSLIB_GLIMTAP_CONFFILE", (m_root + "/missing.conf").c_str(), 1);
  EXPECT_EQ(load(),
            "-1 Couldn't open tslib glimtap config file " + m_root + "/missing.conf: No such file or directory\n");
}

}  // namespace
