// Type strings and parameter texts from host commands: the first line of the input
// is the type string, the rest the text. Parsing, formatting, packing and unpacking
// must stay inside records of exactly the size the type string gives, and packing
// what was unpacked must give the same bytes.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "QuietLog.h"
#include "common/UTL_Type.h"

namespace {
constexpr int32_t kLargestRecord = 1 << 16;

std::unique_ptr<unsigned char[]> zeroed(size_t size) {
  std::unique_ptr<unsigned char[]> bytes(new unsigned char[size]);
  std::memset(bytes.get(), 0, size);
  return bytes;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const size_t newline = input.find('\n');
  const std::string type = input.substr(0, newline);
  const std::string text = newline == std::string::npos ? std::string() : input.substr(newline + 1);

  const int32_t native = UTL_TYPE_SizeOfUnpacked(type.c_str());
  const int32_t packed = UTL_TYPE_SizeOfPacked(type.c_str());
  const int32_t alignment = UTL_TYPE_AlignmentOfUnpacked(type.c_str());
  if ((native < 0) != (packed < 0) || (native < 0) != (alignment == 0)) std::abort();
  if (native < 0 || native > kLargestRecord || packed > kLargestRecord) return 0;
  if (native % alignment != 0 || packed > native) std::abort();

  auto record = zeroed(size_t(native));
  const int32_t parsed = UTL_TYPE_ParseDefinition(text.c_str(), type.c_str(), record.get());
  if (parsed < 0 || parsed > 4) std::abort();

  // Every field takes at most 36 characters or its text length; each has a letter.
  auto output = zeroed(1 + 36 * type.size() + size_t(native));
  (void)UTL_TYPE_DefinitionToString(reinterpret_cast<char*>(output.get()), type.c_str(), record.get());

  for (bool swap : {false, true}) {
    auto bytes = zeroed(size_t(packed));
    auto back = zeroed(size_t(native));
    auto again = zeroed(size_t(packed));
    const int32_t a = UTL_TYPE_Pack(type.c_str(), bytes.get(), record.get(), swap);
    const int32_t b = UTL_TYPE_Unpack(type.c_str(), bytes.get(), back.get(), swap);
    const int32_t c = UTL_TYPE_Pack(type.c_str(), again.get(), back.get(), swap);
    if (a != b || b != c) std::abort();
    if (a == 0 && std::memcmp(bytes.get(), again.get(), size_t(packed)) != 0) std::abort();
  }
  return 0;
}
