// The PC-software channel: documents over the PC link in network mode, printout lines
// on the service's serial line, what each mode takes, lost connections, errors and
// their clearing, and a publisher that never waits for a send.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "QtvChannelFixture.h"
#include "balance/publish/formatter/qtv/PUB_TrovanelleFormatApplication.h"
#include "balance/system/core/SYS_MemStorageMngr.h"
#include "device/storage/DEV_NVMemoryStorage.h"
#include "system/SYS_Path.h"

namespace BusinessTest {
namespace {

using namespace BalanceBusiness;
using Proxy = PUB_TrovanelleProxy_C;

// Tests on the network interface, which the fixture's SetUp selects. The PC link and the channel
// are already running when a test body starts, but no connection exists until the test calls
// Connect().
class QtvChannel : public QtvChannelFixture {
 protected:
  // The saved series of a totaling: three samples, the series open.
  static void SaveTotaling() {
    // Slots 0 to 2 hold 10, 20 and 30 g. A failed ASSERT in here leaves only this helper, so the
    // calling test would go on with an incomplete series.
    for (uint16_t i = 0; i < 3; ++i) {
      ADP_ApplicationSamples_ST s;
      std::memset(static_cast<void*>(&s), 0, sizeof s);
      s.weight = Weight(10.0 * (i + 1), 0, 0);
      ASSERT_EQ(SYS_MemStorageMngr_C::Instance()->WriteNVUserData(51507, &s, i, 1, sizeof s, false), 1);
    }
    // The series record goes with the samples: byte 0 marks it open and bytes 2 and 3 hold the
    // sample count, which must match the three slots written above.
    auto state = std::make_unique<BALTypes>();
    std::memset(state->bytes, 0, sizeof state->bytes);
    state->bytes[0] = 1;
    const uint16_t count = 3;
    std::memcpy(state->bytes + 2, &count, sizeof count);
    ASSERT_EQ(SYS_MemStorageMngr_C::Instance()->WriteNVUserData(51407, state.get(), false), 1);
  }
};

// The whole network path for one sample. The fixture's fixed clock, user and balance data keep the
// document the same on each run, so it can be compared with a stored one.
TEST_F(QtvChannel, ABasicWeighingSampleGoesOutInNumberedPiecesOfTheCanonicalDocument) {
  Connect();
  ASSERT_TRUE(Publish(PUB_TYPE_BASIC_SAMPLE, SampleRecord()));
  ASSERT_TRUE(WaitForDone(1));
  // The channel passes its logical device type to the done callback, and the fixture keeps it as
  // an int. One document gives exactly one report.
  EXPECT_EQ(Done(), std::vector<int>{6});
  const std::vector<RecordingRpcServer::Piece> pieces = server.Pieces();
  ASSERT_FALSE(pieces.empty());
  for (size_t i = 0; i < pieces.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(pieces[i].type, 0u);
    // Indexes count from 1, and each piece carries the total. Only the last piece may be shorter
    // than 180 bytes: a document of 400 bytes would go out as 180, 180 and 40, numbered 1 to 3 of
    // 3.
    EXPECT_EQ(pieces[i].index, i + 1);
    EXPECT_EQ(pieces[i].count, pieces.size());
    EXPECT_LE(pieces[i].text.size(), 180u);
    if (i + 1 < pieces.size()) {
      EXPECT_EQ(pieces[i].text.size(), 180u);
    }
  }
  // Both sides are reduced to a tree listing, so white space between elements does not matter
  // while names, attribute order and texts do. Joined() strings together whatever was recorded,
  // which is right here because only one document was sent.
  EXPECT_EQ(Canon(server.Joined()), Canon(QtvGolden("basic_weighing.xml")));
  EXPECT_EQ(proxy->GetPublishStatus(), Proxy::PublishStatus_E_Done);
  EXPECT_EQ(proxy->GetErrorCode(), PlatformCore::QZ_PUBLISH_ERROR_NONE);
}

// A new balance: the internal-adjustment settings were never stored, so the document's
// read of them is the store's first and answers "default used", which is a value.
class QtvChannelFreshStore : public QtvChannel {
 protected:
  // QtvFixture::SetUp asks this before it caches item 61116, so the answer has to come from an
  // override; a test body would run too late to prevent the caching.
  bool SeedsInternalAdjustmentSettings() const override { return false; }
};

TEST_F(QtvChannelFreshStore, TheFirstDocumentAfterStartReachesThePcSoftware) {
  uint8_t stored[212] = {};
  // Guards the precondition: a read that returned 0 would mean the item is stored, and the test
  // would then pass without meeting the first-read case.
  ASSERT_NE(PlatformCore::DEV_NVMemoryStorage_I::ReadNVUserData(61116, stored, sizeof stored), 0) << "stored already";
  Connect();
  ASSERT_TRUE(Publish(PUB_TYPE_BASIC_SAMPLE, SampleRecord()));
  ASSERT_TRUE(WaitForDone(1));
  EXPECT_EQ(proxy->GetPublishStatus(), Proxy::PublishStatus_E_Done);
  EXPECT_EQ(proxy->GetErrorCode(), PlatformCore::QZ_PUBLISH_ERROR_NONE);
  const std::string document = server.Joined();
  EXPECT_NE(document.find("<KORBStatus>"), std::string::npos) << document;
  EXPECT_NE(document.find("</Balance>"), std::string::npos) << document;
}

TEST_F(QtvChannel, WithThePcNotRegisteredTheDocumentFailsUntilTheErrorIsCleared) {
  // SetUp registered the PC for results; this takes it back, so the link has nobody to send to.
  // The exceptions posted so far are then drained, so that the count at the end covers this test
  // alone.
  link()->UpdateRegisterToSendResult(false);
  Connect();
  (void)takeExceptions();
  ASSERT_TRUE(Publish(PUB_TYPE_BASIC_SAMPLE, SampleRecord()));
  // A failed document is reported as done too, so a waiting publisher is not left hanging; the
  // outcome has to be read from the status and the error code.
  ASSERT_TRUE(WaitForDone(1));
  EXPECT_TRUE(server.Pieces().empty());
  EXPECT_EQ(proxy->GetPublishStatus(), Proxy::PublishStatus_E_Fail);
  EXPECT_EQ(proxy->GetErrorCode(), PlatformCore::QZ_PUBLISH_ERROR_PC_SOFTWARE);
  EXPECT_TRUE(proxy->CleanErrorCode());
  // Clearing turns Fail into Done, not into None, which is the status with transfer switched off.
  EXPECT_EQ(proxy->GetPublishStatus(), Proxy::PublishStatus_E_Done);
  EXPECT_EQ(proxy->GetErrorCode(), PlatformCore::QZ_PUBLISH_ERROR_NONE);
  const auto posted = takeExceptions();
  // Taken after the clearing, so a single post covers both the failure and its clearing.
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted[0], std::make_pair(15u, 3u));
}

TEST_F(QtvChannel, WhatEachModeTakes) {
  Connect();
  const struct {
    int32_t interface;
    PUB_PublishType_E type;
    bool taken;
  } rows[] = {
      {kNetwork, PUB_TYPE_BASIC_SAMPLE, true},
      {kNetwork, PUB_TYPE_PIECE_SAMPLE, true},
      {kNetwork, PUB_TYPE_CHECK_SAMPLE, true},
      {kNetwork, PUB_TYPE_DYNAMIC_SAMPLE, true},
      {kNetwork, PUB_TYPE_DYNAMIC_TRANSFER_SAMPLE, true},
      {kNetwork, PUB_TYPE_DENSITY_SAMPLE, true},
      {kNetwork, PUB_TYPE_BACK_WEIGHING_SAMPLE, true},
      {kNetwork, PUB_TYPE_FORMULATION_RESULT, true},
      {kNetwork, PUB_TYPE_TOTALING_RESULT, true},
      {kNetwork, PUB_TYPE_DIFFERENTIAL_RESULT, true},
      {kNetwork, PUB_TYPE_FORMULATION_COMPONENT, false},
      {kNetwork, PUB_TYPE_ROUTINE_TEST_RESULT, false},  // no document: refused, not failed
      {kNetwork, PUB_TYPE_ADJUSTMENT_RESULT, false},
      {kNetwork, PUB_TYPE_BASIC_RESULT, false},
      {kUsb, PUB_TYPE_BASIC_SAMPLE, true},
      {kUsb, PUB_TYPE_PIECE_SAMPLE, true},
      {kUsb, PUB_TYPE_CHECK_SAMPLE, false},
      {kUsb, PUB_TYPE_DYNAMIC_SAMPLE, false},
      {kUsb, PUB_TYPE_TOTALING_RESULT, false},
  };
  m_standIns.runningType.store(-1);  // nothing is queued: only acceptance counts here
  // Only the cached service settings change between rows, without a call to UpdateBehavior(), so
  // the interface of each row has to take effect through them alone.
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.interface) + " " + std::to_string(row.type));
    Service(row.interface);
    EXPECT_EQ(Publish(row.type, SampleRecord()), row.taken);
  }
  // Samples that are taken but not queued still lead to a report of being done.
  EXPECT_TRUE(WaitForDone(1));
  EXPECT_EQ(proxy->GetErrorCode(), PlatformCore::QZ_PUBLISH_ERROR_NONE) << "a refused adjustment leaves no error";
  // The last row left the service on kUsb, where a basic sample was taken a moment ago, so the
  // refusal below comes from the transfer switch and not from the interface.
  Transfer(false);
  proxy->UpdateBehavior();
  EXPECT_FALSE(Publish(PUB_TYPE_BASIC_SAMPLE, SampleRecord()));
  EXPECT_EQ(proxy->GetPublishStatus(), Proxy::PublishStatus_E_None);
}

