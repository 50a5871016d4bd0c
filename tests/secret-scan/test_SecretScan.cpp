#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LogMessages.h"
#include "SandboxRoot.h"
#include "SecretScan.h"
#include "system/SYS_Debug.h"

using TestSupport::ScanTextForSecrets;

namespace {

TEST(SecretScan, DefaultsOfTheSecretSettingsAreAlwaysRegistered) {
  const auto names = TestSupport::RegisteredSecretNames();
  for (const char* group : {"XP", "XM", "XA", "XU", "ZZ"}) {
    const std::string name = std::string("default service access code ") + group;
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
  }
}

TEST(SecretScan, FindsEveryFormAndNamesTheSecretWithoutItsValue) {
  TestSupport::RegisterSecret("scan test password", "pa55word!");
  struct Row {
    const char* text;
    const char* form;  // nullptr: no hit
  };
  const Row rows[] = {
      {"login with pa55word! done", "as is"},
      {"auth cGE1NXdvcmQh", "Base64"},
      {"key 70613535776f726421", "hex"},
      {"KEY 70613535776F726421", "hex"},
      {"login with pa55word done", nullptr},
      {"XP0000 ***", nullptr},
      // A short number counts only standing alone; the log prefix is not searched.
      {"value 16381 and 63810", nullptr},
      {"App Start cost time: 6381.154s and 0.6381 s", nullptr},
      {"code=6381;", "as is"},
      {"the code is 6381.", "as is"},
      {"DB [ 6381] 2026:12:17-12:00:00.638 WARN x.cpp:6381 nothing here", nullptr},
      {"DB [ 6381] 2026:12:17-12:00:00.638 WARN x.cpp:1 code 6381", "as is"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    const auto hits = ScanTextForSecrets("f.log", row.text);
    if (row.form == nullptr) {
      EXPECT_TRUE(hits.empty()) << TestSupport::DescribeSecretHits(hits);
      continue;
    }
    ASSERT_EQ(hits.size(), 1u) << TestSupport::DescribeSecretHits(hits);
    EXPECT_EQ(hits[0].form, row.form);
    const std::string message = TestSupport::DescribeSecretHits(hits);
    EXPECT_EQ(message.find("pa55word!"), std::string::npos) << message;
  }
}

// A code looked for in a log is looked for in the messages: the prefix of a line holds the
// thread id (the process id on the main thread), the clock and the source line.
TEST(LogMessages, KeepOnlyWhatTheMessageSays) {
  EXPECT_EQ(
      TestSupport::LogMessages("DB [ 6390] 2027:12:31-23:59:58.638 WARN COR_CommandQueue:6384 over flow [ZZ00 ***]\n"
                               "Error:DB [16390] 2028:02:29-11:59:59.001 FAIL x.cpp:4711 bad format %q\n"
                               "failed to deleteOldFile, line: 6381\n"
                               "DB [    7] 2027:01:01-00:00:00.000 INFO y.cpp:1 \n"
                               "DB [ 6390] cut"),
      "over flow [ZZ00 ***]\nbad format %q\nfailed to deleteOldFile, line: 6381\n\n\n");
  // A line as the logger writes it now.
  testing::internal::CaptureStdout();
  Utilities::SYS_DEBUG_Message("source/x/COR_Thread_C", 6390, Utilities::SYS_DEBUG_WARN, "value %d", 42);
  EXPECT_EQ(TestSupport::LogMessages(testing::internal::GetCapturedStdout()), "value 42\n");
}

TEST(SecretScan, TheSettingsFilesBuiltInKeyIsAlwaysRegistered) {
  const auto names = TestSupport::RegisteredSecretNames();
  EXPECT_NE(std::find(names.begin(), names.end(), "default settings-file key"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "support-file password"), names.end());
  const auto hits = ScanTextForSecrets("f.log", "key 10939a38d07e9223962ed8518f766b5b");
  ASSERT_EQ(hits.size(), 1u) << TestSupport::DescribeSecretHits(hits);
  EXPECT_EQ(hits[0].form, "hex");
}

// Each kind of secret registers the forms a leak of it takes; the names are the kinds'.
TEST(SecretScan, EachKindIsFoundInTheFormsItsLeakTakes) {
  TestSupport::RegisterBluetoothPasskey(917);
  TestSupport::RegisterServiceToolKey("0f1e2d3c4b5a69788796a5b4c3d2e1f0");
  TestSupport::RegisterFileSharePassword("Sh4re-Pass");
  struct Row {
    const char* text;
    const char* secret;  // nullptr: no hit
    const char* form;
  };
  const Row rows[] = {
      {"DisplayPasskey 000917", "Bluetooth passkey", "as is"},
      {"passkey=917", "Bluetooth passkey", "as is"},
      {"port 9170", nullptr, nullptr},
      {"key 0f1e2d3c4b5a69788796a5b4c3d2e1f0", "service-tool key", "as is"},
      {"key 0F1E2D3C4B5A69788796A5B4C3D2E1F0", "service-tool key", "hex"},
      {"key Dx4tPEtaaXiHlqW0w9Lh8A==", "service-tool key", "Base64"},
      // Base64 without its padding, or run on into more text.
      {"share U2g0cmUtUGFzcw", "file-share password", "Base64"},
      {"share U2g0cmUtUGFzcw==", "file-share password", "Base64"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    const auto hits = ScanTextForSecrets("f.log", row.text);
    if (row.secret == nullptr) {
      EXPECT_TRUE(hits.empty()) << TestSupport::DescribeSecretHits(hits);
      continue;
    }
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits[0].secret, row.secret);
    EXPECT_EQ(hits[0].form, row.form);
  }
}

TEST(SecretScan, ReportsFileAndLineNumber) {
  const auto hits = ScanTextForSecrets("/logs/Zelvo1.log", "a\nb\nthe code 6383\nc\n", 10);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].line, 12u);
  EXPECT_EQ(TestSupport::DescribeSecretHits(hits),
            "secret scan: /logs/Zelvo1.log:12 holds secret \"default service access code XA\" (as is)\n");
}

// The program's own root is scanned after every test: only what was added since.
TEST(SecretScan, GrowingLogFolderIsReadOnceAndAPartLineWaits) {
  TestSupport::SandboxRoot root;
  // A folder beside the root's own log folder, so the root's scan leaves it alone.
  const std::string file = "/other/mnt/data/app-data/logs/Zelvo1.log";
  root.writeFile(file, "first line\nsecond 6384 line\nthird 63");
  TestSupport::SecretScanner scanner(root.path("/other"));
  auto hits = scanner.ScanNew();
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].line, 2u);
  EXPECT_TRUE(scanner.ScanNew().empty());
  root.writeFile(file, "first line\nsecond 6384 line\nthird 6390\n");
  hits = scanner.ScanNew(true);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].line, 3u);
  EXPECT_EQ(hits[0].secret, "default service access code ZZ");
}

TEST(SecretScan, ScanOfAPlainLogFolderIsQuiet) {
  TestSupport::SandboxRoot root;
  Utilities::SYS_DEBUG_Init();
  Utilities::SYS_DEBUG_Message("q.cpp", 1, Utilities::SYS_DEBUG_WARN, "XP0000 ***");
  EXPECT_TRUE(root.scanForSecrets(true).empty());
}

}  // namespace
