#include "balance/usercommands/CHT_CommandProvider.h"

#include <cstring>

#include "balance/usercommands/CHT_AdjustmentHistoryCommands.h"
#include "balance/usercommands/CHT_ApplicationCommands.h"
#include "balance/usercommands/CHT_BoardInfoCommands.h"
#include "balance/usercommands/CHT_CancelAdjustmentCommands.h"
#include "balance/usercommands/CHT_CertificateCommands.h"
#include "balance/usercommands/CHT_CmdI27.h"
#include "balance/usercommands/CHT_HistoryCommands.h"
#include "balance/usercommands/CHT_IdentificationCommands.h"
#include "balance/usercommands/CHT_InfoCommands.h"
#include "balance/usercommands/CHT_ProfileRecordCommands.h"
#include "balance/usercommands/CHT_ServiceDataCommands.h"
#include "balance/usercommands/CHT_ServiceDiagnosticCommands.h"
#include "balance/usercommands/CHT_ServiceResetCommands.h"
#include "balance/usercommands/CHT_ServiceTestCommands.h"
#include "balance/usercommands/CHT_ServiceToolCommands.h"
#include "balance/usercommands/CHT_SystemCommands.h"
#include "balance/usercommands/CHT_UpdateCommands.h"
#include "balance/usercommands/CHT_UsageCommands.h"
#include "balance/usercommands/CHT_WeighingParamCommands.h"
#include "balance/usercommands/CMD_XDBalanceCommands.h"
#include "balance/usercommands/CMD_XPModeCommands.h"