TEST_F(QtvChannel, ASeriesSwitchOnIsTakenWithoutADocument) {
  Connect();
  uint8_t dynamic[400] = {};
  dynamic[143] = 1;  // series on
  CacheItem(61107, dynamic, sizeof dynamic);
  m_standIns.runningType.store(4);
  ASSERT_TRUE(Publish(PUB_TYPE_DYNAMIC_SAMPLE, SampleRecord()));
  // Taken and queued are different things: PublishData returns true, yet nothing waits and no
  // piece is sent. The done report still comes, so the publisher can carry on.
  EXPECT_EQ(proxy->Waiting(), 0u);
  ASSERT_TRUE(WaitForDone(1));
  EXPECT_EQ(Done(), std::vector<int>{6});
  EXPECT_TRUE(server.Pieces().empty());
}

TEST_F(QtvChannel, ALostConnectionDropsEachWaitingEntry) {
  Connect();
  // The latch must close before the first publish, or the worker could finish that document before
  // the others are queued. The server records a piece before it waits on the latch, so
  // WaitForPieces(1) returning means the worker is inside the send.
  server.Latch();
  ASSERT_TRUE(Publish(PUB_TYPE_BASIC_SAMPLE, SampleRecord()));
  ASSERT_TRUE(server.WaitForPieces(1));  // the worker is held in the first send
  for (int n = 0; n < 3; ++n) ASSERT_TRUE(Publish(PUB_TYPE_BASIC_SAMPLE, SampleRecord()));
  // The document being sent no longer counts as waiting: four were published, three wait.
  ASSERT_EQ(proxy->Waiting(), 3u);
  // The worker is still held here and is released only afterwards, so neither the destroyed notice
  // nor destroying the connection may wait for the send to end.
  Disconnect();
  // The release happens inside the capture because the worker logs the drops only once it moves
  // on. One done report is enough to wait for, as it comes after the queue has been emptied and
  // not after each entry.
  const std::string log = Captured([&] {
    server.Release();
    ASSERT_TRUE(WaitForDone(1));
  });
  size_t drops = 0;
  for (size_t at = log.find("QTV server publish proxy connectionHandle error."); at != std::string::npos;
       at = log.find("QTV server publish proxy connectionHandle error.", at + 1))
    ++drops;
  EXPECT_EQ(drops, 3u) << log;
  const auto pieces = server.Pieces();
  // Each piece carries the piece count of its own document, so a total equal to the first one's
  // count means no second document was started.
  EXPECT_EQ(pieces.size(), pieces.front().count) << "only the document on its way when the line went";
  EXPECT_EQ(proxy->Waiting(), 0u);
  // The first document went out whole, but the entries dropped after it decide the final status.
  EXPECT_EQ(proxy->GetPublishStatus(), Proxy::PublishStatus_E_Fail);
  EXPECT_EQ(proxy->GetErrorCode(), PlatformCore::QZ_PUBLISH_ERROR_PC_SOFTWARE);
}

