#pragma once
// Error notice: field 0 is the error code chosen by the sender.

#include "qzrpc/data/Data.h"

namespace ovet::lib::qzrpc::data {

class ErrData : public Data {
 public:
  explicit ErrData(Bytes body) : Data(std::move(body)) {}
  [[nodiscard]] TypeEnum GetType() const override { return kErr; }
  [[nodiscard]] std::span<const BitTypeEnum> GetFieldBitTypes() const override { return fld_bit_types_; }
  [[nodiscard]] std::span<const unsigned> GetFieldBitLens() const override { return fld_bit_lens_; }

 private:
  static const BitTypeEnum fld_bit_types_[1];
  static const unsigned fld_bit_lens_[1];
};

}  // namespace ovet::lib::qzrpc::data
