// Arbitrary bytes as the start of an existing export file: the title-row check
// answers true exactly when four bytes precede any 0x0A, and never reads past them.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "QuietLog.h"
#include "balance/publish/formatter/csv/PUB_CsvFormatter.h"

namespace {

std::string g_path;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  const char* root = std::getenv("BELSORA_ROOT");
  g_path = std::string(root != nullptr && *root != '\0' ? root : "/tmp") + "/csv_title.csv";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size) {
  {
    std::ofstream file(g_path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(input), static_cast<std::streamsize>(size));
    if (!file) return 0;
  }
  bool expected = size >= 4;
  for (size_t i = 0; i < 4 && i < size; ++i)
    if (input[i] == 0x0A) expected = false;
  if (BalanceBusiness::PUB_CsvFormatter_C::isIncludeTitle(g_path) != expected) __builtin_trap();
  return 0;
}
