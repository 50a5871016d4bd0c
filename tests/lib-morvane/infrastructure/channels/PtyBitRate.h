#pragma once
// The exact bit rate of a terminal, which tcgetattr cannot report for BOTHER.

namespace ChannelTest {
// Output and input bit rate; false when the terminal refuses.
bool readBitRate(int fd, unsigned& output, unsigned& input);
}  // namespace ChannelTest
