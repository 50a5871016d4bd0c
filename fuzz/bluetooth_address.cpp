// Device addresses that a bus client hands the RFCOMM service. Nothing may crash, and
// an accepted text is six two-digit hexadecimal bytes that print back as the same text.
#include <bluetooth/bluetooth.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "QuietLog.h"
#include "RfCommServer.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  bdaddr_t address{};
  if (!qz::zent::bluetooth::services::ParseAddress(text, address)) return 0;
  if (text.size() != 17) std::abort();
  char printed[18];
  ba2str(&address, printed);
  std::string upper = text;
  for (auto& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (upper != printed) std::abort();
  return 0;
}