namespace BalanceBusiness {
namespace {

using Command = std::unique_ptr<SecurityCore::CMD_CommandBase_C>;
using Maker = Command (*)();

template <typename T>
Command Make() {
  return std::make_unique<T>();
}

struct Row {
  const char* word;
  Maker make;  // null while the word's class is not there: the word answers "ES"
};

// Every business command word with the class that answers it.
constexpr Row kRows[] = {
    {"@", Make<CHT_CmdAT_C>},
    {"C", Make<CHT_CmdC_C>},
    {"D", Make<CHT_CmdD_C>},
    {"DAT", Make<CHT_CmdDAT_C>},
    {"DW", Make<CHT_CmdDW_C>},
    {"E01", Make<CHT_CmdE01_C>},
    {"K", Make<CHT_CmdK_C>},
    {"LED", Make<CHT_CmdLED_C>},
    {"PW", Make<CHT_CmdPW_C>},
    {"PWR", Make<CHT_CmdPWR_C>},
    {"R01", Make<CHT_CmdR01_C>},
    {"T", Make<CHT_CmdT_C>},
    {"TIM", Make<CHT_CmdTIM_C>},
    {"Z", Make<CHT_CmdZ_C>},
    {"COM", Make<CHT_CmdCOM_C>},
    {"CMD001", Make<CHT_Cmd001_C>},
    {"P121", Make<CHT_CmdP121_C>},
    {"C0", Make<CHT_CmdC0_C>},
    {"C1", Make<CHT_CmdC1_C>},
    {"C2", Make<CHT_CmdC2_C>},
    {"C3", Make<CHT_CmdC3_C>},
    {"I1", Make<CHT_CmdI1_C>},
    {"I2", Make<CHT_CmdI2_C>},
    {"I3", Make<CHT_CmdI3_C>},
    {"I4", Make<CHT_CmdI4_C>},
    {"I10", Make<CHT_CmdI10_C>},
    {"I14", Make<CHT_CmdI14_C>},
    {"I27", Make<CHT_CmdI27_C>},
    {"I28", Make<CHT_CmdI28_C>},
    {"I33", Make<CHT_CmdI33_C>},
    {"I35", Make<CHT_CmdI35_C>},
    {"I36", Make<CHT_CmdI36_C>},
    {"I37", Make<CHT_CmdI37_C>},
    {"I50", Make<CHT_CmdI50_C>},
    {"I53", Make<CHT_CmdI53_C>},
    {"I59", Make<CHT_CmdI59_C>},
    {"I71", Make<CHT_CmdI71_C>},
    {"I72", Make<CHT_CmdI72_C>},
    {"I83", Make<CHT_CmdI83_C>},
    {"A10", Make<CHT_CmdA10_C>},
    {"A35", Make<CHT_CmdA35_C>},
    {"A36", Make<CHT_CmdA36_C>},
    {"A37", Make<CHT_CmdA37_C>},
    {"M01", Make<CHT_CmdM01_C>},
    {"M02", Make<CHT_CmdM02_C>},
    {"M03", Make<CHT_CmdM03_C>},
    {"M08", Make<CHT_CmdM08_C>},
    {"M11", Make<CHT_CmdM11_C>},
    {"M12", Make<CHT_CmdM12_C>},
    {"M15", Make<CHT_CmdM15_C>},
    {"M19", Make<CHT_CmdM19_C>},
    {"M20", Make<CHT_CmdM20_C>},
    {"M21", Make<CHT_CmdM21_C>},
    {"M22", Make<CHT_CmdM22_C>},
    {"M23", Make<CHT_CmdM23_C>},
    {"M25", Make<CHT_CmdM25_C>},
    {"M26", Make<CHT_CmdM26_C>},
    {"M27", Make<CHT_CmdM27_C>},
    {"M29", Make<CHT_CmdM29_C>},
    {"M30", Make<CHT_CmdM30_C>},
    {"M35", Make<CHT_CmdM35_C>},
    {"M67", Make<CHT_CmdM67_C>},
    {"M69", Make<CHT_CmdM69_C>},
    {"M70", Make<CHT_CmdM70_C>},
    {"M121", Make<CHT_CmdM121_C>},
    {"SM0", Make<CHT_CmdSM0_C>},
    {"SM1", Make<CHT_CmdSM1_C>},
    {"SM2", Make<CHT_CmdSM2_C>},
    {"SM3", Make<CHT_CmdSM3_C>},
    {"SM4", Make<CHT_CmdSM4_C>},
    {"TST2", Make<CHT_CmdTST2_C>},
    {"TST3", Make<CHT_CmdTST3_C>},
    {"TST4", Make<CHT_CmdTST4_C>},
    {"XA0001", Make<CHT_CmdXA0001_C>},
    {"XA0002", Make<CHT_CmdXA0002_C>},
    {"XA0005", Make<CHT_CmdXA0005_C>},
    {"XA0006", Make<CHT_CmdXA0006_C>},
    {"XD2", Make<CMD_XD2_C>},
    {"XD3", Make<CMD_XD3_C>},
    {"XD4", Make<CMD_XD4_C>},
    {"XD5", Make<CMD_XD5_C>},
    {"XD6", Make<CMD_XD6_C>},
    {"XD7", Make<CMD_XD7_C>},
    {"XD8", Make<CMD_XD8_C>},
    {"XD9", Make<CMD_XD9_C>},
    {"XD10", Make<CMD_XD10_C>},
    {"XD11", Make<CMD_XD11_C>},
    {"XD12", Make<CMD_XD12_C>},
    {"XM0006", Make<CHT_CmdXM0006_C>},
    {"XM0033", Make<CHT_CmdXM0033_C>},
    {"XM0056", Make<CHT_CmdXM0056_C>},
    {"XM0061", Make<CHT_CmdXM0061_C>},
    {"XM0062", Make<CHT_CmdXM0062_C>},
    {"XM0063", Make<CHT_CmdXM0063_C>},
    {"XM0064", Make<CHT_CmdXM0064_C>},
    {"XM0065", Make<CHT_CmdXM0065_C>},
    {"XM0066", Make<CHT_CmdXM0066_C>},
    {"XM0067", Make<CHT_CmdXM0067_C>},
    {"XM0068", Make<CHT_CmdXM0068_C>},
    {"XM0069", Make<CHT_CmdXM0069_C>},
    {"XM0070", Make<CHT_CmdXM0070_C>},
    {"XM0071", Make<CHT_CmdXM0071_C>},
    {"XM1001", Make<CHT_CmdXM1001_C>},
    {"XM1002", Make<CHT_CmdXM1002_C>},
    {"XM1003", Make<CHT_CmdXM1003_C>},
    {"XM1024", Make<CHT_CmdXM1024_C>},
    {"XM1025", Make<CHT_CmdXM1025_C>},
    {"XM1027", Make<CHT_CmdXM1027_C>},
    {"XM1065", Make<CHT_CmdXM1065_C>},
    {"XM1070", Make<CHT_CmdXM1070_C>},
    {"XM1071", Make<CHT_CmdXM1071_C>},
    {"XM1072", Make<CHT_CmdXM1072_C>},
    {"XM1073", Make<CHT_CmdXM1073_C>},
    {"XM1074", Make<CHT_CmdXM1074_C>},
    {"XM1075", Make<CHT_CmdXM1075_C>},
    {"XM1076", Make<CHT_CmdXM1076_C>},
    {"XM1084", Make<CHT_CmdXM1084_C>},
    {"XM1087", Make<CHT_CmdXM1087_C>},
    {"XM1110", Make<CHT_CmdXM1110_C>},
    {"XM1111", Make<CHT_CmdXM1111_C>},
    {"XM1112", Make<CHT_CmdXM1112_C>},
    {"XM1115", Make<CHT_CmdXM1115_C>},
    {"XP0400", Make<CMD_XP0400_C>},
    {"XP0600", Make<CMD_XP0600_C>},
    {"XP0700", Make<CMD_XP0700_C>},
    {"XP0701", Make<CMD_XP0701_C>},
    {"XU0014", Make<CHT_CmdXU0014_C>},
    {"XU0015", Make<CHT_CmdXU0015_C>},
    {"XU0016", Make<CHT_CmdXU0016_C>},
    {"XU0017", Make<CHT_CmdXU0017_C>},
    {"XU0020", Make<CHT_CmdXU0020_C>},
    {"XU1000", Make<CHT_CmdXU1000_C>},
    {"XU1007", Make<CHT_CmdXU1007_C>},
    {"XU1008", Make<CHT_CmdXU1008_C>},
    {"ZZ101", Make<CHT_CmdZZ101_C>},
    {"ZZ107", Make<CHT_CmdZZ107_C>},
    {"ZZ115", Make<CHT_CmdZZ115_C>},
    {"ZZ116", Make<CHT_CmdZZ116_C>},
    {"ZZ117", Make<CHT_CmdZZ117_C>},
    {"ZZ118", Make<CHT_CmdZZ118_C>},
    {"ZZ119", Make<CHT_CmdZZ119_C>},
    {"ZZ120", Make<CHT_CmdZZ120_C>},
    {"ZZ121", Make<CHT_CmdZZ121_C>},
    {"ZZ122", Make<CHT_CmdZZ122_C>},
    {"ZZ123", Make<CHT_CmdZZ123_C>},
    {"ZZ124", Make<CHT_CmdZZ124_C>},
    {"ZZ125", Make<CHT_CmdZZ125_C>},
    {"ZZ126", Make<CHT_CmdZZ126_C>},
    {"ZZ127", Make<CHT_CmdZZ127_C>},
    {"ZZ128", Make<CHT_CmdZZ128_C>},
    {"ZZ129", Make<CHT_CmdZZ129_C>},
    {"ZZ130", Make<CHT_CmdZZ130_C>},
    {"ZZ131", Make<CHT_CmdZZ131_C>},
    {"ZZ132", Make<CHT_CmdZZ132_C>},
    {"ZZ133", Make<CHT_CmdZZ133_C>},
    {"ZZ134", Make<CHT_CmdZZ134_C>},
    {"ZZ135", Make<CHT_CmdZZ135_C>},
    {"ZZ136", Make<CHT_CmdZZ136_C>},
    {"ZZ137", Make<CHT_CmdZZ137_C>},
    {"ZZ138", Make<CHT_CmdZZ138_C>},
    {"ZZ139", Make<CHT_CmdZZ139_C>},
    {"ZZ140", Make<CHT_CmdZZ140_C>},
    {"ZZ141", Make<CHT_CmdZZ141_C>},
};

}  // namespace

size_t CHT_CommandProvider_C::WordCount() { return std::size(kRows); }

const char* CHT_CommandProvider_C::Word(size_t index) { return index < std::size(kRows) ? kRows[index].word : nullptr; }

Command CHT_CommandProvider_C::CreateCommand(const char* word) const {
  if (word == nullptr) return nullptr;
  for (const auto& row : kRows) {
    if (std::strcmp(row.word, word) == 0) return row.make != nullptr ? row.make() : nullptr;
  }
  return nullptr;
}

}  // namespace BalanceBusiness
