#pragma once
// The viewer's setting access when the command line asks for a history (--history):
// the records of that kind are sample records in memory (varied kinds, results, dates,
// versions and user names, one name with markup), filtered by user name as the history
// manager filters them (a date filter takes them all); publishing and its icon are on. Every other call is the real
// implementation's. Installed for the whole run; never destroyed, since the screens keep
// the pointer.

#include <cstdint>
#include <string>
#include <vector>

#include "balance/utils/UTL_HistoryRecords.h"
#include "balanceinterface/IMP_SettingAccess.h"

namespace Viewer {

class ScriptedHistory final : public BalanceInterface::IMP_SettingAccess_C {
 public:
  ScriptedHistory(uint32_t kind, int count);

  bool GetHistoryList(HistoryKind kind, History& list, unsigned short& count, Utilities::SYS_Date_ST& from,
                      Utilities::SYS_Date_ST& to, std::vector<std::string>& users,
                      const BalanceBusiness::CFG_HistoryFilter_ST& filter) override;
  bool GetHistoryUserNameList(HistoryKind kind, std::vector<std::string>& users) override;
  bool IsPublishIconShowInScreen() override { return true; }
  bool isSettingPublishEnable() override { return true; }
  bool isTestAdjustmentResultPublishEnable() override { return true; }

 private:
  uint32_t m_kind;
  std::vector<BalanceBusiness::CFG_HistoryUnions_U> m_records;  // newest first
};

}  // namespace Viewer
