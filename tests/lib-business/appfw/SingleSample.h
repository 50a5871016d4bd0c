#pragma once
// The sample under measurement as the balance access hands it to the screens: one
// record in the layout of the running application's own sample record.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "balance/applications/APP_StateData.h"
#include "balanceinterface/IMP_BalanceAccess.h"

namespace AppTest {

// The access's answer and record; the record is filled with a pattern first, so that
// bytes the access does not write are seen.
struct SingleSample {
  bool answer{false};
  BalanceBusiness::BALSingleSampleResult record;
};

inline SingleSample AccessSingleSample() {
  SingleSample s;
  std::memset(s.record.bytes, 0xA5, sizeof s.record.bytes);
  s.answer = BalanceInterface::IMP_BalanceAccess_C::Instance()->GetSingleSampleResult(s.record);
  return s;
}

// The record read as the application's sample record.
template <typename Record>
Record SampleAs(const BalanceBusiness::BALSingleSampleResult& result) {
  Record record;
  std::memcpy(static_cast<void*>(&record), result.bytes, sizeof record);
  return record;
}

// The record holds the bytes of sample from its start and zeroes behind them.
template <typename Record>
::testing::AssertionResult StartsWithSample(const BalanceBusiness::BALSingleSampleResult& result,
                                            const Record& sample) {
  if (std::memcmp(result.bytes, &sample, sizeof sample) != 0)
    return ::testing::AssertionFailure() << "the record does not start with the sample";
  for (size_t i = sizeof sample; i < sizeof result.bytes; ++i)
    if (result.bytes[i] != 0) return ::testing::AssertionFailure() << "byte " << i << " behind the sample is set";
  return ::testing::AssertionSuccess();
}

inline bool AllZero(const BalanceBusiness::BALSingleSampleResult& result) {
  for (const unsigned char b : result.bytes)
    if (b != 0) return false;
  return true;
}

}  // namespace AppTest
