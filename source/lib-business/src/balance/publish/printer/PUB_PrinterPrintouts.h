#pragma once
// The printouts the printer channel builds from a publish record's bytes. Kept apart
// from the channel: the printouts read the record through their own record types.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace BalanceBusiness {

// Appends the printout of one request; nothing for a type without a printout yet.
void PUB_PrinterPrintout(uint32_t type, const uint8_t* record, size_t size, std::vector<std::string>& lines);

}  // namespace BalanceBusiness
