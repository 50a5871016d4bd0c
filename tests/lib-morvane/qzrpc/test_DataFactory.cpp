// Wire bytes, "RPC " lines and the packet objects, both ways.

#include <gtest/gtest.h>

#include "TestHelpers.h"
#include "qzrpc/common/Base64.h"
#include "qzrpc/data/DataFactory.h"
#include "qzrpc/data/NullData.h"
#include "qzrpc/data/RegNodeData.h"
#include "qzrpc/data/RoutablePkgExcpData.h"
#include "qzrpc/data/RoutablePkgProcData.h"

using namespace ovet::lib::qzrpc::data;
using ovet::lib::common::Base64;
using ovet::lib::common::ByteUtil;
using qzrpc_test::B;
using qzrpc_test::Hex;

namespace {

const Bytes kRequestWire = B({0x00, 0x10, 0x01, 0x03, 0x06, 0x00, 0x12, 0x02, 0x01, 0x07, 0xAA, 0xBB, 0x9E, 0x81});

// The reading rule of a text channel: "RPC", Base64 from the fifth character, then the packet.
std::unique_ptr<DataI> ReadLine(const std::string& line) {
  if (line.rfind("RPC", 0) != 0) return std::make_unique<NullData>();
  std::string decoded;
  if (!Base64::Decode(line.size() > 4 ? line.substr(4) : std::string(), decoded)) return std::make_unique<NullData>();
  return DataFactory().CreateDataFromBytes(ByteUtil::ToBytes(decoded));
}

std::string WriteLine(const DataI& data) {
  return "RPC " + Base64::Encode(ByteUtil::ToString(DataFactory().CreateBytesFromData(data)));
}

// A routable wire packet with a correct CRC over the given body (CRC bytes included, any value).
Bytes Sealed(Bytes body) {
  RoutablePkgData::AddCrc(body);
  Bytes wire = B({0x00});
  wire.insert(wire.end(), body.begin(), body.end());
  return wire;
}

}  // namespace

TEST(DataFactory, WorkedExamplesRoundTripBothWays) {
  struct Row {
    Bytes wire;
    const char* line;
    DataI::TypeEnum type;
  };
  const Row kRows[] = {
      {kRequestWire, "RPC ABABAwYAEgIBB6q7noE=", DataI::kRoutablePkgProc},
      {B({0x04}), "RPC BA==", DataI::kHbtReq},
      {B({0x06, 0x01}), "RPC BgE=", DataI::kHbtSet},
      {B({0x01, 0x01, 0x03}), "RPC AQED", DataI::kRegNodeReq},
  };
  const DataFactory factory;
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.line);
    const auto fromLine = ReadLine(row.line);
    ASSERT_EQ(fromLine->GetType(), row.type);
    EXPECT_FALSE(fromLine->IsNull());
    EXPECT_EQ(Hex(factory.CreateBytesFromData(*fromLine)), Hex(row.wire));
    EXPECT_EQ(WriteLine(*fromLine), row.line);
    const auto fromWire = factory.CreateDataFromBytes(row.wire);
    EXPECT_EQ(fromWire->GetType(), row.type);
    EXPECT_EQ(fromWire->GetBytes(), Bytes(row.wire.begin() + 1, row.wire.end()));
  }
}

TEST(DataFactory, SenderBuildsTheWorkedRequestFromAZeroTemplate) {
  const DataFactory factory;
  auto data = factory.CreateDataFromTypeBytes(DataI::kRoutablePkgProc, DataI::kTwoWay, Bytes(11 + 2));
  auto* package = dynamic_cast<RoutablePkgProcData*>(data.get());
  ASSERT_NE(package, nullptr);
  EXPECT_EQ(package->GetMsgType(), DataI::kTwoWay);
  ASSERT_TRUE(package->SetProcArgs(B({0xAA, 0xBB})));
  ASSERT_TRUE(package->SetValue(0, B({0x10})));
  ASSERT_TRUE(package->SetValue(1, B({0x00})));
  ASSERT_TRUE(package->SetValue(2, B({0x01})));
  ASSERT_TRUE(package->SetValue(3, B({0x03})));
  ASSERT_TRUE(package->SetSeqNum(2));
  ASSERT_TRUE(package->SetIntfId(0x0102));
  ASSERT_TRUE(package->SetProcIdx(7));
  EXPECT_EQ(Hex(factory.CreateBytesFromData(*package)), Hex(kRequestWire));
  EXPECT_EQ(WriteLine(*package), "RPC ABABAwYAEgIBB6q7noE=");
  EXPECT_EQ(package->GetCrc(), 0) << "the object passed in keeps its old CRC field";
}

