// Kept apart: <asm/termbits.h> and <termios.h> cannot share a translation unit.
#include "PtyBitRate.h"

#include <asm/termbits.h>
#include <sys/ioctl.h>

namespace ChannelTest {
bool readBitRate(int fd, unsigned& output, unsigned& input) {
  struct termios2 settings {};
  if (::ioctl(fd, TCGETS2, &settings) < 0) return false;
  output = settings.c_ospeed;
  input = settings.c_ispeed;
  return true;
}
}  // namespace ChannelTest
