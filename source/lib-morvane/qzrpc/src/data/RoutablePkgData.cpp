#include "qzrpc/data/RoutablePkgData.h"

#include <array>

#include "qzrpc/common/Crc.h"

namespace ovet::lib::qzrpc::data {
namespace {

using common::ByteUtil;

constexpr unsigned kHeaderFields = 9;
constexpr unsigned kMsgTypeField = 5;
constexpr unsigned kSeqNumField = 6;
constexpr unsigned kIntfIdField = 7;
constexpr unsigned kProcIdxField = 8;
constexpr std::size_t kCrcBytes = 2;
constexpr std::size_t kProcHeaderBytes = 11;  // header fields and CRC

constexpr std::array<ByteUtil::BitTypeEnum, kHeaderFields> kHeaderTypes = {
    ByteUtil::kHighNibble, ByteUtil::kLowNibble, ByteUtil::kByte, ByteUtil::kByte, ByteUtil::kWord,
    ByteUtil::kHighNibble, ByteUtil::kLowNibble, ByteUtil::kWord, ByteUtil::kByte};
constexpr std::array<unsigned, kHeaderFields> kHeaderLens = {4, 4, 8, 8, 16, 4, 4, 16, 8};

// Over all bytes but the last two; only for bodies longer than the CRC.
std::uint16_t ComputeCrc(std::span<const std::byte> body) {
  return common::Crc::Calculate(common::Crc::kCrc16Ccitt, body.first(body.size() - kCrcBytes));
}

}  // namespace

// Each package carries its own tables, in place, so a package costs no extra allocation for them.
struct RoutablePkgData::Impl {
  std::array<BitTypeEnum, kHeaderFields + 1> types{};
  std::array<unsigned, kHeaderFields + 1> lens{};
  unsigned count = kHeaderFields;
};

RoutablePkgData::RoutablePkgData(Bytes body) : Data(std::move(body)), impl_(std::make_unique<Impl>()) {
  std::copy(kHeaderTypes.begin(), kHeaderTypes.end(), impl_->types.begin());
  std::copy(kHeaderLens.begin(), kHeaderLens.end(), impl_->lens.begin());
}

RoutablePkgData::RoutablePkgData(Bytes body, BitTypeEnum payloadType, unsigned payloadBitLen)
    : RoutablePkgData(std::move(body)) {
  impl_->types[kHeaderFields] = payloadType;
  impl_->lens[kHeaderFields] = payloadBitLen;
  impl_->count = kHeaderFields + 1;
}

RoutablePkgData::~RoutablePkgData() = default;

unsigned RoutablePkgData::GetLength() const { return GetFieldsBitLen() / 8 + kCrcBytes; }

std::span<const Data::BitTypeEnum> RoutablePkgData::GetFieldBitTypes() const {
  return {impl_->types.data(), impl_->count};
}

std::span<const unsigned> RoutablePkgData::GetFieldBitLens() const { return {impl_->lens.data(), impl_->count}; }

DataI::MsgTypeEnum RoutablePkgData::GetMsgType() const {
  const Bytes value = GetValue(kMsgTypeField);
  if (value.empty()) return kInvalid;
  const unsigned type = std::to_integer<unsigned>(value[0]);
  return type > kException ? kInvalid : static_cast<MsgTypeEnum>(type);
}

bool RoutablePkgData::SetMsgType(MsgTypeEnum type) { return SetValue(kMsgTypeField, {std::byte{type}}); }

std::uint8_t RoutablePkgData::GetSeqNum() const {
  const Bytes value = GetValue(kSeqNumField);
  return value.empty() ? 0 : std::to_integer<std::uint8_t>(value[0]);
}

bool RoutablePkgData::SetSeqNum(std::uint8_t seqNum) { return SetValue(kSeqNumField, {std::byte{seqNum}}); }

std::uint16_t RoutablePkgData::GetIntfId() const {
  std::uint16_t id = 0;
  ByteUtil::SetBytes(GetValue(kIntfIdField), id);
  return id;
}

bool RoutablePkgData::SetIntfId(std::uint16_t intfId) { return SetValue(kIntfIdField, ByteUtil::GetBytes(intfId)); }

std::uint8_t RoutablePkgData::GetProcIdx() const {
  const Bytes value = GetValue(kProcIdxField);
  return value.empty() ? 0 : std::to_integer<std::uint8_t>(value[0]);
}

bool RoutablePkgData::SetProcIdx(std::uint8_t procIdx) { return SetValue(kProcIdxField, {std::byte{procIdx}}); }

unsigned RoutablePkgData::GetProcArgsLen() const {
  const std::size_t size = GetBytes().size();
  return size > kProcHeaderBytes ? static_cast<unsigned>(size - kProcHeaderBytes) : 0;
}

void RoutablePkgData::AddCrc(std::span<std::byte> body) {
  if (body.size() <= kCrcBytes) return;
  const std::uint16_t crc = ComputeCrc(body);
  body[body.size() - 2] = std::byte{ByteUtil::GetLowByte(crc)};
  body[body.size() - 1] = std::byte{ByteUtil::GetHighByte(crc)};
}

void RoutablePkgData::AddCrc() { AddCrc(GetMutableBytes()); }

std::uint16_t RoutablePkgData::GetCrc() const {
  const Bytes& body = GetBytes();
  if (body.size() <= kCrcBytes) return 0;
  return static_cast<std::uint16_t>(std::to_integer<unsigned>(body[body.size() - 2]) |
                                    (std::to_integer<unsigned>(body[body.size() - 1]) << 8));
}

// A stored CRC of 0x0000 is a valid checksum like any other.
bool RoutablePkgData::CheckCrc() const {
  const Bytes& body = GetBytes();
  return body.size() > kCrcBytes && ComputeCrc(body) == GetCrc();
}

}  // namespace ovet::lib::qzrpc::data
