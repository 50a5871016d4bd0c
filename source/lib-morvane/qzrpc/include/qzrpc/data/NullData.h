#pragma once
// The empty packet: the result of every failed conversion.

#include <memory>

#include "qzrpc/data/DataI.h"

namespace ovet::lib::qzrpc::data {

class NullData : public DataI {
 public:
  NullData();
  ~NullData() override;

  [[nodiscard]] TypeEnum GetType() const override { return kNull; }
  [[nodiscard]] Bytes GetValue(unsigned index) const override;
  [[nodiscard]] bool SetValue(unsigned, Bytes) override { return false; }
  [[nodiscard]] unsigned GetLength() const override { return 0; }
  [[nodiscard]] const Bytes& GetBytes() const override;
  [[nodiscard]] bool IsNull() const override { return true; }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ovet::lib::qzrpc::data
