// The printer channel and the printer sender against a serial printer on a
// pseudo-terminal: what the peer gets, byte for byte, for each printer model, the
// paced pauses between the lines, the raster rows of East Asian lines, and an
// unreachable printer.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <set>

#include "LoopbackPeer.h"
#include "PrinterFixture.h"
#include "SecretScan.h"
#include "device/communication/DEV_NetworkPrinterDevice.h"

namespace PrinterTest {
namespace {

using PlatformCore::DEV_PRINTER_TYPE_RX10;
using PlatformCore::DEV_PRINTER_TYPE_RX20;
using PlatformCore::DEV_PRINTER_TYPE_RX30;
using PlatformCore::DEV_PrinterType_E;
using testing::HasSubstr;

// Raster lines draw on the sender's thread: the program's GUI application, offscreen.
class QtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    m_app = std::make_unique<QGuiApplication>(m_argc, m_argv);
  }
  void TearDown() override { m_app.reset(); }

 private:
  int m_argc{1};
  char m_name[16] = "printer-tests";
  char* m_argv[2] = {m_name, nullptr};
  std::unique_ptr<QGuiApplication> m_app;
};

const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

constexpr PUB_PublishType_E kBasicResult = BalanceBusiness::PUB_TYPE_BASIC_RESULT;

// Position of what in seen, or -1.
long IndexOf(const Lines& seen, const std::string& what) {
  const auto it = std::find(seen.begin(), seen.end(), what);
  return it == seen.end() ? -1 : static_cast<long>(it - seen.begin());
}

std::string RasterRow(const std::string& digits) { return "\x1bg" + digits + "\r\n"; }

class PrinterOutput : public PrinterFixture {};

TEST_F(PrinterOutput, ConnectingWithThePublishFunctionOnPrintsTheTitleFirst) {
  shown.store(true);
  Connect(DEV_PRINTER_TYPE_RX20);
  EXPECT_TRUE(m_peer->WaitForBytes("---- QUORBEL PRALDE ----\r\n")) << testing::PrintToString(m_peer->Bytes());
  EXPECT_TRUE(WaitFor([] { return Sender()->isQueueEmpty(); }));
  EXPECT_EQ(IndexOf(Seen(), "event 133"), -1);  // the title is no publishing
}

TEST_F(PrinterOutput, AResultPrintsItsLinesBetweenStartAndEnd) {
  Connect(DEV_PRINTER_TYPE_RX20);
  Publish(kBasicResult);
  // The end of the cycle raises its event on the sender's side and then goes on: its
  // key report is the last step.
  ASSERT_TRUE(WaitForSeen("report 1"));
  EXPECT_TRUE(m_peer->WaitForBytes("Result\r\nEnd\r\n")) << testing::PrintToString(m_peer->Bytes());
  const Lines seen = Seen();
  EXPECT_GE(IndexOf(seen, "event 132"), 0);
  EXPECT_LT(IndexOf(seen, "event 132"), IndexOf(seen, "event 133"));
  EXPECT_LT(IndexOf(seen, "event 133"), IndexOf(seen, "beep"));
  EXPECT_EQ(IndexOf(seen, "event 134"), -1);
  EXPECT_EQ(Formatted(), std::vector<PUB_PublishType_E>{kBasicResult});
}

TEST_F(PrinterOutput, TheSecondResultIsFormattedOnlyWhenTheFirstIsWritten) {
  std::vector<bool> senderEmpty;
  std::mutex mutex;
  onFormat = [&](PUB_PublishType_E) {
    std::lock_guard<std::mutex> lock(mutex);
    senderEmpty.push_back(Sender()->isQueueEmpty());
  };
  SetLines({"One", "Two", "Three"});
  Connect(DEV_PRINTER_TYPE_RX20);
  Publish(kBasicResult);
  Publish(BalanceBusiness::PUB_TYPE_PIECE_RESULT);
  EXPECT_TRUE(m_peer->WaitForBytes("One\r\nTwo\r\nThree\r\nOne\r\nTwo\r\nThree\r\n"))
      << testing::PrintToString(m_peer->Bytes());
  ASSERT_TRUE(WaitForSeen("event 133"));
  std::lock_guard<std::mutex> lock(mutex);
  EXPECT_EQ(senderEmpty, (std::vector<bool>{true, true}));
  EXPECT_EQ(Formatted(), (std::vector<PUB_PublishType_E>{kBasicResult, BalanceBusiness::PUB_TYPE_PIECE_RESULT}));
}

