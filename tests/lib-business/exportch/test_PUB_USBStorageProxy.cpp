// The USB stick channel on a sandbox folder: files and remounts of a write cycle, the
// file naming across records and settings changes, and the error codes of a
// write-protected or full stick, a failed write and a removed stick.
#include <gmock/gmock.h>

#include <algorithm>

#include "ExportFixture.h"
#include "PdfFixture.h"
#include "balance/publish/export/PUB_USBStorageProxy.h"

using namespace ExportTest;
using BalanceBusiness::PUB_FormatUnion;
using BalanceBusiness::PUB_USBStorageProxy_C;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr auto kSample = BalanceBusiness::PUB_TYPE_BASIC_SAMPLE;
// Must match RecordingStick::getMountPoint(), as the expected remounts and the folder are built
// from it.
const std::string kMount = "/media/dev/sda1";

class UsbChannel : public ExportFixture {
 protected:
  void SetUp() override {
    ExportFixture::SetUp();
    if (HasFatalFailure()) return;
    folder = m_root->path(kMount + "/QUORBEL PRALDE/Results");
    stick = std::make_shared<RecordingStick>();
    id = PlatformCore::DEV_CommDeviceMngr_C::Instance()->AddDevice(PlatformCore::QZ_DEVICE_TYPE_USB_STORAGE, "sda1",
                                                                   stick);
    ASSERT_GE(id, 0);
    proxy = std::make_unique<PUB_USBStorageProxy_C>(checks, [this] { Done(); });
    proxy->Init();
    // Connecting already remounts the stick read-only once, so each test starts with one recorded
    // remount.
    Connect();
  }
  void TearDown() override {
    // A worker held in its free-space check has to be let go before the channel is destroyed. The
    // device is closed only after the channel that uses it is gone.
    spaceGate.Open();
    proxy.reset();
    (void)PlatformCore::DEV_CommDeviceMngr_C::Instance()->closeDevice(id);
    ExportFixture::TearDown();
  }
  void Connect() {
    proxy->On_ProxyCreated(id, PlatformCore::QZ_DEVICE_TYPE_USB_STORAGE);
    proxy->On_ProxyConnected();
  }
  bool Publish(BalanceBusiness::PUB_PublishType_E type = kSample) {
    return proxy->PublishData(type, PUB_FormatUnion{}, {});
  }
  // Waits until the stick has been remounted count times in all.
  bool WaitForRemounts(size_t count) {
    return WaitFor([&] { return stick->Remounts().size() >= count; });
  }
  // The remounts expected in all: the read-only one on connecting, then a writable and a read-only
  // one per write. Cycle(2) is ro, rw, ro, rw, ro, so tests with two writes wait for 1 + 2 * 2 =
  // 5.
  std::vector<std::string> Cycle(size_t writes) {
    std::vector<std::string> expected{"ro " + kMount};
    for (size_t n = 0; n < writes; ++n) {
      expected.push_back("rw " + kMount);
      expected.push_back("ro " + kMount);
    }
    return expected;
  }

  std::string folder;
  std::shared_ptr<RecordingStick> stick;
  int id{-1};
  std::unique_ptr<PUB_USBStorageProxy_C> proxy;
};

// Counts matches that do not overlap. The part must not be empty, or the search would never move
// on.
size_t Count(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

// A carriage return as two bytes, low byte first. The length is given because a plain literal
// would end at the zero byte.
const std::string kRowEnd16("\r\0", 2);

}  // namespace

