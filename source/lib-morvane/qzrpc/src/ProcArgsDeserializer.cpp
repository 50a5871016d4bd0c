#include "qzrpc/ProcArgsDeserializer.h"

#include <bit>
#include <limits>

namespace ovet::lib::qzrpc {

using common::ByteUtil;

ProcArgsDeserializer::OutOfBoundsException::OutOfBoundsException(std::size_t position,
                                                                 const ProcArgsDeserializer& reader) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  do {
    hex.insert(hex.begin(), kDigits[position & 0x0F]);
    position >>= 4;
  } while (position != 0);
  message_ = std::make_shared<const std::string>("Deserialization out of bounds @ 0x" + hex + " (" +
                                                 ByteUtil::ToString(reader.GetBytes()) + ")");
}

const char* ProcArgsDeserializer::OutOfBoundsException::what() const noexcept { return message_->c_str(); }

struct ProcArgsDeserializer::Impl {
  ByteUtil::Bytes bytes;
  std::size_t position = 0;
};

ProcArgsDeserializer::ProcArgsDeserializer(ByteUtil::Bytes bytes)
    : impl_(std::make_unique<Impl>(Impl{std::move(bytes), 0})) {}

ProcArgsDeserializer::~ProcArgsDeserializer() = default;

void ProcArgsDeserializer::Require(std::size_t count) const {
  if (impl_->bytes.size() - impl_->position < count) throw OutOfBoundsException(impl_->position, *this);
}

std::uint8_t ProcArgsDeserializer::ReadByte() {
  Require(1);
  return std::to_integer<std::uint8_t>(impl_->bytes[impl_->position++]);
}

std::uint64_t ProcArgsDeserializer::ReadLittleEndian(std::size_t size) {
  Require(size);
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < size; ++i) {
    value |= std::to_integer<std::uint64_t>(impl_->bytes[impl_->position + i]) << (8 * i);
  }
  impl_->position += size;
  return value;
}

double ProcArgsDeserializer::ReadDoublePayload() {
  static_assert(sizeof(double) == 8 && std::numeric_limits<double>::is_iec559);
  return std::bit_cast<double>(ReadLittleEndian(8));
}

std::string ProcArgsDeserializer::ReadString() {
  const auto length = static_cast<std::size_t>(ReadLittleEndian(2));
  Require(length);
  const auto* first = reinterpret_cast<const char*>(impl_->bytes.data() + impl_->position);
  std::string text(first, length);
  impl_->position += length;
  return text;
}

void ProcArgsDeserializer::Read(bool& value) {
  (void)ReadByte();  // tag
  value = ReadPayload<bool>();
}

void ProcArgsDeserializer::Read(std::uint8_t& value) {
  (void)ReadByte();
  value = ReadPayload<std::uint8_t>();
}

void ProcArgsDeserializer::Read(std::uint16_t& value) {
  (void)ReadByte();
  value = ReadPayload<std::uint16_t>();
}

void ProcArgsDeserializer::Read(std::uint32_t& value) {
  (void)ReadByte();
  value = ReadPayload<std::uint32_t>();
}

void ProcArgsDeserializer::Read(double& value) {
  (void)ReadByte();
  value = ReadPayload<double>();
}

void ProcArgsDeserializer::Read(std::string& value) {
  (void)ReadByte();
  value = ReadString();
}

void ProcArgsDeserializer::ReadEnum(std::uint16_t& value) {
  (void)ReadByte();
  value = ReadPayload<std::uint16_t>();
}

void ProcArgsDeserializer::SkipStructHeader() {
  (void)ReadByte();
  (void)ReadByte();
}

std::size_t ProcArgsDeserializer::GetPosition() const { return impl_->position; }

const ByteUtil::Bytes& ProcArgsDeserializer::GetBytes() const { return impl_->bytes; }

}  // namespace ovet::lib::qzrpc
