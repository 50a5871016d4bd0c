// What the export channels ask of the setting access: the file share check on the
// sandbox's share folder, and the stick's answers when no stick is there.
#include <gmock/gmock.h>

#include "ExportFixture.h"
#include "balanceinterface/IMP_SettingAccess.h"

using namespace ExportTest;
using BalanceInterface::IMP_SettingAccess_C;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class ExportSettingAccess : public ExportFixture {
 protected:
  void TearDown() override {
    IMP_SettingAccess_C::SetFileServerWait({});
    IMP_SettingAccess_C::SetFreeSpaceQuery({});
    ExportFixture::TearDown();
  }
  static IMP_SettingAccess_C* Access() { return IMP_SettingAccess_C::Instance(); }
};

}  // namespace

TEST_F(ExportSettingAccess, TheShareCheckNeedsTheFolderAConnectionInTimeAndAWrite) {
  const std::string folder = m_root->path("/mnt/data/app-data/FileServer");
  std::string log =
      BusinessTest::Captured([&] { EXPECT_FALSE(Access()->checkFileServerStateIsConnected(true, true, true)); });
  EXPECT_THAT(log, HasSubstr("File server check state is disconnected."));

  fs::create_directories(folder);
  log = BusinessTest::Captured([&] { EXPECT_TRUE(Access()->checkFileServerStateIsConnected(true, true, true)); });
  EXPECT_THAT(log, HasSubstr("File server check state is connected."));
  EXPECT_THAT(Files(folder), ::testing::IsEmpty());  // the test write leaves nothing

  std::vector<long long> waited;
  IMP_SettingAccess_C::SetFileServerWait([&](std::chrono::milliseconds limit) {
    waited.push_back(limit.count());
    return false;
  });
  EXPECT_FALSE(Access()->checkFileServerStateIsConnected(true, true, true));
  EXPECT_THAT(waited, ElementsAre(5000));
}

TEST_F(ExportSettingAccess, WithoutAStickThereIsNoFreeSpaceAndNoWriteProtection) {
  bool asked = false;
  IMP_SettingAccess_C::SetFreeSpaceQuery([&](const std::string&, unsigned long long& freeBytes) {
    asked = true;
    freeBytes = ~0ULL;
    return true;
  });
  EXPECT_FALSE(Access()->haveEnoughFreeMemoryForPublish(400));
  EXPECT_FALSE(asked);
  EXPECT_FALSE(Access()->USBStorageWriteProtected());
}
