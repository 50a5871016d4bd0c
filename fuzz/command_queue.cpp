// Arbitrary bytes through the host line queue as a channel feeds it: the first byte
// picks the queue size, the next ones the chunk lengths, so lines span reads and the
// queue fills; every line taken must fit its slot.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "QuietLog.h"
#include "rtos/COR_CommandQueue.h"

using PlatformCore::COR_CommandQueue_C;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const unsigned short lines = static_cast<unsigned short>(data[0] % 8);
  const unsigned chunkLimit = 1u + data[1] % 200u;
  data += 2;
  size -= 2;
  COR_CommandQueue_C queue(lines, lines / 4, static_cast<unsigned short>(lines * 3 / 4));
  char line[COR_CommandQueue_C::kSlotSize + 1];
  size_t offset = 0;
  unsigned round = 0;
  while (offset < size) {
    size_t chunk = size - offset < chunkLimit ? size - offset : chunkLimit;
    const char* bytes = reinterpret_cast<const char*>(data + offset);
    const int length = static_cast<int>(chunk);
    int position = 0;
    while (position < length) {
      if (queue.ParseCommandData(bytes, length, &position) == 0) {
        queue.ResetCommandParser();
        ++position;
      }
    }
    if (queue.ParseFootSwitchCommandData(bytes, static_cast<unsigned>(chunk)) == 0) queue.ResetCommandParser();
    // Take lines only every other round, so the queue also runs full.
    if (++round % 2 == 0) {
      const int sizes[] = {1, 2, 17, 256, static_cast<int>(sizeof line)};
      int taken = 0;
      while (queue.GetCommandQueueLevel() > 0 && taken++ < lines) {
        const int bufferSize = sizes[round % 5];
        std::memset(line, 0x5A, sizeof line);
        (void)queue.GetCommand(line, bufferSize);
        if (std::strlen(line) >= static_cast<size_t>(bufferSize)) std::abort();
      }
    }
    offset += chunk;
  }
  return 0;
}
