// The file share channel on a sandbox folder: the share check once per series, what a
// failed check drops and reports, refused types and settings, and a check during
// which the share's connection is made anew.
#include <gmock/gmock.h>
#include <unistd.h>

#include "ExportFixture.h"
#include "PdfFixture.h"
#include "balance/publish/export/PUB_FileServerProxy.h"

using namespace ExportTest;
using BalanceBusiness::PUB_FileServerProxy_C;
using BalanceBusiness::PUB_FormatUnion;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr auto kSample = BalanceBusiness::PUB_TYPE_BASIC_SAMPLE;
constexpr auto kShareType = PlatformCore::QZ_DEVICE_TYPE_NETWORK;

class ShareChannel : public ExportFixture {
 protected:
  void SetUp() override {
    ExportFixture::SetUp();
    if (HasFatalFailure()) return;
    Settings(1, 2);
    folder = m_root->path("/mnt/data/app-data/FileServer/QUORBEL PRALDE/Results");
    id = AddShare();
    ASSERT_GE(id, 0);
    proxy = std::make_unique<PUB_FileServerProxy_C>(checks, [this] { Done(); });
    proxy->Init();
    proxy->On_ProxyCreated(id, kShareType);
    proxy->On_ProxyConnected();
  }
  void TearDown() override {
    shareGate.Open();
    proxy.reset();
    for (int added : m_added) (void)PlatformCore::DEV_CommDeviceMngr_C::Instance()->closeDevice(added);
    ExportFixture::TearDown();
  }
  int AddShare() {
    const int added = PlatformCore::DEV_CommDeviceMngr_C::Instance()->AddDevice(
        kShareType, "fileserver" + std::to_string(m_added.size()), std::make_shared<IdleShare>());
    m_added.push_back(added);
    return added;
  }
  bool Publish(BalanceBusiness::PUB_PublishType_E type = kSample) {
    return proxy->PublishData(type, PUB_FormatUnion{}, {});
  }

  std::string folder;
  int id{-1};
  std::unique_ptr<PUB_FileServerProxy_C> proxy;

 private:
  std::vector<int> m_added;
};

}  // namespace

TEST_F(ShareChannel, AnUnreachableShareDropsTheRecordAndReportsOnceTheQueueIsEmpty) {
  EXPECT_TRUE(fs::is_directory(folder));
  shareReachable.store(false);
  ASSERT_TRUE(Publish());
  ASSERT_TRUE(WaitForDone(1));  // the cycle still ends
  EXPECT_EQ(proxy->GetPublishStatus(), PUB_FileServerProxy_C::PublishStatus_E_Fail);
  EXPECT_EQ(proxy->GetErrorCode(), PlatformCore::QZ_PUBLISH_ERROR_FILE_SHARE);
  EXPECT_THAT(Files(folder), IsEmpty());

  (void)takeExceptions();
  EXPECT_TRUE(proxy->CleanErrorCode());
  EXPECT_THAT(takeExceptions(), ElementsAre(std::make_pair(14u, 15u)));
  EXPECT_EQ(proxy->GetErrorCode(), PlatformCore::QZ_PUBLISH_ERROR_NONE);
}

// A share lost while the worker reports a cycle: the check of the next record fails
// and has returned before the worker goes on. Nothing but the worker may take that
// answer, so the worker must not end with it waiting.
TEST_F(ShareChannel, ACheckThatFailsWhileTheWorkerReportsACycleIsStillTakenAndEndsItsCycle) {
  Gate doneGate;
  proxy.reset();
  proxy = std::make_unique<PUB_FileServerProxy_C>(checks, [&] {
    doneGate.Pass();
    Done();
  });
  proxy->Init();
  proxy->On_ProxyCreated(id, kShareType);
  proxy->On_ProxyConnected();
  shareReachable.store(false);
  doneGate.Close();
  ASSERT_TRUE(Publish());
  ASSERT_TRUE(doneGate.WaitForWaiting(1));  // the worker reports the first cycle

  proxy->On_ProxyDestroyed();
  std::atomic<pid_t> checker{0};
  onShareCheck = [&] { checker.store(::gettid()); };
  ASSERT_TRUE(Publish());
  ASSERT_TRUE(WaitFor([&] { return checker.load() != 0; }));
  const std::string task = "/proc/self/task/" + std::to_string(checker.load());
  ASSERT_TRUE(WaitFor([&] { return !fs::exists(task); })) << "the share check did not return";
  doneGate.Open();
  ASSERT_TRUE(WaitForDone(2)) << "the second publishing cycle never ended: nobody took the failed check";
  EXPECT_EQ(proxy->GetPublishStatus(), PUB_FileServerProxy_C::PublishStatus_E_Fail);
  EXPECT_EQ(proxy->GetErrorCode(), PlatformCore::QZ_PUBLISH_ERROR_FILE_SHARE);
  EXPECT_THAT(Files(folder), IsEmpty());
}

