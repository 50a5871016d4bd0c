#include "command/CMD_CommonCommandProvider.h"

#include <cstring>

#include "command/CMD_InfoCommands.h"
#include "command/CMD_WeightRequest.h"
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
constexpr char kWS[] = "S";
constexpr char kWSI[] = "SI";
constexpr char kWSIR[] = "SIR";
constexpr char kWSR[] = "SR";
constexpr char kWSU[] = "SU";
constexpr char kWSIU[] = "SIU";
constexpr char kWSIRU[] = "SIRU";
constexpr char kWSNR[] = "SNR";
constexpr char kWSNRU[] = "SNRU";
constexpr char kWSRU[] = "SRU";
constexpr char kWSXIR[] = "SXIR";
constexpr char kWSUM[] = "SUM";
constexpr char kWSIUM[] = "SIUM";
constexpr char kWST[] = "ST";
constexpr char kWUPD[] = "UPD";
constexpr char kWZ[] = "Z";
constexpr char kWZI[] = "ZI";
constexpr char kWT[] = "T";
constexpr char kWTA[] = "TA";
constexpr char kWTI[] = "TI";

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
    {"S", &makeWith<CMD_WeightRequest_C, kWS>},
    {"SI", &makeWith<CMD_WeightRequest_C, kWSI>},
    {"SIR", &makeWith<CMD_WeightRequest_C, kWSIR>},
    {"SR", &makeWith<CMD_WeightRequest_C, kWSR>},
    {"SU", &makeWith<CMD_WeightRequest_C, kWSU>},
    {"SIU", &makeWith<CMD_WeightRequest_C, kWSIU>},
    {"SIRU", &makeWith<CMD_WeightRequest_C, kWSIRU>},
    {"SNR", &makeWith<CMD_WeightRequest_C, kWSNR>},
    {"SNRU", &makeWith<CMD_WeightRequest_C, kWSNRU>},
    {"SRU", &makeWith<CMD_WeightRequest_C, kWSRU>},
    {"SXIR", &makeWith<CMD_WeightRequest_C, kWSXIR>},
    {"SUM", &makeWith<CMD_WeightRequest_C, kWSUM>},
    {"SIUM", &makeWith<CMD_WeightRequest_C, kWSIUM>},
    {"ST", &makeWith<CMD_WeightRequest_C, kWST>},
    {"UPD", &makeWith<CMD_WeightRequest_C, kWUPD>},
    {"Z", &makeWith<CMD_WeightRequest_C, kWZ>},
    {"ZI", &makeWith<CMD_WeightRequest_C, kWZI>},
    {"T", &makeWith<CMD_WeightRequest_C, kWT>},
    {"TA", &makeWith<CMD_WeightRequest_C, kWTA>},
    {"TI", &makeWith<CMD_WeightRequest_C, kWTI>},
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
