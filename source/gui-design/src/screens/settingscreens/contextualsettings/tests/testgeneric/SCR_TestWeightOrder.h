#pragma once
// The two orders of the test weights offered for a running test point: by name for the
// routine tests, by nominal weight for the external adjustment. Pure functions over the
// business layer's entries, whose texts may fill their fields without a terminator.

#include <vector>

#include "balance/applications/applicationbase/APP_UserApplBase.h"

namespace HMI {

using TestWeightList = std::vector<BalanceBusiness::APP_TestSupportTestWeightData_ST>;

// Ascending by name without regard to ASCII case (at most 89 bytes of each), names that
// differ only in case by their exact bytes. Stable: equal entries keep their order.
void SortTestWeightsByName(TestWeightList& list);
// Ascending by nominal weight in grams (each unit of the unit table converted, any other
// unit's value taken as it is), weights within 0.00001 g of each other by their names'
// exact bytes. Stable.
void SortTestWeightsByNominal(TestWeightList& list);

}  // namespace HMI
