#include "qzrpc/data/RoutablePkgExcpData.h"

namespace ovet::lib::qzrpc::data {
namespace {

constexpr unsigned kExcpIdField = 9;

}  // namespace

RoutablePkgExcpData::RoutablePkgExcpData(Bytes body) : RoutablePkgData(std::move(body), kExcpFldType, kExcpFldBitLen) {}

std::uint16_t RoutablePkgExcpData::GetExcpId() const {
  std::uint16_t id = 0;
  common::ByteUtil::SetBytes(GetValue(kExcpIdField), id);
  return id;
}

bool RoutablePkgExcpData::SetExcpId(std::uint16_t excpId) {
  return SetValue(kExcpIdField, common::ByteUtil::GetBytes(excpId));
}

}  // namespace ovet::lib::qzrpc::data
