// Host parameters of the service diagnostic commands through the definitions that
// parse them: the native records have the sizes the commands copy them into, a value
// that parses lies inside its range and a text never fills more than its field.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "QuietLog.h"
#include "common/UTL_Type.h"

namespace {

struct GroupWrite {
  char name[89];
  int32_t rights;
};

struct UserWrite {
  uint8_t inUse;
  char texts[4][89];
  uint8_t value332;
  uint8_t value428;
};

template <typename T>
bool Parse(const std::string& text, const char* definition, T& record) {
  if (Utilities::UTL_TYPE_SizeOfUnpacked(definition) != static_cast<int32_t>(sizeof(T))) __builtin_trap();
  alignas(8) unsigned char buffer[512]{};
  if (Utilities::UTL_TYPE_ParseDefinition(text.c_str(), definition, buffer) != 0) return false;
  std::memcpy(&record, buffer, sizeof(T));
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size) {
  const std::string text(reinterpret_cast<const char*>(input), size < 600 ? size : 600);
  if (text.find('\0') != std::string::npos) return 0;  // a host line never holds one
  GroupWrite group{};
  if (Parse(text, "S{s89;l1023}", group) && group.rights > 1023) __builtin_trap();
  UserWrite user{};
  if (Parse(text, "S{k2;s89;s89;s89;s89;k4;k21}", user) && (user.inUse > 2 || user.value332 > 4 || user.value428 > 21))
    __builtin_trap();
  struct {
    uint8_t group;
    uint8_t code;
  } error{};
  if (Parse(text, "S{k5; k30}", error) && (error.group > 5 || error.code > 30)) __builtin_trap();
  struct {
    uint8_t colour;
    uint8_t on;
    uint8_t brightness;
  } light{};
  if (Parse(text, "S{k3;k1;k9}", light) && (light.colour > 3 || light.on > 1 || light.brightness > 9)) __builtin_trap();
  struct {
    uint32_t code;
    uint32_t subCode;
  } exception{};
  (void)Parse(text, "S{m;m}", exception);
  struct {
    uint16_t code;
    uint16_t subCode;
  } pair{};
  (void)Parse(text, "S{n;n}", pair);
  uint8_t single = 0;
  if (Parse(text, "k5", single) && single > 5) __builtin_trap();
  if (Parse(text, "k3", single) && single > 3) __builtin_trap();
  alignas(8) char board[300]{};
  if (Utilities::UTL_TYPE_ParseDefinition(text.c_str(), "s255", board) == 0 && strnlen(board, sizeof board) > 255)
    __builtin_trap();
  return 0;
}