// Before the setting access is there the check has no answer: it fails, but drops
// nothing, and the worker goes on to write the record.
TEST_F(ShareChannel, ACheckWithoutAnAnswerFailsWithoutDroppingTheRecord) {
  proxy.reset();
  checks.fileServerConnected = []() -> std::optional<bool> { return std::nullopt; };
  proxy = std::make_unique<PUB_FileServerProxy_C>(checks, [this] { Done(); });
  proxy->Init();
  proxy->On_ProxyCreated(id, kShareType);
  proxy->On_ProxyConnected();
  const std::string log = BusinessTest::Captured([&] {
    ASSERT_TRUE(Publish());
    ASSERT_TRUE(WaitForDone(1));
  });
  EXPECT_NE(log.find("VerifyFileServerProc: verify file server services failed."), std::string::npos) << log;
  EXPECT_EQ(log.find("publishQueue is cleared after file server state checking"), std::string::npos) << log;
  EXPECT_THAT(Files(folder), ElementsAre("0012345678_Weighing_2025-03-04T140509.csv"));
}

TEST_F(ShareChannel, QuickRecordsShareOneCheckAndAreAllWrittenInOrder) {
  Settings(1, 1);
  proxy->On_NVDataChange(60240);
  shareGate.Close();
  ASSERT_TRUE(Publish());
  ASSERT_TRUE(shareGate.WaitForWaiting(1));
  ASSERT_TRUE(Publish());
  ASSERT_TRUE(Publish());
  EXPECT_TRUE(proxy->IsPublishing());
  EXPECT_EQ(proxy->GetErrorCode(), PlatformCore::QZ_PUBLISH_ERROR_NONE);
  shareGate.Open();
  ASSERT_TRUE(WaitForDone(1));
  EXPECT_EQ(shareChecks.load(), 1);
  EXPECT_THAT(Files(folder),
              ElementsAre("0012345678_Weighing_2025-03-04T140509-0.xml", "0012345678_Weighing_2025-03-04T140509-1.xml",
                          "0012345678_Weighing_2025-03-04T140509.xml"));
  EXPECT_EQ(proxy->GetPublishStatus(), PUB_FileServerProxy_C::PublishStatus_E_Done);
  EXPECT_EQ(proxy->GetErrorCode(), PlatformCore::QZ_PUBLISH_ERROR_NONE);
}

TEST_F(ShareChannel, APdfRecordIsAReportOnTheShare) {
  Settings(1, 0);
  proxy->On_NVDataChange(60240);
  ASSERT_TRUE(Publish());
  ASSERT_TRUE(WaitForDone(1));
  EXPECT_EQ(proxy->GetPublishStatus(), PUB_FileServerProxy_C::PublishStatus_E_Done);
  ASSERT_THAT(Files(folder), ElementsAre("0012345678_Weighing_2025-03-04T140509.pdf"));
  const auto pages = PdfTest::PdfPageTexts(folder + "/0012345678_Weighing_2025-03-04T140509.pdf");
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_NE(pages[0].find("Weighing measurement"), std::string::npos) << pages[0];
}

TEST_F(ShareChannel, RefusedTypesAndSettingsSetTheirStatus) {
  EXPECT_FALSE(Publish(BalanceBusiness::PUB_TYPE_TRANSFER_SAMPLE));
  EXPECT_EQ(proxy->GetPublishStatus(), PUB_FileServerProxy_C::PublishStatus_E_None);
  proxy->UpdateBehavior();
  EXPECT_FALSE(Publish(BalanceBusiness::PUB_TYPE_SYSTEM_SETTINGS));
  EXPECT_EQ(proxy->GetPublishStatus(), PUB_FileServerProxy_C::PublishStatus_E_Idle);

  // A move to the stick that the channel has not been told of yet is found by the
  // settings read of PublishData itself.
  proxy->Shutdown();
  Settings(0, 2);
  const std::string log = BusinessTest::Captured([&] { EXPECT_FALSE(Publish()); });
  EXPECT_EQ(proxy->GetPublishStatus(), PUB_FileServerProxy_C::PublishStatus_E_Fail);
  EXPECT_NE(log.find("PublishData() failed - setting error."), std::string::npos) << log;

  // Once told, the channel is off.
  proxy->UpdateBehavior();
  EXPECT_FALSE(proxy->CanPublish());
  EXPECT_FALSE(Publish());
  EXPECT_EQ(proxy->GetPublishStatus(), PUB_FileServerProxy_C::PublishStatus_E_None);
  EXPECT_EQ(shareChecks.load(), 0);
  EXPECT_THAT(Files(folder), IsEmpty());
}

TEST_F(ShareChannel, ACheckThatMakesTheConnectionAnewIsFollowed) {
  const int next = AddShare();
  ASSERT_GE(next, 0);
  onShareCheck = [&] {
    proxy->On_ProxyDestroyed();
    EXPECT_EQ(proxy->GetConnectionId(), -1);
    proxy->On_ProxyCreated(next, kShareType);
    proxy->On_ProxyConnected();
  };
  ASSERT_TRUE(Publish());
  ASSERT_TRUE(WaitForDone(1));
  EXPECT_EQ(proxy->GetConnectionId(), next);
  EXPECT_THAT(Files(folder), ElementsAre("0012345678_Weighing_2025-03-04T140509.csv"));
  EXPECT_EQ(proxy->GetErrorCode(), PlatformCore::QZ_PUBLISH_ERROR_NONE);
}