TEST_F(PrinterOutput, APrintoutClearedWhileItIsFormattedIsNotPrinted) {
  std::atomic<int> calls{0};
  std::atomic<bool> cancelled{false};
  onFormat = [&](PUB_PublishType_E) {
    if (++calls != 1) return;
    PUB_PublishManage_C::Instance()->CancelPublish();
    cancelled.store(true);
  };
  SetLines({"Dropped"});
  Connect(DEV_PRINTER_TYPE_RX20);
  Publish(kBasicResult);
  // The next printout is asked for once the cancel is over: a cancel clears what waits.
  ASSERT_TRUE(WaitFor([&] { return cancelled.load(); }));
  SetLines({"Printed"});
  Publish(kBasicResult);
  EXPECT_TRUE(m_peer->WaitForBytes("Printed\r\n")) << testing::PrintToString(m_peer->Bytes());
}

TEST_F(PrinterOutput, ThePrinterTakesItsTypesOnly) {
  const std::set<uint32_t> printable{1,  3,  4,  5,  6,  8,  9,  10, 11, 12, 13, 14, 15, 17, 18, 22, 23, 24, 25, 27,
                                     29, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 49, 50, 51, 52, 53, 54};
  for (uint32_t type = 0; type <= 56; ++type)
    EXPECT_EQ(PUB_PrinterProxy_C::IsPrintable(static_cast<PUB_PublishType_E>(type)), printable.count(type) == 1)
        << type;
  // A transfer-only sample is offered and refused.
  Connect(DEV_PRINTER_TYPE_RX20);
  Publish(BalanceBusiness::PUB_TYPE_TRANSFER_SAMPLE);
  EXPECT_EQ(IndexOf(Seen(), "event 132"), -1);
  EXPECT_GE(IndexOf(Seen(), "event 133"), 0);
  EXPECT_TRUE(Formatted().empty());
}

TEST_F(PrinterOutput, PrintoutOffRefusesEveryRequestWithoutAnError) {
  SetByte(60240, 0, 0);
  Settle();
  Connect(DEV_PRINTER_TYPE_RX20, PlatformCore::QZ_DEVICE_EOL_CRLF, true);
  const std::string log = BusinessTest::Captured([&] { Publish(kBasicResult); });
  EXPECT_THAT(log, HasSubstr("Printer publish disable"));
  EXPECT_EQ(IndexOf(Seen(), "event 132"), -1);
  PlatformCore::QZ_DEVICE_LogicalType_E type{};
  PlatformCore::QZ_Publish_ErrorCode_E code{};
  EXPECT_FALSE(PUB_PublishManage_C::Instance()->CheckErrorCode(type, code));
}

// A new balance has never written its publishing settings: their default, printout on,
// holds for the printer as it does for the screens.
class PrinterOutputOnANewBalance : public PrinterOutput {
 protected:
  bool WritesPublishingSettings() const override { return false; }
};

TEST_F(PrinterOutputOnANewBalance, TheDefaultPrintoutSwitchPrints) {
  Connect(DEV_PRINTER_TYPE_RX20);
  Publish(kBasicResult);
  EXPECT_TRUE(m_peer->WaitForBytes("Result\r\nEnd\r\n")) << testing::PrintToString(m_peer->Bytes());
  EXPECT_EQ(Formatted(), std::vector<PUB_PublishType_E>{kBasicResult});
}

