#include "command/CMD_CommonCommandProvider.h"

#include <cstring>

#include "command/CMD_InfoCommands.h"
#include "command/CMD_XDCommands.h"

namespace PlatformCore {
namespace {

using Command = std::unique_ptr<SecurityCore::CMD_CommandBase_C>;
using Maker = Command (*)();

struct Row {
  const char* word;
  Maker make;
};

template <typename T>
Command make() {
  return std::make_unique<T>();
}
// The object keeps a pointer to the word: the literal of the row, never the caller's text.
template <typename T, const char* Word>
Command makeWith() {
  return std::make_unique<T>(Word);
}

constexpr char kI45[] = "I45";
constexpr char kI46[] = "I46";
constexpr char kI68[] = "I68";

constexpr Row kRows[] = {
    {"I0", &make<CMD_I0_C>},
    {"I5", &make<CMD_CmdI5_C>},
    {"I11", &make<CMD_CmdI11_C>},
    {"I26", &make<CMD_CmdI26_C>},
    {"I45", &makeWith<CMD_CmdI45AndI46_C, kI45>},
    {"I46", &makeWith<CMD_CmdI45AndI46_C, kI46>},
    {"I68", &makeWith<CMD_CmdI68_C, kI68>},
    {"I70", &make<CMD_CmdI70_C>},
    {"XD0", &make<CMD_XD0_C>},
    {"XD1", &make<CMD_XD1_C>},
};

}  // namespace

Command CMD_CommonCommandProvider_C::CreateCommand(const char* word) const {
  if (word == nullptr) return nullptr;
  for (const auto& row : kRows) {
    if (std::strcmp(row.word, word) == 0) return row.make();
  }
  return nullptr;
}

}  // namespace PlatformCore
