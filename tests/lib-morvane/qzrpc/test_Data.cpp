// The field engine and the accessors of the packet classes.

#include <gtest/gtest.h>

#include "TestHelpers.h"
#include "qzrpc/data/ErrData.h"
#include "qzrpc/data/HbtData.h"
#include "qzrpc/data/HbtSetData.h"
#include "qzrpc/data/NullData.h"
#include "qzrpc/data/RegNodeData.h"
#include "qzrpc/data/RoutablePkgExcpData.h"
#include "qzrpc/data/RoutablePkgProcData.h"

using namespace ovet::lib::qzrpc::data;
using ovet::lib::common::ByteUtil;
using qzrpc_test::B;

namespace {
// The two-way request of node 3 to node 1: sequence 2, interface 0x0102, procedure 7, arguments AA BB.
const Bytes kRequestBody = B({0x10, 0x01, 0x03, 0x06, 0x00, 0x12, 0x02, 0x01, 0x07, 0xAA, 0xBB, 0x9E, 0x81});
}  // namespace

TEST(RoutablePkgData, FieldLayoutOfAProcedurePackage) {
  const RoutablePkgProcData package(kRequestBody, 2);
  struct Row {
    unsigned offset, byteLen, bitLen;
    ByteUtil::BitTypeEnum type;
  };
  const Row kRows[] = {
      {0, 0, 4, ByteUtil::kHighNibble}, {0, 0, 4, ByteUtil::kLowNibble}, {1, 1, 8, ByteUtil::kByte},
      {2, 1, 8, ByteUtil::kByte},       {3, 2, 16, ByteUtil::kWord},     {5, 0, 4, ByteUtil::kHighNibble},
      {5, 0, 4, ByteUtil::kLowNibble},  {6, 2, 16, ByteUtil::kWord},     {8, 1, 8, ByteUtil::kByte},
      {9, 2, 16, ByteUtil::kBytes},
  };
  ASSERT_EQ(package.GetNumFields(), 10u);
  for (unsigned i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(package.GetFieldByteOffset(i), kRows[i].offset);
    EXPECT_EQ(package.GetFieldByteLen(i), kRows[i].byteLen);
    EXPECT_EQ(package.GetFieldBitLen(i), kRows[i].bitLen);
    EXPECT_EQ(package.GetFieldBitType(i), kRows[i].type);
  }
  EXPECT_EQ(package.GetFieldByteOffset(10), 11u) << "the total for index n";
  EXPECT_EQ(package.GetFieldByteOffset(11), 0u);
  EXPECT_EQ(package.GetFieldBitLen(11), 0u);
  EXPECT_EQ(package.GetFieldBitType(11), ByteUtil::kNone);
  EXPECT_EQ(package.GetFieldsBitLen(), 88u);
  EXPECT_EQ(package.GetLength(), 13u);
  EXPECT_TRUE(package.IsLastField(10));
  EXPECT_EQ(RoutablePkgData(Bytes(11)).GetLength(), 11u);
  EXPECT_EQ(RoutablePkgExcpData(Bytes(13)).GetLength(), 13u);
  EXPECT_EQ(RoutablePkgProcData(Bytes(11), 0).GetLength(), 11u);
}

TEST(RoutablePkgData, AccessorsReadTheWorkedRequest) {
  const RoutablePkgProcData package(kRequestBody, 2);
  EXPECT_EQ(package.GetType(), DataI::kRoutablePkgProc);
  EXPECT_EQ(package.GetValue(0), B({0x10}));
  EXPECT_EQ(package.GetValue(1), B({0x00}));
  EXPECT_EQ(package.GetValue(2), B({0x01}));
  EXPECT_EQ(package.GetValue(3), B({0x03}));
  EXPECT_EQ(package.GetValue(4), B({0x06, 0x00}));
  EXPECT_EQ(package.GetMsgType(), DataI::kTwoWay);
  EXPECT_EQ(package.GetSeqNum(), 2);
  EXPECT_EQ(package.GetIntfId(), 0x0102);
  EXPECT_EQ(package.GetProcIdx(), 7);
  EXPECT_EQ(package.GetProcArgs(), B({0xAA, 0xBB}));
  EXPECT_EQ(package.GetProcArgsLen(), 2u);
  EXPECT_EQ(package.GetCrc(), 0x819E);
  EXPECT_TRUE(package.CheckCrc());
  EXPECT_EQ(package.GetValue(10), kRequestBody) << "index n is the whole body";
  EXPECT_TRUE(package.GetValue(11).empty());
}