TEST(DataFactory, ExceptionPackageRoundTripsItsId) {
  const DataFactory factory;
  auto data = factory.CreateDataFromTypeBytes(DataI::kRoutablePkgExcp, DataI::kException, Bytes(13));
  auto* package = dynamic_cast<RoutablePkgExcpData*>(data.get());
  ASSERT_NE(package, nullptr);
  ASSERT_TRUE(package->SetExcpId(0x0400));
  const auto back = factory.CreateDataFromBytes(factory.CreateBytesFromData(*package));
  ASSERT_EQ(back->GetType(), DataI::kRoutablePkgExcp);
  EXPECT_EQ(dynamic_cast<const RoutablePkgExcpData&>(*back).GetExcpId(), 0x0400);
  EXPECT_EQ(dynamic_cast<const RoutablePkgExcpData&>(*back).GetMsgType(), DataI::kException);
}

TEST(DataFactory, ReadsShortAndOddPacketsAsThePartsSay) {
  const DataFactory factory;
  EXPECT_TRUE(factory.CreateDataFromBytes({})->IsNull());
  EXPECT_EQ(factory.CreateDataFromBytes(B({0x03}))->GetType(), DataI::kNull) << "error without body";
  EXPECT_EQ(factory.CreateDataFromBytes(B({0x05}))->GetType(), DataI::kHbtRep);
  const auto shortReq = factory.CreateDataFromBytes(B({0x01, 0x01}));
  ASSERT_EQ(shortReq->GetType(), DataI::kRegNodeReq);
  EXPECT_TRUE(shortReq->GetValue(1).empty());
  EXPECT_EQ(factory.CreateDataFromBytes(B({0x02, 0x01, 0x05, 0x09}))->GetType(), DataI::kRegNodeRep)
      << "no size check on the plain kinds";
  EXPECT_EQ(factory.CreateDataFromBytes(B({0x03, 0x02}))->GetType(), DataI::kErr);
  EXPECT_EQ(factory.CreateDataFromBytes(B({0x07, 0x00}))->GetType(), DataI::kNull);
  EXPECT_EQ(factory.CreateDataFromBytes(B({0xFF, 0x00}))->GetType(), DataI::kNull);
}

TEST(DataFactory, RoutablePackagesNeedTheirExactLengthAndCrc) {
  const DataFactory factory;
  Bytes tenBytes = Sealed(Bytes(10));
  EXPECT_TRUE(factory.CreateDataFromBytes(tenBytes)->IsNull());

  Bytes exception = Bytes(13);
  exception[5] = std::byte{0x3F};
  const auto excp = factory.CreateDataFromBytes(Sealed(exception));
  ASSERT_EQ(excp->GetType(), DataI::kRoutablePkgExcp);
  EXPECT_EQ(dynamic_cast<const RoutablePkgData&>(*excp).GetSeqNum(), 15);

  Bytes wrongType = Bytes(13);
  wrongType[5] = std::byte{0x43};
  EXPECT_TRUE(factory.CreateDataFromBytes(Sealed(wrongType))->IsNull());

  // An exception package must be exactly 13 bytes; a procedure package 11 or more.
  EXPECT_TRUE(factory.CreateDataFromBytes(Sealed(exception = Bytes(14, std::byte{0x30})))->IsNull());
  Bytes response = Bytes(20);
  response[5] = std::byte{0x20};
  const auto proc = factory.CreateDataFromBytes(Sealed(response));
  ASSERT_EQ(proc->GetType(), DataI::kRoutablePkgProc);
  EXPECT_EQ(dynamic_cast<const RoutablePkgProcData&>(*proc).GetProcArgs().size(), 9u);
}

