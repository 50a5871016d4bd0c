#include "qzrpc/data/NullData.h"

namespace ovet::lib::qzrpc::data {

struct NullData::Impl {
  const Bytes bytes{};
};

NullData::NullData() : impl_(std::make_unique<Impl>()) {}
NullData::~NullData() = default;

Bytes NullData::GetValue(unsigned) const { return impl_->bytes; }
const Bytes& NullData::GetBytes() const { return impl_->bytes; }

}  // namespace ovet::lib::qzrpc::data