TEST_F(PrinterOutput, WithoutAConfiguredPrinterNothingIsTaken) {
  ConfigurePrinter(false);
  Settle();
  Connect(DEV_PRINTER_TYPE_RX20);
  const std::string log = BusinessTest::Captured([&] { Publish(kBasicResult); });
  EXPECT_THAT(log, HasSubstr("no printer"));
  EXPECT_THAT(log, HasSubstr("There is no Printer service setting"));
  EXPECT_EQ(IndexOf(Seen(), "event 132"), -1);
  EXPECT_TRUE(Formatted().empty());
}

// The settings and user printouts through the printout table: the stored share password
// reaches neither the printer nor the log.
TEST_F(PrinterOutput, TheSettingsAndUserPrintoutsReachThePrinter) {
  constexpr const char* kPassword = "pty-Share-Pw7";
  TestSupport::RegisterFileSharePassword(kPassword);
  {
    auto value = std::make_unique<BalanceBusiness::BALTypes>();
    uint32_t length = 0;
    (void)BalanceBusiness::UTL_DataOwner_C::Instance()->GetUserData(50110, *value, length);
    BalanceBusiness::CFG_VoshServices_All_ST services;
    std::memcpy(static_cast<void*>(&services), value->bytes, sizeof services);
    services.fileShareOn = 1;
    services.credentialsOn = 1;
    std::strcpy(services.fileServerName, "srv");
    std::strcpy(services.password, kPassword);
    std::memcpy(value->bytes, &services, sizeof services);
    ASSERT_EQ(BalanceBusiness::UTL_DataOwner_C::Instance()->SetUserData(50110, value.get()), 1);
  }
  realPrintouts.store(true);
  Connect(DEV_PRINTER_TYPE_RX20);
  const auto printed = [this](const std::string& text) {
    return WaitFor([&] { return m_peer->Bytes().find(text) != std::string::npos; });
  };
  const std::string log = BusinessTest::Captured([&] {
    Publish(BalanceBusiness::PUB_TYPE_SYSTEM_SETTINGS);
    EXPECT_TRUE(printed("SERVICES")) << testing::PrintToString(m_peer->Bytes());
    Publish(BalanceBusiness::PUB_TYPE_USER_MANAGEMENT);
    EXPECT_TRUE(printed("Groups")) << testing::PrintToString(m_peer->Bytes());
    EXPECT_TRUE(WaitFor([] { return Sender()->isQueueEmpty(); }));
  });
  const std::string bytes = m_peer->Bytes();
  for (const char* line : {"BALANCE SETTINGS\r\n", "Weighing / Quality", "Publishing", "Date/Time/Language",
                           "Screen/Glimbar/Sound", "INTERFACES", "DEVICES / PRINTERS", "- Password",
                           "USER MANAGEMENT SETTINGS\r\n", "General\r\n", "Users\r\n", "Groups\r\n"})
    EXPECT_THAT(bytes, HasSubstr(line));
  EXPECT_LT(bytes.find("BALANCE SETTINGS"), bytes.find("USER MANAGEMENT SETTINGS"));
  EXPECT_EQ(bytes.find(kPassword), std::string::npos);
  EXPECT_EQ(log.find(kPassword), std::string::npos);
  EXPECT_EQ(Formatted(), (std::vector<PUB_PublishType_E>{BalanceBusiness::PUB_TYPE_SYSTEM_SETTINGS,
                                                         BalanceBusiness::PUB_TYPE_USER_MANAGEMENT}));
}

