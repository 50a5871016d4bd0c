#include "balance/usercommands/CHT_UsageCommands.h"

#include <cstring>

#include "balance/system/core/SYS_MemStorageMngr.h"
#include "balance/utils/UTL_Usage.h"
#include "command/CMD_CommandEntry.h"
#include "common/UTL_Format.h"
#include "common/UTL_Type.h"
#include "device/storage/DEV_StorageTypes.h"
#include "morvanewrapper/ADP_SystemParameter.h"
#include "system/SYS_Debug.h"
#include "weighing/WP_BalanceMngr_C.h"
#include "weighing/WP_WeighingUnit_I.h"

namespace BalanceBusiness {
namespace {

using namespace SecurityCore;

constexpr int kLastItem = 26;
constexpr uint16_t kWeighings = 11020;
constexpr uint16_t kLoad = 11019;
constexpr uint16_t kCenterAdjustments = 40119;
constexpr uint16_t kActivations = 31008;
constexpr uint32_t kCounters = 32;

struct ItemRest {
  int32_t item;
  const char* rest;
};
struct TwoNumbers {
  int32_t first;
  int32_t second;
};

PlatformCore::WP_BalanceMngr_C* Module() { return PlatformCore::WP_BalanceMngr_C::Instance(); }
SYS_MemStorageMngr_C* Storage() { return SYS_MemStorageMngr_C::Instance(); }

// The activation counters; never written yet counts as all zero.
bool ReadActivations(uint32_t (&counters)[kCounters]) {
  std::memset(counters, 0, sizeof counters);
  const uint16_t status = Storage()->ReadNVSystemData(kActivations, counters, sizeof counters, nullptr);
  if (status == PlatformCore::NVMEM_ERR_NOT_FOUND) {
    std::memset(counters, 0, sizeof counters);
    return true;
  }
  return status == 0;
}

bool WriteActivations(const uint32_t (&counters)[kCounters]) {
  return Storage()->WriteNVSystemData(kActivations, counters, sizeof counters, nullptr) == 0;
}

bool HasData(int item) { return item == 4 || (item >= 20 && item <= 24) || item == 26; }

bool RestIsEmpty(const char* rest) {
  if (rest == nullptr) return true;
  while (*rest == ' ') ++rest;
  return *rest == '\0';
}

}  // namespace

std::string CHT_CmdXM0071_C::LoadText(double total, double atService, const char* unit) {
  double load = total - atService;
  if (!(load > 0)) return std::string("0 ") + (unit != nullptr ? unit : "");  // also for NaN
  char text[40]{};
  if (Utilities::UTL_FORMAT_DoubleToEFormat(text, 6, sizeof text, load) == 0) std::strcpy(text, "0");
  return std::string(text) + " " + (unit != nullptr ? unit : "");
}

void CHT_CmdXM0071_C::SendValue(int item, uint32_t index, const std::string& value) {
  FormatString(("XM0071 B " + std::to_string(item) + " " + std::to_string(index) + " \"" + value + "\"").c_str());
  ReplyCommandEOL();
}

void CHT_CmdXM0071_C::SendEnd() {
  FormatString("XM0071 A");
  ReplyCommandEOL();
}

int CHT_CmdXM0071_C::QueryStatisticalData(int item, bool final) {
  if (!HasData(item)) return final ? CMD_REPLY_I : CMD_REPLY_NONE;
  auto* usage = UTL_Usage_C::Instance();
  switch (item) {
    case 4: {
      uint32_t count = 0;
      (void)Module()->GetSolvaneParamValue(kWeighings, count);
      SendValue(item, 0, std::to_string(count));
      break;
    }
    case 20:
    case 21: {
      XP0322 selectable{};
      uint32_t counters[kCounters]{};
      const bool countersRead = item == 21 || ReadActivations(counters);
      const auto counter = [&](uint32_t application) {
        return item == 20 ? counters[application] : usage->GetApplicationUsageCounter(application);
      };
      if (!countersRead) {
        SendValue(item, 0, "0");
      } else if (!ADP_SystemParameter_I::GetAllSelectableApplication(selectable)) {
        SendValue(item, 0, std::to_string(counter(0)));
      } else if (selectable.mask == 0) {
        SendValue(item, 0, "0");
      } else {
        for (uint32_t application = 0; application <= UTL_Usage_C::kLastApplication; ++application) {
          if (((selectable.mask >> application) & 1u) != 0) {
            SendValue(item, application, std::to_string(counter(application)));
          }
        }
      }
      break;
    }
    case 22: {
      CFG_LastServiceUsage_ST service{};
      double total = 0;
      if (usage->GetLastServiceUsage(service) != 1) {
        service.param11019 = 0;
      } else {
        (void)Module()->GetSolvaneParamFloatValue(kLoad, total);
      }
      const char* unit =
          PlatformCore::WP_WeighingUnit_I::GetUnitText(PlatformCore::WP_WeighingUnit_I::GetDefinitionUnit());
      SendValue(item, 0, LoadText(total, service.param11019, unit));
      break;
    }
    case 23: {
      CFG_LastServiceUsage_ST service{};
      uint32_t count = 0;
      if (usage->GetLastServiceUsage(service) == 1 && Module()->GetSolvaneParamValue(kWeighings, count) &&
          service.param11020 < count) {
        count -= service.param11020;
      } else {
        count = 0;
      }
      SendValue(item, 0, std::to_string(count));
      break;
    }
    case 24:
      SendValue(item, 0, std::to_string(usage->GetUsedUnit()));
      break;
    default:  // 26
      SendValue(item, 0, std::to_string(usage->GetLoggedUserNumber()));
      break;
  }
  if (final) SendEnd();
  return CMD_REPLY_NONE;
}

int CHT_CmdXM0071_C::QueryData() {
  for (int item = 0; item <= kLastItem; ++item) (void)QueryStatisticalData(item, item == kLastItem);
  return CMD_REPLY_NONE;
}

int CHT_CmdXM0071_C::WriteData() {
  alignas(8) ItemRest parsed{};
  int32_t item = 0;
  if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "l26 -1", &item) != 0) {
    if (Utilities::UTL_TYPE_ParseDefinition(m_parameters, "S{l26 -1;*}", &parsed) != 0) return CMD_REPLY_L;
    item = parsed.item;
    if (!RestIsEmpty(parsed.rest)) return WriteStatisticalData(item, parsed.rest);
  }
  if (item == -1) return resetAllStatisticalDatas();
  return QueryStatisticalData(item, true);
}

