// The automatic adjustment's outside inputs: any planning bytes of user data 61116
// (an import can hold anything) give at most three time entries, each in range and in
// ascending order; any host line is classified without reading past its end.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "QuietLog.h"
#include "balance/system/reminders/SYS_InternalAdjustmentTrigger.h"

using Trigger = BalanceBusiness::SYS_InternalAdjustmentTrigger_C;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size) {
  Trigger::PlanBytes plan{};
  std::memcpy(plan.data(), input, size < plan.size() ? size : plan.size());
  std::array<Trigger::TimeEntry, Trigger::kTimeEntries> entries{};
  const size_t count = Trigger::ParseTimeEntries(plan, entries);
  if (count > Trigger::kTimeEntries) __builtin_trap();
  for (size_t n = 0; n < count; ++n) {
    const Trigger::TimeEntry& e = entries[n];
    if (e.time.hour > 23 || e.time.minute > 59 || e.minutes != e.time.hour * 60u + e.time.minute) __builtin_trap();
    if (n > 0 && entries[n - 1].minutes > e.minutes) __builtin_trap();
  }
  // The rest as one host line, as the command core hands it (terminated).
  const size_t rest = size > plan.size() ? size - plan.size() : 0;
  const std::string line(reinterpret_cast<const char*>(input) + (size - rest), rest);
  const Trigger::LineKind_E kind = Trigger::ClassifyLine(line.c_str());
  if (kind > Trigger::kLineIgnoredFromDisplay) __builtin_trap();
  return 0;
}
