#pragma once
// Heartbeat switch for the peer: field 0 is 0 (off) or 1 (on).

#include "qzrpc/data/Data.h"

namespace ovet::lib::qzrpc::data {

class HbtSetData : public Data {
 public:
  explicit HbtSetData(Bytes body) : Data(std::move(body)) {}
  [[nodiscard]] TypeEnum GetType() const override { return kHbtSet; }
  [[nodiscard]] std::span<const BitTypeEnum> GetFieldBitTypes() const override { return fld_bit_types_; }
  [[nodiscard]] std::span<const unsigned> GetFieldBitLens() const override { return fld_bit_lens_; }

 private:
  static const BitTypeEnum fld_bit_types_[1];
  static const unsigned fld_bit_lens_[1];
};

}  // namespace ovet::lib::qzrpc::data
