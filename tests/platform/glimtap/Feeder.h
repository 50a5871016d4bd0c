#pragma once
// A raw tslib module of the tests ("module_raw feeder"): it answers every read with the
// next batch of samples the test queued, as a touch panel's recording plays back. The
// test reaches it through glimtap_feeder() after opening feeder.so itself.
#include <tslib.h>

#include <vector>

namespace GlimtapTest {

class Feeder {
 public:
  virtual void reset() = 0;
  // One read_mt answer: its samples, each with the contact records of its slots (the
  // slots beyond those given come out invalid).
  virtual void queueMt(std::vector<std::vector<ts_sample_mt>> samples) = 0;
  // One read answer.
  virtual void queueSingle(std::vector<ts_sample> samples) = 0;
  // One answer of this result (0 or a negated errno) and no samples.
  virtual void queueResult(int result) = 0;

 protected:
  ~Feeder() = default;
};

}  // namespace GlimtapTest

extern "C" GlimtapTest::Feeder* glimtap_feeder();
