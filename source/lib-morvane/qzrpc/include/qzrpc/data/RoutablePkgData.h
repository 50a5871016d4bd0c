#pragma once
// A routable package: the header fields 0 to 8 (version and reserved nibble,
// target node, source node, length, message type and sequence nibble, interface id,
// procedure index), the payload field 9 of the derived kinds, then a
// little-endian CRC-16 over all body bytes before it.

#include <memory>

#include "qzrpc/data/Data.h"

namespace ovet::lib::qzrpc::data {

class RoutablePkgData : public Data {
 public:
  explicit RoutablePkgData(Bytes body);
  ~RoutablePkgData() override;

  [[nodiscard]] TypeEnum GetType() const override { return kRoutablePkg; }
  // Header and payload plus the two CRC bytes.
  [[nodiscard]] unsigned GetLength() const override;
  [[nodiscard]] std::span<const BitTypeEnum> GetFieldBitTypes() const override;
  [[nodiscard]] std::span<const unsigned> GetFieldBitLens() const override;

  // kInvalid when the field is missing or holds 0x40 or more.
  [[nodiscard]] MsgTypeEnum GetMsgType() const;
  [[nodiscard]] bool SetMsgType(MsgTypeEnum type);
  [[nodiscard]] std::uint8_t GetSeqNum() const;
  // Only the low nibble is stored.
  [[nodiscard]] bool SetSeqNum(std::uint8_t seqNum);
  [[nodiscard]] std::uint16_t GetIntfId() const;
  [[nodiscard]] bool SetIntfId(std::uint16_t intfId);
  [[nodiscard]] std::uint8_t GetProcIdx() const;
  [[nodiscard]] bool SetProcIdx(std::uint8_t procIdx);
  // Body size minus 11 when longer than 11 bytes, else 0.
  [[nodiscard]] unsigned GetProcArgsLen() const;

  // The CRC covers the body without its last two bytes; the type byte is never part of it.
  void AddCrc();
  [[nodiscard]] std::uint16_t GetCrc() const;
  [[nodiscard]] bool CheckCrc() const;

  // Writes the CRC of body into its last two bytes (bodies of more than 2 bytes).
  static void AddCrc(std::span<std::byte> body);

 protected:
  // Appends the payload field 9.
  RoutablePkgData(Bytes body, BitTypeEnum payloadType, unsigned payloadBitLen);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ovet::lib::qzrpc::data
