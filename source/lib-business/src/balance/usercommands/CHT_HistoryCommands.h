#pragma once
// Service read-outs of the histories: XM0006 sends the software-update history one
// record per line, XM0063 lists the history contents that XM0064 sends as text lines
// in the line-transfer framing. They run on the command thread inside the command
// core's mutex and only read the histories; a history that cannot be read counts
// as empty.

#include <string>
#include <vector>

#include "balance/utils/UTL_HistoryRecords.h"
#include "command/CMD_CommandBase.h"
#include "command/CMD_ListCommandBase.h"

namespace BalanceBusiness {

class CHT_CmdXM0006_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  // Copies the software-update history: a read-out shows it as it was on arrival.
  CHT_CmdXM0006_C();
  int QueryData() override;
  int WriteData() override;

  // The quoted text of one record's line.
  [[nodiscard]] static std::string SoftwareHistoryText(const CFG_HistoryUnions_U& record);

 private:
  void sendSoftwareHistoryPack(const CFG_HistoryUnions_U& record);
  void SendClosing();

  std::vector<CFG_HistoryUnions_U> m_list;
};

class CHT_CmdXM0063_C final : public SecurityCore::CMD_ListCommandBase_C {
 public:
  CHT_CmdXM0063_C();
  int Query_SubCommand_Data(unsigned int index, bool isLast) override;
  int Write_SubCommand_Data(unsigned int index, const char* value) override;

 private:
  std::vector<CFG_HistoryUnions_U> m_errorLog;
  bool m_errorLogLoaded{false};
};

class CHT_CmdXM0064_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  CHT_CmdXM0064_C() : CMD_CommandBase_C("XM0064") {}
  int QueryData() override;
  int WriteData() override;

  // The text lines of a content (0, 17 or 18), newest record first.
  [[nodiscard]] static std::vector<std::string> ContentLines(unsigned int content,
                                                             const std::vector<CFG_HistoryUnions_U>& list);
};

}  // namespace BalanceBusiness
