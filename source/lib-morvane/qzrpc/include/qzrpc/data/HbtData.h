#pragma once
// Heartbeat request and reply: packets without a body that still count as data.

#include "qzrpc/data/Data.h"

namespace ovet::lib::qzrpc::data {

class HbtData : public Data {
 public:
  explicit HbtData(Bytes body) : Data(std::move(body)) {}
  [[nodiscard]] std::span<const BitTypeEnum> GetFieldBitTypes() const override { return {}; }
  [[nodiscard]] std::span<const unsigned> GetFieldBitLens() const override { return {}; }
};

class HbtReqData : public HbtData {
 public:
  explicit HbtReqData(Bytes body) : HbtData(std::move(body)) {}
  [[nodiscard]] TypeEnum GetType() const override { return kHbtReq; }
  [[nodiscard]] bool IsNull() const override { return false; }
};

class HbtRepData : public HbtData {
 public:
  explicit HbtRepData(Bytes body) : HbtData(std::move(body)) {}
  [[nodiscard]] TypeEnum GetType() const override { return kHbtRep; }
  [[nodiscard]] bool IsNull() const override { return false; }
};

}  // namespace ovet::lib::qzrpc::data