TEST_F(UsbChannel, TwoCsvSamplesShareOneFileAndATypeChangeStartsANewOne) {
  EXPECT_THAT(stick->Remounts(), ElementsAre("ro " + kMount));
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_EQ(proxy->GetState(), BalanceBusiness::PUB_ProxyState_E_Connected);

  ASSERT_TRUE(Publish());
  ASSERT_TRUE(Publish());
  // Waiting for the remounts as well as for a done report makes sure of the second record: a
  // worker that emptied its queue between the two calls would report done after the first.
  ASSERT_TRUE(WaitForRemounts(5));
  ASSERT_TRUE(WaitForDone(1));
  EXPECT_EQ(stick->Remounts(), Cycle(2));
  const std::string csv = "0012345678_Weighing_2025-03-04T140509.csv";
  ASSERT_THAT(Files(folder), ElementsAre(csv));
  const std::string text = TestSupport::readWholeFile(folder + "/" + csv);
  ASSERT_GE(text.size(), 2u);
  // The byte order mark of little-endian UTF-16, which is why rows are counted with the two-byte
  // kRowEnd16.
  EXPECT_EQ(text.substr(0, 2), std::string("\xFF\xFE"));
  EXPECT_EQ(Count(text, kRowEnd16), 3u);  // the title row once, then a row per sample
  EXPECT_EQ(proxy->GetErrorCode(), PlatformCore::QZ_PUBLISH_ERROR_NONE);

  Settings(0, 3);
  // Settings() only stores the record; this call tells the channel that it changed.
  proxy->On_NVDataChange(60240);
  ASSERT_TRUE(Publish());
  // Five remounts so far and two for this write.
  ASSERT_TRUE(WaitForRemounts(7));
  ASSERT_TRUE(WaitFor([&] { return Files(folder).size() == 2; }));
  EXPECT_THAT(Files(folder), ElementsAre(csv, "0012345678_Weighing_2025-03-04T140509.txt"));
}

TEST_F(UsbChannel, EveryXmlRecordGetsAFileOfItsOwn) {
  Settings(0, 1);
  proxy->On_NVDataChange(60240);
  ASSERT_TRUE(Publish());
  ASSERT_TRUE(Publish());
  ASSERT_TRUE(WaitForRemounts(5));
  // Both records carry the same serial and the same fixed second, so the names differ only by the
  // number added to the second one.
  ASSERT_TRUE(WaitFor([&] { return Files(folder).size() == 2; }));
  EXPECT_THAT(Files(folder),
              ElementsAre("0012345678_Weighing_2025-03-04T140509-0.xml", "0012345678_Weighing_2025-03-04T140509.xml"));
}

// A PDF report per record, made on the channel's worker, density's as well.
TEST_F(UsbChannel, EveryPdfRecordIsAReportOfItsOwn) {
  Settings(0, 0);
  proxy->On_NVDataChange(60240);
  ASSERT_TRUE(Publish());
  ASSERT_TRUE(Publish(BalanceBusiness::PUB_TYPE_CHECK_SAMPLE));
  ASSERT_TRUE(WaitForRemounts(5));
  ASSERT_TRUE(WaitForDone(1));
  EXPECT_EQ(proxy->GetErrorCode(), PlatformCore::QZ_PUBLISH_ERROR_NONE);
  const auto files = Files(folder);
  ASSERT_THAT(files,
              ElementsAre("0012345678_Weighing_2025-03-04T140509-0.pdf", "0012345678_Weighing_2025-03-04T140509.pdf"));
  // The sorted list puts the numbered file first, so the first record's report is files[1] and the
  // check weighing is files[0].
  const auto first = PdfTest::PdfPageTexts(folder + "/" + files[1]);
  const auto second = PdfTest::PdfPageTexts(folder + "/" + files[0]);
  ASSERT_EQ(first.size(), 1u);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_NE(first[0].find("Weighing measurement"), std::string::npos) << first[0];
  EXPECT_NE(second[0].find("Check weighing measurement"), std::string::npos) << second[0];

  ASSERT_TRUE(Publish(BalanceBusiness::PUB_TYPE_DENSITY_SAMPLE));
  ASSERT_TRUE(WaitForDone(2));
  EXPECT_EQ(proxy->GetErrorCode(), PlatformCore::QZ_PUBLISH_ERROR_NONE);
  // The new report is found as the one name that was not listed before, so the test does not
  // depend on the number it gets.
  const auto all = Files(folder);
  ASSERT_EQ(all.size(), 3u);
  std::string added;
  for (const auto& file : all)
    if (std::find(files.begin(), files.end(), file) == files.end()) added = file;
  ASSERT_FALSE(added.empty());
  const auto density = PdfTest::PdfPageTexts(folder + "/" + added);
  ASSERT_EQ(density.size(), 1u);
  EXPECT_NE(density[0].find("Density measurement"), std::string::npos) << density[0];
}

