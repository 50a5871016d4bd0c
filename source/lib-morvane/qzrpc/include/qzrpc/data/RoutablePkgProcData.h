#pragma once
// A procedure package: request, response or one-way call with its argument bytes
// in field 9.

#include "qzrpc/data/RoutablePkgData.h"

namespace ovet::lib::qzrpc::data {

class RoutablePkgProcData : public RoutablePkgData {
 public:
  static constexpr BitTypeEnum kProcArgsFldType = common::ByteUtil::kBytes;

  // argsLen: the number of argument bytes the package holds.
  RoutablePkgProcData(Bytes body, unsigned argsLen);

  [[nodiscard]] TypeEnum GetType() const override { return kRoutablePkgProc; }
  [[nodiscard]] Bytes GetProcArgs() const;
  // Writes the length field (argument count plus 4), then the arguments, which must
  // be exactly as long as the package's argument field.
  [[nodiscard]] bool SetProcArgs(const Bytes& args);
};

}  // namespace ovet::lib::qzrpc::data
