#include "qzrpc/data/HbtSetData.h"

namespace ovet::lib::qzrpc::data {

const Data::BitTypeEnum HbtSetData::fld_bit_types_[1] = {common::ByteUtil::kByte};
const unsigned HbtSetData::fld_bit_lens_[1] = {8};

}  // namespace ovet::lib::qzrpc::data
