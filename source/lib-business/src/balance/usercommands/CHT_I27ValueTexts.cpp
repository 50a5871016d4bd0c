#include "balance/usercommands/CHT_I27ValueTexts.h"

#include <iterator>

#include "system/SYS_Debug.h"
#include "weighing/WP_WeighingUnit_I.h"

namespace BalanceBusiness::CHT_I27ValueTexts {
namespace {

constexpr const char* kSrc = "source/lib-business/src/balance/usercommands/CHT_I27ValueTexts";

constexpr const char* kDays[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

template <size_t N>
std::string Pick(const char* const (&table)[N], uint32_t value) {
  return value < N ? std::string(table[value]) : std::string();
}

void Warn(const char* text) { Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "%s", text); }

}  // namespace

std::string Environment(uint32_t value) {
  static constexpr const char* kTexts[] = {"Very stable", "Stable",        "Standard",
                                           "Unstable",    "Very unstable", "Automatic / Adaptive"};
  return Pick(kTexts, value);
}

std::string ValueRelease(uint32_t value) {
  static constexpr const char* kTexts[] = {"Very fast", "Fast", "Fast and reliable", "Reliable", "Very reliable"};
  return Pick(kTexts, value);
}

std::string WeighingMode(uint32_t value) {
  static constexpr const char* kTexts[] = {"Universal", "Dosing", "Sensor mode"};
  if (value >= std::size(kTexts)) Warn("###unknow M01 name error !!! ");
  return Pick(kTexts, value);
}

std::string IndicatorColor(uint32_t value) {
  static constexpr const char* kTexts[] = {"White", "Yellow", "Red", "Green", "Blue", "Black"};
  if (value >= std::size(kTexts)) Warn("###unknow tag color error !!! ");
  return Pick(kTexts, value);
}

std::string Frequency(uint32_t value) {
  static constexpr const char* kTexts[] = {"Daily",     "Weekly",    "Biweekly",     "Monthly",
                                           "Bimonthly", "Quarterly", "Twice a year", "Yearly"};
  if (value >= std::size(kTexts)) Warn("###unknow frequency type error !!! ");
  return Pick(kTexts, value);
}

std::string PreferredDay(uint32_t value) {
  return value >= 1 && value <= 7 ? std::string(kDays[value - 1]) : std::string("No preference");
}

std::string Occurrence(uint32_t value) {
  static constexpr const char* kTexts[] = {"First", "Second", "Third", "Fourth"};
  return Pick(kTexts, value);
}

std::string PreferredDays(uint32_t mask) {
  std::string text;
  for (uint32_t i = 0; i < std::size(kDays); ++i) {
    if ((mask & (1u << i)) == 0) continue;
    if (!text.empty()) text += ", ";
    text += kDays[i];
  }
  return text.empty() ? std::string("-") : text;
}

std::string Notification(uint32_t hours) { return std::to_string(hours) + " hours before test"; }

std::string Limit(const std::string& value, bool percent, uint32_t unit, const char* function) {
  if (percent) return "\xC2\xB1 " + value + " %";
  if (unit > 31) {
    Utilities::SYS_DEBUG_Message(kSrc, __LINE__, Utilities::SYS_DEBUG_WARN, "unit is invalid, fun: %s, unit: %d",
                                 function, static_cast<int>(unit));
    return std::string();
  }
  return "\xC2\xB1 " + value + ' ' +
         PlatformCore::WP_WeighingUnit_I::GetUnitText(static_cast<Utilities::WP_UNIT_tUnit>(unit));
}

}  // namespace BalanceBusiness::CHT_I27ValueTexts
