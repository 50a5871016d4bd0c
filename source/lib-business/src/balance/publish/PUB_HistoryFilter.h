#pragma once
// The filter of a history printout as the publish request carries it.

#include <cstdint>
#include <string>
#include <vector>

#include "system/SYS_Clock.h"

namespace BalanceBusiness {

struct PUB_HistoryFilterData_ST {
  uint32_t filterType;  // 0 none, 1 time range, 2 user names
  Utilities::SYS_Clock_ST rangeStart;
  Utilities::SYS_Clock_ST rangeEnd;
  uint32_t userNameCount;
  // The names of a type-2 filter, owned by the request; may be null.
  const std::vector<std::string>* userNames;
};

}  // namespace BalanceBusiness