TEST_F(QtvChannel, TheNextDocumentOfATypeDeletesItsStaleFile) {
  const std::string path = Utilities::root_path("/mnt/data/app-data/QTV_Result_Weight.xml");
  // Without the directory the stream would fail silently, no file would exist, and the check at
  // the end would pass without testing anything.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path) << "<old/>";
  Connect();
  ASSERT_TRUE(Publish(PUB_TYPE_BASIC_SAMPLE, SampleRecord()));
  ASSERT_TRUE(WaitForDone(1));
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(QtvChannel, AConnectFlushesTheLineAndDropsWhatWaits) {
  Connect();
  // Read after Connect(), which already announces a connection once, so that only the second
  // announcement below is counted.
  const int before = line->flushes.load();
  server.Latch();
  ASSERT_TRUE(Publish(PUB_TYPE_BASIC_SAMPLE, SampleRecord()));
  ASSERT_TRUE(server.WaitForPieces(1));  // the first document is on its way
  ASSERT_TRUE(Publish(PUB_TYPE_BASIC_SAMPLE, SampleRecord()));
  ASSERT_TRUE(Publish(PUB_TYPE_BASIC_SAMPLE, SampleRecord()));
  EXPECT_EQ(proxy->Waiting(), 2u);
  proxy->On_ProxyConnected();
  // The queue is empty as soon as the call returns, although the worker is still held in its send.
  // The document on its way is not cut short: it finishes after the release.
  EXPECT_EQ(proxy->Waiting(), 0u);
  EXPECT_EQ(line->flushes.load(), before + 1);
  server.Release();
  ASSERT_TRUE(WaitForDone(1));
  const auto pieces = server.Pieces();
  ASSERT_FALSE(pieces.empty());
  EXPECT_EQ(pieces.size(), pieces.front().count) << "only the first document went out";
}

// The largest document a single sample makes: every text at its full width, each byte
// written as "&amp;", about 20 kB.
TEST_F(QtvChannel, APublisherDoesNotWaitForA20KilobyteSend) {
  // Each '&' takes five bytes in the XML, so 100 of them become 500. The last byte of each field
  // is left out of the fill to keep room for the terminating zero.
  PUB_FormatUnion big = SampleRecord();
  for (int i = 0; i < 4; ++i) {
    PUB_Identification_ST& id = big.singleSample.identifications.entries[i];
    std::memset(id.description, '&', sizeof id.description - 1);
    std::memset(id.value, '&', sizeof id.value - 1);
    id.enabled = 1;
    id.type = 1;
  }
  APP_AppIdentificationsData_ST ids{};
  ids.entries[3].active = 1;
  CacheItem(61300, &ids, sizeof ids);
  Connect();
  server.Latch();
  ASSERT_TRUE(Publish(PUB_TYPE_BASIC_SAMPLE, big));
  ASSERT_TRUE(server.WaitForPieces(1));
  // The latch opens only further down, so a publisher that waited for the running send would block
  // here for good.
  ASSERT_TRUE(Publish(PUB_TYPE_BASIC_SAMPLE, SampleRecord()));  // returns while the first is held
  EXPECT_EQ(proxy->Waiting(), 1u);
  const auto first = server.Pieces().front();
  // The count times 180 is an upper bound, as the last piece may be short. The check needs at
  // least 106 pieces (106 * 180 = 19080), which means a document of 18901 bytes or more.
  EXPECT_GE(static_cast<size_t>(first.count) * 180, 19000u) << "the held document is about 20 kB";
  server.Release();
  ASSERT_TRUE(WaitForDone(1));
  const auto pieces = server.Pieces();
  ASSERT_GT(pieces.size(), first.count);
  EXPECT_EQ(pieces.back().index, pieces.back().count) << "the second document followed whole";
}

// ---- series results

TEST_F(QtvChannel, ATotalingThatFinishesAtOnceStillGetsAllItsSamples) {
  CacheItem(61103, m_settings, sizeof m_settings);
  SaveTotaling();
  m_standIns.runningType.store(19);
  Connect();
  server.Latch();
  ASSERT_TRUE(Publish(PUB_TYPE_BASIC_SAMPLE, SampleRecord()));  // the worker is busy with another document
  ASSERT_TRUE(server.WaitForPieces(1));
  PUB_FormatUnion result;
  result.totalingResult.sampleCount = 3;
  std::strcpy(result.totalingResult.totalText, "35.000 g");
  // The saved samples have to be collected before this call returns: the entry waits behind the
  // held document while the store is emptied below.
  ASSERT_TRUE(Publish(PUB_TYPE_TOTALING_RESULT, result));
  // The application finishes: its series record cleared, its saved samples erased.
  auto cleared = std::make_unique<BALTypes>();
  std::memset(cleared->bytes, 0, sizeof cleared->bytes);
  ASSERT_EQ(SYS_MemStorageMngr_C::Instance()->WriteNVUserData(51407, cleared.get(), false), 1);
  ASSERT_EQ(PlatformCore::DEV_NVMemoryStorage_I::ErasePartition(19), PlatformCore::NVMEM_OK);
  // Released only after the erase; earlier, the worker could still find the samples in the store
  // and the test would prove nothing.
  server.Release();
  ASSERT_TRUE(WaitForDone(1));
  std::string totaling;
  // Joined() takes every piece whatever its type, so the totaling's pieces are picked out by type
  // here.
  for (const auto& piece : server.Pieces())
    if (piece.type == 19) totaling += piece.text;
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(totaling.c_str())) << totaling;
  std::vector<std::string> numbers;
  for (pugi::xml_node item = doc.first_element_by_path("TotalingProtocol/Task/Results").child("ResultItem"); item;
       item = item.next_sibling("ResultItem"))
    numbers.push_back(item.child("Weighing").child("SampleNumber").text().get());
  EXPECT_EQ(numbers, (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(QtvChannel, TheDifferentialListOutlivesItsProducerUntilTheDocumentIsBuilt) {
  CacheItem(61112, m_settings, sizeof m_settings);
  auto state = std::make_unique<BALTypes>();
  std::memset(state->bytes, 0, sizeof state->bytes);
  state->bytes[0] = 1;
  const uint16_t count = 2;
  std::memcpy(state->bytes + 2, &count, sizeof count);
  ASSERT_EQ(SYS_MemStorageMngr_C::Instance()->WriteNVUserData(51408, state.get(), false), 1);
  m_standIns.runningType.store(9);
  Connect();
  server.Latch();
  ASSERT_TRUE(Publish(PUB_TYPE_BASIC_SAMPLE, SampleRecord()));
  ASSERT_TRUE(server.WaitForPieces(1));
  // The record carries only a raw pointer into this list. The shared pointer given to PublishData
  // as its third argument is what keeps that memory alive while the entry waits.
  auto list = std::make_shared<std::vector<ADP_DifferentialWeighingSample_ST>>(2);
  for (uint16_t n = 0; n < 2; ++n) {
    ADP_DifferentialWeighingSample_ST& s = (*list)[n];
    std::memset(static_cast<void*>(&s), 0, sizeof s);
    // Numbers 41 and 42 cannot be mistaken for list positions, so finding them in the document
    // shows that it was built from this memory.
    s.number = static_cast<uint16_t>(41 + n);
    s.finalCount = 1;
    s.initial.done = 1;
    s.initial.weight = Weight(10, 0, 0);
  }
  PUB_FormatUnion result;
  result.applicationResult.samples = list->data();
  result.applicationResult.resultNumber = 2;
  // A weak pointer observes the list without owning it; after the reset below, the list lives only
  // if the channel holds a reference.
  const std::weak_ptr<std::vector<ADP_DifferentialWeighingSample_ST>> watched = list;
  ASSERT_TRUE(proxy->PublishData(PUB_TYPE_DIFFERENTIAL_RESULT, result, list));
  list.reset();  // the producer lets go at once
  EXPECT_FALSE(watched.expired()) << "the queue entry keeps the list";
  server.Release();
  ASSERT_TRUE(WaitForDone(1));
  std::string differential;
  for (const auto& piece : server.Pieces())
    if (piece.type == 9) differential += piece.text;
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(differential.c_str())) << differential;
  std::vector<std::string> numbers;
  for (pugi::xml_node sample = doc.first_element_by_path("DifferentialWeighingProtocol/Task/Results").child("Sample");
       sample; sample = sample.next_sibling("Sample"))
    numbers.push_back(sample.child("SampleNumber").text().get());
  EXPECT_EQ(numbers, (std::vector<std::string>{"41", "42"}));
  // Checked right after the done report, so the channel must drop its reference before it reports.
  EXPECT_TRUE(watched.expired()) << "released once the document was built";
}

// ---- line mode

class QtvLines : public QtvChannelFixture {
 protected:
  // The base SetUp selects the network, so the switch to kUsb has to follow it. A failed ASSERT in
  // the base only returns from there, hence the check in between.
  void SetUp() override {
    QtvChannelFixture::SetUp();
    if (HasFatalFailure()) return;
    Service(kUsb);
  }
  static PUB_FormatUnion ExampleRecord() {
    PUB_FormatUnion record = SampleRecord();
    PUB_SingleSample_ST& s = record.singleSample;
    s.timeStamp = At(2025, 3, 4, 9, 41, 27);  // the sample's, not the build's (14:05:09)
    // Four cases in one record: a plain value, an empty value with its time stamp flag set, an
    // entry whose last argument is 0 instead of 1, and another plain value.
    SetId(s.identifications.entries[0], "Batch", "Batch 7", true, 1);
    SetId(s.identifications.entries[1], "Taken", "", true, 1);
    s.identifications.entries[1].timeStamp = 1;
    SetId(s.identifications.entries[2], "Series", "not of the sample", true, 0);
    SetId(s.identifications.entries[3], "Sample", "A17", true, 1);
    return record;
  }
  // Everything the peer got for one sample, up to the footer's last line.
  std::string Sent(const PUB_FormatUnion& record) {
    // Connects by itself, so a test calls it once and does not call Connect() first: a second
    // connection would overwrite id, and Disconnect() would then destroy only the newer one.
    // EXPECT is used because ASSERT cannot return from a function with a result.
    Connect();
    EXPECT_TRUE(Publish(PUB_TYPE_BASIC_SAMPLE, record));
    EXPECT_TRUE(WaitForDone(1));
    const std::string end = std::string(24, '=') + "\r\n";
    // The done report does not say that the peer has read everything yet, so this waits for the
    // closing line of 24 '=' and CRLF. The size check keeps the subtraction from wrapping while
    // fewer than 26 bytes are there.
    EXPECT_TRUE(PrinterTest::WaitFor([&] {
      const std::string bytes = PeerBytes();
      return bytes.size() >= end.size() && bytes.compare(bytes.size() - end.size(), end.size(), end) == 0;
    })) << PeerBytes();
    return PeerBytes();
  }
};

TEST_F(QtvLines, TheExamplePrintoutByteForByte) {
  SetDateTimeFormats(4, 0);
  // Compared as raw bytes, so the golden file must keep its CRLF line ends and its padding.
  EXPECT_EQ(Sent(ExampleRecord()), QtvGolden("line_mode_example.txt"));
}

TEST_F(QtvLines, BalanceLinesWithoutTheirValues) {
  SystemText(301, "s18", "");
  SystemText(304, "s12", "");
  BalanceId("");
  const std::string bytes = Sent(SampleRecord());
  // Label to the left, value to the right, 24 columns in all: "Type" and the 13 characters of NOT
  // AVAILABLE leave 7 spaces. The balance id has its own placeholder of three dashes.
  EXPECT_NE(bytes.find("Type       NOT AVAILABLE\r\n"), std::string::npos) << bytes;
  EXPECT_NE(bytes.find("Ident.               ---\r\n"), std::string::npos) << bytes;
  EXPECT_NE(bytes.find("SNR        NOT AVAILABLE\r\n"), std::string::npos) << bytes;
}

TEST_F(QtvLines, WithoutIdentificationsNoDashLineFollowsTheBalance) {
  const std::string bytes = Sent(SampleRecord());
  const std::string dash(24, '-');
  const size_t snr = bytes.find("SNR           0012345678\r\n");
  ASSERT_NE(snr, std::string::npos) << bytes;
  // A line takes 24 columns plus CR and LF, so the next one starts 26 bytes on. One dash line does
  // close the balance block; what must not follow is a second one.
  const size_t next = snr + 26;
  EXPECT_EQ(bytes.substr(next, 26), dash + "\r\n");
  EXPECT_NE(bytes.substr(next + 26, 24), dash) << "the weight lines come next: " << bytes;
}

TEST_F(QtvLines, AnIdentificationCannotSplitOrAddLines) {
  PUB_FormatUnion record = SampleRecord();
  SetId(record.singleSample.identifications.entries[3], "Sample", "A\r\n17", true, 1);
  const std::string bytes = Sent(record);
  // CR and LF are removed, not replaced by spaces, so the value shrinks to three characters and is
  // padded as such. The label comes from the position, entry 3 giving ID4, and not from the
  // description.
  EXPECT_NE(bytes.find("ID4                  A17\r\n"), std::string::npos) << bytes;
}

TEST_F(QtvLines, OnlyBasicWeighingAndPieceCountingSamplesArePrinted) {
  Connect();
  std::vector<std::string> lines;
  m_standIns.runningType.store(11);
  // Called directly first, to show that the formatter itself yields no lines for this running
  // application, whatever the channel does.
  PUB_TrovanelleFormatApplication_C::PrintingNormalWeight(ExampleRecord().singleSample, lines);
  EXPECT_TRUE(lines.empty());
  ASSERT_TRUE(Publish(PUB_TYPE_BASIC_SAMPLE, ExampleRecord()));  // taken, nothing queued
  EXPECT_EQ(proxy->Waiting(), 0u);
  ASSERT_TRUE(WaitForDone(1));
  EXPECT_FALSE(Publish(PUB_TYPE_CHECK_SAMPLE, ExampleRecord()));
  // Read after the done report, so the sample that was taken has already been dealt with and has
  // left nothing on the line.
  EXPECT_EQ(PeerBytes(), "");
}

}  // namespace
}  // namespace BusinessTest