int CHT_CmdXM0071_C::WriteStatisticalData(int item, const char* rest) {
  alignas(8) TwoNumbers values{};
  // The count of items 20 and 21 is an unsigned 32-bit number: a zero-width range
  // there would refuse every count but 0.
  const char* definition = (item == 20 || item == 21) ? "S{l26 0;m}" : "S{l0 0;l0 0}";
  if (Utilities::UTL_TYPE_ParseDefinition(rest, definition, &values) != 0) return CMD_REPLY_L;
  auto* usage = UTL_Usage_C::Instance();
  switch (item) {
    case 4:
      Module()->SetSolvaneParamValue(kWeighings, 0);
      return CMD_REPLY_A;
    case 19: {
      const uint32_t zero = 0;
      return Storage()->WriteNVSystemData(kCenterAdjustments, &zero, sizeof zero, nullptr) == 0 ? CMD_REPLY_A
                                                                                                : CMD_REPLY_I;
    }
    case 20: {
      uint32_t counters[kCounters]{};
      if (!ReadActivations(counters)) return CMD_REPLY_I;
      counters[values.first] = static_cast<uint32_t>(values.second);
      return WriteActivations(counters) ? CMD_REPLY_A : CMD_REPLY_I;
    }
    case 21:
      return usage->ResetApplicationUsage(values.first) == 1 ? CMD_REPLY_A : CMD_REPLY_I;
    case 22:
    case 23: {
      CFG_LastServiceUsage_ST service{};
      if (usage->GetLastServiceUsage(service) != 1) return CMD_REPLY_I;
      if (item == 22) {
        double load = 0;
        if (!Module()->GetSolvaneParamFloatValue(kLoad, load)) return CMD_REPLY_I;
        service.param11019 = load;
      } else {
        uint32_t count = 0;
        if (!Module()->GetSolvaneParamValue(kWeighings, count)) return CMD_REPLY_I;
        service.param11020 = count;
      }
      return usage->ResetLastServiceUsage(service) == 1 ? CMD_REPLY_A : CMD_REPLY_I;
    }
    case 24:
      return usage->ResetUsedUnit() == 1 ? CMD_REPLY_A : CMD_REPLY_I;
    case 26:
      return usage->ResetLoggedUser() == 1 ? CMD_REPLY_A : CMD_REPLY_I;
    default:
      return CMD_REPLY_I;
  }
}

int CHT_CmdXM0071_C::resetAllStatisticalDatas() {
  auto* usage = UTL_Usage_C::Instance();
  Module()->SetSolvaneParamValue(kWeighings, 0);  // one-way: nothing to confirm
  const uint32_t zeros[kCounters]{};
  bool done = WriteActivations(zeros);
  done = usage->ResetApplicationUsage(-1) == 1 && done;
  done = usage->CollectLastServiceUsage() == 1 && done;
  done = usage->ResetUsedUnit() == 1 && done;
  done = usage->ResetLoggedUser() == 1 && done;
  // A refused step is reported rather than answered as done.
  return done ? CMD_REPLY_A : CMD_REPLY_I;
}

}  // namespace BalanceBusiness
