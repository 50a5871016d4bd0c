#pragma once
// Small helpers of the RPC library tests.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "qzrpc/common/ByteUtil.h"

namespace qzrpc_test {

using Bytes = ovet::lib::common::ByteUtil::Bytes;

inline Bytes B(std::initializer_list<unsigned> values) {
  Bytes bytes;
  bytes.reserve(values.size());
  for (unsigned v : values) bytes.push_back(static_cast<std::byte>(v));
  return bytes;
}

inline std::string Hex(const Bytes& bytes) { return ovet::lib::common::ByteUtil::ToHexString(bytes); }

// Collects what the logger writes to the console while it lives.
class LogCapture {
 public:
  LogCapture() { testing::internal::CaptureStdout(); }
  ~LogCapture() {
    if (!taken_) (void)testing::internal::GetCapturedStdout();
  }
  std::string Take() {
    taken_ = true;
    return testing::internal::GetCapturedStdout();
  }

 private:
  bool taken_ = false;
};

}  // namespace qzrpc_test