TEST(DataFactory, FlippedBitIsDroppedWithTheCrcWarning) {
  for (std::size_t byte = 1; byte < kRequestWire.size(); ++byte) {
    for (int bit = 0; bit < 8; ++bit) {
      Bytes wire = kRequestWire;
      wire[byte] ^= std::byte(1u << bit);
      qzrpc_test::LogCapture log;
      const auto data = DataFactory().CreateDataFromBytes(wire);
      const std::string out = log.Take();
      ASSERT_TRUE(data->IsNull()) << byte << "/" << bit;
      // Flips in the message-type nibble change the kind or its length, which fails before the CRC.
      if (byte != 6) {
        EXPECT_NE(out.find("WARN"), std::string::npos) << byte << "/" << bit;
        EXPECT_NE(out.find("CRC error in CreateRoutablePkgData"), std::string::npos) << out;
      }
    }
  }
}

TEST(DataFactory, PackageWhoseCorrectCrcIsZeroIsAccepted) {
  const Bytes wire = B({0x00, 0x10, 0x01, 0x03, 0x06, 0x00, 0x00, 0x00, 0x10, 0x01, 0x4A, 0x6E, 0x00, 0x00});
  const auto data = DataFactory().CreateDataFromBytes(wire);
  ASSERT_EQ(data->GetType(), DataI::kRoutablePkgProc);
  EXPECT_EQ(DataFactory().CreateBytesFromData(*data), wire);
  const Bytes exception = B({0x00, 0x10, 0x01, 0x03, 0x00, 0x00, 0x35, 0x10, 0x01, 0x02, 0x14, 0x61, 0x00, 0x00});
  const auto excp = DataFactory().CreateDataFromBytes(exception);
  ASSERT_EQ(excp->GetType(), DataI::kRoutablePkgExcp);
  EXPECT_EQ(dynamic_cast<const RoutablePkgExcpData&>(*excp).GetExcpId(), 0x6114);
}

TEST(DataFactory, BuildsPacketsOfEveryTypeFromDefaults) {
  struct Row {
    DataI::TypeEnum type;
    DataI::MsgTypeEnum msgType;
    DataI::TypeEnum result;
    std::size_t size;
  };
  constexpr Row kRows[] = {
      {DataI::kRoutablePkgProc, DataI::kOneWay, DataI::kRoutablePkgProc, 11},
      {DataI::kRoutablePkgProc, DataI::kTwoWay, DataI::kRoutablePkgProc, 11},
      {DataI::kRoutablePkgProc, DataI::kResponse, DataI::kRoutablePkgProc, 11},
      {DataI::kRoutablePkgProc, DataI::kException, DataI::kNull, 0},
      {DataI::kRoutablePkgExcp, DataI::kException, DataI::kRoutablePkgExcp, 13},
      {DataI::kRegNodeReq, DataI::kOneWay, DataI::kRegNodeReq, 2},
      {DataI::kRegNodeRep, DataI::kOneWay, DataI::kRegNodeRep, 2},
      {DataI::kErr, DataI::kOneWay, DataI::kErr, 1},
      {DataI::kHbtReq, DataI::kOneWay, DataI::kHbtReq, 0},
      {DataI::kHbtRep, DataI::kOneWay, DataI::kHbtRep, 0},
      {DataI::kHbtSet, DataI::kOneWay, DataI::kHbtSet, 1},
      {DataI::kNull, DataI::kOneWay, DataI::kNull, 0},
      {DataI::kRoutablePkg, DataI::kOneWay, DataI::kNull, 0},
      {static_cast<DataI::TypeEnum>(10), DataI::kOneWay, DataI::kNull, 0},
  };
  const DataFactory factory;
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.type);
    const auto data = factory.CreateDataFromTypeBytes(row.type, row.msgType, {});
    EXPECT_EQ(data->GetType(), row.result);
    EXPECT_EQ(data->GetBytes().size(), row.size);
  }
  const auto proc = factory.CreateDataFromTypeBytes(DataI::kRoutablePkgProc, DataI::kTwoWay, {});
  EXPECT_EQ(dynamic_cast<const RoutablePkgProcData&>(*proc).GetMsgType(), DataI::kTwoWay);
  EXPECT_EQ(dynamic_cast<const RoutablePkgProcData&>(*proc).GetProcArgsLen(), 0u);
}

