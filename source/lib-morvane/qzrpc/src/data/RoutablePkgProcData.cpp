#include "qzrpc/data/RoutablePkgProcData.h"

namespace ovet::lib::qzrpc::data {
namespace {

constexpr unsigned kLengthField = 4;
constexpr unsigned kArgsField = 9;
// The length field counts the arguments plus the four bytes of fields 5 to 8.
constexpr std::size_t kLengthExtra = 4;

}  // namespace

RoutablePkgProcData::RoutablePkgProcData(Bytes body, unsigned argsLen)
    : RoutablePkgData(std::move(body), kProcArgsFldType, argsLen * 8) {}

Bytes RoutablePkgProcData::GetProcArgs() const { return GetValue(kArgsField); }

bool RoutablePkgProcData::SetProcArgs(const Bytes& args) {
  const auto length = static_cast<std::uint16_t>(args.size() + kLengthExtra);
  if (!SetValue(kLengthField, common::ByteUtil::GetBytes(length))) return false;
  return SetValue(kArgsField, args);
}

}  // namespace ovet::lib::qzrpc::data
