#pragma once
// The outcome of a generated two-way call. Its server side throws it to answer with
// an exception package carrying the id.

#include <cstdint>
#include <stdexcept>

namespace ovet::lib::qzrpc {

class RequestResult : public std::runtime_error {
 public:
  enum ResultType : std::int32_t {
    kSuccess = 0,    // id 0
    kFailure = 1,    // not handed on, or the wait ended otherwise; id 0
    kException = 2,  // the peer's exception id, or 1 for the time-out
  };
  static constexpr unsigned short kTimeoutId = 1;

  // what(): "QZ-RPC exception: " and the id in decimal.
  RequestResult(ResultType type, unsigned short id);

  [[nodiscard]] ResultType GetType() const { return type_; }
  [[nodiscard]] unsigned short GetId() const { return id_; }
  [[nodiscard]] bool Success() const { return type_ == kSuccess; }

 private:
  ResultType type_;
  unsigned short id_;
};

}  // namespace ovet::lib::qzrpc