TEST(RoutablePkgData, NibbleFieldsReadOnlyTheirOwnHalf) {
  Bytes body(11);
  body[0] = std::byte{0x1A};
  body[5] = std::byte{0x3F};
  const RoutablePkgProcData package(body, 0);
  EXPECT_EQ(package.GetValue(0), B({0x10}));
  EXPECT_EQ(package.GetValue(1), B({0x0A}));
  EXPECT_EQ(package.GetMsgType(), DataI::kException);
  EXPECT_EQ(package.GetSeqNum(), 15);
}

TEST(RoutablePkgData, NibbleWritesMergeIntoTheByte) {
  Bytes body(11);
  body[5] = std::byte{0x07};
  RoutablePkgProcData package(body, 0);
  EXPECT_TRUE(package.SetValue(5, B({0x2F})));
  EXPECT_EQ(package.GetBytes()[5], std::byte{0x27});
  EXPECT_TRUE(package.SetSeqNum(0x1C));
  EXPECT_EQ(package.GetBytes()[5], std::byte{0x2C}) << "only the low nibble of the sequence number is stored";
  EXPECT_TRUE(package.SetMsgType(DataI::kResponse));
  EXPECT_EQ(package.GetBytes()[5], std::byte{0x2C});
  EXPECT_TRUE(package.SetMsgType(DataI::kOneWay));
  EXPECT_EQ(package.GetBytes()[5], std::byte{0x0C});
}

TEST(RoutablePkgData, RefusedWritesLeaveTheBodyUnchanged) {
  RoutablePkgProcData package(kRequestBody, 2);
  EXPECT_FALSE(package.SetValue(7, B({0x01}))) << "a word needs two bytes";
  EXPECT_FALSE(package.SetValue(2, B({0x01, 0x02})));
  EXPECT_FALSE(package.SetValue(5, {}));
  EXPECT_FALSE(package.SetValue(11, B({0x01})));
  EXPECT_EQ(package.GetBytes(), kRequestBody);

  RoutablePkgProcData shortPackage(B({0x10, 0x01, 0x03}), 0);
  EXPECT_FALSE(shortPackage.SetIntfId(0x0110)) << "past the end of the body";
  EXPECT_EQ(shortPackage.GetIntfId(), 0);
  EXPECT_EQ(shortPackage.GetMsgType(), DataI::kInvalid);
  EXPECT_EQ(shortPackage.GetSeqNum(), 0);
  EXPECT_EQ(shortPackage.GetProcIdx(), 0);
  EXPECT_EQ(shortPackage.GetBytes(), B({0x10, 0x01, 0x03}));
}

TEST(RoutablePkgData, WholeBodyWriteReplacesTheBytes) {
  RoutablePkgProcData package(Bytes(11), 0);
  EXPECT_TRUE(package.SetValue(10, B({0x01, 0x02})));
  EXPECT_EQ(package.GetBytes(), B({0x01, 0x02}));
}

TEST(RoutablePkgData, MessageTypesAboveExceptionAreInvalid) {
  Bytes body(11);
  body[5] = std::byte{0x43};
  EXPECT_EQ(RoutablePkgProcData(body, 0).GetMsgType(), DataI::kInvalid);
  body[5] = std::byte{0xF0};
  EXPECT_EQ(RoutablePkgProcData(body, 0).GetMsgType(), DataI::kInvalid);
}

TEST(RoutablePkgProcData, SetProcArgsNeedsTheExactArgumentSize) {
  RoutablePkgProcData package(Bytes(13), 2);
  EXPECT_FALSE(package.SetProcArgs(B({1, 2, 3})));
  EXPECT_EQ(package.GetValue(4), B({0x07, 0x00})) << "the length field is written first";
  EXPECT_EQ(package.GetProcArgs(), B({0, 0}));
  EXPECT_TRUE(package.SetProcArgs(B({0xAA, 0xBB})));
  EXPECT_EQ(package.GetValue(4), B({0x06, 0x00}));
  EXPECT_EQ(package.GetProcArgs(), B({0xAA, 0xBB}));
}

TEST(RoutablePkgProcData, EmptyArgumentsFitAPackageWithoutArguments) {
  RoutablePkgProcData package(Bytes(11), 0);
  EXPECT_TRUE(package.SetProcArgs({}));
  EXPECT_EQ(package.GetValue(4), B({0x04, 0x00}));
  EXPECT_TRUE(package.GetProcArgs().empty());
  EXPECT_FALSE(package.SetProcArgs(B({0x01})));
}

TEST(RoutablePkgData, CrcIsWrittenLittleEndianAndChecked) {
  Bytes body = kRequestBody;
  body[11] = body[12] = std::byte{0};
  RoutablePkgProcData package(body, 2);
  EXPECT_EQ(package.GetCrc(), 0);
  EXPECT_FALSE(package.CheckCrc());
  package.AddCrc();
  EXPECT_EQ(package.GetBytes(), kRequestBody);
  EXPECT_TRUE(package.CheckCrc());
  ASSERT_TRUE(package.SetProcIdx(8));
  EXPECT_FALSE(package.CheckCrc());
}

