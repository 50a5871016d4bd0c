// Host parameters of the service commands through the definitions that parse them:
// a value that parses lies inside its definition's range, and a date parse gives a
// date whose fields are each in range.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "QuietLog.h"
#include "common/UTL_Type.h"

namespace {

// T has to match the width of the definition's first field, because the value is read back from
// the start of the record. A refused text ends the check at once; if "27" parsed under "l26 -1",
// the comparison would trap.
template <typename T>
void InRange(const std::string& text, const char* definition, int64_t low, int64_t high) {
  alignas(8) unsigned char record[64]{};
  if (Utilities::UTL_TYPE_ParseDefinition(text.c_str(), definition, record) != 0) return;
  T value{};
  std::memcpy(&value, record, sizeof value);
  if (static_cast<int64_t>(value) < low || static_cast<int64_t>(value) > high) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size) {
  const std::string text(reinterpret_cast<const char*>(input), size < 300 ? size : 300);
  // The parser gets c_str(), so it would see only the part before a zero byte.
  if (text.find('\0') != std::string::npos) return 0;  // a host line never holds one
  // The maximum stands before the minimum: "l26 -1" is held to -1 to 26, and "n32", without a
  // minimum, to 0 to 32. In the "S{...}" definitions only the first member is compared.
  InRange<int32_t>(text, "l26 -1", -1, 26);
  InRange<int32_t>(text, "S{l26 -1;*}", -1, 26);
  InRange<int32_t>(text, "S{l26 0;l0 0}", 0, 26);
  InRange<uint16_t>(text, "n32", 0, 32);
  InRange<uint16_t>(text, "S{n32;s26}", 0, 32);
  InRange<uint8_t>(text, "k100", 0, 100);
  InRange<uint8_t>(text, "S{k1;n65535;n65535}", 0, 1);
  InRange<int32_t>(text, "l524287 -1", -1, 524287);
  InRange<int8_t>(text, "j63 -1", -1, 63);
  InRange<uint16_t>(text, "n1", 0, 1);
  InRange<uint8_t>(text, "k1", 0, 1);
  InRange<uint16_t>(text, "n21", 0, 21);
  InRange<int32_t>(text, "S{l26 -1;m0}", -1, 26);
  alignas(8) unsigned char mask[8]{};
  (void)Utilities::UTL_TYPE_ParseDefinition(text.c_str(), "m", mask);

  alignas(8) unsigned char date[8]{};
  if (Utilities::UTL_TYPE_ParseDefinition(text.c_str(), "S{k31 1; k12 1; n2099 1970}", date) == 0) {
    uint16_t year = 0;
    // Day and month are single bytes at offsets 0 and 1, the year two bytes at offset 2.
    std::memcpy(&year, date + 2, sizeof year);
    if (date[0] < 1 || date[0] > 31 || date[1] < 1 || date[1] > 12 || year < 1970 || year > 2099) __builtin_trap();
    // This definition's years are narrower than the parsed ones, so a date in 1970 also reaches
    // the formatting, outside 2022 to 2037.
    char shown[128]{};
    (void)Utilities::UTL_TYPE_DefinitionToString(shown, "S{k31 1; k12 1; n2037 2022}", date);
  }
  alignas(8) char name[64]{};
  // strnlen stops at the buffer's end, so a name without a terminator counts as 64 and traps.
  if (Utilities::UTL_TYPE_ParseDefinition(text.c_str(), "s23", name) == 0 && strnlen(name, sizeof name) > 23)
    __builtin_trap();
  return 0;
}
