// The maintenance pages as their user meets them: a support file saved on a stick from
// the system error message.

#include <gtest/gtest.h>

#include <QString>
#include <filesystem>
#include <string>

#include "JourneyHarness.h"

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

}  // namespace
