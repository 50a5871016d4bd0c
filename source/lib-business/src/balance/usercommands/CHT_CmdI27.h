#pragma once
// I27: who changed which setting when, from which value to which, one line per
// changed parameter as the activity log recorded it. Every query reads the whole
// log again and builds all rows before the first line goes out.

#include <functional>
#include <string>
#include <vector>

#include "balance/utils/UTL_HistoryRecords.h"
#include "command/CMD_CommandBase.h"

namespace BalanceBusiness {

struct I27_CMD_Parameters {
  std::string date;
  std::string time;
  std::string user;
  std::string subject;  // carries its quotes
  std::string parameter;
  std::string oldValue;
  std::string newValue;
};

class CHT_CmdI27_C final : public SecurityCore::CMD_CommandBase_C {
 public:
  static constexpr size_t kLineLimit = 255;  // the core cuts a reply there

  CHT_CmdI27_C() : CMD_CommandBase_C("I27") {}
  int QueryData() override;
  int WriteData() override;

  // The name of test weight n of the list, for the members of a combined weight.
  using WeightName = std::function<std::string(unsigned n)>;

  // The rows of the entries in their order; entries of other kinds add none. Empty
  // weightName: the names of the stored test-weight list.
  [[nodiscard]] static std::vector<I27_CMD_Parameters> BuildRows(const std::vector<CFG_HistoryUnions_U>& entries,
                                                                 const WeightName& weightName = {});
  // One reply line; the value texts, then the parameter, are shortened so that the
  // line stays within kLineLimit with every field and its closing quote.
  [[nodiscard]] static std::string RowLine(const I27_CMD_Parameters& row, char status, size_t number);

 private:
  int Send(long wanted);
};

}  // namespace BalanceBusiness
