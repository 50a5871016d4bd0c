// The USB stick channel inside the publish manager: a failed export and a stick
// pulled out with records waiting reach the user as the publishing problem event.
#include <gmock/gmock.h>

#include <algorithm>

#include "ExportFixture.h"
#include "balance/publish/PUB_PublishManage.h"
#include "balance/publish/export/PUB_USBStorageProxy.h"
#include "balance/system/core/SYS_CallRecorder.h"
#include "publish/PublishFixture.h"

using namespace ExportTest;
using BalanceBusiness::PUB_FormatUnion;
using BalanceBusiness::PUB_PublishManage_C;
using BalanceBusiness::PUB_USBStorageProxy_C;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

namespace {

class UsbPublishing : public ExportFixture {
 protected:
  void SetUp() override {
    ExportFixture::SetUp();
    if (HasFatalFailure()) return;
    SetByte(60027, 12, 1);  // communication on
    SetByte(60241, 1, 0);
    BalanceBusiness::SYS_CallRecorder::Set(&sequence);
    PUB_PublishManage_C::SetSinks(&sequence);
    PUB_PublishManage_C::SetProxyFactory(
        [this](PlatformCore::QZ_DEVICE_LogicalType_E type) -> PUB_PublishManage_C::ProxyPtr {
          if (type != PlatformCore::QZ_DEVICE_LOGICAL_USB_STORAGE) return nullptr;
          proxy = std::make_shared<PUB_USBStorageProxy_C>(checks);
          return proxy;
        });
    Manager()->Init();
    stick = std::make_shared<RecordingStick>();
    id = PlatformCore::DEV_CommDeviceMngr_C::Instance()->AddDevice(PlatformCore::QZ_DEVICE_TYPE_USB_STORAGE, "sda1",
                                                                   stick);
    ASSERT_GE(id, 0);
    Manager()->On_ConnectionCreated(id, PlatformCore::QZ_DEVICE_LOGICAL_USB_STORAGE,
                                    PlatformCore::QZ_DEVICE_TYPE_USB_STORAGE);
    Manager()->On_ConnectionConnected(id, PlatformCore::QZ_DEVICE_TYPE_USB_STORAGE);
    ASSERT_EQ(proxy->GetState(), BalanceBusiness::PUB_ProxyState_E_Connected);
    (void)sequence.Take();
  }
  void TearDown() override {
    spaceGate.Open();
    Manager()->Release();
    PUB_PublishManage_C::SetProxyFactory({});
    PUB_PublishManage_C::SetSinks(nullptr);
    BalanceBusiness::SYS_CallRecorder::Set(nullptr);
    proxy.reset();
    (void)PlatformCore::DEV_CommDeviceMngr_C::Instance()->closeDevice(id);
    ExportFixture::TearDown();
  }
  static PUB_PublishManage_C* Manager() { return PUB_PublishManage_C::Instance(); }
  static void SetByte(uint16_t record, size_t offset, uint8_t value) {
    auto data = std::make_unique<BalanceBusiness::BALTypes>();
    uint32_t length = 0;
    (void)BalanceBusiness::UTL_DataOwner_C::Instance()->GetUserData(record, *data, length);
    data->bytes[offset] = value;
    ASSERT_EQ(BalanceBusiness::UTL_DataOwner_C::Instance()->SetUserData(record, data.get()), 1);
  }
  // What the manager did until the line, which must come.
  std::vector<std::string> Until(const std::string& line) {
    std::vector<std::string> lines;
    EXPECT_TRUE(WaitFor([&] {
      for (auto& taken : sequence.Take()) lines.push_back(taken);
      return std::find(lines.begin(), lines.end(), line) != lines.end();
    })) << line;
    return lines;
  }

  // The lines from the cycle's end on.
  static std::vector<std::string> End(const std::vector<std::string>& lines) {
    auto over = std::find(lines.begin(), lines.end(), "event 133");
    std::vector<std::string> end(over, lines.end());
    if (!end.empty() && end.back() == "report 1") end.pop_back();
    return end;
  }

  PublishTest::Sequence sequence;
  std::shared_ptr<PUB_USBStorageProxy_C> proxy;
  std::shared_ptr<RecordingStick> stick;
  int id{-1};
};

}  // namespace

// The check still running when the offers are over is reported at once (the user
// interface asks again); what counts is how the cycle ends.
// The caller's own check after the offers (the record is still being checked: 134) and
// the end of the cycle (the export failed: 134) each report once. The worker waits in
// its free-space check until the caller is through, so the two never interleave: left
// free, a worker that fails before the caller's check makes that check report the
// failure too, and then anywhere inside the cycle's end.
TEST_F(UsbPublishing, AFailedExportEndsTheCycleWithTheProblemEvent) {
  Settings(0, 0);
  RemoveReportFonts();  // no PDF report can be made: the export fails
  spaceGate.Close();
  Manager()->PublishFormatResultData(BalanceBusiness::PUB_TYPE_BASIC_SAMPLE, PUB_FormatUnion{});
  ASSERT_TRUE(spaceGate.WaitForWaiting(1));
  const auto offered = sequence.Take();
  EXPECT_EQ(std::count(offered.begin(), offered.end(), "event 134"), 1) << "the caller's check";
  EXPECT_THAT(offered, Not(Contains("event 133")));
  spaceGate.Open();
  const auto lines = Until("finish");
  EXPECT_THAT(End(lines), ElementsAre("event 133", "beep", "event 134", "finish"));
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "event 134"), 1) << "one at the cycle's end";
  EXPECT_EQ(proxy->GetErrorCode(), PlatformCore::QZ_PUBLISH_ERROR_USB_NOT_CONNECTED);

  (void)takeExceptions();
  EXPECT_TRUE(proxy->CleanErrorCode());
  EXPECT_THAT(takeExceptions(), ElementsAre(std::make_pair(14u, 14u)));
}

TEST_F(UsbPublishing, AWrittenExportEndsTheCycleWithoutAProblem) {
  // Held until the caller's own check is through: left free, a fast worker ends the
  // cycle before that check reports the record still being checked.
  spaceGate.Close();
  Manager()->PublishFormatResultData(BalanceBusiness::PUB_TYPE_BASIC_SAMPLE, PUB_FormatUnion{});
  ASSERT_TRUE(spaceGate.WaitForWaiting(1));
  EXPECT_THAT(sequence.Take(), Not(Contains("event 133")));
  spaceGate.Open();
  const auto lines = Until("finish");
  EXPECT_THAT(End(lines), ElementsAre("event 133", "beep", "finish"));
  EXPECT_EQ(proxy->GetErrorCode(), PlatformCore::QZ_PUBLISH_ERROR_NONE);
}

TEST_F(UsbPublishing, AStickPulledOutWithRecordsWaitingIsAProblem) {
  spaceGate.Close();
  Manager()->PublishFormatResultData(BalanceBusiness::PUB_TYPE_BASIC_SAMPLE, PUB_FormatUnion{});
  ASSERT_TRUE(spaceGate.WaitForWaiting(1));
  (void)sequence.Take();
  Manager()->On_ConnectionDestroyed(id, PlatformCore::QZ_DEVICE_LOGICAL_USB_STORAGE,
                                    PlatformCore::QZ_DEVICE_TYPE_USB_STORAGE);
  EXPECT_THAT(sequence.Take(), Contains("event 134"));
  EXPECT_EQ(proxy->GetErrorCode(), PlatformCore::QZ_PUBLISH_ERROR_USB_NOT_CONNECTED);
  spaceGate.Open();
  EXPECT_THAT(stick->Remounts(), ElementsAre("ro /media/dev/sda1"));
}
