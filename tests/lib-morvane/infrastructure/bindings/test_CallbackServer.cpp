// The module-callback server: what each notice of the module becomes in the
// terminal, the weight records and the time stamp.

#include <gtest/gtest.h>

#include <cstring>

#include "BindingsSupport.h"
#include "DbusTestBus.h"
#include "RecordingSystemServices.h"
#include "system/exception/SYS_Exception.h"
#include "weighing/qz-rpc-client/WeighingVukoCallbackServer.h"

namespace bindings_test {
namespace {

using PlatformCore::weighingvukocallback::Server;
using Utilities::WP_WEIGHT_tWeight;

PlatformCore::SensorTimestamp Stamp(unsigned year, unsigned month, unsigned day, unsigned hour, unsigned minute,
                                    unsigned second) {
  PlatformCore::SensorTimestamp t;
  t.year = static_cast<std::uint16_t>(year);
  t.month = static_cast<std::uint8_t>(month);
  t.day = static_cast<std::uint8_t>(day);
  t.hour = static_cast<std::uint8_t>(hour);
  t.minute = static_cast<std::uint8_t>(minute);
  t.second = static_cast<std::uint8_t>(second);
  return t;
}

class CallbackServer : public testing::Test {
 protected:
  CallbackServer() { PlatformCore::SYS_Exception_C::Instance()->Init(); }
  ~CallbackServer() override { PlatformCore::SYS_Exception_C::Uninit(); }

  std::vector<std::string> Calls() { return targets.log.Events(); }
  // The next exception report as "code/sub-code".
  static std::string NextException() {
    PlatformCore::OS_Message_ST message{};
    if (PlatformCore::SYS_Exception_C::Instance()->GetException(&message) != 0) return "none";
    return std::to_string(message.id) + "/" + std::to_string(message.parameter);
  }
  void Weight(const std::array<unsigned char, 80>& bytes, unsigned char count = 78) {
    server.OnWeightDataUpdate({bytes, count});
  }

  TargetRecorder targets;
  Server server;
};

TEST_F(CallbackServer, ABalanceStateGoesToTheWeighingManagerWithItsAdditionalData) {
  PlatformCore::BalanceStateResult state;
  state.state = 0x0402;
  state.additional = {2, 3, 200.0, 199.5, 1.25};
  server.OnBalanceStateChanged(state);
  EXPECT_EQ(Calls(), std::vector<std::string>{"state 1026 2 3 200 199.5 1.25"});
}

TEST_F(CallbackServer, ParametersReachTheDataParameterManagerBeforeTheirValidFlag) {
  std::array<unsigned char, 100> value{};
  value[0] = 42;
  server.SynchronizeSimpleWeighingParam({17, value, true});
  server.SynchronizeOneDArrayWeighingParam({18, value, false, 3});
  server.SynchronizeTwoDArrayWeighingParam({19, value, true, 1, 2});
  server.SynchronizeSimpleWeighingParamEx({20, value, 4, true});
  server.SynchronizeOneDArrayWeighingParamEx({21, value, 4, true, 5});
  server.SynchronizeTwoDArrayWeighingParamEx({300, value, 4, false, 1, 2});
  EXPECT_EQ(Calls(),
            (std::vector<std::string>{"simple 17 42", "valid 17 1", "1d 18 42 [3]", "valid 18 0", "2d 19 42 [1][2]",
                                      "valid 19 1", "simple 20 42 len 4", "valid 20 1", "1d 21 42 len 4 [5]",
                                      "valid 21 1", "2d 300 42 len 4 [1][2]", "valid 300 0"}));
}

TEST_F(CallbackServer, TheSmallNoticesGoToTheirManagers) {
  Console console;
  server.StartToSynchronizeWeighingParam();
  server.SynchronizeWeighingParamDone();
  server.OnSignalPlantDataUpdate({1.5, 2.5, 3.5});
  server.LFTKeyPressed();
  server.IsWaitingAutoTare(true);
  server.AuthenticationDone(false);
  server.OnKORBStateChanged(static_cast<PlatformCore::KORBStatus>(1));
  server.OnWeightUpdate({});
  const std::string text = console.Take();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"parameters done", "plant 1.5 2.5 3.5", "service mode 1", "auto tare 1",
                                               "authentication failed"}));
  EXPECT_EQ(LogTexts(text, "INFO"),
            (std::vector<std::string>{"Synchronize weighing param with weighing module started!",
                                      "Synchronize weighing param with weighing module done!"}));
  EXPECT_EQ(LogTexts(text, "FAIL"), std::vector<std::string>{"Weight module version error - Deprecated RPC I/F !!!"});
}