TEST_F(PrinterOutput, ANetworkPrinterGetsTheLinesWithItsLineEnd) {
  const unsigned short port = ChannelTest::freePort();
  const int listener = ChannelTest::listenOn(port);
  ASSERT_GE(listener, 0);
  auto network =
      std::make_shared<PlatformCore::DEV_NetworkPrinterDevice_C>(nullptr, "Network Printer", "127.0.0.1", port);
  network->setPrinterType(DEV_PRINTER_TYPE_RX30);
  ASSERT_TRUE(network->Init());
  auto* connections = BalanceBusiness::SYS_ConnectionMngr_C::Instance();
  id = connections->createConnection(PlatformCore::QZ_DEVICE_TYPE_NETWORK_PRINTER, "Network Printer",
                                     PlatformCore::QZ_DEVICE_LOGICAL_PRINTER, network);
  ASSERT_GE(id, 0);
  ASSERT_TRUE(connections->connectConnection(id, PlatformCore::QZ_DEVICE_EOL_LF, SecurityCore::CMD_COMMANDSET_KVEL));
  pollfd waiting{listener, POLLIN, 0};
  ASSERT_EQ(::poll(&waiting, 1, 10000), 1);
  const int peer = ::accept(listener, nullptr, nullptr);
  ASSERT_GE(peer, 0);
  SetLines({"\u20AC 1", "End"});
  Publish(kBasicResult);
  EXPECT_EQ(ChannelTest::readUntil(peer, "End\n"), "\u209C 1\nEnd\n");
  EXPECT_TRUE(WaitForSeen("event 133"));
  ::close(peer);
  ::close(listener);
}

// ---- conversion on the line ----

struct ConversionCase {
  DEV_PrinterType_E type;
  Lines lines;
  std::string bytes;
};

class PrinterConversionOnTheLine : public PrinterFixture, public testing::WithParamInterface<ConversionCase> {};

TEST_P(PrinterConversionOnTheLine, ThePeerGetsTheModelsBytesAndTheNextPrintoutFollows) {
  const ConversionCase& c = GetParam();
  SetLines(c.lines);
  Connect(c.type);
  Publish(kBasicResult);
  ASSERT_TRUE(m_peer->WaitForBytes(c.bytes)) << testing::PrintToString(m_peer->Bytes());
  SetLines({"next"});
  Publish(kBasicResult);
  EXPECT_TRUE(m_peer->WaitForBytes(c.bytes + "next\r\n")) << testing::PrintToString(m_peer->Bytes());
}

INSTANTIATE_TEST_SUITE_P(
    Models, PrinterConversionOnTheLine,
    testing::Values(ConversionCase{DEV_PRINTER_TYPE_RX10,
                                   {"Tol \u00B10.5 g", "m\u00B2", "H\u2082O", "\u2030\u2122\u0104\u0142", "\u00E9",
                                    "\u2074\u2079\u2080\u2089\u2090\u2093"},
                                   "Tol *0.5 g\r\nm*\r\nH*O\r\n****\r\n\xE9\r\n******\r\n"},
                    ConversionCase{DEV_PRINTER_TYPE_RX30,
                                   {"\u20AC 12", "\u2091\u2093"},
                                   "\xE2\x82\x9C\x20\x31\x32\r\n\u2090\u2092\r\n"},
                    ConversionCase{DEV_PRINTER_TYPE_RX20, {"\u20AC \u00B1 \u2091"}, "\u20AC \u00B1 \u2091\r\n"},
                    // Identification texts never bring a printer command along.
                    ConversionCase{DEV_PRINTER_TYPE_RX20, {"ID \x1b@x\x7f"}, "ID @x\r\n"}));

// ---- raster lines ----

TEST_F(PrinterOutput, ABlankLineInAnEastAsianLanguageGoesAsFourteenEmptyRows) {
  SetCJK(true);
  Settle();
  SetLines({""});
  Connect(DEV_PRINTER_TYPE_RX10);
  Publish(kBasicResult);
  std::string expected;
  for (int row = 0; row < 14; ++row) expected += RasterRow(std::string(36, '0'));
  expected += "\x1bg\r\n";
  EXPECT_TRUE(m_peer->WaitForBytes(expected)) << testing::PrintToString(m_peer->Bytes());
}

