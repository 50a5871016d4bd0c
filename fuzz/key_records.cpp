// The key records a barcode reader played below a sandbox root sends the program, fed in
// pieces of any size. Nothing may crash; every key given has a key code and its text, and
// a record never gives more than one key.
#include <cstdint>
#include <cstdlib>

#include "QuietLog.h"
#include "common/GUI_KeyRecords.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  HMI::GUI_KeyRecords_C records;
  size_t keys = 0;
  // The first byte cuts the rest into reads of that size.
  const size_t piece = size > 0 ? data[0] % 64 + 1 : 1;
  for (size_t at = size > 0 ? 1 : 0; at < size; at += piece) {
    const size_t n = at + piece < size ? piece : size - at;
    for (const HMI::GUI_Key_ST& key : records.feed(reinterpret_cast<const char*>(data + at), n)) {
      if (key.key == 0 || key.text.isEmpty()) std::abort();
      ++keys;
    }
  }
  if (keys > size / 24) std::abort();
  return 0;
}
