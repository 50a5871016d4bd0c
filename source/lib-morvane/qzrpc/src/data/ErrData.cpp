#include "qzrpc/data/ErrData.h"

namespace ovet::lib::qzrpc::data {

const Data::BitTypeEnum ErrData::fld_bit_types_[1] = {common::ByteUtil::kByte};
const unsigned ErrData::fld_bit_lens_[1] = {8};

}  // namespace ovet::lib::qzrpc::data