TEST(RoutablePkgData, StoredCrcOfZeroIsAcceptedWhenCorrect) {
  // A one-way call to interface 0x0110 whose arguments make the correct CRC 0x0000.
  const RoutablePkgProcData package(B({0x10, 0x01, 0x03, 0x06, 0x00, 0x00, 0x00, 0x10, 0x01, 0x4A, 0x6E, 0x00, 0x00}),
                                    2);
  EXPECT_EQ(package.GetCrc(), 0);
  EXPECT_TRUE(package.CheckCrc());
  EXPECT_FALSE(RoutablePkgProcData(B({0x10, 0x01, 0x03, 0x06, 0x00, 0x00, 0x00, 0x10, 0x01, 0x4A, 0x6F, 0x00, 0x00}), 2)
                   .CheckCrc());
}

TEST(RoutablePkgData, ShortBodiesHaveNoCrc) {
  for (const Bytes& body : {Bytes{}, B({0x12}), B({0x12, 0x34})}) {
    RoutablePkgData package(body);
    EXPECT_EQ(package.GetCrc(), 0);
    EXPECT_FALSE(package.CheckCrc());
    package.AddCrc();
    EXPECT_EQ(package.GetBytes(), body);
  }
}

TEST(RoutablePkgExcpData, ExceptionIdIsAWordInFieldNine) {
  RoutablePkgExcpData package(Bytes(13));
  EXPECT_EQ(package.GetType(), DataI::kRoutablePkgExcp);
  EXPECT_EQ(package.GetFieldBitType(9), ByteUtil::kWord);
  EXPECT_TRUE(package.SetExcpId(0x1234));
  EXPECT_EQ(package.GetValue(9), B({0x34, 0x12}));
  EXPECT_EQ(package.GetExcpId(), 0x1234);
  EXPECT_EQ(RoutablePkgExcpData(Bytes(10)).GetExcpId(), 0);
}

TEST(PlainData, FieldTablesAndNullness) {
  const ErrData err(B({0x02}));
  EXPECT_EQ(err.GetType(), DataI::kErr);
  EXPECT_EQ(err.GetNumFields(), 1u);
  EXPECT_EQ(err.GetValue(0), B({0x02}));
  EXPECT_EQ(err.GetLength(), 1u);

  const RegNodeReqData shortReq(B({0x01}));
  EXPECT_EQ(shortReq.GetType(), DataI::kRegNodeReq);
  EXPECT_EQ(shortReq.GetValue(0), B({0x01}));
  EXPECT_TRUE(shortReq.GetValue(1).empty()) << "a field past a short body reads as empty";
  EXPECT_EQ(RegNodeRepData(B({1, 5})).GetType(), DataI::kRegNodeRep);
  EXPECT_EQ(RegNodeRepData(B({1, 5})).GetLength(), 2u);

  const HbtReqData request({});
  EXPECT_EQ(request.GetType(), DataI::kHbtReq);
  EXPECT_FALSE(request.IsNull()) << "an empty heartbeat is still a packet";
  EXPECT_EQ(request.GetNumFields(), 0u);
  EXPECT_FALSE(HbtRepData({}).IsNull());
  EXPECT_EQ(HbtRepData({}).GetType(), DataI::kHbtRep);

  HbtSetData set(B({0x00}));
  EXPECT_EQ(set.GetType(), DataI::kHbtSet);
  EXPECT_TRUE(set.SetValue(0, B({0x01})));
  EXPECT_EQ(set.GetValue(0), B({0x01}));
  EXPECT_TRUE(ErrData({}).IsNull());
}

TEST(NullData, IsEmptyAndRefusesWrites) {
  NullData null;
  EXPECT_EQ(null.GetType(), DataI::kNull);
  EXPECT_TRUE(null.IsNull());
  EXPECT_EQ(null.GetLength(), 0u);
  EXPECT_TRUE(null.GetValue(0).empty());
  EXPECT_TRUE(null.GetBytes().empty());
  EXPECT_FALSE(null.SetValue(0, B({1})));
}

TEST(Data, HostAndWireOrderAreTheSame) {
  EXPECT_EQ(Data::HostToQzRpc(std::uint16_t{0x1234}), 0x1234);
  EXPECT_EQ(Data::QzRpcToHost(std::uint32_t{0x12345678}), 0x12345678u);
  EXPECT_EQ(Data::HostToQzRpc(B({1, 2})), B({1, 2}));
}