TEST_F(CallbackServer, ALoadCellErrorIsLoggedAndPostedWhateverItsValues) {
  Console console;
  server.LoadCellErrorInfo({5, 2});
  EXPECT_EQ(LogTexts(console.Take(), "FAIL"), std::vector<std::string>{"LoadCell error information: 5 - 2"});
  EXPECT_EQ(NextException(), "5/2");
}

TEST_F(CallbackServer, AMainRecordWithItsCrcArrivesSealedWithItsLevelingBytes) {
  const ModuleRecord module;
  auto bytes = module.Bytes80();
  bytes[78] = 0xEE;  // the two bytes after the record do not count
  bytes[79] = 0xEE;
  Weight(bytes);
  ASSERT_EQ(Calls(), (std::vector<std::string>{"weight", "leveling 01020304050607"}));
  const WP_WEIGHT_tWeight weight = targets.Weights().at(0);
  EXPECT_TRUE(Utilities::WP_WEIGHT_VerifySeal(weight));
  unsigned char record[78];
  std::memcpy(record, bytes.data(), 78);
  WP_WEIGHT_tWeight expected = Utilities::WP_WEIGHT_FromMainRecord(record);
  expected.checksum = weight.checksum;
  EXPECT_EQ(weight, expected);
  EXPECT_EQ(weight.grossWeight, module.gross);
}

TEST_F(CallbackServer, AMainRecordWithAWrongCrcIsForwardedUnsealed) {
  Console console;
  Weight(ModuleRecord{}.Bytes80(0x12345678u));
  EXPECT_EQ(Calls(), (std::vector<std::string>{"weight", "leveling 01020304050607"}));
  const WP_WEIGHT_tWeight weight = targets.Weights().at(0);
  EXPECT_EQ(weight.checksum, 0u);
  EXPECT_FALSE(Utilities::WP_WEIGHT_VerifySeal(weight));
  EXPECT_EQ(LogTexts(console.Take(), "WARN"), std::vector<std::string>{"Weight data stream crc wrong: 0x12345678X"});
}

TEST_F(CallbackServer, ARecordOfTheWrongSizeIsDroppedWithTheExpectedSize) {
  Console console;
  Weight(ModuleRecord{}.Bytes80(), 77);
  Weight(ModuleRecord{}.Bytes80(), 79);
  server.OnImmediateWeightUpdate({std::array<unsigned char, 40>{}, 37});
  server.OnImmediateWeightUpdate({std::array<unsigned char, 40>{}, 39});
  EXPECT_TRUE(Calls().empty());
  EXPECT_EQ(
      LogTexts(console.Take(), "FAIL"),
      (std::vector<std::string>{"Weight value stream size error!(77!=78)", "Weight value stream size error!(79!=78)",
                                "Weight value stream size error!(37!=38)", "Weight value stream size error!(39!=38)"}));
}

TEST_F(CallbackServer, TheFirstAndThenEveryThreeThousandthMainRecordIsLogged) {
  Console console;
  const auto bytes = ModuleRecord{}.Bytes80();
  for (int i = 0; i < 3001; ++i) Weight(bytes);
  const std::string line = "Weight value update(g/n-t:[100.125000/90.500000/9.625000])";
  EXPECT_EQ(LogTexts(console.Take(), "RECD"), (std::vector<std::string>{line, line}));
  EXPECT_EQ(targets.Weights().size(), 3001u);
}

TEST_F(CallbackServer, AnImmediateRecordIsForwardedUnsealed) {
  std::array<unsigned char, 40> bytes{};
  const double gross = 5.5;
  std::memcpy(bytes.data(), &gross, 8);
  bytes[37] = 5;
  server.OnImmediateWeightUpdate({bytes, 38});
  ASSERT_EQ(Calls(), std::vector<std::string>{"immediate"});
  const WP_WEIGHT_tWeight weight = targets.Immediate().at(0);
  EXPECT_EQ(weight.grossWeight, 5.5);
  EXPECT_EQ(weight.status, 5u);
  EXPECT_EQ(weight.checksum, 0u);
}