TEST_F(UsbChannel, ASerialWithPathPartsStillWritesBelowTheResultsFolder) {
  // Used as it stands, this would lead from Results two folders up, to the mount point. Only the
  // "x" may reach the file name.
  Serial("../../x");
  ASSERT_TRUE(Publish());
  ASSERT_TRUE(WaitForRemounts(3));
  ASSERT_TRUE(WaitForDone(1));
  EXPECT_THAT(Files(folder), ElementsAre("x_Weighing_2025-03-04T140509.csv"));
  // Both folders above Results are listed, so a file that slipped out by one or two levels would
  // show.
  EXPECT_THAT(Files(m_root->path(kMount + "/QUORBEL PRALDE")), ElementsAre("Results"));
  EXPECT_THAT(Files(m_root->path(kMount)), ElementsAre("QUORBEL PRALDE"));
}

TEST_F(UsbChannel, OtherTypesAndOtherStoragesAreRefused) {
  EXPECT_FALSE(Publish(BalanceBusiness::PUB_TYPE_SYSTEM_SETTINGS));
  EXPECT_FALSE(Publish(static_cast<BalanceBusiness::PUB_PublishType_E>(55)));
  Settings(1, 2);
  EXPECT_FALSE(Publish());
  // Still only the remount from connecting: the refusals come before the stick is made writable.
  EXPECT_THAT(stick->Remounts(), ElementsAre("ro " + kMount));
}

TEST_F(UsbChannel, AWriteProtectedStickIsReportedAndNothingIsTouched) {
  writeProtected.store(true);
  // The offer is accepted although nothing gets written; the problem shows in the state and the
  // error code, and only the next offer is refused.
  EXPECT_TRUE(Publish());
  EXPECT_EQ(proxy->GetState(), BalanceBusiness::PUB_ProxyState_E_WriteProtected);
  EXPECT_EQ(proxy->GetErrorCode(), PlatformCore::QZ_PUBLISH_ERROR_USB_WRITE_PROTECTED);
  EXPECT_FALSE(Publish());  // refused until cleared
  EXPECT_THAT(stick->Remounts(), ElementsAre("ro " + kMount));
  EXPECT_THAT(Files(folder), IsEmpty());
  EXPECT_EQ(DoneCount(), 0);  // the manager ends this cycle on cancel

  (void)takeExceptions();
  // The exceptions raised so far were taken just before, so the list checked below holds only what
  // clearing raises.
  EXPECT_TRUE(proxy->CleanErrorCode());
  EXPECT_EQ(proxy->GetState(), BalanceBusiness::PUB_ProxyState_E_Connected);
  EXPECT_THAT(takeExceptions(), ElementsAre(std::make_pair(14u, 12u)));
}

TEST_F(UsbChannel, TooLittleFreeSpaceKeepsTheRecordUnwrittenUntilCleared) {
  // The check wants strictly more than it is asked for, so 400 is too little for any demand of 400
  // or above.
  freeMiB.store(400);
  // Held so that the checking code can be seen; a free worker might already have reported the full
  // stick.
  spaceGate.Close();
  ASSERT_TRUE(Publish());
  ASSERT_TRUE(spaceGate.WaitForWaiting(1));
  EXPECT_EQ(proxy->GetErrorCode(), PlatformCore::QZ_PUBLISH_ERROR_USB_CHECKING);
  spaceGate.Open();
  ASSERT_TRUE(WaitFor([&] { return proxy->GetState() == BalanceBusiness::PUB_ProxyState_E_NoSpace; }));
  EXPECT_EQ(proxy->GetErrorCode(), PlatformCore::QZ_PUBLISH_ERROR_USB_FULL);
  EXPECT_FALSE(Publish());
  EXPECT_THAT(stick->Remounts(), ElementsAre("ro " + kMount));
  EXPECT_THAT(Files(folder), IsEmpty());

  (void)takeExceptions();
  EXPECT_TRUE(proxy->CleanErrorCode());
  EXPECT_EQ(proxy->GetState(), BalanceBusiness::PUB_ProxyState_E_Connected);
  // Clearing raises two exceptions here, in this order, where the write-protected stick raises
  // one.
  EXPECT_THAT(takeExceptions(), ElementsAre(std::make_pair(14u, 11u), std::make_pair(14u, 14u)));
  ASSERT_TRUE(WaitForDone(1));  // the dropped record ends the cycle
  EXPECT_THAT(Files(folder), IsEmpty());
}

