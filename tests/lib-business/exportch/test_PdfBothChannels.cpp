// Both file channels at once, as when the export target changes while the old queue
// still drains: the stick's worker and the share's worker each build PDF reports, and
// the report entry builds them one after the other.
#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <memory>

#include "ExportFixture.h"
#include "PdfFixture.h"
#include "balance/publish/export/PUB_FileServerProxy.h"
#include "balance/publish/export/PUB_USBStorageProxy.h"
#include "balance/publish/formatter/pdf/PUB_PdfFormatApplication.h"
#include "balance/publish/formatter/pdf/applications/PDF_BasicWeighing_Builder.h"
#include "balance/publish/formatter/pdf/applications/PDF_CheckWeighing_Builder.h"

using namespace ExportTest;
using namespace BalanceBusiness;
using ::testing::SizeIs;

namespace {

// Shared by the builders of both workers, hence atomic: builds running now, the highest number
// seen running together, and builds finished. They outlive a single test, so the test sets them
// back to 0 before it publishes.
std::atomic<int> g_inside{0};
std::atomic<int> g_most{0};
std::atomic<int> g_built{0};

// The real report, counting how many are being built at the same moment.
template <typename Builder>
class Counting : public Builder {
 public:
  Counting() : Builder(PDF_BuilderBase_C::A4) {}
  bool GeneratePdfFile(const std::string& path) override {
    const int now = ++g_inside;
    int most = g_most.load();
    // Raises the maximum without losing a concurrent update. A failed exchange reloads most, so
    // the loop ends once the stored value is at least now. With now 2 and most 1 it stores 2; if
    // the other thread stored 2 first, most becomes 2 and nothing is written.
    while (now > most && !g_most.compare_exchange_weak(most, now)) {
    }
    const bool saved = Builder::GeneratePdfFile(path);
    // Leaves the count before g_built goes up, so a build counted as finished no longer counts as
    // running.
    --g_inside;
    ++g_built;
    return saved;
  }
};

class BothChannels : public ExportFixture {
 protected:
  void SetUp() override {
    ExportFixture::SetUp();
    if (HasFatalFailure()) return;
    // Set before either proxy exists, so no report is built uncounted. Every type but check
    // weighing gets the basic weighing builder.
    PUB_PdfFormatApplication_C::SetBuilderFactory(
        [](APP_ApplicationType_E type) -> std::unique_ptr<PDF_ApplicationBuilder_C> {
          if (type == APP_TYPE_CHECK_WEIGHING) return std::make_unique<Counting<PDF_CheckWeighing_Builder_C>>();
          return std::make_unique<Counting<PDF_BasicWeighing_Builder_C>>();
        });
    auto* devices = PlatformCore::DEV_CommDeviceMngr_C::Instance();
    stick = std::make_shared<RecordingStick>();
    stickId = devices->AddDevice(PlatformCore::QZ_DEVICE_TYPE_USB_STORAGE, "sda1", stick);
    shareId = devices->AddDevice(PlatformCore::QZ_DEVICE_TYPE_NETWORK, "fileserver", std::make_shared<IdleShare>());
    ASSERT_GE(stickId, 0);
    ASSERT_GE(shareId, 0);
    usb = std::make_unique<PUB_USBStorageProxy_C>(checks, [this] { Done(); });
    usb->Init();
    usb->On_ProxyCreated(stickId, PlatformCore::QZ_DEVICE_TYPE_USB_STORAGE);
    usb->On_ProxyConnected();
    share = std::make_unique<PUB_FileServerProxy_C>(checks, [this] { Done(); });
    share->Init();
    share->On_ProxyCreated(shareId, PlatformCore::QZ_DEVICE_TYPE_NETWORK);
    share->On_ProxyConnected();
  }
  void TearDown() override {
    // A failed assertion can end the test with the gates still closed; they open first so that no
    // worker is held there while its proxy is destroyed.
    spaceGate.Open();
    shareGate.Open();
    usb.reset();
    share.reset();
    auto* devices = PlatformCore::DEV_CommDeviceMngr_C::Instance();
    if (stickId >= 0) (void)devices->closeDevice(stickId);
    if (shareId >= 0) (void)devices->closeDevice(shareId);
    // Cleared only after both proxies are gone, so the counting builders stay out of later tests.
    PUB_PdfFormatApplication_C::SetBuilderFactory({});
    ExportFixture::TearDown();
  }

  std::shared_ptr<RecordingStick> stick;
  int stickId{-1};
  int shareId{-1};
  std::unique_ptr<PUB_USBStorageProxy_C> usb;
  std::unique_ptr<PUB_FileServerProxy_C> share;
};

}  // namespace

TEST_F(BothChannels, ReportsFromBothWorkersAreBuiltOneAfterTheOther) {
  constexpr int kEach = 4;
  g_inside.store(0);
  g_most.store(0);
  g_built.store(0);
  // The stick's records wait in its free-space check while the target becomes the share.
  spaceGate.Close();
  shareGate.Close();
  Settings(0, 0);
  usb->On_NVDataChange(60240);
  for (int n = 0; n < kEach; ++n) ASSERT_TRUE(usb->PublishData(PUB_TYPE_BASIC_SAMPLE, PUB_FormatUnion{}, {}));
  ASSERT_TRUE(spaceGate.WaitForWaiting(1));
  // Only the share's proxy is told of this change; the stick's keeps the four records it accepted
  // under the earlier settings.
  Settings(1, 0);
  share->On_NVDataChange(60240);
  for (int n = 0; n < kEach; ++n) ASSERT_TRUE(share->PublishData(PUB_TYPE_CHECK_SAMPLE, PUB_FormatUnion{}, {}));
  ASSERT_TRUE(shareGate.WaitForWaiting(1));
  // Both workers go at once.
  spaceGate.Open();
  shareGate.Open();
  ASSERT_TRUE(WaitForDone(2));
  // Four reports from each channel, 8 in all.
  ASSERT_TRUE(WaitFor([] { return g_built.load() == 2 * kEach; }));
  // Exactly 1: overlapping builds would leave 2, and 0 would mean that no counting builder ran.
  EXPECT_EQ(g_most.load(), 1);
  EXPECT_THAT(Files(m_root->path("/media/dev/sda1/QUORBEL PRALDE/Results")), SizeIs(kEach));
  EXPECT_THAT(Files(m_root->path("/mnt/data/app-data/FileServer/QUORBEL PRALDE/Results")), SizeIs(kEach));
  EXPECT_EQ(usb->GetErrorCode(), PlatformCore::QZ_PUBLISH_ERROR_NONE);
}
