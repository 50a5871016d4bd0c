// The tagged little-endian argument encoding and the generated structures.

#include <gtest/gtest.h>

#include <array>
#include <numeric>

#include "TestHelpers.h"
#include "qzrpc/ProcArgsDeserializer.h"
#include "qzrpc/ProcArgsSerializer.h"
#include "qzrpc/data/DataFactory.h"
#include "qzrpc/data/RoutablePkgProcData.h"
#include "qzrpc/types/BalanceStateResult.h"
#include "qzrpc/types/BrevoltParams.h"
#include "qzrpc/types/NodeInformation.h"
#include "qzrpc/types/QidlDateTime.h"
#include "qzrpc/types/RawWeightValue.h"
#include "qzrpc/types/SensorTimestamp.h"
#include "qzrpc/types/SignalPlantData.h"

using ovet::lib::qzrpc::ProcArgsDeserializer;
using ovet::lib::qzrpc::ProcArgsSerializer;
using OutOfBounds = ovet::lib::qzrpc::ProcArgsDeserializer::OutOfBoundsException;
using qzrpc_test::B;
using qzrpc_test::Bytes;
using qzrpc_test::Hex;

namespace {

template <typename... Values>
Bytes Encode(const Values&... values) {
  Bytes bytes;
  ProcArgsSerializer writer(bytes);
  (writer.Write(values), ...);
  return bytes;
}

template <typename T>
T DecodeOne(const Bytes& bytes) {
  ProcArgsDeserializer reader(bytes);
  T value{};
  reader.Read(value);
  return value;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

PlatformCore::SensorTimestamp Timestamp() {
  PlatformCore::SensorTimestamp t;
  t.year = 2024;
  t.month = 1;
  t.day = 7;
  t.hour = 9;
  t.minute = 5;
  t.second = 3;
  t.hundredths = 0;
  return t;
}

enum class Colour : std::uint16_t { kRed = 0x0102 };

}  // namespace

TEST(ProcArgs, WorkedEncodings) {
  std::array<std::uint8_t, 100> block{};
  std::iota(block.begin(), block.end(), std::uint8_t{0});
  std::array<std::uint16_t, 20> words{};
  for (std::size_t i = 0; i < words.size(); ++i) words[i] = static_cast<std::uint16_t>(0x0100 + i);
  Bytes blockBytes = B({0x0B, 0x02, 0x01, 0x89, 0x64});
  for (unsigned i = 0; i < 100; ++i) blockBytes.push_back(static_cast<std::byte>(i));
  blockBytes.push_back(std::byte{0x07});
  blockBytes.push_back(std::byte{0x01});
  Bytes wordBytes = B({0x8B, 0x14});
  for (unsigned i = 0; i < 20; ++i) {
    wordBytes.push_back(static_cast<std::byte>(i));
    wordBytes.push_back(std::byte{0x01});
  }

  EXPECT_EQ(Hex(Encode(std::uint16_t{3}, std::uint16_t{7})), Hex(B({0x0B, 0x03, 0x00, 0x0B, 0x07, 0x00})));
  EXPECT_EQ(Encode(std::uint16_t{0x0102}, block, true), blockBytes);
  EXPECT_EQ(blockBytes.size(), 107u);
  EXPECT_EQ(
      Hex(Encode(Timestamp())),
      Hex(B({0x00, 0x00, 0x0B, 0xE8, 0x07, 0x09, 0x01, 0x09, 0x07, 0x09, 0x09, 0x09, 0x05, 0x09, 0x03, 0x09, 0x00})));
  EXPECT_EQ(Hex(Encode(std::string("echo"))), Hex(B({0x03, 0x04, 0x00, 0x65, 0x63, 0x68, 0x6F})));
  EXPECT_EQ(Hex(Encode("echo")), Hex(B({0x03, 0x04, 0x00, 0x65, 0x63, 0x68, 0x6F})));
  EXPECT_EQ(Encode(words), wordBytes);
  EXPECT_EQ(Hex(Encode(true, 12.5)), Hex(B({0x07, 0x01, 0x05, 0, 0, 0, 0, 0, 0, 0x29, 0x40})));
  EXPECT_EQ(Hex(Encode(std::uint32_t{0x11223344})), Hex(B({0x0D, 0x44, 0x33, 0x22, 0x11})));
  EXPECT_EQ(Hex(Encode(std::uint8_t{0xFE})), Hex(B({0x09, 0xFE})));
  EXPECT_EQ(Hex(Encode(Colour::kRed)), Hex(B({0x06, 0x02, 0x01})));
  EXPECT_EQ(Hex(Encode(std::array<double, 1>{1.0})), Hex(B({0x85, 0x01, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F})));

  ProcArgsDeserializer reader(blockBytes);
  std::uint16_t first = 0;
  std::array<std::uint8_t, 100> readBlock{};
  bool flag = false;
  reader.Read(first);
  reader.Read(readBlock);
  reader.Read(flag);
  EXPECT_EQ(first, 0x0102);
  EXPECT_EQ(readBlock, block);
  EXPECT_TRUE(flag);
  EXPECT_EQ(reader.GetPosition(), 107u);
  EXPECT_EQ(DecodeOne<decltype(words)>(wordBytes), words);
  EXPECT_EQ(DecodeOne<std::string>(B({0x03, 0x04, 0x00, 0x65, 0x63, 0x68, 0x6F})), "echo");
  EXPECT_EQ(DecodeOne<PlatformCore::SensorTimestamp>(Encode(Timestamp())), Timestamp());
  EXPECT_EQ(DecodeOne<Colour>(B({0x06, 0x02, 0x01})), Colour::kRed);
  EXPECT_EQ(DecodeOne<double>(B({0x05, 0, 0, 0, 0, 0, 0, 0x29, 0x40})), 12.5);
  EXPECT_EQ(DecodeOne<std::uint32_t>(B({0x0D, 0x44, 0x33, 0x22, 0x11})), 0x11223344u);
}

TEST(ProcArgs, QidlDateTimeLayout) {
  PlatformCore::QidlDateTime dateTime;
  dateTime.date.day = 28;
  dateTime.date.month = 2;
  dateTime.date.year = 2025;
  dateTime.time.hour = 13;
  dateTime.time.minute = 14;
  dateTime.time.second = 15;
  dateTime.time.extra = 16;
  const Bytes bytes = Encode(dateTime);
  EXPECT_EQ(Hex(bytes), Hex(B({0x00, 0x00, 0x00, 0x00, 0x09, 28, 0x09, 2,  0x0B, 0xE9, 0x07,
                               0x00, 0x00, 0x09, 13,   0x09, 14, 0x09, 15, 0x09, 16})));
  EXPECT_EQ(DecodeOne<PlatformCore::QidlDateTime>(bytes), dateTime);
}

TEST(ProcArgs, EmptyArgumentsAndEmptyStrings) {
  EXPECT_TRUE(Encode().empty());
  EXPECT_EQ(Encode(std::string()), B({0x03, 0x00, 0x00}));
  EXPECT_EQ(DecodeOne<std::string>(B({0x03, 0x00, 0x00})), "");
  ProcArgsDeserializer reader({});
  EXPECT_EQ(reader.GetPosition(), 0u);
  std::uint8_t value = 0;
  EXPECT_THROW(reader.Read(value), OutOfBounds);
}

TEST(ProcArgs, WriterAppendsAtTheEndOfTheVector) {
  Bytes bytes = B({0xAA, 0xBB});
  ProcArgsSerializer writer(bytes);
  EXPECT_EQ(writer.GetPosition(), 2u);
  writer.Write(std::uint8_t{1});
  EXPECT_EQ(bytes, B({0xAA, 0xBB, 0x09, 0x01}));
}

TEST(ProcArgs, ArrayWithTheEmptyFlagReadsAsZeros) {
  const Bytes bytes = B({0xC9, 0x0B, 0x34, 0x12});
  ProcArgsDeserializer reader(bytes);
  std::array<std::uint8_t, 4> values = {9, 9, 9, 9};
  std::uint16_t next = 0;
  reader.Read(values);
  reader.Read(next);
  EXPECT_EQ(values, (std::array<std::uint8_t, 4>{}));
  EXPECT_EQ(next, 0x1234);
}

TEST(ProcArgs, ShortArrayLeavesTheRestZero) {
  ProcArgsDeserializer reader(B({0x89, 0x02, 0x05, 0x06, 0x07, 0x01}));
  std::array<std::uint8_t, 4> values = {9, 9, 9, 9};
  bool flag = false;
  reader.Read(values);
  reader.Read(flag);
  EXPECT_EQ(values, (std::array<std::uint8_t, 4>{5, 6, 0, 0}));
  EXPECT_TRUE(flag);
}

TEST(ProcArgs, SurplusArrayElementsAreSkippedSoLaterValuesStayInPlace) {
  ProcArgsDeserializer reader(B({0x8B, 0x03, 0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x09, 0x2A}));
  std::array<std::uint16_t, 2> values{};
  std::uint8_t next = 0;
  reader.Read(values);
  reader.Read(next);
  EXPECT_EQ(values, (std::array<std::uint16_t, 2>{1, 2}));
  EXPECT_EQ(next, 0x2A);
}

TEST(ProcArgs, StructureHeaderIsSkippedUnseen) {
  PlatformCore::SensorDate date;
  date.year = 2000;
  date.month = 12;
  date.day = 31;
  Bytes bytes = Encode(date);
  ASSERT_EQ(bytes.size(), 9u);
  bytes[0] = std::byte{0x55};
  bytes[1] = std::byte{0xFF};
  EXPECT_EQ(DecodeOne<PlatformCore::SensorDate>(bytes), date);
}

TEST(ProcArgs, NestedStructureCarriesItsOwnHeader) {
  PlatformCore::BalanceStateResult result;
  result.state = 0x0203;
  result.additional.abortCode = 4;
  result.additional.verificationFactor = 0.5;
  const Bytes bytes = Encode(result);
  ASSERT_EQ(bytes.size(), 40u);
  EXPECT_EQ(Hex(Bytes(bytes.begin(), bytes.begin() + 10)),
            Hex(B({0x00, 0x00, 0x0B, 0x03, 0x02, 0x00, 0x00, 0x06, 0x04, 0x00})));
  EXPECT_EQ(DecodeOne<PlatformCore::BalanceStateResult>(bytes), result);
}

namespace {
// A structure that extends one base structure, as the discovery response does.
struct StampedDate : PlatformCore::QidlDate {
  using QidlDate::Deserialize;
  using QidlDate::Serialize;
  void Serialize(ProcArgsSerializer& writer, bool base) const override {
    if (!base) writer.WriteStructHeader(1);
    QidlDate::Serialize(writer, true);
    writer.Write(stamp);
  }
  void Deserialize(ProcArgsDeserializer& reader, bool base) override {
    if (!base) reader.SkipStructHeader();
    QidlDate::Deserialize(reader, true);
    reader.Read(stamp);
  }
  std::uint32_t stamp{};
};
}  // namespace

TEST(ProcArgs, DerivedStructureWritesItsBaseFieldsWithoutHeader) {
  StampedDate value;
  value.day = 1;
  value.month = 2;
  value.year = 0x0304;
  value.stamp = 5;
  const Bytes bytes = Encode(value);
  EXPECT_EQ(Hex(bytes), Hex(B({0x00, 0x01, 0x09, 0x01, 0x09, 0x02, 0x0B, 0x04, 0x03, 0x0D, 0x05, 0x00, 0x00, 0x00})));
  const auto back = DecodeOne<StampedDate>(bytes);
  EXPECT_EQ(back.stamp, 5u);
  EXPECT_EQ(static_cast<const PlatformCore::QidlDate&>(back), static_cast<const PlatformCore::QidlDate&>(value));
}

TEST(ProcArgs, OutOfBoundsNamesThePositionAndTheBytes) {
  // Three doubles and the tag of a bool whose payload is missing: the failing read starts at 28.
  Bytes bytes = Encode(1.0, 2.0, 3.0);
  bytes.push_back(std::byte{0x07});
  ProcArgsDeserializer reader(bytes);
  double d = 0;
  reader.Read(d);
  reader.Read(d);
  reader.Read(d);
  bool flag = false;
  try {
    reader.Read(flag);
    FAIL() << "no exception";
  } catch (const ProcArgsDeserializer::OutOfBoundsException& e) {
    const std::string text = e.what();
    EXPECT_EQ(text.rfind("Deserialization out of bounds @ 0x1c (", 0), 0u) << text;
  }
  EXPECT_EQ(reader.GetPosition(), 28u) << "the position stays before the failing step";

  ProcArgsDeserializer shortWord(B({0x0B, 0x41}));
  std::uint16_t word = 0;
  try {
    shortWord.Read(word);
    FAIL() << "no exception";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(),
                 "Deserialization out of bounds @ 0x1 (\x0b"
                 "A)");
  }
  ProcArgsDeserializer empty({});
  try {
    (void)empty.ReadByte();
    FAIL() << "no exception";
  } catch (const OutOfBounds& e) {
    EXPECT_STREQ(e.what(), "Deserialization out of bounds @ 0x0 ()");
    const OutOfBounds copy = e;
    EXPECT_STREQ(copy.what(), e.what());
  }
}