class EastAsianLine : public PrinterFixture, public testing::WithParamInterface<DEV_PrinterType_E> {};

TEST_P(EastAsianLine, IsRasterOnTheSmallestModelAndTextOnTheOthers) {
  SetCJK(true);
  Settle();
  const std::string line = "\u65E5\u672C\u8A9E";
  SetLines({line});
  Connect(GetParam());
  Publish(kBasicResult);
  if (GetParam() != DEV_PRINTER_TYPE_RX10) {
    EXPECT_TRUE(m_peer->WaitForBytes(line + "\r\n")) << testing::PrintToString(m_peer->Bytes());
    return;
  }
  const size_t size = 14 * 40 + 2 + 2;
  ASSERT_TRUE(m_peer->WaitForSize(size));
  const std::string bytes = m_peer->Bytes();
  ASSERT_EQ(bytes.size(), size);
  bool ink = false;
  for (int row = 0; row < 14; ++row) {
    const std::string framed = bytes.substr(static_cast<size_t>(row) * 40, 40);
    ASSERT_EQ(framed.substr(0, 2), "\x1bg") << row;
    ASSERT_EQ(framed.substr(38), "\r\n") << row;
    const std::string digits = framed.substr(2, 36);
    EXPECT_EQ(digits.find_first_not_of("0123456789abcdef"), std::string::npos) << digits;
    ink = ink || digits.find_first_not_of('0') != std::string::npos;
  }
  EXPECT_TRUE(ink);
  EXPECT_EQ(bytes.substr(14 * 40), "\x1bg\r\n");
}

INSTANTIATE_TEST_SUITE_P(Models, EastAsianLine,
                         testing::Values(DEV_PRINTER_TYPE_RX10, DEV_PRINTER_TYPE_RX20, DEV_PRINTER_TYPE_RX30));

TEST(PrinterRaster, EachFourPixelsMakeOneDigitTheLeftmostHighest) {
  QImage image(144, 14, QImage::Format_RGB32);
  image.fill(Qt::white);
  image.setPixel(0, 0, qRgb(0, 0, 0));
  image.setPixel(5, 0, qRgb(0, 0, 0));
  image.setPixel(143, 13, qRgb(255, 255, 254));  // anything but white is ink
  std::vector<std::string> rows;
  PUB_PrinterSend_C::readImagePixels(image, rows);
  ASSERT_EQ(rows.size(), 14u);
  EXPECT_EQ(rows[0], "84" + std::string(34, '0'));
  EXPECT_EQ(rows[1], std::string(36, '0'));
  EXPECT_EQ(rows[13], std::string(35, '0') + "1");
}

TEST(PrinterRaster, AWideLineIsCondensedToFit) {
  const std::string line(40, 'W');
  const int width = PUB_PrinterSend_C::TextWidth(line, 0);
  ASSERT_GT(width, 144);
  const int stretch = PUB_PrinterSend_C::StretchFor(width);
  EXPECT_EQ(stretch, 14400 / width - 2);
  EXPECT_LE(PUB_PrinterSend_C::TextWidth(line, stretch), 144);
  EXPECT_EQ(PUB_PrinterSend_C::StretchFor(144), 0);
  QImage image;
  PUB_PrinterSend_C::generateImage(line, image);
  EXPECT_EQ(image.width(), 144);
  EXPECT_EQ(image.height(), 14);
}

// ---- pacing ----

struct PacingCase {
  DEV_PrinterType_E type;
  bool cjk;
  Lines lines;
  std::vector<RecordingClock::Paused> pauses;  // each with the bytes the peer had by then
};

class PrinterPacing : public PrinterFixture, public testing::WithParamInterface<PacingCase> {};

