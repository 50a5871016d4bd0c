// Base64 decoder on arbitrary text with exact-size outputs: the results follow the
// capacity and length rules, nothing is written outside the buffer, and encoding the
// input bytes decodes back to them.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "QuietLog.h"
#include "common/UTL_Base64.h"

namespace {
void check(bool condition) {
  if (!condition) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const char* text = reinterpret_cast<const char*>(data);
  const uint32_t n = static_cast<uint32_t>(size);
  // Dividing first drops an incomplete last group: n = 10 gives 2 * 3 = 6. Padding is not
  // deducted, so this is an upper bound.
  const uint32_t needed = n / 4 * 3;
  for (uint32_t capacity : {needed, needed > 0 ? needed - 1 : 0u}) {
    std::unique_ptr<uint8_t[]> out(new uint8_t[capacity + 1]);
    uint32_t length = 0;
    const int32_t result = UTL_BASE64_Decode(out.get(), text, capacity, n, &length);
    // The capacity rule outranks the length rule: n = 9 with capacity 5 must give -1, although 9
    // is no multiple of 4.
    if (needed > capacity) {
      check(result == -1);
    } else if (n % 4 != 0) {
      check(result == -2);
    } else {
      // Two padding characters cost two bytes: "QQ==" has needed 3 and length 1. Adding 2 on the
      // left avoids an unsigned wrap when needed is 0.
      check(result == 1 && length <= needed && length + 2 >= needed);
    }
  }

  const uint32_t encodedLength = 4 * ((n + 2) / 3);
  std::unique_ptr<char[]> encoded(new char[encodedLength + 1]);
  uint32_t length = 0;
  // A capacity of exactly the encoded length is refused, yet the length is still reported; one
  // more byte is enough.
  check(UTL_BASE64_Encode(encoded.get(), data, encodedLength, n, &length) == -1 && length == encodedLength);
  check(UTL_BASE64_Encode(encoded.get(), data, encodedLength + 1, n, &length) == 1);
  std::unique_ptr<uint8_t[]> back(new uint8_t[encodedLength / 4 * 3 + 1]);
  uint32_t backLength = 0;
  check(UTL_BASE64_Decode(back.get(), encoded.get(), encodedLength / 4 * 3, encodedLength, &backLength) == 1);
  // The comparison is skipped for empty input, whose data pointer may be null.
  check(backLength == n && (n == 0 || std::memcmp(back.get(), data, n) == 0));
  return 0;
}
