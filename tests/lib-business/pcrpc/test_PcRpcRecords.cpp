// The records that cross the PC connection, byte for byte, and the argument decoding
// and encoding of the application callback interface on both sides.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <future>
#include <string>
#include <tuple>
#include <vector>

#include "PcRpcSupport.h"
#include "balance/qz-rpc-server/bindings/ApplicationCallbackInterface.h"
#include "balance/qz-rpc-server/bindings/ApplicationInterface.h"
#include "balance/qz-rpc-server/bindings/BalanceInformation.h"
#include "balance/qz-rpc-server/bindings/BalanceInformationProviderInterface.h"
#include "balance/qz-rpc-server/bindings/BalanceLastAdjustmentInformation.h"
#include "balance/qz-rpc-server/bindings/BalanceUsageInformation.h"
#include "balance/qz-rpc-server/bindings/BalanceUserInformation.h"
#include "qzrpc/ProcArgsDeserializer.h"
#include "qzrpc/ProcArgsSerializer.h"

namespace PcRpcTest {
namespace {

using ovet::lib::qzrpc::ProcArgsDeserializer;
using ovet::lib::qzrpc::ProcArgsSerializer;
using OutOfBounds = ProcArgsDeserializer::OutOfBoundsException;

// Checks the wire format from both ends: records are encoded and compared with hex written by
// hand, decoded again, and decoded from truncated bytes, which must throw. The application
// callback interface follows, with raw argument bytes fed to its stub and the bytes its proxy
// hands to a capturing sender. Encode() is the common first step of the record tests. Because the
// expected bytes and sizes are worked out by hand, an error made alike in writing and reading is
// still noticed.
template <typename R>
Bytes Encode(const R& record) {
  Bytes bytes;
  ProcArgsSerializer writer(bytes);
  record.Serialize(writer);
  return bytes;
}

// Takes the year first, while the record is written day, month, year: 24 December 2024 becomes
// 0918, 090c, 0be807. The hundredths go into the time's extra field.
PlatformCore::QidlDateTime DateTime(uint16_t year, uint8_t month, uint8_t day, uint8_t hour, uint8_t minute,
                                    uint8_t second, uint8_t hundredth) {
  PlatformCore::QidlDateTime value;
  value.date.day = day;
  value.date.month = month;
  value.date.year = year;
  value.time.hour = hour;
  value.time.minute = minute;
  value.time.second = second;
  value.time.extra = hundredth;
  return value;
}

// Each record opens with 0000, a nested one too. After that every field has a tag: 07 for a bool,
// 09 for one byte, 0b for two bytes and 03 for a string with a two-byte length. Numbers go low
// byte first, so 2024 (0x07e8) reads e807 and revision 6 reads 0600.
TEST(PcRpcRecords, EncodeAsTheTableOfExamples) {
  PlatformCore::ProtocolInfo protocol;
  protocol.version = 257;
  protocol.revision = 6;
  PlatformCore::BalanceUserInformation on;
  on.userManagementActive = true;
  on.userName = "ab";
  PlatformCore::BalanceUserInformation off;
  off.userName = "---";
  PlatformCore::BalanceUserInformation nobody;
  nobody.userManagementActive = true;
  PlatformCore::QidlDate christmasEve;
  christmasEve.day = 24;
  christmasEve.month = 12;
  christmasEve.year = 2024;
  const struct {
    const char* what;
    Bytes bytes;
    const char* hex;
  } rows[] = {
      {"protocol info", Encode(protocol), "00000b01010b0600"},
      {"user on, ab", Encode(on), "000007010302006162"},
      {"user off, ---", Encode(off), "000007000303002d2d2d"},
      {"empty name", Encode(nobody), "00000701030000"},
      {"24 December 2024", Encode(christmasEve), "0000091809 0c0be807"},
      {"date and time", Encode(DateTime(2024, 12, 24, 10, 30, 5, 0)), "0000 0000091809 0c0be807 0000090a091e090509 00"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    // Passing the expected text through FromHex and Hx removes the spaces that group the fields in
    // the table.
    EXPECT_EQ(Hx(row.bytes), Hx(FromHex(row.hex)));
  }
}

TEST(PcRpcRecords, DefaultRecordsAreZerosFalseAndEmptyStrings) {
  // Eight empty strings of three bytes each, then the nested protocol info with its own 0000.
  EXPECT_EQ(Hx(Encode(PlatformCore::BalanceInformation{})),
            "0000" + std::string("030000030000030000030000030000030000030000030000") + "00000b00000b0000");
  EXPECT_EQ(Hx(Encode(PlatformCore::BalanceUsageInformation{})),
            "00000d00000000050000000000000000"
            "0d000000000d000000000d00000000");
  // One date and time takes 21 bytes: the outer 0000, then the date as 0000 with day, month and a
  // two-byte year, then the time as 0000 with four single bytes.
  const std::string zeroDateTime =
      "0000"
      "0000"
      "0900"
      "0900"
      "0b0000"
      "0000"
      "0900"
      "0900"
      "0900"
      "0900";
  // The three dates are the last adjustment, the last service and the next service; the 06 fields
  // around them are the level, adjustment and automatic adjustment states. That makes 2 + 3 + 21 +
  // 3 + 21 + 21 + 3 = 74 bytes, the size the round trip below expects.
  const std::string adjustment =
      "0000"
      "060000" +
      zeroDateTime + "060000" + zeroDateTime + zeroDateTime + "060000";
  EXPECT_EQ(Hx(Encode(PlatformCore::BalanceLastAdjustmentInformation{})), adjustment);
}

PlatformCore::BalanceInformation SomeInformation() {
  PlatformCore::BalanceInformation info;
  info.serialNumber = "1234";
  info.balanceType = "TYPE1/A";
  info.softwareVersion = "1.2.1";
  info.balanceId = "TYPE1-1234";
  info.resolution = "0.001";
  info.maxLoad = "220";
  info.typeDataNumber = "1.2.3.4.5";
  // Left empty on purpose of the size sum: an empty string still takes its tag and two length
  // bytes.
  info.cellId = "";
  info.protocolInfo.version = 257;
  info.protocolInfo.revision = 6;
  return info;
}

// The size is given by the caller, so a field missing from both directions is caught although the
// records would compare equal. The final position shows that decoding used up every byte.
template <typename R>
void ExpectRoundTrip(const R& record, size_t size) {
  const Bytes bytes = Encode(record);
  EXPECT_EQ(bytes.size(), size);
  ProcArgsDeserializer reader(bytes);
  R back;
  back.Deserialize(reader);
  EXPECT_TRUE(back == record);
  EXPECT_EQ(reader.GetPosition(), bytes.size());
}

TEST(PcRpcRecords, EveryRecordComesBackFromItsBytes) {
  // The header takes 2 bytes, each string 3 plus its length ("1234" gives 7, "TYPE1/A" gives 10),
  // and the nested protocol info 8: 77 in all.
  ExpectRoundTrip(SomeInformation(), 2 + 7 + 10 + 8 + 13 + 8 + 6 + 12 + 3 + 8);
  PlatformCore::BalanceUsageInformation usage;
  usage.totalOperatingHours = 1234;
  usage.totalLoadWeighed = 5.5;
  usage.weighingTotalNumber = 42;
  usage.buildinWeightMovementsTotalNumber = 7;
  // The largest 32-bit value, as 0xFFFF further down is for 16 bits, shows that no field is
  // narrowed on the way.
  usage.backlightOperatingTotalTime = 0xFFFFFFFF;
  // 2 for the header, 5 for the hours, 9 for the load as a double and three times 5 for the
  // counters.
  ExpectRoundTrip(usage, 31);
  PlatformCore::BalanceUserInformation user;
  user.userManagementActive = true;
  user.userName = "Operator";
  ExpectRoundTrip(user, 15);
  PlatformCore::BalanceLastAdjustmentInformation adjustment;
  adjustment.levelStatus = 1;
  adjustment.lastAdjustmentDateTime = DateTime(2024, 12, 24, 10, 30, 5, 99);
  adjustment.lastAdjustmentStatus = 2;
  adjustment.lastServiceDateTime = DateTime(2020, 1, 1, 0, 0, 0, 0);
  adjustment.nextServiceDateTime = DateTime(2022, 1, 1, 0, 0, 0, 0);
  adjustment.automaticAdjustmentStatus = 0xFFFF;
  ExpectRoundTrip(adjustment, 74);
  PlatformCore::ProtocolInfo protocol;
  protocol.version = 0xFFFF;
  ExpectRoundTrip(protocol, 8);
}

TEST(PcRpcRecords, UsageInformationFromTwentyBytesFailsAtItsThirdField) {
  PlatformCore::BalanceUsageInformation usage;
  usage.totalOperatingHours = 1234;
  usage.totalLoadWeighed = 5.5;
  usage.weighingTotalNumber = 42;
  Bytes bytes = Encode(usage);
  // The header, hours and load fill 2 + 5 + 9 = 16 bytes. The third field's tag sits at offset 16,
  // which leaves three of its four value bytes.
  bytes.resize(20);
  ProcArgsDeserializer reader(bytes);
  PlatformCore::BalanceUsageInformation back;
  EXPECT_THROW(back.Deserialize(reader), OutOfBounds);
  // Decoding does not roll back: fields read before the throw keep their values, and the failing
  // one stays at its default, not the 42 that was encoded.
  EXPECT_EQ(back.totalOperatingHours, 1234u);
  EXPECT_EQ(back.totalLoadWeighed, 5.5);
  EXPECT_EQ(back.weighingTotalNumber, 0u);
  EXPECT_EQ(reader.GetPosition(), 17u) << "the third field's tag was read, its four bytes were not there";
}

TEST(PcRpcRecords, AUsageReplyOfTwentyBytesFailsItsCallInsteadOfAnsweringIt) {
  PlatformCore::balanceinformationprovider::GetBalanceUsageInformationCallback callback;
  using Outcome = PlatformCore::balanceinformationprovider::GetBalanceUsageInformationCallback::Outcome;
  std::promise<Outcome> promise;
  auto future = promise.get_future();
  // The returned sequence number ties a reply to its waiting promise, so the response built below
  // has to carry it.
  const unsigned char seq = callback.SetPromise(std::move(promise));
  PlatformCore::BalanceUsageInformation usage;
  usage.totalOperatingHours = 1234;
  Bytes bytes = Encode(usage);
  bytes.resize(20);
  // The warning is written during OnTwoWayResponse, so capturing starts just before that call and
  // ends right after it, ahead of any check that could leave the test.
  testing::internal::CaptureStdout();
  callback.OnTwoWayResponse(qzrpc_test::MakeProc(data::DataI::kResponse, kServerNode, kPcNode,
                                                 PlatformCore::balanceinformationprovider::kIntfId, 1, bytes, seq));
  const std::string logged = testing::internal::GetCapturedStdout();
  // The warning of the PC connection's receive path, with the reader's text.
  EXPECT_NE(logged.find(" WARN "), std::string::npos) << logged;
  EXPECT_NE(logged.find("QZ-RPC OutOfBoundsException : Deserialization out of bounds @ 0x"), std::string::npos)
      << logged;
  // A wait of zero seconds turns an unanswered call into a failure here; get() on it would block
  // for good.
  ASSERT_EQ(future.wait_for(std::chrono::seconds(0)), std::future_status::ready);
  const Outcome outcome = future.get();
  // Index 1 of the outcome holds the request result instead of a decoded record. The decoding
  // exception thus ends as a failed call and does not reach whoever delivers the reply.
  ASSERT_EQ(outcome.index(), 1u);
  EXPECT_EQ(std::get<1>(outcome).GetType(), ovet::lib::qzrpc::RequestResult::kFailure);
  // The failed call has also given up its entry, so nothing stays behind waiting for a second
  // reply.
  EXPECT_EQ(callback.GetPendingCount(), 0u);
}

TEST(PcRpcRecords, ARecordCutAnywhereThrowsInsteadOfReadingPastItsBytes) {
  const Bytes whole = Encode(SomeInformation());
  // Covers every length from 0 to one byte short of the whole, and with it cuts inside a tag's
  // value, inside a length and exactly between two fields.
  for (size_t size = 0; size < whole.size(); ++size) {
    SCOPED_TRACE(size);
    ProcArgsDeserializer reader(Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size)));
    PlatformCore::BalanceInformation back;
    EXPECT_THROW(back.Deserialize(reader), OutOfBounds);
  }
}

// Keeps the decoded arguments of the one-way procedures.
class RecordingCallbacks final : public PlatformCore::applicationcallback::ServerI {
 public:
  void CurrentApplicationChanged(const PlatformCore::Applications& application) override {
    applications.push_back(application);
  }
  void ApplicationResult(const std::tuple<std::array<unsigned char, 180>, PlatformCore::Applications, unsigned short,
                                          unsigned short>& result) override {
    results.push_back(result);
  }
  std::vector<PlatformCore::Applications> applications;
  std::vector<std::tuple<std::array<unsigned char, 180>, PlatformCore::Applications, unsigned short, unsigned short>>
      results;
};

// Feeds hand-written argument bytes to the stub as a one-way request and looks at what the
// recording server was given.
class ApplicationResultArguments : public testing::Test {
 protected:
  // Runs procedure 1, the application result, through its registered handler. An empty string
  // means the handler ran and gave no reply, as expected of a one-way call; a missing handler gets
  // its own text, so it cannot pass for success. Decoding exceptions go through to the caller.
  std::string Handle(const Bytes& args) {
    for (const auto& [index, handler] : stub.GetRequestHandlers()) {
      if (index != 1) continue;
      auto reply = handler.get().HandleRequest(qzrpc_test::MakeProc(
          data::DataI::kOneWay, kServerNode, kPcNode, PlatformCore::applicationcallback::kIntfId, 1, args));
      return reply ? "reply" : "";
    }
    return "no handler";
  }
  // Stops at the first zero byte; an array without one yields all 180 characters.
  static std::string Text(const std::array<unsigned char, 180>& bytes) {
    return std::string(bytes.begin(), std::find(bytes.begin(), bytes.end(), 0));
  }
  // The three arguments after the text: application 9, block 2 of 3.
  static Bytes Tail() { return FromHex("060900 0b0200 0b0300"); }

