#include "qzrpc/data/Data.h"

#include <algorithm>
#include <numeric>

namespace ovet::lib::qzrpc::data {
namespace {

using common::ByteUtil;

// A nibble field still occupies one byte for reading and writing.
unsigned AddressByteCount(ByteUtil::BitTypeEnum type, unsigned bits) {
  if (type == ByteUtil::kHighNibble || type == ByteUtil::kLowNibble) return 1;
  return bits / 8;
}

// Keeps only the part of a value that its field type holds; empty when the value
// does not fit the type.
Bytes Adjust(ByteUtil::BitTypeEnum type, Bytes value) {
  switch (type) {
    case ByteUtil::kHighNibble:
      if (value.size() != 1) return {};
      value[0] = ByteUtil::GetHighNibble(value[0]);
      return value;
    case ByteUtil::kLowNibble:
      if (value.size() != 1) return {};
      value[0] = ByteUtil::GetLowNibble(value[0]);
      return value;
    case ByteUtil::kByte:
      return value.size() == 1 ? value : Bytes{};
    case ByteUtil::kWord:
      return value.size() == 2 ? value : Bytes{};
    case ByteUtil::kDoubleWord:
      return value.size() == 4 ? value : Bytes{};
    case ByteUtil::kBytes:
      return value;
    default:
      return {};
  }
}

}  // namespace

struct Data::Impl {
  Bytes body;
};

Data::Data(Bytes body) : impl_(std::make_unique<Impl>(Impl{std::move(body)})) {}
Data::~Data() = default;

Bytes Data::GetValue(unsigned index) const {
  const unsigned n = GetNumFields();
  if (index == n) return impl_->body;
  if (index > n) return {};
  const BitTypeEnum type = GetFieldBitType(index);
  const std::size_t count = AddressByteCount(type, GetFieldBitLen(index));
  const std::size_t offset = GetFieldByteOffset(index);
  if (offset > impl_->body.size() || count > impl_->body.size() - offset) return {};
  const auto first = impl_->body.begin() + static_cast<std::ptrdiff_t>(offset);
  return Adjust(type, Bytes(first, first + static_cast<std::ptrdiff_t>(count)));
}

bool Data::SetValue(unsigned index, Bytes value) {
  const unsigned n = GetNumFields();
  if (index == n) {
    impl_->body = std::move(value);
    return true;
  }
  if (index > n) return false;
  const BitTypeEnum type = GetFieldBitType(index);
  const std::size_t count = AddressByteCount(type, GetFieldBitLen(index));
  const std::size_t offset = GetFieldByteOffset(index);
  if (value.size() != count) return false;
  if (offset > impl_->body.size() || count > impl_->body.size() - offset) return false;
  if (count == 0) return true;  // an empty byte-string field takes the empty value
  const Bytes adjusted = Adjust(type, std::move(value));
  if (adjusted.empty()) return false;
  std::byte& first = impl_->body[offset];
  if (type == ByteUtil::kHighNibble) {
    ByteUtil::SetHighNibble(adjusted[0], first);
  } else if (type == ByteUtil::kLowNibble) {
    ByteUtil::SetLowNibble(adjusted[0], first);
  } else {
    std::copy(adjusted.begin(), adjusted.end(), impl_->body.begin() + static_cast<std::ptrdiff_t>(offset));
  }
  return true;
}

unsigned Data::GetLength() const { return GetFieldsBitLen() / 8; }

const Bytes& Data::GetBytes() const { return impl_->body; }

bool Data::IsNull() const { return impl_->body.empty(); }

Bytes& Data::GetMutableBytes() { return impl_->body; }

unsigned Data::GetNumFields() const { return static_cast<unsigned>(GetFieldBitTypes().size()); }

unsigned Data::GetFieldsBitLen() const {
  const auto lens = GetFieldBitLens();
  return std::accumulate(lens.begin(), lens.end(), 0u);
}

unsigned Data::GetFieldBitLen(unsigned index) const {
  const auto lens = GetFieldBitLens();
  return index < lens.size() ? lens[index] : 0;
}

Data::BitTypeEnum Data::GetFieldBitType(unsigned index) const {
  const auto types = GetFieldBitTypes();
  return index < types.size() ? types[index] : ByteUtil::kNone;
}

unsigned Data::GetFieldByteLen(unsigned index) const { return ByteUtil::GetByteLen(GetFieldBitLen(index)); }

unsigned Data::GetFieldByteOffset(unsigned index) const {
  const auto lens = GetFieldBitLens();
  if (index > lens.size()) return 0;
  return std::accumulate(lens.begin(), lens.begin() + index, 0u) / 8;
}

}  // namespace ovet::lib::qzrpc::data
