#pragma once
// Interface of every QZ-RPC packet. Packets travel between components as
// std::unique_ptr<DataI>, owned by one holder at a time.

#include <cstdint>

#include "qzrpc/common/ByteUtil.h"

namespace ovet::lib::qzrpc::data {

using Bytes = common::ByteUtil::Bytes;

class DataI {
 public:
  // Stored in the high nibble of routable body byte 5, hence the value times 16.
  enum MsgTypeEnum : std::uint8_t {
    kOneWay = 0x00,
    kTwoWay = 0x10,
    kResponse = 0x20,
    kException = 0x30,
    kInvalid = 0x31,  // field missing or 0x40 to 0xF0; never sent
  };

  enum TypeEnum : unsigned {
    kNull = 0,
    kRoutablePkg = 1,
    kRoutablePkgProc = 2,
    kRoutablePkgExcp = 3,
    kRegNodeReq = 4,
    kRegNodeRep = 5,
    kErr = 6,
    kHbtReq = 7,
    kHbtRep = 8,
    kHbtSet = 9,
  };

  virtual ~DataI() = default;
  [[nodiscard]] virtual TypeEnum GetType() const = 0;
  [[nodiscard]] virtual Bytes GetValue(unsigned index) const = 0;
  [[nodiscard]] virtual bool SetValue(unsigned index, Bytes value) = 0;
  [[nodiscard]] virtual unsigned GetLength() const = 0;
  // The body bytes, without the type byte.
  [[nodiscard]] virtual const Bytes& GetBytes() const = 0;
  [[nodiscard]] virtual bool IsNull() const = 0;
};

}  // namespace ovet::lib::qzrpc::data