TEST(ProcArgs, OverLongLengthsAndCountsAreOutOfBounds) {
  struct Row {
    const char* what;
    Bytes bytes;
  };
  const Row kRows[] = {
      {"string longer than its bytes", B({0x03, 0xFF, 0xFF, 'a', 'b'})},
      {"string length cut", B({0x03, 0x05})},
      {"array count beyond the bytes", B({0x89, 0xFF, 0x01, 0x02})},
      {"array without count", B({0x89})},
      {"word array with an odd byte count", B({0x8B, 0x02, 0x01, 0x00, 0x02})},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.what);
    ProcArgsDeserializer reader(row.bytes);
    if (row.bytes[0] == std::byte{0x03}) {
      std::string text = "kept";
      EXPECT_THROW(reader.Read(text), OutOfBounds);
      EXPECT_EQ(text, "kept");
    } else if (row.bytes[0] == std::byte{0x89}) {
      std::array<std::uint8_t, 4> values{};
      EXPECT_THROW(reader.Read(values), OutOfBounds);
    } else {
      std::array<std::uint16_t, 2> values{};
      EXPECT_THROW(reader.Read(values), OutOfBounds);
    }
  }
}

TEST(ProcArgs, BoolOtherThanZeroIsTrue) {
  EXPECT_TRUE(DecodeOne<bool>(B({0x07, 0x02})));
  EXPECT_FALSE(DecodeOne<bool>(B({0x07, 0x00})));
}

