#pragma once
// The serving side of a generated interface: a stub offers one request handler per
// procedure. Handlers run on the thread that dispatches the node's packages, with the
// dispatcher's lock held.

#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <utility>

#include "qzrpc/data/DataI.h"

namespace ovet::lib::qzrpc {

class RequestHandlerI {
 public:
  virtual ~RequestHandlerI() = default;
  // Owns the request. A two-way procedure returns its reply (response or exception
  // package with the request's sequence number, interface id and procedure index);
  // a one-way procedure returns nothing.
  virtual std::optional<std::unique_ptr<data::DataI>> HandleRequest(std::unique_ptr<data::DataI> request) = 0;
};

class StubI {
 public:
  using RequestHandlers = std::list<std::pair<unsigned char, std::reference_wrapper<RequestHandlerI>>>;

  virtual ~StubI() = default;
  [[nodiscard]] virtual unsigned short GetIntfId() const = 0;
  // One pair (procedure index, handler) per procedure served.
  [[nodiscard]] virtual RequestHandlers GetRequestHandlers() const = 0;
};

}  // namespace ovet::lib::qzrpc