TEST(DataFactory, BuildingRefusesABodyOfTheWrongLength) {
  const DataFactory factory;
  EXPECT_TRUE(factory.CreateDataFromTypeBytes(DataI::kRegNodeReq, DataI::kOneWay, B({1, 2, 3}))->IsNull());
  EXPECT_TRUE(factory.CreateDataFromTypeBytes(DataI::kRoutablePkgExcp, DataI::kException, Bytes(12))->IsNull());
  EXPECT_TRUE(factory.CreateDataFromTypeBytes(DataI::kRoutablePkgProc, DataI::kOneWay, Bytes(5))->IsNull());
  EXPECT_EQ(factory.CreateDataFromTypeBytes(DataI::kRegNodeReq, DataI::kOneWay, B({1, 3}))->GetValue(1), B({3}));
}

TEST(DataFactory, WritingGivesNothingForKindsThatCannotBeSent) {
  const DataFactory factory;
  EXPECT_TRUE(factory.CreateBytesFromData(NullData()).empty());
  EXPECT_TRUE(factory.CreateBytesFromData(RoutablePkgData(Bytes(11))).empty());
  EXPECT_EQ(WriteLine(NullData()), "RPC ");
}

TEST(RpcLine, MalformedLinesAndPacketsGiveTheirOutcome) {
  Bytes wrongVersion = kRequestWire;
  wrongVersion[1] = std::byte{0x20};
  RoutablePkgData::AddCrc(std::span<std::byte>(wrongVersion).subspan(1));
  Bytes badCrc = kRequestWire;
  badCrc.back() ^= std::byte{0x01};
  const Bytes oneByteShort(kRequestWire.begin(), kRequestWire.end() - 1);
  const Bytes tenByteBody(kRequestWire.begin(), kRequestWire.begin() + 11);
  const auto line = [](const Bytes& wire) { return "RPC " + Base64::Encode(ByteUtil::ToString(wire)); };

  struct Row {
    const char* what;
    std::string line;
    DataI::TypeEnum type;  // kNull: dropped
    bool warns;
  };
  const Row kRows[] = {
      {"worked request", "RPC ABABAwYAEgIBB6q7noE=", DataI::kRoutablePkgProc, false},
      {"unpadded Base64", "RPC ABABAwYAEgIBB6q7noE", DataI::kRoutablePkgProc, false},
      {"character outside the alphabet", "RPC ABAB*wYAEgIBB6q7noE=", DataI::kNull, true},
      {"blank inside the text", "RPC ABAB AwYAEgIBB6q7noE=", DataI::kNull, true},
      {"lone last character", "RPC ABABA", DataI::kNull, true},
      {"carriage return left on the line", "RPC BA==\r", DataI::kNull, true},
      {"nothing after the prefix", "RPC ", DataI::kNull, false},
      {"prefix without blank", "RPC", DataI::kNull, false},
      {"routable type without body", "RPC AA==", DataI::kNull, false},
      {"error without body", "RPC Aw==", DataI::kNull, false},
      {"one byte short: a 1-argument package whose CRC fails", line(oneByteShort), DataI::kNull, true},
      {"routable body of 10 bytes", line(tenByteBody), DataI::kNull, false},
      {"wrong CRC", line(badCrc), DataI::kNull, true},
      {"version 2: checked by the node, not here", line(wrongVersion), DataI::kRoutablePkgProc, false},
      {"undefined type byte", line(B({0x07, 0x01})), DataI::kNull, false},
      {"message type 4", line(Sealed(B({0x10, 0x01, 0x03, 0x04, 0x00, 0x40, 0, 0, 0, 0, 0}))), DataI::kNull, false},
      {"long run of zero bytes", "RPC " + std::string(4000, 'A'), DataI::kNull, true},
      {"registration reply", line(B({0x02, 0x01, 0x05})), DataI::kRegNodeRep, false},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.what);
    qzrpc_test::LogCapture log;
    const auto data = ReadLine(row.line);
    const std::string out = log.Take();
    EXPECT_EQ(data->GetType(), row.type);
    EXPECT_EQ(data->IsNull(), row.type == DataI::kNull);
    EXPECT_EQ(out.find("WARN") != std::string::npos, row.warns) << out;
  }
}