TEST_F(UsbChannel, ARecordOfferedWhileTheCheckRunsIsWrittenToo) {
  spaceGate.Close();
  ASSERT_TRUE(Publish());
  // The worker is now inside its check with the first record, so the second offer surely arrives
  // while the check runs.
  ASSERT_TRUE(spaceGate.WaitForWaiting(1));
  EXPECT_TRUE(Publish());
  spaceGate.Open();
  ASSERT_TRUE(WaitForRemounts(5));
  ASSERT_TRUE(WaitForDone(1));
  EXPECT_EQ(stick->Remounts(), Cycle(2));
  EXPECT_EQ(proxy->GetErrorCode(), PlatformCore::QZ_PUBLISH_ERROR_NONE);
}

// Both cases run on one channel, so remounts and done reports add up from case to case, and each
// case has to clear its error before the next one starts.
TEST_F(UsbChannel, AFailedExportIsReportedOnceTheQueueIsEmpty) {
  struct Case {
    const char* name;
    int32_t fileType;
    bool failWritable;
    // Counted as if the case ran alone, with the remount from connecting included. A failed report
    // still goes ro, rw, ro; a failed writable remount stops at ro, rw.
    size_t remounts;
  };
  const Case cases[] = {
      {"the PDF report cannot be made", 0, false, 3},
      {"the writable remount fails", 2, true, 2},
  };
  size_t remounts = 1;
  int done = 0;
  RemoveReportFonts();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settings(0, c.fileType);
    proxy->On_NVDataChange(60240);
    stick->failWritable.store(c.failWritable);
    ASSERT_TRUE(Publish());
    // The remount from connecting is already in the total, so it is taken off: 1 + 2 = 3 after the
    // first case, 3 + 1 = 4 after the second.
    remounts += c.remounts - 1;
    ASSERT_TRUE(WaitForDone(++done));
    EXPECT_EQ(stick->Remounts().size(), remounts);
    EXPECT_EQ(proxy->GetErrorCode(), PlatformCore::QZ_PUBLISH_ERROR_USB_NOT_CONNECTED);
    (void)takeExceptions();
    EXPECT_TRUE(proxy->CleanErrorCode());
    EXPECT_THAT(takeExceptions(), ElementsAre(std::make_pair(14u, 14u)));
    EXPECT_EQ(proxy->GetErrorCode(), PlatformCore::QZ_PUBLISH_ERROR_NONE);
  }
  EXPECT_THAT(Files(folder), IsEmpty());
}

TEST_F(UsbChannel, ARemovedStickEndsTheWorkerWithItsEntriesQueued) {
  spaceGate.Close();
  ASSERT_TRUE(Publish());
  ASSERT_TRUE(spaceGate.WaitForWaiting(1));
  {
    // Set up before the gate opens, so the worker's line cannot be missed.
    const ConsoleWatch console(m_root->folder() + "/console.txt");
    // The connection goes while the worker is held, so the worker is sure to find it missing once
    // its check returns.
    proxy->On_ProxyDestroyed();
    spaceGate.Open();
    // The worker finds no connection for the entry it holds, says so and ends.
    EXPECT_TRUE(console.WaitFor("Failure to establish access !!!"));
  }
  EXPECT_EQ(proxy->GetErrorCode(), PlatformCore::QZ_PUBLISH_ERROR_USB_NOT_CONNECTED);
  EXPECT_THAT(stick->Remounts(), ElementsAre("ro " + kMount));

  // Plugged in again, a new worker writes what waited.
  Connect();
  // One remount from each of the two connections, then the writable and the read-only one of the
  // write.
  ASSERT_TRUE(WaitForRemounts(4));
  // The stick records the last remount during the call, before the worker has gone on, so the
  // error code may clear a little later.
  ASSERT_TRUE(WaitFor([&] { return proxy->GetErrorCode() == PlatformCore::QZ_PUBLISH_ERROR_NONE; }));
  EXPECT_THAT(Files(folder), ElementsAre("0012345678_Weighing_2025-03-04T140509.csv"));
  EXPECT_EQ(DoneCount(), 0);  // the lost connection ended the cycle
  EXPECT_EQ(proxy->GetErrorCode(), PlatformCore::QZ_PUBLISH_ERROR_NONE);
}
