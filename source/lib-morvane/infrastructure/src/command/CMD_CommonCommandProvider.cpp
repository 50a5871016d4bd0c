#include "command/CMD_CommonCommandProvider.h"

#include <cstring>

#include "command/CMD_InfoCommands.h"
#include "command/CMD_ParameterCommands.h"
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

// The generic value commands: word and type definition.
template <const char* Word, const char* Definition>
Command makeGeneric() {
  return std::make_unique<CMD_XP03nn_C>(Word, Definition);
}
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
constexpr char kWXM0007[] = "XM0007";
constexpr char kWXM0008[] = "XM0008";
constexpr char kWXP3109[] = "XP3109";
constexpr char kWXM1081[] = "XM1081";
constexpr char kWXP0303[] = "XP0303";
constexpr char kDXP0303[] = "s25";
constexpr char kWXP0314[] = "XP0314";
constexpr char kDXP0314[] = "s8";
constexpr char kWXP0366[] = "XP0366";
constexpr char kDXP0366[] = "n1";
constexpr char kWXP0375[] = "XP0375";
constexpr char kDXP0375[] = "i6";
constexpr char kWXP0378[] = "XP0378";
constexpr char kDXP0378[] = "i5";
constexpr char kWXP0379[] = "XP0379";
constexpr char kDXP0379[] = "n2";
constexpr char kWXP0391[] = "XP0391";
constexpr char kDXP0391[] = "s10";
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
    {"XM1016", &make<CMD_XM1016_C>},
    {"XM1021", &make<CMD_XM1021_C>},
    {"XM1022", &make<CMD_XM1022_C>},
    {"XM1039", &make<CMD_XM1039_C>},
    {"XM1040", &make<CMD_XM1040_C>},
    {"XM1062", &make<CMD_XM1062_C>},
    {"XM1063", &make<CMD_XM1063_C>},
    {"XM1080", &make<CMD_XM1080_C>},
    {"XM1113", &make<CMD_XM1113_C>},
    {"XP0301", &make<CMD_XP0301_C>},
    {"XP0302", &make<CMD_XP0302_C>},
    {"XP0304", &make<CMD_XP0304_C>},
    {"XP0306", &make<CMD_XP0306_C>},
    {"XP0322", &make<CMD_XP0322_C>},
    {"XP0332", &make<CMD_XP0332_C>},
    {"XP0358", &make<CMD_XP0358_C>},
    {"XP0381", &make<CMD_XP0381_C>},
    {"XP0382", &make<CMD_XP0382_C>},
    {"XP0384", &make<CMD_XP0384_C>},
    {"XP0385", &make<CMD_XP0385_C>},
    {"XP0386", &make<CMD_XP0386_C>},
    {"XP0387", &make<CMD_XP0387_C>},
    {"XP0908", &make<CMD_XP0908_C>},
    {"XP0930", &make<CMD_XP0930_C>},
    {"XP0936", &make<CMD_XP0936_C>},
    {"XP0945", &make<CMD_XP0945_C>},
    {"XP0946", &make<CMD_XP0946_C>},
    {"XP0957", &make<CMD_XP0957_C>},
    {"XP0969", &make<CMD_XP0969_C>},
    {"XA1009", &make<CMD_XA1009_C>},
    {"XM0002", &make<CMD_XM0002_C>},
    {"XM0021", &make<CMD_XM0021_C>},
    {"XM1015", &make<CMD_XM1015_C>},
    {"XP0318", &make<CMD_XP0318_C>},
    {"XP0319", &make<CMD_XP0319_C>},
    {"XP0942", &make<CMD_XP0942_C>},
    {"XM0007", &makeWith<CMD_FixedReply_C, kWXM0007>},
    {"XM0008", &makeWith<CMD_FixedReply_C, kWXM0008>},
    {"XP3109", &makeWith<CMD_FixedReply_C, kWXP3109>},
    {"XM1081", &makeWith<CMD_FixedReply_C, kWXM1081>},
    {"XP0303", &makeGeneric<kWXP0303, kDXP0303>},
    {"XP0314", &makeGeneric<kWXP0314, kDXP0314>},
    {"XP0366", &makeGeneric<kWXP0366, kDXP0366>},
    {"XP0375", &makeGeneric<kWXP0375, kDXP0375>},
    {"XP0378", &makeGeneric<kWXP0378, kDXP0378>},
    {"XP0379", &makeGeneric<kWXP0379, kDXP0379>},
    {"XP0391", &makeGeneric<kWXP0391, kDXP0391>},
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
