#pragma once
// Converts between wire bytes (type byte first) and packet objects. Stateless: each
// user keeps a factory of its own. Bad input never throws: it gives NullData or an
// empty vector, and only a routable package with a wrong CRC is logged.

#include <memory>

#include "qzrpc/data/DataI.h"

namespace ovet::lib::qzrpc::data {

class DataFactory {
 public:
  DataFactory();
  ~DataFactory();
  DataFactory(const DataFactory&) = delete;
  DataFactory& operator=(const DataFactory&) = delete;

  // Never null: NullData on any failure.
  [[nodiscard]] std::unique_ptr<DataI> CreateDataFromBytes(const Bytes& packet) const;
  // A new packet over a body without type byte; an empty body stands for the
  // type's default length of zero bytes. No CRC check.
  [[nodiscard]] std::unique_ptr<DataI> CreateDataFromTypeBytes(DataI::TypeEnum type, DataI::MsgTypeEnum msgType,
                                                               const Bytes& body) const;
  // The wire bytes with a fresh CRC for routable packages (the object keeps its
  // own); empty for types that cannot be sent.
  [[nodiscard]] Bytes CreateBytesFromData(const DataI& data) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ovet::lib::qzrpc::data
