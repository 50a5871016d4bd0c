#pragma once
// The balance access's resolution text for callers that cannot include its header
// (the printouts keep their own record definitions).

#include <cstdint>

namespace BalanceInterface {

// IMP_BalanceAccess_C::Instance()->BuildResolutionString(digits, unit, buffer, size).
uint32_t IMP_BuildResolutionString(unsigned short digits, uint32_t unit, char* buffer, unsigned int size);

}  // namespace BalanceInterface