TEST_P(PrinterPacing, ThePausesSitBetweenTheLines) {
  const PacingCase& c = GetParam();
  SetCJK(c.cjk);
  Settle();
  SetLines(c.lines);
  std::vector<size_t> counts;
  for (const auto& pause : c.pauses) counts.push_back(pause.bytes);
  clock.SyncTo(counts);
  Connect(c.type);
  Publish(kBasicResult);
  ASSERT_TRUE(WaitForSeen("event 133"));
  ASSERT_TRUE(WaitFor([&] { return clock.Pauses().size() >= c.pauses.size(); }));
  const auto pauses = clock.Pauses();
  EXPECT_EQ(std::vector<RecordingClock::Paused>(pauses.begin(), pauses.begin() + c.pauses.size()), c.pauses);
}

std::vector<RecordingClock::Paused> RasterPauses() {
  std::vector<RecordingClock::Paused> pauses;
  for (size_t row = 1; row < 14; ++row) pauses.push_back({50, row * 40});
  pauses.push_back({50, 14 * 40 + 2});
  pauses.push_back({600, 14 * 40 + 4});
  return pauses;
}

INSTANTIATE_TEST_SUITE_P(
    Models, PrinterPacing,
    testing::Values(PacingCase{DEV_PRINTER_TYPE_RX10, false, {"AB", "CD"}, {{700, 0}, {700, 4}, {600, 8}}},
                    PacingCase{DEV_PRINTER_TYPE_RX20, false, {"AB", "CD"}, {{100, 0}, {100, 4}, {600, 8}}},
                    PacingCase{DEV_PRINTER_TYPE_RX30, false, {"AB", "CD"}, {{100, 0}, {100, 4}, {100, 8}}},
                    PacingCase{DEV_PRINTER_TYPE_RX10, true, {""}, RasterPauses()}));

// ---- an unreachable printer ----

TEST_F(PrinterOutput, AResultWaitsForAnUnreachablePrinterAndPrintsWhenItIsBack) {
  Connect(DEV_PRINTER_TYPE_RX20, PlatformCore::QZ_DEVICE_EOL_CRLF, true);
  Publish(kBasicResult);
  EXPECT_GE(IndexOf(Seen(), "event 134"), 0);
  PlatformCore::QZ_DEVICE_LogicalType_E type{};
  PlatformCore::QZ_Publish_ErrorCode_E code{};
  EXPECT_TRUE(PUB_PublishManage_C::Instance()->CheckErrorCode(type, code));
  EXPECT_EQ(code, PlatformCore::QZ_PUBLISH_ERROR_PRINTER);
  EXPECT_EQ(IndexOf(Seen(), "event 133"), -1);
  printer->away.store(false);
  EXPECT_TRUE(m_peer->WaitForBytes("Result\r\nEnd\r\n")) << testing::PrintToString(m_peer->Bytes());
  EXPECT_TRUE(WaitForSeen("event 133"));
  EXPECT_FALSE(PUB_PublishManage_C::Instance()->CheckErrorCode(type, code));
}

TEST_F(PrinterOutput, APrinterGoneMidPrintoutRaisesTheEventEveryThirtySeconds) {
  SetLines({"L1", "L2", "L3"});
  clock.limit.store(clock.NowMs() + 65000);
  clock.OnPause([this](size_t index) {
    if (index == 0) printer->away.store(true);
  });
  Connect(DEV_PRINTER_TYPE_RX20);
  Publish(kBasicResult);
  ASSERT_TRUE(WaitFor([&] { return clock.frozen.load() >= 3; }));
  const Lines seen = Seen();
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "event 79"), 2);
  EXPECT_TRUE(m_peer->WaitForBytes("L1\r\n")) << testing::PrintToString(m_peer->Bytes());
  printer->away.store(false);
  EXPECT_TRUE(m_peer->WaitForBytes("L1\r\nL2\r\nL3\r\n")) << testing::PrintToString(m_peer->Bytes());
  EXPECT_TRUE(WaitForSeen("event 133"));
}

