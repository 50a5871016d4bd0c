// The maintenance pages as their user meets them: a support file saved on a stick from
// the system error message; the repair data backed up on a stick and restored from it by
// a service technician whose tool is connected.

#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <filesystem>
#include <string>

#include "DeviceSteps.h"
#include "JourneyHarness.h"
#include "ServiceToolLogin.h"

namespace {

using namespace Journeys;

// The support files on the stick.
int SupportFiles(const std::string& folder) {
  int found = 0;
  std::error_code ec;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec))
    if (entry.path().extension() == ".vks" && entry.file_size(ec) > 0) ++found;
  return found;
}

TEST_F(Journey, TheSystemErrorsRowSavesASupportFileOnTheStickAndReturnsToTheError) {
  Run([&](Screen& screen) {
    ASSERT_TRUE(screen.WaitForPage(24, 120s));
    ASSERT_FALSE(Plug("stick").empty());
    ASSERT_TRUE(seriallink_test::SimClient::Ok(Sim().Call("post_loadcell_error", "\"code\": 5, \"detail\": 0")));
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("System error")));
    ASSERT_TRUE(screen.Press(QStringLiteral("Save support file")));
    ASSERT_TRUE(screen.WaitForPage(546));
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("USB storage")));
    ASSERT_TRUE(screen.Press(QStringLiteral("Save")));
    // Saved, the error is shown again over the page it left.
    ASSERT_TRUE(screen.WaitForText(QStringLiteral("System error"), 120s));
    EXPECT_TRUE(WaitUntil([&] { return SupportFiles(StickFolder()) == 1; }, 30s))
        << "no support file on the stick " << StickFolder();
    // The other row opens the error's details.
    ASSERT_TRUE(screen.Press(QStringLiteral("Error details")));
    EXPECT_TRUE(screen.WaitUntilGone(QStringLiteral("A system error has occured.")));
  });
}

// The service tool connected on its own host connection, as a technician's tool comes in;
// the balance then shows the service tool's screen.
testing::AssertionResult ConnectTheServiceTool(Screen& screen, kvel_test::LineClient& tool, uint16_t port) {
  if (!tool.Connect(port)) return testing::AssertionFailure() << "no host port";
  const std::string reply = kvel_test::AnswerServiceToolChallenge(tool);
  if (reply != "XM1070 A ") return testing::AssertionFailure() << "the tool was refused: " << reply;
  if (!screen.WaitForPage(54)) return testing::AssertionFailure() << "no service tool screen";
  return testing::AssertionSuccess();
}

// The maintenance menu from the service tool's screen, with its service section.
void OpenMaintenanceForTheTool(Screen& screen) {
  ASSERT_TRUE(screen.Press(QStringLiteral("Menu")));
  ASSERT_TRUE(screen.WaitForPage(22));
  ASSERT_TRUE(screen.Press(QStringLiteral("Maintenance")));
  ASSERT_TRUE(screen.WaitForPage(362));
  ASSERT_TRUE(screen.WaitForText(QStringLiteral("Service menu")));
}

// The backup folders on the stick.
QStringList Backups(const std::string& stick) {
  return QDir(QString::fromStdString(stick) + QStringLiteral("/QUORBEL PRALDE/Backup"))
      .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

// The repair data backed up on a stick with the service tool connected, a setting changed
// after the backup, and the backup restored: after the restart its restore ends in, the
// program the balance started again after it is back on the work page with the setting
// as backed up. Under the run command the repair-data pages are reached only this way:
// with the service tool's key in the root and the tool connected on the host port.
JOURNEY_STARTED_BY_THE_BALANCE(RepairDataBackedUpAndRestoredBringBackTheSettingsAfterTheRestart);
TEST_F(Journey, RepairDataBackedUpAndRestoredBringBackTheSettingsAfterTheRestart) {
  if (Phase() == 1) {
    EXPECT_TRUE(RunOnTheBalance(2));
    return;
  }
  if (Phase() == 2) {
    Run(
        [&](Screen& screen) {
          ASSERT_TRUE(screen.WaitForPage(24, 120s));
          ASSERT_FALSE(Plug("stick").empty());
          const std::string stick = StickFolder();
          ASSERT_NO_FATAL_FAILURE(SetExportToTheStick(screen, QStringLiteral("csv")));
          kvel_test::InstallServiceToolKey("00112233445566778899aabbccddeeff");
          kvel_test::LineClient tool;
          ASSERT_TRUE(ConnectTheServiceTool(screen, tool, KvelPort()));
          ASSERT_NO_FATAL_FAILURE(OpenMaintenanceForTheTool(screen));
          ASSERT_TRUE(screen.Press(QStringLiteral("Backup repair data")));
          ASSERT_TRUE(screen.WaitForPage(365));
          ASSERT_TRUE(screen.WaitForText(QStringLiteral("USB storage")));
          ASSERT_TRUE(screen.Press(QStringLiteral("Backup")));
          ASSERT_TRUE(screen.WaitForPage(362, 120s)) << screen.Where(QStringLiteral("the backup done"));
          QStringList backups;
          ASSERT_TRUE(WaitUntil([&] { return (backups = Backups(stick)).size() == 1; }, 30s))
              << backups.join(QLatin1Char(',')).toStdString();

          // The tool lets go; the user changes what was backed up.
          const auto lines = tool.Command("XM1070 \"0\"");
          ASSERT_FALSE(lines.empty());
          EXPECT_EQ(lines.front(), "XM1070 A ");
          ASSERT_TRUE(screen.WaitForPage(24, 60s));
          ASSERT_NO_FATAL_FAILURE(SetExportToTheStick(screen, QStringLiteral("txt")));

          ASSERT_TRUE(ConnectTheServiceTool(screen, tool, KvelPort()));
          ASSERT_NO_FATAL_FAILURE(OpenMaintenanceForTheTool(screen));
          ASSERT_TRUE(screen.Press(QStringLiteral("Restore repair data")));
          ASSERT_TRUE(screen.WaitForPage(468));
          ASSERT_TRUE(screen.Press(QStringLiteral("Next")));
          ASSERT_TRUE(screen.WaitForPage(368));
          ASSERT_TRUE(screen.Press(backups[0]));
          ASSERT_TRUE(screen.Press(QStringLiteral("Restore")));
          ASSERT_TRUE(screen.WaitForPage(370, 150s)) << screen.Where(QStringLiteral("the restore done"));
          EXPECT_TRUE(screen.WaitForText(QStringLiteral("The balance will restart.")));
          ASSERT_TRUE(screen.Press(QStringLiteral("OK")));  // the restart
        },
        1);
    return;
  }
  Run([&](Screen& screen) {
    ASSERT_TRUE(screen.WaitForPage(24, 120s));
    ASSERT_NO_FATAL_FAILURE(OpenExportFile(screen));
    EXPECT_TRUE(screen.WaitForText(QStringLiteral("csv"))) << "the backed-up file type";
    EXPECT_FALSE(screen.Sees(QStringLiteral("txt")));
  });
}

}  // namespace
