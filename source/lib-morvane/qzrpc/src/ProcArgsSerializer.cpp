#include "qzrpc/ProcArgsSerializer.h"

#include <bit>
#include <cstring>
#include <limits>

#include "system/SYS_Debug.h"

namespace ovet::lib::qzrpc {
namespace {}  // namespace

struct ProcArgsSerializer::Impl {
  common::ByteUtil::Bytes& bytes;
  std::size_t position;
};

ProcArgsSerializer::ProcArgsSerializer(common::ByteUtil::Bytes& bytes)
    : impl_(std::make_unique<Impl>(Impl{bytes, bytes.size()})) {}

ProcArgsSerializer::~ProcArgsSerializer() = default;

std::byte* ProcArgsSerializer::Advance(std::size_t size) {
  auto& bytes = impl_->bytes;
  if (bytes.size() < impl_->position + size) bytes.resize(impl_->position + size);
  std::byte* at = bytes.data() + impl_->position;
  impl_->position += size;
  return at;
}

void ProcArgsSerializer::WriteByte(std::uint8_t value) { *Advance(1) = std::byte{value}; }

void ProcArgsSerializer::WriteLittleEndian(std::uint64_t value, std::size_t size) {
  std::byte* at = Advance(size);
  for (std::size_t i = 0; i < size; ++i) at[i] = static_cast<std::byte>((value >> (8 * i)) & 0xFF);
}

void ProcArgsSerializer::WriteDoublePayload(double value) {
  static_assert(sizeof(double) == 8 && std::numeric_limits<double>::is_iec559);
  WriteLittleEndian(std::bit_cast<std::uint64_t>(value), 8);
}

void ProcArgsSerializer::Write(bool value) {
  WriteByte(kBoolTag);
  WritePayload(value);
}

void ProcArgsSerializer::Write(std::uint8_t value) {
  WriteByte(kUInt8Tag);
  WritePayload(value);
}

void ProcArgsSerializer::Write(std::uint16_t value) {
  WriteByte(kUInt16Tag);
  WritePayload(value);
}

void ProcArgsSerializer::Write(std::uint32_t value) {
  WriteByte(kUInt32Tag);
  WritePayload(value);
}

void ProcArgsSerializer::Write(double value) {
  WriteByte(kDoubleTag);
  WritePayload(value);
}

void ProcArgsSerializer::WriteEnum(std::uint16_t value) {
  WriteByte(kEnumTag);
  WritePayload(value);
}

void ProcArgsSerializer::Write(const std::string& value) {
  std::size_t length = value.size();
  if (length > kMaxStringLen) {
    // The 16-bit length cannot say more; a cut text keeps every later value in place.
    Utilities::SYS_DEBUG_Format(Utilities::SYS_DEBUG_WARN, "ProcArgsSerializer: string of {} bytes cut to {}", length,
                                kMaxStringLen);
    length = kMaxStringLen;
  }
  WriteByte(kStringTag);
  WritePayload(static_cast<std::uint16_t>(length));
  if (length != 0) std::memcpy(Advance(length), value.data(), length);
}

void ProcArgsSerializer::WriteStructHeader(std::uint8_t derivation) {
  WriteByte(kStructTag);
  WriteByte(derivation);
}

std::size_t ProcArgsSerializer::GetPosition() const { return impl_->position; }

}  // namespace ovet::lib::qzrpc
