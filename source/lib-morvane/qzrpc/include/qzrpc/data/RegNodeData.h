#pragma once
// Node registration request and reply: field 0 the protocol version (1), field 1 a
// node id (254: no valid id assigned).

#include "qzrpc/data/Data.h"

namespace ovet::lib::qzrpc::data {

class RegNodeData : public Data {
 public:
  explicit RegNodeData(Bytes body) : Data(std::move(body)) {}
  [[nodiscard]] std::span<const BitTypeEnum> GetFieldBitTypes() const override { return fld_bit_types_; }
  [[nodiscard]] std::span<const unsigned> GetFieldBitLens() const override { return fld_bit_lens_; }

 private:
  static const BitTypeEnum fld_bit_types_[2];
  static const unsigned fld_bit_lens_[2];
};

class RegNodeReqData : public RegNodeData {
 public:
  explicit RegNodeReqData(Bytes body) : RegNodeData(std::move(body)) {}
  [[nodiscard]] TypeEnum GetType() const override { return kRegNodeReq; }
};

class RegNodeRepData : public RegNodeData {
 public:
  explicit RegNodeRepData(Bytes body) : RegNodeData(std::move(body)) {}
  [[nodiscard]] TypeEnum GetType() const override { return kRegNodeRep; }
};

}  // namespace ovet::lib::qzrpc::data
