#pragma once
// The 4-bit sequence counter of one procedure: min, min + 1, ..., max, min, ...
// No lock of its own: its user serialises the calls.

namespace ovet::lib::qzrpc {

class Sequence {
 public:
  Sequence() = default;
  Sequence(unsigned char min, unsigned char max) : min_(min), max_(max), current_(min) {}

  [[nodiscard]] unsigned char GetAndIncrement() {
    const auto value = static_cast<unsigned char>(current_);
    current_ = current_ + 1 > max_ ? min_ : current_ + 1;
    return value;
  }

 private:
  unsigned char min_ = 0;
  unsigned char max_ = 15;
  unsigned int current_ = 0;
};

}  // namespace ovet::lib::qzrpc
