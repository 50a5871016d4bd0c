#pragma once
// An exception package: the peer's 16-bit exception id in field 9 instead of a response.

#include "qzrpc/data/RoutablePkgData.h"

namespace ovet::lib::qzrpc::data {

class RoutablePkgExcpData : public RoutablePkgData {
 public:
  static constexpr BitTypeEnum kExcpFldType = common::ByteUtil::kWord;
  static constexpr unsigned kExcpFldBitLen = 16;

  explicit RoutablePkgExcpData(Bytes body);

  [[nodiscard]] TypeEnum GetType() const override { return kRoutablePkgExcp; }
  [[nodiscard]] std::uint16_t GetExcpId() const;
  [[nodiscard]] bool SetExcpId(std::uint16_t excpId);
};

}  // namespace ovet::lib::qzrpc::data