TEST(DateCommandLine, IsBuiltOnlyFromFieldsInRange) {
  struct Row {
    PlatformCore::SensorTimestamp stamp;
    std::string line;
  };
  const Row rows[] = {
      {Stamp(2024, 1, 7, 9, 5, 3), "date -s \"9:5:3 2024-1-7 UTC\""},
      {Stamp(2037, 12, 31, 23, 59, 59), "date -s \"23:59:59 2037-12-31 UTC\""},
      {Stamp(2010, 10, 1, 0, 0, 0), "date -s \"0:0:0 2010-10-1 UTC\""},
      {Stamp(2009, 12, 31, 23, 59, 59), ""},
      {Stamp(2038, 1, 1, 0, 0, 0), ""},
      {Stamp(2024, 0, 7, 9, 5, 3), ""},
      {Stamp(2024, 13, 7, 9, 5, 3), ""},
      {Stamp(2024, 1, 0, 9, 5, 3), ""},
      {Stamp(2024, 1, 32, 9, 5, 3), ""},
      {Stamp(2024, 1, 7, 24, 5, 3), ""},
      {Stamp(2024, 1, 7, 9, 60, 3), ""},
      {Stamp(2024, 1, 7, 9, 5, 60), ""},
      {Stamp(2024, 1, 7, 255, 255, 255), ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    EXPECT_EQ(Server::DateCommandLine(row.stamp), row.line);
  }
}

// The clock is set through the command service, played here by a recording stand-in.
class Timestamp : public CallbackServer {
 protected:
  TestSupport::DbusTestBus bus;
  TestSupport::RecordingVukoSystemService service{bus};
};

TEST_F(Timestamp, TheFirstTimeStampSetsTheClockWithOneDateLine) {
  Console console;
  server.SynchronizeTimestamp(Stamp(2024, 1, 7, 9, 5, 3));
  EXPECT_EQ(service.commands(), std::vector<std::string>{"date -s \"9:5:3 2024-1-7 UTC\""});
  const auto info = LogTexts(console.Take(), "INFO");
  EXPECT_NE(std::find(info.begin(), info.end(), "weigh module sync first time:date -s \"9:5:3 2024-1-7 UTC\""),
            info.end());
  EXPECT_EQ(Calls(), std::vector<std::string>{"timestamp done"});
}

TEST_F(Timestamp, AnInvalidFirstTimeStampPostsSixtyFourAndTheNextOneIsALaterOne) {
  Console console;
  server.SynchronizeTimestamp(Stamp(2009, 1, 7, 9, 5, 3));
  EXPECT_EQ(LogTexts(console.Take(), "WARN"), std::vector<std::string>{"weigh module sync time is not valid warning."});
  EXPECT_EQ(NextException(), "64/1");
  EXPECT_EQ(Calls(), std::vector<std::string>{"timestamp done"});
  server.SynchronizeTimestamp(Stamp(2024, 1, 7, 9, 5, 3));
  EXPECT_TRUE(service.commands().empty());
  EXPECT_EQ(Calls(), (std::vector<std::string>{"timestamp done", "set clock 2024-1-7 9:5:3.0", "timestamp done"}));
}

TEST_F(Timestamp, AFirstTimeStampWithAFieldOutOfRangeRunsNoCommand) {
  server.SynchronizeTimestamp(Stamp(2024, 2, 7, 25, 5, 3));
  EXPECT_TRUE(service.commands().empty());
  EXPECT_EQ(NextException(), "64/1");
}

TEST_F(Timestamp, WithoutNetworkTimeALaterTimeStampSetsTheClockAndIsLogged) {
  server.SynchronizeTimestamp(Stamp(2024, 1, 7, 9, 5, 3));
  Console console;
  server.SynchronizeTimestamp(Stamp(2024, 2, 8, 10, 6, 4));
  EXPECT_EQ(LogTexts(console.Take(), "INFO"),
            (std::vector<std::string>{"system time:2025-3-15 14:30:45", "weigh module sync time:2024-2-8 10:6:4",
                                      "new clock set time:2024-2-8 10:6:4"}));
  EXPECT_EQ(service.commands().size(), 1u);  // only the first one's
  EXPECT_EQ(Calls(), (std::vector<std::string>{"timestamp done", "set clock 2024-2-8 10:6:4.0", "timestamp done"}));
}

TEST_F(Timestamp, AYearTheClockRefusesIsAnsweredWithTheTerminalsUtcTime) {
  server.SynchronizeTimestamp(Stamp(2024, 1, 7, 9, 5, 3));
  Console console;
  server.SynchronizeTimestamp(Stamp(2040, 2, 8, 10, 6, 4));
  const auto info = LogTexts(console.Take(), "INFO");
  ASSERT_EQ(info.size(), 3u);
  EXPECT_EQ(info[1], "weigh module sync time:2025-3-15 12:30:45");  // the test clock runs two hours ahead of UTC
}

}  // namespace
}  // namespace bindings_test
