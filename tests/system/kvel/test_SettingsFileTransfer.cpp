// The settings file from one balance to another, end to end against the weighing-module
// simulator: a balance whose four groups hold settings of every kind exports them onto
// its stick; a second balance of the same type, in a fresh sandbox root of its own,
// imports that file, and after its restart it exports the same file again (but for the
// time of the export and the checksum over it): every field the file carries was stored.

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "BusinessSystem.h"
#include "SandboxRoot.h"
#include "balance/system/core/SYS_BalanceExecute.h"
#include "system/SYS_Path.h"

namespace {

namespace fs = std::filesystem;
using BalanceBusiness::CFG_STORAGE_USB;

constexpr const char* kExportFolder = "/stick/QUORBEL PRALDE/Export";

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t from = 0;
  while (from < text.size()) {
    const size_t eol = text.find('\n', from);
    lines.push_back(text.substr(from, eol == std::string::npos ? std::string::npos : eol - from));
    if (eol == std::string::npos) break;
    from = eol + 1;
  }
  return lines;
}

// The file without what differs from one export to the next: the time of the export,
// the balance's clock (date and minute, written and never read) and the checksum.
std::vector<std::string> Carried(const std::string& text) {
  static const std::regex clock(R"(\s*(<ExportDateTime>.*|<Date>\d{4}-\d\d-\d\d</Date>|<Time>\d\d:\d\d</Time>))");
  std::vector<std::string> lines;
  for (std::string line : Lines(text)) {
    if (std::regex_match(line, clock)) continue;
    const size_t checksum = line.find(" checksum=\"");
    if (checksum != std::string::npos) line.erase(checksum, line.find('"', checksum + 11) + 1 - checksum);
    lines.push_back(line);
  }
  return lines;
}

// "" when both are the same, else the first line where they part.
std::string FirstDifference(const std::vector<std::string>& got, const std::vector<std::string>& want) {
  for (size_t n = 0; n < std::max(got.size(), want.size()); ++n) {
    const std::string a = n < got.size() ? got[n] : "(end)";
    const std::string b = n < want.size() ? want[n] : "(end)";
    if (a != b) return "line " + std::to_string(n + 1) + ": " + a + "\n  instead of: " + b;
  }
  return {};
}

class SettingsFileTransfer : public kvel_test::BusinessSystem {
 protected:
  static void PutFile(const std::string& name, const std::string& text) {
    const std::string folder = Utilities::root_path(kExportFolder);
    fs::create_directories(folder);
    std::ofstream(folder + "/" + name, std::ios::binary) << text;
  }
  static std::string ReadFile(const std::string& name) {
    return TestSupport::readWholeFile(Utilities::root_path(kExportFolder) + "/" + name);
  }
  int Import(const std::string& name, bool balance, bool users, bool applications, bool quality) {
    const int result = access.importSettingsFromFile(CFG_STORAGE_USB, balance, users, applications, quality, name);
    EXPECT_TRUE(BalanceBusiness::SYS_BalanceExecute_C::Instance()->Flush(10000));
    return result;
  }
};

TEST_F(SettingsFileTransfer, AllFourGroupsExportedOnOneBalanceAreStoredOnAFreshOneAfterItsRestart) {
  // The first balance gets settings of every kind, one group file each.
  struct Group {
    const char* file;
    bool balance, users, applications, quality;
  };
  for (const Group& group : {Group{"balance_settings.vke", true, false, false, false},
                             Group{"user_management.vke", false, true, false, false},
                             Group{"application_settings.vke", false, false, true, false},
                             Group{"quality_settings.vke", false, false, false, true}}) {
    PutFile(group.file, TestSupport::readWholeFile((std::string(SETTINGS_GOLDEN_DIR) + "/") + group.file));
    ASSERT_EQ(Import(group.file, group.balance, group.users, group.applications, group.quality), 0) << group.file;
  }
  ASSERT_EQ(access.exportSettingsToFile(CFG_STORAGE_USB, true, true, true, true, "all.vke"), 0);
  const std::string exported = ReadFile("all.vke");
  ASSERT_THAT(exported, testing::HasSubstr("<UserManagement"));
  for (const char* group : {"<BalanceSettings", "<ApplicationSettings", "<QualitySettings"})
    EXPECT_THAT(exported, testing::HasSubstr(group));
  // The second balance speaks to the same module, on the same line.
  const fs::path line = fs::read_symlink(Utilities::root_path("/dev/ttymxc2"));
  Stop();
  {
    TestSupport::SandboxRoot fresh;
    fs::create_directories(fresh.path("/dev"));
    fs::create_symlink(line, fresh.path("/dev/ttymxc2"));
    Start();
    ASSERT_FALSE(HasFatalFailure());
    SetIdentity();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(access.exportSettingsToFile(CFG_STORAGE_USB, true, true, true, true, "default.vke"), 0);
    EXPECT_NE(Carried(ReadFile("default.vke")), Carried(exported)) << "the first balance kept its defaults";

    PutFile("all.vke", exported);
    ASSERT_EQ(Import("all.vke", true, true, true, true), 0);
    Restart();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(access.exportSettingsToFile(CFG_STORAGE_USB, true, true, true, true, "again.vke"), 0);
    EXPECT_EQ(FirstDifference(Carried(ReadFile("again.vke")), Carried(exported)), "");
    Stop();
  }
}

}  // namespace
