#include "qzrpc/data/RegNodeData.h"

namespace ovet::lib::qzrpc::data {

const Data::BitTypeEnum RegNodeData::fld_bit_types_[2] = {common::ByteUtil::kByte, common::ByteUtil::kByte};
const unsigned RegNodeData::fld_bit_lens_[2] = {8, 8};

}  // namespace ovet::lib::qzrpc::data