TEST(ProcArgs, WrongTagIsSkippedLikeTheRightOne) { EXPECT_EQ(DecodeOne<std::uint16_t>(B({0x0D, 0x34, 0x12})), 0x1234); }

TEST(ProcArgs, OverLongStringIsCutToTheLengthFieldWithAWarning) {
  const std::string text(70000, 'x');
  qzrpc_test::LogCapture log;
  const Bytes bytes = Encode(text, std::uint8_t{7});
  EXPECT_NE(log.Take().find("WARN"), std::string::npos);
  ASSERT_EQ(bytes.size(), 3u + 65535u + 2u);
  ProcArgsDeserializer reader(bytes);
  std::string back;
  std::uint8_t next = 0;
  reader.Read(back);
  reader.Read(next);
  EXPECT_EQ(back, text.substr(0, 65535));
  EXPECT_EQ(next, 7);
}

TEST(ProcArgs, ArgumentsTravelInsideAProcedurePackage) {
  const Bytes args = Encode(std::uint16_t{0x0110}, std::string("echo"), Timestamp());
  ovet::lib::qzrpc::data::DataFactory factory;
  auto data = factory.CreateDataFromTypeBytes(ovet::lib::qzrpc::data::DataI::kRoutablePkgProc,
                                              ovet::lib::qzrpc::data::DataI::kOneWay, Bytes(11 + args.size()));
  auto& package = dynamic_cast<ovet::lib::qzrpc::data::RoutablePkgProcData&>(*data);
  ASSERT_TRUE(package.SetProcArgs(args));
  const auto received = factory.CreateDataFromBytes(factory.CreateBytesFromData(package));
  ProcArgsDeserializer reader(
      dynamic_cast<const ovet::lib::qzrpc::data::RoutablePkgProcData&>(*received).GetProcArgs());
  std::uint16_t id = 0;
  std::string text;
  PlatformCore::SensorTimestamp stamp;
  reader.Read(id);
  reader.Read(text);
  reader.Read(stamp);
  EXPECT_EQ(id, 0x0110);
  EXPECT_EQ(text, "echo");
  EXPECT_EQ(stamp, Timestamp());
}