TEST_F(PrinterOutput, ATitleWaitingForAnUnreachablePrinterRaisesNothingAndIsNoError) {
  shown.store(true);
  clock.limit.store(clock.NowMs() + 65000);
  Connect(DEV_PRINTER_TYPE_RX20, PlatformCore::QZ_DEVICE_EOL_CRLF, true);
  ASSERT_TRUE(WaitFor([&] { return clock.frozen.load() >= 3; }));
  EXPECT_EQ(IndexOf(Seen(), "event 79"), -1);
  EXPECT_TRUE(Sender()->isOnlyHasPrintTitle());
  // The title alone is dropped, and then nothing waits.
  PlatformCore::QZ_DEVICE_LogicalType_E type{};
  PlatformCore::QZ_Publish_ErrorCode_E code{};
  EXPECT_FALSE(PUB_PublishManage_C::Instance()->CheckErrorCode(type, code));
  EXPECT_TRUE(Sender()->isQueueEmpty());
}

TEST_F(PrinterOutput, ClearingTheErrorDropsTheOutputAndReportsIt) {
  Connect(DEV_PRINTER_TYPE_RX20, PlatformCore::QZ_DEVICE_EOL_CRLF, true);
  Publish(kBasicResult);
  (void)takeExceptions();
  PlatformCore::QZ_DEVICE_LogicalType_E type = PlatformCore::QZ_DEVICE_LOGICAL_PRINTER;
  EXPECT_TRUE(PUB_PublishManage_C::Instance()->CleanError(type));
  EXPECT_THAT(takeExceptions(), testing::Contains(std::make_pair(2u, 1u)));
  EXPECT_TRUE(Sender()->isQueueEmpty());
  PlatformCore::QZ_Publish_ErrorCode_E code{};
  EXPECT_FALSE(PUB_PublishManage_C::Instance()->CheckErrorCode(type, code));
  // Nothing is left to print when the printer returns.
  printer->away.store(false);
  SetLines({"later"});
  Publish(kBasicResult);
  EXPECT_TRUE(m_peer->WaitForBytes("later\r\n")) << testing::PrintToString(m_peer->Bytes());
}

TEST_F(PrinterOutput, ALineTheSmallestModelRefusesIsDroppedAfterThreeTries) {
  // Longer than the device converts in one piece.
  SetLines({std::string(200, 'A'), "next"});
  Connect(DEV_PRINTER_TYPE_RX10);
  const std::string log = BusinessTest::Captured([&] {
    Publish(kBasicResult);
    EXPECT_TRUE(m_peer->WaitForBytes("next\r\n")) << testing::PrintToString(m_peer->Bytes());
  });
  EXPECT_THAT(log, HasSubstr("printer line dropped after 3 failed writes"));
  EXPECT_TRUE(WaitForSeen("event 133"));
}

TEST_F(PrinterOutput, AClearAndAStopCutAPauseShort) {
  clock.realWait.store(600000);  // far beyond any time-out here
  Connect(DEV_PRINTER_TYPE_RX20);
  Sender()->SendData({"waiting"});
  ASSERT_TRUE(WaitFor([&] { return !clock.Pauses().empty(); }));
  Sender()->clearQueue();  // the pause before the line ends, the line is not written
  ASSERT_TRUE(WaitFor([&] { return clock.Pauses().size() >= 2; }));  // now the loop pause
  Sender()->SendData({"queued"});
  std::atomic<bool> stopped{false};
  std::thread stopper([&] {
    PUB_PublishManage_C::Instance()->Release();
    stopped.store(true);
  });
  EXPECT_TRUE(WaitFor([&] { return stopped.load(); }, 30000ms));
  stopper.join();
  EXPECT_FALSE(Sender()->isQueueEmpty());  // what waits stays queued
  EXPECT_EQ(m_peer->Bytes().find("waiting"), std::string::npos);
}

}  // namespace
}  // namespace PrinterTest