  // Declared before the stub, which is constructed with a reference to it and is destroyed first.
  RecordingCallbacks server;
  PlatformCore::applicationcallback::Stub stub{server};
};

TEST_F(ApplicationResultArguments, AnEmptyArrayTagLeavesTheArrayZeroAndTheApplicationIsReadNext) {
  // The tag c9 stands alone with no count byte, so the very next byte, 06, is already the
  // application's tag.
  EXPECT_EQ(Handle(Cat({FromHex("c9"), Tail()})), "");
  ASSERT_EQ(server.results.size(), 1u);
  const auto& [text, application, block, count] = server.results[0];
  EXPECT_EQ(text, (std::array<unsigned char, 180>{}));
  EXPECT_EQ(application, PlatformCore::Applications_DifferentialWeighing);
  EXPECT_EQ(block, 2);
  EXPECT_EQ(count, 3);
}

TEST_F(ApplicationResultArguments, ACountAboveTheArrayIsReadAndItsSurplusDropped) {
  Bytes text(200, std::byte{'x'});
  // Index 179 is the last one that fits and index 180 the first to be dropped, so 'y' must survive
  // and 'z' must not.
  text[179] = std::byte{'y'};
  text[180] = std::byte{'z'};
  // c8 is a count of 200. The 20 bytes beyond the array still have to be consumed, or the
  // application would be read from the middle of the text.
  EXPECT_EQ(Handle(Cat({FromHex("89c8"), text, Tail()})), "");
  ASSERT_EQ(server.results.size(), 1u);
  const auto& [array, application, block, count] = server.results[0];
  EXPECT_EQ(Text(array), std::string(179, 'x') + "y");
  EXPECT_EQ(application, PlatformCore::Applications_DifferentialWeighing);
  EXPECT_EQ(block, 2);
  EXPECT_EQ(count, 3);
}

TEST_F(ApplicationResultArguments, AShortTextLeavesTheRestZeroAndMissingBytesThrow) {
  EXPECT_EQ(Handle(Cat({FromHex("8903616263"), Tail()})), "");
  ASSERT_EQ(server.results.size(), 1u);
  EXPECT_EQ(Text(std::get<0>(server.results[0])), "abc");
  // The count says three and two bytes follow.
  EXPECT_THROW((void)Handle(FromHex("89036162")), OutOfBounds);
  // Here the text is complete, but the application has one byte of its two. The server is called
  // after all arguments are decoded, so the complete text alone does not reach it.
  EXPECT_THROW((void)Handle(Cat({FromHex("8903616263"), FromHex("0609")})), OutOfBounds);
  EXPECT_EQ(server.results.size(), 1u) << "nothing reaches the server from a request cut short";
}

// The proxy of the callback interface writes the text as its bytes before the first
// zero byte, the count byte always.
class CapturingSender final : public data::DataSenderI {
 public:
  bool SendData(std::unique_ptr<data::DataI> package) override {
    // The cast relies on the proxy handing over nothing but procedure packages.
    args.push_back(Hx(static_cast<const data::RoutablePkgProcData&>(*package).GetProcArgs()));
    return true;
  }
  std::vector<std::string> args;
};

TEST(ApplicationCallbackProxy, SendsTheTextUpToItsFirstZeroByte) {
  CapturingSender sender;
  PlatformCore::applicationcallback::Proxy proxy(kPcNode);
  proxy.SetDataSender(sender);
  std::array<unsigned char, 180> text{};
  // Forty letters and then zeros: the count byte becomes 28, which is 40, and the 140 zeros are
  // not sent.
  std::fill_n(text.begin(), 40, 'a');
  proxy.ApplicationResult({text, PlatformCore::Applications_Totaling, 1, 3});
  // With no zero byte in the array the text runs to its full size, count b4 for 180.
  text.fill('b');
  proxy.ApplicationResult({text, PlatformCore::Applications_Adjustment, 3, 3});
  // An empty text is written as 89 with count 00, not as the lone c9 that the stub also accepts.
  proxy.ApplicationResult({{}, PlatformCore::Applications_Weighing, 1, 1});
  proxy.CurrentApplicationChanged(PlatformCore::Applications_Density);
  ASSERT_EQ(sender.args.size(), 4u);
  EXPECT_EQ(sender.args[0], "8928" + Hx(Bytes(40, std::byte{'a'})) +
                                "060700"
                                "0b0100"
                                "0b0300");
  EXPECT_EQ(sender.args[1], "89b4" + Hx(Bytes(180, std::byte{'b'})) +
                                "060b00"
                                "0b0300"
                                "0b0300");
  EXPECT_EQ(sender.args[2],
            "8900"
            "060000"
            "0b0100"
            "0b0100");
  EXPECT_EQ(sender.args[3], "060a00");
}

}  // namespace
}  // namespace PcRpcTest