// Every generated structure: its size, a round trip of non-zero values, every cut
// encoding raises OutOfBoundsException and extra bytes are ignored.
namespace {

template <typename T>
void CheckStructure(const T& filled, std::size_t defaultSize) {
  EXPECT_EQ(Encode(T{}).size(), defaultSize);
  const Bytes bytes = Encode(filled);
  EXPECT_EQ(DecodeOne<T>(bytes), filled);
  EXPECT_EQ(DecodeOne<T>(Concat({bytes, B({0x01, 0x02, 0x03})})), filled);
  for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
    ProcArgsDeserializer reader(Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut)));
    T value;
    EXPECT_THROW(reader.Read(value), OutOfBounds) << "cut at " << cut;
  }
}

}  // namespace

TEST(GeneratedStructures, SizesRoundTripsAndCuts) {
  CheckStructure(Timestamp(), 17);
  PlatformCore::SensorDate date;
  date.year = 1999;
  date.month = 3;
  date.day = 4;
  CheckStructure(date, 9);

  PlatformCore::NodeInformation info;
  info.infoByte = 1;
  info.flag2 = info.flag8 = true;
  info.text1 = "one";
  info.text4 = "four";
  info.infoNumber = 0xDEADBEEF;
  info.text5 = std::string("a\0b", 3);
  info.infoBytes[15] = 0xFF;
  CheckStructure(info, 58);
  EXPECT_EQ(Encode(info).size(), 58u + 3 + 4 + 3);

  PlatformCore::AdditionalStateData additional;
  additional.abortCode = 2;
  additional.errorState = 0xFFFF;
  additional.requestWeight = 100.25;
  additional.internalWeight = -3.5;
  additional.verificationFactor = 1e-9;
  CheckStructure(additional, 35);
  PlatformCore::BalanceStateResult state;
  state.state = 0x0102;
  state.additional = additional;
  CheckStructure(state, 40);

  PlatformCore::SignalPlantData plant;
  plant.plantValue1 = 1;
  plant.plantValue3 = -1;
  CheckStructure(plant, 29);

  PlatformCore::RawWeightValue weight;
  weight.weightValue2 = 12.5;
  weight.gross = {12.5, 1, 2};
  weight.net = {10.0, 3, 4};
  weight.tare.value = 2.5;
  weight.tare.tareMode = 2;
  weight.stability = {0.001, 1};
  weight.status = 6;
  weight.statusAlt = 5;
  weight.extraWord = 0xABCD;
  weight.extraFlag = true;
  CheckStructure(weight.gross, 17);
  CheckStructure(weight.tare, 20);
  CheckStructure(weight.stability, 16);
  CheckStructure(weight, 110);

  PlatformCore::BrevoltParams brevolt;
  brevolt.rangeLimit1 = 220;
  brevolt.minimumWeight3 = 0.02;
  CheckStructure(brevolt, 56);

  PlatformCore::QidlDateTime dateTime;
  dateTime.date = {};
  dateTime.date.year = 2030;
  dateTime.time.extra = 99;
  CheckStructure(dateTime.date, 9);
  CheckStructure(dateTime.time, 10);
  CheckStructure(dateTime, 21);
}

TEST(ProcArgs, ProcedureWithoutArgumentsTravelsWithEmptyArgumentBytes) {
  using ovet::lib::qzrpc::data::DataI;
  using ovet::lib::qzrpc::data::RoutablePkgProcData;
  ovet::lib::qzrpc::data::DataFactory factory;
  auto data = factory.CreateDataFromTypeBytes(DataI::kRoutablePkgProc, DataI::kResponse, Bytes(11));
  ASSERT_TRUE(dynamic_cast<RoutablePkgProcData&>(*data).SetProcArgs(Encode()));
  const auto received = factory.CreateDataFromBytes(factory.CreateBytesFromData(*data));
  ASSERT_EQ(received->GetType(), DataI::kRoutablePkgProc);
  EXPECT_TRUE(dynamic_cast<const RoutablePkgProcData&>(*received).GetProcArgs().empty());
  EXPECT_EQ(received->GetValue(4), B({0x04, 0x00}));
}
