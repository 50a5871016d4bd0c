#pragma once
// The field engine under every packet class: owns the body bytes and reads and
// writes the fields that the class's tables describe. Field i lies at the sum of
// the bit lengths before it, divided by 8; the two nibbles of a byte share it.

#include <memory>
#include <span>
#include <utility>

#include "qzrpc/data/DataI.h"

namespace ovet::lib::qzrpc::data {

class Data : public DataI {
 public:
  using BitTypeEnum = common::ByteUtil::BitTypeEnum;

  // Takes over the body bytes.
  explicit Data(Bytes body);
  ~Data() override;
  Data(const Data&) = delete;
  Data& operator=(const Data&) = delete;

  // Index GetNumFields() stands for the whole body; beyond that, or beyond the
  // body, the value is empty.
  [[nodiscard]] Bytes GetValue(unsigned index) const override;
  // Refused (false, body unchanged) for a missing field, a value of the wrong size
  // or a field past the end of the body; the body never grows through a field.
  [[nodiscard]] bool SetValue(unsigned index, Bytes value) override;
  // Sum of the field bit lengths in bytes.
  [[nodiscard]] unsigned GetLength() const override;
  [[nodiscard]] const Bytes& GetBytes() const override;
  [[nodiscard]] bool IsNull() const override;
  [[nodiscard]] virtual std::span<const BitTypeEnum> GetFieldBitTypes() const = 0;
  [[nodiscard]] virtual std::span<const unsigned> GetFieldBitLens() const = 0;

  [[nodiscard]] Bytes& GetMutableBytes();
  [[nodiscard]] unsigned GetNumFields() const;
  [[nodiscard]] unsigned GetFieldsBitLen() const;
  [[nodiscard]] unsigned GetFieldBitLen(unsigned index) const;
  [[nodiscard]] BitTypeEnum GetFieldBitType(unsigned index) const;
  // Bit length divided by 8, so 0 for a nibble field.
  [[nodiscard]] unsigned GetFieldByteLen(unsigned index) const;
  [[nodiscard]] unsigned GetFieldByteOffset(unsigned index) const;
  [[nodiscard]] bool IsLastField(unsigned index) const { return index == GetNumFields(); }

  // The wire order is little-endian like the host, so these change nothing.
  [[nodiscard]] static std::uint16_t HostToQzRpc(std::uint16_t v) { return v; }
  [[nodiscard]] static std::uint32_t HostToQzRpc(std::uint32_t v) { return v; }
  [[nodiscard]] static Bytes HostToQzRpc(const Bytes& v) { return v; }
  [[nodiscard]] static std::uint16_t QzRpcToHost(std::uint16_t v) { return v; }
  [[nodiscard]] static std::uint32_t QzRpcToHost(std::uint32_t v) { return v; }
  [[nodiscard]] static Bytes QzRpcToHost(const Bytes& v) { return v; }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ovet::lib::qzrpc::data
