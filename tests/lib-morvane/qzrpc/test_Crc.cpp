#include <gtest/gtest.h>

#include "TestHelpers.h"
#include "qzrpc/common/Crc.h"

using ovet::lib::common::ByteUtil;
using ovet::lib::common::Crc;

namespace {
const ByteUtil::Bytes kDigits = ByteUtil::ToBytes("123456789");
}

TEST(Crc, Crc16CcittFalseCheckValues) {
  EXPECT_EQ(Crc::Calculate(Crc::kCrc16Ccitt, kDigits), 0x29B1);
  EXPECT_EQ(Crc::Calculate(Crc::kCrc16Ccitt, ByteUtil::Bytes{}), 0xFFFF);
  EXPECT_EQ(Crc::Calculate(Crc::kCrc16Ccitt,
                           qzrpc_test::B({0x10, 0x01, 0x03, 0x06, 0x00, 0x12, 0x02, 0x01, 0x07, 0xAA, 0xBB})),
            0x819E);
}

TEST(Crc, TypesZeroAndTwoAreTheSixteenBitCrc) {
  EXPECT_EQ(Crc::Calculate(static_cast<Crc::TypeEnum>(0), kDigits), 0x29B1);
  EXPECT_EQ(Crc::Calculate(static_cast<Crc::TypeEnum>(2), kDigits), 0x29B1);
}

TEST(Crc, Crc32GivesTheLowHalfOfTheComplementedCrc32) {
  EXPECT_EQ(Crc::Calculate(Crc::kCrc32, kDigits), 0xC6D9);  // of 0x340BC6D9
  EXPECT_EQ(Crc::Calculate(Crc::kCrc32, ByteUtil::Bytes{}), 0xFFFF);
}

TEST(Crc, UnknownTypeGivesZeroAndWarns) {
  qzrpc_test::LogCapture log;
  EXPECT_EQ(Crc::Calculate(static_cast<Crc::TypeEnum>(7), kDigits), 0);
  const std::string out = log.Take();
  EXPECT_NE(out.find("WARN"), std::string::npos);
  EXPECT_NE(out.find("Unknown CRC type: \n"), std::string::npos) << out;
  EXPECT_NE(out.find(" 7\n"), std::string::npos) << out;
}
