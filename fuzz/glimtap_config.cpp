// The touch soft-key module's configuration reader on random files. The screen
// definition sits alone on the heap, its key table last, so that a write past the 32
// keys lands in the sanitizer's guard; the reader's line buffer is its own stack array.
// A key count outside the table would lead the module's key scans past it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "Config.h"
#include "QuietLog.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  std::vector<char> text(data, data + size);
  std::FILE* file = ::fmemopen(text.data(), text.size(), "r");
  if (file == nullptr) return 0;
  auto screen = std::make_unique<Glimtap::ScreenDefinition>();
  Glimtap::readConfig(file, *screen);
  std::fclose(file);
  if (screen->screen_key_count < 0 || screen->screen_key_count > Glimtap::kKeyTableSize) std::abort();
  // The module's key lookup, over the keys in use.
  static volatile int onKeys = 0;
  for (int i = 0; i < screen->screen_key_count; ++i)
    onKeys =
        onKeys + (screen->keys.at(static_cast<size_t>(i)).contains(screen->screen_left, screen->screen_top) ? 1 : 0);
  return 0;
}
