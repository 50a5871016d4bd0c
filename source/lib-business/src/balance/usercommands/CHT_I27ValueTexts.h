#pragma once
// The value texts of the settings change report. An enumeration value outside its
// table gives an empty text (with a warning where service tools need to see it).

#include <cstdint>
#include <string>

namespace BalanceBusiness::CHT_I27ValueTexts {

std::string Environment(uint32_t value);
std::string ValueRelease(uint32_t value);
std::string WeighingMode(uint32_t value);    // warns "###unknow M01 name error !!! "
std::string IndicatorColor(uint32_t value);  // warns "###unknow tag color error !!! "
std::string Frequency(uint32_t value);       // warns "###unknow frequency type error !!! "
std::string PreferredDay(uint32_t value);
std::string Occurrence(uint32_t value);
// The chosen days (bit 0 Monday … bit 6 Sunday) joined by ", "; "-" when none.
std::string PreferredDays(uint32_t mask);
std::string Notification(uint32_t hours);
// "± " and the value with " %" for a percentage, else with a blank and the unit text;
// a unit number above 31 gives an empty text and a warning naming the caller.
std::string Limit(const std::string& value, bool percent, uint32_t unit, const char* function);

}  // namespace BalanceBusiness::CHT_I27ValueTexts
